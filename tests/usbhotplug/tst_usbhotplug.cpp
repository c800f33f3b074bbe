// The libusb back end with a fake libusb in its place: the hot-plug queue
// (repeated arrivals, stray removals, order), the open retries of a unit that
// is not accessible yet, a removal while its retry waits, the event thread and
// shutdown while a transfer is stuck, short transfers, and the bus search
// without hot-plug support.
#include "fakelibusb.h"
#include "kxctl.h"
#include "linecapture.h"
#include "simtable.h"
#include "usbdevs.h"

#include <QtTest>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <thread>

using namespace std::chrono_literals;

namespace {

FakeLibusb &fake()
{
    return FakeLibusb::instance();
}

FakeDevice unitAt(uint8_t address)
{
    FakeDevice device;
    device.vendor = KX_USB_VENDOR_ID;
    device.product = KX_USB_PRODUCT_ID;
    device.address = address;
    return device;
}

// Bus addresses of the units in the table, in slot order.
std::vector<int> present(usbdevs_group_t &group)
{
    std::lock_guard<std::mutex> lock(group.lock);
    std::vector<int> addresses;
    for (const usbdevs_slot_t &slot : group.table)
        if (slot.device)
            addresses.push_back(int(slot.id & 0xff));
    return addresses;
}

int countContaining(const std::vector<std::string> &lines, const std::string &text)
{
    return int(std::count_if(lines.begin(), lines.end(), [&](const std::string &line) {
        return line.find(text) != std::string::npos;
    }));
}

// What the back end still holds of a device: references, handles.
QString held(const FakeDevice &device)
{
    const FakeDevice d = fake().snapshot(device);
    return QStringLiteral("%1 refs, %2 handles").arg(d.refs).arg(d.handles);
}

const QString kNothingHeld = QStringLiteral("0 refs, 0 handles");

// A unit (at address 5) that refuses its next opens, as one does until udev
// has granted access, plugged in while a table listens.
struct RefusingUnit {
    explicit RefusingUnit(int refusals)
    {
        fake().setOpenFailures(unit, refusals);
        fake().plug(unit);
        pumped = fake().pump();
    }
    // Moves the clock on and lets the event thread run: false when it did not.
    bool wait(std::chrono::milliseconds step)
    {
        fake().advance(step);
        return fake().pump();
    }
    int opens() const { return fake().snapshot(unit).opens; }

    FakeDevice unit = unitAt(5);
    LineCapture capture;
    SimTable table;
    bool pumped = false;
};

} // namespace

class TestUsbHotplug : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void unitsOnTheBusAtSetUpAreTaken();
    void repeatedArrivalIsDropped();
    void removalOfUnknownDeviceIsDropped();
    void unitNotAccessibleYetIsRetried();
    void unitThatNeverOpensIsReportedOnce();
    void removalEndsTheRetry_data();
    void removalEndsTheRetry();
    void eventsApplyInOrder_data();
    void eventsApplyInOrder();
    void eventThreadAndShutdownDoNotWaitForAStuckTransfer();
    void shortTransfers();
    void withoutHotplugSearchComparesTheBus();
};

void TestUsbHotplug::initTestCase()
{
    fake().install();
}

void TestUsbHotplug::cleanup()
{
    fake().reset();
}

void TestUsbHotplug::unitsOnTheBusAtSetUpAreTaken()
{
    FakeDevice unit = unitAt(5);
    FakeDevice other = unitAt(6);
    other.vendor = uint16_t(KX_USB_VENDOR_ID - 1);
    fake().plug(unit); // no back end listening yet: only the bus changes
    fake().plug(other);
    LineCapture capture;
    {
        SimTable table;
        QVERIFY(fake().eventThreadRunning());
        QCOMPARE(present(table.group), std::vector<int>{5});
        QCOMPARE(countContaining(capture.lines(), ":Device added"), 1);
    }
    QVERIFY(!fake().eventThreadRunning());
    QCOMPARE(held(unit), kNothingHeld);
    QCOMPARE(held(other), kNothingHeld);
}

void TestUsbHotplug::repeatedArrivalIsDropped()
{
    FakeDevice unit = unitAt(5);
    LineCapture capture;
    {
        SimTable table;
        fake().plug(unit);
        fake().report(unit, true);
        QVERIFY(fake().pump());
        QCOMPARE(present(table.group), std::vector<int>{5});
        QCOMPARE(countContaining(capture.lines(), ":Device added"), 1);
        QCOMPARE(fake().snapshot(unit).handles, 1); // the second arrival's handle is closed
    }
    QCOMPARE(held(unit), kNothingHeld);
}

