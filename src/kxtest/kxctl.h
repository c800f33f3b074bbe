// Protocol command library: the handle of one unit, the vendor-request
// transport, run encoders, commands (one complete exchange with the unit each),
// the device-group functions and the firmware transfer.
//
// Every kxctl_ function returns t_err_t: 0 success, 1 failure, and prints one
// "<file>:<line>:ERROR" line per failing check (kxerror.h). All of them block
// the calling thread for the whole exchange, sleeps included; in the panel they
// run on the device worker thread only. Out parameters are written only when
// not null.
#pragma once

#include "kxitems.h"
#include "kxmsg.h"

#include <cstdint>

struct usbdevs_group_t;
struct usbdevs_slot_t;

using t_err_t = int32_t;

// The handle of one unit: a reference to its slot in the device table (null
// when no unit is selected). The handle does not own the slot; a slot whose
// unit has gone away stays referenced and every request on it fails.
struct kxctl_t {
    usbdevs_slot_t *slot;
};

// ---------------------------------------------------------------------------
// Timing of the transport (milliseconds and counts).
constexpr int KXCTL_SEND_ATTEMPTS = 10;      // send attempts before giving up
constexpr int KXCTL_READY_CYCLES = 1000;     // ready polls before giving up
constexpr int KXCTL_FX3_READY_CYCLES = 100;  // the same for FX3 units
constexpr uint32_t KXCTL_RETRY_SLEEP_MS = 5; // pause between attempts, polls, reads
constexpr int KXCTL_REPLY_READS = 100;       // replies a query reads before giving up

// Vendor request numbers (bRequest) on the default pipe.
constexpr uint8_t KXCTL_REQUEST_SEND = 29;     // host to unit, one message
constexpr uint8_t KXCTL_REQUEST_RECV = 30;     // unit to host, one message
constexpr uint8_t KXCTL_FX3_REQUEST_SEND = 45; // the same for FX3 units
constexpr uint8_t KXCTL_FX3_REQUEST_RECV = 46;

// Sleeps the calling thread. Replaceable so that tests never sleep for real:
// kxctl_set_sleep_hook installs a function that every msleep call goes to
// instead (null restores the real sleep). Safe to change between exchanges.
void msleep(uint32_t milliseconds);
using kxctl_sleep_hook_t = void (*)(uint32_t milliseconds);
void kxctl_set_sleep_hook(kxctl_sleep_hook_t hook);

// ---------------------------------------------------------------------------
// Transport.

// Sets the handle to the slot (null: no unit). Returns 0.
t_err_t kxctl_init(kxctl_t *handle, usbdevs_slot_t *slot);
// Sends the message's bytes from offset 0 up to its position (at most 64),
// up to 10 attempts 5 ms apart.
t_err_t kxctl_send(kxctl_t *handle, kxmsg_t *message);
t_err_t kxctl_fx3_send(kxctl_t *handle, kxmsg_t *message);
// Rewinds the message and reads one message into its data (at most 64 bytes,
// its capacity). How many bytes the unit delivered is not reported: the device
// table zeroes the bytes it did not send, so they read as an end item.
t_err_t kxctl_recv(kxctl_t *handle, kxmsg_t *message);
t_err_t kxctl_fx3_recv(kxctl_t *handle, kxmsg_t *message);
// 0 once the unit reports that it takes a message, 1 when it stays busy
// (1000 polls, FX3: 100, 5 ms apart).
t_err_t kxctl_wait_ready(kxctl_t *handle);
t_err_t kxctl_fx3_wait_ready(kxctl_t *handle);

// ---------------------------------------------------------------------------
// Run encoders. Each appends one item run to a message under construction,
// whole or not at all: when the run does not fit the position is left where it
// was. A null message fails.

// The runs the encoders write, one per encoder.
enum kxctl_run_t : uint32_t {
    KXCTL_RUN_CH_COMMON_U8, // kxctl_put_ch_common_u8
    KXCTL_RUN_ASSIGN_CH,    // kxctl_put_assign_ch
    KXCTL_RUN_SEND,         // kxctl_put_send
    KXCTL_RUN_EQ,           // kxctl_put_eq
    KXCTL_RUN_COMP,         // kxctl_put_comp
    KXCTL_RUN_REVERB,       // kxctl_put_reverb
    KXCTL_RUN_RETURN,       // kxctl_put_return
    KXCTL_RUN_GRMETER,      // kxctl_put_grmeter
};
// Bytes the run takes in a message (what its encoder writes, whatever the
// values); 0 for a value outside the list. A size, not a status. Whoever
// packs several runs into one message asks it first: an encoder that finds
// no room prints an error line, which is meant for a real misuse only.
uint8_t kxctl_run_size(kxctl_run_t run);

