// Run encoders: exact bytes of every run and the all-or-nothing rule.
#include "kxctl.h"
#include "linecapture.h"

#include <QtTest>

#include <functional>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

QByteArray hex(const uint8_t *begin, const uint8_t *end)
{
    // Space-separated hex, so a failed comparison prints readable bytes.
    return QByteArray(reinterpret_cast<const char *>(begin), int(end - begin)).toHex(' ');
}

QByteArray hex(const Bytes &bytes)
{
    return hex(bytes.data(), bytes.data() + bytes.size());
}
using Encoder = std::function<t_err_t(kxmsg_t *)>;

// One run under test: row name, the run kind passed to kxctl_run_size, the call that encodes it
// and the exact bytes it must write.
struct RunCase {
    const char *name;
    kxctl_run_t run;
    Encoder encode;
    Bytes bytes;
};

const QVector<RunCase> &runCases()
{
    // Built once on first use and shared by the exactBytes, wholeOrNothing and nullMessageFails
    // rows, which all index into it.
    static const QVector<RunCase> cases = {
        {"fader input 3 at 0 dB",
         KXCTL_RUN_CH_COMMON_U8,
         [](kxmsg_t *m) { return kxctl_put_ch_common_u8(m, KXMSG_CH_INPUT, 3, ITEM_FADER, 0); },
         {0x61, 0x02, 0x04, 0x62, 0x02, 0x03, 0x81, 0x02, 0x00}},
        {"fader at -10 dB",
         KXCTL_RUN_CH_COMMON_U8,
         [](kxmsg_t *m) {
             // -10 dB goes in as the two's-complement byte of -10, which shows as F6 in the
             // expected bytes.
             return kxctl_put_ch_common_u8(m, KXMSG_CH_INPUT, 1, ITEM_FADER, uint8_t(int8_t(-10)));
         },
         {0x61, 0x02, 0x04, 0x62, 0x02, 0x01, 0x81, 0x02, 0xF6}},
        {"mute of the stereo bus",
         KXCTL_RUN_CH_COMMON_U8,
         [](kxmsg_t *m) { return kxctl_put_ch_common_u8(m, KXMSG_CH_STEREOBUS, 1, ITEM_MUTE, 1); },
         {0x61, 0x02, 0x02, 0x62, 0x02, 0x01, 0x83, 0x02, 0x01}},
        {"assign playback 5 to line out 7",
         KXCTL_RUN_ASSIGN_CH,
         [](kxmsg_t *m) {
             return kxctl_put_assign_ch(m, KXMSG_CH_PLAYBACK, 5, KXMSG_CH_LINEOUT, 7);
         },
         {0x61, 0x02, 0x03, 0x62, 0x02, 0x05, 0x41, 0x01, 0x61, 0x02, 0x01, 0x62, 0x02, 0x07, 0x42,
          0x01, 0x43, 0x01}},
        {"send input 2 to aux 4 pre at minus infinity",
         KXCTL_RUN_SEND,
         [](kxmsg_t *m) {
             return kxctl_put_send(m, KXMSG_CH_INPUT, 2, KXMSG_CH_AUX, 4, KXMSG_SEND_POS_PRE,
                                   int8_t(LEVEL_MINUS_INFINITY));
         },
         {0x61, 0x02, 0x04, 0x62, 0x02, 0x02, 0x41, 0x01, 0x61, 0x02, 0x05, 0x62,
          0x02, 0x04, 0x42, 0x01, 0x44, 0x02, 0x02, 0x45, 0x02, 0x81, 0x46, 0x01}},
        {"EQ band high-mid",
         KXCTL_RUN_EQ,
         [](kxmsg_t *m) {
             return kxctl_put_eq(m, KXMSG_CH_INPUT, 20, 1, KXMSG_EQ_BAND_HIGHMID, 12, 40, 3);
         },
         {0x61, 0x02, 0x04, 0x62, 0x02, 0x14, 0x51, 0x02, 0x03, 0x52, 0x02,
          0x0C, 0x53, 0x02, 0x28, 0x54, 0x02, 0x03, 0x55, 0x02, 0x01}},
        {"compressor, even channel of a pair",
         KXCTL_RUN_COMP,
         [](kxmsg_t *m) {
             return kxctl_put_comp(m, KXMSG_CH_INPUT, 2, 1, -20, 255, 10, 50, 6,
                                   KXMSG_CH_TYPE_STEREO_EVEN);
         },
         {0x61, 0x02, 0x04, 0x62, 0x02, 0x02, 0x91, 0x02, 0xEC, 0x92, 0x02, 0xFF, 0x93, 0x02,
          0x0A, 0x94, 0x02, 0x32, 0x95, 0x02, 0x06, 0x96, 0x02, 0x03, 0x97, 0x02, 0x01}},
        {"reverb PLATE",
         KXCTL_RUN_REVERB,
         [](kxmsg_t *m) { return kxctl_put_reverb(m, KXMSG_REVERB_PLATE, 250, 100, 0); },
         {0xD1, 0x02, 0x05, 0xD2, 0x02, 0xFA, 0xD3, 0x02, 0x64, 0xD4, 0x02, 0x00, 0xD5, 0x01}},
        {"return writes the level before on",
         KXCTL_RUN_RETURN,
         [](kxmsg_t *m) { return kxctl_put_return(m, 1, -6); },
         {0x47, 0x02, 0xFA, 0x48, 0x02, 0x01}},
        {"gain-reduction request",
         KXCTL_RUN_GRMETER,
         [](kxmsg_t *m) { return kxctl_put_grmeter(m, KXMSG_CH_INPUT, 11); },
         {0x61, 0x02, 0x04, 0x62, 0x02, 0x0B, 0xB1, 0x01}},
    };
    return cases;
}

} // namespace

