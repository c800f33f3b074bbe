// The latest-information notice, the software and firmware checks and their
// notices' buttons.
#include "updatesoftware.h"

void UpdateSoftware::showInformationMassage() {}

void UpdateSoftware::checkSoftwareUpdate() {}

void UpdateSoftware::checkFirmwareInformation(QString *, unsigned short) {}

void UpdateSoftware::decideClickedSoftware() {}

void UpdateSoftware::decideClickedFirmware() {}

void UpdateSoftware::decideClickedInformation() {}

void UpdateSoftware::cancelSoftware() {}

void UpdateSoftware::cancelFirmware() {}
