// The update checker's worker on the update thread: all network and child
// process work of the update check runs here.
//
// Made by UpdateSoftware without a parent and moved, with its child
// `process`, onto the update thread before that thread starts; every slot
// runs there. It meets the GUI thread only through queued signals, whose
// arguments cross as copies.
#pragma once

#include "updateconfiguration.h"
#include "updaterelease.h"
#include "updatestepprocess.h"

#include <QFile>
#include <QObject>
#include <QProcess>
#include <QTimer>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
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
    // Downloads the update file at url, which should be release; only an
    // item signed for that kind and announced version, newer than the one it
    // replaces, is opened.
    void downloadFile(QString url, UpdateRelease release);
    void cancelDownload();
    void timeoutDownload();
    // Drops a transfer still running, its timer and the network manager
    // without any report; run on the update thread as it ends, since timers
    // and transfers can only be stopped on their own thread.
    void releaseNetwork();

private slots:
    void replyFinishedInfo(QNetworkReply *reply);
    void replyFinishedFileDownload(QNetworkReply *reply);
    void replyFinishedUnzip(int, QProcess::ExitStatus exitStatus);
    void replyFinishedMount(int, QProcess::ExitStatus exitStatus);
    void replyFinishedRenameVolume(int, QProcess::ExitStatus exitStatus);
    void replyFinishedRenameFile(int, QProcess::ExitStatus exitStatus);
    void replyDownloadProgress(qint64 received, qint64 total);
    // Moves what has arrived into the download file.
    void replyReadyRead();
    // Stops the unpacking step once it has written more than its archive
    // declared.
    void watchUnpacking();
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
    // temporary directory, readable by the user alone; empty when it cannot
    // be made.
    static QString newPrivateDirectory(const QString &nameTemplate);
    // Ends this download in the error box, removing its download and
    // volumes folders first: a failed or refused update leaves nothing.
    void failDownload();
    void removeDownloadFolders();
    // Checks the listing of the zip at archive before it is unpacked into
    // target: readable, at most the entry bound, its sizes within the
    // unpacked bound and the free space of target. On success the step about
    // to start is bounded and watched against the listing's total; except
    // is a file in target that the total leaves out (the archive itself).
    bool admitUnpacking(const QString &archive, const QString &target,
                        const QString &except = QString());
    // Counts piece against the download bound and appends it to the
    // download file; false when either fails.
    bool storeReceived(const QByteArray &piece);
    // Bytes of the regular files below directory, except one path.
    static qint64 bytesBelow(const QString &directory, const QString &except);
    // Whether the unpacking step that has just ended kept to its listing;
    // ends the watch either way.
    bool unpackingKeptItsWord();
    // Opening of every step's end slot: removes the step's connection and
    // stops its time limit.
    void endStep(StepEnd end);
    // Whether everything below directory is a directory or a regular file:
    // no symbolic link, device, pipe or socket came out of an unpacking.
    static bool holdsOnlyPlainEntries(const QString &directory);
    // Starts program detached with arguments, in directory, standard input
    // from the null device and the panel's starting signal state
    // (ProgramProcess); then asks the panel to quit. A start that fails ends
    // in the error box instead.
    void handOver(const QString &program, const QStringList &arguments, const QString &directory);
    // Makes this download's volumes root, a new private directory that the
    // image is unpacked into; false when it cannot be made.
    bool makeVolumesRoot();

    // Made on the update thread by downloadInformation; serves the information
    // file and then every update-file download.
    QNetworkAccessManager *networkManager = nullptr;
    // Runs the unpack, mount, rename and hand-off steps one after the other.
    UpdateStepProcess process;
    // The time limit of the step running on process; kills it when it fires.
    QTimer stepTimer;
    // Measures the running unpacking step's output.
    QTimer unpackTimer;
    // This download's folder (the file, the unpacked archive); empty before
    // a download and after a failure removed it.
    QString downloadDirectory;
    // The download file while the body arrives.
    QFile downloadedFile;
    qint64 receivedBytes = 0;
    // The running transfer, a child of networkManager; null once it ended.
    QNetworkReply *downloadReply = nullptr;
    // Its inactivity limit, a child of this worker; null once it ended.
    QTimer *downloadTimer = nullptr;
    bool isTimeout = false;
    // The transfer was aborted because the file grew past the bound, or
    // because it could not be written.
    bool isTooLarge = false;
    bool isWriteFailed = false;
    // What the running download is meant to be.
    UpdateRelease release;
    // The running unpacking step: where it writes, what it leaves out and
    // how many bytes its listing declared.
    QString unpackTarget;
    QString unpackExcept;
    qint64 unpackBudget = 0;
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
