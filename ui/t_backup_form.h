#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QTreeView>

#include "shell/verwaltung.h"

class QFileSystemModel;

namespace zemo {

// "Daten-Backup": copies the league folder's files into Backup_<date>.
class TBackupForm : public QDialog {
    Q_OBJECT
public:
    TBackupForm(Anwendung& a, QWidget* eltern);

private:
    BackupForm steuerung_;
    QFileSystemModel* modell_;
    QTreeView* Ordner_;
    QLineEdit* Ziel_;
};

}  // namespace zemo
