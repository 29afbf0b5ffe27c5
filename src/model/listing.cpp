/*
 * Writes each movie of the table into its grid row inside one batch, so the view gets a single
 * reset, and returns the counts per medium plus the total.
 */
#include "model/listing.h"

#include "model/grid_data.h"
#include "model/medium.h"
#include "model/movie_table.h"
#include "platform/runtime_error.h"

ListingFlags listingFlags(const OptionValues& options) {
    return {options[kOptGridYear] != 0, options[kOptGridRegion] != 0,
            options[kOptGridComment] != 0};
}

ListingCounters listMovies(MovieTable& table, GridData& grid, const ListingFlags& flags) {
    static const QString kNoRegion = QStringLiteral("?");
    static const QString kNoGenre = QStringLiteral("_");
    static const QString kNoComment = QStringLiteral("-");

    GridBatch batch(grid);
    const int count = table.MovieCount;
    for (int i = 1; i <= count; ++i) {
        if (i >= grid.Rows()) {
            // The grid must already hold count + 1 rows; the batch still ends when this throws.
            throw RuntimeError(kErrSubscriptOutOfRange);
        }
        grid.textRef(i, kColNumber).setNum(i);

        // A code without a picture shows none, never the picture the cell held before.
        grid.setPictureAt(i, kColFormat, formatPicture(table.MovieFormat[i]));

        grid.textRef(i, kColName) = table.MovieName[i];

        QString& year = grid.textRef(i, kColYear);
        // Years up to 1899 show blank, and so does every year while the Year column is off.
        if (flags.year && table.MovieYear[i] > 1899) {
            year.setNum(table.MovieYear[i]);
        } else {
            year.clear();
        }

        QString& region = grid.textRef(i, kColRegion);
        if (flags.region && table.MovieRegion[i] != kNoRegion) {
            region = table.MovieRegion[i];
        } else {
            region.clear();
        }

        QString& genre = grid.textRef(i, kColGenre);
        // "_" is cleared whatever the grid flags say.
        if (table.MovieGenre[i] == kNoGenre) {
            genre.clear();
        } else {
            genre = table.MovieGenre[i];
        }

        grid.setPictureAt(i, kColRating, ratingPicture(table.MovieRating[i]));

        QString& comment = grid.textRef(i, kColComment);
        if (flags.comment) {
            // A "-" comment is cleared in the table itself, not only in the cell.
            if (table.MovieComment[i] == kNoComment) {
                table.MovieComment[i].clear();
            }
            comment = table.MovieComment[i];
        } else {
            comment.clear();
        }
    }
    if (count > 0) {
        // Silent inside the batch; the end of the batch announces the last movie's rating cell as
        // the current cell.
        grid.setRow(count);
        grid.setCol(kColRating);
    }

    ListingCounters counters{};
    for (const Medium& m : kMedia) {
        // Taken from FormatCount, not counted from the rows listed.
        counters[static_cast<std::size_t>(m.code - kFirstFormatCode)] =
            table.FormatCount[static_cast<std::size_t>(m.code)];
    }
    // The slot after the media's holds the number of movies.
    counters[kMedia.size()] = count;
    return counters;
}
