// Which way of making a namespace of a child's own works here: as root
// directly, or as another user inside a user namespace of its own where the
// system allows that. Many containers allow neither; the tests that need one
// then skip, naming why.
#pragma once

#include <QList>
#include <QProcess>
#include <QStringList>

#include <functional>

// The first command of tries under which the probe (the arguments
// probeArguments gives for it) ends with status 0; empty, with why (what
// cannot be done here, then each refusal), when none does.
inline QStringList firstWorkingCommand(const QList<QStringList> &tries,
                                       const std::function<QStringList()> &probeArguments,
                                       const QString &what, QString *why)
{
    QStringList refusals;
    for (const QStringList &command : tries) {
        QProcess probe;
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start(command.first(), command.mid(1) + probeArguments());
        if (probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit &&
            probe.exitCode() == 0)
            return command;
        refusals << QString::fromLocal8Bit(probe.readAll()).trimmed();
    }
    *why = what + QStringLiteral(" here: ") + refusals.join(QStringLiteral("; "));
    return {};
}
