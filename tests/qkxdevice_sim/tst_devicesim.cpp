// The device front end with its real worker thread against the simulated unit:
// what the window sees as signals and what the unit ends up with.
#include "devicesignallog.h"
#include "devicesimharness.h"
#include "fullpush.h"
#include "kxctl.h"
#include "qkxdevice.h"
#include "qkxdeviceunit.h"
#include "simbus.h"

#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

namespace {

QStringList withPrefixes(const QStringList &lines, const QStringList &prefixes)
{
    QStringList out;
    for (const QString &line : lines) {
        for (const QString &prefix : prefixes) {
            if (line.startsWith(prefix + ' ')) {
                out << line;
                break;
            }
        }
    }
    return out;
}

const QStringList kIdentity = {"version", "build", "name", "date", "time"};
const QStringList kFailure = {"version 0", "build 0", "name ", "date ", "time "};
const QStringList kUnitIdentity = {"version 272", "build 42", "name Kx-Tova", "date Dec 14 2026",
                                   "time 09:00:00"};

// As the window does: an empty product name drops the worker's selection, so
// that the next presence check searches the bus again.
void deselectOnEmptyName(QKxDevice &device, QObject *context)
{
    QObject::connect(&device, &QKxDevice::sig_recv_productname, context,
                     [&device](const QString &name) {
                         if (name.isEmpty())
                             device.deselect();
                     });
}

// Messages a push of everything takes when each message is filled in the
// packing order until the next item or run does not fit (64 bytes each).
int packedMessages()
{
    // (how many, bytes each), in packing order: the five u8 interface
    // settings and the u32 sample rate, routings, sends, EQ bands,
    // compressors, reverb, return, the two u8 switches, then the channel
    // runs (faders, pans, mutes, solos, phases).
    const std::pair<int, int> runs[] = {{5, 3},   {1, 6},  {20, 18}, {84, 24}, {80, 21},
                                        {20, 27}, {1, 14}, {1, 6},   {2, 3},   {104, 9}};
    int messages = 0;
    int used = KXMSG_MAX_LENGTH;
    for (const auto &run : runs) {
        for (int n = 0; n < run.first; ++n) {
            if (used + run.second > KXMSG_MAX_LENGTH) {
                ++messages;
                used = 0;
            }
            used += run.second;
        }
    }
    return messages;
}

} // namespace

class TestDeviceSim : public QObject
{
    Q_OBJECT

private slots:
    void identityArrivesAsSignals();
    void changesReachTheUnit();
    void dragSendsTheLatestValueInFewMessages();
    void fullPushIsQuietAndComplete();
    void unplugReportsFailureThenAbsence_data();
    void unplugReportsFailureThenAbsence();
    void sendThatFailsOnceStillDelivers();
    void busyUnitHoldsChangesUntilReady();
    void settingsDeliveredWhileMetersAreRead();
    void presenceIsAnsweredOneCallLate();
    void workerPausesAfterEachTransfer();
    void workerCutsMessagesTo64Bytes();
    void workerWithoutUnitReportsBothFailures();
    void workerSelectsAfreshAfterDeselect();
    void workerReportsTheOpeningItReaches();
    void quickReplugIsPresentWithANewGeneration();
    void destructionWaitsForTheTransferInProgress();
};

void TestDeviceSim::identityArrivesAsSignals()
{
    DeviceSimHarness h;
    QKxDevice dev;
    DeviceSignalLog log(dev, false);
    dev.request_version();
    QVERIFY(h.waitFor([&] { return log.count("time") == 1; }));
    QCOMPARE(withPrefixes(log.lines(), kIdentity), kUnitIdentity);
    QCOMPARE(dev.firmwareVersion(), uint16_t(0x0110));
    QCOMPARE(dev.buildDate(), QStringLiteral("Dec 14 2026"));
}

