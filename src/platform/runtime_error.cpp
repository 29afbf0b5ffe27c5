/*
 * Turns error numbers into the descriptions a message box shows, builds the one error type
 * commands throw, and maps a failure to open or use a file onto those numbers. openFailureNumber
 * looks at the path itself first and leaves to errorNumberFromErrno only what the path cannot
 * explain.
 */
#include "platform/runtime_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cerrno>

QString errorDescription(int number) {
    switch (number) {
        case kErrOverflow:
            return QCoreApplication::translate("RuntimeError", "Overflow");
        case kErrSubscriptOutOfRange:
            return QCoreApplication::translate("RuntimeError", "Subscript out of range");
        case kErrTypeMismatch:
            return QCoreApplication::translate("RuntimeError", "Type mismatch");
        case kErrFileNotFound:
            return QCoreApplication::translate("RuntimeError", "File not found");
        case kErrDeviceIO:
            return QCoreApplication::translate("RuntimeError", "Device I/O error");
        case kErrDiskFull:
            return QCoreApplication::translate("RuntimeError", "Disk full");
        case kErrInputPastEnd:
            return QCoreApplication::translate("RuntimeError", "Input past end of file");
        case kErrPathFileAccess:
            return QCoreApplication::translate("RuntimeError", "Path/File access error");
        case kErrPathNotFound:
            return QCoreApplication::translate("RuntimeError", "Path not found");
        case kErrInvalidPropertyValue:
            return QCoreApplication::translate("RuntimeError", "Invalid property value");
        case kErrCancel:
            return QCoreApplication::translate("RuntimeError", "Cancel was selected.");
        // Any number without a case of its own, an unknown one included, gets this generic text.
        default:
            return QCoreApplication::translate("RuntimeError",
                                               "Application-defined or object-defined error");
    }
}

RuntimeError::RuntimeError(int number) : RuntimeError(number, errorDescription(number)) {}

// what_ is filled from description_ after the move, which works because description_ is declared
// before what_ and so is set first.
RuntimeError::RuntimeError(int number, QString description)
    : number_(number), description_(std::move(description)), what_(description_.toUtf8()) {}

const char* RuntimeError::what() const noexcept {
    return what_.constData();
}

int errorNumberFromErrno(int err, bool writing) {
    switch (err) {
        // While writing, a missing entry means a missing folder, since the write would make the
        // file; while reading it is the file itself. ENOENT reading gives 53, writing gives 76.
        case ENOENT:
            return writing ? kErrPathNotFound : kErrFileNotFound;
        case ENOTDIR:
            return kErrPathNotFound;
        case EISDIR:
        case EACCES:
        case EPERM:
        case EROFS:
        case ETXTBSY:
            return kErrPathFileAccess;
        case ENOSPC:
        case EDQUOT:
            return kErrDiskFull;
        // Any other errno, zero included, becomes Device I/O error (57).
        default:
            return kErrDeviceIO;
    }
}

int openFailureNumber(const QString& path, bool writing, int err) {
    const QFileInfo info(path);
    // A folder is an access error for reading and writing alike, before errno is looked at.
    if (info.isDir()) {
        return kErrPathFileAccess;
    }
    if (!writing) {
        if (!info.exists()) {
            // A missing file in an existing folder is 53; with the folder gone too, 76.
            return info.absoluteDir().exists() ? kErrFileNotFound : kErrPathNotFound;
        }
        return info.isReadable() ? errorNumberFromErrno(err, false) : kErrPathFileAccess;
    }
    if (!info.absoluteDir().exists()) {
        return kErrPathNotFound;
    }
    // An existing file that may not be written is 75, whatever errno says.
    if (info.exists() && !info.isWritable()) {
        return kErrPathFileAccess;
    }
    const int number = errorNumberFromErrno(err, true);
    // The folder exists, so a missing entry is an access problem with the folder itself.
    return number == kErrPathNotFound ? kErrPathFileAccess : number;
}
