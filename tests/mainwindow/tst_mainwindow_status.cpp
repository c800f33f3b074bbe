// The Interface page's status block and the one-second poll: device name,
// firmware version and build, clock source and clock lock as the unit
// reports them; the poll's requests and enabling rules; every reply signal
// of the device reaching its slot.
#include "updateprobe.h"
#include "windowharness.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Compared verbatim with the lock label's style sheet after a non-zero lock report under a
// non-internal clock source, so any change to the window's style text fails clockLock.
const QString kLocked =
    QStringLiteral("QLabel{color : #AAAAFF; font-size: 20px; font-family: Arial}");
// Expected after a zero lock report under WORD; like kLocked, it must match the window's text
// character for character.
const QString kUnlocked =
    QStringLiteral("QLabel{color : red; font-size: 20px; font-family: Arial}");

// The simulated unit's identity; both initTestCase and each init pass it, so every test function
// starts against the same unit.
WindowHarness::Options unitOptions()
{
    WindowHarness::Options options;
    // Shown as major and two-digit minor, 210 as "2.10"; build 39 is padded to four digits,
    // "0039".
    options.unit.version = 210;
    options.unit.build = 39;
    options.unit.productName = "Kx-Tova";
    return options;
}

} // namespace

class TestMainWindowStatus : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowHarness> h;

    // Valid only once initTestCase has created h.
    Ui_MainWindow &ui() { return h->ui(); }
    MainWindow &window() { return h->window(); }

