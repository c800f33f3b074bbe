// The one thread that does the settings files' disk work: serialising,
// writing, syncing and renaming, so that the GUI thread never waits for the
// disk. Jobs run one at a time in the order given; each job's outcome comes
// back as a queued call on its context object's thread, or is taken by
// wait() (the flush points: quit, scene save and load, resets).
//
// Every wait has a deadline: a disk that does not answer (a sync stuck in
// the system) holds up the writer, never the waiting thread for longer than
// it asked. A job waited for in vain still reports to its context when it
// has run.
//
// Built on first use, before any settings file that uses it, so it outlives
// them all; at exit it finishes the jobs it holds, unless the system keeps
// one stuck past a short deadline: that thread is left to the process's end
// (its state outlives this object). Ignores SIGXFSZ for the whole process: a
// write beyond the file size limit then fails with EFBIG and is reported,
// where the signal would kill the panel mid-write.
#pragma once

#include "settingsdisk.h"

#include <QDeadlineTimer>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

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
    // How long the exit waits for jobs still running before it leaves them.
    static constexpr int kExitWaitMs = 1000;

    static SettingsWriter &instance();

    // Runs job on the writer thread. done runs on context's thread when the
    // job has run and wait() has not taken the outcome; not at all when
    // context is gone by then, or when there is none. Every context lives on
    // one thread (the GUI thread).
    quint64 submit(Job job, QObject *context, Done done);
    // Runs task on the writer thread, with nothing to report.
    void post(std::function<void()> task);
    // Waits until ticket's job has run, until deadline, or until pump says
    // stop. The outcome when the job ran (its done is then never called);
    // none otherwise, and done runs once the job has run. A ticket whose
    // outcome was delivered gives a default outcome.
    std::optional<SettingsDisk::WriteOutcome> wait(quint64 ticket, QDeadlineTimer deadline,
                                                   const Pump &pump = {});
    // Waits until every job handed over has run; false when deadline came first.
    bool waitIdle(QDeadlineTimer deadline);

private:
    SettingsWriter();
    ~SettingsWriter();
    SettingsWriter(const SettingsWriter &) = delete;
    SettingsWriter &operator=(const SettingsWriter &) = delete;

    struct State;
    static void run(const std::shared_ptr<State> &state);
    static void deliver(const std::shared_ptr<State> &state, quint64 ticket);

    // Shared with the thread, which may outlive this object at exit.
    std::shared_ptr<State> m_state;
};
