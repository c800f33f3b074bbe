// A picture the window shows in place of one of the form's. The window names
// its pictures ":Resource/...", the form ":/Resource/...": the same file, but
// Qt caches a decoded picture by the name it was loaded under, so each name
// would decode it once more. Loaded under the form's name, the picture the
// form has already decoded is shared.
#pragma once

#include <QPixmap>
#include <QString>

QPixmap formPicture(const QString &path);
