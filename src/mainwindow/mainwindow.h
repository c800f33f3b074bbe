// The panel's one main window: builds and wires the form, keeps the panel and
// the unit in step through three timers (status once a second, presence and
// meters ten times a second, the low-cut display every 10 ms) and shows what
// the unit reports.
//
// One class in several source files, one per concern:
//   mainwindow.cpp           construction, style passes, close and destruction
//   mainwindow_wiring.cpp    the explicit signal wiring of the custom widgets
//   mainwindow_status.cpp    the one-second poll and the status block
//   mainwindow_presence.cpp  presence poll, reconnect reload, meter feed
//   mainwindow_modes.cpp     operating modes and sample-rate layouts
//   mainwindow_viewload.cpp  loading the whole view from the store
//   mainwindow_editor.cpp    the shared EQ and compressor editor
//   mainwindow_menus.cpp     menu actions
//   mainwindow_update.cpp    the update checker's uses
// Slots are declared literally (moc reads no macro), grouped by concern.
// Everything runs on the GUI thread.
#pragma once

#include "channelcontrol.h"
#include "dialcontrol.h"
#include "dialcontrolsend.h"
#include "drawlevelmeter.h"
#include "kxconstants.h"
#include "kxitems.h"
#include "meterrecords.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <initializer_list>

class QCloseEvent;
class QComboBox;
class QLabel;
class QMouseEvent;
class Ui_MainWindow;
class UpdateSoftware;

class MainWindow : public QMainWindow
{
    Q_OBJECT
    // Steps the timers and reads the window's state in tests and review tools.
    friend class MainWindowProbe;

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;
    MainWindow(const MainWindow &) = delete;
    MainWindow &operator=(const MainWindow &) = delete;

