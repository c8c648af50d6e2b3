#pragma once
// Driving the real program on a real desktop: input goes through the window system's path
// (a window blocked by a modal one takes none), message boxes are really shown and answered
// with a key once the window manager has activated them.

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hilfe/testhilfe.h"
#include "ui/programm.h"

namespace zemo::desktop {

// Answers every message box the program shows: watches for the active modal box, waits until
// the window manager has activated it, notes its text and presses a key on it (Return unless
// another answer is queued). A box that keeps coming back is answered with Escape after
// kGrenze boxes the run ends with the box's text: the program could not be left.
// A file chooser is answered the same way: its title is noted as "Dateiauswahl: <title>", then
// the queued file name is typed and confirmed, or Escape pressed when none is queued.
class Antworter : public QObject {
public:
    static constexpr int kGrenze = 12;
    Antworter();

    void Antwort(Qt::Key taste) { antworten_.push_back(taste); }
    void Datei(const std::filesystem::path& datei) { dateien_.push_back(datei); }
    // The texts answered since the last call.
    std::vector<std::string> Abholen();
    int Anzahl() const { return static_cast<int>(texte_.size()); }
    // The last text, taken out of the list.
    std::string LetztenNehmen();
    int NichtAktiviert() const { return nichtAktiviert_; }

private:
    void Schauen();
    // Waits until the window manager has activated `fenster`; false while it still may.
    bool Aktiviert(QWidget* fenster);
    void Notieren(const QString& text);
    QTimer takt_;
    QPointer<QWidget> beantwortet_;
    int wartet_ = 0;
    std::deque<Qt::Key> antworten_;
    std::deque<std::filesystem::path> dateien_;
    std::vector<std::string> texte_;
    int nichtAktiviert_ = 0;
};

// Input as the window system delivers it, into the window of the widget.
void Klick(QWidget* w, QPoint stelle = QPoint(-1, -1));
void Taste(QWidget* fensterVon, Qt::Key taste, Qt::KeyboardModifiers mit = Qt::NoModifier);
// Plain characters; "\t" and "\n" are the Tab and Return keys.
void Tippen(QWidget* fensterVon, const QString& text);

// Activates the window of `w` as the task bar does, through the window manager.
void Aktivieren(QWidget* w);
// Switches to a window of another program for a moment, which takes the activation away.
void Wegschalten();

// Waits up to `ms` for `bedingung`, handling events meanwhile. The default is generous: a
// window manager on a loaded machine may take seconds to hand the activation back.
bool Warten(const std::function<bool()>& bedingung, int ms = 5000);

// The program folder in a temporary folder (the shipped files with a copy of the sample
// league) and the program started on it with the sample league, its main window active.
class Sitzung {
public:
    Sitzung();
    ~Sitzung();
    bool Gestartet() const { return programm_ != nullptr; }
    Programm& programm() { return *programm_; }
    TMain& hauptfenster() { return *programm_->fenster; }
    Anwendung& a() { return *programm_->anwendung; }
    Antworter& antworter() { return antworter_; }
    std::filesystem::path Liga() const { return ordner_.pfad() / "Files" / "Test.Lga"; }
    std::filesystem::path Sicherung() const { return ordner_.pfad() / "Files" / "Test.Tmp"; }
    const std::string& LigaVorher() const { return ligaVorher_; }

    // The dialog of type T that is open over the main window, once it is active.
    template <typename T>
    T* Aktiv(int ms = 3000) {
        T* gefunden = nullptr;
        Warten(
            [&] {
                gefunden = qobject_cast<T*>(QApplication::activeWindow());
                return gefunden != nullptr;
            },
            ms);
        return gefunden;
    }
    // For a dialog that may run its own event loop (exec): `oeffnen` opens it, and `darin`
    // runs once an active window `passt`, inside that loop. False when none came.
    bool ImFenster(const std::function<bool(QWidget*)>& passt, const std::function<void()>& oeffnen,
                   const std::function<void(QWidget*)>& darin);
    // The same for a window of type T, and for the dialog of that object name.
    template <typename T>
    bool MitDialog(const std::function<void()>& oeffnen, const std::function<void(T*)>& darin) {
        return ImFenster([](QWidget* w) { return qobject_cast<T*>(w) != nullptr; }, oeffnen,
                         [&](QWidget* w) { darin(qobject_cast<T*>(w)); });
    }
    bool ImDialog(const QString& name, const std::function<void()>& oeffnen,
                  const std::function<void(QDialog*)>& darin);
    // A click on the project plate reaches the main menu: its question comes within 2 s
    // (answered No).
    bool HauptmenueAntwortet();

private:
    test::TempOrdner ordner_;
    Antworter antworter_;
    std::string ligaVorher_;
    std::unique_ptr<Programm> programm_;
};

template <typename T = QWidget>
T* Kind(QObject* eltern, const char* name) {
    return eltern ? eltern->findChild<T*>(QString::fromUtf8(name)) : nullptr;
}

}  // namespace zemo::desktop
