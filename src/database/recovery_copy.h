#pragma once

#include "model/movie.h"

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
// Written whole or not at all; false when it could not be.
bool saveRecoveryFile(const QString& path, const QByteArray& image);
// The table becomes the copy's collection: every slot the old one used beyond it cleared,
// FormatCount counted anew. DataChanged keeps its value.
void restoreRecovery(MovieTable& table, const RecoveryCopy& copy);
// recovery.json in the user's state folder.
QString recoveryPath();
