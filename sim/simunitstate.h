// What the simulated unit ended up with: every mixer and interface setting the
// panel can send, the identity it reports and the levels it answers with.
// Values are the bytes as they travel (signed dB levels as int8_t, enumerations
// as their number); a field the panel never set keeps the start value noted.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SimEqBand {
    uint8_t gain = 12;     // step 0..24
    uint8_t frequency = 0; // frequency index
    uint8_t q = 0;         // step 0..6, 255 for the shelving bands
};

struct SimComp {
    int8_t threshold = 0; // dB
    uint8_t ratio = 10;   // ratio x 10, 255 infinite
    uint8_t attack = 0;
    uint8_t release = 0;
    uint8_t gain = 0;     // make-up gain
    uint8_t linkKind = 1; // kxmsg_data_ch_type_t
    uint8_t on = 0;
};

struct SimSend {
    uint8_t point = 1;   // kxmsg_data_send_pos_t: 1 off, 2 pre, 3 post
    int8_t level = -127; // dB, -127 minus infinity
};

// One input channel or one side of the stereo bus (fader and mute only, and
// for the left side number 1 its four sends).
struct SimChannel {
    int8_t fader = -127; // dB, -127 minus infinity
    int8_t pan = 0;      // -127 left .. 127 right
    uint8_t mute = 0;
    uint8_t solo = 0;
    uint8_t phase = 0;
    uint8_t eqOn = 0;
    SimEqBand eq[4]; // bands 1..4
    SimComp comp;
    SimSend send[4]; // aux buses 1..4
};

struct SimLineOut {
    uint8_t sourceType = 0; // kxmsg_data_ch_t
    uint8_t sourceNumber = 0;
};

struct SimReverb {
    uint8_t type = 1;      // kxmsg_data_reverb_type_t
    uint8_t preDelay = 0;  // 0..250
    uint8_t time = 0;      // 0..100
    uint8_t diffusion = 0; // 0..100
};

struct SimUnitState {
    // Mixer
    SimChannel input[20];    // input channels 1..20 at index 0..19
    SimChannel stereoBus[2]; // left (1), right (2)
    SimLineOut lineOut[20];  // line outputs 1..20
    SimReverb reverb;
    int reverbCommits = 0;     // ITEM_REVERB flags taken
    int8_t returnLevel = -127; // dB
    uint8_t returnOn = 0;
    uint8_t sendStereoBus = 0;
    uint8_t trueBypass = 0;

    // Interface
    uint32_t hz = 48000;
    uint8_t clockSource = 1; // kxmsg_data_clocksource_t
    uint8_t clockLock = 1;
    uint8_t dspMode = 1; // kxmsg_data_dspmode_t
    uint8_t aesCbit = 1; // kxmsg_data_aescbit_t
    uint8_t adatX4Mode = 0;
    uint8_t digitalInType = 1; // kxmsg_data_digital_type_t
    uint8_t micpreMode = 1;    // kxmsg_data_micpre_mode_t
    uint8_t usbSpeed = 2;      // the unit's code (2: high speed)
    uint8_t autoPowerSave = 0;
    uint8_t ledAllOn = 0;
    int configSaves = 0; // ITEM_CONFIG_SAVE flags taken

    // Identity
    uint16_t version = 0x0110;
    uint16_t build = 42;
    std::string productName = "Kx-Tova";
    std::string buildDate = "Dec 14 2026";
    std::string buildTime = "09:00:00";

    // Levels the unit answers with: 0..19 inputs 1..20, 20 and 21 the stereo
    // bus left and right (linear, 32768 = 0 dBFS); gain reduction per input
    // (linear gain, 32767 = none).
    uint16_t meter[22] = {};
    uint16_t grMeter[20] = {32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767,
                            32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767};

    // Firmware transfer
    uint32_t fwSize = 0;            // total announced by ITEM_FW_START
    std::vector<uint8_t> fwImage;   // bytes received since the start
    std::vector<int> fwDataLengths; // payload length of every data item, in order
    std::vector<uint8_t> fwDataIds; // ITEM_FW_DATA or ITEM_FW_DATA_END, in order
    int fwStatusQueries = 0;

    // Items the unit did not take: unknown ids, addresses out of range.
    int ignoredItems = 0;
};
