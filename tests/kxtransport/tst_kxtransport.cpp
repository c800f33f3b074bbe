// Vendor-request transport: sending with retries, reading, waiting for ready.
#include "kxctl.h"
#include "kxctllines.h"
#include "linecapture.h"
#include "simrig.h"

#include <QtTest>

#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Tallies the simulated unit's logged requests that carry the given request code; the tests use it
// to count transfer attempts (29 for sends, 30 for reads).
int countRequests(const SimUnit &unit, uint8_t request)
{
    int n = 0;
    for (const SimRequest &r : unit.requests())
        n += r.request == request ? 1 : 0;
    return n;
}

// A cleared message buffer of up to 80 bytes.
struct Buffer {
    // Wraps a message over its own zeroed 80-byte array, so capacities above the default 64 (such
    // as 80) can be tried against the transport's 64-byte limit.
    explicit Buffer(uint8_t capacity = 64) { kxmsg_init(&message, data, capacity); }
    uint8_t data[80] = {};
    kxmsg_t message;
};

} // namespace

// QTest::addColumn needs these types registered with the meta-type system before the data-driven
// rows can hold byte vectors.
Q_DECLARE_METATYPE(Bytes)
Q_DECLARE_METATYPE(std::vector<Bytes>)

class TestKxTransport : public QObject
{
    Q_OBJECT

private slots:
    void tooLongMessageIsRefusedWithoutTraffic();
    void sendCarriesBytesUpToPosition();
    void sendRetries_data();
    void sendRetries();
    void sendToRemovedUnitStillTakesItsAttempts();
    void readAsksForCapacityUpTo64();
    void readRewindsTheMessage();
    void readOnRemovedUnitFailsAtOnce();
    void waitReady_data();
    void waitReady();
    void waitReadyGivesUpAfter1000BusyCycles();
    void waitReadyCountsFailedReadsAsBusy();
    void fx3UsesItsOwnRequests();
    void fx3WaitReadyGivesUpAfter100Cycles();
    void fx3WaitReadyStopsAtFailedRead();
    void sleepHookIsUsedAndRemoved();
};

void TestKxTransport::tooLongMessageIsRefusedWithoutTraffic()
{
    SimRig rig;
    Buffer buffer(80);
    kxmsg_t &message = buffer.message;
    // Position 65 is one past 64, which the 80-byte capacity allows; send must refuse it with one
    // printed line before any request or sleep.
    message.position = 65;
    LineCapture capture;
    QCOMPARE(kxctl_send(&rig.handle, &message), 1);
    QCOMPARE(capture.count(), size_t(1));
    QVERIFY(rig.unit.requests().empty());
    QCOMPARE(rig.sleeps.count(), size_t(0));
}

void TestKxTransport::sendCarriesBytesUpToPosition()
{
    SimRig rig;
    Buffer buffer;
    kxmsg_t &message = buffer.message;
    kxctl_put_ch_common_u8(&message, KXMSG_CH_INPUT, 3, ITEM_FADER, 0);
    QCOMPARE(kxctl_send(&rig.handle, &message), 0);
    const auto requests = rig.unit.requests();
    QCOMPARE(int(requests.size()), 1);
    QCOMPARE(requests[0].request, uint8_t(29));
    QCOMPARE(requests[0].length, uint16_t(9));
    // The request length equals the message position (9 bytes here), not the buffer's capacity of
    // 64.
    QCOMPARE(requests[0].bytes, (Bytes{0x61, 0x02, 0x04, 0x62, 0x02, 0x03, 0x81, 0x02, 0x00}));
    // Channel 3 lands at index 2 of the simulated state, so channels count from 1; the fader's new
    // value is 0.
    QCOMPARE(rig.unit.state().input[2].fader, int8_t(0));

    kxmsg_rewind(&message); // an empty message goes out as a request without data
    QCOMPARE(kxctl_send(&rig.handle, &message), 0);
    QCOMPARE(rig.unit.requests().back().length, uint16_t(0));
}

void TestKxTransport::sendRetries_data()
{
    QTest::addColumn<int>("failures");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("attempts");
    QTest::addColumn<int>("errorLines");
    QTest::addColumn<int>("sleptMs");
    // Each refused attempt is followed by a 5 ms sleep, up to 10 attempts: 9 failures give 9
    // sleeps (45 ms) and 9 lines, while 10 or more give 10 sleeps (50 ms), 10 lines plus one final
    // line, and result 1.
    QTest::newRow("first attempt") << 0 << 0 << 1 << 0 << 0;
    QTest::newRow("accepted at the tenth") << 9 << 0 << 10 << 9 << 45;
    QTest::newRow("refused ten times") << 10 << 1 << 10 << 11 << 50;
    QTest::newRow("refused for good") << 1000 << 1 << 10 << 11 << 50;
}

