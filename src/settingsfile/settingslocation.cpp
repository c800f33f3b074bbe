/*
 * Finds where a settings file lies by asking QSettings for the path of a probe file that no
 * program keeps. The probe's own organisation and application tail is cut off to get the user
 * folder, and the requested names are added back onto it.
 */
#include "settingslocation.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace SettingsLocation {

namespace {

// A file no program keeps: QSettings looks for it (and the organisation's
// file beside it) and finds nothing, and its path shows the user folder.
constexpr char kProbeOrganisation[] = ".kx-tova-settings-location";
constexpr char kProbeApplication[] = "probe";

QString userFolder(QSettings::Format format)
{
    const QString probe = QSettings(format, QSettings::UserScope,
                                    QLatin1String(kProbeOrganisation),
                                    QLatin1String(kProbeApplication))
                              .fileName();
    // For example, a probe path "/x/.config/<probe org>/probe.ini" gives the tail "/<probe
    // org>/probe.ini" and the folder "/x/.config".
    const QString tail = QStringLiteral("/%1/%2.%3")
                             .arg(QLatin1String(kProbeOrganisation),
                                  QLatin1String(kProbeApplication),
                                  QFileInfo(probe).suffix());
    // When the path does not end in that tail, the folder falls back to one level above the probe
    // file's folder.
    return probe.endsWith(tail) ? probe.left(probe.size() - tail.size())
                                : QFileInfo(probe).dir().absolutePath() + QStringLiteral("/..");
}

QString filePath(QSettings::Format format, const QString &organisation, const QString &application,
                 const char *suffix)
{
    // cleanPath folds the fallback's "/.." and any doubled separators into a plain absolute path.
    return QDir::cleanPath(QFileInfo(userFolder(format) + QLatin1Char('/') + organisation +
                                     QLatin1Char('/') + application + QLatin1String(suffix))
                               .absoluteFilePath());
}

} // namespace

QString iniFilePath(const QString &organisation, const QString &application)
{
    return filePath(QSettings::IniFormat, organisation, application, ".ini");
}

QString nativeFilePath(const QString &organisation, const QString &application)
{
    return filePath(QSettings::NativeFormat, organisation, application, ".conf");
}

} // namespace SettingsLocation
