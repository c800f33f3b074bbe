// Protocol command library: run encoders (and, with the transport, the
// commands that perform one exchange with the unit each).
//
// Every function returns t_err_t: 0 success, 1 failure, and prints one
// "<file>:<line>:ERROR" line per failing check.
#pragma once

#include "kxitems.h"
#include "kxmsg.h"

#include <cstdint>

using t_err_t = int32_t;

// Run encoders. Each appends one item run to a message under construction,
// whole or not at all: when the run does not fit the position is left where it
// was. A null message fails.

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
