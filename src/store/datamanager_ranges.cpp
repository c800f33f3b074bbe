// Parameter store: stored values brought into the range of the panel's own
// controls (the rule is in datamanager_p.h).
#include "datamanager.h"

#include "datamanager_p.h"
#include "knobtexts.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace store {

std::optional<qint64> storedInteger(const QString &group, const QString &key)
{
    const QString text = DataManager::loadSettingString(group, key).trimmed();
    bool isNumber = false;
    const qint64 number = text.toLongLong(&isNumber, 10);
    if (isNumber)
        return number;
    // A whole number too long for 64 bits is still far beyond every travel.
    static const QRegularExpression kDigits(QStringLiteral("^[+-]?[0-9]+$"));
    if (!kDigits.match(text).hasMatch())
        return std::nullopt;
    return text.startsWith(QLatin1Char('-')) ? std::numeric_limits<qint64>::min()
                                             : std::numeric_limits<qint64>::max();
}

uint16_t storedPosition(const QString &group, const QString &key, int first, int last,
                        uint16_t def, uint16_t unset)
{
    const std::optional<qint64> stored = storedInteger(group, key);
    if (!stored || *stored == unset)
        return def;
    return static_cast<uint16_t>(std::clamp<qint64>(*stored, first, last));
}

PanTravel panTravel(kTrackType type)
{
    if (type == TRACK_TYPE_ODD)
        return {KnobTexts::kPanFirstLeft, KnobTexts::kPanFirstRight, kDefPanPosOdd};
    return {KnobTexts::kPanSecondLeft, KnobTexts::kPanSecondRight, kDefPanPosEven};
}

kTrackType channelSide(const QString &key)
{
    const ChannelRow *row = findRow(kChannelTable, &ChannelRow::key, key);
    return (row && row - kChannelTable < kChannelCount) ? row->side : TRACK_TYPE_EVEN;
}

namespace {

// Characters a title never shows (by code point): controls, the invisible
// format characters (direction overrides, zero-width spaces, byte order
// marks, tags) and the line and paragraph separators.
bool hiddenInTitle(uint c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

} // namespace

QString shownSceneTitle(const QString &stored, const QString &key)
{
    QString title;
    for (int i = 0; i < stored.size();) {
        // A character beyond the BMP is a surrogate pair, kept or dropped whole.
        const bool pair = stored.at(i).isHighSurrogate() && i + 1 < stored.size() &&
                          stored.at(i + 1).isLowSurrogate();
        const uint c = pair ? QChar::surrogateToUcs4(stored.at(i), stored.at(i + 1))
                            : stored.at(i).unicode();
        const int width = pair ? 2 : 1;
        if (!hiddenInTitle(c))
            title += stored.midRef(i, width);
        i += width;
    }
    title.truncate(DataManager::kSceneNameMaxLength);
    // A cut between the two halves of a character drops the lone first half.
    if (!title.isEmpty() && title.at(title.size() - 1).isHighSurrogate())
        title.chop(1);
    return (title.isEmpty() && !stored.isEmpty()) ? key : title;
}

} // namespace store
