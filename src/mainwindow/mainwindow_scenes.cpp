// Scene memories: ten whole copies of the live settings file (slot files
// Kx-Tova_sm1.ini .. Kx-Tova_sm10.ini beside it), their names in the
// scene-name file, shown as the titles of the ten "SceneMemory" submenus.
//
// A copy never loses its destination: the store's writer reads the source
// whole and replaces the destination in one step under its lock, with every
// write checked, so a missing or unreadable source or a failed write (a full
// disk, a file size limit) leaves the earlier scene, or the live settings, as
// they were, and the user is told.
#include "mainwindow.h"

#include "datamanager.h"
#include "kxconstants.h"
#include "scenememorydialog.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QMenu>
#include <QMessageBox>


namespace {

constexpr int kSceneCount = 10;

QString sceneKey(int scene)
{
    return QStringLiteral("SceneMemory%1").arg(scene);
}

} // namespace

void MainWindow::saveSceneMemory(uint8_t scene)
{
    // The copy takes what the store holds.
    QString why;
    DataManager::FileStep step = DataManager::FileStep::NotDone;
    {
        SavingShown saving(*this, false);
        if (DataManager::writeSettingsBack(&why, saving.patience()))
            step = DataManager::copySettingsFile(
                settingFile[0], settingFile[scene], &why, saving.patience(),
                toldWhenLanded([this, scene](bool done, const QString &late) {
                    sceneSavedLate(scene, done, late);
                }));
    }
    if (step == DataManager::FileStep::UnderWay)
        warn(tr("SceneMemory%1 is still being saved: the disk did not answer in time. You are "
                "told when it is done.")
                 .arg(scene));
    else if (step == DataManager::FileStep::NotDone)
        warn(tr("SceneMemory%1 could not be saved; it keeps what it held.").arg(scene) +
             QLatin1Char('\n') + why);
}

void MainWindow::sceneSavedLate(int scene, bool done, const QString &why)
{
    if (done)
        QMessageBox::information(this, QString(), tr("SceneMemory%1 has been saved.").arg(scene),
                                 QMessageBox::Ok);
    else
        warn(tr("SceneMemory%1 could not be saved; it keeps what it held.").arg(scene) +
             QLatin1Char('\n') + why);
}

// The view is reloaded from the scene only when it replaced the live file.
void MainWindow::loadSceneMemory(uint8_t scene)
{
    if (!QFileInfo::exists(DataManager::settingsFilePath(settingFile[scene]))) {
        QMessageBox::information(this, QString(), tr("This scene memory does not exist."),
                                 QMessageBox::Ok);
        return;
    }
    // Whatever is unwritten goes first, so no late write-back can overwrite
    // the scene; what cannot be written stops the load, which would lose it.
    QString why;
    DataManager::FileStep step = DataManager::FileStep::NotDone;
    {
        SavingShown saving(*this, false);
        if (DataManager::writeSettingsBack(&why, saving.patience()))
            step = DataManager::copySettingsFile(
                settingFile[scene], settingFile[0], &why, saving.patience(),
                toldWhenLanded([this, scene](bool done, const QString &late) {
                    sceneLoadedLate(scene, done, late);
                }));
    }
    switch (step) {
    case DataManager::FileStep::Done:
        showLoadedScene();
        break;
    case DataManager::FileStep::UnderWay:
        warn(tr("SceneMemory%1 is still being loaded: the disk did not answer in time. Its "
                "settings are shown when it is done.")
                 .arg(scene));
        break;
    case DataManager::FileStep::NotDone:
        warn(tr("SceneMemory%1 could not be loaded; the current settings are kept.").arg(scene) +
             QLatin1Char('\n') + why);
        break;
    }
}

void MainWindow::sceneLoadedLate(int scene, bool done, const QString &why)
{
    if (!done) {
        warn(tr("SceneMemory%1 could not be loaded; the current settings are kept.").arg(scene) +
             QLatin1Char('\n') + why);
        return;
    }
    showLoadedScene();
    QMessageBox::information(this, QString(), tr("SceneMemory%1 has been loaded.").arg(scene),
                             QMessageBox::Ok);
}

