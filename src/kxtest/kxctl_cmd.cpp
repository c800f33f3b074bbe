// Commands of the kxctl layer: each performs one complete exchange with the
// unit (build a message, wait until the unit is ready, send, read replies
// until the answer arrives).
#include "kxctl.h"

#include "kxerror.h"
#include "kxexchange.h"

#include <cstdio>
#include <cstring>

namespace {

// Set commands: the message holds the item or run; end item, ready, send.
template <typename Fill>
t_err_t setCommand(kxctl_t *handle, Fill fill)
{
    // Any non-zero result of kx_build_and_send becomes 1, so set commands return only 0 or 1; the
    // message is a fresh local each call and no reply is read.
    KxMessage message;
    return kx_build_and_send(handle, message, kx_normal_transport(), fill) ? 1 : 0;
}

t_err_t setValue(kxctl_t *handle, uint8_t id, uint8_t type, uint64_t value)
{
    // The fill lambda copies id, type and value; the last kxmsg_put argument is 0 here because a
    // scalar item carries no array length, and the value is widened to uint64_t whatever its item
    // type.
    return setCommand(handle, [=](kxmsg_t *msg) { return kxmsg_put(msg, id, type, value, 0); });
}

// Simple query: request flag, then up to 100 replies until answerId arrives.
t_err_t query(kxctl_t *handle, uint8_t requestId, uint8_t answerId, uint64_t *value)
{
    // The reply is read into the same message the request was built in; only the first item whose
    // id equals answerId is taken, and value is never null here because queryInto passes a local.
    KxMessage message;
    if (kx_build_and_send(handle, message, kx_normal_transport(), kx_flag(requestId)))
        return 1;
    // A reply without the answer costs one 5 ms sleep, so a silent unit is given up on after 100
    // reads and at least 500 ms of sleeping, returning 1 without an error line.
    for (int read = 0; read < KXCTL_REPLY_READS; ++read) {
        if (kxctl_recv(handle, &message.msg) != 0) {
            KX_ERROR();
            return 1;
        }
        uint32_t id = 0;
        uint64_t itemValue = 0;
        while (kxmsg_get(&message.msg, &id, nullptr, &itemValue, nullptr) == 0) {
            if (id == answerId) {
                *value = itemValue;
                return 0;
            }
        }
        msleep(KXCTL_RETRY_SLEEP_MS);
    }
    return 1;
}

// The 64-bit answer is narrowed to T by static_cast, which keeps the low bits: a clock-lock answer
// of 258 stored into uint8_t reads as 2. With a null out the exchange still runs and its result is
// dropped.
template <typename T>
t_err_t queryInto(kxctl_t *handle, uint8_t requestId, uint8_t answerId, T *out)
{
    uint64_t value = 0;
    if (query(handle, requestId, answerId, &value) != 0)
        return 1;
    if (out)
        *out = static_cast<T>(value);
    return 0;
}

// Which answer forms a version query takes.
enum class VersionForm {
    U16OrArray, // the normal queries
    U16Only,    // the FX3 version
    AnyInteger, // the FX3 build
};

// The transport picks the request pair for both the send and every read. kxmsg_get fills id, type,
// value and length per item, and the break at the wanted item leaves those four holding that
// item's fields.
t_err_t versionQuery(kxctl_t *handle, void *out, uint8_t maxLength, uint8_t *lengthOut,
                     uint8_t wantedId, const KxTransport &transport, VersionForm form)
{
    KxMessage message;
    if (kx_build_and_send(handle, message, transport, kx_flag(ITEM_GET_VERSION)))
        return 1;
    for (int read = 0; read < KXCTL_REPLY_READS; ++read) {
        if (transport.recv(handle, &message.msg) != 0) {
            KX_ERROR();
            return 1;
        }
        uint32_t id = 0;
        uint32_t type = 0;
        uint64_t value = 0;
        uint8_t length = 0;
        bool found = false;
        // Debug text items are printed only while scanning up to the wanted item; any that follow
        // it in the same reply are not printed.
        while (kxmsg_get(&message.msg, &id, &type, &value, &length) == 0) {
            if (id == ITEM_DEBUGPRINT && type == KXMSG_TYPE_U8_ARRAY) {
                std::fputs("\ndbg:", stdout);
                print_chars(reinterpret_cast<const char *>(kxmsg_bytes(value)), length);
                std::fputs("\n", stdout);
                std::fflush(stdout);
            }
            if (id == wantedId) {
                found = true;
                break;
            }
        }
        if (found) {
            // Array answers are cut to the caller's room: a 20-byte product name with maxLength 16
            // copies 16 bytes and reports 16.
            if (length > maxLength)
                length = maxLength;
            bool stored = true;
            const bool integer =
                type == KXMSG_TYPE_U8 || type == KXMSG_TYPE_U16 || type == KXMSG_TYPE_U32;
            // A U16 answer is accepted in every form; in the AnyInteger form a U8 or U32 is taken
            // too and cut to 16 bits, so a U32 of 0x12345 stores 0x2345. The word is copied in
            // host byte order.
            if (type == KXMSG_TYPE_U16 || (form == VersionForm::AnyInteger && integer)) {
                // The 16-bit value goes only where the caller gave room for it:
                // the whole word, or with a single byte of room its low byte.
                const uint16_t word = uint16_t(value);
                const uint8_t low = uint8_t(word);
                // The item's own length is replaced here: maxLength 2 stores the word, 1 its low
                // byte, 0 nothing, and then the zero length makes the query keep reading.
                length = maxLength < 2 ? maxLength : 2;
                if (out && length == 2)
                    std::memcpy(out, &word, 2);
                else if (out && length == 1)
                    std::memcpy(out, &low, 1);
            } else if (type == KXMSG_TYPE_U8_ARRAY && form == VersionForm::U16OrArray) {
                // Only the normal queries take an array answer; in both FX3 forms an array falls
                // to the error branch.
                if (out && length)
                    std::memcpy(out, kxmsg_bytes(value), length);
            } else {
                // A wrong answer type prints an error line but does not end the query; reading
                // continues and lengthOut is left untouched for that reply.
                KX_ERROR();
                stored = false;
            }
            if (stored) {
                if (lengthOut)
                    *lengthOut = length;
                // An empty answer still writes 0 to lengthOut before the query reads on, so
                // lengthOut can be 0 even when the call ends in failure.
                if (length != 0)
                    return 0;
            }
        }
        msleep(KXCTL_RETRY_SLEEP_MS);
    }
    // Unlike the simple queries, running out of the 100 reads prints an error line.
    KX_ERROR();
    return 1;
}

} // namespace

