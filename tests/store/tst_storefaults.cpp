// What the settings store promises when the file or the system is at fault,
// one row per promise, each with the fault it catches made real: another
// user's file and the user's own read-only or write-only one (as root the
// panel runs without privileges, which the permissions otherwise do not
// hold, and "another user" is nobody), a directory in the file's place, a file size limit, two panel
// processes on one file, a writer that pauses in the middle of the file, a
// process killed while holding the lock, system calls traced with strace.
// The panel processes are store_child; the rows that need no other process
// use this process's own store.
#include "datamanager.h"
#include "inifile.h"
#include "inisettingsfile.h"
#include "kxconstants.h"
#include "mountnamespace.h"
#include "pidnamespace.h"
#include "processtree.h"
#include "sanitizers.h"
#include "tracing.h"
#include "settingsdisk.h"
#include "settingswriter.h"

#include <QSysInfo>
#include <QtTest>

#include <functional>
#include <thread>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// What runs inside a read of the store (between its first look at the file
// and the read), through the store's link-time seam.
std::function<void(int attempt)> readPause;

namespace SettingsDisk {
void readPauseSeam(int attempt)
{
    if (readPause)
        readPause(attempt);
}
} // namespace SettingsDisk

namespace {

constexpr int kAnswerMs = 30000;

void setReadPause(std::function<void(int attempt)> pause)
{
    readPause = std::move(pause);
}
// The owner of a file "of another user" when this test runs as root (its
// panels then run without privileges).
constexpr uid_t kNobody = 65534;

// The file is the panel's user's, with mode.
void giveToPanelUser(const QString &path, mode_t mode)
{
    const QByteArray native = QFile::encodeName(path);
    QCOMPARE(::chown(native.constData(), ::geteuid(), ::getegid()), 0);
    QCOMPARE(::chmod(native.constData(), mode), 0);
}

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

struct stat statOf(const QString &path, bool follow = true)
{
    struct stat st {};
    const QByteArray native = QFile::encodeName(path);
    if (follow)
        ::stat(native.constData(), &st);
    else
        ::lstat(native.constData(), &st);
    return st;
}

QVariant valueIn(const QByteArray &text, const QString &key)
{
    return IniFile::parse(text).value(key);
}

// Waits until key in the file at path reads value, or ms have passed; whether it did.
bool fileReaches(const QString &path, const QString &key, const QString &value, int ms)
{
    QDeadlineTimer deadline(ms);
    for (;;) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && valueIn(file.readAll(), key).toString() == value)
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
}

QStringList leftovers(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden);
}

// A pid of no running process: one that has just ended.
qint64 deadPid()
{
    QProcess done;
    done.start(QStringLiteral("true"), QStringList());
    done.waitForStarted();
    const qint64 pid = done.processId();
    done.waitForFinished();
    return pid;
}

// Why uid cannot own a file here (a user namespace that does not map it);
// empty when it can. Only root may give files away.
QString ownerRefusal(uid_t uid)
{
    if (::geteuid() != 0)
        return QStringLiteral("only root can make a file of another user");
    QTemporaryFile probe;
    if (!probe.open())
        return QStringLiteral("no temporary file");
    if (::fchown(probe.handle(), uid, gid_t(-1)) != 0)
        return QStringLiteral("uid %1 is not mapped here: %2")
            .arg(uid)
            .arg(QString::fromLocal8Bit(std::strerror(errno)));
    return QString();
}

// A store_child process, asked one command at a time.
class Child
{
public:
    Child(const QString &configHome, const QStringList &arguments = {},
          const QStringList &wrapper = {}, const QStringList &environment = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
        for (const QString &variable : environment)
            env.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
        if (wrapper.contains(QStringLiteral("strace")))
            leaveLeaksUnchecked(env);
        ProcessTree::mark(env);
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QString program = QCoreApplication::applicationDirPath() + "/store_child";
        if (wrapper.isEmpty())
            m_process.start(program, arguments);
        else
            m_process.start(wrapper.first(), wrapper.mid(1) << program << arguments);
        const QByteArray first = answer();
        if (first.startsWith("pid "))
            m_pid = first.mid(4).toLongLong();
    }
    ~Child()
    {
        if (m_process.state() != QProcess::NotRunning) {
            // The store_child too, not only its wrapper.
            ProcessTree::kill(pid_t(m_process.processId()));
            m_process.waitForFinished();
        }
    }

    qint64 pid() const { return m_pid; }
    qint64 processId() const { return m_process.processId(); }
    QStringList reports() const { return m_reports; }
    // The files it read at last, which the window would show anew.
    QStringList readAgain() const { return m_readAgain; }
    // What it noted besides ("clearing": it is removing a dead lock).
    QStringList notes()
    {
        takeLines();
        return m_notes;
    }

    // Written through at once: QProcess would hold it until this process waits on it.
    void send(const QByteArray &command)
    {
        m_process.write(command + '\n');
        m_process.waitForBytesWritten(kAnswerMs);
    }

    // The next line that is no report; empty when none came in time.
    QByteArray answer()
    {
        QDeadlineTimer deadline(kAnswerMs);
        for (;;) {
            takeLines();
            if (!m_lines.isEmpty())
                return m_lines.takeFirst();
            if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
                return QByteArray();
            m_process.waitForReadyRead(100);
        }
    }

    QByteArray ask(const QByteArray &command)
    {
        send(command);
        return answer();
    }

    // Waits (the panel's event loop runs meanwhile) until it has reported
    // count failures in all, or ms have passed; the reports so far.
    QStringList waitForReports(int count, int ms)
    {
        QDeadlineTimer deadline(ms);
        while (m_reports.size() < count && !deadline.hasExpired() &&
               m_process.state() != QProcess::NotRunning) {
            m_process.waitForReadyRead(50);
            takeLines();
        }
        return m_reports;
    }

    // The write-backs it has tried so far (their outcome, written or not, is back).
    int attempts() { return ask("counters").split(' ').value(4).toInt(); }

    // Waits until it has tried more write-backs than before; whether it did in ms.
    bool attemptsBeyond(int before, int ms)
    {
        QDeadlineTimer deadline(ms);
        while (attempts() <= before) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(50);
        }
        return true;
    }

    // Quits as the panel does; true when the process ended normally with 0.
    bool quit()
    {
        send("quit");
        return ended();
    }
    bool ended()
    {
        m_process.closeWriteChannel();
        const bool ended = m_process.waitForFinished(kAnswerMs);
        takeLines();
        return ended && m_process.exitStatus() == QProcess::NormalExit &&
               m_process.exitCode() == 0;
    }

private:
    void takeLines()
    {
        m_buffer += m_process.readAllStandardOutput();
        for (int end = m_buffer.indexOf('\n'); end >= 0; end = m_buffer.indexOf('\n')) {
            const QByteArray line = m_buffer.left(end);
            m_buffer.remove(0, end + 1);
            if (line.startsWith("report "))
                m_reports << QString::fromUtf8(line.mid(7));
            else if (line.startsWith("readagain "))
                m_readAgain << QString::fromUtf8(line.mid(10));
            else if (line.startsWith("note "))
                m_notes << QString::fromUtf8(line.mid(5));
            else
                m_lines << line;
        }
    }

    QProcess m_process;
    QByteArray m_buffer;
    QList<QByteArray> m_lines;
    QStringList m_reports;
    QStringList m_readAgain;
    QStringList m_notes;
    qint64 m_pid = 0;
};

// The settings files of one row: a folder of its own that the other user may
// enter and write in.
class Files
{
public:
    Files()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir().mkpath(folder()));
        ::chmod(QFile::encodeName(m_dir.path()).constData(), 0777);
        ::chmod(QFile::encodeName(folder()).constData(), 0777);
    }
    QString home() const { return m_dir.path(); }
    QString folder() const { return m_dir.filePath(FILE_DIR); }
    QString live() const { return folder() + QLatin1Char('/') + FILE_NAME + ".ini"; }
    QString file(const QString &name) const { return m_dir.filePath(name); }

    // This process's own store on these files.
    void useInThisProcess() const
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home());
        DataManager::settingsFilesReplaced();
    }

private:
    QTemporaryDir m_dir;
};

const QByteArray kUserFile = "[Junk]\nkept=1\n\n[Track3]\nFader_pos=400\nFader_value=-20 dB\n\n"
                             "[Track5]\nFader_pos=380\nFader_value=-10 dB\n";

using Promise = std::function<void(Files &)>;

// --- The rows -----------------------------------------------------------------------------

// How a file is made unreadable for the panel's user.
enum class Unreadable {
    OtherUsers, // another user's, 0600, as a run under sudo leaves it (000 when not root)
    WriteOnly,  // the user's own, mode 0200: writable, never readable
};

void unreadableFileNeverReplaced(Files &files, Unreadable how)
{
    writeBytes(files.live(), kUserFile);
    const QByteArray native = QFile::encodeName(files.live());
    if (how == Unreadable::WriteOnly) {
        giveToPanelUser(files.live(), 0200);
    } else if (::geteuid() == 0) {
        const QString refusal = ownerRefusal(kNobody);
        if (!refusal.isEmpty())
            QSKIP(qPrintable(refusal));
        QCOMPARE(::chown(native.constData(), kNobody, kNobody), 0);
        QCOMPARE(::chmod(native.constData(), 0600), 0);
    } else {
        QCOMPARE(::chmod(native.constData(), 0000), 0);
    }
    const struct stat before = statOf(files.live());

    Child panel(files.home(), {QStringLiteral("--unprivileged")});
    QCOMPARE(panel.ask("load"), QByteArray("loaded"));          // defaults stored back
    QCOMPARE(panel.ask("fader Track5 410"), QByteArray("ok")); // the user's change
    const QByteArray flushed = panel.ask("flush");
    QVERIFY2(flushed.startsWith("flushed 0 ") && flushed.contains("Permission denied"),
             flushed.constData());
    // Timed write-backs: a later change is tried at its quiet time and refused too.
    const int tried = panel.attempts();
    QCOMPARE(panel.ask("fader Track5 415"), QByteArray("ok"));
    QVERIFY(panel.attemptsBeyond(tried, kAnswerMs));
    QCOMPARE(panel.reports().size(), 1);
    QVERIFY2(panel.reports().first().startsWith("NotRead " + files.live()),
             qPrintable(panel.reports().first()));
    const struct stat after = statOf(files.live());
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);

    // The file is the panel's user's again: the user's settings stay, the
    // change of this session goes on top, the view load's defaults do not.
    giveToPanelUser(files.live(), 0600);
    QCOMPARE(bytesOf(files.live()), kUserFile); // readable here now, when not root
    QCOMPARE(panel.ask("flush"), QByteArray("flushed 1"));
    const QByteArray text = bytesOf(files.live());
    QCOMPARE(valueIn(text, "Track3/Fader_pos").toString(), QString("400"));
    QCOMPARE(valueIn(text, "Track5/Fader_pos").toString(), QString("415"));
    QCOMPARE(valueIn(text, "Junk/kept").toString(), QString("1"));
    QCOMPARE(panel.ask("get Track3"), QByteArray("fader 400"));
    QCOMPARE(statOf(files.live()).st_uid, ::geteuid());
    QCOMPARE(statOf(files.live()).st_mode & 07777, mode_t(0600));
    QVERIFY(panel.quit());
    QCOMPARE(panel.reports().size(), 1);
}

