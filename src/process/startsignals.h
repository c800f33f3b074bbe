// The signal state the panel began with, for the programs it starts: the
// panel blocks the termination signals in its own threads (threadsignals.h),
// installs its handler for them (terminationsignals.h) and ignores SIGXFSZ
// (the settings writer) and maybe SIGPIPE (Qt), and a blocked mask and
// ignored signals survive fork and exec. A program started with them would
// outlive a logout or Ctrl+C, or write on past a closed pipe or a file size
// bound. So every program the panel starts (ProgramProcess) begins with the
// mask and the dispositions the panel itself began with: a signal ignored
// then is ignored, every other one at its default. Plain POSIX.
#pragma once

namespace StartSignals {

// In a child just forked, before exec; async-signal-safe. Sets every
// signal's disposition as the process began (SIG_IGN or SIG_DFL), then the
// mask: no handler of the panel's can run in the child.
void restoreInChild();

} // namespace StartSignals
