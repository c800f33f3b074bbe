// A pid namespace of a child's own, for faults that need a process whose
// ids mean nothing here (a sandboxed program sharing the settings folder):
// the command that gets one, as root directly, as another user inside a user
// namespace of its own where the system allows that. Where neither works (as
// in many containers) the test skips, naming why.
#pragma once

#include "namespaceprobe.h"

// The command that runs what follows it in a pid namespace of its own, as
// a child of the command; empty, with why, when there is none here.
inline QStringList pidNamespace(QString *why)
{
    return firstWorkingCommand(
        {{QStringLiteral("unshare"), QStringLiteral("--pid"), QStringLiteral("--fork")},
         {QStringLiteral("unshare"), QStringLiteral("--user"), QStringLiteral("--map-root-user"),
          QStringLiteral("--pid"), QStringLiteral("--fork")}},
        [] { return QStringList{QStringLiteral("true")}; },
        QStringLiteral("a pid namespace cannot be made"), why);
}
