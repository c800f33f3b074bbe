#include "dialcontrol.h"

#include "channelcontrol.h"
#include "datamanager.h"
#include "dialcontrol_values.h"
#include "drawcompressor.h"
#include "draweq.h"
#include "drawreverb.h"

#include <QCoreApplication>
#include <QHash>
#include <QMouseEvent>

#include <algorithm>
#include <iterator>
#include <type_traits>

using namespace DialValues;

// Drag state of every DialControl: there is one drag at a time.
static short firstPress_y = 0;          // y of the last handled event of the drag (pixels)
static short iKnobValue = 0;            // position of the dial being dragged or reset
static bool throughDoubleClick = false; // EQ gain dials turn only while armed by their press

enum class DialControl::Family {
    HighGain,
    HighMidGain,
    LowMidGain,
    LowGain,
    HighFreq,
    HighMidFreq,
    LowMidFreq,
    LowFreq,
    HighMidQ,
    LowMidQ,
    CompThreshold,
    CompRatio,
    CompGain,
    CompAttack,
    CompRelease,
    RvbPreDelay,
    RvbTime,
    RvbDiff,
};

namespace {

using Family = DialControl::Family;

constexpr int kKnobSize = 18;     // pixels, width and height
constexpr short kGainZeroDb = 63; // double-click position, middle of the 0 dB range 61..65

const char *const kKnobPictures[kPictureCount] = {
    ":/Resource/track/knob_s/knob-s_700.png",  ":/Resource/track/knob_s/knob-s_730.png",
    ":/Resource/track/knob_s/knob-s_800.png",  ":/Resource/track/knob_s/knob-s_830.png",
    ":/Resource/track/knob_s/knob-s_900.png",  ":/Resource/track/knob_s/knob-s_930.png",
    ":/Resource/track/knob_s/knob-s_1000.png", ":/Resource/track/knob_s/knob-s_1030.png",
    ":/Resource/track/knob_s/knob-s_1100.png", ":/Resource/track/knob_s/knob-s_1130.png",
    ":/Resource/track/knob_s/knob-s_1200.png", ":/Resource/track/knob_s/knob-s_1230.png",
    ":/Resource/track/knob_s/knob-s_1300.png", ":/Resource/track/knob_s/knob-s_1330.png",
    ":/Resource/track/knob_s/knob-s_1400.png", ":/Resource/track/knob_s/knob-s_1430.png",
    ":/Resource/track/knob_s/knob-s_1500.png", ":/Resource/track/knob_s/knob-s_1530.png",
    ":/Resource/track/knob_s/knob-s_1600.png", ":/Resource/track/knob_s/knob-s_1630.png",
    ":/Resource/track/knob_s/knob-s_1700.png",
};

// What a dial shows for a position: the text on its display (a number as
// QLabel::setNum shows it), the number a numeric dial stores beside the
// position, and the step its graph draws.
struct Shown {
    QString text;
    int number;
    int graph;
};

Shown number(int value, int graph = 0)
{
    return {QString::number(value), value, graph};
}

Shown text(const QString &value, int graph)
{
    return {value, 0, graph};
}

// Converters, position to shown value (rules in dialcontrol_values.h).
Shown showEqGain(int p)
{
    return number(eqGainDb(p), eqGainDb(p));
}
Shown showLowFreq(int p)
{
    return text(eqFrequencyText(shelfFrequencyStep(p)), shelfFrequencyStep(p));
}
Shown showHighFreq(int p)
{
    return text(eqFrequencyText(kHighShelfFirstEntry + shelfFrequencyStep(p)),
                shelfFrequencyStep(p));
}
Shown showMidFreq(int p)
{
    return text(eqFrequencyText(midFrequencyStep(p)), midFrequencyStep(p));
}
Shown showQ(int p)
{
    return text(eqQText(eqQStep(p)), eqQStep(p));
}
Shown showThreshold(int p)
{
    return text(compThresholdText(compThresholdStep(p)), compThresholdStep(p));
}
Shown showRatio(int p)
{
    return text(compRatioText(compRatioStep(p)), compRatioStep(p));
}
Shown showCompGain(int p)
{
    return number(compGainDb(p));
}
Shown showAttack(int p)
{
    return number(compAttackMs(p));
}
Shown showRelease(int p)
{
    return number(compReleaseMs(p));
}
Shown showPreDelay(int p)
{
    return number(p, reverbPreDelayGraph(p));
}
Shown showReverbTime(int p)
{
    return text(reverbTimeText(p), reverbTimeGraph(p));
}
Shown showDiffusion(int p)
{
    return number(p);
}

// Table glue: graph statics, store reads and writes, record setters.
template <auto &Static>
void graphValue(int step)
{
    Static = static_cast<std::decay_t<decltype(Static)>>(step);
}

template <auto Read>
quint16 read(const QString &key)
{
    return (dm.*Read)(key);
}

template <auto Notify>
void storeNumber(const QString &key, int position, const Shown &shown)
{
    (dm.*Notify)(key, position, shown.number);
}

template <auto Notify>
void storeText(const QString &key, int position, const Shown &shown)
{
    (dm.*Notify)(key, position, shown.text);
}

template <auto Notify>
void storeReverb(const QString &type, int position, const Shown &)
{
    (dm.*Notify)(position, type);
}

void storeReverbTime(const QString &type, int position, const Shown &shown)
{
    dm.notifyRvbTimePosition(position, shown.text, type);
}

// The dial families.
//   maximum      highest position (the lowest is 0)
//   beyond       position the dial takes for a stored one above maximum (only
//                a damaged settings file holds one): the position in range
//                whose value the unit gets for the stored one, so that the
//                dial shows and copies what the store sends. The top for
//                every family whose conversion saturates there; 0 for the EQ
//                gains, whose conversion sends step 0 (-12 dB) beyond 127.
//   gainReset    EQ gain: a press arms the drag, a double-click disarms it and
//                resets to 0 dB; other families turn on every move after a press
//   picture      picture rule, position to knob picture 0..20 (or none)
//   show         converter, position to text, stored number and graph step
//   graph        graph static written whenever the value is shown; null: none.
//                A copy between keys never writes it: the graphs draw the
//                selected strip, and a copy may be for another one
//   read, store  parameter store; the key is the track key, for the reverb
//                families the reverb type key
//   record       channel record setter (device track number, position); null
//                for the reverb families, which have no channel (no pair
//                fan-out, no record)
struct DialFamily {
    short maximum;
    short beyond;
    bool gainReset;
    int (*picture)(int position);
    Shown (*show)(int position);
    void (*graph)(int step);
    quint16 (*read)(const QString &key);
    void (*store)(const QString &key, int position, const Shown &shown);
    void (*record)(uint8_t trackNumber, uint8_t position);
};

using DM = DataManager;
using CC = ChannelControl;

const DialFamily kFamilies[] = {
    // EQ gain: -12..+12 dB
    {127, 0, true, genericPicture, showEqGain, graphValue<DrawEq::cHighGain>,
     read<&DM::getEqHighGainPosition>, storeNumber<&DM::notifyEqHighGain>, &CC::setEqParamHighGain},
    {127, 0, true, genericPicture, showEqGain, graphValue<DrawEq::cHighMidGain>,
     read<&DM::getEqHighMidGainPosition>, storeNumber<&DM::notifyEqHighMidGain>,
     &CC::setEqParamHighMidGain},
    {127, 0, true, genericPicture, showEqGain, graphValue<DrawEq::cLowMidGain>,
     read<&DM::getEqLowMidGainPosition>, storeNumber<&DM::notifyEqLowMidGain>,
     &CC::setEqParamLowMidGain},
    {127, 0, true, genericPicture, showEqGain, graphValue<DrawEq::cLowGain>,
     read<&DM::getEqLowGainPosition>, storeNumber<&DM::notifyEqLowGain>, &CC::setEqParamLowGain},
    // EQ frequency: shelf steps 0..31, mid steps 0..63
    {127, 127, false, genericPicture, showHighFreq, graphValue<DrawEq::cHighFreq>,
     read<&DM::getEqHighFreqPosition>, storeText<&DM::notifyEqHighFreq>, &CC::setEqParamHighFreq},
    {127, 127, false, genericPicture, showMidFreq, graphValue<DrawEq::cHighMidFreq>,
     read<&DM::getEqHighMidFreqPosition>, storeText<&DM::notifyEqHighMidFreq>,
     &CC::setEqParamHighMidFreq},
    {127, 127, false, genericPicture, showMidFreq, graphValue<DrawEq::cLowMidFreq>,
     read<&DM::getEqLowMidFreqPosition>, storeText<&DM::notifyEqLowMidFreq>,
     &CC::setEqParamLowMidFreq},
    {127, 127, false, genericPicture, showLowFreq, graphValue<DrawEq::cLowFreq>,
     read<&DM::getEqLowFreqPosition>, storeText<&DM::notifyEqLowFreq>, &CC::setEqParamLowFreq},
    // EQ mid-band Q: steps 0..6
    {127, 127, false, eqQPicture, showQ, graphValue<DrawEq::cHighMidQ>,
     read<&DM::getEqHighMidQPosition>, storeText<&DM::notifyEqHighMidQPosition>,
     &CC::setEqParamHighMidQ},
    {127, 127, false, eqQPicture, showQ, graphValue<DrawEq::cLowMidQ>,
     read<&DM::getEqLowMidQPosition>, storeText<&DM::notifyEqLowMidQPosition>,
     &CC::setEqParamLowMidQ},
    // Compressor: threshold -32..0 dB, ratio 1.0:1..inf:1, gain 0..20 dB,
    // attack 2..200 ms, release 10..1000 ms
    {127, 127, false, genericPicture, showThreshold, graphValue<DrawCompressor::cThreshold>,
     read<&DM::getCompThresholdPosition>, storeText<&DM::notifyCompThreshold>,
     &CC::setCompParamThreshold},
    {127, 127, false, compRatioPicture, showRatio, graphValue<DrawCompressor::cRatio>,
     read<&DM::getCompRatioPosition>, storeText<&DM::notifyCompRatio>, &CC::setCompParamRatio},
    {127, 127, false, genericPicture, showCompGain, nullptr, read<&DM::getCompGainPosition>,
     storeNumber<&DM::notifyCompGain>, &CC::setCompParamGain},
    {127, 127, false, genericPicture, showAttack, nullptr, read<&DM::getCompAttackPosition>,
     storeNumber<&DM::notifyCompAttack>, &CC::setCompParamAttack},
    {127, 127, false, genericPicture, showRelease, nullptr, read<&DM::getCompReleasePosition>,
     storeNumber<&DM::notifyCompRelease>, &CC::setCompParamRelease},
    // Reverb, per type: pre-delay 0..250 ms, time 0.1..10.0 s, diffusion 0..100
    {250, 250, false, reverbPreDelayPicture, showPreDelay, graphValue<DrawReverb::cPreDelay>,
     read<&DM::getRvbPreDelayPosition>, storeReverb<&DM::notifyRvbPreDelayPosition>, nullptr},
    {100, 100, false, reverbTimePicture, showReverbTime, graphValue<DrawReverb::cReverbTime>,
     read<&DM::getRvbTimePosition>, storeReverbTime, nullptr},
    {100, 100, false, reverbDiffPicture, showDiffusion, nullptr, read<&DM::getRvbDiffPosition>,
     storeReverb<&DM::notifyRvbDiffPosition>, nullptr},
};
static_assert(std::size(kFamilies) == size_t(Family::RvbDiff) + 1, "one row per dial family");

const DialFamily &familyOf(Family family)
{
    return kFamilies[size_t(family)];
}

// The stored position as the dial takes it: itself within the family's
// range, the family's beyond position above it.
short storedPosition(const DialFamily &family, const QString &key)
{
    const int stored = family.read(key);
    return stored <= family.maximum ? short(stored) : family.beyond;
}

// Converts with a family's converter and, when asked, writes its graph value.
Shown convert(Family family, short position, bool writeGraph)
{
    const DialFamily &f = familyOf(family);
    const Shown shown = f.show(position);
    if (writeGraph && f.graph)
        f.graph(shown.graph);
    return shown;
}

// Sets a value display's text; a missing display is skipped.
void showText(QLabel *display, const QString &text)
{
    if (display)
        display->setText(text);
}

// The gain, mid frequency and Q families that a converter's cache selector names.
constexpr unsigned char kCacheNone = 255;
bool gainOfCache(unsigned char cache, Family *family)
{
    static const Family kGains[] = {Family::LowGain, Family::HighGain, Family::LowMidGain,
                                    Family::HighMidGain};
    if (cache >= std::size(kGains))
        return false;
    *family = kGains[cache];
    return true;
}

bool midOfCache(unsigned char cache, Family lowMid, Family highMid, Family *family)
{
    if (cache != 2 && cache != 3)
        return false;
    *family = cache == 2 ? lowMid : highMid;
    return true;
}

} // namespace

