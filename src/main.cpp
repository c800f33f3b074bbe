// The panel: one application object and one main window over the global
// parameter store, whose device worker has been running since static
// initialisation. Linux has no App Nap, so nothing keeps the polls awake.
// A termination signal ends the event loop like the menu's quit, so the
// settings reach their file on a logout or shutdown too (kxRunPanel).
#include "panelrun.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return kxRunPanel(app);
}
