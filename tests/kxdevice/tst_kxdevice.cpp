// The device handle: selection across plugging, unplugging and deselect, its
// wrappers, and the channel-key stubs.
#include "kxdevice.h"
#include "linecapture.h"
#include "simbus.h"
#include "simunit.h"
#include "sleeprecorder.h"

#include <QtTest>

#include <functional>
#include <string>

namespace {

// Builds a message in a zeroed 64-byte buffer holding one config-save flag item and sends it
// through the device. The selection tests use it as a probe: a true result together with a rise in
// the unit's configSaves count shows the device has a present unit selected.
bool sendConfigSave(KxDevice &device)
{
    uint8_t data[64] = {};
    kxmsg_t message;
    kxmsg_init(&message, data, sizeof data);
    kxmsg_put(&message, ITEM_CONFIG_SAVE, KXMSG_TYPE_FLAG, 0, 0);
    return device.kxmsg_send(&message);
}

using Wrapper = std::function<bool(KxDevice &)>;

// Pairs each wrapper call with a row name, so the data-driven tests store only an int index in
// their column rather than the callable.
struct WrapperCase {
    const char *name;
    Wrapper call;
};

// Every wrapper that needs a unit.
const std::vector<WrapperCase> &wrapperCases()
{
    // Built once on first use and shared by both data functions and both test bodies. Each row
    // number is a position in this vector, so reordering entries renumbers the rows.
    static const std::vector<WrapperCase> cases = {
        {"kxmsg_send", sendConfigSave},
        {"kxmsg_recv",
         [](KxDevice &d) {
             uint8_t data[64] = {};
             kxmsg_t m;
             kxmsg_init(&m, data, sizeof data);
             return d.kxmsg_recv(&m);
         }},
        {"get_version",
         [](KxDevice &d) {
             unsigned short v = 0;
             return d.get_version(&v);
         }},
        {"get_build",
         [](KxDevice &d) {
             unsigned short v = 0;
             return d.get_build(&v);
         }},
        {"get_device_name",
         [](KxDevice &d) {
             std::string s;
             return d.get_device_name(s);
         }},
        {"get_debugprint",
         [](KxDevice &d) {
             std::string s;
             return d.get_debugprint(s);
         }},
        {"get_meter",
         [](KxDevice &d) {
             kxctl_meter_info_t e[2] = {};
             unsigned char got = 0;
             return d.get_meter(e, 2, &got);
         }},
        {"get_grmeter",
         [](KxDevice &d) {
             unsigned short v = 0;
             return d.get_grmeter(KXMSG_CH_INPUT, 1, &v);
         }},
        {"set_assign_ch",
         [](KxDevice &d) { return d.set_assign_ch(KXMSG_CH_INPUT, 1, KXMSG_CH_LINEOUT, 2); }},
        {"set_eq",
         [](KxDevice &d) { return d.set_eq(KXMSG_CH_INPUT, 1, 1, KXMSG_EQ_BAND_LOW, 12, 3, 255); }},
        {"set_comp",
         [](KxDevice &d) {
             return d.set_comp(KXMSG_CH_INPUT, 1, 1, -10, 40, 5, 50, 3, KXMSG_CH_TYPE_MONO);
         }},
        {"set_fader", [](KxDevice &d) { return d.set_fader(KXMSG_CH_INPUT, 1, 0); }},
        {"set_pan", [](KxDevice &d) { return d.set_pan(KXMSG_CH_INPUT, 1, 10); }},
        {"set_mute", [](KxDevice &d) { return d.set_mute(KXMSG_CH_INPUT, 1, true); }},
        {"set_solo", [](KxDevice &d) { return d.set_solo(KXMSG_CH_INPUT, 1, true); }},
        {"set_phase", [](KxDevice &d) { return d.set_phase(KXMSG_CH_INPUT, 1, true); }},
        {"set_ch_u8",
         [](KxDevice &d) { return d.set_ch_u8(KXMSG_CH_INPUT, 1, 1, kxctl_set_solo); }},
    };
    return cases;
}

} // namespace

class TestKxDevice : public QObject
{
    Q_OBJECT

private slots:
    void constructorSelectsFirstPresentUnit();
    void withoutUnitNothingIsSelectedUntilOneArrives();
    void selectionSurvivesUnplugUntilDeselect();
    void freshSearchSelectsLowerSlot();
    void wrappersWithoutUnitFailWithoutTraffic_data();
    void wrappersWithoutUnitFailWithoutTraffic();
    void wrappersWithUnitSucceed_data();
    void wrappersWithUnitSucceed();
    void wrappersReachTheUnit();
    void nameAndDebugTextAreAppended();
    void fixedAnswers();
    void channelKeys_data();
    void channelKeys();
    void unknownKeyGivesNoChannelStub();
    void channelOperations();
    void destructionDetachesFromBus();
};

