// The embedded pictures and licence text: every picture of the set loads at
// its size, every resource path the sources name exists at the size its
// widget expects, the one deliberately absent picture stays absent, and the
// licence notices follow the libraries the build links.
#include "kxresources.h"
#include "picturetable.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <cmath>

namespace {

QString resourcePath(const std::string &tablePath)
{
    return QStringLiteral(":/") + QString::fromStdString(tablePath);
}

// Resource paths written as string literals (also inside style sheets) in the
// panel's sources and build-time tools, and in the main window form generated
// from the form tables (which build most of its paths from parts):
// ":/Resource/x.png" or ":Resource/x.png".
QMap<QString, QString> pathsNamedInSources()
{
    static const QRegularExpression re(
        QStringLiteral(":/?(Resource/[A-Za-z0-9_./-]+\\.(?:png|txt))"));
    QMap<QString, QString> found; // "Resource/..." -> first file naming it
    const auto scan = [&found](const QString &path, const QString &shownAs) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        const QString text = QString::fromUtf8(f.readAll());
        auto m = re.globalMatch(text);
        while (m.hasNext()) {
            const QString p = m.next().captured(1);
            if (!found.contains(p))
                found.insert(p, shownAs);
        }
        return true;
    };
    for (const char *area : {"src", "tools"}) {
        QDirIterator it(QStringLiteral(KX_SOURCE_ROOT "/") + QLatin1String(area),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui"),
                         QStringLiteral("*.txt")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            scan(path, path.mid(int(qstrlen(KX_SOURCE_ROOT)) + 1));
        }
    }
    scan(QStringLiteral(KX_FORM_UI), QStringLiteral("the generated main window form"));
    return found;
}

bool isMissingOnPurpose(const QString &path)
{
    for (const std::string &m : kxMissingPictures())
        if (QString::fromStdString(m) == path)
            return true;
    return false;
}

} // namespace

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { kx_init_resources(); }

    void tablePictureLoads_data();
    void tablePictureLoads();
    void sizesTheFormRelieson_data();
    void sizesTheFormRelieson();
    void knobPointerAtItsClockTime_data();
    void knobPointerAtItsClockTime();
    void pathNamedInSourcesExists_data();
    void pathNamedInSourcesExists();
    void generatedFormIsScanned();
    void missingPictureStaysMissing();
    void bothPrefixesNameOneFile();
    void transparentSheetIsClear();
    void licenceFollowsTheBuild();
};

void TestResources::tablePictureLoads_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("opaque");
    QSet<QString> seen;
    for (const PictureSpec &s : kxPictureTable()) {
        const QString p = resourcePath(s.path);
        QVERIFY2(!seen.contains(p), qPrintable(QStringLiteral("listed twice: ") + p));
        seen.insert(p);
        QTest::newRow(qPrintable(p)) << p << s.width << s.height << s.opaque;
    }
}

void TestResources::tablePictureLoads()
{
    QFETCH(QString, path);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, opaque);
    const QImage img(path);
    QVERIFY2(!img.isNull(), qPrintable(path));
    QCOMPARE(img.size(), QSize(width, height));
    // Pictures that hide the page behind their widget carry no alpha at all.
    if (opaque)
        QVERIFY2(!img.hasAlphaChannel(), qPrintable(path));
    // Something was drawn: more than one colour (the transparent sheet aside).
    if (path == QStringLiteral(":/Resource/trans.png"))
        return;
    const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    const QRgb first = argb.pixel(0, 0);
    bool drawn = false;
    for (int y = 0; y < argb.height() && !drawn; ++y)
        for (int x = 0; x < argb.width() && !drawn; ++x)
            drawn = argb.pixel(x, y) != first;
    QVERIFY2(drawn, qPrintable(path + QStringLiteral(" is blank")));
}

