// The form generator on a small description: it refuses a description whose
// names repeat or whose orders, raise lists, exceptions, menus or button
// groups name a missing object or miss one; and the Designer form it writes
// compiles with uic into the construction the form relies on (properties in
// order, style sheets untranslated, margins, raises after the page is added,
// current indexes after the texts, button groups made with their first
// button, null texts set untranslated); pages joined to their stacks before
// their children are made; the style sheets that name a
// picture on the pages that start hidden are left out of setupUi and listed;
// the icons are made on the engine that reads their files when first drawn;
// the slots are connected by name through the form's table.
#include "formtables.h"
#include "formtree.h"
#include "lateicons.h"
#include "latesheets.h"
#include "slotconnection.h"
#include "stackpages.h"
#include "uiwriter.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>

using namespace kxform;

namespace {

// A window with a box layout holding a two-page stack; the first page holds
// three buttons-and-labels created out of table order and raised in another
// order, a combo box and a label with texts; a menu bar with one menu.
FormDescription smallForm()
{
    FormDescription f;
    f.customWidgets.push_back({"fader", "fader.h", "QLabel"});
    f.buttonGroups << "group";
    f.add(object("QMainWindow", "Window", QString(), QRect(0, 0, 200, 100),
                 {boolProp("enabled", true), geometryHere(), styleSheet(QString())}));
    f.add(object("QWidget", "central", "Window"));
    f.add(object("QVBoxLayout", "box", "central", std::nullopt, layoutSpacing(0)));
    f.add(object("QStackedWidget", "stack", "box", std::nullopt, {currentIndex(1)}));
    f.add(object("QWidget", "page0", "stack", std::nullopt, {styleSheet("one\ntwo\n")}));
    f.add(object("QWidget", "page1", "stack"));
    f.add(object("QPushButton", "first", "page0", QRect(1, 2, 3, 4),
                 {buttonGroup("group"), styleSheet("plain"), boolProp("checkable", true),
                  boolProp("checked", true)}));
    f.add(object("fader", "second", "page0", QRect(5, 6, 7, 8), {alignment("Qt::AlignCenter")}));
    Row third =
        object("QPushButton", "third", "page0", QRect(9, 10, 11, 12), {buttonGroup("group")});
    third.texts.props.push_back({"text", QString()});
    f.add(third);
    Row combo = object("QComboBox", "combo", "page0", QRect(0, 50, 80, 15), {currentIndex(1)});
    combo.texts.items = QStringList{"A", "B"};
    combo.texts.props.push_back({"currentText", "B"});
    f.add(combo);
    Row label = object("QLabel", "label", "page0", QRect(0, 70, 80, 15));
    label.texts.props.push_back({"text", QString::fromUtf8("1.0\xEF\xBC\x9A"
                                                           "1")});
    f.add(label);
    f.add(object("QMenuBar", "bar", "Window", QRect(0, 0, 200, 24)));
    f.add(object("QMenu", "menu", "bar"));
    f.add(object("QAction", "act", "Window"));
    f.menus = {{"bar", {"menu"}}, {"menu", {"act", "separator"}}};
    f.creationOrders.push_back({"page0", {{"third"}, {"first", "second"}, {"combo", "label"}}});
    f.raiseOrders.push_back({"page0", {{"second"}}, true});
    f.rectExceptions.push_back({"second", QRect(50, 60, 7, 8)});
    f.styleExceptions.push_back({"first", "changed"});
    return f;
}

struct Fault {
    const char *name;
    std::function<void(FormDescription &)> make;
    const char *error; // part of the message
};
const Fault kFaults[] = {
    {"name repeats", [](FormDescription &f) { f.add(object("QLabel", "second", "page1")); },
     "name repeats: second"},
    {"group named like an object", [](FormDescription &f) { f.buttonGroups << "label"; },
     "name repeats: label"},
    {"parent missing", [](FormDescription &f) { f.add(object("QLabel", "lost", "nowhere")); },
     "parent nowhere is no object"},
    {"unknown class", [](FormDescription &f) { f.add(object("Knob", "knob", "page1")); },
     "unknown class Knob"},
    {"creation order names a missing object",
     [](FormDescription &f) { f.creationOrders[0].runs.push_back({"ghost"}); }, "names ghost"},
    {"creation order misses a child",
     [](FormDescription &f) { f.creationOrders[0].runs.pop_back(); }, "misses combo"},
    {"creation order names a child twice",
     [](FormDescription &f) { f.creationOrders[0].runs.push_back({"third"}); },
     "names third twice"},
    {"run backwards",
     [](FormDescription &f) {
         f.creationOrders[0].runs[1] = {"second", "first"};
     },
     "runs backwards"},
    {"raise order names a missing object",
     [](FormDescription &f) { f.raiseOrders[0].runs.push_back({"ghost"}); }, "names ghost"},
    {"raise order misses a child",
     [](FormDescription &f) { f.raiseOrders[0].restInCreationOrder = false; }, "misses third"},
    {"raise order of another container's child",
     [](FormDescription &f) {
         f.raiseOrders.push_back({"central", {{"first"}}});
     },
     "first, which is no child of central"},
    {"rectangle exception names a missing object",
     [](FormDescription &f) {
         f.rectExceptions.push_back({"ghost", QRect()});
     },
     "rectangle exception names ghost"},
    {"style exception on an object without a style",
     [](FormDescription &f) {
         f.styleExceptions.push_back({"third", "x"});
     },
     "style exception names third"},
    {"menu lists a missing item", [](FormDescription &f) { f.menus[1].items << "ghost"; },
     "menu menu lists ghost"},
    {"menu missing from its parent's items", [](FormDescription &f) { f.menus[0].items.clear(); },
     "menu menu is missing from the items of bar"},
    {"button joins an unknown group",
     [](FormDescription &f) {
         f.add(object("QPushButton", "b", "page1", QRect(), {buttonGroup("nope")}));
     },
     "joins nope"},
    {"group without buttons", [](FormDescription &f) { f.buttonGroups << "empty"; },
     "button group empty has no button"},
    {"grid child without a cell",
     [](FormDescription &f) {
         f.add(object("QGridLayout", "grid", "page1"));
         f.add(object("QLabel", "cellless", "grid"));
     },
     "cellless: a grid cell is needed"},
    {"fault found by a table",
     [](FormDescription &f) {
         requirePermutation(f, {1, 1, 3}, 3, "order");
     },
     "order: not each of 1..3 once"},
};

// The generated code from `from` up to the next `until`.
// What uic makes of the Designer form written for tree; empty when the form
// could not be written or uic failed.
QByteArray uicOutput(const FormTree &tree)
{
    QTemporaryDir dir;
    QFile ui(dir.filePath("small.ui"));
    if (!dir.isValid() || !ui.open(QIODevice::WriteOnly))
        return QByteArray();
    ui.write(UiWriter(tree).designerForm());
    ui.close();
    QProcess uic;
    uic.start(QStringLiteral(KX_UIC), {ui.fileName()});
    if (!uic.waitForFinished(30000) || uic.exitStatus() != QProcess::NormalExit ||
        uic.exitCode() != 0)
        return QByteArray();
    return uic.readAllStandardOutput();
}

QString between(const QString &code, const QString &from, const QString &until)
{
    const int start = code.indexOf(from);
    return start < 0 ? QString() : code.mid(start, code.indexOf(until, start) - start);
}

// Whether the lines come in this order in code.
bool inOrder(const QString &code, const QStringList &lines)
{
    int at = 0;
    for (const QString &line : lines) {
        at = code.indexOf(line, at);
        if (at < 0)
            return false;
    }
    return true;
}

} // namespace

