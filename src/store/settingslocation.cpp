#include "settingslocation.h"

#include "kxconstants.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace SettingsLocation {

namespace {

// A file no program keeps: QSettings looks for it (and the organisation's
// file beside it) and finds nothing, and its path shows the user folder.
constexpr char kProbeOrganisation[] = ".kx-tova-settings-location";
constexpr char kProbeApplication[] = "probe";

QString userFolder()
{
    const QString probe = QSettings(QSettings::IniFormat, QSettings::UserScope,
                                    QLatin1String(kProbeOrganisation),
                                    QLatin1String(kProbeApplication))
                              .fileName();
    const QString tail = QStringLiteral("/%1/%2.ini")
                             .arg(QLatin1String(kProbeOrganisation),
                                  QLatin1String(kProbeApplication));
    return probe.endsWith(tail) ? probe.left(probe.size() - tail.size())
                                : QFileInfo(probe).dir().absolutePath() + QStringLiteral("/..");
}

} // namespace

QString iniFilePath(const QString &application)
{
    return QDir::cleanPath(QFileInfo(userFolder() + QLatin1Char('/') + FILE_DIR + QLatin1Char('/') +
                                     application + QStringLiteral(".ini"))
                               .absoluteFilePath());
}

} // namespace SettingsLocation
