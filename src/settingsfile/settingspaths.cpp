/*
 * Resolves where a write to a settings path lands and splits paths into folder and name;
 * finalTarget() uses folderOf() to resolve relative links.
 */
#include "settingspaths.h"

#include <cerrno>
#include <climits>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace SettingsDisk {

namespace {

// Symbolic links followed at most (the kernel's own limit).
constexpr int kMaxLinks = 40;

} // namespace

QByteArray finalTarget(const QByteArray &path)
{
    QByteArray current = path;
    for (int link = 0; link < kMaxLinks; ++link) {
        char buffer[PATH_MAX];
        // readlink does not end the text with a null, so n gives its length; a failure (not a
        // link, or missing) or a target too long to fit ends the chain at current.
        const ssize_t n = ::readlink(current.constData(), buffer, sizeof buffer);
        if (n < 0 || n >= ssize_t(sizeof buffer))
            return current;
        QByteArray target(buffer, int(n));
        if (!target.startsWith('/'))
            target = folderOf(current) + '/' + target;
        current = target;
    }
    // A loop: writing goes to the path, whose stat fails with ELOOP first.
    return path;
}

QByteArray folderOf(const QByteArray &path)
{
    const int slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray nameOf(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

int makeFolders(const QByteArray &path)
{
    // Starting at index 1 skips the root's slash, and the last part, the file's name, is never
    // created.
    for (int slash = path.indexOf('/', 1); slash > 0; slash = path.indexOf('/', slash + 1)) {
        if (::mkdir(path.left(slash).constData(), 0777) != 0 && errno != EEXIST)
            return errno;
    }
    return 0;
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace SettingsDisk
