// The ten channel-pair strip stacks and the master strip as setupUi builds
// them on a bare window, against the tests' own tables (stripmodel.h and the
// master tables here), both ways: every object by name, class, parent and
// page and no other; every rectangle, rule or off-rule; pictures, icons by
// mode and state, styles, alignments and check states by kind; the
// reference pages' stacking orders, and for the nine other stacks the
// reference order between every two widgets that overlap, with the one
// linked-page exception; the master strip's and its return block's orders;
// and what a 1-pixel level bar shows.
#include "formharness.h"
#include "kxform.h"
#include "kxresources.h"
#include "stripfixture.h"
#include "stripmodel.h"

#include <QStackedWidget>
#include <QtTest>

using stripmodel::StripObject;

namespace {

// The tables hold picture paths relative to this resource root.
QString res(const QString &path)
{
    return QStringLiteral(":/Resource/") + path;
}

// Both sides of every pixel comparison are brought to one format, so a difference in stored format
// alone cannot make them unequal.
QImage argb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Compared with == against style sheets, so every character, including the trailing semicolon,
// must match.
const QString kTransparent = QStringLiteral("background-image: url(:/Resource/trans.png);");
// Exact text, with the embedded newline, that every value display must carry.
const QString kValueDisplay =
    QStringLiteral("color: rgb(255, 170, 0);\nfont: 9pt \"MS UI Gothic\";");
// QLabel's own default alignment; kinds with this value expect no alignment to have been set.
const Qt::Alignment kLabelDefault = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment kRightCentred = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment kLeftBottom = Qt::AlignLeft | Qt::AlignBottom;

// Picture buttons by kind (a pattern on the reference pair's name): the
// pictures for Normal/Off, Normal/On and Disabled Off and On ("" none), icon
// size, own style sheet and check state after the build.
struct ButtonKind {
    // Pattern matched against StripObject::reference; each push button must match exactly one row.
    const char *reference;
    // nullptr marks a select button, whose pictures come from kSelectButtons; "" means no picture
    // for that slot.
    const char *normalOff;
    const char *normalOn;
    // Used for both the Disabled Off and the Disabled On slot.
    const char *disabled;
    QSize iconSize;
    // True means the button's style sheet must be exactly kTransparent; false means it must be
    // empty.
    bool transparentStyle;
    // Only the two link buttons are expected checked after the build.
    bool checked;
};
// Patterns without $ cover every designator and side suffix ("^pB_Phase" matches pB_Phase3_4_L).
// The select button rows are anchored, so odd and even buttons, with icon size 50 by 15, stay
// apart from the linked one at 84 by 15.
const ButtonKind kButtonKinds[] = {
    {"^pB_LinkOn3_4$", "", "track/LINK_0.png", "", {60, 20}, false, true},
    {"^pB_LinkOff3_4$", "", "track/LINK_1.png", "", {60, 20}, true, true},
    {"^pB_Phase",
     "trans.png",
     "track/PHASE.png",
     "track/PHASE_disable.png",
     {50, 13},
     false,
     false},
    {"^pB_EQ", "trans.png", "track/EQ.png", "track/EQ_disable.png", {50, 13}, false, false},
    {"^pB_Comp", "trans.png", "track/COMP.png", "track/COMP_disable.png", {50, 13}, false, false},
    {"^pB_Solo", "trans.png", "track/SOLO.png", "", {50, 13}, false, false},
    {"^pB_Mute", "trans.png", "track/MUTE.png", "", {50, 13}, false, false},
    {"^pB_Pre", "trans.png", "track/PRE_1.png", "", {25, 13}, false, false},
    {"^pB_Post", "trans.png", "track/POST_1.png", "", {25, 13}, false, false},
    // Select buttons: pictures from the list of select buttons.
    {"^pB_Analog(3|4)$", nullptr, nullptr, "", {50, 15}, false, false},
    {"^pB_Analog3_4$", nullptr, nullptr, "", {84, 15}, false, false},
};

// The other strip widgets by kind: picture ("" none), own style sheet,
// alignment.
struct LabelKind {
    // Pattern on StripObject::reference; exactly one row must match each label.
    const char *reference;
    // "" requires the label to have no pixmap at all.
    const char *picture;
    // Compared exactly; a default-constructed QString means no style sheet of the label's own.
    QString style;
    Qt::Alignment alignment;
};
// Knob and Display patterns for the sends cannot overlap, because the word after the send number
// differs.
const LabelKind kLabelKinds[] = {
    {"^mono(3|4)$", "track/Tova_track.png", {}, kLabelDefault},
    {"^st3_4$", "track/Tova_LINK.png", {}, Qt::AlignCenter},
    {"^label_faderKnob", "track/Feder.png", {}, Qt::AlignCenter},
    {"^label_faderDisplay", "", kValueDisplay, kRightCentred},
    {"^label_panKnob", "track/PAN.png", {}, Qt::AlignCenter},
    {"^label_panDisplay", "", kValueDisplay, Qt::AlignCenter},
    {"^label_LevelMeter", "track/Meter.png", {}, kLeftBottom},
    {"^label_Peak", "track/Peak.png", {}, kLeftBottom},
    {"^label_Send[1-4]Knob", "track/knob_send/knob_L_700.png", kTransparent, Qt::AlignCenter},
    {"^label_Send[1-4]Display", "", kValueDisplay, kRightCentred},
};

// Each mode and state of icon holds exactly the picture given, or none.
QString iconFault(const QIcon &icon, const QStringList &pictures)
{
    // Slot order is the order of the pictures argument. Callers pass four names, so value(i)
    // yields an empty string for slots 4 to 7, and Active and Selected must hold no picture.
    const QPair<QIcon::Mode, QIcon::State> modes[] = {
        {QIcon::Normal, QIcon::Off},   {QIcon::Normal, QIcon::On},  {QIcon::Disabled, QIcon::Off},
        {QIcon::Disabled, QIcon::On},  {QIcon::Active, QIcon::Off}, {QIcon::Active, QIcon::On},
        {QIcon::Selected, QIcon::Off}, {QIcon::Selected, QIcon::On}};
    for (int i = 0; i < 8; ++i) {
        const auto [mode, state] = modes[i];
        // Lists the sizes added for this mode and state; an empty list means the icon holds
        // nothing there.
        const QList<QSize> sizes = icon.availableSizes(mode, state);
        const QString picture = pictures.value(i);
        if (picture.isEmpty()) {
            if (!sizes.isEmpty())
                return QStringLiteral("a picture in slot %1").arg(i);
            continue;
        }
        // Loaded from the resource file; a null image means the path does not resolve.
        const QImage expected(res(picture));
        if (expected.isNull())
            return picture + QStringLiteral(" missing");
        // The slot must hold exactly one size, the file's own, and the pixmap drawn at that size
        // must equal the file pixel for pixel.
        if (sizes != QList<QSize>{expected.size()} ||
            argb(icon.pixmap(expected.size(), mode, state).toImage()) != argb(expected))
            return QStringLiteral("slot %1 does not show %2").arg(i).arg(picture);
    }
    // An empty string means every slot holds what it should.
    return QString();
}

// The widget children of container, bottom first.
QStringList stackingOrder(const QWidget *container)
{
    // A widget's children() list puts lower widgets first, and raise() moves a widget to the end.
    // So this list reads bottom first, skipping non-widget children such as layouts.
    QStringList out;
    for (const QObject *child : container->children())
        if (child->isWidgetType())
            out << child->objectName();
    return out;
}

// Where a widget can be while the window runs: a fader knob anywhere on its
// travel y 352..453, a pan knob on x 0..40 (odd channel, left) or 59..99
// (even channel, right), a level bar from its bottom row up to y 362.
QRect reach(const QString &reference, const QRect &r)
{
    // The x and width are kept; the knob spans y 352 down to 453 plus its height. A 30-high knob
    // gives (x, 352, w, 131).
    if (reference.startsWith(QLatin1String("label_faderKnob")))
        return QRect(r.x(), 352, r.width(), 453 - 352 + r.height());
    if (reference.startsWith(QLatin1String("label_panKnob"))) {
        // The even channel and right side sit at x 59. label_panKnob3 (x 20, width 16) reaches x 0
        // with width 56.
        const bool second = reference.endsWith(QLatin1Char('4')) || reference.endsWith('R');
        return QRect(second ? 59 : 0, r.y(), 40 + r.width(), r.height());
    }
    // The left edge and bottom row are kept and the top moves to 362. (37, 468, 6, 1) becomes (37,
    // 362, 6, 107).
    if (reference.startsWith(QLatin1String("label_LevelMeter")))
        return QRect(QPoint(r.x(), 362), r.bottomRight());
    return r;
}

// The master strip page and its return stack: name, class, parent,
// rectangle, picture, own style sheet, alignment.
struct MasterObject {
    const char *name;
    const char *cls;
    // Object name of the expected parent: master_ch, sW_return or one of its two pages.
    const char *parent;
    // Null for the two return pages, whose geometry masterStrip does not check.
    QRect rect;
    // Checked only for objects that cast to QLabel; "" requires no pixmap.
    const char *picture;
    // Compared exactly for every entry, so {} requires an empty style sheet.
    QString style;
    // Checked only for objects that cast to QLabel.
    Qt::Alignment alignment;
};
// kValueDisplay with an added transparent background line between colour and font.
const QString kMasterFaderStyle = QStringLiteral(
    "color: rgb(255, 170, 0);\nbackground-image: url(:/Resource/trans.png);\nfont: 9pt \"MS UI "
    "Gothic\";");
// The set of names here must equal master_ch's named descendants. The entry order is not the
// stacking order, which masterStacking states separately.
const MasterObject kMasterObjects[] = {
    {"master",
     "ChannelControl",
     "master_ch",
     {6, 108, 74, 435},
     "track/Tova_master.png",
     {},
     Qt::AlignCenter},
    {"label_masterFaderDisplay",
     "QLabel",
     "master_ch",
     {13, 486, 50, 12},
     "",
     kMasterFaderStyle,
     kRightCentred},
    {"pB_masterMute", "QPushButton", "master_ch", {18, 333, 50, 13}, "", kTransparent, {}},
    {"label_LevelMeterMasterL",
     "QLabel",
     "master_ch",
     {51, 468, 6, 1},
     "track/Meter.png",
     {},
     kLeftBottom},
    {"label_LevelMeterMasterR",
     "QLabel",
     "master_ch",
     {59, 468, 6, 1},
     "track/Meter.png",
     {},
     kLeftBottom},
    {"label_PeakMasterL",
     "QLabel",
     "master_ch",
     {51, 356, 6, 5},
     "track/Peak.png",
     {},
     kLeftBottom},
    {"label_PeakMasterR",
     "QLabel",
     "master_ch",
     {59, 356, 6, 5},
     "track/Peak.png",
     {},
     kLeftBottom},
    {"label_Send3KnobMaster",
     "DialControlSend",
     "master_ch",
     {30, 235, 26, 26},
     "track/knob_send/knob_L_700.png",
     kTransparent,
     Qt::AlignCenter},
    {"label_Send1KnobMaster",
     "DialControlSend",
     "master_ch",
     {30, 143, 26, 26},
     "track/knob_send/knob_L_700.png",
     kTransparent,
     Qt::AlignCenter},
    {"label_Send2DisplayMaster",
     "QLabel",
     "master_ch",
     {45, 198, 30, 20},
     "",
     kValueDisplay,
     kRightCentred},
    {"label_Send4KnobMaster",
     "DialControlSend",
     "master_ch",
     {30, 281, 26, 26},
     "track/knob_send/knob_L_700.png",
     kTransparent,
     Qt::AlignCenter},
    {"label_Send2KnobMaster",
     "DialControlSend",
     "master_ch",
     {30, 189, 26, 26},
     "track/knob_send/knob_L_700.png",
     kTransparent,
     Qt::AlignCenter},
    {"label_Send4DisplayMaster",
     "QLabel",
     "master_ch",
     {45, 290, 30, 20},
     "",
     kValueDisplay,
     kRightCentred},
    {"label_Send1DisplayMaster",
     "QLabel",
     "master_ch",
     {45, 152, 30, 20},
     "",
     kValueDisplay,
     kRightCentred},
    {"label_Send3DisplayMaster",
     "QLabel",
     "master_ch",
     {45, 244, 30, 20},
     "",
     kValueDisplay,
     kRightCentred},
    {"label_masterFaderKnob",
     "fader",
     "master_ch",
     {26, 365, 20, 30},
     "track/Feder_master.png",
     {},
     Qt::AlignCenter},
    {"sW_return", "QStackedWidget", "master_ch", {6, 15, 74, 91}, "", {}, {}},
    {"returnDisable", "QWidget", "sW_return", {}, "", {}, {}},
    {"disable_back",
     "QLabel",
     "returnDisable",
     {0, 0, 74, 91},
     "track/return_disable.png",
     {},
     Qt::AlignLeft | Qt::AlignVCenter},
    {"returnEnable", "QWidget", "sW_return", {}, "", {}, {}},
    {"label_SendKnobReturn",
     "DialControlSend",
     "returnEnable",
     {24, 36, 26, 26},
     "track/knob_send/knob_L_700.png",
     kTransparent,
     Qt::AlignCenter},
    {"label_SendDisplayReturn",
     "QLabel",
     "returnEnable",
     {38, 51, 30, 20},
     "",
     kValueDisplay,
     kRightCentred},
    {"pB_masterReverb", "QPushButton", "returnEnable", {12, 7, 50, 15}, "", kTransparent, {}},
    {"enable_back",
     "QLabel",
     "returnEnable",
     {0, 0, 74, 91},
     "track/return.png",
     {},
     Qt::AlignLeft | Qt::AlignVCenter},
};

} // namespace