class TestFormGen : public QObject
{
    Q_OBJECT

private slots:
    void smallFormIsSound();
    void refuses_data();
    void refuses();
    void panelFormIsSound();
    void uicBuildsWhatTheFormRelieson();
    void pagesAreBornInTheirStacks();
    void pagesJoinTheirStacksBeforeTheirChildren();
    void hiddenPagesPicturesWait();
    void labelPicturesOfWaitingPagesWait();
    void panelPagesThatWait();
    void iconsReadWhenFirstDrawn();
    void slotsConnectedThroughTheFormsTable();
};

void TestFormGen::smallFormIsSound()
{
    const FormTree tree(smallForm());
    QVERIFY2(tree.errors().isEmpty(), qPrintable(tree.errors().join(QLatin1Char('\n'))));
    QStringList members;
    for (int i : tree.creationOrder())
        members << tree.node(i).row.name;
    QCOMPARE(members, (QStringList{"act", "central", "box", "stack", "page0", "third", "first",
                                   "second", "combo", "label", "page1", "bar", "menu"}));
    QCOMPARE(tree.node(tree.find("second")).row.rect, std::optional<QRect>(QRect(50, 60, 7, 8)));
    QVERIFY(UiWriter(tree).memberList().endsWith("KX_FORM_MEMBER(QButtonGroup, group)\n"));
}

