// The form on a probe window whose slots, named on_<object>_<signal> as the
// window's are, count their calls: building the form calls none of them (the
// connection by name comes last), and each runs once after its user action.
// Clicks go in by window position, so they also pin what lies on top where
// widgets overlap: the name field of column 769, the strip stacks over the
// name fields of channels 11 to 16 in rows 676 to 680, the page buttons over
// the routing stack, the mic-preamp page's button over its picture stack.
#include "formharness.h"
#include "kxform.h"
#include "stripfixture.h"

#include <QtTest>

namespace {

// A QMainWindow with one counting slot for a sample of each kind of
// connection by name.
class ProbeWindow : public QMainWindow
{
    Q_OBJECT

public:
    QMap<QString, int> calls;
    QVariant lastArgument;

    int count(const char *slot) const { return calls.value(QLatin1String(slot)); }

public slots:
    void on_pB_ToInterfaceFromMixer_released() { hit(__func__); }
    void on_pB_ToOutputFromMixer_released() { hit(__func__); }
    void on_pB_ToMixerFromInterface_released() { hit(__func__); }
    void on_pB_ToOutputFromInterface_released() { hit(__func__); }
    void on_pB_ToMixerFromOutput_released() { hit(__func__); }
    void on_pB_ToInterfaceFromOutput_released() { hit(__func__); }
    void on_pB_LowCutFilter_clicked() { hit(__func__); }
    void on_pB_RevRoom_clicked() { hit(__func__); }
    void on_pB_RevHall_clicked() { hit(__func__); }
    void on_lineEdit_ch11_editingFinished() { hit(__func__); }
    void on_lineEdit_ch13_editingFinished() { hit(__func__); }
    void on_lineEdit_ch3_editingFinished() { hit(__func__); }
    void on_cB_SampleClockSource_currentIndexChanged(const QString &text) { hit(__func__, text); }
    void on_rB_Coaxial_clicked() { hit(__func__); }
    void on_rB_Optical_clicked() { hit(__func__); }
    void on_rB_MixerTrueBypass_on_clicked() { hit(__func__); }
    void on_rB_MixerTrueBypass_off_clicked() { hit(__func__); }
    void on_cB_ToStereoBus_clicked(bool checked) { hit(__func__, checked); }
    void on_cB_LineOut1_currentIndexChanged(int index) { hit(__func__, index); }
    void on_cB_LineOut7_DM_currentIndexChanged(int index) { hit(__func__, index); }
    void on_pB_OutputSettings_clicked() { hit(__func__); }
    void on_rB_AnalogInputs_clicked() { hit(__func__); }
    void on_rB_DigitalInputs_clicked() { hit(__func__); }
    void on_actionLicense_triggered() { hit(__func__); }
    void on_actionSaveIntoTheUnit_triggered() { hit(__func__); }

private:
    void hit(const char *slot, const QVariant &argument = QVariant())
    {
        ++calls[QLatin1String(slot)];
        lastArgument = argument;
    }
};

// The widget a mouse press is delivered to first (a widget that ignores it
// passes it on to its parent).
class PressLog : public QObject
{
public:
    QWidget *first = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() && !first)
            first = static_cast<QWidget *>(watched);
        return false;
    }
};

bool within(const QWidget *w, const QWidget *ancestor)
{
    for (; w; w = w->parentWidget())
        if (w == ancestor)
            return true;
    return false;
}

} // namespace

class TestFormClicks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void noSlotRunsWhileBuilding();
    void mixerPageButtons();
    void editorButtons();
    void interfacePage();
    void outputPage();
    void micPreAmpPage();
    void actions();
    void nameFieldsAndStacks();
    void eachSlotOnce();
    void onlyTheExpectedMessage();
    void cleanupTestCase();

private:
    // Clicks the window at a point given on a page (or any widget).
    void clickAt(const QWidget *on, const QPoint &at)
    {
        m_presses.first = nullptr;
        QTest::mouseClick(m_window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          on->mapTo(&m_window, at));
    }
    void clickCentre(const QWidget *w) { clickAt(w, w->rect().center()); }
    // Radio buttons and the check box have no text yet: click their indicator.
    void clickIndicator(const QWidget *w) { clickAt(w, QPoint(7, w->height() / 2)); }
    void showPage(int page, int routing = 0)
    {
        m_ui.stackedWidget->setCurrentIndex(page);
        m_ui.stackedWidget_Output->setCurrentIndex(routing);
        QApplication::processEvents();
    }

    ProbeWindow m_window;
    Ui_MainWindow m_ui;
    PressLog m_presses;
    std::unique_ptr<MessageLog> m_log;
    QStringList m_buildMessages;
    QMap<QString, int> m_callsAfterBuild;
};

void TestFormClicks::initTestCase()
{
    clearSettings();
    m_log = std::make_unique<MessageLog>();
    kxSetupMainWindowForm(m_ui, &m_window);
    m_callsAfterBuild = m_window.calls;
    m_buildMessages = m_log->unexpected();
    m_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_window));
    m_window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_window));
    qApp->installEventFilter(&m_presses);
}

