// The main window's texts as the built form shows them with no translator
// installed: every text, tool tip, What's This help, title, item list and
// current index read back and compared both ways with the expected texts;
// the pictures and icons of the empty-text widgets; what each item of the
// Interface page's boxes and of the line-out boxes means to the store and the
// unit (through QKxDevice::callLog); the fonts that draw the captions.
#include "datamanager.h"
#include "expectedtexts.h"
#include "formharness.h"
#include "kxform.h"
#include "stripfixture.h"

#include <QAction>
#include <QComboBox>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <QtTest>

#include <functional>

namespace {

// The texts an object shows (property -> text), the empty ones left out. A
// combo box's current text is compared through its index.
QMap<QString, QString> shownTexts(const QObject *o)
{
    QMap<QString, QString> out;
    const auto put = [&out](const char *property, const QString &text) {
        if (!text.isEmpty())
            out.insert(QLatin1String(property), text);
    };
    if (const auto *action = qobject_cast<const QAction *>(o)) {
        put("text", action->text()); // an action's tool tip defaults to its text
        return out;
    }
    if (const auto *w = qobject_cast<const QWidget *>(o)) {
        if (w->isWindow() && qobject_cast<const QMainWindow *>(w))
            put("windowTitle", w->windowTitle());
        put("toolTip", w->toolTip());
        put("whatsThis", w->whatsThis());
    }
    if (const auto *menu = qobject_cast<const QMenu *>(o))
        put("title", menu->title());
    if (const auto *box = qobject_cast<const QGroupBox *>(o))
        put("title", box->title());
    if (const auto *button = qobject_cast<const QAbstractButton *>(o))
        put("text", button->text());
    if (const auto *label = qobject_cast<const QLabel *>(o))
        put("text", label->text());
    if (const auto *field = qobject_cast<const QLineEdit *>(o))
        put("text", field->text());
    return out;
}

QStringList itemTexts(const QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// The unit's source (channel type and number) that a line-out item names:
// "MASTER L/R" the stereo bus, "AUX k" aux bus k, "COMPUTER k" computer
// playback k, "SOLO L/R" the solo bus.
QString namedSource(const QString &item)
{
    const QStringList words = item.split(QLatin1Char(' '));
    if (words.size() != 2)
        return QStringLiteral("unknown item ") + item;
    const QString &kind = words[0];
    const QString &which = words[1];
    const int side = which == QLatin1String("L") ? 1 : which == QLatin1String("R") ? 2 : 0;
    if (kind == QLatin1String("MASTER") && side)
        return QStringLiteral("2 %1").arg(side);
    if (kind == QLatin1String("SOLO") && side)
        return QStringLiteral("6 %1").arg(side);
    if (kind == QLatin1String("AUX"))
        return QStringLiteral("5 ") + which;
    if (kind == QLatin1String("COMPUTER"))
        return QStringLiteral("3 ") + which;
    return QStringLiteral("unknown item ") + item;
}

} // namespace

class TestFormTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nothingStoredOrSentWhileBuilding();
    void textsReadBack();
    void emptyTextWidgetsKeepTheirPictures();
    void interfaceItemsReachTheUnit_data();
    void interfaceItemsReachTheUnit();
    void lineOutItemsNameTheirSources();
    void arialIsLiberationSans();
    void captionColonHasAGlyph();
    void cleanupTestCase();

private:
    QStringList m_buildCalls;
    QStringList m_buildKeys;
    QMainWindow m_window;
    Ui_MainWindow m_ui;
    MessageLog m_messages;
};

void TestFormTexts::initTestCase()
{
    clearSettings();
    {
        DeviceCalls calls;
        kxSetupMainWindowForm(m_ui, &m_window);
        m_buildCalls = calls.lines;
    }
    DataManager::writeSettingsBack();
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, FILE_NAME);
    m_buildKeys = settings.allKeys();
}

// Filling the boxes and selecting their presets reaches no slot: nothing is
// stored and nothing is sent on their account.
void TestFormTexts::nothingStoredOrSentWhileBuilding()
{
    QCOMPARE(m_buildCalls, QStringList());
    QCOMPARE(m_buildKeys, QStringList());
}

