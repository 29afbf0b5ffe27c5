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
// or LF as a blank (so no text ends a record).
char textItemByte(char c) {
    return c == ',' ? '_' : (c == '\r' || c == '\n') ? ' ' : c;
}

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
    // in the next print zone, then CR LF.
    void record(const MovieTable& t, int i) {
        out_.integer(t.MovieFormat[i]);
        separator();
        text(t.MovieName[i]);
        separator();
        out_.integer(t.MovieYear[i]);
        separator();
        text(t.MovieRegion[i]);
        separator();
        text(t.MovieRating[i]);
        separator();
        if (isBlankComment(t.MovieComment[i])) {
            out_.bytes("-");
        } else {
            text(t.MovieComment[i]);
        }
        separator();
        if (isBlankGenre(t.MovieGenre[i])) {
            out_.bytes("-");
        } else {
            text(t.MovieGenre[i]);
        }
        out_.endLine();
        if (device_ != nullptr && out_.size() >= kChunk) {
            flush();
        }
    }

    void flush() {
        writeAll(*device_, out_.view());
        out_.clear();
    }

    DatabaseImage take() {
        const bool lossy = out_.lossy();
        return {out_.take(), lossy};
    }

private:
    static constexpr qsizetype kChunk = 64 * 1024;

    void separator() {
        out_.nextZone();
        out_.bytes(",");
        out_.nextZone();
    }
    void text(const QString& value) { out_.text(value, textItemByte); }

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

bool databaseLossy(const MovieTable& table) {
    const int count = recordCount(table);
    for (int i = 1; i <= count; ++i) {
        for (const QString* text :
             {&table.MovieName[i], &table.MovieRegion[i], &table.MovieRating[i],
              &table.MovieComment[i], &table.MovieGenre[i]}) {
            if (!fitsCp1252(*text)) {
                return true;
            }
        }
    }
    return false;
}

void writeDatabase(const MovieTable& table, QIODevice& device) {
    RecordWriter writer(0, &device);
    writeRecords(writer, table);
    writer.flush();
}

void saveDatabaseFile(const QString& path, const MovieTable& table) {
    saveFile(path, [&table](QIODevice& device) { writeDatabase(table, device); });
}

void saveDatabaseFile(const QString& path, const QByteArray& bytes) {
    saveWholeFile(path, bytes);
}

void applySavedExchanges(MovieTable& table) {
    static const QString kDash = QStringLiteral("-");
    const int count = recordCount(table);
    // Replacing copies a string that is shared, so only the few texts that hold an
    // underscore are touched.
    const auto underscoresToCommas = [](QString& text) {
        if (text.contains(QLatin1Char('_'))) {
            text.replace(QLatin1Char('_'), QLatin1Char(','));
        }
    };
    for (int i = 1; i <= count; ++i) {
        underscoresToCommas(table.MovieName[i]);
        QString& comment = table.MovieComment[i];
        if (isBlankComment(comment)) {
            comment = kDash;
        } else {
            underscoresToCommas(comment);
        }
        if (isBlankGenre(table.MovieGenre[i])) {
            table.MovieGenre[i] = kDash;
        }
    }
}
