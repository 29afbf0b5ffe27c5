/*
 * Reads a CSV or spreadsheet file into a Sheet of rows, guesses from the folded header names which
 * column feeds which field, and turns the rows into a Plan. The Plan holds new movies, updates of
 * numbered movies, the numbers the file lacks and duplicates by name and year. Calls run in order:
 * readCsv or readSpreadsheet, then guessChoices, makePlan, defaultDecision, and addingCount and
 * apply. While rows are read, every conversion reports into Notes objects that merge equal texts
 * and gather their line numbers into the plan's changes and problems lists.
 */
#include "exchange/movie_import.h"

#include "exchange/movie_csv.h"
#include "exchange/sheet_reader.h"
#include "model/medium.h"
#include "model/movie_table.h"
#include "model/value_rules.h"
#include "platform/cp1252.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <optional>

namespace MovieImport {

namespace {

// The texts the preview shows: its fields, its notes and an update's changes.
struct Text {
    // Gives Text a tr() with the context "MovieImport", so every note and label here is translated
    // in that one context.
    Q_DECLARE_TR_FUNCTIONS(MovieImport)
};

// ---------------------------------------------------------------------------------------
// Words, folded: lower case, accents and surplus blanks gone, so "Année" is "annee".

QString folded(QStringView text) {
    // Pure ASCII has no accents to strip, so lowering and collapsing blanks is enough: "  The
    // Matrix " gives "the matrix".
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii) {
        return text.toString().toLower().simplified();
    }
    // Decomposition (NFD) splits "é" into "e" and a combining accent, a non-spacing mark the loop
    // drops; case folding then lowers the rest.
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing) {
            out += c;
        }
    }
    return out.toCaseFolded().simplified();
}

// The names of the columns, folded, with the field each fills. Of two columns of one
// field, the one of the lower rank wins: a Title before an Original Title, a Year before
// a release date.
struct HeaderName {
    const char* name;
    Field field;
    int rank;
};

// clang-format off
constexpr HeaderName kHeaderNames[] = {
    // Reelkeep's own and the usual English names, site exports among them.
    {"no.", Field::Number, 0}, {"no", Field::Number, 0}, {"nr.", Field::Number, 1},
    {"nr", Field::Number, 1}, {"#", Field::Number, 1},
    {"format", Field::Medium, 0}, {"medium", Field::Medium, 0}, {"media", Field::Medium, 0},
    {"media type", Field::Medium, 1}, {"datentrager", Field::Medium, 1},
    {"trager", Field::Medium, 1}, {"support", Field::Medium, 1}, {"formato", Field::Medium, 1},
    {"supporto", Field::Medium, 1}, {"medio", Field::Medium, 1}, {"drager", Field::Medium, 1},
    {"formaat", Field::Medium, 1}, {"medietyp", Field::Medium, 1}, {"tallenne", Field::Medium, 1},
    {"formaatti", Field::Medium, 1},
    {"name", Field::Name, 0}, {"title", Field::Name, 0}, {"movie", Field::Name, 1},
    {"film", Field::Name, 1}, {"movie title", Field::Name, 0}, {"film title", Field::Name, 0},
    {"original title", Field::Name, 2}, {"titel", Field::Name, 0}, {"filmtitel", Field::Name, 0},
    {"originaltitel", Field::Name, 2}, {"titre", Field::Name, 0}, {"nom", Field::Name, 1},
    {"titre original", Field::Name, 2}, {"titulo", Field::Name, 0}, {"nombre", Field::Name, 1},
    {"titulo original", Field::Name, 2}, {"titolo", Field::Name, 0}, {"nome", Field::Name, 1},
    {"titolo originale", Field::Name, 2}, {"naam", Field::Name, 1},
    {"originele titel", Field::Name, 2}, {"namn", Field::Name, 1},
    {"originaltitel", Field::Name, 2}, {"nimi", Field::Name, 0}, {"nimike", Field::Name, 0},
    {"elokuva", Field::Name, 1}, {"alkuperainen nimi", Field::Name, 2},
    {"year", Field::Year, 0}, {"release year", Field::Year, 0}, {"year released", Field::Year, 0},
    {"jahr", Field::Year, 0}, {"erscheinungsjahr", Field::Year, 0},
    {"produktionsjahr", Field::Year, 0}, {"annee", Field::Year, 0},
    {"annee de sortie", Field::Year, 0}, {"ano", Field::Year, 0}, {"ano de estreno", Field::Year, 0},
    {"anno", Field::Year, 0}, {"anno di uscita", Field::Year, 0}, {"jaar", Field::Year, 0},
    {"ar", Field::Year, 0}, {"utgivningsar", Field::Year, 0}, {"vuosi", Field::Year, 0},
    {"julkaisuvuosi", Field::Year, 0}, {"valmistumisvuosi", Field::Year, 0},
    {"release date", Field::Year, 2}, {"released", Field::Year, 2},
    {"date released", Field::Year, 2}, {"erscheinungsdatum", Field::Year, 2},
    {"veroffentlichungsdatum", Field::Year, 2}, {"date de sortie", Field::Year, 2},
    {"sortie", Field::Year, 2}, {"fecha de estreno", Field::Year, 2},
    {"fecha de lanzamiento", Field::Year, 2}, {"estreno", Field::Year, 2},
    {"data di uscita", Field::Year, 2}, {"uscita", Field::Year, 2},
    {"releasedatum", Field::Year, 2}, {"premiere", Field::Year, 2},
    {"utgivningsdatum", Field::Year, 2}, {"premiar", Field::Year, 2},
    {"julkaisupaiva", Field::Year, 2}, {"ensi-ilta", Field::Year, 2},
    {"region", Field::Region, 0}, {"reg.", Field::Region, 0}, {"region code", Field::Region, 0},
    {"regionalcode", Field::Region, 0}, {"regionscode", Field::Region, 0},
    {"code region", Field::Region, 0}, {"zone", Field::Region, 1}, {"regione", Field::Region, 0},
    {"regio", Field::Region, 0}, {"regiocode", Field::Region, 0}, {"regionkod", Field::Region, 0},
    {"alue", Field::Region, 0}, {"aluekoodi", Field::Region, 0},
    {"genre", Field::Genre, 0}, {"genres", Field::Genre, 0}, {"genre(s)", Field::Genre, 0},
    {"category", Field::Genre, 1}, {"categories", Field::Genre, 1}, {"kategorie", Field::Genre, 1},
    {"categorie", Field::Genre, 1}, {"genero", Field::Genre, 0}, {"generos", Field::Genre, 0},
    {"genere", Field::Genre, 0}, {"generi", Field::Genre, 0}, {"genrer", Field::Genre, 0},
    {"lajityyppi", Field::Genre, 0}, {"tyylilaji", Field::Genre, 0},
    {"rating", Field::Rating, 0}, {"your rating", Field::Rating, 0},
    {"my rating", Field::Rating, 0}, {"stars", Field::Rating, 1}, {"bewertung", Field::Rating, 0},
    {"meine bewertung", Field::Rating, 0}, {"sterne", Field::Rating, 1},
    {"ma note", Field::Rating, 0}, {"evaluation", Field::Rating, 1},
    {"valoracion", Field::Rating, 0}, {"mi valoracion", Field::Rating, 0},
    {"puntuacion", Field::Rating, 0}, {"mi puntuacion", Field::Rating, 0},
    {"voto", Field::Rating, 0}, {"il mio voto", Field::Rating, 0},
    {"valutazione", Field::Rating, 0}, {"beoordeling", Field::Rating, 0},
    {"mijn beoordeling", Field::Rating, 0}, {"waardering", Field::Rating, 0},
    {"betyg", Field::Rating, 0}, {"mitt betyg", Field::Rating, 0},
    {"arvosana", Field::Rating, 0}, {"oma arvosana", Field::Rating, 0},
    {"arvio", Field::Rating, 1}, {"tahdet", Field::Rating, 1},
    {"comment", Field::Comment, 0}, {"comments", Field::Comment, 0}, {"notes", Field::Comment, 0},
    {"review", Field::Comment, 1}, {"my review", Field::Comment, 1},
    {"description", Field::Comment, 2}, {"kommentar", Field::Comment, 0},
    {"kommentare", Field::Comment, 0}, {"bemerkung", Field::Comment, 0},
    {"bemerkungen", Field::Comment, 0}, {"notiz", Field::Comment, 0},
    {"notizen", Field::Comment, 0}, {"beschreibung", Field::Comment, 2},
    {"commentaire", Field::Comment, 0}, {"commentaires", Field::Comment, 0},
    {"remarque", Field::Comment, 0}, {"remarques", Field::Comment, 0},
    {"critique", Field::Comment, 1}, {"comentario", Field::Comment, 0},
    {"comentarios", Field::Comment, 0}, {"notas", Field::Comment, 0},
    {"descripcion", Field::Comment, 2}, {"resena", Field::Comment, 1},
    {"commento", Field::Comment, 0}, {"commenti", Field::Comment, 0},
    {"descrizione", Field::Comment, 2}, {"recensione", Field::Comment, 1},
    {"opmerking", Field::Comment, 0}, {"opmerkingen", Field::Comment, 0},
    {"notities", Field::Comment, 0}, {"beschrijving", Field::Comment, 2},
    {"recensie", Field::Comment, 1}, {"kommentarer", Field::Comment, 0},
    {"anteckningar", Field::Comment, 0}, {"beskrivning", Field::Comment, 2},
    {"recension", Field::Comment, 1}, {"kommentti", Field::Comment, 0},
    {"kommentit", Field::Comment, 0}, {"huomautus", Field::Comment, 0},
    {"huomautukset", Field::Comment, 0}, {"muistiinpanot", Field::Comment, 0},
    {"kuvaus", Field::Comment, 2}, {"arvostelu", Field::Comment, 1},
};

