#include "platform/text_file.h"

#include "platform/runtime_error.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>

QByteArray readWholeFile(const QString& path) {
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        throw RuntimeError(openFailureNumber(path, false, errno));
    }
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

void saveWholeFile(const QString& path, QByteArrayView bytes) {
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        throw RuntimeError(openFailureNumber(path, true, errno));
    }
    try {
        writeAll(file, bytes);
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
}
