// The device table: slots, arrivals and removals, lookups and requests.
#include "kxctl.h"
#include "linecapture.h"
#include "simbus.h"
#include "simtable.h"
#include "simunit.h"
#include "usbdevs.h"

#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Counts lines that contain text anywhere, not lines equal to it, and a line holding it twice
// counts once: {"u.cpp:3:Device added\n", "x\n"} with ":Device added" gives 1.
int countContaining(const std::vector<std::string> &lines, const std::string &text)
{
    int n = 0;
    for (const std::string &line : lines)
        n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
}

// Each unit is plugged right after it is made, so with hot-plug on an existing table sees the
// arrivals one by one in index order; the vector is returned so the caller keeps the units alive.
std::vector<std::unique_ptr<SimUnit>> plugUnits(int count)
{
    std::vector<std::unique_ptr<SimUnit>> units;
    for (int i = 0; i < count; ++i) {
        units.push_back(std::make_unique<SimUnit>());
        units.back()->plug();
    }
    return units;
}

// Turns hot-plug delivery off for the lifetime of the object.
struct NoHotplug {
    // Tests build it before their SimTable; the destructor turns delivery on unconditionally, so
    // it does not bring back an earlier off state.
    NoHotplug() { SimBus::instance().setHotplug(false); }
    ~NoHotplug() { SimBus::instance().setHotplug(true); }
};

} // namespace

class TestUsbdevs : public QObject
{
    Q_OBJECT

private slots:
    void unitsPresentAtSetUpAreTaken();
    void eleventhUnitIsAnnouncedAndIgnored();
    void lookupCountsOccupiedSlotsOnly();
    void removalIsAnnouncedAndFreesTheSlot();
    void replacementTakesFirstFreeSlotAndOldHandleReachesIt();
    void requestToFreedSlotFailsSilently();
    void shortInReplyLeavesZerosAfterIt();
    void inRequestTimeOutPrintsTransactionTimeout();
    void failedRequestPrintsItsCode();
    void otherNotificationLeavesSlotOccupied();
    void repeatedArrivalAndUnknownRemovalAreDropped();
    void unopenableArrivalIsRetriedOnNextSearch();
    void withoutHotplugSearchComparesBusWithTable();
    void searchYieldsPresentUnitsInSlotOrder();
    void exitFreesSlotsAndDetaches();
    // Supplies the rows that run the generation test once with hot-plug delivery and once with bus
    // searches only.
    void everyOpeningHasItsOwnGeneration_data();
    void everyOpeningHasItsOwnGeneration();
};

void TestUsbdevs::unitsPresentAtSetUpAreTaken()
{
    SimUnit unit;
    unit.plug();
    SimTable table;
    QCOMPARE(table.occupied(), 1);
    // The convention is inverted: usbdevs_dev_exist gives 0 for the occupied slot 0 and 1 for the
    // free slot 1.
    QCOMPARE(usbdevs_dev_exist(&table.group.table[0]), 0);
    QCOMPARE(usbdevs_dev_exist(&table.group.table[1]), 1);
}

void TestUsbdevs::eleventhUnitIsAnnouncedAndIgnored()
{
    SimTable table;
    LineCapture capture;
    auto units = plugUnits(11);
    // Every arrival is announced, the eleventh too, even though the table is already full.
    QCOMPARE(countContaining(capture.lines(), ":Device added"), 11);
    QCOMPARE(table.occupied(), USBDEVS_SLOT_COUNT);
    // The unit that found no slot is never opened, and overflowing the table logs no ERROR line.
    QCOMPARE(units[10]->openCount(), 0);
    for (const usbdevs_slot_t &slot : table.group.table)
        QVERIFY(slot.id != units[10]->id());
    QCOMPARE(countContaining(capture.lines(), "ERROR"), 0);
}

void TestUsbdevs::lookupCountsOccupiedSlotsOnly()
{
    SimTable table;
    auto units = plugUnits(3);
    units[1]->unplug();
    usbdevs_slot_t *slot = nullptr;
    // The index counts occupied slots only: with slot 1 freed, index 1 yields table[2], and index
    // 2 returns 1 because there is no third device.
    QCOMPARE(usbdevs_get_dev(&table.group, &slot, 0), 0);
    QCOMPARE(slot, &table.group.table[0]);
    QCOMPARE(usbdevs_get_dev(&table.group, &slot, 1), 0);
    QCOMPARE(slot, &table.group.table[2]);
    QCOMPARE(usbdevs_get_dev(&table.group, &slot, 2), 1);
}

