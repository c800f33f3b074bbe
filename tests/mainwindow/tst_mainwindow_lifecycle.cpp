// The main window's start-up, close and destruction: what construction leaves
// on screen, in the settings file and at the unit, over an empty store and
// over stored pages, clock sources and output formats (each in a process of
// its own), and the geometry record written at destruction.
#include "knobtexts.h"
#include "privileges.h"
#include "updateprobe.h"
#include "windowcase.h"
#include "windowharness.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

#include <sys/stat.h>

namespace {

const QString kGreyCombo =
    QStringLiteral("background-color: gray; font-size: 15px; font-family: Arial");
const QString kGreyCaption =
    QStringLiteral("QLabel{color : gray; font-size: 20px; font-family: Arial}");
const QString kAmberDisplay = QStringLiteral("QLabel{color: rgb(255, 170, 0); font-size:11px}");
const QString kNameField =
    QStringLiteral("QLineEdit{background-image:url(:/Resource/trans.png); color:rgb(255,170,0); "
                   "font-size:15px; font-family:Arial;}QToolTip{background-image:url(:/Resource/"
                   "trans.png)}");

// The device calls of the interface settings and status requests, in order.
QStringList interfaceCalls(const QStringList &calls)
{
    QStringList out;
    for (const QString &call : calls) {
        if (call.startsWith(QLatin1String("request_")) ||
            call.startsWith(QLatin1String("set_clocksource")) ||
            call.startsWith(QLatin1String("set_adat_x4mode")) ||
            call.startsWith(QLatin1String("set_aescbit")) ||
            call.startsWith(QLatin1String("set_hz")))
            out << call;
    }
    return out;
}

const QStringList kStatusRequests = {
    QStringLiteral("request_dspmode"),     QStringLiteral("request_hz"),
    QStringLiteral("request_version"),     QStringLiteral("request_clocklock"),
    QStringLiteral("request_clocksource"),
};

// What a child reports of the window it built.
QJsonObject startFacts(WindowHarness &h)
{
    Ui_MainWindow &ui = h.ui();
    QJsonObject f;
    f[QStringLiteral("page")] = ui.stackedWidget->currentIndex();
    f[QStringLiteral("clockItems")] = ui.cB_SampleClockSource->count();
    f[QStringLiteral("clockText")] = ui.cB_SampleClockSource->currentText();
    f[QStringLiteral("formatText")] = ui.cB_DigitalOutput->currentText();
    f[QStringLiteral("rateEnabled")] = ui.cB_InternalSampleRate->isEnabled();
    f[QStringLiteral("rateStyle")] = ui.cB_InternalSampleRate->styleSheet();
    f[QStringLiteral("rateCaptionStyle")] = ui.label_InternalSampleRate->styleSheet();
    f[QStringLiteral("lockCaptionStyle")] = ui.label_DigitalInputStatus->styleSheet();
    f[QStringLiteral("lockText")] = ui.label_IntDigitalInputStatus->text();
    f[QStringLiteral("storedClock")] = dm.getSampleClockSource();
    f[QStringLiteral("storedFormat")] = dm.getDigitalOutputFormat();
    f[QStringLiteral("calls")] = QJsonArray::fromStringList(h.calls().lines);
    return f;
}

// "unreadable": a directory stands where the settings file should be (no
// user may read it, root included). Reports the warnings the start shows,
// whether a write-back went through, and what closing asks.
int unreadableChild()
{
    const QString live =
        QSettings(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, FILE_NAME).fileName();
    QFile::remove(live);
    QDir().mkpath(live);
    QFile inside(live + QStringLiteral("/inside"));
    if (!inside.open(QIODevice::WriteOnly) || inside.write("mine") != 4)
        return 2;
    inside.close();
    WindowHarness::Options options;
    options.clearStore = false;
    WindowHarness h(options);
    QTest::qWait(100); // the warning opens once the constructor has returned
    QJsonObject facts;
    // The unit found (the whole view loaded and sent again) and polled.
    facts[QStringLiteral("found")] = h.reachPresent();
    for (int second = 0; second < 3; ++second) {
        h.probe().second();
        h.probe().tick();
    }
    QStringList warnings;
    for (const ModalRecord &box : h.modals().take())
        warnings << box.text;
    facts[QStringLiteral("startWarnings")] = QJsonArray::fromStringList(warnings);
    facts[QStringLiteral("written")] = DataManager::writeSettingsBack();
    facts[QStringLiteral("userChangesPending")] = DataManager::settingsChangesPending();
    h.window().close();
    QTest::qWait(100);
    facts[QStringLiteral("closeAsked")] = h.modals().take().size();
    facts[QStringLiteral("stillDirectory")] = QFileInfo(live).isDir();
    inside.open(QIODevice::ReadOnly);
    facts[QStringLiteral("inside")] = QString::fromLatin1(inside.readAll());
    facts[QStringLiteral("path")] = live;
    h.destroyWindow();
    WindowCase::report(facts);
    return 0;
}

// "readatlast": the unit in digital-mixer mode with the internal clock at
// 48 kHz; the seeded settings file (another rate, a fader, a mute, a reverb
// type) cannot be read by the panel (mode 0000, the panel without
// privileges) until it has started, warned and loaded the defaults, then can.
// Reports what the window, the file and the unit hold once the store has
// read it, and what closing asks.
int readAtLastChild()
{
    const QString live = SettingsFile::livePath();
    const QByteArray native = QFile::encodeName(live);
    if (::chmod(native.constData(), 0000) != 0 || !dropPrivileges())
        return 2;
    WindowHarness::Options options;
    options.clearStore = false;
    options.unit.dspMode = KXMSG_DSPMODE_DIGITAL_MIXER;
    options.unit.clockSource = KXMSG_CLOCKSOURCE_INTERNAL;
    options.unit.hz = 48000;
    WindowHarness h(options);
    QJsonObject facts;
    facts[QStringLiteral("found")] = h.reachPresent();
    h.settleStatus();
    h.probe().tick();
    facts[QStringLiteral("mode")] = int(h.probe().settingsPanelMode());
    QTest::qWait(100);
    QStringList warnings;
    for (const ModalRecord &box : h.modals().take())
        warnings << box.text;
    facts[QStringLiteral("warnings")] = QJsonArray::fromStringList(warnings);
    facts[QStringLiteral("rateBefore")] = h.ui().cB_InternalSampleRate->currentText();
    // The file may be read again: the store reads it at its next write-back
    // and the window then shows what it holds.
    if (::chmod(native.constData(), 0600) != 0)
        return 2;
    auto *fader = h.window().findChild<QLabel *>(QStringLiteral("label_faderDisplay3"));
    const QString wanted = QStringLiteral("-14 dB");
    QDeadlineTimer deadline(30000);
    while (fader->text() != wanted && !deadline.hasExpired())
        QTest::qWait(50);
    h.settleSends();
    facts[QStringLiteral("fader")] = fader->text();
    facts[QStringLiteral("mute")] =
        h.window().findChild<QPushButton *>(QStringLiteral("pB_Mute3"))->isChecked();
    facts[QStringLiteral("roomChecked")] = h.ui().pB_RevRoom->isChecked();
    facts[QStringLiteral("rate")] = h.ui().cB_InternalSampleRate->currentText();
    const SimUnitState unit = h.unit().state();
    facts[QStringLiteral("unitFader")] = unit.input[2].fader;
    facts[QStringLiteral("unitMute")] = unit.input[2].mute;
    facts[QStringLiteral("unitReverb")] = unit.reverb.type;
    facts[QStringLiteral("unitHz")] = int(unit.hz);
    facts[QStringLiteral("changesPending")] = DataManager::settingsChangesPending();
    h.modals().take();
    h.window().close();
    QTest::qWait(100);
    facts[QStringLiteral("closeAsked")] = h.modals().take().size();
    h.destroyWindow();
    QSettings file(live, QSettings::IniFormat);
    file.setIniCodec("UTF-8");
    for (const char *key : {"Track3/Fader_value", "Track3/Mute_DM", "Reverb/Mode",
                            "Interface/InternalSampleRate", "Junk/kept"})
        facts[QLatin1String(key)] = file.value(QLatin1String(key)).toString();
    WindowCase::report(facts);
    return 0;
}

// Child: builds the window over the stored state the parent seeded.
// "start": reports the state after construction. "close": also closes the
// window through View > Close, then destroys it. "unreadable": as above.
int lifecycleChild(const QStringList &arguments)
{
    if (arguments.value(0) == QLatin1String("unreadable"))
        return unreadableChild();
    if (arguments.value(0) == QLatin1String("readatlast"))
        return readAtLastChild();
    WindowHarness::Options options;
    options.clearStore = false;
    WindowHarness h(options);
    QJsonObject facts = startFacts(h);
    if (arguments.value(0) == QLatin1String("close")) {
        h.ui().actionClose->trigger();
        facts[QStringLiteral("hiddenAfterClose")] = h.window().isHidden();
        h.destroyWindow();
    }
    WindowCase::report(facts);
    return 0;
}

} // namespace

