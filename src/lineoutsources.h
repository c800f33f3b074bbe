// Sources a line output can be routed to, one table per operating mode,
// indexed by the source combo's item index. The index is what the settings
// file keeps ("LineOutSettings"), what the store turns into the unit's source
// channel and what picks the route arrow beside the combo, so the three can
// never disagree.
//
// Plain C++ with no Qt, so that build-time tools can read the same rows.
#pragma once

#include "kxitems.h"

#include <cstdint>

// Columns:
// - item: text of the combo item.
// - type, number: the unit's source channel (channel type and its number).
// - arrow: route picture shown beside the combo, 590 x 20.
struct LineOutSource {
    const char *item;
    kxmsg_data_ch_t type;
    uint8_t number;
    const char *arrow;
};

// Audio-interface mode, combos cB_LineOut<N>, arrows label_LineOut<N>Arrow.
constexpr int kAudioInterfaceSourceCount = 26;
constexpr LineOutSource kAudioInterfaceSources[kAudioInterfaceSourceCount] = {
    {"MASTER L", KXMSG_CH_STEREOBUS, 1, ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_master-L.png"},
    {"MASTER R", KXMSG_CH_STEREOBUS, 2, ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_master-R.png"},
    {"AUX 1", KXMSG_CH_AUX, 1, ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_aux1.png"},
    {"AUX 2", KXMSG_CH_AUX, 2, ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_aux2.png"},
    {"AUX 3", KXMSG_CH_AUX, 3, ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_aux3.png"},
    {"AUX 4", KXMSG_CH_AUX, 4, ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_aux4.png"},
    {"COMPUTER 1", KXMSG_CH_PLAYBACK, 1, ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp1.png"},
    {"COMPUTER 2", KXMSG_CH_PLAYBACK, 2, ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp2.png"},
    {"COMPUTER 3", KXMSG_CH_PLAYBACK, 3, ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp3.png"},
    {"COMPUTER 4", KXMSG_CH_PLAYBACK, 4, ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp4.png"},
    {"COMPUTER 5", KXMSG_CH_PLAYBACK, 5, ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp5.png"},
    {"COMPUTER 6", KXMSG_CH_PLAYBACK, 6, ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp6.png"},
    {"COMPUTER 7", KXMSG_CH_PLAYBACK, 7, ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp7.png"},
    {"COMPUTER 8", KXMSG_CH_PLAYBACK, 8, ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp8.png"},
    {"COMPUTER 9", KXMSG_CH_PLAYBACK, 9, ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp9.png"},
    {"COMPUTER 10", KXMSG_CH_PLAYBACK, 10, ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp10.png"},
    {"COMPUTER 11", KXMSG_CH_PLAYBACK, 11, ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp11.png"},
    {"COMPUTER 12", KXMSG_CH_PLAYBACK, 12, ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp12.png"},
    {"COMPUTER 13", KXMSG_CH_PLAYBACK, 13, ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp13.png"},
    {"COMPUTER 14", KXMSG_CH_PLAYBACK, 14, ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp14.png"},
    {"COMPUTER 15", KXMSG_CH_PLAYBACK, 15, ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp15.png"},
    {"COMPUTER 16", KXMSG_CH_PLAYBACK, 16, ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp16.png"},
    {"COMPUTER 17", KXMSG_CH_PLAYBACK, 17, ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp17.png"},
    {"COMPUTER 18", KXMSG_CH_PLAYBACK, 18, ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp18.png"},
    {"COMPUTER 19", KXMSG_CH_PLAYBACK, 19, ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp19.png"},
    {"COMPUTER 20", KXMSG_CH_PLAYBACK, 20, ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp20.png"},
};

// Digital-mixer mode, combos cB_LineOut<N>_DM, arrows label_LineOut<N>Arrow_2
// ("mauster" is the picture files' own spelling).
constexpr int kDigitalMixerSourceCount = 8;
constexpr LineOutSource kDigitalMixerSources[kDigitalMixerSourceCount] = {
    {"MASTER L", KXMSG_CH_STEREOBUS, 1,
     ":Resource/arrow_Tova_D-Mixer/arrow_Tova_D-Mixer_mauster-L.png"},
    {"MASTER R", KXMSG_CH_STEREOBUS, 2,
     ":Resource/arrow_Tova_D-Mixer/arrow_Tova_D-Mixer_mauster-R.png"},
    {"AUX 1", KXMSG_CH_AUX, 1, ":Resource/arrow_Tova_D-Mixer/arrow_Tova_D-Mixer_aux1.png"},
    {"AUX 2", KXMSG_CH_AUX, 2, ":Resource/arrow_Tova_D-Mixer/arrow_Tova_D-Mixer_aux2.png"},
    {"AUX 3", KXMSG_CH_AUX, 3, ":Resource/arrow_Tova_D-Mixer/arrow_Tova_D-Mixer_aux3.png"},
    {"AUX 4", KXMSG_CH_AUX, 4, ":Resource/arrow_Tova_D-Mixer/arrow_Tova_D-Mixer_aux4.png"},
    {"SOLO L", KXMSG_CH_SOLO, 1, ":Resource/arrow_Tova_D-Mixer/arrow_Tova_D-Mixer_solo-L.png"},
    {"SOLO R", KXMSG_CH_SOLO, 2, ":Resource/arrow_Tova_D-Mixer/arrow_Tova_D-Mixer_solo-R.png"},
};

// Row of a combo index in one mode's table; nullptr for an index outside it
// (negative ones included).
constexpr const LineOutSource *lineOutSource(bool digitalMixer, int index)
{
    if (digitalMixer)
        return index >= 0 && index < kDigitalMixerSourceCount ? &kDigitalMixerSources[index]
                                                              : nullptr;
    return index >= 0 && index < kAudioInterfaceSourceCount ? &kAudioInterfaceSources[index]
                                                            : nullptr;
}
