/*
 * Makes deep copies of the byte arrays, texts, variants, entry maps and write requests that pass
 * to and from the settings writer. Each composite copy is built through the simpler overloads, so
 * every text and byte block inside it is allocated fresh.
 */
#include "owncopy.h"

#include <QStringList>

namespace SettingsDisk {

QByteArray ownCopy(const QByteArray &bytes)
{
    // Building from a raw pointer and size allocates a new block; a plain copy would only add a
    // reference to the source's block.
    return QByteArray(bytes.constData(), bytes.size());
}

QString ownCopy(const QString &text)
{
    return QString(text.unicode(), text.size());
}

QVariant ownCopy(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::QString:
        return ownCopy(value.toString());
    case QMetaType::QByteArray:
        return ownCopy(value.toByteArray());
    case QMetaType::QStringList: {
        QStringList texts;
        for (const QString &text : value.toStringList())
            texts << ownCopy(text);
        return texts;
    }
    default:
        return value;
    }
}

IniFile::Entries ownCopy(const IniFile::Entries &entries)
{
    IniFile::Entries copy;
    copy.reserve(entries.size());
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        copy.insert(ownCopy(it.key()), ownCopy(it.value()));
    return copy;
}

WriteRequest ownCopy(const WriteRequest &request)
{
    // A plain copy first carries over the fields that hold no text (holding, known, wait limits);
    // each text-bearing member is then replaced by its own copy.
    WriteRequest copy = request;
    copy.path = ownCopy(request.path);
    copy.changes.strong = ownCopy(request.changes.strong);
    copy.changes.weak = ownCopy(request.changes.weak);
    copy.base = ownCopy(request.base);
    return copy;
}

} // namespace SettingsDisk
