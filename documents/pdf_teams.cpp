/*
 * Builds the team PDFs: the player balances of each occupied team slot for the season and its
 * halves, and the roster or line-up lists per team. PdfTeams reads the boxes and writes up to four
 * files in a fixed order, each through PdfDokument, Beginnen and PdfAbschliessen. Spielerbilanzen
 * owns its Rechnen, recomputes the balances per team and prints one table per team through a
 * PdfListe on the given document.
 */
#include "documents/pdf_teams.h"

#include <algorithm>
#include <memory>

#include "core/namen.h"
#include "core/zahlen.h"
#include "documents/pdf_dokument.h"
#include "documents/pdf_liste.h"
#include "html/bezeichnungen.h"
#include "stats/interne_stat.h"
#include "stats/liga_system.h"
#include "stats/rechnen.h"

namespace zemo {

namespace fs = std::filesystem;

namespace {

// Zero-based indices into o.Boxen, one less than the box numbers in the header.
constexpr int kBoxSaison = 0, kBoxHin = 1, kBoxRueck = 2, kBoxKader = 3, kBoxGeburt = 4,
              kBoxListeHin = 5, kBoxListeRueck = 6;

// Example: 3 gives "+3", 0 gives "0" and -2 gives "-2".
std::string MitVorzeichen(long long z) { return (z > 0 ? "+" : "") + std::to_string(z); }

std::string Bilanz(long long siege, long long niederlagen) {
    return std::to_string(siege) + ":" + std::to_string(niederlagen);
}

class Spielerbilanzen {
public:
    explicit Spielerbilanzen(Anwendung& a, PdfDokument& d)
        : liga_(a.L()), liste_(d), r_(std::make_unique<Rechnen>(a)) {
        // The number of pair-cross groups picks the column headings. Spalten indexes kKopf with
        // it, so it is expected to lie between 1 and 4.
        gruppen_ = LigaSystemLesen(a).paarkreuze;
        art_ = QuotientArtDer(liga_.Einstellungen);
    }

    void Schreiben(Runde runde) {
        liste_.NeueSeite();
        liste_.Titel("Spielerbilanzen" + RundenZusatz(runde));
        for (int t = 1; t <= kTeams; ++t)
            if (liga_.team(t).belegt()) Team(runde, t);
    }

private:
    bool MitQuotient() const { return art_ != QuotientArt::Keiner; }

    std::vector<PdfSpalte> Spalten() const {
        // Row gruppen_ - 1 holds the headings. Row 0 stays empty because a single group prints no
        // group columns.
        static const char* const kKopf[][4] = {{},
                                               {"Ob.PK", "Un.PK"},
                                               {"Ob.PK", "Mi.PK", "Un.PK"},
                                               {"Plz.1", "Plz.2", "Plz.3", "Plz.4"}};
        std::vector<PdfSpalte> spalten = {{40, 22, 2, "Nr"}, {66, 184, 0, "Spieler"}};
        // Columns are laid out from x 250. With three groups: Sp at 250, the groups at 280, 324
        // and 368, Gesamt at 412, Diff at 464 and Quot. at 500.
        double x = 250;
        spalten.push_back({x, 26, 2, "Sp"});
        x += 30;
        for (int g = 0; gruppen_ > 1 && g < gruppen_; ++g, x += 44)
            spalten.push_back({x, 42, 1, kKopf[gruppen_ - 1][g]});
        spalten.push_back({x, 50, 1, "Gesamt"});
        x += 52;
        spalten.push_back({x, 32, 2, "Diff"});
        x += 36;
        if (MitQuotient()) spalten.push_back({x, 40, 2, "Quot."});
        return spalten;
    }

