// The simulated unit itself: its replies keep the protocol's rules, and it
// keeps what the panel sends in inspectable form.
#include "kxctl.h"
#include "simrig.h"
#include "usbdevs_backend.h"

#include <QtTest>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

// One decoded item, with the fields filled by kxmsg_get: the item id, its value type, its value,
// and its length. Tests read the length to check that byte-array answers are not empty.
struct Item {
    uint32_t id;
    uint32_t type;
    uint64_t value;
    uint8_t length;
};

// Takes the reply by value and pads that copy with zeros to 64 bytes, so kxmsg_get always parses a
// full buffer whatever length the reply had. Decoding stops at the first nonzero return. The one
// Item is reused, and each push_back stores a copy of its current fields.
std::vector<Item> items(std::vector<uint8_t> bytes)
{
    bytes.resize(64, 0);
    kxmsg_t msg;
    kxmsg_init(&msg, bytes.data(), 64);
    std::vector<Item> out;
    Item item{};
    while (kxmsg_get(&msg, &item.id, &item.type, &item.value, &item.length) == 0)
        out.push_back(item);
    return out;
}

// Sends one message built by fill straight to the unit (no ready poll).
void deliver(SimRig &rig, const std::function<void(kxmsg_t *)> &fill)
{
    // A failed QCOMPARE returns only from this helper, so the calling test goes on after a send
    // that failed.
    uint8_t data[64] = {};
    kxmsg_t msg;
    kxmsg_init(&msg, data, sizeof data);
    fill(&msg);
    QCOMPARE(kxctl_send(&rig.handle, &msg), 0);
}

// Issues the read request (type 0xC0, vendor and device-to-host; request 30) as the panel does. It
// then takes the bytes from the unit's request log instead of from the buffer, so callers see
// exactly what the unit sent and not the rest of the 64 bytes.
std::vector<uint8_t> readReply(SimRig &rig)
{
    uint8_t data[64] = {};
    rig.unit.control(0xC0, 30, data, 64);
    return rig.unit.requests().back().bytes;
}

using Fill = std::function<void(kxmsg_t *)>;
using Check = std::function<bool(const SimUnitState &)>;

// One row of the state test: fill writes the message, and check inspects the unit's kept state
// after delivery.
struct StateCase {
    const char *name;
    Fill fill;
    Check check;
};

