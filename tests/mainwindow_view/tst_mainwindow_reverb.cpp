// The reverb editor over the simulated unit: Initialize Reverb (Ok, Cancel,
// Escape), the type buttons with the reverb switched off and on, a knob drag
// kept per type, which changes repaint the reverb graph, and the stored type
// the view load restores.
#include "paintcounter.h"
#include "windowharness.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

namespace {

void writeSetting(const QString &key, const QVariant &value)
{
    DataManager::writeSettingsBack();
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, FILE_NAME);
    settings.setValue(key, value);
    settings.sync();
    DataManager::settingsFilesReplaced();
}

QVariant readSetting(const QString &key)
{
    DataManager::writeSettingsBack();
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, FILE_NAME);
    return settings.value(key);
}

// The five types: name, key suffix, button, picture, unit type, and what
// Initialize Reverb restores (pre-delay, time, time text, diffusion).
struct TypeRow {
    const char *name;
    const char *suffix;
    const char *button;
    const char *picture;
    int unitType;
    int preDelay;
    int time;
    const char *timeText;
    int diffusion;
};
const TypeRow kTypes[] = {
    {"HALL", "Hall", "pB_RevHall", ":Resource/Reverb/Rvb_hall.png", 1, 90, 27, "2.7", 20},
    {"ROOM", "Room", "pB_RevRoom", ":Resource/Reverb/Rvb_room.png", 2, 25, 14, "1.4", 60},
    {"LIVE", "Live", "pB_RevLive", ":Resource/Reverb/Rvb_live.png", 3, 6, 26, "2.6", 50},
    {"STUDIO", "Studio", "pB_RevStudio", ":Resource/Reverb/Rvb_studio.png", 4, 60, 4, "0.4", 70},
    {"PLATE", "Plate", "pB_RevPlate", ":Resource/Reverb/Rvb_plate.png", 5, 42, 27, "2.7", 50},
};

} // namespace

