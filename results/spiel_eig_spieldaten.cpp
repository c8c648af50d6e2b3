// The tab "Spieldaten": date, time, teams, game system, walkover and quick score, and the
// postponement fee.

#include "results/spiel_eig.h"

#include <algorithm>
#include <cmath>

#include "core/team_nr_text.h"
#include "core/text.h"
#include "core/wochentag.h"
#include "core/zahlen.h"
#include "results/spiel_eig_intern.h"

namespace zemo {

using namespace spiel_eig_text;
using namespace spiel_eig_intern;

// --- date and time -----------------------------------------------------------------------

double SpielEig::DatumKlemmen(double d) const {
    // Drops the fraction of the date value and holds it within DatumMin to DatumMax, e.g. 45000.7
    // becomes 45000 when that lies in range.
    return std::clamp(std::floor(d), DatumMin, DatumMax);
}

// Shows the weekday with a trailing comma, then walks the named holiday entries in order. The
// first entry whose days hold Datum fills both warning lines: type 1 as holidays, 2 as an event,
// and any other type as a public holiday.
void SpielEig::DatumZeigen() {
    Wochentag = WochentagName(WochentagAbMontag(Datum)) + ",";
    FeiertagArt.clear();
    FeiertagZeile.clear();
    for (const FeiertagDaten& f : a.L().Einstellungen.Feiertage) {
        if (f.Name.leer()) continue;
        const double von = std::floor(f.Von.get());
        // A Bis before Von is raised to Von, so such an entry covers only its first day.
        const double bis = std::max(von, std::floor(f.Bis.get()));
        if (Datum < von || Datum > bis) continue;
        FeiertagArt = f.Typ == 1   ? "Achtung Ferien !"
                      : f.Typ == 2 ? "Achtung Veranstaltung !"
                                   : "Achtung Feiertag !";
        FeiertagZeile = "Diese Paarung und " + f.Name.get() + " liegen auf einem Tag !";
        break;
    }
}

// Any nonzero stored flag loads as true. The match counts as confirmed only when its approval
// value lies after 1 January 2006, the same bound that saving uses.
void SpielEig::FelderLaden(const SpielDaten& m) {
    Verlegt = m.Verlegt != 0;
    VerlegtUnbekannt = m.VerlegtUnbekannt != 0;
    HeimrechtGetauscht = m.HeimrechtGetauscht != 0;
    SpielstaetteGewechselt = m.SpielstaetteGewechselt != 0;
    NichtAngetreten = m.NichtAngetreten != 0;
    Umgewertet = m.Umgewertet != 0;
    Spielbeginn = m.Spielbeginn.get();
    Spielende = m.Spielende.get();
    EinheitTrikotHeim = m.EinheitTrikotHeim != 0;
    EinheitTrikotGast = m.EinheitTrikotGast != 0;
    Spielfeldbanden = m.Spielfeldbanden != 0;
    Zaehlgeraete = m.Zaehlgeraete != 0;
    Bestaetigt = m.Genehmigt.get() > DatumWert(2006, 1, 1);
    BerichtUnterHeim = m.BerichtUnterHeim.get();
    BerichtUnterGast = m.BerichtUnterGast.get();
    BerichtUnterSR = m.BerichtUnterSR.get();
    BerichtAcceptHeim = m.BerichtAcceptHeim.get();
    BerichtAcceptGast = m.BerichtAcceptGast.get();
}

void SpielEig::DatumChange(double datum) {
    Datum = DatumKlemmen(datum);
    DatumZeigen();
}

// Keeps at most five characters; the text is checked only when the box is left or on saving.
void SpielEig::UhrZeitChange(const std::string& text) { UhrZeit = Utf8Anfang(text, 5); }

// An empty time is accepted. Dots become colons, two characters get ":00", four digits get a colon
// after two, and three after one: "19" gives "19:00", "1930" gives "19:30", "9.30" and "930" give
// "9:30".
bool SpielEig::UhrzeitPruefen() {
    if (UhrZeit.empty()) return true;
    std::string s = UhrZeit;
    std::replace(s.begin(), s.end(), '.', ':');
    if (s.size() == 2) s += ":00";
    // Allows at most one colon, and none in a three-character text, so "19:" is refused.
    auto zeichenTest = [](const std::string& t) {
        if (std::count(t.begin(), t.end(), ':') > 1) return false;
        for (char c : t) {
            const bool ziffer = c >= '0' && c <= '9';
            if (!ziffer && !(c == ':' && t.size() != 3)) return false;
        }
        return true;
    };
    bool gueltig = true;
    const std::size_t n = s.size();
    // A colon second from the end leaves one minute digit, as in "19:5", which is refused.
    if (n >= 2 && s[n - 2] == ':') gueltig = false;
    if (gueltig && n == 4 && zeichenTest(s) && s.find(':') == std::string::npos)
        s = s.substr(0, 2) + ":" + s.substr(2);
    if (gueltig && n == 3 && zeichenTest(s)) s = s.substr(0, 1) + ":" + s.substr(1);
    if (s.size() < 3) gueltig = false;
    // Whatever else is left must be digits with at most one ":", or "ab" would be stored
    // as the time "ab:00".
    if (gueltig && !zeichenTest(s)) gueltig = false;
    // A refused time is reported and emptied, and returning false stops the save.
    if (!gueltig) {
        a.benutzer.Meldung(kUhrzeitUngueltig);
        UhrZeit.clear();
        return false;
    }
    UhrZeit = s;
    return true;
}

void SpielEig::UhrZeitExit() { UhrzeitPruefen(); }

// --- teams, system, walkover and quick score ---------------------------------------------

void SpielEig::HeimVrnBoxChange(int index) {
    // Ignored while loading, while the list is disabled, or when the index is out of range.
    if (laden_ || !HeimVrnBox.Enabled || index < 0 || index >= static_cast<int>(TeamItems.size()))
        return;
    if (index != 0 && index == GastIndex) {
        HeimIndex = 0;  // the list changed last goes back to the blank item
    } else {
        HeimIndex = index;
        // In a new pairing the home team brings its usual time and moves the date to its match day
        // in the same week, e.g. a Wednesday with Spieltag 4 becomes that week's Friday.
        if (Modus == SpielEigModus::NeuePaarung && index != 0) {
            const TeamDaten& team = a.L().team(TeamSlot(index));
            UhrZeit = team.Zeit.get();
            Datum = DatumKlemmen(AufSpieltag(Datum, team.Spieltag));
            DatumZeigen();
        }
    }
    letzteTeamListe_ = 1;
    SpeichernSichtbar();
}

void SpielEig::AuswVrnBoxChange(int index) {
    if (laden_ || !AuswVrnBox.Enabled || index < 0 || index >= static_cast<int>(TeamItems.size()))
        return;
    // Taking the home team's item leaves the away list blank; the away team sets no time or date.
    GastIndex = index != 0 && index == HeimIndex ? 0 : index;
    letzteTeamListe_ = 2;
    SpeichernSichtbar();
}

void SpielEig::VarSystemBoxChange(int index) {
    if (laden_ || index < 0 || index >= static_cast<int>(systemNr_.size())) return;
    VarSystemIndex = index;
    SystemLaden(systemNr_[index]);
    if (Slot == 0) return;
    // Another system means other positions: the stored rosters and line-ups no longer fit.
    SpielDaten& m = a.L().spiel(Runde, Slot);
    // Only the first roster and line-up entry of each side is zeroed in the stored match.
    for (int seite = 0; seite < 2; ++seite) {
        m.Einsatz[seite][0] = 0;
        m.Aufstellung[seite][0] = 0;
    }
    if (Modus != SpielEigModus::Voll) return;
    for (int seite = 0; seite < 2; ++seite) {
        // The rosters are rebuilt before the preselection reads the match, and the labels and grid
        // then follow the new positions.
        KaderAufbauen(seite, false);
        Vorauswahl(seite, &m);
    }
    LabelsSetzen();
    Raster.Auswerten();
}

void SpielEig::KampflosBoxChange(int index) {
    // Only walkover choices 0 to 3 are taken.
    if (index < 0 || index > 3) return;
    KampflosIndex = index;
}

void SpielEig::MeldekopfBoxHChange(int index) {
    if (index < 0 || index >= static_cast<int>(MeldekopfItems.size())) return;
    MeldekopfHIndex = index;
    // The note appears only outside loading and once both boxes hold a result.
    if (!laden_ && MeldekopfKomplett())
        a.benutzer.Information("Das Ergebnis wurde auf " + MeldekopfItems[MeldekopfHIndex] + ":" +
                               MeldekopfItems[MeldekopfAIndex] + " gesetzt");
}

void SpielEig::MeldekopfBoxAChange(int index) {
    if (index < 0 || index >= static_cast<int>(MeldekopfItems.size())) return;
    MeldekopfAIndex = index;
    if (!laden_ && MeldekopfKomplett())
        a.benutzer.Information("Das Ergebnis wurde auf " + MeldekopfItems[MeldekopfHIndex] + ":" +
                               MeldekopfItems[MeldekopfAIndex] + " gesetzt");
}

void SpielEig::SpielNrChange(const std::string& text) {
    // Takes at most three characters, and only while the box is enabled.
    if (SpielNrBox.Enabled) SpielNr = Utf8Anfang(text, 3);
}

// --- fee ---------------------------------------------------------------------------------

void SpielEig::GebuehrClick() {
    // Lists the match's teams with VerlegBefreit set to 1, one line each, then opens the panel
    // with the league's fee and the first recipient.
    if (!Gebuehr.Enabled || Slot == 0) return;
    const LigaDaten& liga = a.L();
    const SpielDaten& m = liga.spiel(Runde, Slot);
    std::string befreit;
    for (int t : {int(m.HeimTeam), int(m.GastTeam)}) {
        if (t < 1 || t > kTeams || liga.team(t).VerlegBefreit != 1) continue;
        const TeamDaten& team = liga.team(t);
        befreit += "- " + team.Name.get() + " " + TeamNumeral(liga, team.TeamNr) + "\r";
    }
    if (!befreit.empty())
        a.benutzer.Meldung("Achtung ! Folgende Teams sind von der Gebühr befreit :\r\r" + befreit);
    GebuehrOffen = true;
    GebuehrBetrag = liga.Einstellungen.Gebuehr.get();
    EmpfaengerIndex = 0;
}

// Does nothing while the panel is closed. Otherwise the typed amount becomes the league fee and
// the panel closes; the request carries side 1 for home or 2 for away and a recipient held to 0 or
// 1.
std::optional<GebuehrAnforderung> SpielEig::GebuehrEinfordern(int seite) {
    if (!GebuehrOffen) return std::nullopt;
    a.L().Einstellungen.Gebuehr.set(GebuehrBetrag);
    GebuehrOffen = false;
    return GebuehrAnforderung{Runde, Slot, seite, std::clamp(EmpfaengerIndex, 0, 1)};
}

std::optional<GebuehrAnforderung> SpielEig::VonHeimteamClick() { return GebuehrEinfordern(1); }

std::optional<GebuehrAnforderung> SpielEig::VonAuswaertsteamClick() { return GebuehrEinfordern(2); }

// Cancelling also keeps the typed amount as the league fee.
void SpielEig::GebuehrAbbrechenClick() {
    if (!GebuehrOffen) return;
    a.L().Einstellungen.Gebuehr.set(GebuehrBetrag);
    GebuehrOffen = false;
}

}  // namespace zemo
