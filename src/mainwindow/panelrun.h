// The panel's run over an application object: the desktop style, the
// termination signals, the web links' opener (WebLinkOpener), the main window
// until its event loop ends, then the settings' last word and the store's end
// (DataManager::end). Returns the exit status: 1 when changes to the settings
// could not be saved (named on standard error), else the event loop's. A
// settings writer the system keeps stuck past the way out's patience is not
// waited for: the process then ends at once with that status.
#pragma once

#include <functional>

class QApplication;

int kxRunPanel(QApplication &app);

// The part of that run that any program showing the main window shares
// (the review tools): the termination signals and the web links' opener go
// in place, then session
// builds and shows the window, runs the event loop and destroys the window
// again, returning the loop's status; then the store ends with it. Returns
// the exit status as kxRunPanel does. After it nothing touches the disk:
// a settings folder of the caller's own goes then, not sooner (the store's
// end would write its file, and the folder, again).
int kxRunWindowSession(const std::function<int()> &session);
