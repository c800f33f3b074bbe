// Parameter cache, send scheduler and reply decoder of the device front end,
// driven by hand: the worker is cut off, the test plays its part by calling the
// result slots with the replies the unit would give.
#include "devicesignallog.h"
#include "kxctl.h"
#include "kxmsg.h"
#include "linecapture.h"
#include "meterrecords.h"
#include "qkxdevice.h"

#include <QtTest>

#include <functional>
#include <random>
#include <vector>

namespace {

// Turns a hex text into bytes. QByteArray::fromHex skips characters that are not hex digits, so
// the spaces that group the tables' strings do not change the bytes.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// A reply of 64 bytes starting with the given hex items, zeros after them.
QByteArray reply(const char *items)
{
    QByteArray bytes = hex(items);
    // qMax(0, …) turns a negative count into zero, so items longer than 64 bytes are passed whole
    // rather than cut. With "a10201" (3 bytes), 61 zero bytes follow. The "end item stops" row
    // shows that zero bytes end the decoding, so the padding adds no items.
    bytes.append(QByteArray(qMax(0, 64 - bytes.size()), '\0'));
    return bytes;
}

// The reply item the tests give as the unit's ready answer; ready() and complete() both send it.
// readyZeroHoldsSending answers "a10200" instead, which holds sending.
const char *const kReady = "a10201";

// One run as the encoders write it, for expected messages.
QByteArray encoded(const std::function<t_err_t(kxmsg_t *)> &encode)
{
    // Zeroed, and as long as the length handed to kxmsg_init on the next line; only the first
    // msg.position bytes are returned.
    uint8_t bytes[255] = {};
    kxmsg_t msg;
    kxmsg_init(&msg, bytes, 255);
    // A nonzero result gives a marker text in place of the run, so the comparison that uses it
    // fails and prints that text instead of comparing against an empty run.
    if (encode(&msg) != 0)
        return QByteArray("encoding failed");
    // msg.position is how far the encoder wrote, so the result holds exactly the bytes it put.
    return QByteArray(reinterpret_cast<const char *>(bytes), msg.position);
}

// The device with its worker cut off; the test answers in the worker's place.
class Probe
{
public:
    // The unit's reply to a read.
    void answer(const char *items, bool ok = true) { dev.recv_kx_recv_result(ok, reply(items)); }
    // Answers as a successful read that reported ready; the scheduler may send from inside this
    // call, and the log records it.
    void ready() { answer(kReady); }
    // The worker's send result for the message in flight, then the read after
    // it, answered ready.
    void complete(bool ok = true)
    {
        // Reports the message in flight as delivered, or as failed when ok is false. The ready
        // read that follows lets anything still pending go out, so one complete() can log the next
        // message.
        dev.recv_kx_send_result(ok);
        ready();
    }
    // Makes the unit ready with nothing pending, and forgets the log.
    void start()
    {
        // A fresh device has not seen ready, so tests that need it to send at once call this
        // first. Clearing the log drops what the ready answer itself produced, so later
        // comparisons see only the test's own traffic.
        ready();
        log.clear();
    }
    // Completes messages until nothing more goes out; all messages sent.
    QList<QByteArray> drain()
    {
        // Each pass completes the message in flight, and a pass that logs no new message ends the
        // loop. The bound of 1000 passes keeps a scheduler that never goes quiet from hanging the
        // test; the test then fails on the returned list.
        for (int guard = 0; guard < 1000; ++guard) {
            const int before = log.sent().size();
            complete();
            if (log.sent().size() == before)
                break;
        }
        // Everything sent since the log was last cleared, including messages sent before drain()
        // was called.
        return log.sent();
    }

