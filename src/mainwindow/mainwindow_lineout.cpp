// Line-out routing: the Output page's two routing pages, one row per line
// output with a source combo and a route arrow. The store keeps each choice
// ("LineOutSettings" of the row's group) and sends the route; the arrow
// follows the combo.
#include "mainwindow.h"

#include "datamanager.h"
#include "lineout.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QLabel>

namespace {

// Object names and settings groups of a routing page; %1 is the line
// output's number 1..20.
struct RoutingNames {
    const char *combo;
    const char *arrow;
    const char *group;
};
constexpr RoutingNames kRoutingNames[] = {
    {"cB_LineOut%1", "label_LineOut%1Arrow", "LineOut%1"},
    {"cB_LineOut%1_DM", "label_LineOut%1Arrow_2", "LineOut%1_DM"},
};

QString routingGroup(int page, int output)
{
    return QString::fromLatin1(kRoutingNames[page].group).arg(output);
}

} // namespace

void MainWindow::findLineOutRows()
{
    for (int page = 0; page < kRoutingPages; ++page) {
        const RoutingNames &names = kRoutingNames[page];
        for (int output = 1; output <= kLineOuts; ++output) {
            LineOutRow &row = lineOutRows[output - 1];
            row.combo[page] = formObject<QComboBox>(QString::fromLatin1(names.combo).arg(output));
            row.arrow[page] = formObject<QLabel>(QString::fromLatin1(names.arrow).arg(output));
        }
    }
    reportMissingObjects(QStringLiteral("line-out routing"));
}

void MainWindow::lineOutChosen(OutputPage page, int output, int index)
{
    LineOut arrows(nullptr);
    QLabel *arrow = lineOutRows[output - 1].arrow[page];
    if (page == kDigitalMixerRoutes)
        arrows.setLineOutDigitalMixerMode(arrow, index);
    else
        arrows.setLineOutAudioInterfaceMode(arrow, index);
    // No item (-1) is kept as 255, which routes no source.
    dm.notifyLineOutSetting(routingGroup(page, output), static_cast<unsigned char>(index));
}

void MainWindow::loadOutput(OutputPage page)
{
    // Pass 1: a changed index runs the row's slot at once, before the next
    // row is read.
    for (int output = 1; output <= kLineOuts; ++output) {
        const uint16_t stored = dm.getLineOutSetting(routingGroup(page, output));
        if (QComboBox *combo = lineOutRows[output - 1].combo[page])
            combo->setCurrentIndex(stored);
    }
    // Pass 2: every row again, also those whose combo already showed the
    // index, so the unit gets the whole page (it forgets routes it was sent
    // while away).
    for (int output = 1; output <= kLineOuts; ++output)
        lineOutChosen(page, output, dm.getLineOutSetting(routingGroup(page, output)));
}

void MainWindow::loadOutput_AudioInterface()
{
    loadOutput(kAudioInterfaceRoutes);
}

void MainWindow::loadOutput_DigitalMixer()
{
    loadOutput(kDigitalMixerRoutes);
}
