// Operating modes and sample-rate layouts: the window follows the mode and
// the rate the unit reports.
#include "mainwindow.h"

void MainWindow::slt_RecvOperatingMode(uint8_t mode)
{
    // A mode reported again changes nothing and reloads nothing.
    if (mode == settingsPanelMode)
        return;
    settingsPanelMode = mode;
    bSampleRateLittleTime = false;
    // The layout of the mode (pictures, Output page and routing, internal
    // rate, 176.4/192 kHz input choice, solo and mute) comes with the modes.
}

void MainWindow::slt_RecvSampleRate(uint32_t)
{
    // The rate display and the band layouts come with the rate layouts.
}

// Offers (true) or greys (false) the choice of digital input at 176.4/192 kHz.
void MainWindow::doSelectDigitalInput(bool) {}
