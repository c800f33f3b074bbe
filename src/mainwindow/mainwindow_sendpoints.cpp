// Aux send points: the 240 Pre and Post buttons of the four sends of the 20
// channels and the ten linked pairs. Each button's handler builds the record
// of its strip and send and hands it to one worker, which keeps Pre and Post
// of the send apart, mirrors the state where the same send shows again (the
// pair's linked page, or both channels' mono pages) and stores and sends the
// point: 1 off, 2 pre-fader, 3 post-fader.
#include "mainwindow.h"

#include "channeltable.h"

#include <QPushButton>

#include <array>
#include <cstring>

namespace {

// The 30 strips that carry send point buttons, in the channel table's order
// (the 20 channels, then the ten pairs).
//
// Columns:
// - suffix: the strip's part of its buttons' names, pB_Pre<s>_<suffix> and
//   pB_Post<s>_<suffix> ("1", "10", "SP1", "Adat5", "9_10", "SP1_2").
// - kind: PrePostKind of the strip.
// - track: single-channel key of the channel, of the pair's first channel
//   for a pair.
// - track2: a pair's second channel's key; "" otherwise.
// - own: suffix of the record's pre and post buttons: the channel's own, or
//   the first channel's for a pair.
// - second: suffix of pre2 and post2: the second channel's for a pair, else
//   null.
// - pairPage: suffix of pairPre and pairPost: the pair's linked page for a
//   first channel and a pair, null for a second channel.
struct SendPointStrip {
    const char *suffix;
    uint8_t kind;
    const char *track;
    const char *track2;
    const char *own;
    const char *second;
    const char *pairPage;
};

constexpr std::array<SendPointStrip, kTrackKeyCount> makeSendPointStrips()
{
    std::array<SendPointStrip, kTrackKeyCount> rows{};
    for (int r = 0; r < kTrackKeyCount; ++r) {
        const ChannelRow &strip = kChannelTable[r];
        const ChannelRow &odd = kChannelTable[channelRow(2 * strip.pairIndex)];
        const ChannelRow &even = kChannelTable[channelRow(2 * strip.pairIndex + 1)];
        const ChannelRow &pair = kChannelTable[pairRow(strip.pairIndex)];
        const uint8_t kind = prePostKindOf(strip.side);
        switch (kind) {
        case PREPOST_ODD:
            rows[r] = {strip.token, kind, odd.key, "", odd.token, nullptr, pair.token};
            break;
        case PREPOST_EVEN:
            rows[r] = {strip.token, kind, even.key, "", even.token, nullptr, nullptr};
            break;
        default:
            rows[r] = {strip.token, kind, odd.key, even.key, odd.token, even.token, pair.token};
            break;
        }
    }
    return rows;
}

constexpr std::array<SendPointStrip, kTrackKeyCount> kSendPointStrips = makeSendPointStrips();

const SendPointStrip *findSendPointStrip(const char *suffix)
{
    for (const SendPointStrip &strip : kSendPointStrips) {
        if (std::strcmp(strip.suffix, suffix) == 0)
            return &strip;
    }
    return nullptr;
}

void setCheckedIfAny(QPushButton *button, bool checked)
{
    if (button)
        button->setChecked(checked);
}

} // namespace

// A handler's whole work: the record of its strip and send to its worker.
void MainWindow::sendPointClicked(const char *suffix, int send,
                                  void (MainWindow::*worker)(PrePostParameter))
{
    (this->*worker)(sendPointRecord(suffix, send));
}

PrePostParameter MainWindow::sendPointRecord(const char *suffix, int send) const
{
    PrePostParameter record;
    const SendPointStrip *strip = findSendPointStrip(suffix);
    if (!strip || send < 1 || send > kSendCount)
        return record; // no kind: the workers do nothing
    const auto button = [this, send](const char *point, const char *of) -> QPushButton * {
        if (!of)
            return nullptr;
        return findChild<QPushButton *>(QStringLiteral("pB_%1%2_%3")
                                            .arg(QLatin1String(point))
                                            .arg(send)
                                            .arg(QLatin1String(of)));
    };
    record.pre = button("Pre", strip->own);
    record.post = button("Post", strip->own);
    record.pre2 = button("Pre", strip->second);
    record.post2 = button("Post", strip->second);
    record.pairPre = button("Pre", strip->pairPage);
    record.pairPost = button("Post", strip->pairPage);
    record.track = QLatin1String(strip->track);
    record.track2 = QLatin1String(strip->track2);
    record.send = QStringLiteral("Send%1").arg(send);
    record.kind = strip->kind;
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
