// Fader, pan and aux send knobs of the channel strips. A Pressed slot writes
// the strip kind and key of the gesture; Moved and DoubleClicked write only
// the widgets, so the key stays the press's.
#include "mainwindow.h"

#include "stripcontext.h"

#include <QLabel>

namespace {

// The knobs one move of a send knob turns, in order, by the kind of the knob
// moved: the first takes the drag, the others repeat its level. A channel's
// level reaches the store and the unit; a pair key's turn only draws.
struct SendTurns {
    int count;
    kTrackType strips[kPairStrips];
};
constexpr SendTurns kSendTurns[kPairStrips] = {
    {2, {TRACK_TYPE_ODD, TRACK_TYPE_STEREO}},                  // odd channel
    {1, {TRACK_TYPE_EVEN}},                                    // even channel
    {3, {TRACK_TYPE_STEREO, TRACK_TYPE_ODD, TRACK_TYPE_EVEN}}, // linked strip
};

QString sendKey(int send)
{
    return QLatin1String(kSends[send - 1].send);
}

} // namespace

void MainWindow::stripFaderPressed(kLinkChParam link, kTrackType side, QMouseEvent *e)
{
    // The linked fader is stored and sent under the pair key only.
    pointStripAt(channelControl, stripPairs[link], side);
    channelControl.faderKnob_Pressed(e);
}

void MainWindow::stripFaderMoved(kLinkChParam link, kTrackType side, QMouseEvent *e)
{
    pointFaderAt(channelControl, stripPairs[link].strip[side], side);
    channelControl.faderKnob_Moved(e);
}

void MainWindow::stripFaderDoubleClicked(kLinkChParam link, kTrackType side)
{
    pointFaderAt(channelControl, stripPairs[link].strip[side], side);
    channelControl.faderKnob_DoubleClicked();
}

void MainWindow::stripPanPressed(kLinkChParam link, kTrackType side, StripView view, QMouseEvent *e)
{
    const StripPair &pair = stripPairs[link];
    pair.channel[side].panDisplay[view]->show();
    channelControl.trackType = side;
    channelControl.trackKey = pair.strip[side].key;
    channelControl.panKnob_Pressed(e);
}

void MainWindow::stripPanMoved(kLinkChParam link, kTrackType side, QMouseEvent *e)
{
    pointPanAt(channelControl, stripPairs[link].channel[side], side);
    channelControl.panKnob_Moved(e);
}

void MainWindow::stripPanReleased(kLinkChParam link, kTrackType side, StripView view)
{
    stripPairs[link].channel[side].panDisplay[view]->hide();
}

void MainWindow::stripPanDoubleClicked(kLinkChParam link, kTrackType side)
{
    pointPanAt(channelControl, stripPairs[link].channel[side], side);
    channelControl.panKnob_DoubleClicked();
}

void MainWindow::stripSendPressed(kLinkChParam link, kTrackType side, int send, QMouseEvent *e)
{
    const StripPair &pair = stripPairs[link];
    pair.strip[side].sendDisplay[size_t(send - 1)]->show();
    // A linked strip has no level of its own: it starts from the odd channel's.
    const kTrackType levelSide = side == TRACK_TYPE_STEREO ? TRACK_TYPE_ODD : side;
    dialControlSend.pressSendKnob(e, pair.strip[levelSide].key, sendKey(send));
}

void MainWindow::stripSendMoved(kLinkChParam link, kTrackType side, int send, QMouseEvent *e)
{
    const StripPair &pair = stripPairs[link];
    const SendTurns &turns = kSendTurns[side];
    for (int i = 0; i < turns.count; ++i) {
        const PairStrip &strip = pair.strip[turns.strips[i]];
        dialControlSend.knobLabel = strip.sendKnob[size_t(send - 1)];
        dialControlSend.dispLabel = strip.sendDisplay[size_t(send - 1)];
        dialControlSend.rotateSendKnob(e, strip.key, sendKey(send));
    }
}

void MainWindow::stripSendReleased(kLinkChParam link, kTrackType side, int send)
{
    stripPairs[link].strip[side].sendDisplay[size_t(send - 1)]->hide();
}
