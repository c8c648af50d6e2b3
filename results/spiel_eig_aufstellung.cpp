// The tab "Aufstellung": both match rosters, the line-up chosen from them and the doubles.

#include "results/spiel_eig.h"

#include <algorithm>
#include <array>

#include "results/spiel_eig_intern.h"
#include "teams/neuer_spieler.h"
#include "teams/spieler_neu_sort.h"
#include "teams/spieler_routinen.h"

namespace zemo {

using namespace spiel_eig_text;
using namespace spiel_eig_intern;

// --- KaderSeite --------------------------------------------------------------------------

int KaderSeite::Anzahl() const {
    // Counts entries up to the first 0 or the end of the array, so anything after a 0 is not
    // counted; the list must stay packed.
    int n = 0;
    while (n < kKaderPlaetze && Einsatz[n] != 0) ++n;
    return n;
}

// Stops at the shorter of roster and selection. For example, roster {12, 40, 7} with selection
// {true, false, true} gives {12, 7}.
std::vector<int> KaderSeite::Aufstellung() const {
    std::vector<int> v;
    for (int i = 0; i < Anzahl() && i < static_cast<int>(Ausgewaehlt.size()); ++i)
        if (Ausgewaehlt[i]) v.push_back(Einsatz[i]);
    return v;
}

// Item p names roster entry p, held in Einsatz[p-1]. An item beyond the current count gives 0. For
// example, with 4 entries, item 5 gives 0.
int KaderSeite::DoppelSpieler(int d, int i) const {
    const int item = Doppel[d][i];
    return item >= 1 && item <= Anzahl() ? Einsatz[item - 1] : 0;
}

// --- rosters -----------------------------------------------------------------------------

std::string SpielEig::NameText(int p) const {
    if (!GueltigerSpieler(p)) return "";
    const SpielerDaten& s = a.L().spieler(p);
    return s.Vorname.get() + " " + s.Nachname.get();
}

std::string SpielEig::KaderZeile(int seite, int p) const {
    const LigaDaten& liga = a.L();
    if (!GueltigerSpieler(p)) return "";
    const SpielerDaten& s = liga.spieler(p);
    // A walkover player's line is just "KAMPFLOS" and carries none of the markers below.
    if (s.kampflos()) return "KAMPFLOS";
    // SplNamen 1 shows "Nachname, Vorname"; any other value shows "Vorname Nachname".
    std::string z = liga.Einstellungen.SplNamen == 1 ? s.Nachname.get() + ", " + s.Vorname.get()
                                                     : s.Vorname.get() + " " + s.Nachname.get();
    const int t = TeamDerSeite(seite);
    if (t != 0) {
        for (const KaderEintrag& e : liga.team(t).Kader) {
            if (e.Spieler != p) continue;
            // The team roster's substitute text is added only when it is set and the player is not
            // JES. With ErsatzKenn 0 it gets "ERS", so Ersatz "2" becomes " (2ERS)".
            if (!e.Ersatz.leer() && s.JES != 1)
                z += " (" + e.Ersatz.get() + (e.ErsatzKenn == 0 ? "ERS" : "") + ")";
            break;
        }
    }
    if (s.JES == 1) z += " (JES)";
    if (s.Jugend == 1) z += " (JFG)";
    if (s.Sperrvermerk == 1) z += " (SPV)";
    if (s.Reserve == 1) z += " (RES)";
    if (s.SES == 1) z += " (SES)";
    if (s.Weiblich == 1) z += " (w)";
    // "(X) " goes in front of the line built so far; the markers after it are still added at the
    // end.
    if (s.Gesperrt == 1) z = "(X) " + z;
    if (s.WenigSpiele == 1) z += " (WSp)";
    if (s.JuFo == 1) z += " (JFö)";
    return z;
}

void SpielEig::KaderAusKader(int seite) {
    const LigaDaten& liga = a.L();
    KaderSeite& k = Kader[seite];
    // Clearing first keeps the list packed and 0-terminated when the new roster is shorter than
    // the old one.
    std::fill(std::begin(k.Einsatz), std::end(k.Einsatz), u8{0});
    k.Gespeichert = false;
    const int t = TeamDerSeite(seite);
    if (t == 0) return;
    int n = 0;
    for (const KaderEintrag& e : liga.team(t).Kader) {
        const int p = e.Spieler;
        if (!GueltigerSpieler(p)) continue;
        // A club change splits a player in two slots: the old one plays the Hinrunde, the
        // new one the Rückrunde.
        const int w = liga.spieler(p).Wechsel.get();
        // A player with Wechsel below 0 is left out of the Hinrunde, one above 0 out of the
        // Rückrunde. Wechsel 0 appears in both.
        if (Runde == 1 ? w < 0 : w > 0) continue;
        k.Einsatz[n++] = static_cast<u8>(p);
    }
}

void SpielEig::KaderAufbauen(int seite, bool meldenWechsel) {
    const LigaDaten& liga = a.L();
    KaderSeite& k = Kader[seite];
    const SpielDaten* m = Slot != 0 ? &liga.spiel(Runde, Slot) : nullptr;
    // The roster stored with the match is used only when it has an entry and the match status is
    // not kStatusNichtGespielt. Otherwise the roster is read from the team.
    if (m != nullptr && m->Einsatz[seite][0] != 0 && m->Status != kStatusNichtGespielt) {
        std::fill(std::begin(k.Einsatz), std::end(k.Einsatz), u8{0});
        k.Gespeichert = true;
        int n = 0;
        for (int i = 0; i < kKaderPlaetze; ++i) {
            const int p = m->Einsatz[seite][i];
            if (p == 0) break;
            // Invalid slots are dropped without leaving a gap, so the list stays packed.
            if (!GueltigerSpieler(p)) continue;
            k.Einsatz[n++] = static_cast<u8>(p);
            const int w = liga.spieler(p).Wechsel.get();
            // This warns about exactly the players that KaderAusKader would leave out in this
            // half, but the player stays in the roster.
            if (meldenWechsel && (Runde == 2 ? w > 0 : w < 0))
                a.benutzer.Warnung("Achtung ! Der Spieler " + NameText(p) +
                                   " ist nicht spielberechtigt !");
        }
    } else {
        KaderAusKader(seite);
    }
    // Every line starts unselected with blank doubles; Vorauswahl fills both afterwards.
    k.Ausgewaehlt.assign(k.Anzahl(), false);
    k.Doppel = {};
    ZeilenAufbauen(seite);
}

void SpielEig::ZeilenAufbauen(int seite) {
    KaderSeite& k = Kader[seite];
    const int n = k.Anzahl();
    k.Zeilen.clear();
    // Angezeigt records the order the lines now show. AuswahlBehalten maps line indices back to
    // players through it, even after Einsatz has been changed elsewhere.
    std::copy(std::begin(k.Einsatz), std::end(k.Einsatz), std::begin(k.Angezeigt));
    for (int i = 0; i < n; ++i) k.Zeilen.push_back(KaderZeile(seite, k.Einsatz[i]));
    // Existing selections on the first lines survive; new lines start unselected.
    k.Ausgewaehlt.resize(n, false);
    // Item 0 is the blank, so item p shows Zeilen[p-1], which is roster entry p.
    k.DoppelItems.assign(1, "");
    k.DoppelItems.insert(k.DoppelItems.end(), k.Zeilen.begin(), k.Zeilen.end());
    // A selector that points past a shortened list goes back to blank.
    for (auto& d : k.Doppel)
        for (int& item : d)
            if (item < 0 || item > n) item = 0;
}

// The roster entry (1-based) that holds player p; 0 when none.
static int EintragVon(const KaderSeite& k, int p) {
    // Gives the first matching entry. Player 0 is never searched for and gives 0.
    if (p == 0) return 0;
    for (int i = 0; i < k.Anzahl(); ++i)
        if (k.Einsatz[i] == p) return i + 1;
    return 0;
}

void SpielEig::Vorauswahl(int seite, const SpielDaten* m) {
    KaderSeite& k = Kader[seite];
    const int n = k.Anzahl();
    k.Ausgewaehlt.assign(n, false);
    if (!k.Gespeichert) {
        const int hoechste = seite == 0 ? sys_.MaxEinzelHeim : sys_.MaxEinzelGast;
        for (int i = 0; i < std::min(hoechste, n); ++i) k.Ausgewaehlt[i] = true;
    } else if (m != nullptr) {
        // The match's six positions are matched by player. Skipping entries already selected lets
        // a repeated player take the next entry with the same slot. The selection follows list
        // order, not position order.
        for (int q = 0; q < 6; ++q) {
            const int p = m->Aufstellung[seite][q];
            for (int i = 0; i < n && p != 0; ++i)
                if (k.Einsatz[i] == p && !k.Ausgewaehlt[i]) {
                    k.Ausgewaehlt[i] = true;
                    break;
                }
        }
    }
    // Doubles are mapped from player to roster entry; a player no longer in the roster leaves the
    // selector blank.
    k.Doppel = {};
    if (m != nullptr)
        for (int d = 0; d < 3; ++d)
            for (int i = 0; i < 2; ++i) k.Doppel[d][i] = EintragVon(k, m->Doppel[seite][d][i]);
}

// Keeps the selected players and the doubles by player while the list is rebuilt.
template <typename F>
static void AuswahlBehalten(KaderSeite& k, F neuAufbauen) {
    // Selection and selectors refer to the lines shown, so they are read through that list.
    auto gezeigt = [&](int item) {
        // Items outside 1..kKaderPlaetze stand for no player.
        return item >= 1 && item <= kKaderPlaetze ? int(k.Angezeigt[item - 1]) : 0;
    };
    // Selections are turned into player slots before the rebuild, because the line indices can
    // shift.
    std::vector<int> ausgewaehlt;
    for (int i = 0; i < static_cast<int>(k.Ausgewaehlt.size()); ++i)
        if (k.Ausgewaehlt[i]) ausgewaehlt.push_back(gezeigt(i + 1));
    std::array<std::array<int, 2>, 3> doppel{};
    for (int d = 0; d < 3; ++d)
        for (int i = 0; i < 2; ++i) doppel[d][i] = gezeigt(k.Doppel[d][i]);
    neuAufbauen();
    // Selection is restored by player. A player missing from the rebuilt roster simply drops out.
    k.Ausgewaehlt.assign(k.Anzahl(), false);
    for (int p : ausgewaehlt)
        for (int i = 0; i < k.Anzahl() && p != 0; ++i)
            if (k.Einsatz[i] == p && !k.Ausgewaehlt[i]) {
                k.Ausgewaehlt[i] = true;
                break;
            }
    for (int d = 0; d < 3; ++d)
        for (int i = 0; i < 2; ++i) k.Doppel[d][i] = EintragVon(k, doppel[d][i]);
}

// --- line-up and doubles -----------------------------------------------------------------

void SpielEig::KaderListeClick(int seite, int zeile, bool ausgewaehlt) {
    if (seite < 0 || seite > 1) return;
    KaderSeite& k = Kader[seite];
    if (zeile < 0 || zeile >= static_cast<int>(k.Ausgewaehlt.size())) return;
    k.Ausgewaehlt[zeile] = ausgewaehlt;
    LabelsSetzen();
}

void SpielEig::DoppelChange(int seite, int d, int i, int item) {
    if (seite < 0 || seite > 1 || d < 0 || d > 2 || i < 0 || i > 1) return;
    KaderSeite& k = Kader[seite];
    // Items run from 0, the blank, to Anzahl; anything else is ignored.
    if (item < 0 || item > k.Anzahl()) return;
    k.Doppel[d][i] = item;
    LabelsSetzen();
    // No checks run while the dialog fills its controls, so loading raises no warnings.
    if (!laden_) DoppelPruefen(seite);
}

void SpielEig::DoppelPruefen(int seite) {
    const LigaDaten& liga = a.L();
    const KaderSeite& k = Kader[seite];
    // Clamping keeps an out-of-range system value from reading past the three selectors.
    const int anzahl = std::clamp(sys_.DoppelAnzahl, 0, 3);

    // 1. A player twice among the doubles (the first one found).
    std::vector<int> gesehen;
    bool doppelt = false;
    // Only the first repeated player is reported; the loop then stops.
    for (int d = 0; d < anzahl && !doppelt; ++d)
        for (int i = 0; i < 2 && !doppelt; ++i) {
            const int p = k.DoppelSpieler(d, i);
            if (p == 0) continue;
            if (std::find(gesehen.begin(), gesehen.end(), p) != gesehen.end()) {
                a.benutzer.Warnung("Der Spieler " + NameText(p) +
                                   " wurde 2 mal im Doppel aufgestellt !");
                doppelt = true;
            }
            gesehen.push_back(p);
        }

    // 2. The order of doubles 2 and 3 by the players' places in the roster.
    if (anzahl != 3) return;
    std::array<int, 6> pos{}, rang{}, spieler{};
    for (int j = 0; j < 6; ++j) {
        pos[j] = k.Doppel[j / 2][j % 2];
        spieler[j] = k.DoppelSpieler(j / 2, j % 2);
        // The order check needs all six selectors set, so a blank one skips it.
        if (pos[j] == 0 || spieler[j] == 0) return;
    }
    // A rank is 1 plus the number of other selectors with a lower entry number, so equal entries
    // share a rank. With entries 1 to 6 the ranks are 1 to 6, doubles 2 sums to 7 and doubles 3
    // sums to 11, which passes.
    for (int j = 0; j < 6; ++j) {
        rang[j] = 1;
        for (int l = 0; l < 6; ++l)
            if (l != j && pos[l] < pos[j]) ++rang[j];
    }
    const int s2 = rang[2] + rang[3], s3 = rang[4] + rang[5];
    const int m2 = std::min(rang[2], rang[3]), m3 = std::min(rang[4], rang[5]);
    // Warns only when doubles 3 ranks stronger: a lower sum, or an equal sum with a better best
    // rank. For example, doubles 2 at 3+4 and doubles 3 at 2+5 both sum to 7, and m3 2 < m2 3
    // gives the warning with the extra line.
    if (!(s3 < s2 || (s3 == s2 && m3 < m2))) return;
    auto kl = [&](int j) { return liga.spieler(spieler[j]).kampflos(); };
    // Doubles 2 mixing a walkover player with a regular one gets its own warning.
    if (kl(2) != kl(3)) a.benutzer.Warnung(kKampflosVorRegulaer);
    // Any walkover player in doubles 2 or 3 suppresses the order warning.
    if (kl(2) || kl(3) || kl(4) || kl(5)) return;
    std::string text = "Achtung ! Die Doppel wurden bei Team\r" + TeamLabel(seite) +
                       " falsch aufgestellt :" + "\r" +
                       "     Doppel 2 :   " + std::to_string(rang[2]) + " + " +
                       std::to_string(rang[3]) + " = " + std::to_string(s2) + "\r" +
                       "     Doppel 3 :   " + std::to_string(rang[4]) + " + " +
                       std::to_string(rang[5]) + " = " + std::to_string(s3);
    if (s2 == s3) text += "\r\r    dabei ist ein Spieler aus Doppel 3 besser eingestuft";
    a.benutzer.Warnung(text);
}

void SpielEig::DoppelAutomatischClick() {
    // Only sets a flag; the caller opens the selection and answers through DoppelUebernehmen.
    if (Modus == SpielEigModus::Voll) DoppelAuswahlOeffnen = true;
}

void SpielEig::DoppelUebernehmen(int seite, const std::array<std::array<int, 2>, 3>& paare) {
    // Here the side is 1-based, unlike the other line-up handlers.
    if (seite < 1 || seite > 2) return;
    KaderSeite& k = Kader[seite - 1];
    for (int d = 0; d < 3; ++d)
        for (int i = 0; i < 2; ++i) {
            const int e = EintragVon(k, paare[d][i]);
            if (e != 0) k.Doppel[d][i] = e;
        }
    DoppelAuswahlOeffnen = false;
    LabelsSetzen();
}

// --- roster options ----------------------------------------------------------------------

void SpielEig::OptionenClick(int seite) {
    if (seite < 0 || seite > 1) return;
    KaderSeite& k = Kader[seite];
    k.OptionenOffen = !k.OptionenOffen;
    // The away side's captions mirror the arrows.
    if (seite == 0)
        k.OptionenCaption = k.OptionenOffen ? "Schließen <<" : "Optionen >>";
    else
        k.OptionenCaption = k.OptionenOffen ? ">> Schließen" : "<< Optionen";
}

std::unique_ptr<NeuerSpieler> SpielEig::NeuerSpielerClick(int seite) {
    // Returns no dialog when the button is disabled or the side has no team.
    if (seite < 0 || seite > 1 || !Kader[seite].NeuerSpielerKnopf.Enabled) return nullptr;
    const int t = TeamDerSeite(seite);
    if (t == 0) return nullptr;
    auto d = std::make_unique<NeuerSpieler>(a, t);
    // A new player must be selectable at once: a roster taken from the team is read again,
    // a stored one gets the team's players it lacks at its end.
    d->KaderGeaendert = [this, seite](int) {
        KaderSeite& k = Kader[seite];
        AuswahlBehalten(k, [&] {
            if (!k.Gespeichert) {
                KaderAusKader(seite);
            } else {
                // A stored roster keeps its order, and the team's players it lacks are added at
                // the end while room remains. Stored {5, 7} with team {5, 7, 9} becomes {5, 7, 9}.
                u8 alt[kKaderPlaetze];
                std::copy(std::begin(k.Einsatz), std::end(k.Einsatz), std::begin(alt));
                KaderAusKader(seite);
                KaderSeite ausTeam;
                std::copy(std::begin(k.Einsatz), std::end(k.Einsatz), std::begin(ausTeam.Einsatz));
                std::copy(std::begin(alt), std::end(alt), std::begin(k.Einsatz));
                // KaderAusKader cleared the flag, so it is set again for the stored list.
                k.Gespeichert = true;
                int n = k.Anzahl();
                for (int i = 0; i < ausTeam.Anzahl() && n < kKaderPlaetze; ++i)
                    if (EintragVon(k, ausTeam.Einsatz[i]) == 0) k.Einsatz[n++] = ausTeam.Einsatz[i];
            }
            ZeilenAufbauen(seite);
        });
        LabelsSetzen();
    };
    return d;
}

void SpielEig::KampflosspielerClick(int seite) {
    if (seite < 0 || seite > 1) return;
    LigaDaten& liga = a.L();
    const int t = TeamDerSeite(seite);
    if (t == 0) return;
    const TeamDaten& team = liga.team(t);
    // Refused when the team roster's last place or the last player slot is already taken.
    if (team.Kader[kKaderPlaetze - 1].Spieler != 0) {
        a.benutzer.Meldung(kKaderVoll);
        return;
    }
    if (liga.spieler(kSpielerSlots).belegt()) {
        a.benutzer.Meldung(kSlotsVoll);
        return;
    }
    if (a.benutzer.Frage(kKampflosFrage, Knoepfe::JaNein) != Antwort::Ja) return;
    if (KampflosSpielerAnlegen(a, t) == 0) return;  // both checked above

    SpielDaten* m = Slot != 0 ? &liga.spiel(Runde, Slot) : nullptr;
    // Clearing the match's stored roster in the league data makes KaderAufbauen read the team
    // roster, including the new player. With Gespeichert now false, Vorauswahl selects the first
    // MaxEinzel entries.
    if (m != nullptr) std::fill(std::begin(m->Einsatz[seite]), std::end(m->Einsatz[seite]), u8{0});
    KaderAufbauen(seite, false);
    Vorauswahl(seite, m);
    LabelsSetzen();
    a.benutzer.Information(kKampflosHinzu);
}

void SpielEig::SpielerNeuEinlesenClick(int seite) {
    if (seite < 0 || seite > 1) return;
    if (a.benutzer.Frage(kNeuEinlesen, Knoepfe::JaNein) != Antwort::Ja) return;
    // The same path as adding a walkover player, without adding one; the user confirms first.
    SpielDaten* m = Slot != 0 ? &a.L().spiel(Runde, Slot) : nullptr;
    if (m != nullptr) std::fill(std::begin(m->Einsatz[seite]), std::end(m->Einsatz[seite]), u8{0});
    KaderAufbauen(seite, false);
    Vorauswahl(seite, m);
    LabelsSetzen();
}

std::unique_ptr<SpielerNeuSort> SpielEig::NeuSortierenClick(int seite) {
    if (seite < 0 || seite > 1) return nullptr;
    const int t = TeamDerSeite(seite);
    if (t == 0) return nullptr;
    auto d = std::make_unique<SpielerNeuSort>(a, t, Kader[seite].Einsatz);
    d->EinsatzGeaendert = [this, seite] {
        // The re-sort dialog has already rewritten Einsatz. AuswahlBehalten therefore reads the
        // old lines through Angezeigt to find the selected players and doubles before the lines
        // are rebuilt.
        AuswahlBehalten(Kader[seite], [&] { ZeilenAufbauen(seite); });
        LabelsSetzen();
    };
    return d;
}

}  // namespace zemo
