#include "inisettingsfile.h"

#include "owncopy.h"
#include "settingsengine.h"
#include "settingslocation.h"
#include "settingswriter.h"
#include "synccounts.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <QtDebug>

#include <algorithm>

namespace {

IniSettingsFile::Counters counts;
IniSettingsFile::FailureHandler failureHandler;
IniSettingsFile::ReadAgainHandler readAgainHandler;
SettingsWriter::Pump flushPump;
bool changesGivenUp = false; // the user or a signal chose to end without the unsaved changes
int storingBack = 0;  // depth of view loads under way

} // namespace

IniSettingsFile::Counters IniSettingsFile::counters()
{
    Counters now = counts;
    const SettingsDisk::SyncCounts syncs = SettingsDisk::syncCounts();
    now.writerSyncs = syncs.onWriterThread;
    now.otherSyncs = syncs.onOtherThreads;
    return now;
}

void IniSettingsFile::setFailureHandler(FailureHandler handler)
{
    failureHandler = std::move(handler);
}

void IniSettingsFile::setReadAgainHandler(ReadAgainHandler handler)
{
    readAgainHandler = std::move(handler);
}

void IniSettingsFile::setFlushPump(SettingsWriter::Pump pump)
{
    flushPump = std::move(pump);
}

const SettingsWriter::Pump &IniSettingsFile::currentFlushPump()
{
    return flushPump;
}

void IniSettingsFile::giveUp(bool given)
{
    changesGivenUp = given;
}

bool IniSettingsFile::givenUp()
{
    return changesGivenUp;
}

QString IniSettingsFile::noAnswerReason()
{
    return QCoreApplication::translate("IniSettingsFile", "the disk did not answer");
}

void IniSettingsFile::beginStoringBack()
{
    ++storingBack;
}

void IniSettingsFile::endStoringBack()
{
    --storingBack;
}

IniSettingsFile::IniSettingsFile(const QString &organisation, const QString &application)
    : m_organisation(organisation), m_application(application), m_cache(std::make_shared<SettingsDisk::WriteCache>())
{
    // Built first, so that it outlives this file; never once the engine
    // has ended.
    if (!SettingsEngine::ended())
        SettingsWriter::instance();
}

// Frees memory only: the store's end (DataManager::end) has written what
// could be written, and nothing runs on the disk after it.
IniSettingsFile::~IniSettingsFile() = default;

void IniSettingsFile::dropTimers()
{
    m_timer.reset();
}

void IniSettingsFile::callOffWrite()
{
    if (m_inFlight.ticket)
        SettingsWriter::instance().callOff(m_inFlight.ticket,
                                           SettingsWriter::IfBegun::StopsWaiting);
}

QString IniSettingsFile::path()
{
    if (m_path.isEmpty()) {
        m_path = SettingsLocation::iniFilePath(m_organisation, m_application);
        m_nativePath = QFile::encodeName(m_path);
    }
    return m_path;
}

bool IniSettingsFile::changesPending() const
{
    if (m_holding == Holding::FileVanished)
        return true;
    for (const Change &change : m_changed) {
        if (!change.weak)
            return true;
    }
    return false;
}

bool IniSettingsFile::knowsVersion() const
{
    return m_holding == Holding::Nothing || m_holding == Holding::File ||
           m_holding == Holding::FileVanished;
}

void IniSettingsFile::followFile()
{
    // After the engine's end memory serves alone.
    if (SettingsEngine::ended())
        return;
    if (!m_loaded) {
        load();
        return;
    }
    // Our own write is on its way: its outcome brings the new version (and
    // anything the writer found another process had written).
    if (m_inFlight.ticket)
        return;
    const SettingsDisk::FileStamp now = SettingsDisk::stampOf(m_nativePath);
    if (now == m_stamp)
        return;
    // Another program's version. One written in place may be half written:
    // memory serves until it has held still.
    const qint64 left = m_settle.msLeft(now, knowsVersion() ? m_stamp : SettingsDisk::FileStamp());
    if (left > 0 && QCoreApplication::instance()) {
        followFileIn(left);
        return;
    }
    load();
}

void IniSettingsFile::followFileIn(qint64 ms)
{
    if (m_followQueued)
        return;
    m_followQueued = true;
    QTimer::singleShot(int(ms), &m_context, [this] {
        m_followQueued = false;
        followFile();
    });
}

