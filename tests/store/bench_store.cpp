// Benchmark, not a test: the store path of one drag step, GUI-thread wall and
// CPU time including the settings-file work, with the device front end
// running against the simulated unit on its worker thread. Prints
//  - a channel fader move, a linked pair's EQ gain dial move and a send move:
//    wall and CPU time per step, the values read and stored per step, and the
//    whole-file write-backs and disk syncs (on the GUI thread and on the
//    store's writer thread) of the drag and of its quiet time after;
//  - the store traffic of a whole-view load: the store calls the window's
//    view load makes, replayed here in its order, with the number of complete
//    file reads and whole-file writes and its wall and CPU time;
//  - fader drags at a step every 20 ms of event loop, on the settings file
//    and on the file grown to 10 MB by keys the store keeps: the longest
//    GUI-thread stall (a step or one event) and the GUI thread's time between
//    the steps per write-back, the write-backs and the syncs (dragstalls.h).
// The drag steps run on the settings file the view load leaves behind (every
// stored value of a fresh panel), so each whole-file write has a realistic size.
// Run: QT_QPA_PLATFORM=offscreen ./bench_store [steps [drag seconds]]
#include "channelcontrol.h"
#include "channeltable.h"
#include "compparameter.h"
#include "datamanager.h"
#include "devicesimharness.h"
#include "dialcontrol.h"
#include "dialcontrolsend.h"
#include "dragstalls.h"
#include "eqparameter.h"
#include "meterrecords.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace {

struct Figures {
    double meanUs = 0;
    double medianUs = 0;
    double maxUs = 0;
    double cpuUs = 0;                  // GUI-thread CPU per step, mean
    double reads = 0;                  // values read per step
    double writes = 0;                 // values stored per step
    unsigned long dragWriteBacks = 0;  // whole-file writes during the drag
    SyncCounts dragSyncs;              // disk syncs during the drag
    unsigned long quietWriteBacks = 0; // whole-file writes in the quiet time after it
    SyncCounts quietSyncs;
};

// Wall and CPU time of step(i) for `steps` steps, timed one by one; between steps the
// event loop runs (untimed) so that the device's replies are handled as in the
// window, where each step is its own mouse event.
Figures measure(int steps, const std::function<void(int)> &step)
{
    std::vector<double> us;
    us.reserve(size_t(steps));
    double cpu = 0;
    waitSettingsWritten();
    const DataManager::FileAccesses before = DataManager::fileAccesses();
    for (int i = 0; i < steps; ++i) {
        const GuiTime start = GuiTime::now();
        step(i);
        const GuiTime spent = GuiTime::since(start);
        us.push_back(spent.wallUs);
        cpu += spent.cpuUs;
        QCoreApplication::processEvents();
    }
    const DataManager::FileAccesses after = DataManager::fileAccesses();
    waitSettingsWritten();
    const DataManager::FileAccesses quiet = DataManager::fileAccesses();
    Figures f;
    f.cpuUs = cpu / steps;
    f.dragWriteBacks = after.writeBacks - before.writeBacks;
    f.dragSyncs = syncsBetween(before, after);
    f.quietWriteBacks = quiet.writeBacks - after.writeBacks;
    f.quietSyncs = syncsBetween(after, quiet);
    for (double u : us)
        f.meanUs += u / steps;
    std::sort(us.begin(), us.end());
    f.medianUs = us[us.size() / 2];
    f.maxUs = us.back();
    f.reads = double(after.reads - before.reads) / steps;
    f.writes = double(after.writes - before.writes) / steps;
    return f;
}

void print(const char *name, const Figures &f)
{
    std::printf("%-34s wall %7.1f us mean %7.1f median %8.1f max, CPU %6.1f us; "
                "%3.1f reads %3.1f writes per step; drag: %lu write-backs, syncs %lu GUI "
                "%lu writer; quiet time after: %lu write-backs, syncs %lu GUI %lu writer\n",
                name, f.meanUs, f.medianUs, f.maxUs, f.cpuUs, f.reads, f.writes, f.dragWriteBacks,
                f.dragSyncs.gui, f.dragSyncs.writer, f.quietWriteBacks, f.quietSyncs.gui,
                f.quietSyncs.writer);
}

