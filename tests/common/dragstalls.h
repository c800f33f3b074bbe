// What a drag costs the GUI thread as the user feels it, for the benchmarks
// (no pass or fail): each drag step and each event the event loop delivers
// between the steps (a timer, a queued call, a repaint) is timed, wall and
// this thread's CPU time, so that a settings write-back that holds the GUI
// thread shows as a stall of its own, and the loop's time between the steps
// adds up to what the write-backs cost beside the steps. Also: a settings
// file grown by keys the store keeps without knowing them, written as
// another program would write it.
#pragma once

#include "datamanager.h"

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <functional>

inline double threadCpuMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

inline double wallMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

// A stretch of GUI-thread time, in microseconds.
struct GuiTime {
    double wallUs = 0;
    double cpuUs = 0;
    static GuiTime since(const GuiTime &start)
    {
        return {wallMicroseconds() - start.wallUs, threadCpuMicroseconds() - start.cpuUs};
    }
    static GuiTime now() { return {wallMicroseconds(), threadCpuMicroseconds()}; }
    void add(const GuiTime &t)
    {
        wallUs += t.wallUs;
        cpuUs += t.cpuUs;
    }
    void keepLonger(const GuiTime &t)
    {
        if (t.wallUs > wallUs)
            *this = t;
    }
};

