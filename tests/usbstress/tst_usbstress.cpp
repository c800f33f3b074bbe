// Plugging and unplugging units on one thread while a worker thread selects,
// sends and reads on another, as the panel's GUI and device worker do. Run it
// under ThreadSanitizer as the README says.
#include "kxdevice.h"
#include "simunit.h"
#include "sleeprecorder.h"

#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

class TestUsbStress : public QObject
{
    Q_OBJECT

private slots:
    void plugAndUnplugWhileTransferring();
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

QTEST_GUILESS_MAIN(TestUsbStress)
#include "tst_usbstress.moc"
