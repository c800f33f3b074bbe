// Steps a MainWindow's timers by hand and reads (and, where a test needs a
// start state, writes) the window's own state. The window declares it a
// friend.
//
// After stopTimers() nothing runs on its own but the device's replies: each
// tick() runs the 100 ms tick once and then lets the answer to the presence
// question it asked arrive (the next tick reads it), processing whatever is
// queued before it; second() runs the one-second status tick.
#pragma once

#include "datamanager.h"
#include "devicesimharness.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <functional>

class MainWindowProbe
{
public:
    explicit MainWindowProbe(MainWindow &window) : m_w(window) {}

    MainWindow &window() { return m_w; }
    Ui_MainWindow &ui() { return *m_w.ui; }

    // --- Timers -------------------------------------------------------------
    void stopTimers()
    {
        m_w.timer1000ms.stop();
        m_w.timer100ms.stop();
    }
    QTimer &timer1000ms() { return m_w.timer1000ms; }
    QTimer &timer100ms() { return m_w.timer100ms; }

    // One 100 ms tick; true once the answer to its presence question is in.
    bool tick(int timeoutMs = 5000)
    {
        QKxDevice &device = dm.device();
        const uint32_t before = device.presenceAnswers();
        m_w.timerInterrupt_100ms();
        return DeviceSimHarness::waitFor(
            [&device, before] { return device.presenceAnswers() != before; }, timeoutMs);
    }
    // Ticks until done() holds, at most maxTicks; whether it held.
    bool tickUntil(const std::function<bool()> &done, int maxTicks = 50)
    {
        for (int i = 0; i < maxTicks && !done(); ++i) {
            if (!tick())
                return false;
        }
        return done();
    }
    void second() { m_w.timerInterrupt_1000ms(); }

    // --- State ----------------------------------------------------------------
    uint8_t &settingsPanelMode() { return m_w.settingsPanelMode; }
    uint8_t &settingsPanelFs() { return m_w.settingsPanelFs; }
    uint16_t firmVer() const { return m_w.firmVer; }
    uint16_t firmBld() const { return m_w.firmBld; }
    bool &bSampleRateLittleTime() { return m_w.bSampleRateLittleTime; }
    uint32_t *fromKxMeter() { return m_w.fromKxMeter; }
    levelMeter *meterParam() { return m_w.meterParam; }
    bool meterParamFilled() const { return m_w.meterParamFilled; }
    bool meterBarsComplete() const { return m_w.meterBarsComplete; }
    bool settingReload() const { return m_w.settingReload; }
    uint8_t interruptCounter() const { return m_w.interruptCounter; }
    UpdateSoftware *updateSoftware() { return m_w.updateSoftware; }
    ChannelControl &channelControl() { return m_w.channelControl; }
    DrawLevelMeter &drawLevelMeter() { return m_w.drawLevelMeter; }

    // --- Whole-view load, software solo, reverb editor -------------------------
    void initWindowView() { m_w.initWindowView(); }
    void doSolo(bool on, kMuteTrack ch, QPushButton *muteButton) { m_w.doSolo(on, ch, muteButton); }
    uint8_t *muteStatus() { return m_w.muteStatus; }
    QPushButton *&linkMuteButton() { return m_w.linkMuteButton; }
    QString checkReverbMode() { return m_w.checkReverbMode(); }

    // --- Line-out routing -----------------------------------------------------
    void loadOutput_AudioInterface() { m_w.loadOutput_AudioInterface(); }
    void loadOutput_DigitalMixer() { m_w.loadOutput_DigitalMixer(); }

    // --- Send points ------------------------------------------------------------
    void clickSendPre(const PrePostParameter &record) { m_w.ClickSendPre(record); }
    void clickSendPost(const PrePostParameter &record) { m_w.ClickSendPost(record); }
    // The record the handlers of a strip's send build.
    PrePostParameter sendPointRecord(kLinkChParam link, kTrackType side, int send) const
    {
        return m_w.sendPointRecord(link, side, send);
    }

private:
    MainWindow &m_w;
};