void TestFormGen::refuses_data()
{
    QTest::addColumn<int>("fault");
    for (int i = 0; i < int(std::size(kFaults)); ++i)
        QTest::newRow(kFaults[i].name) << i;
}

void TestFormGen::refuses()
{
    QFETCH(int, fault);
    FormDescription form = smallForm();
    kFaults[fault].make(form);
    const QStringList errors = FormTree(form).errors();
    QVERIFY2(errors.join(QLatin1Char('\n')).contains(QLatin1String(kFaults[fault].error)),
             qPrintable(errors.join(QLatin1Char('\n'))));
}

// The panel's own tables check clean and give the form object's 1274 members.
void TestFormGen::panelFormIsSound()
{
    const FormTree tree(mainWindowForm());
    QVERIFY2(tree.errors().isEmpty(), qPrintable(tree.errors().join(QLatin1Char('\n'))));
    QCOMPARE(int(tree.creationOrder().size()) + tree.form().buttonGroups.size(), 1274);
}

void TestFormGen::uicBuildsWhatTheFormRelieson()
{
    const FormTree tree(smallForm());
    const QByteArray uicCode = uicOutput(tree);
    QVERIFY(!uicCode.isEmpty());
    const QString code = QString::fromUtf8(uicCode);
    const QString setup = between(code, "void setupUi", "} // setupUi");
    const QString texts = between(code, "void retranslateUi", "} // retranslateUi");
    QVERIFY(!setup.isEmpty() && !texts.isEmpty());

    QVERIFY(inOrder(setup, {"Window->setEnabled(true);", "Window->resize(200, 100);",
                            "Window->setStyleSheet(QString::fromUtf8(\"\"));"}));
    // Actions first; then the children in creation order, each button group
    // made with its first button and joined before the button is named.
    QVERIFY(inOrder(setup, {"act = new QAction(Window);", "third = new QPushButton(page0);",
                            "group = new QButtonGroup(Window);", "group->addButton(third);",
                            "third->setObjectName", "first = new QPushButton(page0);",
                            "group->addButton(first);", "second = new fader(page0);"}));
    // Properties in order, checkable before checked; the exceptions applied.
    QVERIFY(inOrder(setup, {"first->setStyleSheet(QString::fromUtf8(\"changed\"));",
                            "first->setCheckable(true);", "first->setChecked(true);"}));
    QVERIFY(setup.contains("second->setGeometry(QRect(50, 60, 7, 8));"));
    QVERIFY(
        setup.contains("page0->setStyleSheet(QString::fromUtf8(\"one\\n\"\n\"two\\n\"\n\"\"));"));
    QVERIFY(setup.contains("box->setSpacing(0);"));
    QVERIFY(setup.contains("box->setContentsMargins(0, 0, 0, 0);"));
    // The page is added, then its children raised in the raise order.
    QVERIFY(inOrder(setup, {"stack->addWidget(page0);", "second->raise();", "third->raise();",
                            "first->raise();", "combo->raise();", "label->raise();",
                            "page1 = new QWidget();"}));
    // Texts, then current indexes, then the connection by name.
    QVERIFY(inOrder(setup, {"bar->addAction(menu->menuAction());", "menu->addAction(act);",
                            "menu->addSeparator();", "retranslateUi(Window);",
                            "stack->setCurrentIndex(1);", "combo->setCurrentIndex(1);",
                            "QMetaObject::connectSlotsByName(Window);"}));
    QVERIFY(!texts.contains("setStyleSheet"));
    QVERIFY(inOrder(
        texts, {"third->setText(QString());",
                "combo->setItemText(0, QCoreApplication::translate(\"Window\", \"A\", nullptr));",
                "combo->setCurrentText(QCoreApplication::translate(\"Window\", \"B\", nullptr));",
                "label->setText(QCoreApplication::translate(\"Window\", \"1.0\\357\\274\\232"
                "1\", nullptr));"}));
    // Button groups are declared last.
    QVERIFY(code.contains(QRegularExpression("QButtonGroup \\*group;\\s*void setupUi")));
}

