/*
 * Encodes and decodes control-message items in a caller's buffer by moving one position cursor.
 * Builders call kxmsg_put, which reserves room with kxmsg_put_alloc and then fills the payload.
 * Readers rewind and call kxmsg_get until it returns non-zero. Capacity and position are single
 * bytes, so every size stays within 255.
 */
#include "kxmsg.h"

#include "kxerror.h"

#include <cstring>

int32_t kxmsg_init(kxmsg_t *buffer, uint8_t *data, uint8_t capacity)
{
    buffer->data = data;
    buffer->capacity = capacity;
    buffer->position = 0;
    return 0;
}

int32_t kxmsg_rewind(kxmsg_t *buffer)
{
    buffer->position = 0;
    return 0;
}

uint8_t kxmsg_remain_u8_array_put_size(const kxmsg_t *buffer)
{
    const int remaining = int(buffer->capacity) - int(buffer->position);
    // For example, capacity 64 at position 50 leaves 14 bytes, so an 11-byte array still fits;
    // with 2 bytes left the result is 0.
    return remaining < 3 ? 0 : uint8_t(remaining - 3);
}

uint16_t kxmsg_item_size(uint8_t type, uint8_t length)
{
    switch (type) {
    case KXMSG_TYPE_END:
    case KXMSG_TYPE_FLAG:
        return 2;
    case KXMSG_TYPE_U8:
        return 3;
    case KXMSG_TYPE_U16:
        return 4;
    case KXMSG_TYPE_U32:
        return 6;
    case KXMSG_TYPE_U8_ARRAY:
        // Computed in 16 bits, so length 255 gives 258 rather than wrapping.
        return uint16_t(length + 3);
    default:
        return 0;
    }
}

int32_t kxmsg_put_alloc(kxmsg_t *buffer, uint8_t id, uint8_t type, uint8_t length,
                        uint8_t **payload_out, uint8_t *payload_length_out)
{
    const int remaining = int(buffer->capacity) - int(buffer->position);
    // Without 2 bytes of room nothing is written: an end item succeeds because a full buffer
    // already ends the items, and any other item fails without a line.
    if (remaining < 2) {
        // No room even for an end item: the end is implied by the full buffer.
        return id == 0 ? 0 : 1;
    }

    uint8_t *item = buffer->data + buffer->position;
    item[0] = id;
    item[1] = type;

    int size = 0;
    int payloadOffset = 2;
    int payloadLength = 0;
    switch (type) {
    case KXMSG_TYPE_END:
        // Type END is only valid with id 0.
        if (id != 0) {
            KX_ERROR();
            return 1;
        }
        size = 2;
        break;
    case KXMSG_TYPE_FLAG:
        size = 2;
        break;
    case KXMSG_TYPE_U8:
    case KXMSG_TYPE_U16:
    case KXMSG_TYPE_U32:
        size = kxmsg_item_size(type, 0);
        payloadLength = size - 2;
        // For example, a U32 at position 60 of 64 has 4 bytes left, fewer than 6, so it fails.
        if (remaining < size) {
            KX_ERROR();
            return 1;
        }
        break;
    case KXMSG_TYPE_U8_ARRAY:
        // Length 0 claims all remaining room. For example, 20 bytes left gives a 17-byte payload,
        // length byte 17, and the position lands on capacity.
        if (length == 0) {
            if (remaining < 3) {
                KX_ERROR();
                return 1;
            }
            size = remaining;
            payloadLength = remaining - 3;
        } else {
            size = length + 3;
            payloadLength = length;
            if (remaining < size) {
                KX_ERROR();
                return 1;
            }
        }
        item[2] = uint8_t(payloadLength);
        payloadOffset = 3;
        break;
    default:
        KX_ERROR();
        return 1;
    }

    // size never exceeds remaining, so the byte cast cannot wrap.
    buffer->position = uint8_t(buffer->position + size);
    if (payload_out)
        *payload_out =
            (type == KXMSG_TYPE_END || type == KXMSG_TYPE_FLAG) ? nullptr : item + payloadOffset;
    if (payload_length_out)
        *payload_length_out = uint8_t(payloadLength);
    return 0;
}

int32_t kxmsg_put(kxmsg_t *buffer, uint8_t id, uint8_t type, uint64_t value, uint8_t length)
{
    uint8_t *payload = nullptr;
    uint8_t payloadLength = 0;
    if (kxmsg_put_alloc(buffer, id, type, length, &payload, &payloadLength) != 0)
        return 1;
    // A null payload means an end or flag item, or an end dropped for lack of room; there is
    // nothing to copy.
    if (!payload)
        return 0; // end and flag items, or an end item dropped for lack of room

    switch (type) {
    case KXMSG_TYPE_U8:
    case KXMSG_TYPE_U16:
    case KXMSG_TYPE_U32:
        // Little-endian: 0x1234 as U16 becomes bytes 0x34, 0x12, and bits above the payload width
        // are dropped.
        for (int i = 0; i < payloadLength; ++i)
            payload[i] = uint8_t(value >> (8 * i));
        break;
    case KXMSG_TYPE_U8_ARRAY:
        // The source must hold payloadLength bytes. With length 0 that is all the reserved room,
        // not a caller-chosen count.
        if (payloadLength > 0)
            std::memmove(payload, kxmsg_bytes(value), payloadLength);
        break;
    default:
        break;
    }
    return 0;
}

int32_t kxmsg_get(kxmsg_t *buffer, uint32_t *id_out, uint32_t *type_out, uint64_t *value_out,
                  uint8_t *length_out)
{
    const int remaining = int(buffer->capacity) - int(buffer->position);
    // Running out of bytes is a silent end of items, not an error.
    if (remaining < 2)
        return 1;

    const uint8_t *item = buffer->data + buffer->position;
    const uint8_t id = item[0];
    const uint8_t type = item[1];
    // An unknown type prints its code and fails with the position unchanged.
    if (type > KXMSG_TYPE_U8_ARRAY) {
        KX_ERROR_CODE(type);
        return 1;
    }

    int size = 2;
    uint64_t value = 0;
    uint8_t length = 0;
    switch (type) {
    case KXMSG_TYPE_END:
        // Not advancing makes repeated calls stop here too; a zero-filled tail reads as this case.
        return 1; // end of the items; the position stays on the end item
    case KXMSG_TYPE_FLAG:
        break;
    case KXMSG_TYPE_U8:
    case KXMSG_TYPE_U16:
    case KXMSG_TYPE_U32:
        length = type == KXMSG_TYPE_U8 ? 1 : type == KXMSG_TYPE_U16 ? 2 : 4;
        size = 2 + length;
        // A truncated item fails silently and leaves the position on it.
        if (remaining < size)
            return 1;
        for (int i = 0; i < length; ++i)
            value |= uint64_t(item[2 + i]) << (8 * i);
        break;
    case KXMSG_TYPE_U8_ARRAY:
        if (remaining < 3)
            return 1;
        length = item[2];
        size = length + 3;
        if (remaining < size)
            return 1;
        // The address points into data, so it stays usable only while that buffer is alive and not
        // overwritten.
        value = kxmsg_address(item + 3);
        break;
    }

    // Outputs are written only on success, after the position moves.
    buffer->position = uint8_t(buffer->position + size);
    if (id_out)
        *id_out = id;
    if (type_out)
        *type_out = type;
    if (value_out)
        *value_out = value;
    if (length_out)
        *length_out = length;
    return 0;
}