void TestUsbHotplug::removalOfUnknownDeviceIsDropped()
{
    FakeDevice unit = unitAt(5);
    FakeDevice stranger = unitAt(9);
    fake().plug(unit);
    LineCapture capture;
    SimTable table;
    capture.clear(); // the unit's arrival
    fake().report(stranger, false);
    QVERIFY(fake().pump());
    QCOMPARE(present(table.group), std::vector<int>{5});
    QCOMPARE(capture.count(), size_t(0));
    QCOMPARE(held(stranger), kNothingHeld);
}

// udev grants access a moment after the arrival: the back end opens again
// every 100 ms, quietly, and the table hears of the unit once it opens.
void TestUsbHotplug::unitNotAccessibleYetIsRetried()
{
    RefusingUnit r(3);
    QVERIFY(r.pumped);
    QCOMPARE(present(r.table.group), std::vector<int>());
    QVERIFY(r.wait(99ms)); // not due yet
    QCOMPARE(r.opens(), 1);
    for (int retry = 1; retry <= 3; ++retry) {
        QVERIFY(r.wait(retry == 1 ? 1ms : 100ms));
        QCOMPARE(r.opens(), 1 + retry);
    }
    QCOMPARE(present(r.table.group), std::vector<int>{5});
    QCOMPARE(r.capture.lines().size(), size_t(1));
    QCOMPARE(countContaining(r.capture.lines(), ":Device added"), 1);
}

// After 2 s of refusals the table tries itself and reports the failure once;
// nothing is tried after that.
void TestUsbHotplug::unitThatNeverOpensIsReportedOnce()
{
    RefusingUnit r(1000);
    QVERIFY(r.pumped);
    for (int step = 1; step <= 19; ++step) {
        QCOMPARE(countContaining(r.capture.lines(), "ERROR"), 0);
        QVERIFY(r.wait(100ms));
    }
    QCOMPARE(countContaining(r.capture.lines(), ":ERROR 0xfffffffd\n"), 1); // access denied
    QCOMPARE(countContaining(r.capture.lines(), ":ERROR 0x1\n"), 1);        // the arrival's
    const int opens = r.opens();
    QVERIFY(r.wait(10s));
    QCOMPARE(r.opens(), opens);
    QCOMPARE(present(r.table.group), std::vector<int>());
    QCOMPARE(fake().snapshot(r.unit).refs, 0);
}

void TestUsbHotplug::removalEndsTheRetry_data()
{
    QTest::addColumn<int>("waitMs"); // before the unit is pulled
    QTest::newRow("removed before the retry is due") << 50;
    QTest::newRow("removed when the retry is due") << 100;
}

// A unit pulled while its open retry waits is never opened again and never
// reaches the table, also when the retry falls due in the same pass as the
// removal.
void TestUsbHotplug::removalEndsTheRetry()
{
    QFETCH(int, waitMs);
    RefusingUnit r(1000);
    QVERIFY(r.pumped);
    fake().advance(std::chrono::milliseconds(waitMs));
    fake().unplug(r.unit);
    QVERIFY(fake().pump());
    const int opens = r.opens();
    for (int step = 0; step < 30; ++step)
        QVERIFY(r.wait(100ms));
    QCOMPARE(r.opens(), opens);
    QCOMPARE(present(r.table.group), std::vector<int>());
    QCOMPARE(r.capture.count(), size_t(0));
    QCOMPARE(held(r.unit), kNothingHeld);
}

void TestUsbHotplug::eventsApplyInOrder_data()
{
    // Events reported before one pass of the event thread: "+5" an arrival,
    // "-5" a departure of the unit at address 5.
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<std::vector<int>>("addresses"); // in the table afterwards
    QTest::newRow("arrival, departure") << QStringList{"+5", "-5"} << std::vector<int>{};
    QTest::newRow("arrival, departure, arrival")
        << QStringList{"+5", "-5", "+5"} << std::vector<int>{5};
    QTest::newRow("departure before its arrival") << QStringList{"-5", "+5"} << std::vector<int>{5};
    QTest::newRow("two arrivals, the first departs")
        << QStringList{"+5", "+6", "-5"} << std::vector<int>{6};
    QTest::newRow("slots in arrival order")
        << QStringList{"+7", "+5", "+6"} << std::vector<int>{7, 5, 6};
}

void TestUsbHotplug::eventsApplyInOrder()
{
    QFETCH(QStringList, events);
    QFETCH(std::vector<int>, addresses);
    FakeDevice units[3] = {unitAt(5), unitAt(6), unitAt(7)};
    LineCapture capture;
    SimTable table;
    for (const QString &event : events)
        fake().report(units[event.mid(1).toInt() - 5], event.startsWith('+'));
    QVERIFY(fake().pump());
    QCOMPARE(present(table.group), addresses);
}

