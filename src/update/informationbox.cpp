#include "informationbox.h"

#include <QCloseEvent>
#include <QDesktopServices>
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
    // White text, 12 pixels high: the size the notice was laid out for on
    // the maker's platform, where 12 points are 12 pixels. On Linux 12 points
    // come out at 16 pixels and cut the last version line off.
    textMessage->setStyleSheet(QStringLiteral("color: white; font: 12px"));
    // A clicked link would otherwise be loaded as the area's document and
    // blank the notice: web links go to the system's browser (in the panel
    // through WebLinkOpener, which kxRunPanel installs), others nowhere.
    textMessage->setOpenLinks(false);
    connect(textMessage, &QTextBrowser::anchorClicked, this, [](const QUrl &url) {
        if (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"))
            QDesktopServices::openUrl(url);
    });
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