    // Meter slots: 40 strip bars (ten pairs of odd, even, linked left, linked
    // right), the stereo bus left and right, then the gain-reduction bar.
    static constexpr int kMeterSlots = 43;
    static constexpr int kGrSlot = 42;
    // fromKxMeter: inputs 1..20 at 0..19, stereo bus left 20 and right 21, the
    // selected channel's gain reduction 22.
    static constexpr int kMeterValues = 23;
    static constexpr int kGrValue = 22;

public slots:
    // --- Device status (reply signals of dm.device()) ---
    void slt_RecvDeviceName(QString name);
    void slt_RecvFirmVersion(uint16_t version);
    void slt_RecvFirmBuld(uint16_t build);
    void slt_RecvDigitalInputStatus(uint8_t locked);
    void slt_RecvClockSource(uint8_t source);
    // --- Operating mode and sample rate ---
    void slt_RecvSampleRate(uint32_t hz);
    void slt_RecvOperatingMode(uint8_t mode);
    // --- Meters ---
    void slt_RecvLevelMeter(kxmsg_data_ch_t type, uint8_t number, uint32_t value);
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
    void timerInterrupt_100ms();
    void timerInterrupt_10ms();
    // --- Menu actions ---
    void doUpdate();
    void delSettingsFile();
    // --- Page navigation (released() of the page buttons, by object name) ---
    void on_pB_ToInterfaceFromMixer_released() { showPanel(PANEL_INTERFACE); }
    void on_pB_ToOutputFromMixer_released() { showPanel(PANEL_OUTPUT); }
    void on_pB_ToMixerFromInterface_released() { showMixerPanel(kMixerRefusedFromInterface); }
    void on_pB_ToOutputFromInterface_released() { showPanel(PANEL_OUTPUT); }
    void on_pB_ToInterfaceFromOutput_released() { showPanel(PANEL_INTERFACE); }
    void on_pB_ToMixerFromOutput_released() { showMixerPanel(kMixerRefusedFromOutput); }
    void on_pB_OutputSettings_clicked();
    // --- Interface page and true bypass (by object name) ---
    // The three boxes on currentIndexChanged(QString): a text set by program
    // that no item carries changes nothing and runs nothing.
    void on_cB_SampleClockSource_currentIndexChanged(QString text);
    void on_cB_InternalSampleRate_currentIndexChanged(QString text);
    void on_cB_DigitalOutput_currentIndexChanged(QString text);
    void on_rB_AnalogInputs_clicked() { setPreAmpInputs(false); }
    void on_rB_DigitalInputs_clicked() { setPreAmpInputs(true); }
    void on_cB_ToStereoBus_clicked(bool checked);
    void on_rB_MixerTrueBypass_on_clicked() { setTrueBypass(true); }
    void on_rB_MixerTrueBypass_off_clicked() { setTrueBypass(false); }
    // --- 176.4/192 kHz digital input (clicked() by object name) ---
    void on_rB_Coaxial_clicked() { chooseDigitalInput4x(false); }
    void on_rB_Optical_clicked() { chooseDigitalInput4x(true); }
    void enableOfCoaxialAndOptical();
    // --- Line-out routing: one row per output and page, by object name --------------
    // clang-format off
    void on_cB_LineOut1_currentIndexChanged(int index) { lineOutChosen(kAudioInterfaceRoutes, 1, index); }
    void on_cB_LineOut2_currentIndexChanged(int index) { lineOutChosen(kAudioInterfaceRoutes, 2, index); }
    void on_cB_LineOut3_currentIndexChanged(int index) { lineOutChosen(kAudioInterfaceRoutes, 3, index); }
    void on_cB_LineOut4_currentIndexChanged(int index) { lineOutChosen(kAudioInterfaceRoutes, 4, index); }
    void on_cB_LineOut5_currentIndexChanged(int index) { lineOutChosen(kAudioInterfaceRoutes, 5, index); }
    void on_cB_LineOut6_currentIndexChanged(int index) { lineOutChosen(kAudioInterfaceRoutes, 6, index); }
    void on_cB_LineOut7_currentIndexChanged(int index) { lineOutChosen(kAudioInterfaceRoutes, 7, index); }
    void on_cB_LineOut8_currentIndexChanged(int index) { lineOutChosen(kAudioInterfaceRoutes, 8, index); }
    void on_cB_LineOut9_currentIndexChanged(int index) { lineOutChosen(kAudioInterfaceRoutes, 9, index); }
    void on_cB_LineOut10_currentIndexChanged(int index) { lineOutChosen(kAudioInterfaceRoutes, 10, index); }
    void on_cB_LineOut11_currentIndexChanged(int index) { lineOutChosen(kAudioInterfaceRoutes, 11, index); }
    void on_cB_LineOut12_currentIndexChanged(int index) { lineOutChosen(kAudioInterfaceRoutes, 12, index); }
    void on_cB_LineOut13_currentIndexChanged(int index) { lineOutChosen(kAudioInterfaceRoutes, 13, index); }
    void on_cB_LineOut14_currentIndexChanged(int index) { lineOutChosen(kAudioInterfaceRoutes, 14, index); }
    void on_cB_LineOut15_currentIndexChanged(int index) { lineOutChosen(kAudioInterfaceRoutes, 15, index); }
    void on_cB_LineOut16_currentIndexChanged(int index) { lineOutChosen(kAudioInterfaceRoutes, 16, index); }
    void on_cB_LineOut17_currentIndexChanged(int index) { lineOutChosen(kAudioInterfaceRoutes, 17, index); }
    void on_cB_LineOut18_currentIndexChanged(int index) { lineOutChosen(kAudioInterfaceRoutes, 18, index); }
    void on_cB_LineOut19_currentIndexChanged(int index) { lineOutChosen(kAudioInterfaceRoutes, 19, index); }
    void on_cB_LineOut20_currentIndexChanged(int index) { lineOutChosen(kAudioInterfaceRoutes, 20, index); }
    void on_cB_LineOut1_DM_currentIndexChanged(int index) { lineOutChosen(kDigitalMixerRoutes, 1, index); }
    void on_cB_LineOut2_DM_currentIndexChanged(int index) { lineOutChosen(kDigitalMixerRoutes, 2, index); }
    void on_cB_LineOut3_DM_currentIndexChanged(int index) { lineOutChosen(kDigitalMixerRoutes, 3, index); }
    void on_cB_LineOut4_DM_currentIndexChanged(int index) { lineOutChosen(kDigitalMixerRoutes, 4, index); }
    void on_cB_LineOut5_DM_currentIndexChanged(int index) { lineOutChosen(kDigitalMixerRoutes, 5, index); }
    void on_cB_LineOut6_DM_currentIndexChanged(int index) { lineOutChosen(kDigitalMixerRoutes, 6, index); }
    void on_cB_LineOut7_DM_currentIndexChanged(int index) { lineOutChosen(kDigitalMixerRoutes, 7, index); }
    void on_cB_LineOut8_DM_currentIndexChanged(int index) { lineOutChosen(kDigitalMixerRoutes, 8, index); }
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
    void on_cB_LineOut20_DM_currentIndexChanged(int index) { lineOutChosen(kDigitalMixerRoutes, 20, index); }
    // clang-format on