// A site's or a community's average: no one's own rating, so no field takes it.
constexpr const char* kAverageRatings[] = {
    "imdb rating", "average rating", "avg rating", "average", "community rating",
    "tmdb rating", "metascore", "rotten tomatoes", "durchschnittsbewertung", "note moyenne",
    "valoracion media", "voto medio", "gemiddelde beoordeling", "snittbetyg", "keskiarvo",
};
// clang-format on

// "Note" is a rating in French and German, a comment in Italian: its column's values say.
const QString kNote = QStringLiteral("note");

// On a scale of ten at sites that use one.
const QString kYourRating = QStringLiteral("your rating");

// Expects a folded key and scans the table in order, so the first entry with that name is the one
// returned.
std::optional<HeaderName> headerName(const QString& key) {
    for (const HeaderName& h : kHeaderNames) {
        if (key == QLatin1String(h.name)) {
            return h;
        }
    }
    return std::nullopt;
}

// A folded key that matches one of these names is reported as a site's average, not as an unknown
// column.
bool isAverageRating(const QString& key) {
    for (const char* name : kAverageRatings) {
        if (key == QLatin1String(name)) {
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------
// Media, by the words people and programs use for them, folded.

struct MediumWord {
    const char* word;
    qint16 code;
};

// clang-format off
constexpr MediumWord kMediumWords[] = {
    {"dvd", kFormatDvd}, {"dvd-r", kFormatDvd}, {"dvd video", kFormatDvd},
    {"ld", kFormatLd}, {"laserdisc", kFormatLd}, {"laser disc", kFormatLd},
    {"vhs", kFormatVhs}, {"video", kFormatVhs}, {"videotape", kFormatVhs},
    {"vhs copy", kFormatVhsCopy}, {"vhs-copy", kFormatVhsCopy}, {"vhsc", kFormatVhsCopy},
    {"vhs kopie", kFormatVhsCopy},
    {"divx", kFormatDivx}, {"xvid", kFormatDivx}, {"file", kFormatDivx},
    {"digital", kFormatDivx}, {"digital copy", kFormatDivx}, {"download", kFormatDivx},
    {"video file", kFormatDivx}, {"avi", kFormatDivx}, {"mkv", kFormatDivx},
    {"mp4", kFormatDivx}, {"m4v", kFormatDivx}, {"mov", kFormatDivx}, {"wmv", kFormatDivx},
    {"mpg", kFormatDivx}, {"mpeg", kFormatDivx}, {"webm", kFormatDivx}, {"ogm", kFormatDivx},
    {"flv", kFormatDivx}, {"ts", kFormatDivx}, {"datei", kFormatDivx}, {"fichier", kFormatDivx},
    {"archivo", kFormatDivx}, {"tiedosto", kFormatDivx},
    {"vcd", kFormatVcd}, {"video cd", kFormatVcd}, {"svcd", kFormatVcd},
    {"other", kFormatOther}, {"others", kFormatOther}, {"other cd", kFormatOther},
    {"tv", kFormatTv}, {"tv recording", kFormatTv}, {"tv-aufnahme", kFormatTv},
    {"tv aufnahme", kFormatTv}, {"recorded", kFormatTv}, {"recording", kFormatTv},
};
// clang-format on

// The medium of a cell and whether the word was one of Reelkeep's own (a code, a label
// of its windows or its page), which needs no note.
struct MediumReading {
    qint16 code;
    bool own;
};

// Every word a medium is known by, folded, with its medium and whether it is Reelkeep's
// own: its code, or a name its windows, its page or its CSV give the medium.
const QHash<QString, MediumReading>& mediumWords() {
    // Built once, on the first call. Order matters here: insert replaces an existing key, so a
    // name taken from kMedia overrides the same word from kMediumWords and marks it as the
    // program's own.
    static const QHash<QString, MediumReading> words = [] {
        QHash<QString, MediumReading> table;
        for (const MediumWord& w : kMediumWords) {
            table.insert(QLatin1String(w.word), {w.code, false});
        }
        // Names of its own that earlier exports and other windows used.
        for (const char* own : {"vhs-copy", "vhsc", "other cd", "others", "tv recording"}) {
            // Each of these words is already in kMediumWords, so operator[] only sets the flag on
            // the existing entry.
            table[QLatin1String(own)].own = true;
        }
        for (const Medium& m : kMedia) {
            for (const char* name : {m.spokenName, m.optionCaption, m.pageHeading}) {
                // Folded like the cells in readMedium, so "Video CD" and "video cd" find the same
                // entry.
                table.insert(folded(QString::fromLatin1(name)), {m.code, true});
            }
            // The code's own digits count as one of the program's own words, so a file written by
            // csvImage reads back without notes.
            table.insert(QString::number(m.code), {m.code, true});
        }
        return table;
    }();
    return words;
}

MediumReading readMedium(const QString& text) {
    // Any word not in the table gives kFormatOther with own set to false, so the medium is noted.
    // " DVD " folds to "dvd" and is found.
    return mediumWords().value(folded(text), MediumReading{kFormatOther, false});
}

// A value named in a note: a header or a word of the file, cut short should the file hold
// a text of megabytes there.
QString quoted(QStringView value) {
    // Long values keep their first 60 UTF-16 units and end with an ellipsis (U+2026) inside the
    // quotes.
    constexpr qsizetype kLongest = 60;
    if (value.size() > kLongest) {
        return QLatin1Char('\'') + value.first(kLongest) + QChar(0x2026) + QLatin1Char('\'');
    }
    return QLatin1Char('\'') + value + QLatin1Char('\'');
}

// ---------------------------------------------------------------------------------------
// Notes, one per cause with every line it touched.

// Past this many causes a file is hostile or broken beyond telling each apart.
constexpr int kMaxNotes = 200;
// A list of lines shows this many runs, then counts the rest.
constexpr int kShownRuns = 12;

class Notes {
public:
    // Writes into a list owned by the caller (a Plan's changes or problems), so that list must
    // outlive this object.
    explicit Notes(QList<Note>& list) : list_(list) {}
    // The same text is kept as one note, and each call adds its line to it. A line of 0 or less
    // adds the text with no line.
    void add(const QString& text, int line) {
        auto it = index_.constFind(text);
        if (it == index_.constEnd()) {
            if (list_.size() >= kMaxNotes) {
                add(Text::tr("further values of other kinds"), line);
                return;
            }
            it = index_.insert(text, static_cast<int>(list_.size()));
            list_.append(Note{text, {}});
        }
        QList<int>& lines = list_[*it].lines;
        // Rows come in rising line order, so comparing with the last line alone keeps one entry
        // per row, even when a row reports one cause twice.
        if (line > 0 && (lines.isEmpty() || lines.last() != line)) {
            lines.append(line);
        }
    }

private:
    QList<Note>& list_;
    QHash<QString, int> index_;
};

// A row the reader found a fault in (a quote never closed, say).
QString faultNote(const QString& fault) {
    return Text::tr("%1; the row is read as it stands").arg(fault);
}

// ---------------------------------------------------------------------------------------
// Values.

bool isPlainNumber(QStringView text) {
    // Accepts an optional sign, ASCII digits, and optionally one point or comma followed by at
    // least one digit, with nothing else. "+7", "3.5" and "1,5" pass; ".5", "5.", "1e3" and
    // non-ASCII digits fail.
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        ++i;
    }
    const qsizetype digitsFrom = i;
    while (i < n && text[i].isDigit() && text[i].unicode() < 0x80) {
        ++i;
    }
    if (i == digitsFrom) {
        return false;
    }
    if (i < n && (text[i] == u'.' || text[i] == u',')) {
        ++i;
        const qsizetype fractionFrom = i;
        while (i < n && text[i].isDigit() && text[i].unicode() < 0x80) {
            ++i;
        }
        if (i == fractionFrom) {
            return false;
        }
    }
    return i == n;
}

// A number as people write it: blanks around it, a decimal point or comma.
std::optional<double> numberOf(const QString& text) {
    QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 32 || !isPlainNumber(t)) {
        return std::nullopt;
    }
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = t.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// Stars as sites draw them: "★★★½".
std::optional<double> starsOf(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 12) {
        return std::nullopt;
    }
    double value = 0;
    // "★" and "*" count as one star, "½" as a half and "☆" as nothing; any other character means
    // the text is not stars. "★★★½" gives 3.5 and "★★☆☆☆" gives 2.
    for (const QChar c : t) {
        if (c == QChar(0x2605) || c == u'*') {
            value += 1;
        } else if (c == QChar(0x00BD)) {
            value += 0.5;
        } else if (c != QChar(0x2606)) {
            return std::nullopt;
        }
    }
    return value;
}

// The year in a date: the first run of exactly four digits from 1000 to 2999.
std::optional<qint16> yearInDate(QStringView text) {
    // Only the first 64 units are searched. In "12/05/1999" the two-digit runs are skipped and
    // 1999 is found; a five-digit run such as "20031" is skipped whole.
    const qsizetype n = std::min<qsizetype>(text.size(), 64);
    qsizetype i = 0;
    while (i < n) {
        if (!(text[i] >= u'0' && text[i] <= u'9')) {
            ++i;
            continue;
        }
        const qsizetype from = i;
        while (i < n && text[i] >= u'0' && text[i] <= u'9') {
            ++i;
        }
        if (i - from == 4 && (text[from] == u'1' || text[from] == u'2')) {
            return static_cast<qint16>(text.sliced(from, 4).toInt());
        }
    }
    return std::nullopt;
}

// A genre list ("Action, Drama, Sci-Fi") becomes one genre text, its items joined by a
// slash, as many whole items as fit into this length.
constexpr qsizetype kGenreListLength = 40;

QString ratingText(double stars) {
    // Three significant digits drop a trailing zero: 4.0 gives "4" and 3.5 gives "3.5".
    return QString::number(stars, 'g', 3);
}

}  // namespace

