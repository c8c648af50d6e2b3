#include "ui/qt_schluesselbund.h"

#include <qt6keychain/keychain.h>
#include <QEventLoop>
#include <QTimer>

namespace zemo {

namespace {

const QString kDienst = QStringLiteral("ZEMO");
constexpr int kWartezeitMs = 10000;  // a keyring that asks for its own password takes a while

// Runs the job and waits for it; false when it failed or did not finish in time.
bool Warten(QKeychain::Job& job, std::string_view schluessel) {
    job.setAutoDelete(false);
    job.setInsecureFallback(false);  // never a plain-text file instead of the keyring
    job.setKey(QString::fromUtf8(schluessel.data(), static_cast<qsizetype>(schluessel.size())));
    QEventLoop schleife;
    bool fertig = false;
    QObject::connect(&job, &QKeychain::Job::finished, &schleife, [&] {
        fertig = true;
        schleife.quit();
    });
    QTimer::singleShot(kWartezeitMs, &schleife, &QEventLoop::quit);
    job.start();
    if (!fertig) schleife.exec();
    return fertig && job.error() == QKeychain::NoError;
}

}  // namespace

std::optional<std::string> QtSchluesselbund::Lesen(std::string_view schluessel) {
    auto* job = new QKeychain::ReadPasswordJob(kDienst);
    std::optional<std::string> geheimnis;
    if (Warten(*job, schluessel)) geheimnis = job->textData().toStdString();
    job->deleteLater();  // a job that did not finish may still report to its object
    return geheimnis;
}

bool QtSchluesselbund::Schreiben(std::string_view schluessel, std::string_view geheimnis) {
    auto* job = new QKeychain::WritePasswordJob(kDienst);
    job->setTextData(QString::fromUtf8(geheimnis.data(), static_cast<qsizetype>(geheimnis.size())));
    const bool ok = Warten(*job, schluessel);
    job->deleteLater();
    return ok;
}

Schluesselbund& DesktopSchluesselbund() {
    static QtSchluesselbund bund;
    return bund;
}

void QtSchluesselbund::Loeschen(std::string_view schluessel) {
    auto* job = new QKeychain::DeletePasswordJob(kDienst);
    Warten(*job, schluessel);
    job->deleteLater();
}

}  // namespace zemo
