// Plugging and unplugging units on one thread while a worker thread selects,
// sends and reads on another, as the panel's GUI and device worker do; and a
// transfer stuck on a unit while the table changes and shuts down. Run it
// under ThreadSanitizer as the README says.
#include "kxdevice.h"
#include "linecapture.h"
#include "simtable.h"
#include "simunit.h"
#include "sleeprecorder.h"

#include <QtTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

class TestUsbStress : public QObject
{
    Q_OBJECT

private slots:
    void plugAndUnplugWhileTransferring();
    void removalAndShutdownFinishWhileATransferIsStuck();
};

void TestUsbStress::plugAndUnplugWhileTransferring()
{
    SleepRecorder sleeps; // retries and polls must not sleep for real
    auto device = std::make_unique<KxDevice>();
    std::atomic<bool> stop{false};
    std::atomic<int> sent{0};
    std::atomic<int> failed{0};

    // The worker: what the device worker does with its handle.
    std::thread worker([&] {
        uint8_t data[64];
        kxmsg_t message;
        uint8_t level = 0;
        while (!stop.load()) {
            if (!device->is_selected())
                continue;
            kxmsg_init(&message, data, sizeof data);
            kxctl_put_ch_common_u8(&message, KXMSG_CH_INPUT, 1, ITEM_FADER, level++);
            kxmsg_put(&message, ITEM_GET_METER, KXMSG_TYPE_FLAG, 0, 0);
            const bool ok = device->kxmsg_send(&message);
            std::fill(std::begin(data), std::end(data), 0);
            kxmsg_init(&message, data, sizeof data);
            if (ok && device->kxmsg_recv(&message)) {
                ++sent;
            } else {
                ++failed;
                device->deselect(); // as the front end does after a failed transfer
            }
        }
    });

    // The GUI side: units come and go, some are destroyed while selected.
    std::vector<std::unique_ptr<SimUnit>> units;
    // Rounds go on until the worker has made enough transfers to race them.
    for (int round = 0; round < 400 || (sent.load() + failed.load() < 3000 && round < 200000);
         ++round) {
        if (units.size() < 3 || (round % 3 == 0 && units.size() < 6)) { // fewer than ten slots
            units.push_back(std::make_unique<SimUnit>());
            units.back()->plug();
        }
        if (round % 2 == 1)
            units.front()->unplug();
        if (round % 5 == 4)
            units.erase(units.begin());
        if (round % 7 == 0 && !units.empty())
            units.back()->setBusyReads(3);
        if (round % 11 == 0 && !units.empty())
            units.back()->failRequests(2);
        if (round % 13 == 0 && !units.empty()) // a short stall, or one the unit's end breaks
            units.back()->stallRequests(1, round % 2 ? 1ms : 10s);
        std::this_thread::yield();
        if (!units.empty() && !units.front()->isPlugged())
            units.front()->plug();
    }
    // Let the worker find a unit that stays.
    SimUnit last;
    last.plug();
    units.clear();
    const int sentBefore = sent.load();
    for (int spin = 0; spin < 1000000 && sent.load() < sentBefore + 5; ++spin)
        std::this_thread::yield();
    stop.store(true);
    worker.join();

    QVERIFY(sent.load() >= sentBefore + 5);
    QVERIFY(last.readCount() > 0);
    device.reset();
    qInfo("transfers: %d succeeded, %d failed", sent.load(), failed.load());
}

// A unit stops answering in the middle of a transfer (as a stuck unit does
// for up to a second per attempt). Meanwhile another unit arrives and leaves,
// the stuck unit is removed and the table shuts down: none of them waits for
// the transfer. The device stays open until the transfer lets go of it.
void TestUsbStress::removalAndShutdownFinishWhileATransferIsStuck()
{
    SleepRecorder sleeps;
    LineCapture lines; // the failed request's line
    SimUnit stuck;
    stuck.plug();
    auto table = std::make_unique<SimTable>();
    stuck.stallRequests(1, 30s); // long enough for the steps below to finish first
    std::atomic<bool> returned{false};
    int32_t result = 0;
    usbdevs_slot_t *slot = &table->group.table[0];
    std::thread worker([&] {
        uint8_t data[64] = {};
        result = usbdevs_dev_vendor_request_in(slot, 30, 0, 0, 64, data);
        returned = true;
    });
    struct Join { // also when a check fails
        SimUnit &unit;
        std::thread &thread;
        ~Join()
        {
            unit.releaseStalled();
            if (thread.joinable())
                thread.join();
        }
    } join{stuck, worker};
    QVERIFY(stuck.waitStalled(1, 10s));

    {
        SimUnit other; // an arrival and a removal take the table's lock
        other.plug();
        QCOMPARE(table->occupied(), 2);
        other.unplug();
        QCOMPARE(table->occupied(), 1);
    }
    stuck.unplug();
    QCOMPARE(table->occupied(), 0);
    QCOMPARE(stuck.openDevices(), 1); // still open for the transfer
    usbdevs_exit(&table->group);
    table.reset();
    QVERIFY(!returned.load());

    stuck.releaseStalled();
    worker.join();
    QCOMPARE(result, 1); // the unit was unplugged meanwhile
    QCOMPARE(stuck.openDevices(), 0);
}

QTEST_GUILESS_MAIN(TestUsbStress)
#include "tst_usbstress.moc"
