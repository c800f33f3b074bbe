// libusb-1.0 back end of the device table (in progress).
#include "usbdevs.h"
#include "usbdevs_backend.h"

int32_t usbdevs_backend_attach(usbdevs_group_t *) { return 0; }
void usbdevs_backend_detach(usbdevs_group_t *) {}
void usbdevs_backend_poll(usbdevs_group_t *) {}
int32_t usbdevs_backend_open(usbdevs_service_t *, usbdevs_device_t **) { return 1; }
void usbdevs_backend_close(usbdevs_device_t *) {}
int32_t usbdevs_backend_control(usbdevs_device_t *, uint8_t, uint8_t, uint16_t, uint16_t, uint8_t *, uint16_t) { return 1; }
