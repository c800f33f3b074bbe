// Protocol commands against the simulated unit: what the unit ends up with,
// what the queries return, and the reply loops' limits.
#include "kxctl.h"
#include "kxctllines.h"
#include "kxexchange.h"
#include "linecapture.h"
#include "simrig.h"
#include "stdoutcapture.h"

#include <QtTest>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

// A command's message buffer points into its own bytes: a copy or a move would
// leave the copy reading and writing the original's.
static_assert(!std::is_copy_constructible<KxMessage>::value &&
                  !std::is_move_constructible<KxMessage>::value &&
                  !std::is_copy_assignable<KxMessage>::value &&
                  !std::is_move_assignable<KxMessage>::value,
              "KxMessage must stay where it was built");

namespace {

using Bytes = std::vector<uint8_t>;
using Command = std::function<t_err_t(kxctl_t *)>;
using Check = std::function<bool(const SimUnitState &)>;

struct SetCase {
    const char *name;
    Command command;
    Check check;
};

// One row per set command: the call and what the unit must hold afterwards.
const std::vector<SetCase> &setCases()
{
    static const std::vector<SetCase> cases = {
        {"fader input 3 at -10 dB",
         [](kxctl_t *h) { return kxctl_set_fader(h, KXMSG_CH_INPUT, 3, 0xF6); },
         [](const SimUnitState &s) { return s.input[2].fader == -10; }},
        {"fader stereo bus right",
         [](kxctl_t *h) { return kxctl_set_fader(h, KXMSG_CH_STEREOBUS, 2, 0xFA); },
         [](const SimUnitState &s) { return s.stereoBus[1].fader == -6; }},
        {"pan input 20 left", [](kxctl_t *h) { return kxctl_set_pan(h, KXMSG_CH_INPUT, 20, 0x81); },
         [](const SimUnitState &s) { return s.input[19].pan == -127; }},
        {"mute stereo bus left",
         [](kxctl_t *h) { return kxctl_set_mute(h, KXMSG_CH_STEREOBUS, 1, 1); },
         [](const SimUnitState &s) { return s.stereoBus[0].mute == 1; }},
        {"solo input 11", [](kxctl_t *h) { return kxctl_set_solo(h, KXMSG_CH_INPUT, 11, 1); },
         [](const SimUnitState &s) { return s.input[10].solo == 1; }},
        {"phase input 1", [](kxctl_t *h) { return kxctl_set_phase(h, KXMSG_CH_INPUT, 1, 1); },
         [](const SimUnitState &s) { return s.input[0].phase == 1; }},
        {"assign playback 5 to line out 7",
         [](kxctl_t *h) {
             return kxctl_set_assign_ch(h, KXMSG_CH_PLAYBACK, 5, KXMSG_CH_LINEOUT, 7);
         },
         [](const SimUnitState &s) {
             return s.lineOut[6].sourceType == 3 && s.lineOut[6].sourceNumber == 5;
         }},
        {"EQ high-mid band of input 4",
         [](kxctl_t *h) {
             return kxctl_set_eq(h, KXMSG_CH_INPUT, 4, 1, KXMSG_EQ_BAND_HIGHMID, 20, 33, 4);
         },
         [](const SimUnitState &s) {
             const SimEqBand &b = s.input[3].eq[2];
             return s.input[3].eqOn == 1 && b.gain == 20 && b.frequency == 33 && b.q == 4;
         }},
        {"compressor of input 2",
         [](kxctl_t *h) {
             return kxctl_set_comp(h, KXMSG_CH_INPUT, 2, 1, -20, 255, 10, 50, 6,
                                   KXMSG_CH_TYPE_STEREO_EVEN);
         },
         [](const SimUnitState &s) {
             const SimComp &c = s.input[1].comp;
             return c.on == 1 && c.threshold == -20 && c.ratio == 255 && c.attack == 10 &&
                    c.release == 50 && c.gain == 6 && c.linkKind == 3;
         }},
        {"save into the unit", [](kxctl_t *h) { return kxctl_config_save(h); },
         [](const SimUnitState &s) { return s.configSaves == 1; }},
        {"all indicators on", [](kxctl_t *h) { return kxctl_debug_led_allon(h, 7); },
         [](const SimUnitState &s) { return s.ledAllOn == 7; }},
        {"digital mixer mode",
         [](kxctl_t *h) { return kxctl_set_dsp_mode(h, KXMSG_DSPMODE_DIGITAL_MIXER); },
         [](const SimUnitState &s) { return s.dspMode == 3; }},
        {"192 kHz", [](kxctl_t *h) { return kxctl_debug_set_hz(h, 192000); },
         [](const SimUnitState &s) { return s.hz == 192000; }},
        {"word clock",
         [](kxctl_t *h) { return kxctl_debug_set_clocksource(h, KXMSG_CLOCKSOURCE_WORDCLOCK); },
         [](const SimUnitState &s) { return s.clockSource == 2; }},
    };
    return cases;
}

struct QueryCase {
    const char *name;
    std::function<t_err_t(kxctl_t *, uint32_t *)> query;
    std::function<void(SimUnitState &)> prepare;
    uint32_t expected;
};

template <typename T>
std::function<t_err_t(kxctl_t *, uint32_t *)> widen(t_err_t (*query)(kxctl_t *, T *))
{
    return [query](kxctl_t *h, uint32_t *out) {
        T value = 0;
        const t_err_t result = query(h, &value);
        *out = value;
        return result;
    };
}

const std::vector<QueryCase> &queryCases()
{
    static const std::vector<QueryCase> cases = {
        {"sample rate", widen(kxctl_debug_get_hz), [](SimUnitState &s) { s.hz = 176400; }, 176400},
        {"clock source", widen(kxctl_debug_get_clocksource),
         [](SimUnitState &s) { s.clockSource = 4; }, 4},
        {"clock lock", widen(kxctl_debug_get_clocklock), [](SimUnitState &s) { s.clockLock = 0; },
         0},
        {"operating mode", widen(kxctl_get_dspmode), [](SimUnitState &s) { s.dspMode = 2; }, 2},
        {"usb speed", widen(kxctl_get_usb_speed), [](SimUnitState &s) { s.usbSpeed = 3; }, 3},
        {"automatic power save", widen(kxctl_get_autopowersave),
         [](SimUnitState &s) { s.autoPowerSave = 1; }, 1},
    };
    return cases;
}

// A command that reads replies, reduced to its result.
using Reader = std::function<t_err_t(kxctl_t *)>;

struct ReaderCase {
    const char *name;
    Reader read;
    int readyPolls; // IN requests before the first reply read
};

const std::vector<ReaderCase> &readerCases()
{
    static const std::vector<ReaderCase> cases = {
        {"simple query",
         [](kxctl_t *h) {
             uint32_t v = 0;
             return kxctl_debug_get_hz(h, &v);
         },
         1},
        {"version",
         [](kxctl_t *h) {
             unsigned short v = 0;
             return kxctl_get_version(h, &v);
         },
         1},
        {"fx3 build",
         [](kxctl_t *h) {
             unsigned short v = 0;
             return kxctl_fx3_get_build(h, &v);
         },
         1},
        {"meter",
         [](kxctl_t *h) {
             kxctl_meter_info_t e[2] = {};
             return kxctl_get_meter(h, e, 2, nullptr);
         },
         1},
        {"gain reduction",
         [](kxctl_t *h) {
             unsigned short v = 0;
             return kxctl_get_grmeter(h, KXMSG_CH_INPUT, 1, &v);
         },
         1},
        {"debug text",
         [](kxctl_t *h) {
             uint8_t out[8];
             return kxctl_debugprint(h, out, sizeof out, nullptr);
         },
         0},
    };
    return cases;
}

Bytes readyReply()
{
    return {0xA1, 0x02, 0x01, 0x00, 0x00};
}

// A query loop that reads replies into one buffer, with what the unit must
// deliver for it and what the caller must end with.
struct StaleCase {
    const char *name;
    int readyPolls;  // exchanges before the loop reads its first reply
    Bytes phantom;   // items that must never be read
    Command command; // the loop
    Check check;     // what the command returned, against the unit's state
};

// What the commands below return, checked against the unit after the call.
uint32_t gHz = 0;
kxctl_meter_info_t gMeters[22] = {};

const std::vector<StaleCase> &staleCases()
{
    static const std::vector<StaleCase> cases = {
        {"status: sample rate",
         1,
         {ITEM_GET_HZ, KXMSG_TYPE_U32, 0x44, 0xAC, 0x00, 0x00}, // 44100 Hz
         [](kxctl_t *h) { return kxctl_debug_get_hz(h, &gHz); },
         [](const SimUnitState &s) { return gHz == s.hz; }},
        {"meters",
         1,
         {ITEM_CH, KXMSG_TYPE_U8, KXMSG_CH_INPUT, ITEM_CH_NUM, KXMSG_TYPE_U8, 1, ITEM_METER,
          KXMSG_TYPE_U16, 0xFF, 0x7F},
         [](kxctl_t *h) { return kxctl_get_meter(h, gMeters, 22, nullptr); },
         [](const SimUnitState &s) {
             for (int i = 0; i < 22; ++i)
                 if (gMeters[i].value != s.meter[i] ||
                     gMeters[i].number != (i < 20 ? i + 1 : i - 19))
                     return false;
             return true;
         }},
        {"firmware status",
         2, // the start message and the status query
         {ITEM_FW_ROOM, KXMSG_TYPE_U32, 3, 0, 0, 0, ITEM_FW_OFFSET, KXMSG_TYPE_U32, 0, 0, 0, 0},
         [](kxctl_t *h) {
             const Bytes image(10, 0x5A);
             return kxctl_fwupdate(h, image.data(), uint32_t(image.size()), nullptr);
         },
         [](const SimUnitState &s) { // the whole image in the one window the unit granted
             return s.fwDataLengths == std::vector<int>{10} && s.fwImage == Bytes(10, 0x5A);
         }},
    };
    return cases;
}

} // namespace

