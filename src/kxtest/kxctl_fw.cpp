// Firmware transfer and checksum, in a normal and an FX3 form.
//
// The image goes to the unit in windows whose size the unit grants: a status
// query answers the room it can take now and the offset it has received; the
// host sends the window as 61-byte data items and a shorter last one, then
// queries again. Progress and diagnostics go to standard output.
#include "kxctl.h"

#include "kxerror.h"
#include "kxexchange.h"

#include <cstdio>

namespace {

constexpr uint32_t kNotReceived = 0xFFFFFFFF;
constexpr uint8_t kDataChunk = 61;     // bytes of an ITEM_FW_DATA item
constexpr uint32_t kDataEndBelow = 62; // fewer bytes left in a window: ITEM_FW_DATA_END
constexpr int kStatusReads = 10000;    // replies a status query waits for its answer
constexpr int kStatusRetries = 2000;   // status queries until the unit's offset matches
constexpr int kConfirmCycles = 20;     // normal form: status queries after the last window
constexpr int kConfirmReads = 10;      // replies read per confirmation cycle
constexpr uint32_t kConfirmReadSpacingMs = 100;
constexpr int kFx3ConfirmCycles = 10;
constexpr uint32_t kConfirmCycleSleepMs = 1000;
constexpr int kChecksumReads = 6000;
constexpr int kFx3ChecksumReads = 2000;

// Builds one message (the items written by fill), ready poll, send.
template <typename Fill>
t_err_t sendMessage(kxctl_t *handle, const KxTransport &transport, Fill fill)
{
    KxMessage message;
    return kx_build_and_send(handle, message, transport, fill) ? 1 : 0;
}

t_err_t sendStatusQuery(kxctl_t *handle, const KxTransport &transport)
{
    return sendMessage(handle, transport, kx_flag(ITEM_FW_STATUS));
}

void printDebug(uint64_t value, uint8_t length)
{
    std::fputs("\n\n--debug--\n", stdout);
    print_chars(reinterpret_cast<const char *>(kxmsg_bytes(value)), length);
    std::fputs("\n---------\n", stdout);
    std::fflush(stdout);
}

// Status query: room and offset of the unit (both must arrive, over as many
// replies as it takes).
t_err_t queryStatus(kxctl_t *handle, const KxTransport &transport, uint32_t *room, uint32_t *offset)
{
    if (sendStatusQuery(handle, transport) != 0)
        return 1;
    *room = kNotReceived;
    *offset = kNotReceived;
    KxMessage message;
    for (int read = 0; read < kStatusReads; ++read) {
        if (transport.recv(handle, &message.msg) != 0) {
            KX_ERROR();
            return 1;
        }
        uint32_t id = 0, type = 0;
        uint64_t value = 0;
        uint8_t length = 0;
        while (kxmsg_get(&message.msg, &id, &type, &value, &length) == 0) {
            if (id == ITEM_FW_ROOM)
                *room = uint32_t(value);
            else if (id == ITEM_FW_OFFSET)
                *offset = uint32_t(value);
            else if (id == ITEM_DEBUGPRINT && type == KXMSG_TYPE_U8_ARRAY)
                printDebug(value, length);
        }
        if (*room != kNotReceived && *offset != kNotReceived)
            return 0;
        msleep(KXCTL_RETRY_SLEEP_MS);
    }
    KX_ERROR();
    return 1;
}

// Normal confirmation: the unit reports the whole image received and no room.
t_err_t confirm(kxctl_t *handle, const KxTransport &transport, uint32_t size)
{
    KxMessage message;
    for (int cycle = 0; cycle < kConfirmCycles; ++cycle) {
        if (sendStatusQuery(handle, transport) != 0)
            return 1;
        for (int read = 0; read < kConfirmReads; ++read) {
            if (transport.recv(handle, &message.msg) != 0) {
                KX_ERROR();
                return 1;
            }
            uint32_t offset = 0, room = 255;
            uint32_t id = 0;
            uint64_t value = 0;
            while (kxmsg_get(&message.msg, &id, nullptr, &value, nullptr) == 0) {
                if (id == ITEM_FW_OFFSET)
                    offset = uint32_t(value);
                else if (id == ITEM_FW_ROOM)
                    room = uint32_t(value);
            }
            if (offset == size && room == 0)
                return 0;
            msleep(kConfirmReadSpacingMs);
        }
        msleep(kConfirmCycleSleepMs);
    }
    KX_ERROR();
    return 1;
}

// FX3 confirmation: one reply per status query; room 0 confirms. A unit that
// never confirms fails the transfer (it is not reported as a success).
t_err_t confirmFx3(kxctl_t *handle, const KxTransport &transport, uint32_t)
{
    KxMessage message;
    for (int cycle = 0; cycle < kFx3ConfirmCycles; ++cycle) {
        if (sendStatusQuery(handle, transport) != 0)
            return 1;
        if (transport.recv(handle, &message.msg) != 0) {
            KX_ERROR();
            return 1;
        }
        uint32_t room = 255;
        uint32_t id = 0;
        uint64_t value = 0;
        while (kxmsg_get(&message.msg, &id, nullptr, &value, nullptr) == 0)
            if (id == ITEM_FW_ROOM)
                room = uint32_t(value);
        if (room == 0)
            return 0;
        msleep(kConfirmCycleSleepMs);
    }
    KX_ERROR();
    return 1;
}

using Confirm = t_err_t (*)(kxctl_t *, const KxTransport &, uint32_t);

t_err_t transfer(kxctl_t *handle, const uint8_t *data, uint32_t size, uint32_t *progress,
                 const KxTransport &transport, Confirm confirmation)
{
    if (!data && size != 0) {
        KX_ERROR();
        return 1;
    }
    if (sendMessage(handle, transport, [size](kxmsg_t *msg) {
            return kxmsg_put(msg, ITEM_FW_START, KXMSG_TYPE_U32, size, 0);
        }) != 0)
        return 1;
    uint32_t position = 0;
    int retries = 0;
    for (;;) {
        std::printf("pos = %d/%d\n", int(position), int(size));
        std::fflush(stdout);
        if (position >= size)
            break;
        uint32_t room = 0, offset = 0;
        if (queryStatus(handle, transport, &room, &offset) != 0)
            return 1;
        int failedLine = 0; // the line of the check that failed, for the time-out note
        if (room == 0) {
            failedLine = __LINE__ - 1;
        } else if (offset != position) {
            failedLine = __LINE__ - 1;
            std::printf("offset = %u, pos = %u\n", offset, position);
        }
        if (failedLine != 0) {
            if (retries >= kStatusRetries) {
                KX_ERROR();
                std::printf("timeout line:%d\n", failedLine);
                std::fflush(stdout);
                return 1;
            }
            msleep(KXCTL_RETRY_SLEEP_MS);
            ++retries;
            continue;
        }
        // The window the unit granted.
        while (position < size && room > 0) {
            const uint32_t left = size - position;
            const uint32_t n = left < room ? left : room;
            const bool more = n >= kDataEndBelow;
            const uint8_t chunk = more ? kDataChunk : uint8_t(n);
            const uint8_t *bytes = data + position;
            if (sendMessage(handle, transport, [more, chunk, bytes](kxmsg_t *msg) {
                    return kxmsg_put(msg, more ? ITEM_FW_DATA : ITEM_FW_DATA_END,
                                     KXMSG_TYPE_U8_ARRAY, kxmsg_address(bytes), chunk);
                }) != 0)
                return 1;
            position += chunk;
            room -= chunk;
            if (position < size && progress)
                *progress = position;
        }
        retries = 0;
    }
    if (confirmation(handle, transport, size) != 0)
        return 1;
    std::puts("FWUP OK");
    std::fflush(stdout);
    if (progress)
        *progress = position;
    return 0;
}

t_err_t checksum(kxctl_t *handle, uint32_t value, uint32_t *checksumOut,
                 const KxTransport &transport, int reads)
{
    if (sendMessage(handle, transport, [value](kxmsg_t *msg) {
            return kxmsg_put(msg, ITEM_GET_FW_CHECKSUM, KXMSG_TYPE_U32, value, 0);
        }) != 0)
        return 1;
    KxMessage message;
    for (int read = 0; read < reads; ++read) {
        if (transport.recv(handle, &message.msg) != 0) {
            KX_ERROR();
            return 1;
        }
        uint32_t id = 0;
        uint64_t answer = 0;
        while (kxmsg_get(&message.msg, &id, nullptr, &answer, nullptr) == 0) {
            if (id == ITEM_FW_CHECKSUM) {
                if (checksumOut)
                    *checksumOut = uint32_t(answer);
                return 0;
            }
        }
        msleep(KXCTL_RETRY_SLEEP_MS);
    }
    return 1;
}

} // namespace

t_err_t kxctl_fwupdate(kxctl_t *handle, const uint8_t *data, uint32_t size, uint32_t *progress)
{
    return transfer(handle, data, size, progress, kx_normal_transport(), confirm);
}

t_err_t kxctl_fx3_fwupdate(kxctl_t *handle, const uint8_t *data, uint32_t size, uint32_t *progress)
{
    return transfer(handle, data, size, progress, kx_fx3_transport(), confirmFx3);
}

t_err_t kxctl_get_fw_checksum(kxctl_t *handle, uint32_t value, uint32_t *checksumOut)
{
    return checksum(handle, value, checksumOut, kx_normal_transport(), kChecksumReads);
}

t_err_t kxctl_fx3_get_fw_checksum(kxctl_t *handle, uint32_t value, uint32_t *checksumOut)
{
    return checksum(handle, value, checksumOut, kx_fx3_transport(), kFx3ChecksumReads);
}
