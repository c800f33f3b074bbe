/*
 * Picks out the stacked pages that start hidden and whose sheet names a picture. Their sheets wait
 * for the page's first show, except on pages holding a combo box, where only the pictures wait. It
 * then collects the label pictures on those pages. The constructor fills both page lists first,
 * and findLabelPictures relies on them through waitingPageOf. withoutLateSheets cuts the waiting
 * pages' setStyleSheet calls from uic's output, and table writes the header that lists what waits,
 * both from the lists the constructor filled.
 */
#include "latesheets.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

using kxform::Prop;
using kxform::Row;

namespace {

const QLatin1String kStackClass("QStackedWidget");
// Shown everywhere from the first frame on; decoded once.
const QLatin1String kSharedPicture(":/Resource/trans.png");

int currentIndexOf(const Row &row)
{
    // The last currentIndex property wins, since each one overwrites the one before.
    int index = 0; // the first page added is current until an index is set
    for (const Prop &p : row.props)
        if (p.kind == Prop::Kind::Number && p.name == QLatin1String("currentIndex"))
            index = p.a;
    return index;
}

// text as the body of a C string literal: printable ASCII as it is, line
// breaks as \n, everything else (UTF-8 bytes too) in octal.
QByteArray cString(const QString &text)
{
    QByteArray out;
    // Octal escapes are always three digits, so a digit after one can't be read into it: the UTF-8
    // bytes of "é" become "\303\251", and byte 1 becomes "\001".
    for (const char c : text.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n')
            out += "\\n";
        else if (c == '"' || c == '\\')
            out += '\\', out += c;
        else if (byte >= 0x20 && byte < 0x7f)
            out += c;
        else
            out += '\\' + QByteArray::number(byte, 8).rightJustified(3, '0');
    }
    return out;
}

} // namespace

LateSheets::LateSheets(const FormTree &tree) : m_tree(tree)
{
    // Creation order puts an outer page before the pages inside it, and both lists keep that
    // order.
    for (int i : m_tree.creationOrder()) {
        const FormTree::Node &n = m_tree.node(i);
        if (n.parent < 0 || m_tree.node(n.parent).row.cls != kStackClass)
            continue;
        // Only QWidget children of a stack qualify, and only when some stack above hides them and
        // their sheet names a picture other than the shared one.
        if (n.row.cls != QLatin1String("QWidget") || shownAtStart(i) ||
            !namesPicture(sheetOf(n.row)))
            continue;
        (holdsComboBox(i) ? m_picturePages : m_pages).push_back(i);
    }
    // Must run after both lists are filled, because waitingPageOf searches them.
    findLabelPictures();
}

int LateSheets::waitingPageOf(int index) const
{
    // Starts at the parent and walks up, so the first listed page met is the innermost, and the
    // object itself never counts as its own page.
    for (int i = m_tree.node(index).parent; i >= 0; i = m_tree.node(i).parent)
        if (std::find(m_pages.begin(), m_pages.end(), i) != m_pages.end() ||
            std::find(m_picturePages.begin(), m_picturePages.end(), i) != m_picturePages.end())
            return i;
    return -1;
}

void LateSheets::findLabelPictures()
{
    // Two passes are needed because a picture can be shown elsewhere later in creation order than
    // the label that would wait on it.
    QSet<QString> shownElsewhere;
    std::vector<std::pair<int, QString>> candidates;
    for (int i : m_tree.creationOrder()) {
        const Row &row = m_tree.node(i).row;
        // As with the sheet, the last scaledContents property decides.
        bool scaled = false;
        for (const Prop &p : row.props)
            if (p.kind == Prop::Kind::Bool && p.name == QLatin1String("scaledContents"))
                scaled = p.a != 0;
        const int page = waitingPageOf(i);
        for (const Prop &p : row.props) {
            if (p.kind == Prop::Kind::String && p.name == QLatin1String("styleSheet"))
                for (const QString &picture : picturesOf(p.text))
                    shownElsewhere.insert(picture);
            if (p.kind == Prop::Kind::Icon)
                for (const QString &picture : {p.icon.normalOff, p.icon.normalOn,
                                               p.icon.disabledOff, p.icon.disabledOn})
                    shownElsewhere.insert(picture);
            if (p.kind != Prop::Kind::Pixmap)
                continue;
            // Only unscaled labels under a waiting page are candidates; any other pixmap counts as
            // shown from the start.
            if (row.cls == QLatin1String("QLabel") && page >= 0 && !scaled)
                candidates.emplace_back(page, p.text);
            else
                shownElsewhere.insert(p.text);
        }
    }
    // Drops pictures shown elsewhere and repeats of the same pair: one picture on two labels of
    // one page is listed once, and on labels of two pages once per page.
    for (const auto &candidate : candidates)
        if (!shownElsewhere.contains(candidate.second) &&
            std::find(m_labelPictures.begin(), m_labelPictures.end(), candidate) ==
                m_labelPictures.end())
            m_labelPictures.push_back(candidate);
}

QString LateSheets::sheetOf(const Row &row)
{
    QString sheet;
    for (const Prop &p : row.props)
        if (p.kind == Prop::Kind::String && p.name == QLatin1String("styleSheet"))
            sheet = p.text;
    return sheet;
}

QStringList LateSheets::picturesOf(const QString &sheet)
{
    // Takes what lies between "url(" and ")", with spaces trimmed: "url( :/a.png )" and
    // "url(:/a.png)" both give ":/a.png", and it is kept once.
    static const QRegularExpression url(QStringLiteral("url\\(\\s*([^)\\s]*)\\s*\\)"));
    QStringList out;
    QRegularExpressionMatchIterator it = url.globalMatch(sheet);
    while (it.hasNext()) {
        const QString picture = it.next().captured(1);
        if (picture != kSharedPicture && !out.contains(picture))
            out << picture;
    }
    return out;
}

