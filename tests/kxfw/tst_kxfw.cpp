// Firmware transfer and checksum against the simulated unit.
#include "kxctl.h"
#include "kxctllines.h"
#include "linecapture.h"
#include "simrig.h"
#include "stdoutcapture.h"

#include <QtTest>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Fills size bytes with i*7+3 cut to 8 bits, so neighbouring bytes differ and a byte written at
// the wrong offset shows up in the image comparison; byte 40, for example, is 283 mod 256 = 27.
Bytes image(size_t size)
{
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = uint8_t(i * 7 + 3);
    return bytes;
}

uint32_t sum(const Bytes &bytes, uint32_t seed)
{
    // The uint32_t seed fixes the accumulator type, so each byte is added as an unsigned value and
    // the total wraps modulo 2^32; the checksum tests expect exactly this byte sum plus seed.
    return std::accumulate(bytes.begin(), bytes.end(), seed);
}

size_t sleepsOf(const SleepRecorder &recorder, uint32_t ms)
{
    // Counts only sleeps of exactly ms milliseconds, so a test can tell the 5, 100 and 1000 ms
    // waits of a transfer apart.
    const auto all = recorder.sleeps();
    return size_t(std::count(all.begin(), all.end(), ms));
}

using Transfer = t_err_t (*)(kxctl_t *, const uint8_t *, uint32_t, uint32_t *);

// Queued with scriptReply for the ready polls named in the tests' comments; queued replies are
// handed to reads in order.
const std::vector<uint8_t> kReady = {0xA1, 0x02, 0x01, 0x00, 0x00};

} // namespace

// Registers the types with Qt's meta-type system so they can be used as QTest data columns and
// fetched with QFETCH.
Q_DECLARE_METATYPE(Transfer)
Q_DECLARE_METATYPE(std::vector<int>)

class TestKxFw : public QObject
{
    Q_OBJECT

private slots:
    void windows_data();
    void windows();
    void offsetMismatchQueriesAgain();
    void noRoomGivesUpAfter2000Retries();
    void normalTransferFailsWhenNeverConfirmed();
    void fx3TransferFailsWhenNeverConfirmed();
    void fx3TransferUsesFx3Requests();
    void emptyImageGoesStraightToConfirmation();
    void checksum();
    void progressLines_data();
    void progressLines();
    void statusDebugTextIsPrinted();
    void noRoomPrintsTimeoutLine();
    void statusGivesUpAfter10000Reads();
    void failedReadEndsTransfer_data();
    void failedReadEndsTransfer();
    void checksumGivesUpSilently_data();
    void checksumGivesUpSilently();
};

void TestKxFw::windows_data()
{
    // Each row gives the image size, the room the unit grants per window, the data items the unit
    // should receive and the number of status queries it should count.
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("room");
    QTest::addColumn<std::vector<int>>("items");   // data item ids in order
    QTest::addColumn<std::vector<int>>("lengths"); // their payload lengths
    QTest::addColumn<int>("statusQueries");
    // Room 200 covers all 100 bytes: one 61-byte item with id 37, then the remaining 39 bytes in
    // id 38, which closes the window; one query for the window plus one at the end gives 2.
    QTest::newRow("100 bytes, room 200")
        << 100 << 200 << std::vector<int>{37, 38} << std::vector<int>{61, 39} << 2;
    // With room 61 each window holds a single item, which is therefore the closing id 38: 61 + 61
    // + 28 = 150 bytes in three windows, so 3 + 1 = 4 queries.
    QTest::newRow("room 61: one short item per window")
        << 150 << 61 << std::vector<int>{38, 38, 38} << std::vector<int>{61, 61, 28} << 4;
    // Room 62 leaves one byte after a full 61-byte item, so each of the two windows is 61 bytes in
    // id 37 plus 1 in id 38, 124 bytes in all and 2 + 1 = 3 queries.
    QTest::newRow("room 62: a full item and a 1-byte end")
        << 124 << 62 << std::vector<int>{37, 38, 37, 38} << std::vector<int>{61, 1, 61, 1} << 3;
    // The image runs out exactly on a 61-byte boundary, so the second full item already carries
    // the closing id 38 and no empty item follows.
    QTest::newRow("122 bytes in a large window: the second 61 end it")
        << 122 << 1000 << std::vector<int>{37, 38} << std::vector<int>{61, 61} << 2;
}