DialControl::DialControl(QWidget *parent) : QLabel(parent)
{
    knobImages = loadKnobPictures(kKnobPictures);
}

DialControl::~DialControl() = default;

void DialControl::mousePressEvent(QMouseEvent *e)
{
    emit dialknob_Pressed(e);
}

void DialControl::mouseDoubleClickEvent(QMouseEvent *)
{
    emit dialknob_DoubleClicked();
}

void DialControl::mouseMoveEvent(QMouseEvent *e)
{
    emit dialknob_Moved(e);
}

QStringList DialControl::fanOutKeys(const QString &key)
{
    const QString first = ChannelControl::exChangeToMonoOdd(key);
    if (first == QLatin1String("NotStereo"))
        return {};
    return {first, ChannelControl::exChangeToMonoEven(key)};
}

// ---- Machinery shared by every family -------------------------------------

void DialControl::resetDragState()
{
    firstPress_y = 0;
    iKnobValue = 0;
    throughDoubleClick = false;
}

void DialControl::pressFamily(Family family, QMouseEvent *e, const QString &key)
{
    const DialFamily &f = familyOf(family);
    if (f.gainReset)
        throughDoubleClick = true;
    firstPress_y = eventY(e);
    iKnobValue = storedPosition(f, key);
}

void DialControl::rotateFamily(Family family, QMouseEvent *e, const QString &key)
{
    const DialFamily &f = familyOf(family);
    if (f.gainReset && !throughDoubleClick)
        return;
    const short y = eventY(e);
    iKnobValue = short(dragStep(iKnobValue, firstPress_y, y, f.maximum));
    // The reference moves also when the step was clamped: travel beyond an
    // end is lost, and the first pixel back already turns the dial.
    firstPress_y = y;
    showFamily(family, iKnobValue);
    storeFamily(family, key, iKnobValue);
}

