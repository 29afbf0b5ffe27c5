/*
 * Builds an import plan from a read sheet and the user's column choices, then applies a plan and a
 * decision to a movie table. PlanMaker maps each field to a file column and turns each row into an
 * ImportedMovie, normalising year, region, genre, rating and medium. Each adjustment is recorded
 * in a Notes object, which merges notes by their text. makePlan treats row 0 as the header. A
 * later row whose Number cell names a collection movie not yet claimed becomes an update; every
 * other row becomes a new movie, marked as a duplicate when its name and year match an existing
 * movie. apply runs updates, then removals, then appends, because updates use the collection's
 * numbers before removal shifts them.
 */
#include "exchange/import_rules.h"

#include "exchange/catalogue.h"
#include "exchange/movie_csv.h"
#include "model/medium.h"
#include "model/movie_table.h"
#include "model/value_rules.h"
#include "platform/runtime_error.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>

namespace MovieImport {

namespace {

// The texts of the import, in the user's language.
struct Text {
    // Gives Text a static tr in the context "MovieImport", the same context the QT_TRANSLATE_NOOP
    // text passed to listFree is marked under, so Text::tr can find its translation there.
    Q_DECLARE_TR_FUNCTIONS(MovieImport)
};

// Notes, one per cause with every line it touched.

// Past this many causes a file is hostile or broken beyond telling each apart.
constexpr int kMaxNotes = 200;
// A list of lines shows this many runs, then counts the rest.
constexpr int kShownRuns = 12;

// Wraps a note list owned by a Plan and folds repeated texts into one entry that collects line
// numbers. The text-to-position index lives in this object only, so merging holds for notes added
// through the same Notes.
class Notes {
public:
    explicit Notes(QList<Note>& list) : list_(list) {}
    void add(const QString& text, int line) {
        auto it = index_.constFind(text);
        if (it == index_.constEnd()) {
            // A new text arriving when the list already has kMaxNotes entries gets no entry of its
            // own.
            if (list_.size() >= kMaxNotes) {
                add(Text::tr("further values of other kinds"), line);
                return;
            }
            // Each text maps to its position in list_; entries are only ever appended, so stored
            // positions stay valid.
            it = index_.insert(text, static_cast<int>(list_.size()));
            list_.append(Note{text, {}});
        }
        QList<int>& lines = list_[*it].lines;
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

}  // namespace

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
        // shown counts the lines covered by the runs so far; with 13 separate lines, 12 runs show
        // 12 lines and the tail reads " and 1 more".
        shown += static_cast<int>(j - i + 1);
        i = j + 1;
    }
    // A catalogue's notes count movies rather than file lines; the singular form is used only when
    // exactly one number is stored.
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

// A note tied to no line is shown as its bare text.
QString Note::shown() const {
    return lines.isEmpty() ? text : text + QStringLiteral(": ") + linesText();
}

namespace {

// A medium as its picture names it (and a CSV file, in English), a code of none of the
// eight as its number.
QString spokenMedium(int code) {
    return isFormatCode(code) ? QCoreApplication::translate("Medium", mediumOf(code).spokenName)
                              : QString::number(code);
}

// Both an empty value and the field's placeholder mean "no value", so both are shown as "(none)".
QString shownValue(const QString& value, const QString& placeholder) {
    return value.isEmpty() || value == placeholder ? Text::tr("(none)") : value;
}

}  // namespace

// Produces one "Label: old -> new" part for each field whose before and after texts differ, joined
// with "; ". For example, a year changing from 1999 to 2001 gives "Year: 1999 -> 2001" under that
// field's label. Unchanged fields add nothing, so an empty result means no visible difference.
QString MovieUpdate::differences() const {
    QStringList parts;
    const auto differ = [&parts](Field field, const QString& a, const QString& b,
                                 const QString& placeholder) {
        if (a != b) {
            parts.append(fieldLabel(field) + QStringLiteral(": ") + shownValue(a, placeholder) +
                         QStringLiteral(" -> ") + shownValue(b, placeholder));
        }
    };
    // Media are compared by their spoken names, and a code outside the eight is compared by its
    // number.
    differ(Field::Medium, spokenMedium(before.format), spokenMedium(after.format), QString());
    differ(Field::Name, before.name, after.name, QString());
    // The year is compared as the text of its number; that text shows as "(none)" when it equals
    // kNoYear.
    differ(Field::Year, QString::number(before.year), QString::number(after.year),
           ValueRules::kNoYear);
    differ(Field::Region, before.region, after.region, ValueRules::kNoRegion);
    differ(Field::Genre, before.genre, after.genre, ValueRules::kNoGenre);
    differ(Field::Rating, before.rating, after.rating, ValueRules::kNoRating);
    differ(Field::Comment, before.comment, after.comment, QString());
    return parts.join(QStringLiteral("; "));
}

namespace {

// Reads the rows of one sheet into movies under one set of choices.
class PlanMaker {
public:
    // column_ maps each Field to a file column, with -1 meaning no column. Ignored columns are
    // never entered.
    PlanMaker(const Sheet& sheet, const Choices& choices, Plan& plan)
        : sheet_(sheet), choices_(choices), changes_(plan.changes), problems_(plan.problems) {
        column_.fill(-1);
        for (qsizetype c = 0; c < choices.columns.size(); ++c) {
            const auto f = static_cast<std::size_t>(choices.columns[c]);
            // When two columns are chosen for one field, the first column wins.
            if (choices.columns[c] != Field::Ignored && column_[f] < 0) {
                column_[f] = static_cast<int>(c);
            }
        }
        // A default medium outside the format codes falls back to kDefaultFormat.
        defaultMedium_ = isFormatCode(choices.defaultMedium) ? choices.defaultMedium
                                                             : ValueRules::kDefaultFormat;
        // ratingsOnTen reads column_, so it must run after the loop has filled it.
        tenPointRatings_ = ratingsOnTen();
    }