// Sizes the widgets are built around, stated independently of the tool's
// table: a row drawn at another size would misplace or clip its picture.
void TestResources::sizesTheFormRelieson_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    const struct {
        const char *path;
        int w, h;
    } rows[] = {
        {"Tova_mixer_back.png", 1260, 700},
        {"Tova_back-interface.png", 1260, 700},
        {"Tova_output_A-IF.png", 1260, 700},
        {"Tova_output_D-Mixer.png", 1260, 700},
        {"Tova_output_M-Pre_D_4xfs.png", 1260, 700},
        {"Tova_mixer_disable.png", 1260, 115},
        {"Rear.png", 1260, 206},
        {"ComputerOut_OFF.png", 400, 56},
        {"trans.png", 100, 100},
        {"icon/icon_32x32.png", 32, 32},
        {"track/Tova_track.png", 58, 511},
        {"track/Tova_LINK_s.png", 117, 511},
        {"track/Tova_master.png", 74, 435},
        {"track/return_disable.png", 74, 91},
        {"track/Feder.png", 22, 31},
        {"track/Feder_master.png", 22, 31},
        {"track/PAN_c.png", 12, 12},
        {"track/Meter.png", 6, 107},
        {"track/Peak.png", 6, 5},
        {"track/GR_available.png", 5, 63},
        {"track/LINK_0.png", 50, 13},
        {"track/COMP_disable.png", 50, 13},
        {"track/PRE_1.png", 25, 13},
        {"track/POST_1.png", 25, 13},
        {"track/REVERB_1.png", 50, 15},
        {"track/reverb_Rooml_1.png", 50, 13},
        {"track/LCF_on.png", 31, 14},
        {"track/knob_s/knob-s_1030.png", 18, 18},
        {"track/knob_send/knob_L_1700.png", 26, 26},
        {"track/select/OPT8_s.png", 50, 15},
        {"track/select_LINK/M_INST1-2.png", 84, 15},
        {"update/info_570x160_icon.png", 570, 160},
        {"update/Download_250x100.png", 250, 100},
        {"track/mode/mode_mic-preamp.png", 200, 18},
    };
    for (const auto &r : rows)
        QTest::newRow(r.path) << QStringLiteral(":/Resource/") + QLatin1String(r.path)
                              << QSize(r.w, r.h);
    // Route arrows: 17 high, 67 to 579 wide, in their 590 x 20 labels.
    for (const PictureSpec &s : kxPictureTable())
        if (s.kind == PicKind::Arrow)
            QTest::newRow(s.path.c_str()) << resourcePath(s.path) << QSize();
}

void TestResources::sizesTheFormRelieson()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage img(path);
    QVERIFY2(!img.isNull(), qPrintable(path));
    if (size.isValid()) {
        QCOMPARE(img.size(), size);
    } else {
        QCOMPARE(img.height(), 17);
        QVERIFY2(img.width() >= 67 && img.width() <= 579, qPrintable(QString::number(img.width())));
    }
}

void TestResources::knobPointerAtItsClockTime_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("clock");
    int rows = 0;
    for (const PictureSpec &s : kxPictureTable())
        if (s.kind == PicKind::Knob && s.width >= 18) {
            QTest::newRow(s.path.c_str()) << resourcePath(s.path) << s.param;
            ++rows;
        }
    QCOMPARE(rows, 42); // 21 effect knobs and 21 send knobs
}

// The pointer is the light stroke on the dark cap: halfway out along the
// clock time the pixel is light, at the opposite time it is dark.
void TestResources::knobPointerAtItsClockTime()
{
    QFETCH(QString, path);
    QFETCH(int, clock);
    const QImage img = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!img.isNull());
    // The file name carries the same clock time as the table.
    QVERIFY2(path.endsWith(QStringLiteral("_%1.png").arg(clock)), qPrintable(path));
    const double c = img.width() / 2.0;
    const double cap = img.width() >= 26 ? c - 4 : c; // send knobs have a travel ring
    auto pixelAt = [&](double angleDeg) {
        const double a = angleDeg * M_PI / 180.0;
        const int x = int(std::floor(c + 0.55 * cap * std::sin(a)));
        const int y = int(std::floor(c - 0.55 * cap * std::cos(a)));
        return QColor(img.pixel(x, y));
    };
    const double angle = kxClockAngle(clock);
    QVERIFY2(pixelAt(angle).lightness() > 180,
             qPrintable(QStringLiteral("pointer not at %1").arg(clock)));
    QVERIFY2(pixelAt(angle + 180).lightness() < 120,
             qPrintable(QStringLiteral("pointer also opposite %1").arg(clock)));
}