void TestFormClicks::cleanupTestCase()
{
    qApp->removeEventFilter(&m_presses);
    m_log.reset();
}

// The texts fill and preset the combo boxes and the pages are chosen while
// building; none of it reaches a slot. Every probe slot found its object (the
// connection by name warns of a slot without one).
void TestFormClicks::noSlotRunsWhileBuilding()
{
    QVERIFY(m_callsAfterBuild.isEmpty());
    QVERIFY2(m_buildMessages.isEmpty(), qPrintable(m_buildMessages.join(QLatin1Char('\n'))));
}

void TestFormClicks::mixerPageButtons()
{
    showPage(0);
    clickCentre(m_ui.pB_ToInterfaceFromMixer);
    QCOMPARE(m_window.count("on_pB_ToInterfaceFromMixer_released"), 1);
    clickCentre(m_ui.pB_ToOutputFromMixer);
    QCOMPARE(m_window.count("on_pB_ToOutputFromMixer_released"), 1);
}

void TestFormClicks::editorButtons()
{
    // The low-cut button is no toggle: the click arrives, the state stays.
    clickCentre(m_ui.pB_LowCutFilter);
    QCOMPARE(m_window.count("on_pB_LowCutFilter_clicked"), 1);
    QVERIFY(!m_ui.pB_LowCutFilter->isChecked());
    QVERIFY(!m_ui.pB_LowCutFilter->isCheckable());

    // Clicking the checked reverb type keeps it; another type replaces it.
    clickCentre(m_ui.pB_RevHall);
    QCOMPARE(m_window.count("on_pB_RevHall_clicked"), 1);
    QVERIFY(m_ui.pB_RevHall->isChecked());
    clickCentre(m_ui.pB_RevRoom);
    QCOMPARE(m_window.count("on_pB_RevRoom_clicked"), 1);
    QVERIFY(m_ui.pB_RevRoom->isChecked());
    QVERIFY(!m_ui.pB_RevHall->isChecked());
}

void TestFormClicks::interfacePage()
{
    showPage(1);
    clickCentre(m_ui.pB_ToMixerFromInterface);
    clickCentre(m_ui.pB_ToOutputFromInterface);
    QCOMPARE(m_window.count("on_pB_ToMixerFromInterface_released"), 1);
    QCOMPARE(m_window.count("on_pB_ToOutputFromInterface_released"), 1);

    // The digital input for the highest rates: one exclusive group.
    clickIndicator(m_ui.rB_Optical);
    QCOMPARE(m_window.count("on_rB_Optical_clicked"), 1);
    QVERIFY(m_ui.rB_Optical->isChecked() && !m_ui.rB_Coaxial->isChecked());
    QVERIFY(m_ui.rB_MixerTrueBypass_off->isChecked());
    clickIndicator(m_ui.rB_Coaxial);
    QCOMPARE(m_window.count("on_rB_Coaxial_clicked"), 1);
    QVERIFY(m_ui.rB_Coaxial->isChecked() && !m_ui.rB_Optical->isChecked());
    // The true-bypass pair excludes itself as siblings, apart from the group.
    clickIndicator(m_ui.rB_MixerTrueBypass_on);
    QCOMPARE(m_window.count("on_rB_MixerTrueBypass_on_clicked"), 1);
    QVERIFY(m_ui.rB_MixerTrueBypass_on->isChecked() && !m_ui.rB_MixerTrueBypass_off->isChecked());
    QVERIFY(m_ui.rB_Coaxial->isChecked());
    clickIndicator(m_ui.rB_MixerTrueBypass_off);
    QCOMPARE(m_window.count("on_rB_MixerTrueBypass_off_clicked"), 1);
    QVERIFY(m_ui.rB_MixerTrueBypass_off->isChecked() && !m_ui.rB_MixerTrueBypass_on->isChecked());

    // The settings boxes report the chosen item's text (their items come with
    // the interface texts; two stand in here).
    {
        const QSignalBlocker quiet(m_ui.cB_SampleClockSource);
        m_ui.cB_SampleClockSource->addItems({QStringLiteral("first"), QStringLiteral("second")});
    }
    QTest::keyClick(m_ui.cB_SampleClockSource, Qt::Key_Down);
    QCOMPARE(m_window.count("on_cB_SampleClockSource_currentIndexChanged"), 1);
    QCOMPARE(m_window.lastArgument.toString(), QStringLiteral("second"));
}

