#include "inisettingsfile.h"

#include "kxconstants.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

IniSettingsFile::Counters counts;
IniSettingsFile::FailureHandler failureHandler;

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Creates the folders of path that are missing; 0 or the errno.
int makeFolders(const QByteArray &path)
{
    for (int slash = path.indexOf('/', 1); slash > 0; slash = path.indexOf('/', slash + 1)) {
        const QByteArray folder = path.left(slash);
        if (::mkdir(folder.constData(), 0777) != 0 && errno != EEXIST)
            return errno;
    }
    return 0;
}

int writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += n;
        left -= n;
    }
    return 0;
}

} // namespace

IniSettingsFile::Counters IniSettingsFile::counters()
{
    return counts;
}

void IniSettingsFile::setFailureHandler(FailureHandler handler)
{
    failureHandler = std::move(handler);
}

IniSettingsFile::IniSettingsFile(const QString &application) : m_application(application) {}

IniSettingsFile::~IniSettingsFile()
{
    // Process exit: the window (and whatever the handler reached) is gone.
    if (pending()) {
        failureHandler = nullptr;
        writeNow(true, nullptr);
    }
}

QString IniSettingsFile::path()
{
    if (m_path.isEmpty()) {
        m_path = QSettings(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, m_application)
                     .fileName();
        m_nativePath = QFile::encodeName(m_path);
    }
    return m_path;
}

IniSettingsFile::FileStamp IniSettingsFile::stampOf(const QByteArray &path)
{
    FileStamp stamp;
    struct stat st;
    if (::stat(path.constData(), &st) != 0)
        return stamp;
    stamp.exists = true;
    stamp.size = st.st_size;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.seconds = st.st_mtim.tv_sec;
    stamp.nanoseconds = st.st_mtim.tv_nsec;
    return stamp;
}

void IniSettingsFile::followFile()
{
    if (!m_loaded) {
        load();
        return;
    }
    if (!(stampOf(m_nativePath) == m_stamp))
        load();
}

void IniSettingsFile::load()
{
    path();
    // Stamp first: a change while reading shows at the next check.
    m_stamp = stampOf(m_nativePath);
    m_loaded = true;
    ++counts.loads;
    QByteArray text;
    if (m_stamp.exists) {
        // A file that cannot be read (a folder in its place, no permission)
        // takes nothing away: the store keeps what it holds (nothing at the
        // first read, as QSettings reads it).
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        text = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return;
    }
    IniFile::Entries entries = IniFile::parse(text);
    // What this process has not written yet stays on top of the file.
    for (const QString &key : qAsConst(m_changed)) {
        auto mine = m_entries.constFind(key);
        if (mine != m_entries.cend())
            entries.insert(key, *mine);
    }
    m_entries = std::move(entries);
}

QVariant IniSettingsFile::value(const QString &group, const QString &key, const QVariant &def)
{
    ++counts.reads;
    followFile();
    auto it = m_entries.constFind(group + QLatin1Char('/') + key);
    return it == m_entries.cend() ? def : *it;
}

void IniSettingsFile::setValue(const QString &group, const QString &key, const QVariant &value)
{
    ++counts.writes;
    followFile();
    const QString full = group + QLatin1Char('/') + key;
    const QVariant stored = IniFile::stored(value);
    auto it = m_entries.find(full);
    if (it != m_entries.end() && IniFile::valueText(*it) == IniFile::valueText(stored))
        return;
    m_entries.insert(full, stored);
    const bool first = m_changed.isEmpty();
    m_changed.insert(full);
    if (first)
        m_firstChange.start();
    m_lastChange.start();
    schedule();
}

void IniSettingsFile::schedule()
{
    if (!m_timer) {
        QCoreApplication *app = QCoreApplication::instance();
        if (!app) {
            // No event loop to wait in: write through.
            writeNow(false, nullptr);
            return;
        }
        m_timer = std::make_unique<QTimer>();
        m_timer->setSingleShot(true);
        QObject::connect(m_timer.get(), &QTimer::timeout, [this] { onTimer(); });
        // Quit writes back, however it was asked for (menu, update hand-off, signal).
        QObject::connect(app, &QCoreApplication::aboutToQuit, m_timer.get(),
                         [this] { writeBack(); });
    }
    // Starting a timer costs more than asking it: one start per quiet period
    // (or earlier when a retry was waiting longer).
    if (!m_timer->isActive() || m_timer->remainingTime() > kQuietMs)
        m_timer->start(kQuietMs);
}