    // Public, so each test calls the device's setters and result slots directly. It is declared
    // before m_cut and log, so it is built first.
    QKxDevice dev;

private:
    // Removing every receiver of these four signals leaves the device talking to nobody. What it
    // asks of the worker shows only in the log, and only the test's calls to the result slots
    // answer it. It returns true only so that it can initialise m_cut.
    static bool cutOffWorker(QKxDevice &d)
    {
        QObject::disconnect(&d, &QKxDevice::sig_kx_send, nullptr, nullptr);
        QObject::disconnect(&d, &QKxDevice::sig_kx_recv, nullptr, nullptr);
        QObject::disconnect(&d, &QKxDevice::sig_deselect, nullptr, nullptr);
        QObject::disconnect(&d, &QKxDevice::sig_is_selected, nullptr, nullptr);
        return true;
    }
    // Members are built in declaration order: dev, then this cut, then log. Any connection the log
    // makes to dev is made after the disconnects, so the disconnects do not remove it.
    bool m_cut = cutOffWorker(dev);

public:
    DeviceSignalLog log{dev};
};

using Setter = std::function<bool(QKxDevice &)>;

// Operations with the message each sends alone.
struct OpCase {
    // The QTest row name. In packingOrder the names are also parsed, by
    // initializeParameterKeepsTheRest.
    const char *name;
    // Calls one device operation. False means the device refused it, as every row of
    // unknownAddressOps expects.
    Setter set;
    // Hex of the message this operation sends when it is the only thing pending; empty where
    // nothing may go out.
    const char *bytes;
};

const std::vector<OpCase> &tableOps()
{
    // Operations on the device's parameter tables. Each row is sent once, and repeating it with
    // the same values sends nothing and asks for no read. Some rows use the same setter on
    // different channel kinds.
    static const std::vector<OpCase> cases = {
        {"fader input 3 at -10 dB",
         [](QKxDevice &d) { return d.set_fader(KXMSG_CH_INPUT, 3, 0xF6); }, "610204 620203 8102f6"},
        {"fader stereo bus right at -inf",
         [](QKxDevice &d) { return d.set_fader(KXMSG_CH_STEREOBUS, 2, LEVEL_MINUS_INFINITY); },
         "610202 620202 810281"},
        {"pan input 20", [](QKxDevice &d) { return d.set_pan(KXMSG_CH_INPUT, 20, 0x10); },
         "610204 620214 820210"},
        {"mute stereo bus left",
         [](QKxDevice &d) { return d.set_mute(KXMSG_CH_STEREOBUS, 1, true); },
         "610202 620201 830201"},
        {"solo input 1", [](QKxDevice &d) { return d.set_solo(KXMSG_CH_INPUT, 1, true); },
         "610204 620201 840201"},
        {"phase input 12", [](QKxDevice &d) { return d.set_phase(KXMSG_CH_INPUT, 12, true); },
         "610204 62020c 850201"},
        {"EQ input 5 low-mid band",
         [](QKxDevice &d) {
             return d.set_eq(KXMSG_CH_INPUT, 5, 1, KXMSG_EQ_BAND_LOWMID, 12, 40, 3);
         },
         "610204 620205 510202 52020c 530228 540203 550201"},
        {"compressor input 2",
         [](QKxDevice &d) {
             return d.set_comp(KXMSG_CH_INPUT, 2, 1, 0xEC, 255, 10, 50, 6,
                               KXMSG_CH_TYPE_STEREO_EVEN);
         },
         "610204 620202 9102ec 9202ff 93020a 940232 950206 960203 970201"},
        {"send input 7 to aux 3",
         [](QKxDevice &d) {
             return d.set_send_ch(KXMSG_CH_INPUT, 7, KXMSG_CH_AUX, 3, KXMSG_SEND_POS_POST, -6);
         },
         "610204 620207 4101 610205 620203 4201 440203 4502fa 4601"},
        {"send stereo bus to aux 1",
         [](QKxDevice &d) {
             return d.set_send_ch(KXMSG_CH_STEREOBUS, 1, KXMSG_CH_AUX, 1, KXMSG_SEND_POS_PRE, 0);
         },
         "610202 620201 4101 610205 620201 4201 440202 450200 4601"},
        {"playback 5 to line out 7",
         [](QKxDevice &d) { return d.set_assign_ch(KXMSG_CH_PLAYBACK, 5, KXMSG_CH_LINEOUT, 7); },
         "610203 620205 4101 610201 620207 4201 4301"},
    };
    return cases;
}

const std::vector<OpCase> &alwaysSentOps()
{
    // Operations sent every time they are called, even with unchanged values. Each setter sits in
    // a comma expression that drops whatever it returns and yields true, so every row fits Setter.
    static const std::vector<OpCase> cases = {
        {"save into the unit", [](QKxDevice &d) { return d.set_config_save(), true; }, "a201"},
        {"clock source",
         [](QKxDevice &d) { return d.set_clocksource(KXMSG_CLOCKSOURCE_COAXIAL), true; }, "190203"},
        {"coaxial format", [](QKxDevice &d) { return d.set_aescbit(KXMSG_AESCBIT_AESEBU), true; },
         "860202"},
        {"optical 4x", [](QKxDevice &d) { return d.set_adat_x4mode(true), true; }, "870201"},
        {"digital input",
         [](QKxDevice &d) { return d.set_digital_in_type(KXMSG_DIGITAL_TYPE_OPTICAL), true; },
         "880202"},
        {"mic-preamp mode",
         [](QKxDevice &d) { return d.set_micpre_mode(KXMSG_MICPRE_MODE_DIGITAL), true; }, "8a0202"},
        {"sample rate 96 kHz", [](QKxDevice &d) { return d.set_hz(96000), true; }, "170400770100"},
        {"reverb", [](QKxDevice &d) { return d.set_reverb(KXMSG_REVERB_PLATE, 100, 50, 30), true; },
         "d10205 d20264 d30232 d4021e d501"},
        {"return", [](QKxDevice &d) { return d.set_return(true, -10), true; }, "4702f6 480201"},
        {"stereo-bus send", [](QKxDevice &d) { return d.set_send_stereobus(true), true; },
         "490201"},
        {"true bypass", [](QKxDevice &d) { return d.set_truebypass(true), true; }, "4a0201"},
        {"version request", [](QKxDevice &d) { return d.request_version(), true; }, "3101"},
        {"rate request", [](QKxDevice &d) { return d.request_hz(), true; }, "1801"},
        {"clock-source request", [](QKxDevice &d) { return d.request_clocksource(), true; },
         "1a01"},
        {"clock-lock request", [](QKxDevice &d) { return d.request_clocklock(), true; }, "1b01"},
        {"mode request", [](QKxDevice &d) { return d.request_dspmode(), true; }, "c101"},
        {"format request", [](QKxDevice &d) { return d.request_aescbit(), true; }, "c201"},
        {"optical 4x request", [](QKxDevice &d) { return d.request_adat_x4mode(), true; }, "c301"},
        {"meter request", [](QKxDevice &d) { return d.request_meter(), true; }, "7101"},
        {"gain-reduction request",
         [](QKxDevice &d) { return d.request_grmeter(KXMSG_CH_INPUT, 7), true; },
         "610204 620207 b101"},
    };
    return cases;
}

// Table operations on addresses their tables do not hold.
const std::vector<OpCase> &unknownAddressOps()
{
    // Every row must make its setter return false and send nothing, whether or not the unit is
    // ready. "input 0" and "input 21" set against tableOps' input 20 show the input table accepts
    // channels 1 to 20 only.
    static const std::vector<OpCase> cases = {
        {"fader input 21", [](QKxDevice &d) { return d.set_fader(KXMSG_CH_INPUT, 21, 0); }, ""},
        {"fader input 0", [](QKxDevice &d) { return d.set_fader(KXMSG_CH_INPUT, 0, 0); }, ""},
        {"fader stereo bus 3", [](QKxDevice &d) { return d.set_fader(KXMSG_CH_STEREOBUS, 3, 0); },
         ""},
        {"fader line out", [](QKxDevice &d) { return d.set_fader(KXMSG_CH_LINEOUT, 1, 0); }, ""},
        {"pan stereo bus", [](QKxDevice &d) { return d.set_pan(KXMSG_CH_STEREOBUS, 1, 0); }, ""},
        {"mute stereo bus 0", [](QKxDevice &d) { return d.set_mute(KXMSG_CH_STEREOBUS, 0, true); },
         ""},
        {"solo stereo bus", [](QKxDevice &d) { return d.set_solo(KXMSG_CH_STEREOBUS, 1, true); },
         ""},
        {"phase input 21", [](QKxDevice &d) { return d.set_phase(KXMSG_CH_INPUT, 21, true); }, ""},
        {"send from stereo bus 2",
         [](QKxDevice &d) {
             return d.set_send_ch(KXMSG_CH_STEREOBUS, 2, KXMSG_CH_AUX, 1, KXMSG_SEND_POS_PRE, 0);
         },
         ""},
        {"send to aux 5",
         [](QKxDevice &d) {
             return d.set_send_ch(KXMSG_CH_INPUT, 1, KXMSG_CH_AUX, 5, KXMSG_SEND_POS_PRE, 0);
         },
         ""},
        {"send to a line out",
         [](QKxDevice &d) {
             return d.set_send_ch(KXMSG_CH_INPUT, 1, KXMSG_CH_LINEOUT, 1, KXMSG_SEND_POS_PRE, 0);
         },
         ""},
        {"EQ band 5",
         [](QKxDevice &d) {
             return d.set_eq(KXMSG_CH_INPUT, 1, 1, kxmsg_data_eq_band_t(5), 0, 0, 0);
         },
         ""},
        {"EQ band 0",
         [](QKxDevice &d) {
             return d.set_eq(KXMSG_CH_INPUT, 1, 1, kxmsg_data_eq_band_t(0), 0, 0, 0);
         },
         ""},
        {"EQ stereo bus",
         [](QKxDevice &d) {
             return d.set_eq(KXMSG_CH_STEREOBUS, 1, 1, KXMSG_EQ_BAND_LOW, 0, 0, 0);
         },
         ""},
        {"compressor stereo bus",
         [](QKxDevice &d) {
             return d.set_comp(KXMSG_CH_STEREOBUS, 1, 1, 0, 0, 0, 0, 0, KXMSG_CH_TYPE_MONO);
         },
         ""},
        {"assign to line out 21",
         [](QKxDevice &d) { return d.set_assign_ch(KXMSG_CH_INPUT, 1, KXMSG_CH_LINEOUT, 21); }, ""},
        {"assign to an input",
         [](QKxDevice &d) { return d.set_assign_ch(KXMSG_CH_INPUT, 1, KXMSG_CH_INPUT, 1); }, ""},
    };
    return cases;
}

// One pending item per packing step (and several rows of the tables), in the
// order they must leave.
const std::vector<OpCase> &packingOrder()
{
    // The names are packing steps. Rows that share a step number, marked by a space as the third
    // character, are several table rows of one step. initializeParameterKeepsTheRest parses these
    // names, so they must keep this form.
    static const std::vector<OpCase> cases = {
        {"1", [](QKxDevice &d) { return d.request_version(), true; }, "3101"},
        {"2", [](QKxDevice &d) { return d.request_hz(), true; }, "1801"},
        {"3", [](QKxDevice &d) { return d.request_clocksource(), true; }, "1a01"},
        {"4", [](QKxDevice &d) { return d.request_clocklock(), true; }, "1b01"},
        {"5", [](QKxDevice &d) { return d.request_meter(), true; }, "7101"},
        {"6", [](QKxDevice &d) { return d.request_grmeter(KXMSG_CH_INPUT, 3), true; },
         "610204 620203 b101"},
        {"7", [](QKxDevice &d) { return d.request_dspmode(), true; }, "c101"},
        {"8", [](QKxDevice &d) { return d.request_aescbit(), true; }, "c201"},
        {"9", [](QKxDevice &d) { return d.request_adat_x4mode(), true; }, "c301"},
        {"10", [](QKxDevice &d) { return d.set_config_save(), true; }, "a201"},
        {"11", [](QKxDevice &d) { return d.set_clocksource(KXMSG_CLOCKSOURCE_OPTICAL), true; },
         "190204"},
        {"12", [](QKxDevice &d) { return d.set_aescbit(KXMSG_AESCBIT_SPDIF), true; }, "860201"},
        {"13", [](QKxDevice &d) { return d.set_adat_x4mode(false), true; }, "870200"},
        {"14", [](QKxDevice &d) { return d.set_digital_in_type(KXMSG_DIGITAL_TYPE_COAXIAL), true; },
         "880201"},
        {"15", [](QKxDevice &d) { return d.set_micpre_mode(KXMSG_MICPRE_MODE_ANALOG), true; },
         "8a0201"},
        {"16", [](QKxDevice &d) { return d.set_hz(44100), true; }, "170444ac0000"},
        {"17 out 1",
         [](QKxDevice &d) { return d.set_assign_ch(KXMSG_CH_INPUT, 2, KXMSG_CH_LINEOUT, 1); },
         "610204 620202 4101 610201 620201 4201 4301"},
        {"17 out 20",
         [](QKxDevice &d) { return d.set_assign_ch(KXMSG_CH_SOLO, 1, KXMSG_CH_LINEOUT, 20); },
         "610206 620201 4101 610201 620214 4201 4301"},
        {"18 in 1 aux 4",
         [](QKxDevice &d) {
             return d.set_send_ch(KXMSG_CH_INPUT, 1, KXMSG_CH_AUX, 4, KXMSG_SEND_POS_PRE, 1);
         },
         "610204 620201 4101 610205 620204 4201 440202 450201 4601"},
        {"18 in 20 aux 1",
         [](QKxDevice &d) {
             return d.set_send_ch(KXMSG_CH_INPUT, 20, KXMSG_CH_AUX, 1, KXMSG_SEND_POS_OFF, 2);
         },
         "610204 620214 4101 610205 620201 4201 440201 450202 4601"},
        {"18 stereo aux 2",
         [](QKxDevice &d) {
             return d.set_send_ch(KXMSG_CH_STEREOBUS, 1, KXMSG_CH_AUX, 2, KXMSG_SEND_POS_POST, 3);
         },
         "610202 620201 4101 610205 620202 4201 440203 450203 4601"},
        {"19 in 1 band 4",
         [](QKxDevice &d) { return d.set_eq(KXMSG_CH_INPUT, 1, 0, KXMSG_EQ_BAND_HIGH, 1, 2, 255); },
         "610204 620201 510204 520201 530202 5402ff 550200"},
        {"19 in 2 band 1",
         [](QKxDevice &d) { return d.set_eq(KXMSG_CH_INPUT, 2, 1, KXMSG_EQ_BAND_LOW, 3, 4, 255); },
         "610204 620202 510201 520203 530204 5402ff 550201"},
        {"20 in 1",
         [](QKxDevice &d) {
             return d.set_comp(KXMSG_CH_INPUT, 1, 1, 0xF6, 20, 1, 2, 3, KXMSG_CH_TYPE_MONO);
         },
         "610204 620201 9102f6 920214 930201 940202 950203 960201 970201"},
        {"20 in 20",
         [](QKxDevice &d) {
             return d.set_comp(KXMSG_CH_INPUT, 20, 0, 0, 10, 0, 0, 0, KXMSG_CH_TYPE_MONO);
         },
         "610204 620214 910200 92020a 930200 940200 950200 960201 970200"},
        {"21", [](QKxDevice &d) { return d.set_reverb(KXMSG_REVERB_HALL, 1, 2, 3), true; },
         "d10201 d20201 d30202 d40203 d501"},
        {"22", [](QKxDevice &d) { return d.set_return(false, LEVEL_MINUS_INFINITY), true; },
         "470281 480200"},
        {"23", [](QKxDevice &d) { return d.set_send_stereobus(false), true; }, "490200"},
        {"24", [](QKxDevice &d) { return d.set_truebypass(false), true; }, "4a0200"},
        {"25 in 1", [](QKxDevice &d) { return d.set_fader(KXMSG_CH_INPUT, 1, 1); },
         "610204 620201 810201"},
        {"25 in 20", [](QKxDevice &d) { return d.set_fader(KXMSG_CH_INPUT, 20, 2); },
         "610204 620214 810202"},
        {"25 left", [](QKxDevice &d) { return d.set_fader(KXMSG_CH_STEREOBUS, 1, 3); },
         "610202 620201 810203"},
        {"25 right", [](QKxDevice &d) { return d.set_fader(KXMSG_CH_STEREOBUS, 2, 4); },
         "610202 620202 810204"},
        {"26", [](QKxDevice &d) { return d.set_pan(KXMSG_CH_INPUT, 9, 0x81); },
         "610204 620209 820281"},
        {"27 in 20", [](QKxDevice &d) { return d.set_mute(KXMSG_CH_INPUT, 20, true); },
         "610204 620214 830201"},
        {"27 right", [](QKxDevice &d) { return d.set_mute(KXMSG_CH_STEREOBUS, 2, true); },
         "610202 620202 830201"},
        {"28", [](QKxDevice &d) { return d.set_solo(KXMSG_CH_INPUT, 4, true); },
         "610204 620204 840201"},
        {"29", [](QKxDevice &d) { return d.set_phase(KXMSG_CH_INPUT, 5, true); },
         "610204 620205 850201"},
    };
    return cases;
}

// One data row per case, named after it; the column is the case's index.
void addRows(const std::vector<OpCase> &cases)
{
    // The only column is the row's index into cases, so the test function fetches the OpCase
    // itself rather than putting a std::function into the data table.
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].name) << int(i);
}

