#include "database/database_writer.h"

#include "database/database_reader.h"
#include "model/movie_table.h"
#include "platform/cp1252.h"
#include "platform/text_file.h"
#include "platform/text_writer.h"

namespace {

// A line break in a text, written as it stands, would end the record early.
bool isLineBreak(char16_t c) {
    return c == u'\r' || c == u'\n';
}

// A comment that is written as "-": empty or one blank (a lone line break is a blank too).
bool isBlankComment(const QString& comment) {
    return comment.isEmpty() ||
           (comment.size() == 1 && (comment[0] == u' ' || isLineBreak(comment[0].unicode())));
}

// A genre of blanks only would stand right before the line end, which the reader skips,
// so it is written as "-" like an empty one.
bool isBlankGenre(const QString& genre) {
    for (const QChar c : genre) {
        if (c != u' ' && !isLineBreak(c.unicode())) {
            return false;
        }
    }
    return true;
}

// A text item's ASCII exchanges: every "," as "_" (so no text adds a field) and every CR
// or LF as a blank (so no text ends a record). A function object, not a function, so that
// the writer's loop over the characters takes it in.
constexpr auto textItemByte = [](char c) {
    return c == ',' ? '_' : (c == '\r' || c == '\n') ? ' ' : c;
};

// Writes record lines into a buffer; with a device, hands them on whenever the buffer holds
// a chunk, so a file of any size is written from a buffer that stays in the cache.
class RecordWriter {
public:
    explicit RecordWriter(qsizetype expectedSize, QIODevice* device = nullptr) : device_(device) {
        out_.reserve(device == nullptr ? expectedSize : kChunk + 4096);
    }

    void header() {
        out_.bytes(QByteArrayView(kHeaderVersion3));
        out_.endLine();
    }

    // format, ",", name, ",", year, ",", region, ",", rating, ",", comment, ",", genre, each
    // in the next print zone, then CR LF; written through one cursor with room for the
    // longest line these texts can make.
    void record(const MovieTable& t, int i) {
        const QString& comment = t.MovieComment[i];
        const QString& genre = t.MovieGenre[i];
        TextCursor line = out_.cursor(kFixedRoom + t.MovieName[i].size() + t.MovieRegion[i].size() +
                                      t.MovieRating[i].size() + comment.size() + genre.size());
        line.integer(t.MovieFormat[i]);
        separator(line);
        line.text(t.MovieName[i], textItemByte);
        separator(line);
        line.integer(t.MovieYear[i]);
        separator(line);
        line.text(t.MovieRegion[i], textItemByte);
        separator(line);
        line.text(t.MovieRating[i], textItemByte);
        separator(line);
        if (isBlankComment(comment)) {
            line.bytes("-");
        } else {
            line.text(comment, textItemByte);
        }
        separator(line);
        if (isBlankGenre(genre)) {
            line.bytes("-");
        } else {
            line.text(genre, textItemByte);
        }
        line.endLine();
        out_.advance(line);
        if (device_ != nullptr && out_.size() >= kChunk) {
            flush();
        }
    }

    void flush() {
        writeAll(*device_, out_.view());
        out_.clear();
    }

    bool lossy() const { return out_.lossy(); }

    DatabaseImage take() {
        const bool lossy = out_.lossy();
        return {out_.take(), lossy};
    }

private:
    static constexpr qsizetype kChunk = 64 * 1024;
    // A record's room besides its five texts: two integers, six separators with a zone
    // before and after each, two "-" and the line end.
    static constexpr qsizetype kFixedRoom = 2 * TextCursor::kIntegerRoom +
                                            6 * (1 + 2 * TextCursor::kZoneRoom) + 2 +
                                            TextCursor::kLineEndRoom;

    static void separator(TextCursor& line) {
        line.nextZone();
        line.bytes(",");
        line.nextZone();
    }

    TextWriter out_;
    QIODevice* device_;
};

int recordCount(const MovieTable& table) {
    return std::clamp<int>(table.MovieCount, 0, MovieTable::kCapacity);
}

void writeRecords(RecordWriter& writer, const MovieTable& table) {
    writer.header();
    const int count = recordCount(table);
    for (int i = 1; i <= count; ++i) {
        writer.record(table, i);
    }
}

}  // namespace

DatabaseImage databaseImage(const MovieTable& table) {
    // Most record lines of the program's own collections fit in 13 zones and a little more;
    // a buffer that has to grow copies the whole file once more.
    RecordWriter writer(32 + qsizetype{recordCount(table)} * 224);
    writeRecords(writer, table);
    return writer.take();
}

bool writeDatabase(const MovieTable& table, QIODevice& device) {
    RecordWriter writer(0, &device);
    writeRecords(writer, table);
    writer.flush();
    return writer.lossy();
}

bool saveDatabaseFile(const QString& path, const MovieTable& table,
                      const std::function<bool()>& keepLossy) {
    // The question comes after the records are written, so that the texts are looked at
    // once; until the file is kept, the target is untouched.
    return saveFileIf(path, [&table, &keepLossy](QIODevice& device) {
        return !writeDatabase(table, device) || !keepLossy || keepLossy();
    });
}

void saveDatabaseFile(const QString& path, const QByteArray& bytes) {
    saveWholeFile(path, bytes);
}

namespace {

// Replacing copies a string that is shared, so only the few texts that hold an underscore
// are touched.
void underscoresToCommas(QString& text) {
    if (text.contains(QLatin1Char('_'))) {
        text.replace(QLatin1Char('_'), QLatin1Char(','));
    }
}

void exchangeSavedTexts(QString& name, QString& comment, QString& genre) {
    static const QString kDash = QStringLiteral("-");
    underscoresToCommas(name);
    if (isBlankComment(comment)) {
        comment = kDash;
    } else {
        underscoresToCommas(comment);
    }
    if (isBlankGenre(genre)) {
        genre = kDash;
    }
}

}  // namespace

void applySavedExchanges(MovieTable& table) {
    const int count = recordCount(table);
    for (int i = 1; i <= count; ++i) {
        exchangeSavedTexts(table.MovieName[i], table.MovieComment[i], table.MovieGenre[i]);
    }
}

void applySavedExchanges(Movie& movie) {
    exchangeSavedTexts(movie.name, movie.comment, movie.genre);
}
