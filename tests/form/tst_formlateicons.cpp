// The form's icons read their picture files when first drawn or asked
// about (LateIconEngine), not when setupUi adds the files. Against a plain
// QIcon of the same files, an icon on the engine gives the same pictures,
// sizes and painting in every mode and state, after a copy is changed too;
// on the built form each icon decodes its files at its first question, and
// only then.
#include "kxform.h"
#include "kxresources.h"
#include "lateiconengine.h"

#include <QMainWindow>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

#include <dlfcn.h>

namespace {

long pngDecodes = 0;

struct File {
    const char *name;
    QIcon::Mode mode;
    QIcon::State state;
};
using Recipe = QList<File>;

const QIcon::Mode kModes[] = {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected};
const QIcon::State kStates[] = {QIcon::Off, QIcon::On};

QIcon make(const Recipe &recipe, bool late)
{
    QIcon icon = late ? QIcon(new LateIconEngine) : QIcon();
    for (const File &f : recipe)
        icon.addFile(QString::fromLatin1(f.name), QSize(), f.mode, f.state);
    return icon;
}

QImage argb(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The icon painted centred into a rectangle of the given size on a grey ground.
QImage painted(const QIcon &icon, const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    QImage image(size + QSize(6, 6), QImage::Format_ARGB32);
    image.fill(Qt::gray);
    QPainter painter(&image);
    icon.paint(&painter, QRect(QPoint(3, 3), size), Qt::AlignCenter, mode, state);
    return image;
}

// Where late draws or sizes differently from plain; empty when alike.
QString difference(const QIcon &late, const QIcon &plain)
{
    if (late.isNull() != plain.isNull())
        return QStringLiteral("null");
    const QSize sizes[] = {{32, 32}, {50, 13}, {400, 56}, {10, 5}, {60, 20}, {1, 1}};
    for (const QIcon::Mode mode : kModes) {
        for (const QIcon::State state : kStates) {
            const QString where = QStringLiteral("mode %1 state %2").arg(mode).arg(state);
            if (late.availableSizes(mode, state) != plain.availableSizes(mode, state))
                return where + QStringLiteral(": sizes");
            for (const QSize &size : sizes) {
                const QString at = where + QStringLiteral(" at %1x%2: ").arg(size.width()).arg(
                                                  size.height());
                if (late.actualSize(size, mode, state) != plain.actualSize(size, mode, state))
                    return at + QStringLiteral("actual size");
                if (argb(late.pixmap(size, mode, state)) != argb(plain.pixmap(size, mode, state)))
                    return at + QStringLiteral("picture");
                if (painted(late, size, mode, state) != painted(plain, size, mode, state))
                    return at + QStringLiteral("painting");
            }
        }
    }
    return QString();
}

} // namespace

// Qt's PNG reader starts each decode here.
extern "C" void *png_create_read_struct(const char *version, void *error, void *onError,
                                        void *onWarning)
{
    using Real = void *(*)(const char *, void *, void *, void *);
    static const auto real =
        reinterpret_cast<Real>(dlvsym(RTLD_NEXT, "png_create_read_struct", "PNG16_0"));
    ++pngDecodes;
    return real(version, error, onError, onWarning);
}

Q_DECLARE_METATYPE(Recipe)

class TestFormLateIcons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sameAsPlainIcon_data();
    void sameAsPlainIcon();
    void copiesChangedAlike();
    void formIconsReadAtFirstQuestion();
};

void TestFormLateIcons::initTestCase()
{
    kx_init_resources();
}