void MainWindow::showLoadedScene()
{
    // The selection stays, "none" included.
    initWindowView();
    // The selected strip's values from the scene.
    loadEqCompParam(ChannelControl::selectedCh);
    ui->label_Compressor->repaint();
    ui->label_Equalizer->repaint();
}

MainWindow::LandedStep MainWindow::toldWhenLanded(LandedStep tell)
{
    return [window = QPointer<MainWindow>(this), tell = std::move(tell)](bool done,
                                                                           const QString &why) {
        if (window)
            QMetaObject::invokeMethod(
                window.data(), [tell, done, why] { tell(done, why); }, Qt::QueuedConnection);
    };
}

// The dialog lives on the stack: nothing keeps it after the answer.
void MainWindow::setSceneMemoryTitle(const QString &key)
{
    QMenu *menu = findChild<QMenu *>(QStringLiteral("menu") + key);
    SceneMemoryDialog dialog(nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The store keeps the title as the menu shows it (no control characters).
    dm.notifySceneMemoryName(key, dialog.getSceneMemoryText());
    if (menu)
        menu->setTitle(dm.getSceneMemoryName(key));
}

// An unnamed scene shows its key, which is also the form's title.
void MainWindow::loadSceneName()
{
    for (int scene = 1; scene <= kSceneCount; ++scene) {
        if (QMenu *menu = findChild<QMenu *>(QStringLiteral("menu") + sceneKey(scene)))
            menu->setTitle(dm.getSceneMemoryName(sceneKey(scene)));
    }
}

// The names and the ten slot files are removed (where a link stands for one,
// the file it leads to; the link stays), then the titles reloaded; success
// is reported only when every file is gone. The live settings, the view and
// the unit are not touched.
void MainWindow::on_actionInitialize_Memory_triggered()
{
    if (!confirmInitialize(tr("This operation initializes ALL Scene Memories.")))
        return;
    // The steps share one patience: once the disk has not answered, those
    // not begun are called off and named as left; at most the one on the
    // writer then is under way.
    QStringList left;
    QString underWay;
    {
        SavingShown saving(*this, false);
        DataManager::writeSettingsBack(nullptr, saving.patience());
        QStringList applications{SCENE_FILE_NAME};
        for (int scene = 1; scene <= kSceneCount; ++scene)
            applications << settingFile[scene];
        for (const QString &application : qAsConst(applications)) {
            const QString file =
                QDir::toNativeSeparators(DataManager::settingsFilePath(application));
            QString why;
            const DataManager::FileStep step = DataManager::removeSettingsFile(
                application, &why, saving.patience(),
                toldWhenLanded([this, file](bool done, const QString &late) {
                    sceneFileRemovedLate(file, done, late);
                }));
            if (step == DataManager::FileStep::NotDone)
                left << why;
            else if (step == DataManager::FileStep::UnderWay)
                underWay = file;
        }
    }
    loadSceneName();
    if (left.isEmpty() && underWay.isEmpty()) {
        QMessageBox::information(this, QString(), tr("Scene Memory file has been initialized."),
                                 QMessageBox::Ok);
        return;
    }
    QStringList lines;
    if (!left.isEmpty())
        lines << tr("Scene Memory file could not be initialized completely. These files are "
                    "left:")
              << left;
    if (!underWay.isEmpty())
        lines <<
                tr("%1 is still being removed: the disk did not answer in time. You are told "
                   "when it is done.")
                    .arg(underWay);
    warn(lines.join(QLatin1Char('\n')));
}

void MainWindow::sceneFileRemovedLate(const QString &file, bool done, const QString &why)
{
    loadSceneName();
    if (done)
        QMessageBox::information(this, QString(), tr("%1 has been removed.").arg(file),
                                 QMessageBox::Ok);
    else
        warn(why);
}
