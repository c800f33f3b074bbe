// One settings file (INI, UTF-8, user scope, as QSettings places it), kept
// in memory for the whole process.
//
// Reads come from memory; before each, a stat of the file (size, inode,
// modification and change time in nanoseconds) notices another process's
// change or removal. A changed file is read again, with this process's
// unwritten values laid over it; one rewritten in place is read only once it
// has held still for about two seconds (SettingsDisk::SettleWatch), meanwhile
// memory serves. A read counts only when the file held still while it was
// read. What memory holds of the file is one state (Holding). A file whose
// values memory holds and that is then missing at any write-back, timed or at
// a flush (deleted, its folder removed, a directory or unreadable copy that
// stood in its place gone), takes nothing from memory: what the store holds,
// which the window shows and the unit plays, is written back whole. An
// existing file that cannot be read completely is never written over: the
// store keeps serving what it holds, reports it once, and its write-backs
// wait until the file can be read, then lay this session's changes over what
// the file holds; the read-again handler then hears that memory holds the
// file's values.
//
// Changed values are written back whole after kQuietMs without a change, and
// at most kMaxDelayMs after the first unwritten change, by the writer thread
// (SettingsWriter, SettingsDisk::writeBack): the GUI thread hands it the
// changed values and never serialises, writes or syncs. Every write-back is
// durable (file synced, renamed over, folder synced) and merges under the
// lock QSettings takes. writeBack() waits for the writer while the disk
// answers (WriterPatience): call it before anything reads, copies or deletes
// the file as a whole, and at quit. On the way out (SettingsWriter::
// beginExit), stored-back defaults that cannot be written are dropped: they
// are the defaults, nothing of the user's is lost.
//
// A view load stores back what it read (between beginStoringBack() and
// endStoringBack()): where the key had no value here, that is a default, a
// weak change that fills a key the file lacks and never replaces the file's
// value. So a view load over a file that could not be read stores nothing
// over the user's settings once it can.
//
// A write that fails keeps every value in memory and is retried at the next
// change and every kRetryMs; the failure handler hears of it once per run of
// failures (the file and the system's reason). A live lock holder only
// delays a timed write-back.
//
// Once the engine has ended (SettingsEngine, the store's end), memory serves
// alone: a value set changes memory only, and nothing reads, writes or looks
// at the file. GUI thread only.
#pragma once

#include "inifile.h"
#include "settingsdisk.h"
#include "settingswriter.h"
#include "writerpatience.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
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
    // How long the writer waits for another program's lock: briefly for a
    // timed write-back (it comes again), longer at a flush point.
    static constexpr int kTimedLockWaitMs = 100;
    static constexpr int kFlushLockWaitMs = 3000;
    // A flush point gives up when the writer has finished no step for this
    // long: "the disk did not answer" (longer than the lock wait, so a held
    // lock gives its own reason).
    static constexpr int kFlushWaitMs = WriterPatience::kSilenceMs;
    // How long a flush point's write waits for a file another program is
    // rewriting in place to hold still (SettingsDisk::kSettleMs and more).
    static constexpr int kFlushSettleLimitMs = 4000;
    // A lock that holds timed write-backs back this long is told; they are
    // then tried once every kLockedRetryMs.
    static constexpr int kLockWarnMs = 5000;
    static constexpr int kLockedRetryMs = 1000;

    // Counters over every settings file of the process, for tests and benchmarks.
    struct Counters {
        unsigned long reads = 0;          // values read
        unsigned long writes = 0;         // values stored (changed or not)
        unsigned long loads = 0;          // whole files read on this thread
        unsigned long writeBacks = 0;     // whole files written to disk
        unsigned long writeAttempts = 0;  // write-backs handed to the writer
        unsigned long writeOutcomes = 0;  // their outcomes come back (written or not)
        unsigned long writerSyncs = 0;    // data and folder syncs on the writer thread
        unsigned long otherSyncs = 0;     // syncs on any other thread (none)
    };
    static Counters counters();

    enum class Failure {
        NotRead,    // an existing file could not be read: it is left alone
        NotWritten, // the file could not be written; the values are kept
    };
    // Told of a failure: its kind, the file's path and the system's reason.
    // Called from a timer slot, a queued result or a writeBack() caller; it
    // must not open a modal box itself (queue it).
    using FailureHandler =
        std::function<void(Failure failure, const QString &path, const QString &reason)>;
    static void setFailureHandler(FailureHandler handler);

    // Told (with the file's path) when a file that could not be read has been
    // read and merged at last: memory now holds the file's values, which the
    // view may not show. Called from a read or a queued result; it must not
    // reload the view itself (queue it).
    using ReadAgainHandler = std::function<void(const QString &path)>;
    static void setReadAgainHandler(ReadAgainHandler handler);

    // While set, a flush point waits through pump (the window shows that it
    // is saving and may stop the wait); unset, it simply blocks, bounded.
    static void setFlushPump(SettingsWriter::Pump pump);
    static const SettingsWriter::Pump &currentFlushPump();
    // The unsaved changes are given up (the user chose to close without
    // them, or a signal's flush failed): from now on no flush, write-back or
    // retry is tried again, in any file (until giveUp(false): the files are
    // followed afresh).
    static void giveUp(bool given = true);
    static bool givenUp();
    // The reason a flush gives when the writer did not finish in time.
    static QString noAnswerReason();

    // Stores between these (nested) are a view load's stores back.
    static void beginStoringBack();
    static void endStoringBack();

    // The file QSettings gives organisation and application (INI format,
    // user scope).
    IniSettingsFile(const QString &organisation, const QString &application);
    ~IniSettingsFile();
    IniSettingsFile(const IniSettingsFile &) = delete;
    IniSettingsFile &operator=(const IniSettingsFile &) = delete;

    // The value under group/key as reading the file gives it; def when missing.
    QVariant value(const QString &group, const QString &key, const QVariant &def);
    void setValue(const QString &group, const QString &key, const QVariant &value);

    // Writes unwritten values now and waits for the disk while it answers
    // (patience: one shared with the other steps of an action; a fresh one
    // when null), then "the disk did not answer" (the outcome still comes).
    // True when the file holds what memory held when it was called; on
    // false, reason (when given) says why. After giveUp() nothing is tried.
    // On the way out a failure drops the stored-back defaults.
    bool writeBack(QString *reason = nullptr, WriterPatience *patience = nullptr);

    // The file was replaced or removed by this process (or the settings
    // location moved): unwritten values are dropped and memory follows the
    // file at the next access.
    void reload();

    // The changes were given up: a write of them on its way stops waiting
    // for a lock or a settling file (SettingsWriter::callOff), so that
    // nothing behind it waits for it.
    void callOffWrite();
    // Its timers go (the store's end, while the application object lives).
    void dropTimers();

    // The file was replaced by a job whose outcome came after its flush
    // point stopped waiting: the store follows it and the read-again
    // handler hears of it.
    void replacedLate();

    // The file's path, where QSettings puts it for this application.
    QString path();

    // Looks at the file now, as a read does: another program's version is
    // read unless it may still be being written.
    void follow() { followFile(); }
    // The version of the file memory holds, read or written here; none
    // (exists false) when it holds none.
    SettingsDisk::FileStamp knownStamp() const
    {
        return m_holding == Holding::File ? m_stamp : SettingsDisk::FileStamp();
    }

    // Whether values are waiting to be written (a vanished file included).
    bool pending() const { return !m_changed.isEmpty() || m_holding == Holding::FileVanished; }
    // Whether any of them is more than a default stored back (a user's
    // change), or a vanished file is to be written again.
    bool changesPending() const;

    // What memory holds of the file.
    using Holding = SettingsDisk::Holding;