// uic makes a stack's pages without a parent; the patched form makes each
// in its stack, leaves everything else as uic wrote it, and refuses a
// parentless object that is no page.
void TestFormGen::pagesAreBornInTheirStacks()
{
    const FormTree tree(smallForm());
    const QByteArray code = uicOutput(tree);
    QVERIFY(!code.isEmpty());
    QVERIFY(code.contains("page0 = new QWidget();"));

    StackPages pages(tree);
    const QByteArray patched = pages.bornInStacks(code);
    QVERIFY2(pages.errors().isEmpty(), qPrintable(pages.errors().join(QLatin1Char('\n'))));
    QVERIFY(patched.contains("page0 = new QWidget(stack);"));
    QVERIFY(patched.contains("page1 = new QWidget(stack);"));
    QVERIFY(!patched.contains("new QWidget();"));
    QByteArray back = patched;
    back.replace("new QWidget(stack);", "new QWidget();");
    QCOMPARE(back, code);

    // A stray parentless widget and a page uic did not make are refused.
    QByteArray stray = code;
    stray.replace("page1 = new QWidget();", "central = new QWidget();");
    QVERIFY(pages.bornInStacks(stray).isEmpty());
    QCOMPARE(pages.errors().size(), 2);
}

// Each page joins its stack right after its own statements (its sheet with
// its continued lines), before its first child is made; nothing else moves.
// A page whose addWidget is missing is refused.
void TestFormGen::pagesJoinTheirStacksBeforeTheirChildren()
{
    const FormTree tree(smallForm());
    StackPages pages(tree);
    const QByteArray born = pages.bornInStacks(uicOutput(tree));
    QVERIFY(!born.isEmpty());
    const QByteArray joined = pages.joinedBeforeChildren(born);
    QVERIFY2(pages.errors().isEmpty(), qPrintable(pages.errors().join(QLatin1Char('\n'))));
    const QString code = QString::fromUtf8(joined);
    QVERIFY(inOrder(code, {"page0 = new QWidget(stack);",
                           "page0->setStyleSheet(QString::fromUtf8(\"one\\n\"\n\"two\\n\"\n\"\"));",
                           "stack->addWidget(page0);", "first = new QPushButton(page0);",
                           "second->raise();", "page1 = new QWidget(stack);",
                           "page1->setObjectName(QString::fromUtf8(\"page1\"));",
                           "stack->addWidget(page1);", "bar = new QMenuBar(Window);"}));
    // Without the joins, both are the same text.
    auto withoutJoins = [](QByteArray text) {
        QList<QByteArray> lines = text.split('\n');
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [](const QByteArray &l) {
                                       return l.trimmed().startsWith("stack->addWidget(page");
                                   }),
                    lines.end());
        return lines.join('\n');
    };
    QCOMPARE(withoutJoins(joined), withoutJoins(born));
    QVERIFY(joined != born);

    QByteArray missing = born;
    missing.replace("stack->addWidget(page1);", "");
    QVERIFY(pages.joinedBeforeChildren(missing).isEmpty());
    QCOMPARE(pages.errors().size(), 1);
}

