// Line-out route arrows: the picture of every source index in both modes, and
// indexes outside the tables leaving the arrow as it was.
#include "lineout.h"
#include "stripfixture.h"

#include <QLabel>
#include <QtTest>

namespace {

// The %1 slot takes the route name, for example "aux1" or "cp3".
const QString kAif = QStringLiteral(":/Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_%1.png");
const QString kDm = QStringLiteral(":/Resource/arrow_Tova_D-Mixer/arrow_Tova_D-Mixer_%1.png");

} // namespace

class TestLineOut : public QObject
{
    Q_OBJECT

private slots:
    void audioInterface_data();
    void audioInterface();
    void digitalMixer_data();
    void digitalMixer();
    void picturesDiffer();
    void outsideTableLeavesPicture_data();
    void outsideTableLeavesPicture();
};

void TestLineOut::audioInterface_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("picture");
    // Sources 0 to 5 are the named outputs, so row 2 expects the picture ending in "_aux1.png".
    const char *const named[] = {"master-L", "master-R", "aux1", "aux2", "aux3", "aux4"};
    for (int i = 0; i < 6; ++i)
        QTest::addRow("%d %s", i, named[i]) << i << kAif.arg(QLatin1String(named[i]));
    // Sources 6 to 25 map to cp1 to cp20 by source = 5 + k, so source 7 is cp2; 26 rows in all.
    for (int k = 1; k <= 20; ++k)
        QTest::addRow("%d cp%d", 5 + k, k) << 5 + k << kAif.arg(QStringLiteral("cp%1").arg(k));
}

void TestLineOut::audioInterface()
{
    QFETCH(int, source);
    QFETCH(QString, picture);
    QLabel arrow;
    // The label is given a size first so the check below shows that setting the picture leaves the
    // label's size alone.
    arrow.resize(590, 20);
    // A parentless temporary LineOut is enough; the call only changes the label it is given.
    LineOut(nullptr).setLineOutAudioInterfaceMode(&arrow, source);
    QVERIFY(showsPicture(&arrow, picture));
    QCOMPARE(arrow.size(), QSize(590, 20));
}

void TestLineOut::digitalMixer_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("picture");
    const char *const named[] = {"mauster-L", "mauster-R", "aux1",   "aux2",
                                 "aux3",      "aux4",      "solo-L", "solo-R"};
    // Eight mixer sources, 0 to 7, each with its own named picture.
    for (int i = 0; i < 8; ++i)
        QTest::addRow("%d %s", i, named[i]) << i << kDm.arg(QLatin1String(named[i]));
}

void TestLineOut::digitalMixer()
{
    QFETCH(int, source);
    QFETCH(QString, picture);
    QLabel arrow;
    LineOut(nullptr).setLineOutDigitalMixerMode(&arrow, source);
    QVERIFY(showsPicture(&arrow, picture));
}

// The comparisons above only tell a mode's sources apart if their pictures
// differ.
void TestLineOut::picturesDiffer()
{
    // Both modes are checked: 26 interface pictures and 8 mixer pictures, compared within each
    // mode only.
    for (bool mixer : {false, true}) {
        QList<QImage> seen;
        for (int i = 0; i < (mixer ? 8 : 26); ++i)
            seen << QPixmap(mixer ? LineOut::digitalMixerPicture(i)
                                  : LineOut::audioInterfacePicture(i))
                        .toImage();
        for (int i = 0; i < seen.size(); ++i) {
            QVERIFY(!seen[i].isNull());
            for (int j = i + 1; j < seen.size(); ++j)
                QVERIFY2(seen[i] != seen[j], qPrintable(QStringLiteral("%1 and %2").arg(i).arg(j)));
        }
    }
}

void TestLineOut::outsideTableLeavesPicture_data()
{
    QTest::addColumn<bool>("mixer");
    QTest::addColumn<int>("source");
    QTest::newRow("interface -1") << false << -1;
    QTest::newRow("interface 26") << false << 26;
    // The smallest int, checking that a large negative index is not wrapped or masked into the
    // table.
    QTest::newRow("interface min int") << false << int(0x80000000u);
    QTest::newRow("mixer -1") << true << -1;
    // 8 is one past the mixer table's last index, 7.
    QTest::newRow("mixer 8") << true << 8;
}

void TestLineOut::outsideTableLeavesPicture()
{
    QFETCH(bool, mixer);
    QFETCH(int, source);
    QLabel arrow;
    LineOut lineOut(nullptr);
    // A known picture is set first so the test can see that the out-of-range call below changed
    // nothing.
    lineOut.setLineOutAudioInterfaceMode(&arrow, 7); // cp2
    if (mixer)
        lineOut.setLineOutDigitalMixerMode(&arrow, source);
    else
        lineOut.setLineOutAudioInterfaceMode(&arrow, source);
    // Even after a mixer-mode call the label must still show the interface cp2 picture set above.
    QVERIFY(showsPicture(&arrow, kAif.arg(QStringLiteral("cp2"))));
}

QTEST_MAIN(TestLineOut)
#include "tst_lineout.moc"
