#pragma once
// The computation unit: league tables, singles balances and rankings, doubles balances and
// rankings. Its work tables live outside the league record, are overwritten by every call and
// are read by the caller right afterwards. Every publishing path goes through here, so the
// numbers printed anywhere are the numbers computed here.
//
// Input from the record is read defensively: a team slot above 16, a player slot above 250
// or pointing at a free slot, a line-up position above 6, a result code above 6 or a walkover
// kind above 3 is something this unit cannot read, and it counts nothing from it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/anwendung.h"
#include "core/einstellungs_codes.h"

namespace zemo {

constexpr int kGruppen = 4;        // balance groups (Paarkreuze) at most
constexpr int kDoppelPaare = 350;  // pair slots of the doubles balance

struct TabellenZeile {
    std::int32_t Spiele = 0;
    std::int32_t PlusPunkte = 0;
    std::int32_t MinusPunkte = 0;
    std::int32_t SpieleGewonnen = 0;
    std::int32_t SpieleVerloren = 0;
    std::int32_t Siege = 0;
    std::int32_t Unentschieden = 0;
    std::int32_t Niederlagen = 0;
    std::int32_t SaetzeGewonnen = 0;
    std::int32_t SaetzeVerloren = 0;
    friend bool operator==(const TabellenZeile&, const TabellenZeile&) = default;
};

// Index g-1 holds group g. The counters are wider than a byte so that no league, however
// odd, can wrap them around.
struct SpielerBilanzZeile {
    std::array<std::int32_t, kGruppen> Teilnahmen{};
    std::array<std::int32_t, kGruppen> Siege{};
    std::array<std::int32_t, kGruppen> Niederlagen{};
    std::int32_t Quotient = 0;  // x 100
};

// Wins and losses against the opponent's line-up positions 1..6 (index position-1).
struct GegnerBilanzZeile {
    std::array<std::int32_t, 6> Siege{};
    std::array<std::int32_t, 6> Niederlagen{};
};

struct TeamBilanz {
    std::int32_t Siege = 0;
    std::int32_t Niederlagen = 0;
};

struct DoppelPaarZeile {
    int SpielerA = 0;  // 0 = slot free
    int SpielerB = 0;
    int Team = 0;
    std::array<std::int32_t, 3> Siege{};  // index d-1 for doubles d
    std::array<std::int32_t, 3> Niederlagen{};
    std::int32_t SiegeGesamt = 0;
    std::int32_t NiederlagenGesamt = 0;
    std::int32_t EinsaetzeGesamt = 0;
    std::array<std::int32_t, 3> Einsaetze{};
};

struct QuotientGewichteDaten {
    std::array<double, 6> A{};  // index k-1 for opponent position k
    std::array<double, 6> B{};
};

// One player's balance in the matches of one team (list of substitutes).
struct SpielerTeamWerte {
    std::array<std::int32_t, kGruppen> Siege{};
    std::array<std::int32_t, kGruppen> Niederlagen{};
    std::array<std::int32_t, kGruppen> Positionen{};  // line-up appearances per group
};

// Points for win, draw, loss and walkover loss of a points scheme.
struct PunkteSchemaZeile {
    int Sieg, Unentschieden, Niederlage, KampflosNiederlage;
};
const PunkteSchemaZeile& Punkteschema(Punkterechnung punkte);

// Group of line-up position pos (1..6) with g groups; with four groups `paarweise` books the
// positions as the two pairs 1-2 and 3-4 instead of one group each.
int Gruppenzuordnung(int g, int pos, bool paarweise);

// The quotient as shown: value / 100 (+ base points for kinds above the percentage) with ","
// and without trailing zeros; the percentage is followed by " %".
std::string QuotientAnzeige(std::int32_t quotient, QuotientArt art, int basis);

// The halves a computation reads; a value outside them reads no match.
enum class Runde { Saison = 0, Hinrunde = 1, Rueckrunde = 2 };

// Which matches of a team its table row counts.
enum class TabellenArt { Gesamt = 0, Heim = 1, Auswaerts = 2 };

struct TabellenOptionen {
    Runde runde = Runde::Saison;
    TabellenArt art = TabellenArt::Gesamt;
    // A day count: matches dated after this day are left out; a match on the day counts, and
    // so does a match without a date.
    std::optional<double> stichtag{};
};

struct BilanzOptionen {
    Runde runde = Runde::Saison;
    int team = 0;  // 0 all teams; else only the matches of this team slot, and only its side
    // Players at line-up positions 1..positionen get a participation; none: the
    // `SpielerAnzahl` of the league's game system.
    std::optional<int> positionen{};
    // A day count: matches on or after this day are left out (undated ones never).
    std::optional<double> stichtag{};
    bool ohnePaarkreuz = false;  // one group for every position ("nicht nach Paarkreuz")
    bool paarweise = false;      // see Gruppenzuordnung
};

struct DoppelOptionen {
    Runde runde = Runde::Saison;
    int team = 0;  // 0 all teams; else only the matches of this team slot, and only its side
    // The same two players form a separate pair for each team they played for (the team
    // statistics); else one pair whatever the team (the rankings).
    bool nachTeam = false;
    // A day count: matches on or after this day are left out (undated ones never).
    std::optional<double> stichtag{};
};

struct SpielerTeamOptionen {
    int team = 0;     // the team whose matches are read
    int spieler = 0;  // the player slot
    // Line-up positions 1..positionen are counted; none: `SpielerAnzahl` of the league's system.
    std::optional<int> positionen{};
};

// The game system applied last (`Anwendung::system`) belongs to the caller: every computation
// below applies the systems it reads itself (the league's, and each match's own for the
// balances) and, when it returns, puts back the parameters that were applied when it was
// called. Applying a system can still speak up as it always does (a free catalogue slot
// switches the league to slot 1, an inconsistent balance mode is reported).
class Rechnen {
public:
    explicit Rechnen(Anwendung& a);