void TestKxFw::windows()
{
    QFETCH(int, size);
    QFETCH(int, room);
    QFETCH(std::vector<int>, items);
    QFETCH(std::vector<int>, lengths);
    QFETCH(int, statusQueries);
    SimRig rig;
    rig.unit.setFirmwareRoom(uint32_t(room));
    const Bytes bytes = image(size_t(size));
    uint32_t progress = 0;
    LineCapture capture;
    // The transfer must succeed without printing; the unit's recorded ids, lengths, size and image
    // are checked afterwards, and progress must end at the full size.
    QCOMPARE(kxctl_fwupdate(&rig.handle, bytes.data(), uint32_t(size), &progress), 0);
    const SimUnitState state = rig.unit.state();
    // The recorded ids are copied into a vector<int> so they compare against the row's column
    // type.
    QCOMPARE(std::vector<int>(state.fwDataIds.begin(), state.fwDataIds.end()), items);
    QCOMPARE(state.fwDataLengths, lengths);
    QCOMPARE(state.fwSize, uint32_t(size));
    QVERIFY(state.fwImage == bytes);
    QCOMPARE(state.fwStatusQueries, statusQueries);
    QCOMPARE(progress, uint32_t(size));
    QCOMPARE(state.ignoredItems, 0); // nothing beyond a granted window
    QCOMPARE(capture.count(), size_t(0));
}

void TestKxFw::offsetMismatchQueriesAgain()
{
    SimRig rig;
    rig.unit.setFirmwareRoom(256);
    // With a skew of 5 on 2 replies, the unit's offset disagrees with the transfer's position
    // twice, and each time the transfer queries again, so the count is the normal 3 (windows of
    // 256 and 44 bytes plus the end) plus 2.
    rig.unit.setFirmwareOffsetSkew(5, 2);
    const Bytes bytes = image(300);
    QCOMPARE(kxctl_fwupdate(&rig.handle, bytes.data(), 300, nullptr), 0);
    QVERIFY(rig.unit.state().fwImage == bytes);
    QCOMPARE(rig.unit.state().fwStatusQueries, 3 + 2);
}

void TestKxFw::noRoomGivesUpAfter2000Retries()
{
    SimRig rig;
    // Room 0 means no window is ever granted: the transfer repeats the status query 2000 times
    // after the first, fails with one printed line, leaves progress at its old value and sends no
    // data.
    rig.unit.setFirmwareRoom(0);
    const Bytes bytes = image(10);
    uint32_t progress = 77;
    LineCapture capture;
    QCOMPARE(kxctl_fwupdate(&rig.handle, bytes.data(), 10, &progress), 1);
    QCOMPARE(rig.unit.state().fwStatusQueries, 2001);
    QCOMPARE(capture.count(), size_t(1));
    QCOMPARE(progress, 77u);
    QVERIFY(rig.unit.state().fwImage.empty());
}

void TestKxFw::normalTransferFailsWhenNeverConfirmed()
{
    SimRig rig;
    // Without confirmation the single 100-byte window goes through, but the final check is
    // repeated: 20 further status queries, 20 waits of 1000 ms and 200 of 100 ms in total, then
    // one failure line.
    rig.unit.setFirmwareConfirms(false);
    const Bytes bytes = image(100);
    uint32_t progress = 0;
    LineCapture capture;
    QCOMPARE(kxctl_fwupdate(&rig.handle, bytes.data(), 100, &progress), 1);
    QCOMPARE(rig.unit.state().fwStatusQueries, 1 + 20);
    QCOMPARE(sleepsOf(rig.sleeps, 1000), size_t(20));
    QCOMPARE(sleepsOf(rig.sleeps, 100), size_t(200));
    QCOMPARE(capture.count(), size_t(1));
    QCOMPARE(progress, 61u); // the last position below the size
}

void TestKxFw::fx3TransferFailsWhenNeverConfirmed()
{
    SimRig rig;
    // The FX3 variant gives up sooner, after 10 further queries and 10 waits of 1000 ms.
    rig.unit.setFirmwareConfirms(false);
    const Bytes bytes = image(100);
    LineCapture capture;
    QCOMPARE(kxctl_fx3_fwupdate(&rig.handle, bytes.data(), 100, nullptr), 1);
    QCOMPARE(rig.unit.state().fwStatusQueries, 1 + 10);
    QCOMPARE(sleepsOf(rig.sleeps, 1000), size_t(10));
    QCOMPARE(capture.count(), size_t(1));
}

void TestKxFw::fx3TransferUsesFx3Requests()
{
    SimRig rig;
    rig.unit.setFirmwareRoom(128);
    const Bytes bytes = image(500);
    uint32_t progress = 0;
    QCOMPARE(kxctl_fx3_fwupdate(&rig.handle, bytes.data(), 500, &progress), 0);
    QVERIFY(rig.unit.state().fwImage == bytes);
    QCOMPARE(progress, 500u);
    // Every request the simulated unit recorded must carry one of these two request numbers, so
    // nothing else reaches the unit during an FX3 transfer.
    for (const SimRequest &r : rig.unit.requests())
        QVERIFY(r.request == 45 || r.request == 46);
}

