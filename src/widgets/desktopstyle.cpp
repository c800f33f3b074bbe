#include "desktopstyle.h"

#include <QApplication>
#include <QFont>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// Pixel size of the menu font: the titles and their margins fit the 24-pixel
// menu bar with room to spare.
constexpr int kMenuFontPixels = 13;

// Outline width of the indicators, in pixels.
constexpr qreal kOutline = 1.2;

// The colour the widget's text is drawn in (the style sheet's "color"), faded
// while the widget is disabled.
QColor markColour(const QStyleOption &option)
{
    QColor colour = option.palette.color(QPalette::WindowText);
    if (!(option.state & QStyle::State_Enabled))
        colour.setAlphaF(colour.alphaF() * 0.5);
    return colour;
}

// The indicator's square, centred in the option's rectangle, outline inside.
QRectF indicatorSquare(const QStyleOption &option)
{
    const int side = qMin(option.rect.width(), option.rect.height());
    QRectF square(0, 0, side, side);
    square.moveCenter(QRectF(option.rect).center());
    const qreal inset = kOutline / 2 + 0.5;
    return square.adjusted(inset, inset, -inset, -inset);
}

void drawRadio(const QStyleOption &option, QPainter &painter)
{
    const QColor colour = markColour(option);
    const QRectF ring = indicatorSquare(option);
    painter.setPen(QPen(colour, kOutline));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ring);
    if (option.state & QStyle::State_On) {
        const qreal inset = ring.width() * 0.27;
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(ring.adjusted(inset, inset, -inset, -inset));
    }
}

void drawCheck(const QStyleOption &option, QPainter &painter)
{
    const QColor colour = markColour(option);
    const QRectF box = indicatorSquare(option);
    painter.setPen(QPen(colour, kOutline));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box, 1.5, 1.5);
    if (option.state & QStyle::State_On) {
        const qreal w = box.width();
        QPainterPath tick;
        tick.moveTo(box.left() + 0.22 * w, box.top() + 0.52 * w);
        tick.lineTo(box.left() + 0.42 * w, box.top() + 0.72 * w);
        tick.lineTo(box.left() + 0.78 * w, box.top() + 0.28 * w);
        painter.setPen(QPen(colour, kOutline * 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(tick);
    } else if (option.state & QStyle::State_NoChange) {
        const qreal inset = box.width() * 0.25;
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRect(box.adjusted(inset, box.height() * 0.42, -inset, -box.height() * 0.42));
    }
}

} // namespace

// Over Fusion, the toolkit's own style on every desktop, so that the panel
// looks the same wherever it runs.
DesktopStyle::DesktopStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void DesktopStyle::install()
{
    QApplication::setStyle(new DesktopStyle);
}

QFont DesktopStyle::menuFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(kMenuFontPixels);
    return font;
}

void DesktopStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    if (qobject_cast<QMenuBar *>(widget) || qobject_cast<QMenu *>(widget))
        widget->setFont(menuFont());
}

void DesktopStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                 QPainter *painter, const QWidget *widget) const
{
    switch (element) {
    case PE_IndicatorArrowUp:
    case PE_IndicatorArrowDown:
    case PE_IndicatorArrowLeft:
    case PE_IndicatorArrowRight: {
        // Fusion's arrows read only the plain option's fields.
        QStyleOption arrow(*option);
        arrow.palette = m_arrowPalettes.shared(option->palette);
        QProxyStyle::drawPrimitive(element, &arrow, painter, widget);
        return;
    }
    case PE_IndicatorRadioButton:
    case PE_IndicatorCheckBox:
        break;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    if (element == PE_IndicatorRadioButton)
        drawRadio(*option, *painter);
    else
        drawCheck(*option, *painter);
    painter->restore();
}
