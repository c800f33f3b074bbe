/*
 * Two passes over uic's output that must run in this order. bornInStacks gives each stacked page
 * its stack as constructor parent, and joinedBeforeChildren then looks for the "<page> = new
 * QWidget(<stack>);" lines only the first pass writes. It moves each page's addWidget up to just
 * after them. Both check the output against the form tree and return nothing on any error.
 */
#include "stackpages.h"

#include <QRegularExpression>
#include <QSet>

QByteArray StackPages::bornInStacks(const QByteArray &uicOutput)
{
    m_errors.clear();
    QString text = QString::fromUtf8(uicOutput);
    // Matches only parentless QWidget constructions on lines of their own, capturing the indent
    // and the name.
    static const QRegularExpression parentless(
        QStringLiteral("^(\\s*)(\\w+) = new QWidget\\(\\);$"),
        QRegularExpression::MultilineOption);

    QSet<QString> pagesSeen;
    QString out;
    out.reserve(text.size() + 4096);
    int from = 0;
    QRegularExpressionMatchIterator it = parentless.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(2);
        const int index = m_tree.find(name);
        const int parent = index >= 0 ? m_tree.node(index).parent : -1;
        // A name the tree lacks gives -1 from find and falls into this error, like any parentless
        // widget that is not a stack's child.
        if (parent < 0 || m_tree.node(parent).row.cls != QLatin1String("QStackedWidget")) {
            m_errors << QStringLiteral("%1 is made without a parent but is no stacked page")
                            .arg(name);
            continue;
        }
        pagesSeen.insert(name);
        // Text between matches is copied unchanged; a line that errored is not replaced, since
        // from does not move past it.
        out += text.midRef(from, m.capturedStart() - from);
        out += QStringLiteral("%1%2 = new QWidget(%3);")
                   .arg(m.captured(1), name, m_tree.node(parent).row.name);
        from = m.capturedEnd();
    }
    out += text.midRef(from);

    // Catches pages that uic made another way or not at all, which the first loop never sees.
    for (int i : m_tree.creationOrder()) {
        const FormTree::Node &n = m_tree.node(i);
        if (n.parent >= 0 && m_tree.node(n.parent).row.cls == QLatin1String("QStackedWidget") &&
            !pagesSeen.contains(n.row.name))
            m_errors << QStringLiteral("page %1 of %2 is not made by uic as expected")
                            .arg(n.row.name, m_tree.node(n.parent).row.name);
    }
    return m_errors.isEmpty() ? out.toUtf8() : QByteArray();
}

QByteArray StackPages::joinedBeforeChildren(const QByteArray &bornInStacks)
{
    m_errors.clear();
    QStringList lines = QString::fromUtf8(bornInStacks).split(QLatin1Char('\n'));
    // Lines are edited in place, so each page searches the list as the pages before it left it.
    for (int i : m_tree.creationOrder()) {
        const FormTree::Node &n = m_tree.node(i);
        if (n.parent < 0 || m_tree.node(n.parent).row.cls != QLatin1String("QStackedWidget"))
            continue;
        const QString &page = n.row.name;
        const QString &stack = m_tree.node(n.parent).row.name;
        const QString made = QStringLiteral("%1 = new QWidget(%2);").arg(page, stack);
        const QString joined = QStringLiteral("%1->addWidget(%2);").arg(stack, page);
        int madeAt = -1;
        int joinedAt = -1;
        int madeCount = 0;
        int joinedCount = 0;
        for (int l = 0; l < lines.size(); ++l) {
            const QString line = lines.at(l).trimmed();
            if (line == made) {
                madeAt = l;
                ++madeCount;
            } else if (line == joined) {
                joinedAt = l;
                ++joinedCount;
            }
        }
        // The join must come after the construction; otherwise moving it "up" would move it down.
        if (madeCount != 1 || joinedCount != 1 || joinedAt < madeAt) {
            m_errors << QStringLiteral("page %1 of %2 is not made and added once").arg(page, stack);
            continue;
        }
        // The page's own statements: calls on the page, the string lines
        // that continue them (uic starts those in the first column) and the
        // fonts uic makes for them.
        static const QRegularExpression fontLine(
            QStringLiteral("^\\s*(QFont \\w+;|font\\d*\\.\\w+\\(.*\\);)$"));
        const QString pageCall = page + QStringLiteral("->");
        // Example: construction at 10, "page->setObjectName(…" at 11, a quoted continuation at 12,
        // a child's construction at 13; after stops at 13.
        int after = madeAt + 1;
        while (after < joinedAt) {
            const QString &line = lines.at(after);
            if (line.trimmed().startsWith(pageCall) || line.startsWith(QLatin1Char('"')) ||
                fontLine.match(line).hasMatch())
                ++after;
            else
                break;
        }
        // after never passes joinedAt, so taking the join out first does not shift the place it is
        // inserted at.
        const QString moved = lines.takeAt(joinedAt);
        lines.insert(after, moved);
    }
    return m_errors.isEmpty() ? lines.join(QLatin1Char('\n')).toUtf8() : QByteArray();
}
