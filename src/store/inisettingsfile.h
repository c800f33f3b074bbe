// One settings file of the store (INI, UTF-8, user scope, organisation
// FILE_DIR), kept in memory for the whole process.
//
// Reads come from memory; before each, a stat of the file (size, inode,
// modification time in nanoseconds) notices another process's change or
// removal and reads the file again, with this process's unwritten values laid
// over it (a removed file gives the defaults). A write that leaves the stored
// text as it is writes nothing. Changed values are written back whole and
// atomically (temporary file in the same folder, then rename) after kQuietMs
// without a change, and at most kMaxDelayMs after the first unwritten change,
// so a continuous drag writes about once a second and never waits for the
// disk. writeBack() writes at once and waits for the disk: call it before
// anything reads, copies or deletes the file as a whole, and at quit.
//
// A write that fails keeps every value in memory and is retried at the next
// change and every kRetryMs; the failure handler hears of it once per run of
// failures (the file and the system's reason). GUI thread only.
#pragma once

#include "inifile.h"

#include <QElapsedTimer>
#include <QSet>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QTimer;

class IniSettingsFile
{
public:
    // Write-back delays in milliseconds.
    static constexpr int kQuietMs = 300;
    static constexpr int kMaxDelayMs = 1000;
    static constexpr int kRetryMs = 5000;

    // Counters over every settings file of the process, for tests and benchmarks.
    struct Counters {
        unsigned long reads = 0;      // values read
        unsigned long writes = 0;     // values stored (changed or not)
        unsigned long loads = 0;      // whole files read from disk
        unsigned long writeBacks = 0; // whole files written to disk
        unsigned long syncs = 0;      // disk syncs (only in writeBack())
    };
    static Counters counters();

    // Told of a failed write: the file's path and the system's reason. Called
    // from a timer slot or a writeBack() caller; it must not open a modal box
    // itself (queue it).
    using FailureHandler = std::function<void(const QString &path, const QString &reason)>;
    static void setFailureHandler(FailureHandler handler);

    // application: the file's application name (FILE_NAME, SCENE_FILE_NAME).
    explicit IniSettingsFile(const QString &application);
    ~IniSettingsFile(); // writes back what is unwritten, reporting nothing
    IniSettingsFile(const IniSettingsFile &) = delete;
    IniSettingsFile &operator=(const IniSettingsFile &) = delete;

    // The value under group/key as reading the file gives it; def when missing.
    QVariant value(const QString &group, const QString &key, const QVariant &def);
    void setValue(const QString &group, const QString &key, const QVariant &value);

    // Writes unwritten values now, synced to disk. True when the file holds
    // what memory holds; on false, reason (when given) says why.
    bool writeBack(QString *reason = nullptr);

    // The file was replaced or removed by this process (or the settings
    // location moved): unwritten values are dropped and memory follows the
    // file at the next access.
    void reload();

    // The file's path, where QSettings puts it for this application.
    QString path();

    // Whether values are waiting to be written.
    bool pending() const { return !m_changed.isEmpty(); }

private:
    struct FileStamp {
        bool exists = false;
        qint64 size = 0;
        quint64 device = 0;
        quint64 inode = 0;
        qint64 seconds = 0;
        qint64 nanoseconds = 0;
        bool operator==(const FileStamp &o) const
        {
            return exists == o.exists && size == o.size && device == o.device && inode == o.inode &&
                   seconds == o.seconds && nanoseconds == o.nanoseconds;
        }
    };
    static FileStamp stampOf(const QByteArray &path);

    void followFile();
    void load();
    void schedule();
    void onTimer();
    bool writeNow(bool durable, QString *reason);
    void writeFailed(const QString &reason);

    QString m_application;
    QString m_path;
    QByteArray m_nativePath;
    bool m_loaded = false;
    FileStamp m_stamp;
    IniFile::Entries m_entries;
    QSet<QString> m_changed; // keys not yet written
    QElapsedTimer m_firstChange;
    QElapsedTimer m_lastChange;
    bool m_failing = false;
    std::unique_ptr<QTimer> m_timer;
};
