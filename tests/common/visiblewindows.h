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
