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
// it has run; one that has not begun can be called off instead.
//
// The way out (beginExit) has one patience that every later wait shares as
// well as its own: a disk that does not answer is waited for once, not by
// every flush, destructor and clean-up on the way out.
//
// Built on first use, before any settings file that uses it, so it outlives
// them all; at exit it finishes the jobs it holds, unless the system keeps
// one stuck: that thread is left to the process's end (its state outlives
// this object). Ignores SIGXFSZ for the whole process: a write beyond the
// file size limit then fails with EFBIG and is reported, where the signal
// would kill the panel mid-write.
#pragma once

#include "settingsdisk.h"
#include "writerpatience.h"

#include <QtGlobal>

#include <functional>
#include <memory>

class QObject;

class SettingsWriter
{
public:
    using Job = std::function<SettingsDisk::WriteOutcome()>;
    using Done = std::function<void(const SettingsDisk::WriteOutcome &)>;
    // Called about every kPumpMs while a flush point waits, on the waiting
    // thread, with the ms waited so far (it may run events); false stops the
    // wait.
    using Pump = std::function<bool(qint64 waitedMs)>;
    static constexpr int kPumpMs = 20;
    // How long the exit waits for jobs still running before it leaves them,
    // when no way out has begun (beginExit).
    static constexpr int kExitWaitMs = 1000;

    // How a wait ended.
    struct Waited {
        enum Status {
            Ran,       // the job has run: outcome is its outcome
            Delivered, // it has run and its outcome went to its done or an earlier wait
            NoAnswer,  // the patience ran out first; done hears of it when it has run
            Stopped,   // the pump stopped the wait; the same
        };
        Status status = NoAnswer;
        SettingsDisk::WriteOutcome outcome;
    };

    static SettingsWriter &instance();

    // Runs job on the writer thread. done runs on context's thread when the
    // job has run and no wait() took the outcome; not at all when context is
    // gone by then, or when there is none. Every context lives on one thread
    // (the GUI thread).
    quint64 submit(Job job, QObject *context, Done done);
    // Runs task on the writer thread, with nothing to report.
    void post(std::function<void()> task);
    // Waits until ticket's job has run, until patience (or the way out's)
    // runs out, or until pump says stop. Waits may nest (a pump that runs a
    // flush of its own): each gets the outcome.
    Waited wait(quint64 ticket, WriterPatience &patience, const Pump &pump = {});
    // Calls off ticket's job when it has not begun: true when it never will
    // run (its done is never called).
    bool cancel(quint64 ticket);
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

private:
    SettingsWriter();
    ~SettingsWriter();
    SettingsWriter(const SettingsWriter &) = delete;
    SettingsWriter &operator=(const SettingsWriter &) = delete;

    struct State;
    static void run(const std::shared_ptr<State> &state);
    static void deliver(const std::shared_ptr<State> &state, quint64 ticket);
    // ms until patience or the way out's runs out, unless the disk answers.
    qint64 msLeft(WriterPatience &patience);

    // Shared with the thread, which may outlive this object at exit.
    std::shared_ptr<State> m_state;
    std::unique_ptr<WriterPatience> m_exit;
};