void TestDeviceSim::changesReachTheUnit()
{
    DeviceSimHarness h;
    QKxDevice dev;
    QVERIFY(dev.set_fader(KXMSG_CH_INPUT, 3, 0xF6));
    QVERIFY(dev.set_eq(KXMSG_CH_INPUT, 5, 1, KXMSG_EQ_BAND_LOWMID, 7, 40, 3));
    QVERIFY(dev.set_assign_ch(KXMSG_CH_PLAYBACK, 5, KXMSG_CH_LINEOUT, 7));
    QVERIFY(dev.set_mute(KXMSG_CH_STEREOBUS, 2, true));
    QVERIFY(dev.set_send_ch(KXMSG_CH_INPUT, 2, KXMSG_CH_AUX, 3, KXMSG_SEND_POS_POST, -6));
    QVERIFY(dev.set_comp(KXMSG_CH_INPUT, 20, 1, 0xEC, 40, 5, 6, 7, KXMSG_CH_TYPE_STEREO_EVEN));
    dev.set_reverb(KXMSG_REVERB_STUDIO, 120, 50, 60);
    dev.set_hz(96000);
    QVERIFY(h.settle(dev));

    const SimUnitState s = h.unit().state();
    QCOMPARE(int(s.input[2].fader), -10);
    QCOMPARE(int(s.input[4].eqOn), 1);
    QCOMPARE(int(s.input[4].eq[1].gain), 7);
    QCOMPARE(int(s.input[4].eq[1].frequency), 40);
    QCOMPARE(int(s.input[4].eq[1].q), 3);
    QCOMPARE(int(s.lineOut[6].sourceType), int(KXMSG_CH_PLAYBACK));
    QCOMPARE(int(s.lineOut[6].sourceNumber), 5);
    QCOMPARE(int(s.stereoBus[1].mute), 1);
    QCOMPARE(int(s.input[1].send[2].point), int(KXMSG_SEND_POS_POST));
    QCOMPARE(int(s.input[1].send[2].level), -6);
    QCOMPARE(int(s.input[19].comp.threshold), -20);
    QCOMPARE(int(s.input[19].comp.linkKind), int(KXMSG_CH_TYPE_STEREO_EVEN));
    QCOMPARE(int(s.reverb.type), int(KXMSG_REVERB_STUDIO));
    QCOMPARE(int(s.reverb.preDelay), 120);
    QCOMPARE(s.hz, 96000u);
    QCOMPARE(s.ignoredItems, 0);
}

void TestDeviceSim::dragSendsTheLatestValueInFewMessages()
{
    DeviceSimHarness h;
    QKxDevice dev;
    for (int v = 0; v < 200; ++v) {
        QVERIFY(dev.set_fader(KXMSG_CH_INPUT, 1, uint8_t(v)));
        if (v % 10 == 0)
            QCoreApplication::processEvents();
    }
    QVERIFY(h.settle(dev));
    QCOMPARE(int(h.unit().state().input[0].fader), int(int8_t(199)));
    QVERIFY2(h.unit().received().size() < 100,
             qPrintable(QString::number(h.unit().received().size())));
}

// The push the window makes at start: every parameter changed at once while
// the unit has not reported ready yet. Full messages are the normal case, so
// nothing is printed; the unit ends with every value.
void TestDeviceSim::fullPushIsQuietAndComplete()
{
    DeviceSimHarness h;
    QKxDevice dev;
    h.errorLines().clear(); // the unit's arrival line
    QCOMPARE(fullpush::setEverything(dev, 1), 318);
    QVERIFY(h.settle(dev, 20000));
    const std::vector<std::string> lines = h.errorLines().lines();
    QVERIFY2(lines.empty(), lines.empty() ? "" : lines.front().c_str());
    QCOMPARE(fullpush::missing(h.unit().state(), 1), QStringList());
    QCOMPARE(h.unit().state().ignoredItems, 0);
    QCOMPARE(int(h.unit().received().size()), packedMessages()); // 102
}

void TestDeviceSim::unplugReportsFailureThenAbsence_data()
{
    QTest::addColumn<bool>("hotplug");
    QTest::newRow("hot-plug events") << true;
    QTest::newRow("bus search only") << false;
}

