#pragma once
// The arrow buttons of the dialogs that move a list's lines.

#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

namespace zemo {

// An arrow button, found by its name.
QToolButton* Pfeil(Qt::ArrowType richtung, const char* name, QWidget* eltern);

// The arrows "Hoch" and "Runter" that move the chosen line of the list beside them, one above
// the other in the middle of their column; a click runs `hoch` or `runter`.
QVBoxLayout* Ordnungspfeile(QWidget* eltern, std::function<void()> hoch,
                            std::function<void()> runter);

}  // namespace zemo