void DialControl::doubleClickFamily(Family family)
{
    // Disarmed until the next press: the movement with the button still held
    // after the second click must not turn the dial away from 0 dB.
    throughDoubleClick = false;
    iKnobValue = kGainZeroDb;
    showFamily(family, iKnobValue);
    storeFamily(family, ChannelControl::selectedCh, iKnobValue);
}

void DialControl::loadFamily(Family family, const QString &key)
{
    showFamily(family, storedPosition(familyOf(family), key));
}

void DialControl::updateFamily(Family family, const QString &from, const QString &to)
{
    const DialFamily &f = familyOf(family);
    const short position = storedPosition(f, from);
    f.store(to, position, f.show(position));
}

// Picture, text and graph value of a position on knobLabel and dispLabel.
void DialControl::showFamily(Family family, short position)
{
    const DialFamily &f = familyOf(family);
    setPicture(knobLabel, f.picture(position));
    showText(dispLabel, convert(family, position, true).text);
}

// Stores the position under key; for a channel family then copies it to both
// channels of a linked pair (first, then second) and updates the record of
// the channel (a pair's first channel), which sends it while the effect is on.
void DialControl::storeFamily(Family family, const QString &key, short position)
{
    const DialFamily &f = familyOf(family);
    f.store(key, position, f.show(position));
    if (!f.record)
        return;
    for (const QString &channel : fanOutKeys(key))
        updateFamily(family, key, channel);
    f.record(ChannelControl::exChangeToChParam(key), uint8_t(position));
}

