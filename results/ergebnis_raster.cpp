#include "results/ergebnis_raster.h"

#include <algorithm>
#include <optional>

#include "core/text.h"
#include "core/zahlen.h"

namespace zemo {

namespace {

constexpr const char* kErgebnisse[] = {"3:0", "3:1", "3:2", "2:3", "1:3", "0:3"};

bool NurZiffern(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The stored byte of a set box; a bare number counts as won by the home side. Nothing for an
// empty box, a lone sign or any other text.
std::optional<i8> SatzByte(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const std::string mitVorzeichen =
        NurZiffern(text) ? "+" + std::string(text) : std::string(text);
    const auto byte = SatzKodieren(mitVorzeichen);
    if (!byte || *byte == 0) return std::nullopt;
    return byte;
}

// A text a set box keeps while typing, in the form it is kept; nothing when the box must get
// its previous text back.
std::optional<std::string> SatzAnnehmen(std::string_view text) {
    std::string neu;
    if (text.empty() || text == "+" || text == "-") {
        neu = std::string(text);
    } else if ((text.front() == '+' || text.front() == '-') && NurZiffern(text.substr(1))) {
        neu = std::string(text);
    } else if (NurZiffern(text) && (text == "0" || TextZuZahl(text) >= 1)) {
        neu = "+" + std::string(text);  // a bare number is a set won by the home side
    } else {
        return std::nullopt;
    }
    if (Utf8Laenge(neu) > 3) return std::nullopt;  // characters, as the box counts them
    return neu;
}

bool EnthaeltKampflos(const std::string& label) {
    return KleinCp1252(Utf8ZuCp1252(label)).find("kampflos") != std::string::npos;
}

}  // namespace

int ErgebnisCode(std::string_view text) {
    for (int c = 1; c <= 6; ++c)
        if (text == kErgebnisse[c - 1]) return c;
    return 0;
}

std::string ErgebnisText(int code) { return code >= 1 && code <= 6 ? kErgebnisse[code - 1] : ""; }

int ErgebnisRaster::Spiele() const { return std::clamp(system_.SpielAnzahl, 0, kSpieleJeSpiel); }

// Game k is no longer needed once a side has won the match before it, unless it belongs to
// the games that are always played; with free order every game stays open.
bool ErgebnisRaster::NachEntscheidung(int k, int hg, int ag) const {
    return !FreieReihenfolge && (hg >= system_.SiegGrenze || ag >= system_.SiegGrenze) &&
           k > system_.MindestGrenze;
}

void ErgebnisRaster::Anlegen(const SystemParameter& system) {
    system_ = system;
    for (int k = 1; k <= kSpieleJeSpiel; ++k) {
        RasterZeile& z = Zeilen[k - 1];
        z.Visible = k <= Spiele();
        z.Kursiv = z.Visible && system_.PosHeim[k - 1] >= 11;
    }
    Auswerten();
}

void ErgebnisRaster::Laden(const SpielDaten& spiel) {
    for (int k = 1; k <= kSpieleJeSpiel; ++k) {
        RasterZeile& z = Zeilen[k - 1];
        z.Ergebnis = ErgebnisText(spiel.SpielErgebnis[k - 1]);
        z.KL = spiel.SpielKampflos[k - 1] != 0;
        z.Agg = spiel.SpielAufgegeben[k - 1] != 0;
        for (int j = 1; j <= kSaetze; ++j)
            z.Saetze[j - 1].Text = SatzText(spiel.Saetze[k - 1][j - 1]);
        // A game entered as a result only keeps its result: loading greys, it does not count.
        SaetzeGrauen(k);
    }
    Auswerten();
}

void ErgebnisRaster::SaetzeGrauen(int k) {
    RasterZeile& z = Zeilen[k - 1];
    int heim = 0, gast = 0, letzter = 0;
    for (int j = 1; j <= kSaetze && heim < 3 && gast < 3; ++j) {
        const auto byte = SatzByte(z.Saetze[j - 1].Text);
        if (!byte) break;
        (*byte > 0 ? heim : gast) += 1;
        letzter = j;
    }
    const bool entschieden = heim == 3 || gast == 3;
    for (int j = 1; j <= kSaetze; ++j) z.Saetze[j - 1].Enabled = !entschieden || j <= letzter;
}

void ErgebnisRaster::SatzAuswerten(int k) {
    RasterZeile& z = Zeilen[k - 1];
    int heim = 0, gast = 0;
    for (int j = 1; j <= kSaetze && heim < 3 && gast < 3; ++j) {
        const auto byte = SatzByte(z.Saetze[j - 1].Text);
        if (!byte) break;
        (*byte > 0 ? heim : gast) += 1;
    }
    const std::string neu =
        heim == 3 || gast == 3 ? std::to_string(heim) + ":" + std::to_string(gast) : "";
    if (z.Ergebnis != neu) {
        z.Ergebnis = neu;
        AbbruchAufheben = true;  // the result changed as much as if it had been typed
    }
    SaetzeGrauen(k);
}

void ErgebnisRaster::Auswerten() {
    int hg = 0, ag = 0, sh = 0, sa = 0;
    bool gestoppt = false;
    for (int k = 1; k <= Spiele(); ++k) {
        RasterZeile& z = Zeilen[k - 1];
        if (NachEntscheidung(k, hg, ag)) {
            // The match is decided: the row is emptied and greyed, sets included, so that
            // nothing of it is stored.
            z.Ergebnis.clear();
            z.ErgebnisEnabled = false;
            z.Urteil.clear();
            for (SatzFeld& f : z.Saetze) {
                f.Text.clear();
                f.Enabled = false;
            }
            continue;
        }
        z.ErgebnisEnabled = true;
        SaetzeGrauen(k);
        const int code = ErgebnisCode(z.Ergebnis);
        if (code != 0) {
            const bool heimSieg = code <= 3;
            if (!gestoppt) {
                const int verloren = heimSieg ? code - 1 : 6 - code;
                (heimSieg ? hg : ag) += 1;
                sh += heimSieg ? 3 : verloren;
                sa += heimSieg ? verloren : 3;
            }
            z.Urteil = heimSieg ? "1 : 0" : "0 : 1";
        } else {
            if (!FreieReihenfolge) gestoppt = true;
            const int n = Utf8Laenge(z.Ergebnis);
            z.Urteil = n >= 3 ? "Fehler" : n > 0 ? "*" : "";
        }
    }
    SpieleHeim = hg;
    SpieleGast = ag;
    SaetzeHeim = sh;
    SaetzeGast = sa;
    EndSaetze = std::to_string(sh) + " : " + std::to_string(sa);
    EndSpiele = std::to_string(hg) + ":" + std::to_string(ag);
    Endergebnis = EndSaetze + "   " + EndSpiele;
}

void ErgebnisRaster::Leeren() {
    // "Ergebnis löschen" takes the points back: with the results go their sets, else the
    // boxes would store set scores for games that have no result.
    for (RasterZeile& z : Zeilen) {
        z.Ergebnis.clear();
        for (SatzFeld& f : z.Saetze) {
            f.Text.clear();
            f.Enabled = true;
        }
    }
    Auswerten();
}

void ErgebnisRaster::ErgebnisChange(int k, std::string_view text) {
    Fokus = {};
    if (k < 1 || k > Spiele()) return;
    RasterZeile& z = Zeilen[k - 1];
    if (!z.ErgebnisEnabled) return;
    const std::string alt = z.Ergebnis;
    std::string neu = Utf8Anfang(text, 3);
    bool weiter = false;
    const int n = Utf8Laenge(neu);
    if (AutoSaetze) {
        if (n == 1) {
            if (neu.find_first_of("0123") != 0)
                neu.clear();
            else if (alt.empty() || alt.compare(0, 1, neu) != 0)
                neu += ":";
            else
                neu.clear();  // deleting back to one character empties the box
        } else if (n == 3) {
            if (ErgebnisCode(neu) != 0)
                weiter = true;
            else
                neu = Utf8Anfang(neu, 2);
        }
    } else if (n == 3) {
        weiter = true;
    }
    z.Ergebnis = neu;
    AbbruchAufheben = true;
    if (!SatzEingabe)
        for (SatzFeld& f : z.Saetze) {
            f.Text.clear();
            f.Enabled = true;
        }
    Auswerten();
    if (weiter) {
        // The next result selector that takes input, after the last game the first one.
        for (int i = 1; i <= Spiele(); ++i) {
            const int kk = (k + i - 1) % Spiele() + 1;
            if (kk != k && Zeilen[kk - 1].ErgebnisEnabled) {
                Fokus = {kk, 0};
                break;
            }
        }
    }
}

void ErgebnisRaster::SatzChange(int k, int j, std::string_view text) {
    Fokus = {};
    if (k < 1 || k > Spiele() || j < 1 || j > kSaetze) return;
    SatzFeld& f = Zeilen[k - 1].Saetze[j - 1];
    if (!f.Enabled) return;
    const auto neu = SatzAnnehmen(text);
    if (!neu) return;  // the box keeps (and shows again) its previous text
    f.Text = *neu;
    SatzAuswerten(k);
    Auswerten();
}

RasterFokus ErgebnisRaster::NaechsterSatzFokus(int k) const {
    for (int i = 1; i <= Spiele(); ++i) {
        const int kk = (k + i - 1) % Spiele() + 1;
        if (Zeilen[kk - 1].Saetze[0].Enabled) return {kk, 1};
    }
    return {};
}

void ErgebnisRaster::SatzEnter(int k, int j) {
    Fokus = {};
    if (k < 1 || k > Spiele() || j < 1 || j > kSaetze) return;
    if (!Zeilen[k - 1].Saetze[j - 1].Enabled) Fokus = NaechsterSatzFokus(k);
}

void ErgebnisRaster::SatzBoxKeyPress(int k, int j, char taste) {
    Fokus = {};
    if (taste != '\r' || k < 1 || k > Spiele() || j < 1 || j > kSaetze) return;
    if (j < kSaetze && Zeilen[k - 1].Saetze[j].Enabled)
        Fokus = {k, j + 1};
    else
        Fokus = NaechsterSatzFokus(k);
}

void ErgebnisRaster::KLClick(int k, bool angehakt, Benutzer& benutzer) {
    if (k < 1 || k > kSpieleJeSpiel) return;
    RasterZeile& z = Zeilen[k - 1];
    if (!angehakt && (EnthaeltKampflos(z.Heim) || EnthaeltKampflos(z.Gast))) {
        benutzer.Meldung("Ein Spiel mit einem Kampflos-Spieler MUSS kampflos gewertet werden !");
        z.KL = true;
        return;
    }
    z.KL = angehakt;
}

void ErgebnisRaster::AggClick(int k, bool angehakt) {
    if (k < 1 || k > kSpieleJeSpiel) return;
    Zeilen[k - 1].Agg = angehakt;
}

bool ErgebnisRaster::Speichern(SpielDaten& spiel,
                               const std::array<bool, kSpieleJeSpiel>& beideKampflos) const {
    int hg = 0, ag = 0, sh = 0, sa = 0, kk = 0;
    for (int k = 1; k <= Spiele(); ++k) {
        const RasterZeile& z = Zeilen[k - 1];
        if (NachEntscheidung(k, hg, ag)) {
            // A game after the decision was emptied in the grid; an old code left here would
            // be counted for the players although the match total leaves it out.
            spiel.SpielErgebnis[k - 1] = 0;
        } else {
            const int code = ErgebnisCode(z.Ergebnis);
            spiel.SpielErgebnis[k - 1] = static_cast<u8>(code);
            if (code != 0) {
                const bool heimSieg = code <= 3;
                const int verloren = heimSieg ? code - 1 : 6 - code;
                (heimSieg ? hg : ag) += 1;
                sh += heimSieg ? 3 : verloren;
                sa += heimSieg ? verloren : 3;
            }
            if (beideKampflos[k - 1]) ++kk;
        }
        for (int j = 1; j <= kSaetze; ++j)
            spiel.Saetze[k - 1][j - 1] = SatzByte(z.Saetze[j - 1].Text).value_or(0);
    }
    spiel.SpieleHeim = static_cast<u8>(hg);
    spiel.SpieleGast = static_cast<u8>(ag);
    spiel.SaetzeHeim = static_cast<u8>(sh);
    spiel.SaetzeGast = static_cast<u8>(sa);
    spiel.BeideKampflos = static_cast<u8>(kk);
    return hg < system_.SiegGrenze && ag < system_.SiegGrenze && hg + ag + kk < Spiele();
}

void ErgebnisRaster::KLAggSpeichern(SpielDaten& spiel) const {
    for (int k = 1; k <= kSpieleJeSpiel; ++k) {
        spiel.SpielKampflos[k - 1] = Zeilen[k - 1].KL ? 1 : 0;
        spiel.SpielAufgegeben[k - 1] = Zeilen[k - 1].Agg ? 1 : 0;
    }
}

}  // namespace zemo