// Runs the event loop until nothing waits to be written (at most 5 s).
inline void waitSettingsWritten()
{
    QElapsedTimer waited;
    waited.start();
    while (DataManager::settingsPending() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// Disk syncs (data and folder) on the GUI thread and on the store's writer thread.
struct SyncCounts {
    unsigned long gui = 0;
    unsigned long writer = 0;
};
inline SyncCounts syncCounts(const DataManager::FileAccesses &a)
{
    return {a.otherSyncs, a.writerSyncs};
}
inline SyncCounts syncsBetween(const DataManager::FileAccesses &a,
                               const DataManager::FileAccesses &b)
{
    const SyncCounts from = syncCounts(a);
    const SyncCounts to = syncCounts(b);
    return {to.gui - from.gui, to.writer - from.writer};
}

// One event's time on the GUI thread, with its receiver's class and its
// QEvent::Type to tell what it was.
struct TimedEvent {
    GuiTime time;
    const char *receiver = "";
    int type = 0;
};

// The application, timing each event it delivers on the GUI thread at the
// outermost level (what an event sends on belongs to it) while timing is on,
// but for those to the drag's step timer (the steps, timed on their own).
class EventTimingApplication : public QApplication
{
public:
    using QApplication::QApplication;

    struct Totals {
        TimedEvent longest;
        GuiTime handling; // all events together
        GuiTime repaints; // the paint and update-request events among them
    };
    void startTiming(const QObject *steps)
    {
        m_totals = Totals();
        m_steps = steps;
        m_timing = true;
    }
    Totals stopTiming()
    {
        m_timing = false;
        return m_totals;
    }

    bool notify(QObject *receiver, QEvent *event) override
    {
        // Other threads' events come through here too.
        if (QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        if (!m_timing || m_depth > 0 || receiver == m_steps) {
            ++m_depth;
            const bool handled = QApplication::notify(receiver, event);
            --m_depth;
            return handled;
        }
        // The receiver may not outlive its event.
        TimedEvent timed{GuiTime::now(), receiver->metaObject()->className(), event->type()};
        ++m_depth;
        const bool handled = QApplication::notify(receiver, event);
        --m_depth;
        if (m_timing) { // it may have stopped inside
            timed.time = GuiTime::since(timed.time);
            if (timed.time.wallUs > m_totals.longest.time.wallUs)
                m_totals.longest = timed;
            m_totals.handling.add(timed.time);
            if (timed.type == QEvent::UpdateRequest || timed.type == QEvent::Paint ||
                timed.type == QEvent::UpdateLater)
                m_totals.repaints.add(timed.time);
        }
        return handled;
    }

private:
    bool m_timing = false;
    const QObject *m_steps = nullptr;
    int m_depth = 0;
    Totals m_totals;
};

struct DragFigures {
    int steps = 0;
    double seconds = 0;
    GuiTime longestStep;
    TimedEvent longestEvent;      // the longest event between the steps
    GuiTime betweenSteps;         // CPU: all but the steps'; wall: inside events only (not idle)
    GuiTime repaints;             // the window's repaints among them
    unsigned long writeBacks = 0; // whole-file writes finished during the drag
    SyncCounts syncs;             // during the drag
};

// Runs step(0), step(1), ... every intervalMs for durationMs, each from a
// timer event as a mouse move comes (late when an event holds the loop).
inline DragFigures timedDrag(EventTimingApplication &app, int durationMs, int intervalMs,
                             const std::function<void(int)> &step)
{
    DragFigures f;
    GuiTime steps; // all of them
    const DataManager::FileAccesses before = DataManager::fileAccesses();
    QEventLoop loop;
    QTimer stepper;
    stepper.setTimerType(Qt::PreciseTimer);
    QElapsedTimer drag;
    QObject::connect(&stepper, &QTimer::timeout, [&] {
        if (drag.hasExpired(durationMs)) {
            loop.quit();
            return;
        }
        const GuiTime start = GuiTime::now();
        step(f.steps++);
        const GuiTime spent = GuiTime::since(start);
        f.longestStep.keepLonger(spent);
        steps.add(spent);
    });
    const GuiTime start = GuiTime::now();
    drag.start();
    stepper.start(intervalMs);
    app.startTiming(&stepper);
    loop.exec();
    const EventTimingApplication::Totals events = app.stopTiming();
    const GuiTime all = GuiTime::since(start);
    f.seconds = double(drag.elapsed()) / 1000;
    f.betweenSteps = {events.handling.wallUs, all.cpuUs - steps.cpuUs};
    f.repaints = events.repaints;
    f.longestEvent = events.longest;
    const DataManager::FileAccesses after = DataManager::fileAccesses();
    f.writeBacks = after.writeBacks - before.writeBacks;
    f.syncs = syncsBetween(before, after);
    return f;
}

// One drag's figures, on a settings file of fileBytes; idle is the same
// loop with steps that do nothing, whose share (per step) is also taken off.
inline void printDrag(qint64 fileBytes, const DragFigures &f, const DragFigures &idle)
{
    GuiTime longest = f.longestStep;
    longest.keepLonger(f.longestEvent.time);
    std::printf("  drag on a %lld-byte file: %d steps in %.1f s, %lu write-backs; disk syncs "
                "%lu on the GUI thread, %lu on the writer thread\n"
                "    longest GUI-thread stall  wall %8.2f ms  CPU %8.2f ms  (longest step: "
                "wall %.2f ms, CPU %.2f ms; longest event: %s, event type %d)\n",
                static_cast<long long>(fileBytes), f.steps, f.seconds, f.writeBacks, f.syncs.gui,
                f.syncs.writer, longest.wallUs / 1000, longest.cpuUs / 1000,
                f.longestStep.wallUs / 1000, f.longestStep.cpuUs / 1000, f.longestEvent.receiver,
                f.longestEvent.type);
    // Beside the repaints (the moving knob, the meters), less the loop
    // alone's share: what the steps' store and device work left to the loop.
    auto besideRepaints = [](const DragFigures &d) {
        return GuiTime{d.betweenSteps.wallUs - d.repaints.wallUs,
                       d.betweenSteps.cpuUs - d.repaints.cpuUs};
    };
    const double idleShare = double(f.steps) / idle.steps;
    const GuiTime rest{besideRepaints(f).wallUs - besideRepaints(idle).wallUs * idleShare,
                       besideRepaints(f).cpuUs - besideRepaints(idle).cpuUs * idleShare};
    // Per write-back, or per second of drag when there was none.
    const double per = 1.0 / (1000.0 * (f.writeBacks ? double(f.writeBacks) : f.seconds));
    std::printf("    GUI thread between steps, %s: wall %.2f ms, CPU %.2f ms (repaints: wall "
                "%.2f ms, CPU %.2f ms); beside repaints, beyond the loop alone: wall %.2f ms, "
                "CPU %.2f ms\n",
                f.writeBacks ? "per write-back" : "a second", f.betweenSteps.wallUs * per,
                f.betweenSteps.cpuUs * per, f.repaints.wallUs * per, f.repaints.cpuUs * per,
                rest.wallUs * per, rest.cpuUs * per);
}

// Adds a group [Junk] of `keys` keys, `lineBytes` bytes a line, to the
// settings file at path, replacing it as another program would. Returns the
// file's new size, -1 when it could not be written.
inline qint64 addJunkGroup(const QString &path, int keys, int lineBytes)
{
    QFile old(path);
    QByteArray text = old.open(QIODevice::ReadOnly) ? old.readAll() : QByteArray();
    old.close();
    text.reserve(text.size() + keys * lineBytes + 16);
    text += "\n[Junk]\n";
    const QByteArray value(lineBytes - 9, 'x'); // "k000000=" and the newline take 9
    for (int k = 0; k < keys; ++k) {
        text += 'k' + QByteArray::number(k).rightJustified(6, '0') + '=';
        text += value;
        text += '\n';
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        return -1;
    return text.size();
}

// The live settings file, grown by 10 MB of keys the store keeps without
// knowing them (100,000 keys of 100 bytes), and its load on the GUI thread by
// the store's next read.
struct GrownFile {
    qint64 bytes = -1;
    GuiTime load;
    unsigned long loads = 0; // whole-file reads the read made
};
inline QString liveSettingsPath()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, FILE_NAME).fileName();
}
inline GrownFile growSettingsFile()
{
    DataManager::writeSettingsBack();
    GrownFile grown;
    grown.bytes = addJunkGroup(liveSettingsPath(), 100000, 100);
    const DataManager::FileAccesses before = DataManager::fileAccesses();
    const GuiTime start = GuiTime::now();
    dm.getTrackFaderPosition(QStringLiteral("Track1"));
    grown.load = GuiTime::since(start);
    grown.loads = DataManager::fileAccesses().loads - before.loads;
    return grown;
}

// A drag on the settings file as it is, then the same on the file grown to
// 10 MB; prints both, the grown file's load and its size once written back
// (the store kept the junk).
inline void runDragsOnGrownFile(EventTimingApplication &app, int durationMs,
                                const std::function<void(int)> &step)
{
    constexpr int kStepIntervalMs = 20;
    DataManager::writeSettingsBack();
    const qint64 plainBytes = QFileInfo(liveSettingsPath()).size();
    const DragFigures idle = timedDrag(app, 2000, kStepIntervalMs, [](int) {});
    const DragFigures plain = timedDrag(app, durationMs, kStepIntervalMs, step);
    const GrownFile grown = growSettingsFile();
    const DragFigures big = timedDrag(app, durationMs, kStepIntervalMs, step);
    DataManager::writeSettingsBack();
    const qint64 writtenBytes = QFileInfo(liveSettingsPath()).size();

    std::printf("Drags of %.0f s, a step every %d ms from the event loop; a stall is a step or "
                "one event between steps; between steps, wall is the time inside events (not "
                "idle) and CPU all of the GUI thread's but the steps'; the loop alone (steps "
                "that do nothing) takes wall %.1f us, CPU %.1f us a step\n",
                durationMs / 1000.0, kStepIntervalMs, idle.betweenSteps.wallUs / idle.steps,
                idle.betweenSteps.cpuUs / idle.steps);
    printDrag(plainBytes, plain, idle);
    std::printf("  file grown to %lld bytes: loaded by the GUI thread in wall %.1f ms, CPU %.1f ms "
                "(%lu file loads); %lld bytes once written back\n",
                static_cast<long long>(grown.bytes), grown.load.wallUs / 1000,
                grown.load.cpuUs / 1000, grown.loads, static_cast<long long>(writtenBytes));
    printDrag(grown.bytes, big, idle);
}
