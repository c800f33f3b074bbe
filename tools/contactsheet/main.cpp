// kx-contactsheet: lays every picture of the compiled resources out on one
// sheet, at its own size (or enlarged by --scale), its path underneath, over
// a checkerboard so transparent parts show.
//
//   kx-contactsheet --out <file.png> [--filter <text>] [--scale <n>] [--width <px>]
#include "kxresources.h"
#include "picturetable.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>

namespace {

QString option(const QStringList& args, const QString& name, const QString& fallback) {
  const int at = args.indexOf(name);
  return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : fallback;
}

struct Cell {
  QString path;
  QImage image;
  QRect place;  // picture place on the sheet
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  kx_init_resources();
  const QStringList args = app.arguments();
  const QString out = option(args, QStringLiteral("--out"), QString());
  if (out.isEmpty()) {
    std::fprintf(stderr, "usage: kx-contactsheet --out <file.png> [--filter <text>] [--scale <n>] [--width <px>]\n");
    return 2;
  }
  const QString filter = option(args, QStringLiteral("--filter"), QString());
  const int scale = std::max(1, option(args, QStringLiteral("--scale"), QStringLiteral("1")).toInt());
  const int sheetW = std::max(400, option(args, QStringLiteral("--width"), QStringLiteral("2600")).toInt());

  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(11);
  const QFontMetrics fm(font);
  constexpr int kGap = 10;
  const int labelH = fm.height() + 2;

  // 1. Load and place: rows left to right, wrapping at the sheet width.
  std::vector<Cell> cells;
  int x = kGap, y = kGap, rowH = 0, missing = 0;
  for (const PictureSpec& spec : kxPictureTable()) {
    const QString path = QStringLiteral(":/") + QString::fromStdString(spec.path);
    if (!filter.isEmpty() && !path.contains(filter)) continue;
    QImage img(path);
    if (img.isNull()) {
      std::fprintf(stderr, "kx-contactsheet: missing %s\n", qPrintable(path));
      ++missing;
      continue;
    }
    if (scale > 1) img = img.scaled(img.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QString label = path.mid(11);  // drop ":/Resource/"
    const int w = std::max(img.width(), fm.horizontalAdvance(label));
    if (x + w > sheetW - kGap && x > kGap) {
      x = kGap;
      y += rowH + labelH + kGap;
      rowH = 0;
    }
    cells.push_back({label, img, QRect(QPoint(x, y), img.size())});
    x += w + kGap;
    rowH = std::max(rowH, img.height());
  }
  const int sheetH = y + rowH + labelH + kGap;

  // 2. Paint: checkerboard under each picture, the path below it.
  QImage sheet(sheetW, sheetH, QImage::Format_RGB32);
  sheet.fill(QColor(0x50, 0x52, 0x58));
  QPainter p(&sheet);
  p.setFont(font);
  for (const Cell& c : cells) {
    for (int cy = c.place.top(); cy <= c.place.bottom(); cy += 8)
      for (int cx = c.place.left(); cx <= c.place.right(); cx += 8)
        p.fillRect(QRect(cx, cy, 8, 8).intersected(c.place),
                   ((cx - c.place.left()) / 8 + (cy - c.place.top()) / 8) % 2 ? QColor(0x6a, 0x6c, 0x72)
                                                                               : QColor(0x8a, 0x8c, 0x92));
    p.drawImage(c.place.topLeft(), c.image);
    p.setPen(Qt::white);
    p.drawText(QPoint(c.place.left(), c.place.bottom() + 1 + fm.ascent()), c.path);
  }
  p.end();
  if (!sheet.save(out)) {
    std::fprintf(stderr, "kx-contactsheet: cannot write %s\n", qPrintable(out));
    return 1;
  }
  std::printf("%zu pictures on %s (%dx%d)\n", cells.size(), qPrintable(out), sheetW, sheetH);
  return missing == 0 ? 0 : 1;
}
