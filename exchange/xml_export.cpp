/*
 * Writes one league file as the results service's XML. XmlExport reads the league, XmlZeilen
 * builds the lines (declaration, inline document type, teams, then every occupied game with date,
 * time and result), DateiInhalt joins them with CRLF as Windows-1252 bytes, and AtomarSchreiben
 * stores them under the league file's stem in the XML folder or the given target. Every text value
 * passes XmlText, so only printable ASCII and the bytes 0xA0 to 0xFF go out as characters and
 * everything else as a character reference. The walkover score comes from the league's game system
 * in the catalogue, and an unreadable time only produces a message, not a stop.
 */
#include "exchange/xml_export.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <system_error>

#include "core/dateien.h"
#include "core/liga_datei.h"
#include "core/team_nr_text.h"
#include "core/text.h"
#include "core/zahlen.h"

namespace zemo {

namespace {

namespace fs = std::filesystem;

// Every line gets CRLF, the last one included.
constexpr const char* kZeilenende = "\r\n";

// The document type travels inside the file, so the results service can validate every
// upload against exactly the structure it was written for.
constexpr const char* kDokumenttyp[] = {
    "<!DOCTYPE ergebnisdienst [",
    "<!ELEMENT ergebnisdienst (zugangskennung?, spielplan+)>",
    "<!ELEMENT zugangskennung EMPTY>",
    "<!ATTLIST zugangskennung",
    "          username CDATA #REQUIRED",
    "          password CDATA #REQUIRED>",
    "<!ELEMENT gast_id (#PCDATA)>",
    "<!ELEMENT heim_id (#PCDATA)>",
    "<!ELEMENT mannschaft (vereinsname, mannschaftszusatz?)>",
    "<!ATTLIST mannschaft",
    "          id (1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20) #REQUIRED>",
    "<!ELEMENT mannschaften (mannschaft+)>",
    "<!ELEMENT vereinsname (#PCDATA)>",
    "<!ELEMENT mannschaftszusatz (#PCDATA)>",
    "<!ELEMENT punkte EMPTY>",
    "<!ATTLIST punkte",
    "          heim (0|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20) #REQUIRED",
    "          gast (0|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20) #REQUIRED>",
    "<!ELEMENT saetze EMPTY>",
    "<!ATTLIST saetze",
    "          heim (0|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|21|22|23|24|25|26|27|"
    "28|29|30|31|32|33|34|35|36|37|38|39|40|41|42|43|44|45|46|47|48) #REQUIRED",
    "          gast (0|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|21|22|23|24|25|26|27|"
    "28|29|30|31|32|33|34|35|36|37|38|39|40|41|42|43|44|45|46|47|48) #REQUIRED>",
    "<!-- Bedeutungen Sonderwertung",
    "     1 = Spiel wurde auf unbekannt verlegt",
    "     2 = Spiel ist ausgefallen",
    "     3 = Heimmannschaft nicht angetreten",
    "     4 = Gastmannschaft nicht angetreten",
    "     5 = nicht gemeldet",
    "     6 = Wertung gegen beide Mannschaften -->",
    "<!ELEMENT sonderwertung EMPTY>",
    "<!ATTLIST sonderwertung",
    "          id (0|1|2|3|4|5|6) #REQUIRED>",
    "<!ELEMENT spiel (datum, uhrzeit, punkte?, saetze?, sonderwertung?)>",
    "<!ATTLIST spiel",
    "          lfdnr NMTOKEN #REQUIRED",
    "          runde (0|1) #REQUIRED",
    "          heim_id (1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20) #REQUIRED",
    "          gast_id (1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20) #REQUIRED>",
    "<!ELEMENT spielplan (mannschaften?, spiel+)>",
    "<!ATTLIST spielplan",
    "          id NMTOKEN #REQUIRED",
    "          name CDATA #REQUIRED>",
    "<!ELEMENT uhrzeit EMPTY>",
    "<!ATTLIST uhrzeit",
    "          stunde (00|01|02|03|04|05|06|07|08|09|0|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|"
    "17|18|19|20|21|22|23) #REQUIRED",
    "          minute (00|01|02|03|04|05|06|07|08|09|0|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|"
    "17|18|19|20|21|22|23|24|25|26|27|28|29|30|31|32|33|34|35|36|37|38|39|40|41|42|43|44|45|46|"
    "47|48|49|50|51|52|53|54|55|56|57|58|59) #REQUIRED>",
    "<!ELEMENT datum EMPTY>",
    "<!ATTLIST datum",
    "          tag (01|02|03|04|05|06|07|08|09|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|"
    "20|21|22|23|24|25|26|27|28|29|30|31) #REQUIRED",
    "          monat (01|02|03|04|05|06|07|08|09|1|2|3|4|5|6|7|8|9|10|11|12) #REQUIRED",
    "          jahr NMTOKEN #REQUIRED>",
    "]>",
};

// The next character of a UTF-8 text. A byte that does not start a well-formed sequence
// stands for itself, so a damaged text still comes out as something readable.
char32_t NaechstesZeichen(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte sets the count of continuation bytes: 0xF0 to 0xF7 three, other bytes from
    // 0xE0 two, from 0xC0 one; ASCII and stray continuation bytes have none.
    const int folge = b >= 0xF0 && b < 0xF8 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    // A sequence cut off by the end of the text is treated like a single byte.
    if (folge == 0 || i + folge >= s.size()) {
        ++i;
        return b;
    }
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07. Example: "é" is C3 A9,
    // and (0x03 << 6) | 0x29 gives 0xE9.
    char32_t z = b & (0x3F >> folge);
    for (int k = 1; k <= folge; ++k) {
        const auto f = static_cast<unsigned char>(s[i + k]);
        // A non-continuation byte abandons the sequence; only the lead byte is consumed, so the
        // next call starts at the byte that broke it.
        if ((f & 0xC0) != 0x80) {
            ++i;
            return b;
        }
        z = (z << 6) | (f & 0x3F);
    }
    i += folge + 1;
    return z;
}

// A value from the record as XML text in ISO-8859-1: the markup characters escaped, and every
// character the declared encoding cannot hold (the euro sign, typographic quotes, anything
// beyond Latin-1) as a character reference. Windows-1252's extra letters share their byte
// values with control characters in ISO-8859-1, so they must not go out as bytes. Control
// characters other than tab and line ends cannot appear in XML at all and are left out.
std::string XmlText(std::string_view utf8) {
    std::string aus;
    // i advances inside NaechstesZeichen, by one byte or a whole sequence; anfang marks where the
    // character began so its original bytes can be copied.
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t anfang = i;
        const char32_t z = NaechstesZeichen(utf8, i);
        switch (z) {
            case '&': aus += "&amp;"; break;
            case '<': aus += "&lt;"; break;
            case '>': aus += "&gt;"; break;
            case '\'': aus += "&apos;"; break;
            case '"': aus += "&quot;"; break;
            default:
                // Tab, LF and CR go out as &#9;, &#10; and &#13;; 0x80 to 0x9F and anything above
                // 0xFF too, e.g. the euro sign U+20AC as &#8364;. Other controls below 0x20 match
                // neither branch and are dropped; the rest is copied as its UTF-8 bytes, which
                // DateiInhalt turns into single bytes.
                if (z == '\t' || z == '\n' || z == '\r' || (z >= 0x80 && z < 0xA0) || z > 0xFF)
                    aus += "&#" + std::to_string(static_cast<unsigned long>(z)) + ";";
                else if (z >= 0x20)
                    aus += utf8.substr(anfang, i - anfang);
        }
    }
    return aus;
}

std::string Zahl(int n) { return std::to_string(n); }

struct Uhrzeit {
    int stunde = 0;
    int minute = 0;
};

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }
bool IstTrenner(char c) { return c == ':' || c == '.' || c == ','; }

