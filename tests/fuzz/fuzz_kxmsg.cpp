// Feeds arbitrary 0..255-byte buffers to the message reader, as a unit with a
// damaged reply would, and checks the reader's promises: it never reads past
// the capacity, positions only move forward, and a failed read moves nothing.
#include "kxerror.h"
#include "kxmsg.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {
void dropLine(const std::string &) {}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *input, size_t size)
{
    if (size > 255)
        return 0;
    kx_set_line_sink(&dropLine);
    // An exact-size heap copy lets AddressSanitizer catch any read past the end.
    std::vector<uint8_t> bytes(input, input + size);
    uint8_t *data = size ? bytes.data() : nullptr;
    kxmsg_t msg;
    kxmsg_init(&msg, data, uint8_t(size));
    uint32_t id, type;
    uint64_t value;
    uint8_t length;
    for (;;) {
        const uint8_t before = msg.position;
        if (kxmsg_get(&msg, &id, &type, &value, &length) != 0) {
            if (msg.position != before)
                std::abort();
            break;
        }
        if (msg.position <= before || msg.position > msg.capacity || type > KXMSG_TYPE_U8_ARRAY)
            std::abort();
        if (type == KXMSG_TYPE_U8_ARRAY && length > 0) {
            const uint8_t *payload = kxmsg_bytes(value);
            volatile uint8_t sum = 0;
            for (uint8_t i = 0; i < length; ++i)
                sum = uint8_t(sum + payload[i]);
            (void)sum;
        }
    }
    return 0;
}
