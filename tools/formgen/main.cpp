// kx-formgen: writes the main window's Designer form from the form tables.
//
//   kx-formgen --out <dir>
//   kx-formgen --pages-in-stacks <uic output> <form header> <late sheets header>
//
// The first writes <dir>/mainwindow.ui, which uic compiles into
// Ui_MainWindow, and <dir>/mainwindow_members.h, the list of the form
// object's members. Checks the tables first and writes nothing when a name
// repeats or an order, raise or exception list names a missing object or
// misses one. The second writes uic's output with the pages of the stacked
// widgets built in their stacks and joined to them before their children
// (stackpages.h) and the style sheets of the
// pages that start hidden left for their first show, which the third file
// lists (latesheets.h), its icons made to read their pictures when first
// drawn (lateicons.h) and its slots connected by name through a table of the
// form's names (slotconnection.h).
#include "formtables.h"
#include "formtree.h"
#include "lateicons.h"
#include "slotconnection.h"
#include "latesheets.h"
#include "stackpages.h"
#include "uiwriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace {

bool save(const QString &path, const QByteArray &data)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit()) {
        std::fprintf(stderr, "kx-formgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool reportErrors(const QStringList &errors)
{
    for (const QString &e : errors)
        std::fprintf(stderr, "kx-formgen: %s\n", qPrintable(e));
    return !errors.isEmpty();
}

int pagesInStacks(const FormTree &tree, const QString &in, const QString &out,
                  const QString &sheetsOut)
{
    QFile uicOutput(in);
    if (!uicOutput.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "kx-formgen: cannot read %s\n", qPrintable(in));
        return 1;
    }
    StackPages pages(tree);
    const QByteArray born = pages.bornInStacks(uicOutput.readAll());
    if (reportErrors(pages.errors()))
        return 1;
    const QByteArray joined = pages.joinedBeforeChildren(born);
    if (reportErrors(pages.errors()))
        return 1;
    LateSheets late(tree);
    const QByteArray withoutSheets = late.withoutLateSheets(joined);
    if (reportErrors(late.errors()))
        return 1;
    LateIcons icons;
    const QByteArray lateIcons = icons.onLateEngine(withoutSheets);
    if (reportErrors(icons.errors()))
        return 1;
    SlotConnection connection;
    const QByteArray patched = connection.byFormTable(lateIcons);
    if (reportErrors(connection.errors()))
        return 1;
    return save(out, patched) && save(sheetsOut, late.table()) ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--out"));
    const int pagesAt = args.indexOf(QStringLiteral("--pages-in-stacks"));
    if ((at < 0 || at + 1 >= args.size()) && (pagesAt < 0 || pagesAt + 3 >= args.size())) {
        std::fprintf(stderr, "usage: kx-formgen --out <dir>\n"
                             "       kx-formgen --pages-in-stacks <uic output> <form header> "
                             "<late sheets header>\n");
        return 2;
    }
    const FormTree tree(kxform::mainWindowForm());
    if (reportErrors(tree.errors()))
        return 1;
    if (pagesAt >= 0)
        return pagesInStacks(tree, args.at(pagesAt + 1), args.at(pagesAt + 2),
                             args.at(pagesAt + 3));
    const QString dir = args.at(at + 1);
    QDir().mkpath(dir);
    const UiWriter writer(tree);
    const bool ok = save(dir + QStringLiteral("/mainwindow.ui"), writer.designerForm()) &&
                    save(dir + QStringLiteral("/mainwindow_members.h"), writer.memberList());
    return ok ? 0 : 1;
}
