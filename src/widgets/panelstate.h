// The panel's class-wide state: what the widgets and working objects keep
// beside their objects, shared by every window built in the process. It keeps
// the names the strips and graphs use (ChannelControl::selectedCh, the EQ and
// compressor records, the graph values of DrawEq, DrawCompressor and
// DrawReverb, the drag state of the knobs and dials); this is the one place
// that knows all of it.
#pragma once

// Returns all of it to the start values a fresh process has: no selection,
// records and link flags zero, graph values zero (flat EQ, no low cut, reverb
// off), no drag, and the gain and send dials disarmed until their next press.
// The settings file and the unit are left alone. GUI thread only; call it
// before building a window again in the same process.
void resetPanelState();