// Every object's texts read back as expected, and no other object shows a
// text; combo boxes hold their items with the expected item current.
void TestFormTexts::textsReadBack()
{
    QHash<QString, const ExpectedTexts *> expected;
    for (const ExpectedTexts &e : expectedTexts())
        expected.insert(e.name, &e);

    QStringList diff;
    QList<QObject *> objects = m_window.findChildren<QObject *>();
    objects.prepend(&m_window);
    QSet<QString> seen;
    for (const QObject *o : objects) {
        const QString name = o->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue; // Qt's own parts of a widget
        seen << name;
        const ExpectedTexts *e = expected.value(name);
        QMap<QString, QString> want;
        if (e)
            for (auto it = e->props.begin(); it != e->props.end(); ++it)
                if (!it.value().isNull() && it.key() != QLatin1String("currentText"))
                    want.insert(it.key(), it.value());
        const QMap<QString, QString> got = shownTexts(o);
        for (auto it = want.begin(); it != want.end(); ++it)
            if (got.value(it.key()) != it.value())
                diff << QStringLiteral("%1 %2: %3, expected %4")
                            .arg(name, it.key(), shown(got.value(it.key())), shown(it.value()));
        for (auto it = got.begin(); it != got.end(); ++it)
            if (!want.contains(it.key()))
                diff << QStringLiteral("%1 %2: %3, expected none")
                            .arg(name, it.key(), shown(it.value()));

        if (const auto *box = qobject_cast<const QComboBox *>(o)) {
            const QStringList items = itemTexts(box);
            if (!e || items != e->items || box->currentIndex() != e->currentIndex)
                diff << QStringLiteral("%1: items %2 at %3")
                            .arg(name, items.join(QLatin1Char('|')))
                            .arg(box->currentIndex());
            else if (e->props.contains(QStringLiteral("currentText")) &&
                     box->currentText() != e->props.value(QStringLiteral("currentText")))
                diff << QStringLiteral("%1: current %2").arg(name, shown(box->currentText()));
        }
    }
    for (const QString &name : expected.keys())
        if (!seen.contains(name))
            diff << name + QStringLiteral(": no such object");
    QVERIFY2(diff.isEmpty(), qPrintable(diff.join(QLatin1Char('\n'))));
}

// An empty text leaves the picture of a label and the icon of a button in
// place: all but the graphs show a picture, all but the transparent click
// areas an icon.
void TestFormTexts::emptyTextWidgetsKeepTheirPictures()
{
    const QStringList graphs{"label_Equalizer", "label_Compressor", "label_Reverb"};
    const QStringList clickAreas{"pB_ToInterfaceFromMixer", "pB_ToOutputFromMixer",
                                 "pB_ToMixerFromInterface", "pB_ToOutputFromInterface",
                                 "pB_ToMixerFromOutput",    "pB_ToInterfaceFromOutput",
                                 "pB_OutputSettings"};
    int labels = 0;
    int buttons = 0;
    for (const ExpectedTexts &e : expectedTexts()) {
        const QString text = e.props.value(QStringLiteral("text"), QStringLiteral("?"));
        if (!text.isNull())
            continue;
        const QObject *o = m_window.findChild<QObject *>(e.name);
        QVERIFY2(o, qPrintable(e.name));
        if (const auto *label = qobject_cast<const QLabel *>(o)) {
            QVERIFY2(label->text().isEmpty(), qPrintable(e.name));
            QCOMPARE(label->pixmap(Qt::ReturnByValue).isNull(), graphs.contains(e.name));
            ++labels;
        } else if (const auto *button = qobject_cast<const QPushButton *>(o)) {
            QVERIFY2(button->text().isEmpty(), qPrintable(e.name));
            QCOMPARE(button->icon().isNull(), clickAreas.contains(e.name));
            ++buttons;
        }
    }
    QCOMPARE(labels, 284);
    QCOMPARE(buttons, 466);
    QVERIFY(showsPicture(m_ui.label_LineOut9Arrow,
                         QStringLiteral(":/Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp9.png")));
    QVERIFY(
        showsPicture(m_ui.label_LineOut20Arrow_2,
                     QStringLiteral(":/Resource/arrow_Tova_D-Mixer/arrow_Tova_D-Mixer_aux4.png")));
}

// Each item of the three Interface boxes, read from the built form and handed
// to the store as the window hands it, makes the unit calls its value stands
// for and is stored as it reads.
void TestFormTexts::interfaceItemsReachTheUnit_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("calls");
    const char *const clock[][2] = {
        {"set_clocksource 1", nullptr},             // INTERNAL
        {"set_clocksource 3", nullptr},             // COAXIAL
        {"set_clocksource 2", nullptr},             // WORD
        {"set_adat_x4mode 0", "set_clocksource 4"}, // optical, auto
        {"set_adat_x4mode 0", "set_clocksource 4"}, // optical, up to 96 kHz: the same
        {"set_adat_x4mode 1", "set_clocksource 4"}, // optical, 176.4/192 kHz
    };
    for (int i = 0; i < 6; ++i) {
        QStringList calls{QLatin1String(clock[i][0])};
        if (clock[i][1])
            calls << QLatin1String(clock[i][1]);
        QTest::addRow("clock source %d", i) << "cB_SampleClockSource" << i << calls;
    }
    const int rates[] = {44100, 48000, 88200, 96000, 176400, 192000};
    for (int i = 0; i < 6; ++i)
        QTest::addRow("rate %d", i) << "cB_InternalSampleRate" << i
                                    << QStringList{QStringLiteral("set_hz %1").arg(rates[i])};
    QTest::addRow("S/PDIF") << "cB_DigitalOutput" << 0 << QStringList{"set_aescbit 1"};
    QTest::addRow("AES/EBU") << "cB_DigitalOutput" << 1 << QStringList{"set_aescbit 2"};
}

