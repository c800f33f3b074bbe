#include "updatestepprocess.h"

#include <signal.h>
#include <sys/resource.h>

UpdateStepProcess::UpdateStepProcess(QObject *parent) : ProgramProcess(parent) {}

void UpdateStepProcess::prepareChild()
{
    // Only async-signal-safe calls here: the child of a threaded process.
    if (fileSizeLimit <= 0)
        return;
    // A write past the bound ends the tool, also when the panel was started
    // with SIGXFSZ ignored.
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    ::sigaction(SIGXFSZ, &action, nullptr);
    struct rlimit limit;
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return;
    const rlim_t bound = rlim_t(fileSizeLimit);
    if (limit.rlim_max == RLIM_INFINITY || bound < limit.rlim_max)
        limit.rlim_max = bound;
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}
