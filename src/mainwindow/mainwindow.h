// The panel's one main window: builds and wires the form, keeps the panel and
// the unit in step through two timers (status once a second, presence and
// meters ten times a second) and shows what the unit reports. Everything
// runs on the GUI thread.
//
// One class in several source files, one per concern (src/mainwindow):
//   mainwindow.cpp              construction, style passes, close and destruction
//   mainwindow_wiring.cpp       the explicit signal wiring of the custom widgets
//   mainwindow_status.cpp       the one-second poll and the status block
//   mainwindow_presence.cpp     presence poll, reconnect reload, meter feed
//   mainwindow_modes.cpp        operating modes and page navigation
//   mainwindow_ratelayout.cpp   sample-rate layouts: strips, outputs, editors by band
//   mainwindow_interface.cpp    Interface page settings, preamp input, true bypass
//   mainwindow_lineout.cpp      line-out routing rows of the Output page
//   mainwindow_viewload.cpp     loading the whole view from the store
//   mainwindow_stripload.cpp    the view load's strip loaders (records, buttons, sends)
//   mainwindow_faderload.cpp    the view load's faders, pans and master knobs
//   mainwindow_editor.cpp       the shared EQ and compressor editor
//   mainwindow_reverb.cpp       the reverb editor and Initialize Reverb
//   mainwindow_master.cpp       the master strip (stereo bus)
//   mainwindow_strips.cpp       strip pair lookup, strip selection, EQ/comp switches
//   mainwindow_stripbuttons.cpp phase, solo and mute of the channel strips
//   mainwindow_stripknobs.cpp   fader, pan and aux send knobs of the channel strips
//   mainwindow_stripwiring.cpp  the pairs' knob wiring (its table generated at build time)
//   mainwindow_solo.cpp         software solo made of mutes (audio-interface mode)
//   mainwindow_link.cpp         linking and unlinking channel pairs
//   mainwindow_sendpoints.cpp   the Pre and Post send point buttons
//   mainwindow_names.cpp        the twenty channel names under the strips
//   mainwindow_scenes.cpp       scene memories and their names
//   mainwindow_menus.cpp        menu actions
//   mainwindow_update.cpp       the update checker's uses
// and beside the class:
//   savingnotice.h/.cpp         the box a close or scene action shows while it saves
//   panelrun.h/.cpp             the panel's run: window, signals, the exit's last word
//   strippairtable.h/.cpp       the ten pairs' keys, numbers and strip widgets
//   stripcontext.h              context writes shared by the strip routines
//   prepostparameter.h          the record a send point button hands its worker
//   panellayouts.h              rate bands, Output page kinds and the preamp page rule
//   lowcutreading.h/.cpp        the low band's "---" reading while low cut is on
//   windowstyles.h              style sheets the window sets at run time
// Slots are declared literally (moc reads no macro), grouped by concern; the
// strip slots are checked against the strip widget names at build time.
#pragma once

#include "channelcontrol.h"
#include "dialcontrol.h"
#include "dialcontrolsend.h"
#include "drawlevelmeter.h"
#include "inisettingsfile.h"
#include "kxconstants.h"
#include "kxitems.h"
#include "lowcutreading.h"
#include "meterrecords.h"
#include "panellayouts.h"
#include "prepostparameter.h"
#include "strippairtable.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

class QCloseEvent;
class QComboBox;
class QLabel;
class QMouseEvent;
class SavingNotice;
class Ui_MainWindow;
// Held as updateSoftware, a pointer that stays null until the constructor's last step creates the
// checker.
class UpdateSoftware;

// Everything in the class runs on the GUI thread, so its plain members (flags, counters, the meter
// array, the widget lists) are read and written without locks, and the unit's reply signals reach
// their slots through same-thread connections. ui is a raw pointer: the constructor's initialiser
// list allocates it, and the destructor body deletes it and sets it to null.
class MainWindow : public QMainWindow
{
    Q_OBJECT
    // Steps the timers and reads the window's state in tests and review tools.
    friend class MainWindowProbe;

public:
    // Order counts. The pixmap cache and the two settings handlers come before the form; the
    // widget tables are found and the window's own style sheets set before
    // setFixedSize(sizeHint()) polishes the widgets; the explicit wiring, menu actions, timers and
    // reply signals follow. Then, under a LoadingView, the stored page, mode 1's layout, the whole
    // view, the first status requests, the clock source and the output format are loaded and sent.
    // The update checker is created last.
    explicit MainWindow(QWidget *parent = nullptr);
    // Clears both settings handlers first, so nothing more is queued against a window being torn
    // down. It then writes the settings back once more, stores the geometry and releases the
    // update checker, all before ui is deleted and set to null.
    ~MainWindow() override;
    // Copying is refused here as QObject already refuses it; a copy would share ui, the widget
    // lists and the strip table that were found once at construction.
    MainWindow(const MainWindow &) = delete;
    MainWindow &operator=(const MainWindow &) = delete;

    // Meter slots: 40 strip bars (ten pairs of odd, even, linked left, linked
    // right), the stereo bus left and right, then the gain-reduction bar.
    static constexpr int kMeterSlots = 43;
    // The last slot, after the strip bars 0..39 and the stereo bus's 40 and 41, so kMeterSlots -
    // 1. meterBarsComplete looks only at slots 0..41, so this slot's bar and lamp are not part of
    // that test.
    static constexpr int kGrSlot = 42;
    // fromKxMeter: inputs 1..20 at 0..19, stereo bus left 20 and right 21, the
    // selected channel's gain reduction 22.
    static constexpr int kMeterValues = 23;
    // Entry 22 of fromKxMeter, the last of kMeterValues. It starts at 0x7fff (32767), the
    // no-reduction value, while the level entries start at 0, so before the first report nothing
    // shows as reduced.
    static constexpr int kGrValue = 22;

    // Called, when set, at the end of each phase of the constructor with the
    // phase's name ("form", "wiring", "modeload", "viewload", "constructed"),
    // and with "unitfound" when a tick first finds the unit, for the start-up
    // benchmark.
    static void (*startupMark)(const char *phase);

public slots:
    // --- Device status (reply signals of dm.device()) ---
    void slt_RecvDeviceName(QString name);
    // The version as one number, 210 for 2.10, kept in firmVer. The constructor zeroes firmVer and
    // firmBld before its first status tick, so 0 means nothing has been reported yet.
    void slt_RecvFirmVersion(uint16_t version);
    // The build number, kept in firmBld beside the version.
    void slt_RecvFirmBuld(uint16_t build);
    // The lock flag arrives as a u8, as every flag of the reply signals does. With the internal
    // clock selected, the constructor greys this line instead (greyDigitalInputStatus).
    void slt_RecvDigitalInputStatus(uint8_t locked);
    // The source as the unit codes it. The combo itself is restored by the constructor from the
    // stored text and sent with dm.notifySampleClockSource.
    void slt_RecvClockSource(uint8_t source);
    // --- Operating mode and sample rate ---
    void slt_RecvSampleRate(uint32_t hz);
    // The constructor calls this itself with KXMSG_DSPMODE_AUDIO_INTERFACE before any reply has
    // arrived. That moves settingsPanelMode off 0 and lays out mode 1, so the whole-view load that
    // follows fills that layout. Every later call comes from sig_recv_dspmode.
    void slt_RecvOperatingMode(uint8_t mode);
    // --- Meters ---
    void slt_RecvLevelMeter(kxmsg_data_ch_t type, uint8_t number, uint32_t value);
    // Gain reduction comes on its own signal, sig_recv_grmeter, with the same type, number and
    // value arguments as a level. The reduction kept is the selected channel's (entry kGrValue),
    // drawn on bar kGrSlot.
    void slt_RecvGRMeter(kxmsg_data_ch_t type, uint8_t number, uint32_t value);
    // --- EQ and compressor editor ---
    void slt_changeColorComp(QString state);

protected:
    // A press on the window's own background is taken and does nothing.
    void mousePressEvent(QMouseEvent *event) override;
    // Closes the update notices and stops a download, then accepts.
    void closeEvent(QCloseEvent *event) override;

private slots:
    // --- Construction ---
    void setFontforPixel();
    // --- Timers ---
    void timerInterrupt_1000ms();
    // Started at 100 ms by the constructor, after the one-second timer. Its state is kept in the
    // members further down. meterParam is filled on the first tick (meterParamFilled).
    // interruptCounter counts present ticks and wraps at 10, so the peak holds count down once a
    // second. settingReload and reloadedGeneration tell a unit that has just become present, or
    // was opened again, from the one the view was last loaded for.
    void timerInterrupt_100ms();
    // --- Menu actions ---
    void doUpdate();
    // Run by the Settings Reset menu action, which the constructor connects explicitly rather than
    // by name.
    void delSettingsFile();
    // --- Page navigation (released() of the page buttons, by object name) ---
    void on_pB_ToInterfaceFromMixer_released() { showPanel(PANEL_INTERFACE); }
    // The navigation buttons act on released(). Qt emits it on every release of a press on the
    // button, also one that ends with the pointer off it, where clicked() is not emitted.
    void on_pB_ToOutputFromMixer_released() { showPanel(PANEL_OUTPUT); }
    // Mixer is reached through showMixerPanel, which refuses in mic-preamp mode with the text kept
    // for the page this button is on. Interface and Output go through showPanel, which takes no
    // refusal.
    void on_pB_ToMixerFromInterface_released() { showMixerPanel(kMixerRefusedFromInterface); }
    void on_pB_ToOutputFromInterface_released() { showPanel(PANEL_OUTPUT); }
    // showPanel stores the page. At start the constructor restores it with setCurrentIndex, and an
    // unset stored value selects no page, so Mixer stays.
    void on_pB_ToInterfaceFromOutput_released() { showPanel(PANEL_INTERFACE); }
    // The Output page's way back to Mixer passes its own refusal text, kMixerRefusedFromOutput.
    void on_pB_ToMixerFromOutput_released() { showMixerPanel(kMixerRefusedFromOutput); }
    // This button goes by clicked(), unlike the page buttons above.
    void on_pB_OutputSettings_clicked();
    // --- Interface page and true bypass (by object name) ---
    // The three boxes on currentIndexChanged(QString): a text set by program
    // that no item carries changes nothing and runs nothing.
    void on_cB_SampleClockSource_currentIndexChanged(QString text);
    // Offered only as internalRateAvailable allows: with the internal clock, and never in
    // audio-interface mode. bSampleRateLittleTime holds the combo back until the next one-second
    // tick enables it.
    void on_cB_InternalSampleRate_currentIndexChanged(QString text);
    // The constructor restores this box with setCurrentText and then calls
    // dm.notifyDigitalOutputFormat itself. A stored text that is already current, or that no item
    // carries, runs no slot, yet the unit still has to be told. The clock-source box is restored
    // the same way.
    void on_cB_DigitalOutput_currentIndexChanged(QString text);
    // Two radio buttons of the Interface page. A click on the one already checked still emits
    // clicked(), so the same input mode is stored and sent again.
    void on_rB_AnalogInputs_clicked() { setPreAmpInputs(false); }
    void on_rB_DigitalInputs_clicked() { setPreAmpInputs(true); }
    // clicked(bool) hands over the check box's new state, so the slot need not read the widget
    // back.
    void on_cB_ToStereoBus_clicked(bool checked);
    // The same pattern as the preamp pair: the state is fixed per button, and a click on the
    // button already checked runs setTrueBypass again.
    void on_rB_MixerTrueBypass_on_clicked() { setTrueBypass(true); }
    void on_rB_MixerTrueBypass_off_clicked() { setTrueBypass(false); }
    // --- 176.4/192 kHz digital input (clicked() by object name) ---
    void on_rB_Coaxial_clicked() { chooseDigitalInput4x(false); }
    // Coaxial and optical form one choice. Each click passes chooseDigitalInput4x the input it
    // stands for, with optical as true.
    void on_rB_Optical_clicked() { chooseDigitalInput4x(true); }
    void enableOfCoaxialAndOptical();
    // --- Line-out routing: one row per output and page, by object name --------------
    // clang-format off
    void on_cB_LineOut1_currentIndexChanged(int index) { lineOutChosen(kAudioInterfaceRoutes, 1, index); }
    // Each slot hands lineOutChosen its page, its output number 1..20 and the new combo index. The
    // index is the row of the mode's table in lineoutsources.h: index 7 on this combo is "COMPUTER
    // 2", playback channel 2, with that row's arrow picture beside the combo. The output's widgets
    // are lineOutRows[0].
    void on_cB_LineOut2_currentIndexChanged(int index) { lineOutChosen(kAudioInterfaceRoutes, 2, index); }
    // currentIndexChanged(int) is also emitted when the program changes the index, as when
    // loadOutput fills the combos, and with -1 when a combo is emptied; lineOutChosen takes -1 as
    // no choice.
    void on_cB_LineOut3_currentIndexChanged(int index) { lineOutChosen(kAudioInterfaceRoutes, 3, index); }
    void on_cB_LineOut4_currentIndexChanged(int index) { lineOutChosen(kAudioInterfaceRoutes, 4, index); }
    // The audio-interface table has 26 rows (master left and right, four auxes, computer channels
    // 1..20), so indices run 0..25 here. lineOutSource returns null for anything outside that
    // range, negative values included.
    void on_cB_LineOut5_currentIndexChanged(int index) { lineOutChosen(kAudioInterfaceRoutes, 5, index); }
    void on_cB_LineOut6_currentIndexChanged(int index) { lineOutChosen(kAudioInterfaceRoutes, 6, index); }
    // Index 0 on any of these combos is "MASTER L", stereo bus channel 1, and index 1 is "MASTER
    // R", channel 2.
    void on_cB_LineOut7_currentIndexChanged(int index) { lineOutChosen(kAudioInterfaceRoutes, 7, index); }
    void on_cB_LineOut8_currentIndexChanged(int index) { lineOutChosen(kAudioInterfaceRoutes, 8, index); }
    void on_cB_LineOut9_currentIndexChanged(int index) { lineOutChosen(kAudioInterfaceRoutes, 9, index); }
    void on_cB_LineOut10_currentIndexChanged(int index) { lineOutChosen(kAudioInterfaceRoutes, 10, index); }
    // Index 25, the last row, is "COMPUTER 20", playback channel 20.
    void on_cB_LineOut11_currentIndexChanged(int index) { lineOutChosen(kAudioInterfaceRoutes, 11, index); }
    void on_cB_LineOut12_currentIndexChanged(int index) { lineOutChosen(kAudioInterfaceRoutes, 12, index); }
    // Outputs 13..20 are the ones showLineOutsForBand shows or hides by sample-rate band; their
    // slots stay connected either way.
    void on_cB_LineOut13_currentIndexChanged(int index) { lineOutChosen(kAudioInterfaceRoutes, 13, index); }
    void on_cB_LineOut14_currentIndexChanged(int index) { lineOutChosen(kAudioInterfaceRoutes, 14, index); }
    void on_cB_LineOut15_currentIndexChanged(int index) { lineOutChosen(kAudioInterfaceRoutes, 15, index); }
    void on_cB_LineOut16_currentIndexChanged(int index) { lineOutChosen(kAudioInterfaceRoutes, 16, index); }
    void on_cB_LineOut17_currentIndexChanged(int index) { lineOutChosen(kAudioInterfaceRoutes, 17, index); }
    void on_cB_LineOut18_currentIndexChanged(int index) { lineOutChosen(kAudioInterfaceRoutes, 18, index); }
    void on_cB_LineOut19_currentIndexChanged(int index) { lineOutChosen(kAudioInterfaceRoutes, 19, index); }
    void on_cB_LineOut20_currentIndexChanged(int index) { lineOutChosen(kAudioInterfaceRoutes, 20, index); }
    // The digital-mixer combos use that mode's table of 8 rows. Index 6 here is "SOLO L", solo
    // channel 1, and an index past 7 has no row.
    void on_cB_LineOut1_DM_currentIndexChanged(int index) { lineOutChosen(kDigitalMixerRoutes, 1, index); }
    void on_cB_LineOut2_DM_currentIndexChanged(int index) { lineOutChosen(kDigitalMixerRoutes, 2, index); }
    void on_cB_LineOut3_DM_currentIndexChanged(int index) { lineOutChosen(kDigitalMixerRoutes, 3, index); }
    // Index 2 to 5 on these combos are AUX 1 to AUX 4, aux channels 1..4, as on the
    // audio-interface combos.
    void on_cB_LineOut4_DM_currentIndexChanged(int index) { lineOutChosen(kDigitalMixerRoutes, 4, index); }
    void on_cB_LineOut5_DM_currentIndexChanged(int index) { lineOutChosen(kDigitalMixerRoutes, 5, index); }
    void on_cB_LineOut6_DM_currentIndexChanged(int index) { lineOutChosen(kDigitalMixerRoutes, 6, index); }
    void on_cB_LineOut7_DM_currentIndexChanged(int index) { lineOutChosen(kDigitalMixerRoutes, 7, index); }
    void on_cB_LineOut8_DM_currentIndexChanged(int index) { lineOutChosen(kDigitalMixerRoutes, 8, index); }
    // Each line output has a combo on each routing page. lineOutRows keeps both in combo[page], so
    // the two slots of one output reach the same row with a different page.
    void on_cB_LineOut9_DM_currentIndexChanged(int index) { lineOutChosen(kDigitalMixerRoutes, 9, index); }
    void on_cB_LineOut10_DM_currentIndexChanged(int index) { lineOutChosen(kDigitalMixerRoutes, 10, index); }
    void on_cB_LineOut11_DM_currentIndexChanged(int index) { lineOutChosen(kDigitalMixerRoutes, 11, index); }
    void on_cB_LineOut12_DM_currentIndexChanged(int index) { lineOutChosen(kDigitalMixerRoutes, 12, index); }
    void on_cB_LineOut13_DM_currentIndexChanged(int index) { lineOutChosen(kDigitalMixerRoutes, 13, index); }
    void on_cB_LineOut14_DM_currentIndexChanged(int index) { lineOutChosen(kDigitalMixerRoutes, 14, index); }
    void on_cB_LineOut15_DM_currentIndexChanged(int index) { lineOutChosen(kDigitalMixerRoutes, 15, index); }
    void on_cB_LineOut16_DM_currentIndexChanged(int index) { lineOutChosen(kDigitalMixerRoutes, 16, index); }
    void on_cB_LineOut17_DM_currentIndexChanged(int index) { lineOutChosen(kDigitalMixerRoutes, 17, index); }
    void on_cB_LineOut18_DM_currentIndexChanged(int index) { lineOutChosen(kDigitalMixerRoutes, 18, index); }
    void on_cB_LineOut19_DM_currentIndexChanged(int index) { lineOutChosen(kDigitalMixerRoutes, 19, index); }
    // The 40th and last of these slots, 20 per page. Like every on_<object>_<signal> slot, they
    // are found by the form setup's by-name connection at run time, so a renamed combo loses its
    // slot without a compile error.
    void on_cB_LineOut20_DM_currentIndexChanged(int index) { lineOutChosen(kDigitalMixerRoutes, 20, index); }
    // clang-format on

    // --- Reverb editor (slots) ---
    // Type buttons (clicked() by object name; also run by the view load and
    // Initialize Reverb once they have checked the button).
    void on_pB_RevHall_clicked() { chooseReverbType(kReverbHall); }
    // Each type button passes its row, the type number minus one: Room, type 2, is row 1.
    void on_pB_RevRoom_clicked() { chooseReverbType(kReverbRoom); }
    // The view load and Initialize Reverb call these slots themselves after checking the button,
    // because setChecked from the program emits no clicked().
    void on_pB_RevLive_clicked() { chooseReverbType(kReverbLive); }
    void on_pB_RevStudio_clicked() { chooseReverbType(kReverbStudio); }
    // Plate, row 4, is also what checkReverbMode answers when none of the first four buttons is
    // checked, so a set with no other button checked reads as Plate.
    void on_pB_RevPlate_clicked() { chooseReverbType(kReverbPlate); }
    // Connected by name by the form setup (kxSetupMainWindowForm), as is every slot here whose
    // name is on_<object>_<signal>.
    void on_actionInitialize_Reverb_triggered();
    // The three knobs, wired explicitly; no double-click.
    void preDelayKnob_Pressed(QMouseEvent *e) { pressReverbKnob(kReverbPreDelay, e); }
    // The knob's row (0 pre-delay, 1 time, 2 diffusion) goes to the shared press and move routines
    // with the mouse event; no release slot exists for these knobs.
    void preDelayKnob_Moved(QMouseEvent *e) { moveReverbKnob(kReverbPreDelay, e); }
    void reverbTimeKnob_Pressed(QMouseEvent *e) { pressReverbKnob(kReverbTime, e); }
    void reverbTimeKnob_Moved(QMouseEvent *e) { moveReverbKnob(kReverbTime, e); }
    void reverbDiffKnob_Pressed(QMouseEvent *e) { pressReverbKnob(kReverbDiffusion, e); }
    // These six are connected explicitly, since their names do not follow the on_<object>_<signal>
    // form the by-name connection looks for.
    void reverbDiffKnob_Moved(QMouseEvent *e) { moveReverbKnob(kReverbDiffusion, e); }
    // Repaints the reverb graph at once.
    void doReverbRepaint();

    // --- EQ and compressor editor (slots) ---
    // The 15 editor knobs (signals of the form's dials, wired explicitly),
    // one row each of the editor's knob table.
    // clang-format off
    void highGainKnob_Pressed(QMouseEvent *e) { editorKnobPressed(EditorKnob::HighGain, e); }
    // All 15 editor knobs go through three routines keyed by EqCompKnob, so behaviour the knobs
    // share is changed once in editorKnobPressed, editorKnobMoved or editorKnobDoubleClicked, not
    // per knob.
    void highGainKnob_Moved(QMouseEvent *e) { editorKnobMoved(EditorKnob::HighGain, e); }
    // Only the four EQ gain knobs have a double-click slot; the frequency, Q and compressor knobs
    // are wired for press and move alone.
    void highGainKnob_DoubleClicked() { editorKnobDoubleClicked(EditorKnob::HighGain); }
    void highMidGainKnob_Pressed(QMouseEvent *e) { editorKnobPressed(EditorKnob::HighMidGain, e); }
    void highMidGainKnob_Moved(QMouseEvent *e) { editorKnobMoved(EditorKnob::HighMidGain, e); }
    void highMidGainKnob_DoubleClicked() { editorKnobDoubleClicked(EditorKnob::HighMidGain); }
    void lowMidGainKnob_Pressed(QMouseEvent *e) { editorKnobPressed(EditorKnob::LowMidGain, e); }
    void lowMidGainKnob_Moved(QMouseEvent *e) { editorKnobMoved(EditorKnob::LowMidGain, e); }
    void lowMidGainKnob_DoubleClicked() { editorKnobDoubleClicked(EditorKnob::LowMidGain); }
    // While the low-cut filter is on, editorIgnores drops input on this knob, and lowCutReading
    // keeps label_LowGainDisp at "---", so the low band's gain is neither changed nor shown.
    void lowGainKnob_Pressed(QMouseEvent *e) { editorKnobPressed(EditorKnob::LowGain, e); }
    void lowGainKnob_Moved(QMouseEvent *e) { editorKnobMoved(EditorKnob::LowGain, e); }
    void lowGainKnob_DoubleClicked() { editorKnobDoubleClicked(EditorKnob::LowGain); }
    // The frequency knobs of all four bands; only the two mid bands also have a Q knob, below.
    void highFreqKnob_Pressed(QMouseEvent *e) { editorKnobPressed(EditorKnob::HighFreq, e); }
    void highFreqKnob_Moved(QMouseEvent *e) { editorKnobMoved(EditorKnob::HighFreq, e); }
    void highMidFreqKnob_Pressed(QMouseEvent *e) { editorKnobPressed(EditorKnob::HighMidFreq, e); }
    void highMidFreqKnob_Moved(QMouseEvent *e) { editorKnobMoved(EditorKnob::HighMidFreq, e); }
    void lowMidFreqKnob_Pressed(QMouseEvent *e) { editorKnobPressed(EditorKnob::LowMidFreq, e); }
    void lowMidFreqKnob_Moved(QMouseEvent *e) { editorKnobMoved(EditorKnob::LowMidFreq, e); }
    void lowFreqKnob_Pressed(QMouseEvent *e) { editorKnobPressed(EditorKnob::LowFreq, e); }
    void lowFreqKnob_Moved(QMouseEvent *e) { editorKnobMoved(EditorKnob::LowFreq, e); }
    void highMidQKnob_Pressed(QMouseEvent *e) { editorKnobPressed(EditorKnob::HighMidQ, e); }
    void highMidQKnob_Moved(QMouseEvent *e) { editorKnobMoved(EditorKnob::HighMidQ, e); }
    void lowMidQKnob_Pressed(QMouseEvent *e) { editorKnobPressed(EditorKnob::LowMidQ, e); }
    void lowMidQKnob_Moved(QMouseEvent *e) { editorKnobMoved(EditorKnob::LowMidQ, e); }
    // The compressor's five knobs: threshold, ratio, attack, release and gain. With the ten EQ
    // knobs above, they make the 15 that valueDisplays holds one reading for each.
    void thresholdKnob_Pressed(QMouseEvent *e) { editorKnobPressed(EditorKnob::Threshold, e); }
    void thresholdKnob_Moved(QMouseEvent *e) { editorKnobMoved(EditorKnob::Threshold, e); }
    void ratioKnob_Pressed(QMouseEvent *e) { editorKnobPressed(EditorKnob::Ratio, e); }
    void ratioKnob_Moved(QMouseEvent *e) { editorKnobMoved(EditorKnob::Ratio, e); }
    void attackKnob_Pressed(QMouseEvent *e) { editorKnobPressed(EditorKnob::Attack, e); }
    void attackKnob_Moved(QMouseEvent *e) { editorKnobMoved(EditorKnob::Attack, e); }
    void releaseKnob_Pressed(QMouseEvent *e) { editorKnobPressed(EditorKnob::Release, e); }
    void releaseKnob_Moved(QMouseEvent *e) { editorKnobMoved(EditorKnob::Release, e); }
    // EditorKnob::Gain is the compressor's gain, not one of the EQ band gains above.
    void gainKnob_Pressed(QMouseEvent *e) { editorKnobPressed(EditorKnob::Gain, e); }
    void gainKnob_Moved(QMouseEvent *e) { editorKnobMoved(EditorKnob::Gain, e); }
    // clang-format on
    void on_pB_LowCutFilter_clicked();
    // Signals of the working channelControl.
    void setLowCutFilterEnable();
    void setLowCutFilterDisable();
    // Also targets of the working channelControl, each asking for its graph to be drawn again.
    void doEqualizerRepaint();
    void doCompressorRepaint();