void TestUsbdevs::removalIsAnnouncedAndFreesTheSlot()
{
    SimTable table;
    SimUnit unit;
    unit.plug();
    // Capture starts after the plug, so the single line seen is the removal, printed as file, line
    // number and "removed" with a trailing newline.
    LineCapture capture;
    unit.unplug();
    const auto lines = capture.lines();
    QCOMPARE(int(lines.size()), 1);
    QVERIFY2(QRegularExpression(QStringLiteral("^usbdevs\\.cpp:\\d+:removed\n$"))
                 .match(QString::fromStdString(lines[0]))
                 .hasMatch(),
             lines[0].c_str());
    // Every field of the freed slot is cleared, so the slot reads as free to usbdevs_dev_exist.
    const usbdevs_slot_t &slot = table.group.table[0];
    QVERIFY(slot.device == nullptr);
    QCOMPARE(slot.id, uintptr_t(0));
    QCOMPARE(slot.location, 0u);
    QCOMPARE(slot.name[0], '\0');
    QCOMPARE(usbdevs_dev_exist(&table.group.table[0]), 1);
    QCOMPARE(unit.openDevices(), 0); // no request held it: closed at once
}

void TestUsbdevs::replacementTakesFirstFreeSlotAndOldHandleReachesIt()
{
    SimTable table;
    SimUnit first, second, third;
    first.plug();
    second.plug();
    kxctl_t handle;
    // The handle holds the slot's address, not the unit; when first leaves, third takes slot 0,
    // the first free one, while second stays in slot 1, and the old handle's request reaches
    // third.
    kxctl_init(&handle, &table.group.table[0]);
    first.unplug();
    third.plug();
    QCOMPARE(table.group.table[0].id, third.id());
    uint8_t byte = 0;
    QCOMPARE(usbdevs_dev_vendor_request_out(handle.slot, 29, 0, 0, 0, &byte), 0);
    QCOMPARE(int(third.requests().size()), 1);
    QVERIFY(first.requests().empty());
}

void TestUsbdevs::requestToFreedSlotFailsSilently()
{
    SimTable table;
    SimUnit unit;
    unit.plug();
    // The pointer is taken while the slot is occupied and kept past the removal.
    usbdevs_slot_t *slot = &table.group.table[0];
    unit.unplug();
    LineCapture capture;
    uint8_t data[64] = {};
    // Requests through a freed slot, and through a null one, return 1 without printing anything or
    // reaching the unit.
    QCOMPARE(usbdevs_dev_vendor_request_out(slot, 29, 0, 0, 3, data), 1);
    QCOMPARE(usbdevs_dev_vendor_request_in(slot, 30, 0, 0, 64, data), 1);
    QCOMPARE(usbdevs_dev_vendor_request_in(nullptr, 30, 0, 0, 64, data), 1);
    QCOMPARE(capture.count(), size_t(0));
    QVERIFY(unit.requests().empty());
}

void TestUsbdevs::shortInReplyLeavesZerosAfterIt()
{
    SimTable table;
    SimUnit unit;
    unit.plug();
    unit.setEndItems(false); // an idle reply: the ready item alone, 3 bytes
    uint8_t data[64];
    // Filled with 0xEE so any byte the request left untouched would show in the comparison.
    std::fill(std::begin(data), std::end(data), 0xEE);
    QCOMPARE(usbdevs_dev_vendor_request_in(&table.group.table[0], 30, 0, 0, 64, data), 0);
    std::vector<uint8_t> expected(64, 0);
    expected[0] = ITEM_READY;
    expected[1] = KXMSG_TYPE_U8;
    expected[2] = 1;
    // The three reply bytes are followed by 61 zeros: the bytes after a short reply are cleared,
    // not left as 0xEE.
    QCOMPARE(std::vector<uint8_t>(data, data + 64), expected);
}

void TestUsbdevs::inRequestTimeOutPrintsTransactionTimeout()
{
    SimTable table;
    SimUnit unit;
    unit.plug();
    // Only the next read times out; the request returns 1 and prints one line ending in the
    // timeout code's name.
    unit.timeOutReads(1);
    LineCapture capture;
    uint8_t data[64] = {};
    QCOMPARE(usbdevs_dev_vendor_request_in(&table.group.table[0], 30, 0, 0, 64, data), 1);
    const auto lines = capture.lines();
    QCOMPARE(int(lines.size()), 1);
    QVERIFY(QByteArray::fromStdString(lines[0]).startsWith("usbdevs.cpp:"));
    QVERIFY(QByteArray::fromStdString(lines[0]).endsWith(":kIOUSBTransactionTimeout\n"));
}

