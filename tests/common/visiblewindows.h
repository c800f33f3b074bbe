// Whether any top-level window is showing: the update tests end every case
// with all notices, boxes and download windows closed.
#pragma once

#include <QApplication>
#include <QWidget>

inline bool anyWindowVisible()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            return true;
    return false;
}

// Ends a case: every window closed, and no warning from Qt while it ran
// (threads, sockets and timers must end without complaints). Takes the
// case's message log, which it releases.
#define KX_VERIFY_QUIET_END(messages)                                                              \
    do {                                                                                           \
        QCoreApplication::processEvents();                                                         \
        QVERIFY2(!anyWindowVisible(), "a window was left open");                                   \
        QVERIFY2((messages)->warnings().isEmpty(), qPrintable((messages)->warnings().join('\n'))); \
        (messages).reset();                                                                        \
    } while (false)