// ---------------------------------------------------------------------------
// Set commands

t_err_t kxctl_set_ch_common_u8(kxctl_t *handle, kxmsg_data_ch_t type, uint8_t number, uint8_t item,
                               uint8_t value)
{
    return setCommand(handle, [=](kxmsg_t *msg) {
        return kxctl_put_ch_common_u8(msg, type, number, item, value);
    });
}

// The five channel setters differ only in the item id passed on, and all match kxctl_set_ch_u8_t.
t_err_t kxctl_set_fader(kxctl_t *handle, kxmsg_data_ch_t type, uint8_t number, uint8_t value)
{
    return kxctl_set_ch_common_u8(handle, type, number, ITEM_FADER, value);
}

t_err_t kxctl_set_pan(kxctl_t *handle, kxmsg_data_ch_t type, uint8_t number, uint8_t value)
{
    return kxctl_set_ch_common_u8(handle, type, number, ITEM_PAN, value);
}

t_err_t kxctl_set_mute(kxctl_t *handle, kxmsg_data_ch_t type, uint8_t number, uint8_t value)
{
    return kxctl_set_ch_common_u8(handle, type, number, ITEM_MUTE, value);
}

t_err_t kxctl_set_solo(kxctl_t *handle, kxmsg_data_ch_t type, uint8_t number, uint8_t value)
{
    return kxctl_set_ch_common_u8(handle, type, number, ITEM_SOLO, value);
}

