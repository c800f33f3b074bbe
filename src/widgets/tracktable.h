// Views of the channel table (channeltable.h) that the strip handlers, the
// dials and the main window use: the channel and link index enumerations,
// the track keys as texts and the knob placement of each strip kind.
#pragma once

#include "kxconstants.h"

#include <QString>

#include <array>
#include <cstdint>

// Channel index of a single input channel (row of the EQ and compressor
// records); its device track number is the index + 1.
enum kMuteTrack : uint32_t {
    MUTE_TRACK1,
    MUTE_TRACK2,
    MUTE_TRACK3,
    MUTE_TRACK4,
    MUTE_TRACK5,
    MUTE_TRACK6,
    MUTE_TRACK7,
    MUTE_TRACK8,
    MUTE_TRACK9,
    MUTE_TRACK10,
    MUTE_SPDIF1,
    MUTE_SPDIF2,
    MUTE_ADAT1,
    MUTE_ADAT2,
    MUTE_ADAT3,
    MUTE_ADAT4,
    MUTE_ADAT5,
    MUTE_ADAT6,
    MUTE_ADAT7,
    MUTE_ADAT8,
};

// Link index of a channel pair: the pair joins channel indices 2k and 2k + 1.
enum kLinkChParam : uint32_t {
    LINK_TRACK1_2 = 0,
    LINK_TRACK3_4 = 1,
    LINK_TRACK5_6 = 2,
    LINK_TRACK7_8 = 3,
    LINK_TRACK9_10 = 4,
    LINK_SPDIF1_2 = 5,
    LINK_ADAT1_2 = 6,
    LINK_ADAT3_4 = 7,
    LINK_ADAT5_6 = 8,
    LINK_ADAT7_8 = 9,
};

// The enumerations name rows of the channel table.
static_assert(kChannelTable[channelRow(MUTE_SPDIF1)].family == StripFamily::Spdif &&
                  kChannelTable[channelRow(MUTE_ADAT1)].family == StripFamily::Adat &&
                  kChannelTable[channelRow(MUTE_ADAT8)].channelIndex == MUTE_ADAT8,
              "kMuteTrack follows the channel table");
static_assert(kChannelTable[pairRow(LINK_SPDIF1_2)].family == StripFamily::Spdif &&
                  kChannelTable[pairRow(LINK_ADAT1_2)].family == StripFamily::Adat &&
                  kChannelTable[pairRow(LINK_ADAT7_8)].pairIndex == LINK_ADAT7_8,
              "kLinkChParam follows the channel table");

// Track keys of the 30 strips of the mixer page, in the channel table's
// order (rows 0..29): the 20 single channels in channel-index order, then the
// ten pairs in link-index order. Keys compare exactly, case-sensitive.
extern const std::array<QString, kTrackKeyCount> trackName;

// Channel index (record row) of each trackName entry: 0..19 for a single
// channel, the first channel's index (0, 2, .., 18) for a pair.
constexpr std::array<uint8_t, kTrackKeyCount> makeTrackNum()
{
    std::array<uint8_t, kTrackKeyCount> numbers{};
    for (int i = 0; i < kTrackKeyCount; ++i)
        numbers[size_t(i)] = kChannelTable[i].channelIndex;
    return numbers;
}
inline constexpr std::array<uint8_t, kTrackKeyCount> trackNum = makeTrackNum();

// Entry of key among trackName[first..last], -1 when it is not there.
int findTrackKey(const QString &key, int first = 0, int last = kTrackKeyCount - 1);

// Placement of a strip kind's knobs, indexed by kTrackType: faderX is the
// fader knob's left edge, panCentre the pan knob's centre position (0 where
// the strip has no pan knob of its own). Strip pixels.
struct TrackParam {
    uint8_t faderX;
    uint8_t panCentre;
};
constexpr int kTrackTypeCount = 4;
constexpr TrackParam trackParam[kTrackTypeCount] = {
    {12, 20}, // first channel of a pair page
    {71, 79}, // second channel of a pair page
    {35, 0},  // linked pair
    {26, 0},  // master
};
