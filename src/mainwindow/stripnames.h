// Object-name tokens of the mixer page's ten channel pairs, read from the
// channel table: form objects of a channel end in its token
// (label_LevelMeterSP1), those of a linked strip in the pair's
// (label_LevelMeterSP1_2_L).
#pragma once

#include "channeltable.h"

#include <QString>

struct PairTokens {
    QString odd;  // first channel: "1", "3", .., "SP1", "Adat1", ..
    QString even; // second channel: "2", "4", .., "SP2", "Adat2", ..
    QString pair; // linked strip: "1_2" .. "9_10", "SP1_2", "Adat1_2" .. "Adat7_8"
};

// Tokens of the pair with link index pair (0..9).
inline PairTokens pairTokens(int pair)
{
    return {QLatin1String(kChannelTable[channelRow(2 * pair)].token),
            QLatin1String(kChannelTable[channelRow(2 * pair + 1)].token),
            QLatin1String(kChannelTable[pairRow(pair)].token)};
}