// A unit stops answering in the middle of a transfer (libusb waits a second
// per attempt). The event thread still removes a unit, and shutting the table
// down (which stops the event thread) does not wait; the handle is closed
// once the transfer returns.
void TestUsbHotplug::eventThreadAndShutdownDoNotWaitForAStuckTransfer()
{
    std::mutex mutex;
    std::condition_variable changed;
    bool inside = false;
    bool release = false;
    fake().setTransfer([&](FakeDevice &, uint8_t, uint8_t *, uint16_t) {
        std::unique_lock<std::mutex> lock(mutex);
        inside = true;
        changed.notify_all();
        changed.wait_for(lock, 30s, [&] { return release; });
        return -7; // LIBUSB_ERROR_TIMEOUT
    });
    FakeDevice unit = unitAt(5);
    fake().plug(unit);
    LineCapture capture;
    auto table = std::make_unique<SimTable>();
    usbdevs_slot_t *slot = &table->group.table[0];
    std::atomic<bool> returned{false};
    int32_t result = 0;
    std::thread worker([&] {
        uint8_t data[64] = {};
        result = usbdevs_dev_vendor_request_in(slot, 30, 0, 0, 64, data);
        returned = true;
    });
    struct Join { // also when a check fails
        std::mutex &mutex;
        std::condition_variable &changed;
        bool &release;
        std::thread &thread;
        ~Join()
        {
            {
                std::lock_guard<std::mutex> lock(mutex);
                release = true;
                changed.notify_all();
            }
            if (thread.joinable())
                thread.join();
        }
    } join{mutex, changed, release, worker};
    {
        std::unique_lock<std::mutex> lock(mutex);
        QVERIFY(changed.wait_for(lock, 10s, [&] { return inside; }));
    }

    FakeDevice other = unitAt(6);
    fake().plug(other);
    fake().unplug(unit);
    QVERIFY(fake().pump());
    QCOMPARE(present(table->group), std::vector<int>{6});
    QCOMPARE(fake().snapshot(unit).handles, 1); // open for the transfer
    table.reset();
    QVERIFY(!fake().eventThreadRunning());
    QVERIFY(!returned.load());

    {
        std::lock_guard<std::mutex> lock(mutex);
        release = true;
        changed.notify_all();
    }
    worker.join();
    QCOMPARE(result, 1);
    QCOMPARE(countContaining(capture.lines(), ":kIOUSBTransactionTimeout"), 1);
    QCOMPARE(held(unit), kNothingHeld);
    QCOMPARE(held(other), kNothingHeld);
}

// As with the simulated unit: a short IN reply leaves zeros after it, a
// message the unit takes only in part is a failure.
void TestUsbHotplug::shortTransfers()
{
    fake().setTransfer([](FakeDevice &, uint8_t requestType, uint8_t *data, uint16_t length) {
        if (!(requestType & 0x80))
            return length - 1;
        const uint8_t ready[] = {ITEM_READY, KXMSG_TYPE_U8, 1};
        std::copy(std::begin(ready), std::end(ready), data);
        return int(sizeof ready);
    });
    FakeDevice unit = unitAt(5);
    fake().plug(unit);
    LineCapture capture;
    SimTable table;
    capture.clear(); // the unit's arrival
    uint8_t data[64];
    std::fill(std::begin(data), std::end(data), 0xEE);
    QCOMPARE(usbdevs_dev_vendor_request_in(&table.group.table[0], 30, 0, 0, 64, data), 0);
    QCOMPARE(int(data[0]), int(ITEM_READY));
    QVERIFY(std::all_of(data + 3, data + 64, [](uint8_t byte) { return byte == 0; }));
    QCOMPARE(capture.count(), size_t(0));

    QCOMPARE(usbdevs_dev_vendor_request_out(&table.group.table[0], 29, 0, 0, 4, data), 1);
    QCOMPARE(capture.count(), size_t(1));
    QVERIFY(QByteArray::fromStdString(capture.lines()[0]).endsWith(":ERROR 0xffffffff\n"));
}

void TestUsbHotplug::withoutHotplugSearchComparesTheBus()
{
    fake().setHotplug(false);
    FakeDevice unit = unitAt(5);
    LineCapture capture;
    SimTable table;
    QVERIFY(!fake().eventThreadRunning());
    fake().plug(unit);
    QCOMPARE(table.occupied(), 0);
    kxctl_group_get_init(&table.group);
    QCOMPARE(present(table.group), std::vector<int>{5});
    kxctl_group_get_init(&table.group); // known: kept, not opened again
    QCOMPARE(fake().snapshot(unit).opens, 1);
    fake().unplug(unit);
    QCOMPARE(table.occupied(), 1);
    kxctl_group_get_init(&table.group);
    QCOMPARE(table.occupied(), 0);
    QCOMPARE(held(unit), kNothingHeld);
}

QTEST_GUILESS_MAIN(TestUsbHotplug)
#include "tst_usbhotplug.moc"