void TestUsbdevs::failedRequestPrintsItsCode()
{
    SimTable table;
    SimUnit unit;
    unit.plug();
    // Only one Out request fails: the failure prints its code in hex, and the next identical
    // request returns 0.
    unit.failRequests(1, SimUnit::Direction::Out);
    LineCapture capture;
    uint8_t data[4] = {};
    QCOMPARE(usbdevs_dev_vendor_request_out(&table.group.table[0], 29, 0, 0, 4, data), 1);
    QCOMPARE(capture.count(), size_t(1));
    QVERIFY(QByteArray::fromStdString(capture.lines()[0]).endsWith(":ERROR 0xffffffff\n"));
    QCOMPARE(usbdevs_dev_vendor_request_out(&table.group.table[0], 29, 0, 0, 4, data), 0);
}

void TestUsbdevs::otherNotificationLeavesSlotOccupied()
{
    SimTable table;
    SimUnit unit;
    unit.plug();
    LineCapture capture;
    {
        // The test takes the group's lock itself around the direct call to usbdevs_dev_notified.
        std::lock_guard<std::mutex> lock(table.group.lock);
        // A power message is not a removal: it prints an ERROR line with its code and leaves slot
        // 0 occupied.
        usbdevs_dev_notified(&table.group.table[0], nullptr, USBDEVS_MESSAGE_POWER, nullptr);
    }
    QCOMPARE(capture.count(), size_t(1));
    QVERIFY(QByteArray::fromStdString(capture.lines()[0]).endsWith(":ERROR 0xe0000270\n"));
    QCOMPARE(table.occupied(), 1);
}

void TestUsbdevs::repeatedArrivalAndUnknownRemovalAreDropped()
{
    SimTable table;
    SimUnit unit;
    unit.plug();
    LineCapture capture;
    // A second arrival with the id already in slot 0, then a removal of an id that is in no slot.
    usbdevs_service_t again{};
    again.id = unit.id();
    again.backend = &unit;
    QCOMPARE(usbdevs_added(&table.group, &again, 1), 0);
    usbdevs_removed(&table.group, unit.id() + 1000);
    QCOMPARE(table.occupied(), 1);
    // Neither call reopens the unit, changes its generation or prints anything.
    QCOMPARE(unit.openCount(), 1);
    QCOMPARE(table.group.table[0].generation, 1u); // still the first opening
    QCOMPARE(capture.count(), size_t(0));
}

void TestUsbdevs::unopenableArrivalIsRetriedOnNextSearch()
{
    SimTable table;
    SimUnit unit;
    // The first open fails, so the arrival prints the back end's code and then its own result, and
    // no slot is taken.
    unit.setOpenFailures(1);
    LineCapture capture;
    unit.plug();
    QCOMPARE(table.occupied(), 0);
    QCOMPARE(countContaining(capture.lines(), ":ERROR 0xfffffffd"), 1); // the back end's code
    QCOMPARE(countContaining(capture.lines(), ":ERROR 0x1\n"), 1);      // the arrival's
    // The search retries the failed arrival: the second open succeeds and fills a slot.
    kxctl_group_get_init(&table.group);
    QCOMPARE(table.occupied(), 1);
    QCOMPARE(unit.openCount(), 2);
}

void TestUsbdevs::withoutHotplugSearchComparesBusWithTable()
{
    NoHotplug noHotplug;
    SimTable table;
    SimUnit unit;
    unit.plug();
    // Without hot-plug, plugs and unplugs reach the table only through a search, which adds units
    // it does not know and frees slots whose unit has gone.
    QCOMPARE(table.occupied(), 0);
    kxctl_group_get_init(&table.group);
    QCOMPARE(table.occupied(), 1);
    kxctl_group_get_init(&table.group); // present and known: kept, not opened again
    QCOMPARE(unit.openCount(), 1);
    unit.unplug();
    QCOMPARE(table.occupied(), 1);
    kxctl_group_get_init(&table.group);
    QCOMPARE(table.occupied(), 0);
}

