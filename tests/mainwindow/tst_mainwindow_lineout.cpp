// The Output page's line-out routing: defaults on an empty store, the row
// slots (arrow, stored index, route handed to the store), both loader passes,
// an index past the last item, and the two routing pages kept apart.
#include "windowharness.h"

#include <QComboBox>
#include <QLabel>
#include <QtTest>

namespace {

constexpr int kOutputs = 20;

QComboBox *combo(MainWindow &window, int n, bool digitalMixer)
{
    return window.findChild<QComboBox *>(
        QStringLiteral("cB_LineOut%1%2")
            .arg(n)
            .arg(digitalMixer ? QStringLiteral("_DM") : QString()));
}

QLabel *arrow(MainWindow &window, int n, bool digitalMixer)
{
    return window.findChild<QLabel *>(QStringLiteral("label_LineOut%1Arrow%2")
                                          .arg(n)
                                          .arg(digitalMixer ? QStringLiteral("_2") : QString()));
}

QString group(int n, bool digitalMixer)
{
    return QStringLiteral("LineOut%1").arg(n) + (digitalMixer ? QStringLiteral("_DM") : QString());
}

QVariant stored(int n, bool digitalMixer)
{
    DataManager::writeSettingsBack();
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, FILE_NAME);
    return settings.value(group(n, digitalMixer) + QStringLiteral("/LineOutSettings"));
}

void store(int n, bool digitalMixer, int index)
{
    DataManager::writeSettingsBack();
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, FILE_NAME);
    settings.setValue(group(n, digitalMixer) + QStringLiteral("/LineOutSettings"), index);
    settings.sync();
    DataManager::settingsFilesReplaced();
}

// The values of one page's 20 groups in the file (invalid where unset).
QVariantList pageStored(bool digitalMixer)
{
    QVariantList out;
    for (int n = 1; n <= kOutputs; ++n)
        out << stored(n, digitalMixer);
    return out;
}

// set_assign_ch call routing source (type, number) to line output n.
QString route(int type, int number, int n)
{
    return QStringLiteral("%1 %2 1 %3").arg(type).arg(number).arg(n);
}

// Digital-mixer defaults by line output: outputs 1, 2 and 11, 12 the stereo
// bus, the others aux 1..4 in turn.
const int kDigitalMixerDefaults[kOutputs] = {0, 1, 2, 3, 4, 5, 2, 3, 4, 5,
                                             0, 1, 2, 3, 4, 5, 2, 3, 4, 5};

// Source (type, number) of a digital-mixer index 0..7.
QString digitalMixerRoute(int index, int n)
{
    if (index < 2)
        return route(2, index + 1, n); // stereo bus
    if (index < 6)
        return route(5, index - 1, n); // aux 1..4
    return route(6, index - 5, n);     // solo bus
}

QString arrowPicture(int index, bool digitalMixer)
{
    if (digitalMixer) {
        static const char *const names[] = {"mauster-L", "mauster-R", "aux1",   "aux2",
                                            "aux3",      "aux4",      "solo-L", "solo-R"};
        return QStringLiteral(":Resource/arrow_Tova_D-Mixer/arrow_Tova_D-Mixer_%1.png")
            .arg(QLatin1String(names[index]));
    }
    QString name;
    if (index < 2)
        name = index == 0 ? QStringLiteral("master-L") : QStringLiteral("master-R");
    else if (index < 6)
        name = QStringLiteral("aux%1").arg(index - 1);
    else
        name = QStringLiteral("cp%1").arg(index - 5);
    return QStringLiteral(":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_%1.png").arg(name);
}

} // namespace

class TestMainWindowLineOut : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowHarness> h;

    MainWindow &window() { return h->window(); }

    // No reply can change the mode under the test.
    static WindowHarness::Options absentUnit()
    {
        WindowHarness::Options options;
        options.plugged = false;
        return options;
    }

