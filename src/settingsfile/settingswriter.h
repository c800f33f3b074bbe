// The one thread that does the settings files' disk work: serialising,
// writing, syncing and renaming, so that the GUI thread never waits for the
// disk. Jobs run one at a time in the order given; each job's outcome comes
// back as a queued call on its context object's thread, or is taken by
// wait() (the flush points: quit, scene save and load, resets).
//
// Every wait lasts as long as the disk answers (WriterPatience): a disk that
// takes seconds per sync is waited for, one that finishes nothing for a few
// seconds (a sync stuck in the system) holds up the writer, never the
// waiting thread. A job waited for in vain still reports to its context when
// it has run; one that has not begun can be called off instead, and one that
// waits for a lock or a settling file stops waiting when it is called off.
//
// The way out (beginExit) has one patience that every later wait shares as
// well as its own: a disk that does not answer is waited for once, not by
// every flush, destructor and clean-up on the way out.
//
// What the jobs use lives with the thread (SettingsDisk::WriterContext),
// made before it starts. The engine's end (SettingsEngine::end) finishes the
// jobs it holds, then joins the thread, while the application object lives;
// from then on nothing is run, and once the engine has ended no writer
// thread is started at all (instance() then gives one that refuses every
// job). Built on first use, before any settings file that uses it.
// Ignores SIGXFSZ for the whole process: a write beyond the file size limit
// then fails with EFBIG and is reported, where the signal would kill the
// panel mid-write (programs the panel starts get the disposition it started
// with back).
#pragma once

#include "settingsdisk.h"
#include "writercontext.h"
#include "writerpatience.h"

#include <QtGlobal>

#include <functional>
#include <memory>
#include <thread>

class QObject;

class SettingsWriter
{
public:
    using Job = std::function<SettingsDisk::WriteOutcome(SettingsDisk::WriterContext &)>;
    using Task = std::function<void(SettingsDisk::WriterContext &)>;
    using Done = std::function<void(const SettingsDisk::WriteOutcome &)>;
    // Called about every kPumpMs while a flush point waits, on the waiting
    // thread, with the ms waited so far (it may run events); false stops the
    // wait.
    using Pump = std::function<bool(qint64 waitedMs)>;
    static constexpr int kPumpMs = 20;
    // How long end() waits, without a disk step, for jobs still running
    // when no way out has begun (beginExit).
    static constexpr int kExitWaitMs = 1000;

    // What became of a job, as a wait tells it (and as the writer remembers
    // it for a later wait).
    struct Fate {
        enum Status {
            Ran,       // it has run: outcome is its outcome (when it was taken
                       // before, by its done or another wait: its status,
                       // reason and stamp)
            CalledOff, // called off before it began: it never ran
            Unknown,   // no job of this ticket that the writer remembers
            NoAnswer,  // the patience ran out first; done hears of it when it has run
            Stopped,   // the pump stopped the wait; the same
        };
        Status status = NoAnswer;
        SettingsDisk::WriteOutcome outcome;
    };
    // How many jobs' fates are remembered once their outcomes were taken.
    static constexpr size_t kFatesKept = 64;

    static SettingsWriter &instance();
    // Whether instance() has been made (its thread started).
    static bool made();

    // Runs job on the writer thread. done runs on context's thread when the
    // job has run and no wait() took the outcome; not at all when context is
    // gone by then, or when there is none. Every context lives on one thread
    // (the GUI thread). After end() (or with no thread) nothing is run: the
    // ticket is 0.
    quint64 submit(Job job, QObject *context, Done done);
    // Runs task on the writer thread, with nothing to report.
    void post(Task task);
    // Waits until ticket's job has run, until patience (or the way out's)
    // runs out, or until pump says stop. Waits may nest (a pump that runs a
    // flush of its own): each gets the outcome. A ticket the writer never
    // had (0 after end()) is Unknown at once.
    Fate wait(quint64 ticket, WriterPatience &patience, const Pump &pump = {});
    // What a call-off does to a job that has already begun.
    enum class IfBegun {
        RunsOn,       // it runs to its end (a copy then lands, late)
        StopsWaiting, // its waits for a lock or a settling file end at their
                      // next pass (SettingsDisk::WriteOutcome::CalledOff), so
                      // nothing behind it waits for what nobody wants any more
    };
    // Calls off ticket's job: one that has not begun never runs (true; its
    // done is never called). One that has begun goes on as ifBegun says, and
    // its done still hears how it ended (false).
    bool callOff(quint64 ticket, IfBegun ifBegun);
    // Waits until every job handed over has run; false when patience (or
    // the way out's) ran out first.
    bool waitIdle(WriterPatience &patience);

    // The way out has begun (a termination signal, the user's last answer
    // at close, quit): from now on every wait also ends when its one
    // patience runs out. afresh: the user answered again (Retry), the disk
    // is given its time again.
    void beginExit(bool afresh = false);
    bool exiting() const { return m_exit != nullptr; }
    // Whether patience, or the way out's, has run out (each notes it).
    bool outOfPatience(WriterPatience &patience);
    // The way out was left: the store starts afresh (a test, a moved
    // settings location).
    void leaveExit() { m_exit.reset(); }

    // The engine's end (SettingsEngine::end, the only caller besides the
    // destructor): runs what it holds while patience (and the way out's)
    // lasts, then ends the thread and joins it: true. False when the system
    // keeps a job stuck past it: the thread still runs, and the process must
    // leave through _exit, without running the static destructors under it.
    bool end(WriterPatience &patience);

private:
    SettingsWriter();
    ~SettingsWriter();
    SettingsWriter(const SettingsWriter &) = delete;
    SettingsWriter &operator=(const SettingsWriter &) = delete;

    struct State;
    class Relay;
    // Takes ticket's job out of the queue when it has not begun: true when
    // it never will run.
    bool dropQueued(quint64 ticket);
    static void run(const std::shared_ptr<State> &state);
    static void deliver(const std::shared_ptr<State> &state, quint64 ticket);
    // On the GUI thread: runs the done of every job that has run since.
    static void deliverDue();
    // ms until patience or the way out's runs out, unless the disk answers.
    qint64 msLeft(WriterPatience &patience);

    // Shared with the thread.
    std::shared_ptr<State> m_state;
    std::unique_ptr<WriterPatience> m_exit;
    std::thread m_thread;
    bool m_ended = false; // no thread runs: joined, or never started
};