// CH type, CH_NUM number, then item with value as u8.
t_err_t kxctl_put_ch_common_u8(kxmsg_t *msg, kxmsg_data_ch_t type, uint8_t number, uint8_t item,
                               uint8_t value);
// Line-output assignment: source context, SRC, destination context, DST, ASSIGN_CH.
t_err_t kxctl_put_assign_ch(kxmsg_t *msg, kxmsg_data_ch_t srcType, uint8_t srcNumber,
                            kxmsg_data_ch_t dstType, uint8_t dstNumber);
// Aux send: source context, SRC, bus context, DST, SEND_POS, SEND_LEVEL (signed dB), SEND.
t_err_t kxctl_put_send(kxmsg_t *msg, kxmsg_data_ch_t srcType, uint8_t srcNumber,
                       kxmsg_data_ch_t dstType, uint8_t dstNumber, kxmsg_data_send_pos_t point,
                       int8_t level);
// EQ band: context, EQ_BAND, EQ_GAIN, EQ_FREQ, EQ_Q, EQ_ON.
t_err_t kxctl_put_eq(kxmsg_t *msg, kxmsg_data_ch_t type, uint8_t number, uint8_t on,
                     kxmsg_data_eq_band_t band, uint8_t gain, uint8_t frequency, uint8_t q);
// Compressor: context, THRESHOLD, RATIO, ATTACK, RELEASE, GAIN, CH_TYPE, ON.
t_err_t kxctl_put_comp(kxmsg_t *msg, kxmsg_data_ch_t type, uint8_t number, uint8_t on,
                       int8_t threshold, uint8_t ratio, uint8_t attack, uint8_t release,
                       uint8_t gain, kxmsg_data_ch_type_t linkKind);
// Reverb: TYPE, PREDELAY (0..250), TIME (0..100), DIFFUSION (0..100), REVERB.
t_err_t kxctl_put_reverb(kxmsg_t *msg, kxmsg_data_reverb_type_t reverbType, uint8_t preDelay,
                         uint8_t time, uint8_t diffusion);
// Reverb return: RETURN_LEVEL (signed dB) first, then RETURN_ON.
t_err_t kxctl_put_return(kxmsg_t *msg, uint8_t on, int8_t level);
// Gain-reduction request: context, GET_GRMETER.
t_err_t kxctl_put_grmeter(kxmsg_t *msg, kxmsg_data_ch_t type, uint8_t number);

// ---------------------------------------------------------------------------
// Set commands: one message with the item or run and the end item, wait until
// the unit is ready, send. No reply is read.

t_err_t kxctl_set_ch_common_u8(kxctl_t *handle, kxmsg_data_ch_t type, uint8_t number, uint8_t item,
                               uint8_t value);
t_err_t kxctl_set_fader(kxctl_t *handle, kxmsg_data_ch_t type, uint8_t number, uint8_t value);
t_err_t kxctl_set_pan(kxctl_t *handle, kxmsg_data_ch_t type, uint8_t number, uint8_t value);
t_err_t kxctl_set_mute(kxctl_t *handle, kxmsg_data_ch_t type, uint8_t number, uint8_t value);
t_err_t kxctl_set_solo(kxctl_t *handle, kxmsg_data_ch_t type, uint8_t number, uint8_t value);
t_err_t kxctl_set_phase(kxctl_t *handle, kxmsg_data_ch_t type, uint8_t number, uint8_t value);
t_err_t kxctl_set_assign_ch(kxctl_t *handle, kxmsg_data_ch_t srcType, uint8_t srcNumber,
                            kxmsg_data_ch_t dstType, uint8_t dstNumber);
t_err_t kxctl_set_eq(kxctl_t *handle, kxmsg_data_ch_t type, uint8_t number, uint8_t on,
                     kxmsg_data_eq_band_t band, uint8_t gain, uint8_t frequency, uint8_t q);
t_err_t kxctl_set_comp(kxctl_t *handle, kxmsg_data_ch_t type, uint8_t number, uint8_t on,
                       int8_t threshold, uint8_t ratio, uint8_t attack, uint8_t release,
                       uint8_t gain, kxmsg_data_ch_type_t linkKind);
t_err_t kxctl_config_save(kxctl_t *handle);
t_err_t kxctl_debug_led_allon(kxctl_t *handle, uint8_t value);
t_err_t kxctl_set_dsp_mode(kxctl_t *handle, kxmsg_data_dspmode_t mode);
t_err_t kxctl_debug_set_hz(kxctl_t *handle, uint32_t hz);
t_err_t kxctl_debug_set_clocksource(kxctl_t *handle, kxmsg_data_clocksource_t source);

// The channel set commands share this form (KxDevice::set_ch_u8 takes one).
using kxctl_set_ch_u8_t = t_err_t (*)(kxctl_t *handle, kxmsg_data_ch_t type, uint8_t number,
                                      uint8_t value);

