/*
 * Turns pasted text into a team's new roster. MemoZeilen splits the text into lines.
 * SpielerListeLesen cuts each line into up to three fields by the column and separator choices
 * gathered in Matrix, trims them and normalises the birth date. ZurueckClick asks for confirmation
 * and checks that enough player slots will be free. Only then does KaderLeeren empty the roster,
 * free the team's players and set the team's matches to not played; each importable line is then
 * written into a free slot and the next roster entry.
 */
#include "teams/spl_list_import_form.h"

#include <algorithm>
#include <vector>

#include "core/liga_reset.h"
#include "core/zahlen.h"
#include "teams/spieler_routinen.h"
#include "teams/vermerke.h"

namespace zemo {

// The first column has no empty choice, so it always feeds a field; columns 2 and 3 may be "" and
// are then ignored.
const std::vector<std::string> SplListImportform::Spalte1Items = {"Vorname", "Nachname",
                                                                  "Geb.datum"};
const std::vector<std::string> SplListImportform::SpalteItems = {"", "Vorname", "Nachname",
                                                                 "Geb.datum"};
// "Tab" becomes a tab character in TrennerAus; every other item is its own single character, the
// last one a blank.
const std::vector<std::string> SplListImportform::TrennerItems = {"Tab", ",", ".", "-", "#", " "};

// CRLF counts as one break, and a lone CR or LF counts as one each. A final break adds no empty
// line, but a blank line in between does: "a\r\n\r\nb" gives "a", "", "b".
std::vector<std::string> MemoZeilen(std::string_view memo) {
    std::vector<std::string> zeilen;
    std::size_t i = 0;
    while (i < memo.size()) {
        std::size_t ende = memo.find_first_of("\r\n", i);
        if (ende == std::string_view::npos) {
            zeilen.emplace_back(memo.substr(i));
            break;
        }
        zeilen.emplace_back(memo.substr(i, ende - i));
        i = ende + (memo.compare(ende, 2, "\r\n") == 0 ? 2 : 1);
    }
    return zeilen;
}

namespace {

// Blanks and control characters at both ends go, as a pasted cell carries them.
std::string Getrimmt(std::string_view s) {
    std::size_t anfang = 0, ende = s.size();
    while (anfang < ende && static_cast<unsigned char>(s[anfang]) <= ' ') ++anfang;
    while (ende > anfang && static_cast<unsigned char>(s[ende - 1]) <= ' ') --ende;
    return std::string(s.substr(anfang, ende - anfang));
}

// A name never holds control characters; a tab inside a pasted cell would otherwise stay.
std::string OhneSteuerzeichen(std::string s) {
    s.erase(std::remove_if(s.begin(), s.end(),
                           [](char z) { return static_cast<unsigned char>(z) < ' '; }),
            s.end());
    return s;
}

std::string GebDatumLesen(const std::string& text, double heute) {
    const auto datum = TextZuDatumMitMonat(text);
    if (!datum) return {};
    // A date after today is moved back 100 years; 1.1.2060 becomes the same day of 1960. If that
    // day does not exist a century earlier, the date is dropped.
    if (*datum <= heute) return DatumText(*datum);
    const Kalendertag tag = Kalender(*datum);
    if (!GueltigesDatum(tag.jahr - 100, tag.monat, tag.tag)) return {};
    return DatumText(DatumWert(tag.jahr - 100, tag.monat, tag.tag));
}

void FeldSetzen(ImportZeile& z, ImportFeld feld, const std::string& text) {
    switch (feld) {
        case ImportFeld::Vorname: z.vorname = text; break;
        case ImportFeld::Nachname: z.nachname = text; break;
        case ImportFeld::GebDatum: z.gebDatum = text; break;
        case ImportFeld::Keins: break;
    }
}

ImportFeld FeldAus(const std::vector<std::string>& items, int index) {
    // An out-of-range index or the empty item gives Keins, so the column's text goes nowhere.
    if (index < 0 || index >= static_cast<int>(items.size())) return ImportFeld::Keins;
    const std::string& s = items[index];
    if (s == "Vorname") return ImportFeld::Vorname;
    if (s == "Nachname") return ImportFeld::Nachname;
    if (s == "Geb.datum") return ImportFeld::GebDatum;
    return ImportFeld::Keins;
}

char TrennerAus(int index) {
    const auto& items = SplListImportform::TrennerItems;
    // An index outside the list falls back to a tab.
    if (index < 0 || index >= static_cast<int>(items.size()) || items[index] == "Tab") return '\t';
    return items[index][0];
}

// A player slot is taken only by a surname, so a line without one makes no player (its slot
// would stay free and be handed out again for the next line). The pseudo-player's name is
// reserved.
bool Importierbar(const ImportZeile& z) {
    return !z.nachname.empty() && !IstReservierterName(z.nachname);
}

}  // namespace

std::vector<ImportZeile> SpielerListeLesen(const std::vector<std::string>& zeilen,
                                           const ImportMatrix& m, double heute) {
    std::vector<ImportZeile> ergebnis;
    for (const std::string& zeile : zeilen) {
        // ZurueckClick already refuses more lines than this, counting blank ones. Here the limit
        // counts only lines that produced a result.
        if (static_cast<int>(ergebnis.size()) >= kImportZeilenMax) break;
        const std::size_t a = zeile.find(m.trenner1);
        // A line without the first separator is skipped entirely. The second separator is searched
        // after the first, so with the same character twice ("X,Y,1.2.1980") the fields split at
        // the first two commas.
        if (a == std::string::npos) continue;
        const std::size_t b = zeile.find(m.trenner2, a + 1);
        std::string s1 = zeile.substr(0, a);
        std::string s2 =
            b == std::string::npos ? zeile.substr(a + 1) : zeile.substr(a + 1, b - a - 1);
        std::string s3 = b == std::string::npos ? std::string() : zeile.substr(b + 1);
        if (!s1.empty() && s1.back() == m.trenner1) s1.pop_back();
        if (!s2.empty() && s2.back() == m.trenner1) s2.pop_back();
        ImportZeile z;
        // Two columns mapped to the same field overwrite each other, the later one winning; an
        // unmapped field stays empty.
        FeldSetzen(z, m.spalte1, Getrimmt(s1));
        FeldSetzen(z, m.spalte2, Getrimmt(s2));
        FeldSetzen(z, m.spalte3, Getrimmt(s3));
        z.vorname = OhneSteuerzeichen(z.vorname);
        z.nachname = OhneSteuerzeichen(z.nachname);
        z.gebDatum = GebDatumLesen(z.gebDatum, heute);
        ergebnis.push_back(std::move(z));
    }
    return ergebnis;
}

SplListImportform::SplListImportform(Anwendung& anwendung, int t) : a(anwendung), t_(t) {}

ImportMatrix SplListImportform::Matrix() const {
    ImportMatrix m;
    m.spalte1 = FeldAus(Spalte1Items, Spalte1Index);
    m.trenner1 = TrennerAus(Trenner1Index);
    m.spalte2 = FeldAus(SpalteItems, Spalte2Index);
    m.trenner2 = TrennerAus(Trenner2Index);
    m.spalte3 = FeldAus(SpalteItems, Spalte3Index);
    return m;
}

void SplListImportform::AbbrechenClick() { Geschlossen = true; }

void SplListImportform::HilfeClick() { a.benutzer.Information(kSplListImportHilfe); }

void SplListImportform::KaderLeeren() {
    LigaDaten& liga = a.L();
    TeamDaten& team = liga.team(t_);

    // The team's own players leave with the roster; a substitute who belongs to another
    // team keeps his slot there. A substitute no other roster holds any more is nobody's
    // player and goes as well, so no orphan is left behind in the matches.
    std::vector<int> kandidaten;
    std::vector<bool> eigen;
    // Candidates are collected before anything is removed, because removing an entry moves the
    // following ones up. A duplicate keeps the kind of its first entry.
    for (const KaderEintrag& e : team.Kader) {
        if (e.Spieler == 0 || e.Spieler > kSpielerSlots) continue;
        if (std::find(kandidaten.begin(), kandidaten.end(), e.Spieler) != kandidaten.end())
            continue;
        kandidaten.push_back(e.Spieler);
        eigen.push_back(e.ErsatzKenn != 2);
    }
    // The roster is packed, so removing entry 1 kKaderPlaetze times empties it.
    for (int k = 1; k <= kKaderPlaetze; ++k) KaderEintragEntfernen(liga, t_, 1);

    auto inEinemKader = [&](int p) {
        for (int u = 1; u <= kTeams; ++u)
            for (const KaderEintrag& e : liga.team(u).Kader)
                if (e.Spieler == p) return true;
        return false;
    };
    for (std::size_t i = 0; i < kandidaten.size(); ++i) {
        const int p = kandidaten[i];
        if (!liga.spieler(p).belegt()) continue;
        // The team's own players are always freed. A kind-2 substitute is freed only if no roster
        // holds him any more.
        if (!eigen[i] && inEinemKader(p)) continue;
        // Substitute entries of a freed player in other teams would point at whoever takes
        // the slot next.
        for (int u = 1; u <= kTeams; ++u)
            for (int k = kKaderPlaetze; k >= 1; --k)
                if (liga.team(u).Kader[k - 1].Spieler == p) KaderEintragEntfernen(liga, u, k);
        SpielerAusPaarungenEntfernen(liga, p);
        SpielerFreigeben(a, p);
    }
    // Every occupied match of the team in every round falls back to "not played", whether or not a
    // player changed in it.
    for (int h = 1; h <= kRunden; ++h)
        for (int s = 1; s <= kSpielSlots; ++s) {
            SpielDaten& m = liga.spiel(h, s);
            if (m.belegt() && (m.HeimTeam == t_ || m.GastTeam == t_))
                m.Status = kStatusNichtGespielt;
        }
}

void SplListImportform::ZurueckClick() {
    LigaDaten& liga = a.L();
    const std::vector<std::string> zeilen = MemoZeilen(Memo);
    // Blank lines count here too; a list of valid players padded with empty lines can be refused.
    if (static_cast<int>(zeilen.size()) > kImportZeilenMax) {
        a.benutzer.Meldung("Es können maximal 30 Spieler aufgenommen werden !");
        return;
    }
    if (zeilen.empty()) return;
    // The overwrite question appears only when the roster holds anyone.
    if (KaderAnzahl(liga, t_) > 0 &&
        a.benutzer.Frage("Sollen die bisherigen Spieldaten wirklich überschrieben werden ?",
                         Knoepfe::JaNein) != Antwort::Ja)
        return;

    const std::vector<ImportZeile> gelesen = SpielerListeLesen(zeilen, Matrix(), a.uhr.heute());
    const int anzahl = static_cast<int>(std::count_if(
        gelesen.begin(), gelesen.end(), [](const ImportZeile& z) { return Importierbar(z); }));
    // Lines that name nobody would only empty the roster: the list is refused as a whole.
    if (anzahl == 0) {
        a.benutzer.Meldung("Es wurde kein Spieler zum Importieren gefunden.");
        return;
    }
    std::string frage = "Folgende Daten wurden ermittelt :\r\r    Vorname Nachname (Gebdat)\r";
    for (std::size_t i = 0; i < gelesen.size(); ++i) {
        const ImportZeile& z = gelesen[i];
        if (!Importierbar(z)) continue;
        // Numbers are line positions in the parsed list, so skipped lines leave gaps in the
        // numbering.
        frage += std::to_string(i + 1) + ". " + z.vorname + " " + z.nachname + " (" + z.gebDatum +
                 ")" + "\r";
    }
    frage += "\r";
    frage += "Sollen die Spieler jetzt aufgenommen werden ?";
    if (a.benutzer.Frage(frage, Knoepfe::JaNein) != Antwort::Ja) return;

    // Every player must find a slot before anything is removed: an import that stopped
    // halfway would have lost the old roster without bringing the new one.
    {
        int frei = 0;
        std::vector<bool> wirdFrei(kSpielerSlots + 1, false);
        // Only the team's own players count as freed, although KaderLeeren may also free some
        // substitutes. With 240 slots taken and 5 own players, 15 slots are available, so 16
        // importable lines are refused.
        for (const KaderEintrag& e : liga.team(t_).Kader)
            if (e.Spieler >= 1 && e.Spieler <= kSpielerSlots && e.ErsatzKenn != 2)
                wirdFrei[e.Spieler] = true;
        for (int p = 1; p <= kSpielerSlots; ++p)
            if (!liga.spieler(p).belegt() || wirdFrei[p]) ++frei;
        if (frei < anzahl) {
            a.benutzer.Meldung("Die maximale Anzahl für Spieler (250) wurde erreicht !");
            return;
        }
    }

    // From here on the old roster is gone, so the checks above must stay before this call.
    KaderLeeren();
    int position = 0;
    for (const ImportZeile& z : gelesen) {
        if (!Importierbar(z)) continue;
        const int q = ErsterFreierSpielerSlot(liga);
        // The break keeps the players imported so far; the message uses the same wording as the
        // slot check.
        if (q == 0 || position >= kKaderPlaetze) {
            a.benutzer.Meldung("Die maximale Anzahl für Spieler (250) wurde erreicht !");
            break;
        }
        SpielerDaten& s = liga.spieler(q);
        SpielerReset(s);
        s.Nachname.set(z.nachname);
        s.Vorname.set(z.vorname);
        s.GebDatum.set(z.gebDatum);
        VermerkLoeschen(SpielerVermerkDatei(a, q));  // a remark left in a free slot is nobody's
        // KaderLeeren left the roster empty, so filling from position 0 in order keeps it packed.
        KaderEintrag& e = liga.team(t_).Kader[position++];
        e.Spieler = static_cast<u8>(q);
        e.ErsatzKenn = 0;
        e.Ersatz.leeren();
    }
    if (TeamAktualisieren) TeamAktualisieren();
    Geschlossen = true;
}

}  // namespace zemo
