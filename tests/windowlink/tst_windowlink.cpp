// Linking and unlinking channel pairs on the real window over the simulated
// unit: the ordered device calls and the settings each gives, built from the
// pair's rows and run over pairs of every family; the solo and mute merge by
// operating mode; the selection's move; the unlinked faders and what an
// unlink leaves alone; the round trip; the even channel's low cut after an
// unlink; and the graphs, which keep drawing the selected strip.
#include "linkfixture.h"
#include "windowharness.h"

#include "dialcontrolsend.h"
#include "drawcompressor.h"
#include "draweq.h"

#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

using namespace LinkFixture;

namespace {

const QString kSend[4] = {QStringLiteral("Send1"), QStringLiteral("Send2"), QStringLiteral("Send3"),
                          QStringLiteral("Send4")};

// Send level texts of the levels these tests use.
QString sendText(int level)
{
    switch (level) {
    case 0:
        return QStringLiteral(" inf ");
    case 10:
        return QStringLiteral("-78dB");
    case 18:
        return QStringLiteral("-60dB");
    case 31:
        return QStringLiteral("-40dB");
    case 60:
        return QStringLiteral("-20dB");
    case 77:
        return QStringLiteral("-10dB");
    case 101:
        return QStringLiteral("  0dB");
    case 125:
        return QStringLiteral("  6dB");
    }
    qFatal("no send text for level %d", level);
}

QString boolText(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

// What one channel of a pair shows and holds before a link.
struct ChannelStart {
    bool eq;
    bool comp;
    int faderY;
    QString faderText;
    int positions[15]; // the fifteen editor positions, in copy order
    int sendLevel[4];
    int sendPoint[4]; // 1 off, 2 pre, 3 post; 0: never stored
};

const ChannelStart kOddStart = {true,
                                false,
                                352,
                                QStringLiteral("  6 dB"),
                                {72, 60, 60, 30, 45, 100, 71, 56, 66, 8, 100, 64, 40, 90, 36},
                                {10, 60, 101, 0},
                                {2, 3, 0, 1}};
const ChannelStart kEvenStart = {false,
                                 true,
                                 453,
                                 QStringLiteral("-infinity"),
                                 {20, 90, 12, 80, 5, 30, 40, 50, 120, 70, 20, 110, 3, 10, 120},
                                 {31, 18, 125, 77},
                                 {3, 2, 2, 3}};

// What the linked strip shows and holds before an unlink.
const ChannelStart kLinkedStart = {false,
                                   true,
                                   400,
                                   QStringLiteral("-12 dB"),
                                   {124, 84, 127, 0, 127, 61, 121, 5, 30, 127, 0, 127, 127, 0, 108},
                                   {},
                                   {}};

// Step of soloMuteMerge on a window that follows the unit's mode: the S/PDIF
// pair's buttons clicked in the order given ("soloOdd", "soloEven",
// "muteOdd", "muteEven"; "linkedMuteShown" only checks the linked strip's
// mute button), then the pair linked; facts gets the buttons, the even
// channel's stored solo and mute keys, the unit's solos and mutes of both
// channels, the odd channel's saved mute state of the software solo and
// whether the link sent any solo or mute. 0, or the number of the step that
// failed.
const QMap<QString, QString> kClickSteps = {
    {QStringLiteral("soloOdd"), QStringLiteral("pB_Solo")},
    {QStringLiteral("soloEven"), QStringLiteral("pB_Solo")},
    {QStringLiteral("muteOdd"), QStringLiteral("pB_Mute")},
    {QStringLiteral("muteEven"), QStringLiteral("pB_Mute")}};

int soloMuteLink(WindowHarness &h, const QStringList &clicks, QJsonObject &facts)
{
    const PairNames n = pairNames(LINK_SPDIF1_2);
    QWidget &w = h.window();
    const auto button = [&w](const QString &name) { return widget<QPushButton>(w, name); };
    for (const QString &step : clicks) {
        if (step == QLatin1String("linkedMuteShown"))
            button(QStringLiteral("pB_Mute") + n.p)->setChecked(true);
        else if (kClickSteps.contains(step))
            button(kClickSteps.value(step) + (step.endsWith(QLatin1String("Odd")) ? n.o : n.e))
                ->click();
        else
            return 5;
    }
    const QStringList storedKeys = {QStringLiteral("Solo"), QStringLiteral("PFL"),
                                    QStringLiteral("Mute"), QStringLiteral("Mute_DM")};
    const Settings storedBefore = settingsNow();
    const int callsBefore = h.calls().lines.size();
    button(QStringLiteral("pB_LinkOn") + n.p)->click();
    const QStringList linkCalls = h.calls().lines.mid(callsBefore);

    // The unit ends with the last solo and mute handed over for each channel
    // (0 when none was): wait until it holds them.
    const auto lastValue = [&h](const char *name, int track) {
        int value = 0;
        const QString prefix = QStringLiteral("4 %1 ").arg(track);
        for (const QString &call : h.calls().of(QLatin1String(name))) {
            if (call.startsWith(prefix))
                value = call.mid(prefix.size()).toInt();
        }
        return value;
    };
    const int expected[4] = {lastValue("set_solo", n.oddTrack), lastValue("set_solo", n.evenTrack),
                             lastValue("set_mute", n.oddTrack), lastValue("set_mute", n.evenTrack)};
    const bool reached = DeviceSimHarness::waitFor([&] {
        const SimUnitState unit = h.unit().state();
        return unit.input[n.oddTrack - 1].solo == expected[0] &&
               unit.input[n.evenTrack - 1].solo == expected[1] &&
               unit.input[n.oddTrack - 1].mute == expected[2] &&
               unit.input[n.evenTrack - 1].mute == expected[3];
    });
    if (!reached)
        return 6;

    for (const QString &kind : {QStringLiteral("Solo"), QStringLiteral("Mute")}) {
        facts[kind + "Even"] = button(QStringLiteral("pB_") + kind + n.e)->isChecked();
        facts[kind + "Linked"] = button(QStringLiteral("pB_") + kind + n.p)->isChecked();
    }
    const Settings storedAfter = settingsNow();
    QStringList stored;
    for (const QString &key : storedKeys) {
        const QString group = n.even + QLatin1Char('/') + key;
        const QString after = storedAfter.value(group);
        stored << (after == storedBefore.value(group) ? QStringLiteral("=") : after);
    }
    facts[QStringLiteral("stored")] = stored.join(QLatin1Char(' '));
    const SimUnitState unit = h.unit().state();
    facts[QStringLiteral("unitSolo")] = QStringLiteral("%1 %2")
                                            .arg(unit.input[n.oddTrack - 1].solo)
                                            .arg(unit.input[n.evenTrack - 1].solo);
    facts[QStringLiteral("unitMute")] = QStringLiteral("%1 %2")
                                            .arg(unit.input[n.oddTrack - 1].mute)
                                            .arg(unit.input[n.evenTrack - 1].mute);
    facts[QStringLiteral("muteStatusOdd")] = int(h.probe().muteStatus()[n.oddIndex]);
    facts[QStringLiteral("soloOrMuteSent")] =
        !linkCalls.filter(QRegularExpression(QStringLiteral("^set_(solo|mute) "))).isEmpty();
    return 0;
}

} // namespace

class TestWindowLink : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowHarness> h;