// Concatenates messages so that a sequence can be compared with one expected byte run, whatever
// the message boundaries.
QByteArray joined(const QList<QByteArray> &parts)
{
    QByteArray all;
    for (const QByteArray &p : parts)
        all += p;
    return all;
}

} // namespace

// QtTest runs these slots in the order declared, and each _data function feeds rows to its
// namesake first. Each test builds its own Probe, so no device state passes between tests. The
// static QKxDevice::callLog is set only inside callLogLines.
class TestQKxDevice : public QObject
{
    Q_OBJECT

private slots:
    void tableOperationSendsOnlyChanges_data();
    void tableOperationSendsOnlyChanges();
    void alwaysSentOperations_data();
    void alwaysSentOperations();
    void unknownChannelSendsNothing_data();
    void unknownChannelSendsNothing();
    void packingFollowsTheFixedOrder();
    void packingStopsAtFirstItemThatDoesNotFit();
    void notReadyAsksForOneReadAndMarksAnother();
    void inFlightMarksAnotherSend();
    void sendResultWhileNotReadyAsksForARead();
    void readyItemReleasesBeforeTheRestOfTheReply();
    void secondReadyItemMarksAnotherSend();
    void secondReadyItemWithNothingPendingChangesNothing();
    void grmeterRequestAsksForTheLatestChannel();
    void readyZeroHoldsSending();
    void decoderSignals_data();
    void decoderSignals();
    void decoderChannelContext();
    void decoderContextSpansPiecesNotCalls();
    void damagedReplyStopsAtTheDamage();
    void randomRepliesNeverCrash();
    void failedTransferSignalsInOrder_data();
    void failedTransferSignalsInOrder();
    void failedSendResendsWhatItCarried();
    void failedSendDoesNotReviveForgottenEntries();
    void initializeParameterForgetsTheTables();
    void initializeParameterDropsPendingTableChanges();
    void initializeParameterKeepsTheRest();
    void callLogLines();
    void cachedReads();
};