// With a unit plugged before construction, the constructor selects it on its own, and it lands in
// the first slot of the group table.
void TestKxDevice::constructorSelectsFirstPresentUnit()
{
    SimUnit unit;
    unit.plug();
    KxDevice device;
    QVERIFY(device.selected().slot != nullptr);
    QCOMPARE(device.selected().slot, &device.group().table[0]);
}

// The device is built while no unit is present, so nothing is selected and select_default fails.
// Plugging a unit afterwards makes it selected with no further call, and a config save then
// reaches it exactly once.
void TestKxDevice::withoutUnitNothingIsSelectedUntilOneArrives()
{
    SleepRecorder sleeps;
    KxDevice device;
    QVERIFY(!device.is_selected());
    QVERIFY(device.selected().slot == nullptr);
    QVERIFY(!device.select_default());
    SimUnit unit;
    unit.plug();
    QVERIFY(device.is_selected());
    QVERIFY(sendConfigSave(device));
    QCOMPARE(unit.state().configSaves, 1);
}

// After an unplug, the selection still points at the emptied slot, so is_selected stays true while
// transfers fail. Only deselect drops it. A later plug is then picked up by itself and transfers
// work again.
void TestKxDevice::selectionSurvivesUnplugUntilDeselect()
{
    SleepRecorder sleeps;
    SimUnit unit;
    unit.plug();
    KxDevice device;
    QVERIFY(device.is_selected());
    unit.unplug();
    QVERIFY(device.is_selected());    // still refers to the emptied slot
    QVERIFY(!sendConfigSave(device)); // but every transfer fails
    QVERIFY(device.deselect());
    QVERIFY(!device.is_selected());
    QVERIFY(!device.is_selected());
    unit.plug();
    QVERIFY(device.is_selected());
    QVERIFY(sendConfigSave(device));
}

// a and b take slots 0 and 1. select_default keeps slot 0 while a is present and moves to slot 1
// once a is gone. c then fills the freed slot 0, and after deselect the new search picks slot 0,
// which holds c, over b in the higher slot 1.
void TestKxDevice::freshSearchSelectsLowerSlot()
{
    SimUnit a, b, c;
    a.plug();
    b.plug();
    KxDevice device;
    QCOMPARE(device.selected().slot, &device.group().table[0]);
    QVERIFY(device.select_default());
    QCOMPARE(device.selected().slot, &device.group().table[0]);
    a.unplug();
    QVERIFY(device.select_default());
    QCOMPARE(device.selected().slot, &device.group().table[1]);
    c.plug(); // takes the freed slot 0
    device.deselect();
    QVERIFY(device.is_selected());
    QCOMPARE(device.selected().slot, &device.group().table[0]);
    QCOMPARE(device.selected().slot->id, c.id());
}

// One row per wrapper, named after it; the column holds the index into wrapperCases.
void TestKxDevice::wrappersWithoutUnitFailWithoutTraffic_data()
{
    QTest::addColumn<int>("row");
    for (size_t i = 0; i < wrapperCases().size(); ++i)
        QTest::newRow(wrapperCases()[i].name) << int(i);
}

// With no unit present, every wrapper must return false before doing anything visible. No line is
// captured, no sleep is recorded and no slot ends up selected.
void TestKxDevice::wrappersWithoutUnitFailWithoutTraffic()
{
    QFETCH(int, row);
    SleepRecorder sleeps;
    KxDevice device;
    LineCapture capture;
    QVERIFY(!wrapperCases()[size_t(row)].call(device));
    QCOMPARE(capture.count(), size_t(0)); // no request was made
    QCOMPARE(sleeps.count(), size_t(0));
    QVERIFY(device.selected().slot == nullptr);
}

// Runs the same rows as the no-unit test, so every wrapper is checked both ways.
void TestKxDevice::wrappersWithUnitSucceed_data()
{
    wrappersWithoutUnitFailWithoutTraffic_data();
}

// The deselect forces each wrapper to find and select the unit itself. Success alone is not enough
// here; the unit must also have logged at least one request.
void TestKxDevice::wrappersWithUnitSucceed()
{
    QFETCH(int, row);
    SleepRecorder sleeps;
    SimUnit unit;
    unit.plug();
    KxDevice device;
    device.deselect(); // the wrapper selects the unit itself
    QVERIFY(wrapperCases()[size_t(row)].call(device));
    QVERIFY(device.selected().slot != nullptr);
    QVERIFY(!unit.requests().empty());
}

