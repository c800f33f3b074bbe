// The main window's form object, Ui_MainWindow, which uic generates from the
// form tables (src/forms/*table.cpp through kx-formgen), and the one place
// that builds it, so that its setupUi compiles once for the panel, the tests
// and the review tools.
#pragma once

#include "ui_mainwindow.h"

// Builds the whole form on window with ui.setupUi, after registering the
// panel's pictures (the knob widgets load theirs as they are constructed).
// Runs the window's on_<object>_<signal> slots' connection by name last.
// The pages that start hidden get their picture style sheets, or their
// pictures decoded, when they first show (latepagesheets.h).
void kxSetupMainWindowForm(Ui_MainWindow &ui, QMainWindow *window);

// Gives every page of the form on window its style sheet and its decoded
// picture now, shown or not.
void kxApplyLatePageSheets(QMainWindow *window);