void TestQKxDevice::tableOperationSendsOnlyChanges_data()
{
    addRows(tableOps());
}

void TestQKxDevice::tableOperationSendsOnlyChanges()
{
    QFETCH(int, index);
    const OpCase &op = tableOps()[index];
    Probe p;
    // Ready first, so the first set goes out at once as a single message.
    p.start();
    QVERIFY(op.set(p.dev));
    QCOMPARE(p.log.sent(), QList<QByteArray>{hex(op.bytes)});
    // Delivers the message and answers ready, leaving nothing in flight; the log is then cleared
    // so the repeat is judged alone.
    p.complete();
    p.log.clear();

    QVERIFY(op.set(p.dev)); // the same values again
    p.complete();
    // An empty log means no message and also no read: an unchanged table value leaves the
    // scheduler untouched.
    QCOMPARE(p.log.lines(), QStringList());
}

void TestQKxDevice::alwaysSentOperations_data()
{
    addRows(alwaysSentOps());
}

void TestQKxDevice::alwaysSentOperations()
{
    QFETCH(int, index);
    const OpCase &op = alwaysSentOps()[index];
    Probe p;
    p.start();
    // The return value is the comma expression's true, so it is not checked.
    op.set(p.dev);
    p.complete();
    op.set(p.dev); // unchanged, sent all the same
    // Two identical messages: the cache that suppresses repeats in tableOperationSendsOnlyChanges
    // does not apply to these operations.
    QCOMPARE(p.log.sent(), (QList<QByteArray>{hex(op.bytes), hex(op.bytes)}));
}

void TestQKxDevice::unknownChannelSendsNothing_data()
{
    addRows(unknownAddressOps());
}

void TestQKxDevice::unknownChannelSendsNothing()
{
    QFETCH(int, index);
    // Checked on an unready device too. There a changed value would ask for a read, so an empty
    // log shows the refusal comes before any scheduling.
    for (bool ready : {false, true}) {
        Probe p;
        if (ready)
            p.start();
        QVERIFY(!unknownAddressOps()[index].set(p.dev));
        QCOMPARE(p.log.lines(), QStringList()); // no message, no read
        // idle() must hold afterwards: the refused call left nothing pending.
        QVERIFY(p.dev.idle());
    }
}

void TestQKxDevice::packingFollowsTheFixedOrder()
{
    LineCapture capture; // the encoders report each run that did not fit
    const std::vector<OpCase> &order = packingOrder();
    Probe p;
    // Set in reverse, so the order that comes out is the scheduler's fixed order, not the order of
    // the calls.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        QVERIFY(it->set(p.dev));
    QCOMPARE(p.log.take(), QStringList{"read"}); // not ready yet: nothing goes out
    p.ready();
    // Every message from the first ready until nothing more goes out.
    const QList<QByteArray> messages = p.drain();

    QByteArray expected;
    for (const OpCase &c : order)
        expected += hex(c.bytes);
    // toHex with spaces makes a mismatch readable in the failure output; the bytes themselves are
    // what is compared.
    QCOMPARE(joined(messages).toHex(' '), expected.toHex(' '));

    // Each message ends on a run boundary, and only because the next run did
    // not fit into the 64 bytes.
    size_t run = 0;
    // Walks the runs greedily, with used counting the whole runs that fit this message's length.
    // If used falls short of the message, a run was split. The next check fails if the following
    // run would still have fit within 64 bytes.
    for (const QByteArray &message : messages) {
        int used = 0;
        while (run < order.size() && used + hex(order[run].bytes).size() <= message.size())
            used += hex(order[run++].bytes).size();
        QCOMPARE(used, message.size());
        QVERIFY(message.size() <= 64);
        if (run < order.size())
            QVERIFY2(used + hex(order[run].bytes).size() > 64,
                     qPrintable("stopped early before " + QString(order[run].name)));
    }
    // Every run was matched to some message, with none left over at the end.
    QCOMPARE(run, order.size());
}