    bool has(Field f) const { return column_[static_cast<std::size_t>(f)] >= 0; }
    int columnOf(Field f) const { return column_[static_cast<std::size_t>(f)]; }

    // Requires a non-empty sheet, which makePlan checks first. Only columns chosen as Ignored with
    // a non-blank header are reported; a header past the end of the choices list counts as
    // Ignored.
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
            // In a plain file, average-rating headers get a note of their own, apart from the
            // other unknown headers.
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
                unknown.append(quoted(Catalogue::shownHeader(header[c])) + QStringLiteral(" (") +
                               moviesText(filled) + QLatin1Char(')'));
            }
        }
        // Both notes attach to the header row's line, so they show that single line.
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
        // A reader fault and surplus values are only noted; only an empty name drops the row.
        const int line = record.line;
        if (!record.fault.isEmpty()) {
            problems_.add(faultNote(record.fault), line);
        }
        // The choices list has one entry per header column, so a longer row has values no choice
        // covers.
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
        // Every converter below returns a placeholder or default on bad input and notes why, so a
        // row with a name always yields a movie.
        m.year = year(cell(record, Field::Year), line);
        m.region = listFree(cell(record, Field::Region), ValueRules::kNoRegion,
                            QT_TRANSLATE_NOOP("MovieImport", "commas in regions become '_'"), line);
        m.rating = rating(cell(record, Field::Rating), line);
        m.genre = genre(cell(record, Field::Genre), line);
        m.format = medium(cell(record, Field::Medium), line);
        return m;
    }

    // Returns an empty string when the field has no column or the row is shorter than that column.
    QString cell(const Csv::Record& record, Field f) const {
        const int c = columnOf(f);
        if (c < 0 || c >= record.fields.size()) {
            return QString();
        }
        return withoutFormulaGuard(record.fields[c]);
    }

private:
    // Decides the rating scale once for the whole sheet: either the header folds to kYourRating,
    // or any cell's number is above 5 and at most 10. Cells 4 and 7.5 make the sheet ten-point, so
    // the 4 later becomes 2 stars.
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

