// The whole form object: its 1274 members by class, with unique names; every
// one of the window's 541 slots that connect by name finds an object of its
// name with its signal; and the form listing has one line per member.
#include "formharness.h"
#include "kxform.h"
#include "stripfixture.h"
#include "stripmodel.h"

#include <QButtonGroup>
#include <QProcess>
#include <QtTest>

namespace {

// A member as the form object declares it: class, name, the object (none
// for the spacer item, which is no object).
struct Member {
    QString cls;
    QString name;
    const QObject *object;
};

const QObject *asObject(const QObject *o)
{
    return o;
}
const QObject *asObject(const QSpacerItem *)
{
    return nullptr;
}

// Members by class, as the form's description counts them.
const QMap<QString, int> kClassCounts = {
    {"QPushButton", 466},     {"QStackedWidget", 15}, {"QLabel", 369},   {"QMenu", 15},
    {"DialControlSend", 125}, {"QRadioButton", 6},    {"QComboBox", 43}, {"QGridLayout", 2},
    {"QWidget", 41},          {"QButtonGroup", 2},    {"QAction", 40},   {"QVBoxLayout", 1},
    {"PanControl", 40},       {"QHBoxLayout", 1},     {"fader", 31},     {"QSpacerItem", 1},
    {"ChannelControl", 31},   {"QSlider", 1},         {"QLineEdit", 20}, {"QMenuBar", 1},
    {"DialControl", 18},      {"QGroupBox", 1},       {"DrawEq", 1},     {"QCheckBox", 1},
    {"DrawCompressor", 1},    {"DrawReverb", 1},
};

// The window's slots that connect by name: object name and signal.
QList<QPair<QString, QString>> slotsByName()
{
    QList<QPair<QString, QString>> s;
    const QString clicked = QStringLiteral("clicked()");
    // The strip stacks' 450 push buttons.
    for (const stripmodel::StripObject &o : stripmodel::stripObjects())
        if (o.cls == QLatin1String("QPushButton"))
            s.append({o.name, clicked});
    for (const char *name :
         {"pB_masterMute", "pB_masterReverb", "pB_LowCutFilter", "pB_RevHall", "pB_RevRoom",
          "pB_RevLive", "pB_RevStudio", "pB_RevPlate", "pB_OutputSettings"})
        s.append({QLatin1String(name), clicked});
    for (const char *name :
         {"pB_ToInterfaceFromMixer", "pB_ToOutputFromMixer", "pB_ToMixerFromInterface",
          "pB_ToOutputFromInterface", "pB_ToMixerFromOutput", "pB_ToInterfaceFromOutput"})
        s.append({QLatin1String(name), QStringLiteral("released()")});
    for (const char *name :
         {"actionInitialize_Memory", "actionInitialize_Reverb", "actionSaveIntoTheUnit",
          "actionLicense", "actionProduct_Information", "actionFAQs"})
        s.append({QLatin1String(name), QStringLiteral("triggered()")});
    for (int n = 1; n <= 20; ++n) {
        s.append(
            {QStringLiteral("cB_LineOut%1").arg(n), QStringLiteral("currentIndexChanged(int)")});
        s.append(
            {QStringLiteral("cB_LineOut%1_DM").arg(n), QStringLiteral("currentIndexChanged(int)")});
        s.append({QStringLiteral("lineEdit_ch%1").arg(n), QStringLiteral("editingFinished()")});
    }
    for (const char *name : {"cB_SampleClockSource", "cB_InternalSampleRate", "cB_DigitalOutput"})
        s.append({QLatin1String(name), QStringLiteral("currentIndexChanged(QString)")});
    for (const char *name : {"rB_Coaxial", "rB_Optical", "rB_MixerTrueBypass_on",
                             "rB_MixerTrueBypass_off", "rB_AnalogInputs", "rB_DigitalInputs"})
        s.append({QLatin1String(name), clicked});
    s.append({QStringLiteral("cB_ToStereoBus"), QStringLiteral("clicked(bool)")});
    return s;
}

} // namespace

class TestFormMembers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void membersByClass();
    void slotsFindTheirObjectAndSignal();
    void listingHasOneLinePerMember();

private:
    QMainWindow m_window;
    Ui_MainWindow m_ui;
    QList<Member> m_members;
};

void TestFormMembers::initTestCase()
{
    clearSettings();
    MessageLog log;
    kxSetupMainWindowForm(m_ui, &m_window);
#define KX_FORM_MEMBER(Class, name)                                                                \
    m_members.append({QStringLiteral(#Class), QStringLiteral(#name), asObject(m_ui.name)});
#include "mainwindow_members.h"
#undef KX_FORM_MEMBER
    QVERIFY2(log.unexpected().isEmpty(), qPrintable(log.unexpected().join(QLatin1Char('\n'))));
}

// 1274 members in the description's class counts, each the object of its
// name and class, no name twice.
void TestFormMembers::membersByClass()
{
    QCOMPARE(m_members.size(), 1274);
    QMap<QString, int> counts;
    QSet<QString> names;
    for (const Member &m : m_members) {
        ++counts[m.cls];
        QVERIFY2(!names.contains(m.name), qPrintable(m.name + QStringLiteral(" repeats")));
        names.insert(m.name);
        if (!m.object)
            continue;
        QCOMPARE(QString::fromLatin1(m.object->metaObject()->className()), m.cls);
        QCOMPARE(m.object->objectName(), m.name);
    }
    QCOMPARE(counts, kClassCounts);
    QVERIFY(m_ui.horizontalSpacer);
}

// Each slot's object is the window's only descendant of that name and has
// the signal the slot takes.
void TestFormMembers::slotsFindTheirObjectAndSignal()
{
    const QList<QPair<QString, QString>> connections = slotsByName();
    QCOMPARE(connections.size(), 541);
    QSet<QString> seen;
    for (const auto &[name, signal] : connections) {
        const QString slot = QStringLiteral("on_%1_%2").arg(name, signal.left(signal.indexOf('(')));
        QVERIFY2(!seen.contains(slot + signal), qPrintable(slot + QStringLiteral(" twice")));
        seen.insert(slot + signal);
        const QList<QObject *> found = m_window.findChildren<QObject *>(name);
        QVERIFY2(found.size() == 1, qPrintable(name + QStringLiteral(": missing or not unique")));
        const QByteArray normalized = QMetaObject::normalizedSignature(signal.toLatin1());
        QVERIFY2(found.front()->metaObject()->indexOfSignal(normalized) >= 0,
                 qPrintable(name + QStringLiteral(" has no ") + signal));
    }
}

// kx-formdump lists every member once, tab-separated, name first.
void TestFormMembers::listingHasOneLinePerMember()
{
    QProcess dump;
    dump.start(QStringLiteral(KX_FORMDUMP), QStringList());
    QVERIFY(dump.waitForFinished(60000));
    QCOMPARE(dump.exitStatus(), QProcess::NormalExit);
    QCOMPARE(dump.exitCode(), 0);
    QStringList lines = QString::fromUtf8(dump.readAllStandardOutput()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QCOMPARE(lines.size(), 1274);
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(lines[i].section(QLatin1Char('\t'), 0, 0), m_members[i].name);
}

QTEST_MAIN(TestFormMembers)
#include "tst_formmembers.moc"
