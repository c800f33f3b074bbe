#include "filestamp.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace SettingsDisk {

namespace {

// The stamp of what statx finds (dirfd, path and flags as statx takes them),
// with the birth time where the file system keeps one.
FileStamp stampOfStatx(int dirfd, const char *path, int flags)
{
    struct statx st;
    if (::statx(dirfd, path, flags, STATX_BASIC_STATS | STATX_BTIME, &st) != 0)
        return FileStamp();
    FileStamp stamp;
    stamp.exists = true;
    stamp.size = qint64(st.stx_size);
    stamp.device = (quint64(st.stx_dev_major) << 32) | st.stx_dev_minor;
    stamp.inode = st.stx_ino;
    stamp.seconds = st.stx_mtime.tv_sec;
    stamp.nanoseconds = st.stx_mtime.tv_nsec;
    stamp.changeSeconds = st.stx_ctime.tv_sec;
    stamp.changeNanoseconds = st.stx_ctime.tv_nsec;
    if (st.stx_mask & STATX_BTIME) {
        stamp.birthSeconds = st.stx_btime.tv_sec;
        stamp.birthNanoseconds = st.stx_btime.tv_nsec;
    }
    return stamp;
}

} // namespace

FileStamp stampOf(const QByteArray &path)
{
    return stampOfStatx(AT_FDCWD, path.constData(), 0);
}

FileStamp stampOfOpen(int fd)
{
    return stampOfStatx(fd, "", AT_EMPTY_PATH);
}

} // namespace SettingsDisk
