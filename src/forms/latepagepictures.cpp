#include "latepagepictures.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QPixmapCache>
#include <QPointer>
#include <qpa/qplatformpixmap.h>

namespace {

// Each byte of the value in memory order, low hex digit first.
template <typename T>
QString hexBytes(T value)
{
    static const char digits[] = "0123456789abcdef";
    QString out;
    const auto *bytes = reinterpret_cast<const unsigned char *>(&value);
    for (size_t i = 0; i < sizeof(T); ++i) {
        out += QLatin1Char(digits[bytes[i] & 0xf]);
        out += QLatin1Char(digits[bytes[i] >> 4]);
    }
    return out;
}

QPointer<LatePagePictures> s_instance;

} // namespace

LatePagePictures::LatePagePictures(QObject *application) : QObject(application) {}

// Lives as long as the application, so that the stand-ins go before Qt's
// pixmap cache does.
LatePagePictures *LatePagePictures::instance()
{
    if (!s_instance)
        s_instance = new LatePagePictures(QCoreApplication::instance());
    return s_instance;
}

QString LatePagePictures::cacheKey(const QString &picture)
{
    const QFileInfo info(picture);
    return QLatin1String("qt_pixmap") + info.absoluteFilePath() +
           hexBytes(uint(info.lastModified().toSecsSinceEpoch())) +
           hexBytes(quint64(info.size())) + hexBytes(uint(QPlatformPixmap::PixmapType));
}

bool LatePagePictures::holdBack(const QString &picture)
{
    const QString key = cacheKey(picture);
    if (isHeldBack(picture)) {
        // Filed again, should the cache have let it go.
        QPixmapCache::insert(key, s_instance->m_standIns.value(picture));
        return true;
    }
    if (!QFileInfo::exists(picture)) // nothing to decode
        return false;
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return false;
    // Opaque as the page pictures are: styling asks a background picture
    // whether it is transparent (the form's test checks the pictures).
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(Qt::black);
    const QPixmap standIn = QPixmap::fromImage(pixel);
    QPixmapCache::insert(key, standIn);
    // Loading by name must give the stand-in itself, without decoding.
    if (QPixmap(picture).cacheKey() != standIn.cacheKey()) {
        QPixmapCache::remove(key);
        return false;
    }
    instance()->m_standIns.insert(picture, standIn);
    return true;
}

void LatePagePictures::decode(const QString &picture)
{
    if (!s_instance)
        return;
    QPixmap standIn = s_instance->m_standIns.take(picture);
    if (standIn.isNull())
        return;
    // Qt's own loading, into the pixmap data every copy of the stand-in shares.
    standIn.handle()->fromFile(picture, nullptr, Qt::AutoColor);
    QPixmapCache::insert(cacheKey(picture), standIn);
}

bool LatePagePictures::isHeldBack(const QString &picture)
{
    return s_instance && s_instance->m_standIns.contains(picture);
}
