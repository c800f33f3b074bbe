// Construction, the two style passes, closing and destruction.
#include "mainwindow.h"

#include "datamanager.h"
#include "kxconstants.h"
#include "kxform.h"
#include "savingnotice.h"
#include "ui_mainwindow.h"
#include "windowstyles.h"

#include <QCloseEvent>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QPixmapCache>
#include <QtDebug>

#include <optional>

namespace {

// Room for every picture of the form at once (about 40 MB decoded).
constexpr int kPictureCacheKiB = 64 * 1024;
// The credit lines of the Interface page move down by this (pixels).
constexpr int kCreditShift = 10;

} // namespace

void MainWindow::markPhase(const char *phase)
{
    if (startupMark)
        startupMark(phase);
}

void (*MainWindow::startupMark)(const char *phase) = nullptr;

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent), ui(new Ui_MainWindow)
{
    // The pages' style sheets name ten full-page pictures (1260 x 700, 3.5 MB
    // each decoded); with Qt's default 10 MB pixmap cache they are decoded
    // again for nearly every widget the sheets reach.
    if (QPixmapCache::cacheLimit() < kPictureCacheKiB)
        QPixmapCache::setCacheLimit(kPictureCacheKiB);
    // A settings file that cannot be read or written is told once; the box
    // opens after the timer slot or step that found it has returned.
    DataManager::setSettingsFailureHandler(
        [this](IniSettingsFile::Failure failure, const QString &path, const QString &why) {
            // A close or a scene action that waits says itself what failed.
            if (savingNotice)
                return;
            QMetaObject::invokeMethod(
                this, [this, failure, path, why] { warnSettingsFailure(failure, path, why); },
                Qt::QueuedConnection);
        });
    // A file read at last holds the user's settings, which the window
    // shows and the unit gets; after the step that read it has returned.
    DataManager::setSettingsReadAgainHandler([this](const QString &) {
        QMetaObject::invokeMethod(this, &MainWindow::showStoredSettings, Qt::QueuedConnection);
    });
    // The form: every object, text and by-name slot connection.
    kxSetupMainWindowForm(*ui, this);
    markPhase("form");
    findLineOutRows();
    findBypassWidgets();
    findRateLayoutWidgets();
    findStripPairs();
    // The window's own sheets go on before anything below polishes the
    // widgets (the size hint, the page and mode switches): set on a widget
    // not yet polished, a sheet is only kept, not applied.
    setFontforPixel();
    styleNameFieldsAndCredits();
    reportMissingObjects(QStringLiteral("strip value displays"));
    setFixedSize(sizeHint());

    setConnectCh1_2();
    setConnectCh3_4();
    setConnectCh5_6();
    setConnectCh7_8();
    setConnectCh9_10();
    setConnectSpdif1_2();
    setConnectAdat1_2();
    setConnectAdat3_4();
    setConnectAdat5_6();
    setConnectAdat7_8();
    setConnectMaster();
    setConnectEQ();
    setConnectCompressor();
    setConnectReverb();
    setConnectRename();

    // The status display enables the entry once a newer version is known.
    connect(ui->actionUpdate, &QAction::triggered, this, &MainWindow::doUpdate);
    ui->actionUpdate->setEnabled(false);

    connect(&timer1000ms, &QTimer::timeout, this, &MainWindow::timerInterrupt_1000ms);
    timer1000ms.start(1000);
    connect(&timer100ms, &QTimer::timeout, this, &MainWindow::timerInterrupt_100ms);
    timer100ms.start(100);

    lowCutReading.watch(ui->label_LowGainDisp, ui->pB_LowCutFilter);

    connect(ui->label_Compressor, &DrawCompressor::sig_changeColorComp, this,
            &MainWindow::slt_changeColorComp);

    connect(ui->actionClose, &QAction::triggered, this, &MainWindow::close);
    connect(ui->actionMinimize, &QAction::triggered, this, &MainWindow::showMinimized);
    connect(ui->actionSettings_Reset, &QAction::triggered, this, &MainWindow::delSettingsFile);

    // The unit's replies. Sender and receiver live on the GUI thread, so each
    // slot runs inside the emit; flags and enumerations arrive as u8.
    QKxDevice *device = &dm.device();
    connect(device, &QKxDevice::sig_recv_productname, this, &MainWindow::slt_RecvDeviceName);
    connect(device, &QKxDevice::sig_recv_version, this, &MainWindow::slt_RecvFirmVersion);
    connect(device, &QKxDevice::sig_recv_build, this, &MainWindow::slt_RecvFirmBuld);
    connect(device, &QKxDevice::sig_recv_clocklock, this, &MainWindow::slt_RecvDigitalInputStatus);
    connect(device, &QKxDevice::sig_recv_hz, this, &MainWindow::slt_RecvSampleRate);
    connect(device, &QKxDevice::sig_recv_dspmode, this, &MainWindow::slt_RecvOperatingMode);
    connect(device, &QKxDevice::sig_recv_clocksource, this, &MainWindow::slt_RecvClockSource);
    connect(device, &QKxDevice::sig_recv_meter, this, &MainWindow::slt_RecvLevelMeter);
    connect(device, &QKxDevice::sig_recv_grmeter, this, &MainWindow::slt_RecvGRMeter);

    markPhase("wiring");

    // From here to the output format the window shows what is stored and
    // stores it back.
    std::optional<DataManager::LoadingView> loading(std::in_place);
    // What panels that ended mid-write left beside the other settings files
    // (the live file's go with its first read, just below).
    DataManager::removeLeftoverTemporaries();
    // The stored page; the unset value selects none, so Mixer stays.
    ui->stackedWidget->setCurrentIndex(dm.getPanelIndex());

    slt_RecvOperatingMode(KXMSG_DSPMODE_AUDIO_INTERFACE);
    markPhase("modeload");
    initWindowView();
    markPhase("viewload");

    firmVer = 0;
    firmBld = 0;
    ui->label_IntDriverVersion->setText(dm.getSoftwareVersion());

    // The first status requests go out now, not a second later.
    timerInterrupt_1000ms();

    // Clock source, restored and sent. The window is in the audio-interface
    // layout here, where the internal rate is never offered; the first
    // present tick restores the rate where it applies.
    const QString clockSource = dm.getSampleClockSource();
    ui->cB_SampleClockSource->setCurrentText(clockSource);
    dm.notifySampleClockSource(clockSource);
    showInternalRateAvailable(false);
    if (clockSource == QLatin1String("INTERNAL"))
        greyDigitalInputStatus();

    const QString outputFormat = dm.getDigitalOutputFormat();
    ui->cB_DigitalOutput->setCurrentText(outputFormat);
    dm.notifyDigitalOutputFormat(outputFormat);
    loading.reset();

    // No rate band is known yet.
    doSelectDigitalInput(false);

    // The buffer size is not offered.
    ui->label_BufferSizeDisp->hide();
    ui->label_AudioPeformance->hide();
    ui->hS_BufferSize->hide();

    // Last: nothing the checker reports can reach a half-built window.
    createUpdateChecker();
    markPhase("constructed");
}

