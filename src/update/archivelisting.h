// The listing of a zip archive, read from its central directory without
// unpacking anything: how many entries it holds and how large they say they
// are. The update chain reads it before it lets the archive tool loose on a
// downloaded archive or image.
//
// The sizes are the archive's own claims: entries whose data inflate to
// more than they declare are caught while unpacking (UpdateStepProcess and
// the check after the step), not here.
#pragma once

#include <QString>
#include <QtGlobal>

struct ArchiveListing {
    // The end record and the whole central directory were read and agree
    // (entry count, directory size); false for anything that is not a
    // single-part zip archive.
    bool readable = false;
    // Entries counted; reading stops once more than the limit were found.
    qint64 entries = 0;
    // Sum of the declared unpacked sizes (bytes), saturating far above any
    // bound, and the largest single one.
    qint64 totalBytes = 0;
    qint64 largestEntry = 0;

    // Reads the listing of the zip file at path, counting at most
    // maxEntries + 1 entries.
    static ArchiveListing read(const QString &path, qint64 maxEntries);
};
