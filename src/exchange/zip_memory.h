#pragma once

#include <minizip/ioapi.h>
#include <QByteArray>

// Bytes in memory as a file to minizip, so that a zip archive is read from or written into
// a buffer: reads and seeks stay within the bytes, writes grow them.
struct ZipMemoryFile {
    QByteArray bytes;
    qint64 at = 0;
};

// The functions that open `file` (whatever name minizip is given) and work on it; `file`
// must outlive the archive opened with them.
zlib_filefunc64_def zipMemoryFunctions(ZipMemoryFile& file);
