// Shared by the command and firmware files of the kxctl layer: a cleared
// message on the caller's stack, the two request pairs (normal and FX3), and
// the common send step of every command.
#pragma once

#include "kxctl.h"
#include "kxerror.h"

// A 64-byte message, cleared to zero and set up for building. msg points
// into data, so the object stays where it was built: no copies, no moves.
struct KxMessage {
    uint8_t data[KXMSG_MAX_LENGTH] = {};
    kxmsg_t msg;
    KxMessage() { kxmsg_init(&msg, data, sizeof data); }
    KxMessage(const KxMessage &) = delete;
    KxMessage &operator=(const KxMessage &) = delete;
    KxMessage(KxMessage &&) = delete;
    KxMessage &operator=(KxMessage &&) = delete;
    // Clears the bytes and starts a new message.
    void reset();
};

// One request pair with its ready poll.
struct KxTransport {
    t_err_t (*send)(kxctl_t *, kxmsg_t *);
    t_err_t (*recv)(kxctl_t *, kxmsg_t *);
    t_err_t (*waitReady)(kxctl_t *);
};

const KxTransport &kx_normal_transport();
const KxTransport &kx_fx3_transport();

// Appends the end item (dropped when there is no room), waits until the unit is
// ready and sends. True on failure, after printing the failing step's line.
bool kx_send_command(kxctl_t *handle, KxMessage &message, const KxTransport &transport);

// Builds a command's message with fill (appends items or a run to the message
// it is given; non-zero on failure), then sends it as kx_send_command does.
// The buffer stays the caller's, for reading the replies into. True on failure.
template <typename Fill>
bool kx_build_and_send(kxctl_t *handle, KxMessage &message, const KxTransport &transport, Fill fill)
{
    if (fill(&message.msg) != 0) {
        KX_ERROR();
        return true;
    }
    return kx_send_command(handle, message, transport);
}

// A fill that appends one request or commit flag.
inline auto kx_flag(uint8_t id)
{
    return [id](kxmsg_t *msg) { return kxmsg_put(msg, id, KXMSG_TYPE_FLAG, 0, 0); };
}
