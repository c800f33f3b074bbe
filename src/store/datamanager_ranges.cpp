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

QString shownSceneTitle(const QString &stored, const QString &key)
{
    QString title;
    for (const QChar c : stored) {
        if (c.category() != QChar::Other_Control)
            title += c;
    }
    title.truncate(DataManager::kSceneNameMaxLength);
    // A cut between the two halves of a character drops the lone first half.
    if (!title.isEmpty() && title.at(title.size() - 1).isHighSurrogate())
        title.chop(1);
    return (title.isEmpty() && !stored.isEmpty()) ? key : title;
}

} // namespace store