// A function-local static, so the table is built once and the _data function and the test index
// the same vector by row.
const std::vector<StateCase> &stateCases()
{
    static const std::vector<StateCase> cases = {
        {"aux send of input 3 to bus 2",
         [](kxmsg_t *m) {
             kxctl_put_send(m, KXMSG_CH_INPUT, 3, KXMSG_CH_AUX, 2, KXMSG_SEND_POS_PRE, -12);
         },
         [](const SimUnitState &s) {
             // Numbers go in 1-based and are kept 0-based: input 3 and bus 2 land at
             // input[2].send[1]. The pre position is kept as point 2, and post as point 3 in the
             // next row.
             return s.input[2].send[1].point == 2 && s.input[2].send[1].level == -12;
         }},
        {"aux send of the stereo bus to bus 4",
         [](kxmsg_t *m) {
             kxctl_put_send(m, KXMSG_CH_STEREOBUS, 1, KXMSG_CH_AUX, 4, KXMSG_SEND_POS_POST, 0);
         },
         [](const SimUnitState &s) {
             return s.stereoBus[0].send[3].point == 3 && s.stereoBus[0].send[3].level == 0;
         }},
        {"reverb", [](kxmsg_t *m) { kxctl_put_reverb(m, KXMSG_REVERB_PLATE, 250, 100, 40); },
         [](const SimUnitState &s) {
             // A plate reverb is kept as type 5, and one reverb item counts as exactly one commit.
             return s.reverb.type == 5 && s.reverb.preDelay == 250 && s.reverb.time == 100 &&
                    s.reverb.diffusion == 40 && s.reverbCommits == 1;
         }},
        {"reverb return", [](kxmsg_t *m) { kxctl_put_return(m, 1, -3); },
         [](const SimUnitState &s) { return s.returnOn == 1 && s.returnLevel == -3; }},
        {"EQ band of input 20",
         [](kxmsg_t *m) {
             // Input 20 is the highest input this table reaches. Input 21 is refused in
             // ignoresAddressesOutOfRange. The high band is kept at eq[3].
             kxctl_put_eq(m, KXMSG_CH_INPUT, 20, 0, KXMSG_EQ_BAND_HIGH, 24, 60, 255);
         },
         [](const SimUnitState &s) {
             return s.input[19].eq[3].gain == 24 && s.input[19].eq[3].q == 255;
         }},
        {"interface settings",
         [](kxmsg_t *m) {
             kxmsg_put(m, ITEM_SET_AESCBIT, KXMSG_TYPE_U8, 2, 0);
             kxmsg_put(m, ITEM_SET_ADAT_X4MODE, KXMSG_TYPE_U8, 1, 0);
             kxmsg_put(m, ITEM_SET_DIGITAL_IN_TYPE, KXMSG_TYPE_U8, 2, 0);
             kxmsg_put(m, ITEM_SET_MICPRE_MODE, KXMSG_TYPE_U8, 2, 0);
             kxmsg_put(m, ITEM_SEND_STEREOBUS, KXMSG_TYPE_U8, 1, 0);
             kxmsg_put(m, ITEM_TRUEBYPASS, KXMSG_TYPE_U8, 1, 0);
             // The rate is sent as a U32 item because 88200 does not fit in 8 bits.
             kxmsg_put(m, ITEM_SET_HZ, KXMSG_TYPE_U32, 88200, 0);
         },
         [](const SimUnitState &s) {
             return s.aesCbit == 2 && s.adatX4Mode == 1 && s.digitalInType == 2 &&
                    s.micpreMode == 2 && s.sendStereoBus == 1 && s.trueBypass == 1 && s.hz == 88200;
         }},
        {"several runs in one message",
         [](kxmsg_t *m) {
             kxctl_put_ch_common_u8(m, KXMSG_CH_INPUT, 1, ITEM_FADER, 0xF6);
             kxctl_put_ch_common_u8(m, KXMSG_CH_INPUT, 2, ITEM_MUTE, 1);
             kxctl_put_assign_ch(m, KXMSG_CH_INPUT, 9, KXMSG_CH_LINEOUT, 1);
         },
         [](const SimUnitState &s) {
             // The fader byte 0xF6 (246) is read back as -10, so the state keeps it as a signed
             // 8-bit value (246 - 256).
             return s.input[0].fader == -10 && s.input[1].mute == 1 &&
                    s.lineOut[0].sourceType == 4 && s.lineOut[0].sourceNumber == 9;
         }},
    };
    return cases;
}

// An answer item as (id, value type).
using Shape = std::vector<std::pair<int, int>>;

// Builds 22 triples of channel, channel number and meter level. These are the 22 meters counted in
// repliesEndWithReadyAndKeepRunsWhole, and the 22 × 10 queued bytes in
// repeatedMeterRequestsAreMerged.
Shape meterAnswerShape()
{
    Shape shape;
    for (int i = 0; i < 22; ++i) {
        shape.push_back({ITEM_CH, KXMSG_TYPE_U8});
        shape.push_back({ITEM_CH_NUM, KXMSG_TYPE_U8});
        shape.push_back({ITEM_METER, KXMSG_TYPE_U16});
    }
    return shape;
}

} // namespace

// Lets QTest::addColumn<Shape> and QFETCH carry a Shape as row data.
Q_DECLARE_METATYPE(Shape)