Q_DECLARE_METATYPE(Bytes)

class TestKxCmd : public QObject
{
    Q_OBJECT

private slots:
    void setCommand_data();
    void setCommand();
    void setCommandWaitsUntilReady();
    void setCommandOfBusyUnitSendsNothing();
    void query_data();
    void query();
    void queryGivesUpAfter100Replies();
    void versionQueries();
    void productNameIsCutToMaxLength();
    void versionWritesOnlyWhereThereIsRoom();
    void emptyProductNameIsReadAgain();
    void nullOutParametersAreNotWritten();
    void versionQueryPrintsDebugText();
    void fx3VersionQueries();
    void meterCollectsAllChannels();
    void meterStoresNoMoreThanCount();
    void grMeterAnswersAskedChannel();
    void debugPrint();
    void versionQueryPrintsDebugLines();
    void versionAnswerForms_data();
    void versionAnswerForms();
    void versionWithoutRoomIsNotWritten();
    void failedReplyReadEndsTheCommand_data();
    void failedReplyReadEndsTheCommand();
    void meterAndGainReductionGiveUpAfter100Replies_data();
    void meterAndGainReductionGiveUpAfter100Replies();
    void shortReplyNeverRevivesAnEarlierOne_data();
    void shortReplyNeverRevivesAnEarlierOne();
};

