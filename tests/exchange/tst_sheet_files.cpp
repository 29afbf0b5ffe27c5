// Spreadsheet files without a window: the .xlsx the export writes, looked at part by part
// and read back; what the reader makes of the cells of .xlsx and .ods files; and of damaged,
// hostile or oversized ones.
#include "exchange/csv.h"
#include "exchange/movie_csv.h"
#include "exchange/sheet_reader.h"
#include "exchange/sheet_writer.h"
#include "model/movie_table.h"
#include "movie_tables.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"
#include "sheet_rows.h"
#include "test_files.h"

#include <minizip/unzip.h>
#include <minizip/zip.h>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Parts = QList<QPair<QString, QByteArray>>;

// A zip archive of the given parts, deflated at `level`.
QByteArray zipOf(const Parts& parts, int level = Z_DEFAULT_COMPRESSION) {
    // minizip writes to a path, so the archive is built in a temporary directory, read back whole
    // and removed with the directory on return.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("parts.zip"));
    // APPEND_STATUS_CREATE starts a new archive instead of adding to an existing one.
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    for (const auto& [name, data] : parts) {
        // A zeroed zip_fileinfo gives each part no date and no file attributes.
        zip_fileinfo info = {};
        // Any failure to open, write or close a part ends the whole run through qFatal instead of
        // returning a partial archive.
        if (zip == nullptr ||
            zipOpenNewFileInZip64(zip, name.toUtf8().constData(), &info, nullptr, 0, nullptr, 0,
                                  nullptr, Z_DEFLATED, level, 0) != ZIP_OK ||
            zipWriteInFileInZip(zip, data.constData(), unsigned(data.size())) != ZIP_OK ||
            zipCloseFileInZip(zip) != ZIP_OK) {
            qFatal("cannot write a zip part");
        }
    }
    // minizip writes the central directory on zipClose, so the file is read only after it.
    zipClose(zip, nullptr);
    return readFile(path);
}

// One part of a zip archive, or "<missing>".
QByteArray partOf(const QByteArray& archive, const char* name) {
    // The archive goes through a temporary file because the unz functions open a path.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("archive.zip"));
    writeFile(path, archive);
    unzFile zip = unzOpen64(QFile::encodeName(path).constData());
    // The sentinel stays when the part is absent or will not open, so a check of its content fails
    // with readable output.
    QByteArray bytes = "<missing>";
    // The 1 asks unzLocateFile for a case-sensitive match of the name.
    if (zip != nullptr && unzLocateFile(zip, name, 1) == UNZ_OK &&
        unzOpenCurrentFile(zip) == UNZ_OK) {
        bytes.clear();
        char buffer[65536];
        // unzReadCurrentFile returns the bytes read, 0 at the end of the part and a negative value
        // on error; either of the last two ends the loop.
        for (int got = 0; (got = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0;) {
            bytes.append(buffer, got);
        }
        unzCloseCurrentFile(zip);
    }
    unzClose(zip);
    return bytes;
}

// A workbook of one sheet with the sheet's <sheetData> content, its shared strings (the
// content of <sst>), its styles and what <workbook> holds before <sheets>.
QByteArray xlsxOf(const QByteArray& sheetData, const QByteArray& strings = {},
                  const QByteArray& styles = {}, const QByteArray& workbookPr = {}) {
    const QByteArray main = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
    const QByteArray rel =
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
    const QByteArray type = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    // The names differ from the export's: the workbook is xl/book.xml, reached from _rels/.rels by
    // an absolute target, its relationships list rId8 before rId7, the first sheet's target climbs
    // through "..", and strings and styles are texts.xml and looks.xml. Expected rows come only
    // from one.xml, so the reader has to follow rId7 from the first <sheet> and find the strings
    // and styles by relationship type.
    Parts parts = {
        {QStringLiteral("[Content_Types].xml"), "<Types/>"},
        {QStringLiteral("_rels/.rels"),
         "<Relationships><Relationship Id=\"rId1\" Type=\"" + type +
             "officeDocument\" Target=\"/xl/book.xml\"/></Relationships>"},
        {QStringLiteral("xl/book.xml"), "<workbook " + main + " " + rel + ">" + workbookPr +
                                            "<sheets><sheet name=\"First\" sheetId=\"1\" "
                                            "r:id=\"rId7\"/><sheet name=\"Second\" sheetId=\"2\" "
                                            "r:id=\"rId8\"/></sheets></workbook>"},
        {QStringLiteral("xl/_rels/book.xml.rels"),
         "<Relationships><Relationship Id=\"rId8\" Type=\"" + type +
             "worksheet\" Target=\"sheets/two.xml\"/><Relationship Id=\"rId7\" Type=\"" + type +
             "worksheet\" Target=\"sheets/../sheets/one.xml\"/><Relationship Id=\"rId9\" "
             "Type=\"" +
             type + "sharedStrings\" Target=\"texts.xml\"/><Relationship Id=\"rId10\" Type=\"" +
             type + "styles\" Target=\"looks.xml\"/></Relationships>"},
        {QStringLiteral("xl/sheets/one.xml"),
         "<worksheet " + main + "><sheetData>" + sheetData + "</sheetData></worksheet>"},
        {QStringLiteral("xl/sheets/two.xml"),
         "<worksheet " + main +
             "><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>"
             "second sheet</t></is></c></row></sheetData></worksheet>"},
    };
    // The relationships name texts.xml and looks.xml even when the argument is empty and the part
    // is left out; the cases that expect no message show that a missing target is no error.
    if (!strings.isEmpty()) {
        parts.append({QStringLiteral("xl/texts.xml"), "<sst " + main + ">" + strings + "</sst>"});
    }
    if (!styles.isEmpty()) {
        parts.append({QStringLiteral("xl/looks.xml"),
                      "<styleSheet " + main + ">" + styles + "</styleSheet>"});
    }
    return zipOf(parts);
}

// A spreadsheet document whose first table holds `table`.
QByteArray odsOf(const QByteArray& table,
                 const QByteArray& mimetype = "application/vnd.oasis.opendocument.spreadsheet") {
    // mimetype is the first part, as OpenDocument places it; the second table, like two.xml, must
    // never be read.
    return zipOf({{QStringLiteral("mimetype"), mimetype},
                  {QStringLiteral("content.xml"),
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content "
                   "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                   "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                   "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body>"
                   "<office:spreadsheet><table:table table:name=\"First\">" +
                       table +
                       "</table:table><table:table table:name=\"Second\"><table:table-row>"
                       "<table:table-cell><text:p>second sheet</text:p></table:table-cell>"
                       "</table:table-row></table:table></office:spreadsheet></office:body>"
                       "</office:document-content>"}});
}

QByteArray inlineCell(const char* reference, const QByteArray& text) {
    // The text goes in unescaped, so callers pass XML.
    return QByteArray("<c r=\"") + reference + "\" t=\"inlineStr\"><is><t>" + text +
           "</t></is></c>";
}

// Movies whose texts a spreadsheet program would take for something else, and the
// placeholders that become empty cells.
MovieTable trickyTable() {
    MovieTable t;
    // Four movies: row 2 of the export gets every column, row 3 the placeholders, row 4 accents,
    // quotes, a line break and a tab, and row 5 texts that look like numbers or a truth value,
    // with a negative year.
    tables::append(
        t, Movie{QStringLiteral("007"), 1962, 1, QStringLiteral("R2"), QStringLiteral("4.5"),
                 QStringLiteral("=1+2"), QStringLiteral("Action")});
    // Year 1000 and the texts "?", "-", empty and "_" are the placeholders; writtenCellKinds
    // expects no cells D3 to H3 for them.
    tables::append(t,
                   Movie{QStringLiteral("=HYPERLINK(\"http://x\")"), 1000, 5, QStringLiteral("?"),
                         QStringLiteral("-"), QString(), QStringLiteral("_")});
    tables::append(
        t, Movie{QStringLiteral("Am\u00e9lie, \"la\" \u00fc\u00df \u00e4\u00f6"), 2001, 9,
                 QStringLiteral("FI"), QStringLiteral("5"),
                 QStringLiteral("two\nlines and\ttab, \"quotes\""), QStringLiteral("Drama")});
    // " 0.1 ", "1", "TRUE" and "1999" stay texts; in row 5 only No. and the year -5 are numbers.
    tables::append(t, Movie{QStringLiteral(" 0.1 "), -5, 0, QStringLiteral("1"),
                            QStringLiteral("odd"), QStringLiteral("TRUE"), QStringLiteral("1999")});
    return t;
}

}  // namespace

class TstSheetFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // First: it looks at the process before any other test has exported.
    void writerLoadedOnTheFirstExport();
    void writtenWorkbook();
    void writtenCellKinds();
    void textsReadBackAsWritten();
    void savedTheSafeWay();
    void cellTexts_data();
    void cellTexts();
    void badFiles_data();
    void badFiles();
    void oversizedFiles_data();
    void oversizedFiles();
    void takeStopsTheReading();
};

// The program starts without the .xlsx library, which brings a cryptography library along;
// the first export loads it.
void TstSheetFiles::writerLoadedOnTheFirstExport() {
    const auto loaded = [] {
        // /proc/self/maps lists every file mapped into this process, so the library shows there
        // once it is loaded; the check needs Linux.
        return readFile(QStringLiteral("/proc/self/maps")).contains("libxlsxwriter");
    };
    QVERIFY(!loaded());
    // One call of xlsxImage is enough to map the library.
    QVERIFY(SheetFile::looksLikeZip(SheetFile::xlsxImage(trickyTable())));
    QVERIFY(loaded());
}

// The export read back gives the CSV export's cells, row for row; the workbook has the
// bold header that stays in view, the filter, the fitted widths and its properties.
void TstSheetFiles::writtenWorkbook() {
    const MovieTable table = trickyTable();
    const QByteArray xlsx = SheetFile::xlsxImage(table);
    QVERIFY(SheetFile::looksLikeZip(xlsx));
    QCOMPARE(readAll(xlsx), csvRows(table));

    // The export's own part names are the usual ones, not those of xlsxOf.
    const QString sheet = QString::fromUtf8(partOf(xlsx, "xl/worksheets/sheet1.xml"));
    // A frozen pane split below row 1 is what keeps the header in view.
    QVERIFY2(sheet.contains(QRegularExpression(
                 QStringLiteral("<pane [^>]*ySplit=\"1\"[^>]*state=\"frozen\""))),
             qPrintable(sheet));
    // A1:H5 spans the eight columns and the header plus trickyTable's four movies.
    QVERIFY(sheet.contains(QStringLiteral("<autoFilter ref=\"A1:H5\"/>")));
    // Widths: the longest text of each column, never past the bound.
    const QRegularExpression col(
        QStringLiteral("<col min=\"(\\d)\" max=\"\\1\" width=\"([\\d.]+)\""));
    QList<double> widths;
    for (const QRegularExpressionMatch& m : col.globalMatch(sheet)) {
        widths.append(m.captured(2).toDouble());
    }
    QCOMPARE(widths.size(), 8);
    // libxlsxwriter adds the cell's padding to each width.
    const QList<double> fitted = {5, 8, 24, 6, 8, 8, 8, 29};
    for (qsizetype c = 0; c < widths.size(); ++c) {
        // Flooring drops the padding's fraction and leaves the fitted width.
        QCOMPARE(std::floor(widths[c]), fitted[c]);
    }
    // Only the header's cells carry a style, and that style's font is bold.
    const QRegularExpression styled(QStringLiteral("<c r=\"([A-Z]+)(\\d+)\" s=\"(\\d+)\""));
    QStringList styledCells;
    for (const QRegularExpressionMatch& m : styled.globalMatch(sheet)) {
        styledCells.append(m.captured(1) + m.captured(2) + QLatin1Char(':') + m.captured(3));
    }
    QCOMPARE(styledCells,
             QString(QStringLiteral("A1:1 B1:1 C1:1 D1:1 E1:1 F1:1 G1:1 H1:1")).split(u' '));
    const QByteArray styles = partOf(xlsx, "xl/styles.xml");
    // Style 1 is the second of the two cell formats and uses font 1, and the second font is the
    // bold one.
    QVERIFY2(
        QRegularExpression(QStringLiteral("<cellXfs count=\"2\"><xf [^>]*/><xf [^>]*fontId=\"1\""))
            .match(QString::fromUtf8(styles))
            .hasMatch(),
        styles.constData());
    QVERIFY(QRegularExpression(QStringLiteral("<fonts count=\"2\"><font>.*</font><font><b/>"))
                .match(QString::fromUtf8(styles))
                .hasMatch());
    // The document properties carry the title and the creator.
    const QByteArray core = partOf(xlsx, "docProps/core.xml");
    QVERIFY(core.contains("<dc:title>Reelkeep collection</dc:title>"));
    QVERIFY(core.contains("<dc:creator>Reelkeep</dc:creator>"));

    // A comment of a few MB never makes a column wider than the bound.
    MovieTable wide = table;
    // kMaxCellChars is the longest text a cell takes, so this is written; column 8 is where the
    // comment lands.
    wide.MovieComment[1] = QString(SheetFile::kMaxCellChars, u'w');
    const QString wideSheet =
        QString::fromUtf8(partOf(SheetFile::xlsxImage(wide), "xl/worksheets/sheet1.xml"));
    // The width starts with "60." however long the text is.
    QVERIFY(wideSheet.contains(QStringLiteral("<col min=\"8\" max=\"8\" width=\"60.")));
}

