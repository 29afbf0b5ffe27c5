#pragma once

#include <minizip/ioapi.h>
#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// Bytes in memory as a file to minizip, so that a zip archive is read from or written into
// a buffer: reads and seeks stay within the bytes, writes grow them.
struct ZipMemoryFile {
    QByteArray bytes;
    qint64 at = 0;
};

// The functions that open `file` (whatever name minizip is given) and work on it; `file`
// must outlive the archive opened with them.
zlib_filefunc64_def zipMemoryFunctions(ZipMemoryFile& file);

// One member of a zip archive in memory, inflated whole within a bound.
struct ZipMember {
    enum Status { Found, Missing, Damaged, TooLarge };
    Status status = Missing;
    QByteArray bytes;
};

// The first of `names` that the archive holds (matched ignoring case), inflated: Missing
// when it holds none or is no archive, Damaged when it cannot be inflated or its checksum
// fails, TooLarge as soon as it would pass `maxBytes` (whatever its directory says).
ZipMember unzipMember(QByteArrayView archive, const QList<QByteArray>& names, qint64 maxBytes);
