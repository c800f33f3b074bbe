/*
 * Holds added icon files as a list until a picture, size or size list is asked for, then replays
 * them in order into a plain QIcon and forwards every later call to it.
 */
#include "lateiconengine.h"

#include <QCoreApplication>
#include <QPaintDevice>
#include <QPainter>

void LateIconEngine::addFile(const QString &fileName, const QSize &size, QIcon::Mode mode,
                             QIcon::State state)
{
    // Before the icon exists, files only queue, so adding them decodes nothing.
    if (m_icon)
        m_icon->addFile(fileName, size, mode, state);
    else
        m_files.push_back({fileName, size, mode, state});
}

void LateIconEngine::addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state)
{
    // Adding a pixmap builds the icon first, so the queued files keep their place ahead of it.
    icon().addPixmap(pixmap, mode, state);
}

QIcon &LateIconEngine::icon() const
{
    if (!m_icon) {
        m_icon.emplace();
        for (const File &f : m_files)
            m_icon->addFile(f.name, f.size, f.mode, f.state);
        // icon() is const, yet the replayed files must go; with m_icon now set, addFile never
        // queues again.
        const_cast<LateIconEngine *>(this)->m_files.clear();
    }
    return *m_icon;
}

void LateIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
                           QIcon::State state)
{
    // As Qt's engine paints: the picture for the rectangle's size in device
    // pixels, drawn into it. QIcon::paint has already aligned the rectangle.
    const qreal ratio = QCoreApplication::testAttribute(Qt::AA_UseHighDpiPixmaps)
                            ? painter->device()->devicePixelRatioF()
                            : qreal(1);
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
}

QSize LateIconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return icon().actualSize(size, mode, state);
}

QPixmap LateIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return icon().pixmap(size, mode, state);
}

QList<QSize> LateIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) const
{
    return icon().availableSizes(mode, state);
}

QString LateIconEngine::key() const
{
    return QStringLiteral("LateIconEngine");
}

QIconEngine *LateIconEngine::clone() const
{
    // The default copy carries the queued files and any icon already built.
    return new LateIconEngine(*this);
}
