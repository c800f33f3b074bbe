/*
 * Holds the normal and FX3 request tables as function-local statics built on first use, and the
 * send step every command shares. That step appends the end item, waits for readiness, then sends,
 * in that order.
 */
#include "kxexchange.h"

#include "kxerror.h"

#include <cstring>

void KxMessage::reset()
{
    // Zeroing turns every unused byte into a zero tail, which kxmsg_get reads as the end of the
    // items.
    std::memset(data, 0, sizeof data);
    kxmsg_init(&msg, data, sizeof data);
}

const KxTransport &kx_normal_transport()
{
    static const KxTransport transport = {kxctl_send, kxctl_recv, kxctl_wait_ready};
    return transport;
}

const KxTransport &kx_fx3_transport()
{
    static const KxTransport transport = {kxctl_fx3_send, kxctl_fx3_recv, kxctl_fx3_wait_ready};
    return transport;
}

bool kx_send_command(kxctl_t *handle, KxMessage &message, const KxTransport &transport)
{
    // When fewer than 2 bytes remain, the end item is dropped and this still succeeds; the full
    // buffer then ends the items.
    if (kxmsg_put(&message.msg, ITEM_END, KXMSG_TYPE_END, 0, 0) != 0) {
        KX_ERROR();
        return true;
    }
    // The send only starts once the unit reports it can take a message.
    if (transport.waitReady(handle) != 0) {
        KX_ERROR();
        return true;
    }
    if (transport.send(handle, &message.msg) != 0) {
        KX_ERROR();
        return true;
    }
    return false;
}
