// Firmware transfer and checksum against the simulated unit.
#include "kxctl.h"
#include "linecapture.h"
#include "simrig.h"

#include <QtTest>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes image(size_t size)
{
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = uint8_t(i * 7 + 3);
    return bytes;
}

uint32_t sum(const Bytes &bytes, uint32_t seed)
{
    return std::accumulate(bytes.begin(), bytes.end(), seed);
}

size_t sleepsOf(const SleepRecorder &recorder, uint32_t ms)
{
    const auto all = recorder.sleeps();
    return size_t(std::count(all.begin(), all.end(), ms));
}

using Transfer = t_err_t (*)(kxctl_t *, const uint8_t *, uint32_t, uint32_t *);

} // namespace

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
};

void TestKxFw::windows_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("room");
    QTest::addColumn<std::vector<int>>("items");   // data item ids in order
    QTest::addColumn<std::vector<int>>("lengths"); // their payload lengths
    QTest::addColumn<int>("statusQueries");
    QTest::newRow("100 bytes, room 200") << 100 << 200 << std::vector<int>{37, 38} << std::vector<int>{61, 39} << 2;
    QTest::newRow("room 61: one short item per window")
        << 150 << 61 << std::vector<int>{38, 38, 38} << std::vector<int>{61, 61, 28} << 4;
    QTest::newRow("room 62: a full item and a 1-byte end")
        << 124 << 62 << std::vector<int>{37, 38, 37, 38} << std::vector<int>{61, 1, 61, 1} << 3;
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
    QCOMPARE(kxctl_fwupdate(&rig.handle, bytes.data(), uint32_t(size), &progress), 0);
    const SimUnitState state = rig.unit.state();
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
    rig.unit.setFirmwareOffsetSkew(5, 2);
    const Bytes bytes = image(300);
    QCOMPARE(kxctl_fwupdate(&rig.handle, bytes.data(), 300, nullptr), 0);
    QVERIFY(rig.unit.state().fwImage == bytes);
    QCOMPARE(rig.unit.state().fwStatusQueries, 3 + 2);
}

void TestKxFw::noRoomGivesUpAfter2000Retries()
{
    SimRig rig;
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
    for (const SimRequest &r : rig.unit.requests())
        QVERIFY(r.request == 45 || r.request == 46);
}

void TestKxFw::emptyImageGoesStraightToConfirmation()
{
    SimRig rig;
    uint32_t progress = 5;
    QCOMPARE(kxctl_fwupdate(&rig.handle, nullptr, 0, &progress), 0);
    QCOMPARE(rig.unit.state().fwStatusQueries, 1);
    QVERIFY(rig.unit.state().fwDataIds.empty());
    QCOMPARE(progress, 0u);
}

void TestKxFw::checksum()
{
    SimRig rig;
    const Bytes bytes = image(1000);
    QCOMPARE(kxctl_fwupdate(&rig.handle, bytes.data(), 1000, nullptr), 0);
    uint32_t value = 0;
    QCOMPARE(kxctl_get_fw_checksum(&rig.handle, 0, &value), 0);
    QCOMPARE(value, sum(bytes, 0));
    QCOMPARE(kxctl_fx3_get_fw_checksum(&rig.handle, 7, &value), 0);
    QCOMPARE(value, sum(bytes, 7));

    rig.unit.unplug();
    LineCapture capture;
    QCOMPARE(kxctl_get_fw_checksum(&rig.handle, 0, &value), 1);
    QVERIFY(capture.count() > 0);
}

QTEST_GUILESS_MAIN(TestKxFw)
#include "tst_kxfw.moc"