void TestKxCmd::setCommand_data()
{
    QTest::addColumn<int>("row");
    for (size_t i = 0; i < setCases().size(); ++i)
        QTest::newRow(setCases()[i].name) << int(i);
}

void TestKxCmd::setCommand()
{
    QFETCH(int, row);
    const SetCase &c = setCases()[size_t(row)];
    SimRig rig;
    LineCapture capture;
    QCOMPARE(c.command(&rig.handle), 0);
    QVERIFY(c.check(rig.unit.state()));
    QCOMPARE(rig.unit.state().ignoredItems, 0);
    QCOMPARE(int(rig.unit.received().size()), 1);
    QCOMPARE(rig.unit.requests().front().request, uint8_t(30)); // ready poll first
    QCOMPARE(capture.count(), size_t(0));
}

void TestKxCmd::setCommandWaitsUntilReady()
{
    SimRig rig;
    rig.unit.setBusyReads(2);
    QCOMPARE(kxctl_set_mute(&rig.handle, KXMSG_CH_INPUT, 5, 1), 0);
    QCOMPARE(rig.unit.readCount(), 3);
    QCOMPARE(int(rig.sleeps.total()), 10);
    QCOMPARE(rig.unit.state().input[4].mute, uint8_t(1));
}

void TestKxCmd::setCommandOfBusyUnitSendsNothing()
{
    SimRig rig;
    rig.unit.setBusyReads(100000);
    LineCapture capture;
    QCOMPARE(kxctl_set_mute(&rig.handle, KXMSG_CH_INPUT, 5, 1), 1);
    QVERIFY(rig.unit.received().empty());
    QCOMPARE(capture.count(), size_t(1));
}

