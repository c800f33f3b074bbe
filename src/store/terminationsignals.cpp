#include "terminationsignals.h"

#include "datamanager.h"
#include "threadsignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// A quit that finds a flush under way comes again this much later (ms).
constexpr int kBusyRetryMs = 50;
// Signals this soon after the first (ms) are copies of the same request:
// timeout(1), and anything else that signals a process and then its process
// group, delivers one signal twice within microseconds.
constexpr long long kSameRequestMs = 1000;

// [0] written by the handler, [1] read on the GUI thread. Made once and
// never closed: the handler may run until the process has ended.
int signalSockets[2] = {-1, -1};
// When the first signal came (CLOCK_MONOTONIC, ms); -1 before. Lock-free,
// so the handler may use it, also on two threads at once.
std::atomic<long long> firstSignalAt{-1};
static_assert(std::atomic<long long>::is_always_lock_free, "a handler needs a lock-free atomic");

long long monotonicMs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

extern "C" void forwardSignal(int number)
{
    const long long now = monotonicMs();
    long long first = -1;
    if (!firstSignalAt.compare_exchange_strong(first, now)) {
        // A copy of the first: the quit it asked for is under way.
        if (now - first < kSameRequestMs)
            return;
        // The user's second request ends the panel now: the first may be
        // waiting for a disk that does not answer.
        ::signal(number, SIG_DFL);
        ::raise(number);
        return;
    }
    const int saved = errno;
    const char byte = char(number);
    // Nothing more is safe here; a full socket already holds a quit request.
    [[maybe_unused]] const ssize_t n = ::write(signalSockets[0], &byte, 1);
    errno = saved;
}

// The socket pair and the handler, once for the process's life; false when
// the sockets cannot be made.
bool installForGood()
{
    static const bool installed = [] {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalSockets) != 0)
            return false;
        struct sigaction action {};
        action.sa_handler = forwardSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (int number : kTerminationSignals)
            ::sigaction(number, &action, nullptr);
        return true;
    }();
    return installed;
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent)
{
    if (!installForGood())
        return;
    m_notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::onSignal);
}

// The handler stays: a copy of a signal that comes later is still a copy.
TerminationSignals::~TerminationSignals() = default;

void TerminationSignals::onSignal()
{
    char bytes[16];
    while (::read(signalSockets[1], bytes, sizeof bytes) > 0) {
    }
    quitSavingWhatCanBe();
}

void TerminationSignals::quitSavingWhatCanBe()
{
    // Arrived while a flush waits (its pump runs events): after it.
    if (DataManager::settingsFlushing()) {
        QTimer::singleShot(kBusyRetryMs, this, &TerminationSignals::quitSavingWhatCanBe);
        return;
    }
    // The way out has begun: every flush from here shares one patience.
    DataManager::beginExit();
    // Nobody can be asked: what cannot be saved is said where it can be
    // read, and nothing later tries again.
    QString reason;
    if (!DataManager::writeSettingsBack(&reason) && DataManager::settingsChangesPending()) {
        DataManager::giveUpUnsavedSettings(reason);
        const QString notice = DataManager::takeUnsavedSettingsNotice();
        std::fprintf(stderr, "%s\n", qPrintable(notice));
        std::fflush(stderr);
    }
    QCoreApplication::quit();
}
