// kx-contactsheet: lays every picture of the compiled resources out on one
// sheet, at its own size (or enlarged by --scale), its path underneath, over
// a checkerboard so transparent parts show.
//
//   kx-contactsheet --out <file.png> [--filter <text>[,<text>...]] [--scale <n>] [--width <px>]
//   kx-contactsheet --preview <file.png> [--crop x,y,w,h] [--scale <n>]
//
// --filter keeps the pictures whose path contains any of the texts.
// --preview instead composes the Mixer and audio-interface Output pages the
// way the window places the pictures (strips, knobs, lit buttons, meters,
// arrows), to check that the legends line up with the widgets.
#include "kxresources.h"
#include "picturetable.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cstdio>

namespace {

// Returns the argument after the first occurrence of name. If name is absent, or is the last
// argument, the fallback comes back, so "--out" with nothing after it counts as not given.
QString option(const QStringList &args, const QString &name, const QString &fallback)
{
    const int at = args.indexOf(name);
    return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : fallback;
}

// One picture on the sheet. path is the label printed under it. place has exactly the picture's
// size, so the checkerboard covers the picture and not the wider label.
struct Cell {
    QString path;
    QImage image;
    QRect place; // picture place on the sheet
};

// A name that is not in the resources gives a null pixmap, which QPainter draws as nothing. A
// wrong name in the previews therefore leaves a gap instead of stopping the run.
QPixmap pic(const QString &name)
{
    return QPixmap(QStringLiteral(":/Resource/") + name);
}

// Picture of a label of size (w, h) at (x, y), centred as the form's labels show it.
void centred(QPainter &p, int x, int y, int w, int h, const QString &name)
{
    // Integer halving of the spare room: a 50 pixel wide picture in a 58 wide box lands at x + 4.
    // A picture larger than its box gets a negative offset and overhangs both sides evenly.
    const QPixmap px = pic(name);
    p.drawPixmap(x + (w - px.width()) / 2, y + (h - px.height()) / 2, px);
}

// Places from the main window form (page pixels): strip stack i at x 5 + 118 i,
// y 150; inside a stack the widgets' places on its mono and linked pages.
void previewMixer(QPainter &p)
{
    p.drawPixmap(0, 0, pic(QStringLiteral("Tova_mixer_back.png")));
    // Stacks 0 to 4 show the two mono strips of a pair, and stacks 5 to 9 show one linked strip.
    // Stacks 1 and 6 use the selected pictures.
    for (int i = 0; i < 10; ++i) {
        const int sx = 5 + 118 * i, sy = 150;
        const bool linked = i >= 5;
        const bool selected = i == 1 || i == 6;
        // Stack 0 puts its fader at sy + 352 and stack 9 at sy + 451.
        const int fader = 352 + 11 * i; // spread the faders over their travel
        if (!linked) {
            // c picks the strip within the pair. The second strip sits 59 pixels further right,
            // and only the first strip (c 0) takes the "_s" selected pictures.
            for (int c = 0; c < 2; ++c) {
                const int ox = sx + 59 * c;
                centred(
                    p, ox - 2, sy + 5, 58, 531,
                    QStringLiteral("track/Tova_track%1.png").arg(selected && c == 0 ? "_s" : ""));
                centred(p, ox - 2, sy + 23, 58, 13,
                        QStringLiteral("track/select/M_LINE%1%2.png")
                            .arg(3 + c)
                            .arg(selected && c == 0 ? "_s" : ""));
                if (i % 2)
                    centred(p, ox - 2, sy + 41, 58, 13, QStringLiteral("track/PHASE.png"));
                centred(p, ox - 2, sy + 59, 58, 13,
                        QString::fromLatin1(i == 2 ? "track/EQ_disable.png" : "track/EQ.png"));
                if (c)
                    centred(p, ox - 2, sy + 294, 58, 13, QStringLiteral("track/SOLO.png"));
                centred(p, ox + 2, sy + 107 + 47 * c, 25, 13, QStringLiteral("track/PRE_1.png"));
                centred(p, ox + 27, sy + 154 + 47 * c, 25, 13, QStringLiteral("track/POST_1.png"));
                // The send knob name moves by 100 per knob and per stack: stack 2, knob 1 loads
                // knob_L_1000.png.
                for (int s = 0; s < 4; ++s)
                    centred(
                        p, ox + 14, sy + 122 + 47 * s, 26, 26,
                        QStringLiteral("track/knob_send/knob_L_%1.png").arg(700 + 100 * (s + i)));
                centred(p, ox + 20 + 10 * c, sy + 336, 16, 12,
                        QString::fromLatin1(c ? "track/PAN_c.png" : "track/PAN.png"));
                centred(p, ox + 12, sy + fader, 20, 30, QStringLiteral("track/Feder.png"));
                // Only rows dot to 106 of the meter picture are drawn, moved down by dot, so each
                // stack shows a shorter part. Stack 3 draws rows 30 to 106 at sy + 392.
                const int dot = 10 * i;
                p.drawPixmap(ox + 37, sy + 362 + dot, pic(QStringLiteral("track/Meter.png")), 0,
                             dot, 6, 107 - dot);
                if (i == 0)
                    p.drawPixmap(ox + 37, sy + 356, pic(QStringLiteral("track/Peak.png")));
            }
            centred(p, sx + 28, sy + 508, 58, 13, QStringLiteral("track/LINK_0.png"));
        } else {
            centred(p, sx - 2, sy + 5, 117, 531,
                    QStringLiteral("track/Tova_LINK%1.png").arg(selected ? "_s" : ""));
            centred(p, sx + 14, sy + 22, 84, 15,
                    QStringLiteral("track/select_LINK/OPT1-2%1.png").arg(selected ? "_s" : ""));
            centred(p, sx + 28, sy + 74, 58, 13, QStringLiteral("track/COMP.png"));
            centred(p, sx + 28, sy + 310, 58, 13, QStringLiteral("track/MUTE.png"));
            centred(p, sx + 32, sy + 201, 25, 13, QStringLiteral("track/PRE_1.png"));
            // Linked knobs count down: knob 0 loads knob_L_1700.png and knob 3 loads
            // knob_L_1400.png.
            for (int s = 0; s < 4; ++s)
                centred(p, sx + 44, sy + 122 + 47 * s, 26, 26,
                        QStringLiteral("track/knob_send/knob_L_%1.png").arg(1700 - 100 * s));
            centred(p, sx + 0, sy + 336, 16, 12, QStringLiteral("track/PAN_c.png"));
            centred(p, sx + 99, sy + 336, 16, 12, QStringLiteral("track/PAN_c.png"));
            centred(p, sx + 35, sy + fader, 20, 30, QStringLiteral("track/Feder.png"));
            // The linked strip has two meters, both cut to rows 40 to 106 of the picture.
            for (int x : {63, 74})
                p.drawPixmap(sx + x, sy + 362 + 40, pic(QStringLiteral("track/Meter.png")), 0, 40,
                             6, 67);
            centred(p, sx + 28, sy + 508, 58, 13, QStringLiteral("track/LINK_1.png"));
        }
    }
    // Master strip stack at (1177, 150): strip at (6, 108), return panel at (6, 15).
    const int mx = 1177, my = 150;
    p.drawPixmap(mx + 6, my + 108, pic(QStringLiteral("track/Tova_master.png")));
    p.drawPixmap(mx + 6, my + 15, pic(QStringLiteral("track/return.png")));
    centred(p, mx + 18, my + 22, 50, 15, QStringLiteral("track/REVERB_1.png"));
    centred(p, mx + 30, my + 51, 26, 26, QStringLiteral("track/knob_send/knob_L_1200.png"));
    // Return knobs 0 to 3 load knob_L_1000, 1200, 1400 and 1600.
    for (int s = 0; s < 4; ++s)
        centred(p, mx + 30, my + 143 + 46 * s, 26, 26,
                QStringLiteral("track/knob_send/knob_L_%1.png").arg(1000 + 200 * s));
    centred(p, mx + 26, my + 365, 20, 30, QStringLiteral("track/Feder_master.png"));
    centred(p, mx + 18, my + 333, 50, 13, QStringLiteral("track/MUTE.png"));
    for (int x : {51, 59})
        p.drawPixmap(mx + x, my + 362 + 30, pic(QStringLiteral("track/Meter.png")), 0, 30, 6, 77);
    // Editors: effect knobs, low cut, GR bar, reverb type and picture, mode.
    const int knobs[][2] = {{228, 51},  {228, 77},  {228, 103}, {228, 129}, {308, 51},
                            {308, 77},  {308, 103}, {308, 129}, {388, 77},  {388, 103},
                            {607, 70},  {689, 70},  {769, 70},  {607, 123}, {689, 123},
                            {870, 128}, {952, 128}, {1039, 128}};
    // The loop bound matches the 18 entries of knobs. Odd entries take the 1200 picture and even
    // ones the 930 picture.
    for (int k = 0; k < 18; ++k)
        p.drawPixmap(knobs[k][0], knobs[k][1],
                     pic(QStringLiteral("track/knob_s/knob-s_%1.png").arg(k % 2 ? 1200 : 930)));
    p.drawPixmap(411, 135, pic(QStringLiteral("track/LCF_on.png")));
    // Only the 5 by 30 pixel top-left part of the bar is drawn.
    p.drawPixmap(569, 73, pic(QStringLiteral("track/GR_available.png")), 0, 0, 5, 30);
    p.drawPixmap(1199, 80, pic(QStringLiteral("track/reverb_Rooml_1.png")));
    // This overload scales the picture into the 90 by 81 rectangle, unlike the calls that take a
    // point.
    p.drawPixmap(QRect(1104, 62, 90, 81), pic(QStringLiteral("Reverb/Rvb_room.png")));
    p.drawPixmap(914, 9, pic(QStringLiteral("track/mode/mode_digital-mixer.png")));
}

void previewOutput(QPainter &p)
{
    p.drawPixmap(0, 0, pic(QStringLiteral("Tova_output_A-IF.png")));
    // Arrow n takes routes[n % 8]. Arrow 1 gets master-R, arrows 8 and 16 get master-L, and arrow
    // 20 gets cp5.
    const char *routes[] = {"master-L", "master-R", "aux1", "aux4", "cp5", "cp6", "cp7", "cp20"};
    for (int n = 1; n <= 20; ++n) {
        // Arrow labels: x 352, 590 x 20, picture at the right end; y per the form.
        int y = 147 + 25 * (n - 1);
        // Arrow 6 starts at 147 + 125 = 272 and moves up to 271. Arrow 17 moves from 547 down to
        // 548.
        if ((n >= 5 && n <= 8) || (n >= 13 && n <= 16))
            --y;
        if (n == 17)
            ++y;
        const QPixmap a = pic(QStringLiteral("arrow_Tova_A-IF/arrow_Tova_A-IF_%1.png")
                                  .arg(QLatin1String(routes[n % 8])));
        // The picture's right edge sits at x 942 whatever its width, and the picture is centred in
        // the 20 pixel row.
        p.drawPixmap(352 + 590 - a.width(), y + (20 - a.height()) / 2, a);
    }
    p.drawPixmap(3, 644, pic(QStringLiteral("ComputerOut_OFF.png")));
}

} // namespace