void IniSettingsFile::load()
{
    path();
    const bool first = !m_loaded;
    if (first) {
        // Temporary files of panels that died mid-write.
        SettingsWriter::instance().post([native = SettingsDisk::ownCopy(m_nativePath)](
                                            SettingsDisk::WriterContext &context) {
            SettingsDisk::removeStaleTemporaries(native, context.place);
        });
    }
    m_loaded = true;
    ++counts.loads;
    const SettingsDisk::ReadResult read = SettingsDisk::readWhole(m_nativePath);
    m_stamp = read.stamp;
    if (read.status == SettingsDisk::ReadResult::Unreadable) {
        // What memory holds stays (nothing at the first read, so the
        // readers give their defaults); the file is not written over.
        m_holding = holdsFile() ? Holding::FileUnreadable : Holding::NothingReadable;
        reportFailure(Failure::NotRead, read.reason);
        return;
    }
    if (read.status == SettingsDisk::ReadResult::Missing && holdsFile()) {
        vanished();
        return;
    }
    const bool readAgain = !first && read.status == SettingsDisk::ReadResult::Read &&
                           (m_holding == Holding::NothingReadable ||
                            m_holding == Holding::FileUnreadable);
    m_holding = read.status == SettingsDisk::ReadResult::Read ? Holding::File : Holding::Nothing;
    IniFile::Entries entries = IniFile::parse(read.text);
    // What this process has not written yet stays on top of the file.
    changesAfter(0).layOver(entries);
    m_entries = std::move(entries);
    if (readAgain && readAgainHandler)
        readAgainHandler(m_path);
}

void IniSettingsFile::vanished()
{
    // Deleted, its folder removed, or a directory in its place gone: what
    // memory holds is what the window shows and the unit plays, and all of
    // it goes back, not only this session's changes.
    m_stamp = SettingsDisk::FileStamp();
    if (m_holding != Holding::FileVanished) {
        m_holding = Holding::FileVanished;
        changed();
    }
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
    // A view load storing into a key that had no value stores a default
    // (also when it stores that key again).
    bool weak = false;
    if (storingBack > 0) {
        const auto change = m_changed.constFind(full);
        weak = it == m_entries.end() || (change != m_changed.cend() && change->weak);
    }
    m_entries.insert(full, stored);
    m_changed.insert(full, Change{++m_generation, weak});
    changed();
}

void IniSettingsFile::changed()
{
    if (!m_firstChangeTimed) {
        m_firstChange.start();
        m_firstChangeTimed = true;
    }
    m_lastChange.start();
    schedule();
}

void IniSettingsFile::schedule()
{
    // After the engine's end a value set changes memory only.
    if (SettingsEngine::ended())
        return;
    if (!m_timer) {
        QCoreApplication *app = QCoreApplication::instance();
        if (!app) {
            // No event loop to wait in: write through.
            writeBack();
            return;
        }
        m_timer = std::make_unique<QTimer>();
        m_timer->setSingleShot(true);
        QObject::connect(m_timer.get(), &QTimer::timeout, [this] { onTimer(); });
        // Quit writes back, however it was asked for (menu, update hand-off,
        // signal): the way out has begun, if nothing began it before.
        QObject::connect(app, &QCoreApplication::aboutToQuit, m_timer.get(), [this] {
            SettingsWriter::instance().beginExit();
            writeBack();
        });
    }
    // Starting a timer costs more than asking it: one start per quiet period
    // (or earlier when a retry was waiting longer).
    if (!m_timer->isActive() || m_timer->remainingTime() > kQuietMs)
        m_timer->start(kQuietMs);
}

void IniSettingsFile::onTimer()
{
    // One write at a time; the outcome of the one in flight comes back here.
    if (!pending() || m_inFlight.ticket || changesGivenUp || SettingsEngine::ended())
        return;
    const qint64 quietLeft = kQuietMs - m_lastChange.elapsed();
    const qint64 capLeft = kMaxDelayMs - m_firstChange.elapsed();
    const qint64 wait = std::min(quietLeft, capLeft);
    if (wait > 0) {
        m_timer->start(int(wait));
        return;
    }
    startWrite(kTimedLockWaitMs, true);
}

SettingsDisk::Changes IniSettingsFile::changesAfter(quint64 generation) const
{
    SettingsDisk::Changes changes;
    for (auto it = m_changed.cbegin(); it != m_changed.cend(); ++it) {
        if (it->generation > generation)
            (it->weak ? changes.weak : changes.strong).insert(it.key(), m_entries.value(it.key()));
    }
    return changes;
}