void TestKxTransport::sendRetries()
{
    QFETCH(int, failures);
    QFETCH(int, result);
    QFETCH(int, attempts);
    QFETCH(int, errorLines);
    QFETCH(int, sleptMs);
    SimRig rig;
    rig.unit.failRequests(failures, SimUnit::Direction::Out);
    Buffer buffer;
    kxmsg_t &message = buffer.message;
    kxmsg_put(&message, ITEM_CONFIG_SAVE, KXMSG_TYPE_FLAG, 0, 0);
    LineCapture capture;
    QCOMPARE(kxctl_send(&rig.handle, &message), result);
    QCOMPARE(countRequests(rig.unit, 29), attempts);
    QCOMPARE(kxctlLines(capture), errorLines);
    QCOMPARE(int(rig.sleeps.total()), sleptMs);
    for (uint32_t ms : rig.sleeps.sleeps())
        QCOMPARE(ms, 5u);
    // The unit applies the config save only when an attempt was accepted.
    QCOMPARE(rig.unit.state().configSaves, result == 0 ? 1 : 0);
}

void TestKxTransport::sendToRemovedUnitStillTakesItsAttempts()
{
    SimRig rig;
    // An unplugged unit is not detected early: send goes through all 10 attempts and sleeps,
    // exactly as with 10 refusals.
    rig.unit.unplug();
    Buffer buffer;
    kxmsg_t &message = buffer.message;
    LineCapture capture;
    QCOMPARE(kxctl_send(&rig.handle, &message), 1);
    QCOMPARE(kxctlLines(capture), 11);
    QCOMPARE(int(capture.count()), 11); // the emptied slot itself prints nothing
    QCOMPARE(int(rig.sleeps.total()), 50);
}

void TestKxTransport::readAsksForCapacityUpTo64()
{
    SimRig rig;
    Buffer buffer(80);
    kxmsg_t &message = buffer.message;
    LineCapture capture;
    // Capacity 80 is above 64, so the read asks for 64 and prints one warning but still succeeds;
    // at capacity 20 below, it asks for exactly 20 and prints nothing.
    QCOMPARE(kxctl_recv(&rig.handle, &message), 0); // a warning only
    QCOMPARE(capture.count(), size_t(1));
    QCOMPARE(rig.unit.requests().back().request, uint8_t(30));
    QCOMPARE(rig.unit.requests().back().length, uint16_t(64));

    kxmsg_init(&message, buffer.data, 20);
    capture.clear();
    QCOMPARE(kxctl_recv(&rig.handle, &message), 0);
    QCOMPARE(capture.count(), size_t(0));
    QCOMPARE(rig.unit.requests().back().length, uint16_t(20));
}

void TestKxTransport::readRewindsTheMessage()
{
    SimRig rig;
    Buffer buffer;
    kxmsg_t &message = buffer.message;
    // A stale position is left on purpose: recv must reset it to 0 so that the reply is parsed
    // from its first item.
    message.position = 10;
    QCOMPARE(kxctl_recv(&rig.handle, &message), 0);
    QCOMPARE(message.position, uint8_t(0));
    uint32_t id = 0;
    uint64_t value = 0;
    QCOMPARE(kxmsg_get(&message, &id, nullptr, &value, nullptr), 0);
    QCOMPARE(id, uint32_t(ITEM_READY));
    QCOMPARE(value, uint64_t(1));
}

void TestKxTransport::readOnRemovedUnitFailsAtOnce()
{
    SimRig rig;
    // Unlike send, a read on an unplugged unit fails on the first request, with one line and no
    // retry or sleep.
    rig.unit.unplug();
    Buffer buffer;
    kxmsg_t &message = buffer.message;
    LineCapture capture;
    QCOMPARE(kxctl_recv(&rig.handle, &message), 1);
    QCOMPARE(capture.count(), size_t(1));
    QCOMPARE(rig.sleeps.count(), size_t(0));
}

void TestKxTransport::waitReady_data()
{
    QTest::addColumn<std::vector<Bytes>>("replies");
    QTest::addColumn<int>("reads");
    QTest::addColumn<int>("sleeps");
    // Each row gives the scripted replies in order, the reads expected and the 5 ms sleeps
    // expected, one sleep per busy reply before the next read; replies without a ready item, or
    // empty, end the wait as ready.
    QTest::newRow("ready") << std::vector<Bytes>{{0xA1, 0x02, 0x01}} << 1 << 0;
    QTest::newRow("no ready item at all")
        << std::vector<Bytes>{{0x18, 0x04, 0x80, 0xBB, 0x00, 0x00}} << 1 << 0;
    QTest::newRow("empty reply") << std::vector<Bytes>{{}} << 1 << 0;
    QTest::newRow("busy then ready in one reply")
        << std::vector<Bytes>{{0xA1, 0x02, 0x00, 0xA1, 0x02, 0x01}} << 1 << 0;
    QTest::newRow("busy, then ready")
        << std::vector<Bytes>{{0xA1, 0x02, 0x00}, {0xA1, 0x02, 0x01}} << 2 << 1;
    QTest::newRow("busy twice, then ready")
        << std::vector<Bytes>{{0xA1, 0x02, 0x00}, {0xA1, 0x02, 0x00}, {0xA1, 0x03, 0x01, 0x00}} << 3
        << 2;
}

