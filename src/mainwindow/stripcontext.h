// Context writes shared by the strip routines: each points the window's
// channel working object at the strip, channel or widgets of one row of the
// strip pair table before the routine calls an operation.
#pragma once

#include "channelcontrol.h"
#include "strippairtable.h"

// Kind and key of a strip: a channel's key into trackKey, a pair key into
// stTrackKey; the other key field keeps its value.
inline const PairStrip &pointStripAt(ChannelControl &control, const StripPair &pair,
                                     kTrackType side)
{
    const PairStrip &strip = pair.strip[side];
    control.trackType = side;
    (side == TRACK_TYPE_STEREO ? control.stTrackKey : control.trackKey) = strip.key;
    return strip;
}

// The widgets a fader move or double-click acts on.
inline void pointFaderAt(ChannelControl &control, const PairStrip &strip, kTrackType side)
{
    control.trackType = side;
    control.faderKnobLabel = strip.faderKnob;
    control.faderDisplayLabel = strip.faderDisplay;
}

// A channel's pan knobs and displays on both pages: either knob moves both.
inline void pointPanAt(ChannelControl &control, const PairChannel &channel, kTrackType side)
{
    control.trackType = side;
    control.panKnobLabel = channel.panKnob[kMonoView];
    control.panKnobLabelSt = channel.panKnob[kLinkedView];
    control.panDisplayLabel = channel.panDisplay[kMonoView];
    control.panDisplayLabelSt = channel.panDisplay[kLinkedView];
}