t_err_t kxctl_set_phase(kxctl_t *handle, kxmsg_data_ch_t type, uint8_t number, uint8_t value)
{
    return kxctl_set_ch_common_u8(handle, type, number, ITEM_PHASE, value);
}

t_err_t kxctl_set_assign_ch(kxctl_t *handle, kxmsg_data_ch_t srcType, uint8_t srcNumber,
                            kxmsg_data_ch_t dstType, uint8_t dstNumber)
{
    return setCommand(handle, [=](kxmsg_t *msg) {
        return kxctl_put_assign_ch(msg, srcType, srcNumber, dstType, dstNumber);
    });
}

t_err_t kxctl_set_eq(kxctl_t *handle, kxmsg_data_ch_t type, uint8_t number, uint8_t on,
                     kxmsg_data_eq_band_t band, uint8_t gain, uint8_t frequency, uint8_t q)
{
    return setCommand(handle, [=](kxmsg_t *msg) {
        return kxctl_put_eq(msg, type, number, on, band, gain, frequency, q);
    });
}

t_err_t kxctl_set_comp(kxctl_t *handle, kxmsg_data_ch_t type, uint8_t number, uint8_t on,
                       int8_t threshold, uint8_t ratio, uint8_t attack, uint8_t release,
                       uint8_t gain, kxmsg_data_ch_type_t linkKind)
{
    return setCommand(handle, [=](kxmsg_t *msg) {
        return kxctl_put_comp(msg, type, number, on, threshold, ratio, attack, release, gain,
                              linkKind);
    });
}

t_err_t kxctl_config_save(kxctl_t *handle)
{
    // The fill is the flag item alone; no value travels with the save request.
    return setCommand(handle, kx_flag(ITEM_CONFIG_SAVE));
}

t_err_t kxctl_debug_led_allon(kxctl_t *handle, uint8_t value)
{
    return setValue(handle, ITEM_DEBUG_LED_ALLON, KXMSG_TYPE_U8, value);
}

t_err_t kxctl_set_dsp_mode(kxctl_t *handle, kxmsg_data_dspmode_t mode)
{
    // The mode enum travels as a one-byte item, while the frequency below is sent as a 32-bit
    // item.
    return setValue(handle, ITEM_SET_DSPMODE, KXMSG_TYPE_U8, mode);
}

t_err_t kxctl_debug_set_hz(kxctl_t *handle, uint32_t hz)
{
    return setValue(handle, ITEM_SET_HZ, KXMSG_TYPE_U32, hz);
}

t_err_t kxctl_debug_set_clocksource(kxctl_t *handle, kxmsg_data_clocksource_t source)
{
    return setValue(handle, ITEM_SET_CLOCKSOURCE, KXMSG_TYPE_U8, source);
}

// ---------------------------------------------------------------------------
// Simple queries

t_err_t kxctl_debug_get_hz(kxctl_t *handle, uint32_t *hz)
{
    return queryInto(handle, ITEM_GET_HZ, ITEM_GET_HZ, hz);
}

t_err_t kxctl_debug_get_clocksource(kxctl_t *handle, uint32_t *source)
{
    return queryInto(handle, ITEM_GET_CLOCKSOURCE, ITEM_GET_CLOCKSOURCE, source);
}

t_err_t kxctl_debug_get_clocklock(kxctl_t *handle, uint8_t *locked)
{
    // The answer is narrowed to uint8_t, so only its low byte decides whether locked reads
    // non-zero.
    return queryInto(handle, ITEM_GET_CLOCKLOCK, ITEM_GET_CLOCKLOCK, locked);
}

t_err_t kxctl_get_dspmode(kxctl_t *handle, uint32_t *mode)
{
    return queryInto(handle, ITEM_GET_DSPMODE, ITEM_GET_DSPMODE, mode);
}

