// The window on a Linux desktop: every radio button and the check box show
// their state in both states, in their own page's colours, read from the
// rendered pixels; the menu bar shows its three titles at the offscreen
// platform's 16-pixel default font and at a larger desktop font. Repainting
// stores no new pictures: the combo boxes' arrows are drawn and stored once,
// and going round the pages again and again adds nothing to the picture cache.
#include "desktopstyle.h"
#include "pixmapcacheinserts.h"
#include "windowharness.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QMenuBar>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QtTest>

#include <cmath>

namespace {

// The buttons whose indicators are read: the page of `stackedWidget` they sit
// on (0 Mixer, 1 Interface, 2 Output), the routing page of
// `stackedWidget_Output` (-1: none) and whether the form leaves them checked.
struct IndicatorRow {
    const char *name;
    int page;
    int outputPage;
    bool checked;
};
const IndicatorRow kIndicators[] = {
    {"rB_Coaxial", 1, -1, true},
    {"rB_Optical", 1, -1, false},
    {"rB_MixerTrueBypass_off", 1, -1, true},
    {"rB_MixerTrueBypass_on", 1, -1, false},
    {"rB_AnalogInputs", 2, 2, true},
    {"rB_DigitalInputs", 2, 2, false},
    {"cB_ToStereoBus", 2, 0, true},
};

int distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

// Pixels of two same-sized images that differ visibly, within the centre
// fraction of the image (1.0: all of it).
int differingPixels(const QImage &a, const QImage &b, double centre = 1.0)
{
    const int mx = int(a.width() * (1 - centre) / 2), my = int(a.height() * (1 - centre) / 2);
    int count = 0;
    for (int y = my; y < a.height() - my; ++y)
        for (int x = mx; x < a.width() - mx; ++x)
            if (distance(a.pixel(x, y), b.pixel(x, y)) > 60)
                ++count;
    return count;
}

// Whether the indicator has an outline: visible pixels near each of its four
// edges (a bare tick or dot reaches none or only some of them).
bool outlined(const QImage &shown, const QImage &background)
{
    const int band = qMax(3, shown.width() / 5);
    int sides[4] = {};
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            if (distance(shown.pixel(x, y), background.pixel(x, y)) <= 60)
                continue;
            sides[0] += x < band;
            sides[1] += x >= shown.width() - band;
            sides[2] += y < band;
            sides[3] += y >= shown.height() - band;
        }
    return sides[0] && sides[1] && sides[2] && sides[3];
}

} // namespace

class TestDesktopFit : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowHarness> h;
    Ui_MainWindow &ui() { return h->ui(); }
    QFont desktopFont;

    // The window's pixels under the button's indicator, as shown.
    QImage indicatorPixels(QAbstractButton *button)
    {
        QStyleOptionButton option;
        option.initFrom(button);
        const bool radio = button->inherits("QRadioButton");
        const QRect local = button->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option,
            button);
        QApplication::processEvents();
        return h->window()
            .grab(QRect(button->mapTo(&h->window(), local.topLeft()), local.size()))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // Clicks the centre of a shown button of the window; false when there is none.
    bool clickButton(const char *name)
    {
        auto *button = h->window().findChild<QAbstractButton *>(QLatin1String(name));
        if (!button || !button->isVisible())
            return false;
        QTest::mouseClick(h->window().windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          button->mapTo(&h->window(), button->rect().center()));
        QApplication::processEvents(); // the page shown paints
        return true;
    }

    // The same pixels with the button hidden: the page's background there.
    QImage backgroundPixels(QAbstractButton *button)
    {
        button->hide();
        const QImage background = indicatorPixels(button);
        button->show();
        return background;
    }

