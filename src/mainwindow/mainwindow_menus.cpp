// Menu actions: the settings reset, "Save into the unit", "- Update", the
// licence text and the maker's product and FAQ pages.
#include "mainwindow.h"

#include "datamanager.h"
#include "kxaddresses.h"
#include "kxconstants.h"
#include "ui_mainwindow.h"
#include "updatesoftware.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Pages of the maker's site, appended to the site's base address.
constexpr char kProductPage[] = "/product/kx-tova/top";
constexpr char kFaqPage[] = "/product/kx-tova/faqs";

const QString kLicenseResource = QStringLiteral(":/Resource/LICENSE.txt");
constexpr int kLicenseWidth = 650; // pixels
constexpr int kLicenseHeight = 400;

} // namespace

bool MainWindow::confirmInitialize(const QString &question)
{
    QMessageBox box;
    box.setText(question);
    box.setInformativeText(tr("Are you sure?"));
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

// Help > "- Update": forgets the versions the user asked not to be told of
// again and runs the panel update check, which shows its notice when a newer
// version is known. The one-second tick enables the entry again.
void MainWindow::doUpdate()
{
    ui->actionUpdate->setEnabled(false);
    if (updateSoftware)
        updateSoftware->checkAgainFromUpdateEntry();
}

// View > Initialize: after asking, the settings file is deleted and the whole
// view loaded (and sent) from the store's defaults with nothing selected. The
// Interface page's boxes, the page shown, the mode and the rate layout stay.
// A file that cannot be deleted leaves everything as it was, with a warning.
void MainWindow::delSettingsFile()
{
    if (!confirmInitialize(
            tr("This operation initializes MIXER Panel & OUTPUT SETTING Panel parameters.")))
        return;
    // A missing file is no error; a link to the file stays. A file that
    // cannot go stays shown as it is.
    QString why;
    DataManager::FileStep step;
    {
        SavingShown saving(*this, false);
        DataManager::writeSettingsBack(nullptr, saving.patience());
        step = DataManager::removeSettingsFile(
            FILE_NAME, &why, saving.patience(),
            toldWhenLanded([this](bool done, const QString &late) {
                settingsInitializedLate(done, late);
            }));
    }
    switch (step) {
    case DataManager::FileStep::Done:
        showInitializedSettings();
        break;
    case DataManager::FileStep::UnderWay:
        warn(tr("The settings are still being initialized: the disk did not answer in time. You "
                "are told when it is done."));
        break;
    case DataManager::FileStep::NotDone:
        warn(tr("The settings could not be initialized; they are kept as they are.") +
             QLatin1Char('\n') + why);
        break;
    }
}

void MainWindow::settingsInitializedLate(bool done, const QString &why)
{
    if (!done) {
        warn(tr("The settings could not be initialized; they are kept as they are.") +
             QLatin1Char('\n') + why);
        return;
    }
    showInitializedSettings();
    QMessageBox::information(this, QString(), tr("The settings have been initialized."),
                             QMessageBox::Ok);
}

void MainWindow::showInitializedSettings()
{
    // The current selection's strip and select button, for the undo below.
    getSelectedCh();
    channelControl.initSelectedChannel();
    initWindowView();
    // The editors show the defaults of the (now empty) selection.
    loadEqCompParam(ChannelControl::selectedCh);
    ui->label_Compressor->repaint();
    ui->label_Equalizer->repaint();
}

// The unit stores its current settings in its own memory; nothing more.
void MainWindow::on_actionSaveIntoTheUnit_triggered()
{
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, QString(),
        tr("Save mixer settings?<p>Current Mixer Configuration and levels will be saved into the "
           "unit."),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer == QMessageBox::Ok)
        dm.notifySaveIntoTheUnit();
}

// The licence notices of the libraries the build uses, read afresh each
// time, shown as plain text without their form feeds.
void MainWindow::on_actionLicense_triggered()
{
    QFile file(kLicenseResource);
    if (!file.open(QIODevice::ReadOnly)) {
        QMessageBox::warning(this, tr("File Missing!"),
                             tr("There is a possibility that the file has been moved or deleted."),
                             QMessageBox::Ok);
        return;
    }
    QString text = QString::fromUtf8(file.readAll());
    text.remove(QChar(0x0C));

    QDialog dialog(nullptr);
    dialog.setWindowTitle(tr("License Information"));
    dialog.setFixedSize(kLicenseWidth, kLicenseHeight);
    auto *layout = new QVBoxLayout(&dialog);
    auto *browser = new QTextBrowser(&dialog);
    browser->setPlainText(text);
    layout->addWidget(browser);
    dialog.exec();
}

void MainWindow::on_actionProduct_Information_triggered()
{
    openHelpPage(kProductPage);
}

void MainWindow::on_actionFAQs_triggered()
{
    openHelpPage(kFaqPage);
}

// Japanese-language site for a Japanese default locale, the international one
// otherwise; the base's trailing "/" is dropped before the page's path. The
// browser is started by the panel's link handler (WebLinkOpener).
void MainWindow::openHelpPage(const char *path)
{
    const bool japanese = QLocale().language() == QLocale::Japanese;
    QString base = QString::fromUtf8(japanese ? KX_SITE_JAPANESE : KX_SITE_INTERNATIONAL);
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    QDesktopServices::openUrl(QUrl(base + QLatin1String(path)));
}