class TestSimUnit : public QObject
{
    Q_OBJECT

private slots:
    void keepsWhatItIsSent_data();
    void keepsWhatItIsSent();
    void ignoresAddressesOutOfRange();
    void repliesEndWithReadyAndKeepRunsWhole();
    void repliesWithoutEndItemsStopAfterTheirLastItem();
    void answersUnderTheirIdsAndTypes();
    void answerShapes_data();
    void answerShapes();
    void repeatedMeterRequestsAreMerged();
    void queuedAnswerRunFollowsTheQueueWhole();
    void busyRepliesHoldTheAnswers();
    void unpluggedUnitFailsRequests();
    void stalledRequestWaitsForReleaseOrTimesOut();
    void deviceOutlivingItsUnitFailsQuietly();
};

void TestSimUnit::keepsWhatItIsSent_data()
{
    // Each row carries only its index into stateCases(), named after the case; the lambdas stay in
    // the static table.
    QTest::addColumn<int>("row");
    for (size_t i = 0; i < stateCases().size(); ++i)
        QTest::newRow(stateCases()[i].name) << int(i);
}

void TestSimUnit::keepsWhatItIsSent()
{
    QFETCH(int, row);
    // A fresh rig per row, so state kept from one case never shows up in another.
    SimRig rig;
    deliver(rig, stateCases()[size_t(row)].fill);
    QVERIFY(stateCases()[size_t(row)].check(rig.unit.state()));
    // Zero means every item of the case was understood, not just the ones that the check looks at.
    QCOMPARE(rig.unit.state().ignoredItems, 0);
}

void TestSimUnit::ignoresAddressesOutOfRange()
{
    SimRig rig;
    // Each of the three calls addresses something the unit does not keep: input 21, stereo bus 3
    // and line out 21.
    deliver(rig, [](kxmsg_t *m) {
        kxctl_put_ch_common_u8(m, KXMSG_CH_INPUT, 21, ITEM_FADER, 0);
        kxctl_put_ch_common_u8(m, KXMSG_CH_STEREOBUS, 3, ITEM_MUTE, 1);
        kxctl_put_assign_ch(m, KXMSG_CH_INPUT, 1, KXMSG_CH_LINEOUT, 21);
    });
    QCOMPARE(rig.unit.state().ignoredItems, 3);
}

void TestSimUnit::repliesEndWithReadyAndKeepRunsWhole()
{
    SimRig rig;
    deliver(rig, [](kxmsg_t *m) {
        kxmsg_put(m, ITEM_GET_METER, KXMSG_TYPE_FLAG, 0, 0);
        kxmsg_put(m, ITEM_GET_VERSION, KXMSG_TYPE_FLAG, 0, 0);
        kxmsg_put(m, ITEM_GET_HZ, KXMSG_TYPE_FLAG, 0, 0);
        kxctl_put_grmeter(m, KXMSG_CH_INPUT, 4);
    });
    int meters = 0, replies = 0;
    // Drains the queue one reply at a time. The cap of 20 turns a queue that never empties into a
    // failure instead of a hang.
    while (rig.unit.queuedBytes() > 0 && replies < 20) {
        const std::vector<uint8_t> reply = readReply(rig);
        ++replies;
        QVERIFY(reply.size() <= 64);
        const std::vector<Item> got = items(reply);
        QVERIFY(!got.empty());
        QCOMPARE(got.back().id, uint32_t(ITEM_READY));
        // The last item is always ready. Its value 1 marks a reply with content; busy replies
        // carry 0 (see busyRepliesHoldTheAnswers).
        QCOMPARE(got.back().value, uint64_t(1));
        int contexts = 0, values = 0;
        for (const Item &item : got) {
            contexts += item.id == ITEM_CH ? 1 : 0;
            values += (item.id == ITEM_METER || item.id == ITEM_GRMETER) ? 1 : 0;
        }
        QCOMPARE(values, contexts); // every channel context travels with its value
        for (const Item &item : got)
            meters += item.id == ITEM_METER ? 1 : 0;
    }
    QCOMPARE(meters, 22);
    // 220 bytes of meter triples cannot fit in fewer than four 64-byte replies.
    QVERIFY(replies >= 4);
    // Once the queue is empty, a read parses to the ready item alone.
    const std::vector<Item> idle = items(readReply(rig));
    QCOMPARE(int(idle.size()), 1);
    QCOMPARE(idle[0].id, uint32_t(ITEM_READY));
}

