// Update-file download, the bounds of unpacking and the start of the chain's
// first tool.
#include "updateinformation.h"

#include "archivelisting.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <sys/stat.h>

namespace {

// How often a running unpacking step's output is measured (ms).
constexpr int kUnpackWatchMs = 100;

// Makes every directory below (and including) path enterable and writable by
// the user, so that an archive that unpacked read-only folders can still be
// removed; symbolic links are not followed.
void openUpDirectories(const QString &path)
{
    struct stat status;
    const QByteArray name = QFile::encodeName(path);
    if (::lstat(name.constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return;
    ::chmod(name.constData(), S_IRWXU);
    const QStringList children =
        QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString &child : children)
        openUpDirectories(QDir(path).filePath(child));
}

} // namespace

bool UpdateInformation::isBusy() const
{
    return (downloadReply && downloadReply->isRunning()) || process.state() != QProcess::NotRunning;
}

void UpdateInformation::downloadFile(QString url, UpdateRelease meantAs)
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
    release = meantAs;

    // Only verified https: http, file, data and the empty address are a
    // failed download without any request. The body goes straight into a
    // file in a new private folder, never whole into memory.
    const QUrl address(url);
    const bool secure = address.isValid() && address.scheme() == QLatin1String("https") &&
                        !address.host().isEmpty();
    downloadDirectory =
        secure ? newPrivateDirectory(QStringLiteral("kx-tova-download-XXXXXX")) : QString();
    volumesRoot.clear();
    if (!downloadDirectory.isEmpty()) {
        const QString name = isExe   ? QStringLiteral("temp.exe")
                             : isDmg ? QStringLiteral("temp.dmg")
                                     : QStringLiteral("temp.zip");
        downloadedFile.setFileName(QDir(downloadDirectory).filePath(name));
    }
    if (downloadDirectory.isEmpty() || !downloadedFile.open(QIODevice::WriteOnly)) {
        emit startedDownloadFile();
        emit finishedDownloadFile();
        failDownload();
        return;
    }
    receivedBytes = 0;
    isTooLarge = false;
    isWriteFailed = false;

    // A child, so that a transfer still running when the worker goes
    // takes its timer along.
    downloadTimer = new QTimer(this);
    downloadTimer->setSingleShot(true);
    downloadTimer->start(configuration.downloadInactivityMs);
    isTimeout = false;
    connect(downloadTimer, &QTimer::timeout, this, &UpdateInformation::timeoutDownload);
    downloadReply = networkManager->get(QNetworkRequest(address));
    connect(downloadReply, &QNetworkReply::downloadProgress, this,
            &UpdateInformation::replyDownloadProgress);
    connect(downloadReply, &QIODevice::readyRead, this, &UpdateInformation::replyReadyRead);
    emit startedDownloadFile();
}

void UpdateInformation::replyDownloadProgress(qint64 received, qint64 total)
{
    if (total == 0)
        return;
    // An announced length beyond the bound stops the transfer at once.
    if (total > configuration.maxDownloadBytes) {
        isTooLarge = true;
        cancelDownload();
        return;
    }
    // Without a length the total is -1: a negative value the bar ignores,
    // which still counts as a sign of life.
    emit progressValueChanged(int(received * 100 / total));
    if (downloadTimer)
        downloadTimer->start(configuration.downloadInactivityMs);
}

bool UpdateInformation::storeReceived(const QByteArray &piece)
{
    receivedBytes += piece.size();
    if (receivedBytes > configuration.maxDownloadBytes) {
        isTooLarge = true;
        return false;
    }
    // A short write (a full disk) would hand a cut file to the tool.
    if (downloadedFile.write(piece) != piece.size()) {
        isWriteFailed = true;
        return false;
    }
    return true;
}

void UpdateInformation::replyReadyRead()
{
    if (!downloadReply || !downloadReply->isRunning())
        return;
    // abort() ends the download inside this call; nothing follows it.
    if (!storeReceived(downloadReply->readAll()))
        downloadReply->abort();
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
    // Nothing of an ended transfer reaches this worker: aborted inside its
    // readyRead, the network layer may still report the progress of the
    // piece that stopped it. The manager would keep every ended transfer
    // until it goes itself.
    disconnect(reply, nullptr, this, nullptr);
    reply->deleteLater();
    if (reply == downloadReply)
        downloadReply = nullptr;
    if (downloadTimer) {
        disconnect(downloadTimer, &QTimer::timeout, this, &UpdateInformation::timeoutDownload);
        downloadTimer->stop();
        // abort() from the timer's own time-out lands here: delete it later.
        downloadTimer->deleteLater();
        downloadTimer = nullptr;
    }

    if (reply->error() != QNetworkReply::NoError) {
        // An abort: silent when the user cancelled, an error after the
        // inactivity limit, past the size bound or on a failed write.
        if (reply->error() == QNetworkReply::OperationCanceledError && !isTimeout &&
            !isTooLarge && !isWriteFailed) {
            removeDownloadFolders();
            return;
        }
        failDownload();
        return;
    }
    if (!storeReceived(reply->readAll()) || receivedBytes == 0) {
        failDownload();
        return;
    }
    downloadedFile.close();
    if (downloadedFile.error() != QFileDevice::NoError) {
        failDownload();
        return;
    }

    const QString directory = downloadDirectory;
    QDir::setCurrent(directory);
    if (isDmg) {
        const QString image = downloadedFile.fileName();
        if (!makeVolumesRoot() || !admitUnpacking(image, volumesRoot)) {
            failDownload();
            return;
        }
        startStep(&UpdateInformation::replyFinishedMount, configuration.tools.unpackImage,
                  {image, QStringLiteral("-d"), volumesRoot}, directory);
    } else {
        // An executable has no temp.zip: its listing cannot be read.
        const QString archive = QDir(directory).filePath(QStringLiteral("temp.zip"));
        if (!admitUnpacking(archive, directory, archive)) {
            failDownload();
            return;
        }
        startStep(&UpdateInformation::replyFinishedUnzip, configuration.tools.unpackArchive, {},
                  directory);
    }
}

