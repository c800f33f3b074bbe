// Child programs that tests start through a wrapper (strace, timeout,
// taskset). Killing the wrapper alone leaves what it runs going: strace lets
// its tracees go when it is killed, and a panel that nothing closes then
// runs for good. So a test kills the whole tree, and marks each child in
// its environment so that its end can check that none outlives it.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QList>
#include <QMultiHash>
#include <QProcessEnvironment>
#include <QStringList>
#include <QThread>

#include <signal.h>
#include <sys/types.h>

namespace ProcessTree {

// The fields of /proc/<pid>/stat after the program's name (the state
// first); none when the process is gone.
inline QList<QByteArray> statFields(const QString &pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = file.readAll();
    // The name in parentheses may hold spaces and parentheses itself.
    return text.mid(text.lastIndexOf(')') + 2).split(' ');
}

// One process as /proc/<pid>/stat tells it.
struct ProcStat {
    char state = 0;
    pid_t parent = 0;
};

inline bool readStat(const QString &pid, ProcStat *stat)
{
    const QList<QByteArray> fields = statFields(pid);
    if (fields.size() < 2 || fields[0].isEmpty())
        return false;
    stat->state = fields[0].at(0);
    stat->parent = pid_t(fields[1].toInt());
    return true;
}

inline QStringList processIds()
{
    QStringList pids;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        entry.toInt(&number);
        if (number)
            pids << entry;
    }
    return pids;
}

// The processes below root (its children, theirs, ...).
inline QList<pid_t> descendantsOf(pid_t root)
{
    QMultiHash<pid_t, pid_t> children;
    for (const QString &pid : processIds()) {
        ProcStat stat;
        if (readStat(pid, &stat))
            children.insert(stat.parent, pid_t(pid.toInt()));
    }
    QList<pid_t> found;
    QList<pid_t> next{root};
    while (!next.isEmpty()) {
        const QList<pid_t> below = children.values(next.takeFirst());
        found += below;
        next += below;
    }
    return found;
}

// Whether the main thread of process pid has ended; status: its wait
// status while it is a zombie (-1 when it is gone). Tells a traced child's
// end while its tracer (strace) holds it unreaped.
inline bool leaderEnded(qint64 pid, int *status)
{
    *status = -1;
    const QList<QByteArray> fields = statFields(QString::number(pid));
    if (fields.isEmpty())
        return true;
    if (fields.value(0) != "Z")
        return false;
    // Field 52 of the line, the exit code in waitpid's form, is the 50th after the name.
    *status = fields.value(49).trimmed().toInt();
    return true;
}

// Kills root and everything below it.
inline void kill(pid_t root)
{
    if (root <= 0)
        return;
    const QList<pid_t> below = descendantsOf(root);
    ::kill(root, SIGKILL);
    for (pid_t pid : below)
        ::kill(pid, SIGKILL);
}

inline QByteArray markerName()
{
    return QByteArrayLiteral("KX_TEST_STARTED_BY");
}

// Marks a child's environment as started by this test process.
inline void mark(QProcessEnvironment &env)
{
    env.insert(QString::fromLatin1(markerName()), QString::number(QCoreApplication::applicationPid()));
}

// The programs still running (zombies aside) that this test process
// started, waiting up to ms for killed ones to go.
inline QStringList survivors(int ms = 5000)
{
    const QByteArray marker =
        markerName() + '=' + QByteArray::number(QCoreApplication::applicationPid());
    QDeadlineTimer deadline(ms);
    for (;;) {
        QStringList running;
        for (const QString &pid : processIds()) {
            QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
            ProcStat stat;
            if (!environ.open(QIODevice::ReadOnly) || !environ.readAll().split('\0').contains(marker) ||
                !readStat(pid, &stat) || stat.state == 'Z')
                continue;
            QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
            command.open(QIODevice::ReadOnly);
            running << pid + QLatin1Char(' ') +
                           QString::fromLocal8Bit(command.readAll().replace('\0', ' ').trimmed());
        }
        if (running.isEmpty() || deadline.hasExpired())
            return running;
        QThread::msleep(50);
    }
}

} // namespace ProcessTree
