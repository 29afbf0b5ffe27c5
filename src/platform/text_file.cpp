#include "platform/text_file.h"

#include "platform/runtime_error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QSaveFile>
#include <cerrno>

void openFileForRead(QFile& file, const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    // Without O_NONBLOCK opening a pipe would wait for a writer; the kind of file is
    // asked of the open descriptor, so nothing can swap the file in between.
    errno = 0;
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        struct stat st {};
        if (::stat(native.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
            throw RuntimeError(kErrPathFileAccess);
        }
        throw RuntimeError(openFailureNumber(path, false, err));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw RuntimeError(kErrPathFileAccess);
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1 ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw RuntimeError(kErrDeviceIO);
    }
}

QByteArray readWholeFile(const QString& path) {
    QFile file;
    openFileForRead(file, path);
    errno = 0;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        throw RuntimeError(errorNumberFromErrno(errno, false));
    }
    return bytes;
}

void writeAll(QIODevice& device, QByteArrayView bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const qint64 n = device.write(bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            throw RuntimeError(errorNumberFromErrno(errno, true));
        }
        done += n;
    }
}

bool saveFileIf(const QString& path, const std::function<bool(QIODevice&)>& write) {
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        throw RuntimeError(openFailureNumber(path, true, errno));
    }
    try {
        if (!write(file)) {
            file.cancelWriting();
            return false;
        }
        errno = 0;
        if (!file.flush()) {
            throw RuntimeError(errorNumberFromErrno(errno, true));
        }
    } catch (...) {
        file.cancelWriting();
        throw;
    }
    errno = 0;
    if (!file.commit()) {
        throw RuntimeError(errorNumberFromErrno(errno, true));
    }
    return true;
}

void saveFile(const QString& path, const std::function<void(QIODevice&)>& write) {
    saveFileIf(path, [&write](QIODevice& device) {
        write(device);
        return true;
    });
}

void saveWholeFile(const QString& path, QByteArrayView bytes) {
    saveFile(path, [bytes](QIODevice& device) { writeAll(device, bytes); });
}
