// Software solo in audio-interface mode over the simulated unit: a table of
// solo periods, each step checked on the channels' mute buttons, the linked
// strips' mute buttons, the stored "Mute" values and the unit's mutes.
#include "windowharness.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <set>

namespace {

// One step of a solo period: "+3" solo channel index 3 on, "-3" off; "L+0"
// the linked strip of pair 0 soloed on (its two channels' handlers in turn
// with the pair's mute button as linkMuteButton), "L-0" off; "m+3" and "m-3"
// channel 3 muted or unmuted by hand (its mute button and stored state).
struct Step {
    const char *action;
    std::set<int> muted;  // channel indices muted afterwards
    std::set<int> linked; // link indices whose linked mute button is checked
};
struct Scenario {
    const char *name;
    std::set<int> mutedBefore;
    std::vector<Step> steps;
};

std::set<int> allBut(std::set<int> except, int count = kChannelCount)
{
    std::set<int> out;
    for (int i = 0; i < count; ++i) {
        if (!except.count(i))
            out.insert(i);
    }
    return out;
}

// Channel indices: 2 "Track3", 4 "Track5", 5 "Track6", 6 "Track7", 13 "Adat2".
const std::vector<Scenario> &scenarios()
{
    static const std::vector<Scenario> table = {
        {"Track3 soloed with nothing muted",
         {},
         {{"+2", allBut({2}), allBut({}, kPairCount)}, {"-2", {}, {}}}},
        {"Track3 soloed with Track5 muted before",
         {4},
         {{"+2", allBut({2}), allBut({}, kPairCount)}, {"-2", {4}, {}}}},
        {"Track3, then Adat2, Track3 released first",
         {2, 6, 13},
         {{"+2", allBut({2}), allBut({}, kPairCount)},
          {"+13", allBut({2, 13}), allBut({}, kPairCount)},
          {"-2", allBut({13}), allBut({}, kPairCount)},
          // Track3's saved mute was forgotten at its release; Track7 and
          // Adat2 were muted before.
          {"-13", {6, 13}, {}}}},
        {"linked strip 1_2 with nothing muted",
         {},
         {{"L+0", allBut({0, 1}), allBut({0}, kPairCount)}, {"L-0", {}, {}}}},
        {"linked strip 1_2 with Track2 muted before",
         {1},
         {{"L+0", allBut({0, 1}), allBut({0}, kPairCount)}, {"L-0", {1}, {0}}}},
        {"mutes changed by hand during the period",
         {4},
         {{"+2", allBut({2}), allBut({}, kPairCount)},
          {"m-4", allBut({2, 4}), allBut({}, kPairCount)},
          {"m+2", allBut({4}), allBut({}, kPairCount)},
          // Track5 was saved muted: it stays as set by hand. Track3 was saved
          // unmuted: unmuted by the end of the period.
          {"-2", {}, {}}}},
    };
    return table;
}

QString setText(const std::set<int> &values)
{
    QStringList out;
    for (int v : values)
        out << QString::number(v);
    return out.join(QLatin1Char(','));
}

} // namespace

