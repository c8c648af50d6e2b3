/*
 * Brings a league record back to the state of a new league. TeamReset, SpielerReset and
 * SpielZuruecksetzen clear single slots, and EinstellungenReset fills the settings with their
 * start values. LigaReset runs them in that order over every slot. Clearing a match slot also
 * deletes its report file, which is found through the league's DateiName and Pfad_Bericht. The
 * slot, season and last-slot helpers sit outside the anonymous namespace so callers can use them
 * singly.
 */
#include "core/liga_reset.h"

#include <cstring>
#include <initializer_list>
#include <system_error>

#include "core/briefkopf_vorgaben.h"
#include "core/zahlen.h"

namespace zemo {
namespace fs = std::filesystem;

namespace {

// Clears one team slot: texts are emptied, counters zeroed, and Spieltag and Ballfarbe get their
// start values. Every address, roster entry, line-up entry and block entry is cleared as well.
// Members not named here keep their bytes.
void TeamReset(TeamDaten& t) {
    t.Name.leeren();
    t.Vereinsname.leeren();
    t.Zeit.leeren();
    t.Zeit2.leeren();
    t.IndividNr.leeren();
    t.Homepage.leeren();
    t.TeamNr = 0;
    t.Spieltag = 5;
    t.Spieltag2 = 0;
    t.Ballfarbe.set("Weiß");
    t.Zurueckgezogen = 0;
    t.Gestrichen = 0;
    t.VerlegBefreit = 0;
    for (auto& a : t.Anschriften) AnschriftLeeren(a);
    for (auto& k : t.Kader) {
        k.Spieler = 0;
        k.ErsatzKenn = 0;
        k.Ersatz.leeren();
    }
    // Every member of every entry in every line-up list is set to zero.
    for (auto& liste : t.Aufstellung)
        for (auto& e : liste) e = {0, 0};
    for (auto& n : t.SperrName) n.leeren();
    for (auto& k : t.SperrKenn) k.leeren();
    std::memset(t.AufstellungAktiv, 0, sizeof t.AufstellungAktiv);
}

// Start values for the five Farben entries, assigned by index in EinstellungenReset.
constexpr std::int32_t kFarben[5] = {14350557, 13889007, 14872559, 14803440, 14540270};

// Rebuilds a 12-byte option set: all bytes are zeroed, then each listed index is set to 1. For
// example, {0, 1} leaves bytes 0 and 1 set and bytes 2..11 clear. Indexes must lie in 0..11, and
// nothing checks them.
void HTMLOptionen(u8 (&satz)[12], std::initializer_list<int> gesetzt) {
    std::memset(satz, 0, sizeof satz);
    for (int k : gesetzt) satz[k] = 1;
}

// Gives each settings field it names its start value, grouped by the numbered marks. Any field it
// does not name keeps its bytes.
void EinstellungenReset(LigaEinstellungen& e, const Pfade& pfade, double heute) {
    // 1
    e.Homepage.leeren();
    AnschriftLeeren(e.Staffelleiter);
    e.Region.leeren();
    e.Liga.leeren();
    // 2
    e.Saison.set(SaisonFuer(heute));
    // 3
    e.MinEinzel = e.MinDoppel = e.MinManuell = 0;
    e.MinEinzelHin = e.MinEinzelRueck = e.MinDoppelHin = e.MinDoppelRueck = 0;
    e.Spielsystem = 1;
    e.Punkte = 1;
    e.LigaMarke2 = 0;
    e.ExtraQuotient = 0;
    e.GebDatumPflicht = 0;
    e.AutoSaetze = 1;
    e.MatrixDatei.set("Original");
    // 4
    e.SplNummer = e.HTMLLoeschen = e.SplNamen = e.EinzelErgebWerten = 0;
    e.SplNummerPrefix.leeren();
    e.Trennlinie = 0;
    e.SpielNrPrefix.leeren();
    e.SpielNrAnzeigen = 0;
    e.MySQLStaffelID.leeren();
    e.Gebuehr.set("10,00");
    e.QuotientBasis.set(0);
    e.TabSort = 0;
    e.SystemVariabel = 0;
    std::memset(e.VarSysteme, 0, sizeof e.VarSysteme);
    // 5
    e.LigaMarke3 = 0;
    e.Ergebniseingabe = 0;
    e.Kontoinhaber.leeren();
    e.CheckRunde = e.CheckStammMin = e.CheckErsatzMin = 0;
    e.WordVorlageBenutzen = 1;
    e.WordBriefkopf = 0;
    // The temp folder's text followed directly by "lates": the default temp folder
    // <program>/Temp so names <program>/Templates/WordTemplate.doc.
    e.WordVorlage.set(pfade.Pfad_Temp.string() + "lates/WordTemplate.doc");
    e.WordAnzeigen = 0;
    // 6
    e.QuittungArt.set("Mannschaftsnenngeld");
    e.QuittungOrt.leeren();
    e.QuittungEuro.set("10");
    e.QuittungCent.set("00");
    e.QuittungDatum.set(heute);
    // 7
    e.HTMLLinkAktiv = e.HTMLScriptAktiv = 0;
    e.HTMLLinkText.leeren();
    e.HTMLLinkAdresse.leeren();
    e.ErsatzPktWerten = 0;
    e.QuotErfolg.set(2.4);
    e.QuotSieg.set(0.04);
    e.QuotPos.set(1.34);
    // 8
    for (int i = 0; i < 5; ++i) {
        e.Farben[i].PlatzVon = 0;
        e.Farben[i].PlatzBis = 0;
        e.Farben[i].Farbe.set(kFarben[i]);
    }
    // 9
    static constexpr const char* kTitel[kAnschriften] = {
        "Mannschaftsführer", "Halle", "Abteilungsleiter", "", "", ""};
    // The first three address kinds get titles and the remaining ones stay empty.
    // BriefkopfVorgaben then runs on settings that already hold these titles.
    for (int a = 0; a < kAnschriften; ++a) e.AnschriftTitel[a].set(kTitel[a]);
    BriefkopfVorgaben(e);
    // 10
    for (auto& f : e.Feiertage) {
        f.Typ = 0;
        f.Name.leeren();
    }
    // 11
    for (auto& a : e.AltListe) {
        a.Text1.leeren();
        a.Text2.leeren();
        a.Wert = 0;
    }
    // 12
    HTMLOptionen(e.HTMLTabelle, {0});
    HTMLOptionen(e.HTMLSpielplan, {0, 1});
    HTMLOptionen(e.HTMLEinzel, {0});
    HTMLOptionen(e.HTMLDoppel, {0});
    HTMLOptionen(e.HTMLTeam, {0, 1, 2, 3, 4, 8});
    HTMLOptionen(e.HTMLSonstige, {1, 3, 5});
    HTMLOptionen(e.HTMLFrame, {0, 1, 2, 3, 4});
}

}  // namespace

void AnschriftLeeren(AnschriftDaten& a) {
    a.Name.leeren();
    a.Vorname.leeren();
    a.Strasse.leeren();
    a.Ort.leeren();
    a.Telefon.leeren();
    a.Mobil.leeren();
    a.Fax.leeren();
    a.EMail.leeren();
    a.Dienst.leeren();
    a.BLZ.leeren();
    a.Konto.leeren();
    a.Bank.leeren();
}

// Kalender turns the date into a calendar day. For example, a day in February of year Y gives Y-1,
// and a day in March of year Y gives Y.
int SaisonFuer(double datum) {
    const Kalendertag k = Kalender(datum);
    return k.monat <= 2 ? k.jahr - 1 : k.jahr;
}

// Scans round 1 from the highest slot downwards. With slots 1..4 and 7 occupied it returns 7,
// whatever gaps lie below.
int LetztesHinSpiel(const LigaDaten& liga) {
    for (int s = kSpielSlots; s >= 1; --s)
        if (liga.spiel(1, s).belegt()) return s;
    return 0;
}

// DateiName is not checked here; SpielZuruecksetzen tests it with SichererLigaName before
// deleting. For example, h = 2 and s = 5 give .../<DateiName>/2_5.txt.
fs::path BerichtDatei(const LigaDaten& liga, const Pfade& pfade, int h, int s) {
    return pfade.Pfad_Bericht / liga.Einstellungen.DateiName.get() /
           (std::to_string(h) + "_" + std::to_string(s) + ".txt");
}

// Empties the texts and clears the flags of one player slot; Wechsel goes back to 0.
void SpielerReset(SpielerDaten& p) {
    p.GebDatum.leeren();
    p.Nachname.leeren();
    p.Vorname.leeren();
    p.SpielerNr.leeren();
    p.Jugend = p.Sperrvermerk = p.Reserve = p.SES = p.Weiblich = 0;
    p.Gesperrt = p.JES = p.WenigSpiele = p.JuFo = 0;
    p.Wechsel.set(0);
}

// Each memset covers the whole array, every row and every side, whatever its dimensions.
void SpielErgebnisLeeren(SpielDaten& m) {
    std::memset(m.Einsatz, 0, sizeof m.Einsatz);
    std::memset(m.Aufstellung, 0, sizeof m.Aufstellung);
    std::memset(m.Doppel, 0, sizeof m.Doppel);
    std::memset(m.SpielErgebnis, 0, sizeof m.SpielErgebnis);
    std::memset(m.Saetze, 0, sizeof m.Saetze);
    std::memset(m.SpielKampflos, 0, sizeof m.SpielKampflos);
    std::memset(m.SpielAufgegeben, 0, sizeof m.SpielAufgegeben);
    m.SpieleHeim = m.SpieleGast = m.SaetzeHeim = m.SaetzeGast = m.BeideKampflos = 0;
}

// The record fields are cleared first and the file step comes last, so the slot is reset even when
// the league name forbids touching any file.
void SpielZuruecksetzen(LigaDaten& liga, const Pfade& pfade, int h, int s) {
    SpielDaten& m = liga.spiel(h, s);
    m.HeimTeam = m.GastTeam = 0;
    m.Datum.leeren();
    m.Uhrzeit.leeren();
    SpielErgebnisLeeren(m);
    m.Status = kStatusNichtGespielt;
    m.Kampflos = m.Verlegt = m.Abbruch = 0;
    m.SpielNr.leeren();
    m.Spielsystem = 1;
    // Report texts live in the league's own folder; a record without a usable name has none,
    // and must not reach into the report folder's top level or beyond.
    if (!SichererLigaName(liga.Einstellungen.DateiName.roh())) return;
    std::error_code fehler;  // a missing file is no error
    // The error_code overload does not throw; every other failure is ignored in the same way.
    fs::remove(BerichtDatei(liga, pfade, h, s), fehler);
}

// LetzteHinSpiel is taken from the match slots after they have been reset, and EinstellungenReset,
// which runs afterwards, leaves it alone. DateiName, which the match slots use to find their
// report files, is changed by neither step.
void LigaReset(LigaDaten& liga, const Pfade& pfade, double heute) {
    for (auto& t : liga.Teams) TeamReset(t);
    for (auto& p : liga.Spieler) SpielerReset(p);
    for (int h = 1; h <= kRunden; ++h)
        for (int s = 1; s <= kSpielSlots; ++s) SpielZuruecksetzen(liga, pfade, h, s);
    liga.Einstellungen.LetzteHinSpiel = static_cast<u8>(LetztesHinSpiel(liga));
    EinstellungenReset(liga.Einstellungen, pfade, heute);
}

}  // namespace zemo