    MainWindow &window() { return h->window(); }
    QPushButton *button(const QString &name) { return widget<QPushButton>(window(), name); }
    fader *faderKnob(const QString &token)
    {
        return widget<fader>(window(), QStringLiteral("label_faderKnob") + token);
    }
    QLabel *faderDisplay(const QString &token)
    {
        return widget<QLabel>(window(), QStringLiteral("label_faderDisplay") + token);
    }
    QStackedWidget *stack(const PairNames &n)
    {
        return widget<QStackedWidget>(window(), QStringLiteral("sW_channel") + n.p);
    }
    QPushButton *pre(int s, const QString &token)
    {
        return button(QStringLiteral("pB_Pre%1_%2").arg(s).arg(token));
    }
    QPushButton *post(int s, const QString &token)
    {
        return button(QStringLiteral("pB_Post%1_%2").arg(s).arg(token));
    }

    // The pair on its single-channel page, its records unlinked, "Link" off.
    void makeUnlinked(const PairNames &n)
    {
        if (stack(n)->currentIndex() == 1)
            button(QStringLiteral("pB_LinkOff") + n.p)->click();
        QCOMPARE(stack(n)->currentIndex(), 0);
    }

    // Writes one channel's start into its widgets, its records and the store.
    void applyStart(const QString &key, const QString &token, int index, int track, int faderX,
                    const ChannelStart &s)
    {
        button(QStringLiteral("pB_EQ") + token)->setChecked(s.eq);
        button(QStringLiteral("pB_Comp") + token)->setChecked(s.comp);
        ChannelControl::setEqParam(uint8_t(index), eqRecord(s.eq, track, s.positions));
        ChannelControl::setCompParam(uint8_t(index), compRecord(s.comp, track, s.positions));
        dm.notifyTrackEq(key, s.eq);
        dm.notifyTrackComp(key, s.comp);
        dm.notifyEqLowCutFilter(key, false);
        storeEditorPositions(key, s.positions);
        faderKnob(token)->setGeometry(faderX, s.faderY, 20, 30);
        faderDisplay(token)->setText(s.faderText);
        dm.notifyTrackFader(key, s.faderY, s.faderText);
        for (int i = 0; i < 4; ++i) {
            dm.notifySendLevel(key, kSend[i], s.sendLevel[i], sendText(s.sendLevel[i]));
            if (s.sendPoint[i] == 0) {
                DataManager::writeSettingsBack();
                QSettings file(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, FILE_NAME);
                file.remove(key + QStringLiteral("/Send%1_Point").arg(i + 1));
                file.sync();
                DataManager::settingsFilesReplaced();
            } else {
                dm.notifySendPoint(key, kSend[i], char(s.sendPoint[i]));
            }
            pre(i + 1, token)->setChecked(s.sendPoint[i] == 2);
            post(i + 1, token)->setChecked(s.sendPoint[i] == 3);
        }
    }

