/*
 * Takes an exclusive flock on a file, making the file when missing, and records whether the lock
 * is held here, held elsewhere, or failed with an errno.
 */
#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

FileLock::FileLock(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC,
                          S_IRUSR | S_IWUSR);
    if (fd < 0) {
        error_ = errno;
        return;
    }
    // LOCK_NB makes a lock held by another process fail at once with EWOULDBLOCK instead of
    // waiting.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        fd_ = fd;
        state_ = State::Held;
        return;
    }
    // errno is saved before close, which may change it.
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) {
        state_ = State::HeldElsewhere;
    } else {
        error_ = err;
    }
}

FileLock::~FileLock() {
    // Closing the descriptor releases the lock.
    if (fd_ >= 0) {
        ::close(fd_);
    }
}
