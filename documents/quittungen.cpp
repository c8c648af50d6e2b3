/*
 * Writes the fee receipts as one DOCX document. QuittungenSchreiben walks the team slots, builds
 * one five-column table per occupied slot with Quittung, places two to a page, and hands the
 * document to DocxAblegen. The amounts in words come from ZahlInWorten, which joins a hundreds
 * word from kHunderter with UnterHundert's word for the rest.
 */
#include "documents/quittungen.h"

#include "core/team_nr_text.h"
#include "core/zahlen.h"
#include "documents/docx.h"

namespace zemo {

namespace fs = std::filesystem;

namespace {

constexpr const char* kEiner[] = {"Null", "Eins",  "Zwei",   "Drei", "Vier",
                                  "Fünf", "Sechs", "Sieben", "Acht", "Neun"};
constexpr const char* kZehner[] = {"Zehn",     "Elf",      "Zwölf",    "Dreizehn", "Vierzehn",
                                   "Fünfzehn", "Sechzehn", "Siebzehn", "Achtzehn", "Neunzehn"};
// "Achzig" is how the receipts have always spelt it.
constexpr const char* kZehnerVielfache[] = {"Zwanzig", "Dreißig", "Vierzig", "Fünfzig",
                                            "Sechzig", "Siebzig", "Achzig",  "Neunzig"};
constexpr const char* kHunderter[] = {"Einhundert",    "Zweihundert", "Dreihundert",
                                      "Vierhundert",   "Fünfhundert", "Sechshundert",
                                      "Siebenhundert", "Achthundert", "Neunhundert"};

// The word of 0..99; empty for anything else.
std::string UnterHundert(int v) {
    if (v < 0 || v > 99) return "";
    if (v < 10) return kEiner[v];
    if (v < 20) return kZehner[v - 10];
    const int einer = v % 10;
    // v / 10 - 2 maps 20..99 onto kZehnerVielfache, whose first entry is twenty.
    const std::string zehner = kZehnerVielfache[v / 10 - 2];
    if (einer == 0) return zehner;
    // Examples: 31 shortens "Eins" to "Ein" and gives "EinUndDreißig"; 37 gives
    // "SiebenUndDreißig"; 40 gives "Vierzig" alone.
    return (einer == 1 ? std::string("Ein") : std::string(kEiner[einer])) + "Und" + zehner;
}

constexpr Farbe kGrau25{0xC0C0C0};

DocxZelle Z(std::string text, int spalten = 1, double groesse = 0, bool fett = false,
            std::optional<Farbe> hintergrund = std::nullopt) {
    return {std::move(text), spalten, groesse, fett, DocxAusrichtung::Links, hintergrund};
}

DocxZelle Mittig(std::string text) {
    DocxZelle z = Z(std::move(text));
    z.Ausrichtung = DocxAusrichtung::Mitte;
    return z;
}

// Default cells; five of them fill one row of the five-column table.
DocxZeile Leer(int zellen) { return {std::vector<DocxZelle>(static_cast<std::size_t>(zellen)), 0}; }

// One cell across all five columns, with a black background and size 2, drawn as a separating bar.
DocxZeile Balken() { return {{Z("", 5, 2, false, farbe::Schwarz)}, 0}; }

DocxTabelle Quittung(const LigaDaten& liga, int t, const QuittungOptionen& o) {
    const TeamDaten& team = liga.team(t);
    const LigaEinstellungen& e = liga.Einstellungen;
    DocxTabelle q;
    // Five columns. Every row's spans add up to five, so a row with fewer cells widens one of them
    // with spalten.
    q.Breiten = {120, 50, 110, 50, 110};
    q.Schrift = "Arial";
    q.Groesse = 12;
    q.Aussenrahmen = true;
    q.Zeilen = {
        {{Z("Quittung", 1, 20, true), Mittig("Euro"), Z(o.Euro, 1, 18, true, kGrau25),
          Mittig("Cent"), Z(o.Cent, 1, 18, true, kGrau25)},
         0},
        {{Z("", 5)}, 0},
        Balken(),
        {{Z("", 5)}, 0},
        {{Z(ZahlInWorten(TextZuZahl(o.Euro)), 3, 14, true, kGrau25),
          Z(ZahlInWorten(TextZuZahl(o.Cent)), 2, 14, true, kGrau25)},
         0},
        {{Z("Euro in Worten", 3), Z("Cent in Worten", 2)}, 0},
        {{Z("", 5)}, 0},
        Balken(),
        {{Z("", 5)}, 0},
        {{Z("von"), Z(team.Name.get() + " " + TeamNumeralAbZwei(liga, team.TeamNr), 4, 16, true)},
         0},
        {{Z("für"), Z(o.Art + " \"" + e.Liga.get() + "\"", 4, 14, true)}, 0},
        Leer(5),
        {{Z("Dankend erhalten"),
          Z(e.Staffelleiter.Vorname.get() + " " + e.Staffelleiter.Name.get(), 4, 0, true)},
         0},
        Leer(5),
        {{Z(o.Ort + ", " + DatumText(o.Datum), 3, 10), Z(""), Z("")}, 0},
        {{Z(""), Z(""), Z(""), Z("Unterschrift des Empfängers", 2, 10)}, 0},
    };
    return q;
}

}  // namespace

std::string ZahlInWorten(int wert) {
    std::string hundert;
    if (wert >= 100 && wert <= 999) {
        // Example: 101 takes "Einhundert" and leaves 1 for UnterHundert. 200 leaves 0, whose word
        // "Null" is dropped, giving "Zweihundert".
        hundert = kHunderter[wert / 100 - 1];
        wert %= 100;
    }
    const std::string wort = UnterHundert(wert);
    std::string ergebnis = wort;
    if (!hundert.empty()) ergebnis = wort == "Null" ? hundert : hundert + "Und" + wort;
    return "-" + ergebnis + "-";
}

fs::path QuittungenDateiName(const LigaDaten& liga) {
    return "Quittungen_" + liga.Einstellungen.DateiName.get() + ".docx";
}

fs::path QuittungenSchreiben(Anwendung& a, const QuittungOptionen& o) {
    const LigaDaten& liga = a.L();
    DocxDokument d("Arial", 10);
    for (int t = 1; t <= kTeams; ++t) {
        if (!liga.team(t).belegt()) continue;
        // Two receipts to a page: an odd slot starts a page, an even one goes to its lower
        // half.
        if (t > 1) {
            // Pairing goes by slot number, not by how many receipts were written: if slot 2 is
            // unoccupied, slot 1 stands alone on its page. The 16 empty paragraphs push an even
            // slot's receipt down the page.
            if (t % 2 == 1) {
                d.Seitenumbruch();
            } else {
                for (int i = 0; i < 16; ++i) d.Absatz();
            }
        }
        d.Tabelle(Quittung(liga, t, o));
        d.Absatz();
    }
    return DocxAblegen(a, d, o.Ziel, QuittungenDateiName(liga));
}

}  // namespace zemo
