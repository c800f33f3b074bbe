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
#include <QTimer>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QTemporaryDir;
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
    // A chain program that could not be started ends the download in the
    // error box; its finished signal would never come.
    void replyStepError(QProcess::ProcessError error);

private:
    friend class UpdateProbe;

    // The slots that handle the end of one chain step.
    using StepEnd = void (UpdateInformation::*)(int, QProcess::ExitStatus);

    // A transfer or a chain step is running.
    bool isBusy() const;
    // Connects the end of the step to its slot and starts the tool with the
    // given arguments appended, in directory, standard input from the null
    // device.
    void startStep(StepEnd end, const UpdateTool &tool, const QStringList &arguments,
                   const QString &directory);
    // A new directory from nameTemplate (ending in XXXXXX) under the user's
    // temporary directory, readable by the user alone and kept when the
    // handle goes; null when it cannot be made.
    static QTemporaryDir *newPrivateDirectory(const QString &nameTemplate);
    // Opening of every step's end slot: removes the step's connection and
    // stops its time limit.
    void endStep(StepEnd end);
    // Whether everything below directory is a directory or a regular file:
    // no symbolic link, device, pipe or socket came out of an unpacking.
    static bool holdsOnlyPlainEntries(const QString &directory);
    // Starts program detached with arguments, in directory, standard input
    // from the null device; then asks the panel to quit. A start that fails
    // ends in the error box instead.
    void handOver(const QString &program, const QStringList &arguments, const QString &directory);
    // Makes this download's volumes root, a new private directory that the
    // image is unpacked into; false when it cannot be made.
    bool makeVolumesRoot();

    // Made on the update thread by downloadInformation; serves the information
    // file and then every update-file download.
    QNetworkAccessManager *networkManager = nullptr;
    // Runs the unpack, mount, rename and hand-off steps one after the other.
    QProcess process;
    // The time limit of the step running on process; kills it when it fires.
    QTimer stepTimer;
    QTemporaryDir *tempDir = nullptr;
    QNetworkReply *downloadReply = nullptr;
    QTimer *downloadTimer = nullptr;
    bool isTimeout = false;
    bool isExe = false;
    bool isDmg = false;
    // How the information request ended (a QNetworkReply::NetworkError), -1
    // while it runs; kept for diagnosis, since a failure is not reported.
    int informationError = -1;
    // The volumes root of the latest image; empty until one is made.
    QString volumesRoot;
    // A copy of the checker's configuration, read on the update thread only.
    const UpdateConfiguration configuration;
};