void TestSimUnit::repliesWithoutEndItemsStopAfterTheirLastItem()
{
    SimRig rig;
    rig.unit.setEndItems(false);
    deliver(rig, [](kxmsg_t *m) { kxmsg_put(m, ITEM_GET_DSPMODE, KXMSG_TYPE_FLAG, 0, 0); });
    uint8_t data[64];
    // Filling with 0xEE shows which bytes the unit left untouched.
    std::fill(std::begin(data), std::end(data), 0xEE);
    // 6 bytes are two 3-byte U8 items.
    QCOMPARE(rig.unit.control(0xC0, 30, data, 64), 6); // the answer and the ready item
    // Takes 7 bytes, one past the reply, so the check also proves that the byte after the ready
    // item is still 0xEE.
    const std::vector<uint8_t> sent(data, data + 7);
    QCOMPARE(sent, (std::vector<uint8_t>{ITEM_GET_DSPMODE, KXMSG_TYPE_U8, 1, ITEM_READY,
                                         KXMSG_TYPE_U8, 1, 0xEE}));
}

void TestSimUnit::answersUnderTheirIdsAndTypes()
{
    SimRig rig;
    deliver(rig, [](kxmsg_t *m) {
        kxmsg_put(m, ITEM_GET_HZ, KXMSG_TYPE_FLAG, 0, 0);
        kxmsg_put(m, ITEM_GET_CLOCKLOCK, KXMSG_TYPE_FLAG, 0, 0);
        kxmsg_put(m, ITEM_GET_AESCBIT, KXMSG_TYPE_FLAG, 0, 0);
        kxmsg_put(m, ITEM_GET_ADAT_X4MODE, KXMSG_TYPE_FLAG, 0, 0);
        kxmsg_put(m, ITEM_GET_AUTOPOWERSAVE, KXMSG_TYPE_FLAG, 0, 0);
        kxmsg_put(m, ITEM_GET_VERSION, KXMSG_TYPE_FLAG, 0, 0);
    });
    std::vector<Item> all;
    // Four replies are read and merged, since the version answer alone holds five items, three of
    // them byte arrays.
    for (int i = 0; i < 4; ++i)
        for (const Item &item : items(readReply(rig)))
            all.push_back(item);
    // Returns the first item with that id, or an all-zero Item when the id is absent, so a missing
    // answer fails the comparisons that follow.
    auto find = [&](uint32_t id) {
        for (const Item &item : all)
            if (item.id == id)
                return item;
        return Item{0, 0, 0, 0};
    };
    QCOMPARE(find(ITEM_GET_HZ).type, uint32_t(KXMSG_TYPE_U32));
    QCOMPARE(find(ITEM_GET_HZ).value, uint64_t(48000));
    QCOMPARE(find(ITEM_GET_CLOCKLOCK).value, uint64_t(1));
    QCOMPARE(find(ITEM_GET_AESCBIT).value, uint64_t(1));
    // Some answers keep the request's id, as the 4x mode does. Others come back under their own
    // id: the power-save request is answered as ITEM_AUTOPOWERSAVE, and the version request as
    // ITEM_VERSION, ITEM_PRODUCTNAME and ITEM_BUILDTIME.
    QCOMPARE(find(ITEM_GET_ADAT_X4MODE).id, uint32_t(ITEM_GET_ADAT_X4MODE));
    QCOMPARE(find(ITEM_AUTOPOWERSAVE).id, uint32_t(ITEM_AUTOPOWERSAVE));
    QCOMPARE(find(ITEM_VERSION).type, uint32_t(KXMSG_TYPE_U16));
    QCOMPARE(find(ITEM_PRODUCTNAME).type, uint32_t(KXMSG_TYPE_U8_ARRAY));
    QVERIFY(find(ITEM_PRODUCTNAME).length > 0);
    QCOMPARE(find(ITEM_BUILDTIME).type, uint32_t(KXMSG_TYPE_U8_ARRAY));
}

