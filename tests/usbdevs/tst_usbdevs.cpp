// The device table: slots, arrivals and removals, lookups and requests.
#include "kxctl.h"
#include "linecapture.h"
#include "simbus.h"
#include "simunit.h"
#include "usbdevs.h"

#include <QtTest>

#include <memory>

class TestUsbdevs : public QObject
{
    Q_OBJECT

private slots:
    void arrivalTakesFirstFreeSlot();
};

void TestUsbdevs::arrivalTakesFirstFreeSlot()
{
    usbdevs_group_t group;
    QCOMPARE(usbdevs_init(&group), 0);
    SimUnit unit;
    unit.plug();
    usbdevs_slot_t *slot = nullptr;
    QCOMPARE(usbdevs_get_dev(&group, &slot, 0), 0);
    QCOMPARE(slot, &group.table[0]);
    usbdevs_exit(&group);
}

QTEST_GUILESS_MAIN(TestUsbdevs)
#include "tst_usbdevs.moc"