class TestFormStrips : public QObject
{
    Q_OBJECT

private slots:
    // Builds the window once; every other test reads the shared m_window, m_ui and m_model.
    void initTestCase();
    void objectsByNameClassParentPage();
    void rectangles_data();
    void rectangles();
    void pictureButtons();
    void labelsPicturesStylesAlignments();
    void referencePagesStacking();
    void overlapsStackAsInTheReference();
    void masterStrip();
    void masterStacking();
    void levelBarShowsThePicturesBottomRow();
    void onlyTheExpectedMessage();

private:
    // The tests read a null result as a name that is missing or not unique in the window.
    template <typename T = QObject>
    T *widget(const QString &name) const
    {
        return uniqueChild<T>(m_window, name);
    }

    QMainWindow m_window;
    Ui_MainWindow m_ui;
    QList<StripObject> m_model;
    // Unexpected messages from building and painting, checked last by onlyTheExpectedMessage.
    QStringList m_messages;
};

void TestFormStrips::initTestCase()
{
    clearSettings();
    // Registers the resources before setupUi, so that pictures referred to by the form can load.
    kx_init_resources();
    m_model = stripmodel::stripObjects();
    // Created before setupUi so that it records messages from building and from the painting
    // below.
    MessageLog log;
    kxSetupMainWindowForm(m_ui, &m_window);
    m_window.show();
    // The window must be exposed before grab() can paint real content.
    QVERIFY(QTest::qWaitForWindowExposed(&m_window));
    // Paint the Mixer page with every strip stack on each page once.
    for (int page : {1, 0}) {
        for (QStackedWidget *stack :
             m_ui.Mixer->findChildren<QStackedWidget *>(QRegularExpression("^sW_channel")))
            stack->setCurrentIndex(page);
        QVERIFY(!m_window.grab().isNull());
    }
    m_messages = log.unexpected();
}

