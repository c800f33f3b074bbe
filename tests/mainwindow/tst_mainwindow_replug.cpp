// A unit unplugged and plugged back, quickly or slowly: it comes back on its
// reset values, so the window must reload and push everything once per replug,
// also when the presence poll never reads it as absent (a cable wiggle or a
// power blip shorter than a tick).
//
// Each function starts from init(): the unit present with the stored values,
// the view reloaded for it, nothing recorded.
#include "windowharness.h"

#include "fader.h"

#include <QtTest>

namespace {

// The panel-set part of the unit's state, one line per channel or setting, so
// that a difference names what the unit lacks. Counters, identity and levels
// are left out: the panel does not set them.
QStringList settingsOf(const SimUnitState &s)
{
    QStringList out;
    const auto channel = [&out](const QString &name, const SimChannel &c) {
        QString line = QStringLiteral("%1 fader %2 pan %3 mute %4 solo %5 phase %6 eq %7")
                           .arg(name)
                           .arg(c.fader)
                           .arg(c.pan)
                           .arg(c.mute)
                           .arg(c.solo)
                           .arg(c.phase)
                           .arg(c.eqOn);
        for (const SimEqBand &band : c.eq)
            line += QStringLiteral(" band %1/%2/%3").arg(band.gain).arg(band.frequency).arg(band.q);
        line += QStringLiteral(" comp %1 %2 %3 %4 %5 %6 %7")
                    .arg(c.comp.on)
                    .arg(c.comp.threshold)
                    .arg(c.comp.ratio)
                    .arg(c.comp.attack)
                    .arg(c.comp.release)
                    .arg(c.comp.gain)
                    .arg(c.comp.linkKind);
        for (const SimSend &send : c.send)
            line += QStringLiteral(" send %1/%2").arg(send.point).arg(send.level);
        out << line;
    };
    for (int i = 0; i < 20; ++i)
        channel(QStringLiteral("input %1").arg(i + 1), s.input[i]);
    for (int i = 0; i < 2; ++i)
        channel(QStringLiteral("bus %1").arg(i + 1), s.stereoBus[i]);
    for (int i = 0; i < 20; ++i)
        out << QStringLiteral("line out %1 from %2/%3")
                   .arg(i + 1)
                   .arg(s.lineOut[i].sourceType)
                   .arg(s.lineOut[i].sourceNumber);
    out << QStringLiteral("reverb %1 %2 %3 %4")
               .arg(s.reverb.type)
               .arg(s.reverb.preDelay)
               .arg(s.reverb.time)
               .arg(s.reverb.diffusion)
        << QStringLiteral("return %1 %2").arg(s.returnOn).arg(s.returnLevel)
        << QStringLiteral("send to bus %1, true bypass %2").arg(s.sendStereoBus).arg(s.trueBypass)
        << QStringLiteral("clock %1, rate %2, output %3").arg(s.clockSource).arg(s.hz).arg(s.aesCbit)
        << QStringLiteral("digital in %1, mic pre %2, adat x4 %3")
               .arg(s.digitalInType)
               .arg(s.micpreMode)
               .arg(s.adatX4Mode);
    return out;
}

// The fader position whose text is text (the stored form of a fader).
int faderPosition(const QString &text)
{
    for (int pos = fader::kTop; pos <= fader::kBottom; ++pos) {
        if (fader::dbText(pos) == text)
            return pos;
    }
    return -1;
}

const QString kPlusThreeDb = QStringLiteral("  3 dB");

} // namespace

class TestMainWindowReplug : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowHarness> h;
    QStringList stored; // what the unit holds with every stored value

    MainWindowProbe &probe() { return h->probe(); }
    // Whole-view loads since the calls were last cleared: each one starts by
    // making the device forget what it sent.
    int reloads() const { return h->calls().lines.count(QStringLiteral("initializeParameter")); }

    // Pulls the unit, which loses its settings, runs gapTicks ticks and plugs
    // it back.
    bool replug(int gapTicks)
    {
        h->unit().unplug();
        h->unit().modify([](SimUnitState &s) { s = SimUnitState(); });
        bool answered = true;
        for (int i = 0; i < gapTicks; ++i)
            answered = probe().tick() && answered;
        h->unit().plug();
        return answered;
    }
    // Ticks until the window has reloaded `count` times in all.
    bool reloaded(int count)
    {
        return probe().tickUntil([&] { return reloads() >= count; }, 30);
    }
    // Waits until the unit holds every stored value. The meters keep the
    // link busy once the ticks run, so this waits on the unit, not on the
    // device going idle.
    bool unitHasStored()
    {
        return h->unitHas([this](const SimUnitState &s) { return settingsOf(s) == stored; });
    }
    // The stored settings the unit lacks, for failure messages.
    QByteArray missing() const
    {
        const QStringList now = settingsOf(h->unit().state());
        QStringList lines;
        for (int i = 0; i < stored.size() && i < now.size(); ++i) {
            if (now[i] != stored[i])
                lines << QStringLiteral("want \"%1\", has \"%2\"").arg(stored[i], now[i]);
        }
        return lines.join(QLatin1Char('\n')).toUtf8();
    }
    // A stretch of running with the unit staying: ticks and status polls.
    bool runAWhile()
    {
        for (int i = 0; i < 12; ++i) {
            if (i % 4 == 0)
                probe().second();
            if (!probe().tick())
                return false;
        }
        return true;
    }