void TestDeviceSim::unplugReportsFailureThenAbsence()
{
    QFETCH(bool, hotplug);
    struct HotplugScope {
        explicit HotplugScope(bool on) { SimBus::instance().setHotplug(on); }
        ~HotplugScope() { SimBus::instance().setHotplug(true); }
    } hotplugScope(hotplug);
    DeviceSimHarness h;
    QKxDevice dev;
    QObject context;
    deselectOnEmptyName(dev, &context);
    DeviceSignalLog log(dev, false);

    QVERIFY(h.waitPresence(dev, true));
    dev.request_version();
    QVERIFY(h.waitFor([&] { return log.count("time") == 1; }));
    log.clear();

    h.unit().unplug();
    dev.request_version();
    QVERIFY(h.waitFor([&] { return log.count("time") >= 1; }));
    QCOMPARE(withPrefixes(log.lines(), kIdentity).mid(0, 5), kFailure);
    QVERIFY(h.waitPresence(dev, false));
    h.spin(20);
    QVERIFY(!dev.is_selected());
    QVERIFY(!dev.is_selected());

    // A change made while the unit is away waits; plugging in again is noticed
    // and the change goes out.
    QVERIFY(dev.set_fader(KXMSG_CH_INPUT, 1, 5));
    h.unit().plug();
    QVERIFY(h.waitPresence(dev, true));
    log.clear();
    dev.request_version();
    QVERIFY(h.settle(dev));
    QVERIFY(h.waitFor([&] { return log.count("time") >= 1; }));
    QCOMPARE(withPrefixes(log.lines(), kIdentity).mid(0, 5), kUnitIdentity);
    QCOMPARE(int(h.unit().state().input[0].fader), 5);
}

void TestDeviceSim::sendThatFailsOnceStillDelivers()
{
    DeviceSimHarness h;
    QKxDevice dev;
    DeviceSignalLog log(dev, false);
    dev.request_version();
    QVERIFY(h.settle(dev));

    // Every attempt of one send fails; the read after it succeeds.
    h.unit().failRequests(KXCTL_SEND_ATTEMPTS, SimUnit::Direction::Out);
    QVERIFY(dev.set_fader(KXMSG_CH_INPUT, 4, 0xF0));
    QVERIFY(h.settle(dev));
    QCOMPARE(log.count("version 0"), 1);
    QCOMPARE(int(h.unit().state().input[3].fader), -16);

    // Changed again while the failing message is out: the unit ends with the
    // latest value.
    h.unit().failRequests(KXCTL_SEND_ATTEMPTS, SimUnit::Direction::Out);
    QVERIFY(dev.set_pan(KXMSG_CH_INPUT, 4, 10));
    QVERIFY(dev.set_pan(KXMSG_CH_INPUT, 4, 20));
    QVERIFY(h.settle(dev));
    QCOMPARE(log.count("version 0"), 2);
    QCOMPARE(int(h.unit().state().input[3].pan), 20);
}

void TestDeviceSim::busyUnitHoldsChangesUntilReady()
{
    DeviceSimHarness h;
    QKxDevice dev;
    h.unit().setBusyReads(5);
    QVERIFY(dev.set_solo(KXMSG_CH_INPUT, 9, true));
    QVERIFY(h.settle(dev));
    QCOMPARE(int(h.unit().state().input[8].solo), 1);
    QVERIFY(h.unit().readCount() >= 6);
}

// The window reads the meters without a pause (each answer asks for the next
// one), so the device is never idle; a test waiting for the unit to have a
// setting waits for the settings alone: not while the message that carries
// one is held up, and on return the unit has it.
void TestDeviceSim::settingsDeliveredWhileMetersAreRead()
{
    DeviceSimHarness h;
    QKxDevice dev;
    QObject::connect(&dev, &QKxDevice::sig_recv_meter, &dev, [&dev] { dev.request_meter(); });
    QVERIFY(h.settle(dev));
    int answers = 0;
    QObject::connect(&dev, &QKxDevice::sig_recv_meter, &dev, [&answers] { ++answers; });
    dev.request_meter();
    QVERIFY(!dev.idle());
    QVERIFY(dev.settingsDelivered()); // a question only
    QVERIFY(h.waitFor([&] { return answers > 0; }));

    // Whatever request comes next stalls in the unit, and the setting is
    // behind it on the worker's one thread. The worker may need a queued
    // result handled before it sends again: the wait processes events.
    h.unit().stallRequests(1, std::chrono::seconds(10));
    dev.set_hz(96000);
    QVERIFY(!dev.settingsDelivered());
    QVERIFY(h.waitFor([&] { return h.unit().waitStalled(1, std::chrono::seconds(0)); }));
    QVERIFY(!dev.settingsDelivered());
    QCOMPARE(h.unit().state().hz, 48000u);
    h.unit().releaseStalled();
    answers = 0;
    QVERIFY(h.settleSettings(dev));
    QCOMPARE(h.unit().state().hz, 96000u);
    // The meters go on being read meanwhile.
    QVERIFY(h.waitFor([&] { return answers > 0 && !dev.idle(); }));
}

