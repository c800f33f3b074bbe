// Vendor-request transport and the device-group functions of the kxctl layer.
#include "kxctl.h"

#include "kxerror.h"
#include "usbdevs.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// Constant-initialised, so usable during static initialisation.
std::atomic<kxctl_sleep_hook_t> sleepHook{nullptr};

// A null handle gives a null slot, which is passed on unchanged to the usbdevs request calls.
usbdevs_slot_t *slotOf(const kxctl_t *handle)
{
    return handle ? handle->slot : nullptr;
}

// Sends the bytes built so far (position, not capacity) as one vendor OUT request. It tries
// KXCTL_SEND_ATTEMPTS times and sleeps KXCTL_RETRY_SLEEP_MS after each failure. Each failed
// attempt prints a line and giving up prints one more, then it returns 1.
t_err_t sendWith(kxctl_t *handle, kxmsg_t *message, uint8_t request)
{
    // Position is a byte and may reach 255, so anything over 64 is refused before a transfer is
    // attempted.
    if (!message || message->position > KXMSG_MAX_LENGTH) {
        KX_ERROR();
        return 1;
    }
    // An empty message (position 0) goes out as a zero-length request with a null data pointer.
    const uint8_t length = message->position;
    for (int attempt = 0; attempt < KXCTL_SEND_ATTEMPTS; ++attempt) {
        if (usbdevs_dev_vendor_request_out(slotOf(handle), request, 0, 0, length,
                                           length ? message->data : nullptr) == 0)
            return 0;
        KX_ERROR();
        msleep(KXCTL_RETRY_SLEEP_MS);
    }
    KX_ERROR();
    return 1;
}

// Reads one reply into data with a single vendor IN request and no retry. The position is left at
// 0, so a following kxmsg_get loop starts at the reply's first byte.
t_err_t recvWith(kxctl_t *handle, kxmsg_t *message, uint8_t request)
{
    if (!message) {
        KX_ERROR();
        return 1;
    }
    kxmsg_rewind(message);
    // The read asks for the whole capacity because replies carry no length. For example, capacity
    // 64 reads 64 bytes, while capacity 200 is cut to 64 after a warning line.
    uint16_t length = message->capacity;
    if (length > KXMSG_MAX_LENGTH) {
        KX_ERROR(); // a warning: the read goes on with the largest message
        length = KXMSG_MAX_LENGTH;
    }
    if (usbdevs_dev_vendor_request_in(slotOf(handle), request, 0, 0, length, message->data) != 0) {
        KX_ERROR();
        return 1;
    }
    return 0;
}

// Polls until a reply carries a non-zero ITEM_READY, or carries no ITEM_READY
// of value 0 at all. A failed read is a busy cycle, or with failFast the end.
t_err_t waitReadyWith(kxctl_t *handle, t_err_t (*recv)(kxctl_t *, kxmsg_t *), int cycles,
                      bool failFast)
{
    uint8_t data[KXMSG_MAX_LENGTH] = {};
    kxmsg_t message;
    kxmsg_init(&message, data, sizeof data);
    for (int cycle = 0; cycle < cycles; ++cycle) {
        bool busy = false;
        // Here the two transports differ: for the normal one a failed read is just a busy cycle,
        // while FX3 (failFast) returns 1 at once.
        if (recv(handle, &message) != 0) {
            KX_ERROR();
            if (failFast)
                return 1;
            busy = true;
        } else {
            uint32_t id = 0;
            uint64_t value = 0;
            // Every item is scanned. The first ITEM_READY with a non-zero value wins at once, even
            // after a zero READY earlier in the same reply.
            while (kxmsg_get(&message, &id, nullptr, &value, nullptr) == 0) {
                if (id != ITEM_READY)
                    continue;
                if (value != 0)
                    return 0;
                busy = true;
            }
            // For example, the reply bytes 161,2,0 then a zero tail set busy and sleep, and
            // 161,2,1 returns 0. A reply with no READY item at all also counts as ready.
            if (!busy)
                return 0;
        }
        msleep(KXCTL_RETRY_SLEEP_MS);
    }
    // Every cycle ended busy; a cycle count of 0 or less fails without any read.
    return 1;
}

} // namespace

void msleep(uint32_t milliseconds)
{
    // A set hook replaces the thread sleep entirely. The atomic lets it be swapped while other
    // threads call msleep.
    if (kxctl_sleep_hook_t hook = sleepHook.load()) {
        hook(milliseconds);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void kxctl_set_sleep_hook(kxctl_sleep_hook_t hook)
{
    sleepHook.store(hook);
}

// Only records the slot and always returns 0; a null handle is ignored.
t_err_t kxctl_init(kxctl_t *handle, usbdevs_slot_t *slot)
{
    if (handle)
        handle->slot = slot;
    return 0;
}

t_err_t kxctl_send(kxctl_t *handle, kxmsg_t *message)
{
    return sendWith(handle, message, KXCTL_REQUEST_SEND);
}

t_err_t kxctl_fx3_send(kxctl_t *handle, kxmsg_t *message)
{
    return sendWith(handle, message, KXCTL_FX3_REQUEST_SEND);
}

t_err_t kxctl_recv(kxctl_t *handle, kxmsg_t *message)
{
    return recvWith(handle, message, KXCTL_REQUEST_RECV);
}

t_err_t kxctl_fx3_recv(kxctl_t *handle, kxmsg_t *message)
{
    return recvWith(handle, message, KXCTL_FX3_REQUEST_RECV);
}

t_err_t kxctl_wait_ready(kxctl_t *handle)
{
    return waitReadyWith(handle, kxctl_recv, KXCTL_READY_CYCLES, false);
}

t_err_t kxctl_fx3_wait_ready(kxctl_t *handle)
{
    // Unlike kxctl_wait_ready, the FX3 poll stops at the first failed read.
    return waitReadyWith(handle, kxctl_fx3_recv, KXCTL_FX3_READY_CYCLES, true);
}

t_err_t kxctl_group_init(usbdevs_group_t *group)
{
    usbdevs_init(group);
    return 0;
}

// Rescans the devices and rewinds the cursor that kxctl_group_get_kx walks, so it must come before
// that walk.
t_err_t kxctl_group_get_init(usbdevs_group_t *group)
{
    usbdevs_refresh(group);
    group->next_index = 0;
    return 0;
}

// Advances next_index past every slot tried, so repeated calls yield successive devices. For
// example, with devices in slots 2 and 5, the first call binds slot 2 (next_index 3), the second
// binds slot 5 (next_index 6), and the third returns 1 with handle untouched.
t_err_t kxctl_group_get_kx(usbdevs_group_t *group, kxctl_t *handle)
{
    while (group->next_index < USBDEVS_SLOT_COUNT) {
        usbdevs_slot_t *slot = nullptr;
        const int32_t found = usbdevs_get_dev(group, &slot, group->next_index);
        ++group->next_index;
        if (found == 0) {
            kxctl_init(handle, slot);
            return 0;
        }
    }
    return 1;
}

t_err_t kxctl_group_exit(usbdevs_group_t *group)
{
    usbdevs_exit(group);
    return 0;
}