class TestMainWindowLifecycle : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowHarness> h;

private slots:
    void initTestCase()
    {
        WindowHarness::Options options;
        h = std::make_unique<WindowHarness>(options);
    }

    // --- The test's own window, over an empty store --------------------------------

    void sizeTitleAndFixedGeometry()
    {
        QCOMPARE(h->window().size(), QSize(1260, 724));
        QCOMPARE(h->window().minimumSize(), QSize(1260, 724));
        QCOMPARE(h->window().maximumSize(), QSize(1260, 724));
    }

    void emptyStoreSendsStatusRequestsThenClockAndFormat()
    {
        const QStringList expected =
            kStatusRequests + QStringList{"set_clocksource 1", "set_aescbit 1"};
        QCOMPARE(interfaceCalls(h->calls().lines), expected);
        QCOMPARE(dm.getSampleClockSource(), QStringLiteral("INTERNAL"));
        QVERIFY(isStored(QStringLiteral("Interface"), QStringLiteral("SampleClockSource")));
        QVERIFY(isStored(QStringLiteral("Interface"), QStringLiteral("DigitalOutputFormat")));
    }

    void emptyStoreInterfacePage()
    {
        Ui_MainWindow &ui = h->ui();
        QCOMPARE(ui.stackedWidget->currentIndex(), 0);
        QVERIFY(!ui.cB_InternalSampleRate->isEnabled());
        QCOMPARE(ui.cB_InternalSampleRate->styleSheet(), kGreyCombo);
        QCOMPARE(ui.label_InternalSampleRate->styleSheet(), kGreyCaption);
        QCOMPARE(ui.label_DigitalInputStatus->styleSheet(), kGreyCaption);
        QCOMPARE(ui.label_IntDigitalInputStatus->text(), QString());
        QCOMPARE(ui.label_IntDriverVersion->text(), QStringLiteral("2.10 0039"));
        QVERIFY(!ui.actionUpdate->isEnabled());
        QVERIFY(h->probe().updateSoftware() != nullptr);
        QCOMPARE(h->probe().settingsPanelMode(), uint8_t(1));
        QCOMPARE(h->probe().firmVer(), uint16_t(0));
        QCOMPARE(h->probe().firmBld(), uint16_t(0));
        QCOMPARE(ui.cB_SampleClockSource->currentText(), QStringLiteral("INTERNAL"));
        QCOMPARE(ui.cB_DigitalOutput->currentText(), QStringLiteral("S/PDIF"));
    }

    void bufferSizeHiddenAndCreditsMoved()
    {
        Ui_MainWindow &ui = h->ui();
        QVERIFY(ui.label_BufferSizeDisp->isHidden());
        QVERIFY(ui.label_AudioPeformance->isHidden());
        QVERIFY(ui.hS_BufferSize->isHidden());
        QVERIFY(ui.label_Interface_Asio->isHidden());
        QCOMPARE(ui.label_Interface_App->y(), 662);
        QCOMPARE(ui.label_Interface_Holm->y(), 679);
        QVERIFY(!ui.label_Interface_App->isHidden());
        QVERIFY(!ui.label_Interface_Holm->isHidden());
    }

    void nameFieldsTakeTheFinalStyle()
    {
        for (int n = 1; n <= 20; ++n) {
            auto *field =
                h->window().findChild<QLineEdit *>(QStringLiteral("lineEdit_ch%1").arg(n));
            QVERIFY2(field, qPrintable(QStringLiteral("lineEdit_ch%1").arg(n)));
            QCOMPARE(field->styleSheet(), kNameField);
        }
    }

    void valueDisplaysInPixelSizes()
    {
        // The 196 value displays of the strips, named by family.
        QStringList names = {QStringLiteral("label_masterFaderDisplay"),
                             QStringLiteral("label_SendDisplayReturn")};
        const QStringList channels = {"1",     "2",     "3",     "4",     "5",     "6",     "7",
                                      "8",     "9",     "10",    "SP1",   "SP2",   "Adat1", "Adat2",
                                      "Adat3", "Adat4", "Adat5", "Adat6", "Adat7", "Adat8"};
        const QStringList pairs = {"1_2",   "3_4",     "5_6",     "7_8",     "9_10",
                                   "SP1_2", "Adat1_2", "Adat3_4", "Adat5_6", "Adat7_8"};
        for (const QString &c : channels) {
            names << "label_faderDisplay" + c << "label_panDisplay" + c;
            for (int s = 1; s <= 4; ++s)
                names << QStringLiteral("label_Send%1Display%2").arg(s).arg(c);
        }
        for (const QString &p : pairs) {
            names << "label_faderDisplay" + p << "label_panDisplay" + p + "_L"
                  << "label_panDisplay" + p + "_R";
            for (int s = 1; s <= 4; ++s)
                names << QStringLiteral("label_Send%1Display%2").arg(s).arg(p);
        }
        for (int s = 1; s <= 4; ++s)
            names << QStringLiteral("label_Send%1DisplayMaster").arg(s);
        QCOMPARE(names.size(), 196);
        for (const QString &name : qAsConst(names)) {
            auto *label = h->window().findChild<QLabel *>(name);
            QVERIFY2(label, qPrintable(name));
            QCOMPARE(label->styleSheet(), kAmberDisplay);
        }
    }

    void timersRunAtTheirIntervals()
    {
        // The harness stopped them; the intervals and repetition stay.
        QCOMPARE(h->probe().timer1000ms().interval(), 1000);
        QCOMPARE(h->probe().timer100ms().interval(), 100);
        QVERIFY(!h->probe().timer1000ms().isSingleShot());
        QVERIFY(!h->probe().timer100ms().isSingleShot());
    }

    // Closing closes the update notices and is accepted.
    void minimizeAndClose()
    {
        h->ui().actionMinimize->trigger();
        QVERIFY(h->window().isMinimized());
        h->window().showNormal();
        InformationBox &notice = UpdateProbe::softwareBox(*h->probe().updateSoftware());
        notice.show();
        QVERIFY(h->window().close());
        QVERIFY(h->window().isHidden());
        QVERIFY(notice.isHidden());
        h->window().show();
    }

    // "- Update" disables itself, forgets the declined panel and firmware
    // versions but not the maker's message, and runs the check again.
    void updateEntryForgetsDeclinedVersions()
    {
        dm.setDoNotUpdateSoftDialog(QStringLiteral("2.20"));
        dm.setDoNotUpdateFirmDialog(QStringLiteral("1.20"));
        dm.setDoNotUpdateInfoDialog(QStringLiteral("message"));
        h->ui().actionUpdate->setEnabled(true);
        h->ui().actionUpdate->trigger();
        QVERIFY(!h->ui().actionUpdate->isEnabled());
        QCOMPARE(dm.getDoNotUpdateSoftDialog(), QString());
        QCOMPARE(dm.getDoNotUpdateFirmDialog(), QString());
        QCOMPARE(dm.getDoNotUpdateInfoDialog(), QStringLiteral("message"));
    }

    // --- Windows built over a stored state, one process each --------------------------

    // Each row a window over its own stored page, clock source and output
    // format (QVariant(): nothing stored), in a process of its own.
    void storedState_data()
    {
        QTest::addColumn<QVariant>("storedPage");
        QTest::addColumn<QVariant>("storedClock");
        QTest::addColumn<QVariant>("storedFormat");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("clockText");
        QTest::addColumn<QStringList>("clockCalls"); // the last clock-source calls
        QTest::addColumn<bool>("lockGreyed");
        QTest::addColumn<QString>("formatText");
        QTest::addColumn<QString>("formatCall"); // the last format call, "" none

        const QVariant none;
        const QStringList internal = {QStringLiteral("set_clocksource 1")};
        const QString spdif = QStringLiteral("S/PDIF");
        const QString spdifCall = QStringLiteral("set_aescbit 1");

        QTest::newRow("nothing stored")
            << none << none << none << 0 << "INTERNAL" << internal << true << spdif << spdifCall;
        QTest::newRow("page 0, clock INTERNAL, S/PDIF")
            << QVariant(0) << QVariant("INTERNAL") << QVariant("S/PDIF") << 0 << "INTERNAL"
            << internal << true << spdif << spdifCall;
        QTest::newRow("page 1, WORD")
            << QVariant(1) << QVariant("WORD") << none << 1 << "WORD"
            << QStringList{"set_clocksource 2"} << false << spdif << spdifCall;
        QTest::newRow("page 2, COAXIAL, AES/EBU")
            << QVariant(2) << QVariant("COAXIAL") << QVariant("AES/EBU") << 2 << "COAXIAL"
            << QStringList{"set_clocksource 3"} << false << "AES/EBU"
            << "set_aescbit 2";
        QTest::newRow("page 3, optical auto")
            << QVariant(3) << QVariant("OPTICAL ( Varnel Auto Mode )") << none << 0
            << "OPTICAL ( Varnel Auto Mode )"
            << QStringList{"set_adat_x4mode 0", "set_clocksource 4"} << false << spdif << spdifCall;
        QTest::newRow("page -1, optical 44.1-96 kHz")
            << QVariant(-1) << QVariant("OPTICAL ( 44.1kHz / 48kHz / 88.2kHz / 96kHz )") << none
            << 0 << "OPTICAL ( 44.1kHz / 48kHz / 88.2kHz / 96kHz )"
            << QStringList{"set_adat_x4mode 0", "set_clocksource 4"} << false << spdif << spdifCall;
        // Texts no item carries: each combo keeps its item; the store sends
        // the internal clock and no format; only the exact "INTERNAL" greys
        // the lock.
        QTest::newRow("optical 4x, unknown format text")
            << none << QVariant("OPTICAL ( 176.4kHz / 192kHz )") << QVariant("TOSLINK") << 0
            << "OPTICAL ( 176.4kHz / 192kHz )"
            << QStringList{"set_adat_x4mode 1", "set_clocksource 4"} << false << spdif << QString();
        QTest::newRow("unknown clock text")
            << none << QVariant("internal") << none << 0 << "INTERNAL" << internal << false << spdif
            << spdifCall;
    }

    void storedState()
    {
        QFETCH(QVariant, storedPage);
        QFETCH(QVariant, storedClock);
        QFETCH(QVariant, storedFormat);
        QFETCH(int, page);
        QFETCH(QString, clockText);
        QFETCH(QStringList, clockCalls);
        QFETCH(bool, lockGreyed);
        QFETCH(QString, formatText);
        QFETCH(QString, formatCall);

        WindowCase::Settings stored;
        if (storedPage.isValid())
            stored << std::make_pair(QStringLiteral("Panel/MainWindowPanel"), storedPage);
        if (storedClock.isValid())
            stored << std::make_pair(QStringLiteral("Interface/SampleClockSource"), storedClock);
        if (storedFormat.isValid())
            stored << std::make_pair(QStringLiteral("Interface/DigitalOutputFormat"), storedFormat);
        const WindowCase::Result r = WindowCase::run({QStringLiteral("start")}, stored);
        QVERIFY2(r.ok, qPrintable(r.error));
        const QJsonObject &f = r.facts;
        QCOMPARE(f[QStringLiteral("page")].toInt(), page);
        // The rate is never offered in the audio-interface layout.
        QCOMPARE(f[QStringLiteral("rateEnabled")].toBool(), false);
        QCOMPARE(f[QStringLiteral("rateStyle")].toString(), kGreyCombo);
        QCOMPARE(f[QStringLiteral("rateCaptionStyle")].toString(), kGreyCaption);
        QCOMPARE(f[QStringLiteral("lockCaptionStyle")].toString() == kGreyCaption, lockGreyed);
        if (lockGreyed)
            QCOMPARE(f[QStringLiteral("lockText")].toString(), QString());

        // Stored again as read (a missing value as the store's default).
        const QString clockKept =
            storedClock.isValid() ? storedClock.toString() : QStringLiteral("INTERNAL");
        const QString formatKept =
            storedFormat.isValid() ? storedFormat.toString() : QStringLiteral("S/PDIF");
        QCOMPARE(f[QStringLiteral("storedClock")].toString(), clockKept);
        QCOMPARE(f[QStringLiteral("storedFormat")].toString(), formatKept);

        // The status requests come first; the clock source and format are
        // sent last (a handler the selection ran may have sent them before);
        // no internal rate.
        QStringList calls;
        for (const QJsonValue &v : f[QStringLiteral("calls")].toArray())
            calls << v.toString();
        const QStringList sequence = interfaceCalls(calls);
        QCOMPARE(sequence.mid(0, kStatusRequests.size()), kStatusRequests);
        QStringList clockTail;
        QString lastFormat;
        for (const QString &call : sequence) {
            if (call.startsWith(QLatin1String("set_clocksource")) ||
                call.startsWith(QLatin1String("set_adat_x4mode")))
                clockTail << call;
            if (call.startsWith(QLatin1String("set_aescbit")))
                lastFormat = call;
            QVERIFY2(!call.startsWith(QLatin1String("set_hz")), qPrintable(call));
        }
        QCOMPARE(clockTail.mid(clockTail.size() - clockCalls.size()), clockCalls);
        QCOMPARE(lastFormat, formatCall);
        // Exact matches: the requests have no arguments.
        QVERIFY(sequence.indexOf(QRegularExpression(QStringLiteral("set_clocksource .*"))) >
                sequence.lastIndexOf(QRegularExpression(QStringLiteral("request_.*"))));

        QCOMPARE(f[QStringLiteral("clockText")].toString(), clockText);
        QCOMPARE(f[QStringLiteral("formatText")].toString(), formatText);
        if (!lockGreyed) // the form's text, left alone
            QCOMPARE(f[QStringLiteral("lockText")].toString(), QStringLiteral("No Input"));
    }

    // A settings file that cannot be read: one warning naming it and the
    // reason; the view load's defaults never go over it; closing, with none
    // of the user's changes unsaved, does not ask.
    void unreadableSettingsFileLeftAlone()
    {
        const WindowCase::Result r = WindowCase::run({QStringLiteral("unreadable")});
        QVERIFY2(r.ok, qPrintable(r.error));
        const QJsonObject &f = r.facts;
        QVERIFY(f[QStringLiteral("found")].toBool());
        const QJsonArray warnings = f[QStringLiteral("startWarnings")].toArray();
        QCOMPARE(warnings.size(), 1);
        const QString text = warnings.first().toString();
        QVERIFY2(text.contains(f[QStringLiteral("path")].toString()) &&
                     text.contains(QStringLiteral("cannot be read: Is a directory")),
                 qPrintable(text));
        QCOMPARE(f[QStringLiteral("written")].toBool(), false);
        QCOMPARE(f[QStringLiteral("userChangesPending")].toBool(), false);
        QCOMPARE(f[QStringLiteral("closeAsked")].toInt(), 0);
        QVERIFY(f[QStringLiteral("stillDirectory")].toBool());
        QCOMPARE(f[QStringLiteral("inside")].toString(), QStringLiteral("mine"));
    }

    // A settings file that becomes readable while the panel runs (digital-
    // mixer mode, internal clock): once the store has read it, the window
    // shows and the unit plays the file's settings, the rate the unit
    // reported before never replaces the file's, and closing asks nothing.
    void settingsFileReadAtLastIsShown()
    {
        const QString fader = QStringLiteral("-14 dB");
        int position = 0;
        for (int p = KnobTexts::kFaderTop; p <= KnobTexts::kFaderBottom && !position; ++p) {
            if (KnobTexts::faderText(p) == fader)
                position = p;
        }
        QVERIFY(position > 0);
        const WindowCase::Result r = WindowCase::run(
            {QStringLiteral("readatlast")},
            {{QStringLiteral("Track3/Fader_pos"), position},
             {QStringLiteral("Track3/Fader_value"), fader},
             {QStringLiteral("Track3/Mute_DM"), true},
             {QStringLiteral("Reverb/Mode"), 2},
             {QStringLiteral("Interface/SampleClockSource"), QStringLiteral("INTERNAL")},
             {QStringLiteral("Interface/InternalSampleRate"), QStringLiteral("96kHz")},
             {QStringLiteral("Junk/kept"), 1}});
        QVERIFY2(r.ok, qPrintable(r.error));
        const QJsonObject &f = r.facts;
        QVERIFY(f[QStringLiteral("found")].toBool());
        QCOMPARE(f[QStringLiteral("mode")].toInt(), int(KXMSG_DSPMODE_DIGITAL_MIXER));
        const QJsonArray warnings = f[QStringLiteral("warnings")].toArray();
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().toString().contains(QStringLiteral("cannot be read")),
                 qPrintable(warnings.first().toString()));
        QCOMPARE(f[QStringLiteral("rateBefore")].toString(), QStringLiteral("48kHz"));
        // The window.
        QCOMPARE(f[QStringLiteral("fader")].toString(), fader);
        QVERIFY(f[QStringLiteral("mute")].toBool());
        QVERIFY(f[QStringLiteral("roomChecked")].toBool());
        QCOMPARE(f[QStringLiteral("rate")].toString(), QStringLiteral("96kHz"));
        // The unit.
        QCOMPARE(f[QStringLiteral("unitFader")].toInt(), -14);
        QCOMPARE(f[QStringLiteral("unitMute")].toInt(), 1);
        QCOMPARE(f[QStringLiteral("unitReverb")].toInt(), int(KXMSG_REVERB_ROOM));
        QCOMPARE(f[QStringLiteral("unitHz")].toInt(), 96000);
        // The file, and nothing to ask about.
        QCOMPARE(f[QStringLiteral("Track3/Fader_value")].toString(), fader);
        QCOMPARE(f[QStringLiteral("Track3/Mute_DM")].toString(), QStringLiteral("true"));
        QCOMPARE(f[QStringLiteral("Reverb/Mode")].toString(), QStringLiteral("2"));
        QCOMPARE(f[QStringLiteral("Interface/InternalSampleRate")].toString(),
                 QStringLiteral("96kHz"));
        QCOMPARE(f[QStringLiteral("Junk/kept")].toString(), QStringLiteral("1"));
        QCOMPARE(f[QStringLiteral("changesPending")].toBool(), false);
        QCOMPARE(f[QStringLiteral("closeAsked")].toInt(), 0);
    }

    void closeThenDestroyWritesTheGeometryRecord()
    {
        const WindowCase::Result r = WindowCase::run({QStringLiteral("close")});
        QVERIFY2(r.ok, qPrintable(r.error));
        QVERIFY(r.facts[QStringLiteral("hiddenAfterClose")].toBool());
        // The native store on Linux: Varnel/Kx-Tova.conf in the config folder.
        const QString path = r.panelFile(QStringLiteral("Kx-Tova.conf"));
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QSettings record(path, QSettings::IniFormat);
        const QByteArray geometry = record.value(QStringLiteral("Window/geometry")).toByteArray();
        // QWidget::saveGeometry's record starts with its magic number.
        QVERIFY(geometry.startsWith(QByteArray::fromHex("01d9d0cb")));
        QWidget probe;
        QVERIFY(probe.restoreGeometry(geometry));
        // Nothing of it goes into the settings file.
        QSettings settings(r.panelFile(FILE_NAME + QStringLiteral(".ini")), QSettings::IniFormat);
        QVERIFY(!settings.childGroups().contains(QStringLiteral("Window")));
    }
};

KX_WINDOW_TEST_MAIN(TestMainWindowLifecycle, lifecycleChild)
#include "tst_mainwindow_lifecycle.moc"
