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

namespace {

// Rows of the dial family table: the 15 EQ and compressor dials at their
// kind's index (eqcompknobs.h), then the three reverb dials.
enum FamilyRow : int {
    kRvbPreDelay = kEqCompKnobCount,
    kRvbTime,
    kRvbDiff,
    kFamilyCount,
};

int rowOf(EqCompKnob knob)
{
    return int(knob);
}
bool isEditorKnob(int family)
{
    return family < kEqCompKnobCount;
}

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
// QLabel::setNum shows it), the number a numeric dial shows, what the store
// keeps beside the position (the number of a numeric dial, else the text),
// and the step its graph draws.
struct Shown {
    QString text;
    int number;
    QVariant stored;
    int graph;
};

Shown number(int value, int graph = 0)
{
    return {QString::number(value), value, value, graph};
}

Shown text(const QString &value, int graph)
{
    return {value, 0, value, graph};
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

// Table glue: graph statics, the reverb dials' store reads and writes.
template <auto &Static>
void graphValue(int step)
{
    Static = static_cast<std::decay_t<decltype(Static)>>(step);
}

template <auto Read>
quint16 read(const QString &type)
{
    return (dm.*Read)(type);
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

// The dial families, one row each (FamilyRow).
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
//   show         converter, position to text, stored value and graph step
//   graph        graph static written whenever the value is shown; null: none.
//                A copy between keys never writes it: the graphs draw the
//                selected strip, and a copy may be for another one
//   read, store  reverb dials only: the parameter store by reverb type key.
//                The EQ and compressor dials store by their kind under the
//                track key and set their channel record's field
//                (eqcompknobs.h), copied to both channels of a linked pair
struct DialFamily {
    short maximum;
    short beyond;
    bool gainReset;
    int (*picture)(int position);
    Shown (*show)(int position);
    void (*graph)(int step);
    quint16 (*read)(const QString &type);
    void (*store)(const QString &type, int position, const Shown &shown);
};

using DM = DataManager;

const DialFamily kFamilies[kFamilyCount] = {
    // Compressor: threshold -32..0 dB, ratio 1.0:1..inf:1, gain 0..20 dB,
    // attack 2..200 ms, release 10..1000 ms
    {127, 127, false, genericPicture, showThreshold, graphValue<DrawCompressor::cThreshold>,
     nullptr, nullptr},
    {127, 127, false, compRatioPicture, showRatio, graphValue<DrawCompressor::cRatio>, nullptr,
     nullptr},
    {127, 127, false, genericPicture, showCompGain, nullptr, nullptr, nullptr},
    {127, 127, false, genericPicture, showAttack, nullptr, nullptr, nullptr},
    {127, 127, false, genericPicture, showRelease, nullptr, nullptr, nullptr},
    // EQ gain: -12..+12 dB
    {127, 0, true, genericPicture, showEqGain, graphValue<DrawEq::cHighGain>, nullptr, nullptr},
    {127, 0, true, genericPicture, showEqGain, graphValue<DrawEq::cHighMidGain>, nullptr, nullptr},
    {127, 0, true, genericPicture, showEqGain, graphValue<DrawEq::cLowMidGain>, nullptr, nullptr},
    {127, 0, true, genericPicture, showEqGain, graphValue<DrawEq::cLowGain>, nullptr, nullptr},
    // EQ frequency: shelf steps 0..31, mid steps 0..63
    {127, 127, false, genericPicture, showHighFreq, graphValue<DrawEq::cHighFreq>, nullptr,
     nullptr},
    {127, 127, false, genericPicture, showMidFreq, graphValue<DrawEq::cHighMidFreq>, nullptr,
     nullptr},
    {127, 127, false, genericPicture, showMidFreq, graphValue<DrawEq::cLowMidFreq>, nullptr,
     nullptr},
    {127, 127, false, genericPicture, showLowFreq, graphValue<DrawEq::cLowFreq>, nullptr, nullptr},
    // EQ mid-band Q: steps 0..6
    {127, 127, false, eqQPicture, showQ, graphValue<DrawEq::cHighMidQ>, nullptr, nullptr},
    {127, 127, false, eqQPicture, showQ, graphValue<DrawEq::cLowMidQ>, nullptr, nullptr},
    // Reverb, per type: pre-delay 0..250 ms, time 0.1..10.0 s, diffusion 0..100
    {250, 250, false, reverbPreDelayPicture, showPreDelay, graphValue<DrawReverb::cPreDelay>,
     read<&DM::getRvbPreDelayPosition>, storeReverb<&DM::notifyRvbPreDelayPosition>},
    {100, 100, false, reverbTimePicture, showReverbTime, graphValue<DrawReverb::cReverbTime>,
     read<&DM::getRvbTimePosition>, storeReverbTime},
    {100, 100, false, reverbDiffPicture, showDiffusion, nullptr, read<&DM::getRvbDiffPosition>,
     storeReverb<&DM::notifyRvbDiffPosition>},
};
static_assert(kEqCompKnobMaxPosition == 127, "the EQ and compressor rows' maximum");

const DialFamily &familyOf(int family)
{
    return kFamilies[family];
}

// The stored position of a family under key (a track key, or the reverb
// type key).
quint16 readStored(int family, const QString &key)
{
    if (isEditorKnob(family))
        return dm.getEqCompKnobPosition(key, EqCompKnob(family));
    return familyOf(family).read(key);
}

// The stored position as the dial takes it: itself within the family's
// range, the family's beyond position above it.
short storedPosition(int family, const QString &key)
{
    const int stored = readStored(family, key);
    return stored <= familyOf(family).maximum ? short(stored) : familyOf(family).beyond;
}

// Stores position and shown value under key.
void storeShown(int family, const QString &key, int position)
{
    const Shown shown = familyOf(family).show(position);
    if (isEditorKnob(family))
        dm.notifyEqCompKnob(key, EqCompKnob(family), position, shown.stored);
    else
        familyOf(family).store(key, position, shown);
}

// Converts with a family's converter and, when asked, writes its graph value.
Shown convert(int family, short position, bool writeGraph)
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
bool gainOfCache(unsigned char cache, EqCompKnob *knob)
{
    static const EqCompKnob kGains[] = {EqCompKnob::LowGain, EqCompKnob::HighGain,
                                        EqCompKnob::LowMidGain, EqCompKnob::HighMidGain};
    if (cache >= std::size(kGains))
        return false;
    *knob = kGains[cache];
    return true;
}

bool midOfCache(unsigned char cache, EqCompKnob lowMid, EqCompKnob highMid, EqCompKnob *knob)
{
    if (cache != 2 && cache != 3)
        return false;
    *knob = cache == 2 ? lowMid : highMid;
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

void DialControl::pressFamily(int family, QMouseEvent *e, const QString &key)
{
    if (familyOf(family).gainReset)
        throughDoubleClick = true;
    firstPress_y = eventY(e);
    iKnobValue = storedPosition(family, key);
}

void DialControl::rotateFamily(int family, QMouseEvent *e, const QString &key)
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

void DialControl::doubleClickFamily(int family)
{
    // Disarmed until the next press: the movement with the button still held
    // after the second click must not turn the dial away from 0 dB.
    throughDoubleClick = false;
    iKnobValue = kGainZeroDb;
    showFamily(family, iKnobValue);
    storeFamily(family, ChannelControl::selectedCh, iKnobValue);
}

void DialControl::loadFamily(int family, const QString &key)
{
    showFamily(family, storedPosition(family, key));
}

void DialControl::updateFamily(int family, const QString &from, const QString &to)
{
    storeShown(family, to, storedPosition(family, from));
}

// Picture, text and graph value of a position on knobLabel and dispLabel.
void DialControl::showFamily(int family, short position)
{
    setPicture(knobLabel, familyOf(family).picture(position));
    showText(dispLabel, convert(family, position, true).text);
}

// Stores the position under key; for an EQ or compressor dial then copies it
// to both channels of a linked pair (first, then second) and updates the
// record of the channel (a pair's first channel), which sends it while the
// effect is on.
void DialControl::storeFamily(int family, const QString &key, short position)
{
    storeShown(family, key, position);
    if (!isEditorKnob(family))
        return;
    for (const QString &channel : fanOutKeys(key))
        updateFamily(family, key, channel);
    ChannelControl::setEqCompKnob(ChannelControl::exChangeToChParam(key), EqCompKnob(family),
                                  uint8_t(position));
}

// ---- By kind ---------------------------------------------------------------

void DialControl::pressKnob(EqCompKnob knob, QMouseEvent *e)
{
    pressFamily(rowOf(knob), e, ChannelControl::selectedCh);
}

void DialControl::rotateKnob(EqCompKnob knob, QMouseEvent *e)
{
    rotateFamily(rowOf(knob), e, ChannelControl::selectedCh);
}

void DialControl::doubleClickKnob(EqCompKnob knob)
{
    if (resetsOnDoubleClick(knob))
        doubleClickFamily(rowOf(knob));
}

void DialControl::loadKnob(EqCompKnob knob, QString key)
{
    loadFamily(rowOf(knob), key);
}

void DialControl::updateKnob(EqCompKnob knob, QString from, QString to)
{
    updateFamily(rowOf(knob), from, to);
}

bool DialControl::resetsOnDoubleClick(EqCompKnob knob)
{
    return familyOf(rowOf(knob)).gainReset;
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
    pressKnob(EqCompKnob::HighGain, e);
}
void DialControl::rotateHighGainKnob(QMouseEvent *e)
{
    rotateKnob(EqCompKnob::HighGain, e);
}
void DialControl::doubleClickHighGainKnob()
{
    doubleClickKnob(EqCompKnob::HighGain);
}
void DialControl::updateEqHighGain(QString from, QString to)
{
    updateKnob(EqCompKnob::HighGain, from, to);
}
void DialControl::loadEqHighGain(QString key)
{
    loadKnob(EqCompKnob::HighGain, key);
}
void DialControl::pressHighMidGainKnob(QMouseEvent *e)
{
    pressKnob(EqCompKnob::HighMidGain, e);
}
void DialControl::rotateHighMidGainKnob(QMouseEvent *e)
{
    rotateKnob(EqCompKnob::HighMidGain, e);
}
void DialControl::doubleClickHighMidGainKnob()
{
    doubleClickKnob(EqCompKnob::HighMidGain);
}
void DialControl::updateEqHighMidGain(QString from, QString to)
{
    updateKnob(EqCompKnob::HighMidGain, from, to);
}
void DialControl::loadEqHighMidGain(QString key)
{
    loadKnob(EqCompKnob::HighMidGain, key);
}
void DialControl::pressLowMidGainKnob(QMouseEvent *e)
{
    pressKnob(EqCompKnob::LowMidGain, e);
}
void DialControl::rotateLowMidGainKnob(QMouseEvent *e)
{
    rotateKnob(EqCompKnob::LowMidGain, e);
}
void DialControl::doubleClickLowMidGainKnob()
{
    doubleClickKnob(EqCompKnob::LowMidGain);
}
void DialControl::updateEqLowMidGain(QString from, QString to)
{
    updateKnob(EqCompKnob::LowMidGain, from, to);
}
void DialControl::loadEqLowMidGain(QString key)
{
    loadKnob(EqCompKnob::LowMidGain, key);
}
void DialControl::pressLowGainKnob(QMouseEvent *e)
{
    pressKnob(EqCompKnob::LowGain, e);
}
void DialControl::rotateLowGainKnob(QMouseEvent *e)
{
    rotateKnob(EqCompKnob::LowGain, e);
}
void DialControl::doubleClickLowGainKnob()
{
    doubleClickKnob(EqCompKnob::LowGain);
}
void DialControl::updateEqLowGain(QString from, QString to)
{
    updateKnob(EqCompKnob::LowGain, from, to);
}
void DialControl::loadEqLowGain(QString key)
{
    loadKnob(EqCompKnob::LowGain, key);
}

void DialControl::pressHighFreqKnob(QMouseEvent *e)
{
    pressKnob(EqCompKnob::HighFreq, e);
}
void DialControl::rotateHighFreqKnob(QMouseEvent *e)
{
    rotateKnob(EqCompKnob::HighFreq, e);
}
void DialControl::updateEqHighFreq(QString from, QString to)
{
    updateKnob(EqCompKnob::HighFreq, from, to);
}
void DialControl::loadEqHighFreq(QString key)
{
    loadKnob(EqCompKnob::HighFreq, key);
}
void DialControl::pressHighMidFreqKnob(QMouseEvent *e)
{
    pressKnob(EqCompKnob::HighMidFreq, e);
}
void DialControl::rotateHighMidFreqKnob(QMouseEvent *e)
{
    rotateKnob(EqCompKnob::HighMidFreq, e);
}
void DialControl::updateEqHighMidFreq(QString from, QString to)
{
    updateKnob(EqCompKnob::HighMidFreq, from, to);
}
void DialControl::loadEqHighMidFreq(QString key)
{
    loadKnob(EqCompKnob::HighMidFreq, key);
}
void DialControl::pressLowMidFreqKnob(QMouseEvent *e)
{
    pressKnob(EqCompKnob::LowMidFreq, e);
}
void DialControl::rotateLowMidFreqKnob(QMouseEvent *e)
{
    rotateKnob(EqCompKnob::LowMidFreq, e);
}
void DialControl::updateEqLowMidFreq(QString from, QString to)
{
    updateKnob(EqCompKnob::LowMidFreq, from, to);
}
void DialControl::loadEqLowMidFreq(QString key)
{
    loadKnob(EqCompKnob::LowMidFreq, key);
}
void DialControl::pressLowFreqKnob(QMouseEvent *e)
{
    pressKnob(EqCompKnob::LowFreq, e);
}
void DialControl::rotateLowFreqKnob(QMouseEvent *e)
{
    rotateKnob(EqCompKnob::LowFreq, e);
}
void DialControl::updateEqLowFreq(QString from, QString to)
{
    updateKnob(EqCompKnob::LowFreq, from, to);
}
void DialControl::loadEqLowFreq(QString key)
{
    loadKnob(EqCompKnob::LowFreq, key);
}
void DialControl::pressHighMidQKnob(QMouseEvent *e)
{
    pressKnob(EqCompKnob::HighMidQ, e);
}
void DialControl::rotateHighMidQKnob(QMouseEvent *e)
{
    rotateKnob(EqCompKnob::HighMidQ, e);
}
void DialControl::updateEqHighMidQ(QString from, QString to)
{
    updateKnob(EqCompKnob::HighMidQ, from, to);
}
void DialControl::loadEqHighMidQ(QString key)
{
    loadKnob(EqCompKnob::HighMidQ, key);
}
void DialControl::pressLowMidQKnob(QMouseEvent *e)
{
    pressKnob(EqCompKnob::LowMidQ, e);
}
void DialControl::rotateLowMidQKnob(QMouseEvent *e)
{
    rotateKnob(EqCompKnob::LowMidQ, e);
}
void DialControl::updateEqLowMidQ(QString from, QString to)
{
    updateKnob(EqCompKnob::LowMidQ, from, to);
}
void DialControl::loadEqLowMidQ(QString key)
{
    loadKnob(EqCompKnob::LowMidQ, key);
}

void DialControl::pressCompThresholdKnob(QMouseEvent *e)
{
    pressKnob(EqCompKnob::Threshold, e);
}
void DialControl::rotateCompThresholdKnob(QMouseEvent *e)
{
    rotateKnob(EqCompKnob::Threshold, e);
}
void DialControl::updateCompThreshold(QString from, QString to)
{
    updateKnob(EqCompKnob::Threshold, from, to);
}
void DialControl::loadCompThreshold(QString key)
{
    loadKnob(EqCompKnob::Threshold, key);
}
void DialControl::pressCompRatioKnob(QMouseEvent *e)
{
    pressKnob(EqCompKnob::Ratio, e);
}
void DialControl::rotateCompRatioKnob(QMouseEvent *e)
{
    rotateKnob(EqCompKnob::Ratio, e);
}
void DialControl::updateCompRatio(QString from, QString to)
{
    updateKnob(EqCompKnob::Ratio, from, to);
}
void DialControl::loadCompRatio(QString key)
{
    loadKnob(EqCompKnob::Ratio, key);
}
void DialControl::pressCompGainKnob(QMouseEvent *e)
{
    pressKnob(EqCompKnob::Gain, e);
}
void DialControl::rotateCompGainKnob(QMouseEvent *e)
{
    rotateKnob(EqCompKnob::Gain, e);
}
void DialControl::updateCompGain(QString from, QString to)
{
    updateKnob(EqCompKnob::Gain, from, to);
}
void DialControl::loadCompGain(QString key)
{
    loadKnob(EqCompKnob::Gain, key);
}
void DialControl::pressCompAttackKnob(QMouseEvent *e)
{
    pressKnob(EqCompKnob::Attack, e);
}
void DialControl::rotateCompAttackKnob(QMouseEvent *e)
{
    rotateKnob(EqCompKnob::Attack, e);
}
void DialControl::updateCompAttack(QString from, QString to)
{
    updateKnob(EqCompKnob::Attack, from, to);
}
void DialControl::loadCompAttack(QString key)
{
    loadKnob(EqCompKnob::Attack, key);
}
void DialControl::pressCompReleaseKnob(QMouseEvent *e)
{
    pressKnob(EqCompKnob::Release, e);
}
void DialControl::rotateCompReleaseKnob(QMouseEvent *e)
{
    rotateKnob(EqCompKnob::Release, e);
}
void DialControl::updateCompRelease(QString from, QString to)
{
    updateKnob(EqCompKnob::Release, from, to);
}
void DialControl::loadCompRelease(QString key)
{
    loadKnob(EqCompKnob::Release, key);
}

void DialControl::pressRvbPreDelayKnob(QMouseEvent *e, QString type)
{
    pressFamily(kRvbPreDelay, e, type);
}
void DialControl::rotateRvbPreDelayKnob(QMouseEvent *e, QString type)
{
    rotateFamily(kRvbPreDelay, e, type);
}
void DialControl::loadRvbPreDelay(QString type)
{
    loadFamily(kRvbPreDelay, type);
}
void DialControl::pressRvbTimeKnob(QMouseEvent *e, QString type)
{
    pressFamily(kRvbTime, e, type);
}
void DialControl::rotateRvbTimeKnob(QMouseEvent *e, QString type)
{
    rotateFamily(kRvbTime, e, type);
}
void DialControl::loadRvbTime(QString type)
{
    loadFamily(kRvbTime, type);
}
void DialControl::pressRvbDiffKnob(QMouseEvent *e, QString type)
{
    pressFamily(kRvbDiff, e, type);
}
void DialControl::rotateRvbDiffKnob(QMouseEvent *e, QString type)
{
    rotateFamily(kRvbDiff, e, type);
}
void DialControl::loadRvbDiff(QString type)
{
    loadFamily(kRvbDiff, type);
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
    const int low = rowOf(EqCompKnob::LowGain);
    convert(low, 0, true);
    storeShown(low, ChannelControl::selectedCh, 0);
    loadEqLowGain(ChannelControl::selectedCh);
}

void DialControl::setLowCutFilterFreq()
{
    loadEqLowFreq(ChannelControl::selectedCh);
}

// ---- Named converters, displays and picture selectors ----------------------

void DialControl::calGainEncValue(short *position, short pressY, short y)
{
    *position =
        short(dragStep(*position, pressY, y, familyOf(rowOf(EqCompKnob::HighGain)).maximum));
}

void DialControl::calRvbPreDelayEncValue(short *position, short pressY, short y)
{
    *position = short(dragStep(*position, pressY, y, familyOf(kRvbPreDelay).maximum));
}

short DialControl::calGainExchangeValue(short position, unsigned char cache)
{
    EqCompKnob gain = EqCompKnob::HighGain;
    const bool cached = gainOfCache(cache, &gain);
    return short(convert(rowOf(gain), position, cached).number);
}

QString DialControl::calLowFreqExchangeValue(short position)
{
    return convert(rowOf(EqCompKnob::LowFreq), position, true).text;
}

QString DialControl::calHighFreqExchangeValue(short position)
{
    return convert(rowOf(EqCompKnob::HighFreq), position, true).text;
}

QString DialControl::calMidFreqExchangeValue(short position, unsigned char cache)
{
    EqCompKnob mid = EqCompKnob::LowMidFreq;
    const bool cached = midOfCache(cache, EqCompKnob::LowMidFreq, EqCompKnob::HighMidFreq, &mid);
    return convert(rowOf(mid), position, cached).text;
}

QString DialControl::calQExchangeValue(short position, unsigned char cache)
{
    EqCompKnob mid = EqCompKnob::LowMidQ;
    const bool cached = midOfCache(cache, EqCompKnob::LowMidQ, EqCompKnob::HighMidQ, &mid);
    return convert(rowOf(mid), position, cached).text;
}

QString DialControl::calCompThresholdExchangeValue(short position)
{
    return convert(rowOf(EqCompKnob::Threshold), position, true).text;
}

QString DialControl::calCompRatioExchangeValue(short position)
{
    return convert(rowOf(EqCompKnob::Ratio), position, true).text;
}

short DialControl::calCompGainExchangeValue(short position)
{
    return short(convert(rowOf(EqCompKnob::Gain), position, false).number);
}

short DialControl::calCompAttackExchangeValue(short position)
{
    return short(convert(rowOf(EqCompKnob::Attack), position, false).number);
}

short DialControl::calCompReleaseExchangeValue(short position)
{
    return short(convert(rowOf(EqCompKnob::Release), position, false).number);
}

QString DialControl::calRvbTimeExchangeValue(short position)
{
    return convert(kRvbTime, position, false).text;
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
    showText(display, convert(kRvbPreDelay, position, true).text);
}

void DialControl::setRvbTimeEncValue(QLabel *display, short position)
{
    showText(display, convert(kRvbTime, position, true).text);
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
