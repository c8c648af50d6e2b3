// The tab "Ergebnisse": the players of each game and the results grid.

#include "results/spiel_eig.h"

#include <algorithm>

#include "core/text.h"
#include "results/spiel_eig_intern.h"

namespace zemo {

using namespace spiel_eig_text;
using namespace spiel_eig_intern;

// --- players of the games ----------------------------------------------------------------

void SpielEig::LabelsSetzen() {
    // Covers each game up to the smaller of the system's game count and kSpieleJeSpiel. Each
    // side's position code picks the label: codes of 11 and above name a doubles pair, and lower
    // codes count through the ticked roster rows. Any gap puts a warning text in red.
    const LigaDaten& liga = a.L();
    const bool nachnameZuerst = liga.Einstellungen.SplNamen == 1;
    // A walkover player gives an empty text. Otherwise the name is the first character of the
    // first name plus the surname, e.g. "Berg A." when SplNamen is 1 and "A.Berg" otherwise.
    auto kurz = [&](int p) -> std::string {
        const SpielerDaten& s = liga.spieler(p);
        if (s.kampflos()) return "";
        const std::string v = Utf8Anfang(s.Vorname.get(), 1);
        return nachnameZuerst ? s.Nachname.get() + " " + v + "." : v + "." + s.Nachname.get();
    };
    for (int k = 1; k <= std::min(sys_.SpielAnzahl, kSpieleJeSpiel); ++k) {
        RasterZeile& z = Raster.Zeilen[k - 1];
        for (int seite = 0; seite < 2; ++seite) {
            const int code = seite == 0 ? sys_.PosHeim[k - 1] : sys_.PosGast[k - 1];
            const KaderSeite& ks = Kader[seite];
            std::string text;
            bool rot = false;
            if (code >= 11) {
                // Code 12 gives the second pair. A code of 14 or more reads no pair, so the cell
                // shows a missing player.
                const int d = code - 10;
                const int p1 = d <= 3 ? ks.DoppelSpieler(d - 1, 0) : 0;
                const int p2 = d <= 3 ? ks.DoppelSpieler(d - 1, 1) : 0;
                if (p1 == 0 || p2 == 0) {
                    text = "-Spieler fehlt-";
                    rot = true;
                } else {
                    text = kurz(p1) + " / " + kurz(p2);
                }
            } else {
                // Single positions count only the ticked rows, in roster order, and the cell shows
                // that row's own text rather than a short name.
                std::vector<int> zeilen;
                for (int i = 0; i < static_cast<int>(ks.Ausgewaehlt.size()); ++i)
                    if (ks.Ausgewaehlt[i]) zeilen.push_back(i);
                // Example: with rows 0, 2 and 5 ticked, code 2 shows row 2, while code 0 or 4
                // shows the red message.
                if (code >= 1 && code <= static_cast<int>(zeilen.size())) {
                    text = ks.Zeilen[zeilen[code - 1]];
                } else {
                    text = "Spieler Nr. " + std::to_string(code) + " fehlt !!";
                    rot = true;
                }
            }
            (seite == 0 ? z.Heim : z.Gast) = text;
            (seite == 0 ? z.HeimRot : z.GastRot) = rot;
        }
    }
}

// Every game in range is set: it is flagged KL when any valid player of either side is a walkover
// player, and cleared otherwise.
void SpielEig::KLAutomatisch() {
    const LigaDaten& liga = a.L();
    for (int k = 1; k <= std::min(sys_.SpielAnzahl, kSpieleJeSpiel); ++k) {
        bool kl = false;
        for (int seite = 0; seite < 2; ++seite)
            for (int p : SpielerImSpiel(sys_, Kader[seite], seite, k))
                if (GueltigerSpieler(p) && liga.spieler(p).kampflos()) kl = true;
        Raster.Zeilen[k - 1].KL = kl;
    }
}

// --- results grid ------------------------------------------------------------------------

bool SpielEig::SpielBekannt(int k) {
    // A game number outside 1 to kSpieleJeSpiel raises the generic error, and the calling handler
    // drops the event.
    if (k >= 1 && k <= kSpieleJeSpiel) return true;
    a.benutzer.Fehler(kUnbekannterFehler);
    return false;
}

void SpielEig::ErgebnisChange(int k, const std::string& text) {
    if (!SpielBekannt(k)) return;
    Raster.ErgebnisChange(k, text);
    // When the grid raised AbbruchAufheben during the edit, the abort box is unticked and the flag
    // is reset, so it acts only once.
    if (Raster.AbbruchAufheben) {
        AbbruchBox = false;
        Raster.AbbruchAufheben = false;
    }
}

void SpielEig::SatzChange(int k, int j, const std::string& text) {
    if (!SpielBekannt(k)) return;
    Raster.SatzChange(k, j, text);
    if (Raster.AbbruchAufheben) {
        AbbruchBox = false;
        Raster.AbbruchAufheben = false;
    }
}

void SpielEig::KLClick(int k, bool angehakt) {
    if (SpielBekannt(k)) Raster.KLClick(k, angehakt, a.benutzer);
}

void SpielEig::AggClick(int k, bool angehakt) {
    if (SpielBekannt(k)) Raster.AggClick(k, angehakt);
}

// The caption names the mode that the next click switches to. The set header shows only while sets
// are entered.
void SpielEig::ChangeInputTypeButtonClick() {
    Raster.SatzEingabe = !Raster.SatzEingabe;
    InputTypeCaption = Raster.SatzEingabe ? "Endergebnis >>" : "Satzergebnisse >>";
    SatzKopf = Raster.SatzEingabe ? "Satz1  Satz2  Satz3  Satz4  Satz5 " : "";
}

void SpielEig::AutoSaetzeClick(bool an) { Raster.AutoSaetze = an; }

void SpielEig::FreieReihenfolgeClick(bool an) {
    Raster.FreieReihenfolge = an;
    Raster.Auswerten();
}

// Only ticking shows the note; unticking is silent.
void SpielEig::AbbruchBoxClick(bool angehakt) {
    AbbruchBox = angehakt;
    if (angehakt) a.benutzer.Information(kAbbruch);
}

void SpielEig::ErgebnisOptionenClick() { ErgebnisOptionenOffen = !ErgebnisOptionenOffen; }

// Only these two grid options become league defaults, stored as 0 or 1; the input mode is not
// kept.
void SpielEig::AlsStandardSpeichernClick() {
    LigaEinstellungen& E = a.L().Einstellungen;
    E.AutoSaetze = Raster.AutoSaetze ? 1 : 0;
    E.FreieReihenfolge = Raster.FreieReihenfolge ? 1 : 0;
    a.benutzer.Information(kStandard);
}

}  // namespace zemo
