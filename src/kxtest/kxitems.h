// Vocabulary of the control messages: item ids, value enumerations and the
// meter entry type. The one place where the unit's numbers are defined.
//
// Direction notes: "to unit" items are written by the host, "from unit" items
// appear in replies; "request/answer" ids are sent as a flag and answered under
// the same id. Items ITEM_CH and ITEM_CH_NUM set the channel context for the
// items after them in the same message.
//
// Signed levels travel as the two's-complement byte of a dB number; the byte
// 0x81 means minus infinity.
//
// Item runs (written whole or not at all by the kxctl_put_* encoders):
//   channel parameter     CH, CH_NUM, one of FADER..PHASE
//   line-output assignment CH, CH_NUM, SRC, CH, CH_NUM, DST, ASSIGN_CH
//   aux send              CH, CH_NUM, SRC, CH, CH_NUM, DST, SEND_POS, SEND_LEVEL, SEND
//   EQ band               CH, CH_NUM, EQ_BAND, EQ_GAIN, EQ_FREQ, EQ_Q, EQ_ON
//   compressor            CH, CH_NUM, COMP_THRESHOLD, COMP_RATIO, COMP_ATTACK,
//                         COMP_RELEASE, COMP_GAIN, COMP_CH_TYPE, COMP_ON
//   reverb                REVERB_TYPE, REVERB_PREDELAY, REVERB_TIME, REVERB_DIFFUSION, REVERB
//   reverb return         RETURN_LEVEL, RETURN_ON
//   gain-reduction request CH, CH_NUM, GET_GRMETER
//   meter answer          (CH, CH_NUM, METER) repeated per channel
//   gain-reduction answer CH, CH_NUM, GRMETER
#pragma once

#include <cstdint>

// Level byte for minus infinity (-127 as two's complement).
constexpr uint8_t LEVEL_MINUS_INFINITY = 0x81;

enum kxmsg_item_t : uint32_t {
    // Messages and handshake
    ITEM_END = 0,              // end of the items
    ITEM_READY = 161,          // from unit: non-zero = takes a message now, 0 = busy
    ITEM_DEBUGPRINT = 18,      // from unit, array: debug text
    ITEM_DEBUG_LED_ALLON = 19, // to unit, u8: all indicators on (test)

    // Sample clock and interface
    ITEM_SET_HZ = 23,               // to unit, u32: internal sample rate in Hz
    ITEM_GET_HZ = 24,               // request/answer: sample rate in Hz
    ITEM_SET_CLOCKSOURCE = 25,      // to unit, u8: kxmsg_data_clocksource_t
    ITEM_GET_CLOCKSOURCE = 26,      // request/answer: kxmsg_data_clocksource_t
    ITEM_GET_CLOCKLOCK = 27,        // request/answer: non-zero when locked
    ITEM_SET_AESCBIT = 134,         // to unit, u8: kxmsg_data_aescbit_t
    ITEM_SET_ADAT_X4MODE = 135,     // to unit, u8: 1 optical input in 176.4/192 kHz mode
    ITEM_SET_DIGITAL_IN_TYPE = 136, // to unit, u8: kxmsg_data_digital_type_t
    ITEM_SET_DSPMODE = 137,         // to unit, u8: kxmsg_data_dspmode_t
    ITEM_SET_MICPRE_MODE = 138,     // to unit, u8: kxmsg_data_micpre_mode_t
    ITEM_CONFIG_SAVE = 162,         // to unit, flag: store settings in the unit
    ITEM_GET_DSPMODE = 193,         // request/answer: kxmsg_data_dspmode_t
    ITEM_GET_AESCBIT = 194,         // request/answer: kxmsg_data_aescbit_t
    ITEM_GET_ADAT_X4MODE = 195,     // request/answer: non-zero in 4x mode
    ITEM_GET_USB_SPEED = 196,       // request/answer: the unit's speed code
    ITEM_GET_AUTOPOWERSAVE = 20,    // to unit, flag
    ITEM_AUTOPOWERSAVE = 21,        // from unit, u8: answer to 20