// A folder where the file must be: never replaced, its content kept.
void directoryNeverReplaced(Files &files)
{
    QVERIFY(QDir().mkpath(files.live()));
    writeBytes(files.live() + "/inside", "mine");
    Child panel(files.home());
    QCOMPARE(panel.ask("load"), QByteArray("loaded"));
    QCOMPARE(panel.ask("fader Track5 410"), QByteArray("ok"));
    const QByteArray flushed = panel.ask("flush");
    QVERIFY2(flushed.startsWith("flushed 0 ") && flushed.contains("directory"), flushed.constData());
    QVERIFY(panel.quit());
    QCOMPARE(panel.reports().size(), 1);
    QVERIFY(QFileInfo(files.live()).isDir());
    QCOMPARE(bytesOf(files.live() + "/inside"), QByteArray("mine"));
    QCOMPARE(leftovers(files.folder()), QStringList());
}

// A restore with "cat backup > file" writes the file in place, in two parts,
// while the store reads it: what it keeps is the whole new file.
void fileChangingDuringTheRead(Files &files)
{
    QByteArray next;
    for (int i = 0; i < 60; ++i)
        next += "[Track" + QByteArray::number(i) + "]\nName=restored" + QByteArray::number(i) + "\n";
    writeBytes(files.file("backup.ini"), next);
    writeBytes(files.live(), kUserFile);
    const int half = next.size() / 2;
    const QByteArray backup = QFile::encodeName(files.file("backup.ini"));
    const QByteArray live = QFile::encodeName(files.live());
    const QByteArray firstPart = "head -c " + QByteArray::number(half) + " '" + backup + "' > '" +
                                 live + "'";
    const QByteArray secondPart = "tail -c +" + QByteArray::number(half + 1) + " '" + backup +
                                  "' >> '" + live + "'";
    QStringList ran;
    setReadPause([&](int attempt) {
        if (attempt == 0 && std::system(firstPart.constData()) == 0)
            ran << "first";
        if (attempt == 1 && std::system(secondPart.constData()) == 0)
            ran << "second";
    });
    files.useInThisProcess();
    const QString name = dm.getChannelName(QStringLiteral("Track59"));
    setReadPause(nullptr);
    QCOMPARE(ran, QStringList({"first", "second"}));
    QCOMPARE(name, QString("restored59"));
    QCOMPARE(dm.getChannelName(QStringLiteral("Track0")), QString("restored0"));
    QCOMPARE(DataManager::fileAccesses().loads > 0, true);
}

// A file that never holds still is not taken, and nothing is written over it.
void fileThatKeepsChanging(Files &files)
{
    writeBytes(files.live(), kUserFile);
    const QByteArray appendLine = "echo 'x=1' >> '" + QFile::encodeName(files.live()) + "'";
    int writes = 0;
    setReadPause([&](int) { writes += std::system(appendLine.constData()) == 0; });
    QStringList failures;
    DataManager::setSettingsFailureHandler(
        [&](IniSettingsFile::Failure failure, const QString &, const QString &reason) {
            failures << QString(failure == IniSettingsFile::Failure::NotRead ? "NotRead: "
                                                                                 : "NotWritten: ") +
                            reason;
        });
    files.useInThisProcess();
    QCOMPARE(int(dm.getTrackFaderPosition(QStringLiteral("Track3"))), 365); // not taken
    dm.notifyTrackFader(QStringLiteral("Track3"), 420, QStringLiteral("-40 dB"));
    QString reason;
    QVERIFY(!DataManager::writeSettingsBack(&reason));
    setReadPause(nullptr);
    DataManager::setSettingsFailureHandler(nullptr);
    QVERIFY2(reason.contains("changing"), qPrintable(reason));
    QCOMPARE(failures.size(), 1);
    QVERIFY2(failures.first().startsWith("NotRead: "), qPrintable(failures.first()));
    QCOMPARE(bytesOf(files.live()), kUserFile + QByteArray("x=1\n").repeated(writes));
    DataManager::settingsFilesReplaced(); // the unwritten change goes with this row
}

// A chain of two links, relative, across folders: both stay links, the final
// file holds the values, nothing is left beside either.
void symlinkKept(Files &files)
{
    QVERIFY(QDir().mkpath(files.file("elsewhere")));
    QVERIFY(QDir().mkpath(files.file("real")));
    writeBytes(files.file("real/settings.ini"), kUserFile);
    QVERIFY(QFile::link("../real/settings.ini", files.file("elsewhere/link.ini")));
    QVERIFY(QFile::link("../elsewhere/link.ini", files.live()));
    files.useInThisProcess();
    dm.notifyTrackFader(QStringLiteral("Track3"), 420, QStringLiteral("-40 dB"));
    QVERIFY(DataManager::writeSettingsBack());
    QVERIFY(S_ISLNK(statOf(files.live(), false).st_mode));
    QVERIFY(S_ISLNK(statOf(files.file("elsewhere/link.ini"), false).st_mode));
    const QByteArray text = bytesOf(files.file("real/settings.ini"));
    QCOMPARE(valueIn(text, "Track3/Fader_pos").toString(), QString("420"));
    QCOMPARE(valueIn(text, "Junk/kept").toString(), QString("1"));
    for (const QString &folder : {files.folder(), files.file("elsewhere"), files.file("real")})
        QCOMPARE(leftovers(folder), QStringList());
    // And the store follows the link on the next change as well.
    dm.notifyTrackFader(QStringLiteral("Track3"), 430, QStringLiteral("-50 dB"));
    QVERIFY(DataManager::writeSettingsBack());
    QCOMPARE(valueIn(bytesOf(files.file("real/settings.ini")), "Track3/Fader_pos").toString(),
             QString("430"));
    QVERIFY(S_ISLNK(statOf(files.live(), false).st_mode));
}

// The user's own file, made read-only: refused, with the warning.
void readOnlyFileRefused(Files &files)
{
    writeBytes(files.live(), kUserFile);
    giveToPanelUser(files.live(), 0444);
    const struct stat before = statOf(files.live());
    Child panel(files.home(), {QStringLiteral("--unprivileged")});
    QCOMPARE(panel.ask("load"), QByteArray("loaded"));
    QCOMPARE(panel.ask("get Track3"), QByteArray("fader 400")); // readable
    QCOMPARE(panel.ask("fader Track3 410"), QByteArray("ok"));
    const QByteArray flushed = panel.ask("flush");
    QVERIFY2(flushed.startsWith("flushed 0 ") && flushed.contains("Permission denied"),
             flushed.constData());
    QVERIFY(panel.quit());
    QCOMPARE(panel.reports().size(), 1);
    QVERIFY2(panel.reports().first().startsWith("NotWritten " + files.live()),
             qPrintable(panel.reports().first()));
    QCOMPARE(statOf(files.live()).st_ino, before.st_ino);
    QCOMPARE(statOf(files.live()).st_mode, before.st_mode);
    QCOMPARE(bytesOf(files.live()), kUserFile);
    QCOMPARE(leftovers(files.folder()), QStringList());
}

// Two panels on one file flush a fresh change each at the same moment. The
// file holds a megabyte of keys the panel keeps, so each write-back takes
// long enough for the two to overlap whenever nothing holds one back.
void twoPanelsKeepBothChanges(Files &files)
{
    QByteArray junk = kUserFile + "\n[Junk2]\n";
    // A large file keeps each panel's write long, so the two meet; a
    // sanitizer's slowdown does that with less (the other's lock is waited
    // for only so long).
    const int size = 1024 * 1024 / int(kSanitizerSlowdown * kSanitizerSlowdown);
    for (int i = 0; junk.size() < size; ++i)
        junk += "key" + QByteArray::number(i) + '=' + QByteArray(60, 'j') + '\n';
    writeBytes(files.live(), junk);
    Child first(files.home());
    Child second(files.home());
    constexpr int kRounds = 20;
    for (int round = 0; round < kRounds; ++round) {
        const QByteArray one = QByteArray::number(352 + round);
        const QByteArray two = QByteArray::number(452 - round);
        QCOMPARE(first.ask("fader Track1 " + one), QByteArray("ok"));
        QCOMPARE(second.ask("fader Track2 " + two), QByteArray("ok"));
        // Both at one moment, a little ahead, whatever the time to hear it.
        const QByteArray at = QByteArray::number(QDateTime::currentMSecsSinceEpoch() + 100);
        first.send("flushat " + at);
        second.send("flushat " + at);
        QCOMPARE(first.answer(), QByteArray("flushed 1"));
        QCOMPARE(second.answer(), QByteArray("flushed 1"));
        const QByteArray text = bytesOf(files.live());
        QCOMPARE(valueIn(text, "Track1/Fader_pos").toByteArray(), one);
        QCOMPARE(valueIn(text, "Track2/Fader_pos").toByteArray(), two);
    }
    // And both quitting at once, as at a logout.
    QCOMPARE(first.ask("fader Track7 400"), QByteArray("ok"));
    QCOMPARE(second.ask("fader Track8 410"), QByteArray("ok"));
    first.send("quit");
    second.send("quit");
    QVERIFY(first.ended());
    QVERIFY(second.ended());
    const QByteArray text = bytesOf(files.live());
    QCOMPARE(valueIn(text, "Track7/Fader_pos").toString(), QString("400"));
    QCOMPARE(valueIn(text, "Track8/Fader_pos").toString(), QString("410"));
    QCOMPARE(valueIn(text, "Junk/kept").toString(), QString("1"));
    QCOMPARE(first.reports() + second.reports(), QStringList());
}

// The file size limit: the write fails with the warning, the panel lives,
// the old file stays and no temporary file is left.
void fileSizeLimit(Files &files)
{
    const QByteArray notes = kUserFile + "\n[Notes]\ntext=" + QByteArray(400, 'n') + "\n";
    writeBytes(files.live(), notes);
    Child panel(files.home());
    // Room for the lock file, not for the settings.
    QCOMPARE(panel.ask("limit 300"), QByteArray("ok"));
    QCOMPARE(panel.ask("load"), QByteArray("loaded"));
    QCOMPARE(panel.ask("fader Track3 410"), QByteArray("ok"));
    const QByteArray flushed = panel.ask("flush");
    QVERIFY2(flushed.startsWith("flushed 0 ") && flushed.contains("too large"), flushed.constData());
    QCOMPARE(panel.ask("get Track3"), QByteArray("fader 410")); // alive, value kept
    QCOMPARE(leftovers(files.folder()), QStringList());
    QCOMPARE(bytesOf(files.live()), notes);
    QCOMPARE(panel.reports().size(), 1);
    QVERIFY2(panel.reports().first().contains("too large"), qPrintable(panel.reports().first()));
    QCOMPARE(panel.ask("limit -1"), QByteArray("ok"));
    QCOMPARE(panel.ask("flush"), QByteArray("flushed 1"));
    QCOMPARE(valueIn(bytesOf(files.live()), "Track3/Fader_pos").toString(), QString("410"));
    QVERIFY(panel.quit());
}