quint64 IniSettingsFile::startWrite(int lockWaitMs, bool queued)
{
    ++counts.writeAttempts;
    path();
    SettingsDisk::WriteRequest request;
    request.path = m_nativePath;
    request.changes = changesAfter(0);
    request.holding = m_holding;
    request.known = m_stamp;
    request.lockWaitMs = lockWaitMs;
    // A flush point's wait ends first: a file that keeps changing is then
    // told as such, not as a disk that did not answer.
    if (!queued)
        request.settleLimitMs = kFlushSettleLimitMs;
    // Whatever happened to the file since the last look, a write that finds
    // it missing never writes less than memory holds of it: it answers
    // Vanished, and the next write sends all of it (FileVanished). Sent only
    // then: a copy the writer keeps would make the next change here copy
    // every value.
    if (m_holding == Holding::FileVanished)
        request.base = m_entries;

    InFlight flight;
    flight.generation = m_generation;
    flight.flush = !queued;
    flight.epoch = m_epoch;
    // Changes from here on are timed from their own first one.
    m_firstChangeTimed = false;
    std::shared_ptr<SettingsDisk::WriteCache> cache = m_cache;
    // The outcome comes back queued, also to a flush that stopped waiting;
    // it runs on this thread, after the ticket is known.
    auto ticket = std::make_shared<quint64>(0);
    flight.ticket = SettingsWriter::instance().submit(
        [request = SettingsDisk::ownCopy(request), cache](SettingsDisk::WriterContext &context) {
            return SettingsDisk::writeBack(request, *cache, context);
        },
        &m_context, [this, flight, ticket](const SettingsDisk::WriteOutcome &outcome) {
            InFlight delivered = flight;
            delivered.ticket = *ticket;
            finished(outcome, delivered);
        });
    *ticket = flight.ticket;
    m_inFlight = flight;
    return flight.ticket;
}

IniSettingsFile::InFlightWait IniSettingsFile::waitForWriter(WriterPatience &patience,
                                                       SettingsDisk::WriteOutcome &outcome)
{
    if (!m_inFlight.ticket)
        return InFlightWait::Idle;
    const InFlight flight = m_inFlight;
    const SettingsWriter::Fate waited =
        SettingsWriter::instance().wait(flight.ticket, patience, flushPump);
    switch (waited.status) {
    case SettingsWriter::Fate::Ran:
        finished(waited.outcome, flight);
        outcome = waited.outcome;
        return InFlightWait::Done;
    case SettingsWriter::Fate::CalledOff:
    case SettingsWriter::Fate::Unknown:
        // Nothing of it counts as written.
        outcome = SettingsDisk::WriteOutcome();
        if (waited.status == SettingsWriter::Fate::CalledOff) {
            outcome.status = SettingsDisk::WriteOutcome::CalledOff;
        } else {
            outcome.status = SettingsDisk::WriteOutcome::Failed;
            outcome.reason =
                QCoreApplication::translate("IniSettingsFile", "what became of the write is unknown");
        }
        finished(outcome, flight);
        return InFlightWait::Done;
    case SettingsWriter::Fate::Stopped:
        return InFlightWait::Stopped;
    case SettingsWriter::Fate::NoAnswer:
        break;
    }
    return InFlightWait::NoAnswer;
}

