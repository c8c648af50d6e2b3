#include "tools/werkzeuge/testliga_ergebnisse.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "results/spiel_eig.h"
#include "results/spiel_pruefung.h"

namespace zemo::werkzeuge {

namespace {

// The sample must come out the same everywhere, so it draws from its own generator
// (splitmix64) and not from a standard distribution, whose output differs between libraries.
class Zufall {
public:
    explicit Zufall(std::uint64_t saat) : zustand_(saat) {}

    std::uint32_t Naechste() {
        std::uint64_t z = (zustand_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
    }
    // 0 .. n-1.
    int Bis(int n) { return static_cast<int>(Naechste() % static_cast<std::uint32_t>(n)); }

private:
    std::uint64_t zustand_;
};

constexpr std::uint64_t kStaerkeSaat = 20261213;
constexpr std::uint64_t kSpielSaat = 1887;

// Playing strength of each team's best player, by team slot; the players below him get
// weaker down the roster. The two second teams are the weakest.
constexpr int kTeamStaerke[] = {68, 60, 52, 64, 40, 57, 48, 36, 62, 45};

// The Rückrunde is played up to this slot: the first three of its nine match days.
constexpr int kRueckrundeGespielt = 15;

enum class Fall { Normal, Kampflos, Verlegt, Abbruch, Meldekopf };

struct Sonderfall {
    int runde;
    int slot;
    Fall fall;
};

// clang-format off
constexpr Sonderfall kSonderfaelle[] = {
    {1, 14, Fall::Kampflos},   // the away team did not turn up
    {1, 27, Fall::Abbruch},    // the hall had to be left; scored as it stood
    {1, 38, Fall::Verlegt},    // played two weeks later on another day
    {2, 7, Fall::Meldekopf},   // only the final score was reported
};
// clang-format on
constexpr int kKampflosGegen = 2;  // "Auswärtsteam"
constexpr int kVerlegtTage = 15;
// The abandoned match stops after this many games, or earlier when a side has one game
// fewer than the win needs: it must not be decided.
constexpr int kAbbruchNachSpielen = 10;

// A roster entry with a substitute code that stands in: team slot, the team's match in the
// half (0 its first), the roster position of the substitute.
struct Ersatzeinsatz {
    int runde;
    int team;
    int einsatz;
    int kaderPosition;
};

constexpr Ersatzeinsatz kErsatzeinsaetze[] = {
    {1, 1, 4, 10},  // "III/1"
    {1, 9, 5, 9},   // the youth substitute "II/1"
    {2, 6, 1, 10},  // "II/2"
};

// The usual doubles of a team as pairs of line-up positions (0 the first), each in an order
// the doubles check accepts.
constexpr std::array<std::array<int, 2>, 3> kDoppelMuster[] = {
    {{{0, 1}, {2, 3}, {4, 5}}},
    {{{0, 3}, {1, 2}, {4, 5}}},
    {{{0, 2}, {1, 3}, {4, 5}}},
    {{{0, 1}, {2, 5}, {3, 4}}},
};

Fall FallVon(int runde, int slot) {
    for (const Sonderfall& s : kSonderfaelle)
        if (s.runde == runde && s.slot == slot) return s.fall;
    return Fall::Normal;
}

void Pruefen(bool bedingung, const std::string& was) {
    if (!bedingung) throw std::logic_error("Beispielliga: " + was);
}

std::string SpielName(int runde, int slot) {
    return (runde == 1 ? "Hinrunde Spiel " : "Rueckrunde Spiel ") + std::to_string(slot);
}

class Saison {
public:
    Saison(Anwendung& a, SkriptBenutzer& b) : a(a), b(b) {
        StaerkenVerteilen();
        for (int t = 1; t <= kTeams; ++t) {
            const TeamDaten& team = a.L().team(t);
            if (!team.belegt()) continue;
            for (const KaderEintrag& e : team.Kader) {
                if (e.Spieler == 0 || a.L().spieler(e.Spieler).Gesperrt != 1) continue;
                gesperrtWarnungen_.push_back(TeamcheckHinweis(a.L(), t, e.Spieler));
            }
        }
    }

    void Spielen() {
        for (int runde = 1; runde <= kRunden; ++runde) {
            einsaetze_.fill(0);
            const int bis = runde == 1 ? kSpielSlots : kRueckrundeGespielt;
            for (int slot = 1; slot <= bis; ++slot)
                if (a.L().spiel(runde, slot).belegt()) SpielEintragen(runde, slot);
        }
        // A blocked player never plays: the team check reminds of him once, after his
        // team's fifth match of the Hinrunde.
        Pruefen(teamcheckWarnungen_ == static_cast<int>(gesperrtWarnungen_.size()),
                "unerwartete Zahl von Teamcheck-Hinweisen");
    }

private:
    Anwendung& a;
    SkriptBenutzer& b;
    Zufall spielZufall_{kSpielSaat};
    std::array<int, kSpielerSlots + 1> staerke_{};
    std::array<int, kTeams + 1> einsaetze_{};  // matches with a line-up per team in this half
    std::vector<std::string> gesperrtWarnungen_;
    int teamcheckWarnungen_ = 0;