// Temporary files of a panel that died mid-write go when the file is opened;
// those of running processes and other programs' stay.
void staleTemporaryRemoved(Files &files)
{
    writeBytes(files.live(), kUserFile);
    const QByteArray live = QFile::encodeName(files.live());
    auto ours = [&](qint64 pid, unsigned serial) {
        return QFile::decodeName(SettingsDisk::temporaryNameOf(
            live, SettingsDisk::placeOfThisProcess(), pid, serial));
    };
    const QString dead = ours(deadPid(), 7);
    const QString living = ours(QCoreApplication::applicationPid(), 1);
    // Twenty minutes old: whatever process has its id now, no write takes
    // that long.
    const QString livingOld = ours(QCoreApplication::applicationPid(), 8);
    // Another host's or pid namespace's writer: its process id means nothing here.
    const QString elsewhere = files.live() + QStringLiteral(".0badf00d.%1.2.tmp").arg(deadPid());
    const QString elsewhereOld = files.live() + QStringLiteral(".0badf00d.%1.3.tmp").arg(deadPid());
    // Named as before the writer's place was in the name.
    const QString unplaced = files.live() + QStringLiteral(".%1.4.tmp").arg(deadPid());
    const QString unplacedOld = files.live() + QStringLiteral(".%1.5.tmp").arg(deadPid());
    const QString others = files.live() + QStringLiteral(".Xa3b9Q");
    const QString notOurs = files.folder() + QStringLiteral("/other.ini.1.1.tmp");
    for (const QString &path : {dead, living, livingOld, elsewhere, elsewhereOld, unplaced,
                                unplacedOld, others, notOurs})
        writeBytes(path, "half");
    // Older than any write takes.
    const qint64 old = (SettingsDisk::kUnknownWriterMs + 60000) / 1000;
    for (const QString &path : {elsewhereOld, unplacedOld}) {
        const timespec times[2] = {{::time(nullptr) - old, 0}, {::time(nullptr) - old, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    }
    const timespec twentyMinutesAgo[2] = {{::time(nullptr) - 20 * 60, 0},
                                          {::time(nullptr) - 20 * 60, 0}};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(livingOld).constData(), twentyMinutesAgo, 0), 0);
    Child panel(files.home());
    QCOMPARE(panel.ask("get Track3"), QByteArray("fader 400"));
    QCOMPARE(panel.ask("fader Track3 410"), QByteArray("ok"));
    QCOMPARE(panel.ask("flush"), QByteArray("flushed 1")); // after the clean-up, in order
    for (const QString &path : {dead, livingOld, elsewhereOld, unplacedOld})
        QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
    for (const QString &path : {living, elsewhere, unplaced, others, notOurs})
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    QVERIFY(panel.quit());
}

// A lock whose owner was killed is taken over; a live one delays the timed
// write-backs without a word for a while, and the change lands once it frees.
void locksOfOthers(Files &files)
{
    writeBytes(files.live(), kUserFile);
    {
        Child killed(files.home());
        QCOMPARE(killed.ask("holdlock"), QByteArray("locked"));
        ::kill(pid_t(killed.pid()), SIGKILL);
    }
    QVERIFY(QFileInfo::exists(files.live() + ".lock"));
    Child panel(files.home());
    QCOMPARE(panel.ask("fader Track3 410"), QByteArray("ok"));
    QCOMPARE(panel.ask("flush"), QByteArray("flushed 1"));
    QCOMPARE(valueIn(bytesOf(files.live()), "Track3/Fader_pos").toString(), QString("410"));

    // A live holder: the timed write-backs are tried and wait for it, and the
    // panel keeps answering meanwhile.
    QLockFile held(files.live() + ".lock");
    QVERIFY(held.tryLock(5000));
    const int tried = panel.attempts();
    QCOMPARE(panel.ask("fader Track3 420"), QByteArray("ok"));
    QVERIFY(panel.attemptsBeyond(tried + 1, kAnswerMs));
    QCOMPARE(panel.ask("get Track3"), QByteArray("fader 420"));
    QCOMPARE(valueIn(bytesOf(files.live()), "Track3/Fader_pos").toString(), QString("410"));
    QCOMPARE(panel.reports(), QStringList());
    held.unlock();
    QVERIFY(fileReaches(files.live(), "Track3/Fader_pos", "420", kAnswerMs));
    QVERIFY(panel.quit());
    QCOMPARE(panel.reports(), QStringList());
}

// flock(1) holding a file natively (as a QLockFile holder does, but
// writing nothing into it) until letGo() or its end; nothing for an empty path.
class NativeHolder
{
public:
    explicit NativeHolder(const QString &path)
    {
        if (path.isEmpty())
            return;
        m_process.start(QStringLiteral("flock"),
                        {QStringLiteral("--exclusive"), path, QStringLiteral("sh"),
                         QStringLiteral("-c"), QStringLiteral("echo held; exec cat")});
        QVERIFY(m_process.waitForStarted());
        QVERIFY(m_process.waitForReadyRead(kAnswerMs));
        QCOMPARE(m_process.readLine().trimmed(), QByteArray("held"));
    }
    ~NativeHolder() { letGo(); }
    void letGo()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.closeWriteChannel();
        m_process.waitForFinished(kAnswerMs);
    }

private:
    QProcess m_process;
};

// What holds the lock file for good.
enum class LockKeeper {
    LiveProcess,  // this test process, alive all along
    Directory,    // a directory of the lock file's name
    Garbage,      // a lock file of bytes that name no process, held natively by flock(1)
    Fifo,         // a FIFO of the lock file's name
    LinkToFifo,   // a link of that name to a FIFO beside it
    RemovalFifo,  // a dead process's lock file, and a FIFO at its ".rmlock"
    ReplacedProgram, // a live process's lock file, not held natively, whose
                     // program file was removed while it runs (an upgrade)
};

// A lock that holds every write-back back: after about five seconds the one
// warning names why, and a flush says so within its few seconds; once it is
// gone the change lands without a word. Nothing at the lock path is opened
// unless it is a regular file: the writer never waits in an open.
void lockHoldsSavingBack(Files &files, LockKeeper keeper)
{
    writeBytes(files.live(), kUserFile);
    const QString lockPath = files.live() + ".lock";
    const QString pipe = files.file("pipe");
    QString release; // what goes so that it is free
    QLockFile held(lockPath);
    switch (keeper) {
    case LockKeeper::LiveProcess:
        QVERIFY(held.tryLock(5000));
        break;
    case LockKeeper::Directory:
        QVERIFY(QDir().mkpath(lockPath));
        break;
    case LockKeeper::Garbage:
        writeBytes(lockPath, QByteArray("\x01\x7f\xfe not a lock\n"));
        break;
    case LockKeeper::Fifo:
        QCOMPARE(::mkfifo(QFile::encodeName(lockPath).constData(), 0666), 0);
        release = lockPath;
        break;
    case LockKeeper::LinkToFifo:
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0666), 0);
        QVERIFY(QFile::link(pipe, lockPath));
        release = lockPath;
        break;
    case LockKeeper::ReplacedProgram:
        break; // below, once its program runs
    case LockKeeper::RemovalFifo:
        writeBytes(lockPath, QByteArray::number(deadPid()) + "\nkx-tova-panel\n" +
                                 QSysInfo::machineHostName().toUtf8() + '\n' +
                                 QSysInfo::machineUniqueId() + '\n' +
                                 QSysInfo::bootUniqueId() + '\n');
        QCOMPARE(::mkfifo(QFile::encodeName(lockPath + ".rmlock").constData(), 0666), 0);
        release = lockPath + ".rmlock";
        break;
    }
    QProcess replaced;
    if (keeper == LockKeeper::ReplacedProgram) {
        const QString program = files.file("holder");
        QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), program));
        replaced.start(program, {QStringLiteral("600")});
        QVERIFY(replaced.waitForStarted());
        QVERIFY(QFile::remove(program));
        writeBytes(lockPath, QByteArray::number(replaced.processId()) + "\nholder\n" +
                                 QSysInfo::machineHostName().toUtf8() + '\n' +
                                 QSysInfo::machineUniqueId() + '\n' +
                                 QSysInfo::bootUniqueId() + '\n');
    }
    NativeHolder flock(keeper == LockKeeper::Garbage ? lockPath : QString());
    Child panel(files.home());
    QCOMPARE(panel.ask("get Track3"), QByteArray("fader 400"));
    QElapsedTimer since;
    since.start();
    QCOMPARE(panel.ask("fader Track3 410"), QByteArray("ok"));
    const QStringList reports = panel.waitForReports(1, 4 * IniSettingsFile::kLockWarnMs);
    QCOMPARE(reports.size(), 1);
    QVERIFY2(since.elapsed() >= IniSettingsFile::kLockWarnMs - 500,
             qPrintable(QString::number(since.elapsed())));
    QString expected;
    switch (keeper) {
    case LockKeeper::LiveProcess:
        expected = QStringLiteral("locked by another program (process %1)")
                       .arg(QCoreApplication::applicationPid());
        break;
    case LockKeeper::Directory:
        expected = QStringLiteral("its lock file %1 cannot be used: Is a directory").arg(lockPath);
        break;
    case LockKeeper::Garbage:
        expected = QStringLiteral("locked by another program");
        break;
    case LockKeeper::ReplacedProgram:
        expected = QStringLiteral("locked by another program (process %1)")
                       .arg(replaced.processId());
        break;
    case LockKeeper::Fifo:
    case LockKeeper::LinkToFifo:
    case LockKeeper::RemovalFifo:
        expected = QStringLiteral("its lock file %1 cannot be used: not a regular file").arg(release);
        break;
    }
    QCOMPARE(reports.first(), QStringLiteral("NotWritten ") + files.live() + ": " + expected);
    QCOMPARE(valueIn(bytesOf(files.live()), "Track3/Fader_pos").toString(), QString("400"));
    // A flush is told why within its few seconds.
    since.restart();
    const QByteArray flushed = panel.ask("flush");
    QVERIFY2(flushed == "flushed 0 " + files.live().toUtf8() + ": " + expected.toUtf8(),
             flushed.constData());
    QVERIFY2(since.elapsed() < 2 * IniSettingsFile::kFlushLockWaitMs,
             qPrintable(QString::number(since.elapsed())));
    // Still one warning while it holds.
    const int tried = panel.attempts();
    QVERIFY(panel.attemptsBeyond(tried + 2, kAnswerMs));
    QCOMPARE(panel.reports().size(), 1);
    if (keeper == LockKeeper::LiveProcess)
        held.unlock();
    else if (keeper == LockKeeper::Directory)
        QVERIFY(QDir(lockPath).removeRecursively());
    else if (keeper == LockKeeper::Garbage)
        flock.letGo(); // its file names no process and nobody holds it: cleared
    else if (keeper == LockKeeper::ReplacedProgram) {
        replaced.kill(); // its holder has ended: cleared
        QVERIFY(replaced.waitForFinished());
    }
    else
        QVERIFY(QFile::remove(release));
    QVERIFY(fileReaches(files.live(), "Track3/Fader_pos", "410", kAnswerMs));
    QVERIFY(panel.quit());
    QCOMPARE(panel.reports().size(), 1);
    QVERIFY(!QFileInfo::exists(lockPath + ".rmlock"));
    if (keeper == LockKeeper::LinkToFifo) {
        struct stat pipeAfter {};
        QVERIFY(::stat(QFile::encodeName(pipe).constData(), &pipeAfter) == 0 &&
                S_ISFIFO(pipeAfter.st_mode));
    }
}