t_err_t kxctl_get_usb_speed(kxctl_t *handle, uint32_t *speed)
{
    return queryInto(handle, ITEM_GET_USB_SPEED, ITEM_GET_USB_SPEED, speed);
}

t_err_t kxctl_get_autopowersave(kxctl_t *handle, uint8_t *setting)
{
    // The only simple query whose answer id differs from its request id: it asks with
    // ITEM_GET_AUTOPOWERSAVE and waits for ITEM_AUTOPOWERSAVE.
    return queryInto(handle, ITEM_GET_AUTOPOWERSAVE, ITEM_AUTOPOWERSAVE, setting);
}

// ---------------------------------------------------------------------------
// Version queries

t_err_t kxctl_get_version_common(kxctl_t *handle, void *out, uint8_t maxLength, uint8_t *lengthOut,
                                 uint8_t wantedId)
{
    return versionQuery(handle, out, maxLength, lengthOut, wantedId, kx_normal_transport(),
                        VersionForm::U16OrArray);
}

t_err_t kxctl_get_version(kxctl_t *handle, unsigned short *version)
{
    // With maxLength 2 and no lengthOut, a byte-array answer would fill the unsigned short with
    // its first two bytes.
    return kxctl_get_version_common(handle, version, 2, nullptr, ITEM_VERSION);
}

t_err_t kxctl_get_build(kxctl_t *handle, unsigned short *build)
{
    return kxctl_get_version_common(handle, build, 2, nullptr, ITEM_BUILD);
}

t_err_t kxctl_get_productname(kxctl_t *handle, uint8_t *out, uint8_t maxLength, uint8_t *lengthOut)
{
    return kxctl_get_version_common(handle, out, maxLength, lengthOut, ITEM_PRODUCTNAME);
}

t_err_t kxctl_get_builddate(kxctl_t *handle, uint8_t *out, uint8_t maxLength, uint8_t *lengthOut)
{
    return kxctl_get_version_common(handle, out, maxLength, lengthOut, ITEM_BUILDDATE);
}

t_err_t kxctl_get_buildtime(kxctl_t *handle, uint8_t *out, uint8_t maxLength, uint8_t *lengthOut)
{
    return kxctl_get_version_common(handle, out, maxLength, lengthOut, ITEM_BUILDTIME);
}

t_err_t kxctl_fx3_get_version(kxctl_t *handle, unsigned short *version)
{
    // U16Only rejects U8, U32 and array answers, each costing an error line and another read.
    return versionQuery(handle, version, 2, nullptr, ITEM_VERSION, kx_fx3_transport(),
                        VersionForm::U16Only);
}

t_err_t kxctl_fx3_get_build(kxctl_t *handle, unsigned short *build)
{
    return versionQuery(handle, build, 2, nullptr, ITEM_BUILD, kx_fx3_transport(),
                        VersionForm::AnyInteger);
}

// ---------------------------------------------------------------------------
// Meters and debug text

