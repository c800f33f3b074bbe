/*
 * Encodes the panel's control commands to the unit as fixed runs of items appended to a kxmsg_t.
 * One function in the anonymous namespace builds each run from the u8 and flag helpers. Each
 * public kxctl_put_* encoder hands its run to putRun, and kxctl_run_size builds the same run from
 * zero values to measure it. Because an item's size depends only on its type, putRun knows the
 * whole run's size before writing and appends either all of it or nothing.
 */
#include "kxctl.h"

#include "kxerror.h"

#include <array>

namespace {

// One item of a run: id, value type and integer value.
struct RunItem {
    uint8_t id;
    uint8_t type;
    // Signed levels and thresholds land here as their byte pattern, so a level of -6 is stored as
    // 250.
    uint8_t value;
};

// N is the run's item count, fixed for each command.
template <size_t N>
using Run = std::array<RunItem, N>;

template <size_t N>
int runSize(const Run<N> &items)
{
    // The sum depends only on the item types, never on the values, which is why kxctl_run_size can
    // measure a run built from zeros.
    int size = 0;
    for (const RunItem &item : items)
        size += kxmsg_item_size(item.type, 0); // runs hold only flags and u8 items
    return size;
}

// Appends a whole run or, when it does not fit, nothing: the size is checked
// before the first byte is written so that a failure prints one line and the
// message keeps exactly what it had.
template <size_t N>
t_err_t putRun(kxmsg_t *msg, const Run<N> &items)
{
    if (!msg)
        return 1;
    // Both sides are converted to int, so a position past capacity gives negative room instead of
    // a huge unsigned value.
    if (int(msg->capacity) - int(msg->position) < runSize(items)) {
        KX_ERROR();
        return 1;
    }
    // If a put fails partway, position goes back here so the partial run does not count as part of
    // the message.
    const uint8_t start = msg->position;
    for (const RunItem &item : items) {
        if (kxmsg_put(msg, item.id, item.type, item.value, 0) != 0) {
            msg->position = start;
            KX_ERROR();
            return 1;
        }
    }
    return 0;
}

// Only the low byte of value is kept, so 300 would become 44.
RunItem u8(uint8_t id, uint32_t value)
{
    return {id, KXMSG_TYPE_U8, uint8_t(value)};
}

// A flag carries no value; its presence alone is the item.
RunItem flag(uint8_t id)
{
    return {id, KXMSG_TYPE_FLAG, 0};
}

// The runs, one function each: the encoders write them and kxctl_run_size
// measures them, so the two cannot disagree.

Run<3> chCommonRun(kxmsg_data_ch_t type, uint8_t number, uint8_t item, uint8_t value)
{
    // The caller chooses the item id, so this one run serves any single-byte channel setting.
    return {u8(ITEM_CH, type), u8(ITEM_CH_NUM, number), u8(item, value)};
}

Run<7> assignRun(kxmsg_data_ch_t srcType, uint8_t srcNumber, kxmsg_data_ch_t dstType,
                 uint8_t dstNumber)
{
    // Each channel pair is followed by its ITEM_SRC or ITEM_DST flag, and the command flag comes
    // last.
    return {u8(ITEM_CH, srcType), u8(ITEM_CH_NUM, srcNumber), flag(ITEM_SRC),
            u8(ITEM_CH, dstType), u8(ITEM_CH_NUM, dstNumber), flag(ITEM_DST),
            flag(ITEM_ASSIGN_CH)};
}

Run<9> sendRun(kxmsg_data_ch_t srcType, uint8_t srcNumber, kxmsg_data_ch_t dstType,
               uint8_t dstNumber, kxmsg_data_send_pos_t point, int8_t level)
{
    // The send level travels as its byte pattern; the ITEM_SEND flag closes the run.
    return {u8(ITEM_CH, srcType),     u8(ITEM_CH_NUM, srcNumber),          flag(ITEM_SRC),
            u8(ITEM_CH, dstType),     u8(ITEM_CH_NUM, dstNumber),          flag(ITEM_DST),
            u8(ITEM_SEND_POS, point), u8(ITEM_SEND_LEVEL, uint8_t(level)), flag(ITEM_SEND)};
}

Run<7> eqRun(kxmsg_data_ch_t type, uint8_t number, uint8_t on, kxmsg_data_eq_band_t band,
             uint8_t gain, uint8_t frequency, uint8_t q)
{
    // The on switch is written last, after the band's gain, frequency and Q.
    return {u8(ITEM_CH, type),      u8(ITEM_CH_NUM, number),     u8(ITEM_EQ_BAND, band),
            u8(ITEM_EQ_GAIN, gain), u8(ITEM_EQ_FREQ, frequency), u8(ITEM_EQ_Q, q),
            u8(ITEM_EQ_ON, on)};
}

Run<9> compRun(kxmsg_data_ch_t type, uint8_t number, uint8_t on, int8_t threshold, uint8_t ratio,
               uint8_t attack, uint8_t release, uint8_t gain, kxmsg_data_ch_type_t linkKind)
{
    // The threshold is signed and is cast to its byte; linkKind also goes as a single byte.
    return {u8(ITEM_CH, type),
            u8(ITEM_CH_NUM, number),
            u8(ITEM_COMP_THRESHOLD, uint8_t(threshold)),
            u8(ITEM_COMP_RATIO, ratio),
            u8(ITEM_COMP_ATTACK, attack),
            u8(ITEM_COMP_RELEASE, release),
            u8(ITEM_COMP_GAIN, gain),
            u8(ITEM_COMP_CH_TYPE, linkKind),
            u8(ITEM_COMP_ON, on)};
}

Run<5> reverbRun(kxmsg_data_reverb_type_t reverbType, uint8_t preDelay, uint8_t time,
                 uint8_t diffusion)
{
    // Reverb carries no channel pair; its ITEM_REVERB flag ends the run.
    return {u8(ITEM_REVERB_TYPE, reverbType), u8(ITEM_REVERB_PREDELAY, preDelay),
            u8(ITEM_REVERB_TIME, time), u8(ITEM_REVERB_DIFFUSION, diffusion), flag(ITEM_REVERB)};
}

Run<2> returnRun(uint8_t on, int8_t level)
{
    // There is no channel pair; the level is written before the on switch.
    return {u8(ITEM_RETURN_LEVEL, uint8_t(level)), u8(ITEM_RETURN_ON, on)};
}

Run<3> grmeterRun(kxmsg_data_ch_t type, uint8_t number)
{
    // The channel pair is followed only by the request flag.
    return {u8(ITEM_CH, type), u8(ITEM_CH_NUM, number), flag(ITEM_GET_GRMETER)};
}

} // namespace