void DialControl::setPicture(DialControl *knob, int picture)
{
    showKnobPicture(knob, knobImages, picture, kKnobSize);
}

QVector<QPixmap> DialControl::loadKnobPictures(const char *const *paths)
{
    // One set per table of paths (per class). A copy of a QPixmap shares its
    // data, so every knob of the class holds the same 21 pictures. They are
    // dropped when the application ends: no picture outlives it.
    static QHash<const char *const *, QVector<QPixmap>> loaded;
    QVector<QPixmap> &pictures = loaded[paths];
    if (pictures.isEmpty()) {
        if (loaded.size() == 1)
            qAddPostRoutine([] { loaded.clear(); });
        pictures.reserve(kPictureCount);
        for (int i = 0; i < kPictureCount; ++i)
            pictures.append(QPixmap(QString::fromLatin1(paths[i])));
    }
    return pictures;
}

void DialControl::showKnobPicture(QLabel *knob, const QVector<QPixmap> &pictures, int picture,
                                  int size)
{
    if (!knob)
        return;
    if (picture != kNoPicture && picture < pictures.size())
        knob->setPixmap(pictures.at(picture));
    knob->setFixedSize(size, size);
}

short DialControl::eventY(const QMouseEvent *e)
{
    return short(wholePixel(e->localPos().y()));
}