// The 970 objects of the ten stacks, both ways: each model name names one
// object of its class under its parent on its page, and the stacks hold no
// other object.
void TestFormStrips::objectsByNameClassParentPage()
{
    // Ten pairs of 97 objects each.
    QCOMPARE(m_model.size(), 970);
    QSet<QString> names;
    for (const StripObject &o : m_model) {
        QVERIFY2(!names.contains(o.name), qPrintable(o.name + QStringLiteral(" repeats")));
        names.insert(o.name);
        // The lookup runs over the whole window, so a model name reused anywhere fails the check.
        const QObject *found = widget(o.name);
        QVERIFY2(found, qPrintable(o.name + QStringLiteral(": missing or not unique")));
        QCOMPARE(QString::fromLatin1(found->metaObject()->className()), o.cls);
        QVERIFY2(found->parent(), qPrintable(o.name));
        QCOMPARE(found->parent()->objectName(), o.parent);
        if (o.page >= 0) {
            // A child's page must sit directly in a QStackedWidget, at index 0 for mono and 1 for
            // stereo.
            const auto *stack = qobject_cast<const QStackedWidget *>(found->parent()->parent());
            QVERIFY2(stack, qPrintable(o.name));
            QCOMPARE(stack->indexOf(static_cast<QWidget *>(found->parent())), o.page);
        }
    }
    QSet<QString> built;
    const auto stacks = m_ui.Mixer->findChildren<QStackedWidget *>(
        QRegularExpression(QStringLiteral("^sW_channel")));
    QCOMPARE(stacks.size(), 10);
    for (const QStackedWidget *stack : stacks) {
        QCOMPARE(stack->count(), 2);
        QCOMPARE(stack->currentIndex(), 0); // the mono page
        built.insert(stack->objectName());
        // Collects the stack and its named descendants; unnamed objects and Qt's internal "qt_"
        // children are ignored.
        for (const QObject *o : stack->findChildren<QObject *>())
            if (!o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_")))
                built.insert(o->objectName());
    }
    // Both set differences are sorted so that a failure message lists names in a stable order.
    QStringList extra = (built - names).values();
    QStringList missing = (names - built).values();
    extra.sort();
    missing.sort();
    QVERIFY2(extra.isEmpty() && missing.isEmpty(),
             qPrintable(QStringLiteral("extra: %1; missing: %2")
                            .arg(extra.join(QLatin1Char(' ')), missing.join(QLatin1Char(' ')))));
}

void TestFormStrips::rectangles_data()
{
    QTest::addColumn<int>("pair");
    // Rows are named by the pair designator, so a failure reads as, for example, "SP1_2".
    for (int i = 0; i < 10; ++i)
        QTest::newRow(stripmodel::kPairs[i].pair) << i;
}

// Every rectangle, the reference pair's rule or the off-rule list's.
void TestFormStrips::rectangles()
{
    QFETCH(int, pair);
    int offRule = 0;
    for (const StripObject &o : m_model) {
        // Skips other pairs, and pages, whose rectangle is null.
        if (o.pair != pair || o.rect.isNull())
            continue;
        const QWidget *w = widget<QWidget>(o.name);
        QVERIFY2(w, qPrintable(o.name));
        // geometry() is relative to the parent, as are the model's rectangles.
        QVERIFY2(w->geometry() == o.rect, qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                                         .arg(o.name)
                                                         .arg(w->x())
                                                         .arg(w->y())
                                                         .arg(w->width())
                                                         .arg(w->height())));
        // The bool adds 0 or 1; an off-rule key that names no object of this pair leaves the count
        // short.
        offRule += stripmodel::offRuleRects().contains(o.name);
    }
    // The number of offRuleRects entries for each pair; pair 3_4, the reference, has none.
    const int expectedOffRule[10] = {13, 0, 4, 2, 2, 7, 3, 14, 4, 10};
    QCOMPARE(offRule, expectedOffRule[pair]);
}