void TestFormTexts::interfaceItemsReachTheUnit()
{
    QFETCH(QString, box);
    QFETCH(int, index);
    QFETCH(QStringList, calls);
    const auto *combo = m_window.findChild<QComboBox *>(box);
    QVERIFY(combo);
    const QString item = combo->itemText(index);
    const std::pair<const char *, std::function<void(const QString &)>> stores[] = {
        {"cB_SampleClockSource", [](const QString &t) { dm.notifySampleClockSource(t); }},
        {"cB_InternalSampleRate", [](const QString &t) { dm.notifyInternalSampleRate(t); }},
        {"cB_DigitalOutput", [](const QString &t) { dm.notifyDigitalOutputFormat(t); }},
    };
    const char *const keys[] = {"SampleClockSource", "InternalSampleRate", "DigitalOutputFormat"};
    for (size_t i = 0; i < std::size(stores); ++i) {
        if (box != QLatin1String(stores[i].first))
            continue;
        DeviceCalls device;
        stores[i].second(item);
        QCOMPARE(device.lines, calls);
        DataManager::writeSettingsBack();
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, FILE_NAME);
        QCOMPARE(settings.value(QStringLiteral("Interface/") + QLatin1String(keys[i])).toString(),
                 item);
    }
}

// Each item of every line-out box names the source that the store's index
// conversion sends for its index, on both routing pages.
void TestFormTexts::lineOutItemsNameTheirSources()
{
    QStringList diff;
    for (int n = 1; n <= 20; ++n)
        for (const char *suffix : {"", "_DM"}) {
            const QString group = QStringLiteral("LineOut%1").arg(n) + QLatin1String(suffix);
            const auto *box = m_window.findChild<QComboBox *>(QStringLiteral("cB_") + group);
            QVERIFY2(box, qPrintable(group));
            for (int i = 0; i < box->count(); ++i) {
                DeviceCalls device;
                dm.notifyLineOutSetting(group, static_cast<unsigned char>(i));
                const QString want = QStringLiteral("set_assign_ch %1 1 %2")
                                         .arg(namedSource(box->itemText(i)))
                                         .arg(n);
                if (device.lines != QStringList{want})
                    diff << QStringLiteral("%1 item %2 %3: %4, expected %5")
                                .arg(group)
                                .arg(i)
                                .arg(box->itemText(i), device.lines.join(QLatin1Char(';')), want);
            }
        }
    QVERIFY2(diff.isEmpty(), qPrintable(diff.join(QLatin1Char('\n'))));
    clearSettings();
}

// The form's "Arial" is drawn by Liberation Sans, Arial's metric twin.
void TestFormTexts::arialIsLiberationSans()
{
    QCOMPARE(QFontInfo(m_ui.label_DriverVersion->font()).family(),
             QStringLiteral("Liberation Sans"));
}

// Liberation Sans has no full-width colon: Qt's fallback must find a real
// glyph for it (Noto Sans CJK), or every caption shows a box.
void TestFormTexts::captionColonHasAGlyph()
{
    m_ui.label_DriverVersion->ensurePolished();
    QTextLayout layout(QStringLiteral("\uFF1A"), m_ui.label_DriverVersion->font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    QCOMPARE(runs.size(), 1);
    const QGlyphRun &run = runs.first();
    QCOMPARE(run.glyphIndexes().size(), 1);
    QVERIFY2(run.glyphIndexes().first() != 0, qPrintable(run.rawFont().familyName()));
    QVERIFY2(run.rawFont().supportsCharacter(QChar(0xFF1A)),
             qPrintable(run.rawFont().familyName()));
    QVERIFY(!run.rawFont().pathForGlyph(run.glyphIndexes().first()).isEmpty());
}

void TestFormTexts::cleanupTestCase()
{
    QVERIFY2(m_messages.unexpected().isEmpty(),
             qPrintable(m_messages.unexpected().join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestFormTexts)
#include "tst_formtexts.moc"
