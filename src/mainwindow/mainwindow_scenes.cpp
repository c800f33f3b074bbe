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

#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

#include <optional>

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
    bool saved;
    {
        const SavingShown saving(*this, false);
        saved = DataManager::writeSettingsBack(&why) &&
                DataManager::copySettingsFile(settingFile[0], settingFile[scene], &why);
    }
    if (!saved)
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
    // Whatever is unwritten goes first, so no late write-back can overwrite the scene.
    std::optional<SavingShown> saving(std::in_place, *this, false);
    DataManager::writeSettingsBack();
    QString why;
    const bool loaded = DataManager::copySettingsFile(settingFile[scene], settingFile[0], &why);
    saving.reset();
    if (!loaded) {
        warn(tr("SceneMemory%1 could not be loaded; the current settings are kept.").arg(scene) +
             QLatin1Char('\n') + why);
        return;
    }
    // The selection stays, "none" included.
    initWindowView();
    // The selected strip's values from the scene.
    loadEqCompParam(ChannelControl::selectedCh);
    ui->label_Compressor->repaint();
    ui->label_Equalizer->repaint();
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
    QStringList left;
    {
        const SavingShown saving(*this, false);
        DataManager::writeSettingsBack();
        QStringList applications{SCENE_FILE_NAME};
        for (int scene = 1; scene <= kSceneCount; ++scene)
            applications << settingFile[scene];
        for (const QString &application : qAsConst(applications)) {
            QString why;
            if (!DataManager::removeSettingsFile(application, &why))
                left << why;
        }
    }
    loadSceneName();
    if (left.isEmpty()) {
        QMessageBox::information(this, QString(), tr("Scene Memory file has been initialized."),
                                 QMessageBox::Ok);
    } else {
        warn(tr("Scene Memory file could not be initialized completely. These files are left:") +
             QLatin1Char('\n') + left.join(QLatin1Char('\n')));
    }
}