MainWindow::~MainWindow()
{
    DataManager::setSettingsFailureHandler(nullptr);
    DataManager::setSettingsReadAgainHandler(nullptr);
    DataManager::writeSettingsBack();
    {
        // Written for the platform; nothing reads it back at start.
        DataManager::storeWindowGeometry(saveGeometry());
        releaseUpdateChecker();
        delete ui;
        ui = nullptr;
    }
}

void MainWindow::mousePressEvent(QMouseEvent *) {}

// The user's changes are on the disk before the window goes, or the user
// chose to close without them ("Close Anyway" in the saving box or in the
// question): then nothing later tries again.
void MainWindow::closeEvent(QCloseEvent *event)
{
    closeUpdateNotices();
    QString reason;
    closingWithUnsavedSettings = true;
    // The way out: every flush from here to the end shares one patience,
    // given afresh when the user asks to try again.
    DataManager::beginExit();
    {
        const SavingShown saving(*this, true);
        while (!DataManager::writeSettingsBack(&reason) && DataManager::settingsChangesPending()) {
            if (savingNotice->closedAnyway() || !askRetrySavingSettings(reason)) {
                DataManager::giveUpUnsavedSettings(reason);
                break;
            }
            DataManager::beginExit(true);
        }
    }
    closingWithUnsavedSettings = false;
    event->accept();
}

