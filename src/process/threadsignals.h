// The termination signals, and guards that block signals in the calling
// thread while they live. The panel's own threads (the USB event thread, the
// device worker, the settings writer, the update thread) are started under
// TerminationSignalsBlocked, so that they start with the termination signals
// blocked and the threads that run the panel's own loop take them: a worker
// may sit in a USB transfer or in a disk sync the system holds, where a
// signal given to it would wait. Qt's own threads (the platform's, the
// network stack's) start as Qt starts them, which cannot be made to block
// these; a signal they take runs the same handler (terminationsignals.h). A
// program the panel starts, from whichever thread, begins with the panel's
// starting signal state instead (startsignals.h). Plain POSIX.
#pragma once

#include <csignal>

#include <pthread.h>

// SIGTERM, SIGINT and SIGHUP: a logout, a shutdown, Ctrl+C, timeout(1).
constexpr int kTerminationSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Blocks signals in the calling thread while it lives, besides those it
// blocks already.
class SignalsBlocked
{
public:
    explicit SignalsBlocked(const sigset_t &blocked)
    {
        pthread_sigmask(SIG_BLOCK, &blocked, &m_before);
    }
    ~SignalsBlocked() { pthread_sigmask(SIG_SETMASK, &m_before, nullptr); }
    SignalsBlocked(const SignalsBlocked &) = delete;
    SignalsBlocked &operator=(const SignalsBlocked &) = delete;

private:
    sigset_t m_before;
};

inline sigset_t terminationSignalSet()
{
    sigset_t termination;
    sigemptyset(&termination);
    for (int number : kTerminationSignals)
        sigaddset(&termination, number);
    return termination;
}

class TerminationSignalsBlocked : public SignalsBlocked
{
public:
    TerminationSignalsBlocked() : SignalsBlocked(terminationSignalSet()) {}
};