// ---------------------------------------------------------------------------
// Simple queries: send the request flag, then read up to 100 replies 5 ms apart
// until the answer id arrives.

t_err_t kxctl_debug_get_hz(kxctl_t *handle, uint32_t *hz);              // Hz
t_err_t kxctl_debug_get_clocksource(kxctl_t *handle, uint32_t *source); // kxmsg_data_clocksource_t
t_err_t kxctl_debug_get_clocklock(kxctl_t *handle, uint8_t *locked);    // non-zero locked
t_err_t kxctl_get_dspmode(kxctl_t *handle, uint32_t *mode);             // kxmsg_data_dspmode_t
t_err_t kxctl_get_usb_speed(kxctl_t *handle, uint32_t *speed);          // the unit's code
t_err_t kxctl_get_autopowersave(kxctl_t *handle, uint8_t *setting);     // answered by item 21

// ---------------------------------------------------------------------------
// Version queries: ITEM_GET_VERSION, then up to 100 replies until the wanted
// item (50..54) arrives. out receives at most maxLength bytes: a u16 answer as
// an unsigned short (with one byte of room only its low byte), a byte array
// cut to maxLength and not terminated. lengthOut receives the length stored;
// an empty answer is waited past.
t_err_t kxctl_get_version_common(kxctl_t *handle, void *out, uint8_t maxLength, uint8_t *lengthOut,
                                 uint8_t wantedId);
t_err_t kxctl_get_version(kxctl_t *handle, unsigned short *version);
t_err_t kxctl_get_build(kxctl_t *handle, unsigned short *build);
t_err_t kxctl_get_productname(kxctl_t *handle, uint8_t *out, uint8_t maxLength, uint8_t *lengthOut);
t_err_t kxctl_get_builddate(kxctl_t *handle, uint8_t *out, uint8_t maxLength, uint8_t *lengthOut);
t_err_t kxctl_get_buildtime(kxctl_t *handle, uint8_t *out, uint8_t maxLength, uint8_t *lengthOut);
// The same through the FX3 requests; the version must come as a u16 item, the
// build may come as any integer type.
t_err_t kxctl_fx3_get_version(kxctl_t *handle, unsigned short *version);
t_err_t kxctl_fx3_get_build(kxctl_t *handle, unsigned short *build);

// ---------------------------------------------------------------------------
// Meters and debug text.

// Collects count level-meter entries (97/98/114 runs, possibly over several
// replies); got receives count on success.
t_err_t kxctl_get_meter(kxctl_t *handle, kxctl_meter_info_t *entries, uint8_t count, uint8_t *got);
// Gain reduction (linear gain, 32767 = none) of one channel.
t_err_t kxctl_get_grmeter(kxctl_t *handle, kxmsg_data_ch_t type, uint8_t number,
                          unsigned short *value);
// Reads one reply without sending anything; the last debug item (18) in it is
// copied to out (at most maxLength bytes) and its length to lengthOut. Succeeds
// also when the reply held none (out and lengthOut then stay untouched).
t_err_t kxctl_debugprint(kxctl_t *handle, uint8_t *out, uint8_t maxLength, uint8_t *lengthOut);
// Prints up to n characters of text to standard output, stopping at a zero byte.
void print_chars(const char *text, int n);

// ---------------------------------------------------------------------------
// Device group: the table of units present (usbdevs.h).

// Sets the group up and takes in the units already present. Returns 0.
t_err_t kxctl_group_init(usbdevs_group_t *group);
// Delivers pending arrivals and removals and restarts the search. Returns 0.
t_err_t kxctl_group_get_init(usbdevs_group_t *group);
// Stores the next present unit of the search in handle; 1 when there is none.
t_err_t kxctl_group_get_kx(usbdevs_group_t *group, kxctl_t *handle);
// Stops arrivals and removals for the group and frees its slots; handles into
// it must not be used afterwards. Returns 0.
t_err_t kxctl_group_exit(usbdevs_group_t *group);

// ---------------------------------------------------------------------------
// Firmware transfer and checksum. The image is sent in the windows the unit
// grants; progress (optional) receives the bytes sent so far. Progress and
// diagnostics go to standard output.
t_err_t kxctl_fwupdate(kxctl_t *handle, const uint8_t *data, uint32_t size, uint32_t *progress);
t_err_t kxctl_fx3_fwupdate(kxctl_t *handle, const uint8_t *data, uint32_t size, uint32_t *progress);
// Sends value with ITEM_GET_FW_CHECKSUM; checksum receives the unit's answer.
t_err_t kxctl_get_fw_checksum(kxctl_t *handle, uint32_t value, uint32_t *checksum);
t_err_t kxctl_fx3_get_fw_checksum(kxctl_t *handle, uint32_t value, uint32_t *checksum);
