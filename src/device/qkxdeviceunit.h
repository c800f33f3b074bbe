// The transfer worker: lives on the device worker thread, owns the device
// handle and performs every USB transfer there. It meets the device front end
// (QKxDevice, GUI thread) only through queued signals; neither calls the other.
//
// One send: send, report, pause, read, report, pause. The pauses (10 ms) give
// the unit time to prepare its reply; they go through kxctl's msleep, so tests
// can replace them.
#pragma once

#include <QByteArray>
#include <QObject>

#include <memory>

class KxDevice;

class QKxDeviceUnit : public QObject
{
    Q_OBJECT

public:
    // Builds the device handle on the calling thread: it sets the device group
    // up there and selects the first unit present.
    QKxDeviceUnit();
    ~QKxDeviceUnit() override;

    // Sleeps milliseconds, or the wait time when given 0.
    void wait(unsigned long milliseconds);
    // Closes the device group (KxDevice::closeGroup). Only once the worker
    // thread has ended, on the thread that joined it.
    void closeGroup();

signals:
    void kx_send_result(bool ok);
    void kx_recv_result(bool ok, QByteArray reply); // always 64 bytes
    void ret_deselect(bool ok);
    // With the presence answer, which opening of the unit it reached
    // (KxDevice::generation, 0 for none): a unit replugged between two
    // questions answers present both times, but with a new generation.
    void ret_is_selected(bool present, uint32_t generation);
    void ret_select_default(bool found);

public slots:
    void deselect();
    void is_selected();
    void select_default();
    void kx_send(QByteArray message); // at most the first 64 bytes go out
    void kx_recv();

private:
    std::unique_ptr<KxDevice> m_device; // built with the worker, never null
    unsigned long m_waitTime = 10;      // ms after each transfer
};