    struct Seite {
        std::vector<int> zeilen;                     // selected roster lines (0-based), ascending
        std::array<std::array<int, 2>, 3> doppel{};  // per doubles two indices into zeilen
    };

    struct Spiel {
        std::vector<std::string> saetze;
        int heimSaetze = 0, gastSaetze = 0;
    };

    void StaerkenVerteilen() {
        Zufall z(kStaerkeSaat);
        for (int t = 1; t <= kTeams && t <= static_cast<int>(std::size(kTeamStaerke)); ++t) {
            const TeamDaten& team = a.L().team(t);
            for (int k = 1; k <= kKaderPlaetze; ++k) {
                const KaderEintrag& e = team.Kader[k - 1];
                if (e.Spieler == 0) break;
                int s = kTeamStaerke[t - 1] + 10 - 3 * k + z.Bis(7) - 3;
                // A substitute comes from a lower team of his club.
                if (e.ErsatzKenn == 1) s = kTeamStaerke[t - 1] - 14 + z.Bis(5);
                staerke_[e.Spieler] = s;
            }
        }
    }

    // The line-up of team t in its n-th match of the half (0 the first): the first six
    // regular players; the blocked and reserve players stay out. The regulars below the
    // sixth play every fourth match, so that nobody misses five in a row, and a few
    // substitutes stand in once.
    Seite Aufstellen(int runde, int t, int n) {
        const TeamDaten& team = a.L().team(t);
        std::vector<int> stamm;
        for (int k = 0; k < kKaderPlaetze && team.Kader[k].Spieler != 0; ++k) {
            const KaderEintrag& e = team.Kader[k];
            const SpielerDaten& s = a.L().spieler(e.Spieler);
            if (e.ErsatzKenn == 0 && s.Gesperrt != 1 && s.Reserve != 1) stamm.push_back(k);
        }
        Pruefen(stamm.size() >= 6, "zu wenige Stammspieler");
        std::vector<int> zeilen(stamm.begin(), stamm.begin() + 6);
        if (n % 4 == 2)
            for (std::size_t j = 6; j < stamm.size(); ++j)
                zeilen[(5 - static_cast<int>(j - 6) - n / 4 + 12) % 6] = stamm[j];
        for (const Ersatzeinsatz& e : kErsatzeinsaetze)
            if (e.runde == runde && e.team == t && e.einsatz == n) {
                Pruefen(team.Kader[e.kaderPosition - 1].ErsatzKenn == 1, "kein Ersatzspieler");
                zeilen[5 - n % 3] = e.kaderPosition - 1;
            }
        std::sort(zeilen.begin(), zeilen.end());

        // Doubles: three pairs of the six, mostly the team's usual pairing of the line-up
        // positions, now and then another. Doubles 2 and 3 stand in the order of the players'
        // ranks, so that the order check has nothing to say; doubles 1 is not compared.
        std::array<std::array<int, 2>, 3> paare{};
        if (spielZufall_.Bis(4) != 0) {
            paare = kDoppelMuster[(t - 1) % std::size(kDoppelMuster)];
        } else {
            std::array<int, 6> r{0, 1, 2, 3, 4, 5};
            for (int i = 5; i > 0; --i) std::swap(r[i], r[spielZufall_.Bis(i + 1)]);
            for (int d = 0; d < 3; ++d)
                paare[d] = {std::min(r[2 * d], r[2 * d + 1]), std::max(r[2 * d], r[2 * d + 1])};
            std::sort(paare.begin(), paare.end(), [](const auto& x, const auto& y) {
                const int sx = x[0] + x[1], sy = y[0] + y[1];
                return sx != sy ? sx < sy : x[0] < y[0];
            });
            if (spielZufall_.Bis(3) == 0) std::swap(paare[0], paare[1]);
        }
        return {zeilen, paare};
    }

    int Spieler(int t, const Seite& s, int position) const {
        return a.L().team(t).Kader[s.zeilen[position]].Spieler;
    }

    // Strength of one side in game k: the single player or the mean of the pair.
    int Staerke(int t, const Seite& s, int code) const {
        if (code >= 11) {
            const auto& paar = s.doppel[code - 11];
            return (staerke_[Spieler(t, s, paar[0])] + staerke_[Spieler(t, s, paar[1])]) / 2;
        }
        return staerke_[Spieler(t, s, code - 1)];
    }

