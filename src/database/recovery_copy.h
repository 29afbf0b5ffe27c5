#pragma once

#include "model/movie.h"
#include "platform/file_lock.h"
#include "platform/text_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

class MovieTable;

// The recovery copy: the unsaved collection kept beside the program while it runs, so that
// a copy that was killed leaves its work behind. JSON, every text kept whole (commas,
// underscores, line breaks and characters the .kvr format cannot hold included).

struct RecoveryCopy {
    // When the collection was last changed.
    QDateTime saved;
    // The collection's file, a full path; empty for a collection never saved (and in a copy
    // written before copies named it).
    QString file;
    // Movies 1 to MovieCount in table order.
    std::vector<Movie> movies;
};

// The movies of the table, as the copy keeps them.
std::vector<Movie> recoveryMovies(const MovieTable& table);
QByteArray recoveryImage(const RecoveryCopy& copy);
// Nothing for a copy that is damaged: not the JSON written above, more than 10000 movies,
// a value of the wrong kind, a number outside 16 bits or a file too large to be one.
std::optional<RecoveryCopy> readRecovery(QByteArrayView bytes);
std::optional<RecoveryCopy> readRecoveryFile(const QString& path);

// Far above any real copy: 10000 movies with long texts stay far below it.
inline constexpr qint64 kRecoveryMostBytes = kOwnFileMostBytes;

// What start-up finds at the recovery path.
struct FoundRecovery {
    enum class Kind { None, Copy, Damaged, TooLarge, NotAFile };
    Kind kind = Kind::None;
    std::optional<RecoveryCopy> copy;  // Copy
    std::optional<SetAside> setAside;  // TooLarge
    QString what;                      // NotAFile: "a folder", "a pipe", ...
};
// Looks at the path before anything reads it: a regular file above kRecoveryMostBytes is
// moved aside unread, anything but a regular file (a pipe is never opened) is left alone.
FoundRecovery findRecovery(const QString& path);

// Written whole or not at all; false when it could not be, with the reason in `failure`.
bool saveRecoveryFile(const QString& path, const QByteArray& image, QString* failure = nullptr);
// The table becomes the copy's collection: every slot the old one used beyond it cleared,
// FormatCount counted anew. DataChanged keeps its value.
void restoreRecovery(MovieTable& table, const RecoveryCopy& copy);
// recovery.json in the user's state folder.
QString recoveryPath();

// The lock that makes the recovery copy one running copy's alone, wherever it lives:
// "recovery.lock" beside the copy, held with flock from construction until destruction.
// The kernel ends the lock with the process, so a killed copy never leaves it behind.
class RecoveryLock {
public:
    using State = FileLock::State;

    explicit RecoveryLock(const QString& recoveryPath);

    State state() const { return lock_.state(); }
    // Unavailable: why the lock file could not be made, in the program's words.
    const QString& failure() const { return failure_; }

private:
    struct Beside {};
    RecoveryLock(const QString& lockPath, Beside);

    FileLock lock_;
    QString failure_;
};
