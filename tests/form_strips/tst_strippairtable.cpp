// The window's strip pair table against the form: the names it finds the
// strip widgets by and the names the form generator gave them come from one
// table, and this holds them to it both ways. The table finds every object of
// the ten strip stacks, the stacks themselves and the twenty name fields,
// each once, and nothing else.
#include "kxform.h"
#include "kxresources.h"
#include "stripfixture.h"
#include "strippairtable.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QtTest>

namespace {

// Every widget pointer the table holds, in table order.
QList<const QObject *> tableObjects(const StripPairTable &table)
{
    QList<const QObject *> out;
    for (const StripPair &pair : table) {
        out << pair.stack << pair.page[kMonoView] << pair.page[kLinkedView] << pair.linkOn
            << pair.linkOff;
        for (const PairStrip &strip : pair.strip) {
            out << strip.select << strip.background << strip.eq << strip.comp << strip.solo
                << strip.mute << strip.faderKnob << strip.faderDisplay;
            for (int s = 0; s < kSendCount; ++s)
                out << strip.sendKnob[size_t(s)] << strip.sendDisplay[size_t(s)]
                    << strip.pre[size_t(s)] << strip.post[size_t(s)];
        }
        for (const PairChannel &channel : pair.channel) {
            for (int view = 0; view < 2; ++view)
                out << channel.phase[size_t(view)] << channel.panKnob[size_t(view)]
                    << channel.panDisplay[size_t(view)] << channel.levelBar[size_t(view)]
                    << channel.peakLamp[size_t(view)];
            out << channel.nameField;
        }
    }
    return out;
}

} // namespace

class TestStripPairTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void findsEveryStripWidgetOnce();
    void namesFollowTheChannelTable();

private:
    QMainWindow m_window;
    Ui_MainWindow m_ui;
    StripPairTable m_table;
    QStringList m_missing;
};

void TestStripPairTable::initTestCase()
{
    clearSettings();
    kx_init_resources();
    kxSetupMainWindowForm(m_ui, &m_window);
    m_missing = m_table.resolve(m_window);
}

void TestStripPairTable::findsEveryStripWidgetOnce()
{
    QVERIFY2(m_missing.isEmpty(), qPrintable(m_missing.join(QLatin1String(", "))));

    QSet<const QObject *> formObjects;
    const QList<QStackedWidget *> stacks =
        m_window.findChildren<QStackedWidget *>(QRegularExpression(QStringLiteral("^sW_channel")));
    QCOMPARE(stacks.size(), kPairCount);
    for (QStackedWidget *stack : stacks) {
        formObjects.insert(stack);
        for (QWidget *w : stack->findChildren<QWidget *>())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
                formObjects.insert(w);
    }
    for (QLineEdit *field :
         m_window.findChildren<QLineEdit *>(QRegularExpression(QStringLiteral("^lineEdit_ch"))))
        formObjects.insert(field);

    const QList<const QObject *> held = tableObjects(m_table);
    const QSet<const QObject *> heldOnce(held.begin(), held.end());
    QCOMPARE(heldOnce.size(), held.size()); // no widget under two names
    for (const QObject *o : formObjects)
        QVERIFY2(heldOnce.contains(o), qPrintable(o->objectName() + QStringLiteral(" not held")));
    QCOMPARE(heldOnce.size(), formObjects.size());
}

// A few names by hand, one per kind of designator: a channel's, the linked
// page's copy of a channel's, a pair's and a channel number.
void TestStripPairTable::namesFollowTheChannelTable()
{
    const StripPair &spdif = m_table[LINK_SPDIF1_2];
    QCOMPARE(spdif.strip[TRACK_TYPE_ODD].select->objectName(), QStringLiteral("pB_SPDIF1"));
    QCOMPARE(spdif.strip[TRACK_TYPE_EVEN].sendKnob[2]->objectName(),
             QStringLiteral("label_Send3KnobSP2"));
    QCOMPARE(spdif.strip[TRACK_TYPE_STEREO].pre[0]->objectName(), QStringLiteral("pB_Pre1_SP1_2"));
    QCOMPARE(spdif.channel[TRACK_TYPE_EVEN].levelBar[kLinkedView]->objectName(),
             QStringLiteral("label_LevelMeterSP1_2_R"));
    QCOMPARE(spdif.channel[TRACK_TYPE_ODD].panKnob[kMonoView]->objectName(),
             QStringLiteral("label_panKnobSP1"));
    QCOMPARE(spdif.channel[TRACK_TYPE_ODD].nameField->objectName(),
             QStringLiteral("lineEdit_ch11"));
    const StripPair &adat = m_table[LINK_ADAT7_8];
    QCOMPARE(adat.stack->objectName(), QStringLiteral("sW_channelAdat7_8"));
    QCOMPARE(adat.page[kMonoView]->objectName(), QStringLiteral("monoAdat7_8"));
    QCOMPARE(adat.strip[TRACK_TYPE_EVEN].background->objectName(), QStringLiteral("monoAdat8"));
    QCOMPARE(adat.strip[TRACK_TYPE_STEREO].background->objectName(), QStringLiteral("stAdat7_8"));
    QCOMPARE(adat.linkOff->objectName(), QStringLiteral("pB_LinkOffAdat7_8"));
}

QTEST_MAIN(TestStripPairTable)
#include "tst_strippairtable.moc"