    // --- Reverb editor (slots) ---
    // Type buttons (clicked() by object name; also run by the view load and
    // Initialize Reverb once they have checked the button).
    void on_pB_RevHall_clicked() { chooseReverbType(kReverbHall); }
    void on_pB_RevRoom_clicked() { chooseReverbType(kReverbRoom); }
    void on_pB_RevLive_clicked() { chooseReverbType(kReverbLive); }
    void on_pB_RevStudio_clicked() { chooseReverbType(kReverbStudio); }
    void on_pB_RevPlate_clicked() { chooseReverbType(kReverbPlate); }
    void on_actionInitialize_Reverb_triggered();
    // The three knobs, wired explicitly; no double-click.
    void preDelayKnob_Pressed(QMouseEvent *e) { pressReverbKnob(kReverbPreDelay, e); }
    void preDelayKnob_Moved(QMouseEvent *e) { moveReverbKnob(kReverbPreDelay, e); }
    void reverbTimeKnob_Pressed(QMouseEvent *e) { pressReverbKnob(kReverbTime, e); }
    void reverbTimeKnob_Moved(QMouseEvent *e) { moveReverbKnob(kReverbTime, e); }
    void reverbDiffKnob_Pressed(QMouseEvent *e) { pressReverbKnob(kReverbDiffusion, e); }
    void reverbDiffKnob_Moved(QMouseEvent *e) { moveReverbKnob(kReverbDiffusion, e); }
    // Repaints the reverb graph at once.
    void doReverbRepaint();

    // --- EQ and compressor editor (slots) ---
    // The 15 editor knobs (signals of the form's dials, wired explicitly),
    // one row each of the editor's knob table.
    // clang-format off
    void highGainKnob_Pressed(QMouseEvent *e) { editorKnobPressed(EditorKnob::HighGain, e); }
    void highGainKnob_Moved(QMouseEvent *e) { editorKnobMoved(EditorKnob::HighGain, e); }
    void highGainKnob_DoubleClicked() { editorKnobDoubleClicked(EditorKnob::HighGain); }
    void highMidGainKnob_Pressed(QMouseEvent *e) { editorKnobPressed(EditorKnob::HighMidGain, e); }
    void highMidGainKnob_Moved(QMouseEvent *e) { editorKnobMoved(EditorKnob::HighMidGain, e); }
    void highMidGainKnob_DoubleClicked() { editorKnobDoubleClicked(EditorKnob::HighMidGain); }
    void lowMidGainKnob_Pressed(QMouseEvent *e) { editorKnobPressed(EditorKnob::LowMidGain, e); }
    void lowMidGainKnob_Moved(QMouseEvent *e) { editorKnobMoved(EditorKnob::LowMidGain, e); }
    void lowMidGainKnob_DoubleClicked() { editorKnobDoubleClicked(EditorKnob::LowMidGain); }
    void lowGainKnob_Pressed(QMouseEvent *e) { editorKnobPressed(EditorKnob::LowGain, e); }
    void lowGainKnob_Moved(QMouseEvent *e) { editorKnobMoved(EditorKnob::LowGain, e); }
    void lowGainKnob_DoubleClicked() { editorKnobDoubleClicked(EditorKnob::LowGain); }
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
    void thresholdKnob_Pressed(QMouseEvent *e) { editorKnobPressed(EditorKnob::Threshold, e); }
    void thresholdKnob_Moved(QMouseEvent *e) { editorKnobMoved(EditorKnob::Threshold, e); }
    void ratioKnob_Pressed(QMouseEvent *e) { editorKnobPressed(EditorKnob::Ratio, e); }
    void ratioKnob_Moved(QMouseEvent *e) { editorKnobMoved(EditorKnob::Ratio, e); }
    void attackKnob_Pressed(QMouseEvent *e) { editorKnobPressed(EditorKnob::Attack, e); }
    void attackKnob_Moved(QMouseEvent *e) { editorKnobMoved(EditorKnob::Attack, e); }
    void releaseKnob_Pressed(QMouseEvent *e) { editorKnobPressed(EditorKnob::Release, e); }
    void releaseKnob_Moved(QMouseEvent *e) { editorKnobMoved(EditorKnob::Release, e); }
    void gainKnob_Pressed(QMouseEvent *e) { editorKnobPressed(EditorKnob::Gain, e); }
    void gainKnob_Moved(QMouseEvent *e) { editorKnobMoved(EditorKnob::Gain, e); }
    // clang-format on
    void on_pB_LowCutFilter_clicked();
    // Signals of the working channelControl.
    void setLowCutFilterEnable();
    void setLowCutFilterDisable();
    void doEqualizerRepaint();
    void doCompressorRepaint();

