#pragma once
// Helpers shared by the dialog views.

#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QToolButton>
#include <string>
#include <vector>

#include "core/anwendung.h"

namespace zemo {

class ZurueckBild;

// A dialog's heading in the program's style.
QLabel* Ueberschrift(const QString& text, QWidget* eltern);

// The row at the bottom of a dialog with the back picture on the right.
QWidget* ZurueckLeiste(ZurueckBild*& bild, QWidget* eltern);

// Drawing a controller's data must not move the cursor of a box the user is typing in: these
// write a text or a list only when it changed.
void TextSetzen(QLineEdit* e, const std::string& text);
void TextSetzen(QLabel* l, const std::string& text);
void ListeSetzen(QComboBox* box, const std::vector<std::string>& items, int index);

// A "?" button.
QToolButton* HilfeKnopf(const char* name, QWidget* eltern);

// A day count of the record as a calendar date and back.
QDate QDatum(double datum);
double DatumAus(const QDate& datum);

// The notice for areas that do not exist yet.
void NichtVerfuegbar(Anwendung& a);

}  // namespace zemo
