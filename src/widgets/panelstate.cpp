/*
 * Resets every class-wide panel state in one place by calling each class's own reset in turn.
 */
#include "panelstate.h"

#include "channelcontrol.h"
#include "dialcontrol.h"
#include "dialcontrolsend.h"
#include "drawcompressor.h"
#include "draweq.h"
#include "drawreverb.h"

void resetPanelState()
{
    ChannelControl::resetClassState();
    DialControl::resetDragState();
    DialControlSend::resetDragState();
    DrawEq::resetGraphValues();
    DrawCompressor::resetGraphValues();
    DrawReverb::resetGraphValues();
}
