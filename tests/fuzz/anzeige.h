/*
 * Each Zeigen overload turns one stored value into the string the program would show, adds that
 * string's length to the caller's running sum, and traps through Pruefen when a conversion rule
 * fails. LigaZeigen sends every team, player, match and setting field through these overloads. It
 * also checks round trips for dates and set scores, and it returns the total. The only state
 * involved is that sum, passed by reference from field to field.
 */
#pragma once
// What the program shows of a loaded league, as the fuzz targets walk it: every text field,
// every date, the set codes and the numbers read from texts.

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/liga_daten.h"
#include "core/text.h"
#include "core/zahlen.h"

namespace zemo::fuzz {

// Stops the run when a rule the code promises is broken.
inline void Pruefen(bool gut) {
    // __builtin_trap ends the process at once, and the fuzzer records that as a crash for the
    // current input.
    if (!gut) __builtin_trap();
}

template <std::size_t N>
void Zeigen(const Text<N>& t, std::size_t& summe) {
    const std::string s = t.get();
    summe += s.size();
    // The raw bytes never exceed the capacity N of the text, whatever the file held.
    Pruefen(t.roh().size() <= N);
    // What is shown goes back into the same bytes.
    Pruefen(Utf8ZuCp1252(s) == t.roh());
    // leer() must agree with the stored length field, so a text with hidden bytes past laenge
    // still counts as empty.
    Pruefen(t.leer() == (t.laenge == 0));
}

inline void Zeigen(const LeF64& d, std::size_t& summe) {
    const std::string s = DatumText(d.get());
    summe += s.size();
    // Any stored double, including garbage from the file, must render as at least ten characters.
    Pruefen(s.size() >= 10);
}

inline void Zeigen(const AnschriftDaten& a, std::size_t& summe) {
    Zeigen(a.Name, summe);
    Zeigen(a.Vorname, summe);
    Zeigen(a.Strasse, summe);
    Zeigen(a.Ort, summe);
    Zeigen(a.Telefon, summe);
    Zeigen(a.Mobil, summe);
    Zeigen(a.Fax, summe);
    Zeigen(a.EMail, summe);
    Zeigen(a.Dienst, summe);
    Zeigen(a.BLZ, summe);
    Zeigen(a.Konto, summe);
    Zeigen(a.Bank, summe);
}

inline std::size_t LigaZeigen(const LigaDaten& l) {
    std::size_t s = 0;
    for (const TeamDaten& t : l.Teams) {
        Zeigen(t.Name, s);
        Zeigen(t.Vereinsname, s);
        for (const auto& k : t.Kader) Zeigen(k.Ersatz, s);
        for (const auto& a : t.Anschriften) Zeigen(a, s);
        Zeigen(t.Zeit, s);
        Zeigen(t.Zeit2, s);
        // The number read from the time text is shifted by 40000 before the cast, so results of
        // -40000 or more add a non-negative term to the sum.
        s += std::size_t(TextZuZahl(t.Zeit.get()) + 40000);
        Zeigen(t.Ballfarbe, s);
        for (const auto& n : t.SperrName) Zeigen(n, s);
        for (const auto& k : t.SperrKenn) Zeigen(k, s);
        Zeigen(t.IndividNr, s);
        Zeigen(t.Homepage, s);
        for (const auto& w : t.Wuensche) Zeigen(w, s);
        for (const auto& h : t.TermineAblehnen)
            for (const auto& d : h) Zeigen(d, s);
    }
    for (const SpielerDaten& p : l.Spieler) {
        Zeigen(p.GebDatum, s);
        // A birth date text that parses must print back as exactly ten characters.
        if (const auto d = TextZuDatum(p.GebDatum.get())) Pruefen(DatumText(*d).size() == 10);
        Zeigen(p.Nachname, s);
        Zeigen(p.Vorname, s);
        Zeigen(p.SpielerNr, s);
        s += p.kampflos() ? 1 : 0;
        s += std::size_t(p.Wechsel.get() + 40000);
    }
    for (const auto& halbe : l.Spiele)
        for (const SpielDaten& m : halbe) {
            Zeigen(m.Datum, s);
            // Parsing, printing and parsing again must give the same date as the first parse.
            if (const auto d = TextZuDatum(m.Datum.get()))
                Pruefen(*TextZuDatum(DatumText(*d)) == *d);
            Zeigen(m.Uhrzeit, s);
            for (const auto& spiel : m.Saetze)
                for (i8 satz : spiel) {
                    const std::string t = SatzText(satz);
                    const auto zurueck = SatzKodieren(t);
                    // Every set byte except -128 must survive SatzText and then SatzKodieren
                    // unchanged; -128 only has to render.
                    Pruefen(satz == -128 || (zurueck && *zurueck == satz));
                    s += t.size();
                }
            Zeigen(m.SpielNr, s);
            Zeigen(m.Spielbeginn, s);
            Zeigen(m.Spielende, s);
            Zeigen(m.Genehmigt, s);
            Zeigen(m.BerichtUnterHeim, s);
            Zeigen(m.BerichtUnterGast, s);
            Zeigen(m.BerichtAcceptHeim, s);
            Zeigen(m.BerichtAcceptGast, s);
            Zeigen(m.BerichtUnterSR, s);
        }
    const LigaEinstellungen& e = l.Einstellungen;
    Zeigen(e.Staffelleiter, s);
    Zeigen(e.Region, s);
    Zeigen(e.Liga, s);
    // The season counts by the number of its decimal digits.
    s += std::to_string(e.Saison.get()).size();
    Zeigen(e.DateiName, s);
    Zeigen(e.Homepage, s);
    for (const auto& a : e.AltListe) {
        Zeigen(a.Text1, s);
        Zeigen(a.Text2, s);
    }
    Zeigen(e.MatrixDatei, s);
    Zeigen(e.SplNummerPrefix, s);
    Zeigen(e.SpielNrPrefix, s);
    Zeigen(e.Gebuehr, s);
    for (const auto& f : e.Feiertage) {
        Zeigen(f.Von, s);
        Zeigen(f.Bis, s);
        Zeigen(f.Name, s);
        // For holiday types 0 and 2, the raw 8 bytes of Von and Bis must be identical, so both
        // dates hold the same value.
        if (f.Typ == 0 || f.Typ == 2) Pruefen(std::memcmp(f.Von.b, f.Bis.b, 8) == 0);
    }
    Zeigen(e.MySQLStaffelID, s);
    Zeigen(e.HTMLLinkText, s);
    Zeigen(e.HTMLLinkAdresse, s);
    Zeigen(e.WordVorlage, s);
    Zeigen(e.QuittungArt, s);
    Zeigen(e.QuittungOrt, s);
    Zeigen(e.QuittungEuro, s);
    Zeigen(e.QuittungCent, s);
    Zeigen(e.QuittungDatum, s);
    for (const auto& t : e.AnschriftTitel) Zeigen(t, s);
    Zeigen(e.Kontoinhaber, s);
    Zeigen(e.PDFLogo, s);
    // The base is scaled by 100 and rounded before it is shown as a quotient.
    s += QuotientText(RundenGerade(e.QuotientBasis.get() * 100.0)).size();
    return s;
}

}  // namespace zemo::fuzz
