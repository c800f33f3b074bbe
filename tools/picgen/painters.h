// The parametrised painters of the picture tool: one per PicKind, driven by
// the picture table's rows.
#ifndef KX_PAINTERS_H
#define KX_PAINTERS_H

#include <QImage>

class QPainter;
class QRect;
struct PictureSpec;

namespace kx {

// Draws one row of the picture table at its size. Opaque rows come back
// without alpha channel.
QImage drawPicture(const PictureSpec &spec);

// Strip backgrounds, return panel (painters.cpp).
void paintStrip(QPainter &p, int width, int height, int style);
void paintReturnPanel(QPainter &p, bool disabled);
void paintIcon(QPainter &p, const QRect &r);

// Page-sized pictures (pages.cpp).
void paintPage(QPainter &p, int style);
void paintEffectCover(QPainter &p, const QString &notice);
void paintRearPanel(QPainter &p, int width, int height);
// "Computer out to stereo bus" diagram in the 400 x 56 box at r.
void paintStereoBus(QPainter &p, const QRect &r, bool on);

} // namespace kx

#endif
