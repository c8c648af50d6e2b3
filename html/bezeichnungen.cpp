/*
 * Makes the HTML-escaped display texts of teams and players that the pages print: team names with
 * their numeral, full player names, pair names built from initials, and a list of short marks.
 * Team and player numbers outside their range give an empty text, and the kampflos pseudo-player
 * gives KampflosText instead of a name.
 */
#include "html/bezeichnungen.h"

#include "core/namen.h"
#include "core/team_nr_text.h"
#include "core/text.h"
#include "html/seite.h"

namespace zemo {

namespace {

bool GueltigerSpieler(int p) { return p >= 1 && p <= kSpielerSlots; }

// One player's part of a pair's name.
std::string DoppelTeil(const LigaDaten& liga, int p) {
    if (!GueltigerSpieler(p)) return "";
    const SpielerDaten& sp = liga.spieler(p);
    if (sp.kampflos()) return KampflosText;
    // The initial is the first character as Utf8Anfang cuts it. With SplNamen 1, Vorname Anna and
    // Nachname Berg give "Berg A.", otherwise "A.Berg"; escaping runs on the joined text.
    const std::string initial = Utf8Anfang(sp.Vorname.get(), 1) + ".";
    if (liga.Einstellungen.SplNamen == 1) return HtmlText(sp.Nachname.get() + " " + initial);
    return HtmlText(initial + sp.Nachname.get());
}

// The player stands in a team's list with a substitute code.
bool HatErsatzCode(const LigaDaten& liga, int p) {
    // Scans every occupied team's roster; the first entry for this player with a non-empty
    // substitute code ends the search.
    for (int t = 1; t <= kTeams; ++t) {
        if (!liga.team(t).belegt()) continue;
        for (const KaderEintrag& e : liga.team(t).Kader)
            if (e.Spieler == p && !e.Ersatz.leer()) return true;
    }
    return false;
}

}  // namespace

std::string TeamBezeichnung(const LigaDaten& liga, int t) {
    if (t < 1 || t > kTeams) return "";
    const TeamDaten& team = liga.team(t);
    // The club name, a space, and what TeamNumeralAbZwei gives for the team number, escaped
    // together.
    return HtmlText(team.Vereinsname.get() + " " + TeamNumeralAbZwei(liga, team.TeamNr));
}

std::string TeamKurzname(const LigaDaten& liga, int t) {
    if (t < 1 || t > kTeams) return "";
    const TeamDaten& team = liga.team(t);
    return HtmlText(MitTeamNumeral(liga, team.Name.get(), team.TeamNr));
}

std::string SpielerVollname(const LigaDaten& liga, int p) {
    if (!GueltigerSpieler(p)) return "";
    if (liga.spieler(p).kampflos()) return KampflosText;
    return HtmlText(SpielerName(liga, p));
}

std::string DoppelName(const LigaDaten& liga, int p1, int p2) {
    return DoppelTeil(liga, p1) + " / " + DoppelTeil(liga, p2);
}

std::string SpielerMarken(const LigaDaten& liga, int p) {
    if (!GueltigerSpieler(p)) return "";
    const SpielerDaten& sp = liga.spieler(p);
    std::string marken;
    if (sp.Sperrvermerk) marken += "SPV ";
    if (sp.SES) marken += "SES ";
    if (sp.Weiblich) marken += "w ";
    if (sp.Jugend) marken += "JFG ";
    if (sp.JES) marken += "JES ";
    if (HatErsatzCode(liga, p)) marken += "ERS ";
    if (sp.Reserve) marken += "RES ";
    // A Wechsel above 0 marks HR, below 0 RR, and 0 neither.
    if (sp.Wechsel.get() > 0) marken += "HR ";
    if (sp.Wechsel.get() < 0) marken += "RR ";
    if (sp.JuFo) marken += "JFö ";
    if (sp.WenigSpiele) marken += "WSp ";
    // Each mark ends in a space, which pop_back cuts, so Weiblich and Reserve give " (w RES)";
    // with no marks the result is empty, without brackets.
    if (marken.empty()) return "";
    marken.pop_back();
    return " (" + marken + ")";
}

}  // namespace zemo