    // --- Master strip (slots) ---
    void on_pB_masterMute_clicked();
    // The master fader's press, move and double-click; pointAtMasterFader, below, sets the fader
    // context (strip type, knob and display). Like the strip faders, it has no release slot.
    void masterFaderKnob_Pressed(QMouseEvent *e);
    void masterFaderKnob_Moved(QMouseEvent *e);
    void masterFaderKnob_DoubleClicked();
    // The master strip's reverb switch; initFader loads its stored state together with the faders,
    // pans, master sends and return.
    void on_pB_masterReverb_clicked();
    // The four send masters and the reverb return: rows 0..4 of
    // masterSendRows.
    // clang-format off
    void send1KnobMaster_Pressed(QMouseEvent *e) { masterSendPressed(0, e); }
    // The number is the row of masterSendRows: 0..3 for Send1..Send4, and 4 for the reverb return.
    void send1KnobMaster_Moved(QMouseEvent *e) { masterSendMoved(0, e); }
    // The master sends and return have a release slot, as the strip sends do, where the faders
    // have none.
    void send1KnobMaster_Released() { masterSendReleased(0); }
    void send2KnobMaster_Pressed(QMouseEvent *e) { masterSendPressed(1, e); }
    void send2KnobMaster_Moved(QMouseEvent *e) { masterSendMoved(1, e); }
    void send2KnobMaster_Released() { masterSendReleased(1); }
    void send3KnobMaster_Pressed(QMouseEvent *e) { masterSendPressed(2, e); }
    void send3KnobMaster_Moved(QMouseEvent *e) { masterSendMoved(2, e); }
    void send3KnobMaster_Released() { masterSendReleased(2); }
    void send4KnobMaster_Pressed(QMouseEvent *e) { masterSendPressed(3, e); }
    void send4KnobMaster_Moved(QMouseEvent *e) { masterSendMoved(3, e); }
    void send4KnobMaster_Released() { masterSendReleased(3); }
    void sendKnobReturn_Pressed(QMouseEvent *e) { masterSendPressed(4, e); }
    void sendKnobReturn_Moved(QMouseEvent *e) { masterSendMoved(4, e); }
    // The return is the row after the four send masters, kMasterSendRows - 1.
    void sendKnobReturn_Released() { masterSendReleased(4); }
    // clang-format on

    // --- Scene memories and menus (slots) ---
    // The numbered scene actions (wired explicitly), scene 1..10.
    // clang-format off
    void saveSceneMemory1() { saveSceneMemory(1); }
    // Scenes are numbered 1..10 and passed here as literals. Saving copies the live settings file
    // whole into the scene's file. The wait shows savingNotice through a SavingShown made without
    // "Close Anyway", and a copy that lands after its wait has given up is reported by
    // sceneSavedLate.
    void saveSceneMemory2() { saveSceneMemory(2); }
    void saveSceneMemory3() { saveSceneMemory(3); }
    void saveSceneMemory4() { saveSceneMemory(4); }
    void saveSceneMemory5() { saveSceneMemory(5); }
    void saveSceneMemory6() { saveSceneMemory(6); }
    void saveSceneMemory7() { saveSceneMemory(7); }
    void saveSceneMemory8() { saveSceneMemory(8); }
    void saveSceneMemory9() { saveSceneMemory(9); }
    void saveSceneMemory10() { saveSceneMemory(10); }
    // Loading puts the scene's file over the live file and reloads the view (showLoadedScene); a
    // load that outlives its wait is reported by sceneLoadedLate.
    void loadSceneMemory1() { loadSceneMemory(1); }
    void loadSceneMemory2() { loadSceneMemory(2); }
    void loadSceneMemory3() { loadSceneMemory(3); }
    void loadSceneMemory4() { loadSceneMemory(4); }
    void loadSceneMemory5() { loadSceneMemory(5); }
    void loadSceneMemory6() { loadSceneMemory(6); }
    void loadSceneMemory7() { loadSceneMemory(7); }
    void loadSceneMemory8() { loadSceneMemory(8); }
    void loadSceneMemory9() { loadSceneMemory(9); }
    void loadSceneMemory10() { loadSceneMemory(10); }
    // Renames go by key text, "SceneMemory1".."SceneMemory10", with the same numbering as the save
    // and load slots; loadSceneName fills the ten submenu titles.
    void renameSceneMemory1() { setSceneMemoryTitle(QStringLiteral("SceneMemory1")); }
    void renameSceneMemory2() { setSceneMemoryTitle(QStringLiteral("SceneMemory2")); }
    void renameSceneMemory3() { setSceneMemoryTitle(QStringLiteral("SceneMemory3")); }
    void renameSceneMemory4() { setSceneMemoryTitle(QStringLiteral("SceneMemory4")); }
    void renameSceneMemory5() { setSceneMemoryTitle(QStringLiteral("SceneMemory5")); }
    void renameSceneMemory6() { setSceneMemoryTitle(QStringLiteral("SceneMemory6")); }
    void renameSceneMemory7() { setSceneMemoryTitle(QStringLiteral("SceneMemory7")); }
    void renameSceneMemory8() { setSceneMemoryTitle(QStringLiteral("SceneMemory8")); }
    void renameSceneMemory9() { setSceneMemoryTitle(QStringLiteral("SceneMemory9")); }
    void renameSceneMemory10() { setSceneMemoryTitle(QStringLiteral("SceneMemory10")); }
    // clang-format on
    void on_actionInitialize_Memory_triggered();
    void on_actionSaveIntoTheUnit_triggered();
    void on_actionLicense_triggered();
    void on_actionProduct_Information_triggered();
    void on_actionFAQs_triggered();

    // The name field and strip slots down to the end marker are written from
    // the strip widget names by kx-stripslots (tools/stripslots): the build
    // stops when they differ, and `kx-stripslots --update` rewrites them.
    // BEGIN strip slots
    // --- Channel names (slots) ---
    // Editor N stores the name of channel N (by object name).
    // clang-format off
    void on_lineEdit_ch1_editingFinished() { channelNameFinished(1); }
    // Editor n stores the name of channel index n - 1, so lineEdit_ch1 is channel 0.
    // editingFinished is emitted on Return or Enter and when the editor loses focus, so a click
    // elsewhere stores the text too.
    void on_lineEdit_ch2_editingFinished() { channelNameFinished(2); }
    void on_lineEdit_ch3_editingFinished() { channelNameFinished(3); }
    void on_lineEdit_ch4_editingFinished() { channelNameFinished(4); }
    void on_lineEdit_ch5_editingFinished() { channelNameFinished(5); }
    void on_lineEdit_ch6_editingFinished() { channelNameFinished(6); }
    void on_lineEdit_ch7_editingFinished() { channelNameFinished(7); }
    void on_lineEdit_ch8_editingFinished() { channelNameFinished(8); }
    void on_lineEdit_ch9_editingFinished() { channelNameFinished(9); }
    void on_lineEdit_ch10_editingFinished() { channelNameFinished(10); }
    void on_lineEdit_ch11_editingFinished() { channelNameFinished(11); }
    void on_lineEdit_ch12_editingFinished() { channelNameFinished(12); }
    void on_lineEdit_ch13_editingFinished() { channelNameFinished(13); }
    void on_lineEdit_ch14_editingFinished() { channelNameFinished(14); }
    void on_lineEdit_ch15_editingFinished() { channelNameFinished(15); }
    void on_lineEdit_ch16_editingFinished() { channelNameFinished(16); }
    void on_lineEdit_ch17_editingFinished() { channelNameFinished(17); }
    void on_lineEdit_ch18_editingFinished() { channelNameFinished(18); }
    void on_lineEdit_ch19_editingFinished() { channelNameFinished(19); }
    // The twenty fields carry one style sheet, set in channel order through stripPairs.channelAt
    // by setNameFieldStyle.
    void on_lineEdit_ch20_editingFinished() { channelNameFinished(20); }
    // clang-format on