class TestKxrun : public QObject
{
    Q_OBJECT

private slots:
    void exactBytes_data();
    void exactBytes();
    void sizeOfNoRunIsZero();
    void wholeOrNothing_data();
    void wholeOrNothing();
    void compInTwentyBytesPrintsOneLine();
    void nullMessageFails_data();
    void nullMessageFails();
    void runsFollowEachOther();
};

void TestKxrun::exactBytes_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < runCases().size(); ++i)
        QTest::newRow(runCases()[i].name) << i;
}

void TestKxrun::exactBytes()
{
    QFETCH(int, index);
    const RunCase &run = runCases()[index];
    uint8_t data[64] = {};
    kxmsg_t msg;
    kxmsg_init(&msg, data, 64);
    // Encodes into an empty message and compares only the bytes up to the new position.
    QCOMPARE(run.encode(&msg), 0);
    QCOMPARE(hex(data, data + msg.position), hex(run.bytes));
    // kxctl_run_size must report the same length the encoder writes.
    QCOMPARE(int(kxctl_run_size(run.run)), int(run.bytes.size()));
}

void TestKxrun::sizeOfNoRunIsZero()
{
    // The value after the last run kind has size 0.
    QCOMPARE(int(kxctl_run_size(kxctl_run_t(KXCTL_RUN_GRMETER + 1))), 0);
}

// Every run placed where it fits exactly, and where one byte is missing: the
// first succeeds to the last byte, the second leaves message and position as
// they were, with one error line.
void TestKxrun::wholeOrNothing_data()
{
    exactBytes_data();
}

void TestKxrun::wholeOrNothing()
{
    QFETCH(int, index);
    const RunCase &run = runCases()[index];
    const int size = int(run.bytes.size());
    for (int missing = 0; missing <= 1; ++missing) {
        uint8_t data[64];
        // 0xEE in every byte makes any write by a failing encoder visible.
        std::fill(std::begin(data), std::end(data), 0xEE);
        kxmsg_t msg;
        kxmsg_init(&msg, data, 64);
        // missing 0 leaves exactly the run's size free; missing 1 leaves one byte too few.
        msg.position = uint8_t(64 - size + missing);
        const int start = msg.position;
        LineCapture capture;
        const t_err_t result = run.encode(&msg);
        if (missing == 0) {
            QCOMPARE(result, 0);
            QCOMPARE(int(msg.position), 64);
            QCOMPARE(hex(data + start, data + 64), hex(run.bytes));
            QCOMPARE(capture.count(), size_t(0));
        } else {
            QCOMPARE(result, 1);
            QCOMPARE(int(msg.position), start);
            QCOMPARE(capture.count(), size_t(1));
            // The single error line must start with "kxctl.cpp:".
            QVERIFY(capture.lines()[0].rfind("kxctl.cpp:", 0) == 0);
            // No byte from the start position on may have been written.
            for (int i = start; i < 64; ++i)
                QCOMPARE(int(data[i]), 0xEE);
        }
    }
}

void TestKxrun::compInTwentyBytesPrintsOneLine()
{
    uint8_t data[64] = {};
    kxmsg_t msg;
    kxmsg_init(&msg, data, 64);
    // 20 bytes remain, fewer than the 27 bytes of a compressor run, so the run fails as a whole.
    msg.position = 44;
    LineCapture capture;
    QCOMPARE(kxctl_put_comp(&msg, KXMSG_CH_INPUT, 1, 1, 0, 10, 1, 1, 0, KXMSG_CH_TYPE_MONO), 1);
    QCOMPARE(int(msg.position), 44);
    const auto lines = capture.lines();
    QCOMPARE(int(lines.size()), 1);
    // The whole failure prints a single plain error line, with no code after ERROR.
    QVERIFY2(QRegularExpression("^kxctl\\.cpp:\\d+:ERROR\\n$")
                 .match(QString::fromStdString(lines[0]))
                 .hasMatch(),
             lines[0].c_str());
}

void TestKxrun::nullMessageFails_data()
{
    exactBytes_data();
}

void TestKxrun::nullMessageFails()
{
    QFETCH(int, index);
    // Every encoder must return 1 when given no message.
    QCOMPARE(runCases()[index].encode(nullptr), 1);
}

void TestKxrun::runsFollowEachOther()
{
    uint8_t data[64] = {};
    kxmsg_t msg;
    kxmsg_init(&msg, data, 64);
    int runs = 0;
    // A common u8 run is 9 bytes, as in the fader rows; runs are appended for channels 1, 2, 3 and
    // on until one no longer fits.
    while (kxctl_put_ch_common_u8(&msg, KXMSG_CH_INPUT, uint8_t(runs + 1), ITEM_PAN, 0x7F) == 0)
        ++runs;
    QCOMPARE(runs, 7); // 7 x 9 bytes; the eighth does not fit in the last byte
    QCOMPARE(int(msg.position), 63);
    QCOMPARE(kxmsg_put(&msg, 0, KXMSG_TYPE_END, 0, 0), 0); // dropped silently
    kxmsg_rewind(&msg);
    uint32_t id, type;
    uint64_t value;
    int number = 0;
    // Reads every item back; number keeps the last channel number seen, which must be 7, and each
    // pan value must be 0x7F.
    while (kxmsg_get(&msg, &id, &type, &value, nullptr) == 0) {
        if (id == ITEM_CH_NUM)
            number = int(value);
        if (id == ITEM_PAN)
            QCOMPARE(int(value), 0x7F);
    }
    QCOMPARE(number, 7);
}

QTEST_APPLESS_MAIN(TestKxrun)
#include "tst_kxrun.moc"
