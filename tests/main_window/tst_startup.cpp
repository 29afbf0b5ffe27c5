/*
 * Checks start-up. The window is built without loading, the test puts an Options.INI in place and
 * then calls Form_Load itself. Each options row follows one file through start-up: the column
 * widths of the grid, the grid and HTML check boxes and the colour bars of the options window, and
 * the bytes left in the file. A damaged or missing file brings one message and is rewritten with
 * the default line, while an empty file is accepted silently. Further tests cover a folder named
 * like the file, a second running copy, and the header row and counters of a fresh window.
 */
#include "model/grid_data.h"
#include "options/frm_options.h"
#include "platform/desktop.h"
#include "test_app.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QtTest>

namespace {

// An absent file reads as "<missing>", so it never compares equal to an empty file.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A first start and a damaged file write white as the page's colour.
const QByteArray kDefaultLine = "1,1,1,1,1,1,0,0,0,0,0,255,255,255\r\n";

}  // namespace

class TstStartup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void options_data();
    void options();
    void folderNamedOptionsIni();
    void secondCopyIsRefused();
    void headerAndCounters();
};

void TstStartup::options_data() {
    QTest::addColumn<QByteArray>("content");  // "<none>": no file at all
    QTest::addColumn<bool>("message");
    // Widths of columns 1, 3, 4, 5, 6, 7 and the Name column after start-up.
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QByteArray>("fileAfter");
    QTest::addColumn<QList<int>>("htmlAndColour");  // 5 HTML boxes, R, G, B

    // Widths with every column shown; the Name column keeps its base of 3330.
    const QList<int> all = {640, 400, 520, 900, 700, 1440, 3330};
    // With all six columns hidden, Name takes their widths as well: 3330 + 640 + 400 + 520 + 900 +
    // 700 + 1440 = 7930.
    const QList<int> none = {0, 0, 0, 0, 0, 0, 3330 + 640 + 400 + 520 + 900 + 700 + 1440};
    const QList<int> off = {0, 0, 0, 0, 0, 0, 0, 0};
    const QList<int> white = {0, 0, 0, 0, 0, 255, 255, 255};

    QTest::newRow("no file") << QByteArray("<none>") << true << all << kDefaultLine << white;
    // An empty file brings no message and is left empty: every flag reads as 0, so all six columns
    // hide and HTML and colour stay 0.
    QTest::newRow("empty file") << QByteArray() << false << none << QByteArray() << off;
    // Only the second value is 0, so the Year column hides and Name grows to 3330 + 400 = 3730.
    // Values seven to eleven (1,0,1,0,1) become the HTML boxes, and the last three become the
    // colour. A good file is left untouched.
    QTest::newRow("year hidden") << QByteArray("1,0,1,1,1,1,1,0,1,0,1,10,20,30\r\n") << false
                                 << QList<int>{640, 0, 520, 900, 700, 1440, 3730}
                                 << QByteArray("1,0,1,1,1,1,1,0,1,0,1,10,20,30\r\n")
                                 << QList<int>{1, 0, 1, 0, 1, 10, 20, 30};
    // Only the last set of values applies; the first, all zeros, hides nothing.
    QTest::newRow("two sets, the second counts")
        << QByteArray("0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n1,1,1,1,1,1,1,1,1,1,1,255,128,0\r\n") << false
        << all << QByteArray("0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n1,1,1,1,1,1,1,1,1,1,1,255,128,0\r\n")
        << QList<int>{1, 1, 1, 1, 1, 255, 128, 0};
    // Numbers padded with spaces into fixed zones are still read.
    QTest::newRow("full-write line with zones") << QByteArray(
                                                       "1,1,1,1,1,1,0,1,0,1,0, 255          ,      "
                                                       "       128          ,             0 \r\n")
                                                << false << all
                                                << QByteArray(
                                                       "1,1,1,1,1,1,0,1,0,1,0, 255          ,      "
                                                       "       128          ,             0 \r\n")
                                                << QList<int>{0, 1, 0, 1, 0, 255, 128, 0};
    // Any non-zero flag counts as on, and a last line without a line end is still accepted.
    QTest::newRow("flags 2 and -1 count as on")
        << QByteArray("2,-1,1,1,1,1,0,0,0,0,0,0,0,0") << false << all
        << QByteArray("2,-1,1,1,1,1,0,0,0,0,0,0,0,0") << off;
    // The HTML boxes were set before the colour failed; the default write keeps them.
    QTest::newRow("colour 256") << QByteArray("1,1,1,1,1,1,1,1,1,1,1,256,0,0\r\n") << true << all
                                << QByteArray("1,1,1,1,1,1,1,1,1,1,1,255,255,255\r\n")
                                << QList<int>{1, 1, 1, 1, 1, 255, 255, 255};
    // A colour that fails halfway leaves the bars white, as the new file has them.
    QTest::newRow("green 256") << QByteArray("1,1,1,1,1,1,0,0,0,0,0,200,256,0\r\n") << true << all
                               << kDefaultLine << white;
    // Any colour value outside 0 to 255 fails the file, as in the rows above.
    QTest::newRow("blue -1") << QByteArray("1,1,1,1,1,1,0,0,0,0,0,10,20,-1\r\n") << true << all
                             << kDefaultLine << white;
    // Fewer than fourteen values fail the file.
    QTest::newRow("thirteen values")
        << QByteArray("1,1,1,1,1,1,1,1,1,1,1,0,0\r\n") << true << all << kDefaultLine << white;
    // A trailing empty line also counts as damage.
    QTest::newRow("an extra line end") << QByteArray("0,1,1,1,1,1,0,0,0,0,0,0,0,0\r\n\r\n") << true
                                       << all << kDefaultLine << white;
    QTest::newRow("letters") << QByteArray("a,1,1,1,1,1,0,0,0,0,0,0,0,0\r\n") << true << all
                             << kDefaultLine << white;
    QTest::newRow("99999") << QByteArray("99999,1,1,1,1,1,0,0,0,0,0,0,0,0\r\n") << true << all
                           << kDefaultLine << white;
    // The length 11 is given so the NUL byte and the bytes after it stay in the content.
    QTest::newRow("binary garbage")
        << QByteArray("\x01\xff\x00\x80garbage", 11) << true << all << kDefaultLine << white;
    // A single value of a million digits must fail cleanly, not overflow into a valid flag.
    QTest::newRow("a megabyte of digits")
        << QByteArray(1 << 20, '7') << true << all << kDefaultLine << white;
}

