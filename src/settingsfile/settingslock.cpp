#include "settingslock.h"

#include "diskprogress.h"
#include "settingspaths.h"
#include "settingsread.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QList>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SettingsDisk {

// A link-time seam: a test that defines it runs it when a lock file was found
// dead and is about to be removed, so that two panels clear one at once. The
// panel does not.
void lockClearPauseSeam() __attribute__((weak));

namespace {

// The lock file's text as QLockFile writes it: process id, program,
// host name, then (Qt 5.10 on) machine id and boot id, a line each.
struct LockText {
    qint64 pid = 0; // 0: it names no process
    QByteArray program;
    QByteArray host;
    QByteArray machine;
    QByteArray boot;
};

LockText parsed(const QByteArray &text)
{
    const QList<QByteArray> lines = text.split('\n');
    LockText lock;
    bool isNumber = false;
    lock.pid = std::max<qint64>(0, lines.value(0).toLongLong(&isNumber));
    if (!isNumber)
        lock.pid = 0;
    lock.program = lines.value(1);
    lock.host = lines.value(2);
    lock.machine = lines.value(3);
    lock.boot = lines.value(4);
    return lock;
}

// Whether the text names our host name, or none.
bool namesOurHostName(const LockText &lock)
{
    return lock.host.isEmpty() || lock.host == QSysInfo::machineHostName().toUtf8();
}

// Whether the text speaks of this host, judged as QLockFile judges it: by
// the machine id where the text names one and ours is known (a host renamed
// since, or a container sharing the machine under another name, is this
// host; a host of this name on another machine is not), by the host name
// otherwise.
bool ofThisHost(const LockText &lock)
{
    const QByteArray machine = QSysInfo::machineUniqueId();
    if (!lock.machine.isEmpty() && !machine.isEmpty())
        return lock.machine == machine;
    return namesOurHostName(lock);
}

// Whether a lock file nobody holds natively, with this text and age (ms),
// was left by a holder that has ended.
bool holderEnded(const LockText &lock, qint64 ageMs)
{
    if (lock.pid == 0)
        return std::abs(ageMs) > kUnnamedLockStaleMs;
    if (!ofThisHost(lock))
        return false;
    if (!lock.boot.isEmpty() && lock.boot != QSysInfo::bootUniqueId())
        return true; // it ran before this host's last boot
    if (::kill(pid_t(lock.pid), 0) != 0 && errno == ESRCH)
        return true;
    // The process id now names another program (QLockFile's own test).
    const QByteArray program = programOf(lock.pid);
    return !program.isEmpty() && !lock.program.isEmpty() && program != nameOf(lock.program);
}

// What a look at a lock file found.
struct LockLook {
    enum Kind {
        Gone,     // no lock file (any more), or another took its place: try again
        Cleared,  // its holder had ended: removed
        Live,     // a live holder (pid, and host when another's)
        Unusable, // not a lock file anybody can take: reason says why
    };
    Kind kind = Gone;
    LockText holder;
    QByteArray file; // the lock file the reason speaks of
    QString reason;
};

// A lock file open for a look, closed (letting go of the native locks taken
// on it) as it goes.
struct OpenLock {
    int fd = -1;
    ~OpenLock()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Looks at the lock file at lockPath without following a link and, when its
// holder has ended, removes it (remove: how, with the native locks of the
// open file fd held).
template <typename Remove>
LockLook lookAt(const QByteArray &lockPath, const Remove &remove)
{
    LockLook look;
    look.file = lockPath;
    bool writable = true;
    Opened opened = openRegular(lockPath, O_RDWR, false);
    if (opened.fd < 0 && opened.error == EACCES) {
        writable = false;
        opened = openRegular(lockPath, O_RDONLY, false);
    }
    if (opened.fd < 0) {
        if (opened.error != ENOENT) {
            look.kind = LockLook::Unusable;
            look.reason = reasonNotOpened(opened);
        }
        return look;
    }
    OpenLock open{opened.fd};
    QByteArray text;
    readUpTo(open.fd, 4096, text);
    look.holder = parsed(text);
    const int native = takeNativeLocks(open.fd, writable);
    if (native == EWOULDBLOCK) {
        look.kind = LockLook::Live;
        return look;
    }
    if (native != 0) {
        look.kind = LockLook::Unusable;
        look.reason = QStringLiteral("it cannot be locked: %1").arg(systemReason(native));
        return look;
    }
    const qint64 ageMs = QDateTime::fromMSecsSinceEpoch(opened.stamp.seconds * 1000 +
                                                        opened.stamp.nanoseconds / 1000000)
                             .msecsTo(QDateTime::currentDateTimeUtc());
    if (holderEnded(look.holder, ageMs)) {
        LockLook removed = remove(open.fd);
        if (removed.kind == LockLook::Cleared || removed.kind == LockLook::Gone)
            removed.holder = look.holder;
        return removed;
    } else if (look.holder.pid == 0) {
        look.kind = LockLook::Unusable;
        look.reason = QStringLiteral("it names no process");
    } else {
        look.kind = LockLook::Live;
    }
    return look;
}

// Removes the file at path while it still names the open file fd: Cleared,
// Gone (another took its place), or Unusable with why.
LockLook removeIfStill(const QByteArray &path, int fd)
{
    LockLook look;
    look.file = path;
    struct stat named;
    struct stat opened;
    if (::lstat(path.constData(), &named) != 0 || ::fstat(fd, &opened) != 0 ||
        named.st_dev != opened.st_dev || named.st_ino != opened.st_ino)
        return look;
    const bool removed = ::unlink(path.constData()) == 0 || errno == ENOENT;
    const int error = errno;
    if (removed) {
        look.kind = LockLook::Cleared;
        return look;
    }
    look.kind = LockLook::Unusable;
    look.reason = QStringLiteral("its holder has ended, and it cannot be removed: %1")
                      .arg(systemReason(error));
    return look;
}

// The ".rmlock" that serialises removals, as QLockFile takes it: made, or,
// where a dead remover left one, cleared and made. Null with look set when
// another process is removing (Live) or it cannot be used.
std::unique_ptr<LockFile> takeRemovalLock(const QByteArray &lockPath, LockLook &look)
{
    const QByteArray removalPath = lockPath + ".rmlock";
    for (int attempt = 0; attempt < 2; ++attempt) {
        int error = 0;
        std::unique_ptr<LockFile> removal = LockFile::make(removalPath, &error);
        if (removal)
            return removal;
        if (error != EEXIST) {
            look = LockLook();
            look.kind = LockLook::Unusable;
            look.file = removalPath;
            look.reason = QStringLiteral("it cannot be made: %1").arg(systemReason(error));
            return nullptr;
        }
        // Live: another process is removing the lock; the caller looks again.
        look = lookAt(removalPath, [&](int fd) { return removeIfStill(removalPath, fd); });
        if (look.kind != LockLook::Cleared && look.kind != LockLook::Gone)
            return nullptr;
    }
    look = LockLook();
    return nullptr;
}

// Removes the dead lock file open as fd (its native locks held here) while
// no other process removes it.
LockLook removeDead(const QByteArray &lockPath, int fd)
{
    LockLook look;
    const std::unique_ptr<LockFile> removal = takeRemovalLock(lockPath, look);
    if (!removal)
        return look;
    if (lockClearPauseSeam)
        lockClearPauseSeam();
    return removeIfStill(lockPath, fd);
}

QString heldReason(const LockLook &look)
{
    if (look.kind == LockLook::Unusable)
        return QStringLiteral("its lock file %1 cannot be used: %2")
            .arg(QFile::decodeName(look.file), look.reason);
    if (look.holder.pid == 0)
        return QStringLiteral("locked by another program");
    // The host is named wherever the text names another, even of this machine.
    if (!ofThisHost(look.holder) || !namesOurHostName(look.holder))
        return QStringLiteral("locked by another program (process %1 on %2)")
            .arg(look.holder.pid)
            .arg(QString::fromUtf8(look.holder.host));
    return QStringLiteral("locked by another program (process %1)").arg(look.holder.pid);
}

// Why the lock file cannot be made: the folder tells first, then the errno.
QString unmakeableReason(const QByteArray &lockPath, int error)
{
    const QByteArray folder = folderOf(lockPath);
    const int why = ::access(folder.constData(), W_OK) != 0 ? errno : error ? error : EIO;
    return QStringLiteral("its lock file cannot be made: %1").arg(systemReason(why));
}

} // namespace

LockAttempt lockBeside(const QByteArray &path, int waitMs, const WriterContext &context)
{
    const QByteArray lockPath = path + ".lock";
    LockAttempt attempt;
    QDeadlineTimer deadline(std::max(waitMs, 0));
    LockLook look;
    for (;;) {
        if (context.calledOff()) {
            attempt.status = LockAttempt::CalledOff;
            return attempt;
        }
        // Past the deadline, one last try.
        const bool last = deadline.hasExpired();
        int error = 0;
        attempt.lock = LockFile::make(lockPath, &error);
        if (attempt.lock) {
            noteStep();
            attempt.status = LockAttempt::Taken;
            return attempt;
        }
        if (error != EEXIST) {
            noteStep();
            attempt.reason = unmakeableReason(lockPath, error);
            return attempt;
        }
        {
            const StepsUnnoted held;
            look = lookAt(lockPath, [&](int fd) { return removeDead(lockPath, fd); });
        }
        if (look.kind == LockLook::Cleared)
            noteStep();
        if (last)
            break;
        if (look.kind != LockLook::Gone && look.kind != LockLook::Cleared)
            sleepMs(std::min<qint64>(50, std::max<qint64>(deadline.remainingTime(), 1)));
    }
    attempt.status = LockAttempt::Held;
    attempt.reason = look.kind == LockLook::Gone || look.kind == LockLook::Cleared
                         ? QStringLiteral("locked by another program")
                         : heldReason(look);
    return attempt;
}

} // namespace SettingsDisk