void TestKxCmd::query_data()
{
    QTest::addColumn<int>("row");
    for (size_t i = 0; i < queryCases().size(); ++i)
        QTest::newRow(queryCases()[i].name) << int(i);
}

void TestKxCmd::query()
{
    QFETCH(int, row);
    const QueryCase &c = queryCases()[size_t(row)];
    SimRig rig;
    rig.unit.modify(c.prepare);
    uint32_t value = 12345;
    QCOMPARE(c.query(&rig.handle, &value), 0);
    QCOMPARE(value, c.expected);
}

void TestKxCmd::queryGivesUpAfter100Replies()
{
    SimRig rig;
    for (int i = 0; i < 101; ++i) // the ready poll takes one, the query a hundred
        rig.unit.scriptReply({0xA1, 0x02, 0x01});
    LineCapture capture;
    uint32_t hz = 7;
    QCOMPARE(kxctl_debug_get_hz(&rig.handle, &hz), 1);
    QCOMPARE(hz, 7u);
    QCOMPARE(rig.unit.readCount(), 101);
    QCOMPARE(int(rig.sleeps.total()), 500);
    QCOMPARE(capture.count(), size_t(0));
}

void TestKxCmd::versionQueries()
{
    SimRig rig;
    rig.unit.modify([](SimUnitState &s) {
        s.version = 0x0213;
        s.build = 777;
    });
    unsigned short version = 0, build = 0;
    QCOMPARE(kxctl_get_version(&rig.handle, &version), 0);
    QCOMPARE(version, (unsigned short)0x0213);
    QCOMPARE(kxctl_get_build(&rig.handle, &build), 0);
    QCOMPARE(build, (unsigned short)777);
    uint8_t text[64] = {};
    uint8_t length = 0;
    QCOMPARE(kxctl_get_productname(&rig.handle, text, sizeof text, &length), 0);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(text), length), QByteArray("Kx-Tova"));
    QCOMPARE(kxctl_get_builddate(&rig.handle, text, sizeof text, &length), 0);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(text), length), QByteArray("Dec 14 2026"));
    QCOMPARE(kxctl_get_buildtime(&rig.handle, text, sizeof text, &length), 0);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(text), length), QByteArray("09:00:00"));
}

void TestKxCmd::productNameIsCutToMaxLength()
{
    SimRig rig;
    rig.unit.modify([](SimUnitState &s) { s.productName = "Kx-Tova Demo"; });
    uint8_t text[12];
    std::memset(text, 0xEE, sizeof text);
    uint8_t length = 0;
    QCOMPARE(kxctl_get_productname(&rig.handle, text, 8, &length), 0);
    QCOMPARE(length, uint8_t(8));
    QCOMPARE(QByteArray(reinterpret_cast<char *>(text), 8), QByteArray("Kx-Tova "));
    QCOMPARE(text[8], uint8_t(0xEE));
}

