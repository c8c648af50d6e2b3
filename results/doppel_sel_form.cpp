/*
 * Gathers, per team, the distinct doubles line-ups of its earlier complete matches and lets the
 * dialog step through them side by side. DoppelKandidaten scans from the last half and slot
 * backwards, takes the team's side of each complete match and keeps a line-up only when
 * GleicheDoppel finds no equal one listed; with none it falls back to the roster. FormShow must
 * run first: it fills each side's label and candidates and resets the index to 1. The browse
 * handlers then wrap that index and Anzeigen rebuilds the texts, while ZurueckClick hands back
 * both shown candidates.
 */
#include "results/doppel_sel_form.h"

#include <algorithm>

#include "core/team_nr_text.h"
#include "core/text.h"

namespace zemo {

namespace {

// The scan stops once this many are listed, so the most recent line-ups are the ones kept.
constexpr int kMaxKandidaten = 30;

bool SpielerGueltig(int p) { return p >= 1 && p <= kSpielerSlots; }

// First letter of the first name + ". " + surname; empty for no player.
std::string KurzName(const LigaDaten& liga, int p) {
    if (!SpielerGueltig(p)) return {};
    const SpielerDaten& s = liga.spieler(p);
    const std::string_view vorname = s.Vorname.roh();
    // One byte is one character in the record's encoding.
    return Cp1252ZuUtf8(vorname.substr(0, 1)) + ". " + s.Nachname.get();
}

}  // namespace

bool GleicheDoppel(const DoppelAufstellung& x, const DoppelAufstellung& y, int doppelAnzahl) {
    // The clamp keeps d inside the three rows even for a count outside 0..3.
    for (int d = 0; d < std::clamp(doppelAnzahl, 0, 3); ++d) {
        // Order inside a pair is ignored ({3,7} equals {7,3}), but which doubles row holds the
        // pair matters.
        const bool gleich = (x[d][0] == y[d][0] && x[d][1] == y[d][1]) ||
                            (x[d][0] == y[d][1] && x[d][1] == y[d][0]);
        if (!gleich) return false;
    }
    return true;
}

std::vector<DoppelAufstellung> DoppelKandidaten(const LigaDaten& liga, int t, int doppelAnzahl) {
    const int n = std::clamp(doppelAnzahl, 0, 3);
    std::vector<DoppelAufstellung> liste;
    for (int h = kRunden; h >= 1 && int(liste.size()) < kMaxKandidaten; --h)
        for (int s = kSpielSlots; s >= 1 && int(liste.size()) < kMaxKandidaten; --s) {
            const SpielDaten& m = liga.spiel(h, s);
            // Team 0 yields no match candidates, and the roster fallback also needs t from 1, so
            // its list stays empty.
            if (m.Status != kStatusKomplett || t == 0) continue;
            int seite;
            if (m.HeimTeam == t)
                seite = 0;
            else if (m.GastTeam == t)
                seite = 1;
            else
                continue;
            DoppelAufstellung auf{};
            // Rows from n on stay 0 from the value-initialised line-up, so they never differ
            // between candidates.
            for (int d = 0; d < n; ++d)
                for (int i = 0; i < 2; ++i) auf[d][i] = m.Doppel[seite][d][i];
            const bool bekannt = std::any_of(liste.begin(), liste.end(), [&](const auto& x) {
                return GleicheDoppel(x, auf, n);
            });
            if (!bekannt) liste.push_back(auf);
        }
    if (liste.empty() && t >= 1 && t <= kTeams) {
        const KaderEintrag* k = liga.team(t).Kader;
        DoppelAufstellung erste{}, zweite{};
        for (int d = 0; d < n; ++d) {
            // With n = 2, erste is {k0,k1},{k2,k3} and zweite {k1,k0},{k3,k2}, using roster
            // entries, not player numbers.
            erste[d] = {k[2 * d].Spieler, k[2 * d + 1].Spieler};
            zweite[d] = {k[2 * d + 1].Spieler, k[2 * d].Spieler};
        }
        liste.push_back(erste);
        liste.push_back(zweite);
    }
    return liste;
}

std::string DoppelText(const LigaDaten& liga, int spieler1, int spieler2) {
    return KurzName(liga, spieler1) + " / " + KurzName(liga, spieler2);
}

DoppelSelForm::DoppelSelForm(Anwendung& a, int runde, int slot, int heimTeam, int gastTeam)
    : Runde(runde), Slot(slot), a(a) {
    DoppelAnzahl = std::clamp(a.system.DoppelAnzahl, 0, 3);
    Seiten[0].team = heimTeam;
    Seiten[1].team = gastTeam;
}

void DoppelSelForm::FormShow() {
    const LigaDaten& L = a.L();
    for (int i = 0; i < 2; ++i) {
        Seite& s = Seiten[i];
        s.Verein.clear();
        if (s.team >= 1 && s.team <= kTeams)
            s.Verein = MitTeamZusatz(L, L.team(s.team).Name.get(), L.team(s.team).TeamNr);
        s.kandidaten = DoppelKandidaten(L, s.team, DoppelAnzahl);
        s.index = 1;
        Anzeigen(i + 1);
    }
}

void DoppelSelForm::Anzeigen(int seite) {
    Seite& s = Seiten[seite - 1];
    const int anzahl = int(s.kandidaten.size());
    // An empty list shows "0/0".
    s.Position = std::to_string(anzahl == 0 ? 0 : s.index) + "/" + std::to_string(anzahl);
    s.Doppel = {};
    if (anzahl == 0) return;
    const DoppelAufstellung& auf = s.kandidaten[s.index - 1];
    for (int d = 0; d < DoppelAnzahl; ++d) s.Doppel[d] = DoppelText(a.L(), auf[d][0], auf[d][1]);
}

void DoppelSelForm::RueckwaertsClick(int seite) {
    Seite& s = Seiten[seite - 1];
    const int anzahl = int(s.kandidaten.size());
    if (anzahl == 0) return;
    // Stepping back from 1 wraps to the last, e.g. 1 of 4 becomes 4.
    s.index = s.index <= 1 ? anzahl : s.index - 1;
    Anzeigen(seite);
}

void DoppelSelForm::WeiterClick(int seite) {
    Seite& s = Seiten[seite - 1];
    const int anzahl = int(s.kandidaten.size());
    if (anzahl == 0) return;
    // Stepping on from the last wraps to 1, e.g. 4 of 4 becomes 1.
    s.index = s.index >= anzahl ? 1 : s.index + 1;
    Anzeigen(seite);
}

DoppelAufstellung DoppelSelForm::Auswahl(int seite) const {
    const Seite& s = Seiten[seite - 1];
    // No candidates gives an all-zero line-up, that is nobody in every doubles.
    if (s.kandidaten.empty()) return {};
    return s.kandidaten[s.index - 1];
}

std::array<DoppelAufstellung, 2> DoppelSelForm::ZurueckClick() {
    Geschlossen = true;
    return {Auswahl(1), Auswahl(2)};
}

}  // namespace zemo
