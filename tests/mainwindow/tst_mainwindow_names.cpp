// Channel names: Enter stores the editor's exact text under its channel's
// track key and drops the focus; leaving the editor for another stores too;
// typing stops at 6 characters and a longer stored name shows cut to 6; an
// emptied editor stores an empty name; nothing reaches the unit; a settings
// reset empties every editor; the editors stay usable when a rate layout
// hides strips.
#include "settingsfile.h"
#include "windowharness.h"

#include <QLineEdit>
#include <QtTest>

using namespace SettingsFile;

class TestMainWindowNames : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowHarness> h;

    QLineEdit *field(int n)
    {
        return h->window().findChild<QLineEdit *>(QStringLiteral("lineEdit_ch%1").arg(n));
    }
    // Clicks into editor n as the user would (the editors take the focus
    // only by clicking).
    void enter(int n)
    {
        QTest::mouseClick(field(n), Qt::LeftButton);
        QVERIFY(field(n)->hasFocus());
    }

private slots:
    void initTestCase()
    {
        WindowHarness::Options options;
        options.plugged = false;
        h = std::make_unique<WindowHarness>(options);
        QApplication::setActiveWindow(&h->window());
        QVERIFY(QTest::qWaitForWindowActive(&h->window()));
    }
    // The view loaded from an empty store, the window active again (a box
    // an earlier function opened took the activation).
    void init()
    {
        WindowHarness::Options options;
        options.plugged = false;
        QVERIFY(h->startTestFunction(options));
        QApplication::setActiveWindow(&h->window());
        QVERIFY(QTest::qWaitForWindowActive(&h->window()));
    }

    void enterStores_data()
    {
        QTest::addColumn<int>("editor");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("1") << 1 << "Track1"
                           << " Kick "
                           << " Kick ";
        QTest::newRow("10") << 10 << "Track10"
                            << "vox"
                            << "vox";
        QTest::newRow("11") << 11 << "Spdif1"
                            << "DAT L"
                            << "DAT L";
        QTest::newRow("12") << 12 << "Spdif2"
                            << "dat r"
                            << "dat r";
        QTest::newRow("13") << 13 << "Adat1"
                            << "Gtr-1"
                            << "Gtr-1";
        QTest::newRow("20") << 20 << "Adat8"
                            << "Overhead"
                            << "Overhe";
    }
    // The exact text (no trimming, no change of case), cut by the editor at
    // 6 characters; the focus is gone; nothing is sent.
    void enterStores()
    {
        QFETCH(int, editor);
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(QString, name);
        field(editor)->clear();
        enter(editor);
        h->calls().clear();
        QTest::keyClicks(field(editor), typed);
        QTest::keyClick(field(editor), Qt::Key_Return);
        QCOMPARE(stored(key, QStringLiteral("Name")), QVariant(name));
        QVERIFY(!field(editor)->hasFocus());
        QCOMPARE(field(editor)->text(), name);
        QCOMPARE(h->calls().lines, QStringList());
    }

    // Clicking another name editor ends the first one's editing: stored.
    void leavingForAnotherEditorStores()
    {
        field(4)->clear();
        enter(4);
        QTest::keyClicks(field(4), QStringLiteral("Bass"));
        enter(5);
        QCOMPARE(stored(QStringLiteral("Track4/Name")), QVariant(QStringLiteral("Bass")));
        QTest::keyClick(field(5), Qt::Key_Escape);
        field(5)->clearFocus();
    }

    // An emptied editor stores an empty name.
    void emptiedEditorStoresEmpty()
    {
        enter(1);
        field(1)->selectAll();
        QTest::keyClick(field(1), Qt::Key_Delete);
        QTest::keyClick(field(1), Qt::Key_Return);
        QCOMPARE(stored(QStringLiteral("Track1/Name")), QVariant(QString()));
    }

    // A name longer than 6 written by other means shows cut to its first 6
    // characters after a whole-view load (here a scene load); finishing an
    // edit there stores the shortened text.
    void longStoredNameShowsCut()
    {
        store(QStringLiteral("Adat3/Name"), QStringLiteral("Keyboards"));
        h->ui().actionSave_10->trigger();
        h->ui().actionLoad_10->trigger();
        QCOMPARE(h->modals().count(), 0);
        QCOMPARE(field(15)->text(), QStringLiteral("Keyboa"));
        enter(15);
        QTest::keyClick(field(15), Qt::Key_Return);
        QCOMPARE(stored(QStringLiteral("Adat3/Name")), QVariant(QStringLiteral("Keyboa")));
    }

    // The panel never hides a name editor: at 176.4/192 kHz, where strips
    // are hidden, every editor stays shown and enabled.
    void editorsStayAtTheHighestRates()
    {
        h->window().slt_RecvSampleRate(192000);
        QVERIFY(DeviceSimHarness::waitFor([this] { return h->modals().count() > 0; }));
        QVERIFY(DeviceSimHarness::waitFor([this] { return h->modals().open() == 0; }));
        h->modals().take();
        for (int n = 1; n <= 20; ++n) {
            QVERIFY2(field(n)->isVisible() && field(n)->isEnabled(),
                     qPrintable(QString::number(n)));
        }
        // Back to 44.1/48 kHz, which warns of nothing; the box restarted the
        // status poll, which the test steps itself.
        h->window().slt_RecvSampleRate(48000);
        h->probe().stopTimers();
    }

    // The settings reset empties every editor.
    void resetEmptiesTheEditors()
    {
        field(20)->setText(QStringLiteral("Overhe"));
        h->modals().answer(QStringLiteral("OK"));
        h->ui().actionSettings_Reset->trigger();
        for (int n = 1; n <= 20; ++n)
            QVERIFY2(field(n)->text().isEmpty(), qPrintable(QString::number(n)));
    }
};

QTEST_MAIN(TestMainWindowNames)
#include "tst_mainwindow_names.moc"