// ---------------------------------------------------------------------------------------

QString mediumLabel(int code) {
    // Shows a code's option caption translated in the "Medium" context; any other code is shown as
    // its digits.
    return isFormatCode(code) ? QCoreApplication::translate("Medium", mediumOf(code).optionCaption)
                              : QString::number(code);
}

QString fieldLabel(Field field) {
    switch (field) {
        case Field::Ignored:
            return Text::tr("(ignored)");
        case Field::Number:
            return Text::tr("No.");
        case Field::Medium:
            return Text::tr("Medium");
        case Field::Name:
            return Text::tr("Name");
        case Field::Year:
            return Text::tr("Year");
        case Field::Region:
            return Text::tr("Region");
        case Field::Genre:
            return Text::tr("Genre");
        case Field::Rating:
            return Text::tr("Rating");
        case Field::Comment:
            return Text::tr("Comment");
    }
    // Reached only for a value outside the enum's listed fields.
    return QString();
}

bool needsFormulaGuard(QStringView text) {
    // Leading apostrophes are skipped, so a text that already starts with a guard gets another
    // one. On export "'=x" becomes "''=x", and the import strips one apostrophe to give "'=x"
    // back.
    while (!text.isEmpty() && text.front() == u'\'') {
        text = text.sliced(1);
    }
    // A sign or an equals sign alone is no formula.
    if (text.size() < 2) {
        return false;
    }
    const QChar c = text.front();
    if (c != u'=' && c != u'+' && c != u'-' && c != u'@' && c != u'\t' && c != u'\r') {
        return false;
    }
    // A signed plain number needs no guard: "-5" and "+3.5" stay as they are, while "-1,5", "=A1"
    // and "@x" get one.
    return !((c == u'-' || c == u'+') && isPlainNumber(text) && !text.contains(u','));
}