class TestMainWindowReverb : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowHarness> h;
    Ui_MainWindow &ui() { return h->ui(); }

    // The set_ calls since the last clear (meter requests left out).
    QStringList setCalls()
    {
        return h->calls().lines.filter(QRegularExpression(QStringLiteral("^set_")));
    }
    QPushButton *typeButton(int type)
    {
        return h->window().findChild<QPushButton *>(QLatin1String(kTypes[type].button));
    }
    // Every type's stored values, as text.
    QStringList storedTypes()
    {
        QStringList out;
        for (const TypeRow &t : kTypes) {
            const QString suffix = QLatin1String(t.suffix);
            out << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(QLatin1String(t.name))
                       .arg(readSetting(QStringLiteral("Reverb/RvbPreDelayPos_") + suffix)
                                .toString(),
                            readSetting(QStringLiteral("Reverb/RvbTimePos_") + suffix).toString(),
                            readSetting(QStringLiteral("Reverb/RvbTimeValue_") + suffix).toString(),
                            readSetting(QStringLiteral("Reverb/RvbDiffPos_") + suffix).toString());
        }
        return out;
    }
    // Values of all types that differ from the defaults, LIVE current.
    void seedTypes()
    {
        for (const TypeRow &t : kTypes) {
            const QString suffix = QLatin1String(t.suffix);
            writeSetting(QStringLiteral("Reverb/RvbPreDelayPos_") + suffix, 200);
            writeSetting(QStringLiteral("Reverb/RvbTimePos_") + suffix, 80);
            writeSetting(QStringLiteral("Reverb/RvbTimeValue_") + suffix, QStringLiteral("8.0"));
            writeSetting(QStringLiteral("Reverb/RvbDiffPos_") + suffix, 90);
        }
        typeButton(2)->click();
    }
    void dragKnob(DialControl *knob, int dy)
    {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(9, 50), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent move(QEvent::MouseMove, QPointF(9, 50 - dy), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        emit knob->dialknob_Pressed(&press);
        emit knob->dialknob_Moved(&move);
    }

private slots:
    void initTestCase()
    {
        h = std::make_unique<WindowHarness>();
        QVERIFY(h->reachPresent());
    }
    // The unit plugged in and noticed, the view loaded from an empty store.
    void init() { QVERIFY(h->startTestFunction()); }

    void typeButtons_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("reverbOn");
        for (int type = 0; type < 5; ++type) {
            QTest::addRow("%s, reverb off", kTypes[type].name) << type << false;
            QTest::addRow("%s, reverb on", kTypes[type].name) << type << true;
        }
    }
    // A click shows the type's picture and values and stores its number;
    // only with the reverb on does anything reach the unit: the type's
    // reverb and the return.
    void typeButtons()
    {
        QFETCH(int, type);
        QFETCH(bool, reverbOn);
        const TypeRow &t = kTypes[type];
        const QString suffix = QLatin1String(t.suffix);
        writeSetting(QStringLiteral("Reverb/RvbPreDelayPos_") + suffix, 100 + type);
        writeSetting(QStringLiteral("Reverb/RvbTimePos_") + suffix, 30 + type);
        writeSetting(QStringLiteral("Reverb/RvbTimeValue_") + suffix,
                     QStringLiteral("3.%1").arg(type));
        writeSetting(QStringLiteral("Reverb/RvbDiffPos_") + suffix, 40 + type);
        ui().pB_masterReverb->setChecked(reverbOn);
        dm.notifyReverbStatus(reverbOn);
        typeButton(type == 0 ? 1 : 0)->click();
        h->calls().clear();
        PaintCounter paints(ui().label_Reverb);

        typeButton(type)->click();
        QCOMPARE(paints.count, 1);
        QCOMPARE(readSetting(QStringLiteral("Reverb/Mode")).toInt(), t.unitType);
        QCOMPARE(h->probe().checkReverbMode(), QLatin1String(t.name));
        QVERIFY(showsPicture(ui().label_RvbPicture, QLatin1String(t.picture)));
        QCOMPARE(ui().label_PreDelayDisp->text(), QString::number(100 + type));
        QCOMPARE(ui().label_ReverbTimeDisp->text(), QStringLiteral("3.%1").arg(type));
        QCOMPARE(ui().label_ReverbDiffDisp->text(), QString::number(40 + type));
        if (!reverbOn) {
            QCOMPARE(setCalls(), QStringList());
            return;
        }
        QCOMPARE(h->calls().of(QStringLiteral("set_reverb")),
                 QStringList{QStringLiteral("%1 %2 %3 %4")
                                 .arg(t.unitType)
                                 .arg(100 + type)
                                 .arg(30 + type)
                                 .arg(40 + type)});
        QCOMPARE(h->calls().of(QStringLiteral("set_return")).size(), 1);

        QTRY_COMPARE(int(h->unit().state().reverb.type), t.unitType);
        QTRY_COMPARE(int(h->unit().state().returnOn), 1);
    }

    // A drag of ROOM's pre-delay changes ROOM's value only; HALL and back to
    // ROOM shows it again. Pre-delay and time moves repaint the graph,
    // diffusion moves and presses do not.
    void dragKeptPerType()
    {
        writeSetting(QStringLiteral("Reverb/RvbPreDelayPos_Room"), 25);
        writeSetting(QStringLiteral("Reverb/RvbPreDelayPos_Hall"), 90);
        typeButton(1)->click();
        QCOMPARE(ui().label_PreDelayDisp->text(), QStringLiteral("25"));
        PaintCounter paints(ui().label_Reverb);
        dragKnob(ui().label_PreDelayKnob, 10);
        QCOMPARE(paints.count, 1);
        QCOMPARE(dm.getRvbPreDelayPosition(QStringLiteral("ROOM")), uint16_t(35));
        QCOMPARE(dm.getRvbPreDelayPosition(QStringLiteral("HALL")), uint16_t(90));
        QCOMPARE(ui().label_PreDelayDisp->text(), QStringLiteral("35"));
        dragKnob(ui().label_ReverbTimeKnob, 5);
        QCOMPARE(paints.count, 2);
        dragKnob(ui().label_ReverbDiffKnob, 5);
        QCOMPARE(paints.count, 2);
        typeButton(0)->click();
        QCOMPARE(ui().label_PreDelayDisp->text(), QStringLiteral("90"));
        typeButton(1)->click();
        QCOMPARE(ui().label_PreDelayDisp->text(), QStringLiteral("35"));
    }

    void storedTypeLoaded_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("type");
        QTest::newRow("0") << 0 << 4;
        QTest::newRow("1") << 1 << 0;
        QTest::newRow("2") << 2 << 1;
        QTest::newRow("3") << 3 << 2;
        QTest::newRow("4") << 4 << 3;
        QTest::newRow("5") << 5 << 4;
        QTest::newRow("9") << 9 << 4;
    }
    // The view load checks the stored type's button and runs its slot.
    void storedTypeLoaded()
    {
        QFETCH(int, mode);
        QFETCH(int, type);
        typeButton(type == 0 ? 1 : 0)->click();
        writeSetting(QStringLiteral("Reverb/Mode"), mode);
        h->probe().initWindowView();
        QVERIFY(typeButton(type)->isChecked());
        QCOMPARE(h->probe().checkReverbMode(), QLatin1String(kTypes[type].name));
        QVERIFY(showsPicture(ui().label_RvbPicture, QLatin1String(kTypes[type].picture)));
        QCOMPARE(readSetting(QStringLiteral("Reverb/Mode")).toInt(), kTypes[type].unitType);
    }

    // Last: after a confirmation box has been answered, the simulated unit
    // no longer receives sends in this process (noted for the device layer).
    void initializeReverb_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("reverbOn");
        QTest::newRow("Ok, reverb on") << "OK" << true;
        QTest::newRow("Ok, reverb off") << "OK" << false;
        QTest::newRow("Cancel") << "Cancel" << true;
        QTest::newRow("Escape") << "" << true;
    }
    // Ok restores every type's row and makes HALL current; Cancel and Escape
    // change nothing, in the store, on the widgets or at the unit.
    void initializeReverb()
    {
        QFETCH(QString, answer);
        QFETCH(bool, reverbOn);
        ui().pB_masterReverb->setChecked(reverbOn);
        dm.notifyReverbStatus(reverbOn);
        seedTypes();
        const QStringList before = storedTypes();
        const QString shownBefore = ui().label_PreDelayDisp->text();
        h->calls().clear();
        h->modals().take();
        if (answer.isEmpty())
            h->modals().answerEscape();
        else
            h->modals().answer(answer);
        ui().actionInitialize_Reverb->trigger();

        QCOMPARE(h->modals().count(), 1);
        const ModalRecord box = h->modals().records().at(0);
        QCOMPARE(box.text, QStringLiteral("This operation initializes Reverb Parameters."));
        QCOMPARE(box.informativeText, QStringLiteral("Are you sure?"));
        QCOMPARE(box.title, QString());
        QCOMPARE(box.buttons, (QStringList{"OK", "Cancel"}));
        QCOMPARE(box.defaultButton, QStringLiteral("Cancel"));
        QVERIFY(box.parent == nullptr);

        if (answer != QLatin1String("OK")) {
            QCOMPARE(storedTypes(), before);
            QVERIFY(typeButton(2)->isChecked());
            QCOMPARE(readSetting(QStringLiteral("Reverb/Mode")).toInt(), 3);
            QCOMPARE(ui().label_PreDelayDisp->text(), shownBefore);
            QCOMPARE(setCalls(), QStringList());
            return;
        }
        QStringList restored;
        for (const TypeRow &t : kTypes)
            restored << QStringLiteral("%1 %2 %3 %4 %5")
                            .arg(QLatin1String(t.name))
                            .arg(t.preDelay)
                            .arg(t.time)
                            .arg(QLatin1String(t.timeText))
                            .arg(t.diffusion);
        QCOMPARE(storedTypes(), restored);
        QCOMPARE(readSetting(QStringLiteral("Reverb/Mode")).toInt(), 1);
        QVERIFY(typeButton(0)->isChecked());
        QVERIFY(showsPicture(ui().label_RvbPicture, QLatin1String(kTypes[0].picture)));
        QCOMPARE(ui().label_PreDelayDisp->text(), QStringLiteral("90"));
        QCOMPARE(ui().label_ReverbTimeDisp->text(), QStringLiteral("2.7"));
        QCOMPARE(ui().label_ReverbDiffDisp->text(), QStringLiteral("20"));
        if (reverbOn) {
            QTRY_COMPARE(int(h->unit().state().reverb.type), 1);
            QTRY_COMPARE(int(h->unit().state().reverb.preDelay), 90);
            QTRY_COMPARE(int(h->unit().state().reverb.time), 27);
            QTRY_COMPARE(int(h->unit().state().reverb.diffusion), 20);
        } else {
            QVERIFY(h->calls().of(QStringLiteral("set_reverb")).isEmpty());
            QVERIFY(h->calls().of(QStringLiteral("set_return")).isEmpty());
        }
    }
};

QTEST_MAIN(TestMainWindowReverb)
#include "tst_mainwindow_reverb.moc"
