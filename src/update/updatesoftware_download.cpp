// The download window: built at each download's start report, fed by its
// progress reports and torn down at its end report.
#include "updatesoftware.h"

#include "translation.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

// Same title bar as the notices: a title, no close, minimise or zoom button.
static constexpr Qt::WindowFlags kDownloadWindowHints =
    Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;

void UpdateSoftware::openDownloadFileInfo()
{
    // A start report while a window is still open (a second download before
    // the first one's end report): the old window goes first, so that none
    // is left behind without its pointers.
    closeDownloadFileInfo();
    const Translation &texts = trans[languageIndex];

    downloadWindow = new QWidget();
    auto *label = new QLabel(downloadWindow);
    label->setStyleSheet(
        QStringLiteral("color: white; background-image: url(:/Resource/trans.png);"));
    label->setText(texts.downloadingText);
    QFont font = label->font();
    font.setPointSize(11);
    label->setFont(font);
    label->setGeometry(10, 10, 230, 20);

    progressBar = new QProgressBar(downloadWindow);
    progressBar->setStyleSheet(
        QStringLiteral("color: white; background-image: url(:/Resource/trans.png);"));
    progressBar->setRange(0, 100);
    progressBar->setGeometry(10, 40, 230, 20);

    cancelButton = new QPushButton(downloadWindow);
    cancelButton->setStyleSheet(
        QStringLiteral("color: black; background-image: url(:/Resource/trans.png);"));
    cancelButton->setText(texts.cancelText);
    cancelButton->setMinimumHeight(20);
    cancelButton->setEnabled(false);
    cancelButton->setGeometry(140, 70, 100, 20);

    downloadWindow->setFixedSize(250, 100);
    downloadWindow->setStyleSheet(QStringLiteral(
        "color: white; background-image: url(:/Resource/update/Download_250x100.png)"));
    downloadWindow->setWindowTitle(texts.updateInformationTitle);
    downloadWindow->setWindowFlags(kDownloadWindowHints);

    connect(cancelButton, &QPushButton::clicked, this, &UpdateSoftware::cancelDownload);
    connect(cancelButton, &QPushButton::clicked, &updateInformation,
            &UpdateInformation::cancelDownload);
    connect(&updateInformation, &UpdateInformation::progressValueChanged, progressBar,
            &QProgressBar::setValue);
    connect(&updateInformation, &UpdateInformation::progressValueChanged, this,
            &UpdateSoftware::enableCanselButton);
    downloadWindow->show();
}

void UpdateSoftware::closeDownloadFileInfo()
{
    if (!downloadWindow)
        return;
    disconnect(cancelButton, &QPushButton::clicked, this, &UpdateSoftware::cancelDownload);
    disconnect(cancelButton, &QPushButton::clicked, &updateInformation,
               &UpdateInformation::cancelDownload);
    disconnect(&updateInformation, &UpdateInformation::progressValueChanged, progressBar,
               &QProgressBar::setValue);
    disconnect(&updateInformation, &UpdateInformation::progressValueChanged, this,
               &UpdateSoftware::enableCanselButton);
    downloadWindow->close();
    delete downloadWindow;
    downloadWindow = nullptr;
    cancelButton = nullptr;
    progressBar = nullptr;
}

void UpdateSoftware::enableCanselButton(int)
{
    if (cancelButton)
        cancelButton->setEnabled(true);
}

void UpdateSoftware::cancelDownload()
{
    checkState = CHECK_STATE_DONE;
}