QString withoutFormulaGuard(const QString& cell) {
    // Strips exactly one apostrophe, and only where the rest would need a guard: "'=SUM(A1)" gives
    // "=SUM(A1)", while "'hello" stays as it is.
    if (cell.startsWith(QLatin1Char('\'')) && needsFormulaGuard(QStringView(cell).sliced(1))) {
        return cell.mid(1);
    }
    return cell;
}

// ---------------------------------------------------------------------------------------
// Reading.

namespace {

QString decode(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // With a byte order mark the text is taken as UTF-8 without those three bytes.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        return utf8(bytes.sliced(3));
    }
    QString text = utf8(bytes);
    // Without a byte order mark, any invalid UTF-8 sequence makes the whole file decode through
    // fromCp1252 instead.
    return utf8.hasError() ? fromCp1252(bytes) : text;
}

QString tooLarge() {
    return Text::tr("the file is larger than %1 MiB; nothing is imported")
        .arg(MovieCsv::kMaxFileBytes / (1024 * 1024));
}

// Keeps the rows up to the bound and counts the rest; a file of far more rows than any
// collection has is given up at once.
std::function<bool(Csv::Record&)> keeper(Sheet& sheet) {
    // Captures the sheet by reference, so the callback must not outlive the read it is passed to.
    // The header row counts among the kept rows. Returning false stops the reader once more than
    // kMaxRowsRead rows have been seen in all.
    return [&sheet](Csv::Record& record) {
        if (sheet.rows.size() < kMaxRows) {
            sheet.rows.append(std::move(record));
        } else if (++sheet.rowsNotKept > kMaxRowsRead - kMaxRows) {
            sheet.error = Text::tr(
                              "the file has more than %1 rows, and a collection holds %2 "
                              "movies at most; nothing is imported")
                              .arg(kMaxRowsRead)
                              .arg(MovieTable::kCapacity);
            return false;
        }
        return true;
    };
}

}  // namespace

Sheet readCsv(QByteArrayView bytes) {
    Sheet sheet;
    if (bytes.size() > MovieCsv::kMaxFileBytes) {
        sheet.error = tooLarge();
        return sheet;
    }
    const QString text = decode(bytes);
    // The separator is detected from the decoded text before any record is read.
    Csv::readRecords(text, Csv::detectSeparator(text), keeper(sheet));
    if (!sheet.error.isEmpty()) {
        // Clearing the rows on an error means the later steps see only the error text.
        sheet.rows.clear();
    }
    return sheet;
}

Sheet readSpreadsheet(QByteArrayView bytes) {
    Sheet sheet;
    if (bytes.size() > MovieCsv::kMaxFileBytes) {
        sheet.error = tooLarge();
        return sheet;
    }
    const QString error = SheetFile::readRows(bytes, keeper(sheet));
    // An error from the spreadsheet reader replaces any error the keeper set.
    if (!error.isEmpty()) {
        sheet.error = error;
    }
    if (!sheet.error.isEmpty()) {
        sheet.rows.clear();
    }
    return sheet;
}

// ---------------------------------------------------------------------------------------
// The column finder.

namespace {

// The cells of one column, from the rows under the header.
template <typename F>
void forEachCell(const Sheet& sheet, int column, F&& f) {
    // Row 0 is the header. Rows too short to have this column are skipped, not passed as empty
    // cells.
    for (qsizetype r = 1; r < sheet.rows.size(); ++r) {
        const QStringList& fields = sheet.rows[r].fields;
        if (column < fields.size()) {
            f(fields[column], sheet.rows[r].line);
        }
    }
}

// Blank cells are ignored; the rest must all be numbers from 0 to 10. For example, "3.5", " " and
// "8" give true, any word gives false, and an all-blank column gives false.
bool holdsRatings(const Sheet& sheet, int column) {
    bool any = false;
    bool all = true;
    forEachCell(sheet, column, [&](const QString& cell, int) {
        if (cell.trimmed().isEmpty()) {
            return;
        }
        any = true;
        const std::optional<double> v = numberOf(cell);
        all = all && v && *v >= 0 && *v <= 10;
    });
    return any && all;
}

// Whether the numbered rows are mostly the collection's movies of those numbers.
bool numbersMatch(const Sheet& sheet, int numberColumn, int nameColumn,
                  const MovieTable& collection) {
    // Without a name column there is nothing to compare with the collection's names.
    if (nameColumn < 0) {
        return false;
    }
    int numbered = 0;
    int same = 0;
    for (qsizetype r = 1; r < sheet.rows.size(); ++r) {
        const QStringList& fields = sheet.rows[r].fields;
        if (numberColumn >= fields.size() || nameColumn >= fields.size()) {
            continue;
        }
        bool ok = false;
        const int number = fields[numberColumn].trimmed().toInt(&ok);
        // Only numbers that name an existing movie count; other rows neither help nor hurt the
        // match.
        if (!ok || number < 1 || number > collection.MovieCount) {
            continue;
        }
        ++numbered;
        if (folded(fields[nameColumn]) ==
            folded(collection.MovieName[static_cast<std::size_t>(number)])) {
            ++same;
        }
    }
    // At least half must match: 2 of 3 numbered rows gives 4 >= 3 and passes, while 1 of 3 fails.
    return numbered > 0 && 2 * same >= numbered;
}

}  // namespace