void TestQKxDevice::packingStopsAtFirstItemThatDoesNotFit()
{
    LineCapture capture;
    Probe p;
    p.dev.request_version(); // four flags: 8 bytes
    p.dev.request_hz();
    p.dev.request_clocksource();
    p.dev.request_clocklock();
    p.dev.set_assign_ch(KXMSG_CH_INPUT, 1, KXMSG_CH_LINEOUT, 1);                  // 18 bytes
    p.dev.set_send_ch(KXMSG_CH_INPUT, 1, KXMSG_CH_AUX, 1, KXMSG_SEND_POS_PRE, 0); // 24 bytes
    p.dev.set_eq(KXMSG_CH_INPUT, 1, 1, KXMSG_EQ_BAND_LOW, 12, 0, 255);            // 21 bytes
    p.dev.set_fader(KXMSG_CH_INPUT, 1, 0);                                        // 9 bytes
    // From set_assign_ch on, the first message holds 8 + 18 + 24 = 50 bytes. The band's 21 would
    // make 71, over 64, so packing stops there.
    p.ready();
    QCOMPARE(p.log.sent().size(), 1);
    QCOMPARE(p.log.sent()[0].size(), 50); // the fader would have fitted, but waits behind the band
    p.complete();
    // The second message is the band followed by the fader, built with the encoders themselves
    // rather than from hex.
    const QByteArray second =
        encoded([](kxmsg_t *m) {
            return kxctl_put_eq(m, KXMSG_CH_INPUT, 1, 1, KXMSG_EQ_BAND_LOW, 12, 0, 255);
        }) +
        encoded(
            [](kxmsg_t *m) { return kxctl_put_ch_common_u8(m, KXMSG_CH_INPUT, 1, ITEM_FADER, 0); });
    QCOMPARE(p.log.sent().value(1).toHex(' '), second.toHex(' '));
    QCOMPARE(p.log.sent().size(), 2);
    QCOMPARE(capture.count(), size_t(0)); // a full message is no error
}

void TestQKxDevice::notReadyAsksForOneReadAndMarksAnother()
{
    Probe p;
    // Five changes before any ready: only the first asks for a read, and the others only mark that
    // another read is due once it returns.
    for (int n = 1; n <= 5; ++n)
        QVERIFY(p.dev.set_fader(KXMSG_CH_INPUT, uint8_t(n), 1));
    QCOMPARE(p.log.take(), QStringList{"read"});
    p.answer(""); // a reply without ready: the read asked meanwhile goes now
    QCOMPARE(p.log.take(), QStringList{"read"});
    // Nothing was marked since the last read, so this empty reply asks for none.
    p.answer("");
    QCOMPARE(p.log.take(), QStringList());
    // A new change while not ready asks for a read again.
    p.dev.set_fader(KXMSG_CH_INPUT, 6, 1);
    QCOMPARE(p.log.take(), QStringList{"read"});
    p.ready();
    // One message only: six runs of 9 bytes, 54 in all, under 64.
    QCOMPARE(p.log.sent().size(), 1);
    QCOMPARE(p.log.sent()[0].size(), 6 * 9); // all six in one message
}

void TestQKxDevice::inFlightMarksAnotherSend()
{
    Probe p;
    p.start();
    p.dev.set_fader(KXMSG_CH_INPUT, 1, 1);
    p.dev.set_fader(KXMSG_CH_INPUT, 1, 2); // waits for the unit's next ready
    // The first value goes at once. The second change, made while it is in flight, is followed by
    // a read in the log.
    QCOMPARE(p.log.take(), (QStringList{"send 61 02 04 62 02 01 81 02 01", "read"}));
    p.answer(kReady); // ready again, the send result still out
    QCOMPARE(p.log.take(), QStringList());
    // Only the send result, with ready already seen, lets the newer value go; ready alone did not.
    p.dev.recv_kx_send_result(true);
    QCOMPARE(p.log.take(), QStringList{"send 61 02 04 62 02 01 81 02 02"});
    p.complete();
    // Nothing is left pending, so the last completion asks for nothing.
    QCOMPARE(p.log.take(), QStringList());
}

void TestQKxDevice::sendResultWhileNotReadyAsksForARead()
{
    Probe p;
    p.start();
    p.dev.set_fader(KXMSG_CH_INPUT, 1, 1);
    p.dev.set_fader(KXMSG_CH_INPUT, 1, 2);
    p.answer(kReady);   // ready while the message is out: another send is due
    p.answer("a10200"); // busy again
    // The send result finds the unit busy, so it asks for a read instead of sending; that is the
    // second read in the log.
    p.dev.recv_kx_send_result(true);
    QCOMPARE(p.log.take(), (QStringList{"send 61 02 04 62 02 01 81 02 01", "read", "read"}));
    // The answer to that read lets the waiting value out.
    p.ready();
    QCOMPARE(p.log.take(), QStringList{"send 61 02 04 62 02 01 81 02 02"});
}

void TestQKxDevice::readyItemReleasesBeforeTheRestOfTheReply()
{
    Probe p;
    // Not ready yet, so the change waits; clearing the log drops the read it asked for.
    p.dev.set_fader(KXMSG_CH_INPUT, 3, 0);
    p.log.clear();
    // The send sits between the lines of the items before and after the ready item. The release
    // therefore happens while the reply is being decoded, not once decoding is done.
    p.answer("180480bb0000 a10201 32031001");
    QCOMPARE(p.log.take(),
             (QStringList{"hz 48000", "send 61 02 04 62 02 03 81 02 00", "version 272"}));
}

void TestQKxDevice::secondReadyItemMarksAnotherSend()
{
    Probe p;
    p.dev.set_fader(KXMSG_CH_INPUT, 1, 1);
    p.log.clear();
    // The first ready item sends the waiting change; the second, arriving while it is in flight,
    // marks another send.
    p.answer("a10201 a10201");
    QCOMPARE(p.log.take(), QStringList{"send 61 02 04 62 02 01 81 02 01"});
    p.dev.set_fader(KXMSG_CH_INPUT, 2, 1); // ready, but the message is in flight
    QCOMPARE(p.log.take(), QStringList());
    p.dev.recv_kx_send_result(true); // the second ready lets the next message go
    QCOMPARE(p.log.take(), QStringList{"send 61 02 04 62 02 02 81 02 01"});
}

void TestQKxDevice::secondReadyItemWithNothingPendingChangesNothing()
{
    Probe p;
    // With nothing pending and nothing in flight, the second ready item leaves no send marked and
    // logs nothing.
    p.answer("a10201 a10201");
    QCOMPARE(p.log.take(), QStringList());
    p.dev.set_fader(KXMSG_CH_INPUT, 2, 1); // ready and nothing in flight: goes at once
    QCOMPARE(p.log.take(), QStringList{"send 61 02 04 62 02 02 81 02 01"});
}

void TestQKxDevice::grmeterRequestAsksForTheLatestChannel()
{
    // Before the unit is ready.
    {
        Probe p;
        // Two requests before ready keep only the latest channel, so the one message carries
        // channel 9's request.
        p.dev.request_grmeter(KXMSG_CH_INPUT, 3);
        p.dev.request_grmeter(KXMSG_CH_INPUT, 9);
        p.ready();
        QCOMPARE(p.log.sent(), QList<QByteArray>{hex("610204 620209 b101")});
    }
    // While a message is in flight.
    {
        Probe p;
        p.start();
        // Ready, so channel 3's request goes at once. Channels 5 and 6 wait behind it, and 6
        // replaces 5.
        p.dev.request_grmeter(KXMSG_CH_INPUT, 3);
        p.dev.request_grmeter(KXMSG_CH_INPUT, 5);
        p.dev.request_grmeter(KXMSG_CH_INPUT, 6);
        p.complete();
        // Two completions: the first sends channel 6's request and the second finds nothing more.
        p.complete();
        QCOMPARE(p.log.sent(),
                 (QList<QByteArray>{hex("610204 620203 b101"), hex("610204 620206 b101")}));
    }
}

