// Table of the units present on USB: ten slots under one lock, filled on
// arrival and freed on removal, and the vendor control requests on a slot's
// default pipe.
//
// The table is written once; a back end (usbdevs_backend.h, chosen at link
// time: libusb in the panel, the simulated bus in tests) reports arrivals and
// removals and carries the requests. Arrivals and removals may come from
// another thread than the requests: every change of a slot and every lookup
// hold the group's lock. A request holds it only to take a reference to the
// slot's device, and runs without it (a stuck unit may take seconds), so that
// arrivals, removals and usbdevs_exit never wait for a transfer. The device
// stays open while a request on it runs: it is closed when its slot has let
// go of it and the last request on it has returned, on whichever thread that
// happens.
//
// Status returns: 0 success, 1 failure. Failure lines go to standard output
// through kxerror.h.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

struct usbdevs_device_t; // the back end's open device

constexpr int USBDEVS_SLOT_COUNT = 10;
constexpr int USBDEVS_NAME_SIZE = 64; // bytes of a slot's name, terminator included

// One device as the back end reports its arrival.
struct usbdevs_service_t {
    uintptr_t id;                 // the back end's identity of the device while plugged, never 0
    char name[USBDEVS_NAME_SIZE]; // ASCII, NUL-terminated (may be empty)
    uint32_t location;            // bus number << 24 | port path, 0 when unknown
    void *backend;                // the back end's own data for this arrival
    int32_t result;               // set by the table: 0 taken or dropped, else the open failure
};

struct usbdevs_group_t;

// One slot of the table. Free while device is null.
struct usbdevs_slot_t {
    usbdevs_group_t *group;       // back reference, set when the table is set up
    char name[USBDEVS_NAME_SIZE]; // device name, empty when free
    // The open device, shared with the requests running on it; null: the
    // slot is free.
    std::shared_ptr<usbdevs_device_t> device;
    uintptr_t id;      // the back end's identity of the device, 0 when free
    uint32_t location; // 0 when free
    // Which opening of the group filled the slot (see usbdevs_dev_generation),
    // 0 when free.
    uint32_t generation;
};

struct usbdevs_group_t {
    std::mutex lock;                          // guards the slots
    usbdevs_slot_t table[USBDEVS_SLOT_COUNT]; // the ten slots ("slots" is a Qt keyword)
    uint8_t next_index = 0;                   // where kxctl_group_get_kx searches on
    uint32_t opens = 0;                       // devices opened so far, never reset
};

// Message types of usbdevs_dev_notified.
enum usbdevs_message_t : uint32_t {
    USBDEVS_MESSAGE_TERMINATED = 0xe0000010, // the device has gone away
    USBDEVS_MESSAGE_POWER = 0xe0000270,      // a power change; ignored
};

// Clears the table and attaches the back end, which takes in the units already
// present before this returns. 1 when the back end cannot be started (the
// table then stays empty).
int32_t usbdevs_init(usbdevs_group_t *group);
// Detaches the back end (no arrival or removal is delivered from then on) and
// frees every slot. Returns 0.
int32_t usbdevs_exit(usbdevs_group_t *group);
// Arrival of count devices: each is announced with "Device added" and takes
// the first free slot; with all ten taken it is ignored. A device already in
// the table (a repeated arrival) is dropped silently. The services stay the
// caller's; each one's result tells whether it could not be opened. Returns
// how many could not be opened (the back end may retry them later).
int32_t usbdevs_added(usbdevs_group_t *group, usbdevs_service_t *services, int count);
// Fills one free slot (caller holds the lock): 0, or 1 when the device cannot be
// opened (the slot stays free; the failure line carries the back end's code,
// which also goes to the service's result).
int32_t usbdevs_dev_added(usbdevs_slot_t *slot, usbdevs_service_t *service);
// Removal of the device with this id; an id not in the table is dropped.
void usbdevs_removed(usbdevs_group_t *group, uintptr_t id);
// A notification for one slot (caller holds the lock): termination frees it,
// any other message type prints an error line and changes nothing.
void usbdevs_dev_notified(usbdevs_slot_t *slot, usbdevs_service_t *service, uint32_t messageType,
                          void *argument);
// Frees one slot (caller holds the lock): prints "removed" and the name, lets go
// of the device (closed at once, or when the requests on it have returned).
// Returns 0.
int32_t usbdevs_dev_terminated(usbdevs_slot_t *slot);
// Brings the table up to date with the bus: given every device present now,
// takes the new ones and frees the slots whose device is gone. For back ends
// without hot-plug events.
void usbdevs_sync(usbdevs_group_t *group, usbdevs_service_t *present, int count);
// Lets the back end deliver what is pending for the group on the calling
// thread. Returns 0.
int32_t usbdevs_refresh(usbdevs_group_t *group);
// The index-th occupied slot, counting occupied slots only, in slot order:
// 0, or 1 when there are not that many.
int32_t usbdevs_get_dev(usbdevs_group_t *group, usbdevs_slot_t **slotOut, int index);
// 0 when the slot holds a device, 1 when it is free.
int32_t usbdevs_dev_exist(usbdevs_slot_t *slot);
// Which opening of its group the slot's device is: every device the table
// opens gets the group's next number (1, 2, ...), so a unit unplugged and
// plugged back, however quickly and even into the same slot, has a new one
// (and has been reset on the way). 0 with the number, or 1 with 0 when the
// slot is null or free.
int32_t usbdevs_dev_generation(usbdevs_slot_t *slot, uint32_t *generationOut);
// One vendor control request to the device (bmRequestType 0x40 out, 0xC0 in)
// on the default pipe. A null or free slot fails silently with 1; a failed
// request prints its line and returns 1. An OUT request succeeds only when the
// device took all wLength bytes; after an IN request the bytes of data the
// device did not send (up to wLength) are zero, so they read as an end item.
int32_t usbdevs_dev_vendor_request_out(usbdevs_slot_t *slot, uint8_t bRequest, uint16_t wValue,
                                       uint16_t wIndex, uint16_t wLength, uint8_t *data);
int32_t usbdevs_dev_vendor_request_in(usbdevs_slot_t *slot, uint8_t bRequest, uint16_t wValue,
                                      uint16_t wIndex, uint16_t wLength, uint8_t *data);