void TestUsbdevs::searchYieldsPresentUnitsInSlotOrder()
{
    SimTable table;
    auto units = plugUnits(3);
    units[1]->unplug();
    kxctl_t handle{nullptr};
    // get_init restarts the walk; get_kx then yields occupied slots in order, skipping freed slot
    // 1, and returns 1 once they run out.
    QCOMPARE(kxctl_group_get_init(&table.group), 0);
    QCOMPARE(kxctl_group_get_kx(&table.group, &handle), 0);
    QCOMPARE(handle.slot, &table.group.table[0]);
    QCOMPARE(kxctl_group_get_kx(&table.group, &handle), 0);
    QCOMPARE(handle.slot, &table.group.table[2]);
    QCOMPARE(kxctl_group_get_kx(&table.group, &handle), 1);
    kxctl_group_get_init(&table.group);
    QCOMPARE(kxctl_group_get_kx(&table.group, &handle), 0);
    QCOMPARE(handle.slot, &table.group.table[0]);
}

void TestUsbdevs::exitFreesSlotsAndDetaches()
{
    SimUnit unit;
    unit.plug();
    // Counts groups other live tables have attached, so the check holds whatever else is set up.
    const int groupsBefore = SimBus::instance().attachedGroups();
    // Held in a unique_ptr so usbdevs_exit can run while the SimTable object still exists.
    auto table = std::make_unique<SimTable>();
    QCOMPARE(SimBus::instance().attachedGroups(), groupsBefore + 1);
    usbdevs_slot_t *slot = &table->group.table[0];
    QCOMPARE(unit.openDevices(), 1);
    usbdevs_exit(&table->group);
    QCOMPARE(unit.openDevices(), 0);
    QCOMPARE(SimBus::instance().attachedGroups(), groupsBefore);
    uint8_t byte = 0;
    // After exit the unit's device is closed and the group detached; a request through the old
    // slot pointer returns 1 and a replug no longer fills the table.
    QCOMPARE(usbdevs_dev_vendor_request_out(slot, 29, 0, 0, 0, &byte), 1);
    unit.unplug();
    unit.plug(); // no longer delivered to the detached group
    QCOMPARE(table->occupied(), 0);
}

QTEST_GUILESS_MAIN(TestUsbdevs)
#include "tst_usbdevs.moc"

void TestUsbdevs::everyOpeningHasItsOwnGeneration_data()
{
    QTest::addColumn<bool>("hotplug");
    QTest::newRow("hot-plug events") << true;
    QTest::newRow("bus search only") << false;
}

// A unit unplugged and plugged back before anyone looked is in the same slot
// as before, but it is a new opening of a unit that has been reset: its
// generation tells the two apart.
void TestUsbdevs::everyOpeningHasItsOwnGeneration()
{
    QFETCH(bool, hotplug);
    // Made only for the bus-search row, and before the SimTable so that the table is set up
    // without hot-plug.
    std::unique_ptr<NoHotplug> noHotplug;
    if (!hotplug)
        noHotplug = std::make_unique<NoHotplug>();
    SimTable table;
    SimUnit unit, other;
    usbdevs_slot_t *slot = &table.group.table[0];
    // Searches first so the bus-search row sees plugs and unplugs; returns the generation only
    // when the status matches, otherwise 12345, the value g starts with, so a wrong status and an
    // unwritten g both fail.
    const auto generation = [&](usbdevs_slot_t *s, int32_t status) {
        kxctl_group_get_init(&table.group); // a search brings the table up to date
        uint32_t g = 12345;
        const int32_t result = usbdevs_dev_generation(s, &g);
        return result == status ? g : 12345u;
    };
    // A free slot and a null slot both return 1 and write 0.
    QCOMPARE(generation(slot, 1), 0u); // free
    QCOMPARE(generation(nullptr, 1), 0u);

    unit.plug();
    const uint32_t first = generation(slot, 0);
    QVERIFY(first != 0 && first != 12345u);
    QCOMPARE(generation(slot, 0), first); // looking again changes nothing

    unit.unplug();
    // Unplugged and plugged back with no look in between: the unit is in slot 0 again with the
    // same id, yet its generation differs from the first.
    unit.plug();
    const uint32_t second = generation(slot, 0);
    QCOMPARE(table.occupied(), 1);
    QCOMPARE(table.group.table[0].id, unit.id());
    QVERIFY(second != 0 && second != 12345u && second != first);

    other.plug();
    // The second unit takes slot 1 and gets a generation different from both openings of the
    // first.
    const uint32_t third = generation(&table.group.table[1], 0);
    QVERIFY(third != 0 && third != 12345u && third != first && third != second);

    unit.unplug();
    // Once the unit leaves, the slot reads as free and its stored generation is 0 as well.
    QCOMPARE(generation(slot, 1), 0u);
    QCOMPARE(slot->generation, 0u);
}
