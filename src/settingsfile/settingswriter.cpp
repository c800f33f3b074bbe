#include "settingswriter.h"

#include "owncopy.h"
#include "settingsengine.h"
#include "settingstemporaries.h"
#include "threadsignals.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

struct SettingsWriter::State {
    struct Entry {
        quint64 ticket;
        Job job;
        bool delivers; // done runs on the GUI thread when no wait takes the outcome
        Done done;
        bool kept; // the outcome is waited for or delivered
    };
    struct Finished {
        SettingsDisk::WriteOutcome outcome;
        Done done;
    };

    std::mutex mutex;
    std::condition_variable wake;     // a job arrived, or stop
    std::condition_variable finished; // a job has run
    std::deque<Entry> jobs;
    std::map<quint64, Finished> done;
    std::map<quint64, int> waiters; // tickets wait() calls are taking, and how many: no delivery
    std::set<quint64> abandoned;    // waited for in vain, with nobody to deliver to
    std::deque<quint64> toDeliver;  // run, their done due on the GUI thread
    Relay *relay = nullptr;         // where deliveries are posted (GUI thread)
    // What became of the latest jobs whose outcome has been taken, or that
    // were called off, for a wait that comes later (entries dropped).
    std::deque<std::pair<quint64, Fate>> fates;
    quint64 lastTicket = 0;
    quint64 running = 0; // the ticket on the thread now, 0 when idle
    bool stop = false;
    bool stopped = false; // the thread has left its loop
    SettingsDisk::WriterContext context; // the jobs' own, made before the thread

    bool queued(quint64 ticket) const
    {
        return std::any_of(jobs.cbegin(), jobs.cend(),
                           [ticket](const Entry &entry) { return entry.ticket == ticket; });
    }
    // Whether ticket's job is neither waiting nor running: run, called off,
    // or never handed out (0, the ticket of a job refused, included).
    bool over(quint64 ticket) const
    {
        return ticket == 0 || done.count(ticket) || (running != ticket && !queued(ticket));
    }
    void remember(quint64 ticket, Fate::Status status, const SettingsDisk::WriteOutcome &outcome)
    {
        Fate fate;
        fate.status = status;
        fate.outcome.status = outcome.status;
        fate.outcome.reason = SettingsDisk::ownCopy(outcome.reason);
        fate.outcome.stamp = outcome.stamp;
        fates.emplace_back(ticket, fate);
        while (fates.size() > kFatesKept)
            fates.pop_front();
    }
    Fate fateOf(quint64 ticket) const
    {
        for (auto it = fates.crbegin(); it != fates.crend(); ++it) {
            if (it->first == ticket)
                return it->second;
        }
        Fate unknown;
        unknown.status = Fate::Unknown;
        return unknown;
    }
};

// Where the writer asks the GUI thread to take its deliveries: a byte in a
// pipe that a socket notifier of the GUI thread reads. Nothing else passes:
// what is due is taken under the writer's mutex, the one hand-over between
// the threads, which ThreadSanitizer sees (Qt's event queue would hand an
// object of the writer's to the GUI thread inside Qt, where it sees nothing).
// Made on the GUI thread; wake() on the writer.
class SettingsWriter::Relay : public QObject
{
public:
    Relay()
    {
        if (::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
            m_pipe[0] = m_pipe[1] = -1;
            return;
        }
        auto *notifier = new QSocketNotifier(m_pipe[0], QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this] {
            char bytes[64];
            while (::read(m_pipe[0], bytes, sizeof bytes) > 0) {
            }
            deliverDue();
        });
    }
    ~Relay() override
    {
        for (int fd : m_pipe) {
            if (fd >= 0)
                ::close(fd);
        }
    }
    Relay(const Relay &) = delete;
    Relay &operator=(const Relay &) = delete;

    void wake()
    {
        const char byte = 0;
        // A full pipe asks already; without one (no descriptor left), an
        // event asks instead.
        if (m_pipe[1] < 0 || (::write(m_pipe[1], &byte, 1) < 0 && errno != EAGAIN))
            QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }

protected:
    void customEvent(QEvent *) override { deliverDue(); }

private:
    int m_pipe[2] = {-1, -1}; // [0] read on the GUI thread, [1] written by the writer
};

namespace {

bool writerMade = false; // plain data: read at the end, whatever else has gone

} // namespace

SettingsWriter &SettingsWriter::instance()
{
    static SettingsWriter writer;
    return writer;
}

bool SettingsWriter::made()
{
    return writerMade;
}

