// The choices of the Interface page's three setting boxes, each with what it
// means to the unit. An item's text is the value itself: the form lists these
// texts in this order, the window compares them, and the store saves them and
// converts them by exact, case-sensitive comparison. Keeping one table for
// all three means an item can never drift from the value it stands for.
//
// Plain C++ with no Qt, so that the form tables can read the same rows.
#pragma once

#include "kxitems.h"

// Sample clock source box (cB_SampleClockSource). Columns: text, optical
// four-times-rate mode sent before the source (-1 not sent, 0 off, 1 on),
// clock source. The three optical items send the same source; only the last
// one turns the four-times-rate mode on. A text that is none of these means
// the internal clock.
struct ClockSourceChoice {
    const char *text;
    int x4mode;
    kxmsg_data_clocksource_t source;
};
constexpr ClockSourceChoice kClockSourceChoices[] = {
    {"INTERNAL", -1, KXMSG_CLOCKSOURCE_INTERNAL},
    {"COAXIAL", -1, KXMSG_CLOCKSOURCE_COAXIAL},
    {"WORD", -1, KXMSG_CLOCKSOURCE_WORDCLOCK},
    {"OPTICAL ( Varnel Auto Mode )", 0, KXMSG_CLOCKSOURCE_OPTICAL},
    {"OPTICAL ( 44.1kHz / 48kHz / 88.2kHz / 96kHz )", 0, KXMSG_CLOCKSOURCE_OPTICAL},
    {"OPTICAL ( 176.4kHz / 192kHz )", 1, KXMSG_CLOCKSOURCE_OPTICAL},
};

// Internal sample rate box (cB_InternalSampleRate). Columns: text, rate in Hz.
// The same texts name the rate the unit reports on the status line. Other
// texts send nothing.
struct SampleRateChoice {
    const char *text;
    unsigned int hz;
};
constexpr SampleRateChoice kSampleRateChoices[] = {
    {"44.1kHz", 44100}, {"48kHz", 48000},     {"88.2kHz", 88200},
    {"96kHz", 96000},   {"176.4kHz", 176400}, {"192kHz", 192000},
};

// Coaxial digital output format box (cB_DigitalOutput). Columns: text,
// format. Other texts send nothing.
struct OutputFormatChoice {
    const char *text;
    kxmsg_data_aescbit_t format;
};
constexpr OutputFormatChoice kOutputFormatChoices[] = {
    {"S/PDIF", KXMSG_AESCBIT_SPDIF},
    {"AES/EBU", KXMSG_AESCBIT_AESEBU},
};
