// What an update checker is built with: where it asks for the update
// information, the programs its download chain runs and its time limits. The
// panel uses the build's values (fromBuild); tests build a checker against
// their own loopback server and swap in recording scripts for the programs.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

// The update information file's address on the maker's server: the build's
// KX_UPDATE_SERVER followed by the file's fixed path. Always https.
extern const QString INFORMATION_URL;

// A download that reports no progress for this long is aborted (ms).
constexpr int DOWNLOAD_INACTIVITY_MS = 60000;
// A chain step (unpacking, renaming) that runs longer is killed and counts
// as crashed (ms): unpacking a large image takes seconds, not minutes.
constexpr int STEP_TIME_LIMIT_MS = 5 * 60 * 1000;
// Bounds of one update: a larger download is stopped, an archive or image
// whose entries add up to more, or that holds more entries, is not unpacked.
// The byte bounds are the build's KX_UPDATE_MAX_DOWNLOAD_BYTES and
// KX_UPDATE_MAX_UNPACKED_BYTES.
extern const qint64 MAX_DOWNLOAD_BYTES;
extern const qint64 MAX_UNPACKED_BYTES;
constexpr qint64 MAX_ARCHIVE_ENTRIES = 10000;

// One program of the download chain: an absolute path and its leading
// arguments; the chain appends the paths it works on. Every program runs with
// standard input from the null device, so none can wait for an answer.
struct UpdateTool {
    QString program;
    QStringList arguments;
};

// The programs of the download chain.
struct UpdateTools {
    // Unpacks a downloaded archive, run in the download directory:
    // unzip -qq -n temp.zip (never overwrites, asks nothing).
    UpdateTool unpackArchive{
        QStringLiteral("/usr/bin/unzip"),
        {QStringLiteral("-qq"), QStringLiteral("-n"), QStringLiteral("temp.zip")}};
    // "Mounts" an update image (a zip whose entries lie under one top folder,
    // the volume) by unpacking it: followed by <image> -d <volumes root>.
    UpdateTool unpackImage{QStringLiteral("/usr/bin/unzip"),
                           {QStringLiteral("-qq"), QStringLiteral("-n")}};
    // Renames the volume and the package inside the volumes root: followed
    // by <from> <to>; -T never moves into an existing directory.
    UpdateTool rename{QStringLiteral("/usr/bin/mv"), {QStringLiteral("-T")}};
    // Opens the verified panel package in the desktop's package installer,
    // started detached: followed by the package's path.
    UpdateTool openPackage{QStringLiteral("/usr/bin/xdg-open"), {}};
};

// Asks the application to quit, posted so that the GUI thread carries it
// out; callable from any thread. It closes every window first, as the user
// would, so that the main window asks about settings it cannot save; the
// application quits once they are closed.
void postApplicationQuit();

struct UpdateConfiguration {
    // Address of the update information file, fetched once per checker with
    // verified https.
    QString informationUrl;
    UpdateTools tools;
    // Inactivity limit of an update-file download (ms).
    int downloadInactivityMs = DOWNLOAD_INACTIVITY_MS;
    // Longest run of one chain step (ms).
    int stepTimeLimitMs = STEP_TIME_LIMIT_MS;
    // Largest update file accepted (bytes).
    qint64 maxDownloadBytes = MAX_DOWNLOAD_BYTES;
    // Largest sum of the entry sizes of one archive or image (bytes); also
    // the largest file the unpacking tool may write.
    qint64 maxUnpackedBytes = MAX_UNPACKED_BYTES;
    // Most entries of one archive or image.
    qint64 maxArchiveEntries = MAX_ARCHIVE_ENTRIES;
    // The maker's Ed25519 public key (PEM) that update items must be signed
    // with; empty: nothing downloaded is ever opened.
    QByteArray publicKeyPem;
    // Run on the update thread once the installer or the firmware updater
    // has been started: the panel ends.
    std::function<void()> quitRequest = postApplicationQuit;

    // The build's configuration: INFORMATION_URL, the system's programs and
    // the key of KX_UPDATE_PUBLIC_KEY.
    static UpdateConfiguration fromBuild();
};
