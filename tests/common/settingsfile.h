// The live settings file of a window test (the test's own XDG_CONFIG_HOME):
// its path, the bytes of it and of its neighbours, and its values by group
// and key, read and written through QSettings as the store does (INI, UTF-8).
// Each read writes the store's unwritten values first; each write tells the
// store the file changed.
#pragma once

#include "datamanager.h"
#include "kxconstants.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>

namespace SettingsFile {

inline QString livePath()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, FILE_NAME).fileName();
}

// The bytes of a file (the store's unwritten values written first); empty
// when it cannot be read.
inline QByteArray bytesOf(const QString &path)
{
    DataManager::writeSettingsBack();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes a file whole, the store following; false when it could not be.
inline bool writeBytes(const QString &path, const QByteArray &content)
{
    DataManager::writeSettingsBack();
    QFile file(path);
    const bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                    file.write(content) == content.size();
    file.close();
    DataManager::settingsFilesReplaced();
    return ok;
}

// A value of the live file by "Group/Key"; invalid when missing.
inline QVariant stored(const QString &key)
{
    DataManager::writeSettingsBack();
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, FILE_NAME);
    settings.setIniCodec("UTF-8");
    return settings.value(key);
}
inline QVariant stored(const QString &group, const QString &key)
{
    return stored(group + QLatin1Char('/') + key);
}

// A file of the panel's folder, beside the live settings file.
inline QString besideLive(const QString &name)
{
    return QFileInfo(livePath()).dir().filePath(name);
}
inline QString sceneSlotPath(int scene)
{
    return besideLive(QStringLiteral("Kx-Tova_sm%1.ini").arg(scene));
}
inline QString sceneNamesPath()
{
    return besideLive(QStringLiteral("Kx-Tova_SceneMemory.ini"));
}

// Removes what a scene test may leave: the ten slot files, the scene-name
// file and a directory put in any of their places or in the live file's.
inline void removeSceneFiles()
{
    DataManager::writeSettingsBack();
    QStringList paths{sceneNamesPath(), livePath()};
    for (int scene = 1; scene <= 10; ++scene)
        paths << sceneSlotPath(scene);
    for (const QString &path : qAsConst(paths)) {
        if (QFileInfo(path).isDir())
            QDir(path).removeRecursively();
        else if (path != livePath())
            QFile::remove(path);
    }
    DataManager::settingsFilesReplaced();
}

inline void store(const QString &key, const QVariant &value)
{
    DataManager::writeSettingsBack();
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, FILE_NAME);
    settings.setIniCodec("UTF-8");
    settings.setValue(key, value);
    settings.sync();
    DataManager::settingsFilesReplaced();
}
inline void store(const QString &group, const QString &key, const QVariant &value)
{
    store(group + QLatin1Char('/') + key, value);
}

} // namespace SettingsFile
