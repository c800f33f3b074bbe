#include "programprocess.h"

#include "startsignals.h"
#include "threadsignals.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <optional>
#include <vector>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// In the grandchild: everything between its fork and exec. Reports its own
// process id, then, when it cannot run the program, why (an errno value),
// through `report`; exec closes `report`.
[[noreturn]] void runProgram(int report, const char *program, char *const *argv,
                             const char *directory)
{
    const pid_t self = ::getpid();
    [[maybe_unused]] ssize_t n = ::write(report, &self, sizeof self);
    int input = -1;
    if ((directory[0] == '\0' || ::chdir(directory) == 0) &&
        (input = ::open("/dev/null", O_RDONLY)) >= 0 && ::dup2(input, STDIN_FILENO) >= 0) {
        if (input != STDIN_FILENO)
            ::close(input);
        StartSignals::restoreInChild();
        ::execve(program, argv, environ);
    }
    const int error = errno;
    n = ::write(report, &error, sizeof error);
    ::_exit(127);
}

// Reads up to `size` bytes from fd until its end; returns how many came.
size_t readToEnd(int fd, void *into, size_t size)
{
    size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, static_cast<char *>(into) + got, size - got);
        if (n > 0)
            got += size_t(n);
        else if (n == 0 || errno != EINTR)
            break;
    }
    return got;
}

// fork() in a child of a threaded process: glibc's own runs the fork
// handlers that libraries registered, which may wait for a lock a thread of
// the panel's held; _Fork runs none and is async-signal-safe.
pid_t forkInChild()
{
#if defined(__GLIBC__) && __GLIBC_PREREQ(2, 34)
    return ::_Fork();
#else
    return ::fork();
#endif
}

sigset_t allSignals()
{
    sigset_t all;
    sigfillset(&all);
    return all;
}

} // namespace

ProgramProcess::ProgramProcess(QObject *parent) : QProcess(parent) {}

void ProgramProcess::start(const QString &program, const QStringList &arguments, OpenMode mode)
{
    const SignalsBlocked blocked(allSignals());
    QProcess::start(program, arguments, mode);
}

void ProgramProcess::setupChildProcess()
{
    StartSignals::restoreInChild();
    prepareChild();
}

qint64 ProgramProcess::startDetachedProgram(const QString &program, const QStringList &arguments,
                                            const QString &workingDirectory)
{
    if (!QDir::isAbsolutePath(program))
        return 0;
    // Everything the children use is made before the fork: after it only
    // async-signal-safe calls.
    const QByteArray path = QFile::encodeName(program);
    const QByteArray directory = QFile::encodeName(workingDirectory);
    std::vector<QByteArray> words{path};
    for (const QString &argument : arguments)
        words.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return 0;
    // No handler of the panel's may run in a child: every signal waits until
    // the grandchild has set the start state.
    std::optional<SignalsBlocked> blocked;
    blocked.emplace(allSignals());
    const pid_t middle = ::fork();
    if (middle == 0) {
        ::close(report[0]);
        ::setsid();
        // The middle child ends at once: the program is handed to the
        // system's reaper and can never take a controlling terminal.
        const pid_t grandchild = forkInChild();
        if (grandchild == 0)
            runProgram(report[1], path.constData(), argv.data(), directory.constData());
        ::_exit(grandchild > 0 ? 0 : 1);
    }
    blocked.reset();
    ::close(report[1]);
    if (middle < 0) {
        ::close(report[0]);
        return 0;
    }

    // The report ends when the program runs (exec closes it) or when the
    // grandchild or the middle child has given up.
    pid_t pid = 0;
    int error = 0;
    const bool started = readToEnd(report[0], &pid, sizeof pid) == sizeof pid &&
                         readToEnd(report[0], &error, sizeof error) == 0;
    ::close(report[0]);
    int status = 0;
    while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    return started ? qint64(pid) : 0;
}