    // --- Master strip (slots) ---
    void on_pB_masterMute_clicked();
    void masterFaderKnob_Pressed(QMouseEvent *e);
    void masterFaderKnob_Moved(QMouseEvent *e);
    void masterFaderKnob_DoubleClicked();
    void on_pB_masterReverb_clicked();
    // The four send masters and the reverb return: rows 0..4 of
    // masterSendRows.
    // clang-format off
    void send1KnobMaster_Pressed(QMouseEvent *e) { masterSendPressed(0, e); }
    void send1KnobMaster_Moved(QMouseEvent *e) { masterSendMoved(0, e); }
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
    void sendKnobReturn_Released() { masterSendReleased(4); }
    // clang-format on

    // --- Scene memories and menus (slots) ---
    // The numbered scene actions (wired explicitly), scene 1..10.
    // clang-format off
    void saveSceneMemory1() { saveSceneMemory(1); }
    void saveSceneMemory2() { saveSceneMemory(2); }
    void saveSceneMemory3() { saveSceneMemory(3); }
    void saveSceneMemory4() { saveSceneMemory(4); }
    void saveSceneMemory5() { saveSceneMemory(5); }
    void saveSceneMemory6() { saveSceneMemory(6); }
    void saveSceneMemory7() { saveSceneMemory(7); }
    void saveSceneMemory8() { saveSceneMemory(8); }
    void saveSceneMemory9() { saveSceneMemory(9); }
    void saveSceneMemory10() { saveSceneMemory(10); }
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

    // --- Channel names (slots) ---
    // Editor N stores the name of channel N (by object name).
    // clang-format off
    void on_lineEdit_ch1_editingFinished() { channelNameFinished(1); }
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
    void on_lineEdit_ch20_editingFinished() { channelNameFinished(20); }
    // clang-format on

    // --- Channel strips (slots) ---

    // --- Linking and unlinking pairs (slots) ---