QMouseEvent mouseAt(QEvent::Type type, int y)
{
    // Knob-relative and screen positions alike: the faders read the screen y,
    // the dials the knob-relative one.
    return QMouseEvent(type, QPointF(5, y), QPointF(5, y), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
}

// A drag that goes one pixel down and back up, so the value changes at every
// step and stays in range.
int zigzag(int i)
{
    return 200 + (i % 2);
}

QString keyOf(int row)
{
    return QString::fromLatin1(kChannelTable[row].key);
}

// A channel's EQ or compressor record with its channel number and the knob
// positions read from the store, one read per knob.
using Read = uint16_t (DataManager::*)(QString);
template <typename Record, size_t N>
Record readRecord(int channel, const std::pair<uint8_t Record::*, Read> (&knobs)[N])
{
    Record record{};
    record.chNum = uint8_t(channel + 1);
    for (const auto &knob : knobs)
        record.*knob.first = uint8_t((dm.*knob.second)(keyOf(channel)));
    return record;
}

// The working objects and one knob and display each, as the window holds them.
struct Rig {
    QWidget page;
    ChannelControl channelControl{nullptr};
    DialControl dialControlEq{nullptr};
    DialControl dialControlRvb{nullptr};
    DialControlSend dialControlSend{nullptr};
    fader *faderKnob = new fader(&page);
    QLabel *display = new QLabel(&page);
    DialControl *dialKnob = new DialControl(&page);
    DialControlSend *sendKnob = new DialControlSend(&page);
};

// The store calls of the window's whole-view load in audio-interface mode, in
// its order. Reads and writes are what the file counters see; the widgets
// involved are the working objects the load goes through.
void viewLoad(Rig &r)
{
    dm.initializeParameterForKxDevice();

    // EQ, compressor and send records of the 20 channels, field by field.
    const std::pair<uint8_t EqParameter::*, Read> eqKnobs[] = {
        {&EqParameter::lowGain, &DataManager::getEqLowGainPosition},
        {&EqParameter::lowFreq, &DataManager::getEqLowFreqPosition},
        {&EqParameter::lowMidGain, &DataManager::getEqLowMidGainPosition},
        {&EqParameter::lowMidFreq, &DataManager::getEqLowMidFreqPosition},
        {&EqParameter::lowMidQ, &DataManager::getEqLowMidQPosition},
        {&EqParameter::highMidGain, &DataManager::getEqHighMidGainPosition},
        {&EqParameter::highMidFreq, &DataManager::getEqHighMidFreqPosition},
        {&EqParameter::highMidQ, &DataManager::getEqHighMidQPosition},
        {&EqParameter::highGain, &DataManager::getEqHighGainPosition},
        {&EqParameter::highFreq, &DataManager::getEqHighFreqPosition},
    };
    const std::pair<uint8_t CompParameter::*, Read> compKnobs[] = {
        {&CompParameter::threshold, &DataManager::getCompThresholdPosition},
        {&CompParameter::ratio, &DataManager::getCompRatioPosition},
        {&CompParameter::gain, &DataManager::getCompGainPosition},
        {&CompParameter::attack, &DataManager::getCompAttackPosition},
        {&CompParameter::release, &DataManager::getCompReleasePosition},
    };
    for (int c = 0; c < kChannelCount; ++c) {
        EqParameter eq = readRecord(c, eqKnobs);
        eq.on = dm.getTrackEq(keyOf(c));
        eq.linked = dm.getTrackLink(keyOf(c));
        eq.lowCut = dm.getEqLowCutFilter(keyOf(c));
        ChannelControl::setEqParam(uint8_t(c), eq);
    }
    for (int c = 0; c < kChannelCount; ++c) {
        CompParameter cp = readRecord(c, compKnobs);
        cp.on = dm.getTrackComp(keyOf(c));
        cp.linked = dm.getTrackLink(keyOf(c));
        ChannelControl::setCompParam(uint8_t(c), cp);
    }
    for (int c = 0; c < kChannelCount; ++c) {
        for (const SendRow &send : kSends) {
            dm.getSendPoint(keyOf(c), send.send);
            dm.getSendLevel(keyOf(c), send.send);
        }
    }

    // The stored reverb type: stored again, its three dials loaded.
    const unsigned char mode = dm.getReverbMode();
    const char *const types[] = {"HALL", "ROOM", "LIVE", "STUDIO", "PLATE"};
    const QString type = types[(mode >= 1 && mode <= 4) ? mode - 1 : 4];
    dm.notifyReverbMode(mode >= 1 && mode <= 4 ? mode : 5);
    r.dialControlRvb.loadRvbPreDelay(type);
    r.dialControlRvb.loadRvbTime(type);
    r.dialControlRvb.loadRvbDiff(type);

    // Links, phases (stored and sent again), EQ and compressor buttons.
    for (int k = 0; k < kPairCount; ++k)
        ChannelControl::setLinkedCh(kLinkChParam(k), dm.getTrackLink(keyOf(pairRow(k))));
    for (int c = 0; c < kChannelCount; ++c) {
        dm.getTrackPhase(keyOf(c));
        dm.notifyTrackPhase(keyOf(c), dm.getTrackPhase(keyOf(c)));
    }
    for (int c = 0; c < kChannelCount; ++c)
        dm.getTrackPhase(keyOf(c));
    for (bool (DataManager::*on)(QString) :
         {&DataManager::getTrackEq, &DataManager::getTrackComp}) {
        for (int c = 0; c < kChannelCount; ++c)
            (dm.*on)(keyOf(c));
        for (int k = 0; k < kPairCount; ++k) {
            if (dm.getTrackLink(keyOf(pairRow(k))))
                (dm.*on)(keyOf(pairRow(k)));
        }
    }

    // Send points and knobs of the 30 strips (a pair shows its first
    // channel's), each channel's four sends stored and sent again.
    DialControlSend &send = r.dialControlSend;
    send.knobLabel = r.sendKnob;
    send.dispLabel = r.display;
    for (int row = 0; row < kTrackKeyCount; ++row) {
        const QString key = keyOf(channelRow(kChannelTable[row].channelIndex));
        for (const SendRow &s : kSends)
            dm.getSendPoint(key, s.send);
    }
    for (int row = 0; row < kTrackKeyCount; ++row) {
        const QString key = keyOf(channelRow(kChannelTable[row].channelIndex));
        for (const SendRow &s : kSends)
            send.loadSendKnob(key, s.send);
        if (row < kChannelCount)
            send.updateSendKnob(key, key);
    }

    // Solo (shown only) and mute (stored and sent again), the master's too.
    for (int c = 0; c < kChannelCount; ++c)
        dm.getTrackSolo(keyOf(c));
    for (int k = 0; k < kPairCount; ++k)
        dm.getTrackSolo(keyOf(channelRow(2 * k)));
    for (int c = 0; c < kChannelCount; ++c)
        dm.notifyTrackMute(keyOf(c), dm.getTrackMute(keyOf(c)));
    for (int k = 0; k < kPairCount; ++k)
        dm.getTrackMute(keyOf(channelRow(2 * k)));
    const QString master = keyOf(kMasterRow);
    dm.notifyTrackMute(master, dm.getTrackMute(master));

    // Faders of the 31 strips; the channels' and the master's stored and sent again.
    for (int row = 0; row < kStripCount; ++row) {
        const QString key = keyOf(row);
        const uint16_t position = dm.getTrackFaderPosition(key);
        const QString text = dm.getTrackFaderValue(key);
        if (kChannelTable[row].side != TRACK_TYPE_STEREO)
            dm.notifyTrackFader(key, position, text);
    }
    // Pans of the 20 channels, shown twice (single and linked page), stored
    // and sent again once.
    for (int pass = 0; pass < 2; ++pass) {
        for (int c = 0; c < kChannelCount; ++c) {
            const QString key = keyOf(c);
            const uint16_t position = dm.getTrackPanPosition(key, kChannelTable[c].side);
            const QString text = dm.getTrackPanValue(key);
            if (pass == 0)
                dm.notifyTrackPan(key, position, text);
        }
    }

    // The master strip: four send masters and the return shown, the sends
    // stored and sent again, the return and the reverb switch.
    for (const SendRow &s : kSends)
        send.loadSendKnob(master, s.send);
    send.loadSendKnob(master, kSendReturn);
    send.updateSendKnob(master, master);
    dm.notifySendLevel(master, kSendReturn, dm.getReturnLevel(), dm.getReturnValue());
    dm.notifyReverbStatus(dm.getReverbStatus());

    // The EQ and compressor buttons of every strip: each stores its state and
    // sends its channel's (or pair's) record.
    ChannelControl &cc = r.channelControl;
    for (int k = 0; k < kPairCount; ++k) {
        const bool linked = dm.getTrackLink(keyOf(pairRow(k)));
        const std::vector<int> rows =
            linked ? std::vector<int>{pairRow(k)} : std::vector<int>{2 * k, 2 * k + 1};
        for (bool eq : {true, false}) {
            for (int row : rows) {
                cc.trackType = kChannelTable[row].side;
                (linked ? cc.stTrackKey : cc.trackKey) = keyOf(row);
                if (eq)
                    cc.clicked_eq(false);
                else
                    cc.clicked_comp(false);
            }
        }
    }

    // Channel names, line outputs (a stored choice that differs from the
    // combo's start is stored and routed again: none in a fresh file), the
    // preamp inputs, computer out to the stereo bus, true bypass, scene names.
    for (int c = 0; c < kChannelCount; ++c)
        dm.getChannelName(keyOf(c));
    for (int n = 1; n <= 20; ++n)
        dm.getLineOutSetting(QStringLiteral("LineOut%1").arg(n));
    dm.notifyPreAmpMode(dm.getPreAmpMode());
    dm.notifyComputerOutToStereoBus(dm.getComputerOutToStereoBus());
    dm.setMixerTrueBypass(dm.getMixerTrueBypass());
    for (int n = 1; n <= 10; ++n)
        dm.getSceneMemoryName(QStringLiteral("SceneMemory%1").arg(n));
}

} // namespace