// Every push button of the stacks is a checkable picture button of its kind:
// the pictures by mode and state, icon size, style, check state; enabled,
// not flat, not exclusive.
void TestFormStrips::pictureButtons()
{
    int buttons = 0;
    for (const StripObject &o : m_model) {
        if (o.cls != QLatin1String("QPushButton"))
            continue;
        ++buttons;
        const ButtonKind *kind = nullptr;
        // The first match sets kind and a second match resets it to null, so no match or a second
        // match fails below.
        for (const ButtonKind &k : kButtonKinds)
            if (QRegularExpression(QLatin1String(k.reference)).match(o.reference).hasMatch())
                kind = kind ? nullptr : &k;
        QVERIFY2(kind, qPrintable(o.name + QStringLiteral(": no one kind")));
        // Slots 4 to 7 stay empty because iconFault reads past the list as empty.
        QStringList pictures{QLatin1String(kind->normalOff), QLatin1String(kind->normalOn),
                             QLatin1String(kind->disabled), QLatin1String(kind->disabled)};
        // Select buttons are looked up by their own name, not by their reference.
        if (!kind->normalOff) { // a select button: its own pictures
            QString unselected;
            for (const stripmodel::SelectButton &s : stripmodel::kSelectButtons)
                if (o.name == QLatin1String(s.name))
                    unselected = QLatin1String(s.picture);
            QVERIFY2(!unselected.isEmpty(), qPrintable(o.name));
            pictures[0] = unselected;
            // For example track/select/OPT3.png becomes track/select/OPT3_s.png.
            pictures[1] =
                QString(unselected).replace(QStringLiteral(".png"), QStringLiteral("_s.png"));
        }
        const auto *b = widget<QPushButton>(o.name);
        QVERIFY2(b, qPrintable(o.name));
        const QString fault = iconFault(b->icon(), pictures);
        QVERIFY2(fault.isEmpty(), qPrintable(o.name + QStringLiteral(": ") + fault));
        QCOMPARE(b->iconSize(), kind->iconSize);
        QCOMPARE(b->styleSheet(), kind->transparentStyle ? kTransparent : QString());
        QVERIFY2(b->isCheckable() && b->isChecked() == kind->checked, qPrintable(o.name));
        QVERIFY2(b->isEnabled() && !b->isFlat() && !b->autoExclusive(), qPrintable(o.name));
        QVERIFY2(b->text().isEmpty(), qPrintable(o.name));
    }
    // Each pair has 29 buttons on the mono page and 16 on the linked page, 45 in all, giving 450.
    QCOMPARE(buttons, 450);
}