SettingsWriter::SettingsWriter() : m_state(std::make_shared<State>())
{
    if (SettingsEngine::ended()) {
        // The engine has ended: no thread, and every job is refused.
        m_state->stop = true;
        m_state->stopped = true;
        m_ended = true;
        return;
    }
    std::signal(SIGXFSZ, SIG_IGN);
    m_state->context.place = SettingsDisk::placeOfThisProcess();
    const TerminationSignalsBlocked blocked;
    m_thread = std::thread(run, m_state);
    writerMade = true;
}

SettingsWriter::~SettingsWriter()
{
    // Only a program that never had an application object (whose end runs
    // the store's) gets here with the thread running; it has nothing left to
    // write but what it just handed over.
    WriterPatience briefly(kExitWaitMs);
    if (!end(briefly))
        SettingsEngine::leaveWithWriterStuck(SettingsEngine::kWriterStuckStatus);
}

bool SettingsWriter::end(WriterPatience &patience)
{
    if (m_ended)
        return true;
    {
        std::lock_guard<std::mutex> hold(m_state->mutex);
        m_state->stop = true;
    }
    m_state->wake.notify_all();
    {
        // The jobs it holds are finished while the disk answers; an idle
        // thread just leaves its loop.
        std::unique_lock<std::mutex> hold(m_state->mutex);
        while (!m_state->stopped && !outOfPatience(patience)) {
            m_state->finished.wait_for(
                hold, std::chrono::milliseconds(std::min<qint64>(msLeft(patience) + 1, kPumpMs)),
                [this] { return m_state->stopped; });
        }
        if (!m_state->stopped)
            return false;
    }
    m_thread.join();
    m_ended = true;
    // Deliveries not made yet go with it.
    delete m_state->relay;
    m_state->relay = nullptr;
    return true;
}

quint64 SettingsWriter::submit(Job job, QObject *context, Done done)
{
    // Outcomes are delivered through a relay that lives until end(), made on
    // the contexts' thread by the first of them; the context itself may be
    // gone by then (a file that stopped waiting at exit), which the delivery
    // checks there.
    if (context) {
        done = [guard = QPointer<QObject>(context), done = std::move(done)](
                   const SettingsDisk::WriteOutcome &outcome) {
            if (guard && done)
                done(outcome);
        };
    }
    quint64 ticket;
    {
        std::lock_guard<std::mutex> hold(m_state->mutex);
        if (m_state->stop)
            return 0;
        if (context && !m_state->relay)
            m_state->relay = new Relay;
        ticket = ++m_state->lastTicket;
        m_state->jobs.push_back({ticket, std::move(job), context != nullptr, std::move(done), true});
    }
    m_state->wake.notify_one();
    return ticket;
}

void SettingsWriter::post(Task task)
{
    {
        std::lock_guard<std::mutex> hold(m_state->mutex);
        if (m_state->stop)
            return;
        Job job = [task = std::move(task)](SettingsDisk::WriterContext &context) {
            task(context);
            return SettingsDisk::WriteOutcome();
        };
        m_state->jobs.push_back({++m_state->lastTicket, std::move(job), false, nullptr, false});
    }
    m_state->wake.notify_one();
}

bool SettingsWriter::outOfPatience(WriterPatience &patience)
{
    // Both are asked, so that each notes when it ran out.
    const bool own = patience.runOut();
    const bool exit = m_exit && m_exit->runOut();
    return own || exit;
}

qint64 SettingsWriter::msLeft(WriterPatience &patience)
{
    return m_exit ? std::min(patience.msLeft(), m_exit->msLeft()) : patience.msLeft();
}

SettingsWriter::Fate SettingsWriter::wait(quint64 ticket, WriterPatience &patience,
                                            const Pump &pump)
{
    State &s = *m_state;
    Fate waited;
    const qint64 begun = SettingsDisk::stepClockMs();
    std::unique_lock<std::mutex> hold(s.mutex);
    ++s.waiters[ticket];
    bool stopped = false;
    while (!s.over(ticket) && !stopped && !outOfPatience(patience)) {
        const qint64 left = msLeft(patience);
        const qint64 slice = pump ? std::min<qint64>(kPumpMs, left) : left;
        s.finished.wait_for(hold, std::chrono::milliseconds(std::max<qint64>(slice, 1)),
                            [&] { return s.over(ticket); });
        if (pump && !s.over(ticket)) {
            hold.unlock();
            stopped = !pump(SettingsDisk::stepClockMs() - begun);
            hold.lock();
        }
    }
    const int others = --s.waiters[ticket];
    if (others == 0)
        s.waiters.erase(ticket);
    if (!s.over(ticket)) {
        // Nobody takes it now: its done hears of it when it has run.
        if (others == 0)
            s.abandoned.insert(ticket);
        waited.status = stopped ? Fate::Stopped : Fate::NoAnswer;
        return waited;
    }
    auto found = s.done.find(ticket);
    if (found == s.done.end())
        return s.fateOf(ticket); // taken before, called off, or never handed out
    patience.answered();
    if (m_exit)
        m_exit->answered();
    // Every nested wait gets it; the last one lets it go.
    waited.status = Fate::Ran;
    waited.outcome = found->second.outcome;
    if (others == 0) {
        s.remember(ticket, Fate::Ran, waited.outcome);
        s.done.erase(found);
    }
    return waited;
}