int main(int argc, char **argv)
{
    EventTimingApplication app(argc, argv);
    const int steps = argc > 1 ? qMax(2, atoi(argv[1])) : 400;
    const int dragMs = argc > 2 ? qMax(1, atoi(argv[2])) * 1000 : 6000;

    // Never the real home: the settings go to a folder of their own.
    QTemporaryDir home;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path());
    const QString file = home.path() + "/" + FILE_DIR + "/" + FILE_NAME + ".ini";

    DeviceSimHarness unit;
    if (!DeviceSimHarness::waitPresence(dm.device(), true)) {
        std::fprintf(stderr, "the simulated unit did not appear\n");
        return 1;
    }

    Rig rig;

    // Whole-view load on a fresh file, then once more on the file it wrote.
    const DataManager::FileAccesses before = DataManager::fileAccesses();
    GuiTime start = GuiTime::now();
    viewLoad(rig);
    const GuiTime first = GuiTime::since(start);
    const DataManager::FileAccesses afterFirst = DataManager::fileAccesses();
    DeviceSimHarness::settle(dm.device());
    start = GuiTime::now();
    viewLoad(rig);
    const GuiTime second = GuiTime::since(start);
    const DataManager::FileAccesses afterSecond = DataManager::fileAccesses();
    DeviceSimHarness::settle(dm.device());
    DataManager::writeSettingsBack();
    const qint64 fileBytes = QFileInfo(file).size();

    // A channel fader: every move stores position and text and sends the level.
    ChannelControl &cc = rig.channelControl;
    cc.trackType = TRACK_TYPE_ODD;
    cc.trackKey = QStringLiteral("Track3");
    QMouseEvent press = mouseAt(QEvent::MouseButtonPress, 200);
    cc.faderKnob_Pressed(&press);
    auto faderStep = [&](int i) {
        QMouseEvent move = mouseAt(QEvent::MouseMove, zigzag(i + 1));
        cc.faderKnobLabel = rig.faderKnob;
        cc.faderDisplayLabel = rig.display;
        cc.trackType = TRACK_TYPE_ODD;
        cc.faderKnob_Moved(&move);
    };
    const Figures faderMove = measure(steps, faderStep);

    // A linked pair's EQ gain dial with the EQ on: the pair key and both
    // channels stored, the record sent for both channels.
    ChannelControl::selectedCh = QStringLiteral("Track1_2");
    for (uint8_t row : {0, 1}) {
        EqParameter eq = ChannelControl::eqParam(row);
        eq.on = true;
        ChannelControl::setEqParam(row, eq);
    }
    ChannelControl::setLinkedCh(LINK_TRACK1_2, true);
    DialControl &dial = rig.dialControlEq;
    dial.knobLabel = rig.dialKnob;
    dial.dispLabel = rig.display;
    dial.pressHighGainKnob(&press);
    const Figures pairDialMove = measure(steps, [&](int i) {
        QMouseEvent move = mouseAt(QEvent::MouseMove, zigzag(i + 1));
        dial.rotateHighGainKnob(&move);
    });

    // A channel's send: level and text stored, the point read, the send sent.
    DialControlSend &send = rig.dialControlSend;
    send.knobLabel = rig.sendKnob;
    send.dispLabel = rig.display;
    send.pressSendKnob(&press, QStringLiteral("Track5"), QStringLiteral("Send1"));
    const Figures sendMove = measure(steps, [&](int i) {
        QMouseEvent move = mouseAt(QEvent::MouseMove, zigzag(i + 1));
        send.rotateSendKnob(&move, QStringLiteral("Track5"), QStringLiteral("Send1"));
    });

    // A linked pair's send knob: the pair knob, then both channels' knobs.
    send.pressSendKnob(&press, QStringLiteral("Track7"), QStringLiteral("Send2"));
    const Figures pairSendMove = measure(steps, [&](int i) {
        QMouseEvent move = mouseAt(QEvent::MouseMove, zigzag(i + 1));
        for (const char *key : {"Track7_8", "Track7", "Track8"})
            send.rotateSendKnob(&move, QString::fromLatin1(key), QStringLiteral("Send2"));
    });
    DeviceSimHarness::settle(dm.device());

    std::printf("steps: %d, settings file after a view load: %lld bytes\n", steps,
                static_cast<long long>(fileBytes));
    print("fader move (one channel)", faderMove);
    print("EQ gain dial move (linked pair)", pairDialMove);
    print("send move (one channel)", sendMove);
    print("send move (linked pair knob)", pairSendMove);
    auto load = [](const char *name, const DataManager::FileAccesses &a,
                   const DataManager::FileAccesses &b, const GuiTime &t) {
        std::printf("%s %5lu reads %4lu writes %3lu file loads %3lu write-backs  wall %6.1f ms  "
                    "CPU %6.1f ms\n",
                    name, b.reads - a.reads, b.writes - a.writes, b.loads - a.loads,
                    b.writeBacks - a.writeBacks, t.wallUs / 1000, t.cpuUs / 1000);
    };
    load("whole-view load, fresh file:  ", before, afterFirst, first);
    load("whole-view load, written file:", afterFirst, afterSecond, second);

    // The fader dragged in real time, the settings file as it is and grown to 10 MB.
    cc.faderKnob_Pressed(&press);
    runDragsOnGrownFile(app, dragMs, faderStep);
    std::printf("goals: fader move under 20 us, linked-pair EQ dial move under 50 us, no disk "
                "sync on the GUI thread, one write-back per quiet time, GUI thread under 5 ms "
                "per write-back of a 10 MB file\n");
    return 0;
}
