#pragma once
// The fixture of the walks on a real desktop: the program started on the sample league, the
// ways into its dialogs and out again, and the checks after each walk (the main menu answers,
// the messages came as expected, the league differs only where the walk changed something).

#include <gtest/gtest.h>

#include <QDialog>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "desktop/schreibtisch.h"
#include "ui/t_spiel_eig.h"

namespace zemo::desktop {

using Texte = std::vector<std::string>;

// Bytes of the league record a walk may change: from `anfang`, `laenge` bytes.
struct Bytebereich {
    std::size_t anfang;
    std::size_t laenge;
};

// One step down from a dialog: `vorher` acts in it (a page, a line), then a click on the
// control `knopf` (when given) opens the dialog named `dialog`. The first step starts at the
// main menu.
struct Schritt {
    const char* knopf;
    const char* dialog;
    std::function<void(QDialog*)> vorher = {};
};

class Desktop : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A click on a picture of the main menu; the dialog it opens once it is active.
    template <typename T>
    T* Oeffnen(const char* bereich) {
        Klick(Kind(&s.hauptfenster(), bereich));
        return s.Aktiv<T>();
    }

    // The main window is active again, its menu answers, the messages came as expected.
    void Zurueck(const Texte& meldungen);

    // The autosave copy, when a dialog wrote one, and the league in memory are the loaded
    // league byte for byte, apart from the bytes in `frei`.
    void LigaUnveraendert(const std::vector<Bytebereich>& frei = {});
    // The offsets where `bytes` differ from the league loaded outside `frei` (the first few).
    std::string Abweichungen(const std::string& bytes, const std::vector<Bytebereich>& frei = {});

    // Leaves a dialog by Escape, or by its back picture (its "Zurück" or "Abbrechen" button
    // where it has none).
    void Verlassen(QDialog* dialog, bool perEscape);

    // Row `zeile` of the overview's plan, clicked; the match report once it is active.
    TSpielEig* SpielOeffnen(QDialog* ergebnisse, int zeile);

    // Into a control by mouse, out by Tab, back by Shift+Tab, out again by Tab.
    void BetretenUndVerlassen(QWidget* w);
    // Every control of `d` that acts on focus (drop-downs, date, time, number and text
    // fields), entered and left, on every page of its page tabs.
    void FelderBetreten(QDialog* d);

    // Goes from the main menu along `schritte`, runs `darin` in the last dialog, leaves it by
    // Escape or its back picture and every dialog before it by its back picture.
    void Gehen(const std::vector<Schritt>& schritte, bool perEscape,
               const std::function<void(QDialog*)>& darin);

    Sitzung s;

private:
    void Schreiten(const std::vector<Schritt>& schritte, std::size_t i, QDialog* eltern,
                   bool perEscape, const std::function<void(QDialog*)>& darin);
};

// Brings `fenster` back to the front as a user does once a closed dialog or message left the
// focus elsewhere: waits a second for the window manager, then activates it through the task
// bar, switching to another window first where that alone does not help.
bool Zurueckholen(QWidget* fenster);

// The visible widget named `name` in the window of `dialog` itself, not in a dialog over it.
QWidget* Sichtbar(QDialog* dialog, const char* name);

}  // namespace zemo::desktop