// "9:30", "19.45", "23,15"; nothing for any other text.
std::optional<Uhrzeit> UhrzeitLesen(std::string_view t) {
    // Only the shapes H:MM and HH:MM in length; the separator is always third from the end, so
    // minutes always have two digits. Example "9:30": separator at 1, hour "9", minute "30".
    if (t.size() != 4 && t.size() != 5) return std::nullopt;
    const std::size_t trenner = t.size() - 3;
    for (std::size_t k = 0; k < t.size(); ++k)
        if (k == trenner ? !IstTrenner(t[k]) : !IstZiffer(t[k])) return std::nullopt;
    const int stunde = TextZuZahl(t.substr(0, trenner));
    const int minute = TextZuZahl(t.substr(trenner + 1));
    // Only digits pass the loop, so no value is negative and only the upper bounds need checking.
    if (stunde > 23 || minute > 59) return std::nullopt;
    return Uhrzeit{stunde, minute};
}

std::string UhrzeitZeile(Benutzer& b, const SpielDaten& sp, int slot) {
    const std::string text = sp.Uhrzeit.get();
    Uhrzeit u;
    // An unreadable time is exported as 0:00; the message appears only for texts of four or more
    // characters, so an empty or short time goes out as 0:00 silently. The slot number in the
    // message is the game's slot within its round.
    if (const auto gelesen = UhrzeitLesen(text))
        u = *gelesen;
    else if (Utf8Laenge(text) >= 4)
        b.Meldung("Das Datum bei Spiel " + Zahl(slot) + " ist nicht korrekt : " + text);
    return "      <uhrzeit stunde='" + Zahl(u.stunde) + "' minute='" + Zahl(u.minute) + "' />";
}