    // A blank year gives kNoYearNumber with no note. When convertYear throws, a year found inside
    // a date is used instead; otherwise the error number picks the out-of-range or not-a-number
    // note.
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
            const qsizetype length = joined.size() + (joined.isEmpty() ? 0 : 1) + item.size();
            // The first item is kept whatever its length. A later item is kept only if the joined
            // text stays within kGenreListLength; otherwise the list stops there.
            if (!joined.isEmpty() && length > kGenreListLength) {
                cut = true;
                break;
            }
            if (!joined.isEmpty()) {
                joined += QLatin1Char('/');
            }
            joined += item;
        }
        if (joined.isEmpty()) {
            return ValueRules::kNoGenre;
        }
        // This note is added even when one item remains, e.g. "Drama," becomes "Drama".
        changes_.add(Text::tr("lists of genres joined with '/'"), line);
        if (cut) {
            changes_.add(Text::tr("genre lists cut to %1 characters, whole genres kept")
                             .arg(kGenreListLength),
                         line);
        }
        return joined;
    }

    // A text already in the rating list passes unchanged, unless the sheet is ten-point. Otherwise
    // the text is read as a number or as stars, checked against 0..5 or 0..10, and 0 means no
    // rating. A ten-point value is rounded, then halved: 8.6 rounds to 9, which gives 4.5. A
    // five-point value is rounded to the half: 3.3 becomes 3.5.
    QString rating(const QString& text, int line) {
        const QString t = text.trimmed();
        if (t.isEmpty() || t == ValueRules::kNoRating) {
            return ValueRules::kNoRating;
        }
        // Being static, the rating texts are built once per program run.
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
        // stars is always a multiple of 0.5, which is what ratingText receives.
        double stars = tenPointRatings_ ? std::round(*value) / 2 : std::round(*value * 2) / 2;
        if (tenPointRatings_) {
            changes_.add(Text::tr("ratings on a scale of 1 to 10 halved"), line);
        } else if (stars != *value) {
            changes_.add(Text::tr("ratings rounded to the nearest half step"), line);
        }
        // For example, 0.2 on the five scale rounds to 0, then becomes 1; a 1 on the ten scale
        // halves to 0.5, then becomes 1.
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

    // A blank medium gets the default medium with a note naming it. Text that readMedium does not
    // mark as its own is noted together with the medium it was read as.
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

    // These references tie the maker's lifetime to the sheet, choices and plan given to it;
    // changes_ and problems_ write into the plan's lists.
    const Sheet& sheet_;
    const Choices& choices_;
    Notes changes_;
    Notes problems_;
    std::array<int, kFieldCount> column_;
    qint16 defaultMedium_ = ValueRules::kDefaultFormat;
    bool tenPointRatings_ = false;
};

// Copies the collection's row i, counted from 1 as makePlan's numbers are; line keeps its default.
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

// Compares every stored field except line, so an update that would change nothing visible is
// dropped.
bool sameValues(const MovieCsv::ImportedMovie& a, const MovieCsv::ImportedMovie& b) {
    return a.name == b.name && a.year == b.year && a.format == b.format && a.region == b.region &&
           a.rating == b.rating && a.comment == b.comment && a.genre == b.genre;
}

// What identifies a movie across files: its name without case and accents, and its year.
QString movieKey(const QString& name, qint16 year) {
    return folded(name) + QLatin1Char('\n') + QString::number(year);
}

