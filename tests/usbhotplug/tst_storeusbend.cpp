// The store's end with the libusb back end (a fake libusb in its place, a
// unit on its bus from the start): the device group the store's device
// worker opened during static initialisation is closed while the
// application object lives; the back end's event thread is joined and the
// unit's handle closed then, not by a static destructor after main.
#include "datamanager.h"
#include "fakelibusb.h"

#include <QtTest>

namespace {

FakeDevice &unit()
{
    static FakeDevice device = [] {
        FakeDevice d;
        d.vendor = KX_USB_VENDOR_ID;
        d.product = KX_USB_PRODUCT_ID;
        d.address = 5;
        return d;
    }();
    return device;
}

// Before any static object of the program's own: the store sets its device
// group up during static initialisation, on whatever libusb is in place.
__attribute__((constructor(101))) void fakeBusWithTheUnit()
{
    FakeLibusb::instance().install();
    FakeLibusb::instance().plug(unit());
}

} // namespace

class TestStoreUsbEnd : public QObject
{
    Q_OBJECT

private slots:
    void storesEndClosesTheDeviceGroup()
    {
        FakeLibusb &bus = FakeLibusb::instance();
        QVERIFY(bus.eventThreadRunning());
        QCOMPARE(bus.snapshot(unit()).handles, 1);
        QCOMPARE(DataManager::end(0), 0);
        QVERIFY(!bus.eventThreadRunning());
        const FakeDevice after = bus.snapshot(unit());
        QCOMPARE(after.handles, 0);
        QCOMPARE(after.refs, 0);
    }
};

QTEST_GUILESS_MAIN(TestStoreUsbEnd)
#include "tst_storeusbend.moc"
