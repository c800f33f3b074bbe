// What the device table (usbdevs.h) needs from a back end. Exactly one back
// end is linked: kxusb (libusb-1.0) into the panel, kxsim (the simulated bus)
// into the tests. Both must work during static initialisation, before main:
// their state lives in function-local statics.
//
// Threads: attach, detach, poll, open and close may be called from any thread,
// close also while other devices have requests running. control runs on the
// caller's thread without the table lock, on a device that stays open until
// it returns; it may block for as long as the unit takes, while arrivals and
// removals go on. The back end must not call back into the table from inside
// it. Arrivals and removals reach the table through usbdevs_added,
// usbdevs_removed or usbdevs_sync, never while the back end itself holds a
// lock that a request takes.
#pragma once

#include <cstdint>

struct usbdevs_group_t;
struct usbdevs_service_t;
struct usbdevs_device_t;

// Failures of usbdevs_backend_control (all negative).
constexpr int32_t USBDEVS_BACKEND_IO = -1;        // the transfer failed on the bus
constexpr int32_t USBDEVS_BACKEND_TIMEOUT = -7;   // the request timed out
constexpr int32_t USBDEVS_BACKEND_NO_DEVICE = -4; // the device has gone away

// Starts delivering arrivals and removals for the group; the devices already
// present are delivered before this returns. 0, or 1 when the back end cannot
// start (no USB access at all).
int32_t usbdevs_backend_attach(usbdevs_group_t *group);
// Stops delivering events for the group; once this returns no delivery for it
// runs or will run.
void usbdevs_backend_detach(usbdevs_group_t *group);
// Delivers on the calling thread what is pending for the group (without
// hot-plug events: compares the bus with the table through usbdevs_sync).
void usbdevs_backend_poll(usbdevs_group_t *group);
// Opens the device of an arrival: 0 with *deviceOut set, or the back end's
// non-zero error code. The service stays the caller's.
int32_t usbdevs_backend_open(usbdevs_service_t *service, usbdevs_device_t **deviceOut);
// Closes an open device; no request on it is running or will run.
void usbdevs_backend_close(usbdevs_device_t *device);
// One control request on the default pipe: requestType 0x40 (out) or 0xC0 (in),
// data of wLength bytes. On success the number of bytes transferred (0 to
// wLength; an IN reply may be shorter than asked, and the back end leaves the
// rest of data as it was), else USBDEVS_BACKEND_TIMEOUT or another negative
// code of the back end.
int32_t usbdevs_backend_control(usbdevs_device_t *device, uint8_t requestType, uint8_t bRequest,
                                uint16_t wValue, uint16_t wIndex, uint8_t *data, uint16_t wLength);