void TestKxFw::emptyImageGoesStraightToConfirmation()
{
    SimRig rig;
    uint32_t progress = 5;
    // A null image of size 0 is accepted: no data item is sent, only the final status query, and
    // progress is reset from 5 to 0.
    QCOMPARE(kxctl_fwupdate(&rig.handle, nullptr, 0, &progress), 0);
    QCOMPARE(rig.unit.state().fwStatusQueries, 1);
    QVERIFY(rig.unit.state().fwDataIds.empty());
    QCOMPARE(progress, 0u);
}

void TestKxFw::checksum()
{
    SimRig rig;
    const Bytes bytes = image(1000);
    // A transfer runs first so the unit holds the 1000-byte image; both checksum variants must
    // then return the plain byte sum plus the seed they were given (0 and 7).
    QCOMPARE(kxctl_fwupdate(&rig.handle, bytes.data(), 1000, nullptr), 0);
    uint32_t value = 0;
    QCOMPARE(kxctl_get_fw_checksum(&rig.handle, 0, &value), 0);
    QCOMPARE(value, sum(bytes, 0));
    QCOMPARE(kxctl_fx3_get_fw_checksum(&rig.handle, 7, &value), 0);
    QCOMPARE(value, sum(bytes, 7));

    // Once the unit is unplugged, the normal checksum call fails and prints at least one line.
    rig.unit.unplug();
    LineCapture capture;
    QCOMPARE(kxctl_get_fw_checksum(&rig.handle, 0, &value), 1);
    QVERIFY(capture.count() > 0);
}

// What a transfer prints on standard output, line by line.
void TestKxFw::progressLines_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("skewedQueries");
    QTest::addColumn<QString>("expected");
    // Each status query prints one "pos = x/size" line before "FWUP OK": two queries for one
    // window, three for two windows at 0, 61 and 100, one for an empty image.
    QTest::newRow("one window") << 100 << 200 << 0 << "pos = 0/100\npos = 100/100\nFWUP OK\n";
    QTest::newRow("two windows") << 100 << 61 << 0
                                 << "pos = 0/100\npos = 61/100\npos = 100/100\nFWUP OK\n";
    // One skewed reply adds an "offset = 5, pos = 0" line and a repeated query at the same
    // position.
    QTest::newRow("offset differs once")
        << 10 << 256 << 1 << "pos = 0/10\noffset = 5, pos = 0\npos = 0/10\npos = 10/10\nFWUP OK\n";
    QTest::newRow("empty image") << 0 << 256 << 0 << "pos = 0/0\nFWUP OK\n";
}

void TestKxFw::progressLines()
{
    QFETCH(int, size);
    QFETCH(int, room);
    QFETCH(int, skewedQueries);
    QFETCH(QString, expected);
    SimRig rig;
    rig.unit.setFirmwareRoom(uint32_t(room));
    rig.unit.setFirmwareOffsetSkew(5, skewedQueries);
    const Bytes bytes = image(size_t(size));
    StdoutCapture out;
    const t_err_t result = kxctl_fwupdate(&rig.handle, bytes.data(), uint32_t(size), nullptr);
    const QString printed = QString::fromStdString(out.text());
    QCOMPARE(result, 0);
    QCOMPARE(printed, expected);
    // With 0 skewed queries no 5 ms sleep is expected at all.
    QCOMPARE(sleepsOf(rig.sleeps, 5), size_t(skewedQueries)); // one per repeated status query
}

// A debug item in a status reply is printed between its two marker lines; the
// status query reads on until room and offset have both arrived.
void TestKxFw::statusDebugTextIsPrinted()
{
    SimRig rig;
    rig.unit.scriptReply(kReady); // ready poll of the start
    rig.unit.scriptReply(kReady); // ready poll of the status query
    // The third read gets this queued status reply with its debug item; the reads after it are
    // answered by the simulated unit, which is how the image still arrives complete.
    rig.unit.scriptReply({0x12, 0x05, 0x02, 'h', 'i', 0x00, 0x00});
    const Bytes bytes = image(10);
    StdoutCapture out;
    const t_err_t result = kxctl_fwupdate(&rig.handle, bytes.data(), 10, nullptr);
    const QString printed = QString::fromStdString(out.text());
    QCOMPARE(result, 0);
    // Only the start of the output is fixed, from the first progress line to the one after the
    // debug block.
    QVERIFY2(printed.startsWith(
                 QStringLiteral("pos = 0/10\n\n\n--debug--\nhi\n---------\npos = 10/10\n")),
             qPrintable(printed));
    QVERIFY(rig.unit.state().fwImage == bytes);
}