// A page that starts hidden and whose sheet names a picture of its own waits:
// uic's call goes and nothing else, the table keeps the text byte for byte.
// The shown page, a hidden page with only the shared transparent picture and
// a hidden page that holds a combo box keep their calls; the last one's
// pictures are listed to wait instead, each once. A call that is not there
// is refused.
void TestFormGen::hiddenPagesPicturesWait()
{
    FormDescription form = smallForm(); // the stack starts on page1; page0 holds a combo box
    const QString picture = QString::fromUtf8(
        "background-image: url(:/Resource/p.png);\nfont: 10pt \"\xE3\x83\xA1\";\n");
    for (Row &row : form.rows) {
        if (row.name == QLatin1String("page0"))
            row.props = {styleSheet("background-image: url(:/Resource/o.png);\nborder-image: "
                                    "url(:/Resource/trans.png);\nimage: url(:/Resource/r.png); "
                                    "image: url(:/Resource/o.png);")};
        if (row.name == QLatin1String("page1"))
            row.props = {styleSheet("background-image: url(:/Resource/q.png);")};
    }
    form.add(object("QWidget", "page2", "stack", std::nullopt, {styleSheet(picture)}));
    form.add(object("QWidget", "page3", "stack", std::nullopt,
                    {styleSheet("background-image: url( :/Resource/trans.png );")}));
    const FormTree tree(form);
    QVERIFY2(tree.errors().isEmpty(), qPrintable(tree.errors().join(QLatin1Char('\n'))));
    const QByteArray code = uicOutput(tree);
    QVERIFY(code.contains("page3->setStyleSheet"));

    LateSheets late(tree);
    QCOMPARE(int(late.pages().size()), 1);
    QCOMPARE(tree.node(late.pages().front()).row.name, QStringLiteral("page2"));
    QCOMPARE(int(late.picturePages().size()), 1);
    QCOMPARE(tree.node(late.picturePages().front()).row.name, QStringLiteral("page0"));
    const QByteArray patched = late.withoutLateSheets(code);
    QVERIFY2(late.errors().isEmpty(), qPrintable(late.errors().join(QLatin1Char('\n'))));
    const int from = code.indexOf("        page2->setStyleSheet(");
    const int to = code.indexOf("));\n", from) + 4;
    QVERIFY(from > 0 && to > from);
    QCOMPARE(patched, QByteArray(code).remove(from, to - from));
    for (const char *kept : {"page0->setStyleSheet", "page1->setStyleSheet", "page3->setStyleSheet"})
        QVERIFY2(patched.contains(kept), kept);

    const QByteArray table = late.table();
    QVERIFY(table.contains("QWidget *Ui_Window::*page;"));
    QVERIFY2(table.contains("    {&Ui_Window::page2, \"background-image: url(:/Resource/p.png);\\n"
                            "font: 10pt \\\"\\343\\203\\241\\\";\\n\"},\n"),
             table.constData());
    QVERIFY(table.contains("    const char *picture; // a resource path\n"));
    const int pictures = table.indexOf("kLatePagePictures[] = {\n");
    QVERIFY(pictures > table.indexOf("{&Ui_Window::page2"));
    QCOMPARE(table.mid(pictures, table.indexOf("};", pictures) - pictures),
             QByteArray("kLatePagePictures[] = {\n"
                        "    {&Ui_Window::page0, \":/Resource/o.png\"},\n"
                        "    {&Ui_Window::page0, \":/Resource/r.png\"},\n"));
    for (const char *kept : {"page1", "page3"})
        QVERIFY2(!table.contains(kept), kept);

    QVERIFY(late.withoutLateSheets(patched).isEmpty());
    QCOMPARE(late.errors().size(), 1);
}

