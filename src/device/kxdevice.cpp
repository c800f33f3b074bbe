/*
 * Wraps one kxctl control group and the unit selected from it. Every command first passes through
 * ensureSelected, which reselects the group's unit while no slot is held and the group is still
 * open, then reports success only when the kxctl call returns 0. closeGroup ends the group once,
 * whether it is called directly or by the destructor. Track keys map through the channel table to
 * stub indices. Sample rate, audio performance and line-out setters answer fixed results without
 * reaching the unit.
 */
#include "kxdevice.h"

#include "channeltable.h"

#include <QString>

namespace {

// The stubs stand for the first 16 channels (analog, S/PDIF, ADAT 1-4), then
// their 8 pairs, then the stereo bus: indices 0..15, 16..23 and 24.
constexpr int kStubChannels = 16;
// Worked indices: Adat4 (channel index 15) gives 15, Adat5 (16) gives kNoChannel, Adat3_4 (pair
// index 7) gives 16 + 7 = 23, and Master gives 24.
constexpr int kStubPairs = 8;

// Stub index of a channel table row; KxDevice::kNoChannel where no stub
// stands for it.
constexpr int stubIndex(const ChannelRow &row)
{
    switch (row.side) {
    case TRACK_TYPE_ODD:
    case TRACK_TYPE_EVEN:
        return row.channelIndex < kStubChannels ? row.channelIndex : KxDevice::kNoChannel;
    case TRACK_TYPE_STEREO:
        return row.pairIndex < kStubPairs ? kStubChannels + row.pairIndex : KxDevice::kNoChannel;
    case TRACK_TYPE_MASTER:
        return kStubChannels + kStubPairs;
    }
    // Reached only when side holds none of the four enumerators.
    return KxDevice::kNoChannel;
}

} // namespace

// The result of this first selection is not checked here; while the slot stays null,
// ensureSelected tries again on the next command.
KxDevice::KxDevice()
{
    kxctl_group_init(&m_group);
    kxctl_init(&m_selected, nullptr);
    kxctl_group_get_init(&m_group);
    kxctl_group_get_kx(&m_group, &m_selected);
}

KxDevice::~KxDevice()
{
    closeGroup();
}

void KxDevice::closeGroup()
{
    // Makes a second call a no-op, so the destructor after an explicit close does not exit the
    // group twice.
    if (m_groupClosed)
        return;
    m_groupClosed = true;
    // Clearing the slot matters because ensureSelected trusts any non-null slot before it looks at
    // m_groupClosed; without this, commands would keep using a unit of the closed group.
    kxctl_init(&m_selected, nullptr);
    kxctl_group_exit(&m_group);
}

bool KxDevice::select_default()
{
    // The old selection is dropped first, so a failed lookup leaves none, and after closeGroup
    // this always returns false.
    kxctl_init(&m_selected, nullptr);
    if (m_groupClosed)
        return false;
    kxctl_group_get_init(&m_group);
    return kxctl_group_get_kx(&m_group, &m_selected) == 0;
}

bool KxDevice::deselect()
{
    // Only clears the slot; the next command reselects through ensureSelected while the group is
    // open.
    kxctl_init(&m_selected, nullptr);
    return true;
}

bool KxDevice::is_selected()
{
    return ensureSelected();
}

uint32_t KxDevice::generation()
{
    uint32_t generation = 0;
    usbdevs_dev_generation(m_selected.slot, &generation);
    return generation;
}

bool KxDevice::ensureSelected()
{
    // A held slot is not checked again, so a unit that has gone away is noticed only by the
    // failing kxctl call.
    if (m_selected.slot)
        return true;
    if (m_groupClosed)
        return false;
    kxctl_group_get_init(&m_group);
    if (kxctl_group_get_kx(&m_group, &m_selected) != 0)
        kxctl_init(&m_selected, nullptr);
    return m_selected.slot != nullptr;
}

bool KxDevice::kxmsg_send(kxmsg_t *message)
{
    return ensureSelected() && kxctl_send(&m_selected, message) == 0;
}

bool KxDevice::kxmsg_recv(kxmsg_t *message)
{
    return ensureSelected() && kxctl_recv(&m_selected, message) == 0;
}

bool KxDevice::get_version(unsigned short *version)
{
    return ensureSelected() && kxctl_get_version(&m_selected, version) == 0;
}

bool KxDevice::get_build(unsigned short *build)
{
    return ensureSelected() && kxctl_get_build(&m_selected, build) == 0;
}

