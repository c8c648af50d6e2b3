/*
 * Builds the address-label document: for each occupied team, or only team o.Team when it is not 0,
 * and each chosen address type, a table holding two identical labels side by side is added Anzahl
 * / 2 times, each followed by two empty paragraphs. DocxAblegen saves the result as "Etiketten_"
 * plus the league's file name and ".docx".
 */
#include "documents/etiketten.h"

#include "documents/docx.h"

namespace zemo {

namespace fs = std::filesystem;

namespace {

// Two labels of one address with a narrow gap between them.
DocxTabelle Etiketten(const TeamDaten& team, const AnschriftDaten& adresse) {
    const std::string oben =
        adresse.Name.get() + "\n(" + team.Vereinsname.get() + ")\n" + adresse.Strasse.get();
    const DocxZelle anschrift{oben, 1, 11, false, DocxAusrichtung::Links, std::nullopt};
    const DocxZelle ort{adresse.Ort.get(), 1, 16, true, DocxAusrichtung::Links, std::nullopt};
    DocxTabelle t;
    // 220 + 30 + 220 = 470 pt across; the empty middle column is the gap.
    t.Breiten = {220, 30, 220};
    t.Schrift = "Arial";
    t.Groesse = 11;
    t.Zeilen = {{{anschrift, {}, anschrift}, 50}, {{ort, {}, ort}, 50}};
    return t;
}

}  // namespace

fs::path EtikettenDateiName(const LigaDaten& liga) {
    return "Etiketten_" + liga.Einstellungen.DateiName.get() + ".docx";
}

fs::path EtikettenSchreiben(Anwendung& a, const EtikettOptionen& o) {
    const LigaDaten& liga = a.L();
    DocxDokument d("Arial", 9);
    d.Absatz();
    for (int t = 1; t <= kTeams; ++t) {
        if (!liga.team(t).belegt() || (o.Team != 0 && o.Team != t)) continue;
        for (int k : o.Adressen) {
            if (k < 1 || k > kAnschriften) continue;
            const DocxTabelle tabelle = Etiketten(liga.team(t), liga.team(t).Anschriften[k - 1]);
            // Each table carries two labels, so Anzahl 10 gives five tables; an odd count is
            // rounded down.
            for (int n = 0; n < o.Anzahl / 2; ++n) {
                d.Tabelle(tabelle);
                d.Absatz();
                d.Absatz();
            }
        }
    }
    return DocxAblegen(a, d, o.Ziel, EtikettenDateiName(liga));
}

}  // namespace zemo