// A picture that setupUi puts on a label of a waiting page waits with the
// innermost such page, listed once a page after the page pictures; not one
// that a label elsewhere shows, that a sheet names or that a label scales.
void TestFormGen::labelPicturesOfWaitingPagesWait()
{
    FormDescription form = smallForm(); // the stack starts on page1; page0 holds a combo box
    for (Row &row : form.rows)
        if (row.name == QLatin1String("page0"))
            row.props = {styleSheet("background-image: url(:/Resource/o.png);")};
    const QRect place(0, 0, 10, 10);
    form.add(object("QLabel", "pic0", "page0", place, {pixmap(":/Resource/u.png")}));
    form.add(object("QLabel", "pic1", "page0", place, {pixmap(":/Resource/s.png")}));
    form.add(object("QLabel", "pic2", "page0", place,
                    {pixmap(":/Resource/v.png"), boolProp("scaledContents", true)}));
    form.creationOrders.front().runs.push_back({"pic0", "pic2"});
    form.add(object("QLabel", "shown", "page1", place, {pixmap(":/Resource/s.png")}));
    form.add(object("QWidget", "page2", "stack", std::nullopt,
                    {styleSheet("background-image: url(:/Resource/p.png);")}));
    form.add(object("QLabel", "pic3", "page2", place, {pixmap(":/Resource/u.png")}));
    form.add(object("QLabel", "pic4", "page2", place, {pixmap(":/Resource/o.png")}));
    form.add(object("QLabel", "pic5", "page2", place, {pixmap(":/Resource/u.png")}));
    const FormTree tree(form);
    QVERIFY2(tree.errors().isEmpty(), qPrintable(tree.errors().join(QLatin1Char('\n'))));

    const LateSheets late(tree);
    QStringList listed;
    for (const auto &[page, picture] : late.labelPictures())
        listed << tree.node(page).row.name + QLatin1Char(' ') + picture;
    QCOMPARE(listed, (QStringList{"page0 :/Resource/u.png", "page2 :/Resource/u.png"}));
    const QByteArray table = late.table();
    const int pictures = table.indexOf("kLatePagePictures[] = {\n");
    QCOMPARE(table.mid(pictures, table.indexOf("};", pictures) - pictures),
             QByteArray("kLatePagePictures[] = {\n"
                        "    {&Ui_Window::page0, \":/Resource/o.png\"},\n"
                        "    {&Ui_Window::page0, \":/Resource/u.png\"},\n"
                        "    {&Ui_Window::page2, \":/Resource/u.png\"},\n"));
}

// On the panel's form the mic-preamp pages' sheets wait; the Mixer page is
// shown at start, and the pictures of the Interface page, the Output page and
// its routing pages, which hold combo boxes, wait instead.
void TestFormGen::panelPagesThatWait()
{
    const FormTree tree(mainWindowForm());
    const LateSheets late(tree);
    QStringList names;
    for (int i : late.pages())
        names << tree.node(i).row.name;
    QCOMPARE(names, (QStringList{"PreAmp1xfs", "PreAmp2xfs", "PreAmp4xFs", "PreAmp1xfs_digital",
                                 "PreAmp2xfs_digital", "PreAmp4xfs_digital"}));
    names.clear();
    for (int i : late.picturePages())
        names << tree.node(i).row.name;
    QCOMPARE(names, (QStringList{"Interface", "Output", "AduioInterfaceMode", "DigitalMixerMode"}));
    // The rear view and the routing arrows; the mode picture is on the Mixer
    // page too.
    QHash<QString, int> perPage;
    QStringList pictures;
    for (const auto &[page, picture] : late.labelPictures()) {
        ++perPage[tree.node(page).row.name];
        pictures << picture;
    }
    QCOMPARE(perPage, (QHash<QString, int>{{"Interface", 1}, {"AduioInterfaceMode", 20},
                                           {"DigitalMixerMode", 6}}));
    QVERIFY(pictures.contains(":/Resource/Rear.png"));
    QVERIFY(!pictures.contains(":/Resource/track/mode/mode_audio-interface.png"));
}

