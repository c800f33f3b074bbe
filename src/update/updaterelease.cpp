#include "updaterelease.h"

#include "updatesoftware.h"

#include <QRegularExpression>

QString UpdateRelease::kindName() const
{
    return kind == Kind::Firmware ? QStringLiteral("firmware") : QStringLiteral("panel");
}

QByteArray UpdateRelease::signedHeader() const
{
    // The form the checker builds from the published numbers: a whole
    // number, a point and the minor number.
    static const QRegularExpression announced(QStringLiteral("^-?[0-9]+\\.-?[0-9]+$"));
    if (!announced.match(version).hasMatch())
        return QByteArray();
    return "kx-tova-" + kindName().toLatin1() + '\n' + version.toLatin1() + '\n';
}

bool UpdateRelease::isUpgrade() const
{
    const int point = version.indexOf(QLatin1Char('.'));
    if (point < 0)
        return false;
    const QString major = version.left(point);
    const QString minor = version.mid(point + 1);
    return UpdateSoftware::checkVersion(&current, &major, &minor);
}
