// The global store and the scene slot file names, built during static
// initialisation in this order: the shared constants (from the header), dm
// (whose device front end starts its worker thread), settingFile.
#include "datamanager.h"

DataManager dm;

const QString settingFile[11] = {
    QStringLiteral("/Kx-Tova_Setting"), // the live settings file, same as FILE_NAME
    QStringLiteral("/Kx-Tova_sm1"),     QStringLiteral("/Kx-Tova_sm2"),
    QStringLiteral("/Kx-Tova_sm3"),     QStringLiteral("/Kx-Tova_sm4"),
    QStringLiteral("/Kx-Tova_sm5"),     QStringLiteral("/Kx-Tova_sm6"),
    QStringLiteral("/Kx-Tova_sm7"),     QStringLiteral("/Kx-Tova_sm8"),
    QStringLiteral("/Kx-Tova_sm9"),     QStringLiteral("/Kx-Tova_sm10"),
};