void TestResources::pathNamedInSourcesExists_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("namedIn");
    const QMap<QString, QString> found = pathsNamedInSources();
    for (auto it = found.cbegin(); it != found.cend(); ++it)
        if (!isMissingOnPurpose(it.key()))
            QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
    // Always at least the licence text, which the About box opens.
    if (!found.contains(QStringLiteral("Resource/LICENSE.txt")))
        QTest::newRow("Resource/LICENSE.txt")
            << QStringLiteral("Resource/LICENSE.txt") << QStringLiteral("(About box)");
}

void TestResources::pathNamedInSourcesExists()
{
    QFETCH(QString, path);
    QFETCH(QString, namedIn);
    const QString where = path + QStringLiteral(" named in ") + namedIn;
    QVERIFY2(QFile::exists(QStringLiteral(":/") + path), qPrintable(where));
    QVERIFY2(QFile::exists(QStringLiteral(":") + path), qPrintable(where));
    if (path.endsWith(QStringLiteral(".txt")))
        return;
    const PictureSpec *spec = kxFindPicture(path.toStdString());
    QVERIFY2(spec, qPrintable(where + QStringLiteral(": not in the picture table")));
    QCOMPARE(QImage(QStringLiteral(":") + path).size(), QSize(spec->width, spec->height));
}

// The form names its pictures only once generated: the scan must reach it.
void TestResources::generatedFormIsScanned()
{
    QFile form(QStringLiteral(KX_FORM_UI));
    QVERIFY2(form.open(QIODevice::ReadOnly), KX_FORM_UI);
    const QByteArray text = form.readAll();
    for (const char *path :
         {":/Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp20.png",
          ":/Resource/track/knob_s/knob-s_1130.png", ":/Resource/Tova_output_M-Pre_D_4xfs.png"})
        QVERIFY2(text.contains(path), path);
    QCOMPARE(pathsNamedInSources().value(QStringLiteral("Resource/Tova_output_M-Pre_D_4xfs.png")),
             QStringLiteral("the generated main window form"));
}

void TestResources::missingPictureStaysMissing()
{
    QVERIFY(!kxMissingPictures().empty());
    for (const std::string &m : kxMissingPictures()) {
        const QString p = QString::fromStdString(m);
        QVERIFY2(!kxFindPicture(m), qPrintable(p));
        QVERIFY2(!QFile::exists(QStringLiteral(":/") + p), qPrintable(p));
        QVERIFY2(QImage(QStringLiteral(":/") + p).isNull(), qPrintable(p));
    }
    QVERIFY(kxMissingPictures().front() == "Resource/Tova_output_D-Mixer-1_20140606.png");
}

void TestResources::bothPrefixesNameOneFile()
{
    const QImage slash(
        QStringLiteral(":/Resource/arrow_Tova_D-Mixer/arrow_Tova_D-Mixer_mauster-L.png"));
    const QImage bare(
        QStringLiteral(":Resource/arrow_Tova_D-Mixer/arrow_Tova_D-Mixer_mauster-L.png"));
    QVERIFY(!slash.isNull());
    QCOMPARE(bare, slash);
    QVERIFY(kxFindPicture(":Resource/track/PAN.png") == kxFindPicture(":/Resource/track/PAN.png"));
    QVERIFY(kxFindPicture(":Resource/track/PAN.png") != nullptr);
}

void TestResources::transparentSheetIsClear()
{
    const QImage img =
        QImage(QStringLiteral(":/Resource/trans.png")).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(img.size(), QSize(100, 100));
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) != 0)
                QFAIL(qPrintable(QStringLiteral("opaque pixel at %1,%2").arg(x).arg(y)));
}

void TestResources::licenceFollowsTheBuild()
{
    QFile f(QStringLiteral(":/Resource/LICENSE.txt"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    // The notices themselves, not only our headings: taken from the copyright
    // files of the libraries the panel links.
    QVERIFY(text.contains(QStringLiteral("Qt 5")));
    QVERIFY(text.contains(QStringLiteral("The Qt Company")));
    QVERIFY(text.contains(QStringLiteral("libusb")));
    QVERIFY(text.contains(QStringLiteral("Peter Stuge")));
    QFile usb(QStringLiteral("/usr/share/doc/libusb-1.0-0/copyright"));
    if (usb.open(QIODevice::ReadOnly))
        QVERIFY(text.contains(QString::fromUtf8(usb.readAll())));
    // Qt's modules share one copyright file: it appears once.
    QCOMPARE(text.count(QStringLiteral("Upstream-Name: qtbase")), 1);
}

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