// Each recognised header proposes a field with a rank, and each field goes to its best column. A
// "No." column is kept only when the file's numbers match this collection's names.
Choices guessChoices(const Sheet& sheet, const MovieTable* collection) {
    Choices choices;
    if (sheet.rows.isEmpty()) {
        return choices;
    }
    const QStringList& header = sheet.rows.first().fields;
    std::array<int, kFieldCount> bestRank;
    bestRank.fill(std::numeric_limits<int>::max());
    std::array<int, kFieldCount> bestColumn;
    bestColumn.fill(-1);
    for (qsizetype c = 0; c < header.size(); ++c) {
        const QString key = folded(header[c]);
        std::optional<HeaderName> name = headerName(key);
        // "note" is not in kHeaderNames; its values decide the field. Rank 1 lets a clearer rating
        // or comment column win over it.
        if (!name && key == kNote) {
            name = HeaderName{
                "note", holdsRatings(sheet, static_cast<int>(c)) ? Field::Rating : Field::Comment,
                1};
        }
        if (!name) {
            continue;
        }
        const auto f = static_cast<std::size_t>(name->field);
        // The comparison is strict, so among columns of equal rank the leftmost one keeps the
        // field.
        if (name->rank < bestRank[f]) {
            bestRank[f] = name->rank;
            bestColumn[f] = static_cast<int>(c);
        }
    }
    // One choice per header column; cells beyond the header's width have no entry.
    choices.columns.fill(Field::Ignored, header.size());
    for (int f = 0; f < kFieldCount; ++f) {
        if (bestColumn[static_cast<std::size_t>(f)] >= 0) {
            choices.columns[bestColumn[static_cast<std::size_t>(f)]] = static_cast<Field>(f);
        }
    }
    // A No. column counts as the collection's numbers only when the file is the collection.
    const int numberColumn = bestColumn[static_cast<std::size_t>(Field::Number)];
    // With no collection given, the No. column is always ignored, so such a plan never updates
    // movies.
    if (numberColumn >= 0 &&
        (collection == nullptr ||
         !numbersMatch(sheet, numberColumn, bestColumn[static_cast<std::size_t>(Field::Name)],
                       *collection))) {
        choices.columns[numberColumn] = Field::Ignored;
    }
    return choices;
}

// ---------------------------------------------------------------------------------------
// Notes shown.

QString Note::linesText() const {
    if (lines.isEmpty()) {
        return QString();
    }
    QStringList runs;
    qsizetype i = 0;
    int shown = 0;
    while (i < lines.size() && runs.size() < kShownRuns) {
        qsizetype j = i;
        while (j + 1 < lines.size() && lines[j + 1] == lines[j] + 1) {
            ++j;
        }
        runs.append(j == i
                        ? QString::number(lines[i])
                        : QString::number(lines[i]) + QLatin1Char('-') + QString::number(lines[j]));
        shown += static_cast<int>(j - i + 1);
        i = j + 1;
    }
    // Singular and plural depend on the count of lines, not of runs; byMovie says "movie" where a
    // catalogue has no file lines.
    const QString places = byMovie
                               ? (lines.size() == 1 ? Text::tr("movie %1") : Text::tr("movies %1"))
                               : (lines.size() == 1 ? Text::tr("line %1") : Text::tr("lines %1"));
    QString result = places.arg(runs.join(QStringLiteral(", ")));
    if (i < lines.size()) {
        result += Text::tr(" and %1 more").arg(lines.size() - shown);
    }
    return result;
}

QString moviesText(int count) {
    return count == 1 ? Text::tr("1 movie") : Text::tr("%1 movies").arg(count);
}

QString Note::shown() const {
    // A note without lines is its text alone, with no colon.
    return lines.isEmpty() ? text : text + QStringLiteral(": ") + linesText();
}

namespace {

// A medium as its picture names it (and a CSV file, in English), a code of none of the
// eight as its number.
QString spokenMedium(int code) {
    // Uses spokenName, the word csvImage writes, translated in the "Medium" context.
    return isFormatCode(code) ? QCoreApplication::translate("Medium", mediumOf(code).spokenName)
                              : QString::number(code);
}

QString shownValue(const QString& value, const QString& placeholder) {
    // An empty value and a placeholder both show as "(none)".
    return value.isEmpty() || value == placeholder ? Text::tr("(none)") : value;
}

}  // namespace

// Each field that differs becomes "Label: old -> new", and the parts are joined by "; ", e.g.
// "Year: 1999 -> 2001; Rating: (none) -> 4". Texts are compared exactly, so a change of case alone
// is shown.
QString MovieUpdate::differences() const {
    QStringList parts;
    const auto differ = [&parts](Field field, const QString& a, const QString& b,
                                 const QString& placeholder) {
        if (a != b) {
            parts.append(fieldLabel(field) + QStringLiteral(": ") + shownValue(a, placeholder) +
                         QStringLiteral(" -> ") + shownValue(b, placeholder));
        }
    };
    differ(Field::Medium, spokenMedium(before.format), spokenMedium(after.format), QString());
    differ(Field::Name, before.name, after.name, QString());
    // Years are compared as number texts, with kNoYear as the text shown as "(none)".
    differ(Field::Year, QString::number(before.year), QString::number(after.year),
           ValueRules::kNoYear);
    differ(Field::Region, before.region, after.region, ValueRules::kNoRegion);
    differ(Field::Genre, before.genre, after.genre, ValueRules::kNoGenre);
    differ(Field::Rating, before.rating, after.rating, ValueRules::kNoRating);
    differ(Field::Comment, before.comment, after.comment, QString());
    return parts.join(QStringLiteral("; "));
}

// ---------------------------------------------------------------------------------------
// The plan.

namespace {

// Reads the rows of one sheet into movies under one set of choices.
class PlanMaker {
public:
    // Maps each field to the first column chosen for it, so a field given to two columns reads
    // from the leftmost. Both Notes write into the plan's lists, and the scale of the ratings is
    // decided once for the whole sheet.
    PlanMaker(const Sheet& sheet, const Choices& choices, Plan& plan)
        : sheet_(sheet), choices_(choices), changes_(plan.changes), problems_(plan.problems) {
        column_.fill(-1);
        for (qsizetype c = 0; c < choices.columns.size(); ++c) {
            const auto f = static_cast<std::size_t>(choices.columns[c]);
            if (choices.columns[c] != Field::Ignored && column_[f] < 0) {
                column_[f] = static_cast<int>(c);
            }
        }
        // A default medium outside the known formats falls back to ValueRules::kDefaultFormat.
        defaultMedium_ = isFormatCode(choices.defaultMedium) ? choices.defaultMedium
                                                             : ValueRules::kDefaultFormat;
        tenPointRatings_ = ratingsOnTen();
    }

    bool has(Field f) const { return column_[static_cast<std::size_t>(f)] >= 0; }
    int columnOf(Field f) const { return column_[static_cast<std::size_t>(f)]; }

