/*
 * Keeps the league's calendar of holidays, holiday periods and events in the fixed array
 * Einstellungen.Feiertage, where an entry counts as used only while its name is not empty. The
 * free functions compute Easter, count used entries, sort used entries to the front by start date,
 * and fill the array with generated holidays. FeiertagForm is the dialog over that same array:
 * Liste and eintrag_ are kept in step, one display line per used entry together with its array
 * index. Every change to the array is followed by ListeAufbauen and then Anzeigen, so the lines,
 * the selection and the button states match the stored data again.
 */
#include "schedule/feiertage.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/liga_datei.h"
#include "core/text.h"
#include "core/wochentag.h"
#include "core/zahlen.h"
#include "schedule/plan_erstellen.h"

namespace zemo {

// Worked example for 2025: a=11, b=1, c=2, d=(209+24)%30=23, e=(2+8+138+5)%7=6, tag=22+23+6=51,
// which is past 31, so April 51-31=20 is returned.
double Ostersonntag(int jahr) {
    // M and N are the fixed Gauss constants for the years the header names; other centuries would
    // need other values.
    constexpr int M = 24, N = 5;
    const int a = jahr % 19, b = jahr % 4, c = jahr % 7;
    const int d = (19 * a + M) % 30;
    const int e = (2 * b + 4 * c + 6 * d + N) % 7;
    // Example for 2024: a=10, b=0, c=1, d=4, e=5, so tag=31 and the result is 31 March.
    int tag = 22 + d + e;  // in March, beyond 31 into April
    if (tag > 31) {
        int april = tag - 31;
        // Gauss's exception: a computed 26 April is taken back one week to 19 April.
        if (april == 26) april = 19;
        // The second exception: 25 April with d=28, e=6 and a>10 is moved to 18 April.
        if (april == 25 && d == 28 && e == 6 && a > 10) april = 18;
        return DatumWert(jahr, 4, april);
    }
    return DatumWert(jahr, 3, tag);
}

// Counts every named entry wherever it sits in the array, so the result stays correct even when
// the array is unsorted or has gaps.
int FeiertageBelegt(const LigaDaten& liga) {
    int n = 0;
    for (const auto& f : liga.Einstellungen.Feiertage) n += f.Name.leer() ? 0 : 1;
    return n;
}

void FeiertageSortieren(LigaDaten& liga) {
    auto& f = liga.Einstellungen.Feiertage;
    // stable_sort keeps entries with the same start day in their previous relative order.
    std::stable_sort(std::begin(f), std::end(f),
                     [](const FeiertagDaten& x, const FeiertagDaten& y) {
                         // When exactly one of the two entries is empty, the used one sorts first.
                         if (x.Name.leer() != y.Name.leer()) return !x.Name.leer();
                         // Two empty entries compare equal, so the unused tail keeps its order.
                         if (x.Name.leer()) return false;
                         return x.Von.get() < y.Von.get();
                     });
}

namespace {

// Resets all four fields, so an emptied slot matches an untouched one in both the display and the
// count.
void EintragLeeren(FeiertagDaten& f) {
    f.Typ = 0;
    f.Von.set(0);
    f.Bis.set(0);
    f.Name.leeren();
}

// The Sunday on or before a date.
double SonntagBis(double datum) { return datum - (WochentagAbMontag(datum) + 1) % 7; }

// The membership test for the state lists in FeiertageGenerieren.
bool LandIn(int land, std::initializer_list<int> laender) {
    return std::find(laender.begin(), laender.end(), land) != laender.end();
}

// An unknown type gets no prefix; the line is still shown.
std::string Praefix(int typ) {
    switch (typ) {
        case kFeiertag: return "FT ";
        case kFerien: return "Fe ";
        case kVeranstaltung: return "Ve ";
        default: return "";
    }
}

}  // namespace

// Season S runs from autumn of S into S+1. Autumn and winter dates therefore use S, and spring and
// summer dates, including Easter, use S+1.
void FeiertageGenerieren(LigaDaten& liga, int S, int land) {
    auto& liste = liga.Einstellungen.Feiertage;
    // Every slot is emptied first, so no older entry survives between the generated ones.
    for (auto& f : liste) EintragLeeren(f);
    int n = 0;
    const auto neu = [&](const char* name, double datum) {
        // Once the array is full, further holidays are dropped without a message.
        if (n >= kFeiertage) return;
        FeiertagDaten& f = liste[n++];
        f.Typ = kFeiertag;
        f.Von.set(datum);
        f.Bis.set(datum);
        f.Name.set(name);
    };
    const double E = Ostersonntag(S + 1);
    // The Sunday on or before 24 December is the fourth Advent; the other Advent Sundays and the
    // November Sundays are counted back from it in whole weeks.
    const double A = SonntagBis(DatumWert(S, 12, 24));
    const double rosenmontag = [&] {
        const double t = E - 45;
        // E-45 is a Thursday, because E is a Sunday and E-3 is a Thursday. Its weekday index from
        // Monday is 3, so the result is E-48, the Monday.
        return t - WochentagAbMontag(t);
    }();
    // The Sunday on or before 30 April plus 14 days is the second Sunday of May.
    double muttertag = SonntagBis(DatumWert(S + 1, 4, 30)) + 14;
    // When that Sunday falls on Pentecost (E+49), the entry moves one week earlier.
    if (muttertag == E + 49) muttertag -= 7;
    const double oktober1 = DatumWert(S, 10, 1);
    // Adds the days up to weekday 6 (Sunday, counted from Monday), giving the first Sunday in
    // October. If 1 October is itself a Sunday, it is used.
    const double erntedank = oktober1 + (6 - WochentagAbMontag(oktober1));

    neu("Mariä Lichtmeß", DatumWert(S + 1, 2, 2));
    neu("Valentinstag", DatumWert(S + 1, 2, 14));
    neu("Rosenmontag", rosenmontag);
    neu("Fastnacht", rosenmontag + 1);
    neu("Aschermittwoch", rosenmontag + 2);
    neu("Mariä Verkündigung", DatumWert(S + 1, 3, 25));
    neu("Palmsonntag", E - 7);
    neu("Gründonnerstag", E - 3);
    neu("Muttertag", muttertag);
    neu("Peter und Paul", DatumWert(S + 1, 6, 29));
    neu("Mariä Geburt", DatumWert(S, 9, 8));
    neu("Erntedankfest", erntedank);
    neu("Mariä Empfängnis", DatumWert(S, 12, 8));
    neu("Silvester", DatumWert(S, 12, 31));
    neu("1. Advent", A - 21);
    neu("2. Advent", A - 14);
    neu("3. Advent", A - 7);
    neu("4. Advent", A);
    neu("Heiligabend", DatumWert(S, 12, 24));
    neu("Neujahr", DatumWert(S + 1, 1, 1));
    neu("Maifeiertag", DatumWert(S + 1, 5, 1));
    neu("Tag der deutschen Einheit", DatumWert(S, 10, 3));
    neu("Allerheiligen", DatumWert(S, 11, 1));
    // Five weeks before the fourth Advent is Volkstrauertag, four weeks before is Totensonntag,
    // and the Wednesday before Totensonntag is A-32.
    neu("Totensonntag", A - 28);
    if (land == 12) neu("Buß- und Bettag", A - 32);
    neu("Volkstrauertag", A - 35);
    neu("1. Weihnachtstag", DatumWert(S, 12, 25));
    neu("2. Weihnachtstag", DatumWert(S, 12, 26));
    neu("Karfreitag", E - 2);
    neu("Ostersonntag", E);
    neu("Ostermontag", E + 1);
    neu("Christi Himmelfahrt", E + 39);
    neu("Pfingstsonntag", E + 49);
    neu("Pfingstmontag", E + 50);
    // These entries are added only for the listed state-box items; item 16 ("Für alle gültig") is
    // in none of the lists.
    if (LandIn(land, {0, 1, 9, 10, 11, 12, 15})) neu("Fronleichnam", E + 60);
    if (LandIn(land, {0, 1, 13})) neu("Heilige 3 Könige", DatumWert(S + 1, 1, 6));
    if (LandIn(land, {1, 11})) neu("Mariä Himmelfahrt", DatumWert(S, 8, 15));
    if (LandIn(land, {3, 7, 12, 13, 15})) neu("Reformationstag", DatumWert(S, 10, 31));
    // The entries are written in a fixed order, not by date, so they are sorted here.
    FeiertageSortieren(liga);
}

std::string FeiertageZeile(const LigaDaten& liga) {
    const int n = FeiertageBelegt(liga);
    return n == 0 ? "- Keine Einträge vorhanden -" : std::to_string(n) + " Einträge vorhanden";
}

// --- the dialog ------------------------------------------------------------------------------

FeiertagForm::FeiertagForm(Anwendung& a) : a_(a) {
    // Order matters: Anzeigen reads eintrag_, which ListeAufbauen fills.
    ListeAufbauen();
    Leeren();
    Anzeigen();
}

void FeiertagForm::ListeAufbauen() {
    Liste.clear();
    eintrag_.clear();
    const auto& liste = a_.L().Einstellungen.Feiertage;
    // Slots are walked in array order, so line z belongs to entry eintrag_[z]. After a sort, this
    // is also date order.
    for (int i = 0; i < kFeiertage; ++i) {
        const FeiertagDaten& f = liste[i];
        if (f.Name.leer()) continue;
        std::string zeile = Praefix(f.Typ) + DatumText(f.Von.get()) + " - " + f.Name.get();
        // Only a holiday period shows its end date; single days store Bis equal to Von.
        if (f.Typ == kFerien) zeile += " - " + DatumText(f.Bis.get());
        Liste.push_back(zeile);
        eintrag_.push_back(i);
    }
    // New entries are allowed only while a free slot exists; "delete all" is enabled only when
    // something is stored.
    const int belegt = FeiertageBelegt(a_.L());
    NeuerEintragAktiv = belegt < kFeiertage;
    AlleLoeschenAktiv = belegt > 0;
    // A selection left past the end of a shorter list is dropped.
    if (Auswahl >= static_cast<int>(Liste.size())) Auswahl = -1;
}

void FeiertagForm::Leeren() {
    Name.clear();
    Startdatum = Endedatum = a_.uhr.heute();
}

// The selected entry's fields, or empty ones.
void FeiertagForm::Anzeigen() {
    // Auswahl indexes Liste, so it must be -1 or a valid line, which ListeAufbauen and ListeClick
    // ensure.
    if (Auswahl >= 0) {
        const FeiertagDaten& f = a_.L().Einstellungen.Feiertage[eintrag_[Auswahl]];
        Name = f.Name.get();
        // A stored type above kVeranstaltung is shown as a holiday, so the type box always gets an
        // item in range.
        Typ = f.Typ <= kVeranstaltung ? int(f.Typ) : int(kFeiertag);
        Startdatum = f.Von.get();
        Endedatum = f.Bis.get();
        LoeschenAktiv = true;
    } else {
        Leeren();
        LoeschenAktiv = false;
    }
    // In the else branch the type is left as it was, so the end-date field follows the last type
    // shown.
    EndedatumSichtbar = Typ != kFeiertag;
    // Showing an entry is not a change, so saving stays off until a field is edited.
    SpeichernAktiv = false;
}

void FeiertagForm::SpeichernPruefen() {
    // Needs at least 3 UTF-8 characters. A new entry (Auswahl < 0) also needs a free slot; editing
    // a selected entry never does.
    SpeichernAktiv =
        Utf8Laenge(Name) >= 3 && !(Auswahl < 0 && FeiertageBelegt(a_.L()) >= kFeiertage);
}

void FeiertagForm::ListeClick(int zeile) {
    // A click outside the list, for example -1, clears the selection.
    Auswahl = zeile >= 0 && zeile < static_cast<int>(Liste.size()) ? zeile : -1;
    Anzeigen();
}

void FeiertagForm::NameChange(const std::string& text) {
    Name = text;
    SpeichernPruefen();
}

void FeiertagForm::TypChange(int typ) {
    // The value is clamped to the three FeiertagTyp values.
    Typ = std::clamp(typ, 0, 2);
    EndedatumSichtbar = Typ != kFeiertag;
    SpeichernPruefen();
}

void FeiertagForm::StartdatumChange(double datum) {
    Startdatum = datum;
    // Keeps Startdatum <= Endedatum by pushing the end along. Example: start moved to the 10th
    // while the end is the 5th makes the end the 10th.
    if (Startdatum > Endedatum) Endedatum = Startdatum;
    SpeichernPruefen();
}

void FeiertagForm::EndedatumChange(double datum) {
    Endedatum = datum;
    // The mirror rule: an end before the start pulls the start back.
    if (Endedatum < Startdatum) Startdatum = Endedatum;
    SpeichernPruefen();
}

void FeiertagForm::NeuerEintragClick() {
    Auswahl = -1;
    Leeren();
    // A new entry starts as a holiday period, with the end date visible.
    Typ = kFerien;
    EndedatumSichtbar = true;
    LoeschenAktiv = false;
    SpeichernAktiv = false;
}

void FeiertagForm::SpeichernClick() {
    // Rechecked here so that a save request without a valid name or a free slot does nothing.
    SpeichernPruefen();
    if (!SpeichernAktiv) return;
    auto& liste = a_.L().Einstellungen.Feiertage;
    // An edit overwrites the selected entry's own slot; a new entry takes the first empty slot.
    int ziel = Auswahl >= 0 ? eintrag_[Auswahl] : -1;
    for (int i = 0; ziel < 0 && i < kFeiertage; ++i)
        if (liste[i].Name.leer()) ziel = i;
    if (ziel < 0) return;
    FeiertagDaten& f = liste[ziel];
    f.Name.set(Name);
    f.Typ = u8(Typ);
    f.Von.set(Startdatum);
    // Only a holiday period keeps a separate end; holidays and events store Bis = Von.
    f.Bis.set(Typ == kFerien ? Endedatum : Startdatum);
    // The name is read back as stored, so the search below compares it against what the field
    // actually holds.
    const std::string gespeichert = f.Name.get();
    // Sorting moves entries, so the old Auswahl and eintrag_ no longer fit and are rebuilt.
    FeiertageSortieren(a_.L());
    Auswahl = -1;
    ListeAufbauen();
    for (std::size_t z = 0; z < eintrag_.size(); ++z) {
        const FeiertagDaten& e = liste[eintrag_[z]];
        // The saved entry is found again by name and start day. If two entries share both, the
        // first line is selected.
        if (e.Name.get() == gespeichert && e.Von.get() == Startdatum) {
            Auswahl = static_cast<int>(z);
            break;
        }
    }
    Anzeigen();
}

void FeiertagForm::LoeschenClick() {
    if (Auswahl < 0) return;
    if (a_.benutzer.Frage("Sollen der Eintrag wirklich gelöscht werden ?", Knoepfe::JaNein,
                          MeldungsArt::Warnung) != Antwort::Ja)
        return;
    auto& liste = a_.L().Einstellungen.Feiertage;
    // Later entries move down one slot each, which closes the gap left by the deleted entry.
    for (int i = eintrag_[Auswahl]; i + 1 < kFeiertage; ++i) liste[i] = liste[i + 1];
    // The last slot would otherwise still hold a copy of its neighbour.
    EintragLeeren(liste[kFeiertage - 1]);
    const int vorher = Auswahl - 1;
    ListeAufbauen();
    Auswahl = vorher < static_cast<int>(Liste.size()) ? vorher : -1;
    Anzeigen();
}

void FeiertagForm::AlleLoeschenClick() {
    if (a_.benutzer.Frage("Sollen wirklich alle Einträge gelöscht werden ?", Knoepfe::JaNein,
                          MeldungsArt::Warnung) != Antwort::Ja)
        return;
    // Empties every slot without sorting, since all slots are then alike.
    for (auto& f : a_.L().Einstellungen.Feiertage) EintragLeeren(f);
    Auswahl = -1;
    ListeAufbauen();
    Anzeigen();
}

void FeiertagForm::GenerierenClick() {
    const int S = a_.L().Einstellungen.Saison.get();
    if (a_.benutzer.Frage("Sollen die Feiertage für " + std::to_string(S) + "/" +
                              std::to_string(S + 1) + " neu generiert werden ?" + "\r" +
                              "Alle existierenden Daten werden gelöscht.",
                          Knoepfe::JaNein, MeldungsArt::Warnung) != Antwort::Ja)
        return;
    // The state-box item is clamped to the 17 entries of kBundeslaender before generating.
    FeiertageGenerieren(a_.L(), S, std::clamp(Land, 0, 16));
    Auswahl = -1;
    ListeAufbauen();
    Anzeigen();
}

namespace {
// A calendar from outside is taken only when every used entry is one the dialogs could have
// written: a known type and real dates.
bool KalenderLesbar(const LigaDaten& quelle) {
    // Entries with dates outside 1900-01-01..9999-12-31, or with dates that are not finite, reject
    // the whole file.
    const double min = DatumWert(1900, 1, 1), max = DatumWert(9999, 12, 31);
    for (const auto& f : quelle.Einstellungen.Feiertage) {
        if (f.Name.leer()) continue;
        const double von = f.Von.get(), bis = f.Bis.get();
        // The type range and the dates are checked only for named entries; empty slots may hold
        // anything.
        if (f.Typ > kVeranstaltung || !std::isfinite(von) || !std::isfinite(bis) || von < min ||
            von > max || bis < min || bis > max)
            return false;
    }
    return true;
}
}  // namespace

void FeiertagForm::ImportierenClick() {
    if (a_.benutzer.Frage("Wollen Sie die Feiertage aus einer\randeren Liga importieren ?",
                          Knoepfe::JaNein) != Antwort::Ja)
        return;
    const auto datei =
        a_.benutzer.DateiOeffnen(a_.pfade.ProgrammPfad / "Files", "*.Lga (Liga Datei)|*.Lga");
    if (!datei) return;
    // The source is read into a separate object, so a failed read or check leaves the current
    // calendar untouched.
    auto quelle = std::make_unique<LigaDaten>();
    if (LigaDateiLesen(*datei, *quelle) != Lesestatus::Ok || !KalenderLesbar(*quelle)) {
        a_.benutzer.Meldung("Die Datei konnte nicht geladen werden !");
        return;
    }
    auto& liste = a_.L().Einstellungen.Feiertage;
    // All slots are copied, including empty ones, so the whole previous calendar is replaced.
    std::copy(std::begin(quelle->Einstellungen.Feiertage),
              std::end(quelle->Einstellungen.Feiertage), std::begin(liste));
    // As after loading a league: a single day has no end of its own.
    for (auto& f : liste)
        if (f.Typ == kFeiertag || f.Typ == kVeranstaltung) f.Bis.set(f.Von.get());
    // The source's order is not relied on; sorting restores used-first date order.
    FeiertageSortieren(a_.L());
    Auswahl = -1;
    ListeAufbauen();
    Anzeigen();
    a_.benutzer.Meldung("Die Daten wurden erfolgreich importiert !");
}

// The dialog only marks itself closed; the caller shows the returned line.
std::string FeiertagForm::ZurueckClick() {
    Geschlossen = true;
    return FeiertageZeile(a_.L());
}

}  // namespace zemo