private slots:
    void initTestCase() { h = std::make_unique<WindowHarness>(unitOptions()); }
    // The unit plugged in, noticed and asked for its status once, the view
    // loaded from an empty store.
    void init() { QVERIFY(h->startTestFunction(unitOptions())); }

    // The constructor's own poll reaches the unit; its answers fill the block.
    void nameAndVersionShown()
    {
        // The status replies arrive asynchronously from the unit, so the test polls until the
        // version and build have both landed in the label.
        QVERIFY(DeviceSimHarness::waitFor(
            [this] { return ui().label_IntFirmVersion->text() == QLatin1String("2.10 0039"); }));
        QCOMPARE(ui().label_IntDevice->text(), QStringLiteral("Kx-Tova"));
        QCOMPARE(ui().label_IntClockSource->text(), QStringLiteral("Internal"));
        // The window also keeps the raw numbers, which the probe reads back.
        QCOMPARE(h->probe().firmVer(), uint16_t(210));
        QCOMPARE(h->probe().firmBld(), uint16_t(39));
    }

    // Version splits as version/100 and a two-digit version%100 (1000 gives "10.00", 9 gives
    // "0.09"); build is padded to four digits but not cut (12345 stays whole); a zero in either
    // gives "No Device".
    void firmwareText_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("build");
        QTest::addColumn<QString>("text");
        QTest::newRow("2.10 0039") << 210 << 39 << "2.10 0039";
        QTest::newRow("1.05 0007") << 105 << 7 << "1.05 0007";
        QTest::newRow("10.00 0100") << 1000 << 100 << "10.00 0100";
        QTest::newRow("0.09 1000") << 9 << 1000 << "0.09 1000";
        QTest::newRow("five-digit build") << 210 << 12345 << "2.10 12345";
        QTest::newRow("no build") << 210 << 0 << "No Device";
        QTest::newRow("no version") << 0 << 39 << "No Device";
        QTest::newRow("neither") << 0 << 0 << "No Device";
    }
    void firmwareText()
    {
        QFETCH(int, version);
        QFETCH(int, build);
        QFETCH(QString, text);
        // Version before build, each row overwriting the values the previous row left in the
        // window.
        window().slt_RecvFirmVersion(uint16_t(version));
        window().slt_RecvFirmBuld(uint16_t(build));
        QCOMPARE(ui().label_IntFirmVersion->text(), text);
        // The stored numbers follow the replies even when the label says "No Device".
        QCOMPARE(h->probe().firmVer(), uint16_t(version));
        QCOMPARE(h->probe().firmBld(), uint16_t(build));
    }

    // A build of 0 left from the earlier calls keeps the label at "No Device" until a non-zero
    // build arrives.
    void versionWaitsForTheBuild()
    {
        window().slt_RecvFirmVersion(0);
        window().slt_RecvFirmBuld(0);
        window().slt_RecvFirmVersion(210);
        QCOMPARE(ui().label_IntFirmVersion->text(), QStringLiteral("No Device"));
        window().slt_RecvFirmBuld(39);
        QCOMPARE(ui().label_IntFirmVersion->text(), QStringLiteral("2.10 0039"));
    }

    // The label is rewritten only when a reply differs from the stored value: identical repeats
    // leave the marker, and build 40 replaces it.
    void sameAnswerLeavesTheLabelAlone()
    {
        window().slt_RecvFirmVersion(210);
        window().slt_RecvFirmBuld(39);
        ui().label_IntFirmVersion->setText(QStringLiteral("marker"));
        window().slt_RecvFirmVersion(210);
        window().slt_RecvFirmBuld(39);
        QCOMPARE(ui().label_IntFirmVersion->text(), QStringLiteral("marker"));
        window().slt_RecvFirmBuld(40);
        QCOMPARE(ui().label_IntFirmVersion->text(), QStringLiteral("2.10 0040"));
    }

    // Codes 1 to 4 have names; 0 and anything above 4 fall back to "None".
    void clockSourceText_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "None";
        QTest::newRow("1") << 1 << "Internal";
        QTest::newRow("2") << 2 << "Word";
        QTest::newRow("3") << 3 << "Coaxial";
        QTest::newRow("4") << 4 << "Optical";
        QTest::newRow("5") << 5 << "None";
        QTest::newRow("255") << 255 << "None";
    }
    void clockSourceText()
    {
        QFETCH(int, source);
        QFETCH(QString, text);
        window().slt_RecvClockSource(uint8_t(source));
        QCOMPARE(ui().label_IntClockSource->text(), text);
    }

    void clockLock_data()
    {
        QTest::addColumn<QString>("clockSource");
        QTest::addColumn<int>("locked");
        QTest::addColumn<QString>("text");  // "" : left as it was
        QTest::addColumn<QString>("style"); // "" : left as it was
        // With the internal clock no lock state is shown: text and style stay as seeded.
        QTest::newRow("internal, locked") << "INTERNAL" << 1 << ""
                                          << "";
        QTest::newRow("internal, unlocked") << "INTERNAL" << 0 << ""
                                            << "";
        QTest::newRow("word, locked") << "WORD" << 1 << "Locked" << kLocked;
        QTest::newRow("word, unlocked") << "WORD" << 0 << "Unlocked" << kUnlocked;
        // Any non-zero lock byte counts as locked, not only 1.
        QTest::newRow("coaxial, any non-zero") << "COAXIAL" << 7 << "Locked" << kLocked;
    }
    void clockLock()
    {
        QFETCH(QString, clockSource);
        QFETCH(int, locked);
        QFETCH(QString, text);
        QFETCH(QString, style);
        // The slot branches on the combo's text; the check fails the row if no such item exists,
        // instead of quietly testing the previous source.
        ui().cB_SampleClockSource->setCurrentText(clockSource);
        QCOMPARE(ui().cB_SampleClockSource->currentText(), clockSource);
        // Marker text and an empty style make an untouched label detectable.
        ui().label_IntDigitalInputStatus->setText(QStringLiteral("marker"));
        ui().label_IntDigitalInputStatus->setStyleSheet(QStringLiteral("QLabel{}"));
        window().slt_RecvDigitalInputStatus(uint8_t(locked));
        QCOMPARE(ui().label_IntDigitalInputStatus->text(),
                 text.isEmpty() ? QStringLiteral("marker") : text);
        QCOMPARE(ui().label_IntDigitalInputStatus->styleSheet(),
                 style.isEmpty() ? QStringLiteral("QLabel{}") : style);
    }

    // An empty name is how a failed transfer is reported: "No Device", and the
    // device selection is dropped so that the presence poll looks again.
    void deviceName()
    {
        QSignalSpy deselects(&dm.device(), &QKxDevice::sig_deselect);
        window().slt_RecvDeviceName(QStringLiteral("Kx-Tova 2"));
        QCOMPARE(ui().label_IntDevice->text(), QStringLiteral("Kx-Tova 2"));
        QCOMPARE(deselects.count(), 0);
        window().slt_RecvDeviceName(QString());
        QCOMPARE(ui().label_IntDevice->text(), QStringLiteral("No Device"));
        QCOMPARE(deselects.count(), 1);
        // The failed name also leaves the update entry off, since no newer version is known here.
        QVERIFY(!ui().actionUpdate->isEnabled());
    }

    // The rate combo is re-enabled only when the probe's waiting flag was set before the tick.
    void secondTickAsksInOrderAndEnables_data()
    {
        QTest::addColumn<bool>("rateWaiting");
        QTest::addColumn<bool>("rateEnabledAfter");
        QTest::newRow("rate combo waiting") << true << true;
        QTest::newRow("rate combo not waiting") << false << false;
    }
    void secondTickAsksInOrderAndEnables()
    {
        QFETCH(bool, rateWaiting);
        QFETCH(bool, rateEnabledAfter);
        // Both combos start disabled so that the tick's enabling can be observed.
        ui().cB_SampleClockSource->setEnabled(false);
        ui().cB_InternalSampleRate->setEnabled(false);
        h->probe().bSampleRateLittleTime() = rateWaiting;
        h->calls().clear();
        // One tick sends five requests, always in this order.
        h->probe().second();
        QCOMPARE(h->calls().lines, QStringList({"request_dspmode", "request_hz", "request_version",
                                                "request_clocklock", "request_clocksource"}));
        QVERIFY(ui().cB_SampleClockSource->isEnabled());
        QCOMPARE(ui().cB_InternalSampleRate->isEnabled(), rateEnabledAfter);
        // The tick clears the waiting flag whether or not it was set.
        QVERIFY(!h->probe().bSampleRateLittleTime());
        // Nothing newer known: the entry stays as it was.
        QVERIFY(!ui().actionUpdate->isEnabled());
    }

    // The Help menu's update entry: enabled by a product name or by the
    // one-second tick once the checker knows a newer version; an empty name
    // is not passed on.
    void updateEntryFollowsTheChecker()
    {
        UpdateSoftware *checker = h->probe().updateSoftware();
        QVERIFY(checker);
        QAction *entry = ui().actionUpdate;
        entry->setEnabled(false);
        // Checker not done: neither the tick nor a product name enables the entry.
        h->probe().second();
        window().slt_RecvDeviceName(QStringLiteral("Kx-Tova"));
        QVERIFY(!entry->isEnabled());

        // Mark the check finished with a newer version known.
        UpdateProbe::setCheckState(*checker, CHECK_STATE_DONE);
        UpdateProbe::setLatestVersions(*checker, QStringLiteral("2.11"), QString());
        // An empty name is not passed on, so it does not enable the entry even now.
        window().slt_RecvDeviceName(QString());
        QVERIFY(!entry->isEnabled());
        window().slt_RecvDeviceName(QStringLiteral("Kx-Tova"));
        QVERIFY(entry->isEnabled());
        entry->setEnabled(false);
        // The tick enables it too, independently of the name slot.
        h->probe().second();
        QVERIFY(entry->isEnabled());

        // The harness outlives this function, so the checker goes back to no newer version and the
        // entry to disabled for the tests after it.
        UpdateProbe::setCheckState(*checker, CHECK_STATE_SOFTWARE);
        UpdateProbe::setLatestVersions(*checker, QString(), QString());
        entry->setEnabled(false);
    }

    // Each of the nine reply signals runs its slot once, inside the emit.
    void replySignalsReachTheirSlots()
    {
        QKxDevice &device = dm.device();
        MainWindowProbe &probe = h->probe();

        // Each effect is checked right after its emit, which holds only while the connections
        // deliver synchronously.
        emit device.sig_recv_productname(QStringLiteral("Kx-Tova X"));
        QCOMPARE(ui().label_IntDevice->text(), QStringLiteral("Kx-Tova X"));
        emit device.sig_recv_version(301);
        emit device.sig_recv_build(5);
        QCOMPARE(ui().label_IntFirmVersion->text(), QStringLiteral("3.01 0005"));
        // WORD selected so that the lock slot writes text instead of leaving the label alone.
        ui().cB_SampleClockSource->setCurrentText(QStringLiteral("WORD"));
        emit device.sig_recv_clocklock(false);
        QCOMPARE(ui().label_IntDigitalInputStatus->text(), QStringLiteral("Unlocked"));
        emit device.sig_recv_clocksource(KXMSG_CLOCKSOURCE_COAXIAL);
        QCOMPARE(ui().label_IntClockSource->text(), QStringLiteral("Coaxial"));
        // Digital mixer puts the settings panel in mode 3, audio interface in mode 1.
        emit device.sig_recv_dspmode(KXMSG_DSPMODE_DIGITAL_MIXER);
        QCOMPARE(probe.settingsPanelMode(), uint8_t(3));
        emit device.sig_recv_dspmode(KXMSG_DSPMODE_AUDIO_INTERFACE);
        QCOMPARE(probe.settingsPanelMode(), uint8_t(1));
        h->calls().clear();
        // Input channel 5 is stored at index 4, and each meter reply asks for the next meter at
        // once.
        emit device.sig_recv_meter(KXMSG_CH_INPUT, 5, 1234);
        QCOMPARE(probe.fromKxMeter()[4], 1234u);
        QCOMPARE(h->calls().lines, QStringList{"request_meter"});
        // The gain-reduction reply for the same channel goes to index 22 of the same array.
        emit device.sig_recv_grmeter(KXMSG_CH_INPUT, 5, 2345);
        QCOMPARE(probe.fromKxMeter()[22], 2345u);

        // The rate slot shows nothing yet to look at: its connection exists.
        MainWindow *w = &window();
        // disconnect returns true only if the connection existed; reconnecting keeps the window
        // whole for later tests.
        QVERIFY(QObject::disconnect(&device, &QKxDevice::sig_recv_hz, w,
                                    &MainWindow::slt_RecvSampleRate));
        QObject::connect(&device, &QKxDevice::sig_recv_hz, w, &MainWindow::slt_RecvSampleRate);
    }

    // A pulled unit: the next transfer fails, reported as version 0, build 0
    // and an empty name.
    void failedTransferShowsNoDevice()
    {
        // Counted with at least one, since further ticks while unplugged may deselect again.
        QSignalSpy deselects(&dm.device(), &QKxDevice::sig_deselect);
        h->unit().unplug();
        // The tick's transfers fail, reported as version 0, build 0 and an empty name.
        h->probe().second();
        QVERIFY(DeviceSimHarness::waitFor(
            [this] { return ui().label_IntDevice->text() == QLatin1String("No Device"); }));
        QCOMPARE(ui().label_IntFirmVersion->text(), QStringLiteral("No Device"));
        QCOMPARE(h->probe().firmVer(), uint16_t(0));
        QCOMPARE(h->probe().firmBld(), uint16_t(0));
        QVERIFY(deselects.count() >= 1);
    }
};

// A plain test main: unlike the settings test, this file has no child-process entry.
QTEST_MAIN(TestMainWindowStatus)
#include "tst_mainwindow_status.moc"
