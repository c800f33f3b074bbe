// Update-file download and the start of the chain's first tool.
#include "updateinformation.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <memory>

bool UpdateInformation::isBusy() const
{
    return (downloadReply && downloadReply->isRunning()) || process.state() != QProcess::NotRunning;
}

void UpdateInformation::downloadFile(QString url)
{
    // One download at a time: a second request is refused with the error
    // box, and the running transfer or step goes on untouched.
    if (isBusy()) {
        emit errorDownloadFile();
        return;
    }
    // The kind comes from the raw end of the address: ".dmg?x=1" is an
    // archive.
    isExe = url.endsWith(QStringLiteral("exe"), Qt::CaseInsensitive);
    isDmg = url.endsWith(QStringLiteral("dmg"), Qt::CaseInsensitive);

    // Only verified https: http, file, data and the empty address are a
    // failed download without any request.
    const QUrl address(url);
    if (!address.isValid() || address.scheme() != QLatin1String("https") ||
        address.host().isEmpty()) {
        emit startedDownloadFile();
        emit finishedDownloadFile();
        emit errorDownloadFile();
        return;
    }

    downloadTimer = new QTimer();
    downloadTimer->setSingleShot(true);
    downloadTimer->start(configuration.downloadInactivityMs);
    isTimeout = false;
    connect(downloadTimer, &QTimer::timeout, this, &UpdateInformation::timeoutDownload);
    downloadReply = networkManager->get(QNetworkRequest(address));
    connect(downloadReply, &QNetworkReply::downloadProgress, this,
            &UpdateInformation::replyDownloadProgress);
    emit startedDownloadFile();
}

void UpdateInformation::replyDownloadProgress(qint64 received, qint64 total)
{
    if (total == 0)
        return;
    // Without a length the total is -1: a negative value the bar ignores,
    // which still counts as a sign of life.
    emit progressValueChanged(int(received * 100 / total));
    if (downloadTimer)
        downloadTimer->start(configuration.downloadInactivityMs);
}

void UpdateInformation::cancelDownload()
{
    if (downloadReply && downloadReply->isRunning())
        downloadReply->abort();
}

void UpdateInformation::timeoutDownload()
{
    isTimeout = true;
    cancelDownload();
}

void UpdateInformation::replyFinishedFileDownload(QNetworkReply *reply)
{
    emit finishedDownloadFile();
    if (downloadTimer) {
        disconnect(downloadTimer, &QTimer::timeout, this, &UpdateInformation::timeoutDownload);
        downloadTimer->stop();
        // abort() from the timer's own time-out lands here: delete it later.
        downloadTimer->deleteLater();
        downloadTimer = nullptr;
    }

    if (reply->error() != QNetworkReply::NoError) {
        // An abort: silent when the user cancelled, an error after the
        // inactivity limit.
        if (reply->error() == QNetworkReply::OperationCanceledError && !isTimeout)
            return;
        emit errorDownloadFile();
        return;
    }
    const QByteArray body = reply->readAll();
    if (body.isEmpty()) {
        emit errorDownloadFile();
        return;
    }

    delete tempDir;
    tempDir = newPrivateDirectory(QStringLiteral("kx-tova-download-XXXXXX"));
    if (!tempDir) {
        emit errorDownloadFile();
        return;
    }
    const QString directory = tempDir->path();
    QDir::setCurrent(directory);
    const QString name = isExe   ? QStringLiteral("temp.exe")
                         : isDmg ? QStringLiteral("temp.dmg")
                                 : QStringLiteral("temp.zip");
    QFile file(QDir(directory).filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        emit errorDownloadFile();
        return;
    }
    const qint64 written = file.write(body);
    file.close();
    // A short write (a full disk) would hand a cut file to the tool.
    if (written != body.size() || file.error() != QFileDevice::NoError) {
        emit errorDownloadFile();
        return;
    }

    if (isDmg) {
        if (!makeVolumesRoot()) {
            emit errorDownloadFile();
            return;
        }
        startStep(&UpdateInformation::replyFinishedMount, configuration.tools.unpackImage,
                  {QDir(directory).filePath(name), QStringLiteral("-d"), volumesRoot}, directory);
        delete tempDir;
        tempDir = nullptr;
    } else {
        // An executable too: the archive tool finds no temp.zip and the
        // search for an image then fails.
        startStep(&UpdateInformation::replyFinishedUnzip, configuration.tools.unpackArchive, {},
                  directory);
    }
}

QTemporaryDir *UpdateInformation::newPrivateDirectory(const QString &nameTemplate)
{
    // Under the user's temporary directory; Qt gives an empty path for one
    // that does not exist, which would put the directory at the file
    // system's root.
    const QString base = QDir::tempPath();
    if (base.isEmpty())
        return nullptr;
    auto *directory = new QTemporaryDir(QDir(base).filePath(nameTemplate));
    directory->setAutoRemove(false);
    if (directory->isValid())
        return directory;
    delete directory;
    return nullptr;
}

bool UpdateInformation::makeVolumesRoot()
{
    // New for every image, private to the user, never removed: nothing of an
    // earlier download or of the archive's other files lies in it.
    std::unique_ptr<QTemporaryDir> root(
        newPrivateDirectory(QStringLiteral("kx-tova-volumes-XXXXXX")));
    volumesRoot = root ? root->path() : QString();
    return root != nullptr;
}

void UpdateInformation::startStep(StepEnd end, const UpdateTool &tool, const QStringList &arguments,
                                  const QString &directory)
{
    connect(&process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this, end);
    process.setWorkingDirectory(directory);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(tool.program, tool.arguments + arguments);
    stepTimer.start(configuration.stepTimeLimitMs);
}

void UpdateInformation::replyStepError(QProcess::ProcessError error)
{
    if (error != QProcess::FailedToStart)
        return;
    stepTimer.stop();
    for (StepEnd end :
         {&UpdateInformation::replyFinishedUnzip, &UpdateInformation::replyFinishedMount,
          &UpdateInformation::replyFinishedRenameVolume,
          &UpdateInformation::replyFinishedRenameFile})
        disconnect(&process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this, end);
    emit errorDownloadFile();
}