// A lock file left by a process that has ended, which the panel may not
// write (another user's where this test is root, a read-only one of the
// panel's user otherwise): QLockFile cannot clear it, the panel removes it
// (the folder allows that) and writes without a word.
void deadProcessLockOfAnotherUser(Files &files)
{
    writeBytes(files.live(), kUserFile);
    const QString lockPath = files.live() + ".lock";
    const QByteArray text = QByteArray::number(deadPid()) + "\nkx-tova-panel\n" +
                            QSysInfo::machineHostName().toUtf8() + '\n' +
                            QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
    writeBytes(lockPath, text);
    const QByteArray native = QFile::encodeName(lockPath);
    QCOMPARE(::chmod(native.constData(), 0444), 0);
    if (ownerRefusal(kNobody).isEmpty())
        QCOMPARE(::chown(native.constData(), kNobody, kNobody), 0);
    Child panel(files.home(), {QStringLiteral("--unprivileged")});
    QCOMPARE(panel.ask("fader Track3 410"), QByteArray("ok"));
    QVERIFY(fileReaches(files.live(), "Track3/Fader_pos", "410", kAnswerMs));
    QCOMPARE(panel.ask("flush"), QByteArray("flushed 1"));
    QVERIFY(!QFileInfo::exists(lockPath));
    QVERIFY(panel.quit());
    QCOMPARE(panel.reports(), QStringList());
}

// A drag with its timed write-backs and a flush, traced: strace's lines and
// the panel's GUI thread (its process id).
void traceDrag(Files &files, const QString &calls, qint64 *guiThread, QStringList *lines)
{
    writeBytes(files.live(), kUserFile);
    const QString log = files.file("strace.log");
    {
        Child panel(files.home(), {},
                    {QStringLiteral("strace"), QStringLiteral("-f"), QStringLiteral("-qq"),
                     QStringLiteral("-y"), QStringLiteral("-e"), QStringLiteral("trace=") + calls,
                     QStringLiteral("-o"), log});
        *guiThread = panel.pid();
        QVERIFY2(panel.pid() > 0, "store_child did not start under strace");
        QCOMPARE(panel.ask("load"), QByteArray("loaded"));
        for (int step = 0; step < 60; ++step) {
            QCOMPARE(panel.ask("fader Track3 " + QByteArray::number(352 + step)), QByteArray("ok"));
            QCOMPARE(panel.ask("wait 40"), QByteArray("waited"));
        }
        QCOMPARE(panel.ask("wait 700"), QByteArray("waited"));
        // A scene saved right after a change, and loaded back.
        QCOMPARE(panel.ask("fader Track4 380"), QByteArray("ok"));
        QCOMPARE(panel.ask("savescene 2"), QByteArray("saved 1"));
        QCOMPARE(panel.ask("loadscene 2"), QByteArray("loadedscene 1"));
        QCOMPARE(panel.ask("fader Track5 400"), QByteArray("ok"));
        QCOMPARE(panel.ask("flush"), QByteArray("flushed 1"));
        const QList<QByteArray> counted = panel.ask("counters").split(' ');
        QCOMPARE(counted.value(3), QByteArray("0")); // no sync off the writer thread
        QVERIFY(counted.value(1).toInt() >= 3);     // two timed write-backs or more, one flush
        QVERIFY(panel.quit());
    }
    for (const QByteArray &line : bytesOf(log).split('\n'))
        if (!line.isEmpty())
            *lines << QString::fromUtf8(line);
}

void noSyncOnTheGuiThread(Files &files)
{
    const QString refusal = straceRefusal();
    if (!refusal.isEmpty())
        QSKIP(qPrintable(refusal));
    qint64 gui = 0;
    QStringList lines;
    traceDrag(files, QStringLiteral("fsync,fdatasync"), &gui, &lines);
    int synced = 0;
    for (const QString &line : lines) {
        if (!line.contains(QRegularExpression("\\b(fsync|fdatasync)\\(")))
            continue;
        ++synced;
        QVERIFY2(line.section(' ', 0, 0).toLongLong() != gui, qPrintable(line));
    }
    QVERIFY2(synced >= 6, qPrintable(lines.join('\n')));
}

// Per write-back and per scene copy: the temporary file's data synced,
// renamed over the file, then its folder synced.
void syncRenameSyncInOrder(Files &files)
{
    const QString refusal = straceRefusal();
    if (!refusal.isEmpty())
        QSKIP(qPrintable(refusal));
    qint64 gui = 0;
    QStringList lines;
    traceDrag(files, QStringLiteral("fsync,fdatasync,rename,renameat,renameat2"), &gui, &lines);
    const QString folder = files.folder();
    QStringList steps;
    int copies = 0;
    for (const QString &line : lines) {
        if (!line.contains(folder))
            continue;
        if (line.contains("fdatasync(") && line.contains(".tmp>"))
            steps << "data";
        else if (line.contains(QRegularExpression("rename(at2?)?\\(")) && line.contains(".tmp\"")) {
            steps << "rename";
            copies += line.contains("Kx-Tova_sm2.ini\"");
        } else if (line.contains("fsync(") && line.contains('<' + folder + '>'))
            steps << "folder";
    }
    QCOMPARE(copies, 1); // the scene save
    QVERIFY2(steps.size() >= 15, qPrintable(steps.join(' ')));
    QCOMPARE(steps.size() % 3, 0);
    for (int i = 0; i < steps.size(); i += 3)
        QCOMPARE(steps.mid(i, 3), QStringList({"data", "rename", "folder"}));
}


// --- Whole files: scene copies, vanished files, files that are not settled ----------------

const QByteArray kScene = "[Track2]\nFader_pos=400\nFader_value=-20 dB\n\n[Track4]\nMute=true\n";

QString slotFile(const Files &files, int scene)
{
    return files.folder() + QStringLiteral("/Kx-Tova_sm%1.ini").arg(scene);
}

// Another panel reads the file for its write-back, then a scene is loaded
// here while it still holds what it read: it writes its merge first, under
// the lock, and the scene replaces it after. Its next write-back lays its
// own change over the scene.
void sceneLoadedWhileAnotherPanelWritesBack(Files &files)
{
    writeBytes(files.live(), kUserFile);
    writeBytes(slotFile(files, 3), kScene);
    Child other(files.home());
    files.useInThisProcess();
    QCOMPARE(int(dm.getTrackFaderPosition(QStringLiteral("Track3"))), 400);
    QCOMPARE(other.ask("slowmerge Track9/Name late 1000"), QByteArray("merging"));
    QString why;
    QVERIFY2(DataManager::copySettingsFile(settingFile[3], settingFile[0], &why) ==
                 DataManager::FileStep::Done,
             qPrintable(why));
    QCOMPARE(other.answer(), QByteArray("merged"));
    QCOMPARE(bytesOf(files.live()), kScene);
    QCOMPARE(int(dm.getTrackFaderPosition(QStringLiteral("Track2"))), 400);
    QCOMPARE(int(dm.getTrackFaderPosition(QStringLiteral("Track3"))), 365);
    // The other panel's store writes a change of its own over the scene.
    QCOMPARE(other.ask("fader Track6 410"), QByteArray("ok"));
    QCOMPARE(other.ask("flush"), QByteArray("flushed 1"));
    const QByteArray text = bytesOf(files.live());
    QCOMPARE(valueIn(text, "Track2/Fader_pos").toString(), QString("400"));
    QCOMPARE(valueIn(text, "Track4/Mute").toString(), QString("true"));
    QCOMPARE(valueIn(text, "Track6/Fader_pos").toString(), QString("410"));
    QVERIFY(!valueIn(text, "Track3/Fader_pos").isValid());
    QVERIFY(other.quit());
}

// How the settings file goes away under a running panel.
enum class Vanishing {
    Deleted,
    FolderRemoved,
    DirectoryInPlaceRemoved, // a directory stands in its place for a while, then goes
};

// Everything the store held (read from the file, changed since) is in the
// file written after it vanished, not only the later changes; a removal
// says nothing, a directory in the file's place its one warning.
void vanishedFileWrittenWhole(Files &files, Vanishing how)
{
    const QByteArray named = kUserFile + "\n[Track1]\nName=Vox\n\n[Adat2]\nName=Horns\n";
    writeBytes(files.live(), named);
    QStringList failures;
    DataManager::setSettingsFailureHandler(
        [&](IniSettingsFile::Failure, const QString &, const QString &reason) { failures << reason; });
    files.useInThisProcess();
    QCOMPARE(dm.getChannelName(QStringLiteral("Track1")), QString("Vox"));
    dm.notifyTrackFader(QStringLiteral("Track7"), 410, QStringLiteral("-30 dB"));
    QVERIFY(DataManager::writeSettingsBack());
    switch (how) {
    case Vanishing::Deleted:
        QVERIFY(QFile::remove(files.live()));
        break;
    case Vanishing::FolderRemoved:
        QVERIFY(QDir(files.folder()).removeRecursively());
        break;
    case Vanishing::DirectoryInPlaceRemoved:
        QVERIFY(QFile::remove(files.live()));
        QVERIFY(QDir().mkpath(files.live()));
        dm.notifyTrackMute(QStringLiteral("Track8"), true);
        QVERIFY(!DataManager::writeSettingsBack());
        QVERIFY(QDir(files.live()).removeRecursively());
        break;
    }
    // What the window shows stays.
    QCOMPARE(int(dm.getTrackFaderPosition(QStringLiteral("Track3"))), 400);
    QCOMPARE(dm.getChannelName(QStringLiteral("Adat2")), QString("Horns"));
    dm.notifyTrackPan(QStringLiteral("Track9"), 10, QStringLiteral("L10"));
    QVERIFY(DataManager::writeSettingsBack());
    const QByteArray text = bytesOf(files.live());
    QCOMPARE(valueIn(text, "Junk/kept").toString(), QString("1"));
    QCOMPARE(valueIn(text, "Track3/Fader_pos").toString(), QString("400"));
    QCOMPARE(valueIn(text, "Track5/Fader_value").toString(), QString("-10 dB"));
    QCOMPARE(valueIn(text, "Track1/Name").toString(), QString("Vox"));
    QCOMPARE(valueIn(text, "Adat2/Name").toString(), QString("Horns"));
    QCOMPARE(valueIn(text, "Track7/Fader_pos").toString(), QString("410"));
    QCOMPARE(valueIn(text, "Track9/Pan_pos").toString(), QString("10"));
    if (how == Vanishing::DirectoryInPlaceRemoved) {
        QCOMPARE(valueIn(text, "Track8/Mute").toString(), QString("true"));
        QCOMPARE(failures.size(), 1);
        QVERIFY2(failures.first().contains("directory"), qPrintable(failures.first()));
    } else {
        QCOMPARE(failures, QStringList());
    }
    QVERIFY(!DataManager::settingsPending());
}