void TestKxCmd::versionWritesOnlyWhereThereIsRoom()
{
    SimRig rig;
    rig.unit.modify([](SimUnitState &s) { s.version = 0x1234; });
    uint8_t out[2] = {0xEE, 0xEE};
    uint8_t length = 9;
    QCOMPARE(kxctl_get_version_common(&rig.handle, out, 1, &length, ITEM_VERSION), 0);
    QCOMPARE(length, uint8_t(1));
    QCOMPARE(out[0], uint8_t(0x34)); // the low byte, as the item carries it
    QCOMPARE(out[1], uint8_t(0xEE));
}

void TestKxCmd::emptyProductNameIsReadAgain()
{
    SimRig rig;
    rig.unit.modify([](SimUnitState &s) { s.productName.clear(); });
    LineCapture capture;
    uint8_t text[16] = {};
    uint8_t length = 9;
    QCOMPARE(kxctl_get_productname(&rig.handle, text, sizeof text, &length), 1);
    QCOMPARE(rig.unit.readCount(), 1 + 100);
    QCOMPARE(capture.count(), size_t(1));
}

void TestKxCmd::nullOutParametersAreNotWritten()
{
    SimRig rig;
    QCOMPARE(kxctl_get_version(&rig.handle, nullptr), 0);
    QCOMPARE(kxctl_debug_get_hz(&rig.handle, nullptr), 0);
    QCOMPARE(kxctl_get_grmeter(&rig.handle, KXMSG_CH_INPUT, 1, nullptr), 0);
    rig.unit.clearLog();
    LineCapture capture;
    QCOMPARE(kxctl_get_meter(&rig.handle, nullptr, 3, nullptr), 1); // nowhere to collect into
    QVERIFY(rig.unit.requests().empty());
    QCOMPARE(capture.count(), size_t(1));
}

void TestKxCmd::versionQueryPrintsDebugText()
{
    SimRig rig;
    rig.unit.queueDebugText("boot");
    unsigned short version = 0;
    QCOMPARE(kxctl_get_version(&rig.handle, &version), 0);
    QCOMPARE(version, (unsigned short)0x0110);
}

void TestKxCmd::fx3VersionQueries()
{
    SimRig rig;
    unsigned short version = 0, build = 0;
    QCOMPARE(kxctl_fx3_get_version(&rig.handle, &version), 0);
    QCOMPARE(kxctl_fx3_get_build(&rig.handle, &build), 0);
    QCOMPARE(version, (unsigned short)0x0110);
    QCOMPARE(build, (unsigned short)42);
    for (const SimRequest &r : rig.unit.requests())
        QVERIFY(r.request == 45 || r.request == 46);
}

void TestKxCmd::meterCollectsAllChannels()
{
    SimRig rig;
    rig.unit.modify([](SimUnitState &s) {
        for (int i = 0; i < 22; ++i)
            s.meter[i] = uint16_t(1000 + i);
    });
    kxctl_meter_info_t entries[22] = {};
    uint8_t got = 0;
    QCOMPARE(kxctl_get_meter(&rig.handle, entries, 22, &got), 0);
    QCOMPARE(got, uint8_t(22));
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(entries[i].type, KXMSG_CH_INPUT);
        QCOMPARE(entries[i].number, uint8_t(i + 1));
        QCOMPARE(entries[i].value, uint16_t(1000 + i));
    }
    QCOMPARE(entries[21].type, KXMSG_CH_STEREOBUS);
    QCOMPARE(entries[21].number, uint8_t(2));
    QVERIFY(rig.unit.readCount() >= 1 + 4); // 22 runs of 10 bytes need several replies
}

