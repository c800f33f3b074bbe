#include "updateinformation.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QWidget>

UpdateInformation::UpdateInformation(QWidget *parent)
    : UpdateInformation(UpdateConfiguration::fromBuild(), parent)
{}

UpdateInformation::UpdateInformation(const UpdateConfiguration &config, QWidget *parent)
    : QObject(parent), process(this), stepTimer(this), unpackTimer(this),
      downloadedFile(this), configuration(config)
{
    stepTimer.setSingleShot(true);
    connect(&unpackTimer, &QTimer::timeout, this, &UpdateInformation::watchUnpacking);
    // A killed step ends as a crash, which its end slot reports.
    connect(&stepTimer, &QTimer::timeout, &process, &QProcess::kill);
    connect(&process, &QProcess::errorOccurred, this, &UpdateInformation::replyStepError);
}

UpdateInformation::~UpdateInformation()
{
    delete networkManager;
}

void UpdateInformation::releaseNetwork()
{
    delete downloadTimer;
    downloadTimer = nullptr;
    if (networkManager) {
        // Deleting the manager deletes its transfers; none may report back.
        networkManager->disconnect(this);
        if (downloadReply)
            downloadReply->disconnect(this);
        delete networkManager;
        networkManager = nullptr;
    }
    downloadReply = nullptr;
}

void UpdateInformation::downloadInformation()
{
    networkManager = new QNetworkAccessManager();
    connect(networkManager, &QNetworkAccessManager::finished, this,
            &UpdateInformation::replyFinishedInfo);
    // Nothing but the address: no header, no attribute, so no redirect is
    // followed and the peer is verified against the system's certificates.
    networkManager->get(QNetworkRequest(QUrl(configuration.informationUrl, QUrl::TolerantMode)));
}

void UpdateInformation::replyFinishedInfo(QNetworkReply *reply)
{
    // Every later reply of the manager belongs to an update-file download.
    disconnect(networkManager, &QNetworkAccessManager::finished, this,
               &UpdateInformation::replyFinishedInfo);
    connect(networkManager, &QNetworkAccessManager::finished, this,
            &UpdateInformation::replyFinishedFileDownload);
    reply->deleteLater();
    informationError = reply->error();

    // Any failure (no network, unknown host, refused or untrusted secure
    // connection, an error status) is silent and not retried.
    if (reply->error() != QNetworkReply::NoError)
        return;

    QByteArray body = reply->readAll();
    const int nul = body.indexOf('\0');
    if (nul >= 0)
        body.truncate(nul);
    // Malformed UTF-8 becomes replacement characters.
    emit finishedInformation(QString::fromUtf8(body));
}