// Channel numbers passed to the device are 1-based, while the unit's state arrays are 0-based.
// Input 4 shows up at input[3], stereo bus 2 at stereoBus[1], line out 20 at lineOut[19], and gain
// meter input 3 at grMeter[2]. Fader 0xFA (250) reads back as the signed byte -6, since 250 - 256
// = -6.
void TestKxDevice::wrappersReachTheUnit()
{
    SleepRecorder sleeps;
    SimUnit unit;
    unit.plug();
    KxDevice device;
    QVERIFY(device.set_fader(KXMSG_CH_INPUT, 4, 0xFA));
    QVERIFY(device.set_mute(KXMSG_CH_STEREOBUS, 2, true));
    QVERIFY(device.set_pan(KXMSG_CH_INPUT, 4, 0x20));
    QVERIFY(device.set_assign_ch(KXMSG_CH_PLAYBACK, 2, KXMSG_CH_LINEOUT, 20));
    const SimUnitState state = unit.state();
    QCOMPARE(state.input[3].fader, int8_t(-6));
    QCOMPARE(state.input[3].pan, int8_t(0x20));
    QCOMPARE(state.stereoBus[1].mute, uint8_t(1));
    QCOMPARE(state.lineOut[19].sourceNumber, uint8_t(2));
    unsigned short version = 0;
    QVERIFY(device.get_version(&version));
    QCOMPARE(version, state.version);
    // The state is changed after the earlier snapshot, so 999 can only come from a fresh read
    // through get_grmeter.
    unit.modify([](SimUnitState &s) { s.grMeter[2] = 999; });
    unsigned short gain = 0;
    QVERIFY(device.get_grmeter(KXMSG_CH_INPUT, 3, &gain));
    QCOMPARE(gain, (unsigned short)999);
}

// Both getters append to the string they are given rather than replacing it. A reply with no debug
// text leaves "x" unchanged, while a queued "hello" extends it to "xhello".
void TestKxDevice::nameAndDebugTextAreAppended()
{
    SleepRecorder sleeps;
    SimUnit unit;
    unit.plug();
    KxDevice device;
    std::string name = "unit: ";
    QVERIFY(device.get_device_name(name));
    QCOMPARE(QString::fromStdString(name), QStringLiteral("unit: Kx-Tova"));
    std::string text = "x";
    QVERIFY(device.get_debugprint(text)); // no debug text in the reply
    QCOMPARE(QString::fromStdString(text), QStringLiteral("x"));
    unit.queueDebugText("hello");
    QVERIFY(device.get_debugprint(text));
    QCOMPARE(QString::fromStdString(text), QStringLiteral("xhello"));
}

// These answers need no unit at all. Unlike the name getter, get_sample_rate replaces the old
// contents of its string instead of appending to them.
void TestKxDevice::fixedAnswers()
{
    KxDevice device;
    std::string rate = "old";
    QVERIFY(device.get_sample_rate(rate));
    QCOMPARE(QString::fromStdString(rate), QStringLiteral("48.0 kHz"));
    QVERIFY(device.set_audio_peformance(3));
    QVERIFY(device.set_lineout(kBusName(1), kLineOutTarget(2)));
}

// The 25 keys map to indices 0 to 24 in listed order, and every other key gives 255. The extra
// rows show that matching is exact: it is case-sensitive, leading spaces are not trimmed, and an
// empty key also gives 255.
void TestKxDevice::channelKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("index");
    // Every key with a stub, in stub order.
    const char *const keys[] = {"Track1",    "Track2",   "Track3",   "Track4",   "Track5",
                                "Track6",    "Track7",   "Track8",   "Track9",   "Track10",
                                "Spdif1",    "Spdif2",   "Adat1",    "Adat2",    "Adat3",
                                "Adat4",     "Track1_2", "Track3_4", "Track5_6", "Track7_8",
                                "Track9_10", "Spdif1_2", "Adat1_2",  "Adat3_4",  "Master"};
    // The bound 25 is the length of keys above, so the two must change together.
    for (int i = 0; i < 25; ++i)
        QTest::newRow(keys[i]) << QString::fromLatin1(keys[i]) << i;
    // Keys with no stub.
    QTest::newRow("Adat5 has no stub") << "Adat5" << 255;
    QTest::newRow("Adat8 has no stub") << "Adat8" << 255;
    QTest::newRow("Adat5_6 has no stub") << "Adat5_6" << 255;
    QTest::newRow("Adat7_8 has no stub") << "Adat7_8" << 255;
    QTest::newRow("Track11") << "Track11" << 255;
    QTest::newRow("case matters") << "track1" << 255;
    QTest::newRow("no trimming") << " Master" << 255;
    QTest::newRow("empty") << "" << 255;
}

