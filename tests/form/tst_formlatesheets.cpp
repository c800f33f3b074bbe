// The pages that start hidden get their picture style sheets, or on pages
// that hold combo boxes their pictures, when they first show. Against a form
// built all at once (every picture decoded while setupUi styles it, every
// sheet applied before it is shown), a form shown on the Mixer page and then
// led through every page, routing page and mic-preamp page in turn shows the
// same pixels at every step and, on what it shows, the same style sheets,
// fonts, palettes and geometries; at the end every widget matches, the lists
// of the combo boxes too, and each combo box's list opens with the same
// pixels. The pictures that setupUi puts on labels of those pages wait too,
// and each label ends with the same picture and size hint. Until a page
// shows, its sheet or picture waits; the form listing's call applies them
// all at once.
#include "formharness.h"
#include "kxform.h"
#include "kxresources.h"
#include "latepagepictures.h"
#include "latepagesheets.h"
#include "mainwindow_latesheets.h"
#include "stripfixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QImageReader>
#include <QLabel>
#include <QPixmapCache>
#include <QtTest>

#include <memory>

namespace {

// A shown form on a bare window.
struct ShownForm {
    QMainWindow window;
    Ui_MainWindow ui;

    // Shown first on the given page, routing page and mic-preamp page. The
    // late form's pictures wait even where an earlier form decoded them.
    explicit ShownForm(bool allSheetsFirst, int page = 0, int routing = 0, int preAmp = 0)
    {
        if (!allSheetsFirst)
            QPixmapCache::clear();
        kxSetupMainWindowForm(ui, &window);
        if (allSheetsFirst)
            kxApplyLatePageSheets(&window);
        ui.stackedWidget->setCurrentIndex(page);
        ui.stackedWidget_Output->setCurrentIndex(routing);
        ui.stackedWidget_PreAmp->setCurrentIndex(preAmp);
        window.show();
    }
    void showPages(int page, int routing, int preAmp)
    {
        ui.stackedWidget->setCurrentIndex(page);
        ui.stackedWidget_Output->setCurrentIndex(routing);
        ui.stackedWidget_PreAmp->setCurrentIndex(preAmp);
        QApplication::processEvents();
    }
    int waiting() const
    {
        const auto *late = window.findChild<LatePageSheets *>();
        return late ? late->waiting() : -1;
    }
};

// A widget's object names up to the window, with its place among its
// parent's children of its class where it has no name.
QString path(const QWidget *w)
{
    QStringList names;
    for (const QObject *o = w; o && o->parent(); o = o->parent()) {
        QString name = o->objectName();
        if (name.isEmpty())
            name = QStringLiteral("%1#%2").arg(QLatin1String(o->metaObject()->className())).arg(
                o->parent()->children().indexOf(const_cast<QObject *>(o)));
        names.prepend(name);
    }
    return names.join(QLatin1Char('/'));
}

bool samePicture(const QLabel &a, const QLabel &b)
{
    const QPixmap x = a.pixmap(Qt::ReturnByValue), y = b.pixmap(Qt::ReturnByValue);
    return x.cacheKey() == y.cacheKey() ||
           (x.size() == y.size() && x.toImage() == y.toImage());
}

// Where the two forms' widgets differ in sheet, font, palette, geometry, or
// on labels in picture or size hint;
// only the widgets visible in `late` unless all.
QStringList differences(const ShownForm &late, const ShownForm &early, bool all)
{
    const QList<QWidget *> a = late.window.findChildren<QWidget *>();
    const QList<QWidget *> b = early.window.findChildren<QWidget *>();
    if (a.size() != b.size())
        return {QStringLiteral("the forms differ in size")};
    // Raising a stack's page reorders its children: match by path.
    QHash<QString, const QWidget *> byPath;
    for (const QWidget *y : b)
        byPath.insert(path(y), y);
    QStringList out;
    for (const QWidget *x : a) {
        if (!all && !x->isVisible())
            continue;
        const QString name = path(x);
        const QWidget *y = byPath.value(name);
        if (!y) {
            out << name + QStringLiteral(": missing");
            continue;
        }
        if (x->styleSheet() != y->styleSheet())
            out << name + QStringLiteral(": sheet");
        if (x->font() != y->font())
            out << name + QStringLiteral(": font");
        if (x->palette() != y->palette())
            out << name + QStringLiteral(": palette");
        if (x->geometry() != y->geometry())
            out << name + QStringLiteral(": geometry");
        if (x->isVisible() != y->isVisible())
            out << name + QStringLiteral(": visibility");
        const auto *label = qobject_cast<const QLabel *>(x);
        if (label && label->sizeHint() != static_cast<const QLabel *>(y)->sizeHint())
            out << name + QStringLiteral(": size hint");
        if (label && !samePicture(*label, *static_cast<const QLabel *>(y)))
            out << name + QStringLiteral(": picture");
    }
    return out;
}

// What the two forms show differently: the shown widgets' differences, and
// "pixels" where the windows' pictures differ.
QString shownDifferences(ShownForm &late, ShownForm &early)
{
    QStringList out = differences(late, early, false);
    if (late.window.grab().toImage() != early.window.grab().toImage())
        out << QStringLiteral("pixels");
    return out.join(QLatin1String("; "));
}

// The pictures that wait on pages whose sheets stay and on labels of the
// waiting pages, those the resources hold.
QStringList latePictures()
{
    QStringList out;
    for (const kxform::LatePagePicture &late : kxform::kLatePagePictures)
        if (late.page && QFile::exists(QString::fromUtf8(late.picture)))
            out << QString::fromUtf8(late.picture);
    return out;
}

// Whether loading the picture by name gives it decoded.
bool decoded(const QString &picture)
{
    return QPixmap(picture).size() == QImageReader(picture).size();
}

// A form built all at once: the pictures decoded before setupUi (those still
// waiting for an earlier form first), so that setupUi styles with them.
std::unique_ptr<ShownForm> allAtOnce(int page = 0, int routing = 0)
{
    for (const QString &picture : latePictures()) {
        LatePagePictures::decode(picture);
        if (!decoded(picture))
            return nullptr;
    }
    return std::make_unique<ShownForm>(true, page, routing);
}

// The combo boxes shown in both forms whose lists open differently: their
// containers' geometries or pictures.
QStringList listDifferences(ShownForm &late, ShownForm &early)
{
    QStringList out;
    for (QComboBox *x : late.window.findChildren<QComboBox *>()) {
        if (!x->isVisible())
            continue;
        auto *y = uniqueChild<QComboBox>(early.window, x->objectName());
        if (!y) {
            out << x->objectName() + QStringLiteral(": missing");
            continue;
        }
        QImage opened[2];
        QRect place[2];
        QComboBox *const boxes[] = {x, y};
        for (int i = 0; i < 2; ++i) {
            boxes[i]->showPopup();
            QWidget *list = boxes[i]->view()->parentWidget();
            QApplication::processEvents();
            place[i] = list->geometry();
            opened[i] = list->grab().toImage();
            boxes[i]->hidePopup();
            QApplication::processEvents();
        }
        if (place[0] != place[1])
            out << x->objectName() + QStringLiteral(": list geometry");
        if (opened[0] != opened[1])
            out << x->objectName() + QStringLiteral(": list pixels");
    }
    return out;
}

struct Step {
    int page, routing, preAmp;
};

// Every page, routing page and mic-preamp page once, the Mixer page last.
QList<Step> everyPage()
{
    QList<Step> steps{{1, 0, 0}};
    for (int routing = 0; routing < 3; ++routing)
        for (int pre = 0; pre < (routing == 2 ? 6 : 1); ++pre)
            steps << Step{2, routing, pre};
    steps << Step{1, 0, 0} << Step{0, 0, 0};
    return steps;
}

} // namespace

