// Where settings files lie: the path QSettings gives a file of INI format,
// user scope, of an organisation and application (a moved location,
// QSettings::setPath, included), found without reading any of them. A
// QSettings object reads its file as it is made, so asking one for its path
// would read the settings file on the GUI thread, and hang on a FIFO there.
#pragma once

#include <QString>

namespace SettingsLocation {

// The file of application ("Kx-Tova_Setting", "/Kx-Tova_sm1", ...) of
// organisation, with the ".ini" suffix, as an absolute, clean path.
QString iniFilePath(const QString &organisation, const QString &application);
// The native QSettings file of application (on Linux "<application>.conf"
// in the same folder, unless QSettings::setPath moved the native location).
QString nativeFilePath(const QString &organisation, const QString &application);

} // namespace SettingsLocation