// ---- Per-family handlers ---------------------------------------------------

void DialControl::pressHighGainKnob(QMouseEvent *e)
{
    pressFamily(Family::HighGain, e, ChannelControl::selectedCh);
}
void DialControl::rotateHighGainKnob(QMouseEvent *e)
{
    rotateFamily(Family::HighGain, e, ChannelControl::selectedCh);
}
void DialControl::doubleClickHighGainKnob()
{
    doubleClickFamily(Family::HighGain);
}
void DialControl::updateEqHighGain(QString from, QString to)
{
    updateFamily(Family::HighGain, from, to);
}
void DialControl::loadEqHighGain(QString key)
{
    loadFamily(Family::HighGain, key);
}
void DialControl::pressHighMidGainKnob(QMouseEvent *e)
{
    pressFamily(Family::HighMidGain, e, ChannelControl::selectedCh);
}
void DialControl::rotateHighMidGainKnob(QMouseEvent *e)
{
    rotateFamily(Family::HighMidGain, e, ChannelControl::selectedCh);
}
void DialControl::doubleClickHighMidGainKnob()
{
    doubleClickFamily(Family::HighMidGain);
}
void DialControl::updateEqHighMidGain(QString from, QString to)
{
    updateFamily(Family::HighMidGain, from, to);
}
void DialControl::loadEqHighMidGain(QString key)
{
    loadFamily(Family::HighMidGain, key);
}
void DialControl::pressLowMidGainKnob(QMouseEvent *e)
{
    pressFamily(Family::LowMidGain, e, ChannelControl::selectedCh);
}
void DialControl::rotateLowMidGainKnob(QMouseEvent *e)
{
    rotateFamily(Family::LowMidGain, e, ChannelControl::selectedCh);
}
void DialControl::doubleClickLowMidGainKnob()
{
    doubleClickFamily(Family::LowMidGain);
}
void DialControl::updateEqLowMidGain(QString from, QString to)
{
    updateFamily(Family::LowMidGain, from, to);
}
void DialControl::loadEqLowMidGain(QString key)
{
    loadFamily(Family::LowMidGain, key);
}
void DialControl::pressLowGainKnob(QMouseEvent *e)
{
    pressFamily(Family::LowGain, e, ChannelControl::selectedCh);
}
void DialControl::rotateLowGainKnob(QMouseEvent *e)
{
    rotateFamily(Family::LowGain, e, ChannelControl::selectedCh);
}
void DialControl::doubleClickLowGainKnob()
{
    doubleClickFamily(Family::LowGain);
}
void DialControl::updateEqLowGain(QString from, QString to)
{
    updateFamily(Family::LowGain, from, to);
}
void DialControl::loadEqLowGain(QString key)
{
    loadFamily(Family::LowGain, key);
}

