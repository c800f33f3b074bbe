// Helpers shared by the strip tests: a fresh settings file, the device calls
// that a step caused, and picture comparison.
#pragma once

#include "datamanager.h"
#include "kxconstants.h"
#include "qkxdevice.h"

#include <QLabel>
#include <QMetaMethod>
#include <QMetaObject>
#include <QPixmap>
#include <QSettings>
#include <QStringList>

// Records every QKxDevice set_/request_ call ("set_fader 4 3 246") for the
// lifetime of the object.
class DeviceCalls
{
public:
    DeviceCalls()
    {
        QKxDevice::callLog = [this](const std::string &call) {
            lines << QString::fromStdString(call);
        };
    }
    ~DeviceCalls() { QKxDevice::callLog = nullptr; }
    DeviceCalls(const DeviceCalls &) = delete;
    DeviceCalls &operator=(const DeviceCalls &) = delete;

    // The calls whose name is name ("set_eq"), without the name.
    QStringList of(const QString &name) const
    {
        QStringList out;
        const QString prefix = name + QLatin1Char(' ');
        for (const QString &line : lines) {
            if (line.startsWith(prefix))
                out << line.mid(prefix.size());
        }
        return out;
    }
    void clear() { lines.clear(); }

    QStringList lines;
};

// Empties the live settings file (the test's own XDG_CONFIG_HOME).
inline void clearSettings()
{
    DataManager::writeSettingsBack();
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, FILE_NAME);
    settings.clear();
    settings.sync();
    DataManager::settingsFilesReplaced();
}

// Whether key exists in group of the live settings file.
inline bool isStored(const QString &group, const QString &key)
{
    DataManager::writeSettingsBack();
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, FILE_NAME);
    return settings.contains(group + QLatin1Char('/') + key);
}

// Whether label shows the embedded picture path (which must exist). A label
// on a page not shown yet may hold the picture's stand-in until the page
// shows (src/forms/latepagepictures.h): the very pixmap that loading the
// picture by the form's name (":/Resource/...") gives.
inline bool showsPicture(const QLabel *label, const QString &path)
{
    const QPixmap expected(path);
    const QPixmap shown = label->pixmap(Qt::ReturnByValue);
    if (expected.isNull() || shown.isNull())
        return false;
    const QString formName =
        path.startsWith(QLatin1String(":Resource/")) ? QLatin1String(":/") + path.mid(1) : path;
    return shown.cacheKey() == QPixmap(formName).cacheKey() ||
           shown.toImage() == expected.toImage();
}

// Signatures of the methods of kind that meta declares itself (not its
// bases'), in declaration order: "Faderknob_Pressed(QMouseEvent*)".
inline QStringList ownMethods(const QMetaObject &meta, QMetaMethod::MethodType kind)
{
    QStringList out;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod m = meta.method(i);
        if (m.methodType() == kind)
            out << QString::fromLatin1(m.methodSignature());
    }
    return out;
}
