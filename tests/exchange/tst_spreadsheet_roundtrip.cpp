// The spreadsheet files through a real spreadsheet program: the collection's .xlsx opened
// and saved again by LibreOffice Calc as .ods and as .xlsx, and the CSV export imported by
// it, each read back by our reader. Skipped where LibreOffice is not installed. (Calc drops
// tabs and carriage returns from the cells of an .xlsx it opens: the texts here hold none.)
#include "exchange/movie_csv.h"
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
    };
    for (const Movie& m : movies) {
        tables::append(t, m);
    }
    return t;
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

}  // namespace

class TstSpreadsheetRoundtrip : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void throughLibreOffice();
};

void TstSpreadsheetRoundtrip::throughLibreOffice() {
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty()) {
        QSKIP("LibreOffice (soffice) is not installed");
    }
    QTemporaryDir dir;
    const QString folder = dir.path();
    const MovieTable table = roundTripTable();
    SheetFile::saveXlsxFile(dir.filePath(QStringLiteral("movies.xlsx")), table);
    MovieCsv::saveCsvFile(dir.filePath(QStringLiteral("from-csv.csv")), table);

    // Two runs: the .xlsx saved as .xlsx, then the CSV imported (comma, quote, UTF-8,
    // from line 1) and saved as .xlsx; the .xlsx saved as .ods.
    const QString out = dir.filePath(QStringLiteral("out"));
    QVERIFY(
        runOffice(office, folder,
                  {QStringLiteral("--convert-to"), QStringLiteral("xlsx"),
                   QStringLiteral("--outdir"), out, QStringLiteral("movies.xlsx"),
                   QStringLiteral("--infilter=CSV:44,34,76,1"), QStringLiteral("from-csv.csv")}));
    QVERIFY(runOffice(office, folder,
                      {QStringLiteral("--convert-to"), QStringLiteral("ods"),
                       QStringLiteral("--outdir"), out, QStringLiteral("movies.xlsx")}));

    const Rows expected = csvRows(table);
    QCOMPARE(expected.size(), table.MovieCount + 1);
    QCOMPARE(readAll(readFile(dir.filePath(QStringLiteral("movies.xlsx")))), expected);
    QCOMPARE(readAll(readFile(out + QStringLiteral("/movies.ods"))), expected);
    // The .xlsx saved by Calc: the same file name, its own writer.
    QCOMPARE(readAll(readFile(out + QStringLiteral("/movies.xlsx"))), expected);

    // From CSV, Calc makes numbers of texts that look like numbers and formulas of texts
    // that start with "="; every other cell comes through as it stands.
    const Rows fromCsv = readAll(readFile(out + QStringLiteral("/from-csv.xlsx")));
    QCOMPARE(fromCsv.size(), expected.size());
    static const QRegularExpression valueLike(QStringLiteral("^[-+=0-9]"));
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

QTEST_GUILESS_MAIN(TstSpreadsheetRoundtrip)
#include "tst_spreadsheet_roundtrip.moc"
