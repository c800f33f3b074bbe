#include "stackpages.h"

#include <QRegularExpression>
#include <QSet>

QByteArray StackPages::bornInStacks(const QByteArray &uicOutput)
{
    m_errors.clear();
    QString text = QString::fromUtf8(uicOutput);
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
        if (parent < 0 || m_tree.node(parent).row.cls != QLatin1String("QStackedWidget")) {
            m_errors << QStringLiteral("%1 is made without a parent but is no stacked page")
                            .arg(name);
            continue;
        }
        pagesSeen.insert(name);
        out += text.midRef(from, m.capturedStart() - from);
        out += QStringLiteral("%1%2 = new QWidget(%3);")
                   .arg(m.captured(1), name, m_tree.node(parent).row.name);
        from = m.capturedEnd();
    }
    out += text.midRef(from);

    for (int i : m_tree.creationOrder()) {
        const FormTree::Node &n = m_tree.node(i);
        if (n.parent >= 0 && m_tree.node(n.parent).row.cls == QLatin1String("QStackedWidget") &&
            !pagesSeen.contains(n.row.name))
            m_errors << QStringLiteral("page %1 of %2 is not made by uic as expected")
                            .arg(n.row.name, m_tree.node(n.parent).row.name);
    }
    return m_errors.isEmpty() ? out.toUtf8() : QByteArray();
}
