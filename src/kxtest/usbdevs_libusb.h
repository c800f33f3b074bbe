// The libusb calls of the device table's libusb back end (usbdevs_libusb.cpp),
// behind function pointers, so that tests can stand in for libusb and the bus:
// the hot-plug queue, the open retries of a just-arrived unit and transfers
// that get stuck are then tested without hardware. libusb's types stay opaque
// here; libusb.h belongs to the .cpp files that call it.
//
// The calls keep libusb's meaning and results (0 or a negative LIBUSB_ERROR_
// code, or a count), except where noted.
#pragma once

#include <sys/types.h> // ssize_t

#include <chrono>
#include <cstdint>

struct libusb_context;
struct libusb_device;
struct libusb_device_handle;

// Told of every arrival (arrived true) and departure of a matching device. It
// may run on any thread, also inside a transfer of another thread.
using usbdevs_libusb_hotplug_t = void (*)(libusb_device *device, bool arrived);

struct usbdevs_libusb_api_t {
    int (*init)(libusb_context **context);
    // Registers callback for arrivals and departures of devices with these
    // identifiers (the ones present are not reported); *handle identifies the
    // registration. LIBUSB_ERROR_NOT_SUPPORTED without hot-plug support.
    int (*hotplug_register)(libusb_context *context, uint16_t vendor, uint16_t product,
                            usbdevs_libusb_hotplug_t callback, int *handle);
    // Also ends a handle_events wait under way.
    void (*hotplug_deregister)(libusb_context *context, int handle);
    // Handles pending events, waiting for one at most timeoutMs.
    int (*handle_events)(libusb_context *context, int timeoutMs);
    // The devices on the bus, each referenced; free_device_list releases the
    // list (and with unref the references).
    ssize_t (*get_device_list)(libusb_context *context, libusb_device ***list);
    void (*free_device_list)(libusb_device **list, int unref);
    // Vendor and product identifiers from the device descriptor.
    int (*get_ids)(libusb_device *device, uint16_t *vendor, uint16_t *product);
    uint8_t (*get_bus_number)(libusb_device *device);
    uint8_t (*get_device_address)(libusb_device *device);
    int (*get_port_numbers)(libusb_device *device, uint8_t *ports, int length);
    libusb_device *(*ref_device)(libusb_device *device);
    void (*unref_device)(libusb_device *device);
    int (*open)(libusb_device *device, libusb_device_handle **handle);
    void (*close)(libusb_device_handle *handle);
    // Bytes transferred, or a LIBUSB_ERROR_ code.
    int (*control_transfer)(libusb_device_handle *handle, uint8_t requestType, uint8_t bRequest,
                            uint16_t wValue, uint16_t wIndex, uint8_t *data, uint16_t wLength,
                            unsigned int timeoutMs);
    // The clock of the open retries (the steady clock).
    std::chrono::steady_clock::time_point (*now)();
};

// Replaces the calls (null: libusb's own again). Call it before the first
// usbdevs_init of the process: the back end keeps the context it made with the
// calls in use then.
void usbdevs_libusb_set_api(const usbdevs_libusb_api_t *api);