    // Reports the non-blank header columns that no field reads, all on the header's line. Foreign
    // "No." columns are passed over in silence, and averages get a note of their own. A catalogue
    // (byMovie) names only columns that hold a value, with their movie count.
    void noteColumns() {
        const QStringList& header = sheet_.rows.first().fields;
        QStringList unknown;
        QStringList averages;
        for (qsizetype c = 0; c < header.size(); ++c) {
            const Field f = c < choices_.columns.size() ? choices_.columns[c] : Field::Ignored;
            if (f != Field::Ignored || header[c].trimmed().isEmpty()) {
                continue;
            }
            // The numbers of another collection are not imported: a movie added gets the
            // next one. That needs no word.
            const std::optional<HeaderName> known = headerName(folded(header[c]));
            if (known && known->field == Field::Number) {
                continue;
            }
            if (!sheet_.byMovie) {
                (isAverageRating(folded(header[c])) ? averages : unknown).append(quoted(header[c]));
                continue;
            }
            // A catalogue's column says how many movies have a value there; an empty one
            // leaves nothing behind.
            int filled = 0;
            forEachCell(sheet_, static_cast<int>(c), [&filled](const QString& value, int) {
                filled += value.trimmed().isEmpty() ? 0 : 1;
            });
            if (filled > 0) {
                unknown.append(quoted(header[c]) + QStringLiteral(" (") + moviesText(filled) +
                               QLatin1Char(')'));
            }
        }
        const int line = sheet_.rows.first().line;
        if (!averages.isEmpty()) {
            problems_.add(Text::tr("%1 is a site's average, not your rating; left out")
                              .arg(averages.join(QStringLiteral(", "))),
                          line);
        }
        if (!unknown.isEmpty()) {
            problems_.add(Text::tr("columns no field takes, left out: %1")
                              .arg(unknown.join(QStringLiteral(", "))),
                          line);
        }
    }

    // The movie of one row, or nothing when the row cannot be one.
    std::optional<MovieCsv::ImportedMovie> movieOf(const Csv::Record& record) {
        // A reader fault is noted but the row is still read; only an empty name drops the row. The
        // converters then run in a fixed order, and each adds its own notes.
        const int line = record.line;
        if (!record.fault.isEmpty()) {
            problems_.add(faultNote(record.fault), line);
        }
        // Cells past the header's columns have no choice, so cell() never reads them.
        if (record.fields.size() > choices_.columns.size()) {
            problems_.add(
                Text::tr("more values than the header has columns; the rest are left out"), line);
        }
        const QString name = cell(record, Field::Name);
        if (name.isEmpty()) {
            problems_.add(Text::tr("the name is empty; the row is left out"), line);
            return std::nullopt;
        }
        MovieCsv::ImportedMovie m;
        m.line = line;
        m.name = name;
        m.comment = cell(record, Field::Comment);
        m.year = year(cell(record, Field::Year), line);
        m.region = listFree(cell(record, Field::Region), ValueRules::kNoRegion,
                            QT_TRANSLATE_NOOP("MovieImport", "commas in regions become '_'"), line);
        m.rating = rating(cell(record, Field::Rating), line);
        m.genre = genre(cell(record, Field::Genre), line);
        m.format = medium(cell(record, Field::Medium), line);
        return m;
    }

    // A missing column or a short row gives an empty text. Otherwise one formula guard is taken
    // off the cell.
    QString cell(const Csv::Record& record, Field f) const {
        const int c = columnOf(f);
        if (c < 0 || c >= record.fields.size()) {
            return QString();
        }
        return withoutFormulaGuard(record.fields[c]);
    }

private:
    // A "your rating" header, or any value above 5 and up to 10 in the column, puts the whole
    // column on a scale of ten. For example, with 3, 4 and 8, the 8 becomes 4 stars and the 3
    // becomes 1.5.
    bool ratingsOnTen() const {
        const int c = columnOf(Field::Rating);
        if (c < 0) {
            return false;
        }
        if (folded(sheet_.rows.first().fields.value(c)) == kYourRating) {
            return true;
        }
        bool above = false;
        forEachCell(sheet_, c, [&above](const QString& value, int) {
            const std::optional<double> v = numberOf(value);
            above = above || (v && *v > 5 && *v <= 10);
        });
        return above;
    }

    // A blank cell gets the no-year number without a note. When convertYear throws, a year inside
    // a date is taken with a change note, e.g. "2003-05-14" gives 2003. Only when no year is found
    // does the error's number pick the problem text.
    qint16 year(const QString& text, int line) {
        if (text.trimmed().isEmpty()) {
            return ValueRules::kNoYearNumber;
        }
        try {
            return ValueRules::convertYear(text);
        } catch (const RuntimeError& e) {
            if (const std::optional<qint16> y = yearInDate(text)) {
                changes_.add(Text::tr("years taken from dates"), line);
                return *y;
            }
            problems_.add(e.number() == kErrOverflow
                              ? Text::tr("the year is out of range; the movie gets no year")
                              : Text::tr("the year is not a number; the movie gets no year"),
                          line);
            return ValueRules::kNoYearNumber;
        }
    }

    // A region holds no comma, as the dialogs' comma filter makes sure; `note`, marked for
    // translation, tells of each one replaced.
    QString listFree(const QString& value, const QString& placeholder, const char* note, int line) {
        // An empty value becomes the placeholder. Commas become underscores, so "2,4" gives "2_4".
        // The note was marked with QT_TRANSLATE_NOOP in the same context, so Text::tr finds its
        // translation here.
        if (value.isEmpty()) {
            return placeholder;
        }
        if (!value.contains(QLatin1Char(','))) {
            return value;
        }
        changes_.add(Text::tr(note), line);
        QString filtered = value;
        filtered.replace(QLatin1Char(','), QLatin1Char('_'));
        return filtered;
    }

    // A list of genres ("Action, Drama" or "Action|Drama") becomes one genre text.
    QString genre(const QString& value, int line) {
        // A value with no ',' or '|' is kept whole at any length. Otherwise pipes count as commas,
        // items are trimmed and empty ones skipped. "Action, Drama, Sci-Fi" gives
        // "Action/Drama/Sci-Fi".
        if (value.isEmpty()) {
            return ValueRules::kNoGenre;
        }
        if (!value.contains(QLatin1Char(',')) && !value.contains(QLatin1Char('|'))) {
            return value;
        }
        QString joined;
        bool cut = false;
        const QStringList items =
            QString(value).replace(QLatin1Char('|'), QLatin1Char(',')).split(QLatin1Char(','));
        for (const QString& raw : items) {
            const QString item = raw.trimmed();
            if (item.isEmpty()) {
                continue;
            }
            // An item is kept only if the joined text, with its slash, stays within 40 characters;
            // the first item is always kept, however long.
            const qsizetype length = joined.size() + (joined.isEmpty() ? 0 : 1) + item.size();
            if (!joined.isEmpty() && length > kGenreListLength) {
                cut = true;
                break;
            }
            if (!joined.isEmpty()) {
                joined += QLatin1Char('/');
            }
            joined += item;
        }
        // Only separators and blanks, such as ", ,", leave no genre.
        if (joined.isEmpty()) {
            return ValueRules::kNoGenre;
        }
        changes_.add(Text::tr("lists of genres joined with '/'"), line);
        if (cut) {
            changes_.add(Text::tr("genre lists cut to %1 characters, whole genres kept")
                             .arg(kGenreListLength),
                         line);
        }
        return joined;
    }