    // The cells from the matches on: the groups (with more than one), the total, the difference.
    std::vector<std::string> Zellen(std::string nr, std::string name, std::string spiele,
                                    const std::array<TeamBilanz, kGruppen>& b) const {
        std::vector<std::string> zellen = {std::move(nr), std::move(name), std::move(spiele)};
        long long siege = 0, niederlagen = 0;
        // Only the first gruppen_ groups count towards the total, so the total and the difference
        // match the group columns shown. With two groups at 3:1 and 2:2 the cells are "3:1",
        // "2:2", "5:3" and "+2".
        for (int g = 0; g < gruppen_; ++g) {
            siege += b[g].Siege;
            niederlagen += b[g].Niederlagen;
            if (gruppen_ > 1) zellen.push_back(Bilanz(b[g].Siege, b[g].Niederlagen));
        }
        zellen.push_back(Bilanz(siege, niederlagen));
        zellen.push_back(MitVorzeichen(siege - niederlagen));
        return zellen;
    }

    void Team(Runde runde, int t) {
        const TeamDaten& team = liga_.team(t);
        // Only this team's side of its matches.
        r_->BilanzBerechnen({.runde = runde, .team = t});
        // The quotient is computed only when a column exists to show it.
        if (MitQuotient()) r_->QuotientBerechnen(t);
        liste_.Ueberschrift(StatTeamName(liga_, t));
        liste_.Tabelle(Spalten());
        const int basis = liga_.Einstellungen.QuotientBasis.get();
        // The row number is the roster slot k, so slots without a real player leave gaps in the
        // numbering.
        for (int k = 1; k <= kKaderPlaetze; ++k) {
            const int p = team.Kader[k - 1].Spieler;
            if (!EchterSpieler(liga_, p)) continue;
            const SpielerBilanzZeile& z = r_->SpielerBilanz[p];
            long long spiele = 0;
            std::array<TeamBilanz, kGruppen> b{};
            // Matches are summed over all kGruppen, while Zellen totals wins and losses over the
            // shown groups only.
            for (int g = 0; g < kGruppen; ++g) {
                spiele += z.Teilnahmen[g];
                b[g] = {z.Siege[g], z.Niederlagen[g]};
            }
            std::vector<std::string> zellen =
                Zellen(std::to_string(k) + ".", SpielerName(liga_, p) + SpielerMarken(liga_, p),
                       std::to_string(spiele), b);
            if (MitQuotient()) zellen.push_back(QuotientAnzeige(z.Quotient, art_, basis));
            liste_.Zeile(zellen);
        }
        // The games booked to the team rather than to a player, and the team's whole balance.
        std::array<TeamBilanz, kGruppen> gesamt = r_->TeamPKBilanz[t];
        for (int p = 1; p <= kSpielerSlots; ++p)
            for (int g = 0; g < kGruppen; ++g) {
                gesamt[g].Siege += r_->SpielerBilanz[p].Siege[g];
                gesamt[g].Niederlagen += r_->SpielerBilanz[p].Niederlagen[g];
            }
        // Both summary rows pass true, unlike the player rows, and leave the number and matches
        // cells empty.
        liste_.Zeile(Zellen("", "Kampflos", "", r_->TeamPKBilanz[t]), true);
        liste_.Zeile(Zellen("", "Gesamt", "", gesamt), true);
    }

