#pragma once
// Binds Qt widgets to the plain control data of a controller: what the user types goes into
// the data, and Aktualisieren() draws the data (texts, lists, states) into the widgets.

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <functional>
#include <string>
#include <vector>

#include "core/steuerelemente.h"

namespace zemo {

// The rows of a table, each a row of cells.
using Tabellenzeilen = std::vector<std::vector<Zelle>>;

class Bindungen {
public:
    // Runs a handler a widget calls: the view redraws, or closes, after it.
    using Lauf = std::function<void(const std::function<void()>& handler)>;

    // `nachher` runs after every handler a widget calls: the view redraws there.
    explicit Bindungen(std::function<void()> nachher);
    // Every handler a widget calls runs through `lauf`.
    static Bindungen Ueber(Lauf lauf) { return Bindungen(std::move(lauf), 0); }

    QLineEdit* Edit(Eingabefeld& f, QWidget* eltern);
    QComboBox* Box(Auswahlbox& b, QWidget* eltern, std::function<void(int)> geaendert = {});
    QRadioButton* Option(Optionsfeld& o, QWidget* eltern, std::function<void()> klick);
    QPushButton* Knopf(Schaltflaeche& k, QWidget* eltern, std::function<void()> klick);

    // A list box showing `zeilen` with line `index` selected (-1: none). A click on a line
    // runs `klick(line)`, a double click `doppelklick(line)`.
    QListWidget* Listenfeld(const std::vector<std::string>& zeilen, const int& index,
                            const char* name, QWidget* eltern, std::function<void(int)> klick = {},
                            std::function<void(int)> doppelklick = {});
    // The same for a list with its own two flags.
    QListWidget* Listenfeld(const Liste& l, const char* name, QWidget* eltern,
                            std::function<void(int)> klick = {},
                            std::function<void(int)> doppelklick = {});
    // A check box showing `an`; a click runs `klick` with the box's new state.
    QCheckBox* Kaestchen(const bool& an, const QString& text, const char* name, QWidget* eltern,
                         std::function<void(bool)> klick);
    // Fills a table from `zeilen` (asked at every drawing) with the cells' texts and colours;
    // a click on a cell runs `klick(row, column)`.
    void Tabelle(QTableWidget* t, std::function<Tabellenzeilen()> zeilen,
                 std::function<void(int, int)> klick = {});

    // Draws every bound control's data into its widget.
    void Aktualisieren();

private:
    Bindungen(Lauf lauf, int) : lauf_(std::move(lauf)) {}
    // Runs a widget's handler unless the widget spoke because it is being drawn.
    void Ausfuehren(const std::function<void()>& handler);
    Lauf lauf_;
    std::vector<std::function<void()>> zeichnen_;
    bool zeichnet_ = false;  // widget signals while drawing are not the user's
};

QString QText(const std::string& s);
// The one conversion of a controller's colour for Qt.
QColor QFarbe(Farbe f);
// A style sheet that gives a widget's text this colour.
QString Schriftfarbstil(Farbe f);
// Draws a control's two flags.
void Zustand(QWidget* w, const Steuerung& s);
// Lines of a list box are changed in place: an item a click hands over must outlive the
// redraw the click causes, and an unchanged line keeps its state.
QListWidgetItem* ZeileSetzen(QListWidget* l, int zeile, const std::string& text);
// Sets all lines of a list box so and drops the lines beyond them.
void ZeilenSetzen(QListWidget* l, const std::vector<std::string>& zeilen);
// The same for lines with their own colours.
void ZeilenSetzen(QListWidget* l, const std::vector<Zelle>& zeilen);

}  // namespace zemo