private slots:
    void initTestCase()
    {
        h = std::make_unique<WindowHarness>(absentUnit());
    }
    // Audio-interface mode, the view loaded from an empty store; the hidden
    // digital-mixer page shows its defaults (without storing them).
    void init()
    {
        QVERIFY(h->startTestFunction(absentUnit(), [this] {
            for (int n = 1; n <= kOutputs; ++n) {
                const QSignalBlocker quiet(combo(window(), n, true));
                combo(window(), n, true)->setCurrentIndex(kDigitalMixerDefaults[n - 1]);
            }
            return true;
        }));
    }

    // Loaded in audio-interface mode from an empty store (as at start-up):
    // row N routes computer playback N; all 20 groups written and routed; the
    // mixer page untouched.
    void firstStartDefaults()
    {
        h->probe().initWindowView();
        const QStringList routes = h->calls().of(QStringLiteral("set_assign_ch"));
        for (int n = 1; n <= kOutputs; ++n) {
            QCOMPARE(combo(window(), n, false)->currentIndex(), n + 5);
            QCOMPARE(combo(window(), n, false)->currentText(),
                     QStringLiteral("COMPUTER %1").arg(n));
            QVERIFY(showsPicture(arrow(window(), n, false), arrowPicture(n + 5, false)));
            QCOMPARE(stored(n, false), QVariant(n + 5));
            QVERIFY2(routes.contains(route(3, n, n)), qPrintable(QString::number(n)));
            QVERIFY(!stored(n, true).isValid());
        }
    }

    void userChoice_data()
    {
        QTest::addColumn<bool>("digitalMixer");
        QTest::addColumn<int>("output");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("routed");
        QTest::newRow("A-IF 3 master L") << false << 3 << 0 << route(2, 1, 3);
        QTest::newRow("A-IF 20 aux 4") << false << 20 << 5 << route(5, 4, 20);
        QTest::newRow("A-IF 1 computer 20") << false << 1 << 25 << route(3, 20, 1);
        QTest::newRow("DM 7 solo L") << true << 7 << 6 << route(6, 1, 7);
        QTest::newRow("DM 20 solo R") << true << 20 << 7 << route(6, 2, 20);
        QTest::newRow("DM 1 master R") << true << 1 << 1 << route(2, 2, 1);
    }
    // A choice draws its arrow, is stored and routed, and leaves the other
    // page's groups as they were.
    void userChoice()
    {
        QFETCH(bool, digitalMixer);
        QFETCH(int, output);
        QFETCH(int, index);
        QFETCH(QString, routed);
        const QVariantList otherPage = pageStored(!digitalMixer);
        h->calls().clear();
        combo(window(), output, digitalMixer)->setCurrentIndex(index);
        QVERIFY(
            showsPicture(arrow(window(), output, digitalMixer), arrowPicture(index, digitalMixer)));
        QCOMPARE(stored(output, digitalMixer), QVariant(index));
        QCOMPARE(h->calls().of(QStringLiteral("set_assign_ch")), QStringList{routed});
        QCOMPARE(pageStored(!digitalMixer), otherPage);
    }

    // The item already current emits nothing: nothing stored or sent.
    void sameChoiceDoesNothing()
    {
        QComboBox *box = combo(window(), 5, false);
        store(5, false, 13); // would show if the row were stored again
        h->calls().clear();
        box->setCurrentIndex(box->currentIndex());
        QVERIFY(h->calls().of(QStringLiteral("set_assign_ch")).isEmpty());
        QCOMPARE(stored(5, false), QVariant(13));
        store(5, false, box->currentIndex());
    }

    // Pass 1 puts the stored choice (or the default) in each combo, and a
    // changed combo runs its row at once; pass 2 applies every row again in
    // output order. Rows 1, 3 and 20 show other choices than they store;
    // rows 2 and 9 get new ones.
    void loaderPasses()
    {
        combo(window(), 1, false)->setCurrentIndex(25);
        combo(window(), 3, false)->setCurrentIndex(0);
        combo(window(), 20, false)->setCurrentIndex(5);
        for (int n = 1; n <= kOutputs; ++n)
            store(n, false, n + 5);
        store(2, false, 1);
        store(9, false, 4);
        h->calls().clear();
        h->probe().loadOutput_AudioInterface();
        QStringList expected{route(3, 1, 1), route(2, 2, 2), route(3, 3, 3), route(5, 3, 9),
                             route(3, 20, 20)};
        for (int n = 1; n <= kOutputs; ++n) {
            const int index = n == 2 ? 1 : n == 9 ? 4 : n + 5;
            expected << (n == 2 ? route(2, 2, 2) : n == 9 ? route(5, 3, 9) : route(3, n, n));
            QCOMPARE(combo(window(), n, false)->currentIndex(), index);
            QVERIFY(showsPicture(arrow(window(), n, false), arrowPicture(index, false)));
            QCOMPARE(stored(n, false), QVariant(index));
        }
        QCOMPARE(h->calls().of(QStringLiteral("set_assign_ch")), expected);
    }

    // Every index already current (a reload after a reconnect): each row is
    // still handed to the store once, by pass 2.
    void reloadWithEveryIndexCurrent()
    {
        store(2, false, 1);
        store(9, false, 4);
        h->probe().loadOutput_AudioInterface();
        h->calls().clear();
        h->probe().loadOutput_AudioInterface();
        QStringList expected;
        for (int n = 1; n <= kOutputs; ++n)
            expected << (n == 2 ? route(2, 2, 2) : n == 9 ? route(5, 3, 9) : route(3, n, n));
        QCOMPARE(h->calls().of(QStringLiteral("set_assign_ch")), expected);
    }

    // A hand-edited index past the last item: no current item, stored as 255,
    // no source routed, the arrow keeps its picture; pass 2 applies 255 again.
    void storedIndexPastLastItem()
    {
        store(4, false, 30);
        h->calls().clear();
        h->probe().loadOutput_AudioInterface();
        QCOMPARE(combo(window(), 4, false)->currentIndex(), -1);
        QCOMPARE(stored(4, false), QVariant(255));
        QVERIFY(showsPicture(arrow(window(), 4, false), arrowPicture(9, false)));
        QCOMPARE(h->calls().of(QStringLiteral("set_assign_ch")).count(route(0, 0, 4)), 2);
        h->calls().clear();
        h->probe().loadOutput_AudioInterface();
        QCOMPARE(h->calls().of(QStringLiteral("set_assign_ch")).count(route(0, 0, 4)), 1);
        QCOMPARE(stored(4, false), QVariant(255));
        store(4, false, 9);
        h->probe().loadOutput_AudioInterface();
    }

    // Digital-mixer mode shows its routing page and loads it: the store's
    // defaults for every group not chosen, the audio-interface groups untouched.
    void digitalMixerPageLoaded()
    {
        clearSettings();
        for (int n = 1; n <= kOutputs; ++n)
            store(n, false, n + 5);
        store(7, true, 6);
        const QVariantList audioInterface = pageStored(false);
        h->calls().clear();
        window().slt_RecvOperatingMode(KXMSG_DSPMODE_DIGITAL_MIXER);
        QCOMPARE(h->ui().stackedWidget_Output->currentIndex(), 1);
        const QStringList routes = h->calls().of(QStringLiteral("set_assign_ch"));
        for (int n = 1; n <= kOutputs; ++n) {
            const int index = n == 7 ? 6 : kDigitalMixerDefaults[n - 1];
            QCOMPARE(combo(window(), n, true)->currentIndex(), index);
            QCOMPARE(stored(n, true), QVariant(index));
            QVERIFY(showsPicture(arrow(window(), n, true), arrowPicture(index, true)));
            QVERIFY2(routes.contains(digitalMixerRoute(index, n)), qPrintable(QString::number(n)));
        }
        QCOMPARE(routes.mid(routes.size() - kOutputs).size(), kOutputs);
        QCOMPARE(pageStored(false), audioInterface);
    }

    // Back to audio-interface mode: that page is loaded and sent again (its
    // groups hold the defaults, two of its rows show other choices), the
    // digital-mixer groups keep what they hold.
    void backToAudioInterface()
    {
        combo(window(), 2, false)->setCurrentIndex(1);
        combo(window(), 9, false)->setCurrentIndex(4);
        for (int n = 1; n <= kOutputs; ++n)
            store(n, false, n + 5);
        window().slt_RecvOperatingMode(KXMSG_DSPMODE_DIGITAL_MIXER);
        const QVariantList digitalMixer = pageStored(true);
        h->calls().clear();
        window().slt_RecvOperatingMode(KXMSG_DSPMODE_AUDIO_INTERFACE);
        QCOMPARE(h->ui().stackedWidget_Output->currentIndex(), 0);
        // Rows 2 and 9 still show their other choices: pass 1 changes them,
        // then pass 2 applies all 20.
        QStringList expected{route(3, 2, 2), route(3, 9, 9)};
        for (int n = 1; n <= kOutputs; ++n)
            expected << route(3, n, n);
        QCOMPARE(h->calls().of(QStringLiteral("set_assign_ch")), expected);
        QCOMPARE(pageStored(true), digitalMixer);
    }

    void unknownModeLoadsAudioInterface_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("4") << 4;
        QTest::newRow("0") << 0;
    }
    // A mode outside 1..3 gets the audio-interface routing page, loaded and
    // sent like mode 1's; the digital-mixer groups keep what they hold.
    void unknownModeLoadsAudioInterface()
    {
        QFETCH(int, mode);
        window().slt_RecvOperatingMode(KXMSG_DSPMODE_DIGITAL_MIXER);
        const QVariantList digitalMixer = pageStored(true);
        h->calls().clear();
        window().slt_RecvOperatingMode(uint8_t(mode));
        QCOMPARE(h->ui().stackedWidget_Output->currentIndex(), 0);
        QStringList expected;
        for (int n = 1; n <= kOutputs; ++n)
            expected << route(3, n, n);
        QCOMPARE(h->calls().of(QStringLiteral("set_assign_ch")), expected);
        QCOMPARE(pageStored(true), digitalMixer);
        window().slt_RecvOperatingMode(KXMSG_DSPMODE_AUDIO_INTERFACE);
    }

    // Mic preamp's routing is fixed: nothing is loaded or sent.
    void micPreampLoadsNothing()
    {
        h->calls().clear();
        window().slt_RecvOperatingMode(KXMSG_DSPMODE_MIC_PREAMP);
        QCOMPARE(h->ui().stackedWidget_Output->currentIndex(), 2);
        QVERIFY(h->calls().of(QStringLiteral("set_assign_ch")).isEmpty());
        window().slt_RecvOperatingMode(KXMSG_DSPMODE_AUDIO_INTERFACE);
    }
};

QTEST_MAIN(TestMainWindowLineOut)
#include "tst_mainwindow_lineout.moc"
