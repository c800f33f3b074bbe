#include "kxctl.h"

#include "kxerror.h"

namespace {

// One item of a run: id, value type and integer value.
struct RunItem {
    uint8_t id;
    uint8_t type;
    uint8_t value;
};

int itemSize(uint8_t type)
{
    return type == KXMSG_TYPE_U8 ? 3 : 2; // runs hold only flags and u8 items
}

// Appends a whole run or, when it does not fit, nothing: the size is checked
// before the first byte is written so that a failure prints one line and the
// message keeps exactly what it had.
template <size_t N>
t_err_t putRun(kxmsg_t *msg, const RunItem (&items)[N])
{
    if (!msg)
        return 1;
    int size = 0;
    for (const RunItem &item : items)
        size += itemSize(item.type);
    if (int(msg->capacity) - int(msg->position) < size) {
        KX_ERROR();
        return 1;
    }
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

RunItem u8(uint8_t id, uint32_t value)
{
    return {id, KXMSG_TYPE_U8, uint8_t(value)};
}

RunItem flag(uint8_t id)
{
    return {id, KXMSG_TYPE_FLAG, 0};
}

} // namespace

t_err_t kxctl_put_ch_common_u8(kxmsg_t *msg, kxmsg_data_ch_t type, uint8_t number, uint8_t item,
                               uint8_t value)
{
    const RunItem run[] = {u8(ITEM_CH, type), u8(ITEM_CH_NUM, number), u8(item, value)};
    return putRun(msg, run);
}

t_err_t kxctl_put_assign_ch(kxmsg_t *msg, kxmsg_data_ch_t srcType, uint8_t srcNumber,
                            kxmsg_data_ch_t dstType, uint8_t dstNumber)
{
    const RunItem run[] = {u8(ITEM_CH, srcType), u8(ITEM_CH_NUM, srcNumber), flag(ITEM_SRC),
                           u8(ITEM_CH, dstType), u8(ITEM_CH_NUM, dstNumber), flag(ITEM_DST),
                           flag(ITEM_ASSIGN_CH)};
    return putRun(msg, run);
}

t_err_t kxctl_put_send(kxmsg_t *msg, kxmsg_data_ch_t srcType, uint8_t srcNumber,
                       kxmsg_data_ch_t dstType, uint8_t dstNumber, kxmsg_data_send_pos_t point,
                       int8_t level)
{
    const RunItem run[] = {
        u8(ITEM_CH, srcType),     u8(ITEM_CH_NUM, srcNumber),          flag(ITEM_SRC),
        u8(ITEM_CH, dstType),     u8(ITEM_CH_NUM, dstNumber),          flag(ITEM_DST),
        u8(ITEM_SEND_POS, point), u8(ITEM_SEND_LEVEL, uint8_t(level)), flag(ITEM_SEND)};
    return putRun(msg, run);
}

t_err_t kxctl_put_eq(kxmsg_t *msg, kxmsg_data_ch_t type, uint8_t number, uint8_t on,
                     kxmsg_data_eq_band_t band, uint8_t gain, uint8_t frequency, uint8_t q)
{
    const RunItem run[] = {u8(ITEM_CH, type),           u8(ITEM_CH_NUM, number),
                           u8(ITEM_EQ_BAND, band),      u8(ITEM_EQ_GAIN, gain),
                           u8(ITEM_EQ_FREQ, frequency), u8(ITEM_EQ_Q, q),
                           u8(ITEM_EQ_ON, on)};
    return putRun(msg, run);
}

t_err_t kxctl_put_comp(kxmsg_t *msg, kxmsg_data_ch_t type, uint8_t number, uint8_t on,
                       int8_t threshold, uint8_t ratio, uint8_t attack, uint8_t release,
                       uint8_t gain, kxmsg_data_ch_type_t linkKind)
{
    const RunItem run[] = {u8(ITEM_CH, type),
                           u8(ITEM_CH_NUM, number),
                           u8(ITEM_COMP_THRESHOLD, uint8_t(threshold)),
                           u8(ITEM_COMP_RATIO, ratio),
                           u8(ITEM_COMP_ATTACK, attack),
                           u8(ITEM_COMP_RELEASE, release),
                           u8(ITEM_COMP_GAIN, gain),
                           u8(ITEM_COMP_CH_TYPE, linkKind),
                           u8(ITEM_COMP_ON, on)};
    return putRun(msg, run);
}

t_err_t kxctl_put_reverb(kxmsg_t *msg, kxmsg_data_reverb_type_t reverbType, uint8_t preDelay,
                         uint8_t time, uint8_t diffusion)
{
    const RunItem run[] = {u8(ITEM_REVERB_TYPE, reverbType), u8(ITEM_REVERB_PREDELAY, preDelay),
                           u8(ITEM_REVERB_TIME, time), u8(ITEM_REVERB_DIFFUSION, diffusion),
                           flag(ITEM_REVERB)};
    return putRun(msg, run);
}

t_err_t kxctl_put_return(kxmsg_t *msg, uint8_t on, int8_t level)
{
    const RunItem run[] = {u8(ITEM_RETURN_LEVEL, uint8_t(level)), u8(ITEM_RETURN_ON, on)};
    return putRun(msg, run);
}

t_err_t kxctl_put_grmeter(kxmsg_t *msg, kxmsg_data_ch_t type, uint8_t number)
{
    const RunItem run[] = {u8(ITEM_CH, type), u8(ITEM_CH_NUM, number), flag(ITEM_GET_GRMETER)};
    return putRun(msg, run);
}