void TestKxDevice::channelKeys()
{
    QFETCH(QString, key);
    QFETCH(int, index);
    KxDevice device;
    QCOMPARE(device.exchangeFromQStringToDeviveChannel(key), index);
}

// field() does not report the key's index. Master is index 24 in the key table, yet its stub
// reports field 0, and the unknown key's stub reports 255. Pan fails on the 255 stub and succeeds
// on Master only for a non-zero argument.
void TestKxDevice::unknownKeyGivesNoChannelStub()
{
    KxDevice device;
    KxDeviceChannel none = device.get_ch_qstr(QStringLiteral("Adat5"));
    QCOMPARE(none.field(), 255u);
    QVERIFY(!none.set_pan(1));
    KxDeviceChannel master = device.get_ch_qstr(QStringLiteral("Master"));
    QCOMPARE(master.field(), 0u);
    QVERIFY(master.set_pan(1));
    QVERIFY(!master.set_pan(0));
    QVERIFY(master.set_mute(true));
    QVERIFY(!master.set_fader(0));
    QVERIFY(master.set_eq_lowmidq(3));
}

// The stub operations answer from their argument only: the switches return
// it, the values return whether it is non-zero, pan also needs a field other
// than 255.
void TestKxDevice::channelOperations()
{
    using Switch = bool (KxDeviceChannel::*)(bool);
    using Value = bool (KxDeviceChannel::*)(int);
    // Taken as member pointers so each loop below applies the same true/false checks to every
    // switch operation on each channel.
    const Switch switches[] = {&KxDeviceChannel::set_select, &KxDeviceChannel::set_phase,
                               &KxDeviceChannel::set_eq,     &KxDeviceChannel::set_comp,
                               &KxDeviceChannel::set_solo,   &KxDeviceChannel::set_mute,
                               &KxDeviceChannel::set_link};
    // Each value operation must succeed for a negative or positive argument and fail for zero.
    const Value values[] = {
        &KxDeviceChannel::set_fader,         &KxDeviceChannel::set_comp_threshold,
        &KxDeviceChannel::set_comp_ratio,    &KxDeviceChannel::set_comp_gain,
        &KxDeviceChannel::set_comp_attack,   &KxDeviceChannel::set_comp_release,
        &KxDeviceChannel::set_eq_highgain,   &KxDeviceChannel::set_eq_highmidgain,
        &KxDeviceChannel::set_eq_lowmidgain, &KxDeviceChannel::set_eq_lowgain,
        &KxDeviceChannel::set_eq_highfreq,   &KxDeviceChannel::set_eq_highmidfreq,
        &KxDeviceChannel::set_eq_lowmidfreq, &KxDeviceChannel::set_eq_lowfreq,
        &KxDeviceChannel::set_eq_highmidq,   &KxDeviceChannel::set_eq_lowmidq};
    KxDevice device;
    // NoSuchKey yields the field-255 stub, so the loop covers that stub alongside two real keys.
    for (const char *key : {"Track1", "Adat3_4", "NoSuchKey"}) {
        KxDeviceChannel channel = device.get_ch_qstr(QString::fromLatin1(key));
        for (Switch op : switches) {
            QVERIFY((channel.*op)(true));
            QVERIFY(!(channel.*op)(false));
        }
        for (Value op : values) {
            QVERIFY((channel.*op)(-1));
            QVERIFY((channel.*op)(40));
            QVERIFY(!(channel.*op)(0));
        }
        // Pan is the one operation whose result depends on the field: -64 succeeds only when the
        // field is not 255, and zero always fails.
        const bool stub = channel.field() != 255;
        QCOMPARE(channel.set_pan(-64), stub);
        QVERIFY(!channel.set_pan(0));
    }
}

// The device attaches one group to the bus for its lifetime and detaches it on destruction. The
// unit reports a single open across the whole lifetime.
void TestKxDevice::destructionDetachesFromBus()
{
    SimUnit unit;
    unit.plug();
    // The count is read relative to its current value because the bus is a shared instance whose
    // count may already be non-zero before this test runs.
    const int before = SimBus::instance().attachedGroups();
    {
        KxDevice device;
        QCOMPARE(SimBus::instance().attachedGroups(), before + 1);
    }
    QCOMPARE(SimBus::instance().attachedGroups(), before);
    QCOMPARE(unit.openCount(), 1);
}

// Runs the tests under a QCoreApplication, so no GUI is needed.
QTEST_GUILESS_MAIN(TestKxDevice)
#include "tst_kxdevice.moc"
