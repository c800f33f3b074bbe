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
#include "prepostparameter.h"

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

    // --- EQ and compressor editor (slots) ---

    // --- Master strip (slots) ---

    // --- Scene memories and menus (slots) ---

    // --- Channel names (slots) ---

    // --- Channel strips (slots) ---

    // --- Linking and unlinking pairs (slots) ---

    // --- Send points (slots) ---
    // One handler per send point button (by object name): its strip's suffix,
    // its send 1..4 and the worker of its point.
    // clang-format off
    void on_pB_Pre1_1_clicked() { sendPointClicked("1", 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_1_clicked() { sendPointClicked("1", 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_1_clicked() { sendPointClicked("1", 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_1_clicked() { sendPointClicked("1", 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_1_clicked() { sendPointClicked("1", 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_1_clicked() { sendPointClicked("1", 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_1_clicked() { sendPointClicked("1", 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_1_clicked() { sendPointClicked("1", 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_2_clicked() { sendPointClicked("2", 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_2_clicked() { sendPointClicked("2", 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_2_clicked() { sendPointClicked("2", 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_2_clicked() { sendPointClicked("2", 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_2_clicked() { sendPointClicked("2", 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_2_clicked() { sendPointClicked("2", 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_2_clicked() { sendPointClicked("2", 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_2_clicked() { sendPointClicked("2", 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_1_2_clicked() { sendPointClicked("1_2", 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_1_2_clicked() { sendPointClicked("1_2", 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_1_2_clicked() { sendPointClicked("1_2", 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_1_2_clicked() { sendPointClicked("1_2", 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_1_2_clicked() { sendPointClicked("1_2", 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_1_2_clicked() { sendPointClicked("1_2", 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_1_2_clicked() { sendPointClicked("1_2", 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_1_2_clicked() { sendPointClicked("1_2", 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_3_clicked() { sendPointClicked("3", 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_3_clicked() { sendPointClicked("3", 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_3_clicked() { sendPointClicked("3", 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_3_clicked() { sendPointClicked("3", 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_3_clicked() { sendPointClicked("3", 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_3_clicked() { sendPointClicked("3", 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_3_clicked() { sendPointClicked("3", 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_3_clicked() { sendPointClicked("3", 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_4_clicked() { sendPointClicked("4", 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_4_clicked() { sendPointClicked("4", 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_4_clicked() { sendPointClicked("4", 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_4_clicked() { sendPointClicked("4", 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_4_clicked() { sendPointClicked("4", 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_4_clicked() { sendPointClicked("4", 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_4_clicked() { sendPointClicked("4", 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_4_clicked() { sendPointClicked("4", 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_3_4_clicked() { sendPointClicked("3_4", 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_3_4_clicked() { sendPointClicked("3_4", 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_3_4_clicked() { sendPointClicked("3_4", 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_3_4_clicked() { sendPointClicked("3_4", 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_3_4_clicked() { sendPointClicked("3_4", 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_3_4_clicked() { sendPointClicked("3_4", 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_3_4_clicked() { sendPointClicked("3_4", 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_3_4_clicked() { sendPointClicked("3_4", 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_5_clicked() { sendPointClicked("5", 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_5_clicked() { sendPointClicked("5", 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_5_clicked() { sendPointClicked("5", 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_5_clicked() { sendPointClicked("5", 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_5_clicked() { sendPointClicked("5", 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_5_clicked() { sendPointClicked("5", 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_5_clicked() { sendPointClicked("5", 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_5_clicked() { sendPointClicked("5", 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_6_clicked() { sendPointClicked("6", 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_6_clicked() { sendPointClicked("6", 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_6_clicked() { sendPointClicked("6", 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_6_clicked() { sendPointClicked("6", 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_6_clicked() { sendPointClicked("6", 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_6_clicked() { sendPointClicked("6", 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_6_clicked() { sendPointClicked("6", 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_6_clicked() { sendPointClicked("6", 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_5_6_clicked() { sendPointClicked("5_6", 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_5_6_clicked() { sendPointClicked("5_6", 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_5_6_clicked() { sendPointClicked("5_6", 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_5_6_clicked() { sendPointClicked("5_6", 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_5_6_clicked() { sendPointClicked("5_6", 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_5_6_clicked() { sendPointClicked("5_6", 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_5_6_clicked() { sendPointClicked("5_6", 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_5_6_clicked() { sendPointClicked("5_6", 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_7_clicked() { sendPointClicked("7", 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_7_clicked() { sendPointClicked("7", 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_7_clicked() { sendPointClicked("7", 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_7_clicked() { sendPointClicked("7", 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_7_clicked() { sendPointClicked("7", 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_7_clicked() { sendPointClicked("7", 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_7_clicked() { sendPointClicked("7", 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_7_clicked() { sendPointClicked("7", 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_8_clicked() { sendPointClicked("8", 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_8_clicked() { sendPointClicked("8", 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_8_clicked() { sendPointClicked("8", 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_8_clicked() { sendPointClicked("8", 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_8_clicked() { sendPointClicked("8", 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_8_clicked() { sendPointClicked("8", 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_8_clicked() { sendPointClicked("8", 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_8_clicked() { sendPointClicked("8", 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_7_8_clicked() { sendPointClicked("7_8", 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_7_8_clicked() { sendPointClicked("7_8", 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_7_8_clicked() { sendPointClicked("7_8", 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_7_8_clicked() { sendPointClicked("7_8", 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_7_8_clicked() { sendPointClicked("7_8", 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_7_8_clicked() { sendPointClicked("7_8", 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_7_8_clicked() { sendPointClicked("7_8", 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_7_8_clicked() { sendPointClicked("7_8", 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_9_clicked() { sendPointClicked("9", 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_9_clicked() { sendPointClicked("9", 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_9_clicked() { sendPointClicked("9", 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_9_clicked() { sendPointClicked("9", 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_9_clicked() { sendPointClicked("9", 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_9_clicked() { sendPointClicked("9", 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_9_clicked() { sendPointClicked("9", 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_9_clicked() { sendPointClicked("9", 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_10_clicked() { sendPointClicked("10", 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_10_clicked() { sendPointClicked("10", 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_10_clicked() { sendPointClicked("10", 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_10_clicked() { sendPointClicked("10", 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_10_clicked() { sendPointClicked("10", 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_10_clicked() { sendPointClicked("10", 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_10_clicked() { sendPointClicked("10", 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_10_clicked() { sendPointClicked("10", 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_9_10_clicked() { sendPointClicked("9_10", 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_9_10_clicked() { sendPointClicked("9_10", 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_9_10_clicked() { sendPointClicked("9_10", 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_9_10_clicked() { sendPointClicked("9_10", 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_9_10_clicked() { sendPointClicked("9_10", 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_9_10_clicked() { sendPointClicked("9_10", 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_9_10_clicked() { sendPointClicked("9_10", 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_9_10_clicked() { sendPointClicked("9_10", 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_SP1_clicked() { sendPointClicked("SP1", 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_SP1_clicked() { sendPointClicked("SP1", 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_SP1_clicked() { sendPointClicked("SP1", 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_SP1_clicked() { sendPointClicked("SP1", 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_SP1_clicked() { sendPointClicked("SP1", 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_SP1_clicked() { sendPointClicked("SP1", 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_SP1_clicked() { sendPointClicked("SP1", 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_SP1_clicked() { sendPointClicked("SP1", 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_SP2_clicked() { sendPointClicked("SP2", 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_SP2_clicked() { sendPointClicked("SP2", 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_SP2_clicked() { sendPointClicked("SP2", 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_SP2_clicked() { sendPointClicked("SP2", 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_SP2_clicked() { sendPointClicked("SP2", 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_SP2_clicked() { sendPointClicked("SP2", 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_SP2_clicked() { sendPointClicked("SP2", 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_SP2_clicked() { sendPointClicked("SP2", 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_SP1_2_clicked() { sendPointClicked("SP1_2", 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_SP1_2_clicked() { sendPointClicked("SP1_2", 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_SP1_2_clicked() { sendPointClicked("SP1_2", 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_SP1_2_clicked() { sendPointClicked("SP1_2", 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_SP1_2_clicked() { sendPointClicked("SP1_2", 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_SP1_2_clicked() { sendPointClicked("SP1_2", 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_SP1_2_clicked() { sendPointClicked("SP1_2", 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_SP1_2_clicked() { sendPointClicked("SP1_2", 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_Adat1_clicked() { sendPointClicked("Adat1", 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_Adat1_clicked() { sendPointClicked("Adat1", 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_Adat1_clicked() { sendPointClicked("Adat1", 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_Adat1_clicked() { sendPointClicked("Adat1", 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_Adat1_clicked() { sendPointClicked("Adat1", 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_Adat1_clicked() { sendPointClicked("Adat1", 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_Adat1_clicked() { sendPointClicked("Adat1", 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_Adat1_clicked() { sendPointClicked("Adat1", 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_Adat2_clicked() { sendPointClicked("Adat2", 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_Adat2_clicked() { sendPointClicked("Adat2", 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_Adat2_clicked() { sendPointClicked("Adat2", 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_Adat2_clicked() { sendPointClicked("Adat2", 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_Adat2_clicked() { sendPointClicked("Adat2", 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_Adat2_clicked() { sendPointClicked("Adat2", 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_Adat2_clicked() { sendPointClicked("Adat2", 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_Adat2_clicked() { sendPointClicked("Adat2", 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_Adat1_2_clicked() { sendPointClicked("Adat1_2", 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_Adat1_2_clicked() { sendPointClicked("Adat1_2", 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_Adat1_2_clicked() { sendPointClicked("Adat1_2", 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_Adat1_2_clicked() { sendPointClicked("Adat1_2", 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_Adat1_2_clicked() { sendPointClicked("Adat1_2", 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_Adat1_2_clicked() { sendPointClicked("Adat1_2", 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_Adat1_2_clicked() { sendPointClicked("Adat1_2", 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_Adat1_2_clicked() { sendPointClicked("Adat1_2", 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_Adat3_clicked() { sendPointClicked("Adat3", 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_Adat3_clicked() { sendPointClicked("Adat3", 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_Adat3_clicked() { sendPointClicked("Adat3", 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_Adat3_clicked() { sendPointClicked("Adat3", 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_Adat3_clicked() { sendPointClicked("Adat3", 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_Adat3_clicked() { sendPointClicked("Adat3", 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_Adat3_clicked() { sendPointClicked("Adat3", 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_Adat3_clicked() { sendPointClicked("Adat3", 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_Adat4_clicked() { sendPointClicked("Adat4", 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_Adat4_clicked() { sendPointClicked("Adat4", 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_Adat4_clicked() { sendPointClicked("Adat4", 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_Adat4_clicked() { sendPointClicked("Adat4", 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_Adat4_clicked() { sendPointClicked("Adat4", 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_Adat4_clicked() { sendPointClicked("Adat4", 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_Adat4_clicked() { sendPointClicked("Adat4", 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_Adat4_clicked() { sendPointClicked("Adat4", 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_Adat3_4_clicked() { sendPointClicked("Adat3_4", 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_Adat3_4_clicked() { sendPointClicked("Adat3_4", 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_Adat3_4_clicked() { sendPointClicked("Adat3_4", 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_Adat3_4_clicked() { sendPointClicked("Adat3_4", 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_Adat3_4_clicked() { sendPointClicked("Adat3_4", 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_Adat3_4_clicked() { sendPointClicked("Adat3_4", 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_Adat3_4_clicked() { sendPointClicked("Adat3_4", 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_Adat3_4_clicked() { sendPointClicked("Adat3_4", 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_Adat5_clicked() { sendPointClicked("Adat5", 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_Adat5_clicked() { sendPointClicked("Adat5", 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_Adat5_clicked() { sendPointClicked("Adat5", 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_Adat5_clicked() { sendPointClicked("Adat5", 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_Adat5_clicked() { sendPointClicked("Adat5", 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_Adat5_clicked() { sendPointClicked("Adat5", 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_Adat5_clicked() { sendPointClicked("Adat5", 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_Adat5_clicked() { sendPointClicked("Adat5", 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_Adat6_clicked() { sendPointClicked("Adat6", 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_Adat6_clicked() { sendPointClicked("Adat6", 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_Adat6_clicked() { sendPointClicked("Adat6", 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_Adat6_clicked() { sendPointClicked("Adat6", 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_Adat6_clicked() { sendPointClicked("Adat6", 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_Adat6_clicked() { sendPointClicked("Adat6", 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_Adat6_clicked() { sendPointClicked("Adat6", 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_Adat6_clicked() { sendPointClicked("Adat6", 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_Adat5_6_clicked() { sendPointClicked("Adat5_6", 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_Adat5_6_clicked() { sendPointClicked("Adat5_6", 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_Adat5_6_clicked() { sendPointClicked("Adat5_6", 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_Adat5_6_clicked() { sendPointClicked("Adat5_6", 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_Adat5_6_clicked() { sendPointClicked("Adat5_6", 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_Adat5_6_clicked() { sendPointClicked("Adat5_6", 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_Adat5_6_clicked() { sendPointClicked("Adat5_6", 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_Adat5_6_clicked() { sendPointClicked("Adat5_6", 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_Adat7_clicked() { sendPointClicked("Adat7", 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_Adat7_clicked() { sendPointClicked("Adat7", 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_Adat7_clicked() { sendPointClicked("Adat7", 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_Adat7_clicked() { sendPointClicked("Adat7", 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_Adat7_clicked() { sendPointClicked("Adat7", 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_Adat7_clicked() { sendPointClicked("Adat7", 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_Adat7_clicked() { sendPointClicked("Adat7", 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_Adat7_clicked() { sendPointClicked("Adat7", 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_Adat8_clicked() { sendPointClicked("Adat8", 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_Adat8_clicked() { sendPointClicked("Adat8", 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_Adat8_clicked() { sendPointClicked("Adat8", 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_Adat8_clicked() { sendPointClicked("Adat8", 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_Adat8_clicked() { sendPointClicked("Adat8", 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_Adat8_clicked() { sendPointClicked("Adat8", 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_Adat8_clicked() { sendPointClicked("Adat8", 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_Adat8_clicked() { sendPointClicked("Adat8", 4, &MainWindow::ClickSendPost); }
    void on_pB_Pre1_Adat7_8_clicked() { sendPointClicked("Adat7_8", 1, &MainWindow::ClickSendPre); }
    void on_pB_Post1_Adat7_8_clicked() { sendPointClicked("Adat7_8", 1, &MainWindow::ClickSendPost); }
    void on_pB_Pre2_Adat7_8_clicked() { sendPointClicked("Adat7_8", 2, &MainWindow::ClickSendPre); }
    void on_pB_Post2_Adat7_8_clicked() { sendPointClicked("Adat7_8", 2, &MainWindow::ClickSendPost); }
    void on_pB_Pre3_Adat7_8_clicked() { sendPointClicked("Adat7_8", 3, &MainWindow::ClickSendPre); }
    void on_pB_Post3_Adat7_8_clicked() { sendPointClicked("Adat7_8", 3, &MainWindow::ClickSendPost); }
    void on_pB_Pre4_Adat7_8_clicked() { sendPointClicked("Adat7_8", 4, &MainWindow::ClickSendPre); }
    void on_pB_Post4_Adat7_8_clicked() { sendPointClicked("Adat7_8", 4, &MainWindow::ClickSendPost); }
    // clang-format on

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

    // --- Software solo ---

    // --- Reverb editor ---

    // --- EQ and compressor editor ---

    // --- Master strip ---

    // --- Scene memories and menus ---

    // --- Channel names ---

    // --- Channel strips ---

    // --- Linking and unlinking pairs ---

    // --- Send points ---
    // The workers of the Pre and Post buttons, run by the handlers after the
    // click has toggled the button: keep Pre and Post of the send apart,
    // mirror the new state onto the pair page (first channel) or both
    // channels' pages (pair), then store and send the point of the channel or
    // of both channels, the first one first. A kind other than 0..2 does
    // nothing.
    void ClickSendPre(PrePostParameter parameter);
    void ClickSendPost(PrePostParameter parameter);
    // Both workers in one: pre tells which point the clicked button stands for.
    void setSendPoint(const PrePostParameter &parameter, bool pre);
    // Handler of pB_Pre<send>_<suffix> or pB_Post<send>_<suffix>: the record
    // of that strip and send (send 1..4) handed to worker.
    void sendPointClicked(const char *suffix, int send,
                          void (MainWindow::*worker)(PrePostParameter));
    // The record a handler builds; one without a kind for an unknown strip.
    PrePostParameter sendPointRecord(const char *suffix, int send) const;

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
