#pragma once

#include <QString>
#include <exception>

// Run-time error numbers, as the program's messages show them.
inline constexpr int kErrOverflow = 6;
inline constexpr int kErrSubscriptOutOfRange = 9;
inline constexpr int kErrTypeMismatch = 13;
inline constexpr int kErrFileNotFound = 53;
inline constexpr int kErrDeviceIO = 57;
inline constexpr int kErrDiskFull = 61;
inline constexpr int kErrInputPastEnd = 62;
inline constexpr int kErrPathFileAccess = 75;
inline constexpr int kErrPathNotFound = 76;
inline constexpr int kErrInvalidPropertyValue = 380;
inline constexpr int kErrCancel = 32755;

// The description a message box shows for an error number.
QString errorDescription(int number);

// One error type for every failure a command can meet: a number and its description.
class RuntimeError : public std::exception {
public:
    explicit RuntimeError(int number);
    RuntimeError(int number, QString description);

    int number() const { return number_; }
    const QString& description() const { return description_; }
    const char* what() const noexcept override;

private:
    int number_;
    QString description_;
    QByteArray what_;
};

// Turns an operating-system error (errno) met while reading or writing a file into
// one of the numbers above. This is the one place where that mapping lives.
int errorNumberFromErrno(int err, bool writing);

// The error number for a file that could not be opened. Looks at the path itself, since
// Qt's own file errors do not say why an open failed.
int openFailureNumber(const QString& path, bool writing, int err);
