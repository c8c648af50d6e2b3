/*
 * Writes the fixture lists into "Spielplan.pdf". The lists are the two rounds in date order, the
 * rounds sorted by home club, and one plan per occupied team. Spielplaene gathers (round, match)
 * pairs. Schreiben puts each plan on its own page through PdfListe: title, the seven-column band,
 * one row per match and, when needed, the walkover note. PdfSpielplan creates nothing unless at
 * least one of the five boxes is ticked. The plans follow the order of the boxes.
 */
#include "documents/pdf_spielplan.h"

#include <algorithm>
#include <optional>

#include "core/team_nr_text.h"
#include "core/wochentag.h"
#include "core/zahlen.h"
#include "documents/pdf_dokument.h"
#include "documents/pdf_liste.h"
#include "html/spielplan_seiten.h"
#include "stats/interne_stat.h"

namespace zemo {

namespace fs = std::filesystem;

namespace {

// Indices into PdfOptionen::Boxen, in the order of the captions from PdfSpielplanBoxen.
constexpr int kBoxHin = 0, kBoxRueck = 1, kBoxHinVereine = 2, kBoxRueckVereine = 3, kBoxTeams = 4;

const std::vector<PdfSpalte>& Spalten() {
    // Built once on the first call and shared by every plan.
    static const std::vector<PdfSpalte> spalten = {
        {42, 30, 2, "Nr"},       {80, 30, 0, "Tag"},          {110, 75, 0, "Datum"},
        {188, 40, 0, "Zeit"},    {230, 140, 0, "Heimverein"}, {372, 140, 0, "Gastverein"},
        {512, 58, 1, "Ergebnis"}};
    return spalten;
}

// A match by its round h and its index m within that round.
struct Spiel {
    int h = 0;
    int m = 0;
};

std::string Kurzname(const LigaDaten& liga, int t) {
    // A team number out of range gives an empty cell.
    if (t < 1 || t > kTeams) return "";
    return MitTeamNumeral(liga, liga.team(t).Name.get(), liga.team(t).TeamNr);
}

class Spielplaene {
public:
    Spielplaene(Anwendung& a, PdfDokument& d)
        : liga_(a.L()), liste_(d), w_(LigaKampflosSpiele(a.katalog, a.L())) {}

    void Runde(int h, bool nachVereinen) {
        std::vector<Spiel> spiele;
        // DatumsFolge gives the round's match indices in date order.
        for (const int m : DatumsFolge(liga_, h)) spiele.push_back({h, m});
        if (nachVereinen)
            std::stable_sort(spiele.begin(), spiele.end(), [&](const Spiel& x, const Spiel& y) {
                return Kurzname(liga_, liga_.spiel(h, x.m).HeimTeam) <
                       Kurzname(liga_, liga_.spiel(h, y.m).HeimTeam);
            });
        std::string titel =
            (h == 1 ? "Hinrundenspielplan " : "Rückrundenspielplan ") + PdfSaisonText(liga_);
        if (nachVereinen) titel += " nach Vereinen sortiert";
        Schreiben(titel, spiele);
    }

    void Team(int t) {
        std::vector<Spiel> spiele;
        // Round 1's matches come first, then round 2's, each in date order.
        for (int h = 1; h <= kRunden; ++h)
            for (const int m : DatumsFolge(liga_, h)) {
                const SpielDaten& sp = liga_.spiel(h, m);
                if (sp.HeimTeam == t || sp.GastTeam == t) spiele.push_back({h, m});
            }
        Schreiben("Teamspielplan " + StatTeamName(liga_, t), spiele);
    }

private:
    void Schreiben(const std::string& titel, const std::vector<Spiel>& spiele) {
        // Skipped while page 1 is empty, so the first plan starts on page 1 and each later plan on
        // a new page.
        liste_.NeueSeite();
        liste_.Titel(titel);
        liste_.Tabelle(Spalten());
        bool kampflos = false;
        for (const Spiel& s : spiele) {
            const SpielDaten& sp = liga_.spiel(s.h, s.m);
            // Kampflos values 1 to 3 count as walkovers for the note.
            kampflos = kampflos || (sp.Kampflos >= 1 && sp.Kampflos <= 3);
            liste_.Zeile(Zellen(s));
        }
        if (kampflos) liste_.Hinweis("* Das Spiel wurde vom Staffelleiter kampflos gewertet.");
    }

    std::vector<std::string> Zellen(const Spiel& s) const {
        const SpielDaten& sp = liga_.spiel(s.h, s.m);
        const LigaEinstellungen& e = liga_.Einstellungen;
        // The league's own match number with its prefix when it is shown and set; otherwise the
        // number from SpielNummer.
        const std::string nummer = e.SpielNrAnzeigen == 1 && !sp.SpielNr.leer()
                                       ? e.SpielNrPrefix.get() + sp.SpielNr.get()
                                       : std::to_string(SpielNummer(liga_, s.h, s.m));
        // A date text that does not parse leaves the weekday and date cells empty.
        const std::optional<double> datum = TextZuDatum(sp.Datum.get());
        return {nummer,
                datum ? WochentagKurzname(WochentagAbMontag(*datum)) : "",
                datum ? DatumText(*datum) : "",
                sp.Uhrzeit.get(),
                Kurzname(liga_, sp.HeimTeam),
                Kurzname(liga_, sp.GastTeam),
                SpielErgebnisText(liga_, s.h, s.m, w_, std::nullopt)};
    }

    const LigaDaten& liga_;
    PdfListe liste_;
    int w_;
};

}  // namespace

std::array<std::string, 12> PdfSpielplanBoxen() {
    return {"Hinrundenspielplan", "Rückrundenspielplan", "Hinrunde nach Vereinen sortiert",
            "Rückrunde nach Vereinen sortiert", "Teamspielpläne"};
}

std::vector<fs::path> PdfSpielplan(Anwendung& a, const PdfOptionen& o) {
    // Only the five used boxes are checked. With none ticked, the user is informed and no folder
    // or file is made.
    if (std::none_of(o.Boxen.begin(), o.Boxen.begin() + 5, [](bool b) { return b; })) {
        a.benutzer.Information("Es wurde keine Auswahl getroffen !");
        return {};
    }
    const fs::path datei = PdfOrdner(a, o) / "Spielplan.pdf";
    PdfDokument d(a, "Spielplan");
    d.Beginnen(datei);
    Spielplaene plaene(a, d);
    if (o.Boxen[kBoxHin]) plaene.Runde(1, false);
    if (o.Boxen[kBoxRueck]) plaene.Runde(2, false);
    if (o.Boxen[kBoxHinVereine]) plaene.Runde(1, true);
    if (o.Boxen[kBoxRueckVereine]) plaene.Runde(2, true);
    // One plan per occupied team slot, in slot order.
    if (o.Boxen[kBoxTeams])
        for (int t = 1; t <= kTeams; ++t)
            if (a.L().team(t).belegt()) plaene.Team(t);
    std::vector<fs::path> dateien;
    PdfAbschliessen(a, d, datei, dateien);
    return dateien;
}

}  // namespace zemo
