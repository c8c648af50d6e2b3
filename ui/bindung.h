#pragma once
// Binds Qt widgets to the plain control data of a controller: what the user types goes into
// the data, and Aktualisieren() draws the data (texts, lists, states) into the widgets.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <vector>

#include "rules/steuerelemente.h"

namespace zemo {

class Bindungen {
public:
    // `nachher` runs after every handler a widget calls: the view redraws there.
    explicit Bindungen(std::function<void()> nachher) : nachher_(std::move(nachher)) {}

    QLineEdit* Edit(rules::Eingabefeld& f, QWidget* eltern);
    QComboBox* Box(rules::Auswahlbox& b, QWidget* eltern, std::function<void(int)> geaendert = {});
    QRadioButton* Option(rules::Optionsfeld& o, QWidget* eltern, std::function<void()> klick);
    QPushButton* Knopf(rules::Knopf& k, QWidget* eltern, std::function<void()> klick);

    // Draws every bound control's data into its widget.
    void Aktualisieren();

private:
    void Nachher();
    std::function<void()> nachher_;
    std::vector<std::function<void()>> zeichnen_;
    bool zeichnet_ = false;  // widget signals while drawing are not the user's
};

QString QText(const std::string& s);

}  // namespace zemo