// The other children: picture, own style sheet and alignment by kind; the
// stacks carry the Transparent style for everything on their pages.
void TestFormStrips::labelsPicturesStylesAlignments()
{
    int labels = 0;
    for (const StripObject &o : m_model) {
        // Page -1 covers stacks and pages: stacks (QStackedWidget) must carry kTransparent, and
        // pages (QWidget) must have no style sheet.
        if (o.page < 0) {
            const auto *w = widget<QWidget>(o.name);
            QCOMPARE(w->styleSheet(), o.cls == QLatin1String("QWidget") ? QString() : kTransparent);
            continue;
        }
        if (o.cls == QLatin1String("QPushButton"))
            continue;
        ++labels;
        const LabelKind *kind = nullptr;
        for (const LabelKind &k : kLabelKinds)
            if (QRegularExpression(QLatin1String(k.reference)).match(o.reference).hasMatch())
                kind = kind ? nullptr : &k;
        QVERIFY2(kind, qPrintable(o.name + QStringLiteral(": no one kind")));
        const auto *label = widget<QLabel>(o.name);
        QVERIFY2(label, qPrintable(o.name));
        // A non-empty picture string means the label must show that picture.
        if (*kind->picture)
            QVERIFY2(showsPicture(label, res(QLatin1String(kind->picture))), qPrintable(o.name));
        else
            QVERIFY2(label->pixmap(Qt::ReturnByValue).isNull(), qPrintable(o.name));
        QCOMPARE(label->styleSheet(), kind->style);
        QVERIFY2(label->alignment() == kind->alignment, qPrintable(o.name));
        // Visibility is judged relative to the parent page, so it does not depend on which page a
        // stack currently shows.
        QVERIFY2(label->isEnabled() && label->isVisibleTo(label->parentWidget()),
                 qPrintable(o.name));
    }
    // 970 objects less 450 buttons and 30 stacks and pages.
    QCOMPARE(labels, 490);
}

