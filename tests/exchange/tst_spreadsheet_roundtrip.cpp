// The spreadsheet files through a real spreadsheet program and back: the collection's .xlsx
// opened and saved again by LibreOffice Calc as .ods and as .xlsx, and the CSV export
// opened by it, plainly and the careful way, and saved as .xlsx and as CSV; each read back
// by our reader row by row, and imported into an empty collection as a user would, movie by
// movie. Skipped where LibreOffice is not installed.
//
// Calc reads every carriage return in a cell, alone or before a line feed, as a line feed,
// from an .xlsx and from a CSV file alike: no path keeps one, so the texts here hold none.
// Tabs come through every path.
#include "exchange/movie_csv.h"
#include "exchange/movie_import.h"
#include "exchange/sheet_writer.h"
#include "model/movie_table.h"
#include "movie_tables.h"
#include "sheet_rows.h"
#include "test_files.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Texts a spreadsheet program would take for numbers, formulas or links, the characters of
// the program's languages, the CSV's own separators and quotes, line breaks, a long comment,
// and every placeholder.
MovieTable roundTripTable() {
    MovieTable t;
    const QString longComment =
        QStringLiteral("A long comment, with commas; \"quotes\" and \u00e4\u00f6. ").repeated(400);
    const QList<Movie> movies = {
        {QStringLiteral("007"), 1962, 1, QStringLiteral("R2"), QStringLiteral("4.5"),
         QStringLiteral("=1+2"), QStringLiteral("Action")},
        {QStringLiteral("=HYPERLINK(\"http://x\")"), 1000, 5, QStringLiteral("?"),
         QStringLiteral("-"), QString(), QStringLiteral("_")},
        {QStringLiteral("Am\u00e9lie"), 2001, 2, QStringLiteral("FR"), QStringLiteral("5"),
         QStringLiteral("Gr\u00fc\u00dfe, \"caf\u00e9\""), QStringLiteral("Romance")},
        {QStringLiteral("Mies vailla menneisyytt\u00e4 / T\u00f6\u00f6l\u00f6"), 2002, 8,
         QStringLiteral("FI"), QStringLiteral("1.5"), QStringLiteral("two\nlines  and\n\nthree "),
         QStringLiteral("Drama")},
        {QStringLiteral("Dogs, Cats \"and\" Birds"), 1999, 4, QStringLiteral("R2/R4"),
         QStringLiteral("3"), longComment, QStringLiteral("Sci-Fi")},
        {QStringLiteral("+49 (0) 30"), 1000, 3, QStringLiteral("1"), QStringLiteral("-"),
         QStringLiteral("-5"), QStringLiteral("2.5")},
        {QStringLiteral("TRUE"), 1950, 6, QStringLiteral("?"), QStringLiteral("2"),
         QStringLiteral("1/2"), QStringLiteral("_")},
        {QStringLiteral("@home"), 1977, 7, QStringLiteral("R0"), QStringLiteral("3.5"),
         QStringLiteral("+1"), QStringLiteral("Comedy")},
        {QStringLiteral("\ttabbed\tname"), 1985, 1, QStringLiteral("R1"), QStringLiteral("1"),
         QStringLiteral("a\tb"), QStringLiteral("War")},
    };
    for (const Movie& m : movies) {
        tables::append(t, m);
    }
    return t;
}

// A movie's values as the import's preview shows them, in the order of the export's columns.
QStringList movieValues(const MovieCsv::ImportedMovie& m) {
    return {MovieCsv::mediumText(m.format),
            m.name,
            QString::number(m.year),
            m.region,
            m.genre,
            m.rating,
            m.comment};
}

QList<QStringList> tableValues(const MovieTable& t) {
    QList<QStringList> list;
    for (int i = 1; i <= t.MovieCount; ++i) {
        const auto s = static_cast<std::size_t>(i);
        list.append(movieValues({t.MovieName[s], t.MovieYear[s], t.MovieFormat[s], t.MovieRegion[s],
                                 t.MovieRating[s], t.MovieComment[s], t.MovieGenre[s]}));
    }
    return list;
}

// Runs LibreOffice in `folder` with its own profile there; fails the test on a non-zero
// exit or after two minutes.
bool runOffice(const QString& office, const QString& folder, const QStringList& arguments) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    const QString profile =
        QStringLiteral("-env:UserInstallation=file://") + folder + QStringLiteral("/profile");
    process.start(office, QStringList{profile, QStringLiteral("--headless")} + arguments);
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        qWarning("LibreOffice did not finish: %s", process.readAll().constData());
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("LibreOffice failed: %s", process.readAll().constData());
        return false;
    }
    return true;
}

// Calc's CSV filter: comma, double quote, UTF-8, from line 1.
const QString kCsvFilter = QStringLiteral("44,34,76,1");
// And each column's type as a careful user sets it in the text import dialog, column by
// column (1 Standard, 2 Text): No., Year and Rating as numbers, every other column as text,
// so that "007" stays a text and a formula-like text keeps its apostrophe.
const QString kCsvColumnTypes = QStringLiteral("1/1/2/2/3/2/4/1/5/2/6/2/7/1/8/2");

}  // namespace

class TstSpreadsheetRoundtrip : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sheetRows();
    void backIntoReelkeep_data();
    void backIntoReelkeep();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString out_;
};