    const LigaDaten& liga_;
    PdfListe liste_;
    std::unique_ptr<Rechnen> r_;
    int gruppen_ = 1;
    QuotientArt art_ = QuotientArt::Keiner;
};

// liste 0 the roster, 1 and 2 the line-up list of the half.
void Aufstellungen(PdfDokument& d, const LigaDaten& liga, int liste, bool geburt) {
    PdfListe l(d);
    // The birth-date title has no half suffix; PdfTeams asks for birth dates only with liste 0.
    l.Titel(geburt ? "Mannschaftsaufstellungen mit Geburtsdaten"
                   : "Mannschaftsaufstellungen" + RundenZusatz(static_cast<Runde>(liste)));
    const std::vector<PdfSpalte> spalten = {
        {40, 30, 2, "Nr"}, {76, 230, 0, "Spieler"}, {310, 250, 0, geburt ? "Geburtsdatum" : ""}};
    for (int t = 1; t <= kTeams; ++t) {
        const TeamDaten& team = liga.team(t);
        if (!team.belegt()) continue;
        l.Ueberschrift(StatTeamName(liga, t));
        // Rows are collected first, so a team without any players gets a text line instead of an
        // empty table header.
        std::vector<std::vector<std::string>> zeilen;
        for (int k = 1; k <= kKaderPlaetze; ++k) {
            int p = team.Kader[k - 1].Spieler;
            if (liste > 0) {
                // Only a list the team uses, and in it only the players marked to be shown.
                const AufstellungsEintrag& e = team.Aufstellung[liste][k - 1];
                p = team.AufstellungAktiv[liste] == 1 && e.Anzeigen == 1 ? e.Spieler : 0;
            }
            if (!EchterSpieler(liga, p)) continue;
            std::string rechts = SpielerMarken(liga, p);
            if (geburt) {
                const auto datum = Geburtsdatum(liga.spieler(p));
                // A player without a stored birth date gets an empty cell instead of the marks.
                rechts = datum ? DatumText(*datum) : "";
            }
            zeilen.push_back({std::to_string(k) + ".", SpielerName(liga, p), rechts});
        }
        if (zeilen.empty()) {
            l.Textzeile("Keine Aufstellung hinterlegt");
            continue;
        }
        l.Tabelle(spalten);
        for (const auto& z : zeilen) l.Zeile(z);
    }
}

}  // namespace

std::array<std::string, 12> PdfTeamsBoxen() {
    return {"Spielerbilanzen",
            "Spielerbilanzen Hinrunde",
            "Spielerbilanzen Rückrunde",
            "Mannschaftsaufstellungen",
            "Mannschaftsaufstellungen mit Geburtsdaten",
            "Aufstellung Hinrunde",
            "Aufstellung Rückrunde"};
}

std::vector<fs::path> PdfTeams(Anwendung& a, const PdfOptionen& o) {
    const LigaDaten& liga = a.L();
    const fs::path ordner = PdfOrdner(a, o);
    std::vector<fs::path> dateien;
    // Only the first seven boxes count. With none ticked, the season balances are written as if
    // box 1 were ticked.
    const bool keine = std::none_of(o.Boxen.begin(), o.Boxen.begin() + 7, [](bool b) { return b; });

    if (keine || o.Boxen[kBoxSaison] || o.Boxen[kBoxHin] || o.Boxen[kBoxRueck]) {
        const fs::path datei = ordner / "Teams.pdf";
        PdfDokument d(a, "Teamstatistiken");
        d.Beginnen(datei);
        // One Spielerbilanzen serves all three rounds, and each Schreiben starts a new page in the
        // same Teams.pdf.
        Spielerbilanzen bilanzen(a, d);
        if (keine || o.Boxen[kBoxSaison]) bilanzen.Schreiben(Runde::Saison);
        if (o.Boxen[kBoxHin]) bilanzen.Schreiben(Runde::Hinrunde);
        if (o.Boxen[kBoxRueck]) bilanzen.Schreiben(Runde::Rueckrunde);
        // A failure ends the call with an empty list, even when an earlier file of this call was
        // finished.
        if (!PdfAbschliessen(a, d, datei, dateien)) return {};
    }
    // Boxes 4 and 5 share TeamsAlle.pdf. The birth-date form is used only for liste 0 with box 5
    // ticked, so box 5 wins over box 4.
    const struct {
        bool gewaehlt;
        const char* datei;
        int liste;
    } aufstellungen[] = {{o.Boxen[kBoxKader] || o.Boxen[kBoxGeburt], "TeamsAlle.pdf", 0},
                         {o.Boxen[kBoxListeHin], "TeamsAlleH.pdf", 1},
                         {o.Boxen[kBoxListeRueck], "TeamsAlleR.pdf", 2}};
    for (const auto& auf : aufstellungen) {
        if (!auf.gewaehlt) continue;
        const fs::path datei = ordner / auf.datei;
        PdfDokument d(a, "Aufstellungen");
        d.Beginnen(datei);
        Aufstellungen(d, liga, auf.liste, auf.liste == 0 && o.Boxen[kBoxGeburt]);
        if (!PdfAbschliessen(a, d, datei, dateien)) return {};
    }
    return dateien;
}

}  // namespace zemo