MainWindow::SavingShown::SavingShown(MainWindow &window, bool closing)
    : m_window(window), m_outer(window.savingNotice)
{
    m_notice = std::make_unique<SavingNotice>(&window, closing);
    window.savingNotice = m_notice.get();
}

MainWindow::SavingShown::~SavingShown()
{
    m_window.savingNotice = m_outer;
}

bool MainWindow::askRetrySavingSettings(const QString &reason)
{
    QMessageBox box(QMessageBox::Warning, QString(), DataManager::settingsNotSavedText(reason),
                    QMessageBox::NoButton, this);
    box.setInformativeText(tr("The changes made since the settings were last saved are lost "
                              "if the panel closes now."));
    QPushButton *retry = box.addButton(tr("Retry"), QMessageBox::AcceptRole);
    box.addButton(tr("Close Anyway"), QMessageBox::DestructiveRole);
    // Escape and the box's own close button take the choice that loses nothing.
    box.setDefaultButton(retry);
    box.setEscapeButton(retry);
    box.exec();
    return box.clickedButton() == retry;
}

void MainWindow::warnSettingsFailure(IniSettingsFile::Failure failure, const QString &path,
                                     const QString &reason)
{
    // The window is closing or closed: its close asks, or asked, about what is unsaved.
    if (closingWithUnsavedSettings || !isVisible())
        return;
    const QString file = QDir::toNativeSeparators(path);
    if (failure == IniSettingsFile::Failure::NotRead) {
        warn(tr("The settings file %1 cannot be read: %2\nThe panel leaves it as it is and "
                "starts from its defaults; your changes are kept while the panel runs and saved "
                "into the file as soon as it can be read again.")
                 .arg(file, reason));
        return;
    }
    warn(tr("The settings could not be saved to %1: %2\nThey are kept while the panel runs and "
            "saved as soon as that works again.")
             .arg(file, reason));
}

// The strips' value displays get pixel sizes in place of the form's point
// sizes: 20 channel fader values, 10 linked fader values, the master fader and
// return values, 80 + 40 + 4 send values, 40 pan values (196 labels).
void MainWindow::setFontforPixel()
{
    QList<QLabel *> labels;
    for (const StripPair &pair : stripPairs) {
        for (const PairStrip &strip : pair.strip) {
            labels << strip.faderDisplay;
            for (QLabel *display : strip.sendDisplay)
                labels << display;
        }
        for (const PairChannel &channel : pair.channel)
            labels << channel.panDisplay[kMonoView];
        for (const PairChannel &channel : pair.channel)
            labels << channel.panDisplay[kLinkedView];
    }
    QStringList names;
    names << QStringLiteral("label_masterFaderDisplay")
          << QStringLiteral("label_SendDisplayReturn");
    for (const SendRow &send : kSends)
        names << QStringLiteral("label_Send%1DisplayMaster").arg(send.bus);

    for (const QString &name : qAsConst(names))
        labels << formObject<QLabel>(name);
    for (QLabel *label : qAsConst(labels)) {
        if (label)
            label->setStyleSheet(kValueDisplayStyle);
    }
    // The name fields' pixel-size sheet would be replaced by
    // styleNameFieldsAndCredits before anything is styled: they get their one
    // sheet there.
}

// The name fields' 15-pixel Arial sheet; the two credit lines kept moved
// down below the rear-panel picture, the driver credit hidden.
void MainWindow::styleNameFieldsAndCredits()
{
    setNameFieldStyle(kNameFieldStyle);
    for (QWidget *credit : {static_cast<QWidget *>(ui->label_Interface_App),
                            static_cast<QWidget *>(ui->label_Interface_Holm)})
        credit->move(credit->x(), credit->y() + kCreditShift);
    ui->label_Interface_Asio->hide();
}

// The twenty channel name fields, in channel order.
void MainWindow::setNameFieldStyle(const QString &style)
{
    for (int ch = 0; ch < kChannelCount; ++ch)
        stripPairs.channelAt(ch).nameField->setStyleSheet(style);
}

void MainWindow::reportMissingObjects(const QString &what)
{
    if (missingObjects.isEmpty())
        return;
    qWarning().noquote() << QStringLiteral("MainWindow: %1 of the %2 are not in the form (%3 ...)")
                                .arg(missingObjects.size())
                                .arg(what)
                                .arg(missingObjects.first());
    missingObjects.clear();
}
