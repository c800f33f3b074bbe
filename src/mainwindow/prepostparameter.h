// What a send point button's click handler hands to the main window's send
// point workers (MainWindow::ClickSendPre, MainWindow::ClickSendPost): the
// buttons that show one aux send of one strip, the channels it belongs to and
// which strip was clicked. Built fresh for every click and passed by value;
// nothing keeps one.
#pragma once

#include "channeltable.h"

#include <QString>

#include <cstdint>

class QPushButton;

// Which strip a clicked send point button belongs to. The first channel of a
// pair counts 1 and the second 0: the reverse of kTrackType's order. Any other
// value makes the workers do nothing.
enum PrePostKind : uint8_t {
    PREPOST_EVEN = 0, // second (even) channel of a pair, on the pair's mono page
    PREPOST_ODD = 1,  // first (odd) channel of a pair, on the pair's mono page
    PREPOST_PAIR = 2, // linked pair, on its stereo page
};

// Kind of the send point buttons of a strip of side odd, even or linked pair
// (the stereo bus has none: kPrePostNone).
constexpr uint8_t kPrePostNone = 255;
constexpr uint8_t prePostKindOf(kTrackType side)
{
    switch (side) {
    case TRACK_TYPE_ODD:
        return PREPOST_ODD;
    case TRACK_TYPE_EVEN:
        return PREPOST_EVEN;
    case TRACK_TYPE_STEREO:
        return PREPOST_PAIR;
    default:
        return kPrePostNone;
    }
}

// All button fields name buttons of the same send. The buttons belong to the
// window's form and are only borrowed; the fields a kind does not use stay
// null (buttons) or empty (track2) and are never read.
struct PrePostParameter {
    // Pre and Post button of the send on the channel's own mono page (kinds 0
    // and 1), or on the first channel's (kind 2).
    QPushButton *pre = nullptr;
    QPushButton *post = nullptr;
    // Kind 2: Pre and Post on the second channel's mono page.
    QPushButton *pre2 = nullptr;
    QPushButton *post2 = nullptr;
    // Kinds 1 and 2: Pre and Post on the pair's linked page.
    QPushButton *pairPre = nullptr;
    QPushButton *pairPost = nullptr;
    // Single-channel track key ("Track1".."Track10", "Spdif1", "Spdif2",
    // "Adat1".."Adat8") of the channel, or of the pair's first channel (kind
    // 2); never a pair key.
    QString track;
    // Kind 2: the pair's second channel's key; empty otherwise.
    QString track2;
    // "Send1".."Send4".
    QString send;
    // PrePostKind of the clicked button's strip.
    uint8_t kind = kPrePostNone;
};
