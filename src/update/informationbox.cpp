#include "informationbox.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPixmap>

// Title bar with a title and a system menu, but no close, minimise or zoom
// button: the box can be neither closed nor resized from it.
static constexpr Qt::WindowFlags kNoticeWindowHints =
    Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;

InformationBox::InformationBox(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    dontShowCheckBox->blockSignals(true);
    setWindowFlags(kNoticeWindowHints);
    textMessage->setStyleSheet(QStringLiteral("color: white; font: 12pt"));
}

void InformationBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Read at every paint: the picture is small and the box rarely repaints.
    painter.drawPixmap(0, 0, QPixmap(QStringLiteral(":/Resource/update/info_570x160_icon.png")));
}

void InformationBox::closeEvent(QCloseEvent *event)
{
    // Spontaneous close events come from the window system; close() from the
    // checker sends a non-spontaneous one.
    if (event->spontaneous())
        event->ignore();
    else
        event->accept();
}
