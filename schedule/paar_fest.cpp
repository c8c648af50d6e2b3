/*
 * Opens the automatic schedule generation for one half of the season. PlanAutomatischGenerieren
 * checks the team count and asks before existing matches are lost; it then creates PaarFest, which
 * gathers the fixed first-day pairing, the matrix file, the match numbering and the start week.
 * ZurueckClick checks these inputs, saves the matrix choice in the league settings, reads and
 * checks the matrix for the current team count, and passes everything on as an AutoPaarungStart to
 * the AutoPaarung dialog it returns. Geschlossen, set on every path that ends the dialog, makes
 * later calls return nothing.
 */
#include "schedule/paar_fest.h"

#include <algorithm>

#include "core/team_nr_text.h"
#include "core/text.h"
#include "core/zahlen.h"
#include "schedule/plan_erstellen.h"
#include "schedule/plan_neu_nummer.h"
#include "schedule/team_zusatz.h"

namespace zemo {

std::unique_ptr<PaarFest> PlanAutomatischGenerieren(Anwendung& a, int runde) {
    // Fewer than 3 occupied teams cannot be scheduled, so nothing opens.
    if (plan::BelegteTeams(a.L()) < 3) {
        a.benutzer.Meldung(kZuWenigTeams);
        return nullptr;
    }
    // runde 1 is the Hinrunde, any other value the Rückrunde. The question is asked only when the
    // half already holds matches.
    if (RundeHatSpiele(a.L(), runde) &&
        a.benutzer.Frage(std::string("Achtung alles bisherigen Spiele der ") +
                             (runde == 1 ? "Hinrunde" : "Rückrunde") + " werden gelöscht !" + "\r" +
                             "Trotzdem weiter ??",
                         Knoepfe::JaNein) != Antwort::Ja)
        return nullptr;
    return std::make_unique<PaarFest>(a, runde);
}

// The constructor shows no fixed pairing by default (NeinClick).
PaarFest::PaarFest(Anwendung& a, int runde) : a_(a), runde_(runde) {
    const LigaDaten& L = a_.L();
    const auto& e = L.Einstellungen;

    NeinClick();
    // Item 0 of both team boxes is the blank choice, mapped to slot 0, which means no team.
    TeamListe.push_back("");
    teamSlots_.push_back(0);
    for (int t = 1; t <= kTeams; ++t) {
        const TeamDaten& team = L.team(t);
        if (!team.belegt()) continue;
        // The team's name plus its numeral (from the name of TeamNumeralAbZwei); teamSlots_
        // records the slot for the same box index.
        TeamListe.push_back(team.Name.get() + " " + TeamNumeralAbZwei(L, team.TeamNr));
        teamSlots_.push_back(t);
    }

    Prefix = e.SpielNrPrefix.get();
    Nummern.einstellen(e.SpielNrAnzeigen != 0);

    const int saison = e.Saison.get();
    // The start week may lie anywhere from 1 January of the season year to 31 December of the next
    // year.
    StartwocheMin = DatumWert(saison, 1, 1);
    StartwocheMax = DatumWert(saison + 1, 12, 31);
    // The default is 15 September for the Hinrunde and 15 January of the following year for the
    // Rückrunde.
    Startwoche = runde_ == 1 ? DatumWert(saison, 9, 15) : DatumWert(saison + 1, 1, 15);

    // MatrixNamen and matrizen_ are filled from the same list, so an index is valid in both.
    matrizen_ = MatrixListe(a_.pfade.Pfad_Files);
    for (const auto& m : matrizen_) MatrixNamen.push_back(m.name);
    if (MatrixNamen.empty()) {
        a_.benutzer.Meldung(
            "Es wurde keine Matrix gefunden ! Der Plan kann so nicht erstellt werden.");
        // Returning here leaves MatrixIndex at -1; Timer1Timer then closes the dialog.
        SchliessTimer = true;
        return;
    }
    MatrixIndex = 0;
    // The stored file name and each listed name are compared in lower-case CP1252, so differences
    // in letter case still match. Without a match, the first matrix stays chosen.
    const std::string gewaehlt = KleinCp1252(e.MatrixDatei.roh());
    for (std::size_t i = 0; i < MatrixNamen.size(); ++i)
        if (KleinCp1252(Utf8ZuCp1252(MatrixNamen[i])) == gewaehlt) {
            MatrixIndex = static_cast<int>(i);
            break;
        }
}

// Acts once: the flag is cleared, so later ticks do nothing.
void PaarFest::Timer1Timer() {
    if (!SchliessTimer) return;
    SchliessTimer = false;
    Geschlossen = true;
}

void PaarFest::NeinClick() {
    FestJa = false;
    TeamBoxenAktiv = false;
    FestHeim = FestGast = 0;
}

void PaarFest::JaClick() {
    FestJa = true;
    TeamBoxenAktiv = true;
}

void PaarFest::StartwocheSetzen(double datum) {
    Startwoche = std::clamp(datum, StartwocheMin, StartwocheMax);
}

void PaarFest::HilfeFestClick() { a_.benutzer.Information(kFestHilfe); }
void PaarFest::HilfeNummerClick() { a_.benutzer.Information(kNummernHilfe); }

std::unique_ptr<AutoPaarung> PaarFest::ZurueckClick() {
    // After the dialog has closed, for example because no matrix was found, continuing does
    // nothing.
    if (Geschlossen) return nullptr;
    LigaDaten& L = a_.L();
    FestHeim = FestGast = 0;
    if (FestJa) {
        const int anzahl = static_cast<int>(teamSlots_.size());
        // Box index 0 is the blank item, so both choices must be 1..anzahl-1 and differ; otherwise
        // the dialog stays open.
        const bool gueltig = Team1 > 0 && Team2 > 0 && Team1 < anzahl && Team2 < anzahl;
        if (!gueltig || Team1 == Team2) {
            a_.benutzer.Meldung("Bitte wählen Sie 2 Vereine aus oder klicken auf \"Nein\" !");
            return nullptr;
        }
        // Box indices are turned into team slots, because the generation works with slots.
        FestHeim = teamSlots_[Team1];
        FestGast = teamSlots_[Team2];
    }

    SpielNrVorgabe nummern;
    // A numbering start the fields cannot give back keeps the dialog open with a message.
    if (Nummern.aktiv) {
        const auto v = Nummern.vorgabe();
        if (!v) {
            a_.benutzer.Meldung(kStartwertFehler);
            return nullptr;
        }
        nummern = *v;
    }

    // An index outside the list falls back to the name already stored in the settings.
    const std::string name = MatrixIndex >= 0 && MatrixIndex < static_cast<int>(MatrixNamen.size())
                                 ? MatrixNamen[MatrixIndex]
                                 : L.Einstellungen.MatrixDatei.get();
    // The choice is saved before the file is read, so it stays saved even if reading fails.
    L.Einstellungen.MatrixDatei.set(name);
    const auto datei = MatrixIndex >= 0 && MatrixIndex < static_cast<int>(matrizen_.size())
                           ? matrizen_[MatrixIndex].datei
                           : MatrixDateiFinden(a_.pfade.Pfad_Files, name);
    // A file that cannot be read, or that has the wrong size, closes the dialog after two
    // messages.
    const auto matrix = MatrixLesen(datei);
    if (!matrix) {
        a_.benutzer.Fehler("Die Datei Matrixdatei konnte nicht geöffnet werden !");
        a_.benutzer.Fehler("Der Plan kann nicht erstellt werden !");
        Geschlossen = true;
        return nullptr;
    }
    // A table unusable for this team count is refused here, before the half is touched.
    if (const auto fehler = MatrixFehler(*matrix, Groessen(plan::BelegteTeams(L)).M)) {
        a_.benutzer.Fehler(*fehler);
        Geschlossen = true;
        return nullptr;
    }

    AutoPaarungStart start;
    start.runde = runde_;
    start.matrix = *matrix;
    start.festHeim = FestHeim;
    start.festGast = FestGast;
    start.startwoche = Startwoche;
    start.nummern = nummern;
    // Closes this dialog as the generation dialog takes over.
    Geschlossen = true;
    return std::make_unique<AutoPaarung>(a_, start);
}

}  // namespace zemo
