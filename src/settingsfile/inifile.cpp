// Qt's INI format: sections "[Group]" ("[General]" for keys outside any
// group), keys with "%XX"/"%UXXXX" escapes and "\" for "/", values with C-like
// backslash escapes, quotes around texts with separators or outer blanks, an
// unquoted "," making a list, and "@Type(...)" forms for other value types.
#include "inifile.h"

#include <QDataStream>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVector>

#include <algorithm>
#include <cstring>

namespace {

// Upper-case digits for the "%XX" and "%UXXXX" key escapes: "é" (0xE9) gives 0xE9 / 16 = 14 and
// 0xE9 % 16 = 9, so "%E9".
constexpr char kHexDigits[] = "0123456789ABCDEF";

// Line breaks count as blanks, so nextLine skips empty lines along with the indentation of the
// next line.
bool isBlank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r';
}

// Characters that end a run of plain text while splitting lines.
bool isLineSpecial(char ch)
{
    return ch == '\n' || ch == '\r' || ch == '"' || ch == ';' || ch == '=' || ch == '\\';
}

// Next logical line from pos: leading blanks and whole comment lines skipped;
// a quoted part may span lines; an unquoted ";" ends the line. equals is the
// first unquoted "=", -1 when none. False at the end of the text.
bool nextLine(const QByteArray &text, int &pos, int &start, int &length, int &equals)
{
    const int size = text.size();
    bool inQuotes = false;
    equals = -1;
    start = pos;
    while (start < size && isBlank(text.at(start)))
        ++start;

    int i = start;
    while (i < size) {
        const char ch = text.at(i);
        ++i;
        // Only the characters of isLineSpecial need a look; a plain run is passed over.
        if (!isLineSpecial(ch))
            continue;
        if (ch == '=') {
            // Only the first unquoted "=" splits key from value, so "a=b=c" gives key "a" and
            // value "b=c".
            if (!inQuotes && equals == -1)
                equals = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            // A break right at the start of the line only moves the start past it; any other
            // unquoted break ends the line.
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                // The position is left on the break itself, so the next call skips it as a blank.
                --i;
                break;
            }
        } else if (ch == '\\') {
            if (i < size) {
                // The escaped character is taken with the backslash, so "\"" does not toggle
                // quoting, and "\;" or "\=" neither ends the line nor splits it.
                const char escaped = text.at(i++);
                // "\" before a line break continues the line; CR LF and LF CR are one break.
                if (i < size) {
                    const char next = text.at(i);
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
                        ++i;
                }
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else { // ';'
            // A ";" opening the line makes it a comment: everything to the next break and the
            // blanks after it are skipped, and the line restarts there.
            if (i == start + 1) {
                while (i < size && text.at(i) != '\n' && text.at(i) != '\r')
                    ++i;
                while (i < size && isBlank(text.at(i)))
                    ++i;
                start = i;
            } else if (!inQuotes) {
                // A ";" later in the line ends it with pos on the ";": the next call meets it at
                // its start and skips the rest as a comment, so "a=1 ;note" gives "a=1 " and the
                // following call goes on past the comment.
                --i;
                break;
            }
        }
    }
    pos = i;
    length = i - start;
    // Length is zero only when nothing but blanks and comments remained before the end, which ends
    // the reading.
    return length > 0;
}

// Keys are written character by character: "/" as "\", letters, digits, "_", "-" and "." as they
// are, other Latin-1 characters as "%XX" and anything above 0xFF as "%U" with four digits; "a/b c"
// becomes "a\b%20c".
void appendEscapedKey(const QString &key, QByteArray &out)
{
    for (const QChar qc : key) {
        uint ch = qc.unicode();
        if (ch == '/') {
            out += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                   (ch >= '0' && ch <= '9') || ch == '_' || ch == '-' || ch == '.') {
            out += char(ch);
        } else if (ch <= 0xFF) {
            out += '%';
            out += kHexDigits[ch / 16];
            out += kHexDigits[ch % 16];
        } else {
            out += "%U";
            char digits[4];
            // The four digits are filled from the last, one nibble at a time: U+20AC gives
            // "%U20AC".
            for (int d = 3; d >= 0; --d) {
                digits[d] = kHexDigits[ch % 16];
                ch >>= 4;
            }
            out.append(digits, 4);
        }
    }
}

// The reverse of appendEscapedKey over text[from, to); each byte outside an escape becomes one
// Latin-1 character.
QString unescapedKey(const QByteArray &text, int from, int to)
{
    QString result;
    int i = from;
    while (i < to) {
        const int ch = uchar(text.at(i));
        if (ch == '\\') {
            result += QLatin1Char('/');
            ++i;
            continue;
        }
        // A "%" as the last byte has no digits to read and stays as it is; checking this first
        // also keeps text.at(i + 1) inside the range.
        if (ch != '%' || i == to - 1) {
            result += QLatin1Char(char(ch));
            ++i;
            continue;
        }
        int digitCount = 2;
        int firstDigit = i + 1;
        if (text.at(i + 1) == 'U') {
            ++firstDigit;
            digitCount = 4;
        }
        bool ok = firstDigit + digitCount <= to;
        const int code = ok ? text.mid(firstDigit, digitCount).toInt(&ok, 16) : 0;
        // Too few or non-hex digits keep the "%" literal and go on with the next byte, so "%zz"
        // reads back as "%zz".
        if (!ok) {
            result += QLatin1Char('%');
            ++i;
            continue;
        }
        result += QChar(code);
        i = firstDigit + digitCount;
    }
    return result;
}

// Blanks at positions below limit are kept: those came from escapes or quotes, and the caller
// marks them by raising the limit to the text's size after them.
void chopTrailingBlanks(QString &text, int limit)
{
    int n = text.size() - 1;
    while (n >= limit && (text.at(n) == QLatin1Char(' ') || text.at(n) == QLatin1Char('\t')))
        text.truncate(n--);
}

// Also serves octal digits: the caller rejects values not below its base.
int hexValue(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

// The value text from..to: one text, or a list when an unquoted "," splits it.
// Returns whether it is a list.
bool unescapedValue(const QByteArray &text, int from, int to, QString &single, QStringList &list)
{
    // Simple escapes: the letter after "\" and the character it stands for.
    static const char escapes[][2] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                      {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                      {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    bool isList = false;
    bool inQuotes = false;
    bool quoted = false;
    bool chopAtEnd = true; // an escape cut off by the end keeps the blanks before it
    int i = from;

    auto skipBlanks = [&] {
        while (i < to && (text.at(i) == ' ' || text.at(i) == '\t'))
            ++i;
    };
    skipBlanks();
    // What single held before this value is never chopped.
    int chopLimit = single.size();
    while (i < to) {
        const char ch = text.at(i);
        if (ch == '\\') {
            ++i;
            // A lone "\" at the end ends the value; with chopAtEnd false the blanks before it are
            // kept.
            if (i >= to) {
                chopAtEnd = false;
                break;
            }
            const char code = text.at(i++);
            bool simple = false;
            for (const auto &e : escapes) {
                if (code == e[0]) {
                    single += QLatin1Char(e[1]);
                    simple = true;
                    break;
                }
            }
            if (simple) {
                // Raising the limit keeps an escaped blank such as "\t" at the end from being
                // chopped.
                chopLimit = single.size();
                continue;
            }
            // Octal takes its first digit from the code itself: "\101" gives 1, then 1*8+0 = 8,
            // then 8*8+1 = 65, "A"; "\x41" gives 4*16+1 = 65. Digits run on while they fit the
            // base, and the sum is cut to 16 bits.
            if (code == 'x' || (code >= '0' && code <= '7')) {
                // Hexadecimal after "x" (only when a digit follows), octal otherwise.
                const uint base = code == 'x' ? 16 : 8;
                uint value = code == 'x' ? 0 : uint(code - '0');
                if (code == 'x' && i >= to) {
                    chopAtEnd = false;
                    break;
                }
                // "\x" with no hex digit after it adds nothing.
                if (code == 'x' && hexValue(text.at(i)) < 0) {
                    chopLimit = single.size();
                    continue;
                }
                while (i < to) {
                    const int digit = hexValue(text.at(i));
                    if (digit < 0 || uint(digit) >= base)
                        break;
                    value = value * base + digit;
                    ++i;
                }
                single += QChar(ushort(value));
                chopLimit = single.size();
                continue;
            }
            // Any other escaped character adds nothing; a "\" before a line break joins the lines,
            // and a CR LF or LF CR pair after it is passed over as one break.
            if ((code == '\n' || code == '\r') && i < to) {
                const char next = text.at(i);
                if ((next == '\n' || next == '\r') && next != code)
                    ++i;
            }
            chopLimit = single.size();
            continue;
        }
        // A quote sets quoted, which stops the final chop; after a closing quote the blanks that
        // follow are skipped, so a line value of "a b" in quotes followed by spaces gives "a b".
        if (ch == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipBlanks();
                chopLimit = single.size();
            }
            continue;
        }
        // An unquoted "," closes one item: an unquoted item loses its trailing blanks, the blanks
        // after the comma are skipped, and the next item is chopped from its own start (limit 0);
        // "a , b" gives "a" and "b".
        if (ch == ',' && !inQuotes) {
            if (!quoted)
                chopTrailingBlanks(single, chopLimit);
            if (!isList) {
                isList = true;
                list.clear();
            }
            list.append(single);
            single.clear();
            quoted = false;
            ++i;
            skipBlanks();
            chopLimit = 0;
            continue;
        }
        // A plain run reaches to the next "\", quote or "," and is decoded as UTF-8; it starts one
        // past i, so a "," inside quotes is taken as text.
        int j = i + 1;
        while (j < to && text.at(j) != '\\' && text.at(j) != '"' && text.at(j) != ',')
            ++j;
        single += QString::fromUtf8(text.constData() + i, j - i);
        i = j;
    }
    if (!quoted && chopAtEnd)
        chopTrailingBlanks(single, chopLimit);
    // The last item joins the list only when a comma was met, so "a," gives two items, the second
    // empty.
    if (isList)
        list.append(single);
    return isList;
}

// Items are split at single spaces from after the "(" at open, and a ")" adds the item it ends:
// "@Rect(1 2 3 4)" with open 5 gives "1", "2", "3", "4".
QStringList splitArguments(const QString &text, int open)
{
    QStringList result;
    QString item;
    for (int i = open + 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char(')')) {
            result.append(item);
        } else if (c == QLatin1Char(' ')) {
            result.append(item);
            item.clear();
        } else {
            item.append(c);
        }
    }
    return result;
}

// Only texts starting with "@" can be typed; each form needs its closing ")", and a form with the
// wrong count of numbers falls through to be taken as plain text.
QVariant variantOfText(const QString &s)
{
    if (!s.startsWith(QLatin1Char('@')))
        return s;
    if (s.endsWith(QLatin1Char(')'))) {
        // 11 and 12 are the length of "@ByteArray(" and that plus the closing ")"; each character
        // goes back to one byte.
        if (s.startsWith(QLatin1String("@ByteArray(")))
            return s.midRef(11, s.size() - 12).toLatin1();
        if (s.startsWith(QLatin1String("@String(")))
            return s.mid(8, s.size() - 9);
        const bool dateTime = s.startsWith(QLatin1String("@DateTime("));
        if (dateTime || s.startsWith(QLatin1String("@Variant("))) {
            // The closing ")" is left in: the stream reads only as far as the value it holds. The
            // stream versions match those textOfVariant writes with.
            QByteArray bytes = s.midRef(dateTime ? 10 : 9).toLatin1();
            QDataStream stream(&bytes, QIODevice::ReadOnly);
            stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
            QVariant result;
            stream >> result;
            return result;
        }
        if (s.startsWith(QLatin1String("@Rect("))) {
            const QStringList a = splitArguments(s, 5);
            if (a.size() == 4)
                return QRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt());
        } else if (s.startsWith(QLatin1String("@Size("))) {
            const QStringList a = splitArguments(s, 5);
            if (a.size() == 2)
                return QSize(a[0].toInt(), a[1].toInt());
        } else if (s.startsWith(QLatin1String("@Point("))) {
            const QStringList a = splitArguments(s, 6);
            if (a.size() == 2)
                return QPoint(a[0].toInt(), a[1].toInt());
        } else if (s == QLatin1String("@Invalid()")) {
            return QVariant();
        }
    }
    // "@@" is an escaped leading "@": one is dropped, so "@@home" gives "@home"; any other "@"
    // text that is no known form stays whole.
    if (s.startsWith(QLatin1String("@@")))
        return s.mid(1);
    return s;
}

// With no typed item a QStringList comes back with "@@" turned into "@"; one typed item sends
// every item, as read, through variantOfText.
QVariant variantOfList(const QStringList &list)
{
    QStringList texts = list;
    for (QString &text : texts) {
        if (!text.startsWith(QLatin1Char('@')))
            continue;
        if (text.size() >= 2 && text.at(1) == QLatin1Char('@')) {
            text.remove(0, 1);
            continue;
        }
        // One typed item makes the whole list a list of variants.
        QVariantList variants;
        for (const QString &item : list)
            variants.append(variantOfText(item));
        return variants;
    }
    return texts;
}

// The inverse of variantOfText. Plain types become their text (true gives "true", 5 gives "5"); a
// leading "@" is doubled so the text is not read as a form, and a text with a NUL is wrapped in
// "@String(...)", where the escapes keep the NUL.
QString textOfVariant(const QVariant &v)
{
    switch (v.userType()) {
    case QMetaType::UnknownType:
        return QStringLiteral("@Invalid()");
    case QMetaType::QByteArray: {
        const QByteArray a = v.toByteArray();
        return QLatin1String("@ByteArray(") + QLatin1String(a.constData(), a.size()) +
               QLatin1Char(')');
    }
    case QMetaType::QString:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Bool:
    case QMetaType::Double:
    case QMetaType::QKeySequence: {
        QString result = v.toString();
        if (result.contains(QChar::Null))
            result = QLatin1String("@String(") + result + QLatin1Char(')');
        else if (result.startsWith(QLatin1Char('@')))
            result.prepend(QLatin1Char('@'));
        return result;
    }
    case QMetaType::QRect: {
        const QRect r = v.toRect();
        return QString::asprintf("@Rect(%d %d %d %d)", r.x(), r.y(), r.width(), r.height());
    }
    case QMetaType::QSize: {
        const QSize s = v.toSize();
        return QString::asprintf("@Size(%d %d)", s.width(), s.height());
    }
    case QMetaType::QPoint: {
        const QPoint p = v.toPoint();
        return QString::asprintf("@Point(%d %d)", p.x(), p.y());
    }
    // Any other type is streamed with QDataStream (Qt 5.6 format for date-times, Qt 4.0 otherwise,
    // as variantOfText reads them), each byte kept as one Latin-1 character.
    default: {
        const bool dateTime = v.userType() == QMetaType::QDateTime;
        QByteArray a;
        {
            QDataStream s(&a, QIODevice::WriteOnly);
            s.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
            s << v;
        }
        return QLatin1String(dateTime ? "@DateTime(" : "@Variant(") +
               QLatin1String(a.constData(), a.size()) + QLatin1Char(')');
    }
    }
}

// One UTF-16 unit as QSettings's UTF-8 codec writes a character on its own
// (a lone surrogate gives nothing). Plain code: the writer thread runs it,
// and a codec cached in a static would be Qt's to destroy at exit.
void appendUtf8Unit(uint unit, QByteArray &out)
{
    // One, two or three bytes by range: U+00E9 gives 0xC0 | (0xE9 >> 6) = 0xC3 and 0x80 | (0xE9 &
    // 0x3F) = 0xA9.
    if (unit < 0x80) {
        out += char(unit);
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
        return;
    } else if (unit < 0x800) {
        out += char(0xC0 | (unit >> 6));
        out += char(0x80 | (unit & 0x3F));
    } else {
        out += char(0xE0 | (unit >> 12));
        out += char(0x80 | ((unit >> 6) & 0x3F));
        out += char(0x80 | (unit & 0x3F));
    }
}

// Escapes one text into out and quotes it when needed; the quotes go around only what this call
// wrote, from start.
void appendEscapedText(const QString &str, QByteArray &out)
{
    // Raw byte forms keep their bytes as "\x" escapes rather than UTF-8.
    const bool utf8 = !str.startsWith(QLatin1String("@ByteArray(")) &&
                      !str.startsWith(QLatin1String("@Variant("));
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    const int start = out.size();
    for (int i = 0; i < str.size(); ++i) {
        const uint ch = str.at(i).unicode();
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;
        // A digit right after a numeric escape would be read as part of it.
        if (escapeNextIfDigit && hexValue(char(ch < 0x80 ? ch : 0)) >= 0) {
            out += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (ch) {
        case '\0':
            out += "\\0";
            escapeNextIfDigit = true;
            break;
        case '\a':
            out += "\\a";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\v':
            out += "\\v";
            break;
        case '"':
        case '\\':
            out += '\\';
            out += char(ch);
            break;
        default:
            // Control characters, and in the byte forms anything from 0x7F up, become lowercase
            // "\x" hex (0x1B gives "\x1b").
            if (ch <= 0x1F || (ch >= 0x7F && !utf8)) {
                out += "\\x" + QByteArray::number(ch, 16);
                escapeNextIfDigit = true;
            } else if (ch >= 0x7F) {
                // A surrogate pair is written as one four-byte sequence; a lone unit goes through
                // appendUtf8Unit.
                if (str.at(i).isHighSurrogate() && i + 1 < str.size() &&
                    str.at(i + 1).isLowSurrogate()) {
                    out += str.midRef(i, 2).toUtf8();
                    ++i;
                } else {
                    appendUtf8Unit(ch, out);
                }
            } else {
                out += char(ch);
            }
        }
    }
    // Quotes also go around a written text that begins or ends with a space, so reading does not
    // chop those blanks; an empty text gets none.
    if (needsQuotes ||
        (start < out.size() && (out.at(start) == ' ' || out.at(out.size() - 1) == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

// Whether the value is written as a list of texts.
bool isWrittenAsList(const QVariant &v)
{
    // A variant list of exactly one item is written as a single "@Variant(...)" text instead,
    // through textOfVariant's last branch.
    return v.userType() == QMetaType::QStringList ||
           (v.userType() == QMetaType::QVariantList && v.toList().size() != 1);
}

void appendValue(const QVariant &value, QByteArray &out)
{
    if (!isWrittenAsList(value)) {
        appendEscapedText(textOfVariant(value), out);
        return;
    }
    const QVariantList items = value.toList();
    // An empty list has no item to write, so it goes as "@Invalid()", which reads back as an
    // invalid value.
    if (items.isEmpty()) {
        out += "@Invalid()";
        return;
    }
    // Each item is escaped on its own; one holding a "," is quoted, so reading does not split it.
    for (int i = 0; i < items.size(); ++i) {
        if (i != 0)
            out += ", ";
        appendEscapedText(textOfVariant(items.at(i)), out);
    }
}

} // namespace

IniFile::Entries IniFile::parse(const QByteArray &text)
{
    // First the sections' raw lines (a repeated section joins the first
    // one), then each section's keys; a later duplicate key wins.
    struct RawSection {
        QString name; // "Group/" or "" for keys outside any group
        QByteArray lines;
    };
    QVector<RawSection> sections;
    // Appends text[from, to) to the section named name, creating it at first use; a repeated
    // section gets a "\n" before its next part so its last line and the next one stay apart.
    auto flush = [&](const QString &name, int from, int to) {
        auto it = std::find_if(sections.begin(), sections.end(),
                               [&](const RawSection &s) { return s.name == name; });
        if (it == sections.end()) {
            sections.append({name, QByteArray()});
            it = sections.end() - 1;
        }
        if (!it->lines.isEmpty())
            it->lines.append('\n');
        it->lines += text.mid(from, to - from);
    };

    // A UTF-8 byte-order mark is skipped.
    int pos = text.startsWith("\xef\xbb\xbf") ? 3 : 0;
    QString current;
    int currentStart = pos;
    int lineStart = 0;
    int lineLength = 0;
    int equals = -1;
    while (nextLine(text, pos, lineStart, lineLength, equals)) {
        // The first pass looks only at lines opening with "["; everything between two headers is
        // copied raw to the earlier section, and lines before any header go to "".
        if (text.at(lineStart) != '[')
            continue;
        flush(current, currentStart, lineStart);
        const int close = text.indexOf(']', lineStart);
        // Without a "]" on the line, the rest of the line is the name.
        QByteArray name = (close == -1 || close >= lineStart + lineLength)
                              ? text.mid(lineStart + 1, lineLength - 1)
                              : text.mid(lineStart + 1, close - lineStart - 1);
        name = name.trimmed();
        // "general" in any case means keys outside any group; "%general" names a group called as
        // written after the "%", the form serialize uses; other names are unescaped like keys.
        if (qstricmp(name.constData(), "general") == 0) {
            current.clear();
        } else {
            current = qstricmp(name.constData(), "%general") == 0
                          ? QString::fromLatin1(name.constData() + 1)
                          : unescapedKey(name, 0, name.size());
            current += QLatin1Char('/');
        }
        currentStart = pos;
    }
    flush(current, currentStart, text.size());

    Entries entries;
    for (const RawSection &section : qAsConst(sections)) {
        const QByteArray &lines = section.lines;
        int at = 0;
        while (nextLine(lines, at, lineStart, lineLength, equals)) {
            // Lines without an unquoted "=" are skipped; blanks before the "=" are cut from the
            // key, and those before the key were skipped by nextLine.
            if (equals == -1)
                continue;
            int keyEnd = equals;
            while (keyEnd > lineStart &&
                   (lines.at(keyEnd - 1) == ' ' || lines.at(keyEnd - 1) == '\t'))
                --keyEnd;
            const QString key = section.name + unescapedKey(lines, lineStart, keyEnd);
            QString single;
            QStringList list;
            // insert replaces an earlier value, so the last line for a key wins, also across the
            // parts of a repeated section.
            entries.insert(key,
                           unescapedValue(lines, equals + 1, lineStart + lineLength, single, list)
                               ? variantOfList(list)
                               : variantOfText(single));
        }
    }
    return entries;
}

QByteArray IniFile::serialize(const Entries &entries)
{
    // Sections by name ("" first, written "[General]"), keys by name in each.
    QMap<QString, QMap<QString, const QVariant *>> sections;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        // Only the first "/" splits group from key: "G/a/b" goes to section "G" as key "a/b",
        // written "a\b"; a key without "/" goes to "".
        const int slash = it.key().indexOf(QLatin1Char('/'));
        if (slash < 0)
            sections[QString()].insert(it.key(), &it.value());
        else
            sections[it.key().left(slash)].insert(it.key().mid(slash + 1), &it.value());
    }
    QByteArray out;
    for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
        QByteArray header;
        appendEscapedKey(section.key(), header);
        // A group whose escaped name is "general" in any case takes the "%" form, so reading does
        // not take its keys as ungrouped.
        if (header.isEmpty())
            header = "[General]";
        else if (qstricmp(header.constData(), "general") == 0)
            header = "[%General]";
        else
            header = '[' + header + ']';
        // Sections after the first are set off by an empty line.
        if (section != sections.cbegin())
            out += '\n';
        out += header;
        out += '\n';
        for (auto key = section->cbegin(); key != section->cend(); ++key) {
            appendEscapedKey(key.key(), out);
            out += '=';
            appendValue(*key.value(), out);
            out += '\n';
        }
    }
    return out;
}

QVariant IniFile::stored(const QVariant &value)
{
    // What reading back the written line gives: texts without a NUL and values written as lists
    // stand as they are; everything else goes to its text and back, so 5 becomes "5" and a QRect
    // stays a QRect.
    if (value.userType() == QMetaType::QString)
        return value.toString().contains(QChar::Null) ? variantOfText(textOfVariant(value)) : value;
    return isWrittenAsList(value) ? value : variantOfText(textOfVariant(value));
}

// Comparing two values' texts tells whether a new value would change its line in the file.
QByteArray IniFile::valueText(const QVariant &value)
{
    QByteArray out;
    appendValue(value, out);
    return out;
}