    // --- league table ---------------------------------------------------------------------
    // Recomputes the sets of complete matches in the record.
    void TabelleBerechnen(const TabellenOptionen& o);
    void ViererTabelle(const std::array<int, 4>& vier);
    void Besten4();
    void Letzten4();

    std::array<TabellenZeile, kTeams + 1> Tabelle{};  // index = team slot
    std::array<int, kTeams + 1> Rangfolge{};          // index = place 1..16, 0 after the last
    int RangAnzahl = 0;

    // --- singles --------------------------------------------------------------------------
    // Stores the league's system into every match read that has none.
    void BilanzBerechnen(const BilanzOptionen& o);
    void QuotientGewichteSetzen();
    // With the groups of the league's game system.
    void QuotientBerechnen(int team);
    void RanglistePK(int gruppe, int minimum);
    void RanglisteQuotient(int minimum);
    SpielerTeamWerte SpielerTeamBilanz(const SpielerTeamOptionen& o);
    int MindestTeilnahmen(Runde runde) const;

    std::array<SpielerBilanzZeile, kSpielerSlots + 1> SpielerBilanz{};  // index = player slot
    std::array<GegnerBilanzZeile, kSpielerSlots + 1> GegnerBilanz{};
    // Games booked to a team rather than to a player (walkovers, the Kampflos pseudo-player).
    std::array<std::array<TeamBilanz, kGruppen>, kTeams + 1> TeamPKBilanz{};
    std::array<int, kSpielerSlots + 1> Rangliste{};  // index = place 1..250, 0 after the last
    QuotientGewichteDaten QuotientGewichte{};

    // --- doubles --------------------------------------------------------------------------
    void DoppelBilanzBerechnen(const DoppelOptionen& o);
    // nummer 0 all doubles, 1..3 only the games as doubles 1..3.
    void DoppelRanglisteBerechnen(int minimum, int nummer);
    void DoppelRanglisteNachSpielen(int minimum, int nummer);
    int MindestDoppel(Runde runde) const;

    std::array<DoppelPaarZeile, kDoppelPaare + 1> DoppelPaar{};  // index = pair slot 1..350
    // Doubles booked to a team rather than to a pair (walkovers, the Kampflos pseudo-player).
    std::array<TeamBilanz, kTeams + 1> TeamDoppelBilanz{};
    std::array<int, kDoppelPaare + 1> DoppelRangliste{};  // index = place 1..350

    // The places filled in a ranking, for callers that walk them.
    int RanglisteAnzahl() const;
    int DoppelRanglisteAnzahl() const;

private:
    Anwendung& a_;

    // Head-to-head games: kopf_[c][b] = games c won against b over all their matches.
    std::array<std::array<std::int32_t, kTeams + 1>, kTeams + 1> kopf_{};

    void ZeileBuchen(TabellenZeile& z, const SpielDaten& s, bool heim, Punkterechnung punkte,
                     int w) const;
    void Ordnen(int paesse);
    long long Schluessel(int k, int c, int b) const;
    bool Besser(int c, int b) const;
    void KopfBerechnen();
    void VierBilden(bool beste);

    void SeiteAuswerten(const SpielDaten& s, int seite, int spieler, int g, bool paarweise,
                        bool gegnerZaehlen);
    void DoppelSeiteAuswerten(const SpielDaten& s, int seite, bool nachTeam);
    int PaarSuchen(int p1, int p2, int team, bool nachTeam);
    void DoppelRanglisteBilden(int minimum, int nummer, bool nachSpielen);
    void SystemDesSpielsAnwenden(SpielDaten& s, bool speichern);
    // Applies catalogue slot n unless it is the one applied last.
    void SystemSicherstellen(int n);
    void GewichteFuer(int m);

    void SpielerArtenLesen();

    int paarAnzahl_ = 0;  // pair slots 1..paarAnzahl_ are in use
    // The pair slots each player belongs to, so that finding a pair does not walk them all.
    std::array<std::vector<std::uint16_t>, 256> paareVon_{};
    // Per player slot as stored in a match (0..255): 0 cannot be read (none, above 250, free),
    // 1 a real player, 2 the walkover pseudo-player. Filled at the start of a computation.
    std::array<std::uint8_t, 256> spielerArt_{};
};

}  // namespace zemo
