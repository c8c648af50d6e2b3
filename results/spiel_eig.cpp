/*
 * Loads one pairing of a half into the match dialog and handles the buttons around its tabs.
 * Oeffnen resets every view field and picks the game system, from the league default or, with
 * variable systems, from a played match's own system. It then fills the team lists and date
 * bounds, loads either an existing pairing's fields, squads and result grid or an empty new
 * pairing, and reads the report text last. Only the full mode, where both teams have players, lets
 * tabs other than match data be shown. The delete and home-swap buttons write to the league record
 * directly, and the swap reopens the pairing so the fields follow the changed record.
 */
#include "results/spiel_eig.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/dateien.h"
#include "core/liga_reset.h"
#include "core/pfade.h"
#include "core/team_nr_text.h"
#include "core/zahlen.h"
#include "results/spiel_eig_intern.h"
#include "rules/spielsysteme.h"
#include "teams/vermerke.h"

namespace zemo {

namespace fs = std::filesystem;
using namespace spiel_eig_text;
using namespace spiel_eig_intern;

namespace {
constexpr const char* kProdukt = "ZEMO";
}  // namespace

// --- opening -----------------------------------------------------------------------------

SpielEig::SpielEig(Anwendung& anwendung, int runde, int slot) : a(anwendung) {
    // Any half other than 2 is treated as the Hinrunde, and a slot outside 1..kSpielSlots opens a
    // new pairing.
    Runde = runde == 2 ? 2 : 1;
    Oeffnen(slot >= 1 && slot <= kSpielSlots ? slot : 0);
}

SpielEig::~SpielEig() = default;

void SpielEig::Oeffnen(int slot) {
    LigaDaten& liga = a.L();
    const LigaEinstellungen& E = liga.Einstellungen;

    // Everything the dialog shows starts afresh: the dialog is also reopened on itself.
    static_cast<SpielEigAnsicht&>(*this) = SpielEigAnsicht{};
    // laden_ stays true while fields are loaded and is cleared near the end of Oeffnen.
    Slot = slot;
    laden_ = true;
    letzteTeamListe_ = 0;

    // 1.
    const SpielDaten* m = slot != 0 ? &liga.spiel(Runde, slot) : nullptr;

    // 2. The game system.
    systemNr_.clear();
    // Without variable systems the league's default system is used.
    int system = E.Spielsystem;
    VarSystemSichtbar = E.SystemVariabel != 0;
    if (VarSystemSichtbar) {
        for (int i = 1; i <= kSystemSlots; ++i) {
            const Spielsystem* s = a.katalog.system(i);
            // Only systems that are enabled in VarSysteme and occupied in the catalogue are
            // offered. systemNr_ keeps each item's catalogue number at the same index.
            if (E.VarSysteme[i - 1] == 0 || s == nullptr || !s->belegt()) continue;
            VarSystemItems.push_back(s->Name.get() + " (" + s->Kurzname.get() + ")");
            systemNr_.push_back(i);
        }
        // A match keeps its own system only when it has a result that is not a quick score and its
        // system is set; otherwise the league default is preselected.
        const bool eigenes = m != nullptr && m->Status != kStatusNichtGespielt &&
                             m->Status != kStatusSchnellergebnis && m->Spielsystem != 0;
        const int wunsch = eigenes ? m->Spielsystem : E.Spielsystem;
        if (!systemNr_.empty()) {
            // If the wanted system is not listed, the first item is chosen; with an empty list the
            // league default stays.
            VarSystemIndex = 0;
            for (std::size_t i = 0; i < systemNr_.size(); ++i)
                if (systemNr_[i] == wunsch) VarSystemIndex = static_cast<int>(i);
            system = systemNr_[VarSystemIndex];
        }
    }
    // The system is loaded before step 3 because the quick-score indices there are checked against
    // its KampflosSpiele and item list.
    SystemLaden(system);

    // 3. Walkover and quick score.
    if (m != nullptr && m->Status == kStatusSchnellergebnis) {
        // Index 0 is the empty item, so a score s maps to index s + 1: 3 games selects item "3" at
        // index 4. A score above KampflosSpiele leaves its box unset.
        if (m->SpieleHeim <= sys_.KampflosSpiele) MeldekopfHIndex = m->SpieleHeim + 1;
        if (m->SpieleGast <= sys_.KampflosSpiele) MeldekopfAIndex = m->SpieleGast + 1;
    }

    // 4.
    Raster.AutoSaetze = E.AutoSaetze == 1;
    Raster.FreieReihenfolge = E.FreieReihenfolge == 1;

    // 5.
    TeamListenFuellen();
    // Dates are limited to 1 January of the season year through 31 December of the following year.
    DatumMin = DatumWert(E.Saison.get(), 1, 1);
    DatumMax = DatumWert(E.Saison.get() + 1, 12, 31);

    const bool live = E.IsLive == 1;
    for (int seite = 0; seite < 2; ++seite) {
        KaderSeite& k = Kader[seite];
        // In live mode no new player can be added on either side.
        k.NeuerSpielerKnopf.Enabled = !live;
        k.OptionenCaption = seite == 0 ? "Optionen >>" : "<< Optionen";
    }

    const bool nummern = E.SpielNrAnzeigen == 1;
    SpielNrBox.Enabled = nummern;
    if (nummern) SpielNrPrefix = E.SpielNrPrefix.get();

    if (m != nullptr) {
        // 6.
        const int th = m->HeimTeam, tg = m->GastTeam;
        // A team counts as having players when its first Kader entry has a nonzero Spieler. A
        // reference outside 1..kTeams counts as having none.
        auto hatSpieler = [&](int t) {
            return t >= 1 && t <= kTeams && liga.team(t).Kader[0].Spieler != 0;
        };
        TeamsHabenSpieler = hatSpieler(th) && hatSpieler(tg);
        if (!TeamsHabenSpieler) a.benutzer.Meldung(kKeineSpieler);
        // Without players on both sides the dialog stays limited, and TabClick then refuses every
        // tab except match data.
        Modus = TeamsHabenSpieler ? SpielEigModus::Voll : SpielEigModus::Eingeschraenkt;
        AbbruchBox = m->Abbruch != 0;
        if (nummern) SpielNr = m->SpielNr.get();

        // Limited and full mode.
        Caption = std::string(kProdukt) + " - Spielpaarung und Ergebniss bearbeiten";
        const auto gelesen = TextZuDatum(m->Datum.get());
        // An unreadable date becomes 0 and then goes through the same range check.
        double d = gelesen ? std::floor(*gelesen) : 0;
        if (d < DatumMin) {
            a.benutzer.Meldung(kDatumMin);
            d = DatumMin;
            DatumKorrigiert = true;
        } else if (d > DatumMax) {
            a.benutzer.Meldung(kDatumMax);
            d = DatumMax;
            DatumKorrigiert = true;
        }
        Datum = d;
        UhrZeit = m->Uhrzeit.get();
        // Item 0 is the empty entry, so the search starts at 1; a team missing from the list
        // leaves its index as reset.
        for (std::size_t i = 1; i < teamSlots_.size(); ++i) {
            if (teamSlots_[i] == th) HeimIndex = static_cast<int>(i);
            if (teamSlots_[i] == tg) GastIndex = static_cast<int>(i);
        }
        HeimVrnBox.Enabled = AuswVrnBox.Enabled = false;
        // A walkover value above 3 is shown as none.
        KampflosIndex = m->Kampflos <= 3 ? m->Kampflos : 0;
        // The flags, times and signatures are loaded in the limited mode as well: saving
        // stores them back, and unloaded boxes would wipe what the record holds.
        FelderLaden(*m);
        // The per-game walkover and given-up marks are loaded for every existing pairing; the
        // grid's scores are loaded only in full mode.
        for (int k = 1; k <= kSpieleJeSpiel; ++k) {
            Raster.Zeilen[k - 1].KL = m->SpielKampflos[k - 1] != 0;
            Raster.Zeilen[k - 1].Agg = m->SpielAufgegeben[k - 1] != 0;
        }

        if (Modus == SpielEigModus::Voll) {
            for (int seite = 0; seite < 2; ++seite) {
                KaderAufbauen(seite, true);
                Vorauswahl(seite, m);
            }
            Raster.Laden(*m);
        }
    } else {
        // 7. New pairing.
        Modus = SpielEigModus::NeuePaarung;
        Caption = std::string(kProdukt) + " - Neue Spielpaarung hinzufügen";
        HeimrechtTauschen.Enabled = false;
        const double v = a.VorschlagDatum;
        // The suggested date is used only inside the allowed range; otherwise today's date is
        // clamped into it.
        Datum = v >= DatumMin && v <= DatumMax ? std::floor(v) : DatumKlemmen(a.uhr.heute());
        SpielLoeschen.Enabled = false;
        BerichtMemo.Enabled = false;
        ErgebnisLoeschen.Visible = false;
        Gebuehr.Enabled = false;
    }
    DatumZeigen();

    // 8.
    SpeichernSichtbar();

    // 9. The report text.
    BerichtLoeschen.Enabled = false;
    // The report is only looked for when the league name is usable. A nullopt from VermerkLesen
    // gives an empty text, while deletion is still enabled.
    if (m != nullptr && SichererLigaName(E.DateiName.get())) {
        const fs::path datei = BerichtDatei(liga, a.pfade, Runde, slot);
        if (IstDatei(datei)) {
            BerichtText = VermerkLesen(datei).value_or("");
            BerichtLoeschen.Enabled = true;
        }
    }

    // 10.
    ErgebnisOptionenOffen = AbbruchBox;
    Raster.SatzEingabe = E.Ergebniseingabe == 1;
    InputTypeCaption = Raster.SatzEingabe ? "Endergebnis >>" : "Satzergebnisse >>";
    SatzKopf = Raster.SatzEingabe ? "Satz1  Satz2  Satz3  Satz4  Satz5 " : "";
    // laden_ is cleared before the first tab is chosen, so TabClick runs outside the loading
    // phase.
    laden_ = false;

    // The tab to show first.
    if (Modus == SpielEigModus::Voll) {
        int seite = kSeiteErgebnisse;
        // A corrected date, an out-of-season match or a quick score opens on match data. A missing
        // line-up or an unplayed match opens on the line-up tab, and anything else on results.
        if (DatumKorrigiert || m->Status == kStatusAusserhalbSaison ||
            m->Status == kStatusSchnellergebnis)
            seite = kSeiteSpieldaten;
        else if (m->Status == kStatusAufstellungFehlt || m->Status == kStatusNichtGespielt)
            seite = kSeiteAufstellung;
        TabClick(seite);
    }
}

void SpielEig::SystemLaden(int n) {
    SystemAnwenden(a, n);
    sys_ = a.system;
    Raster.Anlegen(sys_);
    // At most three doubles are shown; with DoppelAnzahl 2 only the first two are shown.
    for (int d = 0; d < 3; ++d) DoppelSichtbar[d] = d < sys_.DoppelAnzahl;
    // The list is the empty item plus 0 through KampflosSpiele. With KampflosSpiele 9 that is 11
    // items, so an index of 11 or more is reset to empty.
    MeldekopfItems.assign(1, "");
    for (int i = 0; i <= sys_.KampflosSpiele; ++i) MeldekopfItems.push_back(std::to_string(i));
    if (MeldekopfHIndex >= static_cast<int>(MeldekopfItems.size())) MeldekopfHIndex = 0;
    if (MeldekopfAIndex >= static_cast<int>(MeldekopfItems.size())) MeldekopfAIndex = 0;
}

void SpielEig::TeamListenFuellen() {
    const LigaDaten& liga = a.L();
    // Item 0 is empty with slot 0, so a HeimIndex or GastIndex of 0 means no team is chosen, which
    // SpeichernSichtbar relies on.
    TeamItems.assign(1, "");
    teamSlots_.assign(1, 0);
    for (int t = 1; t <= kTeams; ++t) {
        const TeamDaten& team = liga.team(t);
        if (!team.belegt()) continue;
        TeamItems.push_back(MitTeamZusatz(liga, team.Name.get(), team.TeamNr));
        teamSlots_.push_back(t);
    }
}

// Out-of-range indices map to 0, the same as the empty item.
int SpielEig::TeamSlot(int index) const {
    return index >= 0 && index < static_cast<int>(teamSlots_.size()) ? teamSlots_[index] : 0;
}

std::string SpielEig::TeamLabel(int seite) const {
    const int i = seite == 0 ? HeimIndex : GastIndex;
    return i >= 0 && i < static_cast<int>(TeamItems.size()) ? TeamItems[i] : "";
}

int SpielEig::TeamDerSeite(int seite) const { return TeamSlot(seite == 0 ? HeimIndex : GastIndex); }

void SpielEig::SpeichernSichtbar() { Speichern.Visible = HeimIndex != 0 && GastIndex != 0; }

// --- tabs --------------------------------------------------------------------------------

void SpielEig::TabClick(int seite) {
    // Tabs outside match data through report are ignored without a message.
    if (seite < kSeiteSpieldaten || seite > kSeiteBericht) return;
    if (seite != kSeiteSpieldaten && Modus != SpielEigModus::Voll) {
        a.benutzer.Meldung(kBereichGesperrt);
        return;
    }
    Seite = seite;
    if (seite == kSeiteAufstellung || seite == kSeiteErgebnisse) AbdeckungPruefen();
    if (seite == kSeiteErgebnisse) {
        LabelsSetzen();
        // For a new pairing, or one whose result is complete, the automatic walkover step is
        // skipped.
        if (Slot != 0 && a.L().spiel(Runde, Slot).Status != kStatusKomplett) KLAutomatisch();
        Raster.Auswerten();
    }
}

void SpielEig::HilfeClick() {
    // The clamp makes any Seite pick one of the four help texts.
    const int s = std::clamp(Seite, 0, 3);
    a.benutzer.Information(kSpielEigHilfe[s]);
}

bool SpielEig::MeldekopfKomplett() const { return MeldekopfHIndex > 0 && MeldekopfAIndex > 0; }

void SpielEig::AbdeckungPruefen() {
    Abdeckung = AbdeckPanel{};
    // A walkover covers the inputs first; a complete quick score covers them only when there is no
    // walkover. With KampflosIndex 1 the text reads "<KampflosSpiele>:0 gegen <home label>".
    if (KampflosIndex >= 1 && KampflosIndex <= 3) {
        std::string x;
        if (KampflosIndex == 1)
            x = std::to_string(sys_.KampflosSpiele) + ":0 gegen " + TeamLabel(0);
        else if (KampflosIndex == 2)
            x = std::to_string(sys_.KampflosSpiele) + ":0 gegen " + TeamLabel(1);
        else
            x = "0:0 gegen beide Mannschaften";
        Abdeckung = {
            true, "Kampflos",
            "Da das Spiel mit " + x + " gewertet wurde, sind keine weiteren Eingaben nötig."};
    } else if (MeldekopfKomplett()) {
        Abdeckung = {true, "Meldekopf",
                     "Das Spiel wurde durch die Meldekopfeingabe mit " +
                         MeldekopfItems[MeldekopfHIndex] + ":" + MeldekopfItems[MeldekopfAIndex] +
                         " gewertet"};
    }
}

// --- buttons below the tabs --------------------------------------------------------------

void SpielEig::SpeedButton1Click() { Geschlossen = true; }

void SpielEig::SpieLoschClick() {
    if (!SpielLoeschen.Enabled || Slot == 0) return;
    if (a.benutzer.Frage(kSpielLoeschen, Knoepfe::JaNein) != Antwort::Ja) return;
    // The record's slot is reset at once, not on saving, and the dialog then closes.
    SpielZuruecksetzen(a.L(), a.pfade, Runde, Slot);
    Geschlossen = true;
}

void SpielEig::ErgebLoschButClick() {
    if (!ErgebnisLoeschen.Visible) return;
    if (a.benutzer.Frage(kErgebnisLoeschen, Knoepfe::JaNein) != Antwort::Ja) return;
    // Only the grid is emptied here; the record is not written.
    Raster.Leeren();
}

void SpielEig::HeimrechtTauschenIn(int h, int s) {
    LigaDaten& liga = a.L();
    SpielDaten& m = liga.spiel(h, s);
    // The swap comes before the question, so the weekday and time taken are those of the new home
    // team.
    std::swap(m.HeimTeam, m.GastTeam);
    if (a.benutzer.Frage(kWochentagFrage, Knoepfe::JaNein) == Antwort::Ja) {
        const auto d = TextZuDatum(m.Datum.get());
        // Without a readable date or a valid new home team, the date stays and an error is shown;
        // the swap and the clearing of the result still happen.
        if (!d || m.HeimTeam < 1 || m.HeimTeam > kTeams) {
            a.benutzer.Fehler(kDatumFehler);
        } else {
            const TeamDaten& team = liga.team(m.HeimTeam);
            m.Datum.set(DatumText(AufSpieltag(*d, team.Spieltag)));
            m.Uhrzeit.set(team.Zeit.get());
        }
    }
    // The sets and the per-game marks belong to the result as well; the sets were written
    // from the old home side's view and would read the wrong way round.
    SpielErgebnisLeeren(m);
    m.Status = kStatusNichtGespielt;
    m.Kampflos = 0;
}

void SpielEig::HeimrechtButClick() {
    if (!HeimrechtTauschen.Enabled || Slot == 0) return;
    if (a.benutzer.Frage(kHeimrechtFrage, Knoepfe::JaNein) != Antwort::Ja) return;
    LigaDaten& liga = a.L();
    HeimrechtTauschenIn(Runde, Slot);
    const SpielDaten& m = liga.spiel(Runde, Slot);
    // The return match is only searched for a Hinrunde match. After the swap, the first occupied
    // Rückrunde slot with the same home and away teams is the old return fixture.
    int rueck = 0;
    if (Runde == 1)
        for (int s = 1; s <= kSpielSlots && rueck == 0; ++s) {
            const SpielDaten& x = liga.spiel(2, s);
            if (x.belegt() && x.HeimTeam == m.HeimTeam && x.GastTeam == m.GastTeam) rueck = s;
        }
    if (rueck != 0) {
        // The match number shown continues the Hinrunde numbering, as in the plan.
        const std::string frage =
            std::string(kHeimrechtGetauscht) +
            "\rSoll auch das Heimrecht beim Rückspiel getauscht werden (Spiel " +
            std::to_string(rueck + liga.Einstellungen.LetzteHinSpiel) + ") ? " + "\r" +
            "(Aufstellung und Punkte werden zurückgesetzt !)";
        if (a.benutzer.Frage(frage, Knoepfe::JaNein) == Antwort::Ja) {
            HeimrechtTauschenIn(2, rueck);
            a.benutzer.Information(kRueckspielGetauscht);
        }
    } else {
        a.benutzer.Information(kHeimrechtGetauscht);
    }
    // Reopening rebuilds every field from the changed record. A swapped Rückrunde match is not
    // loaded, since the dialog shows only its own Runde.
    Oeffnen(Slot);
}

}  // namespace zemo