    // The pair unlinked with kOddStart and kEvenStart, no solo or mute, and
    // nothing of it under the pair key.
    void prepareUnlinked(const PairNames &n)
    {
        makeUnlinked(n);
        for (const QString &t : {n.o, n.e, n.p}) {
            button(QStringLiteral("pB_Solo") + t)->setChecked(false);
            button(QStringLiteral("pB_Mute") + t)->setChecked(false);
        }
        applyStart(n.odd, n.o, n.oddIndex, n.oddTrack, 12, kOddStart);
        applyStart(n.even, n.e, n.oddIndex + 1, n.evenTrack, 71, kEvenStart);
        removeGroup(n.pair);
    }

    // The pair linked from prepareUnlinked, then its linked strip given
    // kLinkedStart as the linked strip's own controls would leave it.
    void prepareLinked(const PairNames &n)
    {
        prepareUnlinked(n);
        button(QStringLiteral("pB_LinkOn") + n.p)->click();
        QCOMPARE(stack(n)->currentIndex(), 1);
        const ChannelStart &s = kLinkedStart;
        button(QStringLiteral("pB_EQ") + n.p)->setChecked(s.eq);
        button(QStringLiteral("pB_Comp") + n.p)->setChecked(s.comp);
        dm.notifyTrackEq(n.pair, s.eq);
        dm.notifyTrackComp(n.pair, s.comp);
        storeEditorPositions(n.pair, s.positions);
        for (int row : {n.oddIndex, n.oddIndex + 1}) {
            EqParameter eq = eqRecord(s.eq, row + 1, s.positions);
            eq.linked = true;
            ChannelControl::setEqParam(uint8_t(row), eq);
            CompParameter cp = compRecord(s.comp, row + 1, s.positions);
            cp.linked = true;
            ChannelControl::setCompParam(uint8_t(row), cp);
        }
        faderKnob(n.p)->setGeometry(35, s.faderY, 20, 30);
        faderDisplay(n.p)->setText(s.faderText);
        dm.notifyTrackFader(n.pair, s.faderY, s.faderText);
    }

    // Whether the unit comes to hold what condition asks, within the wait.
    bool unitHas(const std::function<bool(const SimUnitState &)> &condition)
    {
        return DeviceSimHarness::waitFor([&] { return condition(h->unit().state()); });
    }

    // Whether both channels' low bands reach the unit with gain step `gain`.
    bool lowBandsAtUnit(const PairNames &n, int gain)
    {
        return unitHas([&n, gain](const SimUnitState &unit) {
            return unit.input[n.oddTrack - 1].eq[0].gain == gain &&
                   unit.input[n.evenTrack - 1].eq[0].gain == gain;
        });
    }

    // No strip selected: the selected strip's button clicked off.
    void clearSelection()
    {
        const int i = findTrackKey(ChannelControl::selectedCh);
        if (i >= 0)
            button(QLatin1String(kChannelTable[i].selectButton))->click();
        QCOMPARE(ChannelControl::selectedCh, QStringLiteral("none"));
    }

    // Three of the editors' readings: threshold, high gain, low frequency.
    QString editorTexts()
    {
        QStringList out;
        for (const char *name : {"label_ThresholdDisp", "label_HighGainDisp", "label_LowFreqDisp"})
            out << widget<QLabel>(window(), QLatin1String(name))->text();
        return out.join(' ');
    }

private slots:
    void initTestCase()
    {
        h = std::make_unique<WindowHarness>();
        QVERIFY(h->reachPresent());
    }
    // The unit plugged in and noticed, the view loaded from an empty store
    // (soloMuteMerge starts each row in the row's mode itself).
    void init()
    {
        if (QTest::currentTestFunction() != QByteArray("soloMuteMerge"))
            QVERIFY(h->startTestFunction());
    }

    void traces_data()
    {
        QTest::addColumn<int>("link");
        QTest::newRow("1_2") << int(LINK_TRACK1_2);
        QTest::newRow("SP1_2") << int(LINK_SPDIF1_2);
        QTest::newRow("Adat1_2") << int(LINK_ADAT1_2);
        QTest::newRow("Adat7_8") << int(LINK_ADAT7_8);
    }