void IniSettingsFile::onTimer()
{
    if (!pending())
        return;
    const qint64 quietLeft = kQuietMs - m_lastChange.elapsed();
    const qint64 capLeft = kMaxDelayMs - m_firstChange.elapsed();
    const qint64 wait = std::min(quietLeft, capLeft);
    if (wait > 0) {
        m_timer->start(int(wait));
        return;
    }
    writeNow(false, nullptr);
}

bool IniSettingsFile::writeBack(QString *reason)
{
    if (!pending())
        return true;
    return writeNow(true, reason);
}

void IniSettingsFile::reload()
{
    if (m_timer)
        m_timer->stop();
    m_changed.clear();
    m_entries.clear();
    m_loaded = false;
    m_failing = false;
    m_path.clear();
    m_nativePath.clear();
}

// The whole file through a temporary file in its folder and a rename, so a
// reader sees the old file or the new one, never a part. durable: wait until
// the data is on the disk before the rename (quit and whole-file steps only;
// a sync costs milliseconds, more on a busy disk).
bool IniSettingsFile::writeNow(bool durable, QString *reason)
{
    // Another process wrote since: write its values with ours on top.
    followFile();
    const QByteArray bytes = IniFile::serialize(m_entries);

    int error = makeFolders(m_nativePath);
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; !error && fd < 0; ++attempt) {
        static unsigned serial = 0;
        temporary = m_nativePath + '.' + QByteArray::number(qint64(::getpid())) + '.' +
                    QByteArray::number(++serial) + ".tmp";
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt > 100))
            error = errno;
    }
    if (!error) {
        error = writeAll(fd, bytes);
        struct stat written;
        if (!error && m_stamp.exists && ::fstat(fd, &written) == 0) {
            // Keep the mode of the file it replaces.
            struct stat old;
            if (::stat(m_nativePath.constData(), &old) == 0)
                ::fchmod(fd, old.st_mode & 07777);
            // Readers that cache a parsed file by size and millisecond time
            // (QSettings does) would keep the old one: give the new one a
            // later time when both would match.
            if (written.st_size == m_stamp.size && written.st_mtim.tv_sec == m_stamp.seconds &&
                written.st_mtim.tv_nsec / 1000000 == m_stamp.nanoseconds / 1000000) {
                timespec times[2];
                times[0].tv_nsec = UTIME_OMIT;
                times[1].tv_sec = m_stamp.seconds;
                times[1].tv_nsec = (m_stamp.nanoseconds / 1000000 + 1) * 1000000;
                if (times[1].tv_nsec >= 1000000000) {
                    times[1].tv_sec += 1;
                    times[1].tv_nsec -= 1000000000;
                }
                ::futimens(fd, times);
            }
        }
        if (!error && durable) {
            ++counts.syncs;
            if (::fdatasync(fd) != 0)
                error = errno;
        }
        if (::close(fd) != 0 && !error)
            error = errno;
        if (!error && ::rename(temporary.constData(), m_nativePath.constData()) != 0)
            error = errno;
        if (error)
            ::unlink(temporary.constData());
    }

    if (error) {
        const QString why = systemReason(error);
        if (reason)
            *reason = why;
        writeFailed(why);
        return false;
    }
    ++counts.writeBacks;
    m_changed.clear();
    m_stamp = stampOf(m_nativePath);
    m_failing = false;
    if (m_timer)
        m_timer->stop();
    return true;
}

void IniSettingsFile::writeFailed(const QString &reason)
{
    if (!m_failing) {
        m_failing = true;
        if (failureHandler)
            failureHandler(m_path, reason);
    }
    if (m_timer)
        m_timer->start(kRetryMs);
}
