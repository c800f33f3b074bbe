// Where a settings write lands, and the system's word for why it did not:
// the end of a chain of symbolic links, a path's folder and name, the
// folders a new file needs. Plain functions on native (encoded) paths.
#pragma once

#include <QByteArray>
#include <QString>

namespace SettingsDisk {

// The file a write through path lands in: the end of its chain of symbolic
// links (relative links resolved against their own folder); path itself when
// it is no link, or the chain loops.
QByteArray finalTarget(const QByteArray &path);
// The folder of path ("." for a bare name, "/" at the top) and its last part.
QByteArray folderOf(const QByteArray &path);
QByteArray nameOf(const QByteArray &path);
// Creates the folders of path that are missing; 0 or the errno.
int makeFolders(const QByteArray &path);
// The system's text for an errno.
QString systemReason(int error);

} // namespace SettingsDisk