    // Points of the set's loser: mostly 5 to 9, now and then a deuce.
    int VerliererPunkte() {
        if (spielZufall_.Bis(100) < 14) return 10 + spielZufall_.Bis(4);
        static constexpr int kGewicht[10] = {1, 1, 2, 3, 5, 6, 8, 9, 9, 8};
        int w = spielZufall_.Bis(52);
        for (int n = 0; n < 10; ++n) {
            if (w < kGewicht[n]) return n;
            w -= kGewicht[n];
        }
        return 9;
    }

    // A game set by set, in the form typed into the set boxes.
    Spiel SpielAusspielen(int differenz) {
        const int promille = std::clamp(500 + 10 * (differenz + 2), 120, 880);  // + home
        Spiel g;
        while (g.heimSaetze < 3 && g.gastSaetze < 3) {
            const bool heim = spielZufall_.Bis(1000) < promille;
            (heim ? g.heimSaetze : g.gastSaetze) += 1;
            g.saetze.push_back((heim ? "+" : "-") + std::to_string(VerliererPunkte()));
        }
        return g;
    }

    // Everything the user sees while the match is saved: `erwartet` in this order, plus the
    // team-check reminder of a blocked player.
    void MeldungenPruefen(const std::vector<std::string>& erwartet, const std::string& name) {
        std::size_t i = 0;
        for (const auto& e : b.protokoll) {
            if (e.art == MeldungsArt::Warnung &&
                std::find(gesperrtWarnungen_.begin(), gesperrtWarnungen_.end(), e.text) !=
                    gesperrtWarnungen_.end()) {
                ++teamcheckWarnungen_;
                continue;
            }
            Pruefen(i < erwartet.size() && e.art != MeldungsArt::Frage && e.text == erwartet[i],
                    name + ": unerwartete Meldung: " + e.text);
            ++i;
        }
        Pruefen(i == erwartet.size(),
                name + ": Meldung fehlt: " + (i < erwartet.size() ? erwartet[i] : std::string()));
        b.protokoll.clear();
    }