void TestDeviceSim::presenceIsAnsweredOneCallLate()
{
    DeviceSimHarness h;
    QKxDevice dev;
    QVERIFY(!dev.is_selected()); // no answer yet, although the unit is there
    QVERIFY(h.waitFor([&] { return dev.is_selected(); }));
    QVERIFY(!dev.deselect()); // the worker's answer comes later
}

void TestDeviceSim::workerPausesAfterEachTransfer()
{
    DeviceSimHarness h;
    QKxDevice dev;
    QVERIFY(h.waitPresence(dev, true));
    h.sleeps().clear();
    QVERIFY(dev.set_phase(KXMSG_CH_INPUT, 1, true)); // a read, then the send and its read
    QVERIFY(
        h.waitFor([&] { return h.unit().state().input[0].phase == 1 && h.sleeps().count() >= 3; }));
    h.spin(10);
    QVERIFY(dev.idle());
    QCOMPARE(h.sleeps().sleeps(), (std::vector<uint32_t>{10, 10, 10}));
}

void TestDeviceSim::workerCutsMessagesTo64Bytes()
{
    DeviceSimHarness h;
    QKxDevice dev;
    QByteArray message;
    for (uint8_t n = 1; n <= 7; ++n)
        message += QByteArray::fromHex("610204 6202") + char(n) + QByteArray::fromHex("8102f6");
    message += QByteArray::fromHex("4a0201 490201 00");
    QCOMPARE(message.size(), 70);
    emit dev.sig_kx_send(message);
    QVERIFY(h.waitFor([&] { return !h.unit().received().empty(); }));
    QCOMPARE(h.unit().received().back().size(), size_t(64));
    QVERIFY(h.waitFor([&] { return h.unit().state().input[6].fader == -10; }));
    QVERIFY(h.settle(dev));
}

void TestDeviceSim::workerWithoutUnitReportsBothFailures()
{
    DeviceSimHarness h(false);
    QKxDeviceUnit worker; // on the test thread: its slots run as plain calls
    QStringList events;
    QObject::connect(&worker, &QKxDeviceUnit::kx_send_result, [&](bool ok) {
        events << QStringLiteral("send %1 after %2 pauses").arg(ok).arg(h.sleeps().count());
    });
    QObject::connect(
        &worker, &QKxDeviceUnit::kx_recv_result, [&](bool ok, const QByteArray &reply) {
            events << QStringLiteral("read %1 after %2 pauses").arg(ok).arg(h.sleeps().count());
            QCOMPARE(reply, QByteArray(64, '\0'));
        });
    h.sleeps().clear();
    worker.kx_send(QByteArray::fromHex("610204 620201 810201"));
    QCOMPARE(events, (QStringList{"send 0 after 0 pauses", "read 0 after 1 pauses"}));
    QCOMPARE(h.sleeps().sleeps(), (std::vector<uint32_t>{10, 10}));
}

void TestDeviceSim::workerSelectsAfreshAfterDeselect()
{
    DeviceSimHarness h;
    QKxDevice dev;
    DeviceSignalLog log(dev, false);
    QVERIFY(h.waitPresence(dev, true));
    QVERIFY(!dev.deselect()); // the worker's answer comes later
    dev.request_version();
    QVERIFY(h.waitFor([&] { return log.count("time") == 1; }));
    QCOMPARE(withPrefixes(log.lines(), kIdentity), kUnitIdentity);
}