void TestQKxDevice::readyZeroHoldsSending()
{
    Probe p;
    p.start();
    // After the held ready answer the unit is not taken as ready, so the mute only asks for a
    // read.
    p.answer("a10200");
    p.dev.set_mute(KXMSG_CH_INPUT, 1, true);
    QCOMPARE(p.log.take(), QStringList{"read"});
    p.ready();
    QCOMPARE(p.log.take(), QStringList{"send 61 02 04 62 02 01 83 02 01"});
}

void TestQKxDevice::decoderSignals_data()
{
    // Each row's items form one padded reply. The lines are the log's rendering of the signals the
    // decoder emits, in order, and an empty list means no signal at all.
    QTest::addColumn<QString>("items");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("sample rate") << "180480bb0000" << QStringList{"hz 48000"};
    QTest::newRow("clock source") << "1a0203" << QStringList{"clocksource 3"};
    QTest::newRow("clock lock") << "1b0200 1b0205" << QStringList{"clocklock 0", "clocklock 1"};
    QTest::newRow("mode") << "c10203" << QStringList{"dspmode 3"};
    QTest::newRow("coaxial format") << "c20202" << QStringList{"aescbit 2"};
    QTest::newRow("optical 4x") << "c30207" << QStringList{"adat 1"};
    QTest::newRow("version u16") << "32031001" << QStringList{"version 272"};
    QTest::newRow("version low 16 bits") << "320445230100" << QStringList{"version 9029"};
    QTest::newRow("build") << "33032a00" << QStringList{"build 42"};
    QTest::newRow("name") << "3405074b782d546f7661" << QStringList{"name Kx-Tova"};
    QTest::newRow("name UTF-8") << "340502c3a9" << QStringList{QString::fromUtf8("name \xc3\xa9")};
    QTest::newRow("name not an array") << "340241" << QStringList{"name "};
    QTest::newRow("build date and time")
        << "350503446563 3605023039" << QStringList{"date Dec", "time 09"};
    QTest::newRow("debug text") << "1205026869" << QStringList{"debug hi"};
    QTest::newRow("unknown items ignored") << "630201 1501 150201 3101" << QStringList{};
    QTest::newRow("meter keeps 32 bits") << "720401000100" << QStringList{"meter 0 0 65537"};
    QTest::newRow("array under integer ids")
        << "1805024142 610501ff 720501ff a10501ff" << QStringList{"hz 0", "meter 0 0 0"};
    QTest::newRow("end item stops") << "0000 1a0203" << QStringList{};
}

void TestQKxDevice::decoderSignals()
{
    QFETCH(QString, items);
    QFETCH(QStringList, lines);
    Probe p;
    // toLatin1 suffices because the items are hex digits and spaces; answer() pads them to a
    // 64-byte reply.
    p.answer(items.toLatin1().constData());
    QCOMPARE(p.log.lines(), lines);
}

void TestQKxDevice::decoderChannelContext()
{
    Probe p;
    p.dev.set_mute(KXMSG_CH_INPUT, 2, true);
    p.log.clear();
    // Meter and gain-reduction lines take the channel set by the last address items before them;
    // the first meter comes before any and logs 0 0. The closing ready item releases the mute set
    // earlier, so its send is the last line.
    p.answer("72030100 610204620205 72030040 72030000 610202620201 72030010 b203ff7f a10201");
    QCOMPARE(p.log.take(),
             (QStringList{"meter 0 0 1", "meter 4 5 16384", "meter 4 5 0", "meter 2 1 4096",
                          "gr 2 1 32767", "send 61 02 04 62 02 02 83 02 01"}));
}

void TestQKxDevice::decoderContextSpansPiecesNotCalls()
{
    Probe p;
    // One call with two 64-byte pieces: the address in the first piece still applies to the meter
    // in the second.
    QByteArray twoPieces = reply("610204 620207");
    twoPieces += reply("72030100");
    p.dev.recv_kx_recv_result(true, twoPieces);
    // A new call starts without that address, so its meter logs 0 0.
    p.answer("72030200");
    QCOMPARE(p.log.take(), (QStringList{"meter 4 7 1", "meter 0 0 2"}));
}

void TestQKxDevice::damagedReplyStopsAtTheDamage()
{
    LineCapture capture;
    Probe p;
    p.answer("180480bb0000 0707 1a0203"); // an item of type 7
    QCOMPARE(p.log.take(), QStringList{"hz 48000"});
    // The damage is reported once, and the items after it are not decoded.
    QCOMPARE(capture.count(), size_t(1));

    capture.clear();
    p.dev.recv_kx_recv_result(true, hex("180480bb"));     // short reply, u32 cut off
    p.dev.recv_kx_recv_result(true, hex("340510414243")); // array longer than the reply
    // An empty reply, with nothing to decode.
    p.dev.recv_kx_recv_result(true, QByteArray());
    QCOMPARE(p.log.take(), QStringList());
    // Cut-off and empty replies end quietly: unlike an unknown type, they produce no report.
    QCOMPARE(capture.count(), size_t(0));
}

void TestQKxDevice::randomRepliesNeverCrash()
{
    LineCapture capture;
    Probe p;
    // A fixed seed makes every run feed the same bytes, so a failure can be repeated.
    std::mt19937 random(20261214);
    const uint8_t common[] = {0x00, 0x12, 0x18, 0x1a, 0x32, 0x34, 0x61, 0x62, 0x72, 0xa1, 0xb2};
    for (int n = 0; n < 3000; ++n) {
        // Lengths 0 to 199: empty replies, short ones and replies longer than one 64-byte piece.
        QByteArray bytes(int(random() % 200), '\0');
        // About one byte in three comes from common; the rest are values 0 to 7.
        for (char &b : bytes)
            b = char(random() % 3 == 0 ? common[random() % sizeof common] : random() % 8);
        // Every seventh pass changes a fader on channels 1 to 20, so the scheduler has something
        // to send amid the noise.
        if (n % 7 == 0)
            p.dev.set_fader(KXMSG_CH_INPUT, uint8_t(1 + n % 20), uint8_t(n));
        // About one read in five is reported as failed, which exercises the reset path too.
        p.dev.recv_kx_recv_result(random() % 5 != 0, bytes);
        // Every third pass delivers a send result, whether or not anything is in flight.
        if (n % 3 == 0)
            p.dev.recv_kx_send_result(true);
    }
    // Still working afterwards.
    p.dev.recv_kx_send_result(true);
    // The send result before it and this ready clear whatever the noise left in flight, so the
    // phase change can go out.
    p.ready();
    p.log.clear();
    QVERIFY(p.dev.set_phase(KXMSG_CH_INPUT, 1, true));
    // contains rather than equality, since faders the loop left pending may go out in the same
    // drain.
    QVERIFY(joined(p.drain()).contains(hex("610204 620201 850201")));
}