std::string DatumZeile(const SpielDaten& sp) {
    // A date that cannot be read counts as day 0, as the program's date fields do.
    const Kalendertag k = Kalender(TextZuDatum(sp.Datum.get()).value_or(0.0));
    return "      <datum tag='" + Zahl(k.tag) + "' monat='" + Zahl(k.monat) + "' jahr='" +
           Zahl(k.jahr) + "' />";
}

std::string Ergebnis(const char* art, int heim, int gast) {
    return "      <" + std::string(art) + " heim='" + Zahl(heim) + "' gast='" + Zahl(gast) + "' />";
}

// Kampflos picks the result: 0 is a played game, exported only with Status 0 or 5; 1 gives the
// guest w points and 3·w sets with rating 3; 2 the same for home with rating 4; 3 gives zeros and
// rating 6; anything else writes no result lines. Example: w = 4 and Kampflos 1 give punkte 0:4,
// saetze 0:12, sonderwertung 3.
void ErgebnisZeilen(std::vector<std::string>& z, const SpielDaten& sp, int w) {
    int punkteHeim = 0, punkteGast = 0, saetzeHeim = 0, saetzeGast = 0, sonderwertung = 0;
    switch (sp.Kampflos) {
        case 0:
            if (sp.Status != 0 && sp.Status != 5) return;
            punkteHeim = sp.SpieleHeim;
            punkteGast = sp.SpieleGast;
            saetzeHeim = sp.SaetzeHeim;
            saetzeGast = sp.SaetzeGast;
            break;
        case 1:
            punkteGast = w;
            saetzeGast = 3 * w;
            sonderwertung = 3;
            break;
        case 2:
            punkteHeim = w;
            saetzeHeim = 3 * w;
            sonderwertung = 4;
            break;
        case 3: sonderwertung = 6; break;
        default: return;
    }
    // The three lines go out together in the order punkte, saetze, sonderwertung that the spiel
    // element declares.
    z.push_back(Ergebnis("punkte", punkteHeim, punkteGast));
    z.push_back(Ergebnis("saetze", saetzeHeim, saetzeGast));
    z.push_back("      <sonderwertung id='" + Zahl(sonderwertung) + "'/>");
}

// The walkover score of the league's own game system, taken from the catalogue without
// applying it: the export must not change the working parameters of the current league.
int KampflosPunkte(const SystemKatalog& katalog, const LigaDaten& liga) {
    const Spielsystem* s = katalog.system(liga.Einstellungen.Spielsystem);
    // An unknown or unoccupied system number falls back to the catalogue's first system.
    if (!s || !s->belegt()) s = &katalog.Systeme[0];
    // Mindestspiele 0 stands for none and counts as the win point. Example: Siegpunkt 4 with
    // Mindestspiele 6 gives 6; with Mindestspiele 0 it gives 4.
    const int mindest = s->Mindestspiele != 0 ? s->Mindestspiele : s->Siegpunkt;
    return std::max<int>(s->Siegpunkt, mindest);
}