// Texts are text cells, whatever they look like; No., the year and a rating are numbers;
// the placeholders leave no cell at all.
void TstSheetFiles::writtenCellKinds() {
    const QByteArray xlsx = SheetFile::xlsxImage(trickyTable());
    const QString sheet = QString::fromUtf8(partOf(xlsx, "xl/worksheets/sheet1.xml"));
    QMap<QString, QString> kinds;  // cell -> "s", "inlineStr" or "n"
    const QRegularExpression cell(
        QStringLiteral("<c r=\"([A-Z]+\\d+)\"( s=\"\\d+\")?( t=\"(\\w+)\")?"));
    for (const QRegularExpressionMatch& m : cell.globalMatch(sheet)) {
        // QMap sorts the references as strings, so the expected list runs A1 to A5, then B1
        // onward; missing references are cells never written.
        kinds.insert(m.captured(1), m.captured(4).isEmpty() ? QStringLiteral("n") : m.captured(4));
    }
    QStringList seen;
    for (auto it = kinds.cbegin(); it != kinds.cend(); ++it) {
        seen.append(it.key() + QLatin1Char('=') + it.value());
    }
    // Row 2: every column given. Row 3: no year, region, genre, rating or comment. Row 4: a
    // format code of no medium. Row 5: a rating no caption has stays a text.
    const QString expected = QStringLiteral(
        "A1=s A2=n A3=n A4=n A5=n B1=s B2=s B3=s B4=s B5=s C1=s C2=s C3=s C4=s C5=s D1=s D2=n "
        "D4=n D5=n E1=s E2=s E4=s E5=s F1=s F2=s F4=s F5=s G1=s G2=n G4=n G5=s H1=s H2=s H4=s "
        "H5=s");
    QCOMPARE(seen.join(u' '), expected);
    // A number cell holds only its value, with no type or style: the rating "4.5" becomes 4.5.
    QVERIFY(sheet.contains(QStringLiteral("<c r=\"G2\"><v>4.5</v></c>")));
    // The year is written as a number even when negative.
    QVERIFY(sheet.contains(QStringLiteral("<c r=\"D5\"><v>-5</v></c>")));
    // "=1+2" is a shared text, never a formula.
    QVERIFY(!sheet.contains(QStringLiteral("<f>")));
    QVERIFY(partOf(xlsx, "xl/sharedStrings.xml").contains("<t>=1+2</t>"));
}