void TestKxCmd::meterStoresNoMoreThanCount()
{
    SimRig rig;
    rig.unit.scriptReply({0xA1, 0x02, 0x01}); // the ready poll
    const Bytes twoTriples = {0x61, 0x02, 0x04, 0x62, 0x02, 0x01, 0x72, 0x03, 0x10, 0x00,
                              0x61, 0x02, 0x04, 0x62, 0x02, 0x02, 0x72, 0x03, 0x20, 0x00};
    Bytes second = twoTriples;
    second[5] = 3, second[15] = 4;
    rig.unit.scriptReply(twoTriples);
    rig.unit.scriptReply(second);
    kxctl_meter_info_t entries[4] = {};
    entries[3].value = 0xBEEF;
    uint8_t got = 0;
    QCOMPARE(kxctl_get_meter(&rig.handle, entries, 3, &got), 0);
    QCOMPARE(got, uint8_t(3));
    QCOMPARE(entries[2].number, uint8_t(3));
    QCOMPARE(entries[2].value, uint16_t(0x10));
    QCOMPARE(entries[3].value, uint16_t(0xBEEF));
}

void TestKxCmd::grMeterAnswersAskedChannel()
{
    SimRig rig;
    rig.unit.modify([](SimUnitState &s) { s.grMeter[4] = 1234; });
    unsigned short gain = 0;
    QCOMPARE(kxctl_get_grmeter(&rig.handle, KXMSG_CH_INPUT, 5, &gain), 0);
    QCOMPARE(gain, (unsigned short)1234);

    // Context kept across replies; an answer for another channel is passed over.
    rig.unit.scriptReply({0xA1, 0x02, 0x01});
    rig.unit.scriptReply({0x61, 0x02, 0x04, 0x62, 0x02, 0x06, 0xB2, 0x03, 0x11, 0x00, 0x00, 0x00});
    rig.unit.scriptReply({0x61, 0x02, 0x04, 0x62, 0x02, 0x07, 0x00, 0x00});
    rig.unit.scriptReply({0xB2, 0x03, 0x22, 0x00, 0x00, 0x00});
    QCOMPARE(kxctl_get_grmeter(&rig.handle, KXMSG_CH_INPUT, 7, &gain), 0);
    QCOMPARE(gain, (unsigned short)0x22);
}

void TestKxCmd::debugPrint()
{
    SimRig rig;
    uint8_t out[8];
    std::memset(out, 0xEE, sizeof out);
    uint8_t length = 99;
    QCOMPARE(kxctl_debugprint(&rig.handle, out, sizeof out, &length), 0);
    QCOMPARE(length, uint8_t(99));
    QCOMPARE(out[0], uint8_t(0xEE));
    QVERIFY(rig.unit.received().empty()); // nothing is sent

    rig.unit.queueDebugText("first");
    rig.unit.queueDebugText("second text");
    QCOMPARE(kxctl_debugprint(&rig.handle, out, sizeof out, &length), 0);
    QCOMPARE(length, uint8_t(8)); // the last one wins, cut to the room given
    QCOMPARE(QByteArray(reinterpret_cast<char *>(out), 8), QByteArray("second t"));
}

// Debug items met while waiting for a version answer are printed as "\ndbg:",
// the text up to its length or a zero byte, and a line feed; the walk stops
// at the wanted item, so a debug item after it is not printed.
void TestKxCmd::versionQueryPrintsDebugLines()
{
    SimRig rig;
    rig.unit.scriptReply(readyReply());
    rig.unit.scriptReply({0x12, 0x05, 0x09, 'b',  'o',  'o',  't',  0x00, 'j',
                          'u',  'n',  'k',  0x12, 0x05, 0x01, 'x',  0x32, 0x03,
                          0x13, 0x02, 0x12, 0x05, 0x01, 'y',  0x00, 0x00});
    unsigned short version = 0;
    StdoutCapture out;
    const t_err_t result = kxctl_get_version(&rig.handle, &version);
    const std::string printed = out.text();
    QCOMPARE(result, 0);
    QCOMPARE(version, (unsigned short)0x0213);
    QCOMPARE(QString::fromStdString(printed), QStringLiteral("\ndbg:boot\n\ndbg:x\n"));
}