void TstStartup::options() {
    QFETCH(QByteArray, content);
    QFETCH(bool, message);
    QFETCH(QList<int>, widths);
    QFETCH(QByteArray, fileAfter);
    QFETCH(QList<int>, htmlAndColour);

    const bool noFile = content == "<none>";
    TestApp app(noFile ? nullptr : content.constData(), false);
    if (!noFile) {
        // Write the bytes exactly, NULs included.
        QFile f(app.path(QStringLiteral("Options.INI")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // Form_Load returns true when start-up goes on; secondCopyIsRefused checks the false case.
    QVERIFY(app.form().Form_Load());

    QCOMPARE(app.desktop.messages.size(), message ? 1 : 0);
    if (message) {
        const ScriptedDesktop::Message& m = app.desktop.messages.first();
        QCOMPARE(m.text, QStringLiteral(" OPTIONS.INI corrupted or not found! "));
        QCOMPARE(m.buttons, Desktop::Buttons::Ok);
        QCOMPARE(m.icon, Desktop::Icon::None);
        QCOMPARE(m.title, QString());
    }
    GridData& g = app.form().grid();
    // Columns are listed in the order of the widths column, so Name (column 2) is last and
    // widths.last() is its width.
    const QList<int> actual = {g.ColWidth(1), g.ColWidth(3), g.ColWidth(4), g.ColWidth(5),
                               g.ColWidth(6), g.ColWidth(7), g.ColWidth(2)};
    QCOMPARE(actual, widths);
    // The number column keeps 400 in every case.
    QCOMPARE(g.ColWidth(0), 400);
    QCOMPARE(app.table().NameColBase, widths.last());
    QCOMPARE(readFile(app.path(QStringLiteral("Options.INI"))), fileAfter);

    frmOptions& o = app.form().options();
    const QList<int> grid = {o.chkFormat->isChecked(), o.chkYear->isChecked(),
                             o.chkRegion->isChecked(), o.chkGenre->isChecked(),
                             o.chkRating->isChecked(), o.chkComment->isChecked()};
    // Each grid check box is expected to be checked exactly when its column has a non-zero width.
    const QList<int> expectedGrid = {widths[0] != 0, widths[1] != 0, widths[2] != 0,
                                     widths[3] != 0, widths[4] != 0, widths[5] != 0};
    QCOMPARE(grid, expectedGrid);
    const QList<int> html = {o.htmlFormat->isChecked(),
                             o.htmlYear->isChecked(),
                             o.htmlRegion->isChecked(),
                             o.htmlRating->isChecked(),
                             o.htmlComment->isChecked(),
                             o.scrR->value(),
                             o.scrG->value(),
                             o.scrB->value()};
    QCOMPARE(html, htmlAndColour);
    QVERIFY(o.isHidden());
    // Start-up leaves only the header row in the grid.
    QCOMPARE(g.Rows(), 1);
}

// A folder where the file should be cannot be read or replaced. Start-up shows no message, uses
// the defaults (Year 400, Name 3330) and leaves the folder in place.
void TstStartup::folderNamedOptionsIni() {
    TestApp app(nullptr, false);
    QVERIFY(QDir(app.dir()).mkdir(QStringLiteral("Options.INI")));
    QVERIFY(app.form().Form_Load());
    // A path or file access error passes silently, and the defaults apply.
    QCOMPARE(app.desktop.messages.size(), 0);
    QCOMPARE(app.form().grid().ColWidth(3), 400);
    QCOMPARE(app.form().grid().ColWidth(2), 3330);
    QVERIFY(QFileInfo(app.path(QStringLiteral("Options.INI"))).isDir());
}

void TstStartup::secondCopyIsRefused() {
    TestApp app(nullptr, false);
    // Scripted so that the desktop reports another running copy; Form_Load must then return false.
    app.desktop.otherCopy = true;
    QVERIFY(!app.form().Form_Load());
    QCOMPARE(app.desktop.messages.size(), 1);
    const ScriptedDesktop::Message& m = app.desktop.messages.first();
    QCOMPARE(m.text, QStringLiteral("Program is already running!"));
    QCOMPARE(m.title, QStringLiteral("Error!"));
    QCOMPARE(m.icon, Desktop::Icon::Exclamation);
    QCOMPARE(m.buttons, Desktop::Buttons::Ok);
    // Nothing else of the start-up ran: no options file was written or read.
    QVERIFY(!QFileInfo::exists(app.path(QStringLiteral("Options.INI"))));
    QVERIFY(!app.form().optionsCreated());
}

// Checks the header row of a fresh window: its eight captions, alignment 0 on every column but
// Format (column 1), height 240, all nine counters at "0", WidthExtra at 0, and the window title.
void TstStartup::headerAndCounters() {
    TestApp app;
    GridData& g = app.form().grid();
    QCOMPARE(g.Rows(), 1);
    const QStringList headers = {QStringLiteral("No."),    QStringLiteral("Format"),
                                 QStringLiteral("Name"),   QStringLiteral("Year"),
                                 QStringLiteral("Reg."),   QStringLiteral("Genre"),
                                 QStringLiteral("Rating"), QStringLiteral("Comment")};
    for (int col = 0; col < 8; ++col) {
        QCOMPARE(g.TextMatrix(0, col), headers[col]);
    }
    for (int col : {0, 2, 3, 4, 5, 6, 7}) {
        QCOMPARE(g.cellAlignment(0, col), qint16(0));
    }
    QCOMPARE(g.RowHeight(0), 240);
    for (QLabel* l : {app.form().txtDVDs, app.form().txtLDs, app.form().txtVHSs,
                      app.form().txtVHSCs, app.form().txtDIVXs, app.form().txtVCDs,
                      app.form().txtOTHERs, app.form().txtTVs, app.form().txtALL}) {
        QCOMPARE(l->text(), QStringLiteral("0"));
    }
    QCOMPARE(app.table().WidthExtra, qint16(0));
    QCOMPARE(app.form().windowTitle(), QStringLiteral(" Reelkeep v1.0"));
}

QTEST_MAIN(TstStartup)
#include "tst_startup.moc"
