// Per-channel stub of the device handle's direct command interface. None of
// its operations has an effect; each answers from its argument only.
#pragma once

#include <cstdint>

class KxDeviceChannel
{
public:
    KxDeviceChannel() = default;

    // The argument itself.
    bool set_select(bool on);
    bool set_phase(bool on);
    bool set_eq(bool on);
    bool set_comp(bool on);
    bool set_solo(bool on);
    bool set_mute(bool on);
    bool set_link(bool on);

    // True when the argument is non-zero.
    bool set_fader(int value);
    bool set_comp_threshold(int value);
    bool set_comp_ratio(int value);
    bool set_comp_gain(int value);
    bool set_comp_attack(int value);
    bool set_comp_release(int value);
    bool set_eq_highgain(int value);
    bool set_eq_highmidgain(int value);
    bool set_eq_lowmidgain(int value);
    bool set_eq_lowgain(int value);
    bool set_eq_highfreq(int value);
    bool set_eq_highmidfreq(int value);
    bool set_eq_lowmidfreq(int value);
    bool set_eq_lowfreq(int value);
    bool set_eq_highmidq(int value);
    bool set_eq_lowmidq(int value);

    // True when the argument is non-zero and the field is not 255.
    bool set_pan(int value);

    // The stub's field (0 in the handle's stubs, 255 in the stub returned for
    // an unknown key).
    uint32_t field() const { return m_field; }

private:
    friend class KxDevice;
    uint32_t m_field = 0;
};
