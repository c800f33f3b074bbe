// The termination signals, and a guard that blocks them in the calling thread
// while it lives. Every thread the panel starts (the USB event thread, the
// device worker, the settings writer, the update thread) is started under one,
// so that it starts with them blocked and the threads that run the panel's
// own loop take them: a worker may sit in a USB transfer or in a disk sync the
// system holds, where a signal given to it would wait. Plain POSIX.
#pragma once

#include <csignal>

#include <pthread.h>

// SIGTERM, SIGINT and SIGHUP: a logout, a shutdown, Ctrl+C, timeout(1).
constexpr int kTerminationSignals[] = {SIGTERM, SIGINT, SIGHUP};

class TerminationSignalsBlocked
{
public:
    TerminationSignalsBlocked()
    {
        sigset_t termination;
        sigemptyset(&termination);
        for (int number : kTerminationSignals)
            sigaddset(&termination, number);
        pthread_sigmask(SIG_BLOCK, &termination, &m_before);
    }
    ~TerminationSignalsBlocked() { pthread_sigmask(SIG_SETMASK, &m_before, nullptr); }
    TerminationSignalsBlocked(const TerminationSignalsBlocked &) = delete;
    TerminationSignalsBlocked &operator=(const TerminationSignalsBlocked &) = delete;

private:
    sigset_t m_before;
};
