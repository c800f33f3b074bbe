// The temporary files a write leaves beside a settings file while it runs,
// named so that their writer can be told: "<target>.<place>.<pid>.<n>.tmp",
// where place stands for this boot of this host and this pid namespace. A
// writer elsewhere (another host sharing the folder, another pid namespace
// such as a sandbox) has another place, and its process id means nothing
// here.
#pragma once

#include <QByteArray>

namespace SettingsDisk {

// How old (ms) a temporary file must be before it is cleared whatever its
// name says of its writer: no write takes that long.
constexpr qint64 kUnknownWriterMs = 10 * 60 * 1000;

// This boot of this host and this pid namespace, as 8 hexadecimal digits
// (FNV-1a of the boot id, the machine id, the host name and the namespace's
// identity). Worked out anew at each call: the writer keeps its own copy.
QByteArray placeOfThisProcess();

// The name a temporary file of process pid of place would have beside target.
QByteArray temporaryNameOf(const QByteArray &target, const QByteArray &place, qint64 pid,
                           unsigned serial);

// Removes the temporary files beside path's target whose writers have
// ended: those of place (this process's) whose process no longer runs, and
// every one older than kUnknownWriterMs (of this place whatever process now
// has its id, of another place, or named as before places were). Others'
// files, and a young file of a running writer of this place, stay. Run on
// the writer thread, between its own writes.
void removeStaleTemporaries(const QByteArray &path, const QByteArray &place);

} // namespace SettingsDisk