bool IniSettingsFile::writeBack(QString *reason, WriterPatience *shared)
{
    auto fail = [&](const QString &why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (changesGivenUp || SettingsEngine::ended())
        return !pending() || fail(QCoreApplication::translate("IniSettingsFile", "not saved"));
    WriterPatience own;
    WriterPatience &patience = shared ? *shared : own;
    // A write still on its way first: a disk that does not answer holds up
    // the next one too.
    SettingsDisk::WriteOutcome outcome;
    InFlightWait waited = waitForWriter(patience, outcome);
    if (waited == InFlightWait::Done || waited == InFlightWait::Idle) {
        // A file that vanished since the last look is written again now.
        if (m_loaded && holdsFile() && !SettingsDisk::stampOf(m_nativePath).exists)
            vanished();
        if (!pending())
            return true;
        // A second round when the file vanished under the writer: then whole.
        for (int round = 0; round < 2; ++round) {
            startWrite(kFlushLockWaitMs, false);
            waited = waitForWriter(patience, outcome);
            if (waited != InFlightWait::Done || outcome.status != SettingsDisk::WriteOutcome::Vanished)
                break;
        }
    }
    bool written = false;
    QString why;
    switch (waited) {
    case InFlightWait::Stopped:
        why = QCoreApplication::translate("IniSettingsFile", "closed before the disk answered");
        break;
    case InFlightWait::NoAnswer:
        // Its outcome still reaches the store when it comes.
        why = noAnswerReason();
        reportFailure(Failure::NotWritten, why);
        break;
    case InFlightWait::Idle:
    case InFlightWait::Done:
        written = outcome.status == SettingsDisk::WriteOutcome::Written;
        why = outcome.reason;
        break;
    }
    if (written)
        return true;
    // Defaults stored back that cannot be written on the way out are let
    // go: nothing later tries them again, and the user loses nothing.
    if (SettingsWriter::instance().exiting() && !changesPending())
        dropStoredBack();
    return fail(why);
}

void IniSettingsFile::written(const SettingsDisk::WriteOutcome &outcome, const InFlight &flight)
{
    ++counts.writeBacks;
    const bool readAgain = outcome.adopt && (m_holding == Holding::NothingReadable ||
                                             m_holding == Holding::FileUnreadable);
    if (outcome.adopt) {
        // The writer merged what another process (or a file we could not
        // read before) holds: memory follows, with what changed since on top.
        IniFile::Entries entries = outcome.entries;
        changesAfter(flight.generation).layOver(entries);
        m_entries = std::move(entries);
    }
    for (auto it = m_changed.begin(); it != m_changed.end();) {
        if (it->generation <= flight.generation)
            it = m_changed.erase(it);
        else
            ++it;
    }
    m_stamp = outcome.stamp;
    m_holding = Holding::File;
    m_failing = false;
    if (!outcome.durable && !m_toldNotDurable) {
        // The values are in the file; only a power cut could lose them.
        m_toldNotDurable = true;
        qWarning().noquote() << QStringLiteral("%1: written, but its folder could not be synced")
                                    .arg(m_path);
    }
    if (pending()) {
        const qint64 quietLeft = kQuietMs - m_lastChange.elapsed();
        const qint64 capLeft = kMaxDelayMs - m_firstChange.elapsed();
        retryIn(int(std::max<qint64>(0, std::min(quietLeft, capLeft))));
    }
    if (readAgain && readAgainHandler)
        readAgainHandler(m_path);
}

void IniSettingsFile::dropStoredBack()
{
    for (auto it = m_changed.begin(); it != m_changed.end();) {
        if (it->weak)
            it = m_changed.erase(it);
        else
            ++it;
    }
}

void IniSettingsFile::finished(const SettingsDisk::WriteOutcome &outcome, const InFlight &flight)
{
    // The file was replaced or let go since, or this outcome was taken
    // already: nothing of it is kept again.
    if (flight.epoch != m_epoch || flight.ticket != m_inFlight.ticket)
        return;
    m_inFlight = InFlight();
    ++counts.writeOutcomes;
    using Outcome = SettingsDisk::WriteOutcome;
    if (outcome.status != Outcome::Locked)
        m_lockedSince.invalidate();
    switch (outcome.status) {
    case Outcome::Written:
        written(outcome, flight);
        return;
    case Outcome::Vanished:
        // Memory holds what the file held: the next write takes it all.
        m_holding = Holding::FileVanished;
        m_stamp = SettingsDisk::FileStamp();
        if (!flight.flush)
            retryIn(0);
        return;
    case Outcome::Locked:
        if (!flight.flush) {
            // Another program is writing the file: ours comes after it,
            // without a word unless the lock holds saving back for long.
            if (!m_lockedSince.isValid())
                m_lockedSince.start();
            const bool long_ = m_lockedSince.elapsed() >= kLockWarnMs;
            if (long_)
                reportFailure(Failure::NotWritten, outcome.reason);
            retryIn(long_ ? kLockedRetryMs : kQuietMs);
            return;
        }
        reportFailure(Failure::NotWritten, outcome.reason);
        break;
    case Outcome::NotRead:
        if (m_holding != Holding::FileVanished)
            m_holding = holdsFile() ? Holding::FileUnreadable : Holding::NothingReadable;
        reportFailure(Failure::NotRead, outcome.reason);
        break;
    case Outcome::Failed:
    case Outcome::Removed: // not the outcome of a write: nothing counts as written
        reportFailure(Failure::NotWritten, outcome.reason);
        break;
    case Outcome::CalledOff:
        // Given up: nothing tries it again.
        return;
    }
    retryIn(kRetryMs);
}

void IniSettingsFile::retryIn(int ms)
{
    // After the application has gone (the last write-back at exit) no timer can run.
    if (m_timer && QCoreApplication::instance())
        m_timer->start(ms);
}

void IniSettingsFile::reload()
{
    // A write still on its way is not waited for: nothing of it is kept.
    ++m_epoch;
    m_inFlight = InFlight();
    m_lockedSince.invalidate();
    if (m_timer)
        m_timer->stop();
    m_changed.clear();
    m_entries.clear();
    m_loaded = false;
    m_holding = Holding::Nothing;
    m_settle = SettingsDisk::SettleWatch();
    m_failing = false;
    m_firstChangeTimed = false;
    m_path.clear();
    m_nativePath.clear();
    m_cache = std::make_shared<SettingsDisk::WriteCache>();
}

void IniSettingsFile::replacedLate()
{
    reload();
    if (readAgainHandler)
        readAgainHandler(path());
}

void IniSettingsFile::reportFailure(Failure failure, const QString &reason)
{
    if (m_failing)
        return;
    m_failing = true;
    // On the way out the step that ends the panel says what is lost, if anything.
    if (SettingsWriter::instance().exiting())
        return;
    if (failureHandler)
        failureHandler(failure, m_path, reason);
}
