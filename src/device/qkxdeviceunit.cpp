/*
 * Carries out each USB transfer the front end asks for on the worker thread: a send is copied into
 * a fixed 64-byte buffer, passed to KxDevice and reported, then a pause and a read follow, and the
 * whole read buffer is reported too.
 */
#include "qkxdeviceunit.h"

#include "kxctl.h"
#include "kxdevice.h"
#include "kxmsg.h"

#include <algorithm>
#include <cstring>

QKxDeviceUnit::QKxDeviceUnit() : m_device(std::make_unique<KxDevice>()) {}

void QKxDeviceUnit::closeGroup()
{
    m_device->closeGroup();
}

QKxDeviceUnit::~QKxDeviceUnit() = default;

void QKxDeviceUnit::wait(unsigned long milliseconds)
{
    msleep(uint32_t(milliseconds != 0 ? milliseconds : m_waitTime));
}

void QKxDeviceUnit::deselect()
{
    m_device->deselect();
    emit ret_deselect(true);
}

void QKxDeviceUnit::is_selected()
{
    const bool present = m_device->is_selected();
    emit ret_is_selected(present, m_device->generation());
}

void QKxDeviceUnit::select_default()
{
    emit ret_select_default(m_device->select_default());
}

void QKxDeviceUnit::kx_send(QByteArray message)
{
    uint8_t bytes[KXMSG_MAX_LENGTH] = {};
    // A longer message is cut to KXMSG_MAX_LENGTH bytes; a shorter one is zero-padded, and
    // position marks the bytes in use (for a 40-byte message, position is 40).
    const int length = std::min<int>(message.size(), KXMSG_MAX_LENGTH);
    std::memcpy(bytes, message.constData(), size_t(length));
    kxmsg_t msg;
    kxmsg_init(&msg, bytes, KXMSG_MAX_LENGTH);
    msg.position = uint8_t(length);
    emit kx_send_result(m_device->kxmsg_send(&msg));
    wait(0);
    // Every message is followed by a read, also when the send failed.
    kx_recv();
}

void QKxDeviceUnit::kx_recv()
{
    uint8_t bytes[KXMSG_MAX_LENGTH] = {};
    kxmsg_t msg;
    kxmsg_init(&msg, bytes, KXMSG_MAX_LENGTH);
    const bool ok = m_device->kxmsg_recv(&msg);
    // The reply is always the whole buffer, with zeros where nothing arrived.
    emit kx_recv_result(ok, QByteArray(reinterpret_cast<const char *>(bytes), KXMSG_MAX_LENGTH));
    wait(0);
}
