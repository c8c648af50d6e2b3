#pragma once

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "documents/pdf_config_form.h"
#include "ui/dialog_ansicht.h"

namespace zemo {

// The page strip with the letterhead as the PDF draws it.
class BriefkopfVorschau : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    void BildSetzen(QImage bild);
    const QImage& Bild() const { return bild_; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QImage bild_;
};

// "PDF Briefkopf-Designer": the letterhead's elements with a live preview above them.
class TPDFConfigForm : public DialogAnsicht {
    Q_OBJECT
public:
    TPDFConfigForm(Anwendung& a, QWidget* eltern);

    PdfConfigForm& steuerung() { return steuerung_; }
    // Pixels per page unit of the preview.
    static constexpr double kMassstab = 1.2;

private:
    void Zeichnen() override;
    // An arrow moves its element once when pressed and again and again while held.
    QPushButton* Pfeil(Schaltflaeche& s, QWidget* eltern, std::function<void()> schritt);

    PdfConfigForm steuerung_;
    BriefkopfVorschau* vorschau_ = nullptr;
    QTimer wiederholung_;
    std::function<void()> schritt_;  // the step of the arrow held down
};

}  // namespace zemo