    // Version information: one request, five answers
    ITEM_GET_VERSION = 49, // to unit, flag
    ITEM_VERSION = 50,     // from unit, u16: firmware version
    ITEM_BUILD = 51,       // from unit, u16: firmware build
    ITEM_PRODUCTNAME = 52, // from unit, array: UTF-8 name, no terminator
    ITEM_BUILDDATE = 53,   // from unit, array
    ITEM_BUILDTIME = 54,   // from unit, array

    // Channel context and meters
    ITEM_CH = 97,           // both, u8: kxmsg_data_ch_t
    ITEM_CH_NUM = 98,       // both, u8: channel number
    ITEM_GET_METER = 113,   // to unit, flag: all level meters
    ITEM_METER = 114,       // from unit, u16: linear level of the context channel
    ITEM_GET_GRMETER = 177, // to unit, flag: gain reduction of the context channel
    ITEM_GRMETER = 178,     // from unit, u16: linear gain of the context channel

    // Routing, sends and master
    ITEM_SRC = 65,            // to unit, flag: the context names the source
    ITEM_DST = 66,            // to unit, flag: the context names the destination
    ITEM_ASSIGN_CH = 67,      // to unit, flag: commits a line-output assignment
    ITEM_SEND_POS = 68,       // to unit, u8: kxmsg_data_send_pos_t
    ITEM_SEND_LEVEL = 69,     // to unit, u8 signed dB
    ITEM_SEND = 70,           // to unit, flag: commits an aux send
    ITEM_RETURN_LEVEL = 71,   // to unit, u8 signed dB
    ITEM_RETURN_ON = 72,      // to unit, u8: 1 on, 0 off
    ITEM_SEND_STEREOBUS = 73, // to unit, u8: playback also to the stereo bus
    ITEM_TRUEBYPASS = 74,     // to unit, u8: mixer true bypass

    // Channel parameters (after the context)
    ITEM_FADER = 129, // u8 signed dB, 0x81 minus infinity
    ITEM_PAN = 130,   // u8 signed: -127 left .. 0 centre .. 127 right
    ITEM_MUTE = 131,  // u8: 1 on
    ITEM_SOLO = 132,  // u8: 1 on
    ITEM_PHASE = 133, // u8: 1 inverted

    // EQ band (after the context)
    ITEM_EQ_BAND = 81, // u8: kxmsg_data_eq_band_t
    ITEM_EQ_GAIN = 82, // u8: gain step 0..24
    ITEM_EQ_FREQ = 83, // u8: frequency index
    ITEM_EQ_Q = 84,    // u8: Q step 0..6, 255 for the shelving bands
    ITEM_EQ_ON = 85,   // u8: EQ of the channel on; last item of the run

    // Compressor (after the context)
    ITEM_COMP_THRESHOLD = 145, // u8 signed dB
    ITEM_COMP_RATIO = 146,     // u8: ratio x 10, 255 infinite
    ITEM_COMP_ATTACK = 147,    // u8
    ITEM_COMP_RELEASE = 148,   // u8
    ITEM_COMP_GAIN = 149,      // u8: make-up gain
    ITEM_COMP_CH_TYPE = 150,   // u8: kxmsg_data_ch_type_t
    ITEM_COMP_ON = 151,        // u8: last item of the run

    // Reverb (no channel context)
    ITEM_REVERB_TYPE = 209,      // u8: kxmsg_data_reverb_type_t
    ITEM_REVERB_PREDELAY = 210,  // u8: knob position 0..250
    ITEM_REVERB_TIME = 211,      // u8: knob position 0..100
    ITEM_REVERB_DIFFUSION = 212, // u8: knob position 0..100
    ITEM_REVERB = 213,           // flag: commits the reverb settings

