/*
 * Bodies of the per-channel stub: no setter touches a device or changes any state. Flag setters
 * hand back their flag. Value setters report whether the value is non-zero. set_pan also requires
 * the field not to be 255, so the stub returned for an unknown key refuses every pan.
 */
#include "kxdevicechannel.h"

bool KxDeviceChannel::set_select(bool on)
{
    return on;
}
bool KxDeviceChannel::set_phase(bool on)
{
    return on;
}
bool KxDeviceChannel::set_eq(bool on)
{
    return on;
}
bool KxDeviceChannel::set_comp(bool on)
{
    return on;
}
bool KxDeviceChannel::set_solo(bool on)
{
    return on;
}
bool KxDeviceChannel::set_mute(bool on)
{
    return on;
}
bool KxDeviceChannel::set_link(bool on)
{
    return on;
}

bool KxDeviceChannel::set_fader(int value)
{
    return value != 0;
}
bool KxDeviceChannel::set_comp_threshold(int value)
{
    return value != 0;
}
bool KxDeviceChannel::set_comp_ratio(int value)
{
    return value != 0;
}
bool KxDeviceChannel::set_comp_gain(int value)
{
    return value != 0;
}
bool KxDeviceChannel::set_comp_attack(int value)
{
    return value != 0;
}
bool KxDeviceChannel::set_comp_release(int value)
{
    return value != 0;
}
bool KxDeviceChannel::set_eq_highgain(int value)
{
    return value != 0;
}
bool KxDeviceChannel::set_eq_highmidgain(int value)
{
    return value != 0;
}
bool KxDeviceChannel::set_eq_lowmidgain(int value)
{
    return value != 0;
}
bool KxDeviceChannel::set_eq_lowgain(int value)
{
    return value != 0;
}
bool KxDeviceChannel::set_eq_highfreq(int value)
{
    return value != 0;
}
bool KxDeviceChannel::set_eq_highmidfreq(int value)
{
    return value != 0;
}
bool KxDeviceChannel::set_eq_lowmidfreq(int value)
{
    return value != 0;
}
bool KxDeviceChannel::set_eq_lowfreq(int value)
{
    return value != 0;
}
bool KxDeviceChannel::set_eq_highmidq(int value)
{
    return value != 0;
}
bool KxDeviceChannel::set_eq_lowmidq(int value)
{
    return value != 0;
}

bool KxDeviceChannel::set_pan(int value)
{
    // Example: set_pan(64) is true on the handle's own stubs (field 0) and false on the stub for
    // an unknown key (field 255); set_pan(0) is false on both.
    return value != 0 && m_field != 255;
}
