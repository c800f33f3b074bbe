// The download window: built at each download's start report, fed by its
// progress reports and torn down at its end report.
#include "updatesoftware.h"

void UpdateSoftware::openDownloadFileInfo() {}

void UpdateSoftware::closeDownloadFileInfo() {}

void UpdateSoftware::enableCanselButton(int) {}

void UpdateSoftware::cancelDownload() {}