    void SpielEintragen(int runde, int slot) {
        const std::string name = SpielName(runde, slot);
        const Fall fall = FallVon(runde, slot);
        const SpielDaten& m = a.L().spiel(runde, slot);
        const int th = m.HeimTeam, tg = m.GastTeam;
        b.protokoll.clear();
        b.antworten.clear();  // the report asks nothing while results are entered
        std::vector<std::string> erwartet;

        SpielEig d(a, runde, slot);
        Pruefen(d.Modus == SpielEigModus::Voll && d.Seite == kSeiteAufstellung,
                name + ": der Spielbericht oeffnet nicht mit der Aufstellung");
        const SystemParameter sys = d.Raster.System();

        if (fall == Fall::Kampflos) {
            d.TabClick(kSeiteSpieldaten);
            d.KampflosBoxChange(kKampflosGegen);
            d.NichtAngetreten = true;
            d.TabClick(kSeiteAufstellung);
            Pruefen(d.Abdeckung.Sichtbar && d.Abdeckung.Titel == "Kampflos",
                    name + ": Aufstellung nicht gesperrt");
            d.Zuruck2Click();
            Pruefen(d.Geschlossen, name + ": nicht gespeichert");
            MeldungenPruefen(erwartet, name);
            // A walkover has no games: the status check leaves it "not played", and the
            // table counts it by its walkover kind.
            Pruefen(m.Kampflos == kKampflosGegen && m.Status == kStatusNichtGespielt,
                    name + ": Kampflos nicht gespeichert");
            return;
        }

        const Seite heim = Aufstellen(runde, th, einsaetze_[th]++);
        const Seite gast = Aufstellen(runde, tg, einsaetze_[tg]++);

        // The games as they went.
        std::vector<Spiel> spiele;
        int hg = 0, ag = 0;
        for (int k = 1; k <= std::min(sys.SpielAnzahl, kSpieleJeSpiel); ++k) {
            if ((hg >= sys.SiegGrenze || ag >= sys.SiegGrenze) && k > sys.MindestGrenze) break;
            if (fall == Fall::Abbruch &&
                (hg + ag == kAbbruchNachSpielen || std::max(hg, ag) == sys.SiegGrenze - 1))
                break;
            const int differenz =
                Staerke(th, heim, sys.PosHeim[k - 1]) - Staerke(tg, gast, sys.PosGast[k - 1]);
            spiele.push_back(SpielAusspielen(differenz));
            (spiele.back().heimSaetze == 3 ? hg : ag) += 1;
        }

        if (fall == Fall::Meldekopf) {
            d.TabClick(kSeiteSpieldaten);
            d.MeldekopfBoxHChange(hg + 1);
            d.MeldekopfBoxAChange(ag + 1);
            erwartet.push_back("Das Ergebnis wurde auf " + std::to_string(hg) + ":" +
                               std::to_string(ag) + " gesetzt");
            d.TabClick(kSeiteErgebnisse);
            Pruefen(d.Abdeckung.Sichtbar && d.Abdeckung.Titel == "Meldekopf",
                    name + ": Ergebnisse nicht gesperrt");
            d.Zuruck2Click();
            Pruefen(d.Geschlossen, name + ": nicht gespeichert");
            MeldungenPruefen(erwartet, name);
            Pruefen(m.Status == kStatusSchnellergebnis && m.SpieleHeim == hg && m.SpieleGast == ag,
                    name + ": Meldekopf nicht gespeichert");
            return;
        }

        if (fall == Fall::Verlegt) {
            d.TabClick(kSeiteSpieldaten);
            d.DatumChange(d.Datum + kVerlegtTage);
            d.Verlegt = true;
        }

        // Line-up: the lines of the list ticked as chosen, then the six doubles selectors.
        d.TabClick(kSeiteAufstellung);
        for (int seite = 0; seite < 2; ++seite) {
            const Seite& s = seite == 0 ? heim : gast;
            const int n = static_cast<int>(d.Kader[seite].Ausgewaehlt.size());
            for (int z = 0; z < n; ++z) {
                const bool soll = std::find(s.zeilen.begin(), s.zeilen.end(), z) != s.zeilen.end();
                if (d.Kader[seite].Ausgewaehlt[z] != soll) d.KaderListeClick(seite, z, soll);
            }
            for (int dd = 0; dd < 3; ++dd)
                for (int i = 0; i < 2; ++i)
                    d.DoppelChange(seite, dd, i, s.zeilen[s.doppel[dd][i]] + 1);
        }

        // Results, set by set.
        d.TabClick(kSeiteErgebnisse);
        if (!d.Raster.SatzEingabe) d.ChangeInputTypeButtonClick();
        for (std::size_t i = 0; i < spiele.size(); ++i) {
            const int k = static_cast<int>(i) + 1;
            const RasterZeile& z = d.Raster.Zeilen[k - 1];
            Pruefen(z.Visible && !z.HeimRot && !z.GastRot, name + ": Spieler fehlt");
            for (std::size_t j = 0; j < spiele[i].saetze.size(); ++j)
                d.SatzChange(k, static_cast<int>(j) + 1, spiele[i].saetze[j]);
            Pruefen(z.Ergebnis == std::to_string(spiele[i].heimSaetze) + ":" +
                                      std::to_string(spiele[i].gastSaetze),
                    name + ": Satzeingabe ergibt nicht das Spiel");
        }
        Pruefen(d.Raster.SpieleHeim == hg && d.Raster.SpieleGast == ag,
                name + ": Endergebnis stimmt nicht");
        const int gespielt = static_cast<int>(spiele.size());
        for (int k = gespielt + 1; k <= std::min(sys.SpielAnzahl, kSpieleJeSpiel); ++k)
            Pruefen(fall == Fall::Abbruch || !d.Raster.Zeilen[k - 1].ErgebnisEnabled,
                    name + ": Spiele nach der Entscheidung offen");

        if (fall == Fall::Abbruch) {
            d.ErgebnisOptionenClick();
            d.AbbruchBoxClick(true);
            erwartet.push_back(spiel_eig_text::kAbbruch);
        }
        d.Zuruck2Click();
        Pruefen(d.Geschlossen, name + ": nicht gespeichert");
        MeldungenPruefen(erwartet, name);

        Pruefen(m.Status == kStatusKomplett, name + ": Status " + std::to_string(m.Status));
        Pruefen(m.SpieleHeim == hg && m.SpieleGast == ag, name + ": Spiele nicht gespeichert");
        for (int seite = 0; seite < 2; ++seite) {
            const Seite& s = seite == 0 ? heim : gast;
            const int t = seite == 0 ? th : tg;
            for (int q = 0; q < 6; ++q)
                Pruefen(m.Aufstellung[seite][q] == Spieler(t, s, q),
                        name + ": Aufstellung nicht gespeichert");
            for (int dd = 0; dd < 3; ++dd)
                for (int i = 0; i < 2; ++i)
                    Pruefen(m.Doppel[seite][dd][i] == Spieler(t, s, s.doppel[dd][i]),
                            name + ": Doppel nicht gespeichert");
        }
        Pruefen((fall == Fall::Abbruch) == (m.Abbruch != 0), name + ": Abbruch");
        Pruefen((fall == Fall::Verlegt) == (m.Verlegt != 0), name + ": Verlegung");
    }
};

}  // namespace

void TestligaErgebnisseEintragen(Anwendung& a, SkriptBenutzer& benutzer) {
    Saison(a, benutzer).Spielen();
}

}  // namespace zemo::werkzeuge
