/*
 * Builds the team check report for one half of the season. Only complete matches that were not
 * walkovers count, taken in date order. For each regular player the code tracks the current run of
 * missed matches, and for each substitute roster position the number of matches played. The report
 * turns these counts into lines, followed by each team's match count and scheduling requests. The
 * TeamsCheck dialog holds three box indexes, rebuilds Bericht on each change and stores the
 * indexes in the league settings on close. DruckDokumentAufbauen spreads the lines over printed
 * pages.
 */
#include "teams/teams_check.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "core/team_nr_text.h"
#include "core/zahlen.h"
#include "rules/spielsysteme.h"

namespace zemo {

namespace {

bool GueltigerSpieler(int p) { return p >= 1 && p <= kSpielerSlots; }

// Singles positions and doubles pairs per side of the system that governs match (h, s),
// kept within what a match record can hold. A free slot counts as slot 1, as applying it
// would.
std::pair<int, int> Positionen(const LigaDaten& liga, const SystemKatalog& katalog, int h, int s) {
    // A missing or empty system falls back to system 1.
    const Spielsystem* sys = katalog.system(SpielsystemDesSpiels(liga, h, s));
    if (sys == nullptr || !sys->belegt()) sys = katalog.system(1);
    return {std::min<int>(sys->AnzahlSpieler, 6), std::min<int>(sys->AnzahlDoppel, 3)};
}

// The first roster position of team t holding p, 0 when p is not in the roster.
int KaderPosition(const TeamDaten& team, int p) {
    for (int k = 0; k < kKaderPlaetze; ++k)
        if (team.Kader[k].Spieler == p) return k + 1;
    return 0;
}

std::string TeamKlammer(const LigaDaten& liga, const TeamDaten& team) {
    return " (" + team.Name.get() + " " + TeamNumeralAbZwei(liga, team.TeamNr) + ")";
}

// Index 0 of every array stays unused. gefehlt is the current run of missed matches per player
// slot and drops to 0 when he plays. fuenftes holds the date of the match in which that run
// reached 5. ersatz counts the matches played by each team's roster position and never drops.
// viertes holds the date on which that count reached 4.
struct Zaehler {
    std::array<int, kSpielerSlots + 1> gefehlt{};
    std::array<std::string, kSpielerSlots + 1> fuenftes;
    std::array<std::array<int, kKaderPlaetze + 1>, kTeams + 1> ersatz{};
    std::array<std::array<std::string, kKaderPlaetze + 1>, kTeams + 1> viertes;
};

void SeiteZaehlen(const LigaDaten& liga, const SpielDaten& m, int seite, int einzel, int doppel,
                  Zaehler& z) {
    // Side 0 is the home team, side 1 the guest team.
    const int t = seite == 0 ? m.HeimTeam : m.GastTeam;
    if (t < 1 || t > kTeams) return;
    const TeamDaten& team = liga.team(t);
    const std::string datum = m.Datum.get();

    // Every regular player missed the match until a position shows him.
    std::array<bool, kSpielerSlots + 1> gezaehlt{};
    // The flags keep a player listed twice in one roster from being counted twice.
    for (const auto& e : team.Kader)
        if (e.ErsatzKenn == 0 && GueltigerSpieler(e.Spieler) && !gezaehlt[e.Spieler]) {
            gezaehlt[e.Spieler] = true;
            ++z.gefehlt[e.Spieler];
        }

    // A substitute counts once per match, however many games he played in it.
    std::array<bool, kKaderPlaetze + 1> eingesetzt{};
    auto ersatzZaehlen = [&](int k) {
        if (eingesetzt[k]) return;
        eingesetzt[k] = true;
        // The date is taken only when the count reaches exactly 4, so later matches do not move
        // it.
        if (++z.ersatz[t][k] == 4) z.viertes[t][k] = datum;
    };

    for (int q = 0; q < einzel; ++q) {
        const int p = m.Aufstellung[seite][q];
        if (!GueltigerSpieler(p)) continue;
        const int k = KaderPosition(team, p);
        // Players who are not on this team's roster are ignored.
        if (k == 0) continue;
        const SpielerDaten& s = liga.spieler(p);
        // In singles a regular entry who is SES or JES counts as a substitute and keeps his run of
        // misses; in doubles only the roster flag decides.
        if (team.Kader[k - 1].ErsatzKenn == 0 && s.SES != 1 && s.JES != 1)
            z.gefehlt[p] = 0;
        else
            ersatzZaehlen(k);
    }
    for (int d = 0; d < doppel; ++d)
        for (int i = 0; i < 2; ++i) {
            const int p = m.Doppel[seite][d][i];
            if (!GueltigerSpieler(p)) continue;
            const int k = KaderPosition(team, p);
            if (k == 0) continue;
            if (team.Kader[k - 1].ErsatzKenn == 0)
                z.gefehlt[p] = 0;
            else
                ersatzZaehlen(k);
        }

    // Runs only after both loops, so a player who appeared in this match is at 0 and gets no date.
    // A run that reaches 5 again later replaces the date.
    for (const auto& e : team.Kader)
        if (e.ErsatzKenn == 0 && GueltigerSpieler(e.Spieler) && z.gefehlt[e.Spieler] == 5)
            z.fuenftes[e.Spieler] = datum;
}

// Every complete match of half h in date order (equal dates in slot order), both sides.
Zaehler HalbrundeZaehlen(const LigaDaten& liga, const SystemKatalog& katalog, int h) {
    std::vector<std::pair<double, int>> folge;
    for (int s = 1; s <= kSpielSlots; ++s) {
        const SpielDaten& m = liga.spiel(h, s);
        if (!m.belegt() || m.Status != kStatusKomplett || m.Kampflos != 0) continue;
        // A date that cannot be read becomes 0.0 and sorts before every other match; stable_sort
        // keeps slot order among equal dates.
        folge.emplace_back(TextZuDatum(m.Datum.get()).value_or(0.0), s);
    }
    std::stable_sort(folge.begin(), folge.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    Zaehler z;
    for (const auto& [datum, s] : folge) {
        const auto [einzel, doppel] = Positionen(liga, katalog, h, s);
        SeiteZaehlen(liga, liga.spiel(h, s), 0, einzel, doppel, z);
        SeiteZaehlen(liga, liga.spiel(h, s), 1, einzel, doppel, z);
    }
    return z;
}

void Trennblock(std::vector<std::string>& b) {
    b.emplace_back();
    b.emplace_back();
    b.emplace_back(115, '-');
    b.emplace_back();
}

void Strichblock(std::vector<std::string>& b) {
    b.emplace_back();
    b.emplace_back(89, '-');
    b.emplace_back();
}

}  // namespace

std::vector<std::string> TeamsCheckBericht(const LigaDaten& liga, const SystemKatalog& katalog,
                                           int runde, int stammMin, int ersatzMin) {
    // Any value other than 2 gives the first half.
    const int h = runde == 2 ? 2 : 1;

    const Zaehler z = HalbrundeZaehlen(liga, katalog, h);

    std::vector<std::string> b;
    b.emplace_back("Folgende Stammspieler haben mehrere Spiele in Folge nicht gespielt :");
    b.emplace_back();
    for (int p = 1; p <= kSpielerSlots; ++p) {
        const SpielerDaten& s = liga.spieler(p);
        // A player is listed when his current run reaches stammMin, or when a fifth missed match
        // was ever recorded.
        if (z.gefehlt[p] < stammMin && z.fuenftes[p].empty()) continue;
        if (s.kampflos() || s.Reserve == 1 || s.JES == 1) continue;
        std::string zeile =
            std::to_string(z.gefehlt[p]) + " Spiele - " + s.Vorname.get() + " " + s.Nachname.get();
        int stammTeam = 0;
        // When several teams hold p as a regular, the last of them is named.
        for (int t = 1; t <= kTeams; ++t) {
            const TeamDaten& team = liga.team(t);
            if (!team.belegt()) continue;
            for (const auto& e : team.Kader)
                if (e.Spieler == p && e.ErsatzKenn == 0) stammTeam = t;
        }
        if (stammTeam != 0) zeile += TeamKlammer(liga, liga.team(stammTeam));
        if (!z.fuenftes[p].empty()) {
            zeile += " [5. Spiel am " + z.fuenftes[p] + "]";
            // Marks a player who reached five missed matches but has played since.
            if (z.gefehlt[p] < 5) zeile += " !!!";
        }
        b.push_back(std::move(zeile));
    }

    // The three substitute lists differ only in whom they take.
    auto ersatzListe = [&](auto gehoertDazu, bool datumReicht) {
        for (int t = 1; t <= kTeams; ++t) {
            const TeamDaten& team = liga.team(t);
            if (!team.belegt()) continue;
            for (int k = 1; k <= kKaderPlaetze; ++k) {
                const int p = team.Kader[k - 1].Spieler;
                if (!GueltigerSpieler(p)) continue;
                const int n = z.ersatz[t][k];
                const bool datum = !z.viertes[t][k].empty();
                // The count never drops, so a recorded fourth date means the count is at least 4.
                // datumReicht therefore only matters when ersatzMin is 5; then a count of 4 with a
                // date is still listed.
                if (n < ersatzMin && !(datumReicht && datum)) continue;
                const SpielerDaten& s = liga.spieler(p);
                if (!gehoertDazu(s)) continue;
                // "Spiel" for one match, "Spiele" for more.
                std::string zeile = std::to_string(n) + " Spiel" + (n > 1 ? "e" : "") + " - " +
                                    s.Vorname.get() + " " + s.Nachname.get() +
                                    TeamKlammer(liga, team);
                if (datum) zeile += " [4. Spiel am " + z.viertes[t][k] + "]";
                b.push_back(std::move(zeile));
            }
        }
    };

    Trennblock(b);
    b.emplace_back("Folgende Ersatzspieler haben bereits an mehreren Spiele teilgenommen :");
    b.emplace_back();
    // Regular substitutes only: youth players, JES, SES and reserves belong elsewhere or nowhere.
    ersatzListe(
        [](const SpielerDaten& s) {
            return s.Jugend != 1 && s.JES != 1 && s.SES != 1 && s.Reserve != 1;
        },
        true);

    Trennblock(b);
    b.emplace_back("Folgende JES haben bereits an mehreren Spiele teilgenommen :");
    b.emplace_back();
    ersatzListe([](const SpielerDaten& s) { return s.JES == 1; }, true);

    Trennblock(b);
    b.emplace_back("Folgende SES haben bereits an mehrere Spiele teilgenommen :");
    b.emplace_back();
    ersatzListe([](const SpielerDaten& s) { return s.SES == 1; }, false);

    Strichblock(b);
    b.emplace_back(" Spiele pro Team :");
    b.emplace_back();
    for (int t = 1; t <= kTeams; ++t) {
        const TeamDaten& team = liga.team(t);
        if (!team.belegt()) continue;
        int n = 0;
        for (int s = 1; s <= kSpielSlots; ++s) {
            const SpielDaten& m = liga.spiel(h, s);
            // Every occupied match of the half counts here, including incomplete ones and
            // walkovers, unlike the counts above.
            if (m.belegt() && (m.HeimTeam == t || m.GastTeam == t)) ++n;
        }
        b.push_back("  " + team.Name.get() + "    " + std::to_string(n) + " Spiele");
    }

    Strichblock(b);
    b.emplace_back(" Forderungen für die Spielplanerstellung :");
    b.emplace_back();
    const double grenze = DatumWert(1900, 1, 1);
    for (int t = 1; t <= kTeams; ++t) {
        const TeamDaten& team = liga.team(t);
        if (!team.belegt()) continue;
        b.push_back(team.Name.get() + " " + TeamNumeralAbZwei(liga, team.TeamNr));
        std::string termine;
        for (const auto& d : team.TermineAblehnen[h - 1]) {
            const double wert = d.get();
            // Dates up to 1900-01-01 count as unset; the negated comparison also skips a NaN.
            if (!(wert > grenze)) continue;
            if (!termine.empty()) termine += ", ";
            termine += DatumText(wert);
        }
        b.push_back(" - Termine ablehnen: " + termine);
        b.push_back(" - Wünsche: " + team.Wuensche[h - 1].get());
        b.emplace_back();
    }
    b.emplace_back();
    b.emplace_back(89, '-');
    return b;
}

// The same counts as the report uses, without any text.
TeamsCheckZaehlung TeamsCheckZaehlen(const LigaDaten& liga, const SystemKatalog& katalog,
                                     int runde) {
    const int h = runde == 2 ? 2 : 1;
    const Zaehler z = HalbrundeZaehlen(liga, katalog, h);
    TeamsCheckZaehlung ergebnis;
    ergebnis.gefehlt = z.gefehlt;
    ergebnis.ersatz = z.ersatz;
    return ergebnis;
}

DruckDokument DruckDokumentAufbauen(const std::string& ueberschrift,
                                    const std::vector<std::string>& zeilen,
                                    const DruckFormat& format) {
    DruckDokument d;
    d.titel = ueberschrift;
    d.ueberschrift = ueberschrift;
    // 1.4 times the font height, rounded. Example: height 10 gives (140 + 5) / 10 = 14.
    d.zeilenHoehe = std::max(1, (format.schriftHoehe * 14 + 5) / 10);
    d.ueberschriftY = d.zeilenHoehe;
    const int start = 4 * d.zeilenHoehe;  // the fifth line

    d.seiten.emplace_back();
    d.seiten.back().mitUeberschrift = true;
    int y = start;
    for (const auto& text : zeilen) {
        // A page too small for even one line still takes one, so printing ends.
        if (y + d.zeilenHoehe > format.seitenHoehe && !d.seiten.back().zeilen.empty()) {
            d.seiten.emplace_back();
            y = start;
        }
        // A new page repeats the start position but leaves mitUeberschrift unset, so only the
        // first page carries the heading.
        d.seiten.back().zeilen.push_back({y, text});
        y += d.zeilenHoehe;
    }
    return d;
}

// --- the dialog ------------------------------------------------------------------------------

TeamsCheck::TeamsCheck(Anwendung& a) : a(a) {}

std::string TeamsCheck::BerichtText() const {
    std::string text;
    for (std::size_t i = 0; i < Bericht.size(); ++i) {
        // Lines are joined with CR LF, with no separator after the last line.
        if (i > 0) text += "\r\n";
        text += Bericht[i];
    }
    return text;
}

void TeamsCheck::FormShow() {
    const LigaEinstellungen& e = a.L().Einstellungen;
    // A damaged setting falls back to the first item rather than an index the boxes lack.
    RundeIndex = e.CheckRunde <= 1 ? e.CheckRunde : 0;
    // Both minimum boxes hold five items, indexes 0 to 4.
    StammMinIndex = e.CheckStammMin <= 4 ? e.CheckStammMin : 0;
    ErsatzMinIndex = e.CheckErsatzMin <= 4 ? e.CheckErsatzMin : 0;
    Berechnen();
}

void TeamsCheck::FormClose() {
    LigaEinstellungen& e = a.L().Einstellungen;
    // The indexes are stored as they are; FormShow checks them again when the dialog next opens.
    e.CheckRunde = static_cast<u8>(RundeIndex);
    e.CheckStammMin = static_cast<u8>(StammMinIndex);
    e.CheckErsatzMin = static_cast<u8>(ErsatzMinIndex);
}

void TeamsCheck::RundeChange(int index) {
    RundeIndex = std::clamp(index, 0, 1);
    Berechnen();
}

void TeamsCheck::StammMinChange(int index) {
    StammMinIndex = std::clamp(index, 0, 4);
    Berechnen();
}

void TeamsCheck::ErsatzMinChange(int index) {
    ErsatzMinIndex = std::clamp(index, 0, 4);
    Berechnen();
}

void TeamsCheck::Berechnen() {
    Titel = std::string("Teamcheck - ") + (RundeIndex == 0 ? "Hinrunde" : "Rückrunde");
    // The boxes are 0-based and the report takes 1-based values. Example: StammMinIndex 2 lists
    // runs of at least 3 missed matches.
    Bericht =
        TeamsCheckBericht(a.L(), a.katalog, RundeIndex + 1, StammMinIndex + 1, ErsatzMinIndex + 1);
}

DruckDokument TeamsCheck::DruckenClick(const DruckFormat& format) const {
    const std::string kopf =
        "Teamcheck " + a.L().Einstellungen.Liga.get() + " (" + DatumText(a.uhr.heute()) + ")";
    return DruckDokumentAufbauen(kopf, Bericht, format);
}

}  // namespace zemo