    // --- Channel strips (slots) ---
    // One line each into the strip routines (mainwindow_strips*.cpp), by pair:
    // select, phase, solo, mute, EQ and compressor switches (by object name),
    // then the fader, pan and send knobs (connectPair).
    // clang-format off
    // Analog 1-2
    void on_pB_Analog1_clicked() { stripSelectClicked(LINK_TRACK1_2, TRACK_TYPE_ODD); }
    // Pair 1-2's select buttons: channel 1 passes the odd side, channel 2 the even side, and the
    // linked strip TRACK_TYPE_STEREO. The other nine pairs repeat every slot of this block with
    // their own link index; only the names and the index differ.
    void on_pB_Analog2_clicked() { stripSelectClicked(LINK_TRACK1_2, TRACK_TYPE_EVEN); }
    // Each pair has 80 slots: 3 select, 4 phase, 3 solo, 3 mute, 3 EQ and 3 compressor (19 by
    // name), then 61 knob slots. The 30 select buttons of the ten pairs are selectButtons.
    void on_pB_Analog1_2_clicked() { stripSelectClicked(LINK_TRACK1_2, TRACK_TYPE_STEREO); }
    // Phase stays per channel on both pages. The single-channel buttons pass kMonoView, and the
    // linked page's L and R buttons, below, pass their channel's side with kLinkedView.
    void on_pB_Phase1_clicked() { stripPhaseClicked(LINK_TRACK1_2, TRACK_TYPE_ODD, kMonoView); }
    void on_pB_Phase2_clicked() { stripPhaseClicked(LINK_TRACK1_2, TRACK_TYPE_EVEN, kMonoView); }
    // Phase1_2_L is channel 1's phase on the linked page (side odd, view linked), and Phase1_2_R
    // is channel 2's.
    void on_pB_Phase1_2_L_clicked() { stripPhaseClicked(LINK_TRACK1_2, TRACK_TYPE_ODD, kLinkedView); }
    void on_pB_Phase1_2_R_clicked() { stripPhaseClicked(LINK_TRACK1_2, TRACK_TYPE_EVEN, kLinkedView); }
    // One solo per channel and one for the linked strip. In audio-interface mode a solo is made of
    // mutes (doSolo), and the linked strip's handler sets linkMuteButton around its two channels'
    // calls.
    void on_pB_Solo1_clicked() { stripSoloClicked(LINK_TRACK1_2, TRACK_TYPE_ODD); }
    void on_pB_Solo2_clicked() { stripSoloClicked(LINK_TRACK1_2, TRACK_TYPE_EVEN); }
    void on_pB_Solo1_2_clicked() { stripSoloClicked(LINK_TRACK1_2, TRACK_TYPE_STEREO); }
    // Mute, like solo, has one button per channel and one for the linked strip.
    void on_pB_Mute1_clicked() { stripMuteClicked(LINK_TRACK1_2, TRACK_TYPE_ODD); }
    void on_pB_Mute2_clicked() { stripMuteClicked(LINK_TRACK1_2, TRACK_TYPE_EVEN); }
    void on_pB_Mute1_2_clicked() { stripMuteClicked(LINK_TRACK1_2, TRACK_TYPE_STEREO); }
    // EQ and compressor switches, one per strip. initTrackSwitch loads them onto the channel
    // buttons and, for a linked pair, onto the linked strip's. With the four phase buttons these
    // make ten per pair, the 100 stripButtons that true bypass switches.
    void on_pB_EQ1_clicked() { stripEqClicked(LINK_TRACK1_2, TRACK_TYPE_ODD); }
    void on_pB_EQ2_clicked() { stripEqClicked(LINK_TRACK1_2, TRACK_TYPE_EVEN); }
    void on_pB_EQ1_2_clicked() { stripEqClicked(LINK_TRACK1_2, TRACK_TYPE_STEREO); }
    void on_pB_Comp1_clicked() { stripCompClicked(LINK_TRACK1_2, TRACK_TYPE_ODD); }
    void on_pB_Comp2_clicked() { stripCompClicked(LINK_TRACK1_2, TRACK_TYPE_EVEN); }
    void on_pB_Comp1_2_clicked() { stripCompClicked(LINK_TRACK1_2, TRACK_TYPE_STEREO); }
    // The knob slots start here. They are not connected by name: connectPair wires them from
    // kPairKnobSlots in this order.
    void faderKnob1_Pressed(QMouseEvent *e) { stripFaderPressed(LINK_TRACK1_2, TRACK_TYPE_ODD, e); }
    void faderKnob1_Moved(QMouseEvent *e) { stripFaderMoved(LINK_TRACK1_2, TRACK_TYPE_ODD, e); }
    void faderKnob1_DoubleClicked() { stripFaderDoubleClicked(LINK_TRACK1_2, TRACK_TYPE_ODD); }
    void faderKnob2_Pressed(QMouseEvent *e) { stripFaderPressed(LINK_TRACK1_2, TRACK_TYPE_EVEN, e); }
    void faderKnob2_Moved(QMouseEvent *e) { stripFaderMoved(LINK_TRACK1_2, TRACK_TYPE_EVEN, e); }
    void faderKnob2_DoubleClicked() { stripFaderDoubleClicked(LINK_TRACK1_2, TRACK_TYPE_EVEN); }
    // The linked strip has one fader for both channels (side stereo), but the pans below stay two,
    // one per channel.
    void faderKnob1_2_Pressed(QMouseEvent *e) { stripFaderPressed(LINK_TRACK1_2, TRACK_TYPE_STEREO, e); }
    void faderKnob1_2_Moved(QMouseEvent *e) { stripFaderMoved(LINK_TRACK1_2, TRACK_TYPE_STEREO, e); }
    void faderKnob1_2_DoubleClicked() { stripFaderDoubleClicked(LINK_TRACK1_2, TRACK_TYPE_STEREO); }
    // Only press and release carry the page; move and double-click name just the channel.
    void panKnob1_Pressed(QMouseEvent *e) { stripPanPressed(LINK_TRACK1_2, TRACK_TYPE_ODD, kMonoView, e); }
    void panKnob1_Moved(QMouseEvent *e) { stripPanMoved(LINK_TRACK1_2, TRACK_TYPE_ODD, e); }
    void panKnob1_Released() { stripPanReleased(LINK_TRACK1_2, TRACK_TYPE_ODD, kMonoView); }
    void panKnob1_DoubleClicked() { stripPanDoubleClicked(LINK_TRACK1_2, TRACK_TYPE_ODD); }
    void panKnob2_Pressed(QMouseEvent *e) { stripPanPressed(LINK_TRACK1_2, TRACK_TYPE_EVEN, kMonoView, e); }
    void panKnob2_Moved(QMouseEvent *e) { stripPanMoved(LINK_TRACK1_2, TRACK_TYPE_EVEN, e); }
    void panKnob2_Released() { stripPanReleased(LINK_TRACK1_2, TRACK_TYPE_EVEN, kMonoView); }
    void panKnob2_DoubleClicked() { stripPanDoubleClicked(LINK_TRACK1_2, TRACK_TYPE_EVEN); }
    // Linked-page pans: left is channel 1 (odd) and right is channel 2 (even), both with
    // kLinkedView. Each channel has a pan display on each page, panDisplay[kMonoView] and
    // panDisplay[kLinkedView], 40 in all.
    void panKnob1_2_L_Pressed(QMouseEvent *e) { stripPanPressed(LINK_TRACK1_2, TRACK_TYPE_ODD, kLinkedView, e); }
    void panKnob1_2_L_Moved(QMouseEvent *e) { stripPanMoved(LINK_TRACK1_2, TRACK_TYPE_ODD, e); }
    void panKnob1_2_L_Released() { stripPanReleased(LINK_TRACK1_2, TRACK_TYPE_ODD, kLinkedView); }
    void panKnob1_2_L_DoubleClicked() { stripPanDoubleClicked(LINK_TRACK1_2, TRACK_TYPE_ODD); }
    void panKnob1_2_R_Pressed(QMouseEvent *e) { stripPanPressed(LINK_TRACK1_2, TRACK_TYPE_EVEN, kLinkedView, e); }
    void panKnob1_2_R_Moved(QMouseEvent *e) { stripPanMoved(LINK_TRACK1_2, TRACK_TYPE_EVEN, e); }
    void panKnob1_2_R_Released() { stripPanReleased(LINK_TRACK1_2, TRACK_TYPE_EVEN, kLinkedView); }
    void panKnob1_2_R_DoubleClicked() { stripPanDoubleClicked(LINK_TRACK1_2, TRACK_TYPE_EVEN); }
    // Send knobs: send<s>Knob<c> is send s of channel c, and send<s>Knob<a>_<b> is the linked
    // strip's. Four sends on each of the three strips make twelve knobs per pair.
    void send1Knob1_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK1_2, TRACK_TYPE_ODD, 1, e); }
    void send1Knob1_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK1_2, TRACK_TYPE_ODD, 1, e); }
    void send1Knob1_Released() { stripSendReleased(LINK_TRACK1_2, TRACK_TYPE_ODD, 1); }
    void send2Knob1_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK1_2, TRACK_TYPE_ODD, 2, e); }
    void send2Knob1_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK1_2, TRACK_TYPE_ODD, 2, e); }
    void send2Knob1_Released() { stripSendReleased(LINK_TRACK1_2, TRACK_TYPE_ODD, 2); }
    void send3Knob1_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK1_2, TRACK_TYPE_ODD, 3, e); }
    void send3Knob1_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK1_2, TRACK_TYPE_ODD, 3, e); }
    void send3Knob1_Released() { stripSendReleased(LINK_TRACK1_2, TRACK_TYPE_ODD, 3); }
    void send4Knob1_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK1_2, TRACK_TYPE_ODD, 4, e); }
    void send4Knob1_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK1_2, TRACK_TYPE_ODD, 4, e); }
    void send4Knob1_Released() { stripSendReleased(LINK_TRACK1_2, TRACK_TYPE_ODD, 4); }
    void send1Knob2_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK1_2, TRACK_TYPE_EVEN, 1, e); }
    void send1Knob2_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK1_2, TRACK_TYPE_EVEN, 1, e); }
    void send1Knob2_Released() { stripSendReleased(LINK_TRACK1_2, TRACK_TYPE_EVEN, 1); }
    void send2Knob2_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK1_2, TRACK_TYPE_EVEN, 2, e); }
    void send2Knob2_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK1_2, TRACK_TYPE_EVEN, 2, e); }
    void send2Knob2_Released() { stripSendReleased(LINK_TRACK1_2, TRACK_TYPE_EVEN, 2); }
    void send3Knob2_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK1_2, TRACK_TYPE_EVEN, 3, e); }
    void send3Knob2_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK1_2, TRACK_TYPE_EVEN, 3, e); }
    void send3Knob2_Released() { stripSendReleased(LINK_TRACK1_2, TRACK_TYPE_EVEN, 3); }
    void send4Knob2_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK1_2, TRACK_TYPE_EVEN, 4, e); }
    void send4Knob2_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK1_2, TRACK_TYPE_EVEN, 4, e); }
    void send4Knob2_Released() { stripSendReleased(LINK_TRACK1_2, TRACK_TYPE_EVEN, 4); }
    // The linked strip's sends pass TRACK_TYPE_STEREO with send 1..4, like the channels' sends.
    void send1Knob1_2_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK1_2, TRACK_TYPE_STEREO, 1, e); }
    void send1Knob1_2_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK1_2, TRACK_TYPE_STEREO, 1, e); }
    void send1Knob1_2_Released() { stripSendReleased(LINK_TRACK1_2, TRACK_TYPE_STEREO, 1); }
    void send2Knob1_2_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK1_2, TRACK_TYPE_STEREO, 2, e); }
    void send2Knob1_2_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK1_2, TRACK_TYPE_STEREO, 2, e); }
    void send2Knob1_2_Released() { stripSendReleased(LINK_TRACK1_2, TRACK_TYPE_STEREO, 2); }
    void send3Knob1_2_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK1_2, TRACK_TYPE_STEREO, 3, e); }
    void send3Knob1_2_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK1_2, TRACK_TYPE_STEREO, 3, e); }
    void send3Knob1_2_Released() { stripSendReleased(LINK_TRACK1_2, TRACK_TYPE_STEREO, 3); }
    void send4Knob1_2_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK1_2, TRACK_TYPE_STEREO, 4, e); }
    void send4Knob1_2_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK1_2, TRACK_TYPE_STEREO, 4, e); }
    void send4Knob1_2_Released() { stripSendReleased(LINK_TRACK1_2, TRACK_TYPE_STEREO, 4); }
    // Analog 3-4
    void on_pB_Analog3_clicked() { stripSelectClicked(LINK_TRACK3_4, TRACK_TYPE_ODD); }
    // Pair 3-4 repeats pair 1-2 with LINK_TRACK3_4. Mind the names: pB_Phase3_4_L is channel 3's
    // phase on the linked page, while in the send point block pB_Pre3_4 is send 3 of channel 4.
    void on_pB_Analog4_clicked() { stripSelectClicked(LINK_TRACK3_4, TRACK_TYPE_EVEN); }
    void on_pB_Analog3_4_clicked() { stripSelectClicked(LINK_TRACK3_4, TRACK_TYPE_STEREO); }
    void on_pB_Phase3_clicked() { stripPhaseClicked(LINK_TRACK3_4, TRACK_TYPE_ODD, kMonoView); }
    void on_pB_Phase4_clicked() { stripPhaseClicked(LINK_TRACK3_4, TRACK_TYPE_EVEN, kMonoView); }
    void on_pB_Phase3_4_L_clicked() { stripPhaseClicked(LINK_TRACK3_4, TRACK_TYPE_ODD, kLinkedView); }
    void on_pB_Phase3_4_R_clicked() { stripPhaseClicked(LINK_TRACK3_4, TRACK_TYPE_EVEN, kLinkedView); }
    void on_pB_Solo3_clicked() { stripSoloClicked(LINK_TRACK3_4, TRACK_TYPE_ODD); }
    void on_pB_Solo4_clicked() { stripSoloClicked(LINK_TRACK3_4, TRACK_TYPE_EVEN); }
    void on_pB_Solo3_4_clicked() { stripSoloClicked(LINK_TRACK3_4, TRACK_TYPE_STEREO); }
    void on_pB_Mute3_clicked() { stripMuteClicked(LINK_TRACK3_4, TRACK_TYPE_ODD); }
    void on_pB_Mute4_clicked() { stripMuteClicked(LINK_TRACK3_4, TRACK_TYPE_EVEN); }
    void on_pB_Mute3_4_clicked() { stripMuteClicked(LINK_TRACK3_4, TRACK_TYPE_STEREO); }
    void on_pB_EQ3_clicked() { stripEqClicked(LINK_TRACK3_4, TRACK_TYPE_ODD); }
    void on_pB_EQ4_clicked() { stripEqClicked(LINK_TRACK3_4, TRACK_TYPE_EVEN); }
    void on_pB_EQ3_4_clicked() { stripEqClicked(LINK_TRACK3_4, TRACK_TYPE_STEREO); }
    void on_pB_Comp3_clicked() { stripCompClicked(LINK_TRACK3_4, TRACK_TYPE_ODD); }
    void on_pB_Comp4_clicked() { stripCompClicked(LINK_TRACK3_4, TRACK_TYPE_EVEN); }
    void on_pB_Comp3_4_clicked() { stripCompClicked(LINK_TRACK3_4, TRACK_TYPE_STEREO); }
    void faderKnob3_Pressed(QMouseEvent *e) { stripFaderPressed(LINK_TRACK3_4, TRACK_TYPE_ODD, e); }
    void faderKnob3_Moved(QMouseEvent *e) { stripFaderMoved(LINK_TRACK3_4, TRACK_TYPE_ODD, e); }
    void faderKnob3_DoubleClicked() { stripFaderDoubleClicked(LINK_TRACK3_4, TRACK_TYPE_ODD); }
    void faderKnob4_Pressed(QMouseEvent *e) { stripFaderPressed(LINK_TRACK3_4, TRACK_TYPE_EVEN, e); }
    void faderKnob4_Moved(QMouseEvent *e) { stripFaderMoved(LINK_TRACK3_4, TRACK_TYPE_EVEN, e); }
    void faderKnob4_DoubleClicked() { stripFaderDoubleClicked(LINK_TRACK3_4, TRACK_TYPE_EVEN); }
    void faderKnob3_4_Pressed(QMouseEvent *e) { stripFaderPressed(LINK_TRACK3_4, TRACK_TYPE_STEREO, e); }
    void faderKnob3_4_Moved(QMouseEvent *e) { stripFaderMoved(LINK_TRACK3_4, TRACK_TYPE_STEREO, e); }
    void faderKnob3_4_DoubleClicked() { stripFaderDoubleClicked(LINK_TRACK3_4, TRACK_TYPE_STEREO); }
    void panKnob3_Pressed(QMouseEvent *e) { stripPanPressed(LINK_TRACK3_4, TRACK_TYPE_ODD, kMonoView, e); }
    void panKnob3_Moved(QMouseEvent *e) { stripPanMoved(LINK_TRACK3_4, TRACK_TYPE_ODD, e); }
    void panKnob3_Released() { stripPanReleased(LINK_TRACK3_4, TRACK_TYPE_ODD, kMonoView); }
    void panKnob3_DoubleClicked() { stripPanDoubleClicked(LINK_TRACK3_4, TRACK_TYPE_ODD); }
    void panKnob4_Pressed(QMouseEvent *e) { stripPanPressed(LINK_TRACK3_4, TRACK_TYPE_EVEN, kMonoView, e); }
    void panKnob4_Moved(QMouseEvent *e) { stripPanMoved(LINK_TRACK3_4, TRACK_TYPE_EVEN, e); }
    void panKnob4_Released() { stripPanReleased(LINK_TRACK3_4, TRACK_TYPE_EVEN, kMonoView); }
    void panKnob4_DoubleClicked() { stripPanDoubleClicked(LINK_TRACK3_4, TRACK_TYPE_EVEN); }
    void panKnob3_4_L_Pressed(QMouseEvent *e) { stripPanPressed(LINK_TRACK3_4, TRACK_TYPE_ODD, kLinkedView, e); }
    void panKnob3_4_L_Moved(QMouseEvent *e) { stripPanMoved(LINK_TRACK3_4, TRACK_TYPE_ODD, e); }
    void panKnob3_4_L_Released() { stripPanReleased(LINK_TRACK3_4, TRACK_TYPE_ODD, kLinkedView); }
    void panKnob3_4_L_DoubleClicked() { stripPanDoubleClicked(LINK_TRACK3_4, TRACK_TYPE_ODD); }
    void panKnob3_4_R_Pressed(QMouseEvent *e) { stripPanPressed(LINK_TRACK3_4, TRACK_TYPE_EVEN, kLinkedView, e); }
    void panKnob3_4_R_Moved(QMouseEvent *e) { stripPanMoved(LINK_TRACK3_4, TRACK_TYPE_EVEN, e); }
    void panKnob3_4_R_Released() { stripPanReleased(LINK_TRACK3_4, TRACK_TYPE_EVEN, kLinkedView); }
    void panKnob3_4_R_DoubleClicked() { stripPanDoubleClicked(LINK_TRACK3_4, TRACK_TYPE_EVEN); }
    void send1Knob3_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK3_4, TRACK_TYPE_ODD, 1, e); }
    void send1Knob3_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK3_4, TRACK_TYPE_ODD, 1, e); }
    void send1Knob3_Released() { stripSendReleased(LINK_TRACK3_4, TRACK_TYPE_ODD, 1); }
    void send2Knob3_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK3_4, TRACK_TYPE_ODD, 2, e); }
    void send2Knob3_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK3_4, TRACK_TYPE_ODD, 2, e); }
    void send2Knob3_Released() { stripSendReleased(LINK_TRACK3_4, TRACK_TYPE_ODD, 2); }
    void send3Knob3_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK3_4, TRACK_TYPE_ODD, 3, e); }
    void send3Knob3_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK3_4, TRACK_TYPE_ODD, 3, e); }
    void send3Knob3_Released() { stripSendReleased(LINK_TRACK3_4, TRACK_TYPE_ODD, 3); }
    void send4Knob3_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK3_4, TRACK_TYPE_ODD, 4, e); }
    void send4Knob3_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK3_4, TRACK_TYPE_ODD, 4, e); }
    void send4Knob3_Released() { stripSendReleased(LINK_TRACK3_4, TRACK_TYPE_ODD, 4); }
    void send1Knob4_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK3_4, TRACK_TYPE_EVEN, 1, e); }
    void send1Knob4_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK3_4, TRACK_TYPE_EVEN, 1, e); }
    void send1Knob4_Released() { stripSendReleased(LINK_TRACK3_4, TRACK_TYPE_EVEN, 1); }
    void send2Knob4_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK3_4, TRACK_TYPE_EVEN, 2, e); }
    void send2Knob4_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK3_4, TRACK_TYPE_EVEN, 2, e); }
    void send2Knob4_Released() { stripSendReleased(LINK_TRACK3_4, TRACK_TYPE_EVEN, 2); }
    void send3Knob4_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK3_4, TRACK_TYPE_EVEN, 3, e); }
    void send3Knob4_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK3_4, TRACK_TYPE_EVEN, 3, e); }
    void send3Knob4_Released() { stripSendReleased(LINK_TRACK3_4, TRACK_TYPE_EVEN, 3); }
    void send4Knob4_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK3_4, TRACK_TYPE_EVEN, 4, e); }
    void send4Knob4_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK3_4, TRACK_TYPE_EVEN, 4, e); }
    void send4Knob4_Released() { stripSendReleased(LINK_TRACK3_4, TRACK_TYPE_EVEN, 4); }
    void send1Knob3_4_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK3_4, TRACK_TYPE_STEREO, 1, e); }
    void send1Knob3_4_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK3_4, TRACK_TYPE_STEREO, 1, e); }
    void send1Knob3_4_Released() { stripSendReleased(LINK_TRACK3_4, TRACK_TYPE_STEREO, 1); }
    void send2Knob3_4_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK3_4, TRACK_TYPE_STEREO, 2, e); }
    void send2Knob3_4_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK3_4, TRACK_TYPE_STEREO, 2, e); }
    void send2Knob3_4_Released() { stripSendReleased(LINK_TRACK3_4, TRACK_TYPE_STEREO, 2); }
    void send3Knob3_4_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK3_4, TRACK_TYPE_STEREO, 3, e); }
    void send3Knob3_4_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK3_4, TRACK_TYPE_STEREO, 3, e); }
    void send3Knob3_4_Released() { stripSendReleased(LINK_TRACK3_4, TRACK_TYPE_STEREO, 3); }
    void send4Knob3_4_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK3_4, TRACK_TYPE_STEREO, 4, e); }
    void send4Knob3_4_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK3_4, TRACK_TYPE_STEREO, 4, e); }
    void send4Knob3_4_Released() { stripSendReleased(LINK_TRACK3_4, TRACK_TYPE_STEREO, 4); }
    // Analog 5-6
    void on_pB_Analog5_clicked() { stripSelectClicked(LINK_TRACK5_6, TRACK_TYPE_ODD); }
    // Pair 5-6 with LINK_TRACK5_6: the same 80 slots.
    void on_pB_Analog6_clicked() { stripSelectClicked(LINK_TRACK5_6, TRACK_TYPE_EVEN); }
    void on_pB_Analog5_6_clicked() { stripSelectClicked(LINK_TRACK5_6, TRACK_TYPE_STEREO); }
    void on_pB_Phase5_clicked() { stripPhaseClicked(LINK_TRACK5_6, TRACK_TYPE_ODD, kMonoView); }
    void on_pB_Phase6_clicked() { stripPhaseClicked(LINK_TRACK5_6, TRACK_TYPE_EVEN, kMonoView); }
    void on_pB_Phase5_6_L_clicked() { stripPhaseClicked(LINK_TRACK5_6, TRACK_TYPE_ODD, kLinkedView); }
    void on_pB_Phase5_6_R_clicked() { stripPhaseClicked(LINK_TRACK5_6, TRACK_TYPE_EVEN, kLinkedView); }
    void on_pB_Solo5_clicked() { stripSoloClicked(LINK_TRACK5_6, TRACK_TYPE_ODD); }
    void on_pB_Solo6_clicked() { stripSoloClicked(LINK_TRACK5_6, TRACK_TYPE_EVEN); }
    void on_pB_Solo5_6_clicked() { stripSoloClicked(LINK_TRACK5_6, TRACK_TYPE_STEREO); }
    void on_pB_Mute5_clicked() { stripMuteClicked(LINK_TRACK5_6, TRACK_TYPE_ODD); }
    void on_pB_Mute6_clicked() { stripMuteClicked(LINK_TRACK5_6, TRACK_TYPE_EVEN); }
    void on_pB_Mute5_6_clicked() { stripMuteClicked(LINK_TRACK5_6, TRACK_TYPE_STEREO); }
    void on_pB_EQ5_clicked() { stripEqClicked(LINK_TRACK5_6, TRACK_TYPE_ODD); }
    void on_pB_EQ6_clicked() { stripEqClicked(LINK_TRACK5_6, TRACK_TYPE_EVEN); }
    void on_pB_EQ5_6_clicked() { stripEqClicked(LINK_TRACK5_6, TRACK_TYPE_STEREO); }
    void on_pB_Comp5_clicked() { stripCompClicked(LINK_TRACK5_6, TRACK_TYPE_ODD); }
    void on_pB_Comp6_clicked() { stripCompClicked(LINK_TRACK5_6, TRACK_TYPE_EVEN); }
    void on_pB_Comp5_6_clicked() { stripCompClicked(LINK_TRACK5_6, TRACK_TYPE_STEREO); }
    void faderKnob5_Pressed(QMouseEvent *e) { stripFaderPressed(LINK_TRACK5_6, TRACK_TYPE_ODD, e); }
    void faderKnob5_Moved(QMouseEvent *e) { stripFaderMoved(LINK_TRACK5_6, TRACK_TYPE_ODD, e); }
    void faderKnob5_DoubleClicked() { stripFaderDoubleClicked(LINK_TRACK5_6, TRACK_TYPE_ODD); }
    void faderKnob6_Pressed(QMouseEvent *e) { stripFaderPressed(LINK_TRACK5_6, TRACK_TYPE_EVEN, e); }
    void faderKnob6_Moved(QMouseEvent *e) { stripFaderMoved(LINK_TRACK5_6, TRACK_TYPE_EVEN, e); }
    void faderKnob6_DoubleClicked() { stripFaderDoubleClicked(LINK_TRACK5_6, TRACK_TYPE_EVEN); }
    void faderKnob5_6_Pressed(QMouseEvent *e) { stripFaderPressed(LINK_TRACK5_6, TRACK_TYPE_STEREO, e); }
    void faderKnob5_6_Moved(QMouseEvent *e) { stripFaderMoved(LINK_TRACK5_6, TRACK_TYPE_STEREO, e); }
    void faderKnob5_6_DoubleClicked() { stripFaderDoubleClicked(LINK_TRACK5_6, TRACK_TYPE_STEREO); }
    void panKnob5_Pressed(QMouseEvent *e) { stripPanPressed(LINK_TRACK5_6, TRACK_TYPE_ODD, kMonoView, e); }
    void panKnob5_Moved(QMouseEvent *e) { stripPanMoved(LINK_TRACK5_6, TRACK_TYPE_ODD, e); }
    void panKnob5_Released() { stripPanReleased(LINK_TRACK5_6, TRACK_TYPE_ODD, kMonoView); }
    void panKnob5_DoubleClicked() { stripPanDoubleClicked(LINK_TRACK5_6, TRACK_TYPE_ODD); }
    void panKnob6_Pressed(QMouseEvent *e) { stripPanPressed(LINK_TRACK5_6, TRACK_TYPE_EVEN, kMonoView, e); }
    void panKnob6_Moved(QMouseEvent *e) { stripPanMoved(LINK_TRACK5_6, TRACK_TYPE_EVEN, e); }
    void panKnob6_Released() { stripPanReleased(LINK_TRACK5_6, TRACK_TYPE_EVEN, kMonoView); }
    void panKnob6_DoubleClicked() { stripPanDoubleClicked(LINK_TRACK5_6, TRACK_TYPE_EVEN); }
    void panKnob5_6_L_Pressed(QMouseEvent *e) { stripPanPressed(LINK_TRACK5_6, TRACK_TYPE_ODD, kLinkedView, e); }
    void panKnob5_6_L_Moved(QMouseEvent *e) { stripPanMoved(LINK_TRACK5_6, TRACK_TYPE_ODD, e); }
    void panKnob5_6_L_Released() { stripPanReleased(LINK_TRACK5_6, TRACK_TYPE_ODD, kLinkedView); }
    void panKnob5_6_L_DoubleClicked() { stripPanDoubleClicked(LINK_TRACK5_6, TRACK_TYPE_ODD); }
    void panKnob5_6_R_Pressed(QMouseEvent *e) { stripPanPressed(LINK_TRACK5_6, TRACK_TYPE_EVEN, kLinkedView, e); }
    void panKnob5_6_R_Moved(QMouseEvent *e) { stripPanMoved(LINK_TRACK5_6, TRACK_TYPE_EVEN, e); }
    void panKnob5_6_R_Released() { stripPanReleased(LINK_TRACK5_6, TRACK_TYPE_EVEN, kLinkedView); }
    void panKnob5_6_R_DoubleClicked() { stripPanDoubleClicked(LINK_TRACK5_6, TRACK_TYPE_EVEN); }
    void send1Knob5_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK5_6, TRACK_TYPE_ODD, 1, e); }
    void send1Knob5_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK5_6, TRACK_TYPE_ODD, 1, e); }
    void send1Knob5_Released() { stripSendReleased(LINK_TRACK5_6, TRACK_TYPE_ODD, 1); }
    void send2Knob5_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK5_6, TRACK_TYPE_ODD, 2, e); }
    void send2Knob5_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK5_6, TRACK_TYPE_ODD, 2, e); }
    void send2Knob5_Released() { stripSendReleased(LINK_TRACK5_6, TRACK_TYPE_ODD, 2); }
    void send3Knob5_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK5_6, TRACK_TYPE_ODD, 3, e); }
    void send3Knob5_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK5_6, TRACK_TYPE_ODD, 3, e); }
    void send3Knob5_Released() { stripSendReleased(LINK_TRACK5_6, TRACK_TYPE_ODD, 3); }
    void send4Knob5_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK5_6, TRACK_TYPE_ODD, 4, e); }
    void send4Knob5_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK5_6, TRACK_TYPE_ODD, 4, e); }
    void send4Knob5_Released() { stripSendReleased(LINK_TRACK5_6, TRACK_TYPE_ODD, 4); }
    void send1Knob6_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK5_6, TRACK_TYPE_EVEN, 1, e); }
    void send1Knob6_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK5_6, TRACK_TYPE_EVEN, 1, e); }
    void send1Knob6_Released() { stripSendReleased(LINK_TRACK5_6, TRACK_TYPE_EVEN, 1); }
    void send2Knob6_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK5_6, TRACK_TYPE_EVEN, 2, e); }
    void send2Knob6_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK5_6, TRACK_TYPE_EVEN, 2, e); }
    void send2Knob6_Released() { stripSendReleased(LINK_TRACK5_6, TRACK_TYPE_EVEN, 2); }
    void send3Knob6_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK5_6, TRACK_TYPE_EVEN, 3, e); }
    void send3Knob6_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK5_6, TRACK_TYPE_EVEN, 3, e); }
    void send3Knob6_Released() { stripSendReleased(LINK_TRACK5_6, TRACK_TYPE_EVEN, 3); }
    void send4Knob6_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK5_6, TRACK_TYPE_EVEN, 4, e); }
    void send4Knob6_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK5_6, TRACK_TYPE_EVEN, 4, e); }
    void send4Knob6_Released() { stripSendReleased(LINK_TRACK5_6, TRACK_TYPE_EVEN, 4); }
    void send1Knob5_6_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK5_6, TRACK_TYPE_STEREO, 1, e); }
    void send1Knob5_6_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK5_6, TRACK_TYPE_STEREO, 1, e); }
    void send1Knob5_6_Released() { stripSendReleased(LINK_TRACK5_6, TRACK_TYPE_STEREO, 1); }
    void send2Knob5_6_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK5_6, TRACK_TYPE_STEREO, 2, e); }
    void send2Knob5_6_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK5_6, TRACK_TYPE_STEREO, 2, e); }
    void send2Knob5_6_Released() { stripSendReleased(LINK_TRACK5_6, TRACK_TYPE_STEREO, 2); }
    void send3Knob5_6_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK5_6, TRACK_TYPE_STEREO, 3, e); }
    void send3Knob5_6_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK5_6, TRACK_TYPE_STEREO, 3, e); }
    void send3Knob5_6_Released() { stripSendReleased(LINK_TRACK5_6, TRACK_TYPE_STEREO, 3); }
    void send4Knob5_6_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK5_6, TRACK_TYPE_STEREO, 4, e); }
    void send4Knob5_6_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK5_6, TRACK_TYPE_STEREO, 4, e); }
    void send4Knob5_6_Released() { stripSendReleased(LINK_TRACK5_6, TRACK_TYPE_STEREO, 4); }
    // Analog 7-8
    void on_pB_Analog7_clicked() { stripSelectClicked(LINK_TRACK7_8, TRACK_TYPE_ODD); }
    // Pair 7-8 with LINK_TRACK7_8.
    void on_pB_Analog8_clicked() { stripSelectClicked(LINK_TRACK7_8, TRACK_TYPE_EVEN); }
    void on_pB_Analog7_8_clicked() { stripSelectClicked(LINK_TRACK7_8, TRACK_TYPE_STEREO); }
    void on_pB_Phase7_clicked() { stripPhaseClicked(LINK_TRACK7_8, TRACK_TYPE_ODD, kMonoView); }
    void on_pB_Phase8_clicked() { stripPhaseClicked(LINK_TRACK7_8, TRACK_TYPE_EVEN, kMonoView); }
    void on_pB_Phase7_8_L_clicked() { stripPhaseClicked(LINK_TRACK7_8, TRACK_TYPE_ODD, kLinkedView); }
    void on_pB_Phase7_8_R_clicked() { stripPhaseClicked(LINK_TRACK7_8, TRACK_TYPE_EVEN, kLinkedView); }
    void on_pB_Solo7_clicked() { stripSoloClicked(LINK_TRACK7_8, TRACK_TYPE_ODD); }
    void on_pB_Solo8_clicked() { stripSoloClicked(LINK_TRACK7_8, TRACK_TYPE_EVEN); }
    void on_pB_Solo7_8_clicked() { stripSoloClicked(LINK_TRACK7_8, TRACK_TYPE_STEREO); }
    void on_pB_Mute7_clicked() { stripMuteClicked(LINK_TRACK7_8, TRACK_TYPE_ODD); }
    void on_pB_Mute8_clicked() { stripMuteClicked(LINK_TRACK7_8, TRACK_TYPE_EVEN); }
    void on_pB_Mute7_8_clicked() { stripMuteClicked(LINK_TRACK7_8, TRACK_TYPE_STEREO); }
    void on_pB_EQ7_clicked() { stripEqClicked(LINK_TRACK7_8, TRACK_TYPE_ODD); }
    void on_pB_EQ8_clicked() { stripEqClicked(LINK_TRACK7_8, TRACK_TYPE_EVEN); }
    void on_pB_EQ7_8_clicked() { stripEqClicked(LINK_TRACK7_8, TRACK_TYPE_STEREO); }
    void on_pB_Comp7_clicked() { stripCompClicked(LINK_TRACK7_8, TRACK_TYPE_ODD); }
    void on_pB_Comp8_clicked() { stripCompClicked(LINK_TRACK7_8, TRACK_TYPE_EVEN); }
    void on_pB_Comp7_8_clicked() { stripCompClicked(LINK_TRACK7_8, TRACK_TYPE_STEREO); }
    void faderKnob7_Pressed(QMouseEvent *e) { stripFaderPressed(LINK_TRACK7_8, TRACK_TYPE_ODD, e); }
    void faderKnob7_Moved(QMouseEvent *e) { stripFaderMoved(LINK_TRACK7_8, TRACK_TYPE_ODD, e); }
    void faderKnob7_DoubleClicked() { stripFaderDoubleClicked(LINK_TRACK7_8, TRACK_TYPE_ODD); }
    void faderKnob8_Pressed(QMouseEvent *e) { stripFaderPressed(LINK_TRACK7_8, TRACK_TYPE_EVEN, e); }
    void faderKnob8_Moved(QMouseEvent *e) { stripFaderMoved(LINK_TRACK7_8, TRACK_TYPE_EVEN, e); }
    void faderKnob8_DoubleClicked() { stripFaderDoubleClicked(LINK_TRACK7_8, TRACK_TYPE_EVEN); }
    void faderKnob7_8_Pressed(QMouseEvent *e) { stripFaderPressed(LINK_TRACK7_8, TRACK_TYPE_STEREO, e); }
    void faderKnob7_8_Moved(QMouseEvent *e) { stripFaderMoved(LINK_TRACK7_8, TRACK_TYPE_STEREO, e); }
    void faderKnob7_8_DoubleClicked() { stripFaderDoubleClicked(LINK_TRACK7_8, TRACK_TYPE_STEREO); }
    void panKnob7_Pressed(QMouseEvent *e) { stripPanPressed(LINK_TRACK7_8, TRACK_TYPE_ODD, kMonoView, e); }
    void panKnob7_Moved(QMouseEvent *e) { stripPanMoved(LINK_TRACK7_8, TRACK_TYPE_ODD, e); }
    void panKnob7_Released() { stripPanReleased(LINK_TRACK7_8, TRACK_TYPE_ODD, kMonoView); }
    void panKnob7_DoubleClicked() { stripPanDoubleClicked(LINK_TRACK7_8, TRACK_TYPE_ODD); }
    void panKnob8_Pressed(QMouseEvent *e) { stripPanPressed(LINK_TRACK7_8, TRACK_TYPE_EVEN, kMonoView, e); }
    void panKnob8_Moved(QMouseEvent *e) { stripPanMoved(LINK_TRACK7_8, TRACK_TYPE_EVEN, e); }
    void panKnob8_Released() { stripPanReleased(LINK_TRACK7_8, TRACK_TYPE_EVEN, kMonoView); }
    void panKnob8_DoubleClicked() { stripPanDoubleClicked(LINK_TRACK7_8, TRACK_TYPE_EVEN); }
    void panKnob7_8_L_Pressed(QMouseEvent *e) { stripPanPressed(LINK_TRACK7_8, TRACK_TYPE_ODD, kLinkedView, e); }
    void panKnob7_8_L_Moved(QMouseEvent *e) { stripPanMoved(LINK_TRACK7_8, TRACK_TYPE_ODD, e); }
    void panKnob7_8_L_Released() { stripPanReleased(LINK_TRACK7_8, TRACK_TYPE_ODD, kLinkedView); }
    void panKnob7_8_L_DoubleClicked() { stripPanDoubleClicked(LINK_TRACK7_8, TRACK_TYPE_ODD); }
    void panKnob7_8_R_Pressed(QMouseEvent *e) { stripPanPressed(LINK_TRACK7_8, TRACK_TYPE_EVEN, kLinkedView, e); }
    void panKnob7_8_R_Moved(QMouseEvent *e) { stripPanMoved(LINK_TRACK7_8, TRACK_TYPE_EVEN, e); }
    void panKnob7_8_R_Released() { stripPanReleased(LINK_TRACK7_8, TRACK_TYPE_EVEN, kLinkedView); }
    void panKnob7_8_R_DoubleClicked() { stripPanDoubleClicked(LINK_TRACK7_8, TRACK_TYPE_EVEN); }
    void send1Knob7_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK7_8, TRACK_TYPE_ODD, 1, e); }
    void send1Knob7_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK7_8, TRACK_TYPE_ODD, 1, e); }
    void send1Knob7_Released() { stripSendReleased(LINK_TRACK7_8, TRACK_TYPE_ODD, 1); }
    void send2Knob7_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK7_8, TRACK_TYPE_ODD, 2, e); }
    void send2Knob7_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK7_8, TRACK_TYPE_ODD, 2, e); }
    void send2Knob7_Released() { stripSendReleased(LINK_TRACK7_8, TRACK_TYPE_ODD, 2); }
    void send3Knob7_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK7_8, TRACK_TYPE_ODD, 3, e); }
    void send3Knob7_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK7_8, TRACK_TYPE_ODD, 3, e); }
    void send3Knob7_Released() { stripSendReleased(LINK_TRACK7_8, TRACK_TYPE_ODD, 3); }
    void send4Knob7_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK7_8, TRACK_TYPE_ODD, 4, e); }
    void send4Knob7_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK7_8, TRACK_TYPE_ODD, 4, e); }
    void send4Knob7_Released() { stripSendReleased(LINK_TRACK7_8, TRACK_TYPE_ODD, 4); }
    void send1Knob8_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK7_8, TRACK_TYPE_EVEN, 1, e); }
    void send1Knob8_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK7_8, TRACK_TYPE_EVEN, 1, e); }
    void send1Knob8_Released() { stripSendReleased(LINK_TRACK7_8, TRACK_TYPE_EVEN, 1); }
    void send2Knob8_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK7_8, TRACK_TYPE_EVEN, 2, e); }
    void send2Knob8_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK7_8, TRACK_TYPE_EVEN, 2, e); }
    void send2Knob8_Released() { stripSendReleased(LINK_TRACK7_8, TRACK_TYPE_EVEN, 2); }
    void send3Knob8_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK7_8, TRACK_TYPE_EVEN, 3, e); }
    void send3Knob8_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK7_8, TRACK_TYPE_EVEN, 3, e); }
    void send3Knob8_Released() { stripSendReleased(LINK_TRACK7_8, TRACK_TYPE_EVEN, 3); }
    void send4Knob8_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK7_8, TRACK_TYPE_EVEN, 4, e); }
    void send4Knob8_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK7_8, TRACK_TYPE_EVEN, 4, e); }
    void send4Knob8_Released() { stripSendReleased(LINK_TRACK7_8, TRACK_TYPE_EVEN, 4); }
    void send1Knob7_8_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK7_8, TRACK_TYPE_STEREO, 1, e); }
    void send1Knob7_8_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK7_8, TRACK_TYPE_STEREO, 1, e); }
    void send1Knob7_8_Released() { stripSendReleased(LINK_TRACK7_8, TRACK_TYPE_STEREO, 1); }
    void send2Knob7_8_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK7_8, TRACK_TYPE_STEREO, 2, e); }
    void send2Knob7_8_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK7_8, TRACK_TYPE_STEREO, 2, e); }
    void send2Knob7_8_Released() { stripSendReleased(LINK_TRACK7_8, TRACK_TYPE_STEREO, 2); }
    void send3Knob7_8_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK7_8, TRACK_TYPE_STEREO, 3, e); }
    void send3Knob7_8_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK7_8, TRACK_TYPE_STEREO, 3, e); }
    void send3Knob7_8_Released() { stripSendReleased(LINK_TRACK7_8, TRACK_TYPE_STEREO, 3); }
    void send4Knob7_8_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK7_8, TRACK_TYPE_STEREO, 4, e); }
    void send4Knob7_8_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK7_8, TRACK_TYPE_STEREO, 4, e); }
    void send4Knob7_8_Released() { stripSendReleased(LINK_TRACK7_8, TRACK_TYPE_STEREO, 4); }
    // Analog 9-10
    void on_pB_Analog9_clicked() { stripSelectClicked(LINK_TRACK9_10, TRACK_TYPE_ODD); }
    // In pair 9-10 the even channel has a two-digit number (pB_Analog10, send1Knob10), and the
    // linked strip names both (faderKnob9_10).
    void on_pB_Analog10_clicked() { stripSelectClicked(LINK_TRACK9_10, TRACK_TYPE_EVEN); }
    void on_pB_Analog9_10_clicked() { stripSelectClicked(LINK_TRACK9_10, TRACK_TYPE_STEREO); }
    void on_pB_Phase9_clicked() { stripPhaseClicked(LINK_TRACK9_10, TRACK_TYPE_ODD, kMonoView); }
    void on_pB_Phase10_clicked() { stripPhaseClicked(LINK_TRACK9_10, TRACK_TYPE_EVEN, kMonoView); }
    void on_pB_Phase9_10_L_clicked() { stripPhaseClicked(LINK_TRACK9_10, TRACK_TYPE_ODD, kLinkedView); }
    void on_pB_Phase9_10_R_clicked() { stripPhaseClicked(LINK_TRACK9_10, TRACK_TYPE_EVEN, kLinkedView); }
    void on_pB_Solo9_clicked() { stripSoloClicked(LINK_TRACK9_10, TRACK_TYPE_ODD); }
    void on_pB_Solo10_clicked() { stripSoloClicked(LINK_TRACK9_10, TRACK_TYPE_EVEN); }
    void on_pB_Solo9_10_clicked() { stripSoloClicked(LINK_TRACK9_10, TRACK_TYPE_STEREO); }
    void on_pB_Mute9_clicked() { stripMuteClicked(LINK_TRACK9_10, TRACK_TYPE_ODD); }
    void on_pB_Mute10_clicked() { stripMuteClicked(LINK_TRACK9_10, TRACK_TYPE_EVEN); }
    void on_pB_Mute9_10_clicked() { stripMuteClicked(LINK_TRACK9_10, TRACK_TYPE_STEREO); }
    void on_pB_EQ9_clicked() { stripEqClicked(LINK_TRACK9_10, TRACK_TYPE_ODD); }
    void on_pB_EQ10_clicked() { stripEqClicked(LINK_TRACK9_10, TRACK_TYPE_EVEN); }
    void on_pB_EQ9_10_clicked() { stripEqClicked(LINK_TRACK9_10, TRACK_TYPE_STEREO); }
    void on_pB_Comp9_clicked() { stripCompClicked(LINK_TRACK9_10, TRACK_TYPE_ODD); }
    void on_pB_Comp10_clicked() { stripCompClicked(LINK_TRACK9_10, TRACK_TYPE_EVEN); }
    void on_pB_Comp9_10_clicked() { stripCompClicked(LINK_TRACK9_10, TRACK_TYPE_STEREO); }
    void faderKnob9_Pressed(QMouseEvent *e) { stripFaderPressed(LINK_TRACK9_10, TRACK_TYPE_ODD, e); }
    void faderKnob9_Moved(QMouseEvent *e) { stripFaderMoved(LINK_TRACK9_10, TRACK_TYPE_ODD, e); }
    void faderKnob9_DoubleClicked() { stripFaderDoubleClicked(LINK_TRACK9_10, TRACK_TYPE_ODD); }
    void faderKnob10_Pressed(QMouseEvent *e) { stripFaderPressed(LINK_TRACK9_10, TRACK_TYPE_EVEN, e); }
    void faderKnob10_Moved(QMouseEvent *e) { stripFaderMoved(LINK_TRACK9_10, TRACK_TYPE_EVEN, e); }
    void faderKnob10_DoubleClicked() { stripFaderDoubleClicked(LINK_TRACK9_10, TRACK_TYPE_EVEN); }
    void faderKnob9_10_Pressed(QMouseEvent *e) { stripFaderPressed(LINK_TRACK9_10, TRACK_TYPE_STEREO, e); }
    void faderKnob9_10_Moved(QMouseEvent *e) { stripFaderMoved(LINK_TRACK9_10, TRACK_TYPE_STEREO, e); }
    void faderKnob9_10_DoubleClicked() { stripFaderDoubleClicked(LINK_TRACK9_10, TRACK_TYPE_STEREO); }
    void panKnob9_Pressed(QMouseEvent *e) { stripPanPressed(LINK_TRACK9_10, TRACK_TYPE_ODD, kMonoView, e); }
    void panKnob9_Moved(QMouseEvent *e) { stripPanMoved(LINK_TRACK9_10, TRACK_TYPE_ODD, e); }
    void panKnob9_Released() { stripPanReleased(LINK_TRACK9_10, TRACK_TYPE_ODD, kMonoView); }
    void panKnob9_DoubleClicked() { stripPanDoubleClicked(LINK_TRACK9_10, TRACK_TYPE_ODD); }
    void panKnob10_Pressed(QMouseEvent *e) { stripPanPressed(LINK_TRACK9_10, TRACK_TYPE_EVEN, kMonoView, e); }
    void panKnob10_Moved(QMouseEvent *e) { stripPanMoved(LINK_TRACK9_10, TRACK_TYPE_EVEN, e); }
    void panKnob10_Released() { stripPanReleased(LINK_TRACK9_10, TRACK_TYPE_EVEN, kMonoView); }
    void panKnob10_DoubleClicked() { stripPanDoubleClicked(LINK_TRACK9_10, TRACK_TYPE_EVEN); }
    void panKnob9_10_L_Pressed(QMouseEvent *e) { stripPanPressed(LINK_TRACK9_10, TRACK_TYPE_ODD, kLinkedView, e); }
    void panKnob9_10_L_Moved(QMouseEvent *e) { stripPanMoved(LINK_TRACK9_10, TRACK_TYPE_ODD, e); }
    void panKnob9_10_L_Released() { stripPanReleased(LINK_TRACK9_10, TRACK_TYPE_ODD, kLinkedView); }
    void panKnob9_10_L_DoubleClicked() { stripPanDoubleClicked(LINK_TRACK9_10, TRACK_TYPE_ODD); }
    void panKnob9_10_R_Pressed(QMouseEvent *e) { stripPanPressed(LINK_TRACK9_10, TRACK_TYPE_EVEN, kLinkedView, e); }
    void panKnob9_10_R_Moved(QMouseEvent *e) { stripPanMoved(LINK_TRACK9_10, TRACK_TYPE_EVEN, e); }
    void panKnob9_10_R_Released() { stripPanReleased(LINK_TRACK9_10, TRACK_TYPE_EVEN, kLinkedView); }
    void panKnob9_10_R_DoubleClicked() { stripPanDoubleClicked(LINK_TRACK9_10, TRACK_TYPE_EVEN); }
    void send1Knob9_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK9_10, TRACK_TYPE_ODD, 1, e); }
    void send1Knob9_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK9_10, TRACK_TYPE_ODD, 1, e); }
    void send1Knob9_Released() { stripSendReleased(LINK_TRACK9_10, TRACK_TYPE_ODD, 1); }
    void send2Knob9_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK9_10, TRACK_TYPE_ODD, 2, e); }
    void send2Knob9_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK9_10, TRACK_TYPE_ODD, 2, e); }
    void send2Knob9_Released() { stripSendReleased(LINK_TRACK9_10, TRACK_TYPE_ODD, 2); }
    void send3Knob9_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK9_10, TRACK_TYPE_ODD, 3, e); }
    void send3Knob9_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK9_10, TRACK_TYPE_ODD, 3, e); }
    void send3Knob9_Released() { stripSendReleased(LINK_TRACK9_10, TRACK_TYPE_ODD, 3); }
    void send4Knob9_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK9_10, TRACK_TYPE_ODD, 4, e); }
    void send4Knob9_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK9_10, TRACK_TYPE_ODD, 4, e); }
    void send4Knob9_Released() { stripSendReleased(LINK_TRACK9_10, TRACK_TYPE_ODD, 4); }
    void send1Knob10_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK9_10, TRACK_TYPE_EVEN, 1, e); }
    void send1Knob10_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK9_10, TRACK_TYPE_EVEN, 1, e); }
    void send1Knob10_Released() { stripSendReleased(LINK_TRACK9_10, TRACK_TYPE_EVEN, 1); }
    void send2Knob10_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK9_10, TRACK_TYPE_EVEN, 2, e); }
    void send2Knob10_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK9_10, TRACK_TYPE_EVEN, 2, e); }
    void send2Knob10_Released() { stripSendReleased(LINK_TRACK9_10, TRACK_TYPE_EVEN, 2); }
    void send3Knob10_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK9_10, TRACK_TYPE_EVEN, 3, e); }
    void send3Knob10_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK9_10, TRACK_TYPE_EVEN, 3, e); }
    void send3Knob10_Released() { stripSendReleased(LINK_TRACK9_10, TRACK_TYPE_EVEN, 3); }
    void send4Knob10_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK9_10, TRACK_TYPE_EVEN, 4, e); }
    void send4Knob10_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK9_10, TRACK_TYPE_EVEN, 4, e); }
    void send4Knob10_Released() { stripSendReleased(LINK_TRACK9_10, TRACK_TYPE_EVEN, 4); }
    void send1Knob9_10_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK9_10, TRACK_TYPE_STEREO, 1, e); }
    void send1Knob9_10_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK9_10, TRACK_TYPE_STEREO, 1, e); }
    void send1Knob9_10_Released() { stripSendReleased(LINK_TRACK9_10, TRACK_TYPE_STEREO, 1); }
    void send2Knob9_10_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK9_10, TRACK_TYPE_STEREO, 2, e); }
    void send2Knob9_10_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK9_10, TRACK_TYPE_STEREO, 2, e); }
    void send2Knob9_10_Released() { stripSendReleased(LINK_TRACK9_10, TRACK_TYPE_STEREO, 2); }
    void send3Knob9_10_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK9_10, TRACK_TYPE_STEREO, 3, e); }
    void send3Knob9_10_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK9_10, TRACK_TYPE_STEREO, 3, e); }
    void send3Knob9_10_Released() { stripSendReleased(LINK_TRACK9_10, TRACK_TYPE_STEREO, 3); }
    void send4Knob9_10_Pressed(QMouseEvent *e) { stripSendPressed(LINK_TRACK9_10, TRACK_TYPE_STEREO, 4, e); }
    void send4Knob9_10_Moved(QMouseEvent *e) { stripSendMoved(LINK_TRACK9_10, TRACK_TYPE_STEREO, 4, e); }
    void send4Knob9_10_Released() { stripSendReleased(LINK_TRACK9_10, TRACK_TYPE_STEREO, 4); }
    // S/PDIF 1-2
    void on_pB_SPDIF1_clicked() { stripSelectClicked(LINK_SPDIF1_2, TRACK_TYPE_ODD); }
    // S/PDIF names put SP before the number (pB_SoloSP1, faderKnobSP1_2), where the analog pairs
    // use the number alone; the bodies pass LINK_SPDIF1_2.
    void on_pB_SPDIF2_clicked() { stripSelectClicked(LINK_SPDIF1_2, TRACK_TYPE_EVEN); }
    void on_pB_SPDIF1_2_clicked() { stripSelectClicked(LINK_SPDIF1_2, TRACK_TYPE_STEREO); }
    void on_pB_PhaseSP1_clicked() { stripPhaseClicked(LINK_SPDIF1_2, TRACK_TYPE_ODD, kMonoView); }
    void on_pB_PhaseSP2_clicked() { stripPhaseClicked(LINK_SPDIF1_2, TRACK_TYPE_EVEN, kMonoView); }
    void on_pB_PhaseSP1_2_L_clicked() { stripPhaseClicked(LINK_SPDIF1_2, TRACK_TYPE_ODD, kLinkedView); }
    void on_pB_PhaseSP1_2_R_clicked() { stripPhaseClicked(LINK_SPDIF1_2, TRACK_TYPE_EVEN, kLinkedView); }
    void on_pB_SoloSP1_clicked() { stripSoloClicked(LINK_SPDIF1_2, TRACK_TYPE_ODD); }
    void on_pB_SoloSP2_clicked() { stripSoloClicked(LINK_SPDIF1_2, TRACK_TYPE_EVEN); }
    void on_pB_SoloSP1_2_clicked() { stripSoloClicked(LINK_SPDIF1_2, TRACK_TYPE_STEREO); }
    void on_pB_MuteSP1_clicked() { stripMuteClicked(LINK_SPDIF1_2, TRACK_TYPE_ODD); }
    void on_pB_MuteSP2_clicked() { stripMuteClicked(LINK_SPDIF1_2, TRACK_TYPE_EVEN); }
    void on_pB_MuteSP1_2_clicked() { stripMuteClicked(LINK_SPDIF1_2, TRACK_TYPE_STEREO); }
    void on_pB_EQSP1_clicked() { stripEqClicked(LINK_SPDIF1_2, TRACK_TYPE_ODD); }
    void on_pB_EQSP2_clicked() { stripEqClicked(LINK_SPDIF1_2, TRACK_TYPE_EVEN); }
    void on_pB_EQSP1_2_clicked() { stripEqClicked(LINK_SPDIF1_2, TRACK_TYPE_STEREO); }
    void on_pB_CompSP1_clicked() { stripCompClicked(LINK_SPDIF1_2, TRACK_TYPE_ODD); }
    void on_pB_CompSP2_clicked() { stripCompClicked(LINK_SPDIF1_2, TRACK_TYPE_EVEN); }
    void on_pB_CompSP1_2_clicked() { stripCompClicked(LINK_SPDIF1_2, TRACK_TYPE_STEREO); }
    void faderKnobSP1_Pressed(QMouseEvent *e) { stripFaderPressed(LINK_SPDIF1_2, TRACK_TYPE_ODD, e); }
    void faderKnobSP1_Moved(QMouseEvent *e) { stripFaderMoved(LINK_SPDIF1_2, TRACK_TYPE_ODD, e); }
    void faderKnobSP1_DoubleClicked() { stripFaderDoubleClicked(LINK_SPDIF1_2, TRACK_TYPE_ODD); }
    void faderKnobSP2_Pressed(QMouseEvent *e) { stripFaderPressed(LINK_SPDIF1_2, TRACK_TYPE_EVEN, e); }
    void faderKnobSP2_Moved(QMouseEvent *e) { stripFaderMoved(LINK_SPDIF1_2, TRACK_TYPE_EVEN, e); }
    void faderKnobSP2_DoubleClicked() { stripFaderDoubleClicked(LINK_SPDIF1_2, TRACK_TYPE_EVEN); }
    void faderKnobSP1_2_Pressed(QMouseEvent *e) { stripFaderPressed(LINK_SPDIF1_2, TRACK_TYPE_STEREO, e); }
    void faderKnobSP1_2_Moved(QMouseEvent *e) { stripFaderMoved(LINK_SPDIF1_2, TRACK_TYPE_STEREO, e); }
    void faderKnobSP1_2_DoubleClicked() { stripFaderDoubleClicked(LINK_SPDIF1_2, TRACK_TYPE_STEREO); }
    void panKnobSP1_Pressed(QMouseEvent *e) { stripPanPressed(LINK_SPDIF1_2, TRACK_TYPE_ODD, kMonoView, e); }
    void panKnobSP1_Moved(QMouseEvent *e) { stripPanMoved(LINK_SPDIF1_2, TRACK_TYPE_ODD, e); }
    void panKnobSP1_Released() { stripPanReleased(LINK_SPDIF1_2, TRACK_TYPE_ODD, kMonoView); }
    void panKnobSP1_DoubleClicked() { stripPanDoubleClicked(LINK_SPDIF1_2, TRACK_TYPE_ODD); }
    void panKnobSP2_Pressed(QMouseEvent *e) { stripPanPressed(LINK_SPDIF1_2, TRACK_TYPE_EVEN, kMonoView, e); }
    void panKnobSP2_Moved(QMouseEvent *e) { stripPanMoved(LINK_SPDIF1_2, TRACK_TYPE_EVEN, e); }
    void panKnobSP2_Released() { stripPanReleased(LINK_SPDIF1_2, TRACK_TYPE_EVEN, kMonoView); }
    void panKnobSP2_DoubleClicked() { stripPanDoubleClicked(LINK_SPDIF1_2, TRACK_TYPE_EVEN); }
    void panKnobSP1_2_L_Pressed(QMouseEvent *e) { stripPanPressed(LINK_SPDIF1_2, TRACK_TYPE_ODD, kLinkedView, e); }
    void panKnobSP1_2_L_Moved(QMouseEvent *e) { stripPanMoved(LINK_SPDIF1_2, TRACK_TYPE_ODD, e); }
    void panKnobSP1_2_L_Released() { stripPanReleased(LINK_SPDIF1_2, TRACK_TYPE_ODD, kLinkedView); }
    void panKnobSP1_2_L_DoubleClicked() { stripPanDoubleClicked(LINK_SPDIF1_2, TRACK_TYPE_ODD); }
    void panKnobSP1_2_R_Pressed(QMouseEvent *e) { stripPanPressed(LINK_SPDIF1_2, TRACK_TYPE_EVEN, kLinkedView, e); }
    void panKnobSP1_2_R_Moved(QMouseEvent *e) { stripPanMoved(LINK_SPDIF1_2, TRACK_TYPE_EVEN, e); }
    void panKnobSP1_2_R_Released() { stripPanReleased(LINK_SPDIF1_2, TRACK_TYPE_EVEN, kLinkedView); }
    void panKnobSP1_2_R_DoubleClicked() { stripPanDoubleClicked(LINK_SPDIF1_2, TRACK_TYPE_EVEN); }
    void send1KnobSP1_Pressed(QMouseEvent *e) { stripSendPressed(LINK_SPDIF1_2, TRACK_TYPE_ODD, 1, e); }
    void send1KnobSP1_Moved(QMouseEvent *e) { stripSendMoved(LINK_SPDIF1_2, TRACK_TYPE_ODD, 1, e); }
    void send1KnobSP1_Released() { stripSendReleased(LINK_SPDIF1_2, TRACK_TYPE_ODD, 1); }
    void send2KnobSP1_Pressed(QMouseEvent *e) { stripSendPressed(LINK_SPDIF1_2, TRACK_TYPE_ODD, 2, e); }
    void send2KnobSP1_Moved(QMouseEvent *e) { stripSendMoved(LINK_SPDIF1_2, TRACK_TYPE_ODD, 2, e); }
    void send2KnobSP1_Released() { stripSendReleased(LINK_SPDIF1_2, TRACK_TYPE_ODD, 2); }
    void send3KnobSP1_Pressed(QMouseEvent *e) { stripSendPressed(LINK_SPDIF1_2, TRACK_TYPE_ODD, 3, e); }
    void send3KnobSP1_Moved(QMouseEvent *e) { stripSendMoved(LINK_SPDIF1_2, TRACK_TYPE_ODD, 3, e); }
    void send3KnobSP1_Released() { stripSendReleased(LINK_SPDIF1_2, TRACK_TYPE_ODD, 3); }
    void send4KnobSP1_Pressed(QMouseEvent *e) { stripSendPressed(LINK_SPDIF1_2, TRACK_TYPE_ODD, 4, e); }
    void send4KnobSP1_Moved(QMouseEvent *e) { stripSendMoved(LINK_SPDIF1_2, TRACK_TYPE_ODD, 4, e); }
    void send4KnobSP1_Released() { stripSendReleased(LINK_SPDIF1_2, TRACK_TYPE_ODD, 4); }
    void send1KnobSP2_Pressed(QMouseEvent *e) { stripSendPressed(LINK_SPDIF1_2, TRACK_TYPE_EVEN, 1, e); }
    void send1KnobSP2_Moved(QMouseEvent *e) { stripSendMoved(LINK_SPDIF1_2, TRACK_TYPE_EVEN, 1, e); }
    void send1KnobSP2_Released() { stripSendReleased(LINK_SPDIF1_2, TRACK_TYPE_EVEN, 1); }
    void send2KnobSP2_Pressed(QMouseEvent *e) { stripSendPressed(LINK_SPDIF1_2, TRACK_TYPE_EVEN, 2, e); }
    void send2KnobSP2_Moved(QMouseEvent *e) { stripSendMoved(LINK_SPDIF1_2, TRACK_TYPE_EVEN, 2, e); }
    void send2KnobSP2_Released() { stripSendReleased(LINK_SPDIF1_2, TRACK_TYPE_EVEN, 2); }
    void send3KnobSP2_Pressed(QMouseEvent *e) { stripSendPressed(LINK_SPDIF1_2, TRACK_TYPE_EVEN, 3, e); }
    void send3KnobSP2_Moved(QMouseEvent *e) { stripSendMoved(LINK_SPDIF1_2, TRACK_TYPE_EVEN, 3, e); }
    void send3KnobSP2_Released() { stripSendReleased(LINK_SPDIF1_2, TRACK_TYPE_EVEN, 3); }
    void send4KnobSP2_Pressed(QMouseEvent *e) { stripSendPressed(LINK_SPDIF1_2, TRACK_TYPE_EVEN, 4, e); }
    void send4KnobSP2_Moved(QMouseEvent *e) { stripSendMoved(LINK_SPDIF1_2, TRACK_TYPE_EVEN, 4, e); }
    void send4KnobSP2_Released() { stripSendReleased(LINK_SPDIF1_2, TRACK_TYPE_EVEN, 4); }
    void send1KnobSP1_2_Pressed(QMouseEvent *e) { stripSendPressed(LINK_SPDIF1_2, TRACK_TYPE_STEREO, 1, e); }
    void send1KnobSP1_2_Moved(QMouseEvent *e) { stripSendMoved(LINK_SPDIF1_2, TRACK_TYPE_STEREO, 1, e); }
    void send1KnobSP1_2_Released() { stripSendReleased(LINK_SPDIF1_2, TRACK_TYPE_STEREO, 1); }
    void send2KnobSP1_2_Pressed(QMouseEvent *e) { stripSendPressed(LINK_SPDIF1_2, TRACK_TYPE_STEREO, 2, e); }
    void send2KnobSP1_2_Moved(QMouseEvent *e) { stripSendMoved(LINK_SPDIF1_2, TRACK_TYPE_STEREO, 2, e); }
    void send2KnobSP1_2_Released() { stripSendReleased(LINK_SPDIF1_2, TRACK_TYPE_STEREO, 2); }
    void send3KnobSP1_2_Pressed(QMouseEvent *e) { stripSendPressed(LINK_SPDIF1_2, TRACK_TYPE_STEREO, 3, e); }
    void send3KnobSP1_2_Moved(QMouseEvent *e) { stripSendMoved(LINK_SPDIF1_2, TRACK_TYPE_STEREO, 3, e); }
    void send3KnobSP1_2_Released() { stripSendReleased(LINK_SPDIF1_2, TRACK_TYPE_STEREO, 3); }
    void send4KnobSP1_2_Pressed(QMouseEvent *e) { stripSendPressed(LINK_SPDIF1_2, TRACK_TYPE_STEREO, 4, e); }
    void send4KnobSP1_2_Moved(QMouseEvent *e) { stripSendMoved(LINK_SPDIF1_2, TRACK_TYPE_STEREO, 4, e); }
    void send4KnobSP1_2_Released() { stripSendReleased(LINK_SPDIF1_2, TRACK_TYPE_STEREO, 4); }
    // ADAT 1-2
    void on_pB_Adat1_clicked() { stripSelectClicked(LINK_ADAT1_2, TRACK_TYPE_ODD); }
    // The ADAT pairs use Adat with the ADAT channel number 1..8, so pB_Adat1 is ADAT channel 1,
    // not analog channel 1.
    void on_pB_Adat2_clicked() { stripSelectClicked(LINK_ADAT1_2, TRACK_TYPE_EVEN); }
    void on_pB_Adat1_2_clicked() { stripSelectClicked(LINK_ADAT1_2, TRACK_TYPE_STEREO); }
    void on_pB_PhaseAdat1_clicked() { stripPhaseClicked(LINK_ADAT1_2, TRACK_TYPE_ODD, kMonoView); }
    void on_pB_PhaseAdat2_clicked() { stripPhaseClicked(LINK_ADAT1_2, TRACK_TYPE_EVEN, kMonoView); }
    void on_pB_PhaseAdat1_2_L_clicked() { stripPhaseClicked(LINK_ADAT1_2, TRACK_TYPE_ODD, kLinkedView); }
    void on_pB_PhaseAdat1_2_R_clicked() { stripPhaseClicked(LINK_ADAT1_2, TRACK_TYPE_EVEN, kLinkedView); }
    void on_pB_SoloAdat1_clicked() { stripSoloClicked(LINK_ADAT1_2, TRACK_TYPE_ODD); }
    void on_pB_SoloAdat2_clicked() { stripSoloClicked(LINK_ADAT1_2, TRACK_TYPE_EVEN); }
    void on_pB_SoloAdat1_2_clicked() { stripSoloClicked(LINK_ADAT1_2, TRACK_TYPE_STEREO); }
    void on_pB_MuteAdat1_clicked() { stripMuteClicked(LINK_ADAT1_2, TRACK_TYPE_ODD); }
    void on_pB_MuteAdat2_clicked() { stripMuteClicked(LINK_ADAT1_2, TRACK_TYPE_EVEN); }
    void on_pB_MuteAdat1_2_clicked() { stripMuteClicked(LINK_ADAT1_2, TRACK_TYPE_STEREO); }
    void on_pB_EQAdat1_clicked() { stripEqClicked(LINK_ADAT1_2, TRACK_TYPE_ODD); }
    void on_pB_EQAdat2_clicked() { stripEqClicked(LINK_ADAT1_2, TRACK_TYPE_EVEN); }
    void on_pB_EQAdat1_2_clicked() { stripEqClicked(LINK_ADAT1_2, TRACK_TYPE_STEREO); }
    void on_pB_CompAdat1_clicked() { stripCompClicked(LINK_ADAT1_2, TRACK_TYPE_ODD); }
    void on_pB_CompAdat2_clicked() { stripCompClicked(LINK_ADAT1_2, TRACK_TYPE_EVEN); }
    void on_pB_CompAdat1_2_clicked() { stripCompClicked(LINK_ADAT1_2, TRACK_TYPE_STEREO); }
    void faderKnobAdat1_Pressed(QMouseEvent *e) { stripFaderPressed(LINK_ADAT1_2, TRACK_TYPE_ODD, e); }
    void faderKnobAdat1_Moved(QMouseEvent *e) { stripFaderMoved(LINK_ADAT1_2, TRACK_TYPE_ODD, e); }
    void faderKnobAdat1_DoubleClicked() { stripFaderDoubleClicked(LINK_ADAT1_2, TRACK_TYPE_ODD); }
    void faderKnobAdat2_Pressed(QMouseEvent *e) { stripFaderPressed(LINK_ADAT1_2, TRACK_TYPE_EVEN, e); }
    void faderKnobAdat2_Moved(QMouseEvent *e) { stripFaderMoved(LINK_ADAT1_2, TRACK_TYPE_EVEN, e); }
    void faderKnobAdat2_DoubleClicked() { stripFaderDoubleClicked(LINK_ADAT1_2, TRACK_TYPE_EVEN); }
    void faderKnobAdat1_2_Pressed(QMouseEvent *e) { stripFaderPressed(LINK_ADAT1_2, TRACK_TYPE_STEREO, e); }
    void faderKnobAdat1_2_Moved(QMouseEvent *e) { stripFaderMoved(LINK_ADAT1_2, TRACK_TYPE_STEREO, e); }
    void faderKnobAdat1_2_DoubleClicked() { stripFaderDoubleClicked(LINK_ADAT1_2, TRACK_TYPE_STEREO); }
    void panKnobAdat1_Pressed(QMouseEvent *e) { stripPanPressed(LINK_ADAT1_2, TRACK_TYPE_ODD, kMonoView, e); }
    void panKnobAdat1_Moved(QMouseEvent *e) { stripPanMoved(LINK_ADAT1_2, TRACK_TYPE_ODD, e); }
    void panKnobAdat1_Released() { stripPanReleased(LINK_ADAT1_2, TRACK_TYPE_ODD, kMonoView); }
    void panKnobAdat1_DoubleClicked() { stripPanDoubleClicked(LINK_ADAT1_2, TRACK_TYPE_ODD); }
    void panKnobAdat2_Pressed(QMouseEvent *e) { stripPanPressed(LINK_ADAT1_2, TRACK_TYPE_EVEN, kMonoView, e); }
    void panKnobAdat2_Moved(QMouseEvent *e) { stripPanMoved(LINK_ADAT1_2, TRACK_TYPE_EVEN, e); }
    void panKnobAdat2_Released() { stripPanReleased(LINK_ADAT1_2, TRACK_TYPE_EVEN, kMonoView); }
    void panKnobAdat2_DoubleClicked() { stripPanDoubleClicked(LINK_ADAT1_2, TRACK_TYPE_EVEN); }
    void panKnobAdat1_2_L_Pressed(QMouseEvent *e) { stripPanPressed(LINK_ADAT1_2, TRACK_TYPE_ODD, kLinkedView, e); }
    void panKnobAdat1_2_L_Moved(QMouseEvent *e) { stripPanMoved(LINK_ADAT1_2, TRACK_TYPE_ODD, e); }
    void panKnobAdat1_2_L_Released() { stripPanReleased(LINK_ADAT1_2, TRACK_TYPE_ODD, kLinkedView); }
    void panKnobAdat1_2_L_DoubleClicked() { stripPanDoubleClicked(LINK_ADAT1_2, TRACK_TYPE_ODD); }
    void panKnobAdat1_2_R_Pressed(QMouseEvent *e) { stripPanPressed(LINK_ADAT1_2, TRACK_TYPE_EVEN, kLinkedView, e); }
    void panKnobAdat1_2_R_Moved(QMouseEvent *e) { stripPanMoved(LINK_ADAT1_2, TRACK_TYPE_EVEN, e); }
    void panKnobAdat1_2_R_Released() { stripPanReleased(LINK_ADAT1_2, TRACK_TYPE_EVEN, kLinkedView); }
    void panKnobAdat1_2_R_DoubleClicked() { stripPanDoubleClicked(LINK_ADAT1_2, TRACK_TYPE_EVEN); }
    void send1KnobAdat1_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT1_2, TRACK_TYPE_ODD, 1, e); }
    void send1KnobAdat1_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT1_2, TRACK_TYPE_ODD, 1, e); }
    void send1KnobAdat1_Released() { stripSendReleased(LINK_ADAT1_2, TRACK_TYPE_ODD, 1); }
    void send2KnobAdat1_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT1_2, TRACK_TYPE_ODD, 2, e); }
    void send2KnobAdat1_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT1_2, TRACK_TYPE_ODD, 2, e); }
    void send2KnobAdat1_Released() { stripSendReleased(LINK_ADAT1_2, TRACK_TYPE_ODD, 2); }
    void send3KnobAdat1_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT1_2, TRACK_TYPE_ODD, 3, e); }
    void send3KnobAdat1_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT1_2, TRACK_TYPE_ODD, 3, e); }
    void send3KnobAdat1_Released() { stripSendReleased(LINK_ADAT1_2, TRACK_TYPE_ODD, 3); }
    void send4KnobAdat1_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT1_2, TRACK_TYPE_ODD, 4, e); }
    void send4KnobAdat1_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT1_2, TRACK_TYPE_ODD, 4, e); }
    void send4KnobAdat1_Released() { stripSendReleased(LINK_ADAT1_2, TRACK_TYPE_ODD, 4); }
    void send1KnobAdat2_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT1_2, TRACK_TYPE_EVEN, 1, e); }
    void send1KnobAdat2_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT1_2, TRACK_TYPE_EVEN, 1, e); }
    void send1KnobAdat2_Released() { stripSendReleased(LINK_ADAT1_2, TRACK_TYPE_EVEN, 1); }
    void send2KnobAdat2_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT1_2, TRACK_TYPE_EVEN, 2, e); }
    void send2KnobAdat2_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT1_2, TRACK_TYPE_EVEN, 2, e); }
    void send2KnobAdat2_Released() { stripSendReleased(LINK_ADAT1_2, TRACK_TYPE_EVEN, 2); }
    void send3KnobAdat2_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT1_2, TRACK_TYPE_EVEN, 3, e); }
    void send3KnobAdat2_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT1_2, TRACK_TYPE_EVEN, 3, e); }
    void send3KnobAdat2_Released() { stripSendReleased(LINK_ADAT1_2, TRACK_TYPE_EVEN, 3); }
    void send4KnobAdat2_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT1_2, TRACK_TYPE_EVEN, 4, e); }
    void send4KnobAdat2_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT1_2, TRACK_TYPE_EVEN, 4, e); }
    void send4KnobAdat2_Released() { stripSendReleased(LINK_ADAT1_2, TRACK_TYPE_EVEN, 4); }
    void send1KnobAdat1_2_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT1_2, TRACK_TYPE_STEREO, 1, e); }
    void send1KnobAdat1_2_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT1_2, TRACK_TYPE_STEREO, 1, e); }
    void send1KnobAdat1_2_Released() { stripSendReleased(LINK_ADAT1_2, TRACK_TYPE_STEREO, 1); }
    void send2KnobAdat1_2_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT1_2, TRACK_TYPE_STEREO, 2, e); }
    void send2KnobAdat1_2_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT1_2, TRACK_TYPE_STEREO, 2, e); }
    void send2KnobAdat1_2_Released() { stripSendReleased(LINK_ADAT1_2, TRACK_TYPE_STEREO, 2); }
    void send3KnobAdat1_2_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT1_2, TRACK_TYPE_STEREO, 3, e); }
    void send3KnobAdat1_2_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT1_2, TRACK_TYPE_STEREO, 3, e); }
    void send3KnobAdat1_2_Released() { stripSendReleased(LINK_ADAT1_2, TRACK_TYPE_STEREO, 3); }
    void send4KnobAdat1_2_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT1_2, TRACK_TYPE_STEREO, 4, e); }
    void send4KnobAdat1_2_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT1_2, TRACK_TYPE_STEREO, 4, e); }
    void send4KnobAdat1_2_Released() { stripSendReleased(LINK_ADAT1_2, TRACK_TYPE_STEREO, 4); }
    // ADAT 3-4
    void on_pB_Adat3_clicked() { stripSelectClicked(LINK_ADAT3_4, TRACK_TYPE_ODD); }
    // ADAT 3-4 with LINK_ADAT3_4.
    void on_pB_Adat4_clicked() { stripSelectClicked(LINK_ADAT3_4, TRACK_TYPE_EVEN); }
    void on_pB_Adat3_4_clicked() { stripSelectClicked(LINK_ADAT3_4, TRACK_TYPE_STEREO); }
    void on_pB_PhaseAdat3_clicked() { stripPhaseClicked(LINK_ADAT3_4, TRACK_TYPE_ODD, kMonoView); }
    void on_pB_PhaseAdat4_clicked() { stripPhaseClicked(LINK_ADAT3_4, TRACK_TYPE_EVEN, kMonoView); }
    void on_pB_PhaseAdat3_4_L_clicked() { stripPhaseClicked(LINK_ADAT3_4, TRACK_TYPE_ODD, kLinkedView); }
    void on_pB_PhaseAdat3_4_R_clicked() { stripPhaseClicked(LINK_ADAT3_4, TRACK_TYPE_EVEN, kLinkedView); }
    void on_pB_SoloAdat3_clicked() { stripSoloClicked(LINK_ADAT3_4, TRACK_TYPE_ODD); }
    void on_pB_SoloAdat4_clicked() { stripSoloClicked(LINK_ADAT3_4, TRACK_TYPE_EVEN); }
    void on_pB_SoloAdat3_4_clicked() { stripSoloClicked(LINK_ADAT3_4, TRACK_TYPE_STEREO); }
    void on_pB_MuteAdat3_clicked() { stripMuteClicked(LINK_ADAT3_4, TRACK_TYPE_ODD); }
    void on_pB_MuteAdat4_clicked() { stripMuteClicked(LINK_ADAT3_4, TRACK_TYPE_EVEN); }
    void on_pB_MuteAdat3_4_clicked() { stripMuteClicked(LINK_ADAT3_4, TRACK_TYPE_STEREO); }
    void on_pB_EQAdat3_clicked() { stripEqClicked(LINK_ADAT3_4, TRACK_TYPE_ODD); }
    void on_pB_EQAdat4_clicked() { stripEqClicked(LINK_ADAT3_4, TRACK_TYPE_EVEN); }
    void on_pB_EQAdat3_4_clicked() { stripEqClicked(LINK_ADAT3_4, TRACK_TYPE_STEREO); }
    void on_pB_CompAdat3_clicked() { stripCompClicked(LINK_ADAT3_4, TRACK_TYPE_ODD); }
    void on_pB_CompAdat4_clicked() { stripCompClicked(LINK_ADAT3_4, TRACK_TYPE_EVEN); }
    void on_pB_CompAdat3_4_clicked() { stripCompClicked(LINK_ADAT3_4, TRACK_TYPE_STEREO); }
    void faderKnobAdat3_Pressed(QMouseEvent *e) { stripFaderPressed(LINK_ADAT3_4, TRACK_TYPE_ODD, e); }
    void faderKnobAdat3_Moved(QMouseEvent *e) { stripFaderMoved(LINK_ADAT3_4, TRACK_TYPE_ODD, e); }
    void faderKnobAdat3_DoubleClicked() { stripFaderDoubleClicked(LINK_ADAT3_4, TRACK_TYPE_ODD); }
    void faderKnobAdat4_Pressed(QMouseEvent *e) { stripFaderPressed(LINK_ADAT3_4, TRACK_TYPE_EVEN, e); }
    void faderKnobAdat4_Moved(QMouseEvent *e) { stripFaderMoved(LINK_ADAT3_4, TRACK_TYPE_EVEN, e); }
    void faderKnobAdat4_DoubleClicked() { stripFaderDoubleClicked(LINK_ADAT3_4, TRACK_TYPE_EVEN); }
    void faderKnobAdat3_4_Pressed(QMouseEvent *e) { stripFaderPressed(LINK_ADAT3_4, TRACK_TYPE_STEREO, e); }
    void faderKnobAdat3_4_Moved(QMouseEvent *e) { stripFaderMoved(LINK_ADAT3_4, TRACK_TYPE_STEREO, e); }
    void faderKnobAdat3_4_DoubleClicked() { stripFaderDoubleClicked(LINK_ADAT3_4, TRACK_TYPE_STEREO); }
    void panKnobAdat3_Pressed(QMouseEvent *e) { stripPanPressed(LINK_ADAT3_4, TRACK_TYPE_ODD, kMonoView, e); }
    void panKnobAdat3_Moved(QMouseEvent *e) { stripPanMoved(LINK_ADAT3_4, TRACK_TYPE_ODD, e); }
    void panKnobAdat3_Released() { stripPanReleased(LINK_ADAT3_4, TRACK_TYPE_ODD, kMonoView); }
    void panKnobAdat3_DoubleClicked() { stripPanDoubleClicked(LINK_ADAT3_4, TRACK_TYPE_ODD); }
    void panKnobAdat4_Pressed(QMouseEvent *e) { stripPanPressed(LINK_ADAT3_4, TRACK_TYPE_EVEN, kMonoView, e); }
    void panKnobAdat4_Moved(QMouseEvent *e) { stripPanMoved(LINK_ADAT3_4, TRACK_TYPE_EVEN, e); }
    void panKnobAdat4_Released() { stripPanReleased(LINK_ADAT3_4, TRACK_TYPE_EVEN, kMonoView); }
    void panKnobAdat4_DoubleClicked() { stripPanDoubleClicked(LINK_ADAT3_4, TRACK_TYPE_EVEN); }
    void panKnobAdat3_4_L_Pressed(QMouseEvent *e) { stripPanPressed(LINK_ADAT3_4, TRACK_TYPE_ODD, kLinkedView, e); }
    void panKnobAdat3_4_L_Moved(QMouseEvent *e) { stripPanMoved(LINK_ADAT3_4, TRACK_TYPE_ODD, e); }
    void panKnobAdat3_4_L_Released() { stripPanReleased(LINK_ADAT3_4, TRACK_TYPE_ODD, kLinkedView); }
    void panKnobAdat3_4_L_DoubleClicked() { stripPanDoubleClicked(LINK_ADAT3_4, TRACK_TYPE_ODD); }
    void panKnobAdat3_4_R_Pressed(QMouseEvent *e) { stripPanPressed(LINK_ADAT3_4, TRACK_TYPE_EVEN, kLinkedView, e); }
    void panKnobAdat3_4_R_Moved(QMouseEvent *e) { stripPanMoved(LINK_ADAT3_4, TRACK_TYPE_EVEN, e); }
    void panKnobAdat3_4_R_Released() { stripPanReleased(LINK_ADAT3_4, TRACK_TYPE_EVEN, kLinkedView); }
    void panKnobAdat3_4_R_DoubleClicked() { stripPanDoubleClicked(LINK_ADAT3_4, TRACK_TYPE_EVEN); }
    void send1KnobAdat3_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT3_4, TRACK_TYPE_ODD, 1, e); }
    void send1KnobAdat3_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT3_4, TRACK_TYPE_ODD, 1, e); }
    void send1KnobAdat3_Released() { stripSendReleased(LINK_ADAT3_4, TRACK_TYPE_ODD, 1); }
    void send2KnobAdat3_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT3_4, TRACK_TYPE_ODD, 2, e); }
    void send2KnobAdat3_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT3_4, TRACK_TYPE_ODD, 2, e); }
    void send2KnobAdat3_Released() { stripSendReleased(LINK_ADAT3_4, TRACK_TYPE_ODD, 2); }
    void send3KnobAdat3_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT3_4, TRACK_TYPE_ODD, 3, e); }
    void send3KnobAdat3_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT3_4, TRACK_TYPE_ODD, 3, e); }
    void send3KnobAdat3_Released() { stripSendReleased(LINK_ADAT3_4, TRACK_TYPE_ODD, 3); }
    void send4KnobAdat3_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT3_4, TRACK_TYPE_ODD, 4, e); }
    void send4KnobAdat3_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT3_4, TRACK_TYPE_ODD, 4, e); }
    void send4KnobAdat3_Released() { stripSendReleased(LINK_ADAT3_4, TRACK_TYPE_ODD, 4); }
    void send1KnobAdat4_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT3_4, TRACK_TYPE_EVEN, 1, e); }
    void send1KnobAdat4_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT3_4, TRACK_TYPE_EVEN, 1, e); }
    void send1KnobAdat4_Released() { stripSendReleased(LINK_ADAT3_4, TRACK_TYPE_EVEN, 1); }
    void send2KnobAdat4_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT3_4, TRACK_TYPE_EVEN, 2, e); }
    void send2KnobAdat4_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT3_4, TRACK_TYPE_EVEN, 2, e); }
    void send2KnobAdat4_Released() { stripSendReleased(LINK_ADAT3_4, TRACK_TYPE_EVEN, 2); }
    void send3KnobAdat4_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT3_4, TRACK_TYPE_EVEN, 3, e); }
    void send3KnobAdat4_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT3_4, TRACK_TYPE_EVEN, 3, e); }
    void send3KnobAdat4_Released() { stripSendReleased(LINK_ADAT3_4, TRACK_TYPE_EVEN, 3); }
    void send4KnobAdat4_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT3_4, TRACK_TYPE_EVEN, 4, e); }
    void send4KnobAdat4_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT3_4, TRACK_TYPE_EVEN, 4, e); }
    void send4KnobAdat4_Released() { stripSendReleased(LINK_ADAT3_4, TRACK_TYPE_EVEN, 4); }
    void send1KnobAdat3_4_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT3_4, TRACK_TYPE_STEREO, 1, e); }
    void send1KnobAdat3_4_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT3_4, TRACK_TYPE_STEREO, 1, e); }
    void send1KnobAdat3_4_Released() { stripSendReleased(LINK_ADAT3_4, TRACK_TYPE_STEREO, 1); }
    void send2KnobAdat3_4_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT3_4, TRACK_TYPE_STEREO, 2, e); }
    void send2KnobAdat3_4_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT3_4, TRACK_TYPE_STEREO, 2, e); }
    void send2KnobAdat3_4_Released() { stripSendReleased(LINK_ADAT3_4, TRACK_TYPE_STEREO, 2); }
    void send3KnobAdat3_4_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT3_4, TRACK_TYPE_STEREO, 3, e); }
    void send3KnobAdat3_4_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT3_4, TRACK_TYPE_STEREO, 3, e); }
    void send3KnobAdat3_4_Released() { stripSendReleased(LINK_ADAT3_4, TRACK_TYPE_STEREO, 3); }
    void send4KnobAdat3_4_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT3_4, TRACK_TYPE_STEREO, 4, e); }
    void send4KnobAdat3_4_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT3_4, TRACK_TYPE_STEREO, 4, e); }
    void send4KnobAdat3_4_Released() { stripSendReleased(LINK_ADAT3_4, TRACK_TYPE_STEREO, 4); }
    // ADAT 5-6
    void on_pB_Adat5_clicked() { stripSelectClicked(LINK_ADAT5_6, TRACK_TYPE_ODD); }
    // ADAT 5-6 with LINK_ADAT5_6.
    void on_pB_Adat6_clicked() { stripSelectClicked(LINK_ADAT5_6, TRACK_TYPE_EVEN); }
    void on_pB_Adat5_6_clicked() { stripSelectClicked(LINK_ADAT5_6, TRACK_TYPE_STEREO); }
    void on_pB_PhaseAdat5_clicked() { stripPhaseClicked(LINK_ADAT5_6, TRACK_TYPE_ODD, kMonoView); }
    void on_pB_PhaseAdat6_clicked() { stripPhaseClicked(LINK_ADAT5_6, TRACK_TYPE_EVEN, kMonoView); }
    void on_pB_PhaseAdat5_6_L_clicked() { stripPhaseClicked(LINK_ADAT5_6, TRACK_TYPE_ODD, kLinkedView); }
    void on_pB_PhaseAdat5_6_R_clicked() { stripPhaseClicked(LINK_ADAT5_6, TRACK_TYPE_EVEN, kLinkedView); }
    void on_pB_SoloAdat5_clicked() { stripSoloClicked(LINK_ADAT5_6, TRACK_TYPE_ODD); }
    void on_pB_SoloAdat6_clicked() { stripSoloClicked(LINK_ADAT5_6, TRACK_TYPE_EVEN); }
    void on_pB_SoloAdat5_6_clicked() { stripSoloClicked(LINK_ADAT5_6, TRACK_TYPE_STEREO); }
    void on_pB_MuteAdat5_clicked() { stripMuteClicked(LINK_ADAT5_6, TRACK_TYPE_ODD); }
    void on_pB_MuteAdat6_clicked() { stripMuteClicked(LINK_ADAT5_6, TRACK_TYPE_EVEN); }
    void on_pB_MuteAdat5_6_clicked() { stripMuteClicked(LINK_ADAT5_6, TRACK_TYPE_STEREO); }
    void on_pB_EQAdat5_clicked() { stripEqClicked(LINK_ADAT5_6, TRACK_TYPE_ODD); }
    void on_pB_EQAdat6_clicked() { stripEqClicked(LINK_ADAT5_6, TRACK_TYPE_EVEN); }
    void on_pB_EQAdat5_6_clicked() { stripEqClicked(LINK_ADAT5_6, TRACK_TYPE_STEREO); }
    void on_pB_CompAdat5_clicked() { stripCompClicked(LINK_ADAT5_6, TRACK_TYPE_ODD); }
    void on_pB_CompAdat6_clicked() { stripCompClicked(LINK_ADAT5_6, TRACK_TYPE_EVEN); }
    void on_pB_CompAdat5_6_clicked() { stripCompClicked(LINK_ADAT5_6, TRACK_TYPE_STEREO); }
    void faderKnobAdat5_Pressed(QMouseEvent *e) { stripFaderPressed(LINK_ADAT5_6, TRACK_TYPE_ODD, e); }
    void faderKnobAdat5_Moved(QMouseEvent *e) { stripFaderMoved(LINK_ADAT5_6, TRACK_TYPE_ODD, e); }
    void faderKnobAdat5_DoubleClicked() { stripFaderDoubleClicked(LINK_ADAT5_6, TRACK_TYPE_ODD); }
    void faderKnobAdat6_Pressed(QMouseEvent *e) { stripFaderPressed(LINK_ADAT5_6, TRACK_TYPE_EVEN, e); }
    void faderKnobAdat6_Moved(QMouseEvent *e) { stripFaderMoved(LINK_ADAT5_6, TRACK_TYPE_EVEN, e); }
    void faderKnobAdat6_DoubleClicked() { stripFaderDoubleClicked(LINK_ADAT5_6, TRACK_TYPE_EVEN); }
    void faderKnobAdat5_6_Pressed(QMouseEvent *e) { stripFaderPressed(LINK_ADAT5_6, TRACK_TYPE_STEREO, e); }
    void faderKnobAdat5_6_Moved(QMouseEvent *e) { stripFaderMoved(LINK_ADAT5_6, TRACK_TYPE_STEREO, e); }
    void faderKnobAdat5_6_DoubleClicked() { stripFaderDoubleClicked(LINK_ADAT5_6, TRACK_TYPE_STEREO); }
    void panKnobAdat5_Pressed(QMouseEvent *e) { stripPanPressed(LINK_ADAT5_6, TRACK_TYPE_ODD, kMonoView, e); }
    void panKnobAdat5_Moved(QMouseEvent *e) { stripPanMoved(LINK_ADAT5_6, TRACK_TYPE_ODD, e); }
    void panKnobAdat5_Released() { stripPanReleased(LINK_ADAT5_6, TRACK_TYPE_ODD, kMonoView); }
    void panKnobAdat5_DoubleClicked() { stripPanDoubleClicked(LINK_ADAT5_6, TRACK_TYPE_ODD); }
    void panKnobAdat6_Pressed(QMouseEvent *e) { stripPanPressed(LINK_ADAT5_6, TRACK_TYPE_EVEN, kMonoView, e); }
    void panKnobAdat6_Moved(QMouseEvent *e) { stripPanMoved(LINK_ADAT5_6, TRACK_TYPE_EVEN, e); }
    void panKnobAdat6_Released() { stripPanReleased(LINK_ADAT5_6, TRACK_TYPE_EVEN, kMonoView); }
    void panKnobAdat6_DoubleClicked() { stripPanDoubleClicked(LINK_ADAT5_6, TRACK_TYPE_EVEN); }
    void panKnobAdat5_6_L_Pressed(QMouseEvent *e) { stripPanPressed(LINK_ADAT5_6, TRACK_TYPE_ODD, kLinkedView, e); }
    void panKnobAdat5_6_L_Moved(QMouseEvent *e) { stripPanMoved(LINK_ADAT5_6, TRACK_TYPE_ODD, e); }
    void panKnobAdat5_6_L_Released() { stripPanReleased(LINK_ADAT5_6, TRACK_TYPE_ODD, kLinkedView); }
    void panKnobAdat5_6_L_DoubleClicked() { stripPanDoubleClicked(LINK_ADAT5_6, TRACK_TYPE_ODD); }
    void panKnobAdat5_6_R_Pressed(QMouseEvent *e) { stripPanPressed(LINK_ADAT5_6, TRACK_TYPE_EVEN, kLinkedView, e); }
    void panKnobAdat5_6_R_Moved(QMouseEvent *e) { stripPanMoved(LINK_ADAT5_6, TRACK_TYPE_EVEN, e); }
    void panKnobAdat5_6_R_Released() { stripPanReleased(LINK_ADAT5_6, TRACK_TYPE_EVEN, kLinkedView); }
    void panKnobAdat5_6_R_DoubleClicked() { stripPanDoubleClicked(LINK_ADAT5_6, TRACK_TYPE_EVEN); }
    void send1KnobAdat5_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT5_6, TRACK_TYPE_ODD, 1, e); }
    void send1KnobAdat5_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT5_6, TRACK_TYPE_ODD, 1, e); }
    void send1KnobAdat5_Released() { stripSendReleased(LINK_ADAT5_6, TRACK_TYPE_ODD, 1); }
    void send2KnobAdat5_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT5_6, TRACK_TYPE_ODD, 2, e); }
    void send2KnobAdat5_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT5_6, TRACK_TYPE_ODD, 2, e); }
    void send2KnobAdat5_Released() { stripSendReleased(LINK_ADAT5_6, TRACK_TYPE_ODD, 2); }
    void send3KnobAdat5_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT5_6, TRACK_TYPE_ODD, 3, e); }
    void send3KnobAdat5_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT5_6, TRACK_TYPE_ODD, 3, e); }
    void send3KnobAdat5_Released() { stripSendReleased(LINK_ADAT5_6, TRACK_TYPE_ODD, 3); }
    void send4KnobAdat5_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT5_6, TRACK_TYPE_ODD, 4, e); }
    void send4KnobAdat5_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT5_6, TRACK_TYPE_ODD, 4, e); }
    void send4KnobAdat5_Released() { stripSendReleased(LINK_ADAT5_6, TRACK_TYPE_ODD, 4); }
    void send1KnobAdat6_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT5_6, TRACK_TYPE_EVEN, 1, e); }
    void send1KnobAdat6_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT5_6, TRACK_TYPE_EVEN, 1, e); }
    void send1KnobAdat6_Released() { stripSendReleased(LINK_ADAT5_6, TRACK_TYPE_EVEN, 1); }
    void send2KnobAdat6_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT5_6, TRACK_TYPE_EVEN, 2, e); }
    void send2KnobAdat6_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT5_6, TRACK_TYPE_EVEN, 2, e); }
    void send2KnobAdat6_Released() { stripSendReleased(LINK_ADAT5_6, TRACK_TYPE_EVEN, 2); }
    void send3KnobAdat6_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT5_6, TRACK_TYPE_EVEN, 3, e); }
    void send3KnobAdat6_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT5_6, TRACK_TYPE_EVEN, 3, e); }
    void send3KnobAdat6_Released() { stripSendReleased(LINK_ADAT5_6, TRACK_TYPE_EVEN, 3); }
    void send4KnobAdat6_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT5_6, TRACK_TYPE_EVEN, 4, e); }
    void send4KnobAdat6_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT5_6, TRACK_TYPE_EVEN, 4, e); }
    void send4KnobAdat6_Released() { stripSendReleased(LINK_ADAT5_6, TRACK_TYPE_EVEN, 4); }
    void send1KnobAdat5_6_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT5_6, TRACK_TYPE_STEREO, 1, e); }
    void send1KnobAdat5_6_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT5_6, TRACK_TYPE_STEREO, 1, e); }
    void send1KnobAdat5_6_Released() { stripSendReleased(LINK_ADAT5_6, TRACK_TYPE_STEREO, 1); }
    void send2KnobAdat5_6_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT5_6, TRACK_TYPE_STEREO, 2, e); }
    void send2KnobAdat5_6_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT5_6, TRACK_TYPE_STEREO, 2, e); }
    void send2KnobAdat5_6_Released() { stripSendReleased(LINK_ADAT5_6, TRACK_TYPE_STEREO, 2); }
    void send3KnobAdat5_6_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT5_6, TRACK_TYPE_STEREO, 3, e); }
    void send3KnobAdat5_6_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT5_6, TRACK_TYPE_STEREO, 3, e); }
    void send3KnobAdat5_6_Released() { stripSendReleased(LINK_ADAT5_6, TRACK_TYPE_STEREO, 3); }
    void send4KnobAdat5_6_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT5_6, TRACK_TYPE_STEREO, 4, e); }
    void send4KnobAdat5_6_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT5_6, TRACK_TYPE_STEREO, 4, e); }
    void send4KnobAdat5_6_Released() { stripSendReleased(LINK_ADAT5_6, TRACK_TYPE_STEREO, 4); }
    // ADAT 7-8
    void on_pB_Adat7_clicked() { stripSelectClicked(LINK_ADAT7_8, TRACK_TYPE_ODD); }
    // ADAT 7-8, the tenth and last pair of stripPairs.
    void on_pB_Adat8_clicked() { stripSelectClicked(LINK_ADAT7_8, TRACK_TYPE_EVEN); }
    void on_pB_Adat7_8_clicked() { stripSelectClicked(LINK_ADAT7_8, TRACK_TYPE_STEREO); }
    void on_pB_PhaseAdat7_clicked() { stripPhaseClicked(LINK_ADAT7_8, TRACK_TYPE_ODD, kMonoView); }
    void on_pB_PhaseAdat8_clicked() { stripPhaseClicked(LINK_ADAT7_8, TRACK_TYPE_EVEN, kMonoView); }
    void on_pB_PhaseAdat7_8_L_clicked() { stripPhaseClicked(LINK_ADAT7_8, TRACK_TYPE_ODD, kLinkedView); }
    void on_pB_PhaseAdat7_8_R_clicked() { stripPhaseClicked(LINK_ADAT7_8, TRACK_TYPE_EVEN, kLinkedView); }
    void on_pB_SoloAdat7_clicked() { stripSoloClicked(LINK_ADAT7_8, TRACK_TYPE_ODD); }
    void on_pB_SoloAdat8_clicked() { stripSoloClicked(LINK_ADAT7_8, TRACK_TYPE_EVEN); }
    void on_pB_SoloAdat7_8_clicked() { stripSoloClicked(LINK_ADAT7_8, TRACK_TYPE_STEREO); }
    void on_pB_MuteAdat7_clicked() { stripMuteClicked(LINK_ADAT7_8, TRACK_TYPE_ODD); }
    void on_pB_MuteAdat8_clicked() { stripMuteClicked(LINK_ADAT7_8, TRACK_TYPE_EVEN); }
    void on_pB_MuteAdat7_8_clicked() { stripMuteClicked(LINK_ADAT7_8, TRACK_TYPE_STEREO); }
    void on_pB_EQAdat7_clicked() { stripEqClicked(LINK_ADAT7_8, TRACK_TYPE_ODD); }
    void on_pB_EQAdat8_clicked() { stripEqClicked(LINK_ADAT7_8, TRACK_TYPE_EVEN); }
    void on_pB_EQAdat7_8_clicked() { stripEqClicked(LINK_ADAT7_8, TRACK_TYPE_STEREO); }
    void on_pB_CompAdat7_clicked() { stripCompClicked(LINK_ADAT7_8, TRACK_TYPE_ODD); }
    void on_pB_CompAdat8_clicked() { stripCompClicked(LINK_ADAT7_8, TRACK_TYPE_EVEN); }
    void on_pB_CompAdat7_8_clicked() { stripCompClicked(LINK_ADAT7_8, TRACK_TYPE_STEREO); }
    void faderKnobAdat7_Pressed(QMouseEvent *e) { stripFaderPressed(LINK_ADAT7_8, TRACK_TYPE_ODD, e); }
    void faderKnobAdat7_Moved(QMouseEvent *e) { stripFaderMoved(LINK_ADAT7_8, TRACK_TYPE_ODD, e); }
    void faderKnobAdat7_DoubleClicked() { stripFaderDoubleClicked(LINK_ADAT7_8, TRACK_TYPE_ODD); }
    void faderKnobAdat8_Pressed(QMouseEvent *e) { stripFaderPressed(LINK_ADAT7_8, TRACK_TYPE_EVEN, e); }
    void faderKnobAdat8_Moved(QMouseEvent *e) { stripFaderMoved(LINK_ADAT7_8, TRACK_TYPE_EVEN, e); }
    void faderKnobAdat8_DoubleClicked() { stripFaderDoubleClicked(LINK_ADAT7_8, TRACK_TYPE_EVEN); }
    void faderKnobAdat7_8_Pressed(QMouseEvent *e) { stripFaderPressed(LINK_ADAT7_8, TRACK_TYPE_STEREO, e); }
    void faderKnobAdat7_8_Moved(QMouseEvent *e) { stripFaderMoved(LINK_ADAT7_8, TRACK_TYPE_STEREO, e); }
    void faderKnobAdat7_8_DoubleClicked() { stripFaderDoubleClicked(LINK_ADAT7_8, TRACK_TYPE_STEREO); }
    void panKnobAdat7_Pressed(QMouseEvent *e) { stripPanPressed(LINK_ADAT7_8, TRACK_TYPE_ODD, kMonoView, e); }
    void panKnobAdat7_Moved(QMouseEvent *e) { stripPanMoved(LINK_ADAT7_8, TRACK_TYPE_ODD, e); }
    void panKnobAdat7_Released() { stripPanReleased(LINK_ADAT7_8, TRACK_TYPE_ODD, kMonoView); }
    void panKnobAdat7_DoubleClicked() { stripPanDoubleClicked(LINK_ADAT7_8, TRACK_TYPE_ODD); }
    void panKnobAdat8_Pressed(QMouseEvent *e) { stripPanPressed(LINK_ADAT7_8, TRACK_TYPE_EVEN, kMonoView, e); }
    void panKnobAdat8_Moved(QMouseEvent *e) { stripPanMoved(LINK_ADAT7_8, TRACK_TYPE_EVEN, e); }
    void panKnobAdat8_Released() { stripPanReleased(LINK_ADAT7_8, TRACK_TYPE_EVEN, kMonoView); }
    void panKnobAdat8_DoubleClicked() { stripPanDoubleClicked(LINK_ADAT7_8, TRACK_TYPE_EVEN); }
    void panKnobAdat7_8_L_Pressed(QMouseEvent *e) { stripPanPressed(LINK_ADAT7_8, TRACK_TYPE_ODD, kLinkedView, e); }
    void panKnobAdat7_8_L_Moved(QMouseEvent *e) { stripPanMoved(LINK_ADAT7_8, TRACK_TYPE_ODD, e); }
    void panKnobAdat7_8_L_Released() { stripPanReleased(LINK_ADAT7_8, TRACK_TYPE_ODD, kLinkedView); }
    void panKnobAdat7_8_L_DoubleClicked() { stripPanDoubleClicked(LINK_ADAT7_8, TRACK_TYPE_ODD); }
    void panKnobAdat7_8_R_Pressed(QMouseEvent *e) { stripPanPressed(LINK_ADAT7_8, TRACK_TYPE_EVEN, kLinkedView, e); }
    void panKnobAdat7_8_R_Moved(QMouseEvent *e) { stripPanMoved(LINK_ADAT7_8, TRACK_TYPE_EVEN, e); }
    void panKnobAdat7_8_R_Released() { stripPanReleased(LINK_ADAT7_8, TRACK_TYPE_EVEN, kLinkedView); }
    void panKnobAdat7_8_R_DoubleClicked() { stripPanDoubleClicked(LINK_ADAT7_8, TRACK_TYPE_EVEN); }
    void send1KnobAdat7_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT7_8, TRACK_TYPE_ODD, 1, e); }
    void send1KnobAdat7_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT7_8, TRACK_TYPE_ODD, 1, e); }
    void send1KnobAdat7_Released() { stripSendReleased(LINK_ADAT7_8, TRACK_TYPE_ODD, 1); }
    void send2KnobAdat7_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT7_8, TRACK_TYPE_ODD, 2, e); }
    void send2KnobAdat7_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT7_8, TRACK_TYPE_ODD, 2, e); }
    void send2KnobAdat7_Released() { stripSendReleased(LINK_ADAT7_8, TRACK_TYPE_ODD, 2); }
    void send3KnobAdat7_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT7_8, TRACK_TYPE_ODD, 3, e); }
    void send3KnobAdat7_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT7_8, TRACK_TYPE_ODD, 3, e); }
    void send3KnobAdat7_Released() { stripSendReleased(LINK_ADAT7_8, TRACK_TYPE_ODD, 3); }
    void send4KnobAdat7_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT7_8, TRACK_TYPE_ODD, 4, e); }
    void send4KnobAdat7_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT7_8, TRACK_TYPE_ODD, 4, e); }
    void send4KnobAdat7_Released() { stripSendReleased(LINK_ADAT7_8, TRACK_TYPE_ODD, 4); }
    void send1KnobAdat8_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT7_8, TRACK_TYPE_EVEN, 1, e); }
    void send1KnobAdat8_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT7_8, TRACK_TYPE_EVEN, 1, e); }
    void send1KnobAdat8_Released() { stripSendReleased(LINK_ADAT7_8, TRACK_TYPE_EVEN, 1); }
    void send2KnobAdat8_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT7_8, TRACK_TYPE_EVEN, 2, e); }
    void send2KnobAdat8_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT7_8, TRACK_TYPE_EVEN, 2, e); }
    void send2KnobAdat8_Released() { stripSendReleased(LINK_ADAT7_8, TRACK_TYPE_EVEN, 2); }
    void send3KnobAdat8_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT7_8, TRACK_TYPE_EVEN, 3, e); }
    void send3KnobAdat8_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT7_8, TRACK_TYPE_EVEN, 3, e); }
    void send3KnobAdat8_Released() { stripSendReleased(LINK_ADAT7_8, TRACK_TYPE_EVEN, 3); }
    void send4KnobAdat8_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT7_8, TRACK_TYPE_EVEN, 4, e); }
    void send4KnobAdat8_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT7_8, TRACK_TYPE_EVEN, 4, e); }
    void send4KnobAdat8_Released() { stripSendReleased(LINK_ADAT7_8, TRACK_TYPE_EVEN, 4); }
    void send1KnobAdat7_8_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT7_8, TRACK_TYPE_STEREO, 1, e); }
    void send1KnobAdat7_8_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT7_8, TRACK_TYPE_STEREO, 1, e); }
    void send1KnobAdat7_8_Released() { stripSendReleased(LINK_ADAT7_8, TRACK_TYPE_STEREO, 1); }
    void send2KnobAdat7_8_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT7_8, TRACK_TYPE_STEREO, 2, e); }
    void send2KnobAdat7_8_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT7_8, TRACK_TYPE_STEREO, 2, e); }
    void send2KnobAdat7_8_Released() { stripSendReleased(LINK_ADAT7_8, TRACK_TYPE_STEREO, 2); }
    void send3KnobAdat7_8_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT7_8, TRACK_TYPE_STEREO, 3, e); }
    void send3KnobAdat7_8_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT7_8, TRACK_TYPE_STEREO, 3, e); }
    void send3KnobAdat7_8_Released() { stripSendReleased(LINK_ADAT7_8, TRACK_TYPE_STEREO, 3); }
    void send4KnobAdat7_8_Pressed(QMouseEvent *e) { stripSendPressed(LINK_ADAT7_8, TRACK_TYPE_STEREO, 4, e); }
    void send4KnobAdat7_8_Moved(QMouseEvent *e) { stripSendMoved(LINK_ADAT7_8, TRACK_TYPE_STEREO, 4, e); }
    void send4KnobAdat7_8_Released() { stripSendReleased(LINK_ADAT7_8, TRACK_TYPE_STEREO, 4); }
    // clang-format on

    // --- Linking and unlinking pairs (slots) ---
    // One line each into the link and unlink routines with the pair's row
    // (mainwindow_link.cpp), by object name.
    // clang-format off
    void on_pB_LinkOn1_2_clicked() { linkPair(stripPairs[LINK_TRACK1_2]); }
    // stripPairs is indexed by the same link value the strip slots pass. On and Off are separate
    // buttons, each running its routine with the pair's row.
    void on_pB_LinkOff1_2_clicked() { unlinkPair(stripPairs[LINK_TRACK1_2]); }
    void on_pB_LinkOn3_4_clicked() { linkPair(stripPairs[LINK_TRACK3_4]); }
    void on_pB_LinkOff3_4_clicked() { unlinkPair(stripPairs[LINK_TRACK3_4]); }
    void on_pB_LinkOn5_6_clicked() { linkPair(stripPairs[LINK_TRACK5_6]); }
    void on_pB_LinkOff5_6_clicked() { unlinkPair(stripPairs[LINK_TRACK5_6]); }
    void on_pB_LinkOn7_8_clicked() { linkPair(stripPairs[LINK_TRACK7_8]); }
    void on_pB_LinkOff7_8_clicked() { unlinkPair(stripPairs[LINK_TRACK7_8]); }
    void on_pB_LinkOn9_10_clicked() { linkPair(stripPairs[LINK_TRACK9_10]); }
    void on_pB_LinkOff9_10_clicked() { unlinkPair(stripPairs[LINK_TRACK9_10]); }
    void on_pB_LinkOnSP1_2_clicked() { linkPair(stripPairs[LINK_SPDIF1_2]); }
    // The S/PDIF and ADAT pairs link like the analog ones; only the button names differ.
    void on_pB_LinkOffSP1_2_clicked() { unlinkPair(stripPairs[LINK_SPDIF1_2]); }
    void on_pB_LinkOnAdat1_2_clicked() { linkPair(stripPairs[LINK_ADAT1_2]); }
    void on_pB_LinkOffAdat1_2_clicked() { unlinkPair(stripPairs[LINK_ADAT1_2]); }
    void on_pB_LinkOnAdat3_4_clicked() { linkPair(stripPairs[LINK_ADAT3_4]); }
    void on_pB_LinkOffAdat3_4_clicked() { unlinkPair(stripPairs[LINK_ADAT3_4]); }
    void on_pB_LinkOnAdat5_6_clicked() { linkPair(stripPairs[LINK_ADAT5_6]); }
    void on_pB_LinkOffAdat5_6_clicked() { unlinkPair(stripPairs[LINK_ADAT5_6]); }
    void on_pB_LinkOnAdat7_8_clicked() { linkPair(stripPairs[LINK_ADAT7_8]); }
    void on_pB_LinkOffAdat7_8_clicked() { unlinkPair(stripPairs[LINK_ADAT7_8]); }
    // clang-format on

    // --- Send points (slots) ---
    // One line each into the send point routine (mainwindow_sendpoints.cpp),
    // by pair: the button's strip, its send 1..4 and the worker of its point.
    // clang-format off
    // Analog 1-2
    void on_pB_Pre1_1_clicked() { sendPointClicked(LINK_TRACK1_2, TRACK_TYPE_ODD, 1, &MainWindow::ClickSendPre); }
    // Names read pB_<Pre|Post><send>_<channel>, so Pre1_1 is send 1 of channel 1. Pre and Post
    // share one handler and differ only in the worker they hand it, ClickSendPre or ClickSendPost.
    void on_pB_Post1_1_clicked() { sendPointClicked(LINK_TRACK1_2, TRACK_TYPE_ODD, 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_1_clicked() { sendPointClicked(LINK_TRACK1_2, TRACK_TYPE_ODD, 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_1_clicked() { sendPointClicked(LINK_TRACK1_2, TRACK_TYPE_ODD, 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_1_clicked() { sendPointClicked(LINK_TRACK1_2, TRACK_TYPE_ODD, 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_1_clicked() { sendPointClicked(LINK_TRACK1_2, TRACK_TYPE_ODD, 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_1_clicked() { sendPointClicked(LINK_TRACK1_2, TRACK_TYPE_ODD, 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_1_clicked() { sendPointClicked(LINK_TRACK1_2, TRACK_TYPE_ODD, 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_2_clicked() { sendPointClicked(LINK_TRACK1_2, TRACK_TYPE_EVEN, 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_2_clicked() { sendPointClicked(LINK_TRACK1_2, TRACK_TYPE_EVEN, 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_2_clicked() { sendPointClicked(LINK_TRACK1_2, TRACK_TYPE_EVEN, 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_2_clicked() { sendPointClicked(LINK_TRACK1_2, TRACK_TYPE_EVEN, 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_2_clicked() { sendPointClicked(LINK_TRACK1_2, TRACK_TYPE_EVEN, 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_2_clicked() { sendPointClicked(LINK_TRACK1_2, TRACK_TYPE_EVEN, 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_2_clicked() { sendPointClicked(LINK_TRACK1_2, TRACK_TYPE_EVEN, 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_2_clicked() { sendPointClicked(LINK_TRACK1_2, TRACK_TYPE_EVEN, 4, &MainWindow::ClickSendPost); }
    // The linked strip's buttons add the pair: Pre1_1_2 is send 1 of the strip for 1-2.
    void on_pB_Pre1_1_2_clicked() { sendPointClicked(LINK_TRACK1_2, TRACK_TYPE_STEREO, 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_1_2_clicked() { sendPointClicked(LINK_TRACK1_2, TRACK_TYPE_STEREO, 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_1_2_clicked() { sendPointClicked(LINK_TRACK1_2, TRACK_TYPE_STEREO, 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_1_2_clicked() { sendPointClicked(LINK_TRACK1_2, TRACK_TYPE_STEREO, 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_1_2_clicked() { sendPointClicked(LINK_TRACK1_2, TRACK_TYPE_STEREO, 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_1_2_clicked() { sendPointClicked(LINK_TRACK1_2, TRACK_TYPE_STEREO, 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_1_2_clicked() { sendPointClicked(LINK_TRACK1_2, TRACK_TYPE_STEREO, 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_1_2_clicked() { sendPointClicked(LINK_TRACK1_2, TRACK_TYPE_STEREO, 4, &MainWindow::ClickSendPost); }
    // Analog 3-4
    void on_pB_Pre1_3_clicked() { sendPointClicked(LINK_TRACK3_4, TRACK_TYPE_ODD, 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_3_clicked() { sendPointClicked(LINK_TRACK3_4, TRACK_TYPE_ODD, 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_3_clicked() { sendPointClicked(LINK_TRACK3_4, TRACK_TYPE_ODD, 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_3_clicked() { sendPointClicked(LINK_TRACK3_4, TRACK_TYPE_ODD, 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_3_clicked() { sendPointClicked(LINK_TRACK3_4, TRACK_TYPE_ODD, 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_3_clicked() { sendPointClicked(LINK_TRACK3_4, TRACK_TYPE_ODD, 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_3_clicked() { sendPointClicked(LINK_TRACK3_4, TRACK_TYPE_ODD, 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_3_clicked() { sendPointClicked(LINK_TRACK3_4, TRACK_TYPE_ODD, 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_4_clicked() { sendPointClicked(LINK_TRACK3_4, TRACK_TYPE_EVEN, 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_4_clicked() { sendPointClicked(LINK_TRACK3_4, TRACK_TYPE_EVEN, 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_4_clicked() { sendPointClicked(LINK_TRACK3_4, TRACK_TYPE_EVEN, 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_4_clicked() { sendPointClicked(LINK_TRACK3_4, TRACK_TYPE_EVEN, 2, &MainWindow::ClickSendPost); }
    // Worked case: pB_Pre3_4 is send 3 of channel 4 (pair 3-4, even side), not of the linked strip
    // 3-4, whose buttons are Pre<send>_3_4.
    void on_pB_Pre3_4_clicked() { sendPointClicked(LINK_TRACK3_4, TRACK_TYPE_EVEN, 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_4_clicked() { sendPointClicked(LINK_TRACK3_4, TRACK_TYPE_EVEN, 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_4_clicked() { sendPointClicked(LINK_TRACK3_4, TRACK_TYPE_EVEN, 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_4_clicked() { sendPointClicked(LINK_TRACK3_4, TRACK_TYPE_EVEN, 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_3_4_clicked() { sendPointClicked(LINK_TRACK3_4, TRACK_TYPE_STEREO, 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_3_4_clicked() { sendPointClicked(LINK_TRACK3_4, TRACK_TYPE_STEREO, 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_3_4_clicked() { sendPointClicked(LINK_TRACK3_4, TRACK_TYPE_STEREO, 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_3_4_clicked() { sendPointClicked(LINK_TRACK3_4, TRACK_TYPE_STEREO, 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_3_4_clicked() { sendPointClicked(LINK_TRACK3_4, TRACK_TYPE_STEREO, 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_3_4_clicked() { sendPointClicked(LINK_TRACK3_4, TRACK_TYPE_STEREO, 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_3_4_clicked() { sendPointClicked(LINK_TRACK3_4, TRACK_TYPE_STEREO, 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_3_4_clicked() { sendPointClicked(LINK_TRACK3_4, TRACK_TYPE_STEREO, 4, &MainWindow::ClickSendPost); }
    // Analog 5-6
    void on_pB_Pre1_5_clicked() { sendPointClicked(LINK_TRACK5_6, TRACK_TYPE_ODD, 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_5_clicked() { sendPointClicked(LINK_TRACK5_6, TRACK_TYPE_ODD, 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_5_clicked() { sendPointClicked(LINK_TRACK5_6, TRACK_TYPE_ODD, 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_5_clicked() { sendPointClicked(LINK_TRACK5_6, TRACK_TYPE_ODD, 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_5_clicked() { sendPointClicked(LINK_TRACK5_6, TRACK_TYPE_ODD, 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_5_clicked() { sendPointClicked(LINK_TRACK5_6, TRACK_TYPE_ODD, 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_5_clicked() { sendPointClicked(LINK_TRACK5_6, TRACK_TYPE_ODD, 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_5_clicked() { sendPointClicked(LINK_TRACK5_6, TRACK_TYPE_ODD, 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_6_clicked() { sendPointClicked(LINK_TRACK5_6, TRACK_TYPE_EVEN, 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_6_clicked() { sendPointClicked(LINK_TRACK5_6, TRACK_TYPE_EVEN, 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_6_clicked() { sendPointClicked(LINK_TRACK5_6, TRACK_TYPE_EVEN, 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_6_clicked() { sendPointClicked(LINK_TRACK5_6, TRACK_TYPE_EVEN, 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_6_clicked() { sendPointClicked(LINK_TRACK5_6, TRACK_TYPE_EVEN, 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_6_clicked() { sendPointClicked(LINK_TRACK5_6, TRACK_TYPE_EVEN, 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_6_clicked() { sendPointClicked(LINK_TRACK5_6, TRACK_TYPE_EVEN, 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_6_clicked() { sendPointClicked(LINK_TRACK5_6, TRACK_TYPE_EVEN, 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_5_6_clicked() { sendPointClicked(LINK_TRACK5_6, TRACK_TYPE_STEREO, 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_5_6_clicked() { sendPointClicked(LINK_TRACK5_6, TRACK_TYPE_STEREO, 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_5_6_clicked() { sendPointClicked(LINK_TRACK5_6, TRACK_TYPE_STEREO, 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_5_6_clicked() { sendPointClicked(LINK_TRACK5_6, TRACK_TYPE_STEREO, 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_5_6_clicked() { sendPointClicked(LINK_TRACK5_6, TRACK_TYPE_STEREO, 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_5_6_clicked() { sendPointClicked(LINK_TRACK5_6, TRACK_TYPE_STEREO, 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_5_6_clicked() { sendPointClicked(LINK_TRACK5_6, TRACK_TYPE_STEREO, 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_5_6_clicked() { sendPointClicked(LINK_TRACK5_6, TRACK_TYPE_STEREO, 4, &MainWindow::ClickSendPost); }
    // Analog 7-8
    void on_pB_Pre1_7_clicked() { sendPointClicked(LINK_TRACK7_8, TRACK_TYPE_ODD, 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_7_clicked() { sendPointClicked(LINK_TRACK7_8, TRACK_TYPE_ODD, 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_7_clicked() { sendPointClicked(LINK_TRACK7_8, TRACK_TYPE_ODD, 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_7_clicked() { sendPointClicked(LINK_TRACK7_8, TRACK_TYPE_ODD, 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_7_clicked() { sendPointClicked(LINK_TRACK7_8, TRACK_TYPE_ODD, 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_7_clicked() { sendPointClicked(LINK_TRACK7_8, TRACK_TYPE_ODD, 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_7_clicked() { sendPointClicked(LINK_TRACK7_8, TRACK_TYPE_ODD, 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_7_clicked() { sendPointClicked(LINK_TRACK7_8, TRACK_TYPE_ODD, 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_8_clicked() { sendPointClicked(LINK_TRACK7_8, TRACK_TYPE_EVEN, 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_8_clicked() { sendPointClicked(LINK_TRACK7_8, TRACK_TYPE_EVEN, 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_8_clicked() { sendPointClicked(LINK_TRACK7_8, TRACK_TYPE_EVEN, 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_8_clicked() { sendPointClicked(LINK_TRACK7_8, TRACK_TYPE_EVEN, 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_8_clicked() { sendPointClicked(LINK_TRACK7_8, TRACK_TYPE_EVEN, 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_8_clicked() { sendPointClicked(LINK_TRACK7_8, TRACK_TYPE_EVEN, 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_8_clicked() { sendPointClicked(LINK_TRACK7_8, TRACK_TYPE_EVEN, 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_8_clicked() { sendPointClicked(LINK_TRACK7_8, TRACK_TYPE_EVEN, 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_7_8_clicked() { sendPointClicked(LINK_TRACK7_8, TRACK_TYPE_STEREO, 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_7_8_clicked() { sendPointClicked(LINK_TRACK7_8, TRACK_TYPE_STEREO, 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_7_8_clicked() { sendPointClicked(LINK_TRACK7_8, TRACK_TYPE_STEREO, 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_7_8_clicked() { sendPointClicked(LINK_TRACK7_8, TRACK_TYPE_STEREO, 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_7_8_clicked() { sendPointClicked(LINK_TRACK7_8, TRACK_TYPE_STEREO, 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_7_8_clicked() { sendPointClicked(LINK_TRACK7_8, TRACK_TYPE_STEREO, 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_7_8_clicked() { sendPointClicked(LINK_TRACK7_8, TRACK_TYPE_STEREO, 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_7_8_clicked() { sendPointClicked(LINK_TRACK7_8, TRACK_TYPE_STEREO, 4, &MainWindow::ClickSendPost); }
    // Analog 9-10
    void on_pB_Pre1_9_clicked() { sendPointClicked(LINK_TRACK9_10, TRACK_TYPE_ODD, 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_9_clicked() { sendPointClicked(LINK_TRACK9_10, TRACK_TYPE_ODD, 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_9_clicked() { sendPointClicked(LINK_TRACK9_10, TRACK_TYPE_ODD, 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_9_clicked() { sendPointClicked(LINK_TRACK9_10, TRACK_TYPE_ODD, 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_9_clicked() { sendPointClicked(LINK_TRACK9_10, TRACK_TYPE_ODD, 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_9_clicked() { sendPointClicked(LINK_TRACK9_10, TRACK_TYPE_ODD, 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_9_clicked() { sendPointClicked(LINK_TRACK9_10, TRACK_TYPE_ODD, 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_9_clicked() { sendPointClicked(LINK_TRACK9_10, TRACK_TYPE_ODD, 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_10_clicked() { sendPointClicked(LINK_TRACK9_10, TRACK_TYPE_EVEN, 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_10_clicked() { sendPointClicked(LINK_TRACK9_10, TRACK_TYPE_EVEN, 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_10_clicked() { sendPointClicked(LINK_TRACK9_10, TRACK_TYPE_EVEN, 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_10_clicked() { sendPointClicked(LINK_TRACK9_10, TRACK_TYPE_EVEN, 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_10_clicked() { sendPointClicked(LINK_TRACK9_10, TRACK_TYPE_EVEN, 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_10_clicked() { sendPointClicked(LINK_TRACK9_10, TRACK_TYPE_EVEN, 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_10_clicked() { sendPointClicked(LINK_TRACK9_10, TRACK_TYPE_EVEN, 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_10_clicked() { sendPointClicked(LINK_TRACK9_10, TRACK_TYPE_EVEN, 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_9_10_clicked() { sendPointClicked(LINK_TRACK9_10, TRACK_TYPE_STEREO, 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_9_10_clicked() { sendPointClicked(LINK_TRACK9_10, TRACK_TYPE_STEREO, 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_9_10_clicked() { sendPointClicked(LINK_TRACK9_10, TRACK_TYPE_STEREO, 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_9_10_clicked() { sendPointClicked(LINK_TRACK9_10, TRACK_TYPE_STEREO, 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_9_10_clicked() { sendPointClicked(LINK_TRACK9_10, TRACK_TYPE_STEREO, 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_9_10_clicked() { sendPointClicked(LINK_TRACK9_10, TRACK_TYPE_STEREO, 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_9_10_clicked() { sendPointClicked(LINK_TRACK9_10, TRACK_TYPE_STEREO, 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_9_10_clicked() { sendPointClicked(LINK_TRACK9_10, TRACK_TYPE_STEREO, 4, &MainWindow::ClickSendPost); }
    // S/PDIF 1-2
    void on_pB_Pre1_SP1_clicked() { sendPointClicked(LINK_SPDIF1_2, TRACK_TYPE_ODD, 1, &MainWindow::ClickSendPre); }
    // The S/PDIF buttons name the channel SP1, SP2 and SP1_2.
    void on_pB_Post1_SP1_clicked() { sendPointClicked(LINK_SPDIF1_2, TRACK_TYPE_ODD, 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_SP1_clicked() { sendPointClicked(LINK_SPDIF1_2, TRACK_TYPE_ODD, 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_SP1_clicked() { sendPointClicked(LINK_SPDIF1_2, TRACK_TYPE_ODD, 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_SP1_clicked() { sendPointClicked(LINK_SPDIF1_2, TRACK_TYPE_ODD, 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_SP1_clicked() { sendPointClicked(LINK_SPDIF1_2, TRACK_TYPE_ODD, 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_SP1_clicked() { sendPointClicked(LINK_SPDIF1_2, TRACK_TYPE_ODD, 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_SP1_clicked() { sendPointClicked(LINK_SPDIF1_2, TRACK_TYPE_ODD, 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_SP2_clicked() { sendPointClicked(LINK_SPDIF1_2, TRACK_TYPE_EVEN, 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_SP2_clicked() { sendPointClicked(LINK_SPDIF1_2, TRACK_TYPE_EVEN, 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_SP2_clicked() { sendPointClicked(LINK_SPDIF1_2, TRACK_TYPE_EVEN, 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_SP2_clicked() { sendPointClicked(LINK_SPDIF1_2, TRACK_TYPE_EVEN, 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_SP2_clicked() { sendPointClicked(LINK_SPDIF1_2, TRACK_TYPE_EVEN, 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_SP2_clicked() { sendPointClicked(LINK_SPDIF1_2, TRACK_TYPE_EVEN, 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_SP2_clicked() { sendPointClicked(LINK_SPDIF1_2, TRACK_TYPE_EVEN, 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_SP2_clicked() { sendPointClicked(LINK_SPDIF1_2, TRACK_TYPE_EVEN, 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_SP1_2_clicked() { sendPointClicked(LINK_SPDIF1_2, TRACK_TYPE_STEREO, 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_SP1_2_clicked() { sendPointClicked(LINK_SPDIF1_2, TRACK_TYPE_STEREO, 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_SP1_2_clicked() { sendPointClicked(LINK_SPDIF1_2, TRACK_TYPE_STEREO, 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_SP1_2_clicked() { sendPointClicked(LINK_SPDIF1_2, TRACK_TYPE_STEREO, 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_SP1_2_clicked() { sendPointClicked(LINK_SPDIF1_2, TRACK_TYPE_STEREO, 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_SP1_2_clicked() { sendPointClicked(LINK_SPDIF1_2, TRACK_TYPE_STEREO, 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_SP1_2_clicked() { sendPointClicked(LINK_SPDIF1_2, TRACK_TYPE_STEREO, 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_SP1_2_clicked() { sendPointClicked(LINK_SPDIF1_2, TRACK_TYPE_STEREO, 4, &MainWindow::ClickSendPost); }
    // ADAT 1-2
    void on_pB_Pre1_Adat1_clicked() { sendPointClicked(LINK_ADAT1_2, TRACK_TYPE_ODD, 1, &MainWindow::ClickSendPre); }
    // The ADAT buttons name the channel Adat1, Adat2 and Adat1_2.
    void on_pB_Post1_Adat1_clicked() { sendPointClicked(LINK_ADAT1_2, TRACK_TYPE_ODD, 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_Adat1_clicked() { sendPointClicked(LINK_ADAT1_2, TRACK_TYPE_ODD, 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_Adat1_clicked() { sendPointClicked(LINK_ADAT1_2, TRACK_TYPE_ODD, 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_Adat1_clicked() { sendPointClicked(LINK_ADAT1_2, TRACK_TYPE_ODD, 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_Adat1_clicked() { sendPointClicked(LINK_ADAT1_2, TRACK_TYPE_ODD, 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_Adat1_clicked() { sendPointClicked(LINK_ADAT1_2, TRACK_TYPE_ODD, 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_Adat1_clicked() { sendPointClicked(LINK_ADAT1_2, TRACK_TYPE_ODD, 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_Adat2_clicked() { sendPointClicked(LINK_ADAT1_2, TRACK_TYPE_EVEN, 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_Adat2_clicked() { sendPointClicked(LINK_ADAT1_2, TRACK_TYPE_EVEN, 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_Adat2_clicked() { sendPointClicked(LINK_ADAT1_2, TRACK_TYPE_EVEN, 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_Adat2_clicked() { sendPointClicked(LINK_ADAT1_2, TRACK_TYPE_EVEN, 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_Adat2_clicked() { sendPointClicked(LINK_ADAT1_2, TRACK_TYPE_EVEN, 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_Adat2_clicked() { sendPointClicked(LINK_ADAT1_2, TRACK_TYPE_EVEN, 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_Adat2_clicked() { sendPointClicked(LINK_ADAT1_2, TRACK_TYPE_EVEN, 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_Adat2_clicked() { sendPointClicked(LINK_ADAT1_2, TRACK_TYPE_EVEN, 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_Adat1_2_clicked() { sendPointClicked(LINK_ADAT1_2, TRACK_TYPE_STEREO, 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_Adat1_2_clicked() { sendPointClicked(LINK_ADAT1_2, TRACK_TYPE_STEREO, 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_Adat1_2_clicked() { sendPointClicked(LINK_ADAT1_2, TRACK_TYPE_STEREO, 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_Adat1_2_clicked() { sendPointClicked(LINK_ADAT1_2, TRACK_TYPE_STEREO, 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_Adat1_2_clicked() { sendPointClicked(LINK_ADAT1_2, TRACK_TYPE_STEREO, 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_Adat1_2_clicked() { sendPointClicked(LINK_ADAT1_2, TRACK_TYPE_STEREO, 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_Adat1_2_clicked() { sendPointClicked(LINK_ADAT1_2, TRACK_TYPE_STEREO, 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_Adat1_2_clicked() { sendPointClicked(LINK_ADAT1_2, TRACK_TYPE_STEREO, 4, &MainWindow::ClickSendPost); }
    // ADAT 3-4
    void on_pB_Pre1_Adat3_clicked() { sendPointClicked(LINK_ADAT3_4, TRACK_TYPE_ODD, 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_Adat3_clicked() { sendPointClicked(LINK_ADAT3_4, TRACK_TYPE_ODD, 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_Adat3_clicked() { sendPointClicked(LINK_ADAT3_4, TRACK_TYPE_ODD, 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_Adat3_clicked() { sendPointClicked(LINK_ADAT3_4, TRACK_TYPE_ODD, 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_Adat3_clicked() { sendPointClicked(LINK_ADAT3_4, TRACK_TYPE_ODD, 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_Adat3_clicked() { sendPointClicked(LINK_ADAT3_4, TRACK_TYPE_ODD, 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_Adat3_clicked() { sendPointClicked(LINK_ADAT3_4, TRACK_TYPE_ODD, 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_Adat3_clicked() { sendPointClicked(LINK_ADAT3_4, TRACK_TYPE_ODD, 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_Adat4_clicked() { sendPointClicked(LINK_ADAT3_4, TRACK_TYPE_EVEN, 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_Adat4_clicked() { sendPointClicked(LINK_ADAT3_4, TRACK_TYPE_EVEN, 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_Adat4_clicked() { sendPointClicked(LINK_ADAT3_4, TRACK_TYPE_EVEN, 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_Adat4_clicked() { sendPointClicked(LINK_ADAT3_4, TRACK_TYPE_EVEN, 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_Adat4_clicked() { sendPointClicked(LINK_ADAT3_4, TRACK_TYPE_EVEN, 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_Adat4_clicked() { sendPointClicked(LINK_ADAT3_4, TRACK_TYPE_EVEN, 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_Adat4_clicked() { sendPointClicked(LINK_ADAT3_4, TRACK_TYPE_EVEN, 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_Adat4_clicked() { sendPointClicked(LINK_ADAT3_4, TRACK_TYPE_EVEN, 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_Adat3_4_clicked() { sendPointClicked(LINK_ADAT3_4, TRACK_TYPE_STEREO, 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_Adat3_4_clicked() { sendPointClicked(LINK_ADAT3_4, TRACK_TYPE_STEREO, 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_Adat3_4_clicked() { sendPointClicked(LINK_ADAT3_4, TRACK_TYPE_STEREO, 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_Adat3_4_clicked() { sendPointClicked(LINK_ADAT3_4, TRACK_TYPE_STEREO, 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_Adat3_4_clicked() { sendPointClicked(LINK_ADAT3_4, TRACK_TYPE_STEREO, 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_Adat3_4_clicked() { sendPointClicked(LINK_ADAT3_4, TRACK_TYPE_STEREO, 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_Adat3_4_clicked() { sendPointClicked(LINK_ADAT3_4, TRACK_TYPE_STEREO, 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_Adat3_4_clicked() { sendPointClicked(LINK_ADAT3_4, TRACK_TYPE_STEREO, 4, &MainWindow::ClickSendPost); }
    // ADAT 5-6
    void on_pB_Pre1_Adat5_clicked() { sendPointClicked(LINK_ADAT5_6, TRACK_TYPE_ODD, 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_Adat5_clicked() { sendPointClicked(LINK_ADAT5_6, TRACK_TYPE_ODD, 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_Adat5_clicked() { sendPointClicked(LINK_ADAT5_6, TRACK_TYPE_ODD, 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_Adat5_clicked() { sendPointClicked(LINK_ADAT5_6, TRACK_TYPE_ODD, 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_Adat5_clicked() { sendPointClicked(LINK_ADAT5_6, TRACK_TYPE_ODD, 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_Adat5_clicked() { sendPointClicked(LINK_ADAT5_6, TRACK_TYPE_ODD, 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_Adat5_clicked() { sendPointClicked(LINK_ADAT5_6, TRACK_TYPE_ODD, 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_Adat5_clicked() { sendPointClicked(LINK_ADAT5_6, TRACK_TYPE_ODD, 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_Adat6_clicked() { sendPointClicked(LINK_ADAT5_6, TRACK_TYPE_EVEN, 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_Adat6_clicked() { sendPointClicked(LINK_ADAT5_6, TRACK_TYPE_EVEN, 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_Adat6_clicked() { sendPointClicked(LINK_ADAT5_6, TRACK_TYPE_EVEN, 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_Adat6_clicked() { sendPointClicked(LINK_ADAT5_6, TRACK_TYPE_EVEN, 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_Adat6_clicked() { sendPointClicked(LINK_ADAT5_6, TRACK_TYPE_EVEN, 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_Adat6_clicked() { sendPointClicked(LINK_ADAT5_6, TRACK_TYPE_EVEN, 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_Adat6_clicked() { sendPointClicked(LINK_ADAT5_6, TRACK_TYPE_EVEN, 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_Adat6_clicked() { sendPointClicked(LINK_ADAT5_6, TRACK_TYPE_EVEN, 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_Adat5_6_clicked() { sendPointClicked(LINK_ADAT5_6, TRACK_TYPE_STEREO, 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_Adat5_6_clicked() { sendPointClicked(LINK_ADAT5_6, TRACK_TYPE_STEREO, 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_Adat5_6_clicked() { sendPointClicked(LINK_ADAT5_6, TRACK_TYPE_STEREO, 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_Adat5_6_clicked() { sendPointClicked(LINK_ADAT5_6, TRACK_TYPE_STEREO, 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_Adat5_6_clicked() { sendPointClicked(LINK_ADAT5_6, TRACK_TYPE_STEREO, 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_Adat5_6_clicked() { sendPointClicked(LINK_ADAT5_6, TRACK_TYPE_STEREO, 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_Adat5_6_clicked() { sendPointClicked(LINK_ADAT5_6, TRACK_TYPE_STEREO, 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_Adat5_6_clicked() { sendPointClicked(LINK_ADAT5_6, TRACK_TYPE_STEREO, 4, &MainWindow::ClickSendPost); }
    // ADAT 7-8
    void on_pB_Pre1_Adat7_clicked() { sendPointClicked(LINK_ADAT7_8, TRACK_TYPE_ODD, 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_Adat7_clicked() { sendPointClicked(LINK_ADAT7_8, TRACK_TYPE_ODD, 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_Adat7_clicked() { sendPointClicked(LINK_ADAT7_8, TRACK_TYPE_ODD, 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_Adat7_clicked() { sendPointClicked(LINK_ADAT7_8, TRACK_TYPE_ODD, 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_Adat7_clicked() { sendPointClicked(LINK_ADAT7_8, TRACK_TYPE_ODD, 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_Adat7_clicked() { sendPointClicked(LINK_ADAT7_8, TRACK_TYPE_ODD, 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_Adat7_clicked() { sendPointClicked(LINK_ADAT7_8, TRACK_TYPE_ODD, 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_Adat7_clicked() { sendPointClicked(LINK_ADAT7_8, TRACK_TYPE_ODD, 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_Adat8_clicked() { sendPointClicked(LINK_ADAT7_8, TRACK_TYPE_EVEN, 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_Adat8_clicked() { sendPointClicked(LINK_ADAT7_8, TRACK_TYPE_EVEN, 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_Adat8_clicked() { sendPointClicked(LINK_ADAT7_8, TRACK_TYPE_EVEN, 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_Adat8_clicked() { sendPointClicked(LINK_ADAT7_8, TRACK_TYPE_EVEN, 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_Adat8_clicked() { sendPointClicked(LINK_ADAT7_8, TRACK_TYPE_EVEN, 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_Adat8_clicked() { sendPointClicked(LINK_ADAT7_8, TRACK_TYPE_EVEN, 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_Adat8_clicked() { sendPointClicked(LINK_ADAT7_8, TRACK_TYPE_EVEN, 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_Adat8_clicked() { sendPointClicked(LINK_ADAT7_8, TRACK_TYPE_EVEN, 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_Adat7_8_clicked() { sendPointClicked(LINK_ADAT7_8, TRACK_TYPE_STEREO, 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_Adat7_8_clicked() { sendPointClicked(LINK_ADAT7_8, TRACK_TYPE_STEREO, 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_Adat7_8_clicked() { sendPointClicked(LINK_ADAT7_8, TRACK_TYPE_STEREO, 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_Adat7_8_clicked() { sendPointClicked(LINK_ADAT7_8, TRACK_TYPE_STEREO, 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_Adat7_8_clicked() { sendPointClicked(LINK_ADAT7_8, TRACK_TYPE_STEREO, 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_Adat7_8_clicked() { sendPointClicked(LINK_ADAT7_8, TRACK_TYPE_STEREO, 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_Adat7_8_clicked() { sendPointClicked(LINK_ADAT7_8, TRACK_TYPE_STEREO, 4, &MainWindow::ClickSendPre); }
    // The 240th send point slot: 24 per pair (Pre and Post for four sends on three strips) across
    // ten pairs.
    void on_pB_Post4_Adat7_8_clicked() { sendPointClicked(LINK_ADAT7_8, TRACK_TYPE_STEREO, 4, &MainWindow::ClickSendPost); }
    // clang-format on
    // END strip slots

private:
    // --- Construction ---
    void styleNameFieldsAndCredits();
    // The low band's gain reading shows "---" while the low-cut filter is on,
    // whatever wrote it (lowCutReading); the window's writers end here.
    void holdLowGainForLowCut();
    // The one-second tick's questions to the unit (mode, rate, firmware and
    // name, clock lock and source).
    void requestStatus();
    // Static, so it needs no window; with startupMark null it does nothing.
    static void markPhase(const char *phase); // see startupMark
    // Reaches each field through stripPairs.channelAt(ch).nameField for ch 0..kChannelCount - 1.
    // findStripPairs runs earlier in the constructor and stops start-up when a strip widget is
    // missing.
    void setNameFieldStyle(const QString &style);
    // Explicit wiring of the custom widgets, in the order the constructor runs it.
    void setConnectCh1_2();
    // Run in this order right after setFixedSize, before the menu actions, timers and reply
    // signals are connected.
    void setConnectCh3_4();
    void setConnectCh5_6();
    void setConnectCh7_8();
    void setConnectCh9_10();
    void setConnectSpdif1_2();
    void setConnectAdat1_2();
    void setConnectAdat3_4();
    void setConnectAdat5_6();
    void setConnectAdat7_8();
    void setConnectMaster();
    void setConnectEQ();
    void setConnectCompressor();
    void setConnectReverb();
    void setConnectRename();

    // One connection of the explicit wiring: the sender's object name and the
    // function that connects its signal to the window's slot, in
    // function-pointer form. A row reads
    //   {"label_HighGainKnob",
    //    &wire<DialControl, &DialControl::dialknob_Pressed, &MainWindow::highGainKnob_Pressed>}
    struct Wire {
        // The form's object name, looked up when connectWires runs. In the example row it is
        // label_HighGainKnob, whose press reaches highGainKnob_Pressed.
        const char *object;
        // Filled with an instantiation of wire<Sender, Signal, Slot>, so a list of rows is plain
        // data while each row keeps its own sender class and member pointers.
        QMetaObject::Connection (*connect)(QObject *sender, MainWindow *window);
    };
    // An invalid connection when sender is not a Sender.
    template <typename Sender, auto Signal, auto Slot>
    static QMetaObject::Connection wire(QObject *sender, MainWindow *window)
    {
        // qobject_cast gives null for a null sender and for one of another class, so a name the
        // form lacks and a widget of the wrong kind end the same way.
        Sender *typed = qobject_cast<Sender *>(sender);
        // A default-constructed QMetaObject::Connection is invalid and tests false, which lets the
        // caller tell a row that made no connection.
        return typed ? connect(typed, Signal, window, Slot) : QMetaObject::Connection();
    }
    // Makes the rows' connections in order; a sender missing from the form or
    // of another class is reported once and skipped.
    void connectWires(std::initializer_list<Wire> rows);
    // The 61 knob connections of one channel pair (link index 0..9).
    void connectPair(kLinkChParam pair);

    // --- Status ---
    void showFirmVersion();
    // Clock-lock caption and value shown greyed and empty (internal clock).
    void greyDigitalInputStatus();

    // --- Presence and meters ---
    void initLevelMeter();
    // Fills meterParam from the form on the first 100 ms tick; meterParamFilled keeps it to one
    // run.
    void fillMeterParam();
    // Counts the peak holds down once every ten present ticks.
    void countDownPeakHolds();
    // The "USB Disconnected" warning, opened after the tick that noticed the
    // removal has returned, so the timers keep running while it is open.
    void warnUsbDisconnected();

    // --- Sample-rate layouts ---------------------------------------------------------------
    void findRateLayoutWidgets();
    // Lays the window out for band 1, 2 or 4; settingsPanelFs still holds the
    // previous band meanwhile.
    void setDisableChannel(RateBand band);
    // Effect editors shown, select buttons checkable, strip buttons enabled (on).
    void setEffectsFunction(bool on);
    // Warns of fewer valid computer channels in audio-interface mode; the
    // box opens after the reply handling has returned, with the one-second
    // poll stopped until it closes.
    void showChangeFsMessage(RateBand band);
    // The S/PDIF strip with line outputs 11, 12 (coaxial) or the first ADAT
    // strip with 13, 14 (optical), stored and sent.
    void chooseDigitalInput4x(bool optical);
    // Line outputs 13..20 of one routing page: as many as the band carries.
    void showLineOutsForBand(OutputPage page, RateBand band);
    // Line output 1..20's four widgets on both Output pages.
    void showLineOut(int output, bool shown);

    // --- Interface page and true bypass ---
    void findBypassWidgets();
    // The mic preamp's input mode: the picture of the same band for analog
    // (false) or digital (true) inputs, stored and sent.
    void setPreAmpInputs(bool digital);
    // Mixer bypassed (true) or not: the strip and select buttons, the editors'
    // value displays and graph texts, then stored and sent.
    void setTrueBypass(bool on);
    // The 100 phase, EQ and compressor buttons of the strips.
    void enableMixerButton(bool on);
    // The 30 select buttons (dropping the selection first when off), the 15
    // editor value displays and the graphs' "Bypass" text.
    void enableEqCompGraph(bool on);
    // Caption and value of the clock-lock line for the clock-source text.
    void showClockLockFor(const QString &clockSource);

    // --- Line-out routing ----------------------------------------------------------------
    // The Output page's two routing pages (OutputPage, panellayouts.h).
    static constexpr int kLineOuts = 20;
    // A line output's source combo and route arrow on each routing page.
    struct LineOutRow {
        // Indexed by OutputPage; an entry stays null when its page has no widget for this output.
        QComboBox *combo[kRoutingPages] = {nullptr, nullptr};
        // Shows the arrow picture named in the chosen row (lineoutsources.h), 590 x 20.
        QLabel *arrow[kRoutingPages] = {nullptr, nullptr};
    };
    // Run by the constructor right after the form setup, before any line-out slot can reach
    // lineOutRows.
    void findLineOutRows();
    // Loads the 20 stored choices of one routing page into its combos, then
    // applies each once more, so every row is drawn, stored and sent.
    void loadOutput(OutputPage page);
    // loadOutput needs its second pass because setting a combo to the index it already has emits
    // no currentIndexChanged, so a row whose stored choice matched the combo would otherwise be
    // neither drawn nor sent.
    void loadOutput_AudioInterface();
    void loadOutput_DigitalMixer();
    // Row handler of the 40 combo slots: line output 1..20, combo index
    // (-1 for none) drawn, stored and sent.
    void lineOutChosen(OutputPage page, int output, int index);

    // --- Operating modes and page navigation ---
    // The Output page of a mode, with its routing loaded and sent (the mic
    // preamp's is fixed).
    void setOutputSettings(OutputPage page);
    // Mic-preamp page for the input mode and the sample-rate band.
    void showPreAmpPicture();
    // Internal-rate combo offered or greyed for the mode and the clock source
    // shown; when offered, it shows the rate the unit last reported.
    void setInternalRateAvailability();
    // The internal rate can be chosen only with the internal clock, and never
    // in audio-interface mode.
    bool internalRateAvailable(const QString &clockSource) const;
    // The constructor calls it with false, since it starts in the audio-interface layout, where
    // internalRateAvailable is always false.
    void showInternalRateAvailable(bool available);
    // Static arrays, so the navigation slots pass a plain pointer without building a string; there
    // is one per page with a Mixer button.
    static const char kMixerRefusedFromInterface[];
    static const char kMixerRefusedFromOutput[];
    // Shows and stores the page.
    void showPanel(kPanelIndex panel);
    // To the Mixer page, refused with `refusal` in mic-preamp mode.
    void showMixerPanel(const char *refusal);
    // A modal warning: window as parent, empty title, Ok.
    void warn(const QString &text);
    // The whole view and the Interface page's clock source, internal rate
    // (digital-mixer mode with the internal clock) and output format loaded
    // from the store and sent: on the unit's arrival, and when a settings
    // file that could not be read has been read at last.
    void showStoredSettings();
    // A settings file could not be read or written (path, the system's
    // reason); shown only over a window that is open.
    void warnSettingsFailure(IniSettingsFile::Failure failure, const QString &path,
                             const QString &reason);
    // Closing with changes that cannot be written: true for "Retry", false
    // for "Close Anyway". reason as DataManager::writeSettingsBack gives it.
    bool askRetrySavingSettings(const QString &reason);
    // For its lifetime, the flush points of a close (closing: with "Close
    // Anyway") or of a scene action wait showing savingNotice, and the
    // failure warnings they would queue stay unsaid: the step says itself
    // what failed. Its steps share one patience: once the disk has not
    // answered one of them, the later ones are called off.
    class SavingShown
    {
    public:
        // Keeps the window's current notice as the outer one, shows a new notice and points
        // window.savingNotice at it. While that is set, the constructor's settings-failure handler
        // returns without queuing a warning. closeEvent makes one with closing true around its
        // flush loop. On each failed write with changes still pending, the loop gives up (on the
        // notice's Close Anyway, or a no from askRetrySavingSettings) or renews the exit's
        // patience and writes again.
        SavingShown(MainWindow &window, bool closing);
        // Its body points window.savingNotice back at the outer notice (null when there was none)
        // before m_notice is destroyed with the members, so the window never holds a deleted
        // notice and nested ones unwind in order.
        ~SavingShown();
        SavingShown(const SavingShown &) = delete;
        // A copy could not take over the unique_ptr and would put savingNotice back twice.
        SavingShown &operator=(const SavingShown &) = delete;

        // The pointer is valid while this object lives. Steps handed it share m_patience, so once
        // the disk has not answered one of them, the later ones are called off.
        WriterPatience *patience() { return &m_patience; }

    private:
        // A reference: a SavingShown stays tied to one window for its whole life.
        MainWindow &m_window;
        // The notice shown before this one, put back on destruction.
        SavingNotice *m_outer;
        // A unique_ptr of a type only declared here compiles because the constructor and
        // destructor that create and delete it are defined in mainwindow.cpp, which includes
        // savingnotice.h.
        std::unique_ptr<SavingNotice> m_notice;
        // Declared after m_notice, so it is built after the notice and destroyed before it.
        WriterPatience m_patience;
    };
    // A whole-file step that was under way when its wait gave up has
    // landed: done, or why not. Shown after the delivery has returned.
    void sceneSavedLate(int scene, bool done, const QString &why);
    // One handler per whole-file step: a scene saved, a scene loaded, the settings initialized, a
    // scene file removed. Each runs after the late landing's delivery has returned.
    void sceneLoadedLate(int scene, bool done, const QString &why);
    void settingsInitializedLate(bool done, const QString &why);
    // Named by file rather than by scene number.
    void sceneFileRemovedLate(const QString &file, bool done, const QString &why);
    // A late step's outcome, handed to tell after its delivery has returned,
    // while this window lives.
    using LandedStep = std::function<void(bool done, const QString &why)>;
    // Wraps tell into the function handed to the step, so the outcome reaches tell after the
    // delivery has returned, and only while the window exists.
    LandedStep toldWhenLanded(LandedStep tell);
    // What the view shows once the live file was replaced by a scene or removed.
    void showLoadedScene();
    void showInitializedSettings();
    // Step 20 of the whole-view load: the current mode's routing page.
    void initLineOutSettings();

    // --- Whole-view load ----------------------------------------------------------------
    // The loaders and software solo set the strip widgets held by stripPairs.
    // What that table lacks is found once by name (a name missing from the
    // form leaves its pointer null and is reported): the master strip's send
    // rows below and the channel name fields.
    // The master strip's four send masters, then the reverb return.
    struct MasterSendRow {
        // "Send1".."Send4" at rows 0..3, "Return" at 4.
        const char *send = nullptr; // "Send1".."Send4", "Return"
        // Null when the form lacks the widget; the name is then noted for the start-up report.
        DialControlSend *knob = nullptr;
        QLabel *display = nullptr;
    };
    // With four sends this gives five rows, the 0..4 that the master send slots pass.
    static constexpr int kMasterSendRows = kSendCount + 1;
    // Fills masterSendRows and the channel name fields by name; viewRowsFound records that it has
    // run.
    void findViewRows();
    // Effect and send records (nothing sent) and the stored reverb type.
    void loadEqParameter();
    void loadCompParameter();
    void loadSendParameter();
    void loadReverbMode();
    // Strip states: link pages, phase (sent), EQ and compressor buttons (shown
    // only), solo and mute of the current mode (sent in modes 1 and 3).
    void initTrackLink();
    void initTrackPhase();
    // These buttons are only shown; sendEqCompSwitches is what hands the switches to the unit.
    void initTrackEq();
    void initTrackComp();
    // In mic-preamp mode (2), solo and mute are loaded onto the buttons but not sent.
    void initTrackSolo();
    void initTrackMute();
    // Loads one switch (EQ or compressor) onto the channel buttons and, for
    // linked pairs, onto the linked strip's button.
    using StoredFlag = bool (*)(const QString &key);
    using FlagNotifier = void (*)(const QString &key, bool on);
    // button is a pointer to a data member of PairStrip, so one routine serves both switches: the
    // caller names which button of each strip gets the flag that get reads by key.
    void initTrackSwitch(StoredFlag get, QPushButton *PairStrip::*button);
    // Loads the solo or mute buttons from get (on the channel keys; the linked
    // strips from their first channel) and, when notify is set, stores and
    // sends each channel's value again.
    void initTrackSoloMute(StoredFlag get, FlagNotifier notify, QPushButton *PairStrip::*button);
    // Send points and knobs; the channels' aux sends sent again.
    void initSend();
    // Fader knobs and texts, pans, master sends, return and reverb switch.
    void initFader();
    void initPan();
    void initMaster();
    // Every strip's EQ and compressor switch handed to the unit (the switch
    // slots of the strips); until they exist, nothing.
    void sendEqCompSwitches();
    // The twenty channel name fields.
    void loadChannelNames();

    // --- Software solo ---
    // In audio-interface mode a solo is made of mutes. Called by a channel's
    // solo handler after it has stored the solo (ChannelControl::clicked_solo)
    // and set channelControl's trackKey to the channel and trackType to its
    // side; the solo button already shows the new state. muteButton is the
    // channel's own mute button. A linked strip's handler sets linkMuteButton
    // to its mute button around its two channels' calls.
    void doSolo(bool on, kMuteTrack ch, QPushButton *muteButton);
    // Whether any channel's solo button other than ch's is checked (the
    // linked strips' solo buttons are not looked at).
    bool checkSoloStatus(kMuteTrack ch);
    // The 20 mute buttons saved into muteStatus.
    void setMuteStatus();
    // Every channel but ch muted: stored, sent, buttons checked.
    void setMuteButton(kMuteTrack ch);
    // Channel ch (0..19) unmuted: buttons unchecked, stored, sent.
    void clearMuteButton(uint8_t ch);
    // Mutes or unmutes the channel of channelControl's context, with its
    // button and linkMuteButton when set.
    void muteSoloChannel(bool on, QPushButton *muteButton);

    // --- Reverb editor ---
    // Rows of the reverb type table (number - 1) and of the knob table.
    static constexpr int kReverbHall = 0;
    // Type rows go by type number minus one, from Hall (1) at 0 to Plate (5) at 4. They share
    // values with the knob rows below (kReverbHall and kReverbPreDelay are both 0), so an int's
    // meaning comes from the routine it is passed to.
    static constexpr int kReverbRoom = 1;
    static constexpr int kReverbLive = 2;
    static constexpr int kReverbStudio = 3;
    static constexpr int kReverbPlate = 4;
    // The knob rows of pressReverbKnob and moveReverbKnob.
    static constexpr int kReverbPreDelay = 0;
    static constexpr int kReverbTime = 1;
    static constexpr int kReverbDiffusion = 2;
    // A type button's slot: picture, stored type, knobs, graph, and the
    // reverb sent again while it is switched on.
    void chooseReverbType(int type);
    // The three knobs show the stored values of type ("HALL".."PLATE").
    void loadReverbParameter(QString type);
    // Name of the checked type button; "PLATE" when none of the first four is.
    QString checkReverbMode();
    // Reached only from the six reverb knob slots, which have no release or double-click.
    void pressReverbKnob(int knob, QMouseEvent *e);
    void moveReverbKnob(int knob, QMouseEvent *e);

    // --- EQ and compressor editor ---
    // The editor's knobs are the dials' own kinds (eqcompknobs.h).
    using EditorKnob = EqCompKnob;
    // Input is ignored while nothing is selected, and on the low-band gain
    // while the low-cut filter is on.
    bool editorIgnores(EditorKnob knob) const;
    // Points the knob's working object at the knob and its value display.
    DialControl &editorContext(EditorKnob knob);
    // These take the knob kind that the 15 editor knob slots pass; editorIgnores and
    // editorContext, above, are the check and the setup for a given kind.
    void editorKnobPressed(EditorKnob knob, QMouseEvent *e);
    void editorKnobMoved(EditorKnob knob, QMouseEvent *e);
    // Only the four EQ gain knobs reach this, as the only editor knobs with a double-click slot.
    void editorKnobDoubleClicked(EditorKnob knob);
    // The selected key's strip type and key in channelControl.
    void setTypeAndChannel();

    // --- Master strip ---
    // Row of masterSendRows: 0..3 a send master ("Send1".."Send4"), 4 the
    // reverb return.
    void masterSendPressed(int row, QMouseEvent *e);
    // row is 0..4, as in masterSendRows.
    void masterSendMoved(int row, QMouseEvent *e);
    void masterSendReleased(int row);
    // The master fader's context: strip type, knob and display.
    void pointAtMasterFader();

    // --- Scene memories and menus ---
    // Scene n (1..10): the live settings file copied whole into its slot
    // file, or the slot file over the live file and the view reloaded.
    void saveSceneMemory(uint8_t scene);
    // Once the file is replaced, showLoadedScene gives the view what the file holds.
    void loadSceneMemory(uint8_t scene);
    // Renames the scene of key "SceneMemory1".."SceneMemory10".
    void setSceneMemoryTitle(const QString &key);
    // The ten submenu titles from the scene-name file.
    void loadSceneName();
    // The question the three initializing actions ask (no parent, "Are you
    // sure?", Ok and Cancel, Cancel the default); true on Ok.
    static bool confirmInitialize(const QString &question);
    // Help page path under the maker's site of the default locale's language.
    static void openHelpPage(const char *path);

    // --- Channel names ---
    // Editor n (1..20) of channel index n - 1: focus dropped, text stored.
    void channelNameFinished(int n);

    // --- Channel strips ---
    // The strip pair table's widgets, resolved once after the form is built;
    // start-up stops, naming them, when the form lacks any.
    void findStripPairs();
    // Strip routines: a pair (link index) and a side (TRACK_TYPE_ODD/EVEN: a
    // channel; TRACK_TYPE_STEREO: the linked strip). Each writes exactly the
    // context fields of its role into the working objects, then calls them.
    void stripSelectClicked(kLinkChParam link, kTrackType side);
    // view tells the single-channel page (kMonoView) from the linked page (kLinkedView), whose L
    // and R phase buttons still act on one channel each.
    void stripPhaseClicked(kLinkChParam link, kTrackType side, StripView view);
    // In audio-interface mode the solo is turned into mutes by doSolo.
    void stripSoloClicked(kLinkChParam link, kTrackType side);
    void stripMuteClicked(kLinkChParam link, kTrackType side);
    void stripEqClicked(kLinkChParam link, kTrackType side);
    void stripCompClicked(kLinkChParam link, kTrackType side);
    // With side TRACK_TYPE_STEREO it moves the linked strip's single fader.
    void stripFaderPressed(kLinkChParam link, kTrackType side, QMouseEvent *e);
    void stripFaderMoved(kLinkChParam link, kTrackType side, QMouseEvent *e);
    void stripFaderDoubleClicked(kLinkChParam link, kTrackType side);
    // Pan of one channel (side odd or even) from its knob on either page.
    void stripPanPressed(kLinkChParam link, kTrackType side, StripView view, QMouseEvent *e);
    // No view argument: a move names only the channel.
    void stripPanMoved(kLinkChParam link, kTrackType side, QMouseEvent *e);
    void stripPanReleased(kLinkChParam link, kTrackType side, StripView view);
    void stripPanDoubleClicked(kLinkChParam link, kTrackType side);
    // Aux send 1..4 of a strip.
    void stripSendPressed(kLinkChParam link, kTrackType side, int send, QMouseEvent *e);
    // send is 1..4, the first digit of the slot names.
    void stripSendMoved(kLinkChParam link, kTrackType side, int send, QMouseEvent *e);
    void stripSendReleased(kLinkChParam link, kTrackType side, int send);
    // Fills channelControl's prevStripLabel and prevSelectButton from the
    // selection (both null for "none"; unchanged for a key no strip has).
    void getSelectedCh();
    // Loads key's stored EQ and compressor values and low cut into the editors.
    void loadEqCompParam(const QString &key);
    // The 61 knob slots of each pair in wiring order (mainwindow_stripwiring.cpp).
    using MouseSlot = void (MainWindow::*)(QMouseEvent *);
    using PlainSlot = void (MainWindow::*)();
    // Declared only; the struct and its ten rows are in mainwindow_stripwiring.cpp, whose table is
    // generated at build time.
    struct PairKnobSlots;
    // One row per pair in kLinkChParam order, 61 slots each in wiring order; connectPair(pair)
    // reads row pair.
    static const PairKnobSlots kPairKnobSlots[kPairCount];

    // --- Linking and unlinking pairs ---
    // The odd channel's states and values to the linked strip and its solo,
    // mute and sends to the even channel, then the linked page shown.
    void linkPair(const StripPair &pair);
    // The linked strip's states and values to both channels, then the
    // single-channel page shown.
    void unlinkPair(const StripPair &pair);
    // The fifteen EQ and compressor values stored for `from` copied to `to`.
    void copyEditorValues(const QString &from, const QString &to);
    // strip's fader knob (strip kind side) and display set from source's,
    // then stored and sent.
    void placeFader(const PairStrip &strip, kTrackType side, const PairStrip &source);
    // Both channels' EQ records given the low cut stored under the pair key.
    void takePairLowCut(const StripPair &pair);

    // --- Send points ---
    // The workers of the Pre and Post buttons, run by the handlers after the
    // click has toggled the button: keep Pre and Post of the send apart,
    // mirror the new state onto the pair page (first channel) or both
    // channels' pages (pair), then store and send the point of the channel or
    // of both channels, the first one first. A kind other than 0..2 does
    // nothing.
    void ClickSendPre(PrePostParameter parameter);
    // Taken by value: each handler builds a fresh record with sendPointRecord, and setSendPoint
    // reads it by reference.
    void ClickSendPost(PrePostParameter parameter);
    // Both workers in one: pre tells which point the clicked button stands for.
    void setSendPoint(const PrePostParameter &parameter, bool pre);
    // Handler of a Pre or Post button of send 1..4 of strip side of pair
    // link: the record of that strip and send handed to worker.
    void sendPointClicked(kLinkChParam link, kTrackType side, int send,
                          void (MainWindow::*worker)(PrePostParameter));
    // The record a handler builds, from the strip pair table; one without a
    // kind for a strip or send that does not exist.
    PrePostParameter sendPointRecord(kLinkChParam link, kTrackType side, int send) const;

    // --- Later concerns, called by construction and the ticks ---
    void initWindowView();
    // The constructor passes false, as no rate band is known yet.
    void doSelectDigitalInput(bool available);

    // --- Update checker (null until it is created; each use tests it) ---
    void createUpdateChecker();
    // Run by the destructor before ui is deleted.
    void releaseUpdateChecker();
    // The first step of closeEvent, before the settings flush and its questions.
    void closeUpdateNotices();
    void checkFirmwareUpdate(QString name);
    bool updateFound() const;

    // A widget of the form by object name, or null; a missing name is noted
    // for the one start-up report.
    template <typename T>
    T *formObject(const QString &name);
    // Reports, in one warning, which of the objects looked up for `what` the
    // form lacked; nothing when it had them all.
    void reportMissingObjects(const QString &what);

    // --- Members, in construction order ---
    Ui_MainWindow *ui = nullptr;
    // The working objects that the strip, editor and send routines write context into before
    // calling them; as value members they live exactly as long as the window.
    ChannelControl channelControl{nullptr};
    DialControl dialControlEq;
    DialControl dialControlComp;
    DialControl dialControlRvb;
    DialControlSend dialControlSend;
    // Value members started by the constructor, at 1000 ms and 100 ms; they stop when the window
    // is destroyed.
    QTimer timer1000ms;
    QTimer timer100ms;
    DrawLevelMeter drawLevelMeter;
    // Watches label_LowGainDisp against pB_LowCutFilter from the constructor on.
    LowCutReading lowCutReading;
    // Null until createUpdateChecker, the constructor's last step; the destructor releases it.
    UpdateSoftware *updateSoftware = nullptr;

    // --- Window state ---
    // Last operating mode the unit reported (1 audio interface, 2 mic preamp,
    // 3 digital mixer, stored as received); 0 until construction lays out mode 1.
    uint8_t settingsPanelMode = 0;
    // Sample-rate band (RateBand) of the rate the unit last reported.
    uint8_t settingsPanelFs = RATE_BAND_UNKNOWN;
    // Firmware version (210 = 2.10) and build last reported; 0 = none.
    uint16_t firmVer = 0;
    // Zeroed again by the constructor before its first status tick.
    uint16_t firmBld = 0;
    // The internal-rate combo waits for the next one-second tick to be enabled.
    bool bSampleRateLittleTime = false;
    // While the close asks about unsaved settings, their warning stays unsaid.
    bool closingWithUnsavedSettings = false;
    // The saving box of the close or scene action under way; null when none.
    SavingNotice *savingNotice = nullptr;
    // Last meter values from the unit, linear (32768 = 0 dBFS; gain reduction
    // 32767 = none); see kMeterValues.
    uint32_t fromKxMeter[kMeterValues] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,     0,
                                          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x7fff};
    // The meter engine's slots, filled from the form on the first 100 ms tick.
    levelMeter meterParam[kMeterSlots];
    // Set by fillMeterParam's one run.
    bool meterParamFilled = false;
    // Slots 0..41 all have their bar and lamp (the engine needs both).
    bool meterBarsComplete = false;
    // The unit was present at the last tick and the view was reloaded for it.
    bool settingReload = false;
    // The device table's opening of the unit the view was last reloaded for
    // (QKxDevice::presentGeneration), 0 before the first reload.
    uint32_t reloadedGeneration = 0;
    // Present ticks modulo 10: the peak holds count down when it wraps.
    uint8_t interruptCounter = 0;

    // Widgets switched by true bypass, found once.
    QList<QWidget *> stripButtons;  // 100 phase, EQ and compressor buttons
    // Select-key order: channels 1..20 at 0..19, then the ten linked strips at 20..29.
    QList<QWidget *> selectButtons; // 30, in select-key order (channels, then pairs)
    // One reading per editor knob: 4 gains, 4 frequencies, 2 Q and 5 compressor values.
    QList<QWidget *> valueDisplays; // 15 EQ and compressor readings
    // Widgets of the sample-rate layouts, found once.
    QList<QWidget *> effectWidgets; // 22 EQ, 12 compressor, 16 reverb widgets
    // Line outputs 1..20 at 0..19.
    LineOutRow lineOutRows[kLineOuts];

    // --- State of the whole-view load and software solo ---
    MasterSendRow masterSendRows[kMasterSendRows];
    // True once findViewRows has run.
    bool viewRowsFound = false;
    // Software solo: entry i is 1 when channel i (kMuteTrack) was muted at the
    // start of the current solo period; kept between periods, never stored.
    uint8_t muteStatus[kChannelCount] = {};
    // The linked strip's mute button while its solo handler runs, else null.
    QPushButton *linkMuteButton = nullptr;

    // --- State of the channel strips ---
    // The ten pairs' keys, numbers and widgets (kLinkChParam order).
    StripPairTable stripPairs;

    // Object names looked up by name and not found, reported once.
    QStringList missingObjects;
};

// findChild searches all descendants by default and matches class and name together, so a widget
// with that name but of another class counts as missing; if two share the name, the first one
// found is returned.
template <typename T>
T *MainWindow::formObject(const QString &name)
{
    T *object = findChild<T *>(name);
    // The miss is only noted. reportMissingObjects prints one warning with the count and the first
    // name, then clears the list: three misses among the strip value displays give "MainWindow: 3
    // of the strip value displays are not in the form (<first name> ...)".
    if (!object)
        missingObjects << name;
    // Null for a missing name; setFontforPixel skips the null labels it gets this way.
    return object;
}