private slots:
    void initTestCase()
    {
        desktopFont = QApplication::font();
        h = std::make_unique<WindowHarness>();
        QVERIFY(h->reachPresent());
    }
    void cleanupTestCase() { h.reset(); }
    void cleanup() { QApplication::setFont(desktopFont); }

    void indicatorsShowTheirState_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("outputPage");
        QTest::addColumn<bool>("checked");
        for (const IndicatorRow &row : kIndicators)
            QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.page
                                    << row.outputPage << row.checked;
    }
    // An unchecked indicator shows an outline, a checked one a mark inside it
    // as well, both in the button's own text colour, over the page's picture.
    void indicatorsShowTheirState()
    {
        QFETCH(QString, name);
        QFETCH(int, page);
        QFETCH(int, outputPage);
        QFETCH(bool, checked);
        auto *button = h->window().findChild<QAbstractButton *>(name);
        QVERIFY(button);
        const QString styleSheet = button->styleSheet();
        ui().stackedWidget->setCurrentIndex(page);
        if (outputPage >= 0)
            ui().stackedWidget_Output->setCurrentIndex(outputPage);
        QVERIFY(button->isVisible());
        QCOMPARE(button->isChecked(), checked);

        const QImage background = backgroundPixels(button);
        const QImage shown = indicatorPixels(button);
        QVERIFY(!shown.isNull());
        QCOMPARE(shown.size(), background.size());

        // The outline, in both states: a ring or box that the page does not have.
        QVERIFY2(differingPixels(shown, background) >= shown.width() * 2,
                 qPrintable(name + QStringLiteral(": no visible indicator")));
        QVERIFY2(outlined(shown, background), qPrintable(name + QStringLiteral(": no outline")));
        // The mark in the middle only while checked.
        const int middle = differingPixels(shown, background, 0.3);
        if (checked)
            QVERIFY2(middle > 0, qPrintable(name + QStringLiteral(": checked shows no mark")));
        else
            QVERIFY2(middle == 0, qPrintable(name + QStringLiteral(": unchecked shows a mark")));

        // Drawn in the button's text colour: the pixel that stands out most
        // lies nearer that colour than the page does there.
        const QRgb text = button->palette().color(QPalette::WindowText).rgb();
        int best = -1;
        QPoint at;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (distance(shown.pixel(x, y), background.pixel(x, y)) > best) {
                    best = distance(shown.pixel(x, y), background.pixel(x, y));
                    at = QPoint(x, y);
                }
        QVERIFY(distance(shown.pixel(at), text) < distance(background.pixel(at), text));

        // The widget keeps the style sheet the window gives it.
        QCOMPARE(button->styleSheet(), styleSheet);
    }

    // The other state of each button reads the other way round.
    void indicatorsFollowAToggle()
    {
        for (const IndicatorRow &row : kIndicators) {
            auto *button = h->window().findChild<QAbstractButton *>(QLatin1String(row.name));
            QVERIFY(button);
            ui().stackedWidget->setCurrentIndex(row.page);
            if (row.outputPage >= 0)
                ui().stackedWidget_Output->setCurrentIndex(row.outputPage);
            const QImage before = indicatorPixels(button);
            const bool exclusive = button->autoExclusive() || button->group();
            // A checked exclusive button is unchecked by checking its partner:
            // only the unchecked ones and the check box are toggled here.
            if (exclusive && row.checked)
                continue;
            button->setChecked(!row.checked);
            const QImage after = indicatorPixels(button);
            button->setChecked(row.checked);
            QVERIFY2(differingPixels(before, after, 0.3) > 0, row.name);
        }
        // The exclusive partners are back as the form left them.
        for (const IndicatorRow &row : kIndicators) {
            auto *button = h->window().findChild<QAbstractButton *>(QLatin1String(row.name));
            if (button->autoExclusive() && row.checked)
                button->setChecked(true);
            QCOMPARE(button->isChecked(), row.checked);
        }
    }

    // A style sheet that sets colours hands the style a fresh palette at
    // every paint of its combo box; the arrow is stored under the palette's
    // colours, once, and every later paint finds it.
    void combosStoreTheirArrowOnce()
    {
        // The count sees the style's stores: a combo box in colours no other
        // widget has stores its arrow at its first paint.
        QComboBox fresh;
        fresh.setStyleSheet(QStringLiteral("background-color: rgb(1, 2, 3); color: rgb(4, 5, 6);"));
        const long beforeFresh = pixmapCacheInserts();
        fresh.grab();
        QVERIFY(pixmapCacheInserts() > beforeFresh);

        // Every combo box of the window, with the sheet the form or the window gives it.
        const QList<QComboBox *> boxes = h->window().findChildren<QComboBox *>();
        QVERIFY(boxes.size() >= 40);
        for (QComboBox *box : boxes)
            box->grab();
        const long before = pixmapCacheInserts();
        for (int paint = 0; paint < 3; ++paint) {
            for (QComboBox *box : boxes)
                box->grab();
        }
        QCOMPARE(pixmapCacheInserts() - before, 0L);
    }

    // A user going round the pages by their buttons, again and again: after
    // the first round every page finds its pictures in the cache.
    void pageRoundsStoreNoPictures()
    {
        const char *const round[] = {"pB_ToOutputFromMixer", "pB_ToInterfaceFromOutput",
                                     "pB_ToMixerFromInterface"};
        ui().stackedWidget->setCurrentIndex(PANEL_MIXER);
        QApplication::processEvents();
        for (const char *button : round)
            QVERIFY2(clickButton(button), button);
        const long before = pixmapCacheInserts();
        for (int rounds = 0; rounds < 10; ++rounds) {
            for (const char *button : round)
                QVERIFY2(clickButton(button), button);
        }
        QCOMPARE(ui().stackedWidget->currentIndex(), int(PANEL_MIXER));
        QCOMPARE(pixmapCacheInserts() - before, 0L);
    }

    void menuTitlesFit_data()
    {
        QTest::addColumn<int>("desktopPixels");
        QTest::newRow("platform default") << 0;
        QTest::newRow("large desktop font") << 22;
    }
    // The three titles lie inside the 24-pixel bar, and the overflow button
    // that would hide them is not shown.
    void menuTitlesFit()
    {
        QFETCH(int, desktopPixels);
        if (desktopPixels > 0) {
            QFont font = QApplication::font();
            font.setPixelSize(desktopPixels);
            QApplication::setFont(font);
        }
        QMenuBar *bar = ui().menuBar;
        QCOMPARE(bar->height(), 24);
        QCOMPARE(bar->font().pixelSize(), DesktopStyle::menuFont().pixelSize());
        // The bar lays its titles out again on the next resize or show.
        bar->resize(bar->width() - 1, bar->height());
        bar->resize(bar->width() + 1, bar->height());
        QApplication::processEvents();

        const QList<QAction *> titles = bar->actions();
        QCOMPARE(titles.size(), 3);
        QStringList texts;
        for (QAction *title : titles) {
            texts << title->text();
            const QRect place = bar->actionGeometry(title);
            QVERIFY2(!place.isEmpty() && bar->rect().contains(place),
                     qPrintable(title->text()));
            QVERIFY(bar->fontMetrics().horizontalAdvance(title->text()) <= place.width());
        }
        QCOMPARE(texts, QStringList({"View", "SceneMemory", "Help"}));
        const auto *overflow = bar->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(!overflow || !overflow->isVisible());
        // The menus share the bar's font.
        ui().menuSceneMemory->ensurePolished();
        QCOMPARE(ui().menuSceneMemory->font().pixelSize(), DesktopStyle::menuFont().pixelSize());
    }
};

QTEST_MAIN(TestDesktopFit)
#include "tst_desktopfit.moc"