class TestMainWindowSolo : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowHarness> h;

    QPushButton *button(const QString &name) { return h->window().findChild<QPushButton *>(name); }
    QString token(int ch) { return QLatin1String(kChannelTable[ch].token); }
    QString key(int ch) { return QLatin1String(kChannelTable[ch].key); }
    QPushButton *solo(int ch) { return button(QStringLiteral("pB_Solo") + token(ch)); }
    QPushButton *mute(int ch) { return button(QStringLiteral("pB_Mute") + token(ch)); }
    QPushButton *linkedMute(int pair)
    {
        return button(QStringLiteral("pB_Mute") +
                      QLatin1String(kChannelTable[pairRow(pair)].token));
    }

    // Input channels the unit has muted.
    QString unitMutes()
    {
        const SimUnitState unit = h->unit().state();
        std::set<int> muted;
        for (int ch = 0; ch < kChannelCount; ++ch) {
            if (unit.input[ch].mute)
                muted.insert(ch);
        }
        return setText(muted);
    }

    // What a single channel's solo handler does before it calls doSolo.
    void soloHandler(int ch, bool on)
    {
        ChannelControl &context = h->probe().channelControl();
        context.trackKey = key(ch);
        context.trackType = kChannelTable[ch].side;
        context.clicked_solo(on);
        solo(ch)->setChecked(on);
        h->probe().doSolo(on, kMuteTrack(ch), mute(ch));
    }

    void run(const QString &action)
    {
        const bool on = action.contains(QLatin1Char('+'));
        const int n =
            action.mid(action.indexOf(QRegularExpression(QStringLiteral("[+-]"))) + 1).toInt();
        if (action.startsWith(QLatin1Char('L'))) {
            h->probe().linkMuteButton() = linkedMute(n);
            soloHandler(2 * n, on);
            soloHandler(2 * n + 1, on);
            h->probe().linkMuteButton() = nullptr;
        } else if (action.startsWith(QLatin1Char('m'))) {
            mute(n)->setChecked(on);
            dm.notifyTrackMute(key(n), on);
        } else {
            soloHandler(n, on);
        }
    }

private slots:
    void initTestCase()
    {
        h = std::make_unique<WindowHarness>();
        QVERIFY(h->reachPresent());
        QCOMPARE(h->probe().settingsPanelMode(), uint8_t(KXMSG_DSPMODE_AUDIO_INTERFACE));
    }
    // The unit plugged in and noticed, the view loaded from an empty store.
    void init() { QVERIFY(h->startTestFunction()); }

    void soloPeriods_data()
    {
        QTest::addColumn<int>("scenario");
        for (size_t i = 0; i < scenarios().size(); ++i)
            QTest::newRow(scenarios()[i].name) << int(i);
    }
    void soloPeriods()
    {
        QFETCH(int, scenario);
        const Scenario &s = scenarios()[size_t(scenario)];
        for (int ch = 0; ch < kChannelCount; ++ch) {
            const bool muted = s.mutedBefore.count(ch) != 0;
            solo(ch)->setChecked(false);
            dm.notifyTrackSolo(key(ch), false);
            mute(ch)->setChecked(muted);
            dm.notifyTrackMute(key(ch), muted);
        }
        for (int pair = 0; pair < kPairCount; ++pair)
            linkedMute(pair)->setChecked(false);

        for (const Step &step : s.steps) {
            run(QLatin1String(step.action));
            QVERIFY(h->probe().linkMuteButton() == nullptr);
            std::set<int> buttons, stored, linked;
            for (int ch = 0; ch < kChannelCount; ++ch) {
                if (mute(ch)->isChecked())
                    buttons.insert(ch);
                if (dm.getTrackMute(key(ch)))
                    stored.insert(ch);
            }
            for (int pair = 0; pair < kPairCount; ++pair) {
                if (linkedMute(pair)->isChecked())
                    linked.insert(pair);
            }
            const QString expected = setText(step.muted);
            const QString where = QStringLiteral("after %1: ").arg(QLatin1String(step.action));
            QVERIFY2(setText(buttons) == expected, qPrintable(where + setText(buttons)));
            QVERIFY2(setText(stored) == expected, qPrintable(where + setText(stored)));
            QTRY_COMPARE(unitMutes(), expected);
            QVERIFY2(linked == step.linked, qPrintable(where + setText(linked)));
        }
        // The solo states were stored by the handlers, not sent.
        for (int ch = 0; ch < kChannelCount; ++ch)
            QVERIFY(!h->unit().state().input[ch].solo);
    }

    // The context the caller set is the one doSolo leaves behind.
    void contextKept()
    {
        ChannelControl &context = h->probe().channelControl();
        soloHandler(5, true);
        QCOMPARE(context.trackKey, QStringLiteral("Track6"));
        QCOMPARE(context.trackType, TRACK_TYPE_EVEN);
        soloHandler(5, false);
        QCOMPARE(context.trackKey, QStringLiteral("Track6"));
    }
};

QTEST_MAIN(TestMainWindowSolo)
#include "tst_mainwindow_solo.moc"
