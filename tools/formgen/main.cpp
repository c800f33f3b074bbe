// kx-formgen: writes the main window's Designer form from the form tables.
//
//   kx-formgen --out <dir>
//
// writes <dir>/mainwindow.ui, which uic compiles into Ui_MainWindow, and
// <dir>/mainwindow_members.h, the list of the form object's members. Checks
// the tables first and writes nothing when a name repeats or an order, raise
// or exception list names a missing object or misses one.
#include "formtables.h"
#include "formtree.h"
#include "uiwriter.h"

#include <QCoreApplication>
#include <QDir>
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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--out"));
    if (at < 0 || at + 1 >= args.size()) {
        std::fprintf(stderr, "usage: kx-formgen --out <dir>\n");
        return 2;
    }
    const FormTree tree(kxform::mainWindowForm());
    if (!tree.errors().isEmpty()) {
        for (const QString &e : tree.errors())
            std::fprintf(stderr, "kx-formgen: %s\n", qPrintable(e));
        return 1;
    }
    const QString dir = args.at(at + 1);
    QDir().mkpath(dir);
    const UiWriter writer(tree);
    const bool ok = save(dir + QStringLiteral("/mainwindow.ui"), writer.designerForm()) &&
                    save(dir + QStringLiteral("/mainwindow_members.h"), writer.memberList());
    return ok ? 0 : 1;
}