// Every request the unit answers: the ids and value types of its answer, in
// order, over as many replies as it takes (ready items left out).
void TestSimUnit::answerShapes_data()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<Shape>("shape");
    const int u8 = KXMSG_TYPE_U8, u16 = KXMSG_TYPE_U16, u32 = KXMSG_TYPE_U32,
              array = KXMSG_TYPE_U8_ARRAY;
    QTest::newRow("sample rate") << int(ITEM_GET_HZ) << Shape{{ITEM_GET_HZ, u32}};
    QTest::newRow("clock source") << int(ITEM_GET_CLOCKSOURCE) << Shape{{ITEM_GET_CLOCKSOURCE, u8}};
    QTest::newRow("clock lock") << int(ITEM_GET_CLOCKLOCK) << Shape{{ITEM_GET_CLOCKLOCK, u8}};
    QTest::newRow("operating mode") << int(ITEM_GET_DSPMODE) << Shape{{ITEM_GET_DSPMODE, u8}};
    QTest::newRow("coaxial format") << int(ITEM_GET_AESCBIT) << Shape{{ITEM_GET_AESCBIT, u8}};
    QTest::newRow("optical 4x mode")
        << int(ITEM_GET_ADAT_X4MODE) << Shape{{ITEM_GET_ADAT_X4MODE, u8}};
    QTest::newRow("usb speed") << int(ITEM_GET_USB_SPEED) << Shape{{ITEM_GET_USB_SPEED, u8}};
    QTest::newRow("power save") << int(ITEM_GET_AUTOPOWERSAVE) << Shape{{ITEM_AUTOPOWERSAVE, u8}};
    QTest::newRow("version") << int(ITEM_GET_VERSION)
                             << Shape{{ITEM_VERSION, u16},
                                      {ITEM_BUILD, u16},
                                      {ITEM_PRODUCTNAME, array},
                                      {ITEM_BUILDDATE, array},
                                      {ITEM_BUILDTIME, array}};
    QTest::newRow("meters") << int(ITEM_GET_METER) << meterAnswerShape();
    QTest::newRow("gain reduction")
        << int(ITEM_GET_GRMETER) << Shape{{ITEM_CH, u8}, {ITEM_CH_NUM, u8}, {ITEM_GRMETER, u16}};
    QTest::newRow("firmware status")
        << int(ITEM_FW_STATUS) << Shape{{ITEM_FW_ROOM, u32}, {ITEM_FW_OFFSET, u32}};
    QTest::newRow("firmware checksum")
        << int(ITEM_GET_FW_CHECKSUM) << Shape{{ITEM_FW_CHECKSUM, u32}};
}

void TestSimUnit::answerShapes()
{
    QFETCH(int, request);
    QFETCH(Shape, shape);
    SimRig rig;
    deliver(rig, [request](kxmsg_t *m) {
        // A gain reduction request needs a channel address, so it goes through the helper for
        // input 4. The checksum request goes as a U32 item with value 0. Every other request is a
        // bare flag item.
        if (request == ITEM_GET_GRMETER)
            kxctl_put_grmeter(m, KXMSG_CH_INPUT, 4);
        else if (request == ITEM_GET_FW_CHECKSUM)
            kxmsg_put(m, ITEM_GET_FW_CHECKSUM, KXMSG_TYPE_U32, 0, 0);
        else
            kxmsg_put(m, uint8_t(request), KXMSG_TYPE_FLAG, 0, 0);
    });
    Shape got;
    // Gathers the answer over every reply until the queue is empty, dropping ready items, so the
    // order across replies is compared too.
    for (int replies = 0; rig.unit.queuedBytes() > 0 && replies < 20; ++replies)
        for (const Item &item : items(readReply(rig)))
            if (item.id != ITEM_READY)
                got.push_back({int(item.id), int(item.type)});
    QCOMPARE(got, shape);
    QCOMPARE(rig.unit.state().ignoredItems, 0);
}