// Every text reads back as it was, up to the most a cell holds; a longer one is refused
// with the movie and column named.
void TstSheetFiles::textsReadBackAsWritten() {
    // The texts cover control characters, look-alikes of the _xHHHH_ escapes, each kind of line
    // end, outer blanks, XML's special characters, CJK, a character outside the BMP, U+FFFD, a
    // soft hyphen and a text of exactly kMaxCellChars characters.
    const QStringList texts = {
        QStringLiteral("ctl \u0001\u0008\u000b\u001f end"),
        QStringLiteral("looks escaped _x0041_ _x005F_ _x005f_x0041_ _x12_ _x"),
        QStringLiteral("two\r\nlines\rand\n"),
        QStringLiteral("  blanks at both ends  "),
        QStringLiteral("<tag> &amp; \"quoted\" 'single'"),
        QStringLiteral("\u4e03\u4eba \U0001F3AC \uFFFD \u00ad"),
        QString(SheetFile::kMaxCellChars, u'\u00e9'),
    };
    MovieTable table;
    for (const QString& text : texts) {
        // Each text fills the four text fields; year, format and rating stay fixed.
        tables::append(table, Movie{text, 1999, 1, text, QStringLiteral("3"), text, text});
    }
    // The NUL movie uses the placeholders, so only its name holds text, and it is the last row.
    tables::append(table,
                   Movie{QStringLiteral("nul") + QChar(u'\0') + QStringLiteral("end"), 1999, 1,
                         QStringLiteral("?"), QStringLiteral("-"), QString(), QStringLiteral("_")});
    const Rows rows = readAll(SheetFile::xlsxImage(table));
    // One header row, one row per text and the NUL row.
    QCOMPARE(rows.size(), texts.size() + 2);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        // Row 0 is the header; .second is the list of cell texts.
        const QStringList& cells = rows[i + 1].second;
        QCOMPARE(cells.size(), 8);
        // Columns 2, 4, 5 and 7 are the four text fields.
        for (const int c : {2, 4, 5, 7}) {
            QCOMPARE(cells[c], texts[i]);
        }
    }
    // A NUL cannot stand in XML; it reads back as U+FFFD and the export does not fail.
    QCOMPARE(rows.last().second.value(2), QStringLiteral("nul\uFFFDend"));

    // One character past the bound; the index is the movie number the message names.
    table.MovieComment[2] = QString(SheetFile::kMaxCellChars + 1, u'x');
    try {
        (void)SheetFile::xlsxImage(table);
        QFAIL("a text past the bound was written");
    } catch (const RuntimeError& e) {
        QCOMPARE(e.number(), kErrOverflow);
        // The message names the movie and the column, the length 32768 and the bound 32767.
        QCOMPARE(e.description(), QStringLiteral("The comment of movie 2 is 32768 characters long; "
                                                 "a spreadsheet cell holds at most 32767. Nothing "
                                                 "is exported."));
    }
    // Cleared so the next case trips only on the genre.
    table.MovieComment[2].clear();
    // Within the bound as typed, past it once its "_x" sequences are kept from reading as
    // escapes.
    table.MovieGenre[4] = QStringLiteral("_x0041_").repeated(SheetFile::kMaxCellChars / 7);
    try {
        (void)SheetFile::xlsxImage(table);
        QFAIL("a text past the bound was written");
    } catch (const RuntimeError& e) {
        QCOMPARE(e.number(), kErrOverflow);
        // The message gives the typed length, 32767, not the longer escaped one.
        QVERIFY2(e.description().startsWith(QStringLiteral("The genre of movie 4 is 32767")),
                 qPrintable(e.description()));
    }
}

// The file is replaced only once the new one is whole: a failed export leaves the old one.
void TstSheetFiles::savedTheSafeWay() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("movies.xlsx"));
    // Old content that the failed export must leave in place.
    writeFile(path, "old");
    MovieTable table = trickyTable();
    // A region one character past the bound makes saveXlsxFile throw, and the file keeps its old
    // bytes.
    table.MovieRegion[1] = QString(SheetFile::kMaxCellChars + 1, u'r');
    QVERIFY_THROWS_EXCEPTION(RuntimeError, SheetFile::saveXlsxFile(path, table));
    QCOMPARE(readFile(path), QByteArray("old"));
    // A path in a directory that does not exist also throws.
    QVERIFY_THROWS_EXCEPTION(
        RuntimeError,
        SheetFile::saveXlsxFile(dir.filePath(QStringLiteral("no/such.xlsx")), trickyTable()));
    // A good save replaces the old bytes with a workbook that reads back as the CSV rows.
    SheetFile::saveXlsxFile(path, trickyTable());
    QCOMPARE(readAll(readFile(path)), csvRows(trickyTable()));
    // Only movies.xlsx is left: none of the three saves leaves a temporary file beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("movies.xlsx")});
}

