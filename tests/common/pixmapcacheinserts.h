// Counts the pictures that Qt's styles and icons put into the picture cache
// (QPixmapCache) under a text key, by standing in for the exported
// QPixmapCache::insert(const QString &, const QPixmap &) and passing every
// call on. Qt's own libraries reach the stand-in only through their calls
// into another library (the styles in QtWidgets storing into QtGui's cache);
// QtGui's calls to itself (QPixmap::load) stay uncounted.
//
// Include it in exactly one source file of an executable linked with
// ENABLE_EXPORTS and ${CMAKE_DL_LIBS}.
#pragma once

#include <QPixmapCache>
#include <QtGlobal>

#include <dlfcn.h>

#include <atomic>

// Pictures stored under a text key so far (any thread).
inline std::atomic<long> &pixmapCacheInserts()
{
    static std::atomic<long> count{0};
    return count;
}

bool QPixmapCache::insert(const QString &key, const QPixmap &pixmap)
{
    using Real = bool (*)(const QString &, const QPixmap &);
    static const auto real =
        reinterpret_cast<Real>(dlsym(RTLD_NEXT, "_ZN12QPixmapCache6insertERK7QStringRK7QPixmap"));
    if (!real)
        qFatal("pixmapcacheinserts.h: QPixmapCache::insert not found in Qt");
    ++pixmapCacheInserts();
    return real(key, pixmap);
}
