// The panel's run over an application object: the desktop style, the
// termination signals, the web links' opener (WebLinkOpener), the main window
// until its event loop ends, then the settings' last word and the store's end
// (DataManager::end). Returns the exit status: 1 when changes to the settings
// could not be saved (named on standard error), else the event loop's. A
// settings writer the system keeps stuck past the way out's patience is not
// waited for: the process then ends at once with that status.
#pragma once

class QApplication;

int kxRunPanel(QApplication &app);
