#pragma once

#include <QString>

// A lock the kernel holds on a file for this process (flock), from construction until
// destruction. It ends with the process however that ends, so it is never stale and
// nothing needs to be written into the file, which is made when missing.
class FileLock {
public:
    enum class State { Held, HeldElsewhere, Unavailable };

    explicit FileLock(const QString& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    State state() const { return state_; }
    // Unavailable: the system's error number of the failure (the file could not be made,
    // or not be locked).
    int error() const { return error_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    int error_ = 0;
};