void DialControl::pressHighFreqKnob(QMouseEvent *e)
{
    pressFamily(Family::HighFreq, e, ChannelControl::selectedCh);
}
void DialControl::rotateHighFreqKnob(QMouseEvent *e)
{
    rotateFamily(Family::HighFreq, e, ChannelControl::selectedCh);
}
void DialControl::updateEqHighFreq(QString from, QString to)
{
    updateFamily(Family::HighFreq, from, to);
}
void DialControl::loadEqHighFreq(QString key)
{
    loadFamily(Family::HighFreq, key);
}
void DialControl::pressHighMidFreqKnob(QMouseEvent *e)
{
    pressFamily(Family::HighMidFreq, e, ChannelControl::selectedCh);
}
void DialControl::rotateHighMidFreqKnob(QMouseEvent *e)
{
    rotateFamily(Family::HighMidFreq, e, ChannelControl::selectedCh);
}
void DialControl::updateEqHighMidFreq(QString from, QString to)
{
    updateFamily(Family::HighMidFreq, from, to);
}
void DialControl::loadEqHighMidFreq(QString key)
{
    loadFamily(Family::HighMidFreq, key);
}
void DialControl::pressLowMidFreqKnob(QMouseEvent *e)
{
    pressFamily(Family::LowMidFreq, e, ChannelControl::selectedCh);
}
void DialControl::rotateLowMidFreqKnob(QMouseEvent *e)
{
    rotateFamily(Family::LowMidFreq, e, ChannelControl::selectedCh);
}
void DialControl::updateEqLowMidFreq(QString from, QString to)
{
    updateFamily(Family::LowMidFreq, from, to);
}
void DialControl::loadEqLowMidFreq(QString key)
{
    loadFamily(Family::LowMidFreq, key);
}
void DialControl::pressLowFreqKnob(QMouseEvent *e)
{
    pressFamily(Family::LowFreq, e, ChannelControl::selectedCh);
}
void DialControl::rotateLowFreqKnob(QMouseEvent *e)
{
    rotateFamily(Family::LowFreq, e, ChannelControl::selectedCh);
}
void DialControl::updateEqLowFreq(QString from, QString to)
{
    updateFamily(Family::LowFreq, from, to);
}
void DialControl::loadEqLowFreq(QString key)
{
    loadFamily(Family::LowFreq, key);
}
void DialControl::pressHighMidQKnob(QMouseEvent *e)
{
    pressFamily(Family::HighMidQ, e, ChannelControl::selectedCh);
}
void DialControl::rotateHighMidQKnob(QMouseEvent *e)
{
    rotateFamily(Family::HighMidQ, e, ChannelControl::selectedCh);
}
void DialControl::updateEqHighMidQ(QString from, QString to)
{
    updateFamily(Family::HighMidQ, from, to);
}
void DialControl::loadEqHighMidQ(QString key)
{
    loadFamily(Family::HighMidQ, key);
}
void DialControl::pressLowMidQKnob(QMouseEvent *e)
{
    pressFamily(Family::LowMidQ, e, ChannelControl::selectedCh);
}
void DialControl::rotateLowMidQKnob(QMouseEvent *e)
{
    rotateFamily(Family::LowMidQ, e, ChannelControl::selectedCh);
}
void DialControl::updateEqLowMidQ(QString from, QString to)
{
    updateFamily(Family::LowMidQ, from, to);
}
void DialControl::loadEqLowMidQ(QString key)
{
    loadFamily(Family::LowMidQ, key);
}