void TestSimUnit::repeatedMeterRequestsAreMerged()
{
    SimRig rig;
    deliver(rig, [](kxmsg_t *m) {
        kxmsg_put(m, ITEM_GET_METER, KXMSG_TYPE_FLAG, 0, 0);
        kxmsg_put(m, ITEM_GET_METER, KXMSG_TYPE_FLAG, 0, 0);
    });
    deliver(rig, [](kxmsg_t *m) { kxmsg_put(m, ITEM_GET_METER, KXMSG_TYPE_FLAG, 0, 0); });
    // Three meter requests in two messages leave a single answer queued: 22 triples at 10 bytes
    // each, which is 220 bytes.
    QCOMPARE(rig.unit.queuedBytes(), 22 * 10);
}

// A test's own run goes after the meter answers already queued, whole in
// one reply; one longer than a reply holds beside its ready item is refused.
void TestSimUnit::queuedAnswerRunFollowsTheQueueWhole()
{
    SimRig rig;
    deliver(rig, [](kxmsg_t *m) { kxmsg_put(m, ITEM_GET_METER, KXMSG_TYPE_FLAG, 0, 0); });
    uint8_t data[64] = {};
    kxmsg_t msg;
    kxmsg_init(&msg, data, sizeof data);
    kxmsg_put(&msg, ITEM_GET_HZ, KXMSG_TYPE_U32, 96000, 0);
    kxmsg_put(&msg, ITEM_GET_DSPMODE, KXMSG_TYPE_U8, 3, 0);
    // The run's length is msg.position, the bytes that the two puts wrote.
    QVERIFY(rig.unit.queueAnswer(std::vector<uint8_t>(data, data + msg.position)));
    // Refused because 62 bytes plus a 3-byte ready item exceed the 64 that a reply holds.
    QVERIFY(!rig.unit.queueAnswer(std::vector<uint8_t>(62, 0)));
    int meters = 0;
    std::vector<Item> last;
    for (int replies = 0; rig.unit.queuedBytes() > 0 && replies < 20; ++replies) {
        last = items(readReply(rig));
        for (const Item &item : last) {
            if (item.id == ITEM_METER)
                ++meters;
            if (item.id == ITEM_GET_HZ || item.id == ITEM_GET_DSPMODE)
                QCOMPARE(meters, 22); // after every meter answer
        }
    }
    QCOMPARE(rig.unit.queuedBytes(), 0);
    // last holds the final reply only. Finding both items in it shows that the queued run arrived
    // in a single reply.
    const auto has = [&last](uint32_t id, uint64_t value) {
        return std::any_of(last.begin(), last.end(), [id, value](const Item &item) {
            return item.id == id && item.value == value;
        });
    };
    QVERIFY(has(ITEM_GET_HZ, 96000));
    QVERIFY(has(ITEM_GET_DSPMODE, 3));
}

void TestSimUnit::busyRepliesHoldTheAnswers()
{
    SimRig rig;
    // The next two reads report busy while the answer stays queued.
    rig.unit.setBusyReads(2);
    deliver(rig, [](kxmsg_t *m) { kxmsg_put(m, ITEM_GET_DSPMODE, KXMSG_TYPE_FLAG, 0, 0); });
    for (int i = 0; i < 2; ++i) {
        const std::vector<Item> busy = items(readReply(rig));
        QCOMPARE(int(busy.size()), 1);
        QCOMPARE(busy[0].id, uint32_t(ITEM_READY));
        QCOMPARE(busy[0].value, uint64_t(0));
    }
    const std::vector<Item> ready = items(readReply(rig));
    // The third read delivers the held answer followed by its ready item.
    QCOMPARE(int(ready.size()), 2);
    QCOMPARE(ready[0].id, uint32_t(ITEM_GET_DSPMODE));
    QCOMPARE(ready[1].value, uint64_t(1));
}