std::vector<std::string> XmlZeilen(Benutzer& b, const LigaDaten& liga, int w,
                                   const std::string& ligaId) {
    // The declaration names ISO-8859-1, which the byte conversion in DateiInhalt has to match.
    std::vector<std::string> z{"<?xml version='1.0' encoding='ISO-8859-1' ?>"};
    z.insert(z.end(), std::begin(kDokumenttyp), std::end(kDokumenttyp));
    z.push_back("<ergebnisdienst>");
    // Both values pass XmlText, so an apostrophe in the league name becomes &apos; and the
    // single-quoted attribute stays intact.
    z.push_back(" <spielplan id='" + XmlText(ligaId) + "' name='" +
                XmlText(liga.Einstellungen.Liga.get()) + "'>");
    z.push_back("   <mannschaften>");
    // Team numbers 1 to kTeams become the mannschaft ids that heim_id and gast_id refer to;
    // unoccupied numbers are skipped and leave gaps.
    for (int t = 1; t <= kTeams; ++t) {
        const TeamDaten& team = liga.team(t);
        if (!team.belegt()) continue;
        z.push_back("    <mannschaft id='" + Zahl(t) + "'>");
        z.push_back("      <vereinsname>" + XmlText(team.Name.get()) + "</vereinsname>");
        // Always the Roman numeral: the association's service expects it whatever style the
        // league shows its team numbers in.
        if (team.TeamNr > 1)
            z.push_back("      <mannschaftszusatz>" + TeamNrEintrag(0, team.TeamNr) +
                        "</mannschaftszusatz>");
        z.push_back("    </mannschaft>");
    }
    z.push_back("   </mannschaften>");

    // Counts the occupied games of round 1 as they pass; from round 2 on it holds their total.
    int hinrundeBelegt = 0;
    for (int h = 1; h <= kRunden; ++h) {
        for (int s = 1; s <= kSpielSlots; ++s) {
            const SpielDaten& sp = liga.spiel(h, s);
            if (!sp.belegt()) continue;
            if (h == 1) ++hinrundeBelegt;
            // Round 1 numbers by slot, later rounds continue after round 1's occupied count.
            // Example: six occupied games in round 1 make slot 1 of round 2 lfdnr 7; unoccupied
            // slots in round 1 leave gaps.
            const int lfdnr = h == 1 ? s : s + hinrundeBelegt;
            // runde is the round less one, so 0 for the first round.
            z.push_back("    <spiel lfdnr='" + Zahl(lfdnr) + "' runde='" + Zahl(h - 1) +
                        "' heim_id='" + Zahl(sp.HeimTeam) + "' gast_id='" + Zahl(sp.GastTeam) +
                        "'>");
            z.push_back(DatumZeile(sp));
            z.push_back(UhrzeitZeile(b, sp, s));
            // May add nothing, so a spiel can end after uhrzeit, which the document type allows.
            ErgebnisZeilen(z, sp, w);
            z.push_back("    </spiel>");
        }
    }
    z.push_back(" </spielplan>");
    z.push_back("</ergebnisdienst>");
    return z;
}

// Each line is converted to Windows-1252 on its own and closed with CRLF.
std::string DateiInhalt(const std::vector<std::string>& zeilen) {
    std::string inhalt;
    // The lines hold ASCII and, from the values, Latin-1 letters only; Windows-1252 writes
    // those as the same single bytes ISO-8859-1 has.
    for (const std::string& zeile : zeilen) inhalt += Utf8ZuCp1252(zeile) + kZeilenende;
    return inhalt;
}

}  // namespace

fs::path XmlOrdner(const Anwendung& a) { return a.pfade.ProgrammPfad / "XML"; }

bool XmlLigaLesen(Benutzer& b, const fs::path& datei, LigaDaten& ziel) {
    // Any status other than Ok, not only an old version, ends in the same message naming the
    // file's stem.
    if (LigaDateiLesen(datei, ziel) == Lesestatus::Ok) return true;
    b.Fehler("!! FEHLER BEIM LADEN DER DATEI " + datei.stem().string() +
             " !!\rMöglichweise sind diese Daten für eine ältere\r"
             "Programmversion. Öffnen Sie diese Datei zunächst,\r"
             "um Sie an die aktuelle Version anzupassen !");
    return false;
}

std::vector<fs::path> XmlExport(Anwendung& a, const XmlOptionen& o) {
    // Checked before the league is read; an empty result tells the caller nothing was written.
    if (o.LigaId.empty()) {
        a.benutzer.Meldung("Bitte geben Sie die Liga-ID an !");
        return {};
    }
    auto liga = std::make_unique<LigaDaten>();
    if (!XmlLigaLesen(a.benutzer, o.LigaDatei, *liga)) return {};

    // An empty Ziel means the XML folder in the program folder; the file takes the league file's
    // stem, so a league file Kreisliga with any extension gives Kreisliga.xml.
    const fs::path ordner = o.Ziel.empty() ? XmlOrdner(a) : o.Ziel;
    const fs::path datei = ordner / (o.LigaDatei.stem().string() + ".xml");
    const std::string inhalt =
        DateiInhalt(XmlZeilen(a.benutzer, *liga, KampflosPunkte(a.katalog, *liga), o.LigaId));
    std::error_code fehler;
    // Errors creating the folder are ignored here; a missing folder makes the write below fail,
    // and that is reported.
    fs::create_directories(ordner, fehler);
    if (!AtomarSchreiben(datei, inhalt)) {
        a.benutzer.Fehler("Fehler beim Schreiben in die Datei " + datei.string());
        return {};
    }
    // On success the list holds exactly the one file written.
    return {datei};
}

}  // namespace zemo