void TestKxTransport::waitReady()
{
    QFETCH(std::vector<Bytes>, replies);
    QFETCH(int, reads);
    QFETCH(int, sleeps);
    SimRig rig;
    for (const Bytes &reply : replies)
        rig.unit.scriptReply(reply);
    LineCapture capture;
    QCOMPARE(kxctl_wait_ready(&rig.handle), 0);
    QCOMPARE(rig.unit.readCount(), reads);
    QCOMPARE(int(rig.sleeps.count()), sleeps);
    QCOMPARE(int(rig.sleeps.total()), sleeps * 5);
    QCOMPARE(capture.count(), size_t(0));
}

void TestKxTransport::waitReadyGivesUpAfter1000BusyCycles()
{
    SimRig rig;
    // 5000 busy replies outlast the limit: the poll stops after 1000 reads with result 1 and no
    // printed line, having slept 5 ms after each read, the last included (5000 ms).
    rig.unit.setBusyReads(5000);
    LineCapture capture;
    QCOMPARE(kxctl_wait_ready(&rig.handle), 1);
    QCOMPARE(rig.unit.readCount(), 1000);
    QCOMPARE(int(rig.sleeps.total()), 5000);
    QCOMPARE(capture.count(), size_t(0));
}

void TestKxTransport::waitReadyCountsFailedReadsAsBusy()
{
    SimRig rig;
    // Three failed reads do not end the poll: each costs a 5 ms sleep like a busy reply (15 ms),
    // and the fourth read succeeds, making 4 requests.
    rig.unit.failRequests(3, SimUnit::Direction::In);
    LineCapture capture;
    QCOMPARE(kxctl_wait_ready(&rig.handle), 0);
    QCOMPARE(countRequests(rig.unit, 30), 4);
    QCOMPARE(kxctlLines(capture), 6); // the read's line and the poll's line per failed cycle
    QCOMPARE(int(rig.sleeps.total()), 15);
}

void TestKxTransport::fx3UsesItsOwnRequests()
{
    SimRig rig;
    Buffer buffer;
    kxmsg_t &message = buffer.message;
    kxmsg_put(&message, ITEM_DEBUG_LED_ALLON, KXMSG_TYPE_U8, 1, 0);
    // The fx3 calls use request 45 for sending and 46 for reading; the wait's single read finds
    // the unit ready at once, so only three requests are logged.
    QCOMPARE(kxctl_fx3_send(&rig.handle, &message), 0);
    QCOMPARE(kxctl_fx3_recv(&rig.handle, &message), 0);
    QCOMPARE(kxctl_fx3_wait_ready(&rig.handle), 0);
    const auto requests = rig.unit.requests();
    QCOMPARE(int(requests.size()), 3);
    QCOMPARE(requests[0].request, uint8_t(45));
    QCOMPARE(requests[1].request, uint8_t(46));
    QCOMPARE(requests[2].request, uint8_t(46));
    QCOMPARE(rig.unit.state().ledAllOn, uint8_t(1));
}

void TestKxTransport::fx3WaitReadyGivesUpAfter100Cycles()
{
    SimRig rig;
    // The fx3 poll has a limit of 100 reads, each followed by a 5 ms sleep: 500 ms in all.
    rig.unit.setBusyReads(5000);
    QCOMPARE(kxctl_fx3_wait_ready(&rig.handle), 1);
    QCOMPARE(rig.unit.readCount(), 100);
    QCOMPARE(int(rig.sleeps.total()), 500);
}

void TestKxTransport::fx3WaitReadyStopsAtFailedRead()
{
    SimRig rig;
    // Unlike kxctl_wait_ready, the fx3 poll treats a failed read as final: one request, result 1,
    // two lines, no sleep.
    rig.unit.failRequests(1, SimUnit::Direction::In);
    LineCapture capture;
    QCOMPARE(kxctl_fx3_wait_ready(&rig.handle), 1);
    QCOMPARE(countRequests(rig.unit, 46), 1);
    QCOMPARE(kxctlLines(capture), 2);
    QCOMPARE(rig.sleeps.count(), size_t(0));
}

void TestKxTransport::sleepHookIsUsedAndRemoved()
{
    {
        // While the recorder exists, msleep only records the requested milliseconds; once it is
        // destroyed the real sleep returns, which the elapsed time after its scope checks.
        SleepRecorder recorder;
        msleep(7);
        msleep(3);
        QCOMPARE(recorder.sleeps(), (std::vector<uint32_t>{7, 3}));
    }
    QElapsedTimer timer;
    timer.start();
    msleep(2); // the real sleep again
    QVERIFY(timer.elapsed() >= 2);
}

QTEST_GUILESS_MAIN(TestKxTransport)
#include "tst_kxtransport.moc"
