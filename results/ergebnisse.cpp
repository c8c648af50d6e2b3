/*
 * Builds the results overview of one half from the league record held by the Anwendung.
 * Aktualisieren first computes Reihenfolge from the sort mode, then fills either the plan rows
 * (PlanAufbauen, with holiday rows placed between dated matches) or the editor rows
 * (EditorAufbauen). PlanErgebnisText builds each row's result column from walkover, status, report
 * file and withdrawal marks. The view handlers set Runde, Editormodus or Sortierung and redraw.
 * Opening a pairing returns a slot for the caller, bulk operations act on the record or hand back
 * a subdialog, and editor edits write straight into the match and rebuild only that row.
 */
#include "results/ergebnisse.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>

#include "core/liga_datei.h"
#include "core/liga_reset.h"
#include "core/team_nr_text.h"
#include "core/wochentag.h"
#include "core/zahlen.h"
#include "results/spiel_status.h"
#include "rules/spielsysteme.h"
#include "schedule/paar_fest.h"
#include "schedule/plan_import.h"
#include "schedule/plan_neu_nummer.h"
#include "teams/teams_check.h"

namespace zemo {
namespace fs = std::filesystem;

namespace {

// Any value other than 1 is named the Rückrunde.
std::string RundenName(int runde) { return runde == 1 ? "Hinrunde" : "Rückrunde"; }

// Team references start at 1, so 0 fails this test just like any number above kTeams.
bool TeamGueltig(int t) { return t >= 1 && t <= kTeams; }

// "dd.mm.yy".
std::string KurzDatum(double datum) {
    const Kalendertag k = Kalender(datum);
    char puffer[32];
    // Day and month are zero-padded to two places, and jahr % 100 keeps only the last two digits
    // of the year, so 2026 prints as 26.
    std::snprintf(puffer, sizeof puffer, "%02d.%02d.%02d", k.tag, k.monat, k.jahr % 100);
    return puffer;
}

// The club's long name with its team number; empty for a reference outside the team slots.
std::string LangerName(const LigaDaten& liga, int t) {
    if (!TeamGueltig(t)) return {};
    const TeamDaten& team = liga.team(t);
    // The plan uses the club's Vereinsname here, while the editor's team list uses the team's
    // Name.
    return MitTeamZusatz(liga, team.Vereinsname.get(), team.TeamNr);
}

// The games a walkover credits under catalogue slot n. Applying a free slot falls back to
// slot 1; the record's system setting is not touched just for showing a result.
int KampflosSpieleVon(const SystemKatalog& katalog, int n) {
    const Spielsystem* s = katalog.system(n);
    if (s == nullptr || !s->belegt()) s = katalog.system(1);
    const int sieg = s->Siegpunkt;
    // A Mindestspiele of 0 counts as unset. With Siegpunkt 8 and Mindestspiele 0 a walkover
    // credits 8 games; with Mindestspiele 10 it credits 10; a Mindestspiele below Siegpunkt is
    // raised to Siegpunkt by the max.
    const int mindest = s->Mindestspiele != 0 ? s->Mindestspiele : sieg;
    return std::max(sieg, mindest);
}

int KampflosSpieleDesSpiels(const Anwendung& a, int runde, int slot) {
    const LigaDaten& L = a.L();
    // A match whose system is 0 has none of its own and takes the league's default system.
    int n = SpielsystemDesSpiels(L, runde, slot);
    if (n == 0) n = L.Einstellungen.Spielsystem;
    return KampflosSpieleVon(a.katalog, n);
}

bool BerichtVorhanden(const Anwendung& a, int runde, int slot) {
    // A record without a usable league name has no report folder of its own.
    if (!SichererLigaName(a.L().Einstellungen.DateiName.roh())) return false;
    std::error_code fehler;
    // The error_code overload keeps a filesystem error from throwing, and any such error counts as
    // no report.
    return fs::exists(BerichtDatei(a.L(), a.pfade, runde, slot), fehler);
}

// Maps the holiday type to the kind shown in the plan's number column; an unknown type gives an
// empty kind.
std::string FeiertagKuerzel(int typ) {
    switch (typ) {
        case 0: return "FT";
        case 1: return "Fe";
        case 2: return "Ve";
        default: return "";
    }
}

// The whole result goes, as the question says: sets, scores and the per-game marks of the old
// pairing must not come back when the new pairing's report is opened.
void ErgebnisLoeschen(SpielDaten& m) {
    m.Status = kStatusNichtGespielt;
    m.Kampflos = 0;
    SpielErgebnisLeeren(m);
}

}  // namespace

// --- free functions ---------------------------------------------------------------------------

std::vector<int> Anzeigereihenfolge(const LigaDaten& liga, int runde, int modus) {
    // The key is a double so that dates, team slots and slot numbers can all share one sort key.
    std::vector<std::pair<double, int>> schluessel;  // key, slot
    for (int s = 1; s <= kSpielSlots; ++s) {
        const SpielDaten& m = liga.spiel(runde, s);
        if (!m.belegt()) continue;
        // kSortSlot and any unrecognised mode keep the slot number as the key, which leaves slot
        // order unchanged.
        double k = s;
        if (modus == kSortDatum) {
            const auto d = TextZuDatum(m.Datum.roh());
            // A match with an unreadable date is dropped from the date order only; the other modes
            // still list it.
            if (!d) continue;
            k = *d;
        } else if (modus == kSortHeim) {
            // Sorting by home or away team orders by team slot number, not by name.
            k = m.HeimTeam;
        } else if (modus == kSortGast) {
            k = m.GastTeam;
        }
        schluessel.emplace_back(k, s);
    }
    // The pairs are pushed in ascending slot order, so stable_sort keeps slot order among equal
    // keys: two matches on the same date show slot 3 before slot 7.
    std::stable_sort(schluessel.begin(), schluessel.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<int> v;
    v.reserve(schluessel.size());
    for (const auto& [k, s] : schluessel) v.push_back(s);
    return v;
}

std::string PlanErgebnisText(const Anwendung& a, int runde, int slot) {
    const LigaDaten& L = a.L();
    const SpielDaten& m = L.spiel(runde, slot);
    std::string text;
    // Kampflos 1 credits the away side, 2 the home side and 3 neither. The credited count comes
    // from the match's own system, so a system crediting 9 games gives "0 : 9 KL" for case 1.
    switch (m.Kampflos) {
        case 1:
            text = "0 : " + std::to_string(KampflosSpieleDesSpiels(a, runde, slot)) + " KL";
            break;
        case 2: text = std::to_string(KampflosSpieleDesSpiels(a, runde, slot)) + " : 0 KL"; break;
        case 3: text = "0 : 0 KL"; break;
        // Without a walkover the status picks the text. Any status not listed here, such as not
        // played, leaves the text empty.
        default: {
            const std::string score =
                std::to_string(m.SpieleHeim) + " : " + std::to_string(m.SpieleGast);
            switch (m.Status) {
                case kStatusKomplett: text = score; break;
                case kStatusAufstellungFehlt: text = "Teamfehler"; break;
                case kStatusUnvollstaendig: text = "Erg.fehler"; break;
                case kStatusAusserhalbSaison: text = "Datum !"; break;
                case kStatusSchnellergebnis: text = score + " MK"; break;
                default: break;
            }
        }
    }
    // The report mark is added even to an empty text, which gives " B".
    if (BerichtVorhanden(a, runde, slot)) text += " B";

    // Both sides are checked, and one withdrawn or struck team marks the whole row.
    bool zurueck = false, gestrichen = false;
    for (const int t : {int(m.HeimTeam), int(m.GastTeam)}) {
        if (!TeamGueltig(t)) continue;
        zurueck = zurueck || L.team(t).Zurueckgezogen != 0;
        gestrichen = gestrichen || L.team(t).Gestrichen != 0;
    }
    // An empty text is replaced by a stand-alone marker; otherwise the short mark is appended.
    // With both flags and no result the text becomes "-Zurück- Gst"; with only a report it becomes
    // " B Zrk Gst".
    if (zurueck) text = text.empty() ? "-Zurück-" : text + " Zrk";
    if (gestrichen) text = text.empty() ? "-Gestri-" : text + " Gst";
    return text;
}

// Holiday rows stop after the name column, giving four columns where match rows have seven.
std::string PlanZeile::Text() const {
    if (Feiertag) return Nummer + "\t" + Wochentag + "\t" + Datum + "\t" + Heim;
    return Nummer + "\t" + Wochentag + "\t" + Datum + "\t" + Uhrzeit + "\t" + Heim + "\t" + Gast +
           "\t" + Ergebnis;
}

// --- the dialog -------------------------------------------------------------------------------

Ergebnisse::Ergebnisse(Anwendung& a) : a(a) {}
Ergebnisse::~Ergebnisse() = default;

// Every occupied match of both halves with an unparseable date gets 1.1.2000, with one message per
// match, before anything is drawn.
void Ergebnisse::FormActivate() {
    LigaDaten& L = a.L();
    for (int h = 1; h <= kRunden; ++h)
        for (int s = 1; s <= kSpielSlots; ++s) {
            SpielDaten& m = L.spiel(h, s);
            if (!m.belegt() || TextZuDatum(m.Datum.roh())) continue;
            m.Datum.set("1.1.2000");
            a.benutzer.Meldung("Spiel Nr. " + std::to_string(s) + " (" + RundenName(h) +
                               ") hat kein gültiges Datum." + "\r" +
                               "Das Datum wird auf den 1.1.2000 gesetzt.");
        }
    // The status check runs after the date repair so that it sees the replaced dates.
    SpielStatusPruefen(a, 1);
    SpielStatusPruefen(a, 2);
    Aktualisieren();
}

// The team list is rebuilt before the editor redraw so that EditorZeileFuer maps teams onto the
// current TeamSlots. The plan view does not use that list and is not redrawn here.
void Ergebnisse::FormShow() {
    TeamListeAufbauen();
    if (Editormodus) Aktualisieren();
}

void Ergebnisse::FormClose() { AutoSpeichern(a); }

// Reihenfolge must be computed first because both builders iterate over it.
void Ergebnisse::Aktualisieren() {
    Reihenfolge = Anzeigereihenfolge(a.L(), Runde, Sortierung);
    LeerTextSichtbar = !RundeHatSpiele(a.L(), Runde);
    if (Editormodus)
        EditorAufbauen();
    else
        PlanAufbauen();
}

// The team list is rebuilt before the redraw so that editor rows are matched against the teams as
// they now stand.
void Ergebnisse::UnterdialogGeschlossen() {
    SpielStatusPruefen(a, Runde);
    TeamListeAufbauen();
    Aktualisieren();
}

void Ergebnisse::TeamListeAufbauen() {
    const LigaDaten& L = a.L();
    TeamListe.clear();
    TeamSlots.clear();
    for (int t = 1; t <= kTeams; ++t) {
        const TeamDaten& team = L.team(t);
        if (!team.belegt()) continue;
        // TeamListe[i] and TeamSlots[i] always describe the same team. EditorZeile.Heim/Gast and
        // TeamAendern's index are positions in these vectors.
        TeamListe.push_back(MitTeamZusatz(L, team.Name.get(), team.TeamNr));
        TeamSlots.push_back(t);
    }
}

void Ergebnisse::PlanAufbauen() {
    const LigaDaten& L = a.L();
    const LigaEinstellungen& e = L.Einstellungen;
    Plan.clear();

    // Each holiday is shown at most once per build.
    std::array<bool, kFeiertage> gezeigt{};
    // vorher holds the date of the previous dated match. Starting at minus infinity lets holidays
    // before the first match appear above it.
    double vorher = -std::numeric_limits<double>::infinity();
    // In the Rückrunde the calendar of the autumn stays out of the plan.
    const double rueckrundenStart = DatumWert(e.Saison.get() + 1, 1, 1);

    for (const int s : Reihenfolge) {
        const SpielDaten& m = L.spiel(Runde, s);
        const auto datum = TextZuDatum(m.Datum.roh());

        // Holiday rows are woven in only in date order, and only before a match whose date can be
        // read.
        if (Sortierung == kSortDatum && datum) {
            for (int i = 0; i < kFeiertage; ++i) {
                const FeiertagDaten& f = e.Feiertage[i];
                if (f.Name.leer() || gezeigt[i]) continue;
                // floor drops any time-of-day fraction so the holiday compares by day.
                const double von = std::floor(f.Von.get());
                // In the Rückrunde a holiday must start strictly after 1 January of the year
                // following the season, so one starting on that day itself is left out.
                if (Runde == 2 && !(von > rueckrundenStart)) continue;
                // A holiday goes before the current match when it starts between the previous
                // match's date and this one, both ends inclusive, so on an equal date it is listed
                // before the match.
                if (!(von >= vorher && von <= *datum)) continue;
                gezeigt[i] = true;
                PlanZeile z;
                z.Feiertag = true;
                z.Nummer = FeiertagKuerzel(f.Typ);
                z.Wochentag = WochentagName(WochentagAbMontag(von));
                z.Datum = KurzDatum(von);
                z.Heim = f.Name.get();
                // Type 1 also shows its end date in brackets after the name.
                if (f.Typ == 1) z.Heim += " (" + KurzDatum(f.Bis.get()) + ")";
                Plan.push_back(std::move(z));
            }
            // vorher only advances on dated matches in date order.
            vorher = *datum;
        }

        PlanZeile z;
        z.slot = s;
        // With numbering on, a stored SpielNr is shown behind the league prefix. A match without
        // one falls back to its computed number marked with "*".
        if (e.SpielNrAnzeigen && !m.SpielNr.leer()) {
            z.Nummer = e.SpielNrPrefix.get() + m.SpielNr.get();
        } else {
            // The Rückrunde continues the Hinrunde numbering: with LetzteHinSpiel 90, Rückrunde
            // slot 4 shows 94.
            z.Nummer = std::to_string(s + (Runde == 2 ? e.LetzteHinSpiel : 0));
            if (e.SpielNrAnzeigen) z.Nummer += "*";
        }
        if (datum) {
            z.Wochentag = WochentagName(WochentagAbMontag(*datum));
            z.Datum = KurzDatum(*datum);
        } else {
            // An unreadable date is shown as stored, with an empty weekday.
            z.Datum = m.Datum.get();
        }
        // The marks are appended in a fixed order and match the legend in kErgebnisseHilfe.
        if (m.Verlegt) z.Datum += " v";
        if (m.VerlegtUnbekannt) z.Datum += " u";
        if (m.SpielstaetteGewechselt) z.Datum += " h";
        if (m.HeimrechtGetauscht) z.Datum += " t";
        if (m.NichtAngetreten) z.Datum += " na";
        if (m.Umgewertet) z.Datum += " uw";
        z.Uhrzeit = m.Uhrzeit.get();
        z.Heim = LangerName(L, m.HeimTeam);
        // The away column starts with a dash so the row reads home - away.
        z.Gast = "-    " + LangerName(L, m.GastTeam);
        z.Ergebnis = PlanErgebnisText(a, Runde, s);
        Plan.push_back(std::move(z));
    }
}

// Builds one row from the record. It is used both for the full build and after each edit, so a row
// always shows what the record now holds.
EditorZeile Ergebnisse::EditorZeileFuer(int slot) const {
    const SpielDaten& m = a.L().spiel(Runde, slot);
    EditorZeile z;
    z.slot = slot;
    z.SpielNr = m.SpielNr.get();
    // With an unreadable date, Datum stays 0 and DatumGueltig stays false.
    if (const auto d = TextZuDatum(m.Datum.roh())) {
        z.Datum = *d;
        z.DatumGueltig = true;
        z.DatumText = WochentagName(WochentagAbMontag(*d)) + ", " + KurzDatum(*d);
    }
    z.Uhrzeit = m.Uhrzeit.get();
    // Heim and Gast stay -1 when the match's team is not among the occupied teams in TeamSlots.
    for (std::size_t i = 0; i < TeamSlots.size(); ++i) {
        if (TeamSlots[i] == m.HeimTeam) z.Heim = int(i);
        if (TeamSlots[i] == m.GastTeam) z.Gast = int(i);
    }
    z.Ergebnis = PlanErgebnisText(a, Runde, slot);
    if (z.Ergebnis.empty()) z.Ergebnis = " - : -";
    return z;
}

void Ergebnisse::EditorAufbauen() {
    Editor.clear();
    // Progress counts against kSpielSlots, and the last call sets it to full whatever number of
    // rows was built.
    a.benutzer.Fortschritt(0, kSpielSlots);
    int i = 0;
    for (const int s : Reihenfolge) {
        Editor.push_back(EditorZeileFuer(s));
        a.benutzer.Fortschritt(++i, kSpielSlots);
    }
    a.benutzer.Fortschritt(kSpielSlots, kSpielSlots);
}

// --- half, view, sort -------------------------------------------------------------------------

void Ergebnisse::HinrundeClick() {
    // These view handlers each set one field and redraw; none of them changes the record.
    Runde = 1;
    Aktualisieren();
}
void Ergebnisse::RueckrundeClick() {
    Runde = 2;
    Aktualisieren();
}
void Ergebnisse::PlanansichtClick() {
    Editormodus = false;
    Aktualisieren();
}
void Ergebnisse::EditormodusClick() {
    Editormodus = true;
    Aktualisieren();
}
void Ergebnisse::SpielSortClick() {
    Sortierung = kSortSlot;
    Aktualisieren();
}
void Ergebnisse::DatumSortClick() {
    Sortierung = kSortDatum;
    Aktualisieren();
}
void Ergebnisse::HeimvereinSortClick() {
    Sortierung = kSortHeim;
    Aktualisieren();
}
void Ergebnisse::GastvereinSortClick() {
    Sortierung = kSortGast;
    Aktualisieren();
}

// --- opening a pairing ------------------------------------------------------------------------

std::optional<int> Ergebnisse::PlanZeileClick(int zeile) {
    // Holiday rows and out-of-range rows open nothing.
    if (zeile < 0 || zeile >= int(Plan.size()) || Plan[zeile].Feiertag) return std::nullopt;
    return Oeffnen(Plan[zeile].slot);
}

// Returns the slot to open, or nullopt when the user chose instead to delete the matches of a
// withdrawn or struck team.
std::optional<int> Ergebnisse::Oeffnen(int slot) {
    LigaDaten& L = a.L();
    // AktuellesSpiel is set even when the pairing is not opened in the end.
    AktuellesSpiel = slot;
    const SpielDaten& m = L.spiel(Runde, slot);
    int raus = 0;
    // The home side is checked first, and only the first withdrawn or struck side is offered for
    // deletion.
    for (const int t : {int(m.HeimTeam), int(m.GastTeam)})
        if (raus == 0 && TeamGueltig(t) && (L.team(t).Zurueckgezogen || L.team(t).Gestrichen))
            raus = t;
    // Answering no opens the pairing as usual.
    if (raus != 0 && a.benutzer.Frage("Der Verein " + L.team(raus).Vereinsname.get() +
                                          " wurde vom Spielberieb zurückgezogen." + "\r" +
                                          "Sollen alle Spiele des Vereins gelöscht werden ?",
                                      Knoepfe::JaNein) == Antwort::Ja) {
        // Whole slots are emptied, as the team dialog does: a later pairing in a freed slot
        // must not inherit the old line-ups, result or report text.
        for (int s = 1; s <= kSpielSlots; ++s) {
            const SpielDaten& x = L.spiel(Runde, s);
            // Only matches of the current half are reset; the other half keeps that team's
            // matches.
            if (x.belegt() && (x.HeimTeam == raus || x.GastTeam == raus))
                SpielZuruecksetzen(L, a.pfade, Runde, s);
        }
        Aktualisieren();
        return std::nullopt;
    }
    return slot;
}

std::optional<int> Ergebnisse::NeuePaarungClick() {
    // Clearing AktuellesSpiel keeps an earlier match from staying current while a new pairing is
    // entered.
    AktuellesSpiel = 0;
    return 0;
}

// --- bulk operations --------------------------------------------------------------------------

std::unique_ptr<PaarFest> Ergebnisse::PlanGenerierenClick() {
    return PlanAutomatischGenerieren(a, Runde);
}

void Ergebnisse::AlleLoeschenClick() {
    LigaDaten& L = a.L();
    // An empty half asks nothing.
    if (!RundeHatSpiele(L, Runde)) return;
    if (a.benutzer.Frage(
            "Sollen wirklich alle Paarungen der " + RundenName(Runde) + " gelöscht werden ?",
            Knoepfe::JaNein) != Antwort::Ja)
        return;
    // Every slot of the half is reset, occupied or not.
    for (int s = 1; s <= kSpielSlots; ++s) SpielZuruecksetzen(L, a.pfade, Runde, s);
    Aktualisieren();
}

std::unique_ptr<PlanNeuNummerForm> Ergebnisse::NeuNumerierenClick() {
    auto dialog = PaarungenNeuNumerieren(a, Runde);
    // Without a returned dialog there is nothing to wait for, so the view is redrawn at once.
    if (!dialog) Aktualisieren();
    return dialog;
}

std::unique_ptr<PlanImportForm> Ergebnisse::ImportierenClick() {
    return std::make_unique<PlanImportForm>(a, Runde);
}

std::unique_ptr<TeamsCheck> Ergebnisse::TeamcheckClick() { return std::make_unique<TeamsCheck>(a); }

void Ergebnisse::HilfeClick() { a.benutzer.Information(kErgebnisseHilfe); }

// --- editor rows ------------------------------------------------------------------------------

void Ergebnisse::SpielNrChange(int zeile, const std::string& text) {
    if (zeile < 0 || zeile >= int(Editor.size())) return;
    a.L().spiel(Runde, Editor[zeile].slot).SpielNr.set(text);
    // The row reads the value back from the record, so it shows what the setter kept, which may
    // differ from the typed text.
    Editor[zeile].SpielNr = a.L().spiel(Runde, Editor[zeile].slot).SpielNr.get();
}

void Ergebnisse::DatumChange(int zeile, double datum) {
    if (zeile < 0 || zeile >= int(Editor.size())) return;
    a.L().spiel(Runde, Editor[zeile].slot).Datum.set(DatumText(datum));
    // The whole row is rebuilt so that the weekday text and DatumGueltig follow the new date.
    Editor[zeile] = EditorZeileFuer(Editor[zeile].slot);
}

void Ergebnisse::UhrzeitChange(int zeile, const std::string& text) {
    if (zeile < 0 || zeile >= int(Editor.size())) return;
    a.L().spiel(Runde, Editor[zeile].slot).Uhrzeit.set(text);
    Editor[zeile].Uhrzeit = a.L().spiel(Runde, Editor[zeile].slot).Uhrzeit.get();
}

void Ergebnisse::HeimChange(int zeile, int index) { TeamAendern(zeile, index, true); }
void Ergebnisse::GastChange(int zeile, int index) { TeamAendern(zeile, index, false); }

void Ergebnisse::TeamAendern(int zeile, int index, bool heim) {
    if (zeile < 0 || zeile >= int(Editor.size())) return;
    const int slot = Editor[zeile].slot;
    SpielDaten& m = a.L().spiel(Runde, slot);
    // An out-of-range index, or picking the team already set, only puts the row's selectors back.
    if (index < 0 || index >= int(TeamSlots.size()) ||
        TeamSlots[index] == (heim ? m.HeimTeam : m.GastTeam)) {
        Editor[zeile] = EditorZeileFuer(slot);
        return;
    }
    // A result is only discarded after confirmation. For a match that is not played or out of
    // season the team changes without asking, but the result fields are still cleared.
    if (m.Status != kStatusNichtGespielt && m.Status != kStatusAusserhalbSaison &&
        a.benutzer.Frage("Achtung ! Das Spielergebnis wird gelöscht !", Knoepfe::OkAbbrechen) !=
            Antwort::Ok) {
        Editor[zeile] = EditorZeileFuer(slot);  // the selector goes back
        return;
    }
    (heim ? m.HeimTeam : m.GastTeam) = u8(TeamSlots[index]);
    ErgebnisLoeschen(m);
    Editor[zeile] = EditorZeileFuer(slot);
}

std::optional<int> Ergebnisse::ErgebnisClick(int zeile) {
    if (zeile < 0 || zeile >= int(Editor.size())) return std::nullopt;
    // Unlike PlanZeileClick, this opens the row's slot without the question about withdrawn or
    // struck teams.
    AktuellesSpiel = Editor[zeile].slot;
    return AktuellesSpiel;
}

}  // namespace zemo
