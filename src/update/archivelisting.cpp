#include "archivelisting.h"

#include <QByteArray>
#include <QFile>

#include <limits>

namespace {

// Record signatures and fixed sizes of the zip format (bytes).
constexpr quint32 kEndSignature = 0x06054b50;
constexpr quint32 kZip64LocatorSignature = 0x07064b50;
constexpr quint32 kZip64EndSignature = 0x06064b50;
constexpr quint32 kEntrySignature = 0x02014b50;
constexpr qint64 kEndBytes = 22;
constexpr qint64 kZip64LocatorBytes = 20;
constexpr qint64 kZip64EndBytes = 56;
constexpr qint64 kEntryBytes = 46;
constexpr qint64 kLongestComment = 0xffff;
// The extra field that carries 64-bit sizes.
constexpr quint16 kZip64ExtraId = 0x0001;
// Sizes add up to at most this, far above every bound and far from overflow.
constexpr qint64 kSaturatedBytes = std::numeric_limits<qint64>::max() / 4;

quint64 little(const QByteArray &bytes, int offset, int width)
{
    quint64 value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes.at(offset + i));
    return value;
}

bool readAt(QFile &file, qint64 offset, qint64 length, QByteArray *bytes)
{
    if (offset < 0 || !file.seek(offset))
        return false;
    *bytes = file.read(length);
    return bytes->size() == length;
}

// The declared unpacked size of the central directory entry whose fixed
// part is entry and whose extra fields are extra; -1 when a 64-bit size is
// announced but missing.
qint64 entrySize(const QByteArray &entry, const QByteArray &extra)
{
    const quint64 size = little(entry, 24, 4);
    if (size != 0xffffffffu)
        return qint64(size);
    // The 64-bit unpacked size is the first value of its extra field.
    for (int at = 0; at + 4 <= extra.size();) {
        const quint16 id = quint16(little(extra, at, 2));
        const int length = int(little(extra, at + 2, 2));
        if (id == kZip64ExtraId && length >= 8 && at + 12 <= extra.size())
            return qint64(qMin<quint64>(little(extra, at + 4, 8), quint64(kSaturatedBytes)));
        at += 4 + length;
    }
    return -1;
}

} // namespace

ArchiveListing ArchiveListing::read(const QString &path, qint64 maxEntries)
{
    ArchiveListing listing;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return listing;
    const qint64 fileSize = file.size();

    // The end record: the last signature whose comment fits the file.
    const qint64 tailStart = qMax<qint64>(0, fileSize - kEndBytes - kLongestComment);
    QByteArray tail;
    if (!readAt(file, tailStart, fileSize - tailStart, &tail))
        return listing;
    int end = -1;
    for (int at = tail.size() - int(kEndBytes); at >= 0; --at) {
        if (little(tail, at, 4) == kEndSignature &&
            at + kEndBytes + qint64(little(tail, at + 20, 2)) <= tail.size()) {
            end = at;
            break;
        }
    }
    if (end < 0)
        return listing;
    const qint64 endOffset = tailStart + end;
    // One part only: this disk is the first and holds every entry.
    if (little(tail, end + 4, 2) != 0 || little(tail, end + 6, 2) != 0 ||
        little(tail, end + 8, 2) != little(tail, end + 10, 2))
        return listing;
    quint64 declaredEntries = little(tail, end + 10, 2);
    quint64 directoryBytes = little(tail, end + 12, 4);
    qint64 directoryEnd = endOffset;

    if (declaredEntries == 0xffff || directoryBytes == 0xffffffffu ||
        little(tail, end + 16, 4) == 0xffffffffu) {
        // ZIP64: the locator right before the end record names the 64-bit
        // end record.
        QByteArray locator;
        QByteArray record;
        if (!readAt(file, endOffset - kZip64LocatorBytes, kZip64LocatorBytes, &locator) ||
            little(locator, 0, 4) != kZip64LocatorSignature || little(locator, 16, 4) > 1)
            return listing;
        const quint64 recordOffset = little(locator, 8, 8);
        if (recordOffset > quint64(endOffset) ||
            !readAt(file, qint64(recordOffset), kZip64EndBytes, &record) ||
            little(record, 0, 4) != kZip64EndSignature || little(record, 16, 4) != 0 ||
            little(record, 20, 4) != 0 || little(record, 24, 8) != little(record, 32, 8))
            return listing;
        declaredEntries = little(record, 32, 8);
        directoryBytes = little(record, 40, 8);
        directoryEnd = qint64(recordOffset);
    }
    if (declaredEntries > quint64(maxEntries)) {
        listing.entries = maxEntries + 1;
        return listing;
    }
    // The directory lies right before its end record (data put in front of
    // the archive shifts the recorded offset, not this).
    if (directoryBytes > quint64(directoryEnd))
        return listing;
    qint64 at = directoryEnd - qint64(directoryBytes);
    if (!file.seek(at))
        return listing;

    while (at < directoryEnd) {
        const QByteArray entry = file.read(kEntryBytes);
        if (entry.size() != kEntryBytes || little(entry, 0, 4) != kEntrySignature)
            return listing;
        const qint64 nameBytes = qint64(little(entry, 28, 2));
        const qint64 extraBytes = qint64(little(entry, 30, 2));
        const qint64 commentBytes = qint64(little(entry, 32, 2));
        if (file.skip(nameBytes) != nameBytes)
            return listing;
        const QByteArray extra = file.read(extraBytes);
        if (extra.size() != extraBytes || file.skip(commentBytes) != commentBytes)
            return listing;
        const qint64 size = entrySize(entry, extra);
        if (size < 0)
            return listing;
        if (++listing.entries > maxEntries)
            return listing;
        listing.totalBytes = qMin(listing.totalBytes + size, kSaturatedBytes);
        listing.largestEntry = qMax(listing.largestEntry, size);
        at += kEntryBytes + nameBytes + extraBytes + commentBytes;
    }
    listing.readable = at == directoryEnd && quint64(listing.entries) == declaredEntries;
    return listing;
}
