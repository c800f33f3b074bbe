// ChannelControl: construction, track keys, selection and the plain strip
// switches. The knob handlers and the EQ/compressor records live in their own
// files (channelcontrol_knobs.cpp, channelcontrol_records.cpp).
#include "channelcontrol.h"

#include "datamanager.h"
#include "formpicture.h"

#include <QPixmap>
#include <QPushButton>

namespace {

// Builds one name per row of kChannelTable, so that an index into trackName is also a row of that
// table and of trackNum.
std::array<QString, kTrackKeyCount> makeTrackNames()
{
    std::array<QString, kTrackKeyCount> names;
    for (int i = 0; i < kTrackKeyCount; ++i)
        names[size_t(i)] = QString::fromLatin1(kChannelTable[i].key);
    return names;
}

} // namespace

const std::array<QString, kTrackKeyCount> trackName = makeTrackNames();

namespace {
const QString kNone = QStringLiteral("none"); // the selection while nothing is selected
} // namespace

// kNone is defined above this line in the same file, so it is already built when selectedCh copies
// it during static initialisation; moving it below would leave selectedCh empty.
QString ChannelControl::selectedCh = kNone;

void ChannelControl::resetClassState()
{
    selectedCh = kNone;
    resetRecords();
    resetKnobDrag();
}

// Linear search of rows first..last, with first raised to 0 and last capped below kTrackKeyCount;
// returns the first matching row, or -1 when nothing matches or the range is empty.
int findTrackKey(const QString &key, int first, int last)
{
    for (int i = qMax(first, 0); i <= last && i < kTrackKeyCount; ++i) {
        if (trackName[i] == key)
            return i;
    }
    return -1;
}

namespace {

const QString kNotStereo = QStringLiteral("NotStereo");

// The two kinds of selection, indexed by "is a linked strip": the strip
// pictures and whether selecting shows the compressor at once (only a single
// channel's selection repaints it).
struct SelectionKind {
    const char *selectedPicture;
    const char *clearedPicture;
    bool repaintsCompressor;
};
const SelectionKind kSelection[2] = {
    {":Resource/track/Tova_track_s.png", ":Resource/track/Tova_track.png", true},
    {":Resource/track/Tova_LINK_s.png", ":Resource/track/Tova_LINK.png", false},
};

} // namespace

ChannelControl::ChannelControl(QWidget *parent) : QLabel(parent) {}

ChannelControl::~ChannelControl() = default;

QString ChannelControl::switchKey() const
{
    return trackType == TRACK_TYPE_STEREO ? stTrackKey : trackKey;
}

QString ChannelControl::faderKey() const
{
    return (trackType == TRACK_TYPE_STEREO || trackType == TRACK_TYPE_MASTER) ? stTrackKey
                                                                              : trackKey;
}

// --- Track keys -------------------------------------------------------------

void ChannelControl::exchangeChannel(const QString &key, uint8_t &channel)
{
    const int i = findTrackKey(key);
    // A pair key's row maps through trackNum to its first channel's index; any key not in the
    // table gives NO_TRACK_NUM.
    channel = i < 0 ? NO_TRACK_NUM : trackNum[i];
}

uint8_t ChannelControl::exChangeToChParam(const QString &key)
{
    const int i = findTrackKey(key);
    // The +1 turns a channel index 0..19 into a device track number 1..20; "Master" and "Reverb"
    // are tested only after the table search fails.
    if (i >= 0)
        return uint8_t(trackNum[i] + 1);
    if (key == QLatin1String(kChannelTable[kMasterRow].key))
        return 21;
    if (key == QLatin1String("Reverb"))
        return 22;
    return NO_TRACK_NUM;
}

QString ChannelControl::exChangeToMonoOdd(const QString &key)
{
    // Starting the search at kChannelCount skips the single-channel rows, so only pair keys match.
    // For example, a pair whose trackNum is 4 gives trackName[4] here and trackName[5] in
    // exChangeToMonoEven.
    const int i = findTrackKey(key, kChannelCount);
    return i < 0 ? kNotStereo : trackName[trackNum[i]];
}

QString ChannelControl::exChangeToMonoEven(const QString &key)
{
    const int i = findTrackKey(key, kChannelCount);
    return i < 0 ? kNotStereo : trackName[trackNum[i] + 1];
}

// --- Selection --------------------------------------------------------------

void ChannelControl::clicked_channel(bool selected)
{
    if (selected)
        setSelectedChannel();
    else
        clearSelectedChannel();
    // The data manager is told only after the strip pictures and selectedCh have changed.
    dm.notifyTrackSelect(trackKey, selected);
}

void ChannelControl::clicked_channel_st(bool selected)
{
    if (selected)
        setSelectedChannel_st();
    else
        clearSelectedChannel_st();
    dm.notifyTrackSelect(stTrackKey, selected);
}

void ChannelControl::setSelectedChannel()
{
    select(trackKey, false);
}

void ChannelControl::setSelectedChannel_st()
{
    select(stTrackKey, true);
}

void ChannelControl::clearSelectedChannel()
{
    clear(false);
}

void ChannelControl::clearSelectedChannel_st()
{
    clear(true);
}

void ChannelControl::initSelectedChannel()
{
    // Clears using the kind of the selection now shown, so the matching unselected picture is
    // restored.
    clear(selectionIsSt);
}

void ChannelControl::select(const QString &key, bool linked)
{
    // linked indexes kSelection: false is the single-channel row and true is the pair row.
    const SelectionKind &kind = kSelection[linked];
    // The previous selection is undone by its own kind; the caller filled the
    // previous-selection members for it.
    clear(selectionIsSt);
    // Written after clear(), which sets selectedCh to "none".
    selectedCh = key;
    if (stripLabel)
        stripLabel->setPixmap(formPicture(QLatin1String(kind.selectedPicture)));
    emit signal_setLowCutFilterEnable();
    if (kind.repaintsCompressor)
        emit signal_doCompressorRepaint();
    // Written last, so that the next select() or initSelectedChannel() clears with this
    // selection's kind.
    selectionIsSt = linked;
}

void ChannelControl::clear(bool linked)
{
    const SelectionKind &kind = kSelection[linked];
    selectedCh = kNone;
    emit signal_setLowCutFilterDisable();
    // With no previous strip there is nothing to restore, and the previous button is left as it
    // is.
    if (prevStripLabel) {
        prevStripLabel->setPixmap(formPicture(QLatin1String(kind.clearedPicture)));
        if (prevSelectButton)
            prevSelectButton->setChecked(false);
    }
}

// --- Plain strip switches ---------------------------------------------------

void ChannelControl::clicked_phase(bool on)
{
    dm.notifyTrackPhase(trackKey, on);
    // A phase switch is reported under both context keys.
    dm.notifyTrackPhase(stTrackKey, on);
}

void ChannelControl::clicked_solo(bool on)
{
    dm.notifyTrackSolo(trackKey, on);
}

void ChannelControl::clicked_solo_DM(bool on)
{
    dm.notifyTrackSolo_DM(trackKey, on);
}

void ChannelControl::clicked_mute(bool on)
{
    // A master strip reports its mute under stTrackKey, which is its own key.
    dm.notifyTrackMute(trackType == TRACK_TYPE_MASTER ? stTrackKey : trackKey, on);
}

void ChannelControl::clicked_mute_DM(bool on)
{
    dm.notifyTrackMute_DM(trackKey, on);
}