// A restore of 16 KB, as another program writes it over the settings.
QByteArray restoreText()
{
    QByteArray restore;
    for (int i = 0; restore.size() < 16 * 1024; ++i)
        restore += "[Restore" + QByteArray::number(i) + "]\nName=r" + QByteArray::number(i) +
                   "\nFader_pos=" + QByteArray::number(360 + i % 90) + '\n';
    return restore;
}

// Another program (writer) restores the live file in place from a slow
// source: half of restore, a second's pause, the rest. Returns once the
// first half is in the file.
void startPausingRestore(Files &files, const QByteArray &restore, QProcess &writer)
{
    writeBytes(files.file("backup.ini"), restore);
    const int half = restore.size() / 2;
    writer.start(QStringLiteral("sh"),
                 {QStringLiteral("-c"),
                  QStringLiteral("{ head -c %1 \"$0\"; sleep 1; tail -c +%2 \"$0\"; } > \"$1\"")
                      .arg(half)
                      .arg(half + 1),
                  files.file("backup.ini"), files.live()});
    QVERIFY(writer.waitForStarted());
    QDeadlineTimer firstHalf(kAnswerMs);
    while (QFileInfo(files.live()).size() != half && !firstHalf.hasExpired())
        QThread::msleep(5);
    QCOMPARE(QFileInfo(files.live()).size(), qint64(half));
}

// What the panel does in the restore's pause.
enum class InThePause {
    WriteBack, // writes a change back
    SceneSave, // saves a scene with nothing unsaved
};

// A write-back started in the restore's pause waits until the file has held
// still and keeps every key of the restore; a scene saved then reads the file
// once it holds still, so the slot holds the whole restore.
void inPlaceWriterPausing(Files &files, InThePause what)
{
    writeBytes(files.live(), kUserFile);
    const QByteArray restore = restoreText();
    files.useInThisProcess();
    QCOMPARE(int(dm.getTrackFaderPosition(QStringLiteral("Track3"))), 400);
    QProcess writer;
    startPausingRestore(files, restore, writer);
    if (what == InThePause::SceneSave) {
        QString why;
        QVERIFY2(DataManager::writeSettingsBack(&why), qPrintable(why));
        QCOMPARE(DataManager::copySettingsFile(settingFile[0], settingFile[1], &why),
                 DataManager::FileStep::Done);
        QVERIFY(writer.waitForFinished(kAnswerMs));
        QCOMPARE(bytesOf(slotFile(files, 1)), restore);
        return;
    }
    dm.notifyTrackFader(QStringLiteral("Track7"), 410, QStringLiteral("-30 dB"));
    QVERIFY(DataManager::writeSettingsBack());
    QVERIFY(writer.waitForFinished(kAnswerMs));
    const IniFile::Entries written = IniFile::parse(bytesOf(files.live()));
    const IniFile::Entries restored = IniFile::parse(restore);
    for (auto it = restored.cbegin(); it != restored.cend(); ++it)
        QCOMPARE(written.value(it.key()).toString(), it.value().toString());
    QCOMPARE(written.value("Track7/Fader_pos").toString(), QString("410"));
    QCOMPARE(written.size(), restored.size() + 2);
}

// A rewrite in place of the same size that keeps the modification time (as
// "cp -p" or "touch -r" leave it) is still another version: read once it
// settles, and a write-back lays its change over it, not over the old one.
void sameSizeRewriteKeepingItsTime(Files &files)
{
    writeBytes(files.live(), kUserFile);
    files.useInThisProcess();
    QCOMPARE(int(dm.getTrackFaderPosition(QStringLiteral("Track3"))), 400);
    const struct stat before = statOf(files.live());
    QByteArray next = kUserFile;
    next.replace("Fader_pos=400", "Fader_pos=410");
    writeBytes(files.live(), next);
    const timespec times[2] = {before.st_atim, before.st_mtim};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(files.live()).constData(), times, 0), 0);
    const struct stat after = statOf(files.live());
    QCOMPARE(after.st_size, before.st_size);
    QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    QTRY_COMPARE_WITH_TIMEOUT(int(dm.getTrackFaderPosition(QStringLiteral("Track3"))), 410,
                              4 * SettingsDisk::kSettleMs);
    dm.notifyTrackFader(QStringLiteral("Track5"), 420, QStringLiteral("-40 dB"));
    QVERIFY(DataManager::writeSettingsBack());
    const QByteArray text = bytesOf(files.live());
    QCOMPARE(valueIn(text, "Track3/Fader_pos").toString(), QString("410"));
    QCOMPARE(valueIn(text, "Track5/Fader_pos").toString(), QString("420"));
}

// A held file removed between the writer's look and its read (another
// program deleting it then): the read itself finds it gone, and it is
// written whole from memory, the window's values unchanged.
void heldFileRemovedDuringTheWritersRead(Files &files)
{
    writeBytes(files.live(), kUserFile);
    files.useInThisProcess();
    QCOMPARE(int(dm.getTrackFaderPosition(QStringLiteral("Track3"))), 400);
    const QByteArray live = QFile::encodeName(files.live());
    const QThread *gui = QThread::currentThread();
    int removed = 0;
    setReadPause([&](int attempt) {
        if (attempt == 0 && QThread::currentThread() != gui && removed == 0)
            removed += ::unlink(live.constData()) == 0;
    });
    dm.notifyTrackFader(QStringLiteral("Track3"), 410, QStringLiteral("-30 dB"));
    QVERIFY(DataManager::writeSettingsBack());
    setReadPause(nullptr);
    QCOMPARE(removed, 1);
    const QByteArray text = bytesOf(files.live());
    QCOMPARE(valueIn(text, "Track3/Fader_pos").toString(), QString("410"));
    QCOMPARE(valueIn(text, "Track5/Fader_pos").toString(), QString("380"));
    QCOMPARE(valueIn(text, "Junk/kept").toString(), QString("1"));
    QCOMPARE(int(dm.getTrackFaderPosition(QStringLiteral("Track3"))), 410);
    QCOMPARE(int(dm.getTrackFaderPosition(QStringLiteral("Track5"))), 380);
}

// What stands at the settings path and is no regular file.
enum class OddFile { Fifo, LinkToDevZero, CharacterDevice };

// A panel over it starts and answers at once, refuses to read or replace
// it ("not a regular file", said once), lives and quits normally.
void oddFileRefused(Files &files, OddFile what)
{
    const QByteArray live = QFile::encodeName(files.live());
    switch (what) {
    case OddFile::Fifo:
        QCOMPARE(::mkfifo(live.constData(), 0666), 0);
        break;
    case OddFile::LinkToDevZero:
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), files.live()));
        break;
    case OddFile::CharacterDevice:
        if (::mknod(live.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP(qPrintable(QStringLiteral("a device file cannot be made here: ") +
                             QString::fromLocal8Bit(std::strerror(errno))));
        break;
    }
    const struct stat before = statOf(files.live(), false);
    Child panel(files.home());
    QVERIFY2(panel.pid() > 0, "the panel did not start");
    QCOMPARE(panel.ask("load"), QByteArray("loaded"));
    QCOMPARE(panel.ask("get Track3"), QByteArray("fader 365"));
    QCOMPARE(panel.ask("fader Track3 410"), QByteArray("ok"));
    const QByteArray flushed = panel.ask("flush");
    QVERIFY2(flushed.startsWith("flushed 0 ") && flushed.contains("not a regular file"),
             flushed.constData());
    QCOMPARE(panel.ask("get Track3"), QByteArray("fader 410"));
    QVERIFY(panel.quit());
    QCOMPARE(panel.reports().size(), 1);
    QVERIFY2(panel.reports().first().startsWith("NotRead " + files.live()),
             qPrintable(panel.reports().first()));
    const struct stat after = statOf(files.live(), false);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(leftovers(files.folder()), QStringList());
}

// A device at the settings path (a link to /dev/zero) is only looked at,
// through a descriptor that opens nothing (O_PATH): no open of it for
// reading, which would reach the device's driver. Traced.
void deviceOnlyLookedAt(Files &files)
{
    const QString refusal = straceRefusal();
    if (!refusal.isEmpty())
        QSKIP(qPrintable(refusal));
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), files.live()));
    const QString log = files.file("strace.log");
    {
        Child panel(files.home(), {},
                    {QStringLiteral("strace"), QStringLiteral("-f"), QStringLiteral("-qq"),
                     QStringLiteral("-e"), QStringLiteral("trace=open,openat"),
                     QStringLiteral("-o"), log});
        QVERIFY2(panel.pid() > 0, "store_child did not start under strace");
        QCOMPARE(panel.ask("get Track3"), QByteArray("fader 365"));
        QCOMPARE(panel.ask("fader Track3 410"), QByteArray("ok"));
        QVERIFY(panel.ask("flush").startsWith("flushed 0 "));
        QVERIFY(panel.quit());
    }
    int looks = 0;
    const QByteArray path = '"' + QFile::encodeName(files.live()) + '"';
    for (const QByteArray &line : bytesOf(log).split('\n')) {
        if (!line.contains(path))
            continue;
        ++looks;
        QVERIFY2(line.contains("O_PATH"), line.constData());
    }
    QVERIFY(looks > 0);
}

// A FIFO where a scene's slot file should be: the load is refused at once
// and the live settings stay.
void fifoSceneRefused(Files &files)
{
    writeBytes(files.live(), kUserFile);
    QCOMPARE(::mkfifo(QFile::encodeName(slotFile(files, 4)).constData(), 0666), 0);
    files.useInThisProcess();
    QString why;
    QCOMPARE(DataManager::copySettingsFile(settingFile[4], settingFile[0], &why),
             DataManager::FileStep::NotDone);
    QVERIFY2(why.contains(slotFile(files, 4)) && why.contains("not a regular file"), qPrintable(why));
    QCOMPARE(bytesOf(files.live()), kUserFile);
    QCOMPARE(int(dm.getTrackFaderPosition(QStringLiteral("Track3"))), 400);
}

