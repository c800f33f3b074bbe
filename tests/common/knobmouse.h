// Mouse steps on the mixer page's knobs (dials, send dials, faders): left
// button events delivered straight to the knob widget, whose own handlers turn
// them into its signals. The position is the same in the knob and on the
// screen, so drags that follow the local y (dials) and those that follow the
// screen y (faders) move alike.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace KnobMouse {

// One event at height y (pixels); a move has the left button held.
inline void send(QWidget *knob, QEvent::Type type, int y)
{
    const QPointF at(9, y);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, at, at, button, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(knob, &event);
}

// Press at y 50, then one move by dy pixels (up is negative).
inline void drag(QWidget *knob, int dy)
{
    send(knob, QEvent::MouseButtonPress, 50);
    send(knob, QEvent::MouseMove, 50 + dy);
}

inline void release(QWidget *knob)
{
    QMouseEvent event(QEvent::MouseButtonRelease, QPointF(9, 50), QPointF(9, 50), QPointF(9, 50),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(knob, &event);
}

// The second click of a double-click: press, then the double-click event.
inline void doubleClick(QWidget *knob)
{
    send(knob, QEvent::MouseButtonPress, 50);
    send(knob, QEvent::MouseButtonDblClick, 50);
}

} // namespace KnobMouse