void TestFormClicks::outputPage()
{
    showPage(2, 0);
    // Both page buttons lie over the routing stack, which covers the page.
    clickCentre(m_ui.pB_ToMixerFromOutput);
    clickCentre(m_ui.pB_ToInterfaceFromOutput);
    QCOMPARE(m_window.count("on_pB_ToMixerFromOutput_released"), 1);
    QCOMPARE(m_window.count("on_pB_ToInterfaceFromOutput_released"), 1);

    clickIndicator(m_ui.cB_ToStereoBus);
    QCOMPARE(m_window.count("on_cB_ToStereoBus_clicked"), 1);
    QCOMPARE(m_window.lastArgument, QVariant(false));
    // The picture button only shows the state; the window sets it.
    QVERIFY(m_ui.pB_ToStereoBus->isChecked());

    QTest::keyClick(m_ui.cB_LineOut1, Qt::Key_Down);
    QCOMPARE(m_window.count("on_cB_LineOut1_currentIndexChanged"), 1);
    QCOMPARE(m_window.lastArgument, QVariant(7));

    showPage(2, 1);
    QTest::keyClick(m_ui.cB_LineOut7_DM, Qt::Key_Up);
    QCOMPARE(m_window.count("on_cB_LineOut7_DM_currentIndexChanged"), 1);
    QCOMPARE(m_window.lastArgument, QVariant(1));
}

// The transparent button over the fixed routing takes the click: the form
// raises it above the picture stack that fills the page.
void TestFormClicks::micPreAmpPage()
{
    showPage(2, 2);
    clickCentre(m_ui.pB_OutputSettings);
    QCOMPARE(m_window.count("on_pB_OutputSettings_clicked"), 1);
    QCOMPARE(m_presses.first, m_ui.pB_OutputSettings);

    clickIndicator(m_ui.rB_DigitalInputs);
    QCOMPARE(m_window.count("on_rB_DigitalInputs_clicked"), 1);
    QVERIFY(m_ui.rB_DigitalInputs->isChecked() && !m_ui.rB_AnalogInputs->isChecked());
    clickIndicator(m_ui.rB_AnalogInputs);
    QCOMPARE(m_window.count("on_rB_AnalogInputs_clicked"), 1);
    QVERIFY(m_ui.rB_AnalogInputs->isChecked() && !m_ui.rB_DigitalInputs->isChecked());
}

void TestFormClicks::actions()
{
    m_ui.actionLicense->trigger();
    m_ui.actionSaveIntoTheUnit->trigger();
    QCOMPARE(m_window.count("on_actionLicense_triggered"), 1);
    QCOMPARE(m_window.count("on_actionSaveIntoTheUnit_triggered"), 1);
}

void TestFormClicks::nameFieldsAndStacks()
{
    showPage(0);
    // Tab never takes the keyboard focus into a name field.
    m_ui.pB_LowCutFilter->setFocus();
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!qobject_cast<QLineEdit *>(QApplication::focusWidget()));
    }

    // Rows 676 to 680 over field 11: the S/PDIF strip stack lies on top.
    clickAt(m_ui.Mixer, QPoint(620, 678));
    QVERIFY(within(m_presses.first, m_ui.sW_channelSP1_2));
    QVERIFY(!m_ui.lineEdit_ch11->hasFocus());
    // Below the stack the field takes the click and the focus.
    clickAt(m_ui.Mixer, QPoint(620, 684));
    QCOMPARE(m_presses.first, m_ui.lineEdit_ch11);
    QVERIFY(m_ui.lineEdit_ch11->hasFocus());
    QTest::keyClicks(m_ui.lineEdit_ch11, QStringLiteral("Spdif"));

    // Fields of channels 1 to 10 lie over their stack in the same rows.
    clickAt(m_ui.Mixer, QPoint(150, 678));
    QCOMPARE(m_presses.first, m_ui.lineEdit_ch3);
    QCOMPARE(m_window.count("on_lineEdit_ch11_editingFinished"), 1); // edited, then left
    QTest::keyClicks(m_ui.lineEdit_ch3, QStringLiteral("Bass"));

    // Column 769 is field 13's last and field 14's first: field 13 lies above.
    clickAt(m_ui.Mixer, QPoint(769, 684));
    QCOMPARE(m_presses.first, m_ui.lineEdit_ch13);
    QVERIFY(m_ui.lineEdit_ch13->hasFocus());
    QCOMPARE(m_window.count("on_lineEdit_ch3_editingFinished"), 1);
    QTest::keyClicks(m_ui.lineEdit_ch13, QStringLiteral("Channel"));
    QCOMPARE(m_ui.lineEdit_ch13->text(), QStringLiteral("Channe")); // six characters at most
    QTest::keyClick(m_ui.lineEdit_ch13, Qt::Key_Return);
    QCOMPARE(m_window.count("on_lineEdit_ch13_editingFinished"), 1);
}

void TestFormClicks::eachSlotOnce()
{
    const QMetaObject &meta = ProbeWindow::staticMetaObject;
    int slotCount = 0;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod m = meta.method(i);
        if (m.methodType() != QMetaMethod::Slot)
            continue;
        ++slotCount;
        const QString name = QString::fromLatin1(m.name());
        QVERIFY2(m_window.calls.value(name) == 1,
                 qPrintable(
                     QStringLiteral("%1 ran %2 times").arg(name).arg(m_window.calls.value(name))));
    }
    QCOMPARE(slotCount, 25);
}

// Showing, painting and using every page prints only the message about the
// Output page's missing picture.
void TestFormClicks::onlyTheExpectedMessage()
{
    const QStringList unexpected = m_log->unexpected();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestFormClicks)
#include "tst_formclicks.moc"