// Another user's file in a folder shared by a group: the panel (no
// privileges, a member of the group) cannot give the new file to the
// file's owner, but it keeps the file's group and mode.
void othersFileKeepsItsGroup(Files &files)
{
    const QString refusal = ownerRefusal(kNobody);
    if (!refusal.isEmpty())
        QSKIP(qPrintable(refusal));
    constexpr gid_t kShared = 4242;
    writeBytes(files.live(), kUserFile);
    const QByteArray native = QFile::encodeName(files.live());
    QCOMPARE(::chown(native.constData(), kNobody, kShared), 0);
    QCOMPARE(::chmod(native.constData(), 0660), 0);
    Child panel(files.home(), {QStringLiteral("--unprivileged"), QStringLiteral("--groups"),
                               QString::number(kShared)});
    QCOMPARE(panel.ask("get Track3"), QByteArray("fader 400"));
    QCOMPARE(panel.ask("fader Track3 410"), QByteArray("ok"));
    QCOMPARE(panel.ask("flush"), QByteArray("flushed 1"));
    QVERIFY(panel.quit());
    const struct stat after = statOf(files.live());
    QCOMPARE(after.st_gid, kShared);
    QCOMPARE(after.st_mode & 07777, mode_t(0660));
    QCOMPARE(valueIn(bytesOf(files.live()), "Track3/Fader_pos").toString(), QString("410"));
    QCOMPARE(panel.reports(), QStringList());
}

// The temporary file is made readable by its owner alone and gets its final
// owner and mode before any text goes in, so a 0600 file's text is never
// readable by others on its way.
void temporaryFilePrivateUntilItsModeIsSet(Files &files)
{
    const QString refusal = straceRefusal();
    if (!refusal.isEmpty())
        QSKIP(qPrintable(refusal));
    writeBytes(files.live(), kUserFile);
    giveToPanelUser(files.live(), 0600);
    const QString log = files.file("strace.log");
    {
        Child panel(files.home(), {},
                    {QStringLiteral("strace"), QStringLiteral("-f"), QStringLiteral("-qq"),
                     QStringLiteral("-y"), QStringLiteral("-e"),
                     QStringLiteral("trace=openat,fchown,fchmod,write"), QStringLiteral("-o"), log});
        QVERIFY2(panel.pid() > 0, "store_child did not start under strace");
        QCOMPARE(panel.ask("fader Track3 410"), QByteArray("ok"));
        QCOMPARE(panel.ask("flush"), QByteArray("flushed 1"));
        QCOMPARE(panel.ask("savescene 1"), QByteArray("saved 1"));
        QVERIFY(panel.quit());
    }
    QStringList steps; // per temporary file: "open <mode>", "mode", "text"
    for (const QByteArray &raw : bytesOf(log).split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (!line.contains(QStringLiteral(".tmp")))
            continue;
        if (line.contains(QStringLiteral("openat(")) && line.contains(QStringLiteral("O_CREAT")))
            steps << QStringLiteral("open ") + line.section(QLatin1Char(','), 3, 3).section(QLatin1Char(')'), 0, 0).trimmed();
        else if (line.contains(QStringLiteral("fchmod(")))
            steps << QStringLiteral("mode");
        else if (line.contains(QStringLiteral("write(")) && !steps.isEmpty() && steps.last() != "text")
            steps << QStringLiteral("text");
    }
    QCOMPARE(steps, QStringList({"open 0600", "mode", "text", "open 0600", "mode", "text"}));
    QCOMPARE(statOf(files.live()).st_mode & 07777, mode_t(0600));
}


// A folder the panel may write and enter but not list (mode 0300): its sync
// cannot be opened, the file system's sync stands in. Every write-back is
// written, nothing is told, the panel ends with status 0.
void unlistableFolderWritten(Files &files)
{
    writeBytes(files.live(), kUserFile);
    const QByteArray folder = QFile::encodeName(files.folder());
    QCOMPARE(::chmod(folder.constData(), 0300), 0);
    Child panel(files.home(), {QStringLiteral("--unprivileged")});
    QCOMPARE(panel.ask("get Track3"), QByteArray("fader 400"));
    for (int step = 0; step < 3; ++step) {
        QCOMPARE(panel.ask("fader Track3 " + QByteArray::number(410 + step)), QByteArray("ok"));
        QCOMPARE(panel.ask("flush"), QByteArray("flushed 1"));
    }
    // And a timed one.
    const int tried = panel.attempts();
    QCOMPARE(panel.ask("fader Track3 420"), QByteArray("ok"));
    QVERIFY(panel.attemptsBeyond(tried, kAnswerMs));
    QVERIFY(panel.quit());
    QCOMPARE(panel.reports(), QStringList());
    QCOMPARE(::chmod(folder.constData(), 0777), 0);
    QCOMPARE(valueIn(bytesOf(files.live()), "Track3/Fader_pos").toString(), QString("420"));
}

// The settings on a file system mounted read-only: the file is read, and
// the one warning says that the file system is read-only.
void readOnlyFileSystemNamed(Files &files)
{
    QString refusal;
    const QStringList space = mountNamespace(&refusal);
    if (space.isEmpty())
        QSKIP(qPrintable(refusal));
    writeBytes(files.file("Kx-Tova_Setting.ini"), kUserFile);
    Child panel(files.home(), {},
                mountingTmpfs(space, files.folder(), QStringLiteral("1m"), true,
                              {files.file("Kx-Tova_Setting.ini")}));
    QVERIFY2(panel.pid() > 0, "the panel did not start on the read-only file system");
    QCOMPARE(panel.ask("get Track3"), QByteArray("fader 400"));
    QCOMPARE(panel.ask("fader Track3 410"), QByteArray("ok"));
    const QByteArray flushed = panel.ask("flush");
    QVERIFY2(flushed.startsWith("flushed 0 ") && flushed.contains("Read-only file system"),
             flushed.constData());
    QVERIFY(panel.quit());
    QCOMPARE(panel.reports().size(), 1);
    QVERIFY2(panel.reports().first().contains("Read-only file system"),
             qPrintable(panel.reports().first()));
}

// What stands in the file's place for a while after the panel has read it.
enum class StandIn {
    Directory,
    OthersCopy, // another user's 0600 copy, as a run under sudo leaves it (000 when not root)
};

// The panel has read the file; something it cannot read takes the file's
// place, the user changes a fader, and the stand-in goes with no read in
// between. The timed write-back finds the file missing and puts back all
// that memory holds, not only the change; nothing is read anew, so the
// window keeps what it shows.
void heldFileWrittenWholeAfterAStandIn(Files &files, StandIn how)
{
    if (how == StandIn::OthersCopy && ::geteuid() == 0) {
        const QString refusal = ownerRefusal(kNobody);
        if (!refusal.isEmpty())
            QSKIP(qPrintable(refusal));
    }
    const QByteArray named = kUserFile + "\n[Track1]\nName=Vox\n\n[Adat2]\nName=Horns\n";
    writeBytes(files.live(), named);
    Child panel(files.home(), {QStringLiteral("--unprivileged")});
    QCOMPARE(panel.ask("get Track3"), QByteArray("fader 400"));
    QVERIFY(QFile::remove(files.live()));
    if (how == StandIn::Directory) {
        QVERIFY(QDir().mkpath(files.live()));
    } else {
        // Its values are not the panel's: taking them would show.
        writeBytes(files.live(), "[Track3]\nFader_pos=440\n");
        const QByteArray native = QFile::encodeName(files.live());
        if (::geteuid() == 0) {
            QCOMPARE(::chown(native.constData(), kNobody, kNobody), 0);
            QCOMPARE(::chmod(native.constData(), 0600), 0);
        } else {
            QCOMPARE(::chmod(native.constData(), 0000), 0);
        }
    }
    QCOMPARE(panel.ask("fader Track5 410"), QByteArray("ok"));
    QCOMPARE(panel.waitForReports(1, kAnswerMs).size(), 1);
    QVERIFY2(panel.reports().first().startsWith("NotRead " + files.live()),
             qPrintable(panel.reports().first()));
    if (how == StandIn::Directory)
        QVERIFY(QDir(files.live()).removeRecursively());
    else
        QVERIFY(QFile::remove(files.live()));
    QVERIFY(fileReaches(files.live(), "Track5/Fader_pos", "410", kAnswerMs));
    const QByteArray text = bytesOf(files.live());
    const IniFile::Entries expected = IniFile::parse(named);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (it.key() != QLatin1String("Track5/Fader_pos") &&
            it.key() != QLatin1String("Track5/Fader_value"))
            QCOMPARE(valueIn(text, it.key()).toString(), it.value().toString());
    }
    QCOMPARE(panel.ask("get Track3"), QByteArray("fader 400"));
    QCOMPARE(panel.ask("get Track5"), QByteArray("fader 410"));
    QVERIFY(panel.quit());
    QCOMPARE(panel.readAgain(), QStringList());
    QCOMPARE(panel.reports().size(), 1);
}

// A flush whose wait runs a second flush of the same write (the update
// hand-off closing the windows during a scene action): both get the write's
// true outcome.
void nestedFlushesEachGetTheOutcome(Files &files)
{
    writeBytes(files.live(), kUserFile);
    files.useInThisProcess();
    QCOMPARE(int(dm.getTrackFaderPosition(QStringLiteral("Track3"))), 400);
    // Held here for a moment: the write waits for it, the flush waits for the write.
    QLockFile held(files.live() + ".lock");
    QVERIFY(held.tryLock(5000));
    dm.notifyTrackFader(QStringLiteral("Track3"), 420, QStringLiteral("-40 dB"));
    std::thread letGo([&held] {
        QThread::msleep(400);
        held.unlock();
    });
    bool nested = false;
    bool innerSaved = false;
    QString innerWhy;
    DataManager::setSavingPump([&](qint64) {
        if (!nested) {
            nested = true;
            innerSaved = DataManager::writeSettingsBack(&innerWhy);
        }
        return true;
    });
    QString why;
    const bool saved = DataManager::writeSettingsBack(&why);
    DataManager::setSavingPump({});
    letGo.join();
    QVERIFY(nested);
    QVERIFY2(innerSaved, qPrintable(innerWhy));
    QVERIFY2(saved, qPrintable(why));
    QCOMPARE(valueIn(bytesOf(files.live()), "Track3/Fader_pos").toString(), QString("420"));
}

// The writer busy with a step that does not answer (a silent job): a scene
// save's copy that has not begun when its patience runs out is called off
// and never runs; the slot keeps what it held.
void copyNotBegunIsCalledOff(Files &files)
{
    writeBytes(files.live(), kUserFile);
    writeBytes(slotFile(files, 2), kScene);
    files.useInThisProcess();
    QCOMPARE(int(dm.getTrackFaderPosition(QStringLiteral("Track3"))), 400);
    SettingsWriter::instance().post([](SettingsDisk::WriterContext &) { QThread::msleep(1000); });
    WriterPatience patience(300);
    QString why;
    int late = 0;
    QCOMPARE(DataManager::copySettingsFile(settingFile[0], settingFile[2], &why, &patience,
                                           [&](bool, const QString &) { ++late; }),
             DataManager::FileStep::NotDone);
    QVERIFY2(why.contains(slotFile(files, 2) + " cannot be written: the disk did not answer"),
             qPrintable(why));
    WriterPatience idle;
    QVERIFY(SettingsWriter::instance().waitIdle(idle));
    QCoreApplication::processEvents();
    QCOMPARE(late, 0);
    QCOMPARE(bytesOf(slotFile(files, 2)), kScene);
}