// The presence answer carries the generation of the unit the selection
// reaches: a handle left on a refilled slot reaches the new opening.
void TestDeviceSim::workerReportsTheOpeningItReaches()
{
    DeviceSimHarness h;
    QKxDeviceUnit worker; // on the test thread: its slots run as plain calls
    QList<QPair<bool, uint32_t>> answers;
    QObject::connect(&worker, &QKxDeviceUnit::ret_is_selected,
                     [&](bool present, uint32_t generation) { answers << qMakePair(present, generation); });
    worker.is_selected();
    h.unit().unplug(); // still selected, its unit gone
    worker.is_selected();
    h.unit().plug(); // back in the same slot
    worker.is_selected();
    worker.deselect();
    h.unit().unplug();
    worker.is_selected();
    QCOMPARE(answers.size(), 4);
    QCOMPARE(answers[0].first, true);
    QVERIFY(answers[0].second != 0);
    QCOMPARE(answers[1], qMakePair(true, 0u));
    QCOMPARE(answers[2].first, true);
    QVERIFY(answers[2].second != 0 && answers[2].second != answers[0].second);
    QCOMPARE(answers[3], qMakePair(false, 0u));
}

// Unplugged and plugged back between two presence questions, the unit is
// never answered absent; only the generation shows that it was reset. The
// device's cache still believes the unit has what was sent, so nothing goes
// out again until the device forgets it, as the window's reload makes it do.
void TestDeviceSim::quickReplugIsPresentWithANewGeneration()
{
    DeviceSimHarness h;
    QKxDevice dev;
    QObject context;
    deselectOnEmptyName(dev, &context);
    QVERIFY(h.waitPresence(dev, true));
    const uint32_t before = dev.presentGeneration();
    QVERIFY(before != 0);
    QVERIFY(dev.set_fader(KXMSG_CH_INPUT, 1, 3));
    QVERIFY(h.settle(dev));
    QCOMPARE(int(h.unit().state().input[0].fader), 3);

    h.unit().unplug();
    h.unit().modify([](SimUnitState &s) { s = SimUnitState(); }); // reset by the power loss
    h.unit().plug();
    bool seenAbsent = false;
    QVERIFY(h.waitFor([&] {
        const bool present = dev.is_selected();
        seenAbsent = seenAbsent || !present;
        return present && dev.presentGeneration() != before;
    }));
    QVERIFY(!seenAbsent);

    QVERIFY(dev.set_fader(KXMSG_CH_INPUT, 1, 3));
    QVERIFY(h.settle(dev));
    QCOMPARE(int(h.unit().state().input[0].fader), -127);
    dev.initializeParameter();
    QVERIFY(dev.set_fader(KXMSG_CH_INPUT, 1, 3));
    QVERIFY(h.settle(dev));
    QCOMPARE(int(h.unit().state().input[0].fader), 3);
}

namespace {
// Holds the worker in the pause after its send until released, so that the
// device front end is destroyed while the transfer is in progress.
std::atomic<int> gPauses{0};
std::atomic<bool> gRelease{false};
QSemaphore gInPause;
void holdFirstPause(uint32_t milliseconds)
{
    if (milliseconds == 10 && gPauses.fetch_add(1) == 0) {
        gInPause.release();
        while (!gRelease.load())
            std::this_thread::yield();
    }
}
} // namespace

void TestDeviceSim::destructionWaitsForTheTransferInProgress()
{
    DeviceSimHarness h;
    auto dev = std::make_unique<QKxDevice>();
    kxctl_set_sleep_hook(holdFirstPause); // the recorder restores the real sleep at the end
    const int readsBefore = h.unit().readCount();
    emit dev->sig_kx_send(QByteArray::fromHex("610204 620201 810201"));
    QVERIFY(gInPause.tryAcquire(1, 5000));
    QCOMPARE(h.unit().received().size(), size_t(1));
    QCOMPARE(h.unit().readCount(), readsBefore); // the read after the send is still to come
    gRelease = true;
    dev.reset();
    // The send's pause, the read and its pause all ran before the thread ended.
    QCOMPARE(h.unit().readCount(), readsBefore + 1);
    QCOMPARE(gPauses.load(), 2);
}

QTEST_GUILESS_MAIN(TestDeviceSim)
#include "tst_devicesim.moc"