class TestFormLateSheets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hiddenPagesWaitUntilShown();
    void eachPageAsItFirstShows();
    void startingOnAnotherPage();
    void comboListsOpenAlike();
    void allAtOnceForTheListing();

private:
    std::unique_ptr<ShownForm> m_early;
};

// The form built all at once: its pictures decoded before setupUi, as setupUi
// decodes them when nothing waits.
void TestFormLateSheets::initTestCase()
{
    clearSettings();
    kx_init_resources();
    QVERIFY(!latePictures().isEmpty());
    m_early = allAtOnce();
    QVERIFY(m_early);
    QVERIFY(QTest::qWaitForWindowExposed(&m_early->window));
    QCOMPARE(m_early->waiting(), 0);
}

// Shown on the Mixer page, the form styles every page as setupUi built it
// but the six mic-preamp pages, which wait without a sheet; the pictures of
// the Interface page and the routing pages and those of their labels wait
// undecoded (loading one by name gives its one-pixel stand-in), but for a
// label picture the Mixer page shows too.
void TestFormLateSheets::hiddenPagesWaitUntilShown()
{
    ShownForm late(false);
    QVERIFY(QTest::qWaitForWindowExposed(&late.window));
    // Page pictures, the rear view, the 20 and 6 arrows of the routing pages.
    QCOMPARE(latePictures().size(), 3 + 1 + 20 + 6);
    QCOMPARE(late.waiting(), 6 + latePictures().size());
    QCOMPARE(late.ui.label_KxBackPicture->pixmap(Qt::ReturnByValue).size(), QSize(1, 1));
    QCOMPARE(late.ui.label_LineOut20Arrow_2->pixmap(Qt::ReturnByValue).size(), QSize(1, 1));
    const QString shared = QStringLiteral(":/Resource/track/mode/mode_audio-interface.png");
    QVERIFY(!latePictures().contains(shared));
    QVERIFY(decoded(shared));
    QVERIFY(late.ui.label_MixerModeDisp->isVisible());
    QVERIFY(late.ui.Mixer->styleSheet().contains(QLatin1String("Tova_mixer_back.png")));
    QVERIFY(late.ui.DigitalMixerMode->styleSheet().contains(QLatin1String("D-Mixer.png")));
    QVERIFY(late.ui.Interface->styleSheet().contains(QLatin1String("Tova_back-interface.png")));
    for (QWidget *page : {late.ui.PreAmp1xfs, late.ui.PreAmp4xfs_digital})
        QVERIFY2(page->styleSheet().isEmpty(), qPrintable(page->objectName()));
    for (const QString &picture : latePictures()) {
        QVERIFY2(LatePagePictures::isHeldBack(picture), qPrintable(picture));
        QCOMPARE(QPixmap(picture).size(), QSize(1, 1));
    }
    m_early->showPages(0, 0, 0);
    const QString diff = shownDifferences(late, *m_early);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

// (Size hints asked of the labels while their pictures wait are not kept.)
void TestFormLateSheets::eachPageAsItFirstShows()
{
    ShownForm late(false);
    QVERIFY(QTest::qWaitForWindowExposed(&late.window));
    for (const QLabel *label : late.window.findChildren<QLabel *>())
        label->sizeHint();
    int waiting = late.waiting();
    for (const Step &s : everyPage()) {
        const QString where =
            QStringLiteral("page %1, routing %2, preamp %3").arg(s.page).arg(s.routing).arg(s.preAmp);
        late.showPages(s.page, s.routing, s.preAmp);
        m_early->showPages(s.page, s.routing, s.preAmp);
        QVERIFY2(late.waiting() <= waiting, qPrintable(where));
        waiting = late.waiting();
        const QString diff = shownDifferences(late, *m_early);
        QVERIFY2(diff.isEmpty(), qPrintable(where + QStringLiteral(": ") + diff));
    }
    QCOMPARE(late.waiting(), 0);
    // Decoded; the page pictures opaque as their stand-ins were.
    for (const kxform::LatePagePicture &w : kxform::kLatePagePictures) {
        const QString picture = QString::fromUtf8(w.picture);
        if (!latePictures().contains(picture))
            continue;
        QVERIFY2(!LatePagePictures::isHeldBack(picture), qPrintable(picture));
        QVERIFY2(decoded(picture), qPrintable(picture));
        if ((late.ui.*w.page)->styleSheet().contains(picture))
            QVERIFY2(!QPixmap(picture).hasAlpha(), qPrintable(picture));
    }
    const QStringList diff = differences(late, *m_early, true);
    QVERIFY2(diff.isEmpty(), qPrintable(diff.join(QLatin1String("; "))));
}

// A form shown first on a mic-preamp page (as a window whose stored page is
// Output in mic-preamp mode): that page waits no longer, the others do.
void TestFormLateSheets::startingOnAnotherPage()
{
    ShownForm late(false, 2, 2, 4);
    QVERIFY(QTest::qWaitForWindowExposed(&late.window));
    QCOMPARE(late.waiting(), 5 + latePictures().size());
    QVERIFY(late.ui.PreAmp2xfs_digital->styleSheet().contains(QLatin1String("M-Pre_D_2xfs")));
    QVERIFY(late.ui.PreAmp1xfs->styleSheet().isEmpty());
    m_early->showPages(2, 2, 4);
    const QString diff = shownDifferences(late, *m_early);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

// A combo box's list takes its look from the styling its box had when the
// list was made in setupUi: on each page that holds combo boxes, shown
// first or after the others, every list opens as the all-at-once form's.
// (Opened lists keep their places: this test has forms of its own.)
void TestFormLateSheets::comboListsOpenAlike()
{
    const QList<Step> pages{{1, 0, 0}, {2, 0, 0}, {2, 1, 0}};
    for (int first = 0; first < pages.size(); ++first) {
        const Step &s = pages[first];
        const std::unique_ptr<ShownForm> early = allAtOnce(s.page, s.routing);
        QVERIFY(early);
        ShownForm late(false, s.page, s.routing, s.preAmp);
        QVERIFY(QTest::qWaitForWindowExposed(&late.window));
        QVERIFY(QTest::qWaitForWindowExposed(&early->window));
        for (int i = 0; i < pages.size(); ++i) {
            const Step &t = pages[(first + i) % pages.size()];
            const QString where = QStringLiteral("first page %1.%2, now %3.%4")
                                      .arg(s.page).arg(s.routing).arg(t.page).arg(t.routing);
            late.showPages(t.page, t.routing, t.preAmp);
            early->showPages(t.page, t.routing, t.preAmp);
            QStringList diff = listDifferences(late, *early);
            QVERIFY2(diff.isEmpty(), qPrintable(where + QStringLiteral(": ") + diff.join("; ")));
            diff = differences(late, *early, false);
            QVERIFY2(diff.isEmpty(), qPrintable(where + QStringLiteral(": ") + diff.join("; ")));
        }
    }
}

// The form listing reads every sheet without showing every page.
void TestFormLateSheets::allAtOnceForTheListing()
{
    ShownForm late(false);
    ShownForm early(true);
    kxApplyLatePageSheets(&late.window);
    QCOMPARE(late.waiting(), 0);
    QApplication::processEvents();
    const QStringList diff = differences(late, early, true);
    QVERIFY2(diff.isEmpty(), qPrintable(diff.join(QLatin1String("; "))));
}

QTEST_MAIN(TestFormLateSheets)
#include "tst_formlatesheets.moc"