bool SettingsWriter::dropQueued(quint64 ticket)
{
    std::lock_guard<std::mutex> hold(m_state->mutex);
    State &s = *m_state;
    const auto queued = std::find_if(s.jobs.begin(), s.jobs.end(),
                                     [ticket](const State::Entry &entry) { return entry.ticket == ticket; });
    if (queued == s.jobs.end())
        return false;
    s.jobs.erase(queued);
    s.abandoned.erase(ticket);
    s.remember(ticket, Fate::CalledOff, SettingsDisk::WriteOutcome());
    s.finished.notify_all();
    return true;
}

bool SettingsWriter::callOff(quint64 ticket, IfBegun ifBegun)
{
    if (ticket == 0 || dropQueued(ticket))
        return true;
    if (ifBegun == IfBegun::StopsWaiting) {
        std::lock_guard<std::mutex> hold(m_state->mutex);
        if (m_state->running == ticket)
            m_state->context.callOff.store(true, std::memory_order_relaxed);
    }
    return false;
}

bool SettingsWriter::waitIdle(WriterPatience &patience)
{
    State &s = *m_state;
    std::unique_lock<std::mutex> hold(s.mutex);
    auto idle = [&] { return s.running == 0 && s.jobs.empty(); };
    while (!idle()) {
        if (outOfPatience(patience))
            return false;
        const qint64 left = msLeft(patience);
        if (s.finished.wait_for(hold, std::chrono::milliseconds(std::max<qint64>(left, 1)), idle)) {
            patience.answered();
            break;
        }
    }
    return true;
}

void SettingsWriter::beginExit(bool afresh)
{
    if (!m_exit || afresh)
        m_exit = std::make_unique<WriterPatience>();
}

void SettingsWriter::run(const std::shared_ptr<State> &state)
{
    SettingsDisk::markWriterThread();
    State &s = *state;
    std::unique_lock<std::mutex> hold(s.mutex);
    for (;;) {
        if (s.jobs.empty()) {
            SettingsDisk::noteWriterIdle(true);
            s.wake.wait(hold, [&s] { return s.stop || !s.jobs.empty(); });
            if (s.jobs.empty())
                break; // stopping, and nothing left to write
            SettingsDisk::noteWriterIdle(false);
        }
        State::Entry entry = std::move(s.jobs.front());
        s.jobs.pop_front();
        s.running = entry.ticket;
        s.context.callOff.store(false, std::memory_order_relaxed);
        hold.unlock();
        SettingsDisk::WriteOutcome outcome = entry.job(s.context);
        hold.lock();
        s.running = 0;
        if (entry.kept)
            s.done.emplace(entry.ticket, State::Finished{std::move(outcome), std::move(entry.done)});
        const bool abandoned = s.abandoned.erase(entry.ticket) > 0;
        const bool deliverLater = entry.delivers && !s.waiters.count(entry.ticket);
        s.finished.notify_all();
        if (deliverLater) {
            // One posted call takes every delivery due: nothing of ours
            // travels in Qt's event queue, only the call to look.
            s.toDeliver.push_back(entry.ticket);
            if (s.toDeliver.size() == 1)
                s.relay->wake();
        } else if (abandoned) {
            // Waited for in vain and nobody to tell: nobody takes it.
            auto found = s.done.find(entry.ticket);
            if (found != s.done.end()) {
                s.remember(entry.ticket, Fate::Ran, found->second.outcome);
                s.done.erase(found);
            }
        }
    }
    s.stopped = true;
    s.finished.notify_all();
}

void SettingsWriter::deliverDue()
{
    const std::shared_ptr<State> state = instance().m_state;
    std::deque<quint64> due;
    {
        std::lock_guard<std::mutex> hold(state->mutex);
        due.swap(state->toDeliver);
    }
    for (const quint64 ticket : due)
        deliver(state, ticket);
}

void SettingsWriter::deliver(const std::shared_ptr<State> &state, quint64 ticket)
{
    State::Finished finished;
    {
        std::lock_guard<std::mutex> hold(state->mutex);
        if (state->waiters.count(ticket))
            return; // a wait() is taking it
        auto found = state->done.find(ticket);
        if (found == state->done.end())
            return; // a wait() took it
        finished = std::move(found->second);
        state->remember(ticket, Fate::Ran, finished.outcome);
        state->done.erase(found);
    }
    if (finished.done)
        finished.done(finished.outcome);
}
