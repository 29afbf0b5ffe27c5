/*
 * Turns the table's movies into a compact JSON recovery copy and back, and finds, saves, restores
 * and locks that copy on disk. recoveryImage writes an object tagged with a kind and a version,
 * the change time, an optional file path and one seven-item array per movie. readRecovery accepts
 * only that shape, and refuses the whole copy if any part is wrong. findRecovery looks at what
 * sits at the path before reading it, restoreRecovery loads an accepted copy into the table, and
 * RecoveryLock holds recovery.lock beside the copy.
 */
#include "database/recovery_copy.h"

#include "model/movie_table.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"
#include "platform/user_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <limits>

namespace {

const QString kKind = QStringLiteral("reelkeep recovery");
constexpr int kVersion = 1;
const QString kFileKey = QStringLiteral("file");

// Positions are fixed: texts at 0 and 3 to 6, the year at 1 and the format at 2, the order movieOf
// reads back.
QJsonArray movieArray(const Movie& m) {
    return {m.name, m.year, m.format, m.region, m.rating, m.comment, m.genre};
}

std::optional<qint16> number16(const QJsonValue& value) {
    if (!value.isDouble()) {
        return std::nullopt;
    }
    // The range first: a number far outside it does not fit any integer type to be tested
    // for being whole.
    const double d = value.toDouble();
    // JSON keeps every number as a double, so 1999.5 fails the trunc test and 40000 fails the
    // range test.
    if (!(d >= std::numeric_limits<qint16>::min() && d <= std::numeric_limits<qint16>::max()) ||
        d != std::trunc(d)) {
        return std::nullopt;
    }
    return static_cast<qint16>(d);
}

std::optional<Movie> movieOf(const QJsonValue& value) {
    const QJsonArray a = value.toArray();
    // toArray gives an empty array for any non-array, so isArray is what tells the two apart.
    if (!value.isArray() || a.size() != 7) {
        return std::nullopt;
    }
    for (int i : {0, 3, 4, 5, 6}) {
        if (!a[i].isString()) {
            return std::nullopt;
        }
    }
    const std::optional<qint16> year = number16(a[1]);
    const std::optional<qint16> format = number16(a[2]);
    if (!year || !format) {
        return std::nullopt;
    }
    return Movie{a[0].toString(), *year,           *format,        a[3].toString(),
                 a[4].toString(), a[5].toString(), a[6].toString()};
}

}  // namespace

std::vector<Movie> recoveryMovies(const MovieTable& table) {
    std::vector<Movie> movies;
    movies.reserve(static_cast<std::size_t>(table.MovieCount));
    for (int i = 1; i <= table.MovieCount; ++i) {
        movies.push_back(table.movie(i));
    }
    return movies;
}

