/*
 * Runs settings jobs one at a time, in queue order, on a single thread the constructor starts.
 * submit() and post() queue jobs under m_mutex and wake that thread; run() executes each one with
 * the mutex released and stores kept outcomes in m_done by ticket. Each stored outcome is claimed
 * once, by wait() on the caller's thread or by deliver() as a queued call on the context's thread,
 * whichever reaches m_done first.
 */
#include "settingswriter.h"

#include <QMetaObject>
#include <QObject>

#include <csignal>

SettingsWriter &SettingsWriter::instance()
{
    static SettingsWriter writer;
    return writer;
}

SettingsWriter::SettingsWriter()
{
    std::signal(SIGXFSZ, SIG_IGN);
    m_thread = std::thread([this] { run(); });
}

SettingsWriter::~SettingsWriter()
{
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

quint64 SettingsWriter::submit(Job job, QObject *context, Done done)
{
    quint64 ticket;
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        // Tickets start at 1, so an m_running of 0 means no job is running.
        ticket = ++m_lastTicket;
        m_jobs.push_back({ticket, std::move(job), context, std::move(done), true});
    }
    m_wake.notify_one();
    return ticket;
}

void SettingsWriter::post(std::function<void()> task)
{
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        Job job = [task = std::move(task)] {
            task();
            return SettingsDisk::WriteOutcome();
        };
        // Not kept: run() stores no outcome, so a wait() on this ticket returns a default outcome.
        m_jobs.push_back({++m_lastTicket, std::move(job), nullptr, nullptr, false});
    }
    m_wake.notify_one();
}

void SettingsWriter::perform(std::function<void()> task)
{
    // With no context, the outcome stays in m_done until this wait() takes it.
    wait(submit(
        [task = std::move(task)] {
            task();
            return SettingsDisk::WriteOutcome();
        },
        nullptr, nullptr));
}

SettingsDisk::WriteOutcome SettingsWriter::wait(quint64 ticket)
{
    std::unique_lock<std::mutex> hold(m_mutex);
    auto queued = [&] {
        for (const Entry &entry : m_jobs) {
            if (entry.ticket == ticket)
                return true;
        }
        return false;
    };
    // Also ends when the ticket is neither running nor queued but has no stored outcome (not kept,
    // or already delivered); then a default outcome comes back.
    m_finished.wait(hold, [&] { return m_done.count(ticket) || (m_running != ticket && !queued()); });
    auto found = m_done.find(ticket);
    if (found == m_done.end())
        return SettingsDisk::WriteOutcome();
    SettingsDisk::WriteOutcome outcome = std::move(found->second.outcome);
    m_done.erase(found);
    return outcome;
}

void SettingsWriter::run()
{
    SettingsDisk::markWriterThread();
    std::unique_lock<std::mutex> hold(m_mutex);
    for (;;) {
        m_wake.wait(hold, [this] { return m_stop || !m_jobs.empty(); });
        // After m_stop is set, the jobs still queued run before the thread returns.
        if (m_jobs.empty())
            return; // stopping, and nothing left to write
        Entry entry = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_running = entry.ticket;
        hold.unlock();
        SettingsDisk::WriteOutcome outcome = entry.job();
        hold.lock();
        m_running = 0;
        if (entry.kept)
            m_done.emplace(entry.ticket, Finished{std::move(outcome), std::move(entry.done)});
        m_finished.notify_all();
        if (entry.context) {
            const quint64 ticket = entry.ticket;
            QMetaObject::invokeMethod(
                entry.context, [this, ticket] { deliver(ticket); }, Qt::QueuedConnection);
        }
    }
}

void SettingsWriter::deliver(quint64 ticket)
{
    Finished finished;
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        auto found = m_done.find(ticket);
        // The job's done is then never called.
        if (found == m_done.end())
            return; // wait() took it
        finished = std::move(found->second);
        m_done.erase(found);
    }
    if (finished.done)
        finished.done(finished.outcome);
}
