#pragma once
// The user port on the desktop: message boxes with German buttons, file and folder choosers,
// the desktop's handler for files and addresses, the clipboard, the busy cursor. Called from
// another thread, a call waits there while the window's thread carries it out.

#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QWidget>

#include "core/benutzer.h"

namespace zemo {

class QtBenutzer final : public Benutzer {
public:
    // The window message boxes belong to; the active window when none is set.
    void FensterSetzen(QWidget* fenster) { fenster_ = fenster; }
    // For unattended runs (the start-up measurement): messages go to standard error and
    // questions are answered No, without a window.
    void Unbeaufsichtigt(bool an) { unbeaufsichtigt_ = an; }
    // The bar Fortschritt moves while a dialog's long task runs; without one the windows only
    // repaint.
    void FortschrittsbalkenSetzen(QProgressBar* balken) { balken_ = balken; }

    void Meldung(std::string_view text) override;
    void Information(std::string_view text) override;
    void Warnung(std::string_view text) override;
    void Fehler(std::string_view text) override;
    using Benutzer::Frage;
    Antwort Frage(std::string_view text, Knoepfe knoepfe, MeldungsArt art) override;
    std::optional<std::filesystem::path> DateiOeffnen(const std::filesystem::path& start,
                                                      std::string_view filter) override;
    std::optional<std::filesystem::path> DateiSpeichern(const std::filesystem::path& vorschlag,
                                                        std::string_view filter) override;
    std::optional<std::filesystem::path> OrdnerWaehlen(const std::filesystem::path& start) override;
    bool Oeffnen(std::string_view ziel) override;
    void ZwischenablageSetzen(std::string_view text) override;
    std::string Zwischenablage() override;
    void Beschaeftigt(bool an) override;
    void Fortschritt(int position, int maximum) override;

private:
    QWidget* Fenster() const;
    void Zeigen(QMessageBox::Icon symbol, std::string_view text);
    QPointer<QWidget> fenster_;
    QPointer<QProgressBar> balken_;
    bool unbeaufsichtigt_ = false;
};

// "\r" of the program's texts as a line break.
QString Anzeigetext(std::string_view text);
// "Beschreibung|*.ext|..." as a QFileDialog filter list; the masks match in any letter case.
QString DateiFilter(std::string_view filter);

}  // namespace zemo
