// The Interface page's three boxes with their items. The window's texts
// bring the items; until they are in the form, a test gives the boxes the
// same items so that their handlers can run.
#pragma once

#include "ui_mainwindow.h"

#include <QComboBox>
#include <QStringList>

const QStringList kClockSourceItems{QStringLiteral("INTERNAL"),
                                    QStringLiteral("COAXIAL"),
                                    QStringLiteral("WORD"),
                                    QStringLiteral("OPTICAL ( Varnel Auto Mode )"),
                                    QStringLiteral("OPTICAL ( 44.1kHz / 48kHz / 88.2kHz / 96kHz )"),
                                    QStringLiteral("OPTICAL ( 176.4kHz / 192kHz )")};
const QStringList kInternalRateItems{QStringLiteral("44.1kHz"),  QStringLiteral("48kHz"),
                                     QStringLiteral("88.2kHz"),  QStringLiteral("96kHz"),
                                     QStringLiteral("176.4kHz"), QStringLiteral("192kHz")};
const QStringList kOutputFormatItems{QStringLiteral("S/PDIF"), QStringLiteral("AES/EBU")};

inline void fillInterfaceItems(Ui_MainWindow &ui)
{
    const auto fill = [](QComboBox *box, const QStringList &items) {
        if (box->count() == 0)
            box->addItems(items);
    };
    fill(ui.cB_SampleClockSource, kClockSourceItems);
    fill(ui.cB_InternalSampleRate, kInternalRateItems);
    fill(ui.cB_DigitalOutput, kOutputFormatItems);
}