void TestFormStrips::referencePagesStacking()
{
    // Whole lists, bottom first, must match exactly on the two reference pages.
    QCOMPARE(stackingOrder(m_ui.mono3_4), stripmodel::kMonoStacking);
    QCOMPARE(stackingOrder(m_ui.stereo3_4), stripmodel::kLinkedStacking);
}

// On the nine other stacks, two widgets that overlap (anywhere their knobs
// and bars can go) lie in the reference pair's order, except that on their
// linked pages the left pan display lies above the fader knob.
void TestFormStrips::overlapsStackAsInTheReference()
{
    // One hash serves both pages because no name is in both lists.
    QHash<QString, int> referenceRank;
    for (const QStringList *order : {&stripmodel::kMonoStacking, &stripmodel::kLinkedStacking})
        for (int r = 0; r < order->size(); ++r)
            referenceRank.insert(order->at(r), r);
    QHash<QString, const StripObject *> byName;
    for (const StripObject &o : m_model)
        byName.insert(o.name, &o);

    int pairsChecked = 0;
    int exceptions = 0;
    for (int i = 0; i < 10; ++i) {
        // The reference pair's pages were compared whole in referencePagesStacking.
        if (i == stripmodel::kReferencePair)
            continue;
        const QString pair = QLatin1String(stripmodel::kPairs[i].pair);
        for (const QString &page :
             {QStringLiteral("mono") + pair, QStringLiteral("stereo") + pair}) {
            const QStringList order = stackingOrder(widget<QWidget>(page));
            for (int a = 0; a < order.size(); ++a) {
                for (int b = a + 1; b < order.size(); ++b) {
                    const StripObject *lower = byName.value(order[a]);
                    const StripObject *upper = byName.value(order[b]);
                    // Every widget on a page must be a model object, or its rank could not be
                    // looked up.
                    QVERIFY(lower && upper);
                    // Overlap is judged on reach, so a fader knob is tested against everything its
                    // travel passes.
                    if (!reach(lower->reference, lower->rect)
                             .intersects(reach(upper->reference, upper->rect)))
                        continue;
                    ++pairsChecked;
                    // In kLinkedStacking the fader knob (rank 14) lies above the left pan display
                    // (rank 11). For this pair asReference is therefore false, and the check below
                    // requires that the order be inverted on the other pages.
                    const bool exception =
                        lower->reference == QLatin1String("label_faderKnob3_4") &&
                        upper->reference == QLatin1String("label_panDisplay3_4_L");
                    exceptions += exception;
                    const bool asReference = referenceRank.value(lower->reference) <
                                             referenceRank.value(upper->reference);
                    // Ordinary pairs must keep the reference order; the exception pair must keep
                    // the opposite order.
                    QVERIFY2(
                        asReference != exception,
                        qPrintable(QStringLiteral("%1 lies above %2").arg(order[b], order[a])));
                }
            }
        }
    }
    // Once per non-reference linked page, so every one of the nine has this inversion.
    QCOMPARE(exceptions, 9);
    // Guards against reach or the model giving too few overlaps for the check to mean anything.
    QVERIFY(pairsChecked > 9 * 100);
    // The 60-pixel mono5 lies under the even channel's widgets it reaches.
    const QStringList mono5_6 = stackingOrder(m_ui.mono5_6);
    // mono5 is 60 wide in offRuleRects, not 58, which carries it into the even channel's area.
    QVERIFY(mono5_6.indexOf(QStringLiteral("mono5")) < mono5_6.indexOf(QStringLiteral("mono6")));
    QVERIFY(mono5_6.indexOf(QStringLiteral("mono5")) <
            mono5_6.indexOf(QStringLiteral("pB_Phase6")));
}

