// The device handle through which the worker reaches the unit: owns the device
// group, keeps which unit is selected, selects the first present unit on
// demand, and wraps the transport and some library commands as members that
// return true on success.
//
// Used on the worker thread only, except the constructor, which runs on the
// thread that builds the worker. It takes no lock of its own: the device
// table's lock covers the lookups and requests it triggers.
#pragma once

#include "kxctl.h"
#include "kxdevicechannel.h"
#include "usbdevs.h"

#include <cstdint>
#include <string>

class QString;

// Arguments of set_lineout, which does nothing.
enum kBusName : int32_t {};
enum kLineOutTarget : int32_t {};

class KxDevice
{
public:
    // Number of per-channel stubs.
    static constexpr int kChannelCount = 31;
    // Stub index of a key that names no channel.
    static constexpr int kNoChannel = 255;

    // Sets the group up (taking in the units present) and selects the first.
    KxDevice();
    // Closes the group (closeGroup), unless that was done before.
    ~KxDevice();
    KxDevice(const KxDevice &) = delete;
    KxDevice &operator=(const KxDevice &) = delete;

    // Detaches the group from the bus (the back end's event thread is joined
    // when it was the last group) and frees its slots, closing the unit's
    // handle; the selection is dropped. Idempotent; from then on nothing is
    // found and every transfer fails.
    void closeGroup();

    // Selection.
    bool select_default(); // drops the selection, selects the first present unit
    bool deselect();       // drops the selection; always true
    bool is_selected();    // true when selected (plugged or not), else searches
    // Which opening of the unit the selection reaches now (usbdevs_dev_generation):
    // it changes when the unit was unplugged and plugged back, even into the
    // same slot. 0 when nothing is selected or the selected unit has gone.
    uint32_t generation();

    // Transfers (used by the worker): false without a unit or on failure.
    bool kxmsg_send(kxmsg_t *message);
    bool kxmsg_recv(kxmsg_t *message);

    // Direct command interface.
    bool get_version(unsigned short *version);
    bool get_build(unsigned short *build);
    bool get_device_name(std::string &name); // appends the name's bytes
    bool get_debugprint(std::string &text);  // appends the debug text's bytes
    bool get_meter(kxctl_meter_info_t *entries, unsigned char count, unsigned char *got);
    bool get_grmeter(kxmsg_data_ch_t type, unsigned char number, unsigned short *value);
    bool set_assign_ch(kxmsg_data_ch_t srcType, unsigned char srcNumber, kxmsg_data_ch_t dstType,
                       unsigned char dstNumber);
    bool set_eq(kxmsg_data_ch_t type, unsigned char number, unsigned char on,
                kxmsg_data_eq_band_t band, unsigned char gain, unsigned char frequency,
                unsigned char q);
    bool set_comp(kxmsg_data_ch_t type, unsigned char number, unsigned char on,
                  signed char threshold, unsigned char ratio, unsigned char attack,
                  unsigned char release, unsigned char gain, kxmsg_data_ch_type_t linkKind);
    bool set_fader(kxmsg_data_ch_t type, unsigned char number, unsigned char value);
    bool set_pan(kxmsg_data_ch_t type, unsigned char number, unsigned char value);
    bool set_mute(kxmsg_data_ch_t type, unsigned char number, bool on);
    bool set_solo(kxmsg_data_ch_t type, unsigned char number, bool on);
    bool set_phase(kxmsg_data_ch_t type, unsigned char number, bool on);
    bool set_ch_u8(kxmsg_data_ch_t type, unsigned char number, unsigned char value,
                   kxctl_set_ch_u8_t function);

    // Fixed answers, no request.
    bool get_sample_rate(std::string &text); // "48.0 kHz"
    bool set_audio_peformance(int value);
    bool set_lineout(kBusName bus, kLineOutTarget target);

    // Track key ("Track1".."Track10", "Spdif1", "Spdif2", "Adat1".."Adat4", the
    // pair keys, "Master") to stub index 0..24; any other text 255.
    int exchangeFromQStringToDeviveChannel(const QString &key);
    // The stub of a key; a key that names no channel gets a stub whose field
    // is 255.
    KxDeviceChannel get_ch_qstr(const QString &key);

    // The selected unit (slot null when none). For tests and diagnostics.
    const kxctl_t &selected() const { return m_selected; }
    usbdevs_group_t &group() { return m_group; }

private:
    // Selects the first present unit unless one is selected; true when one is.
    bool ensureSelected();
    // Appends the bytes a text command (product name, debug text) delivers.
    bool appendText(std::string &text,
                    t_err_t (*command)(kxctl_t *, uint8_t *, uint8_t, uint8_t *));

    KxDeviceChannel m_channels[kChannelCount];
    usbdevs_group_t m_group;
    bool m_groupClosed = false;
    kxctl_t m_selected;
};
