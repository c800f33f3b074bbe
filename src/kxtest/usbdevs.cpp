/*
 * Keeps the ten-slot device table. Arrivals from the back end take the first free slot under the
 * group's lock, and removals and bus syncs free slots again. Vendor requests copy a slot's shared
 * device reference under the lock and run the transfer without it. A slot is occupied exactly
 * while its device pointer is set; its name, id, location and generation only mean something then.
 * usbdevs_init sets each slot's back reference to its group; without it, requests and the
 * existence and generation queries fail with 1.
 */
#include "usbdevs.h"

#include "kxerror.h"
#include "usbdevs_backend.h"

#include <cstdio>
#include <cstring>

namespace {

// The device name goes to standard error, as a developer aid beside the
// arrival and removal lines.
void showName(const char *name)
{
    std::fprintf(stderr, "%s\n", name);
}

// Empties a slot; its device closes here unless a request still holds it.
void clearSlot(usbdevs_slot_t *slot)
{
    slot->name[0] = '\0';
    // Only the slot's reference is dropped; a request that copied the pointer keeps the handle
    // open, and usbdevs_backend_close runs when that copy goes.
    slot->device.reset();
    slot->id = 0;
    slot->location = 0;
    slot->generation = 0;
}

// Only occupied slots are compared, so a freed slot never matches an id.
bool knownId(usbdevs_group_t *group, uintptr_t id)
{
    for (usbdevs_slot_t &slot : group->table)
        if (slot.device && slot.id == id)
            return true;
    return false;
}

// Arrival of one device; the caller holds the lock. 1 when it could not be
// opened.
int32_t addOne(usbdevs_group_t *group, usbdevs_service_t *service)
{
    // Reset first, so a repeated or ignored arrival reads as 0; only a failed open in
    // usbdevs_dev_added writes a code here.
    service->result = 0;
    if (knownId(group, service->id)) // the same arrival reported twice
        return 0;
    KX_NOTE("Device added");
    for (usbdevs_slot_t &slot : group->table) {
        if (slot.device)
            continue;
        const int32_t result = usbdevs_dev_added(&slot, service);
        if (result != 0) {
            KX_ERROR_CODE(result);
            return 1;
        }
        return 0;
    }
    return 0; // all ten slots taken: ignored
}

int32_t request(usbdevs_slot_t *slot, uint8_t requestType, uint8_t bRequest, uint16_t wValue,
                uint16_t wIndex, uint16_t wLength, uint8_t *data)
{
    if (!slot || !slot->group)
        return 1;
    std::shared_ptr<usbdevs_device_t> device; // keeps it open until the request returns
    {
        std::lock_guard<std::mutex> lock(slot->group->lock);
        device = slot->device;
    }
    if (!device)
        return 1;
    // Bit 7 of bmRequestType is the direction: 0xC0 is IN, 0x40 OUT.
    const bool in = (requestType & 0x80) != 0;
    int32_t result =
        usbdevs_backend_control(device.get(), requestType, bRequest, wValue, wIndex, data, wLength);
    if (in && result >= 0) {
        // A reply shorter than asked: what the unit did not send reads as the
        // end of its items, never as the rest of an earlier, longer reply.
        if (result < wLength)
            std::memset(data + result, 0, size_t(wLength - result));
        return 0;
    }
    if (!in && result == wLength)
        return 0;
    // E.g. an OUT of 8 bytes that the back end reports as 5 becomes USBDEVS_BACKEND_IO, so the log
    // shows a failure code, not a count.
    if (!in && result >= 0)
        result = USBDEVS_BACKEND_IO; // a message is taken whole or not at all
    if (in && result == USBDEVS_BACKEND_TIMEOUT)
        KX_NOTE("kIOUSBTransactionTimeout"); // the line developers search the log for
    else
        KX_ERROR_CODE(result);
    return 1;
}

} // namespace

int32_t usbdevs_init(usbdevs_group_t *group)
{
    {
        // The lock is released before attaching because the attach delivers the units already
        // present through usbdevs_added, which takes this same lock.
        std::lock_guard<std::mutex> lock(group->lock);
        for (usbdevs_slot_t &slot : group->table) {
            slot.group = group;
            clearSlot(&slot);
        }
    }
    if (usbdevs_backend_attach(group) != 0) {
        KX_ERROR();
        return 1;
    }
    return 0;
}

int32_t usbdevs_exit(usbdevs_group_t *group)
{
    // Detached before locking: a delivery in progress holds the back end's delivery lock while
    // waiting for this lock, so locking first could deadlock.
    usbdevs_backend_detach(group);
    std::lock_guard<std::mutex> lock(group->lock);
    for (usbdevs_slot_t &slot : group->table)
        if (slot.device)
            usbdevs_dev_terminated(&slot);
    return 0;
}

int32_t usbdevs_added(usbdevs_group_t *group, usbdevs_service_t *services, int count)
{
    int32_t unopened = 0;
    std::lock_guard<std::mutex> lock(group->lock);
    for (int i = 0; i < count; ++i)
        unopened += addOne(group, &services[i]);
    return unopened;
}