void TestFormStrips::masterStrip()
{
    // The master stack sits to the right of the ten channel stacks, whose last ends at x 1183.
    QCOMPARE(m_ui.sW_master->geometry(), QRect(1177, 150, 81, 541));
    QCOMPARE(m_ui.sW_master->styleSheet(), kTransparent);
    QCOMPARE(m_ui.sW_master->count(), 2);
    // Page 0 is an empty placeholder; the build leaves master_ch showing.
    QCOMPARE(m_ui.sW_master->widget(0), m_ui.master_dummy);
    QVERIFY(m_ui.master_dummy->children().isEmpty());
    QCOMPARE(m_ui.sW_master->currentWidget(), m_ui.master_ch);
    QCOMPARE(m_ui.sW_return->count(), 2);
    QCOMPARE(m_ui.sW_return->widget(0), m_ui.returnDisable);
    QCOMPARE(m_ui.sW_return->currentWidget(), m_ui.returnEnable);

    QSet<QString> names;
    for (const MasterObject &e : kMasterObjects) {
        const QString name = QLatin1String(e.name);
        names.insert(name);
        const QWidget *w = widget<QWidget>(name);
        QVERIFY2(w, qPrintable(name));
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), QLatin1String(e.cls));
        QCOMPARE(w->parent()->objectName(), QLatin1String(e.parent));
        // Null rectangles mark the two return pages, whose geometry is not checked.
        if (!e.rect.isNull())
            QCOMPARE(w->geometry(), e.rect);
        QCOMPARE(w->styleSheet(), e.style);
        if (const auto *label = qobject_cast<const QLabel *>(w)) {
            if (*e.picture)
                QVERIFY2(showsPicture(label, res(QLatin1String(e.picture))), qPrintable(name));
            else
                QVERIFY2(label->pixmap(Qt::ReturnByValue).isNull(), qPrintable(name));
            QVERIFY2(label->alignment() == e.alignment, qPrintable(name));
            // Only the Send 1 display has a font of its own.
            const bool ownFont = name == QLatin1String("label_Send1DisplayMaster");
            // WA_SetFont is set only on a widget given a font of its own.
            QCOMPARE(label->testAttribute(Qt::WA_SetFont), ownFont);
        }
    }
    QSet<QString> built;
    // Named descendants of master_ch, without Qt's internal "qt_" children, must equal the table's
    // names exactly.
    for (const QObject *o : m_ui.master_ch->findChildren<QObject *>())
        if (!o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_")))
            built.insert(o->objectName());
    QCOMPARE(built, names);

    const QFont font = m_ui.label_Send1DisplayMaster->font();
    QCOMPARE(font.family(), QStringLiteral("MS UI Gothic"));
    QCOMPARE(font.pointSize(), 9);
    // 50 is QFont::Normal on Qt 5's weight scale.
    QCOMPARE(font.weight(), 50);
    QVERIFY(!font.italic());

    for (QPushButton *b : {m_ui.pB_masterMute, m_ui.pB_masterReverb}) {
        QVERIFY(b->isCheckable() && !b->isChecked() && b->isEnabled());
        QVERIFY(b->text().isEmpty());
    }
    // Only Normal Off and Normal On hold pictures; the Disabled, Active and Selected slots must be
    // empty.
    const QString muteFault =
        iconFault(m_ui.pB_masterMute->icon(), {"trans.png", "track/MUTE.png", "", ""});
    QVERIFY2(muteFault.isEmpty(), qPrintable(muteFault));
    QCOMPARE(m_ui.pB_masterMute->iconSize(), QSize(50, 13));
    const QString reverbFault =
        iconFault(m_ui.pB_masterReverb->icon(), {"trans.png", "track/REVERB_1.png", "", ""});
    QVERIFY2(reverbFault.isEmpty(), qPrintable(reverbFault));
    QCOMPARE(m_ui.pB_masterReverb->iconSize(), QSize(50, 15));
}

