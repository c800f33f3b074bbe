// Pictures of hidden pages decoded when their page first shows, on pages
// whose style sheets must stay in setupUi (tools/formgen/latesheets.h says
// which and why). Styling a widget reads every picture its sheets name
// through Qt's pixmap cache, and the style rules it keeps hold the pixmap
// they read. So before setupUi a one-pixel stand-in goes into the cache
// under the picture's name, every rule that setupUi and the first show make
// holds that stand-in, and when the page first shows the picture is decoded
// into the stand-in itself: every rule holding it then draws the picture,
// and no widget is styled again (styled again, a combo box's list takes its
// box's sheet, which the form's first styling had not given it).
//
// The pictures that setupUi puts on labels of those pages wait the same way:
// a label keeps the pixmap it is given, and nothing reads or draws it before
// its page shows (the form places its labels by geometry, not by size hint).
//
// Where Qt does not hand out the stand-in for the picture's name, nothing
// is held back and the picture is decoded as it always was.
#pragma once

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QString>

class LatePagePictures : public QObject
{
public:
    // Puts the picture's stand-in into the pixmap cache. False where the
    // picture is already there or missing, or Qt does not read the stand-in
    // for it.
    static bool holdBack(const QString &picture);
    // Decodes the picture into its stand-in; nothing when none waits.
    static void decode(const QString &picture);
    static bool isHeldBack(const QString &picture);

    // The name Qt's pixmap loading files a picture under in the cache.
    static QString cacheKey(const QString &picture);

private:
    explicit LatePagePictures(QObject *application);
    static LatePagePictures *instance();

    QHash<QString, QPixmap> m_standIns; // by picture, until decoded
};