void TestQKxDevice::failedTransferSignalsInOrder_data()
{
    QTest::addColumn<bool>("send");
    QTest::newRow("failed read") << false;
    QTest::newRow("failed send") << true;
}

void TestQKxDevice::failedTransferSignalsInOrder()
{
    QFETCH(bool, send);
    Probe p;
    // Sets version, build, date and time from a reply so that the reset can be seen; the trailing
    // ready leaves the unit ready.
    p.answer("32031001 33032a00 350503446563 3605023039 a10201");
    QCOMPARE(p.dev.firmwareVersion(), uint16_t(272));
    p.log.clear();
    // In the send case a message must be in flight first; the log is cleared so only what the
    // failure emits is compared.
    if (send) {
        p.dev.set_fader(KXMSG_CH_INPUT, 1, 0);
        p.log.clear();
        p.dev.recv_kx_send_result(false);
    } else {
        // The bytes of a failed read are not looked at.
        p.dev.recv_kx_recv_result(false, reply("72030100 a10201 32030500"));
    }
    // Either failure emits the same five signals in this order, with zero and empty values.
    QCOMPARE(p.log.take(), (QStringList{"version 0", "build 0", "name ", "date ", "time "}));
    // Version and build read zero afterwards, while date and time keep the values the reply gave.
    QCOMPARE(p.dev.firmwareVersion(), uint16_t(0));
    QCOMPARE(p.dev.firmwareBuild(), uint16_t(0));
    QCOMPARE(p.dev.buildDate(), QStringLiteral("Dec")); // kept
    QCOMPARE(p.dev.buildTime(), QStringLiteral("09"));
}

void TestQKxDevice::failedSendResendsWhatItCarried()
{
    // The 9-byte fader message that all three cases expect.
    const QByteArray fader = hex("610204 620203 8102f6");
    {
        Probe p;
        p.start();
        p.dev.set_fader(KXMSG_CH_INPUT, 3, 0xF6);
        p.complete(false); // not delivered; the read after it says ready
        p.complete();
        // Sent twice: the failure restores what the lost message carried.
        QCOMPARE(p.log.sent(), (QList<QByteArray>{fader, fader}));
    }
    // Whatever the message carried goes again, with what came meanwhile.
    {
        Probe p;
        p.start();
        p.dev.set_clocksource(KXMSG_CLOCKSOURCE_COAXIAL);
        p.dev.set_fader(KXMSG_CH_INPUT, 3, 0xF6);
        p.complete(false);
        p.complete();
        // The resend carries the clock source and then the fader, in the fixed order. The fader
        // was set while the first message was out.
        QCOMPARE(p.log.sent(), (QList<QByteArray>{hex("190203"), hex("190203") + fader}));
    }
    // A value changed while the failed message was out: the latest goes, once.
    {
        Probe p;
        p.start();
        p.dev.set_pan(KXMSG_CH_INPUT, 1, 10);
        p.dev.set_pan(KXMSG_CH_INPUT, 1, 20);
        p.complete(false);
        p.complete();
        QCOMPARE(p.log.sent(),
                 (QList<QByteArray>{hex("610204 620201 82020a"), hex("610204 620201 820214")}));
    }
}

void TestQKxDevice::failedSendDoesNotReviveForgottenEntries()
{
    Probe p;
    p.start();
    p.dev.set_clocksource(KXMSG_CLOCKSOURCE_WORDCLOCK);
    // Ready, so the clock source alone goes out at once.
    QCOMPARE(p.log.sent(), QList<QByteArray>{hex("190202")});
    p.dev.set_fader(KXMSG_CH_INPUT, 3, 0xF6); // rides on the next message
    // Delivered; the ready that follows sends the waiting fader.
    p.dev.recv_kx_send_result(true);
    p.ready();
    QCOMPARE(p.log.sent().value(1), hex("610204 620203 8102f6"));
    p.log.clear();

    p.dev.set_clocksource(KXMSG_CLOCKSOURCE_INTERNAL);
    p.dev.set_fader(KXMSG_CH_INPUT, 3, 0xF0);
    QCOMPARE(p.log.sent().size(), 0); // still in flight
    p.dev.recv_kx_send_result(true);
    p.ready();
    // Both changes, made while the fader's message was out, ride together in one message.
    QCOMPARE(p.log.sent(), QList<QByteArray>{hex("190201 610204 620203 8102f0")});
    // Forgets the fader's table entry while that message is still out.
    p.dev.initializeParameter();
    p.complete(false); // the fader was forgotten meanwhile: only the clock source goes again
    p.complete();
    // The resend is the clock source alone, and nothing follows it.
    QCOMPARE(p.log.sent().value(1), hex("190201"));
    QCOMPARE(p.log.sent().size(), 2);
}

void TestQKxDevice::initializeParameterForgetsTheTables()
{
    LineCapture capture; // full messages: the encoders report the run that did not fit
    Probe p;
    p.start();
    for (const OpCase &op : tableOps())
        QVERIFY(op.set(p.dev));
    // Several messages, since the tables' runs together pass 64 bytes: the first seven rows alone
    // make 75.
    const QByteArray first = joined(p.drain());
    p.log.clear();
    // Forgets every cached table value, so the same operations count as changes again.
    p.dev.initializeParameter();
    for (const OpCase &op : tableOps())
        QVERIFY(op.set(p.dev));
    const QByteArray again = joined(p.drain());
    // The same values go out again, in the same bytes and order.
    QCOMPARE(again.toHex(' '), first.toHex(' '));
    QVERIFY(!first.isEmpty());
}

void TestQKxDevice::initializeParameterDropsPendingTableChanges()
{
    Probe p;
    // Not ready, so every change only waits.
    for (const OpCase &op : tableOps())
        QVERIFY(op.set(p.dev));
    p.dev.request_grmeter(KXMSG_CH_INPUT, 2);
    // Drops the waiting table changes and the gain-reduction request together.
    p.dev.initializeParameter();
    p.ready();
    // The ready answer finds nothing to send.
    QCOMPARE(p.log.sent(), QList<QByteArray>());
}