int main(int argc, char **argv)
{
    // Without a display the offscreen platform is used. A platform the caller sets is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    kx_init_resources();
    const QStringList args = app.arguments();
    const QString preview = option(args, QStringLiteral("--preview"), QString());
    if (!preview.isEmpty()) {
        // The Mixer page fills the top of the sheet. The Output page is drawn 720 pixels lower
        // through the painter's translation. Unpainted parts stay black.
        QImage sheet(1260, 1420, QImage::Format_RGB32);
        sheet.fill(Qt::black);
        QPainter p(&sheet);
        previewMixer(p);
        p.translate(0, 720);
        previewOutput(p);
        p.end();
        const QStringList crop =
            option(args, QStringLiteral("--crop"), QString()).split(QLatin1Char(','));
        // The crop is applied only with exactly four comma-separated parts; anything else keeps
        // the whole sheet. Parts that are not numbers read as 0.
        if (crop.size() == 4)
            sheet = sheet.copy(crop[0].toInt(), crop[1].toInt(), crop[2].toInt(), crop[3].toInt());
        // A missing or non-numeric scale is raised to 1, so the sheet is never shrunk. Fast
        // transformation repeats pixels, so edges stay sharp.
        const int zoom =
            std::max(1, option(args, QStringLiteral("--scale"), QStringLiteral("1")).toInt());
        if (zoom > 1)
            sheet =
                sheet.scaled(sheet.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        // In this mode --out and --filter are ignored. The exit code is 0 when saved and 1 when
        // not.
        return sheet.save(preview) ? 0 : 1;
    }
    const QString out = option(args, QStringLiteral("--out"), QString());
    if (out.isEmpty()) {
        std::fprintf(stderr, "usage: kx-contactsheet --out <file.png> [--filter <text>] [--scale "
                             "<n>] [--width <px>]\n");
        return 2;
    }
    // Empty parts are dropped, so "--filter a,,b" keeps two texts. Without --filter the list is
    // empty and every picture is kept.
    const QStringList filters = option(args, QStringLiteral("--filter"), QString())
                                    .split(QLatin1Char(','), Qt::SkipEmptyParts);
    const int scale =
        std::max(1, option(args, QStringLiteral("--scale"), QStringLiteral("1")).toInt());
    // The width defaults to 2600 and is never below 400, even for a non-number.
    const int sheetW =
        std::max(400, option(args, QStringLiteral("--width"), QStringLiteral("2600")).toInt());

    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    const QFontMetrics fm(font);
    constexpr int kGap = 10;
    // Each row reserves its tallest picture, then one text line plus 2 pixels, then the gap.
    const int labelH = fm.height() + 2;

    // 1. Load and place: rows left to right, wrapping at the sheet width.
    std::vector<Cell> cells;
    int x = kGap, y = kGap, rowH = 0, missing = 0;
    // Pictures come in table order. The filters are matched against the full path, including its
    // ":/" prefix.
    for (const PictureSpec &spec : kxPictureTable()) {
        const QString path = QStringLiteral(":/") + QString::fromStdString(spec.path);
        if (!filters.isEmpty() && std::none_of(filters.cbegin(), filters.cend(),
                                               [&](const QString &f) { return path.contains(f); }))
            continue;
        QImage img(path);
        // A picture that fails to load is reported and counted, but the sheet is still made. The
        // count only decides the exit code.
        if (img.isNull()) {
            std::fprintf(stderr, "kx-contactsheet: missing %s\n", qPrintable(path));
            ++missing;
            continue;
        }
        if (scale > 1)
            img = img.scaled(img.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const QString label = path.mid(11); // drop ":/Resource/"
        // A cell is as wide as the wider of its picture and its label, so a label never runs into
        // the next cell.
        const int w = std::max(img.width(), fm.horizontalAdvance(label));
        // The row wraps when the cell would pass the right margin, but never on an empty row, so a
        // picture wider than the sheet gets a row of its own. With width 400, x 300 and w 100 give
        // 400 > 390, so the cell opens a new row.
        if (x + w > sheetW - kGap && x > kGap) {
            x = kGap;
            y += rowH + labelH + kGap;
            rowH = 0;
        }
        cells.push_back({label, img, QRect(QPoint(x, y), img.size())});
        x += w + kGap;
        rowH = std::max(rowH, img.height());
    }
    // The loop adds a row's height only when it wraps, so the last row is added here. With no
    // pictures this is 10 + labelH + 10.
    const int sheetH = y + rowH + labelH + kGap;

    // 2. Paint: checkerboard under each picture, the path below it.
    QImage sheet(sheetW, sheetH, QImage::Format_RGB32);
    sheet.fill(QColor(0x50, 0x52, 0x58));
    QPainter p(&sheet);
    p.setFont(font);
    for (const Cell &c : cells) {
        // The squares are 8 pixels, counted from the picture's corner and cut at its edges. The
        // corner square is the lighter one, and the square 8 pixels right of it is darker.
        for (int cy = c.place.top(); cy <= c.place.bottom(); cy += 8)
            for (int cx = c.place.left(); cx <= c.place.right(); cx += 8)
                p.fillRect(QRect(cx, cy, 8, 8).intersected(c.place),
                           ((cx - c.place.left()) / 8 + (cy - c.place.top()) / 8) % 2
                               ? QColor(0x6a, 0x6c, 0x72)
                               : QColor(0x8a, 0x8c, 0x92));
        p.drawImage(c.place.topLeft(), c.image);
        p.setPen(Qt::white);
        // The baseline sits one ascent below the pixel under the picture, so the label starts
        // right beneath it.
        p.drawText(QPoint(c.place.left(), c.place.bottom() + 1 + fm.ascent()), c.path);
    }
    p.end();
    if (!sheet.save(out)) {
        std::fprintf(stderr, "kx-contactsheet: cannot write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("%zu pictures on %s (%dx%d)\n", cells.size(), qPrintable(out), sheetW, sheetH);
    // The exit code is 1 if any picture was missing, even though the sheet was saved.
    return missing == 0 ? 0 : 1;
}