// The row's movie over the collection's: a field the file has no column for keeps the
// collection's value.
MovieCsv::ImportedMovie updated(const MovieCsv::ImportedMovie& before,
                                const MovieCsv::ImportedMovie& row, const PlanMaker& maker) {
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

// Stops with usable false on a reader error, an empty sheet or no Name column. Otherwise every row
// after the header is read. An invalid, out-of-range or already claimed number turns the row into
// a new movie rather than an update.
Plan makePlan(const Sheet& sheet, const Choices& choices, const MovieTable& collection) {
    Plan plan;
    // This second Notes writes into plan.problems alongside the maker's own, with its own merging
    // index.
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
    PlanMaker maker(sheet, choices, plan);
    if (!maker.has(Field::Name)) {
        plan.usable = false;
        problems.add(Text::tr("no column is called Name or Title; nothing is imported"),
                     sheet.rows.first().line);
        return plan;
    }
    maker.noteColumns();
    // movieOf sees only rows from 1 on, so a fault in the header row is noted here.
    if (!sheet.rows.first().fault.isEmpty()) {
        problems.add(faultNote(sheet.rows.first().fault), sheet.rows.first().line);
    }
    plan.update = maker.has(Field::Number);
    // One extra slot lets each movie number index the vector directly, with slot 0 unused.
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
                seen[static_cast<std::size_t>(number)] = true;
                MovieUpdate u;
                u.number = number;
                u.line = record.line;
                u.before = importedOf(collection, number);
                u.after = updated(u.before, *movie, maker);
                // An unchanged row still marks its number as seen, so the movie is not counted as
                // missing.
                if (!sameValues(u.before, u.after)) {
                    plan.updates.append(std::move(u));
                }
                continue;
            }
        }
        // This caps only the plan's own list; addingCount later caps again against the room left
        // in the collection.
        if (plan.movies.size() < MovieTable::kCapacity) {
            plan.movies.append(std::move(*movie));
        } else {
            ++plan.moviesNotKept;
        }
    }
    plan.moviesNotKept += sheet.rowsNotKept;
    // What the reader of another program's collection changed or left behind.
    for (const Note& note : sheet.notes) {
        (note.lines.isEmpty() ? plan.problems : plan.changes).append(note);
    }
    // Every note of a catalogue then counts movies in linesText.
    if (sheet.byMovie) {
        for (QList<Note>* notes : {&plan.changes, &plan.problems}) {
            for (Note& note : *notes) {
                note.byMovie = true;
            }
        }
    }
    if (plan.update) {
        // Missing holds, in ascending order, every collection number that no row claimed.
        for (int i = 1; i <= collection.MovieCount; ++i) {
            if (!seen[static_cast<std::size_t>(i)]) {
                plan.missing.append(i);
            }
        }
    }
    // The movies the collection already has, by name and year.
    QHash<QString, int> known;
    known.reserve(collection.MovieCount);
    // Inserting from the highest number down lets the lowest number overwrite equal keys: movies 8
    // and 3 with one key leave 3.
    for (int i = collection.MovieCount; i >= 1; --i) {
        const auto s = static_cast<std::size_t>(i);
        known.insert(movieKey(collection.MovieName[s], collection.MovieYear[s]), i);
    }
    plan.duplicateOf.reserve(plan.movies.size());
    for (const MovieCsv::ImportedMovie& m : plan.movies) {
        // duplicateOf runs parallel to plan.movies, and 0 means no match.
        plan.duplicateOf.append(known.value(movieKey(m.name, m.year), 0));
    }
    return plan;
}

// Ticks exactly the movies with no duplicate in the collection; removeMissing keeps its default.
Decision defaultDecision(const Plan& plan) {
    Decision decision;
    decision.take.reserve(plan.movies.size());
    for (const int duplicate : plan.duplicateOf) {
        decision.take.append(duplicate == 0);
    }
    return decision;
}

namespace {

// An index past the end of take counts as not taken.
int takenCount(const Plan& plan, const Decision& decision) {
    int taken = 0;
    for (qsizetype k = 0; k < plan.movies.size(); ++k) {
        taken += decision.take.value(k, false) ? 1 : 0;
    }
    return taken;
}

// Removal counts only in update mode and only when the decision asks for it.
int removedCount(const Plan& plan, const Decision& decision) {
    return plan.update && decision.removeMissing ? static_cast<int>(plan.missing.size()) : 0;
}

// Shifts the per-format tally by `by`; codes outside the format set are not counted.
void count(MovieTable& t, qint16 format, int by) {
    if (isFormatCode(format)) {
        t.FormatCount[static_cast<std::size_t>(format)] =
            static_cast<qint16>(t.FormatCount[static_cast<std::size_t>(format)] + by);
    }
}

}  // namespace

// The room is the free slots plus the slots freed by removal. With 10 free, 3 removed and 20
// taken, 13 are added; a negative room gives 0.
int addingCount(const MovieTable& table, const Plan& plan, const Decision& decision) {
    const int room = MovieTable::kCapacity - table.MovieCount + removedCount(plan, decision);
    return std::clamp(takenCount(plan, decision), 0, std::max(room, 0));
}

// Updates go first because their numbers refer to the table before removal renumbers it; new
// movies are appended last. take is indexed like plan.movies.
bool apply(MovieTable& t, const Plan& plan, const Decision& decision) {
    bool changed = false;
    for (const MovieUpdate& u : plan.updates) {
        // Numbers outside the table's current count are skipped.
        if (u.number < 1 || u.number > t.MovieCount) {
            continue;
        }
        // The format tally moves from the old medium to the new one.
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
        // Kept rows slide down in order: with 5 movies and 2 and 4 missing, rows 1, 3 and 5 become
        // 1, 2 and 3, and slots 4 and 5 are cleared.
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
    // Counts as a change only if appendMovies reports more than zero movies appended.
    changed = MovieCsv::appendMovies(t, taken) > 0 || changed;
    return changed;
}

}  // namespace MovieImport
