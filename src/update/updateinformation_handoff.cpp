// The hand-off after the download: the archive unpacked, the update image
// unpacked into this download's volumes root ("mounted"), the volume and the
// package renamed, the signature checked and the firmware updater or the
// desktop's package installer started, then the panel asked to quit.
//
// Layout of an update image (a zip whose entries lie under one folder, the
// volume), below the volumes root:
//   dmg/kx-tova_firmware.app   the firmware updater, run itself
//   Kx-Brea/Kx-Brea.pkg        the panel package; the volume becomes
//                              Kx-Tova, the package Kx-Tova/Kx-Tova.deb
// Every item carries its signature (see UpdateSignature); it must be signed
// for the kind and version the download was announced as (UpdateRelease).
// A failure anywhere removes this download's folders; a hand-off keeps them.
#include "updateinformation.h"

#include "programprocess.h"
#include "updatesignature.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <algorithm>

namespace {

const QString kFirmwareUpdater = QStringLiteral("dmg/kx-tova_firmware.app");
const QString kVolumeAsMounted = QStringLiteral("Kx-Brea");
const QString kVolumeRenamed = QStringLiteral("Kx-Tova");
const QString kPackageAsMounted = QStringLiteral("Kx-Tova/Kx-Brea.pkg");
// Desktops choose a package's installer by its suffix.
const QString kPackageRenamed = QStringLiteral("Kx-Tova/Kx-Tova.deb");

const auto kFinished = qOverload<int, QProcess::ExitStatus>(&QProcess::finished);

} // namespace

void UpdateInformation::endStep(StepEnd end)
{
    disconnect(&process, kFinished, this, end);
    stepTimer.stop();
}

bool UpdateInformation::holdsOnlyPlainEntries(const QString &directory)
{
    QDirIterator entries(directory,
                         QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        struct stat status;
        if (::lstat(QFile::encodeName(entries.next()).constData(), &status) != 0 ||
            !(S_ISREG(status.st_mode) || S_ISDIR(status.st_mode)))
            return false;
    }
    return true;
}

void UpdateInformation::handOver(const QString &program, const QStringList &arguments,
                                 const QString &directory)
{
    if (ProgramProcess::startDetachedProgram(program, arguments, directory) == 0) {
        failDownload();
        return;
    }
    // What the installer needs stays; the next download makes new folders.
    downloadDirectory.clear();
    volumesRoot.clear();
    configuration.quitRequest();
}

void UpdateInformation::replyFinishedUnzip(int, QProcess::ExitStatus exitStatus)
{
    const QString directory = downloadDirectory;
    endStep(&UpdateInformation::replyFinishedUnzip);
    const bool kept = unpackingKeptItsWord();
    if (directory.isEmpty() || exitStatus == QProcess::CrashExit || !kept) {
        failDownload();
        return;
    }
    QFile::remove(QDir(directory).filePath(QStringLiteral("temp.zip")));
    if (!holdsOnlyPlainEntries(directory)) {
        failDownload();
        return;
    }

    // Images directly in the directory, no hidden ones and no links, the
    // name's letter case ignored; the first by lower-case name, compared
    // character code by character code. It is an archive too, and is
    // checked as one before it is unpacked.
    QFileInfoList images =
        QDir(directory).entryInfoList({QStringLiteral("*.dmg")}, QDir::Files | QDir::NoSymLinks);
    std::stable_sort(images.begin(), images.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return a.fileName().toLower() < b.fileName().toLower();
    });
    if (images.isEmpty() || !makeVolumesRoot() ||
        !admitUnpacking(images.first().absoluteFilePath(), volumesRoot)) {
        failDownload();
        return;
    }
    startStep(&UpdateInformation::replyFinishedMount, configuration.tools.unpackImage,
              {images.first().absoluteFilePath(), QStringLiteral("-d"), volumesRoot}, directory);
}

void UpdateInformation::replyFinishedMount(int, QProcess::ExitStatus exitStatus)
{
    endStep(&UpdateInformation::replyFinishedMount);
    const bool kept = unpackingKeptItsWord();
    const QDir root(volumesRoot);
    if (exitStatus == QProcess::CrashExit || !kept || volumesRoot.isEmpty() ||
        !holdsOnlyPlainEntries(volumesRoot)) {
        failDownload();
        return;
    }

    // Which road the image takes is the image's business; the signature
    // then tells whether it is the kind that was announced.
    const QString updater = root.filePath(kFirmwareUpdater);
    if (QFileInfo::exists(updater)) {
        if (!UpdateSignature::verifyAndStrip(updater, volumesRoot, configuration.publicKeyPem,
                                             release) ||
            !QFile::setPermissions(updater, QFile::permissions(updater) | QFile::ExeOwner)) {
            failDownload();
            return;
        }
        handOver(updater, {}, QFileInfo(updater).absolutePath());
        return;
    }
    startStep(&UpdateInformation::replyFinishedRenameVolume, configuration.tools.rename,
              {root.filePath(kVolumeAsMounted), root.filePath(kVolumeRenamed)}, volumesRoot);
}

void UpdateInformation::replyFinishedRenameVolume(int, QProcess::ExitStatus exitStatus)
{
    endStep(&UpdateInformation::replyFinishedRenameVolume);
    if (exitStatus == QProcess::CrashExit) {
        failDownload();
        return;
    }
    const QDir root(volumesRoot);
    startStep(&UpdateInformation::replyFinishedRenameFile, configuration.tools.rename,
              {root.filePath(kPackageAsMounted), root.filePath(kPackageRenamed)}, volumesRoot);
}

void UpdateInformation::replyFinishedRenameFile(int, QProcess::ExitStatus exitStatus)
{
    endStep(&UpdateInformation::replyFinishedRenameFile);
    const QString package = QDir(volumesRoot).filePath(kPackageRenamed);
    if (exitStatus == QProcess::CrashExit ||
        !UpdateSignature::verifyAndStrip(package, volumesRoot, configuration.publicKeyPem,
                                         release)) {
        failDownload();
        return;
    }
    handOver(configuration.tools.openPackage.program,
             configuration.tools.openPackage.arguments + QStringList{package}, volumesRoot);
}
