/*
 * Loads a picture, rewriting ":Resource/..." as ":/Resource/..." so that Qt's picture cache shares
 * it.
 */
#include "formpicture.h"

QPixmap formPicture(const QString &path)
{
    static const QLatin1String shortPrefix(":Resource/");
    return QPixmap(path.startsWith(shortPrefix) ? QStringLiteral(":/") + path.mid(1) : path);
}
