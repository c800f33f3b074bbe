// Copies that share no data block with their source, for what passes
// between the GUI thread and the settings writer: each side then frees only
// blocks it alone holds. Qt's implicitly shared data counts its references
// partly inside Qt's own library, where ThreadSanitizer sees nothing, so a
// block the two threads share looks raced when the second one frees it; a
// few bytes of path and value are not worth sharing across threads anyway.
// The writer's jobs capture their data as such copies (paths, requests), and
// what comes back from the writer (an outcome's entries, a fate's reason)
// is one.
#pragma once

#include "settingsdisk.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace SettingsDisk {

QByteArray ownCopy(const QByteArray &bytes);
QString ownCopy(const QString &text);
// Texts, bytes and text lists copied whole; any other value as it is (the
// store keeps texts).
QVariant ownCopy(const QVariant &value);
IniFile::Entries ownCopy(const IniFile::Entries &entries);
WriteRequest ownCopy(const WriteRequest &request);

} // namespace SettingsDisk
