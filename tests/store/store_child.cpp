// A panel process over the store, driven line by line on standard input, for
// the store's fault tests: another user, a second panel, a file size limit,
// a process that dies holding the lock. Each command answers one line; a
// failure the store reports is printed as it happens ("report ..."), and so
// is a file read at last, which the window would show anew ("readagain
// <path>"), and a lock the store clears ("note clearing", with
// KX_CLEAR_PAUSE_MS set: that long a pause before it is removed).
//
//   store_child [--unprivileged] [--groups <gid>,...]
//       --unprivileged: started as root, gives up every privilege: file
//       permissions then hold for it as for any user (the files "of another
//       user" in the tests belong to nobody). --groups: its supplementary
//       groups, set first (as root).
//
//   load                 a view load of Track3 and Track5: read, stored back
//   fader <key> <pos>    the user moves a fader
//   get <key>            "fader <pos>"
//   flush                "flushed 1", or "flushed 0 <reason>"
//   flushat <ms>         the same at that time (ms since the epoch), so that
//                        two processes flush at one moment
//   wait <ms>            runs the event loop (timed write-backs happen)
//   limit <bytes>        largest file this process may write (-1: none)
//   counters             "counters <write-backs> <writer syncs> <other syncs> <tried>"
//                        (tried: write-backs whose outcome, written or not, came back)
//   holdlock             takes the settings file's lock and keeps it
//   savescene <n>        scene n saved as the panel saves it: "saved 1", or
//                        "saved 0 <why>"
//   loadscene <n>        scene n loaded over the settings: "loadedscene 1", or
//                        "loadedscene 0 <why>"
//   slowmerge <key> <value> <ms>
//                        another panel's write-back that read the file just
//                        before: under the lock, reads the file ("merging"),
//                        waits ms, writes it back with key set by a rename,
//                        unlocks ("merged")
//   quit                 quits through the event loop, as the panel does
#include "datamanager.h"
#include "inifile.h"
#include "kxconstants.h"
#include "privileges.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <grp.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// One whole line, also from the writer thread (the lock seam below).
void say(const QByteArray &line)
{
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
}

QString livePath()
{
    return DataManager::settingsFilePath(FILE_NAME);
}

std::unique_ptr<QLockFile> heldLock;

