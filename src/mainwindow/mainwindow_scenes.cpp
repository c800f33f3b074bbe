// Scene memories: ten whole copies of the live settings file (slot files
// Kx-Tova_sm1.ini .. Kx-Tova_sm10.ini beside it), their names in the
// scene-name file, shown as the titles of the ten "SceneMemory" submenus.
//
// A copy never loses its destination: the source is read whole and the
// destination replaced in one step (QSaveFile), so a missing or unreadable
// source or a failed write leaves the earlier scene, or the live settings,
// as they were, and the user is told.
#include "mainwindow.h"

#include "datamanager.h"
#include "kxconstants.h"
#include "scenememorydialog.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QSaveFile>
#include <QSettings>

namespace {

constexpr int kSceneCount = 10;

QString sceneKey(int scene)
{
    return QStringLiteral("SceneMemory%1").arg(scene);
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Replaces destination by the whole content of source; an empty text on
// success, else why it failed (destination untouched).
QString replaceWholeFile(const QString &source, const QString &destination)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return QObject::tr("%1 cannot be read: %2").arg(shown(source), in.errorString());
    const QByteArray content = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return QObject::tr("%1 cannot be read: %2").arg(shown(source), in.errorString());

    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size()) {
        out.cancelWriting();
        return QObject::tr("%1 cannot be written: %2").arg(shown(destination), out.errorString());
    }
    if (!out.commit())
        return QObject::tr("%1 cannot be written: %2").arg(shown(destination), out.errorString());
    return QString();
}

// Removes path; a file that is not there counts as removed.
bool removeFile(const QString &path)
{
    QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    return QFile::remove(path);
}

} // namespace

QString MainWindow::iniFilePath(const QString &application)
{
    // Only the path is wanted: nothing is read or written through it.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, application).fileName();
}

void MainWindow::saveSceneMemory(uint8_t scene)
{
    const QString live = iniFilePath(settingFile[0]);
    const QString slot = iniFilePath(settingFile[scene]);
    // The copy takes what the store holds.
    QString why;
    if (DataManager::writeSettingsBack(&why))
        why = replaceWholeFile(live, slot);
    if (!why.isEmpty())
        warn(tr("SceneMemory%1 could not be saved; it keeps what it held.").arg(scene) +
             QLatin1Char('\n') + why);
}

// The view is reloaded from the scene only when it replaced the live file.
void MainWindow::loadSceneMemory(uint8_t scene)
{
    const QString slot = iniFilePath(settingFile[scene]);
    const QString live = iniFilePath(settingFile[0]);
    if (!QFileInfo::exists(slot)) {
        QMessageBox::information(this, QString(), tr("This scene memory does not exist."),
                                 QMessageBox::Ok);
        return;
    }
    // Whatever is unwritten goes first, so no late write-back can overwrite the scene.
    DataManager::writeSettingsBack();
    const QString why = replaceWholeFile(slot, live);
    if (!why.isEmpty()) {
        warn(tr("SceneMemory%1 could not be loaded; the current settings are kept.").arg(scene) +
             QLatin1Char('\n') + why);
        return;
    }
    DataManager::settingsFileReplaced(FILE_NAME);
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

// The names and the ten slot files are removed, then the titles reloaded;
// success is reported only when every file is gone. The live settings, the
// view and the unit are not touched.
void MainWindow::on_actionInitialize_Memory_triggered()
{
    if (!confirmInitialize(tr("This operation initializes ALL Scene Memories.")))
        return;
    DataManager::writeSettingsBack();
    QStringList left;
    QStringList files{DataManager::settingsFileTarget(SCENE_FILE_NAME)};
    for (int scene = 1; scene <= kSceneCount; ++scene)
        files << iniFilePath(settingFile[scene]);
    for (const QString &file : qAsConst(files)) {
        if (!removeFile(file))
            left << shown(file);
    }
    DataManager::settingsFileReplaced(SCENE_FILE_NAME);
    loadSceneName();
    if (left.isEmpty()) {
        QMessageBox::information(this, QString(), tr("Scene Memory file has been initialized."),
                                 QMessageBox::Ok);
    } else {
        warn(tr("Scene Memory file could not be initialized completely. These files are left:") +
             QLatin1Char('\n') + left.join(QLatin1Char('\n')));
    }
}