int32_t usbdevs_dev_added(usbdevs_slot_t *slot, usbdevs_service_t *service)
{
    char name[USBDEVS_NAME_SIZE];
    // Copied before the open, so the name is shown even when the open fails.
    std::snprintf(name, sizeof name, "%s", service->name);
    showName(name);
    usbdevs_device_t *device = nullptr;
    const int32_t result = usbdevs_backend_open(service, &device);
    if (result != 0 || !device) {
        KX_ERROR_CODE(result);
        // A back end that reports success without a device still leaves a non-zero result.
        service->result = result != 0 ? result : 1;
        return 1;
    }
    std::memcpy(slot->name, name, sizeof name);
    // The deleter closes through the back end once the last holder, slot or request, lets go.
    slot->device = std::shared_ptr<usbdevs_device_t>(device, usbdevs_backend_close);
    slot->id = service->id;
    slot->location = service->location;
    if (usbdevs_group_t *group = slot->group) {
        if (++group->opens == 0) // 0 means "free": skipped when the count wraps
            ++group->opens;
        // E.g. with opens at 4294967295, the increment wraps to 0 and is bumped to 1.
        slot->generation = group->opens;
    }
    return 0;
}

void usbdevs_removed(usbdevs_group_t *group, uintptr_t id)
{
    std::lock_guard<std::mutex> lock(group->lock);
    for (usbdevs_slot_t &slot : group->table) {
        if (slot.device && slot.id == id) {
            usbdevs_dev_notified(&slot, nullptr, USBDEVS_MESSAGE_TERMINATED, nullptr);
            return;
        }
    }
    // A removal of a device the table never took: nothing to do.
}

void usbdevs_dev_notified(usbdevs_slot_t *slot, usbdevs_service_t *, uint32_t messageType, void *)
{
    if (messageType == USBDEVS_MESSAGE_TERMINATED) {
        usbdevs_dev_terminated(slot);
        return;
    }
    KX_ERROR_CODE(messageType);
}

int32_t usbdevs_dev_terminated(usbdevs_slot_t *slot)
{
    KX_NOTE("removed");
    showName(slot->name);
    // Cleared after showName, which still needs the name.
    clearSlot(slot);
    return 0;
}

void usbdevs_sync(usbdevs_group_t *group, usbdevs_service_t *present, int count)
{
    std::lock_guard<std::mutex> lock(group->lock);
    // Gone devices are freed before new ones are added. With all ten slots full, one unit removed
    // and one new unit, the new unit gets the freed slot in the same pass.
    for (usbdevs_slot_t &slot : group->table) {
        if (!slot.device)
            continue;
        bool onBus = false;
        for (int i = 0; i < count && !onBus; ++i)
            onBus = present[i].id == slot.id;
        if (!onBus)
            usbdevs_dev_terminated(&slot);
    }
    for (int i = 0; i < count; ++i)
        addOne(group, &present[i]);
}

int32_t usbdevs_refresh(usbdevs_group_t *group)
{
    usbdevs_backend_poll(group);
    return 0;
}

int32_t usbdevs_get_dev(usbdevs_group_t *group, usbdevs_slot_t **slotOut, int index)
{
    std::lock_guard<std::mutex> lock(group->lock);
    // E.g. slots 0 and 3 occupied: index 1 gives slot 3, and index 2 returns 1 and leaves *slotOut
    // unchanged.
    int occupied = 0;
    for (usbdevs_slot_t &slot : group->table) {
        if (!slot.device)
            continue;
        if (occupied == index) {
            if (slotOut)
                *slotOut = &slot;
            return 0;
        }
        ++occupied;
    }
    return 1;
}

int32_t usbdevs_dev_exist(usbdevs_slot_t *slot)
{
    if (!slot || !slot->group)
        return 1;
    std::lock_guard<std::mutex> lock(slot->group->lock);
    // The answer holds only at the lookup; a removal may free the slot right after the lock is
    // released.
    return slot->device ? 0 : 1;
}

int32_t usbdevs_dev_generation(usbdevs_slot_t *slot, uint32_t *generationOut)
{
    uint32_t generation = 0;
    if (slot && slot->group) {
        std::lock_guard<std::mutex> lock(slot->group->lock);
        if (slot->device)
            generation = slot->generation;
    }
    if (generationOut)
        *generationOut = generation;
    // 0 can mark failure because every filled slot's generation is non-zero.
    return generation != 0 ? 0 : 1;
}

int32_t usbdevs_dev_vendor_request_out(usbdevs_slot_t *slot, uint8_t bRequest, uint16_t wValue,
                                       uint16_t wIndex, uint16_t wLength, uint8_t *data)
{
    // 0x40 is a vendor request, host to device, with the device as recipient; 0xC0 is the same in
    // the device-to-host direction.
    return request(slot, 0x40, bRequest, wValue, wIndex, wLength, data);
}

int32_t usbdevs_dev_vendor_request_in(usbdevs_slot_t *slot, uint8_t bRequest, uint16_t wValue,
                                      uint16_t wIndex, uint16_t wLength, uint8_t *data)
{
    return request(slot, 0xC0, bRequest, wValue, wIndex, wLength, data);
}