void TstSheetFiles::cellTexts_data() {
    QTest::addColumn<QByteArray>("file");
    // Rows pairs each row's number with its cell texts; rows without any content are absent.
    QTest::addColumn<Rows>("rows");

    // .xlsx: where cells stand, and every kind of cell.
    QTest::newRow("xlsx gaps, no references, empty and out-of-range rows")
        << xlsxOf("<row r=\"2\">" + inlineCell("A2", "a") + inlineCell("C2", "c") +
                  "<c r=\"E2\" s=\"0\"/></row><row r=\"3\"><c r=\"A3\"/></row><row r=\"5\">"
                  "<c t=\"inlineStr\"><is><t>a</t></is></c><c t=\"inlineStr\"><is><t>b</t></is>"
                  "</c></row><row><c><v>7</v></c></row><row r=\"1000000\">" +
                  inlineCell("xfd1000000", "far") + "</row>")
        << Rows{{2, {QStringLiteral("a"), QString(), QStringLiteral("c")}},
                {5, {QStringLiteral("a"), QStringLiteral("b")}},
                {6, {QStringLiteral("7")}},
                {1000000, QList<QString>(SheetFile::kMaxColumns - 1) << QStringLiteral("far")}};
    // Outer blanks are kept, rich runs are joined and the phonetic run dropped; _x000D_ becomes a
    // carriage return and _x005F_ an underscore, which leaves _x0041_ as typed; malformed escapes
    // stay literal and lowercase hex is read. The empty <t/> stays because E1 follows it.
    QTest::newRow("xlsx shared, rich and phonetic texts, escapes, blanks kept")
        << xlsxOf(
               "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c>"
               "<c r=\"C1\" t=\"s\"><v>2</v></c><c r=\"D1\" t=\"s\"><v>3</v></c>"
               "<c r=\"E1\" t=\"s\"><v>0</v></c></row>",
               "<si><t xml:space=\"preserve\">  a  </t></si><si><r><rPr><b/></rPr><t>b</t></r>"
               "<r><t xml:space=\"preserve\"> &amp; </t></r><r><t>\xC3\xA9</t></r><rPh sb=\"0\" "
               "eb=\"1\"><t>phonetic</t></rPh></si><si><t>line_x000D_\nbreak _x005F_x0041_ "
               "_xZZZZ_ _x+12F_ _x00e9_</t></si><si><t/></si>")
        << Rows{{1,
                 {QStringLiteral("  a  "), QStringLiteral("b & \u00e9"),
                  QStringLiteral("line\r\nbreak _x0041_ _xZZZZ_ _x+12F_ \u00e9"), QString(),
                  QStringLiteral("  a  ")}}};
    // Numbers come back in shortest form: 1.5E+3 as 1500, -2.50 as -2.5, exponents with a sign and
    // two digits, 123456789012345678 as near as a double holds it, -0 as 0; abc stays. Formulas
    // give their cached value, truth values TRUE or FALSE, errors their code, and a t="d" cell
    // only its date.
    QTest::newRow("xlsx numbers, formulas, truth values, errors")
        << xlsxOf(
               "<row r=\"1\"><c><v>1999</v></c><c t=\"n\"><v>4.5</v></c><c><v>0.1</v></c>"
               "<c><v>1.5E+3</v></c><c><v>-2.50</v></c><c><v>1E-7</v></c><c><v>1e21</v></c>"
               "<c><v>123456789012345678</v></c><c><v>0.30000000000000004</v></c>"
               "<c><v>-0</v></c><c><v>abc</v></c></row><row r=\"2\"><c t=\"str\"><f>A1&amp;"
               "\"x\"</f><v>1999x</v></c><c><f>1+2</f><v>3</v></c><c t=\"b\"><v>1</v></c>"
               "<c t=\"b\"><v>0</v></c><c t=\"e\"><v>#N/A</v></c><c t=\"e\"><f>1/0</f>"
               "<v>#DIV/0!</v></c><c t=\"d\"><v>2024-02-29T10:00:00</v></c></row>")
        << Rows{{1,
                 {QStringLiteral("1999"), QStringLiteral("4.5"), QStringLiteral("0.1"),
                  QStringLiteral("1500"), QStringLiteral("-2.5"), QStringLiteral("1e-07"),
                  QStringLiteral("1e+21"), QStringLiteral("123456789012345680"),
                  QStringLiteral("0.30000000000000004"), QStringLiteral("0"),
                  QStringLiteral("abc")}},
                {2,
                 {QStringLiteral("1999x"), QStringLiteral("3"), QStringLiteral("TRUE"),
                  QStringLiteral("FALSE"), QStringLiteral("#N/A"), QStringLiteral("#DIV/0!"),
                  QStringLiteral("2024-02-29")}}};
    // cellXfs 0 to 5 use formats 0, 14, 164, 165, 166 and 4; 164 is a date pattern, 165 an
    // elapsed-time pattern whose d sits inside quotes, 166 a number whose date letters are all
    // quoted.
    const QByteArray styles =
        "<numFmts count=\"3\"><numFmt numFmtId=\"164\" formatCode=\"yyyy\\-mm\\-dd\"/>"
        "<numFmt numFmtId=\"165\" formatCode=\"[h]:mm:ss;&quot;day&quot;\"/>"
        "<numFmt numFmtId=\"166\" formatCode=\"0.0 &quot;dmy&quot;\"/></numFmts>"
        "<cellStyleXfs count=\"1\"><xf numFmtId=\"14\"/></cellStyleXfs><cellXfs count=\"6\">"
        "<xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"164\"/><xf numFmtId=\"165\"/>"
        "<xf numFmtId=\"166\"/><xf numFmtId=\"4\"/></cellXfs>";
    const QByteArray dates =
        "<row r=\"1\"><c s=\"1\"><v>1</v></c><c s=\"1\"><v>59</v></c><c s=\"1\"><v>60</v></c>"
        "<c s=\"1\"><v>61</v></c><c s=\"2\"><v>45351.75</v></c><c s=\"3\"><v>1.5</v></c>"
        "<c s=\"4\"><v>2.5</v></c><c s=\"5\"><v>3</v></c><c s=\"9\"><v>4</v></c>"
        "<c s=\"1\"><v>-1</v></c></row>";
    // In the 1900 system serial 1 is 1900-01-01 and 60 the 29 February 1900 the system counts;
    // 45351.75 under format 164 loses its time of day. Styles 3 to 5 stay numbers, s="9" names no
    // format and reads as plain, and a negative serial is no date.
    QTest::newRow("xlsx dates, 1900 system")
        << xlsxOf(dates, {}, styles)
        << Rows{{1,
                 {QStringLiteral("1900-01-01"), QStringLiteral("1900-02-28"),
                  QStringLiteral("1900-02-29"), QStringLiteral("1900-03-01"),
                  QStringLiteral("2024-02-29"), QStringLiteral("1.5"), QStringLiteral("2.5"),
                  QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("-1")}}};
    // The workbookPr argument lands before <sheets>; with date1904 set, serial 0 is 1904-01-01.
    QTest::newRow("xlsx dates, 1904 system")
        << xlsxOf("<row r=\"1\"><c s=\"1\"><v>0</v></c><c s=\"2\"><v>1</v></c></row>", {}, styles,
                  "<workbookPr date1904=\"1\"/>")
        << Rows{{1, {QStringLiteral("1904-01-01"), QStringLiteral("1904-01-02")}}};

    // .ods: repeats, paragraphs and the value kinds.
    QTest::newRow("ods repeats, covered cells, groups, huge empty repeats")
        << odsOf(
               "<table:table-column table:number-columns-repeated=\"1024\"/>"
               "<table:table-row><table:table-cell/><table:table-cell "
               "table:number-columns-repeated=\"2\"><text:p>x</text:p></table:table-cell>"
               "<table:covered-table-cell/><table:table-cell><text:p>y</text:p>"
               "</table:table-cell><table:table-cell table:number-columns-repeated=\"16380\"/>"
               "</table:table-row><table:table-row table:number-rows-repeated=\"3\">"
               "<table:table-cell table:number-columns-repeated=\"3\"><text:p>r</text:p>"
               "</table:table-cell></table:table-row><table:table-row-group><table:table-row>"
               "<table:table-cell table:number-columns-repeated=\"1000000000\"/>"
               "</table:table-row><table:table-row><table:table-cell><text:p>in group</text:p>"
               "</table:table-cell></table:table-row></table:table-row-group>"
               "<table:table-row table:number-rows-repeated=\"1048000\"><table:table-cell "
               "table:number-columns-repeated=\"1024\"/></table:table-row>")
        << Rows{{1,
                 {QString(), QStringLiteral("x"), QStringLiteral("x"), QString(),
                  QStringLiteral("y")}},
                {2, {QStringLiteral("r"), QStringLiteral("r"), QStringLiteral("r")}},
                {3, {QStringLiteral("r"), QStringLiteral("r"), QStringLiteral("r")}},
                {4, {QStringLiteral("r"), QStringLiteral("r"), QStringLiteral("r")}},
                {6, {QStringLiteral("in group")}}};
    // Paragraphs join with line feeds, an empty one giving a blank line; spans are read through,
    // <text:s/> is one space and text:c a count of them, tab and line break become \t and \n, the
    // annotation is skipped and whitespace inside text:p is kept as it stands.
    QTest::newRow("ods paragraphs, spaces, tabs, breaks, comments")
        << odsOf(
               "<table:table-row><table:table-cell><text:p>one</text:p><text:p/><text:p>"
               "t<text:span>w</text:span>o<text:s/></text:p></table:table-cell><table:table-cell>"
               "<text:p><text:s text:c=\"3\"/>a <text:s text:c=\"2\"/>b<text:tab/>c"
               "<text:line-break/>d</text:p></table:table-cell><table:table-cell><office:"
               "annotation><text:p>a comment</text:p></office:annotation><text:p>\n   marked\n"
               "   up  text   </text:p></table:table-cell></table:table-row>")
        << Rows{{1,
                 {QStringLiteral("one\n\ntwo "), QStringLiteral("   a   b\tc\nd"),
                  QStringLiteral("\n   marked\n   up  text   ")}}};
    // Floats, percentages and currencies give office:value, not the shown text; a date gives its
    // date-value's date, a truth value TRUE whatever word is shown, and strings their paragraphs.
    // An office:string-value wins over the paragraphs, so the last cell keeps its two spaces and
    // the line feed of its character reference.
    QTest::newRow("ods value kinds")
        << odsOf(
               "<table:table-row><table:table-cell office:value-type=\"float\" "
               "office:value=\"1999\"><text:p>1,999</text:p></table:table-cell>"
               "<table:table-cell office:value-type=\"float\" office:value=\"4.5\"><text:p>4.50"
               "</text:p></table:table-cell><table:table-cell office:value-type=\"percentage\" "
               "office:value=\"0.1\"><text:p>10%</text:p></table:table-cell><table:table-cell "
               "office:value-type=\"currency\" office:value=\"-3\"><text:p>-3 \xE2\x82\xAC"
               "</text:p></table:table-cell><table:table-cell office:value-type=\"date\" "
               "office:date-value=\"2001-09-11T08:46:00\"><text:p>9/11/01</text:p>"
               "</table:table-cell><table:table-cell office:value-type=\"boolean\" "
               "office:boolean-value=\"true\"><text:p>WAHR</text:p></table:table-cell>"
               "<table:table-cell office:value-type=\"time\" office:time-value=\"PT10H\">"
               "<text:p>10:00</text:p></table:table-cell><table:table-cell "
               "office:value-type=\"string\"><text:p>007</text:p></table:table-cell>"
               "<table:table-cell office:value-type=\"string\" office:string-value=\"only\"/>"
               "<table:table-cell office:value-type=\"string\" office:string-value=\"a  b&#10;c\">"
               "<text:p>a b</text:p><text:p>c</text:p></table:table-cell>"
               "</table:table-row>")
        << Rows{{1,
                 {QStringLiteral("1999"), QStringLiteral("4.5"), QStringLiteral("0.1"),
                  QStringLiteral("-3"), QStringLiteral("2001-09-11"), QStringLiteral("TRUE"),
                  QStringLiteral("10:00"), QStringLiteral("007"), QStringLiteral("only"),
                  QStringLiteral("a  b\nc")}}};
    // 4 << 20 is 4194304 characters, far past kMaxCellChars: reading puts no bound on one cell's
    // length.
    QTest::newRow("ods a long cell")
        << odsOf("<table:table-row><table:table-cell><text:p>" + QByteArray(4 << 20, 'L') +
                 "</text:p></table:table-cell></table:table-row>")
        << Rows{{1, {QString(4 << 20, u'L')}}};
    // An empty first table gives no rows and no message, though the second table has a cell.
    QTest::newRow("ods first table empty") << odsOf({}) << Rows{};
}