void TestSimUnit::unpluggedUnitFailsRequests()
{
    SimUnit unit;
    uint8_t data[64] = {};
    // A unit that is not plugged in fails every request with NO_DEVICE, whatever its direction.
    QCOMPARE(unit.control(0xC0, 30, data, 64), USBDEVS_BACKEND_NO_DEVICE);
    unit.plug();
    QCOMPARE(unit.control(0xC0, 30, data, 64), 5); // ready and end items: the bytes sent
    QVERIFY(unit.control(0xC0, 99, data, 64) < 0); // an unknown request stalls
    unit.unplug();
    QCOMPARE(unit.control(0x40, 29, data, 3), USBDEVS_BACKEND_NO_DEVICE);
}

void TestSimUnit::stalledRequestWaitsForReleaseOrTimesOut()
{
    SimUnit unit;
    unit.plug();
    uint8_t data[64] = {};
    // The next request stalls and gives up after 1 ms. Both the caller and the request log see the
    // timeout.
    unit.stallRequests(1, std::chrono::milliseconds(1));
    QCOMPARE(unit.control(0xC0, 30, data, 64), USBDEVS_BACKEND_TIMEOUT);
    QCOMPARE(unit.requests().back().result, USBDEVS_BACKEND_TIMEOUT);

    // A 30 s limit means that only releaseStalled can end this stall within the test.
    unit.stallRequests(1, std::chrono::seconds(30));
    int32_t result = 0;
    // Runs on its own thread because control blocks while stalled. result is read only after join.
    std::thread request([&] { result = unit.control(0xC0, 30, data, 64); });
    QVERIFY(unit.waitStalled(1, std::chrono::seconds(10)));
    unit.unplug(); // ends no stall
    unit.plug();
    // A zero wait still finds the stalled request, so unplugging and plugging again left it in
    // place.
    QVERIFY(unit.waitStalled(1, std::chrono::seconds(0)));
    unit.releaseStalled();
    request.join();
    QCOMPARE(result, 5);                           // went on as usual: the ready and end items
    QCOMPARE(unit.control(0xC0, 30, data, 64), 5); // the next one is not stalled
}

// An open device may outlive its unit: destroying the unit ends a stalled
// request through it, and later ones fail as on an unplugged unit.
void TestSimUnit::deviceOutlivingItsUnitFailsQuietly()
{
    // Held through a unique_ptr so the unit can be destroyed while its gate is still in use.
    auto unit = std::make_unique<SimUnit>();
    unit->plug();
    // The shared gate outlives the unit, as an open device would. The request goes through the
    // gate, not through the unit.
    const std::shared_ptr<SimUnitGate> gate = unit->gate();
    unit->stallRequests(1, std::chrono::seconds(30));
    uint8_t data[64] = {};
    int32_t result = 0;
    std::thread request([&] { result = gate->control(0xC0, 30, data, 64); });
    QVERIFY(unit->waitStalled(1, std::chrono::seconds(10)));
    // Destroying the unit ends the stalled request, which returns NO_DEVICE instead of waiting out
    // the 30 s.
    unit.reset();
    request.join();
    QCOMPARE(result, USBDEVS_BACKEND_NO_DEVICE);
    QCOMPARE(gate->control(0x40, 29, data, 0), USBDEVS_BACKEND_NO_DEVICE);
    gate->deviceClosed(); // nothing left to tell
}

// A main without a GUI, running the test slots in declaration order. The moc include is needed
// because the Q_OBJECT class is declared in this file.
QTEST_GUILESS_MAIN(TestSimUnit)
#include "tst_simunit.moc"