    // Firmware transfer and checksum
    ITEM_FW_START = 33,        // to unit, u32: total size in bytes
    ITEM_FW_STATUS = 34,       // to unit, flag: answered by FW_ROOM and FW_OFFSET
    ITEM_FW_ROOM = 35,         // from unit, u32: bytes the unit can take now
    ITEM_FW_OFFSET = 36,       // from unit, u32: bytes received so far
    ITEM_FW_DATA = 37,         // to unit, array: 61 bytes, more of the window follows
    ITEM_FW_DATA_END = 38,     // to unit, array: last bytes of a window (< 62)
    ITEM_GET_FW_CHECKSUM = 39, // to unit, u32 passed through from the caller
    ITEM_FW_CHECKSUM = 40,     // from unit, u32
};

// Value enumerations travel as one byte and are held as 32-bit numbers: a reply
// may carry any byte, so every enumeration has a fixed underlying type.

// Channel type, always sent with a channel number.
enum kxmsg_data_ch_t : uint32_t {
    KXMSG_CH_NONE = 0,      // number 0
    KXMSG_CH_LINEOUT = 1,   // line output 1..20
    KXMSG_CH_STEREOBUS = 2, // 1 left, 2 right
    KXMSG_CH_PLAYBACK = 3,  // computer playback 1..20
    KXMSG_CH_INPUT = 4,     // input channel 1..20 (device track number)
    KXMSG_CH_AUX = 5,       // aux send bus 1..4
    KXMSG_CH_SOLO = 6,      // solo bus 1 left, 2 right
};

enum kxmsg_data_clocksource_t : uint32_t {
    KXMSG_CLOCKSOURCE_INTERNAL = 1,
    KXMSG_CLOCKSOURCE_WORDCLOCK = 2,
    KXMSG_CLOCKSOURCE_COAXIAL = 3,
    KXMSG_CLOCKSOURCE_OPTICAL = 4,
};

enum kxmsg_data_dspmode_t : uint32_t {
    KXMSG_DSPMODE_AUDIO_INTERFACE = 1,
    KXMSG_DSPMODE_MIC_PREAMP = 2,
    KXMSG_DSPMODE_DIGITAL_MIXER = 3,
};

enum kxmsg_data_aescbit_t : uint32_t {
    KXMSG_AESCBIT_SPDIF = 1,
    KXMSG_AESCBIT_AESEBU = 2,
};

enum kxmsg_data_digital_type_t : uint32_t {
    KXMSG_DIGITAL_TYPE_COAXIAL = 1,
    KXMSG_DIGITAL_TYPE_OPTICAL = 2,
};

enum kxmsg_data_micpre_mode_t : uint32_t {
    KXMSG_MICPRE_MODE_ANALOG = 1,
    KXMSG_MICPRE_MODE_DIGITAL = 2,
};

enum kxmsg_data_send_pos_t : uint32_t {
    KXMSG_SEND_POS_OFF = 1,
    KXMSG_SEND_POS_PRE = 2,
    KXMSG_SEND_POS_POST = 3,
};

enum kxmsg_data_reverb_type_t : uint32_t {
    KXMSG_REVERB_HALL = 1,
    KXMSG_REVERB_ROOM = 2,
    KXMSG_REVERB_LIVE = 3,
    KXMSG_REVERB_STUDIO = 4,
    KXMSG_REVERB_PLATE = 5,
};

enum kxmsg_data_eq_band_t : uint32_t {
    KXMSG_EQ_BAND_LOW = 1,     // low shelf
    KXMSG_EQ_BAND_LOWMID = 2,  // low-mid peak
    KXMSG_EQ_BAND_HIGHMID = 3, // high-mid peak
    KXMSG_EQ_BAND_HIGH = 4,    // high shelf
};

// Compressor link kind.
enum kxmsg_data_ch_type_t : uint32_t {
    KXMSG_CH_TYPE_MONO = 1,        // channel not linked
    KXMSG_CH_TYPE_STEREO_ODD = 2,  // odd channel of a linked pair
    KXMSG_CH_TYPE_STEREO_EVEN = 3, // even channel of a linked pair
};

// One level-meter entry of the meter query and of the cached meter read.
struct kxctl_meter_info_t {
    kxmsg_data_ch_t type; // channel type
    uint8_t number;       // channel number
    uint16_t value;       // linear level, 32768 = 0 dBFS
};
