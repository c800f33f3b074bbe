// Drawing primitives shared by the picture painters: colours, legend fonts,
// caption plates, knobs, scales. All sizes in pixels.
#ifndef KX_PAINTKIT_H
#define KX_PAINTKIT_H

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <Qt>

class QPainter;
class QPointF;

namespace kx {

// The look: dark, matt studio hardware.
extern const QColor kBack;      // page background
extern const QColor kPanel;     // raised panels
extern const QColor kPanelLit;  // panels of a selected strip
extern const QColor kWell;      // recesses: slots, fields, sockets
extern const QColor kLegend;    // printed legends
extern const QColor kLegendDim; // secondary legends, unlit captions
extern const QColor kTitle;     // section titles

QColor rgb(unsigned rgb);

// Liberation Sans (metric-compatible with Arial) at a pixel size.
QFont legendFont(int px, bool bold = true);

void text(QPainter &p, const QRectF &r, const QString &s, int px, const QColor &c,
          Qt::Alignment align = Qt::AlignCenter, bool bold = true);

// Vertical text reading bottom to top, its baseline end at (x, bottomY).
void textUp(QPainter &p, double x, double bottomY, const QString &s, int px, const QColor &c);

// Raised panel with a one-pixel bevel.
void panel(QPainter &p, const QRect &r, const QColor &base, int radius = 3);
// Recessed field (slot, socket, display window).
void well(QPainter &p, const QRect &r, int radius = 2);

// Caption plate of a button: state is a ButtonState (picturetable.h).
void plate(QPainter &p, const QRect &r, const QString &caption, int state, const QColor &accent);

// Rotary knob of radius r with its pointer at clock time hhmm. withArc draws
// the lit travel from 7:00 to the pointer around the knob (send knobs).
void knob(QPainter &p, const QPointF &centre, double r, int hhmm, const QColor &accent,
          bool withArc);

// Socket for a knob, printed on a panel: ring with the 7:00 and 17:00 end marks.
void knobSocket(QPainter &p, const QPointF &centre, double r);

// Pointer tip of a knob of radius r at clock time hhmm.
QPointF clockPoint(const QPointF &centre, double r, int hhmm);

// Deterministic fine grain over r (brushed metal / textured surface).
void grain(QPainter &p, const QRect &r, int strength, unsigned seed);

} // namespace kx

#endif
