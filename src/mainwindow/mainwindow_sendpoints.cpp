// Aux send points: the 240 Pre and Post buttons of the four sends of the 20
// channels and the ten linked pairs. Each button's handler builds the record
// of its strip and send and hands it to one worker, which keeps Pre and Post
// of the send apart, mirrors the state where the same send shows again (the
// pair's linked page, or both channels' mono pages) and stores and sends the
// point: 1 off, 2 pre-fader, 3 post-fader.
#include "mainwindow.h"

#include <QPushButton>

namespace {

void setCheckedIfAny(QPushButton *button, bool checked)
{
    if (button)
        button->setChecked(checked);
}

} // namespace

// A handler's whole work: the record of its strip and send to its worker.
void MainWindow::sendPointClicked(kLinkChParam link, kTrackType side, int send,
                                  void (MainWindow::*worker)(PrePostParameter))
{
    (this->*worker)(sendPointRecord(link, side, send));
}

// The record of one strip's send, from its pair's row: a first channel names
// its own buttons and the linked page's (kind 1), a second channel only its
// own (kind 0), a linked pair both channels' buttons and its own (kind 2)
// with both channels' keys; the pair key is never used.
PrePostParameter MainWindow::sendPointRecord(kLinkChParam link, kTrackType side, int send) const
{
    PrePostParameter record;
    const uint8_t kind = prePostKindOf(side);
    if (link >= kPairCount || kind == kPrePostNone || send < 1 || send > kSendCount)
        return record; // no kind: the workers do nothing
    const StripPair &pair = stripPairs[link];
    const PairStrip &odd = pair.strip[TRACK_TYPE_ODD];
    const PairStrip &even = pair.strip[TRACK_TYPE_EVEN];
    const PairStrip &linked = pair.strip[TRACK_TYPE_STEREO];
    const size_t s = size_t(send - 1);
    const PairStrip &own = side == TRACK_TYPE_EVEN ? even : odd;
    record.pre = own.pre[s];
    record.post = own.post[s];
    if (side == TRACK_TYPE_STEREO) {
        record.pre2 = even.pre[s];
        record.post2 = even.post[s];
        record.track2 = even.key;
    }
    if (side != TRACK_TYPE_EVEN) {
        record.pairPre = linked.pre[s];
        record.pairPost = linked.post[s];
    }
    record.track = own.key;
    record.send = QLatin1String(kSends[s].send);
    record.kind = kind;
    return record;
}

void MainWindow::ClickSendPre(PrePostParameter parameter)
{
    setSendPoint(parameter, true);
}

void MainWindow::ClickSendPost(PrePostParameter parameter)
{
    setSendPoint(parameter, false);
}

// Pre and Post exchange roles between the two workers: "point" names the
// clicked point's buttons, "other" the opposite point's.
void MainWindow::setSendPoint(const PrePostParameter &p, bool pre)
{
    QPushButton *point = pre ? p.pre : p.post;
    QPushButton *other = pre ? p.post : p.pre;
    QPushButton *point2 = pre ? p.pre2 : p.post2;
    QPushButton *other2 = pre ? p.post2 : p.pre2;
    QPushButton *pairPoint = pre ? p.pairPre : p.pairPost;
    QPushButton *pairOther = pre ? p.pairPost : p.pairPre;

    QPushButton *clicked = nullptr;
    switch (p.kind) {
    case PREPOST_ODD:
    case PREPOST_EVEN:
        clicked = point;
        break;
    case PREPOST_PAIR:
        clicked = pairPoint;
        break;
    default:
        return;
    }
    if (!clicked)
        return;
    // The click has already toggled the button: this is the new state.
    const bool on = clicked->isChecked();

    // Buttons first, in this order; setChecked emits no clicked(), so no
    // handler runs again.
    switch (p.kind) {
    case PREPOST_ODD:
        // The hidden pair page keeps showing the first channel's point.
        if (on) {
            setCheckedIfAny(other, false);
            setCheckedIfAny(pairPoint, true);
            setCheckedIfAny(pairOther, false);
        } else {
            setCheckedIfAny(pairPoint, false);
        }
        break;
    case PREPOST_EVEN:
        if (on)
            setCheckedIfAny(other, false);
        break;
    default: // PREPOST_PAIR: both channels take the pair's point
        if (on) {
            setCheckedIfAny(pairOther, false);
            setCheckedIfAny(point, true);
            setCheckedIfAny(other, false);
            setCheckedIfAny(point2, true);
            setCheckedIfAny(other2, false);
        } else {
            // Only the same-named buttons: the other point's were unchecked
            // already while this one was checked.
            setCheckedIfAny(point, false);
            setCheckedIfAny(point2, false);
        }
        break;
    }

    // Then the store, the first channel first: each call stores the point
    // under the channel's own key and sends that channel's cross-point with
    // the send's stored level.
    void (*store)(const QString &, const QString &) =
        !on ? &ChannelControl::setSendPositionOff
            : (pre ? &ChannelControl::setSendPositionPre : &ChannelControl::setSendPositionPost);
    store(p.track, p.send);
    if (p.kind == PREPOST_PAIR)
        store(p.track2, p.send);
}
