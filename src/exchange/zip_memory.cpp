/*
 * Lets minizip read a zip archive that sits in memory. The callbacks get the ZipMemoryFile handed
 * to zipMemoryFunctions back as their stream and move its `at` cursor: reads and seeks stay within
 * the bytes, and writes grow them. unzipMember opens the archive through these callbacks and finds
 * the first of the requested names. It then inflates that member in 64 KiB chunks up to a byte
 * bound and sets its status. The bytes are returned only when the status stays Found.
 */
#include "exchange/zip_memory.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <cstring>

namespace {

ZipMemoryFile& fileOf(voidpf stream) {
    return *static_cast<ZipMemoryFile*>(stream);
}

// The name minizip passes is ignored: the opaque pointer becomes the stream that every other
// callback receives.
voidpf ZCALLBACK openMemory(voidpf opaque, const void*, int) {
    return opaque;
}

uLong ZCALLBACK readMemory(voidpf, voidpf stream, void* buffer, uLong size) {
    ZipMemoryFile& file = fileOf(stream);
    // The count is clamped to what is left, so a cursor at or past the end reads 0: with 100
    // bytes, at 90 and size 64, it reads 10.
    const qint64 count = std::clamp<qint64>(file.bytes.size() - file.at, 0, qint64(size));
    std::memcpy(buffer, file.bytes.constData() + file.at, static_cast<std::size_t>(count));
    file.at += count;
    return static_cast<uLong>(count);
}

uLong ZCALLBACK writeMemory(voidpf, voidpf stream, const void* buffer, uLong size) {
    ZipMemoryFile& file = fileOf(stream);
    const qint64 end = file.at + qint64(size);
    if (end > file.bytes.size()) {
        file.bytes.resize(end);
    }
    std::memcpy(file.bytes.data() + file.at, buffer, size);
    file.at = end;
    return size;
}

ZPOS64_T ZCALLBACK tellMemory(voidpf, voidpf stream) {
    return static_cast<ZPOS64_T>(fileOf(stream).at);
}

long ZCALLBACK seekMemory(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    ZipMemoryFile& file = fileOf(stream);
    const qint64 size = file.bytes.size();
    const qint64 base = origin == ZLIB_FILEFUNC_SEEK_SET   ? 0
                        : origin == ZLIB_FILEFUNC_SEEK_CUR ? file.at
                                                           : size;
    // The offset is compared with the size before it is converted, so a huge unsigned offset
    // cannot turn negative. Landing exactly on the end is allowed; anything past it fails with -1
    // and leaves the cursor where it was.
    if (offset > ZPOS64_T(size) || base + qint64(offset) > size) {
        return -1;
    }
    file.at = base + qint64(offset);
    return 0;
}

int ZCALLBACK closeMemory(voidpf, voidpf) {
    return 0;
}

// Used as minizip's error test, it always reports no error.
int ZCALLBACK noError(voidpf, voidpf) {
    return 0;
}

}  // namespace

zlib_filefunc64_def zipMemoryFunctions(ZipMemoryFile& file) {
    return {openMemory, readMemory,  writeMemory, tellMemory,
            seekMemory, closeMemory, noError,     &file};
}

ZipMember unzipMember(QByteArrayView archive, const QList<QByteArray>& names, qint64 maxBytes) {
    ZipMember member;
    // fromRawData does not copy, so `archive` must stay alive until unzClose.
    ZipMemoryFile file{QByteArray::fromRawData(archive.data(), archive.size())};
    zlib_filefunc64_def functions = zipMemoryFunctions(file);
    unzFile zip = unzOpen2_64("archive", &functions);
    if (zip == nullptr) {
        return member;
    }
    const auto found = std::find_if(names.begin(), names.end(), [zip](const QByteArray& name) {
        // Case-sensitivity 2 makes minizip match names ignoring case.
        return unzLocateFile(zip, name.constData(), 2) == UNZ_OK;
    });
    if (found == names.end()) {
        unzClose(zip);
        return member;
    }
    // Found is set first so the steps below can only lower it to Damaged or TooLarge.
    member.status = ZipMember::Found;
    if (unzOpenCurrentFile(zip) != UNZ_OK) {
        member.status = ZipMember::Damaged;
        unzClose(zip);
        return member;
    }
    char chunk[65536];
    for (;;) {
        const int got = unzReadCurrentFile(zip, chunk, sizeof chunk);
        if (got < 0) {
            member.status = ZipMember::Damaged;
            break;
        }
        if (got == 0) {
            break;
        }
        // The bound is checked before appending, so reading stops as soon as the inflated data
        // would pass maxBytes, whatever size the archive's directory claims.
        if (member.bytes.size() + got > maxBytes) {
            member.status = ZipMember::TooLarge;
            break;
        }
        member.bytes.append(chunk, got);
    }
    // Closing is where minizip reports a checksum mismatch. It only turns Found into Damaged, so
    // TooLarge and an earlier Damaged keep their reason.
    if (unzCloseCurrentFile(zip) != UNZ_OK && member.status == ZipMember::Found) {
        member.status = ZipMember::Damaged;
    }
    unzClose(zip);
    // Partial data from a failed or cut-off read is dropped.
    if (member.status != ZipMember::Found) {
        member.bytes.clear();
    }
    return member;
}
