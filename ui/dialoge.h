#pragma once
// Helpers shared by the dialog views.

#include <QDate>
#include <QDialog>
#include <QLabel>
#include <QString>

#include "core/anwendung.h"

namespace zemo {

class ZurueckBild;

// A dialog's heading in the program's style.
QLabel* Ueberschrift(const QString& text, QWidget* eltern);

// The row at the bottom of a dialog with the back picture on the right.
QWidget* ZurueckLeiste(ZurueckBild*& bild, QWidget* eltern);

// A day count of the record as a calendar date and back.
QDate QDatum(double datum);
double DatumAus(const QDate& datum);

// The notice for areas that do not exist yet.
void NichtVerfuegbar(Anwendung& a);

}  // namespace zemo
