#include "meterbarpainter.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

MeterBarPainter::MeterBarPainter(QLabel *bar, int tallest)
    : QObject(bar), m_bar(bar), m_tallest(tallest)
{
    bar->installEventFilter(this);
}

bool MeterBarPainter::covers(const QLabel *bar, int tallest)
{
    const QPixmap picture = bar->pixmap(Qt::ReturnByValue);
    return !picture.isNull() && !picture.hasAlphaChannel() && picture.devicePixelRatio() == 1.0 &&
           picture.width() >= bar->width() && picture.height() >= tallest &&
           bar->height() <= tallest && !bar->hasScaledContents() &&
           bar->contentsRect() == bar->rect();
}

bool MeterBarPainter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_bar || event->type() != QEvent::Paint || !m_bar->isEnabled() ||
        !covers(m_bar, m_tallest))
        return false;
    // Placed as the label places its picture: aligned in the contents
    // rectangle (here the whole bar) and clipped to it.
    const QPixmap picture = m_bar->pixmap(Qt::ReturnByValue);
    const QRect area = m_bar->contentsRect();
    const Qt::LayoutDirection direction = m_bar->layoutDirection();
    const QRect placed = QStyle::alignedRect(
        direction, QStyle::visualAlignment(direction, m_bar->alignment()), picture.size(), area);
    const QRect shown = placed.intersected(area);
    QPainter painter(m_bar);
    painter.drawPixmap(shown.topLeft(), picture,
                       QRect(shown.topLeft() - placed.topLeft(), shown.size()));
    return true;
}