void TstSheetFiles::cellTexts() {
    QFETCH(QByteArray, file);
    QString message;
    const Rows got = readAll(file, &message);
    // An empty message means the reading succeeded.
    QCOMPARE(message, QString());
    QFETCH(Rows, rows);
    // Comparing the counts first gives a plainer failure than comparing the rows.
    QCOMPARE(got.size(), rows.size());
    QCOMPARE(got, rows);
}

void TstSheetFiles::badFiles_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    // Every message starts with this text and then gives the reason.
    const QString no = QStringLiteral("the file is not a spreadsheet Reelkeep can read: ");
    // A sound export, damaged in the cases below.
    const QByteArray good = SheetFile::xlsxImage(trickyTable());

    QTest::newRow("empty") << QByteArray()
                           << no + QStringLiteral("it is neither an .xlsx nor an .ods file");
    // A CSV export is plain text, so it passes for neither kind.
    QTest::newRow("CSV") << MovieCsv::csvImage(trickyTable())
                         << no + QStringLiteral("it is neither an .xlsx nor an .ods file");
    // The leading eight bytes are what the reader recognises; the rest is arbitrary.
    QTest::newRow("old Excel") << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 and so on")
                               << no + QStringLiteral(
                                           "it is an old Excel file (.xls) or a protected one");
    // A zip signature with nothing after it is reported as damaged, not as unknown.
    QTest::newRow("zip signature only")
        << QByteArray("PK\x03\x04") << no + QStringLiteral("the archive is damaged");
    // Half an export loses the central directory, which a zip keeps at its end.
    QTest::newRow("truncated") << good.first(good.size() / 2)
                               << no + QStringLiteral("the archive is damaged");
    QTest::newRow("zip of something else")
        << zipOf({{QStringLiteral("readme.txt"), "hello"}})
        << no + QStringLiteral("it holds neither an .xlsx workbook nor an .ods sheet");
    // Only the mimetype part tells an OpenDocument text from a spreadsheet.
    QTest::newRow("text document")
        << odsOf("", "application/vnd.oasis.opendocument.text")
        << no + QStringLiteral("it is an OpenDocument file, but not a spreadsheet");
    // Neither _rels/.rels nor xl/workbook.xml is present.
    QTest::newRow("no workbook") << zipOf({{QStringLiteral("[Content_Types].xml"), "<Types/>"}})
                                 << no + QStringLiteral("it holds no workbook");
    // Without _rels/.rels the reader still finds xl/workbook.xml, and its empty <sheets> is what
    // is reported.
    QTest::newRow("no sheet") << zipOf({{QStringLiteral("[Content_Types].xml"), "<Types/>"},
                                        {QStringLiteral("xl/workbook.xml"),
                                         "<workbook><sheets/></workbook>"}})
                              << no + QStringLiteral("the workbook names no sheet");

    // A part whose bytes do not match its checksum.
    QByteArray flipped = good;
    // The first occurrence of the 24-character name is in the part's local header, before its
    // data; 40 bytes past the name lies in the stored data, and one flipped bit there makes the
    // checksum disagree.
    const qsizetype sheetAt = flipped.indexOf("xl/worksheets/sheet1.xml");
    flipped[sheetAt + 24 + 40] = char(flipped[sheetAt + 24 + 40] ^ 0x01);
    QTest::newRow("damaged part") << flipped
                                  << no + QStringLiteral(
                                              "its part xl/worksheets/sheet1.xml is damaged");

    // The XML parser's own message and line follow the part's real path, xl/sheets/one.xml.
    QTest::newRow("bad XML") << xlsxOf("<row r=\"1\"><c><v>1</c></row>")
                             << no + QStringLiteral(
                                         "its part xl/sheets/one.xml is not well-formed "
                                         "(line 1: Opening and ending tag mismatch.)");
    // 200000 elements are still open when </sheetData> comes, giving the same mismatch as above.
    QTest::newRow("unclosed nesting")
        << xlsxOf("<row r=\"1\">" + QByteArray("<x>").repeated(200000))
        << no + QStringLiteral(
                    "its part xl/sheets/one.xml is not well-formed (line 1: Opening and "
                    "ending tag mismatch.)");
    // Each entity repeats the one before seventeen times and the body uses &d; twenty times, 20 ×
    // 17 × 17 × 17 = 98260 copies of a's text; the parser's expansion limit refuses it.
    QTest::newRow("entity expansion")
        << zipOf({{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.spreadsheet"},
                  {QStringLiteral("content.xml"),
                   "<!DOCTYPE d [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">"
                   "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                   "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                   "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
                   "<d>&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;</d>"}})
        << no + QStringLiteral(
                    "its part content.xml is not well-formed (line 1: Entity expands to more "
                    "characters than the entity expansion limit.)");
    // With one shared string only index 0 is valid; the message counts the strings.
    QTest::newRow("shared text out of range")
        << xlsxOf("<row r=\"1\"><c t=\"s\"><v>0</v></c><c t=\"s\"><v>1</v></c></row>",
                  "<si><t>a</t></si>")
        << no + QStringLiteral("a cell refers to shared text 1, but there are 1");
    // With no strings part there are no shared strings, and the negative index is reported as
    // given.
    QTest::newRow("shared text without strings")
        << xlsxOf("<row r=\"1\"><c t=\"s\"><v>-1</v></c></row>")
        << no + QStringLiteral("a cell refers to shared text -1, but there are 0");
    QTest::newRow("row number junk")
        << xlsxOf("<row r=\"x1\"/>") << no + QStringLiteral("a row is numbered \"x1\"");
    // "17" has digits but no column letters.
    QTest::newRow("reference junk")
        << xlsxOf("<row r=\"1\">" + inlineCell("17", "a") + "</row>")
        << no + QStringLiteral("the cell reference \"17\" names no column");
}

