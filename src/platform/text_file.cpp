#include "platform/text_file.h"

#include "platform/runtime_error.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>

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

QString notAFileKind(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || S_ISREG(st.st_mode)) {
        return QString();
    }
    if (S_ISDIR(st.st_mode)) {
        return QLatin1String(QT_TRANSLATE_NOOP("TextFile", "a folder"));
    }
    if (S_ISFIFO(st.st_mode)) {
        return QLatin1String(QT_TRANSLATE_NOOP("TextFile", "a pipe"));
    }
    if (S_ISSOCK(st.st_mode)) {
        return QLatin1String(QT_TRANSLATE_NOOP("TextFile", "a socket"));
    }
    return QLatin1String(QT_TRANSLATE_NOOP("TextFile", "a device"));
}

QString shownFileKind(const QString& kind) {
    return QCoreApplication::translate("TextFile", kind.toLatin1().constData());
}

std::optional<SetAside> setAsideIfLarger(const QString& path, qint64 limit) {
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::stat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= limit) {
        return std::nullopt;
    }
    SetAside aside{st.st_size, QString()};
    for (int n = 1; n <= 100; ++n) {
        QString name = path + QStringLiteral(".too-large");
        if (n > 1) {
            name += QLatin1Char('-') + QString::number(n);
        }
        // Never over another file.
        if (::renameat2(AT_FDCWD, native.constData(), AT_FDCWD, QFile::encodeName(name).constData(),
                        RENAME_NOREPLACE) == 0) {
            aside.movedTo = name;
            break;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    return aside;
}

qint64 megabytes(qint64 bytes) {
    constexpr qint64 kMegabyte = 1024 * 1024;
    return (bytes + kMegabyte - 1) / kMegabyte;
}

QString setAsideLine(const QString& subject, const SetAside& aside) {
    const QString size = QString::number(megabytes(aside.bytes));
    if (aside.movedTo.isEmpty()) {
        return QCoreApplication::translate(
                   "TextFile", "%1 was too large to be one (%2 MB) and has been left as it is.")
            .arg(subject, size);
    }
    return QCoreApplication::translate(
               "TextFile", "%1 was too large to be one (%2 MB) and has been set aside as %3.")
        .arg(subject, size, QDir::toNativeSeparators(aside.movedTo));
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

namespace {

constexpr int kLinkDepth = 128;
constexpr int kNameTries = 100;
constexpr qint64 kLeftoverAgeSecs = 60;
constexpr int kSuffixLength = 6;

// The file a save replaces: a symbolic link is followed to what it names, so the link stays
// and its target gets the new content (a link to nothing names the file to make).
QString resolvedTarget(const QString& path) {
    QFileInfo info(path);
    for (int depth = 0; depth < kLinkDepth && info.isSymLink(); ++depth) {
        info.setFile(info.symLinkTarget());
    }
    return info.isSymLink() ? path : info.filePath();
}

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// A temporary file's suffix: six letters of both cases, as the save makes them. A name a
// person gives ("backup", "old") rarely looks like that.
bool isTemporarySuffix(QStringView suffix) {
    return suffix.size() == kSuffixLength &&
           std::all_of(suffix.begin(), suffix.end(), isAsciiLetter) &&
           std::any_of(suffix.begin(), suffix.end(), [](QChar c) { return c.isUpper(); }) &&
           std::any_of(suffix.begin(), suffix.end(), [](QChar c) { return c.isLower(); });
}

// The name the whole file is linked under for the moment before it is renamed over the
// target; it carries the process's number, so that a later save can tell a name left by a
// process that was killed in that moment from one that is about to be renamed.
QString linkName(const QString& target, int attempt) {
    return target + QStringLiteral(".saving-%1-%2").arg(::getpid()).arg(attempt);
}

// The process number of a link name of `prefix`'s target, or 0.
qint64 linkingProcess(QStringView name, const QString& prefix) {
    static const QRegularExpression pattern(QStringLiteral("^saving-([0-9]{1,10})-[0-9]{1,4}$"));
    if (!name.startsWith(prefix)) {
        return 0;
    }
    const QRegularExpressionMatch match = pattern.match(name.mid(prefix.size()).toString());
    return match.hasMatch() ? match.captured(1).toLongLong() : 0;
}

bool processGone(qint64 pid) {
    return pid > 0 && pid <= std::numeric_limits<pid_t>::max() &&
           ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

void clearSaveLeftovers(const QString& target) {
    const QFileInfo info(target);
    const QString prefix = info.fileName() + QLatin1Char('.');
    const QDir folder = info.absoluteDir();
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const qint64 linker = linkingProcess(name, prefix);
        if (linker == 0 && (!name.startsWith(prefix) ||
                            !isTemporarySuffix(QStringView(name).mid(prefix.size())))) {
            continue;
        }
        const QByteArray native = QFile::encodeName(folder.filePath(name));
        struct stat st {};
        if (::lstat(native.constData(), &st) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == ::geteuid() &&
            (now - st.st_mtime > kLeftoverAgeSecs || processGone(linker))) {
            ::unlink(native.constData());
        }
    }
}

namespace {

// An unnamed file in the target's folder: nothing of it shows in the folder until it is
// whole and linked in, so a save killed midway leaves nothing behind.
class UnnamedFile {
public:
    // False where the file system cannot make one (the caller falls back to a named
    // temporary file); any other failure throws.
    bool open(const QString& path, const QString& target) {
        const QFileInfo info(target);
        const QByteArray folder = QFile::encodeName(info.absolutePath());
        const QByteArray native = QFile::encodeName(target);
        struct stat old {};
        const bool exists = ::stat(native.constData(), &old) == 0;
        // A folder, a pipe or a device is never replaced by a file.
        if (exists && !S_ISREG(old.st_mode)) {
            throw RuntimeError(openFailureNumber(path, true, EISDIR));
        }
        errno = 0;
        if (exists && ::access(native.constData(), W_OK) != 0) {
            throw RuntimeError(openFailureNumber(path, true, errno));
        }
        // Until the old file's permissions are taken over, nobody else may read it.
        const int fd =
            ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, exists ? 0600 : 0666);
        if (fd < 0) {
            const int err = errno;
            if (err == EOPNOTSUPP || err == EISDIR || err == EINVAL) {
                return false;
            }
            throw RuntimeError(openFailureNumber(path, true, err));
        }
        fd_ = fd;
        if (exists && ::fchmod(fd, old.st_mode & 0777) != 0) {
            throw RuntimeError(errorNumberFromErrno(errno, true));
        }
        if (!file_.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
            throw RuntimeError(kErrDeviceIO);
        }
        return true;
    }

    ~UnnamedFile() {
        file_.close();
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }

    QIODevice& device() { return file_; }

    // Flushed, on the disk, linked under a temporary name and renamed over the target.
    void commit(const QString& target) {
        errno = 0;
        if (!file_.flush()) {
            throw RuntimeError(errorNumberFromErrno(errno, true));
        }
        if (::fdatasync(fd_) != 0 && errno != EINVAL && errno != EROFS) {
            throw RuntimeError(errorNumberFromErrno(errno, true));
        }
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_);
        for (int tries = 0; tries < kNameTries; ++tries) {
            const QByteArray name = QFile::encodeName(linkName(target, tries));
            int linked =
                ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW);
            if (linked != 0 && errno == ENOENT) {
                // No /proc: the descriptor itself, which needs more rights.
                linked = ::linkat(fd_, "", AT_FDCWD, name.constData(), AT_EMPTY_PATH);
            }
            if (linked != 0) {
                if (errno == EEXIST) {
                    continue;
                }
                throw RuntimeError(errorNumberFromErrno(errno, true));
            }
            if (::rename(name.constData(), QFile::encodeName(target).constData()) != 0) {
                const int err = errno;
                ::unlink(name.constData());
                throw RuntimeError(errorNumberFromErrno(err, true));
            }
            return;
        }
        throw RuntimeError(kErrPathFileAccess);
    }

private:
    QFile file_;
    int fd_ = -1;
};

// Where the file system has no unnamed files: a named temporary file beside the target.
bool saveThroughNamedFile(const QString& path, const std::function<bool(QIODevice&)>& write) {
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

}  // namespace

bool saveFileIf(const QString& path, const std::function<bool(QIODevice&)>& write) {
    const QString target = resolvedTarget(path);
    UnnamedFile file;
    const bool unnamed = file.open(path, target);
    if (unnamed ? !write(file.device()) : !saveThroughNamedFile(path, write)) {
        return false;
    }
    if (unnamed) {
        file.commit(target);
    }
    clearSaveLeftovers(target);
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