bool KxDevice::appendText(std::string &text,
                          t_err_t (*command)(kxctl_t *, uint8_t *, uint8_t, uint8_t *))
{
    if (!ensureSelected())
        return false;
    // On any failure, text is left unchanged. On success the reply is appended after whatever text
    // already holds, never replacing it.
    uint8_t bytes[KXMSG_MAX_LENGTH];
    uint8_t length = 0;
    if (command(&m_selected, bytes, sizeof bytes, &length) != 0)
        return false;
    text.append(reinterpret_cast<const char *>(bytes), length);
    return true;
}

bool KxDevice::get_device_name(std::string &name)
{
    return appendText(name, kxctl_get_productname);
}

bool KxDevice::get_debugprint(std::string &text)
{
    return appendText(text, kxctl_debugprint);
}

bool KxDevice::get_meter(kxctl_meter_info_t *entries, unsigned char count, unsigned char *got)
{
    return ensureSelected() && kxctl_get_meter(&m_selected, entries, count, got) == 0;
}

bool KxDevice::get_grmeter(kxmsg_data_ch_t type, unsigned char number, unsigned short *value)
{
    return ensureSelected() && kxctl_get_grmeter(&m_selected, type, number, value) == 0;
}

bool KxDevice::set_assign_ch(kxmsg_data_ch_t srcType, unsigned char srcNumber,
                             kxmsg_data_ch_t dstType, unsigned char dstNumber)
{
    return ensureSelected() &&
           kxctl_set_assign_ch(&m_selected, srcType, srcNumber, dstType, dstNumber) == 0;
}

bool KxDevice::set_eq(kxmsg_data_ch_t type, unsigned char number, unsigned char on,
                      kxmsg_data_eq_band_t band, unsigned char gain, unsigned char frequency,
                      unsigned char q)
{
    return ensureSelected() &&
           kxctl_set_eq(&m_selected, type, number, on, band, gain, frequency, q) == 0;
}

bool KxDevice::set_comp(kxmsg_data_ch_t type, unsigned char number, unsigned char on,
                        signed char threshold, unsigned char ratio, unsigned char attack,
                        unsigned char release, unsigned char gain, kxmsg_data_ch_type_t linkKind)
{
    return ensureSelected() && kxctl_set_comp(&m_selected, type, number, on, threshold, ratio,
                                              attack, release, gain, linkKind) == 0;
}

bool KxDevice::set_fader(kxmsg_data_ch_t type, unsigned char number, unsigned char value)
{
    return set_ch_u8(type, number, value, kxctl_set_fader);
}

bool KxDevice::set_pan(kxmsg_data_ch_t type, unsigned char number, unsigned char value)
{
    return set_ch_u8(type, number, value, kxctl_set_pan);
}

bool KxDevice::set_mute(kxmsg_data_ch_t type, unsigned char number, bool on)
{
    return set_ch_u8(type, number, on ? 1 : 0, kxctl_set_mute);
}

bool KxDevice::set_solo(kxmsg_data_ch_t type, unsigned char number, bool on)
{
    return set_ch_u8(type, number, on ? 1 : 0, kxctl_set_solo);
}

bool KxDevice::set_phase(kxmsg_data_ch_t type, unsigned char number, bool on)
{
    return set_ch_u8(type, number, on ? 1 : 0, kxctl_set_phase);
}

bool KxDevice::set_ch_u8(kxmsg_data_ch_t type, unsigned char number, unsigned char value,
                         kxctl_set_ch_u8_t function)
{
    // A null function pointer gives false instead of a call.
    return ensureSelected() && function && function(&m_selected, type, number, value) == 0;
}

bool KxDevice::get_sample_rate(std::string &text)
{
    // A fixed text; the unit is not asked.
    text = "48.0 kHz";
    return true;
}

bool KxDevice::set_audio_peformance(int)
{
    return true;
}

bool KxDevice::set_lineout(kBusName, kLineOutTarget)
{
    return true;
}

int KxDevice::exchangeFromQStringToDeviveChannel(const QString &key)
{
    // The first row whose key matches exactly (case-sensitive) decides; for example "Spdif1_2"
    // (pair index 5) gives 16 + 5 = 21.
    for (const ChannelRow &row : kChannelTable)
        if (key == QLatin1String(row.key))
            return stubIndex(row);
    return kNoChannel;
}

KxDeviceChannel KxDevice::get_ch_qstr(const QString &key)
{
    const int index = exchangeFromQStringToDeviveChannel(key);
    if (index >= 0 && index < kChannelCount)
        return m_channels[index];
    // No stub stands for an unknown key: hand back one that says so.
    KxDeviceChannel none;
    // A caller tells this fallback apart by m_field holding kNoChannel.
    none.m_field = kNoChannel;
    return none;
}