    // A text from ratingTexts passes unchanged on the five scale. Otherwise a number or stars is
    // read and checked against 0 to 5 or 0 to 10, and 0 means no rating. A ten-point value is
    // rounded and halved (8.6 gives 9, then 4.5); a five-point value is rounded to the half (3.3
    // gives 3.5).
    QString rating(const QString& text, int line) {
        const QString t = text.trimmed();
        if (t.isEmpty() || t == ValueRules::kNoRating) {
            return ValueRules::kNoRating;
        }
        // Built on the first call and shared by every sheet afterwards.
        static const QStringList kRatings = ValueRules::ratingTexts();
        if (kRatings.contains(t) && !tenPointRatings_) {
            return t;
        }
        std::optional<double> value = numberOf(t);
        if (!value) {
            value = starsOf(t);
        }
        if (!value || *value < 0 || *value > (tenPointRatings_ ? 10 : 5)) {
            problems_.add(Text::tr("the rating is not on a scale of 0.5 to 5 or 1 to 10; the "
                                   "movie gets no rating"),
                          line);
            return ValueRules::kNoRating;
        }
        if (*value == 0) {
            return ValueRules::kNoRating;
        }
        double stars = tenPointRatings_ ? std::round(*value) / 2 : std::round(*value * 2) / 2;
        if (tenPointRatings_) {
            changes_.add(Text::tr("ratings on a scale of 1 to 10 halved"), line);
        } else if (stars != *value) {
            changes_.add(Text::tr("ratings rounded to the nearest half step"), line);
        }
        // A rating below 1 is raised to 1. On the ten scale, 1 halves to 0.5 and becomes 1; there
        // the halving note already explains it.
        if (stars < 1) {
            // Half a star is no rating of the ten; the lowest is one. On a scale of ten
            // the halving says it.
            stars = 1;
            if (!tenPointRatings_) {
                changes_.add(Text::tr("ratings below 1 become 1, the lowest"), line);
            }
        }
        return ratingText(stars);
    }

    // A blank cell gets the default medium with a note. Any other word goes through readMedium,
    // and every word not of the program's own is noted; "mkv", for example, reads as the DivX
    // medium with a note.
    qint16 medium(const QString& text, int line) {
        if (text.trimmed().isEmpty()) {
            changes_.add(
                Text::tr("no medium given; the movies get %1").arg(mediumLabel(defaultMedium_)),
                line);
            return defaultMedium_;
        }
        const MediumReading reading = readMedium(text);
        if (!reading.own) {
            changes_.add(
                Text::tr("%1 read as %2").arg(quoted(text.trimmed()), mediumLabel(reading.code)),
                line);
        }
        return reading.code;
    }

    // References to the caller's sheet and choices, which must outlive the maker; in makePlan they
    // do.
    const Sheet& sheet_;
    const Choices& choices_;
    Notes changes_;
    Notes problems_;
    // For each field, its column or -1; filled in the constructor.
    std::array<int, kFieldCount> column_;
    qint16 defaultMedium_ = ValueRules::kDefaultFormat;
    bool tenPointRatings_ = false;
};

// Copies slot i into the import form, with line left at 0, so before and after can be compared
// field by field.
MovieCsv::ImportedMovie importedOf(const MovieTable& t, int i) {
    const auto s = static_cast<std::size_t>(i);
    MovieCsv::ImportedMovie m;
    m.name = t.MovieName[s];
    m.year = t.MovieYear[s];
    m.format = t.MovieFormat[s];
    m.region = t.MovieRegion[s];
    m.rating = t.MovieRating[s];
    m.comment = t.MovieComment[s];
    m.genre = t.MovieGenre[s];
    return m;
}

// Line is not compared, so an update whose values equal the collection's is dropped.
bool sameValues(const MovieCsv::ImportedMovie& a, const MovieCsv::ImportedMovie& b) {
    return a.name == b.name && a.year == b.year && a.format == b.format && a.region == b.region &&
           a.rating == b.rating && a.comment == b.comment && a.genre == b.genre;
}

// What identifies a movie across files: its name without case and accents, and its year.
QString movieKey(const QString& name, qint16 year) {
    // The newline keeps name and year apart, and folding lets "ALIEN" match "Alien": both give
    // "alien\n1979" for 1979.
    return folded(name) + QLatin1Char('\n') + QString::number(year);
}

// The row's movie over the collection's: a field the file has no column for keeps the
// collection's value.
MovieCsv::ImportedMovie updated(const MovieCsv::ImportedMovie& before,
                                const MovieCsv::ImportedMovie& row, const PlanMaker& maker) {
    // The name always comes from the row, since a plan needs a name column; the other fields do so
    // only when the file has their column.
    MovieCsv::ImportedMovie after = row;
    if (!maker.has(Field::Medium)) {
        after.format = before.format;
    }
    if (!maker.has(Field::Year)) {
        after.year = before.year;
    }
    if (!maker.has(Field::Region)) {
        after.region = before.region;
    }
    if (!maker.has(Field::Genre)) {
        after.genre = before.genre;
    }
    if (!maker.has(Field::Rating)) {
        after.rating = before.rating;
    }
    if (!maker.has(Field::Comment)) {
        after.comment = before.comment;
    }
    return after;
}

}  // namespace