uint8_t kxctl_run_size(kxctl_run_t run)
{
    // The channel and every value are placeholders: only the item types decide the size.
    const kxmsg_data_ch_t ch = KXMSG_CH_NONE;
    switch (run) {
    case KXCTL_RUN_CH_COMMON_U8:
        return uint8_t(runSize(chCommonRun(ch, 0, 0, 0)));
    case KXCTL_RUN_ASSIGN_CH:
        return uint8_t(runSize(assignRun(ch, 0, ch, 0)));
    case KXCTL_RUN_SEND:
        return uint8_t(runSize(sendRun(ch, 0, ch, 0, kxmsg_data_send_pos_t{}, 0)));
    case KXCTL_RUN_EQ:
        return uint8_t(runSize(eqRun(ch, 0, 0, kxmsg_data_eq_band_t{}, 0, 0, 0)));
    case KXCTL_RUN_COMP:
        return uint8_t(runSize(compRun(ch, 0, 0, 0, 0, 0, 0, 0, kxmsg_data_ch_type_t{})));
    case KXCTL_RUN_REVERB:
        return uint8_t(runSize(reverbRun(kxmsg_data_reverb_type_t{}, 0, 0, 0)));
    case KXCTL_RUN_RETURN:
        return uint8_t(runSize(returnRun(0, 0)));
    case KXCTL_RUN_GRMETER:
        return uint8_t(runSize(grmeterRun(ch, 0)));
    }
    // A run value outside the listed cases measures 0.
    return 0;
}

// Every encoder returns 0 on success. It returns 1 when msg is null or the run does not fit, and
// the message then keeps its old position.
t_err_t kxctl_put_ch_common_u8(kxmsg_t *msg, kxmsg_data_ch_t type, uint8_t number, uint8_t item,
                               uint8_t value)
{
    return putRun(msg, chCommonRun(type, number, item, value));
}

t_err_t kxctl_put_assign_ch(kxmsg_t *msg, kxmsg_data_ch_t srcType, uint8_t srcNumber,
                            kxmsg_data_ch_t dstType, uint8_t dstNumber)
{
    return putRun(msg, assignRun(srcType, srcNumber, dstType, dstNumber));
}

t_err_t kxctl_put_send(kxmsg_t *msg, kxmsg_data_ch_t srcType, uint8_t srcNumber,
                       kxmsg_data_ch_t dstType, uint8_t dstNumber, kxmsg_data_send_pos_t point,
                       int8_t level)
{
    return putRun(msg, sendRun(srcType, srcNumber, dstType, dstNumber, point, level));
}

t_err_t kxctl_put_eq(kxmsg_t *msg, kxmsg_data_ch_t type, uint8_t number, uint8_t on,
                     kxmsg_data_eq_band_t band, uint8_t gain, uint8_t frequency, uint8_t q)
{
    return putRun(msg, eqRun(type, number, on, band, gain, frequency, q));
}

t_err_t kxctl_put_comp(kxmsg_t *msg, kxmsg_data_ch_t type, uint8_t number, uint8_t on,
                       int8_t threshold, uint8_t ratio, uint8_t attack, uint8_t release,
                       uint8_t gain, kxmsg_data_ch_type_t linkKind)
{
    return putRun(msg,
                  compRun(type, number, on, threshold, ratio, attack, release, gain, linkKind));
}

t_err_t kxctl_put_reverb(kxmsg_t *msg, kxmsg_data_reverb_type_t reverbType, uint8_t preDelay,
                         uint8_t time, uint8_t diffusion)
{
    return putRun(msg, reverbRun(reverbType, preDelay, time, diffusion));
}

t_err_t kxctl_put_return(kxmsg_t *msg, uint8_t on, int8_t level)
{
    return putRun(msg, returnRun(on, level));
}

t_err_t kxctl_put_grmeter(kxmsg_t *msg, kxmsg_data_ch_t type, uint8_t number)
{
    return putRun(msg, grmeterRun(type, number));
}
