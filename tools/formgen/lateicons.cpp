/*
 * Rewrites uic's output so that each icon it declares is built on a LateIconEngine, but only after
 * checking that every declared icon gets its pictures solely through addFile. The declarations
 * give the set of icons, and every line that starts with a name followed by ".addFile(" or " = "
 * is checked against that set. Any error returns nothing; a form without icons comes back
 * unchanged.
 */
#include "lateicons.h"

#include <QRegularExpression>
#include <QSet>

namespace {

const QLatin1String kQIconInclude("#include <QtGui/QIcon>\n");

} // namespace

QByteArray LateIcons::onLateEngine(const QByteArray &uicOutput)
{
    m_errors.clear();
    QString text = QString::fromUtf8(uicOutput);
    static const QRegularExpression declaration(QStringLiteral("^(\\s*)QIcon (\\w+);$"),
                                                QRegularExpression::MultilineOption);
    // The second group tells adding a file from assigning; an assignment to a name outside the set
    // is some other variable and passes.
    static const QRegularExpression use(QStringLiteral("^\\s*(\\w+)(\\.addFile\\(| = )"),
                                        QRegularExpression::MultilineOption);

    QSet<QString> icons;
    QRegularExpressionMatchIterator it = declaration.globalMatch(text);
    while (it.hasNext())
        icons.insert(it.next().captured(2));
    it = use.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(1);
        if (m.captured(2) == QLatin1String(" = ")) {
            if (icons.contains(name))
                m_errors << QStringLiteral("icon %1 is assigned to, not made of files").arg(name);
        } else if (!icons.contains(name)) {
            m_errors << QStringLiteral("files are added to %1, which is no icon made here")
                            .arg(name);
        }
    }
    if (text.contains(QLatin1String("QIcon::fromTheme")))
        m_errors << QStringLiteral("the form takes an icon from the theme");
    // The engine's header goes right after this include, so without it there is no place to put
    // it.
    if (!icons.isEmpty() && !text.contains(kQIconInclude))
        m_errors << QStringLiteral("uic's output does not include QIcon as expected");
    if (!m_errors.isEmpty())
        return QByteArray();
    if (icons.isEmpty())
        return uicOutput;

    // The first group keeps the indent: "    QIcon icon;" becomes "    QIcon icon(new
    // LateIconEngine);".
    text.replace(declaration, QStringLiteral("\\1QIcon \\2(new LateIconEngine);"));
    text.replace(kQIconInclude, kQIconInclude + QLatin1String("#include \"lateiconengine.h\"\n"));
    return text.toUtf8();
}
