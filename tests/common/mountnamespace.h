// A mount namespace of a child's own, for faults that need a file system of
// their own (a small tmpfs that fills up, a read-only one): the command that
// gets one here, as root directly, as another user inside a user namespace of
// its own where the system allows that. Where neither works (as in many
// containers) the test skips, naming why.
#pragma once

#include "namespaceprobe.h"

#include <QTemporaryDir>

// The command that runs what follows it in a mount namespace of its own in
// which it may mount; empty, with why, when there is none here.
inline QStringList mountNamespace(QString *why)
{
    QTemporaryDir dir;
    return firstWorkingCommand(
        {{QStringLiteral("unshare"), QStringLiteral("--mount"), QStringLiteral("--propagation"),
          QStringLiteral("private")},
         {QStringLiteral("unshare"), QStringLiteral("--user"), QStringLiteral("--map-root-user"),
          QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private")}},
        [&dir] {
            return QStringList{QStringLiteral("mount"), QStringLiteral("-t"), QStringLiteral("tmpfs"),
                               QStringLiteral("-o"),    QStringLiteral("size=64k"),
                               QStringLiteral("tmpfs"), dir.path()};
        },
        QStringLiteral("a file system cannot be mounted"), why);
}

// The command (after mountNamespace's) that mounts a tmpfs of size on folder,
// copies the files named into it, mounts it read-only when asked, then runs
// what follows: [shell..., folder, files...] + program and arguments.
inline QStringList mountingTmpfs(const QStringList &space, const QString &folder,
                                 const QString &size, bool readOnly, const QStringList &files = {})
{
    QString script = QStringLiteral("d=$0; n=$1; shift; mkdir -p \"$d\" && "
                                    "mount -t tmpfs -o size=%1 tmpfs \"$d\" || exit 97; "
                                    "while [ \"$n\" -gt 0 ]; do cp \"$1\" \"$d\"/ || exit 97; "
                                    "shift; n=$((n - 1)); done; ")
                         .arg(size);
    if (readOnly)
        script += QStringLiteral("mount -o remount,ro -t tmpfs tmpfs \"$d\" || exit 97; ");
    script += QStringLiteral("exec \"$@\"");
    return space + QStringList{QStringLiteral("sh"), QStringLiteral("-c"), script, folder,
                               QString::number(files.size())} +
           files;
}
