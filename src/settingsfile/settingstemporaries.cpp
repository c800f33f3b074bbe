#include "settingstemporaries.h"

#include "settingspaths.h"

#include <QList>
#include <QSysInfo>

#include <cerrno>
#include <climits>
#include <csignal>
#include <ctime>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SettingsDisk {

namespace {

constexpr char kSuffix[] = ".tmp";

bool isPlace(const QByteArray &part)
{
    if (part.size() != 8)
        return false;
    for (const char c : part) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

// Whether the temporary file named (its middle: "<place>.<pid>.<n>", or
// "<pid>.<n>" as named before places were) of age ms may go; place: ours.
bool writerHasEnded(const QList<QByteArray> &parts, qint64 ageMs, const QByteArray &place)
{
    bool pidOk = false;
    bool serialOk = false;
    const int at = parts.size() == 3 ? 1 : 0;
    const qint64 pid = parts.value(at).toLongLong(&pidOk);
    parts.value(at + 1).toULongLong(&serialOk);
    if ((parts.size() != 2 && parts.size() != 3) || !pidOk || !serialOk || pid <= 0)
        return false; // not a name this store gives
    if (parts.size() == 3 && !isPlace(parts[0]))
        return false;
    // This place's writer has ended when its process has; and once the file
    // is old, whatever process has its id now: no write takes that long, and
    // the id may have been given again (this process's own included: its
    // writes are not under way while it clears).
    if (parts.size() == 3 && parts[0] == place && pid != ::getpid() &&
        ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return true;
    // Another place, or an unknown one: its process id tells nothing here.
    return ageMs > kUnknownWriterMs;
}

// The age of entry in folder by its modification time (ms); -1 when unknown.
qint64 ageOf(int folder, const char *entry)
{
    struct stat st;
    if (::fstatat(folder, entry, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
        return -1;
    timespec now;
    ::clock_gettime(CLOCK_REALTIME, &now);
    return (qint64(now.tv_sec) - st.st_mtim.tv_sec) * 1000 +
           (qint64(now.tv_nsec) - st.st_mtim.tv_nsec) / 1000000;
}

} // namespace

QByteArray placeOfThisProcess()
{
    QByteArray identity = QSysInfo::bootUniqueId() + ' ' + QSysInfo::machineUniqueId() + ' ' +
                          QSysInfo::machineHostName().toUtf8() + ' ';
    char ns[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/ns/pid", ns, sizeof ns);
    if (n > 0)
        identity.append(ns, int(n));
    quint32 hash = 2166136261u;
    for (const char c : identity) {
        hash ^= quint8(c);
        hash *= 16777619u;
    }
    return QByteArray::number(hash, 16).rightJustified(8, '0');
}

QByteArray temporaryNameOf(const QByteArray &target, const QByteArray &place, qint64 pid,
                           unsigned serial)
{
    return target + '.' + place + '.' + QByteArray::number(pid) + '.' +
           QByteArray::number(serial) + kSuffix;
}

void removeStaleTemporaries(const QByteArray &path, const QByteArray &place)
{
    const QByteArray target = finalTarget(path);
    const QByteArray prefix = nameOf(target) + '.';
    DIR *folder = ::opendir(folderOf(target).constData());
    if (!folder)
        return;
    while (const dirent *entry = ::readdir(folder)) {
        const QByteArray name(entry->d_name);
        if (!name.startsWith(prefix) || !name.endsWith(kSuffix))
            continue;
        const int suffix = int(sizeof kSuffix) - 1;
        const QList<QByteArray> parts =
            name.mid(prefix.size(), name.size() - prefix.size() - suffix).split('.');
        const qint64 age = ageOf(::dirfd(folder), entry->d_name);
        if (age >= 0 && writerHasEnded(parts, age, place))
            ::unlinkat(::dirfd(folder), entry->d_name, 0);
    }
    ::closedir(folder);
}

} // namespace SettingsDisk
