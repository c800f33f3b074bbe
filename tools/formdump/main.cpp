// kx-formdump: builds the main window form on a bare QMainWindow, shows it
// offscreen and prints one tab-separated line per member of the form object,
// in the order uic declares them:
//
//   name  class  parent  x  y  w  h  rank  flags  style-sheet  text
//
// parent: the parent object's name (a spacer: the layout holding it);
// x y w h: geometry relative to the parent ("-" where an object has none);
// rank: place among the parent's child widgets in stacking order, bottom 0
// ("-" for windows and non-widgets); flags: V visible, E enabled, C
// checkable, X checked, "-" where not; text: a label's, button's or line
// edit's text, a combo box's current text, a group box's or menu's title, an
// action's text. Line breaks, tabs and backslashes in the style sheet and
// the text are written as \n, \t and \\.
#include "kxform.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QTextStream>

namespace {

QString escaped(QString text)
{
    return text.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"))
        .replace(QLatin1Char('\t'), QLatin1String("\\t"));
}

QString flags(bool visible, bool enabled, bool checkable, bool checked)
{
    return QString(QLatin1Char(visible ? 'V' : '-')) + QLatin1Char(enabled ? 'E' : '-') +
           QLatin1Char(checkable ? 'C' : '-') + QLatin1Char(checked ? 'X' : '-');
}

QString textOf(const QObject *o)
{
    if (auto *label = qobject_cast<const QLabel *>(o))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(o))
        return button->text();
    if (auto *edit = qobject_cast<const QLineEdit *>(o))
        return edit->text();
    if (auto *combo = qobject_cast<const QComboBox *>(o))
        return combo->currentText();
    if (auto *box = qobject_cast<const QGroupBox *>(o))
        return box->title();
    if (auto *menu = qobject_cast<const QMenu *>(o))
        return menu->title();
    if (auto *action = qobject_cast<const QAction *>(o))
        return action->text();
    return QString();
}

QString rankOf(const QWidget *w)
{
    const QObject *parent = w->parent();
    if (!parent || w->isWindow())
        return QStringLiteral("-");
    int rank = 0;
    for (const QObject *sibling : parent->children()) {
        if (sibling == w)
            return QString::number(rank);
        if (sibling->isWidgetType() && !static_cast<const QWidget *>(sibling)->isWindow())
            ++rank;
    }
    return QStringLiteral("-");
}

class Dump
{
public:
    explicit Dump(QMainWindow &window) : m_window(window), m_out(stdout) {}

    void member(const char *name, QObject *o)
    {
        QStringList f{QLatin1String(name), QLatin1String(o->metaObject()->className()),
                      o->parent() ? o->parent()->objectName() : QString()};
        QString state = QStringLiteral("----");
        QString sheet;
        if (auto *w = qobject_cast<QWidget *>(o)) {
            const QRect g = w->geometry();
            f << QString::number(g.x()) << QString::number(g.y()) << QString::number(g.width())
              << QString::number(g.height()) << rankOf(w);
            const auto *button = qobject_cast<QAbstractButton *>(w);
            const auto *box = qobject_cast<QGroupBox *>(w);
            state = flags(w->isVisible(), w->isEnabled(),
                          button ? button->isCheckable() : box && box->isCheckable(),
                          button ? button->isChecked() : box && box->isChecked());
            sheet = w->styleSheet();
        } else if (auto *layout = qobject_cast<QLayout *>(o)) {
            f << geometry(layout->geometry()) << QStringLiteral("-");
        } else {
            f << QStringLiteral("-") << QStringLiteral("-") << QStringLiteral("-")
              << QStringLiteral("-") << QStringLiteral("-");
            if (auto *a = qobject_cast<QAction *>(o))
                state = flags(a->isVisible(), a->isEnabled(), a->isCheckable(), a->isChecked());
        }
        f << state << escaped(sheet) << escaped(textOf(o));
        m_out << f.join(QLatin1Char('\t')) << '\n';
    }

    // A spacer is no object: its parent is the layout that holds it.
    void member(const char *name, QSpacerItem *spacer)
    {
        QString holder;
        for (QLayout *layout : m_window.findChildren<QLayout *>())
            if (layout->indexOf(spacer) >= 0)
                holder = layout->objectName();
        m_out << QStringList{QLatin1String(name), QStringLiteral("QSpacerItem"), holder}.join(
                     QLatin1Char('\t'))
              << '\t' << geometry(spacer->geometry()).join(QLatin1Char('\t')) << "\t-\t----\t\t\n";
    }

private:
    static QStringList geometry(const QRect &g)
    {
        return {QString::number(g.x()), QString::number(g.y()), QString::number(g.width()),
                QString::number(g.height())};
    }

    QMainWindow &m_window;
    QTextStream m_out;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QMainWindow window;
    Ui_MainWindow ui;
    kxSetupMainWindowForm(ui, &window);
    window.show();
    // The listing gives every page's sheet, also of the pages never shown.
    kxApplyLatePageSheets(&window);
    QApplication::processEvents();

    Dump dump(window);
#define KX_FORM_MEMBER(Class, name) dump.member(#name, ui.name);
#include "mainwindow_members.h"
#undef KX_FORM_MEMBER
    return 0;
}
