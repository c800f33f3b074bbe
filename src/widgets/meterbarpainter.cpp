/*
 * Replaces a label's own paint with a direct draw of its picture for as long as that picture
 * covers the label opaquely. The constructor makes the painter a child of the bar and installs it
 * as the bar's event filter. On each enabled paint event it first rechecks covers(), then draws
 * the picture and swallows the event. When the coverage check fails, release() is queued: it
 * removes the filter, clears the opaque-paint attribute and the mask, repaints the area through
 * the parent and deletes the painter.
 */
#include "meterbarpainter.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QTimer>

namespace {

// Where the label places its picture: aligned in the contents rectangle.
QRect placedPicture(const QLabel *label, const QPixmap &picture)
{
    const Qt::LayoutDirection direction = label->layoutDirection();
    return QStyle::alignedRect(direction, QStyle::visualAlignment(direction, label->alignment()),
                               picture.size(), label->contentsRect());
}

} // namespace

MeterBarPainter::MeterBarPainter(QLabel *bar, int tallest)
    : QObject(bar), m_bar(bar), m_tallest(tallest)
{
    bar->installEventFilter(this);
}

QRect MeterBarPainter::opaqueArea(const QLabel *label)
{
    const QPixmap picture = label->pixmap(Qt::ReturnByValue);
    if (picture.isNull() || picture.hasAlphaChannel() || picture.devicePixelRatio() != 1.0 ||
        label->hasScaledContents())
        return QRect();
    // Intersecting with the contents rectangle drops the part of a larger picture that the label
    // clips away.
    return placedPicture(label, picture).intersected(label->contentsRect());
}

bool MeterBarPainter::covers(const QLabel *bar, int tallest)
{
    if (!bar->mask().isEmpty()) {
        // A backdrop keeps its size: its picture must hold the mask.
        return opaqueArea(bar).contains(bar->mask().boundingRect()) &&
               bar->mask().rectCount() == 1;
    }
    const QPixmap picture = bar->pixmap(Qt::ReturnByValue);
    return !picture.isNull() && !picture.hasAlphaChannel() && picture.devicePixelRatio() == 1.0 &&
           picture.width() >= bar->width() && picture.height() >= tallest &&
           bar->height() <= tallest && !bar->hasScaledContents() &&
           bar->contentsRect() == bar->rect();
}

bool MeterBarPainter::eventFilter(QObject *watched, QEvent *event)
{
    // m_releasing lets the label paint as usual between the failed check and the queued release,
    // so that release is queued only once.
    if (watched != m_bar || event->type() != QEvent::Paint || !m_bar->isEnabled() || m_releasing)
        return false;
    if (!covers(m_bar, m_tallest)) {
        // Not while Qt paints: the opaque mark goes once this pass is over.
        m_releasing = true;
        QTimer::singleShot(0, this, &MeterBarPainter::release);
        return false;
    }
    // Placed as the label places its picture and clipped to the label.
    const QPixmap picture = m_bar->pixmap(Qt::ReturnByValue);
    const QRect placed = placedPicture(m_bar, picture);
    const QRect shown = placed.intersected(m_bar->contentsRect());
    QPainter painter(m_bar);
    painter.drawPixmap(shown.topLeft(), picture,
                       QRect(shown.topLeft() - placed.topLeft(), shown.size()));
    return true;
}

void MeterBarPainter::release()
{
    m_bar->removeEventFilter(this);
    m_bar->setAttribute(Qt::WA_OpaquePaintEvent, false);
    m_bar->clearMask();
    if (QWidget *parent = m_bar->parentWidget())
        parent->update(m_bar->geometry());
    deleteLater();
}
