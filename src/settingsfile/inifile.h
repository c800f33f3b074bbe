// The text of the panel's settings files: Qt's INI format with UTF-8 texts,
// read and written here so that the store can keep a file in memory and
// write it itself (atomically, with the system's reason when that fails).
//
// Reading gives what QSettings (INI format, codec "UTF-8") gives for the same
// bytes; writing gives the bytes QSettings writes for the same values
// (sections by name, keys by name within each). One difference: a character
// outside the Basic Multilingual Plane is written as its UTF-8 sequence,
// where QSettings drops it.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

class IniFile
{
public:
    // Values by "Group/key" (a key before any group has no "Group/"), as
    // reading the file gives them (a text for each of the store's values).
    using Entries = QHash<QString, QVariant>;

    // The entries of an INI text. A later duplicate of a key replaces its
    // value; lines that are not "key=value" are skipped.
    static Entries parse(const QByteArray &text);

    static QByteArray serialize(const Entries &entries);

    // What reading back the written value gives: an int or bool becomes its text.
    static QVariant stored(const QVariant &value);

    // The value as it stands after "key=" in the file.
    static QByteArray valueText(const QVariant &value);
};
