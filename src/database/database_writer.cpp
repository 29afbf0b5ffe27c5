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

// The bytes of one text item, into `out`: Windows-1252, every "," as "_" (so no text adds
// a field), every CR or LF as a blank (so no text ends a record), and every character the
// code page lacks as "?" (one per code point).
void encodeTextItem(QByteArray& out, QStringView text, bool& lossy) {
    out.resize(text.size());  // one byte per UTF-16 unit at most
    out.truncate(writeCp1252(out.data(), text, lossy, [](char c) {
        return c == ',' ? '_' : (c == '\r' || c == '\n') ? ' ' : c;
    }));
}

class RecordWriter {
public:
    explicit RecordWriter(qsizetype expectedSize) { out_.reserve(expectedSize); }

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
    }

    DatabaseImage take() { return {out_.take(), lossy_}; }

private:
    void separator() {
        out_.nextZone();
        out_.bytes(",");
        out_.nextZone();
    }
    void text(const QString& value) {
        encodeTextItem(item_, value, lossy_);
        out_.bytes(item_);
    }

    TextWriter out_;
    QByteArray item_;
    bool lossy_ = false;
};

}  // namespace

DatabaseImage databaseImage(const MovieTable& table) {
    const int count = std::clamp<int>(table.MovieCount, 0, MovieTable::kCapacity);
    // Most record lines of the program's own collections fit in 13 zones and a little more;
    // a buffer that has to grow copies the whole file once more.
    RecordWriter writer(32 + qsizetype{count} * 224);
    writer.header();
    for (int i = 1; i <= count; ++i) {
        writer.record(table, i);
    }
    return writer.take();
}

void writeDatabase(const MovieTable& table, QIODevice& device) {
    writeAll(device, databaseImage(table).bytes);
}

void saveDatabaseFile(const QString& path, const QByteArray& bytes) {
    saveWholeFile(path, bytes);
}

void applySavedExchanges(MovieTable& table) {
    static const QString kDash = QStringLiteral("-");
    const int count = std::clamp<int>(table.MovieCount, 0, MovieTable::kCapacity);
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