void DialControl::pressCompThresholdKnob(QMouseEvent *e)
{
    pressFamily(Family::CompThreshold, e, ChannelControl::selectedCh);
}
void DialControl::rotateCompThresholdKnob(QMouseEvent *e)
{
    rotateFamily(Family::CompThreshold, e, ChannelControl::selectedCh);
}
void DialControl::updateCompThreshold(QString from, QString to)
{
    updateFamily(Family::CompThreshold, from, to);
}
void DialControl::loadCompThreshold(QString key)
{
    loadFamily(Family::CompThreshold, key);
}
void DialControl::pressCompRatioKnob(QMouseEvent *e)
{
    pressFamily(Family::CompRatio, e, ChannelControl::selectedCh);
}
void DialControl::rotateCompRatioKnob(QMouseEvent *e)
{
    rotateFamily(Family::CompRatio, e, ChannelControl::selectedCh);
}
void DialControl::updateCompRatio(QString from, QString to)
{
    updateFamily(Family::CompRatio, from, to);
}
void DialControl::loadCompRatio(QString key)
{
    loadFamily(Family::CompRatio, key);
}
void DialControl::pressCompGainKnob(QMouseEvent *e)
{
    pressFamily(Family::CompGain, e, ChannelControl::selectedCh);
}
void DialControl::rotateCompGainKnob(QMouseEvent *e)
{
    rotateFamily(Family::CompGain, e, ChannelControl::selectedCh);
}
void DialControl::updateCompGain(QString from, QString to)
{
    updateFamily(Family::CompGain, from, to);
}
void DialControl::loadCompGain(QString key)
{
    loadFamily(Family::CompGain, key);
}
void DialControl::pressCompAttackKnob(QMouseEvent *e)
{
    pressFamily(Family::CompAttack, e, ChannelControl::selectedCh);
}
void DialControl::rotateCompAttackKnob(QMouseEvent *e)
{
    rotateFamily(Family::CompAttack, e, ChannelControl::selectedCh);
}
void DialControl::updateCompAttack(QString from, QString to)
{
    updateFamily(Family::CompAttack, from, to);
}
void DialControl::loadCompAttack(QString key)
{
    loadFamily(Family::CompAttack, key);
}
void DialControl::pressCompReleaseKnob(QMouseEvent *e)
{
    pressFamily(Family::CompRelease, e, ChannelControl::selectedCh);
}
void DialControl::rotateCompReleaseKnob(QMouseEvent *e)
{
    rotateFamily(Family::CompRelease, e, ChannelControl::selectedCh);
}
void DialControl::updateCompRelease(QString from, QString to)
{
    updateFamily(Family::CompRelease, from, to);
}
void DialControl::loadCompRelease(QString key)
{
    loadFamily(Family::CompRelease, key);
}

void DialControl::pressRvbPreDelayKnob(QMouseEvent *e, QString type)
{
    pressFamily(Family::RvbPreDelay, e, type);
}
void DialControl::rotateRvbPreDelayKnob(QMouseEvent *e, QString type)
{
    rotateFamily(Family::RvbPreDelay, e, type);
}
void DialControl::loadRvbPreDelay(QString type)
{
    loadFamily(Family::RvbPreDelay, type);
}
void DialControl::pressRvbTimeKnob(QMouseEvent *e, QString type)
{
    pressFamily(Family::RvbTime, e, type);
}
void DialControl::rotateRvbTimeKnob(QMouseEvent *e, QString type)
{
    rotateFamily(Family::RvbTime, e, type);
}
void DialControl::loadRvbTime(QString type)
{
    loadFamily(Family::RvbTime, type);
}
void DialControl::pressRvbDiffKnob(QMouseEvent *e, QString type)
{
    pressFamily(Family::RvbDiff, e, type);
}
void DialControl::rotateRvbDiffKnob(QMouseEvent *e, QString type)
{
    rotateFamily(Family::RvbDiff, e, type);
}
void DialControl::loadRvbDiff(QString type)
{
    loadFamily(Family::RvbDiff, type);
}

// ---- Low-cut switch --------------------------------------------------------

void DialControl::setLowCutFilterStatus(bool on)
{
    DrawEq::bLowCutFilter = on;
}

// Whether the low cut went on or off, the low shelf restarts at its lowest
// position (-12 dB) for the selected channel.
void DialControl::setLowCutFilterGain()
{
    const DialFamily &low = familyOf(Family::LowGain);
    const Shown lowest = convert(Family::LowGain, 0, true);
    low.store(ChannelControl::selectedCh, 0, lowest);
    loadEqLowGain(ChannelControl::selectedCh);
}

void DialControl::setLowCutFilterFreq()
{
    loadEqLowFreq(ChannelControl::selectedCh);
}

// ---- Named converters, displays and picture selectors ----------------------

void DialControl::calGainEncValue(short *position, short pressY, short y)
{
    *position = short(dragStep(*position, pressY, y, familyOf(Family::HighGain).maximum));
}

void DialControl::calRvbPreDelayEncValue(short *position, short pressY, short y)
{
    *position = short(dragStep(*position, pressY, y, familyOf(Family::RvbPreDelay).maximum));
}

short DialControl::calGainExchangeValue(short position, unsigned char cache)
{
    Family gain = Family::HighGain;
    const bool cached = gainOfCache(cache, &gain);
    return short(convert(gain, position, cached).number);
}

