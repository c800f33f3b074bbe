// Firmware transfer and checksum.
#include "kxctl.h"

#include "kxerror.h"
#include "kxexchange.h"

t_err_t kxctl_fwupdate(kxctl_t *, const uint8_t *, uint32_t, uint32_t *) { return 1; }
t_err_t kxctl_fx3_fwupdate(kxctl_t *, const uint8_t *, uint32_t, uint32_t *) { return 1; }
t_err_t kxctl_get_fw_checksum(kxctl_t *, uint32_t, uint32_t *) { return 1; }
t_err_t kxctl_fx3_get_fw_checksum(kxctl_t *, uint32_t, uint32_t *) { return 1; }