    // --- Send points (slots) ---

private:
    // --- Construction ---
    void setMacTextFont();
    void setNameFieldStyle(const QString &style);
    // Explicit wiring of the custom widgets, in the order the constructor runs it.
    void setConnectCh1_2();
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
        const char *object;
        QMetaObject::Connection (*connect)(QObject *sender, MainWindow *window);
    };
    // An invalid connection when sender is not a Sender.
    template <typename Sender, auto Signal, auto Slot>
    static QMetaObject::Connection wire(QObject *sender, MainWindow *window)
    {
        Sender *typed = qobject_cast<Sender *>(sender);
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
    void setDisableChannel(uint8_t band);
    // Effect editors shown, select buttons checkable, strip buttons enabled (on).
    void setEffectsFunction(bool on);
    // Warns of fewer valid computer channels in audio-interface mode; the
    // box opens after the reply handling has returned, with the one-second
    // poll stopped until it closes.
    void showChangeFsMessage(uint8_t band);
    // The S/PDIF strip with line outputs 11, 12 (coaxial) or the first ADAT
    // strip with 13, 14 (optical), stored and sent.
    void chooseDigitalInput4x(bool optical);
    // Line outputs 13..20 of one routing page: as many as the band carries.
    void showLineOutsForBand(int page, uint8_t band);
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
    // The Output page's two routing pages: 0 audio interface, 1 digital mixer.
    static constexpr int kAudioInterfaceRoutes = 0;
    static constexpr int kDigitalMixerRoutes = 1;
    static constexpr int kRoutingPages = 2;
    static constexpr int kLineOuts = 20;
    // A line output's source combo and route arrow on each routing page.
    struct LineOutRow {
        QComboBox *combo[kRoutingPages] = {nullptr, nullptr};
        QLabel *arrow[kRoutingPages] = {nullptr, nullptr};
    };
    void findLineOutRows();
    // Loads the 20 stored choices of one routing page into its combos, then
    // applies each once more, so every row is drawn, stored and sent.
    void loadOutput(int page);
    void loadOutput_AudioInterface();
    void loadOutput_DigitalMixer();
    // Row handler of the 40 combo slots: line output 1..20, combo index
    // (-1 for none) drawn, stored and sent.
    void lineOutChosen(int page, int output, int index);

    // --- Operating modes and page navigation ---
    // Output page's routing page 0 (audio interface), 1 (digital mixer) or
    // 2 (mic preamp, fixed routing), with its routing loaded and sent.
    void setOutputSettings(uint8_t page);
    // Mic-preamp page for the input mode and the sample-rate band.
    void showPreAmpPicture();
    // Internal-rate combo offered or greyed for the mode and the clock source
    // shown; when offered, it shows the rate the unit last reported.
    void setInternalRateAvailability();
    // The internal rate can be chosen only with the internal clock, and never
    // in audio-interface mode.
    bool internalRateAvailable(const QString &clockSource) const;
    void showInternalRateAvailable(bool available);
    static const char kMixerRefusedFromInterface[];
    static const char kMixerRefusedFromOutput[];
    // Shows and stores the page.
    void showPanel(kPanelIndex panel);
    // To the Mixer page, refused with `refusal` in mic-preamp mode.
    void showMixerPanel(const char *refusal);
    // A modal warning: window as parent, empty title, Ok.
    void warn(const QString &text);
    // Step 20 of the whole-view load: the current mode's routing page.
    void initLineOutSettings();

    // --- Whole-view load ----------------------------------------------------------------
    // The strip widgets the loaders and software solo set, found once by name
    // (a name missing from the form leaves its pointer null and is reported).
    // One aux send of a strip: PRE and POST buttons, knob and value display.
    struct SendWidgets {
        QPushButton *pre = nullptr;
        QPushButton *post = nullptr;
        DialControlSend *knob = nullptr;
        QLabel *display = nullptr;
    };
    // An input channel, row = channel index 0..19: its buttons on the
    // pair's mono page, its phase button on the linked page (_L for the
    // first channel, _R for the second), the linked strip's mute button and
    // the channel's name field.
    struct ChannelWidgets {
        QPushButton *phase = nullptr;
        QPushButton *eq = nullptr;
        QPushButton *comp = nullptr;
        QPushButton *solo = nullptr;
        QPushButton *mute = nullptr;
        QPushButton *linkedPhase = nullptr;
        QPushButton *linkedMute = nullptr;
        class QLineEdit *name = nullptr; // lineEdit_ch1 .. lineEdit_ch20
    };
    // A pair's linked strip, row = link index 0..9, and the pair's strip
    // stack (page 0 the two channel strips, page 1 the linked strip).
    struct PairWidgets {
        class QStackedWidget *stack = nullptr;
        QPushButton *eq = nullptr;
        QPushButton *comp = nullptr;
        QPushButton *solo = nullptr;
        QPushButton *mute = nullptr;
    };
    // Fader rows: the 20 channels, the 10 linked strips, the stereo bus.
    // The knob's x is trackParam's fader x of the row's strip kind.
    struct FaderRow {
        int strip = 0; // row of the channel table
        fader *knob = nullptr;
        QLabel *display = nullptr;
    };
    // Pan rows: the 20 channels' own knobs, then the same 20 channels' knobs
    // on the linked pages (_L first channel, _R second).
    struct PanRow {
        int channel = 0; // channel index 0..19
        PanControl *knob = nullptr;
        QLabel *display = nullptr;
    };
    // Send rows: the 20 channels, then the 10 linked pages, which show (and
    // read) their pair's first channel.
    struct SendStripRow {
        int channel = 0; // channel index 0..19 whose stored sends are read
        SendWidgets sends[kSendCount];
    };
    // The master strip's four send masters, then the reverb return.
    struct MasterSendRow {
        const char *send = nullptr; // "Send1".."Send4", "Return"
        DialControlSend *knob = nullptr;
        QLabel *display = nullptr;
    };
    static constexpr int kFaderRows = kStripCount;
    static constexpr int kPanRows = 2 * kChannelCount;
    static constexpr int kSendStripRows = kTrackKeyCount;
    static constexpr int kMasterSendRows = kSendCount + 1;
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
    void initTrackEq();
    void initTrackComp();
    void initTrackSolo();
    void initTrackMute();
    // Loads one switch (EQ or compressor) onto the channel buttons and, for
    // linked pairs, onto the linked strip's button.
    using StoredFlag = bool (*)(const QString &key);
    using FlagNotifier = void (*)(const QString &key, bool on);
    void initTrackSwitch(StoredFlag get, QPushButton *ChannelWidgets::*channel,
                         QPushButton *PairWidgets::*pair);
    // Loads the solo or mute buttons from get (on the channel keys; the linked
    // strips from their first channel) and, when notify is set, stores and
    // sends each channel's value again.
    void initTrackSoloMute(StoredFlag get, FlagNotifier notify,
                           QPushButton *ChannelWidgets::*channel, QPushButton *PairWidgets::*pair);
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
    static constexpr int kReverbRoom = 1;
    static constexpr int kReverbLive = 2;
    static constexpr int kReverbStudio = 3;
    static constexpr int kReverbPlate = 4;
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
    void pressReverbKnob(int knob, QMouseEvent *e);
    void moveReverbKnob(int knob, QMouseEvent *e);

    // --- EQ and compressor editor ---
    // The editor's knobs, in the order of its knob table (mainwindow_editor.cpp).
    enum class EditorKnob {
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
        Threshold,
        Ratio,
        Attack,
        Release,
        Gain,
    };
    // Input is ignored while nothing is selected, and on the low-band gain
    // while the low-cut filter is on.
    bool editorIgnores(EditorKnob knob) const;
    // Points the knob's working object at the knob and its value display.
    DialControl &editorContext(EditorKnob knob);
    void editorKnobPressed(EditorKnob knob, QMouseEvent *e);
    void editorKnobMoved(EditorKnob knob, QMouseEvent *e);
    void editorKnobDoubleClicked(EditorKnob knob);
    // The selected key's strip type and key in channelControl.
    void setTypeAndChannel();

    // --- Master strip ---
    // Row of masterSendRows: 0..3 a send master ("Send1".."Send4"), 4 the
    // reverb return.
    void masterSendPressed(int row, QMouseEvent *e);
    void masterSendMoved(int row, QMouseEvent *e);
    void masterSendReleased(int row);
    // The master fader's context: strip type, knob and display.
    void pointAtMasterFader();

    // --- Scene memories and menus ---
    // Scene n (1..10): the live settings file copied whole into its slot
    // file, or the slot file over the live file and the view reloaded.
    void saveSceneMemory(uint8_t scene);
    void loadSceneMemory(uint8_t scene);
    // Renames the scene of key "SceneMemory1".."SceneMemory10".
    void setSceneMemoryTitle(const QString &key);
    // The ten submenu titles from the scene-name file.
    void loadSceneName();
    // Path of a panel INI file: user scope, organisation FILE_DIR, the
    // application name given (settingFile[k], SCENE_FILE_NAME).
    static QString iniFilePath(const QString &application);
    // The question the three initializing actions ask (no parent, "Are you
    // sure?", Ok and Cancel, Cancel the default); true on Ok.
    static bool confirmInitialize(const QString &question);
    // Help page path under the maker's site of the default locale's language.
    static void openHelpPage(const char *path);

    // --- Channel names ---
    // Editor n (1..20) of channel index n - 1: focus dropped, text stored.
    void channelNameFinished(int n);

    // --- Channel strips ---

    // --- Linking and unlinking pairs ---

    // --- Send points ---

    // --- Later concerns, called by construction and the ticks ---
    void initWindowView();
    void doSelectDigitalInput(bool available);

    // --- Update checker (null until it is created; each use tests it) ---
    void createUpdateChecker();
    void releaseUpdateChecker();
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
    ChannelControl channelControl{nullptr};
    DialControl dialControlEq;
    DialControl dialControlComp;
    DialControl dialControlRvb;
    DialControlSend dialControlSend;
    QTimer timer1000ms;
    QTimer timer100ms;
    QTimer timer10ms;
    DrawLevelMeter drawLevelMeter;
    UpdateSoftware *updateSoftware = nullptr;

    // --- Window state ---
    // Last operating mode the unit reported (1 audio interface, 2 mic preamp,
    // 3 digital mixer, stored as received); 0 until construction lays out mode 1.
    uint8_t settingsPanelMode = 0;
    // Sample-rate band: 1 (44.1/48 kHz), 2 (88.2/96 kHz), 4 (176.4/192 kHz); 0 unknown.
    uint8_t settingsPanelFs = 0;
    // Firmware version (210 = 2.10) and build last reported; 0 = none.
    uint16_t firmVer = 0;
    uint16_t firmBld = 0;
    // The internal-rate combo waits for the next one-second tick to be enabled.
    bool bSampleRateLittleTime = false;
    // Last meter values from the unit, linear (32768 = 0 dBFS; gain reduction
    // 32767 = none); see kMeterValues.
    uint32_t fromKxMeter[kMeterValues] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,     0,
                                          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x7fff};
    // The meter engine's slots, filled from the form on the first 100 ms tick.
    levelMeter meterParam[kMeterSlots];
    bool meterParamFilled = false;
    // Slots 0..41 all have their bar and lamp (the engine needs both).
    bool meterBarsComplete = false;
    // The unit was present at the last tick and the view was reloaded for it.
    bool settingReload = false;
    // Present ticks modulo 10: the peak holds count down when it wraps.
    uint8_t interruptCounter = 0;

    // Widgets switched by true bypass, found once.
    QList<QWidget *> stripButtons;  // 100 phase, EQ and compressor buttons
    QList<QWidget *> selectButtons; // 30, in select-key order (channels, then pairs)
    QList<QWidget *> valueDisplays; // 15 EQ and compressor readings
    // Widgets of the sample-rate layouts, found once.
    QList<QWidget *> effectWidgets; // 22 EQ, 12 compressor, 16 reverb widgets
    // Line outputs 1..20 at 0..19.
    LineOutRow lineOutRows[kLineOuts];

    // --- State of the whole-view load, solo and reverb editor ----------------------------------
    ChannelWidgets channelWidgets[kChannelCount];
    PairWidgets pairWidgets[kPairCount];
    FaderRow faderRows[kFaderRows];
    PanRow panRows[kPanRows];
    SendStripRow sendStripRows[kSendStripRows];
    MasterSendRow masterSendRows[kMasterSendRows];
    bool viewRowsFound = false;
    // Software solo: entry i is 1 when channel i (kMuteTrack) was muted at the
    // start of the current solo period; kept between periods, never stored.
    uint8_t muteStatus[kChannelCount] = {};
    // The linked strip's mute button while its solo handler runs, else null.
    QPushButton *linkMuteButton = nullptr;

    // --- State of the EQ and compressor editor, master strip, scenes and names ---

    // --- State of the channel strips ---

    // --- State of linking and send points ---

    // Object names looked up by name and not found, reported once.
    QStringList missingObjects;
};

template <typename T>
T *MainWindow::formObject(const QString &name)
{
    T *object = findChild<T *>(name);
    if (!object)
        missingObjects << name;
    return object;
}