// Each icon uic makes is declared on the late engine, whose header is
// included; nothing else changes, and a form without icons is left alone.
// An icon made another way, or files added to something that is no icon
// made here, are refused.
void TestFormGen::iconsReadWhenFirstDrawn()
{
    FormDescription form = smallForm();
    for (Row &row : form.rows) {
        if (row.name == QLatin1String("first"))
            row.props.push_back(icon({":/Resource/a.png", ":/Resource/b.png", "", ":/Resource/c.png"}));
        if (row.name == QLatin1String("third"))
            row.props.push_back(icon({"", ":/Resource/d.png"}));
    }
    const FormTree tree(form);
    QVERIFY2(tree.errors().isEmpty(), qPrintable(tree.errors().join(QLatin1Char('\n'))));
    const QByteArray code = uicOutput(tree);
    QCOMPARE(code.count("icon.addFile(") + code.count("icon1.addFile("), 4);

    LateIcons icons;
    const QByteArray patched = icons.onLateEngine(code);
    QVERIFY2(icons.errors().isEmpty(), qPrintable(icons.errors().join(QLatin1Char('\n'))));
    QVERIFY(patched.contains("        QIcon icon(new LateIconEngine);\n"));
    QVERIFY(patched.contains("        QIcon icon1(new LateIconEngine);\n"));
    QVERIFY(patched.contains("#include <QtGui/QIcon>\n#include \"lateiconengine.h\"\n"));
    QByteArray back = patched;
    back.replace("(new LateIconEngine);", ";").replace("#include \"lateiconengine.h\"\n", "");
    QCOMPARE(back, code);

    const QByteArray plain = uicOutput(FormTree(smallForm()));
    QVERIFY(!plain.isEmpty() && !plain.contains("QIcon icon"));
    QCOMPARE(icons.onLateEngine(plain), plain);

    const std::pair<QByteArray, QByteArray> refused[] = {
        {"        QIcon icon;\n", "        QIcon icon;\n        icon = QIcon::fromTheme(name);\n"},
        {"        QIcon icon1;\n", "        QIcon other;\n"},
    };
    for (const auto &[from, to] : refused) {
        QByteArray faulty = code;
        faulty.replace(from, to);
        QVERIFY(faulty != code);
        QVERIFY2(icons.onLateEngine(faulty).isEmpty(), to.constData());
        QVERIFY(!icons.errors().isEmpty());
    }
}

// The one connection by name goes through the form's table, its header
// included before the form's class; nothing else changes. A form without
// that call is refused.
void TestFormGen::slotsConnectedThroughTheFormsTable()
{
    const FormTree tree(smallForm());
    const QByteArray code = uicOutput(tree);
    QVERIFY(code.contains("QMetaObject::connectSlotsByName(Window);"));
    SlotConnection connection;
    const QByteArray patched = connection.byFormTable(code);
    QVERIFY2(connection.errors().isEmpty(),
             qPrintable(connection.errors().join(QLatin1Char('\n'))));
    QVERIFY(!patched.contains("QMetaObject::connectSlotsByName"));
    QVERIFY(inOrder(QString::fromUtf8(patched),
                    {"#include \"slotsbyname.h\"", "QT_BEGIN_NAMESPACE", "class Ui_Window",
                     "retranslateUi(Window);", "kxform::connectSlotsByName(Window);"}));
    QByteArray back = patched;
    back.replace("kxform::connectSlotsByName(", "QMetaObject::connectSlotsByName(");
    back.replace("#include \"slotsbyname.h\"\n\n", "");
    QCOMPARE(back, code);

    QByteArray without = code;
    without.replace("QMetaObject::connectSlotsByName(Window);", "");
    QVERIFY(connection.byFormTable(without).isEmpty());
    QCOMPARE(connection.errors().size(), 1);
}

QTEST_MAIN(TestFormGen)
#include "tst_formgen.moc"
