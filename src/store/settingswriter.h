// The one thread that does the settings files' disk work: serialising,
// writing, syncing and renaming, so that the GUI thread never waits for the
// disk. Jobs run one at a time in the order given; each job's outcome comes
// back as a queued call on its context object's thread, or is taken at once
// by wait() (the flush points: quit, scene save and load, resets).
//
// Built on first use, before any settings file that uses it, so it outlives
// them all; at exit it finishes the jobs it holds. Ignores SIGXFSZ for the
// whole process: a write beyond the file size limit then fails with EFBIG
// and is reported, where the signal would kill the panel mid-write.
#pragma once

#include "settingsdisk.h"

#include <QtGlobal>

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

class QObject;

class SettingsWriter
{
public:
    using Job = std::function<SettingsDisk::WriteOutcome()>;
    using Done = std::function<void(const SettingsDisk::WriteOutcome &)>;

    static SettingsWriter &instance();

    // Runs job on the writer thread. done runs on context's thread when the
    // job has run and wait() has not taken the outcome; not at all when
    // context is gone by then. Without a context the caller must wait().
    quint64 submit(Job job, QObject *context, Done done);
    // Runs task on the writer thread, with nothing to report.
    void post(std::function<void()> task);
    // The same, and waits until it has run.
    void perform(std::function<void()> task);
    // Waits until ticket's job has run and returns its outcome; its done is
    // then never called. A ticket whose outcome was delivered gives a
    // default outcome.
    SettingsDisk::WriteOutcome wait(quint64 ticket);

private:
    SettingsWriter();
    ~SettingsWriter();
    SettingsWriter(const SettingsWriter &) = delete;
    SettingsWriter &operator=(const SettingsWriter &) = delete;

    struct Entry {
        quint64 ticket;
        Job job;
        QObject *context;
        Done done;
        bool kept; // the outcome is waited for or delivered
    };
    struct Finished {
        SettingsDisk::WriteOutcome outcome;
        Done done;
    };

    void run();
    void deliver(quint64 ticket);

    std::mutex m_mutex;
    std::condition_variable m_wake;     // a job arrived, or stop
    std::condition_variable m_finished; // a job has run
    std::deque<Entry> m_jobs;
    std::map<quint64, Finished> m_done;
    quint64 m_lastTicket = 0;
    quint64 m_running = 0; // the ticket on the thread now, 0 when idle
    bool m_stop = false;
    std::thread m_thread;
};
