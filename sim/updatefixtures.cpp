/*
 * Builds fixtures for update-check tests: an information file holding one model's versions,
 * download URLs and messages, and a ZIP archive assembled byte by byte. buildZip writes each
 * entry's local header and data into the archive while collecting the matching central-directory
 * record. It then appends that directory and the end record that locates it. Entries are either
 * stored or deflated, and each may declare an uncompressed size other than its data length.
 */
#include "updatefixtures.h"

#include <QJsonDocument>

QJsonObject InformationFixture::modelObject() const
{
    return QJsonObject{
        {"mac_software_version_major", softwareMajor},
        {"mac_software_version_minor", softwareMinor},
        {"firmware_version_major", firmwareMajor},
        {"firmware_version_minor", firmwareMinor},
        {"mac_software_url_en", softwareUrlEn},
        {"mac_software_url_ja", softwareUrlJa},
        {"mac_firmware_url_en", firmwareUrlEn},
        {"mac_firmware_url_ja", firmwareUrlJa},
        {"messages", messages},
    };
}

// The model object is nested under modelKey(), so the file is one JSON object with a single key.
QByteArray InformationFixture::file() const
{
    return QJsonDocument(QJsonObject{{modelKey(), modelObject()}}).toJson();
}

// Same order as languageLocales(), so index i in one list matches index i in the other.
QStringList InformationFixture::languageNames()
{
    return {"English", "French", "Spanish", "German", "Italian", "Japanese", "Chinese"};
}

QList<QLocale> InformationFixture::languageLocales()
{
    return {
        QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::French, QLocale::France),
        QLocale(QLocale::Spanish, QLocale::Spain),
        QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::Italian, QLocale::Italy),
        QLocale(QLocale::Japanese, QLocale::Japan),
        QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China),
    };
}

QJsonObject InformationFixture::sevenLanguageMessages()
{
    return QJsonObject{
        {"English", QString::fromUtf8("<b>Scene memories</b> now keep channel names.<br>"
                                      "English message.")},
        {"French", QString::fromUtf8("<b>Mémoires de scène</b> : les noms des canaux sont "
                                     "conservés.<br>Message en français.")},
        {"Spanish", QString::fromUtf8("<b>Memorias de escena</b>: ahora guardan los nombres de "
                                      "canal.<br>Mensaje en español.")},
        {"German", QString::fromUtf8("<b>Szenenspeicher</b> behalten jetzt die Kanalnamen.<br>"
                                     "Deutsche Nachricht.")},
        {"Italian", QString::fromUtf8("<b>Memorie di scena</b>: ora conservano i nomi dei "
                                      "canali.<br>Messaggio in italiano.")},
        {"Japanese", QString::fromUtf8("<b>シーンメモリー</b>がチャンネル名を保存します。<br>"
                                       "日本語のメッセージ。")},
        {"Chinese", QString::fromUtf8("<b>场景存储</b>现在保存通道名称。<br>中文信息。")},
    };
}

namespace {

// Reflected CRC-32 as ZIP uses it, taken over the unpacked data. 0u - (crc & 1u) is all ones when
// the low bit is set and zero otherwise, so the polynomial is XORed in only on a set bit, without
// a branch.
quint32 crc32Of(const QByteArray &data)
{
    quint32 crc = 0xffffffffu;
    for (char byte : data) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Little-endian, as ZIP fields are. Bits above 16 are dropped, so put32(0x12345678) writes 78 56
// 34 12.
void put16(QByteArray &out, quint32 value)
{
    out.append(char(value & 0xff)).append(char((value >> 8) & 0xff));
}

void put32(QByteArray &out, quint32 value)
{
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

} // namespace

QByteArray buildZip(const QList<ZipEntry> &entries)
{
    QByteArray archive;
    QByteArray directory;
    for (const ZipEntry &entry : entries) {
        // Raw deflate: zlib's stream without its 4-byte length prefix (Qt's),
        // 2-byte header and 4-byte check value.
        const QByteArray packed =
            entry.deflate ? qCompress(entry.data, 9).mid(6).chopped(4) : entry.data;
        // A negative declaredSize means the real length. Any other value is written as the
        // uncompressed size even when it is wrong, so the header can disagree with the content.
        const quint32 size = quint32(entry.declaredSize >= 0 ? entry.declaredSize
                                                              : entry.data.size());
        const QByteArray name = entry.name.toUtf8();
        // Taken before the local header is written; the directory record points back here.
        const quint32 offset = quint32(archive.size());
        // The local header and the central record share this field run, so both carry the same CRC
        // and sizes.
        auto common = [&](QByteArray &out) {
            put16(out, 20);                     // version needed
            put16(out, 0);                      // flags
            put16(out, entry.deflate ? 8 : 0);  // method
            put16(out, 0);                      // time
            put16(out, 0x21);                   // date: 1 January 1980
            put32(out, crc32Of(entry.data));
            put32(out, quint32(packed.size()));
            put32(out, size);
            put16(out, quint32(name.size()));
            put16(out, 0);                      // extra field length
        };
        put32(archive, 0x04034b50);
        common(archive);
        archive += name + packed;

        put32(directory, 0x02014b50);
        put16(directory, 0x031e);               // made by: Unix, 3.0
        common(directory);
        put16(directory, 0);                    // comment length
        put16(directory, 0);                    // disk
        put16(directory, 0);                    // internal attributes
        put32(directory, 0100644u << 16);       // external: regular file
        put32(directory, offset);
        directory += name;
    }
    // The directory starts right after the last entry's data, and the end record gives this
    // offset.
    const quint32 directoryOffset = quint32(archive.size());
    archive += directory;
    // End of central directory: disk numbers 0, entry counts for this disk and in total, directory
    // size and offset, and comment length 0. The counts are 16-bit, so above 65535 they wrap.
    put32(archive, 0x06054b50);
    put16(archive, 0);
    put16(archive, 0);
    put16(archive, quint32(entries.size()));
    put16(archive, quint32(entries.size()));
    put32(archive, quint32(directory.size()));
    put32(archive, directoryOffset);
    put16(archive, 0);
    return archive;
}