// The wanted item in a form the query does not take prints one error line and
// the query waits for the next reply (here a u16 of 0x0102).
void TestKxCmd::versionAnswerForms_data()
{
    QTest::addColumn<int>("query");   // 0 version, 1 FX3 version, 2 FX3 build
    QTest::addColumn<Bytes>("first"); // the first reply after the ready poll
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("errorLines");
    QTest::newRow("version as u16") << 0 << Bytes{0x32, 0x03, 0x34, 0x12} << 0x1234 << 0;
    QTest::newRow("version as u8 is refused") << 0 << Bytes{0x32, 0x02, 0x07} << 0x0102 << 1;
    QTest::newRow("version as u32 is refused") << 0 << Bytes{0x32, 0x04, 7, 0, 0, 0} << 0x0102 << 1;
    QTest::newRow("FX3 version as u16") << 1 << Bytes{0x32, 0x03, 0x34, 0x12} << 0x1234 << 0;
    QTest::newRow("FX3 version as u8 is refused") << 1 << Bytes{0x32, 0x02, 0x07} << 0x0102 << 1;
    QTest::newRow("FX3 version as an array is refused")
        << 1 << Bytes{0x32, 0x05, 0x01, 0x07} << 0x0102 << 1;
    QTest::newRow("FX3 build as u8") << 2 << Bytes{0x33, 0x02, 0x07} << 7 << 0;
    QTest::newRow("FX3 build as u32")
        << 2 << Bytes{0x33, 0x04, 0x45, 0x23, 0x01, 0x00} << 0x2345 << 0;
    QTest::newRow("FX3 build as an array is refused")
        << 2 << Bytes{0x33, 0x05, 0x01, 0x07} << 0x0102 << 1;
}

void TestKxCmd::versionAnswerForms()
{
    QFETCH(int, query);
    QFETCH(Bytes, first);
    QFETCH(int, value);
    QFETCH(int, errorLines);
    SimRig rig;
    first.push_back(0x00);
    first.push_back(0x00);
    rig.unit.scriptReply(readyReply());
    rig.unit.scriptReply(first);
    rig.unit.scriptReply({uint8_t(query == 2 ? 0x33 : 0x32), 0x03, 0x02, 0x01, 0x00, 0x00});
    unsigned short got = 0;
    LineCapture capture;
    const t_err_t result = query == 0   ? kxctl_get_version(&rig.handle, &got)
                           : query == 1 ? kxctl_fx3_get_version(&rig.handle, &got)
                                        : kxctl_fx3_get_build(&rig.handle, &got);
    QCOMPARE(result, 0);
    QCOMPARE(int(got), value);
    QCOMPARE(kxctlLines(capture), errorLines);
    QCOMPARE(rig.unit.readCount(), 1 + 1 + errorLines);
}

// Without room for the answer nothing is stored: the query waits, gives up
// after 100 replies with one error line, and out stays as it was.
void TestKxCmd::versionWithoutRoomIsNotWritten()
{
    SimRig rig;
    uint8_t out[2] = {0xEE, 0xEE};
    uint8_t length = 9;
    LineCapture capture;
    QCOMPARE(kxctl_get_version_common(&rig.handle, out, 0, &length, ITEM_VERSION), 1);
    QCOMPARE(out[0], uint8_t(0xEE));
    QCOMPARE(out[1], uint8_t(0xEE));
    QCOMPARE(length, uint8_t(0));
    QCOMPARE(rig.unit.readCount(), 1 + 100);
    QCOMPARE(kxctlLines(capture), 1);
}

// A failed reply read ends every reading command at once: the read's line and
// the command's line, no further reads.
void TestKxCmd::failedReplyReadEndsTheCommand_data()
{
    QTest::addColumn<int>("row");
    for (size_t i = 0; i < readerCases().size(); ++i)
        QTest::newRow(readerCases()[i].name) << int(i);
}

void TestKxCmd::failedReplyReadEndsTheCommand()
{
    QFETCH(int, row);
    const ReaderCase &c = readerCases()[size_t(row)];
    SimRig rig;
    rig.unit.failRequests(1, SimUnit::Direction::In, c.readyPolls);
    LineCapture capture;
    QCOMPARE(c.read(&rig.handle), 1);
    QCOMPARE(rig.unit.readCount(), c.readyPolls); // the failed read is not counted as a reply
    QCOMPARE(kxctlLines(capture), 2);
    QCOMPARE(rig.sleeps.count(), size_t(0));
}