QString DialControl::calLowFreqExchangeValue(short position)
{
    return convert(Family::LowFreq, position, true).text;
}

QString DialControl::calHighFreqExchangeValue(short position)
{
    return convert(Family::HighFreq, position, true).text;
}

QString DialControl::calMidFreqExchangeValue(short position, unsigned char cache)
{
    Family mid = Family::LowMidFreq;
    const bool cached = midOfCache(cache, Family::LowMidFreq, Family::HighMidFreq, &mid);
    return convert(mid, position, cached).text;
}

QString DialControl::calQExchangeValue(short position, unsigned char cache)
{
    Family mid = Family::LowMidQ;
    const bool cached = midOfCache(cache, Family::LowMidQ, Family::HighMidQ, &mid);
    return convert(mid, position, cached).text;
}

QString DialControl::calCompThresholdExchangeValue(short position)
{
    return convert(Family::CompThreshold, position, true).text;
}

QString DialControl::calCompRatioExchangeValue(short position)
{
    return convert(Family::CompRatio, position, true).text;
}

short DialControl::calCompGainExchangeValue(short position)
{
    return short(convert(Family::CompGain, position, false).number);
}

short DialControl::calCompAttackExchangeValue(short position)
{
    return short(convert(Family::CompAttack, position, false).number);
}

short DialControl::calCompReleaseExchangeValue(short position)
{
    return short(convert(Family::CompRelease, position, false).number);
}

QString DialControl::calRvbTimeExchangeValue(short position)
{
    return convert(Family::RvbTime, position, false).text;
}

void DialControl::setGainEncValue(QLabel *display, short position)
{
    showText(display, QString::number(calGainExchangeValue(position, kCacheNone)));
}

void DialControl::setLowFreqEncValue(QLabel *display, short position)
{
    showText(display, calLowFreqExchangeValue(position));
}

void DialControl::setHighFreqEncValue(QLabel *display, short position)
{
    showText(display, calHighFreqExchangeValue(position));
}

void DialControl::setMidFreqEncValue(QLabel *display, short position, unsigned char cache)
{
    showText(display, calMidFreqExchangeValue(position, cache));
}

void DialControl::setQEncValue(QLabel *display, short position, unsigned char cache)
{
    showText(display, calQExchangeValue(position, cache));
}

void DialControl::setCompThresholdEncValue(QLabel *display, short position)
{
    showText(display, calCompThresholdExchangeValue(position));
}

void DialControl::setCompRatioEncValue(QLabel *display, short position)
{
    showText(display, calCompRatioExchangeValue(position));
}

void DialControl::setCompGainEncValue(QLabel *display, short position)
{
    showText(display, QString::number(calCompGainExchangeValue(position)));
}

void DialControl::setCompAttackEncValue(QLabel *display, short position)
{
    showText(display, QString::number(calCompAttackExchangeValue(position)));
}

void DialControl::setCompReleaseEncValue(QLabel *display, short position)
{
    showText(display, QString::number(calCompReleaseExchangeValue(position)));
}

void DialControl::setRvbPreDelayEncValue(QLabel *display, short position)
{
    showText(display, convert(Family::RvbPreDelay, position, true).text);
}

void DialControl::setRvbTimeEncValue(QLabel *display, short position)
{
    showText(display, convert(Family::RvbTime, position, true).text);
}

void DialControl::setRvbDiffEncValue(QLabel *display, short position)
{
    showText(display, QString::number(position));
}

void DialControl::setDialEncImage(DialControl *knob, short position)
{
    setPicture(knob, genericPicture(position));
}

void DialControl::setDialEncImage_Q(DialControl *knob, short position)
{
    setPicture(knob, eqQPicture(position));
}

void DialControl::setDialEncImage_Ratio(DialControl *knob, short position)
{
    setPicture(knob, compRatioPicture(position));
}

void DialControl::setDialEncImage_RvbPreDelay(DialControl *knob, short position)
{
    setPicture(knob, reverbPreDelayPicture(position));
}

void DialControl::setDialEncImage_RvbTime(DialControl *knob, short position)
{
    setPicture(knob, reverbTimePicture(position));
}

void DialControl::setDialEncImage_RvbDiff(DialControl *knob, short position)
{
    setPicture(knob, reverbDiffPicture(position));
}
