// ChannelControl: fader and pan knob handlers.
//
// Drags are incremental: each move adds the pixel step since the last event
// (screen coordinates, whole pixels, halves rounded up) and moves the
// reference, so travel beyond an end is lost. One knob is dragged at a time;
// the drag state below is shared by every fader and pan knob.
#include "channelcontrol.h"

#include "datamanager.h"
#include "formpicture.h"
#include "knobtexts.h"

#include <QMouseEvent>
#include <QPixmap>

namespace {

uint16_t ccPress_y = 0;  // screen y of the fader drag's last press or move
uint16_t ccPress_x = 0;  // screen x of the pan drag's last press or move
uint16_t ccMovement = 0; // position of the knob being dragged (fader or pan)

// Pan positions: 0..40 for the first channel of a pair, 59..99 for the
// second.
constexpr int kSecondPanLeft = KnobTexts::kPanSecondLeft;
constexpr int kSecondPanRight = KnobTexts::kPanSecondRight;
constexpr int kFirstPanRight = KnobTexts::kPanFirstRight;

const char *const kPanCentrePicture = ":Resource/track/PAN.png";
const char *const kPanOffCentrePicture = ":Resource/track/PAN_c.png";

bool validType(kTrackType type)
{
    return uint32_t(type) < uint32_t(kTrackTypeCount);
}

} // namespace

void ChannelControl::resetKnobDrag()
{
    ccPress_y = 0;
    ccPress_x = 0;
    ccMovement = 0;
}

// --- Fader --------------------------------------------------------------------

// Shows ccMovement on the context's knob and display and stores it.
void ChannelControl::applyFader()
{
    fader::setFaderPosition(faderKnobLabel, trackParam[trackType].faderX, ccMovement);
    const QString text = fader::setFaderValue(faderDisplayLabel, ccMovement);
    dm.notifyTrackFader(faderKey(), ccMovement, text);
}

void ChannelControl::faderKnob_Pressed(QMouseEvent *e)
{
    ccPress_y = static_cast<uint16_t>(e->globalY());
    ccMovement = dm.getTrackFaderPosition(faderKey());
}

void ChannelControl::faderKnob_Moved(QMouseEvent *e)
{
    if (!validType(trackType))
        return;
    const uint16_t y = static_cast<uint16_t>(e->globalY());
    fader::calFaderPosition(&ccMovement, ccPress_y, y);
    ccPress_y = y;
    applyFader();
}

void ChannelControl::faderKnob_DoubleClicked()
{
    if (!validType(trackType))
        return;
    ccMovement = fader::kZeroDb;
    applyFader();
}

// --- Pan ----------------------------------------------------------------------

QString ChannelControl::calPanExchangeValue(short pos)
{
    return KnobTexts::panLabel(pos);
}

// Shows ccMovement on the channel's two knobs and two displays, stores it,
// then marks the knobs centred or not.
void ChannelControl::applyPan()
{
    const QString text = calPanExchangeValue(short(ccMovement));
    PanControl::setPanPosition(panKnobLabel, ccMovement, PanControl::kTop);
    PanControl::setPanPosition(panKnobLabelSt, ccMovement, PanControl::kTop);
    PanControl::setPanValue(panDisplayLabel, text);
    PanControl::setPanValue(panDisplayLabelSt, text);
    dm.notifyTrackPan(trackKey, ccMovement, text);
    const bool centred = ccMovement == trackParam[trackType].panCentre;
    const QPixmap picture =
        formPicture(QLatin1String(centred ? kPanCentrePicture : kPanOffCentrePicture));
    for (PanControl *knob : {panKnobLabel, panKnobLabelSt}) {
        if (knob)
            knob->setPixmap(picture);
    }
}

void ChannelControl::panKnob_Pressed(QMouseEvent *e)
{
    ccPress_x = static_cast<uint16_t>(e->globalX());
    ccMovement = dm.getTrackPanPosition(trackKey, trackType);
}

void ChannelControl::panKnob_Moved(QMouseEvent *e)
{
    if (!validType(trackType))
        return;
    const uint16_t x = static_cast<uint16_t>(e->globalX());
    PanControl::calPanPosition(&ccMovement, ccPress_x, x);
    if (trackType == TRACK_TYPE_ODD) {
        if (ccMovement > kFirstPanRight)
            ccMovement = kFirstPanRight;
    } else if (trackType == TRACK_TYPE_EVEN) {
        if (ccMovement > kSecondPanRight)
            ccMovement = kSecondPanRight;
        else if (ccMovement < kSecondPanLeft)
            ccMovement = kSecondPanLeft;
    }
    ccPress_x = x;
    applyPan();
}

void ChannelControl::panKnob_DoubleClicked()
{
    if (!validType(trackType))
        return;
    ccMovement = trackParam[trackType].panCentre;
    applyPan();
}
