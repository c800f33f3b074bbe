// The twenty channel names under the strips: a label for the user only,
// stored under the channel's track key and never sent to the unit. The
// whole-view load shows them again.
#include "mainwindow.h"

#include "channeltable.h"
#include "datamanager.h"

#include <QLineEdit>

// Editor n belongs to channel index n - 1. The text is stored exactly as it
// stands, also when unchanged; dropping the focus ends the editing, so the
// editor shows no cursor and takes no more typing.
void MainWindow::channelNameFinished(int n)
{
    if (n < 1 || n > kChannelCount)
        return;
    QLineEdit *field = stripPairs.channelAt(n - 1).nameField;
    field->clearFocus();
    dm.notifyChannelName(QLatin1String(kChannelTable[channelRow(n - 1)].key), field->text());
}