private:
    struct Change {
        quint64 generation; // when it was made; a write-back takes those up to its own
        bool weak;
    };
    struct InFlight {
        quint64 ticket = 0;     // 0: no write on its way
        quint64 generation = 0; // the last change it carries
        bool flush = false;     // a flush point waits for it
        quint64 epoch = 0;      // the file as followed when it was handed over
    };
    // How a wait for the write in flight ended: none was in flight, its
    // outcome is known, the patience ran out, the pump stopped it.
    enum class InFlightWait { Idle, Done, NoAnswer, Stopped };

    // Whether memory holds a version of the file.
    bool holdsFile() const { return SettingsDisk::holdsFile(m_holding); }
    // Whether m_stamp is the version memory follows (none, when the file is missing).
    bool knowsVersion() const;
    void followFile();
    void load();
    // The file read before is gone: memory goes back whole.
    void vanished();
    // Looks at the file again in ms, once it may have settled.
    void followFileIn(qint64 ms);
    // Something is to be written: a write-back after the quiet time.
    void changed();
    void schedule();
    void onTimer();
    // The unwritten values changed after generation (0: all), as a write lays them over.
    SettingsDisk::Changes changesAfter(quint64 generation) const;
    // Hands the changes to the writer; its outcome comes back queued, or
    // (queued false) to the caller's wait.
    quint64 startWrite(int lockWaitMs, bool queued);
    // Takes the outcome of flight, once (a nested wait or a late delivery
    // may bring it again).
    void finished(const SettingsDisk::WriteOutcome &outcome, const InFlight &flight);
    // Memory follows a write that landed.
    void written(const SettingsDisk::WriteOutcome &outcome, const InFlight &flight);
    // Waits for the write in flight (if any) while patience lasts, through
    // the flush pump when one is set; outcome: that write's (Done).
    InFlightWait waitForWriter(WriterPatience &patience, SettingsDisk::WriteOutcome &outcome);
    // Stored-back defaults are no longer to be written.
    void dropStoredBack();
    // The next timed write-back in ms, while the event loop can run one.
    void retryIn(int ms);
    void reportFailure(Failure failure, const QString &reason);

    QString m_organisation;
    QString m_application;
    QString m_path;
    QByteArray m_nativePath;
    bool m_loaded = false;
    Holding m_holding = Holding::Nothing;
    bool m_followQueued = false; // a look at a settling file is due
    bool m_toldNotDurable = false;
    quint64 m_epoch = 0;               // reload() moves on: older outcomes are dropped
    QElapsedTimer m_lockedSince;       // timed write-backs held back by the lock since
    SettingsDisk::FileStamp m_stamp;
    SettingsDisk::SettleWatch m_settle;
    IniFile::Entries m_entries;
    QHash<QString, Change> m_changed; // keys not yet written
    quint64 m_generation = 0;
    QElapsedTimer m_firstChange; // the first change no write-back has taken yet
    bool m_firstChangeTimed = false;
    QElapsedTimer m_lastChange;
    bool m_failing = false;
    InFlight m_inFlight;
    // The writer's knowledge of the file, used only by the job in flight.
    std::shared_ptr<SettingsDisk::WriteCache> m_cache;
    QObject m_context; // where the writer's outcomes arrive
    std::unique_ptr<QTimer> m_timer;
};