    // Linking gives the pair key the odd channel's states, values and fader,
    // sends both channels' EQ bands (odd first) and compressors (link kinds
    // 2, 3), the odd fader to both channels, and the even channel's sends
    // twice: the copied level with its old point, then the copied point.
    void linkTrace_data() { traces_data(); }
    void linkTrace()
    {
        QFETCH(int, link);
        const PairNames n = pairNames(kLinkChParam(link));
        prepareUnlinked(n);
        const Settings before = settingsNow();
        h->calls().clear();

        button(QStringLiteral("pB_LinkOn") + n.p)->click();

        const ChannelStart &o = kOddStart;
        const ChannelStart &e = kEvenStart;
        QStringList calls = eqLines(eqRecord(o.eq, 0, o.positions), n.oddTrack);
        calls << eqLines(eqRecord(o.eq, 0, o.positions), n.evenTrack);
        calls << compLine(compRecord(o.comp, 0, o.positions), n.oddTrack, 2)
              << compLine(compRecord(o.comp, 0, o.positions), n.evenTrack, 3);
        calls << faderLine(n.oddTrack, o.faderText) << faderLine(n.evenTrack, o.faderText);
        for (int i = 0; i < 4; ++i)
            calls << sendLine(n.evenTrack, i + 1, e.sendPoint[i] ? e.sendPoint[i] : 1,
                              sendText(o.sendLevel[i]));
        for (int i = 0; i < 4; ++i)
            calls << sendLine(n.evenTrack, i + 1, o.sendPoint[i] ? o.sendPoint[i] : 1,
                              sendText(o.sendLevel[i]));
        QCOMPARE(h->calls().lines, calls);

        Settings expected;
        const QString p = n.pair + QLatin1Char('/');
        expected[p + "Link"] = boolText(true);
        expected[p + "Eq"] = boolText(o.eq);
        expected[p + "Comp"] = boolText(o.comp);
        expected[p + "Fader_pos"] = QString::number(o.faderY);
        expected[p + "Fader_value"] = o.faderText;
        const QMap<QString, QString> oddValues = editorValues(before, n.odd);
        for (auto it = oddValues.cbegin(); it != oddValues.cend(); ++it)
            expected[p + it.key()] = it.value();
        expected[p + "EqLowCutFilter"] = boolText(false);
        const QString ev = n.even + QLatin1Char('/');
        for (int i = 0; i < 4; ++i) {
            const QString s = QString::number(i + 1);
            expected[ev + "Send" + s + "_Level"] = QString::number(o.sendLevel[i]);
            expected[ev + "Send" + s + "_Value"] = sendText(o.sendLevel[i]);
            expected[ev + "Send" + s + "_Point"] =
                QString::number(o.sendPoint[i] ? o.sendPoint[i] : 1);
        }
        const Settings after = settingsNow();
        QCOMPARE(changedKeys(before, after), QStringList(expected.keys()));
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(after.value(it.key()), it.value());

        // The widgets: linked page, the odd channel's states and fader on the
        // linked strip, the even channel's send knobs and points.
        QCOMPARE(stack(n)->currentIndex(), 1);
        QCOMPARE(button(QStringLiteral("pB_EQ") + n.p)->isChecked(), o.eq);
        QCOMPARE(button(QStringLiteral("pB_Comp") + n.p)->isChecked(), o.comp);
        QCOMPARE(faderKnob(n.p)->geometry(), QRect(35, o.faderY, 20, 30));
        QCOMPARE(faderDisplay(n.p)->text(), o.faderText);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(widget<QLabel>(window(),
                                    QStringLiteral("label_Send%1Display%2").arg(i + 1).arg(n.e))
                         ->text(),
                     sendText(o.sendLevel[i]));
            QCOMPARE(pre(i + 1, n.e)->isChecked(), o.sendPoint[i] == 2);
            QCOMPARE(post(i + 1, n.e)->isChecked(), o.sendPoint[i] == 3);
        }
        QVERIFY(ChannelControl::checkLinkedCh(n.link));
        QVERIFY(ChannelControl::eqParam(uint8_t(n.oddIndex)).linked);
        QVERIFY(ChannelControl::compParam(uint8_t(n.oddIndex + 1)).linked);
    }

    // Unlinking gives both channels the linked strip's states, fader,
    // fifteen values and low cut; each channel's EQ bands and compressor go
    // to the unit alone (link kind 1), odd before even, then the faders.
    void unlinkTrace_data() { traces_data(); }
    void unlinkTrace()
    {
        QFETCH(int, link);
        const PairNames n = pairNames(kLinkChParam(link));
        prepareLinked(n);
        const Settings before = settingsNow();
        h->calls().clear();

        button(QStringLiteral("pB_LinkOff") + n.p)->click();

        const ChannelStart &l = kLinkedStart;
        QStringList calls = eqLines(eqRecord(l.eq, 0, l.positions), n.oddTrack);
        calls << eqLines(eqRecord(l.eq, 0, l.positions), n.evenTrack);
        calls << compLine(compRecord(l.comp, 0, l.positions), n.oddTrack, 1)
              << compLine(compRecord(l.comp, 0, l.positions), n.evenTrack, 1);
        calls << faderLine(n.oddTrack, l.faderText) << faderLine(n.evenTrack, l.faderText);
        QCOMPARE(h->calls().lines, calls);

        Settings expected;
        expected[n.pair + "/Link"] = boolText(false);
        const QMap<QString, QString> pairValues = editorValues(before, n.pair);
        for (const QString &c : {n.odd, n.even}) {
            const QString g = c + QLatin1Char('/');
            expected[g + "Eq"] = boolText(l.eq);
            expected[g + "Comp"] = boolText(l.comp);
            expected[g + "Fader_pos"] = QString::number(l.faderY);
            expected[g + "Fader_value"] = l.faderText;
            for (auto it = pairValues.cbegin(); it != pairValues.cend(); ++it)
                expected[g + it.key()] = it.value();
            expected[g + "EqLowCutFilter"] = boolText(false);
        }
        const Settings after = settingsNow();
        for (const QString &key : changedKeys(before, after))
            QVERIFY2(expected.contains(key), qPrintable(key));
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(after.value(it.key()), it.value());

        QCOMPARE(stack(n)->currentIndex(), 0);
        for (const QString &t : {n.o, n.e}) {
            QCOMPARE(button(QStringLiteral("pB_EQ") + t)->isChecked(), l.eq);
            QCOMPARE(button(QStringLiteral("pB_Comp") + t)->isChecked(), l.comp);
            QCOMPARE(faderDisplay(t)->text(), l.faderText);
        }
        QCOMPARE(faderKnob(n.o)->geometry(), QRect(12, l.faderY, 20, 30));
        QCOMPARE(faderKnob(n.e)->geometry(), QRect(71, l.faderY, 20, 30));
        QVERIFY(!ChannelControl::checkLinkedCh(n.link));
        QVERIFY(!ChannelControl::eqParam(uint8_t(n.oddIndex)).linked);
        QVERIFY(!ChannelControl::compParam(uint8_t(n.oddIndex + 1)).linked);
    }

    // A selection of either channel moves to the linked strip; one of
    // another strip, or none, stays.
    void selectionOnLink_data()
    {
        QTest::addColumn<QString>("selected"); // "none", "other", "odd", "even"
        QTest::newRow("none") << "none";
        QTest::newRow("other") << "other";
        QTest::newRow("odd") << "odd";
        QTest::newRow("even") << "even";
    }
    void selectionOnLink()
    {
        QFETCH(QString, selected);
        const PairNames n = pairNames(LINK_TRACK3_4);
        prepareUnlinked(n);
        clearSelection();
        const QString other = QStringLiteral("pB_Analog9");
        if (selected != QLatin1String("none"))
            button(selected == QLatin1String("other") ? other
                   : selected == QLatin1String("odd") ? n.selectO
                                                      : n.selectE)
                ->click();
        const QString editorBefore = editorTexts();
        const QString selectedBefore = ChannelControl::selectedCh;

        button(QStringLiteral("pB_LinkOn") + n.p)->click();

        const bool moves = selected == QLatin1String("odd") || selected == QLatin1String("even");
        QCOMPARE(button(n.selectO)->isChecked(), false);
        QCOMPARE(button(n.selectE)->isChecked(), false);
        QCOMPARE(button(n.selectP)->isChecked(), moves);
        if (moves) {
            QCOMPARE(ChannelControl::selectedCh, n.pair);
            QCOMPARE(settingsNow().value(n.pair + "/Select"), boolText(true));
            QVERIFY(showsPicture(widget<QLabel>(window(), "st" + n.p),
                                 ":/Resource/track/Tova_LINK_s.png"));
            QVERIFY(showsPicture(widget<QLabel>(window(), "mono" + (selected == "odd" ? n.o : n.e)),
                                 ":/Resource/track/Tova_track.png"));
            // The editors show the pair key's values, the odd channel's.
            QCOMPARE(editorTexts(), QStringLiteral("-13 7 175"));
        } else {
            QCOMPARE(ChannelControl::selectedCh, selectedBefore);
            QCOMPARE(button(other)->isChecked(), selected == QLatin1String("other"));
            QCOMPARE(editorTexts(), editorBefore);
            QVERIFY(!settingsNow().contains(n.pair + "/Select"));
        }
    }

    // A selection of the linked strip moves to the odd channel, whose editors
    // show the values just copied; another selection stays.
    void selectionOnUnlink_data()
    {
        QTest::addColumn<bool>("linkedSelected");
        QTest::newRow("linked strip selected") << true;
        QTest::newRow("another strip selected") << false;
    }
    void selectionOnUnlink()
    {
        QFETCH(bool, linkedSelected);
        const PairNames n = pairNames(LINK_ADAT5_6);
        prepareLinked(n);
        clearSelection();
        const QString other = QStringLiteral("pB_Analog9");
        button(linkedSelected ? n.selectP : other)->click();
        const QString editorBefore = editorTexts();

        button(QStringLiteral("pB_LinkOff") + n.p)->click();

        QCOMPARE(button(n.selectP)->isChecked(), false);
        QCOMPARE(button(n.selectO)->isChecked(), linkedSelected);
        QCOMPARE(button(n.selectE)->isChecked(), false);
        if (linkedSelected) {
            QCOMPARE(ChannelControl::selectedCh, n.odd);
            QCOMPARE(settingsNow().value(n.odd + "/Select"), boolText(true));
            QVERIFY(showsPicture(widget<QLabel>(window(), "mono" + n.o),
                                 ":/Resource/track/Tova_track_s.png"));
            QVERIFY(showsPicture(widget<QLabel>(window(), "st" + n.p),
                                 ":/Resource/track/Tova_LINK.png"));
            QCOMPARE(editorTexts(), QStringLiteral("0 0 1.6k"));
        } else {
            QCOMPARE(ChannelControl::selectedCh, QStringLiteral("Track9"));
            QVERIFY(button(other)->isChecked());
            QCOMPARE(editorTexts(), editorBefore);
        }
    }

    // An unlinked pair's faders: the single-channel knobs at x 12 and 71, 20 x
    // 30, at the linked knob's y with its text; "-infinity" stored as it is
    // and minus infinity sent. Solo, mute, phase, pan and sends are the
    // channels' own throughout and come back as they were.
    void unlinkFadersAndWhatItLeaves()
    {
        const PairNames n = pairNames(LINK_TRACK9_10);
        prepareLinked(n);
        faderKnob(n.p)->setGeometry(35, 453, 20, 30);
        faderDisplay(n.p)->setText(QStringLiteral("-infinity"));
        faderKnob(n.o)->setGeometry(3, 360, 25, 40); // moved and resized while hidden
        // Per-channel states the unlink must leave alone.
        button(QStringLiteral("pB_Phase") + n.p + "_R")->click();
        button(QStringLiteral("pB_Mute") + n.p)->click();
        const auto own = [&] {
            QStringList out;
            for (const QString &t : {n.o, n.e, n.p + "_L", n.p + "_R"})
                out << QString::number(button("pB_Phase" + t)->isChecked());
            for (const QString &t : {n.o, n.e, n.p}) {
                out << QString::number(button("pB_Solo" + t)->isChecked())
                    << QString::number(button("pB_Mute" + t)->isChecked());
                for (int s = 1; s <= 4; ++s)
                    out << QString::number(pre(s, t)->isChecked())
                        << QString::number(post(s, t)->isChecked());
            }
            const Settings stored = settingsNow();
            for (const QString &c : {n.odd, n.even}) {
                for (const char *k : {"Phase", "Solo", "Mute", "Pan_pos", "Pan_value"})
                    out << stored.value(c + '/' + k);
                for (int s = 1; s <= 4; ++s)
                    for (const char *k : {"_Level", "_Value", "_Point"})
                        out << stored.value(c + "/Send" + QString::number(s) + k);
            }
            const SimUnitState unit = h->unit().state();
            for (int track : {n.oddTrack, n.evenTrack}) {
                const SimChannel &ch = unit.input[track - 1];
                out << QString::number(ch.mute) << QString::number(ch.solo)
                    << QString::number(ch.phase) << QString::number(ch.pan);
                for (const SimSend &send : ch.send)
                    out << QString::number(send.point) << QString::number(send.level);
            }
            return out;
        };
        // Both channels muted, the even one's phase inverted and the odd
        // channel's send points on both at the unit.
        QVERIFY(unitHas([&n](const SimUnitState &unit) {
            const SimChannel &odd = unit.input[n.oddTrack - 1];
            const SimChannel &even = unit.input[n.evenTrack - 1];
            bool sendsThere = true;
            for (int s = 0; s < 4; ++s) {
                const int point = kOddStart.sendPoint[s] ? kOddStart.sendPoint[s] : 1;
                sendsThere =
                    sendsThere && odd.send[s].point == point && even.send[s].point == point;
            }
            return odd.mute == 1 && even.mute == 1 && even.phase == 1 && sendsThere;
        }));
        const QStringList before = own();
        h->calls().clear();

        button(QStringLiteral("pB_LinkOff") + n.p)->click();
        QVERIFY(unitHas([&n](const SimUnitState &unit) {
            return unit.input[n.oddTrack - 1].fader == -127 &&
                   unit.input[n.evenTrack - 1].fader == -127;
        }));

        QCOMPARE(faderKnob(n.o)->geometry(), QRect(12, 453, 20, 30));
        QCOMPARE(faderKnob(n.e)->geometry(), QRect(71, 453, 20, 30));
        for (const QString &t : {n.o, n.e})
            QCOMPARE(faderDisplay(t)->text(), QStringLiteral("-infinity"));
        const Settings stored = settingsNow();
        for (const QString &c : {n.odd, n.even}) {
            QCOMPARE(stored.value(c + "/Fader_pos"), QStringLiteral("453"));
            QCOMPARE(stored.value(c + "/Fader_value"), QStringLiteral("-infinity"));
        }
        QCOMPARE(h->calls().of("set_fader"),
                 QStringList({QStringLiteral("4 %1 129").arg(n.oddTrack),
                              QStringLiteral("4 %1 129").arg(n.evenTrack)}));
        QCOMPARE(own(), before);
    }

    // After a link and an unlink each channel's EQ and compressor states and
    // fader equal the linked strip's in the widgets, the settings file and at
    // the unit, and its fifteen values and low cut those of the pair key.
    void roundTripGivesChannelsTheLinkedStrip()
    {
        const PairNames n = pairNames(LINK_ADAT3_4);
        prepareLinked(n);
        const Settings linked = settingsNow();
        const bool eqOn = button("pB_EQ" + n.p)->isChecked();
        const bool compOn = button("pB_Comp" + n.p)->isChecked();
        const int y = faderKnob(n.p)->y();
        const QString text = faderDisplay(n.p)->text();

        button(QStringLiteral("pB_LinkOff") + n.p)->click();
        const auto atUnit = [&](const SimChannel &ch) {
            return ch.eqOn == uint8_t(eqOn) && ch.comp.on == uint8_t(compOn) &&
                   ch.comp.linkKind == 1 && int(uint8_t(ch.fader)) == faderByte(text);
        };
        QVERIFY(unitHas([&](const SimUnitState &unit) {
            return atUnit(unit.input[n.oddTrack - 1]) && atUnit(unit.input[n.evenTrack - 1]);
        }));

        const Settings stored = settingsNow();
        const QStringList tokens = {n.o, n.e};
        const QStringList keys = {n.odd, n.even};
        for (int side = 0; side < 2; ++side) {
            const QString &t = tokens[side];
            const QString g = keys[side] + '/';
            QCOMPARE(button("pB_EQ" + t)->isChecked(), eqOn);
            QCOMPARE(button("pB_Comp" + t)->isChecked(), compOn);
            QCOMPARE(faderKnob(t)->y(), y);
            QCOMPARE(faderDisplay(t)->text(), text);
            QCOMPARE(stored.value(g + "Eq"), boolText(eqOn));
            QCOMPARE(stored.value(g + "Comp"), boolText(compOn));
            QCOMPARE(stored.value(g + "Fader_pos"), QString::number(y));
            QCOMPARE(stored.value(g + "Fader_value"), text);
            QCOMPARE(editorValues(stored, keys[side]), editorValues(linked, n.pair));
            QCOMPARE(stored.value(g + "EqLowCutFilter"), linked.value(n.pair + "/EqLowCutFilter"));
        }
    }

    // While linked, only the odd record follows the pair's low cut; the even
    // record keeps the flag it had. Unlinking gives both the pair's: channel
    // 2's low cut, on before the pair was linked with its low cut off, is off
    // after the unlink at the unit and in the settings file alike.
    void unlinkGivesEvenChannelThePairsLowCut()
    {
        const PairNames n = pairNames(LINK_TRACK1_2);
        prepareUnlinked(n);
        EqParameter even = ChannelControl::eqParam(uint8_t(n.oddIndex + 1));
        even.on = true;
        even.lowCut = true;
        even.lowGain = 255;
        ChannelControl::setEqParam(uint8_t(n.oddIndex + 1), even);
        dm.notifyEqLowCutFilter(n.even, true);
        button(QStringLiteral("pB_LinkOn") + n.p)->click();
        QVERIFY(!dm.getEqLowCutFilter(n.pair));
        h->calls().clear();

        button(QStringLiteral("pB_LinkOff") + n.p)->click();

        // Each channel's low band goes once, with the pair's low gain.
        const int lowGainStep = eqGainStep(dm.getEqLowGainPosition(n.pair));
        QCOMPARE(lowGainStep, eqGainStep(kOddStart.positions[8]));
        for (int track : {n.oddTrack, n.evenTrack}) {
            const QStringList lows = h->calls().of("set_eq").filter(
                QRegularExpression(QStringLiteral("^4 %1 \\d 1 ").arg(track)));
            QCOMPARE(lows.size(), 1);
            QCOMPARE(lows.first().split(' ').at(4).toInt(), lowGainStep);
        }
        QVERIFY(lowBandsAtUnit(n, lowGainStep));
        QVERIFY(!dm.getEqLowCutFilter(n.even));
        QVERIFY(!ChannelControl::eqParam(uint8_t(n.oddIndex + 1)).lowCut);

        // Both records with the marker while the pair's low cut is off: the
        // pair's stored low gain goes in its place.
        button(QStringLiteral("pB_LinkOn") + n.p)->click();
        for (int row : {n.oddIndex, n.oddIndex + 1}) {
            EqParameter eq = ChannelControl::eqParam(uint8_t(row));
            eq.lowCut = true;
            eq.lowGain = 255;
            ChannelControl::setEqParam(uint8_t(row), eq);
        }
        dm.notifyEqLowGain(n.pair, 30, -6);
        button(QStringLiteral("pB_LinkOff") + n.p)->click();
        QVERIFY(lowBandsAtUnit(n, eqGainStep(30)));
        QCOMPARE(int(ChannelControl::eqParam(uint8_t(n.oddIndex + 1)).lowGain), 30);

        // The pair's low cut on: both channels run it after the unlink.
        button(QStringLiteral("pB_LinkOn") + n.p)->click();
        dm.notifyEqLowCutFilter(n.pair, true);
        button(QStringLiteral("pB_LinkOff") + n.p)->click();
        QVERIFY(lowBandsAtUnit(n, 255));
        QVERIFY(dm.getEqLowCutFilter(n.even));
        QVERIFY(ChannelControl::eqParam(uint8_t(n.oddIndex + 1)).lowCut);
    }

    // Linking and unlinking a pair that is not selected leaves the graphs'
    // values those of the selected strip.
    void graphsKeepTheSelectedStrip()
    {
        const PairNames n = pairNames(LINK_ADAT7_8);
        prepareUnlinked(n);
        clearSelection();
        button(QStringLiteral("pB_Analog9"))->click();
        const auto graph = [] {
            return QList<int>{
                DrawEq::cLowGain,    DrawEq::cLowMidGain,        DrawEq::cHighMidGain,
                DrawEq::cHighGain,   DrawEq::cLowFreq,           DrawEq::cHighFreq,
                DrawEq::cLowMidFreq, DrawEq::cHighMidFreq,       DrawEq::cLowMidQ,
                DrawEq::cHighMidQ,   DrawCompressor::cThreshold, DrawCompressor::cRatio};
        };
        const QList<int> before = graph();
        button(QStringLiteral("pB_LinkOn") + n.p)->click();
        QCOMPARE(graph(), before);
        storeEditorPositions(n.pair, kLinkedStart.positions);
        button(QStringLiteral("pB_LinkOff") + n.p)->click();
        QCOMPARE(graph(), before);
        QCOMPARE(ChannelControl::selectedCh, QStringLiteral("Track9"));
    }

    // The even channel follows the odd channel's solo and mute through its own
    // slots, by operating mode (S/PDIF pair; the window and the unit start
    // each row afresh in the row's mode).
    void soloMuteMerge_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("buttons"); // solo even, solo linked, mute even, mute linked
        // The even channel's Solo, PFL, Mute and Mute_DM after the link ("=":
        // as before it; the whole-view load has stored each of them).
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("unitSolo"); // odd, even
        QTest::addColumn<QString>("unitMute"); // odd, even
        QTest::addColumn<int>("muteStatusOdd");
        QTest::addColumn<bool>("soloOrMuteSent");
        const QStringList none;
        // Digital mixer: solo is the unit's, muteStatus marks the odd channel all the same.
        QTest::newRow("DM odd soloed") << 3 << QStringList{"soloOdd"} << "1 1 0 0"
                                       << "= true = ="
                                       << "1 1"
                                       << "0 0" << 1 << true;
        QTest::newRow("DM even soloed") << 3 << QStringList{"soloEven"} << "0 0 0 0"
                                        << "= false = ="
                                        << "0 0"
                                        << "0 0" << 1 << true;
        QTest::newRow("DM odd muted") << 3 << QStringList{"muteOdd"} << "0 0 1 1"
                                      << "= = = true"
                                      << "0 0"
                                      << "1 1" << 0 << true;
        QTest::newRow("DM both soloed")
            << 3 << QStringList{"soloOdd", "soloEven", "linkedMuteShown"} << "1 1 0 1"
            << "= = = ="
            << "1 1"
            << "0 0" << 0 << false;
        // Audio interface: the software solo mutes the other channels.
        QTest::newRow("AI odd soloed") << 1 << QStringList{"soloOdd"} << "1 1 0 0"
                                       << "true = false ="
                                       << "0 0"
                                       << "0 0" << 1 << true;
        QTest::newRow("AI even soloed") << 1 << QStringList{"soloEven"} << "0 0 1 1"
                                        << "false = true ="
                                        << "0 0"
                                        << "1 1" << 1 << true;
        QTest::newRow("AI both soloed")
            << 1 << QStringList{"soloOdd", "soloEven", "linkedMuteShown"} << "1 1 0 0"
            << "= = = ="
            << "0 0"
            << "0 0" << 0 << false;
        QTest::newRow("AI odd muted") << 1 << QStringList{"muteOdd"} << "0 0 1 1"
                                      << "= = true ="
                                      << "0 0"
                                      << "1 1" << 0 << true;
        QTest::newRow("AI agree") << 1 << none << "0 0 0 0"
                                  << "= = = ="
                                  << "0 0"
                                  << "0 0" << 0 << false;
        // Mic preamp: the buttons follow, nothing is stored or sent.
        QTest::newRow("MP odd soloed") << 2 << QStringList{"soloOdd"} << "1 1 0 0"
                                       << "= = = ="
                                       << "0 0"
                                       << "0 0" << 1 << false;
        QTest::newRow("MP odd muted") << 2 << QStringList{"muteOdd"} << "0 0 1 1"
                                      << "= = = ="
                                      << "0 0"
                                      << "0 0" << 0 << false;
    }
    void soloMuteMerge()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, clicks);
        QFETCH(QString, buttons);
        QFETCH(QString, stored);
        QFETCH(QString, unitSolo);
        QFETCH(QString, unitMute);
        QFETCH(int, muteStatusOdd);
        QFETCH(bool, soloOrMuteSent);
        WindowHarness::Options options;
        options.unit.dspMode = uint8_t(mode);
        QVERIFY(h->reset(options));
        QCOMPARE(int(h->probe().settingsPanelMode()), mode);
        QJsonObject f;
        QCOMPARE(soloMuteLink(*h, clicks, f), 0);
        const auto bit = [&f](const char *name) { return QString::number(int(f[name].toBool())); };
        QCOMPARE(
            QStringList({bit("SoloEven"), bit("SoloLinked"), bit("MuteEven"), bit("MuteLinked")})
                .join(' '),
            buttons);
        QCOMPARE(f["stored"].toString(), stored);
        QCOMPARE(f["unitSolo"].toString(), unitSolo);
        QCOMPARE(f["unitMute"].toString(), unitMute);
        QCOMPARE(f["muteStatusOdd"].toInt(), muteStatusOdd);
        QCOMPARE(f["soloOrMuteSent"].toBool(), soloOrMuteSent);
    }
};

QTEST_MAIN(TestWindowLink)
#include "tst_windowlink.moc"
