// How the form dresses a strip widget: its own style sheet, its picture (a
// label's pixmap or a picture button's icon), icon size, check state, flat
// setting and alignment. The channel strips (striptable.cpp) give one
// dressing per kind of widget, the master strip (mastertable.cpp) one per
// widget; both turn it into properties here, in the order the form sets them.
#pragma once

#include "formrow.h"

#include <QSize>

namespace kxform {

// What a widget shows.
enum class PictureKind {
    None,
    Label,  // the label's pixmap: picture
    Toggle, // checkable button: Normal/Off trans.png, Normal/On picture, and
            // disabledPicture for Disabled Off and On where given
    OnOnly, // checkable button with one picture, Normal/On (the link buttons)
    Select, // checkable select button: Normal/Off <dir>/<stem>.png, Normal/On
            // <dir>/<stem>_s.png; picture is the directory, the stem the strip's
};

// Paths are below ":/Resource/"; null where the widget has none.
struct Dressing {
    const char *styleSheet;      // the widget's own style sheet; null: inherits its stack's
    PictureKind kind;            //
    const char *picture;         // see PictureKind
    const char *disabledPicture; // Toggle only
    QSize iconSize;              // picture buttons only
    bool checked;                // picture buttons only
    bool notFlat;                // sets flat to false explicitly
    const char *alignment;       // e.g. "Qt::AlignCenter"; null keeps the label's default
};

// The properties of a dressing, in the order the form sets them: style
// sheet, picture or icon, icon size, checkable, checked, flat, alignment.
// selectStem names a select button's pictures (PictureKind::Select).
Props dressingProps(const Dressing &d, const QString &selectStem = QString());

// Alignments the strips use.
constexpr char kCentred[] = "Qt::AlignCenter";
constexpr char kRightCentred[] = "Qt::AlignRight|Qt::AlignVCenter";
constexpr char kLeftBottom[] = "Qt::AlignLeft|Qt::AlignBottom";
constexpr char kLeftCentred[] = "Qt::AlignLeft|Qt::AlignVCenter";

} // namespace kxform