// 100 replies without a new entry: the meter query prints its line, the
// gain-reduction query gives up silently.
void TestKxCmd::meterAndGainReductionGiveUpAfter100Replies_data()
{
    QTest::addColumn<bool>("meter");
    QTest::addColumn<int>("errorLines");
    QTest::newRow("meter") << true << 1;
    QTest::newRow("gain reduction") << false << 0;
}

void TestKxCmd::meterAndGainReductionGiveUpAfter100Replies()
{
    QFETCH(bool, meter);
    QFETCH(int, errorLines);
    SimRig rig;
    rig.unit.scriptReply(readyReply()); // the ready poll
    // A gain-reduction answer for another channel does not count.
    rig.unit.scriptReply({0x61, 0x02, 0x04, 0x62, 0x02, 0x02, 0xB2, 0x03, 0x11, 0x00, 0x00, 0x00});
    for (int i = 0; i < 99; ++i)
        rig.unit.scriptReply(readyReply());
    LineCapture capture;
    kxctl_meter_info_t entries[2] = {};
    unsigned short gain = 0;
    const t_err_t result = meter ? kxctl_get_meter(&rig.handle, entries, 2, nullptr)
                                 : kxctl_get_grmeter(&rig.handle, KXMSG_CH_INPUT, 1, &gain);
    QCOMPARE(result, 1);
    QCOMPARE(rig.unit.readCount(), 1 + 100);
    QCOMPARE(int(rig.sleeps.total()), 500);
    QCOMPARE(kxctlLines(capture), errorLines);
}

QTEST_GUILESS_MAIN(TestKxCmd)
#include "tst_kxcmd.moc"

void TestKxCmd::shortReplyNeverRevivesAnEarlierOne_data()
{
    QTest::addColumn<int>("row");
    for (size_t i = 0; i < staleCases().size(); ++i)
        QTest::newRow(staleCases()[i].name) << int(i);
}

// A loop reads a long reply (debug text whose bytes, taken from the fourth
// on, look like an answer), then a busy reply of three bytes without an end
// item, then the real answer. The busy reply must end where the unit stopped
// sending: read on into the long one's bytes, it would yield the phantom.
void TestKxCmd::shortReplyNeverRevivesAnEarlierOne()
{
    QFETCH(int, row);
    const StaleCase &c = staleCases()[size_t(row)];
    SimRig rig;
    rig.unit.modify([](SimUnitState &s) {
        s.hz = 96000;
        for (int i = 0; i < 22; ++i)
            s.meter[i] = uint16_t(1000 + i);
    });
    rig.unit.setEndItems(false);
    for (int poll = 0; poll < c.readyPolls; ++poll)
        rig.unit.scriptReply(readyReply());
    Bytes debug(KXMSG_MAX_LENGTH, 0); // one debug item of 61 bytes fills the reply
    debug[0] = ITEM_DEBUGPRINT;
    debug[1] = KXMSG_TYPE_U8_ARRAY;
    debug[2] = 61;
    std::copy(c.phantom.begin(), c.phantom.end(), debug.begin() + 3);
    rig.unit.scriptReply(debug);
    rig.unit.setBusyReads(1); // the unit's first own reply: ready 0, nothing else
    LineCapture capture;
    StdoutCapture out; // the debug text the firmware loop prints
    const t_err_t result = c.command(&rig.handle);
    out.text();
    QCOMPARE(result, 0);
    QVERIFY(c.check(rig.unit.state()));
    const std::vector<SimRequest> requests = rig.unit.requests();
    const auto busy = std::find_if(requests.begin(), requests.end(), [](const SimRequest &r) {
        return r.in && r.bytes == Bytes{ITEM_READY, KXMSG_TYPE_U8, 0};
    });
    QVERIFY(busy != requests.end()); // the short reply did come, after the long one
}
