// Whether strace can trace a child here, for the rows that make a fault real
// by tracing (which thread syncs, in what order) or by strace's fault
// injection (syscalls held at their entry). Many containers refuse ptrace:
// those rows then skip, naming why.
#pragma once

#include <QProcess>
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