private slots:
    // Stores the values and takes what the unit holds with them, before any
    // tick starts the meters (so that the device can go idle).
    void initTestCase()
    {
        const int position = faderPosition(kPlusThreeDb);
        QVERIFY(position > 0);
        h = std::make_unique<WindowHarness>();
        ChannelControl::selectedCh = QStringLiteral("none");
        dm.notifyTrackFader(QStringLiteral("Track1"), position, kPlusThreeDb);
        dm.notifyTrackMute(QStringLiteral("Track2"), true);
        dm.notifyTrackPhase(QStringLiteral("Track4"), true);
        dm.notifyDigitalOutputFormat(QStringLiteral("AES/EBU"));
        probe().initWindowView(); // the widgets show what is stored
        QVERIFY(DeviceSimHarness::settle(dm.device()));
        const SimUnitState state = h->unit().state();
        QCOMPARE(int(state.input[0].fader), 3);
        QCOMPARE(int(state.input[1].mute), 1);
        QCOMPARE(int(state.input[3].phase), 1);
        QCOMPARE(int(state.aesCbit), int(KXMSG_AESCBIT_AESEBU));
        stored = settingsOf(state);
    }

    // The unit present with every stored value, the view reloaded for it,
    // whatever the function before left; nothing recorded.
    void init()
    {
        h->unit().plug();
        QVERIFY(h->reachPresent());
        QVERIFY(runAWhile()); // a replug left half-noticed ends here
        if (settingsOf(h->unit().state()) != stored) {
            // Everything stored to the unit again, as a reload sends it.
            probe().initWindowView();
            dm.notifySampleClockSource(dm.getSampleClockSource());
            dm.notifyDigitalOutputFormat(dm.getDigitalOutputFormat());
        }
        QVERIFY2(unitHasStored(), missing().constData());
        h->calls().clear();
        h->modals().take();
    }

    // However long the unit was away, it gets every stored value back, and
    // the view is reloaded exactly once for it. Gaps of 0 and 1 ticks are
    // never read as an absence.
    void replugReloadsOnce_data()
    {
        QTest::addColumn<int>("gapTicks");
        QTest::newRow("same tick") << 0;
        QTest::newRow("1 tick") << 1;
        QTest::newRow("2 ticks") << 2;
        QTest::newRow("5 ticks (seen absent)") << 5;
    }
    void replugReloadsOnce()
    {
        QFETCH(int, gapTicks);
        QVERIFY(replug(gapTicks));
        QVERIFY(reloaded(1));
        QVERIFY2(unitHasStored(), missing().constData());
        QCOMPARE(int(h->unit().state().input[0].fader), 3);
        QVERIFY(probe().settingReload());
        QVERIFY(runAWhile());
        QCOMPARE(reloads(), 1);
        QCOMPARE(settingsOf(h->unit().state()), stored);
    }

    // Quick replugs one after the other: one reload each.
    void everyQuickReplugReloads()
    {
        for (int n = 1; n <= 3; ++n) {
            QVERIFY(replug(0));
            QVERIFY(reloaded(n));
            QVERIFY2(unitHasStored(), missing().constData());
            QVERIFY(runAWhile());
            QCOMPARE(reloads(), n);
        }
        QCOMPARE(h->modals().count(), 0); // never seen absent: no warning
    }

    // With the unit staying, presence answers never reload.
    void unitThatStaysIsNotReloaded()
    {
        QVERIFY(runAWhile());
        QVERIFY(runAWhile());
        QCOMPARE(reloads(), 0);
    }

    void cleanupTestCase()
    {
        h.reset();
        clearSettings();
    }
};

QTEST_MAIN(TestMainWindowReplug)
#include "tst_mainwindow_replug.moc"