QString UpdateInformation::newPrivateDirectory(const QString &nameTemplate)
{
    // Under the user's temporary directory; Qt gives an empty path for one
    // that does not exist, which would put the directory at the file
    // system's root.
    const QString base = QDir::tempPath();
    if (base.isEmpty())
        return QString();
    QTemporaryDir directory(QDir(base).filePath(nameTemplate));
    directory.setAutoRemove(false);
    return directory.isValid() ? directory.path() : QString();
}

bool UpdateInformation::makeVolumesRoot()
{
    // New for every image, private to the user: nothing of an earlier
    // download or of the archive's other files lies in it.
    volumesRoot = newPrivateDirectory(QStringLiteral("kx-tova-volumes-XXXXXX"));
    return !volumesRoot.isEmpty();
}

void UpdateInformation::failDownload()
{
    removeDownloadFolders();
    emit errorDownloadFile();
}

void UpdateInformation::removeDownloadFolders()
{
    downloadedFile.close();
    const QString current = QDir::currentPath();
    for (const QString &folder : {downloadDirectory, volumesRoot}) {
        if (folder.isEmpty())
            continue;
        openUpDirectories(folder);
        QDir(folder).removeRecursively();
        // The process stays in a folder that exists.
        if (current == folder || current.startsWith(folder + QLatin1Char('/')))
            QDir::setCurrent(QDir::tempPath());
    }
    downloadDirectory.clear();
    volumesRoot.clear();
}

bool UpdateInformation::admitUnpacking(const QString &archive, const QString &target,
                                       const QString &except)
{
    const ArchiveListing listing = ArchiveListing::read(archive, configuration.maxArchiveEntries);
    if (!listing.readable || listing.entries > configuration.maxArchiveEntries ||
        listing.totalBytes > configuration.maxUnpackedBytes)
        return false;
    // Free space that cannot be told does not stop it; the bounds still hold.
    const QStorageInfo storage(target);
    if (storage.isValid() && storage.bytesAvailable() >= 0 &&
        storage.bytesAvailable() < listing.totalBytes)
        return false;
    // The listing may understate what the data inflate to: no file may grow
    // past the bound, and the whole output is measured against the listing
    // while the tool runs and after it.
    unpackTarget = target;
    unpackExcept = except;
    unpackBudget = listing.totalBytes;
    process.setFileSizeLimit(configuration.maxUnpackedBytes);
    unpackTimer.start(kUnpackWatchMs);
    return true;
}

qint64 UpdateInformation::bytesBelow(const QString &directory, const QString &except)
{
    qint64 total = 0;
    QDirIterator entries(directory, QDir::Files | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        struct stat status;
        if (path != except && ::lstat(QFile::encodeName(path).constData(), &status) == 0 &&
            S_ISREG(status.st_mode))
            total += qint64(status.st_size);
    }
    return total;
}

void UpdateInformation::watchUnpacking()
{
    // A kill ends the step as a crash, which its end slot reports.
    if (!unpackTarget.isEmpty() && bytesBelow(unpackTarget, unpackExcept) > unpackBudget)
        process.kill();
}

bool UpdateInformation::unpackingKeptItsWord()
{
    unpackTimer.stop();
    process.setFileSizeLimit(0);
    const bool kept =
        !unpackTarget.isEmpty() && bytesBelow(unpackTarget, unpackExcept) <= unpackBudget;
    unpackTarget.clear();
    unpackExcept.clear();
    return kept;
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
    unpackTimer.stop();
    process.setFileSizeLimit(0);
    for (StepEnd end :
         {&UpdateInformation::replyFinishedUnzip, &UpdateInformation::replyFinishedMount,
          &UpdateInformation::replyFinishedRenameVolume,
          &UpdateInformation::replyFinishedRenameFile})
        disconnect(&process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this, end);
    failDownload();
}