// With no room, no offset line; after 2000 retries the time-out line names the
// line of the failed check.
void TestKxFw::noRoomPrintsTimeoutLine()
{
    SimRig rig;
    rig.unit.setFirmwareRoom(0);
    const Bytes bytes = image(10);
    StdoutCapture out;
    const t_err_t result = kxctl_fwupdate(&rig.handle, bytes.data(), 10, nullptr);
    const QString printed = QString::fromStdString(out.text());
    QCOMPARE(result, 1);
    // One "pos = 0/10" line per status query: the first plus 2000 repeats.
    QCOMPARE(printed.count(QStringLiteral("pos = 0/10\n")), 2001);
    QVERIFY(!printed.contains(QStringLiteral("offset =")));
    // The output must end with the time-out line; any positive number is accepted, so the check
    // does not depend on which source line it names.
    QVERIFY2(QRegularExpression(QStringLiteral("\ntimeout line:[1-9][0-9]*\n$"))
                 .match(printed)
                 .hasMatch(),
             qPrintable(printed.right(40)));
}

void TestKxFw::statusGivesUpAfter10000Reads()
{
    SimRig rig;
    // Two ready polls, then 10000 status replies that never complete the status.
    rig.unit.scriptReply(kReady);
    rig.unit.scriptReply(kReady);
    // Room alone never completes the status.
    for (int i = 0; i < 10000; ++i)
        rig.unit.scriptReply({0x23, 0x04, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00});
    const Bytes bytes = image(10);
    LineCapture capture;
    QCOMPARE(kxctl_fwupdate(&rig.handle, bytes.data(), 10, nullptr), 1);
    // Reads stop at 2 + 10000, so the status query gives up after exactly 10000 replies; one
    // library line is printed and no data is sent.
    QCOMPARE(rig.unit.readCount(), 2 + 10000);
    QCOMPARE(kxctlLines(capture), 1);
    QVERIFY(rig.unit.state().fwImage.empty());
}

// A failed read while waiting for the status or the confirmation ends the
// transfer at once with the read's line and the procedure's line.
void TestKxFw::failedReadEndsTransfer_data()
{
    QTest::addColumn<bool>("fx3");
    QTest::addColumn<int>("readsBefore");
    // Reads of a 10-byte transfer: start's ready poll, status query's ready
    // poll, status reply, data's ready poll, confirmation's ready poll, reply.
    QTest::newRow("status reply") << false << 2;
    QTest::newRow("confirmation reply") << false << 5;
    QTest::newRow("FX3 status reply") << true << 2;
    QTest::newRow("FX3 confirmation reply") << true << 5;
}

void TestKxFw::failedReadEndsTransfer()
{
    QFETCH(bool, fx3);
    QFETCH(int, readsBefore);
    SimRig rig;
    // readsBefore picks which read fails, following the read order listed in the data comment.
    rig.unit.failRequests(1, SimUnit::Direction::In, readsBefore);
    const Bytes bytes = image(10);
    LineCapture capture;
    // Both entry points share the Transfer signature, so one test body covers them.
    const Transfer transfer = fx3 ? kxctl_fx3_fwupdate : kxctl_fwupdate;
    QCOMPARE(transfer(&rig.handle, bytes.data(), 10, nullptr), 1);
    // The read count stays at readsBefore, so nothing is read after the failure.
    QCOMPARE(rig.unit.readCount(), readsBefore);
    QCOMPARE(kxctlLines(capture), 2);
    // No 1000 ms or 100 ms waits: a failed read is not retried.
    QCOMPARE(sleepsOf(rig.sleeps, 1000), size_t(0));
    QCOMPARE(sleepsOf(rig.sleeps, 100), size_t(0));
}

// A unit that never answers the checksum: 6000 replies (FX3: 2000), then
// failure without a line.
void TestKxFw::checksumGivesUpSilently_data()
{
    QTest::addColumn<bool>("fx3");
    QTest::addColumn<int>("reads");
    QTest::newRow("normal") << false << 6000;
    QTest::newRow("FX3") << true << 2000;
}

void TestKxFw::checksumGivesUpSilently()
{
    QFETCH(bool, fx3);
    QFETCH(int, reads);
    SimRig rig;
    // Queues one reply for the first read plus one for each read the checksum call is expected to
    // make; none of them is a checksum answer.
    for (int i = 0; i < 1 + reads; ++i)
        rig.unit.scriptReply(kReady);
    uint32_t value = 99;
    LineCapture capture;
    const t_err_t result = fx3 ? kxctl_fx3_get_fw_checksum(&rig.handle, 0, &value)
                               : kxctl_get_fw_checksum(&rig.handle, 0, &value);
    QCOMPARE(result, 1);
    // On failure the output value keeps its old 99 and no line is printed.
    QCOMPARE(value, 99u);
    QCOMPARE(rig.unit.readCount(), 1 + reads);
    QCOMPARE(capture.count(), size_t(0));
}

QTEST_GUILESS_MAIN(TestKxFw)
#include "tst_kxfw.moc"
