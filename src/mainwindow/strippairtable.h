// The mixer page's ten channel pairs as the strip handlers, the link and send
// point handlers and the view load see them: a view of the channel table
// (channeltable.h) with, once the form is built, every strip widget of a pair
// as a typed pointer, found by the names of stripwidgetnames.h.
//
// Strips of a pair are indexed by kTrackType: TRACK_TYPE_ODD (first channel,
// mono page), TRACK_TYPE_EVEN (second channel, mono page), TRACK_TYPE_STEREO
// (the linked strip, stereo page). The phase buttons and pan knobs are per
// channel on both pages, so they sit in PairChannel, indexed by StripView.
// GUI thread only; the pointers belong to the form.
#pragma once

#include "channeltable.h"
#include "kxconstants.h"
#include "tracktable.h"

#include <QString>
#include <QStringList>

#include <array>

class ChannelControl;
class DialControlSend;
class PanControl;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QStackedWidget;
class QWidget;
class fader;

constexpr int kPairStrips = 3;   // odd channel, even channel, linked strip
constexpr int kPairChannels = 2; // odd channel, even channel

// Page of a pair's stack; also which of a channel's two phase buttons or pan
// knobs is meant.
enum StripView : int {
    kMonoView = 0,   // page 0 "mono<p>": the two single-channel strips
    kLinkedView = 1, // page 1 "stereo<p>": the linked strip
};

// One of a pair's three strips.
struct PairStrip {
    QString key;                          // track key: "Track1", "Spdif2", "Adat3_4", ..
    QPushButton *select = nullptr;        // pB_Analog<c>, pB_SPDIF1, pB_Adat3, ..
    ChannelControl *background = nullptr; // mono<c> or st<p>
    QPushButton *eq = nullptr;            // pB_EQ<x>
    QPushButton *comp = nullptr;          // pB_Comp<x>
    QPushButton *solo = nullptr;          // pB_Solo<x>
    QPushButton *mute = nullptr;          // pB_Mute<x>
    fader *faderKnob = nullptr;           // label_faderKnob<x>
    QLabel *faderDisplay = nullptr;       // label_faderDisplay<x>
    // Aux sends 1..4 at 0..3: label_Send<s>Knob<x>, label_Send<s>Display<x>,
    // pB_Pre<s>_<x>, pB_Post<s>_<x>.
    std::array<DialControlSend *, kSendCount> sendKnob{};
    std::array<QLabel *, kSendCount> sendDisplay{};
    std::array<QPushButton *, kSendCount> pre{};
    std::array<QPushButton *, kSendCount> post{};
};

// One channel of a pair with its controls on both pages.
struct PairChannel {
    kMuteTrack index = MUTE_TRACK1; // channel index: record row, device track - 1
    // Settings group that receives the channel's phase a second time (written
    // only): "Track1_2_L", "Track11_SP2_R", "Adat3_4_L", ..
    QString phaseKey;
    // By StripView: pB_Phase<c> and pB_Phase<p>_L (odd) or _R (even);
    // label_panKnob<c> and label_panKnob<p>_L or _R with their displays;
    // the level bars label_LevelMeter<c>, <p>_L or _R, with their peak lamps.
    std::array<QPushButton *, 2> phase{};
    std::array<PanControl *, 2> panKnob{};
    std::array<QLabel *, 2> panDisplay{};
    std::array<QLabel *, 2> levelBar{};
    std::array<QLabel *, 2> peakLamp{};
    QLineEdit *nameField = nullptr; // lineEdit_ch<n>, channel number n
};

struct StripPair {
    kLinkChParam link = LINK_TRACK1_2;
    std::array<PairStrip, kPairStrips> strip;       // by kTrackType 0..2
    std::array<PairChannel, kPairChannels> channel; // by kTrackType 0..1
    QStackedWidget *stack = nullptr;                // sW_channel<p>
    std::array<QWidget *, 2> page{};                // mono<p>, stereo<p> by StripView
    QPushButton *linkOn = nullptr;                  // pB_LinkOn<p>, on the mono page
    QPushButton *linkOff = nullptr;                 // pB_LinkOff<p>, on the stereo page
};

// The ten pairs in link-index order (kLinkChParam).
class StripPairTable
{
public:
    // Keys, numbers and phase keys from the channel table; no widgets.
    StripPairTable();

    // Points every row's widgets at the objects of that name and class under
    // root. Returns the names not found (or of another class), in table
    // order; empty when the form has them all.
    QStringList resolve(const QObject &root);

    StripPair &operator[](int link) { return pairs[size_t(link)]; }
    const StripPair &operator[](int link) const { return pairs[size_t(link)]; }
    // The strip of channel-table row 0..29: a channel's row is its channel
    // index (its strip on the mono page), a pair's row is 20 + its link index
    // (the linked strip).
    const PairStrip &stripAt(int row) const
    {
        const ChannelRow &r = kChannelTable[row];
        return pairs[r.pairIndex].strip[r.side];
    }
    // Channel index 0..19 (kMuteTrack): its phase buttons and pan knobs.
    const PairChannel &channelAt(int channel) const
    {
        const ChannelRow &r = kChannelTable[channelRow(channel)];
        return pairs[r.pairIndex].channel[r.side];
    }
    auto begin() { return pairs.begin(); }
    auto end() { return pairs.end(); }
    auto begin() const { return pairs.begin(); }
    auto end() const { return pairs.end(); }

    // Where one of the 30 strip keys lives; found false for any other text
    // (exact, case-sensitive comparison).
    struct Place {
        bool found = false;
        kLinkChParam link = LINK_TRACK1_2;
        kTrackType side = TRACK_TYPE_ODD;
    };
    static Place find(const QString &key);

private:
    std::array<StripPair, kPairCount> pairs;
};
