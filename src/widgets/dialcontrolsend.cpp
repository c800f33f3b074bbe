#include "dialcontrolsend.h"

#include "channelcontrol.h"
#include "datamanager.h"
#include "dialcontrol.h"
#include "dialcontrol_values.h"

#include <QMouseEvent>

#include <algorithm>

using namespace DialValues;

// Drag state of every DialControlSend: there is one drag at a time.
static short firstPressSend_y = 0;          // y of the last press or move of the drag (pixels)
static short iKnobValueSend = 0;            // level being dragged, 0..127
static bool throughDoubleClickSend = false; // armed by the first press after start

namespace {

constexpr int kKnobSize = 26; // pixels, width and height

const char *const kSendKnobPictures[kPictureCount] = {
    ":/Resource/track/knob_send/knob_L_700.png",  ":/Resource/track/knob_send/knob_L_730.png",
    ":/Resource/track/knob_send/knob_L_800.png",  ":/Resource/track/knob_send/knob_L_830.png",
    ":/Resource/track/knob_send/knob_L_900.png",  ":/Resource/track/knob_send/knob_L_930.png",
    ":/Resource/track/knob_send/knob_L_1000.png", ":/Resource/track/knob_send/knob_L_1030.png",
    ":/Resource/track/knob_send/knob_L_1100.png", ":/Resource/track/knob_send/knob_L_1130.png",
    ":/Resource/track/knob_send/knob_L_1200.png", ":/Resource/track/knob_send/knob_L_1230.png",
    ":/Resource/track/knob_send/knob_L_1300.png", ":/Resource/track/knob_send/knob_L_1330.png",
    ":/Resource/track/knob_send/knob_L_1400.png", ":/Resource/track/knob_send/knob_L_1430.png",
    ":/Resource/track/knob_send/knob_L_1500.png", ":/Resource/track/knob_send/knob_L_1530.png",
    ":/Resource/track/knob_send/knob_L_1600.png", ":/Resource/track/knob_send/knob_L_1630.png",
    ":/Resource/track/knob_send/knob_L_1700.png",
};

// The stored level of a send or of the return ("Return", stored under
// "Master"), kept within 0..127: only a hand-edited settings file holds
// another, and the knob shows its end value.
short storedLevel(const QString &track, const QString &send)
{
    const quint16 level =
        send == QLatin1String(kSendReturn) ? dm.getReturnLevel() : dm.getSendLevel(track, send);
    return short(std::min<int>(level, kSendLevelMax));
}

} // namespace

DialControlSend::DialControlSend(QWidget *parent) : QLabel(parent)
{
    knobImages = DialControl::loadKnobPictures(kSendKnobPictures);
}

DialControlSend::~DialControlSend() = default;

void DialControlSend::resetDragState()
{
    firstPressSend_y = 0;
    iKnobValueSend = 0;
    throughDoubleClickSend = false;
}

void DialControlSend::mousePressEvent(QMouseEvent *e)
{
    emit sendDialKnob_Pressed(e);
}

void DialControlSend::mouseReleaseEvent(QMouseEvent *e)
{
    emit sendDialKnob_Released(e);
}

void DialControlSend::mouseMoveEvent(QMouseEvent *e)
{
    emit sendDialKnob_Moved(e);
}

void DialControlSend::pressSendKnob(QMouseEvent *e, QString track, QString send)
{
    throughDoubleClickSend = true;
    firstPressSend_y = DialControl::eventY(e);
    iKnobValueSend = storedLevel(track, send);
}

void DialControlSend::rotateSendKnob(QMouseEvent *e, QString track, QString send)
{
    if (!throughDoubleClickSend)
        return;
    const short y = DialControl::eventY(e);
    calSendEncValue(&iKnobValueSend, firstPressSend_y, y);
    setSendDialEncImage(knobLabel, iKnobValueSend);
    const QString text = setSendEncValue(dispLabel, iKnobValueSend);
    // The reference moves also when the step was clamped (travel beyond an
    // end is lost) and makes a repeated call with this event add nothing.
    firstPressSend_y = y;
    if (ChannelControl::exChangeToMonoOdd(track) == QLatin1String("NotStereo"))
        dm.notifySendLevel(track, send, iKnobValueSend, text);
}

void DialControlSend::loadSendKnob(QString track, QString send)
{
    const short level = storedLevel(track, send);
    setSendDialEncImage(knobLabel, level);
    setSendEncValue(dispLabel, level);
}

void DialControlSend::updateSendKnob(QString from, QString to)
{
    for (const SendRow &row : kSends) {
        const QString key = QString::fromLatin1(row.send);
        dm.notifySendLevel(to, key, dm.getSendLevel(from, key), dm.getSendValue(from, key));
    }
}

void DialControlSend::setSendDialEncImage(DialControlSend *knob, short level)
{
    DialControl::showKnobPicture(knob, knobImages, sendPicture(level), kKnobSize);
}

QString DialControlSend::setSendEncValue(QLabel *display, short level)
{
    const QString text = sendLevelText(level);
    if (display)
        display->setText(text);
    return text;
}

void DialControlSend::calSendEncValue(short *level, short pressY, short y)
{
    *level = short(dragStep(*level, pressY, y, kSendLevelMax));
}
