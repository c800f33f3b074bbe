#include "startsignals.h"

#include <csignal>

namespace {

// Taken once at program load, read-only afterwards.
sigset_t maskAtStart;
sigset_t ignoredAtStart;

// Before any static initialiser of the program's own (they run at priority
// 65535): a worker started during static initialisation changes the mask of
// its own thread only, the settings writer ignores SIGXFSZ later still. In
// the object file that defines restoreInChild, so that it is linked wherever
// a child may call that.
__attribute__((constructor(101))) void takeStartState()
{
    sigprocmask(SIG_SETMASK, nullptr, &maskAtStart);
    sigemptyset(&ignoredAtStart);
    for (int number = 1; number < NSIG; ++number) {
        struct sigaction action;
        if (sigaction(number, nullptr, &action) == 0 && !(action.sa_flags & SA_SIGINFO) &&
            action.sa_handler == SIG_IGN)
            sigaddset(&ignoredAtStart, number);
    }
}

} // namespace

void StartSignals::restoreInChild()
{
    struct sigaction action = {};
    sigemptyset(&action.sa_mask);
    for (int number = 1; number < NSIG; ++number) {
        if (number == SIGKILL || number == SIGSTOP)
            continue;
        action.sa_handler = sigismember(&ignoredAtStart, number) == 1 ? SIG_IGN : SIG_DFL;
        // Fails harmlessly for the C library's own real-time signals.
        sigaction(number, &action, nullptr);
    }
    sigprocmask(SIG_SETMASK, &maskAtStart, nullptr);
}