// A scene load that has begun when its patience runs out (its read of the
// scene is held up) is under way: it lands, the late handler hears so, and
// the store follows the loaded file.
void copyBegunLandsAndIsTold(Files &files)
{
    writeBytes(files.live(), kUserFile);
    writeBytes(slotFile(files, 2), kScene);
    files.useInThisProcess();
    QCOMPARE(int(dm.getTrackFaderPosition(QStringLiteral("Track3"))), 400);
    QThread *const gui = QThread::currentThread();
    setReadPause([gui](int) {
        if (QThread::currentThread() != gui)
            QThread::msleep(1000);
    });
    WriterPatience patience(300);
    QString why;
    int late = 0;
    bool landed = false;
    QCOMPARE(DataManager::copySettingsFile(settingFile[2], settingFile[0], &why, &patience,
                                           [&](bool done, const QString &) {
                                               ++late;
                                               landed = done;
                                           }),
             DataManager::FileStep::UnderWay);
    QTRY_COMPARE_WITH_TIMEOUT(late, 1, kAnswerMs);
    setReadPause(nullptr);
    QVERIFY(landed);
    QCOMPARE(bytesOf(files.live()), kScene);
    QCOMPARE(int(dm.getTrackFaderPosition(QStringLiteral("Track2"))), 400);
    QCOMPARE(int(dm.getTrackFaderPosition(QStringLiteral("Track3"))), 365);
}

// A lock text of this host, machine and boot naming process pid.
QByteArray lockTextOf(qint64 pid)
{
    return QByteArray::number(pid) + "\nkx-tova-panel\n" + QSysInfo::machineHostName().toUtf8() +
           '\n' + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
}

// Where a live holder of the lock runs that this host's process ids and
// boot do not describe.
enum class Elsewhere {
    OtherPidNamespace, // a panel in a pid namespace of its own (a sandbox sharing the folder)
    OtherHost,         // its text names another host of this machine id, booted otherwise
};

// A live QLockFile holder elsewhere: the lock is never removed and the file
// never written while it holds; the user is told within a few seconds, and
// the change lands once the holder lets go.
void liveHolderElsewhereNeverTaken(Files &files, Elsewhere where)
{
    QStringList space;
    // The holder's process id there, which no process here has.
    constexpr qint64 kThere = 3999991;
    if (where == Elsewhere::OtherPidNamespace) {
        QString refusal;
        space = pidNamespace(&refusal);
        if (space.isEmpty())
            QSKIP(qPrintable(refusal));
        if (::kill(pid_t(kThere), 0) == 0)
            QSKIP("the process id the holder takes there runs here");
        space << QStringLiteral("--mount-proc") << QStringLiteral("sh") << QStringLiteral("-c")
              << QStringLiteral("echo %1 > /proc/sys/kernel/ns_last_pid || exit 97; \"$0\" \"$@\"")
                     .arg(kThere - 1);
    }
    writeBytes(files.live(), kUserFile);
    const QString lockPath = files.live() + ".lock";
    Child holder(files.home(), {}, space);
    if (where == Elsewhere::OtherPidNamespace && holder.pid() != kThere)
        QSKIP("the holder's process id cannot be chosen in its namespace here");
    QCOMPARE(holder.ask("holdlock"), QByteArray("locked"));
    if (where == Elsewhere::OtherHost) {
        // Rewritten in place: the holder keeps its native locks.
        writeBytes(lockPath, QByteArray::number(deadPid()) + "\nkx-tova-panel\nanother-host\n" +
                                 QSysInfo::machineUniqueId() +
                                 "\n00000000-0000-4000-8000-000000000000\n");
    }
    const struct stat before = statOf(lockPath, false);
    Child panel(files.home());
    QCOMPARE(panel.ask("get Track3"), QByteArray("fader 400"));
    QCOMPARE(panel.ask("fader Track3 410"), QByteArray("ok"));
    const QStringList told = panel.waitForReports(1, 4 * IniSettingsFile::kLockWarnMs);
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().startsWith("NotWritten " + files.live() + ": locked by another program"),
             qPrintable(told.first()));
    QCOMPARE(statOf(lockPath, false).st_ino, before.st_ino);
    QCOMPARE(bytesOf(files.live()), kUserFile);
    QVERIFY(holder.quit());
    QVERIFY(fileReaches(files.live(), "Track3/Fader_pos", "410", kAnswerMs));
    QVERIFY(panel.quit());
    QCOMPARE(panel.reports().size(), 1);
}

// Which machine a lock file of an ended process names, beside the host.
enum class LockMachine {
    OursRenamed,      // this machine's id under another host name (renamed since)
    AnotherRenamed,   // another machine's id under another host name
    AnotherOfOurName, // another machine's id under this host's name
};

// A lock file nobody holds, naming an ended process and this boot's id, is
// judged by its machine id, as QLockFile judges it: of this machine it is
// cleared and the change written without a word; of another it is left to
// that machine (the flush is told, the lock file and the settings file stay
// as they are) until that machine removes it.
void deadLockJudgedByItsMachine(Files &files, LockMachine machine)
{
    const QByteArray ours = QSysInfo::machineUniqueId();
    if (ours.isEmpty())
        QSKIP("this machine has no machine id");
    QByteArray id = ours;
    if (machine != LockMachine::OursRenamed)
        id.fill(ours.startsWith('0') ? '1' : '0');
    const QByteArray host = machine == LockMachine::AnotherOfOurName
                                ? QSysInfo::machineHostName().toUtf8()
                                : QByteArray("another-host");
    writeBytes(files.live(), kUserFile);
    const QString lockPath = files.live() + ".lock";
    const qint64 pid = deadPid();
    writeBytes(lockPath, QByteArray::number(pid) + "\nkx-tova-panel\n" + host + '\n' + id + '\n' +
                             QSysInfo::bootUniqueId() + '\n');
    const struct stat before = statOf(lockPath, false);
    Child panel(files.home());
    QCOMPARE(panel.ask("fader Track3 410"), QByteArray("ok"));
    const QByteArray flushed = panel.ask("flush");
    if (machine == LockMachine::OursRenamed) {
        QCOMPARE(flushed, QByteArray("flushed 1"));
        QVERIFY(!QFileInfo::exists(lockPath));
        QCOMPARE(valueIn(bytesOf(files.live()), "Track3/Fader_pos").toString(), QString("410"));
    } else {
        const QByteArray held = "flushed 0 " + QFile::encodeName(files.live()) +
                                ": locked by another program (process " +
                                QByteArray::number(pid) + " on " + host + ')';
        QVERIFY2(flushed == held, flushed.constData());
        QCOMPARE(statOf(lockPath, false).st_ino, before.st_ino);
        QCOMPARE(bytesOf(files.live()), kUserFile);
        QVERIFY(QFile::remove(lockPath)); // as that machine does
        QVERIFY(fileReaches(files.live(), "Track3/Fader_pos", "410", kAnswerMs));
    }
    QVERIFY(panel.quit());
    if (machine == LockMachine::OursRenamed)
        QCOMPARE(panel.reports(), QStringList());
}

// Two panels meet another user's lock of an ended process (read-only for
// them, so QLockFile cannot clear it) and flush at one moment; the first to
// clear it pauses between finding it dead and removing it. One clears it,
// the other waits for the lock the first then holds: every change is kept.
void twoPanelsClearOneStaleLock(Files &files)
{
    QByteArray big = kUserFile + "\n[Junk2]\n";
    for (int i = 0; big.size() < 1024 * 1024; ++i)
        big += "key" + QByteArray::number(i) + '=' + QByteArray(60, 'j') + '\n';
    writeBytes(files.live(), big);
    const QString lockPath = files.live() + ".lock";
    writeBytes(lockPath, lockTextOf(deadPid()));
    const QByteArray native = QFile::encodeName(lockPath);
    QCOMPARE(::chmod(native.constData(), 0444), 0);
    if (ownerRefusal(kNobody).isEmpty())
        QCOMPARE(::chown(native.constData(), kNobody, kNobody), 0);
    const QStringList pausing{QStringLiteral("KX_CLEAR_PAUSE_MS=1000")};
    const QStringList unprivileged{QStringLiteral("--unprivileged")};
    Child first(files.home(), unprivileged, {}, pausing);
    Child second(files.home(), unprivileged, {}, pausing);
    QCOMPARE(first.ask("fader Track1 400"), QByteArray("ok"));
    QCOMPARE(second.ask("fader Track2 410"), QByteArray("ok"));
    const QByteArray at = QByteArray::number(QDateTime::currentMSecsSinceEpoch() + 100);
    first.send("flushat " + at);
    second.send("flushat " + at);
    QCOMPARE(first.answer(), QByteArray("flushed 1"));
    QCOMPARE(second.answer(), QByteArray("flushed 1"));
    const QByteArray text = bytesOf(files.live());
    QCOMPARE(valueIn(text, "Track1/Fader_pos").toString(), QString("400"));
    QCOMPARE(valueIn(text, "Track2/Fader_pos").toString(), QString("410"));
    QCOMPARE(valueIn(text, "Junk/kept").toString(), QString("1"));
    QCOMPARE(first.notes() + second.notes(), QStringList{QStringLiteral("clearing")});
    QVERIFY(!QFileInfo::exists(lockPath));
    QVERIFY(first.quit());
    QVERIFY(second.quit());
    QCOMPARE(first.reports() + second.reports(), QStringList());
}

// An empty lock file, as a holder killed between making it and writing its
// text leaves it, ten seconds old: nobody holding it, it is cleared and the
// change written; held natively, it is a live holder's and stays until let go.
void unnamedLockFile(Files &files, bool heldNatively)
{
    writeBytes(files.live(), kUserFile);
    const QString lockPath = files.live() + ".lock";
    writeBytes(lockPath, QByteArray());
    const timespec tenSecondsAgo[2] = {{::time(nullptr) - 10, 0}, {::time(nullptr) - 10, 0}};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(lockPath).constData(), tenSecondsAgo, 0), 0);
    NativeHolder holder(heldNatively ? lockPath : QString());
    Child panel(files.home());
    QCOMPARE(panel.ask("fader Track3 410"), QByteArray("ok"));
    const QByteArray flushed = panel.ask("flush");
    if (heldNatively) {
        QVERIFY2(flushed == "flushed 0 " + QFile::encodeName(files.live()) +
                                ": locked by another program",
                 flushed.constData());
        QVERIFY(QFileInfo::exists(lockPath));
        QCOMPARE(bytesOf(files.live()), kUserFile);
        holder.letGo();
        QCOMPARE(panel.ask("flush"), QByteArray("flushed 1"));
    } else {
        QCOMPARE(flushed, QByteArray("flushed 1"));
    }
    QCOMPARE(valueIn(bytesOf(files.live()), "Track3/Fader_pos").toString(), QString("410"));
    QVERIFY(!QFileInfo::exists(lockPath));
    QVERIFY(panel.quit());
}

// The temporary files beside a file, as a name list.
QStringList temporariesOf(const QString &file)
{
    const QFileInfo info(file);
    return QDir(info.path()).entryList({info.fileName() + QStringLiteral(".*.tmp")},
                                       QDir::Files | QDir::Hidden);
}