void TestFormLateIcons::sameAsPlainIcon_data()
{
    QTest::addColumn<Recipe>("recipe");
    QTest::newRow("window icon") << Recipe{{":/Resource/icon/icon_32x32.png", QIcon::Normal, QIcon::Off}};
    QTest::newRow("checked picture only")
        << Recipe{{":/Resource/track/LINK_0.png", QIcon::Normal, QIcon::On}};
    QTest::newRow("four slots, disabled twice")
        << Recipe{{":/Resource/trans.png", QIcon::Normal, QIcon::Off},
                  {":/Resource/track/PHASE.png", QIcon::Normal, QIcon::On},
                  {":/Resource/track/PHASE_disable.png", QIcon::Disabled, QIcon::Off},
                  {":/Resource/track/PHASE_disable.png", QIcon::Disabled, QIcon::On}};
    QTest::newRow("two sizes in one slot")
        << Recipe{{":/Resource/icon/icon_32x32.png", QIcon::Normal, QIcon::Off},
                  {":/Resource/track/EQ.png", QIcon::Normal, QIcon::Off}};
    QTest::newRow("a file that is missing")
        << Recipe{{":/Resource/no/such.png", QIcon::Normal, QIcon::Off},
                  {":/Resource/track/MUTE.png", QIcon::Normal, QIcon::On}};
}

void TestFormLateIcons::sameAsPlainIcon()
{
    QFETCH(Recipe, recipe);
    const long before = pngDecodes;
    const QIcon late = make(recipe, true);
    QCOMPARE(pngDecodes, before);
    const QIcon plain = make(recipe, false);
    QVERIFY(pngDecodes > before);
    const QString diff = difference(late, plain);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

// A copy that gains a picture or a file leaves the icon it was copied from
// as it was, read or not.
void TestFormLateIcons::copiesChangedAlike()
{
    const Recipe recipe{{":/Resource/trans.png", QIcon::Normal, QIcon::Off},
                        {":/Resource/track/SOLO.png", QIcon::Normal, QIcon::On}};
    QPixmap red(50, 13);
    red.fill(Qt::red);
    for (const bool readFirst : {false, true}) {
        const QIcon late = make(recipe, true);
        const QIcon plain = make(recipe, false);
        if (readFirst)
            late.pixmap(QSize(50, 13));
        QIcon lateCopy = late;
        QIcon plainCopy = plain;
        lateCopy.addPixmap(red, QIcon::Disabled, QIcon::Off);
        plainCopy.addPixmap(red, QIcon::Disabled, QIcon::Off);
        lateCopy.addFile(QStringLiteral(":/Resource/track/MUTE.png"), QSize(), QIcon::Active,
                         QIcon::On);
        plainCopy.addFile(QStringLiteral(":/Resource/track/MUTE.png"), QSize(), QIcon::Active,
                          QIcon::On);
        QString diff = difference(lateCopy, plainCopy);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        diff = difference(late, plain);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }
}

// setupUi decodes none of the form's icon files (the window's and the
// buttons'); the first question to the icon
// (here its sizes) decodes each of them once, later ones none.
void TestFormLateIcons::formIconsReadAtFirstQuestion()
{
    QMainWindow window;
    Ui_MainWindow ui;
    kxSetupMainWindowForm(ui, &window);
    QList<QIcon> icons{window.windowIcon()};
    for (const QPushButton *b : window.findChildren<QPushButton *>())
        if (!b->icon().isNull())
            icons << b->icon();
    QSet<qint64> seen;
    int files = 0;
    for (const QIcon &icon : icons) {
        if (seen.contains(icon.cacheKey()))
            continue;
        seen.insert(icon.cacheKey());
        const long before = pngDecodes;
        int entries = 0;
        for (const QIcon::Mode mode : kModes)
            for (const QIcon::State state : kStates)
                entries += icon.availableSizes(mode, state).size();
        QVERIFY(entries > 0);
        QCOMPARE(pngDecodes - before, long(entries));
        const long read = pngDecodes;
        icon.pixmap(QSize(60, 20), QIcon::Disabled, QIcon::On);
        QCOMPARE(pngDecodes, read);
        files += entries;
    }
    // The Mixer page's strip buttons and the window icon at least.
    QVERIFY2(seen.size() > 20, qPrintable(QString::number(seen.size())));
    QVERIFY2(files > 50, qPrintable(QString::number(files)));
}

QTEST_MAIN(TestFormLateIcons)
#include "tst_formlateicons.moc"
