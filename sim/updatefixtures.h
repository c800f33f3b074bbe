// Update information files for the update tests and the notice preview tool,
// built as the maker's server would publish them: this model's object under
// "Kx-Tova_version1" with the version numbers, the download addresses and the
// maker's message in the seven notice languages (keys as
// QLocale::languageToString names them).
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

struct InformationFixture {
    int softwareMajor = 2;
    int softwareMinor = 10;
    int firmwareMajor = 1;
    int firmwareMinor = 10;
    QString softwareUrlEn;
    QString softwareUrlJa;
    QString firmwareUrlEn;
    QString firmwareUrlJa;
    QJsonObject messages = sevenLanguageMessages();

    // The object under this model's key.
    QJsonObject modelObject() const;
    // A whole file: {"Kx-Tova_version1": modelObject()}.
    QByteArray file() const;

    // The seven language names the fixtures carry a message for, in the
    // notice texts' order (English, French, Spanish, German, Italian,
    // Japanese, Chinese).
    static QStringList languageNames();
    // A locale of each of those languages, in the same order.
    static QList<QLocale> languageLocales();
    // A short HTML message per language, each naming its language.
    static QJsonObject sevenLanguageMessages();
    // The key of this model's object.
    static QString modelKey() { return QStringLiteral("Kx-Tova_version1"); }
};

// Zip archives written byte by byte, so that a test can make one that holds
// very many entries or understates the size its data inflate to.
struct ZipEntry {
    QString name;
    QByteArray data;
    bool deflate = false;
    // The unpacked size the archive states for the entry, in its local
    // header and its central directory; -1: the true size.
    qint64 declaredSize = -1;
};

// A single-part zip of the entries, in order, regular files with mode 0644.
QByteArray buildZip(const QList<ZipEntry> &entries);