// A panel in a pid namespace of its own writes the live file, then a scene
// slot, each write's data sync held for 4 s, so that its temporary file
// stands beside the file meanwhile. A panel here starts, and saves that
// scene, in that time: it leaves the other's temporary files alone, and
// the other's writes land.
void anotherNamespacesTemporariesLeftAlone(Files &files)
{
    QString refusal;
    const QStringList space = pidNamespace(&refusal);
    if (space.isEmpty())
        QSKIP(qPrintable(refusal));
    const QStringList heldSync{QStringLiteral("-e"),
                               QStringLiteral("inject=fdatasync:delay_enter=4000000:when=2")};
    refusal = straceRefusal(heldSync);
    if (!refusal.isEmpty())
        QSKIP(qPrintable(refusal));
    // The first sync is its lock file's, the second its temporary file's.
    const QStringList tracing = space + QStringList{QStringLiteral("strace"), QStringLiteral("-f"),
                                                    QStringLiteral("-qq"), QStringLiteral("-o"),
                                                    QStringLiteral("/dev/null")} +
                                heldSync;
    writeBytes(files.live(), kUserFile);
    auto waitForTemporary = [](const QString &file) {
        QDeadlineTimer deadline(kAnswerMs);
        while (temporariesOf(file).isEmpty() && !deadline.hasExpired())
            QThread::msleep(20);
        return temporariesOf(file);
    };
    {
        Child other(files.home(), {}, tracing);
        QCOMPARE(other.ask("fader Track5 420"), QByteArray("ok"));
        other.send("flush");
        QCOMPARE(waitForTemporary(files.live()).size(), 1);
        Child panel(files.home());
        QCOMPARE(panel.ask("get Track3"), QByteArray("fader 400")); // its start's clean-up has run
        QCOMPARE(temporariesOf(files.live()).size(), 1);
        QCOMPARE(other.answer(), QByteArray("flushed 1"));
        QVERIFY(other.quit());
        QVERIFY(panel.quit());
    }
    QCOMPARE(valueIn(bytesOf(files.live()), "Track5/Fader_pos").toString(), QString("420"));
    Child other(files.home(), {}, tracing);
    other.send("savescene 2");
    QCOMPARE(waitForTemporary(slotFile(files, 2)).size(), 1);
    Child panel(files.home());
    // Clears beside the slot, then waits for its lock (and may save after the other).
    panel.ask("savescene 2");
    QCOMPARE(other.answer(), QByteArray("saved 1"));
    QCOMPARE(bytesOf(slotFile(files, 2)), bytesOf(files.live()));
    QVERIFY(other.quit());
    QVERIFY(panel.quit());
}

} // namespace

Q_DECLARE_METATYPE(Promise)

class StoreFaultsTest : public QObject
{
    Q_OBJECT

private slots:
    // A row that failed half-way leaves nothing behind for the next.
    void cleanup()
    {
        setReadPause(nullptr);
        DataManager::setSettingsFailureHandler(nullptr);
        DataManager::settingsFilesReplaced();
        // No child a row started, nor its wrapper, outlives it.
        const QStringList left = ProcessTree::survivors();
        QVERIFY2(left.isEmpty(), qPrintable(left.join('\n')));
    }

    // Each row is a CTest entry of its own, named after the literal name
    // given to newRow when CMake configures (tests/CMakeLists.txt,
    // kx_add_row_tests).
    void promises_data()
    {
        QTest::addColumn<Promise>("promise");
        QTest::newRow("an unreadable file is never replaced, warned once, merged once readable")
            << Promise([](Files &f) { unreadableFileNeverReplaced(f, Unreadable::OtherUsers); });
        QTest::newRow("a write-only file is never replaced, warned once, merged once readable")
            << Promise([](Files &f) { unreadableFileNeverReplaced(f, Unreadable::WriteOnly); });
        QTest::newRow("a directory in the file's place is never replaced")
            << Promise(directoryNeverReplaced);
        QTest::newRow("a file rewritten in place during the read is read whole")
            << Promise(fileChangingDuringTheRead);
        QTest::newRow("a file that keeps changing is neither taken nor written over")
            << Promise(fileThatKeepsChanging);
        QTest::newRow("a symlink stays and its target is written") << Promise(symlinkKept);
        QTest::newRow("a read-only file is refused with the warning")
            << Promise(readOnlyFileRefused);
        QTest::newRow("two panels flushing at once keep both changes")
            << Promise(twoPanelsKeepBothChanges);
        QTest::newRow("past the file size limit: the warning, no temporary file")
            << Promise(fileSizeLimit);
        QTest::newRow("a dead panel's temporary file is removed, a live or distant writer's only when old")
            << Promise(staleTemporaryRemoved);
        QTest::newRow("a killed holder's lock is taken over, a live one delays")
            << Promise(locksOfOthers);
        QTest::newRow("a live holder of the lock for good: one warning naming it")
            << Promise([](Files &f) { lockHoldsSavingBack(f, LockKeeper::LiveProcess); });
        QTest::newRow("a directory in the lock's place: one warning naming it")
            << Promise([](Files &f) { lockHoldsSavingBack(f, LockKeeper::Directory); });
        QTest::newRow("a lock file naming no process held natively: one warning")
            << Promise([](Files &f) { lockHoldsSavingBack(f, LockKeeper::Garbage); });
        QTest::newRow("a FIFO at the lock path: one warning, never opened")
            << Promise([](Files &f) { lockHoldsSavingBack(f, LockKeeper::Fifo); });
        QTest::newRow("a link to a FIFO at the lock path: one warning, never followed")
            << Promise([](Files &f) { lockHoldsSavingBack(f, LockKeeper::LinkToFifo); });
        QTest::newRow("a live holder whose program file was replaced is not taken for ended")
            << Promise([](Files &f) { lockHoldsSavingBack(f, LockKeeper::ReplacedProgram); });
        QTest::newRow("a FIFO at the .rmlock beside a dead process's lock: one warning")
            << Promise([](Files &f) { lockHoldsSavingBack(f, LockKeeper::RemovalFifo); });
        QTest::newRow("a held file removed between the writer's look and its read is written whole")
            << Promise(heldFileRemovedDuringTheWritersRead);
        QTest::newRow("another user's lock of an ended process is cleared")
            << Promise(deadProcessLockOfAnotherUser);
        QTest::newRow("a folder that cannot be listed: written, nothing told")
            << Promise(unlistableFolderWritten);
        QTest::newRow("a read-only file system is named as such")
            << Promise(readOnlyFileSystemNamed);
        QTest::newRow("the GUI thread makes no disk sync") << Promise(noSyncOnTheGuiThread);
        QTest::newRow("each write-back and scene copy syncs the file, renames it, syncs the folder")
            << Promise(syncRenameSyncInOrder);
        QTest::newRow("a scene loaded while another panel writes back stays")
            << Promise(sceneLoadedWhileAnotherPanelWritesBack);
        QTest::newRow("a deleted file is written whole")
            << Promise([](Files &f) { vanishedFileWrittenWhole(f, Vanishing::Deleted); });
        QTest::newRow("a file whose folder was removed is written whole")
            << Promise([](Files &f) { vanishedFileWrittenWhole(f, Vanishing::FolderRemoved); });
        QTest::newRow("a file a directory stood in for is written whole")
            << Promise([](Files &f) { vanishedFileWrittenWhole(f, Vanishing::DirectoryInPlaceRemoved); });
        QTest::newRow("an in-place writer pausing mid-file: every key kept")
            << Promise([](Files &f) { inPlaceWriterPausing(f, InThePause::WriteBack); });
        QTest::newRow("a same-size rewrite keeping its time is seen")
            << Promise(sameSizeRewriteKeepingItsTime);
        QTest::newRow("a FIFO at the path is refused")
            << Promise([](Files &f) { oddFileRefused(f, OddFile::Fifo); });
        QTest::newRow("a link to /dev/zero at the path is refused")
            << Promise([](Files &f) { oddFileRefused(f, OddFile::LinkToDevZero); });
        QTest::newRow("a character device at the path is refused")
            << Promise([](Files &f) { oddFileRefused(f, OddFile::CharacterDevice); });
        QTest::newRow("a FIFO in a scene slot is refused") << Promise(fifoSceneRefused);
        QTest::newRow("a device at the path is only looked at, never opened")
            << Promise(deviceOnlyLookedAt);
        QTest::newRow("another user's file keeps its group")
            << Promise(othersFileKeepsItsGroup);
        QTest::newRow("the temporary file is private until its mode is set")
            << Promise(temporaryFilePrivateUntilItsModeIsSet);
        QTest::newRow("a held file is written whole after a directory stood in for it")
            << Promise([](Files &f) { heldFileWrittenWholeAfterAStandIn(f, StandIn::Directory); });
        QTest::newRow("a held file is written whole after another user's copy stood in for it")
            << Promise([](Files &f) { heldFileWrittenWholeAfterAStandIn(f, StandIn::OthersCopy); });
        QTest::newRow("a scene saved during an in-place rewrite holds the whole file")
            << Promise([](Files &f) { inPlaceWriterPausing(f, InThePause::SceneSave); });
        QTest::newRow("nested flushes of one write each get its outcome")
            << Promise(nestedFlushesEachGetTheOutcome);
        QTest::newRow("a copy the disk has not begun is called off")
            << Promise(copyNotBegunIsCalledOff);
        QTest::newRow("a copy the disk has begun lands and is told")
            << Promise(copyBegunLandsAndIsTold);
        QTest::newRow("a live holder in another pid namespace: never taken, told, then written")
            << Promise([](Files &f) { liveHolderElsewhereNeverTaken(f, Elsewhere::OtherPidNamespace); });
        QTest::newRow("a live holder naming another host and boot: never taken, told, then written")
            << Promise([](Files &f) { liveHolderElsewhereNeverTaken(f, Elsewhere::OtherHost); });
        QTest::newRow("a dead lock of this machine under another host name: cleared, the change written")
            << Promise([](Files &f) { deadLockJudgedByItsMachine(f, LockMachine::OursRenamed); });
        QTest::newRow("a dead lock of another machine under another host name: left to it")
            << Promise([](Files &f) { deadLockJudgedByItsMachine(f, LockMachine::AnotherRenamed); });
        QTest::newRow("a dead lock of another machine under this host name: left to it")
            << Promise([](Files &f) { deadLockJudgedByItsMachine(f, LockMachine::AnotherOfOurName); });
        QTest::newRow("two panels clearing one stale lock: one lock at a time, both changes kept")
            << Promise(twoPanelsClearOneStaleLock);
        QTest::newRow("an old empty lock file nobody holds is cleared")
            << Promise([](Files &f) { unnamedLockFile(f, false); });
        QTest::newRow("an old empty lock file held natively is not cleared")
            << Promise([](Files &f) { unnamedLockFile(f, true); });
        QTest::newRow("another pid namespace's temporary files are left alone")
            << Promise(anotherNamespacesTemporariesLeftAlone);
    }
    void promises()
    {
        QFETCH(Promise, promise);
        Files files;
        promise(files);
    }
};

QTEST_GUILESS_MAIN(StoreFaultsTest)
#include "tst_storefaults.moc"