t_err_t kxctl_get_meter(kxctl_t *handle, kxctl_meter_info_t *entries, uint8_t count, uint8_t *got)
{
    // A null array with count 0 is allowed: the meter request is still sent, no reply is read, and
    // got receives 0.
    if (!entries && count != 0) {
        KX_ERROR(); // nowhere to collect into
        return 1;
    }
    KxMessage message;
    if (kx_build_and_send(handle, message, kx_normal_transport(), kx_flag(ITEM_GET_METER)))
        return 1;
    uint8_t filled = 0;
    // Each pass waits for at least one more entry; the read counter restarts whenever a reply adds
    // one, so the 100-read limit applies between entries, not to the whole collection. One reply
    // may fill several entries: CH, CH_NUM, METER, CH, CH_NUM, METER fills two.
    while (filled < count) {
        bool added = false;
        for (int read = 0; !added; ++read) {
            if (read == KXCTL_REPLY_READS) {
                KX_ERROR();
                return 1;
            }
            if (kxctl_recv(handle, &message.msg) != 0) {
                KX_ERROR();
                return 1;
            }
            uint32_t id = 0;
            uint64_t value = 0;
            while (kxmsg_get(&message.msg, &id, nullptr, &value, nullptr) == 0) {
                // Once count entries are filled the rest of the reply is drained without storing,
                // which keeps writes inside the caller's array.
                if (filled >= count)
                    continue; // entries beyond count are not stored
                // CH and CH_NUM write into the entry being filled; only a METER item completes it
                // and moves on to the next.
                if (id == ITEM_CH) {
                    entries[filled].type = kxmsg_data_ch_t(value);
                } else if (id == ITEM_CH_NUM) {
                    entries[filled].number = uint8_t(value);
                } else if (id == ITEM_METER) {
                    entries[filled].value = uint16_t(value);
                    ++filled;
                    added = true;
                }
            }
            if (!added)
                msleep(KXCTL_RETRY_SLEEP_MS);
        }
    }
    // On success filled equals count, so count is what got receives.
    if (got)
        *got = count;
    return 0;
}

t_err_t kxctl_get_grmeter(kxctl_t *handle, kxmsg_data_ch_t type, uint8_t number,
                          unsigned short *value)
{
    KxMessage message;
    if (kx_build_and_send(handle, message, kx_normal_transport(),
                          [=](kxmsg_t *msg) { return kxctl_put_grmeter(msg, type, number); }))
        return 1;
    // The context persists across replies, so a CH in one reply and its GRMETER in the next still
    // match; starting at 0, a GRMETER with no context before it matches a request for type 0,
    // number 0.
    uint32_t contextType = 0;
    uint32_t contextNumber = 0;
    for (int read = 0; read < KXCTL_REPLY_READS; ++read) {
        if (kxctl_recv(handle, &message.msg) != 0) {
            KX_ERROR();
            return 1;
        }
        uint32_t id = 0;
        uint64_t itemValue = 0;
        while (kxmsg_get(&message.msg, &id, nullptr, &itemValue, nullptr) == 0) {
            if (id == ITEM_CH) {
                contextType = uint32_t(itemValue);
            } else if (id == ITEM_CH_NUM) {
                contextNumber = uint32_t(itemValue);
            } else if (id == ITEM_GRMETER && contextType == type && contextNumber == number) {
                if (value)
                    *value = uint16_t(itemValue);
                return 0;
            }
        }
        msleep(KXCTL_RETRY_SLEEP_MS);
    }
    // A time-out here returns 1 without an error line.
    return 1;
}

// No request is sent: this reads whatever reply the unit has queued, and a failed read is the only
// failure.
t_err_t kxctl_debugprint(kxctl_t *handle, uint8_t *out, uint8_t maxLength, uint8_t *lengthOut)
{
    KxMessage message;
    if (kxctl_recv(handle, &message.msg) != 0) {
        KX_ERROR();
        return 1;
    }
    uint32_t id = 0;
    uint32_t type = 0;
    uint64_t value = 0;
    uint8_t length = 0;
    // Every debug item overwrites the previous copy, so the last one wins: with maxLength 8, items
    // of 10 and then 4 bytes leave 4 new bytes followed by bytes 4..7 of the first, and lengthOut
    // 4.
    while (kxmsg_get(&message.msg, &id, &type, &value, &length) == 0) {
        if (id != ITEM_DEBUGPRINT || type != KXMSG_TYPE_U8_ARRAY)
            continue;
        const uint8_t n = length < maxLength ? length : maxLength;
        if (out && n)
            std::memcpy(out, kxmsg_bytes(value), n);
        if (lengthOut)
            *lengthOut = n;
    }
    return 0;
}

// Nothing is printed for a null text or n of 0 or less; output is not flushed here, which is why
// the callers flush after it.
void print_chars(const char *text, int n)
{
    if (!text)
        return;
    for (int i = 0; i < n && text[i] != '\0'; ++i)
        std::fputc(text[i], stdout);
}