bool LateSheets::namesPicture(const QString &sheet)
{
    return !picturesOf(sheet).isEmpty();
}

bool LateSheets::holdsComboBox(int index) const
{
    // Recurses through all descendants, depth first, and stops at the first combo box found.
    for (int child : m_tree.node(index).children)
        if (m_tree.node(child).row.cls == QLatin1String("QComboBox") || holdsComboBox(child))
            return true;
    return false;
}

// On every stack above it (itself included), the page that holds it is the
// stack's initial page.
bool LateSheets::shownAtStart(int index) const
{
    // The walk includes the object itself, and levels whose parent is not a stack are skipped.
    // Example: with a stack S whose currentIndex is 0, its child 1 gives false, and so does
    // everything inside that child.
    for (int i = index; i >= 0; i = m_tree.node(i).parent) {
        const int parent = m_tree.node(i).parent;
        if (parent < 0 || m_tree.node(parent).row.cls != kStackClass)
            continue;
        const FormTree::Node &stack = m_tree.node(parent);
        const int current = currentIndexOf(stack.row);
        // A currentIndex outside the stack's children matches no page, so the page counts as
        // hidden.
        if (current < 0 || size_t(current) >= stack.children.size() ||
            stack.children[size_t(current)] != i)
            return false;
    }
    return true;
}

QByteArray LateSheets::withoutLateSheets(const QByteArray &uicOutput)
{
    m_errors.clear();
    QString text = QString::fromUtf8(uicOutput);
    // The name is escaped before it goes into the pattern, and the match takes in the trailing
    // newline, so removing it leaves no blank line.
    for (int i : m_pages) {
        const QString name = m_tree.node(i).row.name;
        // uic writes a sheet as one or more string literals, one a line.
        const QRegularExpression call(
            QStringLiteral("^[ \\t]*%1->setStyleSheet\\(QString::fromUtf8\\("
                           "(?:\"(?:[^\"\\\\\\n]|\\\\.)*\"\\s*)+\\)\\);\\n")
                .arg(QRegularExpression::escape(name)),
            QRegularExpression::MultilineOption);
        QRegularExpressionMatchIterator it = call.globalMatch(text);
        // Exactly one call must be found. On none or several, the page is skipped but the others
        // are still checked, so every error is reported together.
        if (!it.hasNext()) {
            m_errors << QStringLiteral("the style sheet of page %1 is not set by uic as expected")
                            .arg(name);
            continue;
        }
        const QRegularExpressionMatch m = it.next();
        if (it.hasNext()) {
            m_errors << QStringLiteral("page %1 is given more than one style sheet").arg(name);
            continue;
        }
        // Later pages are matched against the text already edited; removing one whole call leaves
        // the other pages' calls intact.
        text.remove(m.capturedStart(), m.capturedLength());
    }
    return m_errors.isEmpty() ? text.toUtf8() : QByteArray();
}

QByteArray LateSheets::table() const
{
    // uic names the form class after the window.
    const QByteArray form = "Ui_" + m_tree.node(m_tree.root()).row.name.toUtf8();
    // The page fields are pointers to members of the form class, so each entry names the form's
    // member rather than an object.
    QByteArray out = "// Written by kx-formgen from the form tables: the style sheets that setupUi\n"
                     "// leaves out, each applied when its page first shows; the pictures that\n"
                     "// wait on pages whose sheets stay, and on labels of the waiting pages.\n"
                     "#pragma once\n\n#include \"ui_mainwindow.h\"\n\nnamespace kxform {\n\n"
                     "struct LatePageSheet {\n"
                     "    QWidget *" + form + "::*page;\n"
                     "    const char *sheet; // UTF-8\n"
                     "};\n\n"
                     "struct LatePagePicture {\n"
                     "    QWidget *" + form + "::*page;\n"
                     "    const char *picture; // a resource path\n"
                     "};\n\n"
                     "inline constexpr LatePageSheet kLatePageSheets[] = {\n";
    for (int i : m_pages) {
        const Row &row = m_tree.node(i).row;
        out += "    {&" + form + "::" + row.name.toUtf8() + ", \"" + cString(sheetOf(row)) +
               "\"},\n";
    }
    // An array can't be initialised from an empty list, so one null entry stands there when there
    // are no pages.
    if (m_pages.empty())
        out += "    {nullptr, nullptr},\n";
    out += "};\n\n"
           "// The pictures of the hidden pages that keep their sheets in setupUi and\n"
           "// those of labels on the waiting pages, each decoded when its page first\n"
           "// shows.\n"
           "inline constexpr LatePagePicture kLatePagePictures[] = {\n";
    // Counts entries from both loops, since label pictures alone may fill the array, or neither
    // loop may add any.
    int pictures = 0;
    for (int i : m_picturePages) {
        const Row &row = m_tree.node(i).row;
        // One entry for each distinct picture the page's sheet names, the shared one left out.
        for (const QString &picture : picturesOf(sheetOf(row))) {
            out += "    {&" + form + "::" + row.name.toUtf8() + ", \"" + cString(picture) +
                   "\"},\n";
            ++pictures;
        }
    }
    for (const auto &[page, picture] : m_labelPictures) {
        out += "    {&" + form + "::" + m_tree.node(page).row.name.toUtf8() + ", \"" +
               cString(picture) + "\"},\n";
        ++pictures;
    }
    if (pictures == 0)
        out += "    {nullptr, nullptr},\n";
    out += "};\n\n} // namespace kxform\n";
    return out;
}