void TstSheetFiles::badFiles() {
    QFETCH(QByteArray, file);
    QString message;
    const Rows rows = readAll(file, &message);
    QTEST(message, "message");
    // A failed reading returns no rows with its message.
    QVERIFY(rows.isEmpty());
}

void TstSheetFiles::oversizedFiles_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("rowsGiven");
    // Each bound has its own message; every case also names how many rows are given before the
    // stop.
    const QString unpacks =
        QStringLiteral("the spreadsheet unpacks to more than 100 MB; nothing is imported");
    const QString rows =
        QStringLiteral("the sheet has more than 1000000 rows; nothing is imported");
    const QString columns =
        QStringLiteral("the sheet has more than 16384 columns; nothing is imported");
    const QString cells =
        QStringLiteral("the sheet has more than 10000000 cells; nothing is imported");

    // Zeros deflate a thousandfold: 101 MiB make a small file.
    const QByteArray zeros(101 << 20, '\0');
    const Parts bombParts = {{QStringLiteral("[Content_Types].xml"), "<Types/>"},
                             {QStringLiteral("xl/workbook.xml"), zeros}};
    // Level 1 deflates quickly, and zeros still shrink well.
    const QByteArray bomb = zipOf(bombParts, 1);
    // The sizes in the part's headers already pass the bound, so nothing is given.
    QTest::newRow("declared too large") << bomb << unpacks << 0;
    // The same archive claiming a small size in both its headers: the bytes are counted.
    QByteArray liar = bomb;
    for (const QByteArray& header : {QByteArray("PK\x03\x04"), QByteArray("PK\x01\x02")}) {
        // Each found signature is skipped by four bytes so the search moves on; in a zip the
        // uncompressed size sits 22 bytes into a local header and 24 into a central one.
        for (qsizetype at = liar.indexOf(header); at >= 0; at = liar.indexOf(header, at + 4)) {
            const qsizetype size = at + (header[2] == '\x03' ? 22 : 24);
            // A size field is overwritten only when it holds the given pattern, so other parts
            // keep their sizes.
            if (liar.mid(size, 4) == QByteArray("\x00\x00\x50\x06", 4)) {
                liar.replace(size, 4, QByteArray("\x00\x10\x00\x00", 4));
            }
        }
    }
    // At least one header has to have changed, or the case would repeat the one above.
    QVERIFY(liar != bomb);
    // Counting the bytes as they unpack catches the lie, and it is reported as a damaged part, not
    // as too large.
    QTest::newRow("claims small, unpacks large")
        << liar
        << QStringLiteral(
               "the file is not a spreadsheet Reelkeep can read: its part "
               "xl/workbook.xml is damaged")
        << 0;
    // Parts that are each within the bound but not together.
    const QByteArray half(60 << 20, ' ');
    QTest::newRow("parts together too large")
        << zipOf({{QStringLiteral("[Content_Types].xml"), "<Types/>"},
                  {QStringLiteral("xl/workbook.xml"),
                   "<workbook xmlns:r=\"r\"><sheets><sheet r:id=\"s\"/></sheets>" + half +
                       "</workbook>"},
                  {QStringLiteral("xl/_rels/workbook.xml.rels"),
                   "<Relationships><Relationship Id=\"s\" Target=\"s.xml\"/></Relationships>"},
                  {QStringLiteral("xl/s.xml"), "<worksheet>" + half + "</worksheet>"}},
                 1)
        << unpacks << 0;
    // Three runs of 100000000 spaces make 300 million characters from a few bytes; the expanded
    // text counts toward the same bound.
    QTest::newRow("spaces without end")
        << odsOf("<table:table-row><table:table-cell><text:p>" +
                 QByteArray("<text:s text:c=\"100000000\"/>").repeated(3) +
                 "</text:p></table:table-cell></table:table-row>")
        << unpacks << 0;

    // Row 1 is given before row 2000000 stops the reading.
    QTest::newRow("xlsx row 2,000,000")
        << xlsxOf(
               "<row r=\"1\"><c><v>1</v></c></row><row r=\"2000000\"/><row r=\"2000000\">"
               "<c><v>1</v></c></row>")
        << rows << 1;
    // XFE is the first column past XFD, the 16384th.
    QTest::newRow("xlsx column past XFD")
        << xlsxOf("<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>") << columns << 0;
    // 100000 letters are reported as too many columns rather than overflowing the column number.
    QTest::newRow("xlsx column letters without end")
        << xlsxOf("<row r=\"1\"><c r=\"" + QByteArray(100000, 'Z') + "1\"><v>1</v></c></row>")
        << columns << 0;
    // The 999999 empty rows end at row 999999, so the first repeat of x is row 1000000, still
    // within the bound and given; the next one passes it.
    QTest::newRow("ods repeated rows past the bound")
        << odsOf(
               "<table:table-row table:number-rows-repeated=\"999999\"><table:table-cell/>"
               "</table:table-row><table:table-row table:number-rows-repeated=\"1000000000\">"
               "<table:table-cell><text:p>x</text:p></table:table-cell></table:table-row>")
        << rows << 1;
    // 16384 empty cells are allowed; the x after them would be column 16385.
    QTest::newRow("ods repeated columns past the bound")
        << odsOf(
               "<table:table-row><table:table-cell table:number-columns-repeated=\"16384\"/>"
               "<table:table-cell><text:p>x</text:p></table:table-cell></table:table-row>")
        << columns << 0;
    // Each row holds 16384 cells, so kMaxCells / kMaxColumns rows fit: with the bound of 10000000
    // that is 610, and a 611th row would make 10010624.
    QTest::newRow("ods repeated cells past the bound")
        << odsOf(
               "<table:table-row table:number-rows-repeated=\"1000000\"><table:table-cell "
               "table:number-columns-repeated=\"16384\"><text:p>x</text:p></table:table-cell>"
               "</table:table-row>")
        << cells << int(SheetFile::kMaxCells / SheetFile::kMaxColumns);
}

// Past a bound the reading stops with its message, having given only rows within it.
void TstSheetFiles::oversizedFiles() {
    QFETCH(QByteArray, file);
    // Shift binds tighter than <, so every file here must be under 1 MiB on disk.
    QVERIFY(file.size() < 1 << 20);
    QString message;
    const Rows rows = readAll(file, &message);
    QTEST(message, "message");
    // The rows given before the stop come back with the message.
    QTEST(int(rows.size()), "rowsGiven");
}

void TstSheetFiles::takeStopsTheReading() {
    for (const QByteArray& file :
         {SheetFile::xlsxImage(trickyTable()),
          odsOf("<table:table-row table:number-rows-repeated=\"5\"><table:table-cell><text:p>x"
                "</text:p></table:table-cell></table:table-row>")}) {
        int given = 0;
        // The callback returns false on its second call, and the reading then ends with an empty
        // message.
        QCOMPARE(SheetFile::readRows(file, [&](Csv::Record&) { return ++given < 2; }), QString());
        // Two calls in all: nothing more is given after the stop, not even the rest of the
        // repeated ods row.
        QCOMPARE(given, 2);
    }
}

// QTEST_GUILESS_MAIN makes a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TstSheetFiles)
#include "tst_sheet_files.moc"
