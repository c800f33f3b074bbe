// The update checker's worker on the update thread: all network and child
// process work of the update check runs here.
//
// Made by UpdateSoftware without a parent and moved, with its child
// `process`, onto the update thread before that thread starts; every slot
// runs there. It meets the GUI thread only through queued signals, whose
// arguments cross as copies.
#pragma once

#include "updateconfiguration.h"

#include <QObject>
#include <QProcess>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QTemporaryDir;
class QTimer;
class QWidget;

class UpdateInformation : public QObject
{
    Q_OBJECT

public:
    // With the build's configuration.
    explicit UpdateInformation(QWidget *parent = nullptr);
    explicit UpdateInformation(const UpdateConfiguration &config, QWidget *parent = nullptr);
    ~UpdateInformation() override;
    UpdateInformation(const UpdateInformation &) = delete;
    UpdateInformation &operator=(const UpdateInformation &) = delete;

signals:
    // The update information file's text; emitted only when it arrived
    // without a network error.
    void finishedInformation(QString text);
    void startedDownloadFile();
    void finishedDownloadFile();
    void progressValueChanged(int percent);
    void errorDownloadFile();

public slots:
    // Fetches the information file once: one GET of the configured address,
    // no redirect followed, TLS verified as the network layer does by default.
    void downloadInformation();
    void downloadFile(QString url);
    void cancelDownload();
    void timeoutDownload();

private slots:
    void replyFinishedInfo(QNetworkReply *reply);
    void replyFinishedFileDownload(QNetworkReply *reply);
    void replyFinishedUnzip(int, QProcess::ExitStatus exitStatus);
    void replyFinishedMount(int, QProcess::ExitStatus exitStatus);
    void replyFinishedRenameVolume(int, QProcess::ExitStatus exitStatus);
    void replyFinishedRenameFile(int, QProcess::ExitStatus exitStatus);
    void replyDownloadProgress(qint64 received, qint64 total);

private:
    friend class UpdateProbe;

    // Made on the update thread by downloadInformation; serves the information
    // file and then every update-file download.
    QNetworkAccessManager *networkManager = nullptr;
    // Runs the unpack, mount, rename and hand-off steps one after the other.
    QProcess process;
    QTemporaryDir *tempDir = nullptr;
    QNetworkReply *downloadReply = nullptr;
    QTimer *downloadTimer = nullptr;
    bool isTimeout = false;
    bool isExe = false;
    bool isDmg = false;
    // A copy of the checker's configuration, read on the update thread only.
    const UpdateConfiguration configuration;
};