void TestFormStrips::masterStacking()
{
    // Bottom first: the master picture lowest and sW_return on top.
    QCOMPARE(stackingOrder(m_ui.master_ch),
             (QStringList{"master", "label_masterFaderDisplay", "pB_masterMute",
                          "label_LevelMeterMasterL", "label_LevelMeterMasterR", "label_PeakMasterL",
                          "label_PeakMasterR", "label_Send3KnobMaster", "label_Send1KnobMaster",
                          "label_Send4KnobMaster", "label_Send2KnobMaster", "label_masterFaderKnob",
                          "label_Send3DisplayMaster", "label_Send1DisplayMaster",
                          "label_Send2DisplayMaster", "label_Send4DisplayMaster", "sW_return"}));
    QCOMPARE(stackingOrder(m_ui.returnEnable),
             (QStringList{"enable_back", "pB_masterReverb", "label_SendKnobReturn",
                          "label_SendDisplayReturn"}));
    QCOMPARE(stackingOrder(m_ui.returnDisable), QStringList{"disable_back"});
}

// A bar 1 pixel high shows the picture's bottom row, left-aligned.
void TestFormStrips::levelBarShowsThePicturesBottomRow()
{
    // The picture is 6 by 107, so row 106 is its bottom row.
    const QImage meter = argb(QImage(res(QStringLiteral("track/Meter.png"))));
    QCOMPARE(meter.size(), QSize(6, 107));
    QVERIFY(meter.pixel(2, 106) != meter.pixel(2, 0)); // else the probe tells nothing
    // Covers a mono bar, another pair's bar, a linked page's left bar and a master bar.
    for (QLabel *bar : {m_ui.label_LevelMeter3, m_ui.label_LevelMeterAdat8,
                        m_ui.label_LevelMeter7_8_L, m_ui.label_LevelMeterMasterR}) {
        QCOMPARE(bar->size(), QSize(6, 1));
        // grab() paints the label at its own 1-pixel size.
        const QImage shown = argb(bar->grab().toImage());
        QCOMPARE(shown.size(), QSize(6, 1));
        // Each column must equal the picture's bottom row at the same x, which shows bottom-left
        // placement with no scaling.
        for (int x = 0; x < 6; ++x)
            QVERIFY2(shown.pixel(x, 0) == meter.pixel(x, 106),
                     qPrintable(bar->objectName() + QStringLiteral(" column %1").arg(x)));
    }
}

void TestFormStrips::onlyTheExpectedMessage()
{
    // The list was taken in initTestCase, after building and painting both pages of every stack.
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestFormStrips)
#include "tst_formstrips.moc"
