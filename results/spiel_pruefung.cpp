/*
 * Builds the warnings shown after a match is saved. For the home team, then the away team, each
 * other occupied match of the same half on the same day adds a line. Then the half's team check is
 * counted once, and for both teams each roster player it flags adds a reminder built by
 * TeamcheckHinweis.
 */
#include "results/spiel_pruefung.h"

#include <cmath>

#include "core/team_nr_text.h"
#include "core/text.h"
#include "core/zahlen.h"
#include "results/spiel_eig_intern.h"
#include "teams/teams_check.h"

namespace zemo {

using namespace spiel_eig_intern;

namespace {

// Dates are compared by whole day when both can be read; otherwise their texts must match exactly.
bool GleichesDatum(const std::string& x, const std::string& y) {
    const auto dx = TextZuDatum(x), dy = TextZuDatum(y);
    if (dx && dy) return std::floor(*dx) == std::floor(*dy);
    return x == y;
}

}  // namespace

std::string TeamcheckHinweis(const LigaDaten& liga, int t, int p) {
    const TeamDaten& team = liga.team(t);
    const SpielerDaten& s = liga.spieler(p);
    return "Achtung ! Bitte kontrollieren Sie den Teamcheck !\rSpieler " +
           Utf8Anfang(s.Vorname.get(), 1) + ". " + s.Nachname.get() + " (" +
           MitTeamNumeral(liga, team.Name.get(), team.TeamNr) + ")";
}

std::vector<std::string> SpielSpeicherHinweise(const LigaDaten& liga, const SystemKatalog& katalog,
                                               int runde, int slot) {
    std::vector<std::string> hinweise;
    const SpielDaten& m = liga.spiel(runde, slot);

    // A team with two matches on one day.
    const std::string datum = m.Datum.get();
    for (int t : {int(m.HeimTeam), int(m.GastTeam)}) {
        if (t < 1 || t > kTeams) continue;
        const TeamDaten& team = liga.team(t);
        for (int s = 1; s <= kSpielSlots; ++s) {
            if (s == slot) continue;
            const SpielDaten& x = liga.spiel(runde, s);
            // Each clashing match adds its own line, so two other matches on that day give two
            // warnings.
            if (!x.belegt() || (x.HeimTeam != t && x.GastTeam != t)) continue;
            if (!GleichesDatum(x.Datum.get(), datum)) continue;
            hinweise.push_back("Achtung ! Der Verein " +
                               MitTeamNumeral(liga, team.Vereinsname.get(), team.TeamNr) + "\r" +
                               "hat mehrere Spiele am " + datum + " !");
        }
    }

    // The team check of the half, for both teams.
    const TeamsCheckZaehlung z = TeamsCheckZaehlen(liga, katalog, runde);
    for (int t : {int(m.HeimTeam), int(m.GastTeam)}) {
        if (t < 1 || t > kTeams) continue;
        const TeamDaten& team = liga.team(t);
        for (int k = 1; k <= kKaderPlaetze; ++k) {
            const int p = team.Kader[k - 1].Spieler;
            // Roster places without a valid player number are skipped.
            if (!GueltigerSpieler(p)) continue;
            const SpielerDaten& s = liga.spieler(p);
            // A player is flagged when their gefehlt count is 5 and they are neither a walkover
            // player nor Reserve 1, or when the team's ersatz entry for that place is 6.
            const bool gefehlt = !s.kampflos() && s.Reserve != 1 && z.gefehlt[p] == 5;
            if (gefehlt || z.ersatz[t][k] == 6) hinweise.push_back(TeamcheckHinweis(liga, t, p));
        }
    }
    return hinweise;
}

}  // namespace zemo