void run(const QList<QByteArray> &words)
{
    const QByteArray command = words.value(0);
    const QString key = QString::fromLatin1(words.value(1));
    if (command == "load") {
        const DataManager::LoadingView loading;
        for (const char *track : {"Track3", "Track5"}) {
            const QString name = QString::fromLatin1(track);
            dm.notifyTrackFader(name, dm.getTrackFaderPosition(name), dm.getTrackFaderValue(name));
        }
        say("loaded");
    } else if (command == "fader") {
        dm.notifyTrackFader(key, words.value(2).toInt(), QStringLiteral("x"));
        say("ok");
    } else if (command == "get") {
        say("fader " + QByteArray::number(dm.getTrackFaderPosition(key)));
    } else if (command == "flush" || command == "flushat") {
        if (command == "flushat") {
            const qint64 at = words.value(1).toLongLong();
            while (QDateTime::currentMSecsSinceEpoch() < at) {
            }
        }
        QString reason;
        say(DataManager::writeSettingsBack(&reason) ? QByteArray("flushed 1")
                                                    : "flushed 0 " + reason.toUtf8());
    } else if (command == "wait") {
        QEventLoop loop;
        QTimer::singleShot(words.value(1).toInt(), &loop, &QEventLoop::quit);
        loop.exec();
        say("waited");
    } else if (command == "limit") {
        const qint64 bytes = words.value(1).toLongLong();
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = bytes < 0 ? limit.rlim_max : rlim_t(bytes);
        say(setrlimit(RLIMIT_FSIZE, &limit) == 0 ? "ok" : "failed");
    } else if (command == "counters") {
        const DataManager::FileAccesses counts = DataManager::fileAccesses();
        say("counters " + QByteArray::number(qulonglong(counts.writeBacks)) + ' ' +
            QByteArray::number(qulonglong(counts.writerSyncs)) + ' ' +
            QByteArray::number(qulonglong(counts.otherSyncs)) + ' ' +
            QByteArray::number(qulonglong(counts.writeOutcomes)));
    } else if (command == "holdlock") {
        heldLock = std::make_unique<QLockFile>(livePath() + QStringLiteral(".lock"));
        say(heldLock->tryLock(5000) ? "locked" : "failed");
    } else if (command == "savescene") {
        const int scene = words.value(1).toInt();
        QString why;
        const bool saved = DataManager::writeSettingsBack(&why) &&
                           DataManager::copySettingsFile(settingFile[0], settingFile[scene], &why) ==
                               DataManager::FileStep::Done;
        say(saved ? QByteArray("saved 1") : "saved 0 " + why.toUtf8());
    } else if (command == "loadscene") {
        QString why;
        const bool loaded =
            DataManager::writeSettingsBack(&why) &&
            DataManager::copySettingsFile(settingFile[words.value(1).toInt()], settingFile[0],
                                          &why) == DataManager::FileStep::Done;
        say(loaded ? QByteArray("loadedscene 1") : "loadedscene 0 " + why.toUtf8());
    } else if (command == "slowmerge") {
        QLockFile lock(livePath() + QStringLiteral(".lock"));
        if (!lock.tryLock(5000)) {
            say("failed");
            return;
        }
        QFile in(livePath());
        IniFile::Entries entries;
        if (in.open(QIODevice::ReadOnly))
            entries = IniFile::parse(in.readAll());
        in.close();
        say("merging");
        QThread::msleep(words.value(3).toULong());
        entries.insert(key, QString::fromUtf8(words.value(2)));
        QSaveFile out(livePath());
        const bool written = out.open(QIODevice::WriteOnly) &&
                             out.write(IniFile::serialize(entries)) >= 0 && out.commit();
        lock.unlock();
        say(written ? "merged" : "failed");
    } else if (command == "quit") {
        QCoreApplication::quit();
    } else {
        say("unknown " + command);
    }
}

} // namespace

namespace SettingsDisk {
// The store's seam where a lock found dead is about to be removed: with
// KX_CLEAR_PAUSE_MS set, says so ("note clearing") and waits that long, so
// that another panel tries the same lock meanwhile.
void lockClearPauseSeam()
{
    const int ms = qEnvironmentVariableIntValue("KX_CLEAR_PAUSE_MS");
    if (ms <= 0)
        return;
    say("note clearing");
    QThread::msleep(ulong(ms));
}
} // namespace SettingsDisk

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const int groupsAt = arguments.indexOf(QStringLiteral("--groups"));
    if (groupsAt > 0) {
        std::vector<gid_t> groups;
        for (const QString &gid : arguments.value(groupsAt + 1).split(QLatin1Char(',')))
            groups.push_back(gid_t(gid.toUInt()));
        if (::setgroups(groups.size(), groups.data()) != 0)
            return 2;
    }
    if (arguments.contains(QStringLiteral("--unprivileged")) && !dropPrivileges())
        return 2;
    DataManager::setSettingsFailureHandler(
        [](IniSettingsFile::Failure failure, const QString &path, const QString &reason) {
            say(QByteArray("report ") +
                (failure == IniSettingsFile::Failure::NotRead ? "NotRead " : "NotWritten ") +
                path.toUtf8() + ": " + reason.toUtf8());
        });
    DataManager::setSettingsReadAgainHandler(
        [](const QString &path) { say("readagain " + path.toUtf8()); });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray buffer;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char chunk[4096];
        const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (n <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        buffer.append(chunk, int(n));
        for (int end = buffer.indexOf('\n'); end >= 0; end = buffer.indexOf('\n')) {
            const QByteArray line = buffer.left(end).trimmed();
            buffer.remove(0, end + 1);
            if (!line.isEmpty())
                run(line.split(' '));
        }
    });
    say("pid " + QByteArray::number(qint64(::getpid())));
    const int result = app.exec();
    DataManager::setSettingsFailureHandler(nullptr);
    DataManager::setSettingsReadAgainHandler(nullptr);
    return result;
}