void TstSpreadsheetRoundtrip::initTestCase() {
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty()) {
        QSKIP("LibreOffice (soffice) is not installed");
    }
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    const QString folder = dir_->path();
    out_ = dir_->filePath(QStringLiteral("out"));
    SheetFile::saveXlsxFile(dir_->filePath(QStringLiteral("movies.xlsx")), roundTripTable());
    // The same CSV twice, for the two ways of opening it.
    MovieCsv::saveCsvFile(dir_->filePath(QStringLiteral("from-csv.csv")), roundTripTable());
    MovieCsv::saveCsvFile(dir_->filePath(QStringLiteral("typed.csv")), roundTripTable());

    // One run for each output format and each way of opening a CSV file (the input filter
    // holds for every file of a run): four runs.
    const auto convert = [&](const QString& format, const QString& inFilter,
                             const QStringList& files) {
        QStringList arguments = {QStringLiteral("--convert-to"), format, QStringLiteral("--outdir"),
                                 out_};
        if (!inFilter.isEmpty()) {
            arguments.append(QStringLiteral("--infilter=CSV:") + inFilter);
        }
        return runOffice(office, folder, arguments + files);
    };
    const QString typed = kCsvFilter + QLatin1Char(',') + kCsvColumnTypes;
    // Our .xlsx saved as .xlsx; the CSV opened plainly, every column Standard, saved as .xlsx.
    QVERIFY(convert(QStringLiteral("xlsx"), kCsvFilter,
                    {QStringLiteral("movies.xlsx"), QStringLiteral("from-csv.csv")}));
    QVERIFY(convert(QStringLiteral("ods"), QString(), {QStringLiteral("movies.xlsx")}));
    // The CSV opened with its text columns as Text, saved as .xlsx and as CSV (UTF-8, comma,
    // double quote).
    QVERIFY(convert(QStringLiteral("xlsx"), typed, {QStringLiteral("typed.csv")}));
    QVERIFY(convert(QStringLiteral("csv:Text - txt - csv (StarCalc):") + kCsvFilter, typed,
                    {QStringLiteral("typed.csv")}));
}

void TstSpreadsheetRoundtrip::sheetRows() {
    const MovieTable table = roundTripTable();
    const Rows expected = csvRows(table);
    QCOMPARE(expected.size(), table.MovieCount + 1);
    QCOMPARE(readAll(readFile(dir_->filePath(QStringLiteral("movies.xlsx")))), expected);
    QCOMPARE(readAll(readFile(out_ + QStringLiteral("/movies.ods"))), expected);
    // The .xlsx saved by Calc: the same file name, its own writer.
    QCOMPARE(readAll(readFile(out_ + QStringLiteral("/movies.xlsx"))), expected);

    // From CSV opened plainly, Calc makes numbers and dates of texts that look like them and
    // keeps the formula guard's apostrophe as text; every other cell comes through as it
    // stands.
    const Rows fromCsv = readAll(readFile(out_ + QStringLiteral("/from-csv.xlsx")));
    QCOMPARE(fromCsv.size(), expected.size());
    static const QRegularExpression valueLike(QStringLiteral("^[-+=@\t0-9]"));
    for (qsizetype r = 0; r < expected.size(); ++r) {
        const QStringList& want = expected[r].second;
        const QStringList& got = fromCsv[r].second;
        for (qsizetype c = 0; c < std::max(want.size(), got.size()); ++c) {
            if (want.value(c) != got.value(c)) {
                qInfo("CSV through Calc, row %lld, column %lld: \"%s\" became \"%s\"",
                      static_cast<long long>(r + 1), static_cast<long long>(c + 1),
                      qPrintable(want.value(c)), qPrintable(got.value(c)));
                QVERIFY2(valueLike.match(want.value(c)).hasMatch(), qPrintable(want.value(c)));
            }
        }
    }
}

void TstSpreadsheetRoundtrip::backIntoReelkeep_data() {
    QTest::addColumn<QString>("file");
    // Our own files first: what the paths through Calc are measured against.
    QTest::newRow("our .xlsx") << QStringLiteral("movies.xlsx");
    QTest::newRow("our CSV") << QStringLiteral("typed.csv");
    QTest::newRow("our .xlsx saved by Calc as .xlsx") << QStringLiteral("out/movies.xlsx");
    QTest::newRow("our .xlsx saved by Calc as .ods") << QStringLiteral("out/movies.ods");
    QTest::newRow("our CSV, text columns as Text, saved by Calc as .xlsx")
        << QStringLiteral("out/typed.xlsx");
    QTest::newRow("our CSV, text columns as Text, saved by Calc as CSV")
        << QStringLiteral("out/typed.csv");
}

// Every movie with every value as it was: the formula guard Calc kept as text is taken off,
// the numbers it made of the years and ratings read back as they were written.
void TstSpreadsheetRoundtrip::backIntoReelkeep() {
    QFETCH(QString, file);
    const MovieTable empty;
    const MovieImport::Sheet sheet = MovieImport::readFile(dir_->filePath(file));
    QCOMPARE(sheet.error, QString());
    const MovieImport::Choices choices = MovieImport::guessChoices(sheet, &empty);
    const MovieImport::Plan plan = MovieImport::makePlan(sheet, choices, empty);
    QVERIFY(plan.usable);
    QVERIFY(!plan.update);
    QStringList notes;
    for (const MovieImport::Note& note : plan.changes + plan.problems) {
        notes.append(note.shown());
    }
    // Nothing changed on the way in, nothing left out (the No. column of another collection
    // numbers nothing, and needs no word).
    QCOMPARE(notes.join(QLatin1Char('\n')), QString());
    QList<QStringList> got;
    for (const MovieCsv::ImportedMovie& m : plan.movies) {
        got.append(movieValues(m));
    }
    const QList<QStringList> want = tableValues(roundTripTable());
    QCOMPARE(got.size(), want.size());
    for (qsizetype i = 0; i < want.size(); ++i) {
        QCOMPARE(got[i], want[i]);
    }
}

QTEST_GUILESS_MAIN(TstSpreadsheetRoundtrip)
#include "tst_spreadsheet_roundtrip.moc"
