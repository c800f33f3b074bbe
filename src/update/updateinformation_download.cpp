// Update-file download and the hand-off steps after it.
#include "updateinformation.h"

void UpdateInformation::downloadFile(QString) {}

void UpdateInformation::cancelDownload() {}

void UpdateInformation::timeoutDownload() {}

void UpdateInformation::replyFinishedFileDownload(QNetworkReply *) {}

void UpdateInformation::replyDownloadProgress(qint64, qint64) {}

void UpdateInformation::replyFinishedUnzip(int, QProcess::ExitStatus) {}

void UpdateInformation::replyFinishedMount(int, QProcess::ExitStatus) {}

void UpdateInformation::replyFinishedRenameVolume(int, QProcess::ExitStatus) {}

void UpdateInformation::replyFinishedRenameFile(int, QProcess::ExitStatus) {}