void TestQKxDevice::initializeParameterKeepsTheRest()
{
    LineCapture capture; // full messages: the encoders report the run that did not fit
    // Pending requests and interface settings survive.
    {
        Probe p;
        QByteArray expected;
        for (const OpCase &op : packingOrder()) {
            const QString name = op.name;
            // Skips the gain-reduction request, whose name starts with 6, and every table row. A
            // space as the third character marks steps 17 to 27 that have several rows, and
            // toInt() >= 25 catches 26, 28 and 29. A name like "25 in 1" gives 0 from toInt, so
            // only the space test drops it.
            if (name.startsWith('6') || (name.size() > 2 && name.at(2) == ' ') ||
                name.toInt() >= 25)
                continue; // the tables and the gain-reduction request
            op.set(p.dev);
            expected += hex(op.bytes);
        }
        // Called after the changes are pending and before ready; the requests and interface
        // settings still go out, in the fixed order.
        p.dev.initializeParameter();
        p.ready();
        QCOMPARE(joined(p.drain()).toHex(' '), expected.toHex(' '));
    }
    // So do the ready flag and a send asked for while a message is out.
    {
        Probe p;
        p.start();
        // With the unit ready and nothing out, initializeParameter keeps the ready flag, so the
        // solo goes at once.
        p.dev.initializeParameter();
        p.dev.set_solo(KXMSG_CH_INPUT, 1, true);
        QCOMPARE(p.log.take(), QStringList{"send 61 02 04 62 02 01 84 02 01"});
        p.dev.set_truebypass(true);
        p.answer(kReady); // the message is still out
        // Called again while the message is out and a send is marked.
        p.dev.initializeParameter();
        p.dev.recv_kx_send_result(true);
        QCOMPARE(p.log.take(), (QStringList{"read", "send 4a 02 01"}));
    }
}

namespace {
// Installs a hook on QKxDevice's static callLog for its lifetime and clears it on the way out, so
// other tests run with it unset. The lambda holds the calls pointer, so the list must outlive the
// scope.
struct CallLogScope {
    explicit CallLogScope(QStringList *calls)
    {
        QKxDevice::callLog = [calls](const std::string &c) { *calls << QString::fromStdString(c); };
    }
    ~CallLogScope() { QKxDevice::callLog = nullptr; }
};
} // namespace

void TestQKxDevice::callLogLines()
{
    // Unset before the scope, so no earlier test left a hook behind.
    QVERIFY(!QKxDevice::callLog);
    QStringList calls;
    {
        CallLogScope scope(&calls);
        // Built inside the scope, while the hook is set. It is never made ready, so the setters
        // only queue.
        Probe p;
        p.dev.set_fader(KXMSG_CH_INPUT, 3, 246);
        p.dev.set_return(true, -10);
        p.dev.set_send_ch(KXMSG_CH_STEREOBUS, 1, KXMSG_CH_AUX, 4, KXMSG_SEND_POS_POST, -127);
        p.dev.set_pan(KXMSG_CH_STEREOBUS, 1, 0); // refused, logged all the same
        p.dev.request_grmeter(KXMSG_CH_INPUT, 7);
        p.dev.set_hz(96000);
        p.dev.set_config_save();
        p.dev.set_comp(KXMSG_CH_INPUT, 2, 1, 0xEC, 255, 10, 50, 6, KXMSG_CH_TYPE_STEREO_EVEN);
        p.dev.initializeParameter();
        p.dev.set_mute(KXMSG_CH_INPUT, 1, true);
        p.dev.kx_send();     // not logged
        p.dev.is_selected(); // not logged
    }
    // Arguments are logged as numbers, enum values and bools included. Each call is logged whether
    // or not the device accepts it.
    QCOMPARE(
        calls,
        (QStringList{"set_fader 4 3 246", "set_return 1 -10", "set_send_ch 2 1 5 4 3 -127",
                     "set_pan 2 1 0", "request_grmeter 4 7", "set_hz 96000", "set_config_save",
                     "set_comp 4 2 1 236 255 10 50 6 3", "initializeParameter", "set_mute 4 1 1"}));
}

void TestQKxDevice::cachedReads()
{
    Probe p;
    std::string name = "kept";
    // No name has been read from the unit, so the call fails and leaves its argument as it was.
    QVERIFY(!p.dev.get_product_name(name));
    QCOMPARE(name, std::string("kept"));

    QSignalSpy meterAsked(&p.dev, &QKxDevice::sig_get_meter);
    kxctl_meter_info_t entries[20];
    // Filled with values no real entry has, so untouched entries stand out.
    for (kxctl_meter_info_t &e : entries)
        e = {KXMSG_CH_SOLO, 99, 99};
    unsigned char got = 77;
    // The call returns zero and leaves the count it points to unchanged.
    QCOMPARE(int(p.dev.get_meter(entries, 20, &got)), 0);
    QCOMPARE(int(got), 77);
    // Entries are filled with channel addresses in order: index 15 is input 16 and index 17 is
    // stereo bus 2.
    QCOMPARE(int(entries[15].type), int(KXMSG_CH_INPUT));
    QCOMPARE(int(entries[15].number), 16);
    QCOMPARE(int(entries[17].type), int(KXMSG_CH_STEREOBUS));
    QCOMPARE(int(entries[17].number), 2);
    QCOMPARE(int(entries[18].number), 99); // only 18 entries exist
    // A second call, with null pointers and no room, which counts for the signal check below.
    p.dev.get_meter(nullptr, 0, nullptr);
    QCOMPARE(meterAsked.count(), 1); // asked once, then marked

    QSignalSpy grAsked(&p.dev, &QKxDevice::sig_get_grmeter);
    unsigned short value = 5;
    // The stereo bus has no gain-reduction entry, so the call is refused without asking the
    // worker.
    QVERIFY(!p.dev.get_grmeter(KXMSG_CH_STEREOBUS, 1, &value));
    QCOMPARE(grAsked.count(), 0);
    // Not known yet: the call returns false, zeroes the value and signals one request.
    QVERIFY(!p.dev.get_grmeter(KXMSG_CH_INPUT, 20, &value));
    QCOMPARE(int(value), 0);
    QCOMPARE(grAsked.count(), 1);
    p.dev.get_grmeter(KXMSG_CH_INPUT, 20, nullptr);
    QCOMPARE(grAsked.count(), 1); // asked once, then marked
    QVERIFY(!p.dev.get_grmeter(KXMSG_CH_INPUT, 1, nullptr));
    QCOMPARE(grAsked.count(), 2); // each channel has its own state
    // The signal carries the channel kind and number of the latest request.
    QCOMPARE(grAsked.last(), (QList<QVariant>{int(KXMSG_CH_INPUT), QVariant::fromValue(uchar(1))}));

    QSignalSpy debugAsked(&p.dev, &QKxDevice::sig_get_debugprint);
    std::string text = "kept";
    // No text yet: false each time, the argument kept, and only the first call signals.
    QVERIFY(!p.dev.get_debugprint(text));
    QVERIFY(!p.dev.get_debugprint(text));
    QCOMPARE(text, std::string("kept"));
    QCOMPARE(debugAsked.count(), 1);

    QCOMPARE(p.log.lines(), QStringList()); // none of them goes to the unit
}

// Eight one-byte fields, passed by value.
static_assert(sizeof(SendParameter) == 8, "SendParameter is eight bytes");

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, which is enough for the signal
// connections and QSignalSpy used here.
QTEST_GUILESS_MAIN(TestQKxDevice)
#include "tst_qkxdevice.moc"
