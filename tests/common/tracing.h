// Whether strace can trace a child here, for the rows that make a fault real
// by tracing (which thread syncs, in what order) or by strace's fault
// injection (syscalls held at their entry). Many containers refuse ptrace:
// those rows then skip, naming why.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

// Why strace cannot trace `true` with options here; empty when it can.
inline QString straceRefusal(const QStringList &options = {})
{
    QProcess probe;
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start(QStringLiteral("strace"), QStringList{QStringLiteral("-f"), QStringLiteral("-qq"),
                                                      QStringLiteral("-o"),
                                                      QStringLiteral("/dev/null")} +
                                              options + QStringList{QStringLiteral("true")});
    if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit ||
        probe.exitCode() != 0)
        return QStringLiteral("strace cannot trace here: ") +
               QString::fromLocal8Bit(probe.readAll()).trimmed();
    return QString();
}

// A child that checks no leaks at its exit where it runs under
// AddressSanitizer (elsewhere nothing changes). LeakSanitizer stops the
// process's threads through ptrace for its check, which a process strace
// traces cannot take (it then fails the run), and the check takes seconds
// that a test timing the panel's end would count. The programs' leaks are
// checked by every other run of theirs.
inline void leaveLeaksUnchecked(QProcessEnvironment &env)
{
    const QString options = env.value(QStringLiteral("ASAN_OPTIONS"));
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               options + (options.isEmpty() ? "" : ":") + QStringLiteral("detect_leaks=0"));
}
