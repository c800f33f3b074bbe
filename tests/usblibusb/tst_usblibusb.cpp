// The libusb back end with no unit on the bus: set up, search and shut down
// quietly, and as often as asked.
#include "kxctl.h"
#include "linecapture.h"
#include "usbdevs.h"

#include <QtTest>

class TestUsbLibusb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void findsNoUnitQuietly();
};

void TestUsbLibusb::initTestCase()
{
    if (KX_USB_VENDOR_ID != 0xFFFF || KX_USB_PRODUCT_ID != 0xFFFF)
        QSKIP("built for a real unit's identifiers: this test must not reach one");
}

void TestUsbLibusb::findsNoUnitQuietly()
{
    LineCapture capture;
    for (int round = 0; round < 3; ++round) { // the event thread starts and stops each time
        usbdevs_group_t group;
        if (usbdevs_init(&group) != 0) {
            usbdevs_exit(&group);
            QSKIP("libusb cannot start here (no USB access at all)");
        }
        kxctl_t handle{nullptr};
        QCOMPARE(kxctl_group_get_init(&group), 0);
        QCOMPARE(kxctl_group_get_kx(&group, &handle), 1);
        usbdevs_slot_t *slot = nullptr;
        QCOMPARE(usbdevs_get_dev(&group, &slot, 0), 1);
        uint8_t data[64] = {};
        QCOMPARE(usbdevs_dev_vendor_request_in(&group.table[0], 30, 0, 0, 64, data), 1);
        usbdevs_exit(&group);
    }
    QCOMPARE(capture.count(), size_t(0));
}

QTEST_GUILESS_MAIN(TestUsbLibusb)
#include "tst_usblibusb.moc"