QByteArray recoveryImage(const RecoveryCopy& copy) {
    QJsonArray movies;
    for (const Movie& m : copy.movies) {
        movies.append(movieArray(m));
    }
    QJsonObject root{{QStringLiteral("kind"), kKind},
                     {QStringLiteral("version"), kVersion},
                     {QStringLiteral("saved"), copy.saved.toUTC().toString(Qt::ISODate)},
                     {QStringLiteral("movies"), movies}};
    if (!copy.file.isEmpty()) {
        root.insert(kFileKey, copy.file);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

std::optional<RecoveryCopy> readRecovery(QByteArrayView bytes) {
    // The size is checked before parsing, so oversized input is never parsed.
    if (bytes.size() > kRecoveryMostBytes) {
        return std::nullopt;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    const QJsonObject root = doc.object();
    // doc.object() is empty for a non-object, and a missing version reads as 0, so both cases fail
    // this test.
    if (error.error != QJsonParseError::NoError || !doc.isObject() ||
        root.value(QStringLiteral("kind")).toString() != kKind ||
        root.value(QStringLiteral("version")).toInt() != kVersion) {
        return std::nullopt;
    }
    RecoveryCopy copy;
    copy.saved = QDateTime::fromString(root.value(QStringLiteral("saved")).toString(), Qt::ISODate);
    const QJsonValue file = root.value(kFileKey);
    copy.file = file.toString();
    const QJsonValue movies = root.value(QStringLiteral("movies"));
    const QJsonArray list = movies.toArray();
    // An absent file key reads as an empty path, since recoveryImage leaves the key out when the
    // path is empty; a key of any other type refuses the copy.
    if (!copy.saved.isValid() || !(file.isUndefined() || file.isString()) || !movies.isArray() ||
        list.size() > MovieTable::kCapacity) {
        return std::nullopt;
    }
    copy.movies.reserve(static_cast<std::size_t>(list.size()));
    for (const QJsonValue& value : list) {
        std::optional<Movie> movie = movieOf(value);
        // One malformed movie refuses the whole copy.
        if (!movie) {
            return std::nullopt;
        }
        copy.movies.push_back(std::move(*movie));
    }
    return copy;
}

std::optional<RecoveryCopy> readRecoveryFile(const QString& path) {
    QFile file;
    try {
        openFileForRead(file, path);
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
    // The size is checked before readAll, so a large file is never loaded into memory.
    if (file.size() > kRecoveryMostBytes) {
        return std::nullopt;
    }
    return readRecovery(file.readAll());
}

bool saveRecoveryFile(const QString& path, const QByteArray& image, QString* failure) {
    // The state folder is made first, so a first save has somewhere to go.
    QDir().mkpath(QFileInfo(path).path());
    try {
        saveWholeFile(path, image);
        return true;
    } catch (const RuntimeError& e) {
        if (failure) {
            *failure = e.description();
        }
        return false;
    }
}

FoundRecovery findRecovery(const QString& path) {
    FoundRecovery found;
    if (!QFileInfo::exists(path)) {
        return found;
    }
    // Order matters: a non-regular file is reported before its size is tested or it is opened, and
    // an oversized file is moved aside before readRecoveryFile would read it.
    found.what = notAFileKind(path);
    if (!found.what.isEmpty()) {
        found.kind = FoundRecovery::Kind::NotAFile;
        return found;
    }
    found.setAside = setAsideIfLarger(path, kRecoveryMostBytes);
    if (found.setAside) {
        found.kind = FoundRecovery::Kind::TooLarge;
        return found;
    }
    found.copy = readRecoveryFile(path);
    found.kind = found.copy ? FoundRecovery::Kind::Copy : FoundRecovery::Kind::Damaged;
    return found;
}

void restoreRecovery(MovieTable& table, const RecoveryCopy& copy) {
    const int count = static_cast<int>(copy.movies.size());
    // Slots 1 to count are set before the old tail is cleared, and the clearing reads the old
    // MovieCount. The count changes last, and the format counts are rebuilt from the movies
    // because the copy holds none.
    for (int i = 1; i <= count; ++i) {
        table.setMovie(i, copy.movies[static_cast<std::size_t>(i - 1)]);
    }
    for (int i = count + 1; i <= table.MovieCount; ++i) {
        table.clearSlot(i);
    }
    table.MovieCount = static_cast<qint16>(count);
    table.recountFormats();
}

QString recoveryPath() {
    return userStateFolder() + QStringLiteral("/recovery.json");
}

namespace {

// recovery.lock beside the copy, its folder made first.
QString lockBeside(const QString& recoveryPath) {
    const QString folder = QFileInfo(recoveryPath).path();
    QDir().mkpath(folder);
    return folder + QStringLiteral("/recovery.lock");
}

}  // namespace

// Delegating lets lockBeside make the folder and build the path before lock_ is constructed from
// it.
RecoveryLock::RecoveryLock(const QString& recoveryPath)
    : RecoveryLock(lockBeside(recoveryPath), Beside{}) {}

RecoveryLock::RecoveryLock(const QString& lockPath, Beside) : lock_(lockPath) {
    // failure_ stays empty in every other state.
    if (lock_.state() == State::Unavailable) {
        failure_ = errorDescription(openFailureNumber(lockPath, true, lock_.error()));
    }
}
