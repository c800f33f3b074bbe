// A window as the screen shows it (what its partial repaints left there) and
// as a repaint of the whole window draws it, for tests that every change
// repaints all it alters.
#pragma once

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QStringList>
#include <QWidget>

namespace ScreenGrab {

// Pending updates are painted first.
inline QImage onScreen(QWidget &window)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return QGuiApplication::primaryScreen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

inline QImage fullRepaint(QWidget &window)
{
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Where the screen differs from a full repaint: per widget on top at a
// differing pixel, the box of its differing pixels in window coordinates
// ("label_Equalizer x 22-157 y 129-129"); empty when they agree.
inline QStringList staleAreas(QWidget &window)
{
    const QImage screen = onScreen(window);
    const QImage full = fullRepaint(window);
    if (screen == full)
        return {};
    if (screen.size() != full.size())
        return {QStringLiteral("sizes differ")};
    QMap<QString, QRect> boxes;
    for (int y = 0; y < full.height(); ++y) {
        for (int x = 0; x < full.width(); ++x) {
            if (screen.pixel(x, y) == full.pixel(x, y))
                continue;
            const QWidget *on = window.childAt(x, y);
            boxes[(on ? on : &window)->objectName()] |= QRect(x, y, 1, 1);
        }
    }
    QStringList out;
    for (auto it = boxes.cbegin(); it != boxes.cend(); ++it)
        out << QStringLiteral("%1 x %2-%3 y %4-%5")
                   .arg(it.key())
                   .arg(it->left())
                   .arg(it->right())
                   .arg(it->top())
                   .arg(it->bottom());
    return out;
}

} // namespace ScreenGrab
