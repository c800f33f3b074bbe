// Control message codec.
//
// A control message is a run of typed items packed back to back into one buffer
// of at most 64 bytes (255 at the most): id byte, type byte, payload. Multi-byte
// integers are little-endian. A message has no length field; its length is the
// position reached while building it. An end item (id 0, type 0) or a
// zero-filled tail ends the items.
//
// Every function returns 0 on success and non-zero on failure. A failed put or
// get leaves the position unchanged, so what was built or read so far stays.
// The buffer never allocates: data belongs to the caller.
#pragma once

#include <cstdint>

enum kxmsg_type_t : uint32_t {
    KXMSG_TYPE_END = 0,      // no payload, only with id 0
    KXMSG_TYPE_FLAG = 1,     // no payload: a request or a commit
    KXMSG_TYPE_U8 = 2,       // 1 byte (signed values as two's complement)
    KXMSG_TYPE_U16 = 3,      // 2 bytes
    KXMSG_TYPE_U32 = 4,      // 4 bytes
    KXMSG_TYPE_U8_ARRAY = 5, // length byte n, then n bytes
};

// Bytes a message may take in either direction.
constexpr uint8_t KXMSG_MAX_LENGTH = 64;

struct kxmsg_t {
    uint8_t *data;    // message bytes, owned by the caller
    uint8_t capacity; // usable bytes at data
    uint8_t position; // offset of the next item to write or read
};

int32_t kxmsg_init(kxmsg_t *buffer, uint8_t *data, uint8_t capacity);
int32_t kxmsg_rewind(kxmsg_t *buffer);

// Largest byte-array payload that still fits (capacity - position - 3), 0 when
// fewer than 3 bytes are left. A size, not a status.
uint8_t kxmsg_remain_u8_array_put_size(const kxmsg_t *buffer);

// Bytes one item takes in a message: 2 for an end or a flag, 3, 4 and 6 for
// the integers, length + 3 for a byte array of length bytes; 0 for an invalid
// type. A size, not a status.
uint16_t kxmsg_item_size(uint8_t type, uint8_t length);

// Reserves one item, writes its id and type (and an array's length byte) and
// advances past it. payload_out receives where the payload goes (null for
// types 0 and 1), payload_length_out its size. length is used for type 5 only;
// 0 there means "all the room that is left". Without 2 bytes of room an end
// item (id 0) succeeds without writing anything.
int32_t kxmsg_put_alloc(kxmsg_t *buffer, uint8_t id, uint8_t type, uint8_t length,
                        uint8_t **payload_out, uint8_t *payload_length_out);

// Appends one whole item. value is the integer for types 2..4 (its low 8, 16 or
// 32 bits) and the address of the bytes to copy for type 5.
int32_t kxmsg_put(kxmsg_t *buffer, uint8_t id, uint8_t type, uint64_t value, uint8_t length);

// Reads the item at the position and advances past it. value_out is the
// integer zero-extended, 0 for a flag, and for a byte array the address of its
// first payload byte inside the message data. Fails at the end of the items or
// at a damaged item; callers loop until it fails. Any out pointer may be null.
int32_t kxmsg_get(kxmsg_t *buffer, uint32_t *id_out, uint32_t *type_out, uint64_t *value_out,
                  uint8_t *length_out);

// Convenience for payload addresses carried in the 64-bit value.
inline uint64_t kxmsg_address(const void *bytes)
{
    return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(bytes));
}
inline const uint8_t *kxmsg_bytes(uint64_t value)
{
    return reinterpret_cast<const uint8_t *>(static_cast<uintptr_t>(value));
}