// Stops with an unusable plan on a read error, an empty sheet or no name column. Otherwise each
// data row becomes an update of a numbered movie or a new movie. Afterwards it adds the sheet's
// own notes, the numbers the file skipped and, for each new movie, the collection's movie with the
// same key.
Plan makePlan(const Sheet& sheet, const Choices& choices, const MovieTable& collection) {
    Plan plan;
    Notes problems(plan.problems);
    if (!sheet.error.isEmpty()) {
        plan.usable = false;
        problems.add(sheet.error, 0);
        return plan;
    }
    if (sheet.rows.isEmpty()) {
        plan.usable = false;
        problems.add(Text::tr("the file is empty; nothing is imported"), 0);
        return plan;
    }
    // The maker is built before the name check because its column map is what the check reads.
    PlanMaker maker(sheet, choices, plan);
    if (!maker.has(Field::Name)) {
        plan.usable = false;
        problems.add(Text::tr("no column is called Name or Title; nothing is imported"),
                     sheet.rows.first().line);
        return plan;
    }
    maker.noteColumns();
    if (!sheet.rows.first().fault.isEmpty()) {
        problems.add(faultNote(sheet.rows.first().fault), sheet.rows.first().line);
    }
    // Update mode depends only on whether a column was chosen as the number.
    plan.update = maker.has(Field::Number);
    // Marks each number already used, indexed 1 to MovieCount. A second row with the same number,
    // or a number outside that range, falls through and becomes a new movie.
    std::vector<bool> seen(static_cast<std::size_t>(collection.MovieCount) + 1, false);
    for (qsizetype r = 1; r < sheet.rows.size(); ++r) {
        const Csv::Record& record = sheet.rows[r];
        std::optional<MovieCsv::ImportedMovie> movie = maker.movieOf(record);
        if (!movie) {
            continue;
        }
        if (plan.update) {
            bool ok = false;
            const int number = maker.cell(record, Field::Number).trimmed().toInt(&ok);
            if (ok && number >= 1 && number <= collection.MovieCount &&
                !seen[static_cast<std::size_t>(number)]) {
                // The number is marked even when nothing changes, so an unchanged movie is not
                // counted as missing.
                seen[static_cast<std::size_t>(number)] = true;
                MovieUpdate u;
                u.number = number;
                u.line = record.line;
                u.before = importedOf(collection, number);
                u.after = updated(u.before, *movie, maker);
                if (!sameValues(u.before, u.after)) {
                    plan.updates.append(std::move(u));
                }
                continue;
            }
        }
        // New movies past the table's capacity are only counted.
        if (plan.movies.size() < MovieTable::kCapacity) {
            plan.movies.append(std::move(*movie));
        } else {
            ++plan.moviesNotKept;
        }
    }
    // Rows the keeper dropped while reading join the count of movies not kept.
    plan.moviesNotKept += sheet.rowsNotKept;
    // What the reader of another program's collection changed or left behind.
    for (const Note& note : sheet.notes) {
        (note.lines.isEmpty() ? plan.problems : plan.changes).append(note);
    }
    if (sheet.byMovie) {
        // In a catalogue the numbers are movies, so linesText says "movies" instead of "lines".
        for (QList<Note>* notes : {&plan.changes, &plan.problems}) {
            for (Note& note : *notes) {
                note.byMovie = true;
            }
        }
    }
    if (plan.update) {
        for (int i = 1; i <= collection.MovieCount; ++i) {
            if (!seen[static_cast<std::size_t>(i)]) {
                plan.missing.append(i);
            }
        }
    }
    // The movies the collection already has, by name and year.
    QHash<QString, int> known;
    known.reserve(collection.MovieCount);
    // Walking down from the highest number means that, among equal keys, the lowest number is
    // inserted last and wins.
    for (int i = collection.MovieCount; i >= 1; --i) {
        const auto s = static_cast<std::size_t>(i);
        known.insert(movieKey(collection.MovieName[s], collection.MovieYear[s]), i);
    }
    plan.duplicateOf.reserve(plan.movies.size());
    for (const MovieCsv::ImportedMovie& m : plan.movies) {
        // 0 means no match. Only the collection is searched; two equal rows in the file are not
        // marked as duplicates of each other.
        plan.duplicateOf.append(known.value(movieKey(m.name, m.year), 0));
    }
    return plan;
}

// Takes every new movie except those already in the collection.
Decision defaultDecision(const Plan& plan) {
    Decision decision;
    decision.take.reserve(plan.movies.size());
    for (const int duplicate : plan.duplicateOf) {
        decision.take.append(duplicate == 0);
    }
    return decision;
}

namespace {

int takenCount(const Plan& plan, const Decision& decision) {
    int taken = 0;
    for (qsizetype k = 0; k < plan.movies.size(); ++k) {
        // value() with false makes a take list shorter than the movies count as "not taken".
        taken += decision.take.value(k, false) ? 1 : 0;
    }
    return taken;
}

int removedCount(const Plan& plan, const Decision& decision) {
    return plan.update && decision.removeMissing ? static_cast<int>(plan.missing.size()) : 0;
}

// Only the known formats are counted; a movie with any other code changes no count.
void count(MovieTable& t, qint16 format, int by) {
    if (isFormatCode(format)) {
        t.FormatCount[static_cast<std::size_t>(format)] =
            static_cast<qint16>(t.FormatCount[static_cast<std::size_t>(format)] + by);
    }
}

}  // namespace

int addingCount(const MovieTable& table, const Plan& plan, const Decision& decision) {
    // Removals free slots before the additions. For example, with 2 slots free, 3 removals and 7
    // movies taken, room is 5 and 5 are added; a negative room gives 0.
    const int room = MovieTable::kCapacity - table.MovieCount + removedCount(plan, decision);
    return std::clamp(takenCount(plan, decision), 0, std::max(room, 0));
}

// Updates run first, while plan numbers still match slots. Removals then close the gaps, and
// additions come last so they can use the freed room. This order is required because removals
// shift the numbers.
bool apply(MovieTable& t, const Plan& plan, const Decision& decision) {
    bool changed = false;
    for (const MovieUpdate& u : plan.updates) {
        // Skips numbers a changed table no longer has.
        if (u.number < 1 || u.number > t.MovieCount) {
            continue;
        }
        // The old format's count goes down before the slot is overwritten, and the new one goes up
        // after, so FormatCount stays in step.
        count(t, t.MovieFormat[static_cast<std::size_t>(u.number)], -1);
        MovieCsv::putMovie(t, u.number, u.after);
        count(t, u.after.format, 1);
        changed = true;
    }
    if (removedCount(plan, decision) > 0) {
        std::vector<bool> gone(static_cast<std::size_t>(t.MovieCount) + 1, false);
        for (const int number : plan.missing) {
            if (number >= 1 && number <= t.MovieCount) {
                gone[static_cast<std::size_t>(number)] = true;
            }
        }
        int kept = 0;
        // Survivors move down to the next free slot in their order, and each removed movie takes
        // its format out of the count. Removing 2 from 1 to 4 moves 3 to 2 and 4 to 3.
        for (int i = 1; i <= t.MovieCount; ++i) {
            const auto s = static_cast<std::size_t>(i);
            if (gone[s]) {
                count(t, t.MovieFormat[s], -1);
                continue;
            }
            ++kept;
            if (kept != i) {
                t.copyRow(i, kept);
            }
        }
        // Clears the slots left behind past the new end.
        for (int i = kept + 1; i <= t.MovieCount; ++i) {
            t.clearSlot(i);
        }
        changed = changed || kept != t.MovieCount;
        t.MovieCount = static_cast<qint16>(kept);
    }
    QList<MovieCsv::ImportedMovie> taken;
    taken.reserve(takenCount(plan, decision));
    for (qsizetype k = 0; k < plan.movies.size(); ++k) {
        if (decision.take.value(k, false)) {
            taken.append(plan.movies[k]);
        }
    }
    // appendMovies is called first, so it always runs; it fits the movies against MovieCount after
    // the removals.
    changed = MovieCsv::appendMovies(t, taken) > 0 || changed;
    return changed;
}

}  // namespace MovieImport
