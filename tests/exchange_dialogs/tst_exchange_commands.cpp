// The exchange commands of the main window through the scripted desktop: where their items
// sit in the File menu, and what File > Export > CSV... writes, asks and reports.
#include "collection/collection.h"
#include "dark_palette.h"
#include "exchange/movie_csv.h"
#include "exchange_dialogs/exchange_commands.h"
#include "test_app.h"
#include "test_files.h"

#include "exchange/import_preview_model.h"
#include "exchange/print_layout.h"
#include "exchange_dialogs/import_preview.h"
#include "grid/find_bar.h"
#include "model/grid_data.h"
#include "model/medium.h"
#include "platform/file_memory.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Finds the command by its object name among the main window's children, and gives nullptr when no
// such QAction exists; nothingToPrintAsksNothing calls printAction through it without a check.
QAction* action(TestApp& app, const char* name) {
    return app.form().findChild<QAction*>(QLatin1String(name));
}

// Two movies that need care in a CSV: a name with a comma and double quotes, a comment holding CR
// LF, and a second name in non-Latin script that must come out as UTF-8; list() follows the
// additions, as in the other tests.
void fill(TestApp& app) {
    app.addMovie(QStringLiteral("Alien, the \"director's\" cut"), 1979, 1, QStringLiteral("R2"),
                 QStringLiteral("4.5"), QStringLiteral("two\r\nlines"), QStringLiteral("Sci-Fi"));
    app.addMovie(QStringLiteral("\u4e03\u4eba\u306e\u4f8d"), 1954, 8);
    app.list();
}

// QVERIFY and QCOMPARE return only from this helper on failure, so the calling test goes on and
// fails on its own later checks; the caption is checked before the trigger so a renamed item is
// reported here.
void exportCsv(TestApp& app) {
    QAction* item = action(app, "exportCsvAction");
    QVERIFY(item != nullptr);
    QCOMPARE(item->text(), QStringLiteral("CSV..."));
    item->trigger();
}

// What a tool of poppler-utils prints for the file, and its exit status through QVERIFY.
QByteArray poppler(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    // A timeout after 60000 ms (60 s), a crash or a nonzero exit code all give a marker text
    // holding the tool's standard error instead of its output, so the caller's comparison fails
    // and shows why.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return "<" + tool.toUtf8() + " failed: " + process.readAllStandardError() + ">";
    }
    return process.readAllStandardOutput();
}

// The words of the PDF's text, page by page (pdftotext ends each page with a form feed).
QList<QStringList> pdfPages(const QString& path) {
    // -raw keeps the words in the order the PDF draws them, and "-" sends the text to standard
    // output, which poppler() returns.
    const QString text = QString::fromUtf8(
        poppler(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")}));
    QList<QStringList> pages;
    // Each page ends with a form feed, so N pages split into N+1 parts with an empty last one:
    // "a\fb\f" gives ["a", "b", ""] and the loop keeps 2 pages.
    const QStringList parts = text.split(QLatin1Char('\f'));
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        pages.append(parts[i].simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts));
    }
    // Text after the last form feed becomes a page of its own with a marker word, so a page count
    // or page comparison fails instead of losing that text.
    if (!parts.last().trimmed().isEmpty()) {
        pages.append({QStringLiteral("<text after the last page>")});
    }
    return pages;
}

// simplified() turns every run of white space into one space, so "two\r\nlines" gives ["two",
// "lines"], as pdftotext prints a comment broken over lines.
QStringList words(const QString& text) {
    return text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Same pattern as exportCsv: the caption is checked first, and a failure returns only from this
// helper.
void exportPdf(TestApp& app) {
    QAction* item = action(app, "exportPdfAction");
    QVERIFY(item != nullptr);
    QCOMPARE(item->text(), QStringLiteral("PDF..."));
    item->trigger();
}

// Picks `path` in the file dialog of File > Import > CSV... and gives the preview shown.
ImportPreview* importCsv(TestApp& app, const std::optional<QString>& path) {
    // The scripted desktop answers the next file dialog from this queue, so the path goes in
    // before the trigger; std::nullopt plays a cancelled dialog.
    app.desktop.files.enqueue(path);
    QAction* item = action(app, "importCsvAction");
    // A missing item or another caption gives nullptr, as does a trigger that opens no preview;
    // callers cannot tell these cases apart from the result.
    if (item == nullptr || item->text() != QStringLiteral("CSV...")) {
        return nullptr;
    }
    item->trigger();
    return app.form().findChild<ImportPreview*>();
}

QStringList files(TestApp& app) {
    // Hidden files and folders are listed too, sorted by name, so a leftover temporary file or
    // folder changes the list that the tests compare.
    return QDir(app.dir()).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot,
                                     QDir::Name);
}

}  // namespace

class TestExchangeCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // The C locale makes number and date texts the same on every machine.
        QLocale::setDefault(QLocale::c());
        // The dark palette is set only when REELKEEP_DARK is set, for pictures taken in that look.
        if (qEnvironmentVariableIsSet("REELKEEP_DARK")) {
            QApplication::setPalette(darkPalette());
        }
    }

    // The PDF of a small collection holds the grid as it shows: the shown columns in order,
    // the texts as listed, the heading and the page number; its picture is for a person to
    // look at (REELKEEP_SHOTS names a folder to keep it in).
    void pdfOfASmallCollection() {
        TestApp app("1,1,0,1,1,1,0,0,0,0,0,0,0,0\r\n");
        app.addMovie(QStringLiteral("Alien"), 1979, 1, QStringLiteral("R2"), QStringLiteral("4.5"),
                     QStringLiteral("Director's cut"), QStringLiteral("Sci-Fi"));
        app.addMovie(QStringLiteral("Brazil"), 1985, 3, QStringLiteral("?"), QStringLiteral("-"),
                     QStringLiteral("-"), QStringLiteral("_"));
        app.addMovie(QStringLiteral("Am\u00e9lie \u041c\u043e\u0441\u043a\u0432\u0430 \u20ac"),
                     1954, 8, QStringLiteral("R1"), QStringLiteral("5"),
                     QStringLiteral("two\r\nlines"), QStringLiteral("Drama"));
        app.list();
        // Saving under "My movies.kvr" makes the heading read "My movies"; an unsaved collection
        // is headed "Untitled", as in pdfPagesRunOn.
        QVERIFY(app.form().collection().write(app.path(QStringLiteral("My movies.kvr"))));
        const QString path = app.path(QStringLiteral("movies.pdf"));
        // The queued path answers the save dialog that Export > PDF... opens.
        app.desktop.files.enqueue(path);

        exportPdf(app);

        QVERIFY(app.desktop.messages.isEmpty());
        QCOMPARE(app.desktop.fileRequests.first().title, QStringLiteral("Export as PDF"));
        QCOMPARE(app.desktop.fileRequests.first().fileName, QStringLiteral(".pdf"));
        const QList<QStringList> pages = pdfPages(path);
        QCOMPARE(pages.size(), 1);
        // Compared as words, so line breaks and positions on the page do not matter; Brazil's "?",
        // "-" and "_" values add no words, leaving "2 Brazil 1985".
        QCOMPARE(pages[0],
                 words(QStringLiteral("My movies 3 movies \u00b7 ") +
                       PrintLayout::dateText(QDate::currentDate()) +
                       QStringLiteral(" No. Format Name Year Genre Rating Comment"
                                      " 1 Alien 1979 Sci-Fi Director's cut"
                                      " 2 Brazil 1985"
                                      " 3 Am\u00e9lie \u041c\u043e\u0441\u043a\u0432\u0430 "
                                      "\u20ac 1954 Drama two lines"
                                      " Page 1 of 1")));
        // Without REELKEEP_SHOTS the picture goes into the test folder, so it is made and checked
        // on every run.
        const QString shots = qEnvironmentVariable("REELKEEP_SHOTS", app.dir());
        const QString prefix = QDir(shots).filePath(QStringLiteral("small-collection"));
        poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("110"),
                                             QStringLiteral("-png"), path, prefix});
        // pdftoppm names each picture after the prefix and the page number, so a one-page PDF
        // gives "small-collection-1.png".
        QVERIFY(QFileInfo::exists(prefix + QStringLiteral("-1.png")));
    }

    // Every page has the heading, the header row and its number; the lines run on in order.
    void pdfPagesRunOn() {
        TestApp app;
        for (int i = 1; i <= 100; ++i) {
            // 1 + i % 8 makes the third value cycle through 2 to 8 and then 1.
            app.addMovie(QStringLiteral("Movie"), 1000, 1 + i % 8);
        }
        app.list();
        const QString path = app.path(QStringLiteral("movies.pdf"));
        app.desktop.files.enqueue(path);

        exportPdf(app);

        const QList<QStringList> pages = pdfPages(path);
        // At 46 lines a page, 100 movies fill 46 + 46 + 8, so 3 pages.
        QCOMPARE(pages.size(), 3);
        const QStringList heading = words(QStringLiteral("Untitled 100 movies \u00b7 ") +
                                          PrintLayout::dateText(QDate::currentDate()) +
                                          QStringLiteral(" No. Format Name Year Reg. Genre "
                                                         "Rating Comment"));
        // next carries the movie number across pages: page 0 expects 1 to 46, page 1 expects 47 to
        // 92, page 2 expects 93 to 100.
        int next = 1;
        for (qsizetype p = 0; p < pages.size(); ++p) {
            QStringList expected = heading;
            // A4 holds 46 lines under the heading at 15 mm margins.
            for (int line = 0; line < 46 && next <= 100; ++line, ++next) {
                expected << QString::number(next) << QStringLiteral("Movie");
            }
            // The footer is taken from PrintLayout::pageText for this page and 3 pages in all,
            // then split into words like the rest.
            expected << words(PrintLayout::pageText(static_cast<int>(p), 3));
            QCOMPARE(pages[p], expected);
        }
    }

    // With the find bar open only the movies it shows are printed, by their numbers.
    void pdfOfTheFoundMovies() {
        TestApp app;
        app.addMovie(QStringLiteral("Alien"));
        app.addMovie(QStringLiteral("Brazil"));
        app.addMovie(QStringLiteral("Aliens"));
        app.list();
        app.form().find();
        // "alien" finds both "Alien" and "Aliens" but not "Brazil", as the expected words show.
        app.form().findBar->findEdit->setText(QStringLiteral("alien"));
        const QString path = app.path(QStringLiteral("found.pdf"));
        app.desktop.files.enqueue(path);

        exportPdf(app);

        const QList<QStringList> pages = pdfPages(path);
        QCOMPARE(pages.size(), 1);
        const QStringList& page = pages[0];
        // "Comment" is the last header word, so everything after it is the printed lines and the
        // footer; the lines keep the movies' own numbers 1 and 3, not 1 and 2.
        const qsizetype lines = page.indexOf(QStringLiteral("Comment")) + 1;
        QCOMPARE(page.mid(lines), words(QStringLiteral("1 Alien 3 Aliens Page 1 of 1")));
        // The heading counts only the 2 movies the find bar shows.
        QCOMPARE(page.mid(0, 3), words(QStringLiteral("Untitled 2 movies")));
    }

    void nothingToPrintAsksNothing() {
        // With no movies, neither PDF export nor Print asks for a file or opens a preview.
        TestApp app;
        exportPdf(app);
        action(app, "printAction")->trigger();
        QVERIFY(app.desktop.fileRequests.isEmpty());
        QVERIFY(app.form().findChild<QPrintPreviewDialog*>() == nullptr);
    }

    // Cancel on the progress bar stops the job: the file that was there stays, nothing is
    // said, and no temporary file is left.
    void cancelledPdfLeavesTheFileAlone() {
        TestApp app;
        for (int i = 1; i <= 300; ++i) {
            app.addMovie(QStringLiteral("Movie %1").arg(i));
        }
        app.list();
        auto* commands = app.form().findChild<ExchangeCommands*>();
        QVERIFY(commands != nullptr);
        // Set to zero so that, by the time the timer below fires, the progress dialog exists and
        // is visible.
        commands->progressDelay = 0;
        const QString path = app.path(QStringLiteral("movies.pdf"));
        writeFile(path, "old");
        app.desktop.files.enqueue(path);
        // movies.pdf already exists, so the replace question comes first; Yes lets the job start.
        app.desktop.answers.enqueue(Desktop::Answer::Yes);
        int cancelledAt = -1;
        // A zero timer runs once the export spins the event loop, that is, while the job is
        // running; there it reads the progress and presses Cancel. A QVERIFY failure in the lambda
        // returns only from the lambda.
        QTimer::singleShot(0, &app.form(), [&] {
            auto* progress = app.form().findChild<QProgressDialog*>();
            QVERIFY(progress != nullptr);
            QVERIFY(progress->isVisible());
            QCOMPARE(progress->maximum(), 300);
            cancelledAt = progress->value();
            progress->cancel();
        });

        exportPdf(app);

        // A value from 0 to 299 proves that the cancel came while the job was running, not after
        // it had finished.
        QVERIFY(cancelledAt >= 0 && cancelledAt < 300);
        QCOMPARE(app.desktop.messages.size(), 1);  // the question before replacing it
        QCOMPARE(readFile(path), QByteArray("old"));
        // Only the settings file and the untouched old PDF remain, so the cancelled job left no
        // temporary file.
        QCOMPARE(files(app),
                 (QStringList{QStringLiteral("Options.INI"), QStringLiteral("movies.pdf")}));
        QVERIFY(app.form().findChild<QProgressDialog*>() == nullptr);
    }

    void pdfFailureIsReported() {
        TestApp app;
        app.addMovie(QStringLiteral("Alien"));
        app.list();
        // The folder "nowhere" does not exist, so the write fails, the message is "Path not
        // found", and no file appears.
        app.desktop.files.enqueue(app.path(QStringLiteral("nowhere/movies.pdf")));
        exportPdf(app);
        QCOMPARE(app.desktop.messageTexts(), QStringList{QStringLiteral("Path not found")});
        QCOMPARE(files(app), QStringList{QStringLiteral("Options.INI")});
    }

    // Print shows the preview of the pages, window-modal, and the same preview again
    // while it is open.
    void printShowsThePreview() {
        TestApp app;
        app.addMovie(QStringLiteral("Alien"));
        app.list();
        QAction* print = action(app, "printAction");
        QCOMPARE(print->text(), QStringLiteral("Print..."));
        QCOMPARE(print->shortcut(), QKeySequence(QKeySequence::Print));
        print->trigger();
        auto* preview = app.form().findChild<QPrintPreviewDialog*>();
        QVERIFY(preview != nullptr);
        // Waits until the window is on screen before its modality and pages are checked.
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        QCOMPARE(preview->windowModality(), Qt::WindowModal);
        QCOMPARE(preview->windowTitle(), QStringLiteral("Print Preview: Untitled"));
        auto* pages = preview->findChild<QPrintPreviewWidget*>();
        QVERIFY(pages != nullptr);
        // QTRY_COMPARE, because the preview lays out its pages after it is shown.
        QTRY_COMPARE(pages->pageCount(), 1);
        if (qEnvironmentVariableIsSet("REELKEEP_SHOTS")) {
            QVERIFY(preview->grab().save(QDir(qEnvironmentVariable("REELKEEP_SHOTS"))
                                             .filePath(QStringLiteral("print-preview.png"))));
        }
        // A second Print while the preview is open must not create a second dialog.
        print->trigger();
        QCOMPARE(app.form().findChildren<QPrintPreviewDialog*>().size(), 1);
        preview->close();
        // QTRY_VERIFY, because the closed dialog leaves the window's children only after its
        // deletion has run.
        QTRY_VERIFY(app.form().findChild<QPrintPreviewDialog*>() == nullptr);
    }

    // The new items come after the designed ones and before Exit, set apart by a separator.
    void fileMenuOrder() {
        TestApp app;
        QStringList captions;
        for (QAction* a : app.form().mnuFile->actions()) {
            // Separators are recorded as "|" so that the comparison checks where they sit.
            captions.append(a->isSeparator() ? QStringLiteral("|") : a->text());
        }
        const qsizetype html = captions.indexOf(QStringLiteral("Save as HTML"));
        const qsizetype exit = captions.indexOf(QStringLiteral("Exit"));
        QVERIFY(html >= 0);
        // mid(exit - 4) takes the four entries before Exit up to the end of the menu, so this also
        // proves that Exit is the last item.
        QCOMPARE(
            captions.mid(exit - 4),
            (QStringList{QStringLiteral("Import"), QStringLiteral("Export"),
                         QStringLiteral("Print..."), QStringLiteral("|"), QStringLiteral("Exit")}));
        QVERIFY(captions.indexOf(QStringLiteral("Export")) > html);
        const QMenu* exportMenu = app.form().findChild<QMenu*>(QStringLiteral("exportMenu"));
        QVERIFY(exportMenu != nullptr);
        // Export > CSV..., Spreadsheet and PDF, in that order; Import has the same three kinds
        // with From Another Catalogue last.
        QCOMPARE(exportMenu->actions(),
                 (QList<QAction*>{action(app, "exportCsvAction"), action(app, "exportSheetAction"),
                                  action(app, "exportPdfAction")}));
        const QMenu* importMenu = app.form().findChild<QMenu*>(QStringLiteral("importMenu"));
        QCOMPARE(importMenu->actions(),
                 (QList<QAction*>{action(app, "importCsvAction"), action(app, "importSheetAction"),
                                  action(app, "importCatalogueAction")}));
    }

    // The preview shows what Import will add and every problem; nothing changes until
    // Import, which adds the movies as one step that Undo takes back.
    void importPreviewsThenAppends() {
        TestApp app;
        app.addMovie(QStringLiteral("Already here"));
        app.list();
        const QString path = app.path(QStringLiteral("list.csv"));
        writeFile(path,
                  "Title;Year;Medium;Rating\r\nAlien;1979;DVD;4.5\r\nBrazil;abc;VHS;\r\n"
                  "Cube;1997;Blu-ray;5\r\n");

        ImportPreview* preview = importCsv(app, path);

        QVERIFY(preview != nullptr);
        QCOMPARE(app.desktop.fileRequests.last().title, QStringLiteral("Import CSV"));
        QVERIFY(!app.desktop.fileRequests.last().save);
        QVERIFY(preview->isVisible());
        QCOMPARE(preview->windowModality(), Qt::WindowModal);
        QCOMPARE(preview->summaryLabel->text(),
                 QStringLiteral("3 movies will be added after the 1 in the collection."));
        QCOMPARE(preview->model().rowCount(), 3);
        // With one movie already in the collection, the first imported movie is numbered 2.
        QCOMPARE(preview->model().index(0, ImportPreviewModel::kNumberColumn).data().toString(),
                 QStringLiteral("2"));
        // kNumberColumn + 2 is where row 2 shows the name "Cube".
        QCOMPARE(preview->model().index(2, ImportPreviewModel::kNumberColumn + 2).data().toString(),
                 QStringLiteral("Cube"));
        QCOMPARE(
            preview->problemsEdit->toPlainText(),
            QStringLiteral("Changed on the way in:\n  'Blu-ray' read as Other: line 4\nLeft "
                           "out:\n  the year is not a number; the movie gets no year: line 3"));
        QCOMPARE(preview->problemsLabel->text(), QStringLiteral("Notes (2):"));
        if (qEnvironmentVariableIsSet("REELKEEP_SHOTS")) {
            QVERIFY(preview->grab().save(QDir(qEnvironmentVariable("REELKEEP_SHOTS"))
                                             .filePath(QStringLiteral("import-preview.png"))));
        }
        // Before Import the collection is unchanged and not marked as changed.
        QCOMPARE(app.table().MovieCount, qint16(1));
        QCOMPARE(app.table().DataChanged, qint16(0));

        QTest::mouseClick(preview->importButton, Qt::LeftButton);

        QCOMPARE(app.table().MovieCount, qint16(4));
        QCOMPARE(app.table().MovieName[4], QStringLiteral("Cube"));
        // Brazil, now movie 3, holds 1000 for its year "abc", which the note reports as "gets no
        // year".
        QCOMPARE(app.table().MovieYear[3], qint16(1000));
        QCOMPARE(app.table().FormatCount[3], qint16(1));  // Brazil; Cube's Blu-ray is Other
        QCOMPARE(app.table().FormatCount[7], qint16(1));
        QCOMPARE(app.table().DataChanged, qint16(1));
        QCOMPARE(app.form().txtALL->text(), QStringLiteral("4"));
        // The grid shows the imported movies at once: row 2 holds Alien.
        QCOMPARE(app.form().grid().TextMatrix(2, 2), QStringLiteral("Alien"));
        // The preview closes itself after Import.
        QTRY_VERIFY(app.form().findChild<ImportPreview*>() == nullptr);
        QCOMPARE(app.form().undoAction->text(), QStringLiteral("&Undo Import"));
        app.form().undoAction->trigger();
        QCOMPARE(app.table().MovieCount, qint16(1));
        QCOMPARE(app.form().txtALL->text(), QStringLiteral("1"));
        QVERIFY(app.desktop.messages.isEmpty());
    }

    // The medium for movies without one is the one chosen at the last import, in this run
    // and the next.
    void importRemembersTheMedium() {
        TestApp app;
        const QString settings = app.path(QStringLiteral("reelkeep.ini"));
        // Settings go to a file in the test folder so they can be read back with FileMemory.
        app.form().rememberFilesIn(settings);
        const QString path = app.path(QStringLiteral("list.csv"));
        writeFile(path, "Name\r\nAlien\r\n");
        ImportPreview* preview = importCsv(app, path);
        QVERIFY(preview != nullptr);
        QCOMPARE(preview->defaultMediumBox->currentData().toInt(), 3);
        // The entry is found by its item data, the format value, not by its caption.
        preview->defaultMediumBox->setCurrentIndex(
            preview->defaultMediumBox->findData(QVariant(int(kFormatDivx))));
        QTest::mouseClick(preview->importButton, Qt::LeftButton);
        QCOMPARE(app.table().MovieFormat[1], kFormatDivx);
        QTRY_VERIFY(app.form().findChild<ImportPreview*>() == nullptr);
        // The medium chosen for the import is saved in the settings file.
        QCOMPARE(FileMemory(settings).importMedium(), kFormatDivx);

        // A second import, of the same file, starts from the saved medium, in the box and in the
        // movie the plan will add.
        preview = importCsv(app, path);
        QVERIFY(preview != nullptr);
        QCOMPARE(preview->defaultMediumBox->currentData().toInt(), int(kFormatDivx));
        QCOMPARE(preview->model().plan().movies.first().format, kFormatDivx);
        preview->close();
    }

    void cancelledImportChangesNothing() {
        TestApp app;
        const QString path = app.path(QStringLiteral("list.csv"));
        writeFile(path, "Name\r\nAlien\r\n");
        ImportPreview* preview = importCsv(app, path);
        QVERIFY(preview != nullptr);
        // Cancel closes the preview; the collection stays empty and unchanged, and Undo has
        // nothing to take back.
        QTest::mouseClick(preview->cancelButton, Qt::LeftButton);
        QTRY_VERIFY(app.form().findChild<ImportPreview*>() == nullptr);
        QCOMPARE(app.table().MovieCount, qint16(0));
        QCOMPARE(app.table().DataChanged, qint16(0));
        QVERIFY(!app.form().undoAction->isEnabled());
    }

    // Import fills the collection up to its capacity and says how many do not fit.
    void importStopsAtCapacity() {
        TestApp app;
        // Fills to two below capacity: the summary below shows 9998, so capacity is 10000, and of
        // the file's 5 movies "a" and "b" fit as 9999 and 10000 while 3 are left out.
        for (int i = 0; i < MovieTable::kCapacity - 2; ++i) {
            app.addMovie(QStringLiteral("m"));
        }
        app.list();
        const QString path = app.path(QStringLiteral("list.csv"));
        writeFile(path, "Name\r\na\r\nb\r\nc\r\nd\r\ne\r\n");
        ImportPreview* preview = importCsv(app, path);
        QVERIFY(preview != nullptr);
        QCOMPARE(preview->summaryLabel->text(),
                 QStringLiteral("2 movies will be added after the 9998 in the collection. 3 do "
                                "not fit: a collection holds 10000 movies at most."));
        // Every movie of the file is shown; those that do not fit get no number.
        QCOMPARE(preview->model().rowCount(), 5);
        // Row 1 ("b") gets the last number, 10000, and row 2 ("c") gets none.
        QCOMPARE(preview->model().index(1, ImportPreviewModel::kNumberColumn).data().toString(),
                 QStringLiteral("10000"));
        QCOMPARE(preview->model().index(2, ImportPreviewModel::kNumberColumn).data().toString(),
                 QString());
        QTest::mouseClick(preview->importButton, Qt::LeftButton);
        QCOMPARE(app.table().MovieCount, qint16(MovieTable::kCapacity));
        // The last movie stored is "b", at index kCapacity.
        QCOMPARE(app.table().MovieName[MovieTable::kCapacity], QStringLiteral("b"));
    }

    // A file with nothing to import says why and offers no Import.
    void nothingToImport() {
        TestApp app;
        const QString path = app.path(QStringLiteral("list.csv"));
        // The header has neither Name nor Title, so no row can be imported.
        writeFile(path, "Year,Format\r\n1979,DVD\r\n");
        ImportPreview* preview = importCsv(app, path);
        QVERIFY(preview != nullptr);
        QVERIFY(!preview->importButton->isEnabled());
        QCOMPARE(preview->summaryLabel->text(),
                 QStringLiteral("Nothing can be imported from this file."));
        QCOMPARE(preview->problemsEdit->toPlainText(),
                 QStringLiteral("Left out:\n  no column is called Name or Title; nothing is "
                                "imported: line 1"));
        preview->close();
    }

    void unreadableFileIsReported_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        // The missing file is never created; folder.csv is a folder that the test makes.
        QTest::newRow("no such file (53)") << "missing.csv"
                                           << "File not found";
        QTest::newRow("a folder (75)") << "folder.csv"
                                       << "Path/File access error";
    }
    void unreadableFileIsReported() {
        QFETCH(QString, name);
        QFETCH(QString, description);
        TestApp app;
        QVERIFY(QDir(app.dir()).mkdir(QStringLiteral("folder.csv")));
        // Neither case opens a preview; each gives the one message named in its row.
        QVERIFY(importCsv(app, app.path(name)) == nullptr);
        QCOMPARE(app.desktop.messageTexts(), QStringList{description});
        // The cancel adds no message, so the count stays at the earlier one.
        QVERIFY(importCsv(app, std::nullopt) == nullptr);  // a cancel: nothing said
        QCOMPARE(app.desktop.messages.size(), 1);
    }

    void exportWritesTheSpreadsheet() {
        TestApp app;
        fill(app);
        // Marked as changed so that the test can see the export leave the mark alone.
        app.table().DataChanged = 1;
        const QString path = app.path(QStringLiteral("movies.csv"));
        app.desktop.files.enqueue(path);

        exportCsv(app);

        // The file is byte for byte what MovieCsv::csvImage makes of the table, and the non-Latin
        // title is written as UTF-8.
        QCOMPARE(readFile(path), MovieCsv::csvImage(app.table()));
        QVERIFY(readFile(path).contains("\xe4\xb8\x83\xe4\xba\xba"));
        QVERIFY(app.desktop.messages.isEmpty());
        // No dialog came that the script had not prepared for.
        QCOMPARE(app.desktop.unexpected, 0);
        QCOMPARE(app.desktop.fileRequests.size(), 1);
        const Desktop::FileRequest& request = app.desktop.fileRequests.first();
        QVERIFY(request.save);
        QCOMPARE(request.title, QStringLiteral("Export as CSV"));
        QCOMPARE(request.filter, QStringLiteral("CSV Files (*.csv)|*.csv|All Files (*.*)|*.*"));
        QCOMPARE(request.fileName, QStringLiteral(".csv"));
        // An export is no save of the collection.
        QCOMPARE(app.table().DataChanged, qint16(1));
    }

    void nothingToExportAsksNothing() {
        TestApp app;
        exportCsv(app);
        QVERIFY(app.desktop.fileRequests.isEmpty());
        QVERIFY(app.desktop.messages.isEmpty());
    }

    void cancelWritesNothing() {
        TestApp app;
        fill(app);
        app.desktop.files.enqueue(std::nullopt);
        exportCsv(app);
        QVERIFY(app.desktop.messages.isEmpty());
        QCOMPARE(files(app), QStringList{QStringLiteral("Options.INI")});
    }

    // Every file dialog of the exchange commands, cancelled: its title and its kinds of
    // file, the descriptions in the user's language and the patterns as they are.
    void fileDialogsAsDesigned_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("filter");
        // Every filter ends in all files.
        const auto filter = [](const char* kinds) -> QString {
            return QLatin1String(kinds) + QStringLiteral("|All Files (*.*)|*.*");
        };
        QTest::newRow("Import > CSV")
            << QStringLiteral("importCsvAction") << QStringLiteral("Import CSV")
            << filter("CSV Files (*.csv)|*.csv");
        QTest::newRow("Import > Spreadsheet")
            << QStringLiteral("importSheetAction") << QStringLiteral("Import Spreadsheet")
            << filter("Spreadsheets (*.xlsx;*.ods)|*.xlsx;*.ods|CSV Files (*.csv)|*.csv");
        QTest::newRow("Export > CSV")
            << QStringLiteral("exportCsvAction") << QStringLiteral("Export as CSV")
            << filter("CSV Files (*.csv)|*.csv");
        QTest::newRow("Export > Spreadsheet")
            << QStringLiteral("exportSheetAction") << QStringLiteral("Export as Spreadsheet")
            << filter("Excel Workbooks (*.xlsx)|*.xlsx");
        QTest::newRow("Export > PDF")
            << QStringLiteral("exportPdfAction") << QStringLiteral("Export as PDF")
            << filter("PDF Files (*.pdf)|*.pdf");
    }

    void fileDialogsAsDesigned() {
        QFETCH(QString, item);
        QFETCH(QString, title);
        QFETCH(QString, filter);
        TestApp app;
        fill(app);
        // A cancelled dialog: after it only the request is left to check, and no message must
        // follow.
        app.desktop.files.enqueue(std::nullopt);
        QAction* command = app.form().findChild<QAction*>(item);
        QVERIFY(command != nullptr);
        command->trigger();
        QCOMPARE(app.desktop.fileRequests.size(), 1);
        QCOMPARE(app.desktop.fileRequests.first().title, title);
        QCOMPARE(app.desktop.fileRequests.first().filter, filter);
        QVERIFY(app.desktop.messages.isEmpty());
    }

    void replaceQuestion_data() {
        // Each row gives the answer to the question about replacing the file.
        QTest::addColumn<Desktop::Answer>("answer");
        QTest::newRow("No keeps the file") << Desktop::Answer::No;
        QTest::newRow("Yes replaces it") << Desktop::Answer::Yes;
    }
    void replaceQuestion() {
        QFETCH(Desktop::Answer, answer);
        TestApp app;
        fill(app);
        const QString path = app.path(QStringLiteral("movies.csv"));
        // An existing file makes the export ask before replacing it.
        writeFile(path, "old");
        app.desktop.files.enqueue(path);
        app.desktop.answers.enqueue(answer);

        exportCsv(app);

        QCOMPARE(app.desktop.messages.size(), 1);
        const ScriptedDesktop::Message& m = app.desktop.messages.first();
        // The two sentences are separated by a carriage return, and the path is shown as given.
        QCOMPARE(m.text, QStringLiteral("File ") + path +
                             QStringLiteral(" already exists.\rDo you want to replace it?"));
        QCOMPARE(m.buttons, Desktop::Buttons::YesNo);
        QCOMPARE(m.title, QStringLiteral("Export as CSV"));
        // No leaves "old"; Yes writes the full CSV image.
        QCOMPARE(readFile(path), answer == Desktop::Answer::No ? QByteArray("old")
                                                               : MovieCsv::csvImage(app.table()));
    }

    // A failed export is reported like every failed save, error 75 included, and leaves what
    // was there as it was, with no temporary file behind.
    void failureIsReported_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        // Rows: a folder called folder.csv, a folder that does not exist, and a 250-character name
        // that fails when the temporary file is written.
        QTest::newRow("a folder of that name (75)") << "folder.csv"
                                                    << "Path/File access error";
        QTest::newRow("a missing folder (76)") << "nowhere/movies.csv"
                                               << "Path not found";
        QTest::newRow("a name too long for the temporary file (57)")
            << QString(246, QLatin1Char('c')) + QStringLiteral(".csv") << "Device I/O error";
    }
    void failureIsReported() {
        QFETCH(QString, name);
        QFETCH(QString, description);
        TestApp app;
        fill(app);
        QVERIFY(QDir(app.dir()).mkdir(QStringLiteral("folder.csv")));
        const QString path = app.path(name);
        // Only the long-name row is longer than 200: it first writes an "old" file there and
        // answers Yes, so the write is attempted and fails later.
        const bool exists = name.size() > 200;
        if (exists) {
            writeFile(path, "old");
            app.desktop.answers.enqueue(Desktop::Answer::Yes);
        }
        app.desktop.files.enqueue(path);

        exportCsv(app);

        // The last message is checked, because in the long-name row the replace question comes
        // first.
        const ScriptedDesktop::Message& m = app.desktop.messages.last();
        QCOMPARE(m.text, description);
        QCOMPARE(m.buttons, Desktop::Buttons::Ok);
        // A failure is a plain message with Ok and no title.
        QCOMPARE(m.title, QString());
        // The folder called folder.csv stays empty: the failed export wrote nothing into it.
        QVERIFY(QDir(app.path(QStringLiteral("folder.csv"))).isEmpty());
        QStringList expected = {QStringLiteral("Options.INI"), QStringLiteral("folder.csv")};
        if (exists) {
            QCOMPARE(readFile(path), QByteArray("old"));
            // Inserted at 1 so the list follows the name order: "Options.INI", then the "ccc..."
            // name, then "folder.csv".
            expected.insert(1, name);
        }
        QCOMPARE(files(app), expected);
    }
};

// Creates the application object and runs every private slot, with its _data rows, in order.
QTEST_MAIN(TestExchangeCommands)
#include "tst_exchange_commands.moc"
