// The import preview: its model over the plan (the rows, the numbers, the ticks, the summary,
// the plan made again as the user changes a column's field or the default medium), and the
// dialog driven through its named controls.
#include "dark_palette.h"
#include "exchange/import_preview_model.h"
#include "exchange_dialogs/import_preview.h"
#include "model/medium.h"
#include "model/movie_table.h"
#include "model/shown_text.h"
#include "movie_tables.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTableView>
#include <QTest>
#include <functional>

using MovieImport::Field;

namespace {

using Step = std::function<void(ImportPreviewModel&)>;

// A file's rows as read, the header first; each row on its own line.
MovieImport::Sheet sheetOf(const QList<QStringList>& rows) {
    MovieImport::Sheet sheet;
    for (const QStringList& fields : rows) {
        sheet.rows.append(Csv::Record{static_cast<int>(sheet.rows.size()) + 1, fields, QString()});
    }
    return sheet;
}

// A collection of the movies given as "name/year", on VHS.
void fillCollection(MovieTable& table, const QStringList& movies) {
    // The text before the slash is the name and the text after it the year; a movie given without
    // a slash gets year 0, because value(1) yields an empty string whose toInt() is 0. Every movie
    // is appended on VHS with the same fixed placeholder texts, so only the name and the year tell
    // the movies apart.
    for (const QString& movie : movies) {
        const QStringList parts = movie.split(QLatin1Char('/'));
        tables::append(
            table, Movie{parts[0], static_cast<qint16>(parts.value(1).toInt()), kFormatVhs,
                         QStringLiteral("?"), QStringLiteral("-"), QString(), QStringLiteral("_")});
    }
}

// A row of the preview as a person reads it: the tick and what stands beside it, then the
// number, medium, name and year.
QString shownRow(const ImportPreviewModel& model, int row) {
    // The add column carries both the tick, read through CheckStateRole, and a display text such
    // as "Already No. 2". For the other four cells the model's column index is the Field's own
    // value.
    const QModelIndex add = model.index(row, ImportPreviewModel::kAddColumn);
    QStringList cells{(add.data(Qt::CheckStateRole).toInt() == Qt::Checked
                           ? QStringLiteral("[x]")
                           : QStringLiteral("[ ]")) +
                      QLatin1Char(' ') + add.data().toString()};
    for (const Field field : {Field::Number, Field::Medium, Field::Name, Field::Year}) {
        cells.append(model.index(row, static_cast<int>(field)).data().toString());
    }
    // simplified() trims the row and collapses runs of spaces. An unticked row with no number
    // becomes "[ ] | | VHS", and a row whose year is empty ends in "Alien |".
    return cells.join(QStringLiteral(" | ")).simplified();
}

// One shown string per model row, in row order, so a whole table can be compared with one
// QCOMPARE.
QStringList shownRows(const ImportPreviewModel& model) {
    QStringList rows;
    for (int r = 0; r < model.rowCount(); ++r) {
        rows.append(shownRow(model, r));
    }
    return rows;
}

// Turns the model's chosen field of each column into the labels the user sees, such as
// "(ignored)", so the tests compare what the dialog would show.
QStringList fieldLabels(const QList<Field>& fields) {
    QStringList labels;
    for (const Field field : fields) {
        labels.append(MovieImport::fieldLabel(field));
    }
    return labels;
}

// A file with a No. column, which makes the plan an update. Rows 1 and 2 name existing numbers,
// and the Dune row has no number, so it is a movie to add.
const QList<QStringList> kUpdateFile = {
    {QStringLiteral("No."), QStringLiteral("Name"), QStringLiteral("Year")},
    {QStringLiteral("1"), QStringLiteral("Alien"), QStringLiteral("1979")},
    {QStringLiteral("2"), QStringLiteral("Brazil"), QStringLiteral("1985")},
    {QString(), QStringLiteral("Dune"), QStringLiteral("1984")},
};
// Set against kUpdateFile this collection yields one change (Alien's year, 1978 here and 1979 in
// the file), one unchanged movie (Brazil) and one movie missing from the file (Cube, No. 3).
const QStringList kUpdatedCollection = {QStringLiteral("Alien/1978"), QStringLiteral("Brazil/1985"),
                                        QStringLiteral("Cube/1997")};

// Nothing is saved unless REELKEEP_SHOTS names a directory. A grab that cannot be saved fails the
// test through QVERIFY.
void keepShot(QWidget& window, const QString& name) {
    if (qEnvironmentVariableIsSet("REELKEEP_SHOTS")) {
        QVERIFY(window.grab().save(QDir(qEnvironmentVariable("REELKEEP_SHOTS")).filePath(name)));
    }
}

}  // namespace

// Lets a std::function be stored in a QTest data column and read back by QFETCH.
Q_DECLARE_METATYPE(Step)

class TestImportPreview : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // With REELKEEP_DARK set, every dialog in the run is drawn with the dark palette, which is how
    // the saved shots can be taken in dark colours.
    void initTestCase() {
        if (qEnvironmentVariableIsSet("REELKEEP_DARK")) {
            QApplication::setPalette(darkPalette());
        }
    }

    // The rows are the plan's movies as they will be added: their new numbers, the medium's
    // label, and the placeholders as empty cells; a movie that does not fit has no number.
    // A very long text is cut for the table and kept whole for the import.
    void previewModel() {
        // The collection is left two short of kCapacity, so exactly two of the three file rows can
        // get numbers. The filler movies are named by their index, so none of them matches a file
        // row.
        MovieTable collection;
        tables::fill(collection, MovieTable::kCapacity - 2,
                     [](int i) { return Movie{QString::number(i), 1000, 1, {}, {}, {}, {}}; });
        // The comment is 200 characters longer than kShownTextLength, so the table must cut it
        // while the plan keeps it whole.
        const QString longComment = QString(kShownTextLength + 200, QLatin1Char('c'));
        // Brazil has every column but the name empty, so it takes the default VHS. The Cube row
        // has only two fields, fewer than the header, and the checks below read it only as far as
        // its name.
        ImportPreviewModel model(
            sheetOf({{QStringLiteral("Name"), QStringLiteral("Format"), QStringLiteral("Year"),
                      QStringLiteral("Region"), QStringLiteral("Genre"), QStringLiteral("Rating"),
                      QStringLiteral("Comment")},
                     {QStringLiteral("Alien"), QStringLiteral("DVD"), QStringLiteral("1979"),
                      QStringLiteral("R2"), QStringLiteral("Sci-Fi"), QStringLiteral("4.5"),
                      longComment},
                     {QStringLiteral("Brazil"), QString(), QString(), QString(), QString(),
                      QString(), QString()},
                     {QStringLiteral("Cube"), QStringLiteral("TV")}}),
            collection, kFormatVhs);
        // The tester watches the model for the rest of the test, and any breach of the item-model
        // rules fails it through QtTest.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Three rows, because the header is not a movie. Nine columns: the add column plus eight
        // field columns. Only two are counted as adding, because only two fit.
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.columnCount(), 9);
        QCOMPARE(model.adding(), 2);
        // Starts at column 1 to skip the tick column, giving the eight field cells in order:
        // number, medium, name, year, region, genre, rating, comment.
        auto row = [&model](int r) {
            QStringList cells;
            for (int c = 1; c < model.columnCount(); ++c) {
                cells.append(model.index(r, c).data().toString());
            }
            return cells;
        };
        // Alien gets kCapacity - 2 + 1 = 9999. Its comment is shown as kShownTextLength characters
        // followed by an ellipsis (U+2026).
        QCOMPARE(row(0),
                 (QStringList{QStringLiteral("9999"), QStringLiteral("DVD"),
                              QStringLiteral("Alien"), QStringLiteral("1979"), QStringLiteral("R2"),
                              QStringLiteral("Sci-Fi"), QStringLiteral("4.5"),
                              QString(kShownTextLength, QLatin1Char('c')) + u'\u2026'}));
        QCOMPARE(model.plan().movies[0].comment, longComment);
        // The empty medium is shown as the default VHS, and the other empty fields stay empty
        // cells.
        QCOMPARE(row(1), (QStringList{QStringLiteral("10000"), QStringLiteral("VHS"),
                                      QStringLiteral("Brazil"), QString(), QString(), QString(),
                                      QString(), QString()}));
        // Cube would be the 10001st movie, so it has no number, yet it stays ticked.
        QCOMPARE(row(2).mid(0, 3),
                 (QStringList{QString(), QStringLiteral("TV"), QStringLiteral("Cube")}));
        QCOMPARE(model.index(2, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        // The summary counts the 2 that fit after the 9998 already held, and the 1 that does not
        // fit.
        QCOMPARE(model.summary(),
                 QStringLiteral("2 movies will be added after the 9998 in the collection. 1 do "
                                "not fit: a collection holds 10000 movies at most."));
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Add"));
        QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Name"));
        // Unticking a movie that fits makes room for the one after it.
        model.setTaken(0, false);
        QCOMPARE(row(2).first(), QStringLiteral("10000"));
        QCOMPARE(model.adding(), 2);
    }

    // What the user decides, step by step, and what the preview then shows: the field of
    // each column, the rows with their ticks and numbers, the summary and the decision.
    void decisions_data() {
        // The steps are run on the model after it is built. Every other column is what the model
        // must show afterwards, and "changes" is what changesSomething() must return.
        QTest::addColumn<QList<QStringList>>("file");
        QTest::addColumn<QStringList>("collection");
        QTest::addColumn<Step>("steps");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<bool>("changes");

        const QString title = QStringLiteral("Title");
        const QString year = QStringLiteral("Year");
        // Both "Title" and "Original Title" could fill the name; the header guess gives it to the
        // first. The case below moves it to the second.
        const QList<QStringList> twoTitles = {
            {title, QStringLiteral("Original Title"), year},
            {QStringLiteral("The Seven Samurai"), QStringLiteral("Shichinin no samurai"),
             QStringLiteral("1954")},
            {QStringLiteral("Spirited Away"), QStringLiteral("Sen to Chihiro"),
             QStringLiteral("2001")},
            {QStringLiteral("Ikiru"), QStringLiteral("Ikiru"), QStringLiteral("1952")},
        };
        // "Your Rating" is guessed as the Rating field, as the first case shows.
        const QList<QStringList> withDuplicate = {
            {title, year, QStringLiteral("Your Rating")},
            {QStringLiteral("Alien"), QStringLiteral("1979"), QStringLiteral("8")},
            {QStringLiteral("Brazil"), QStringLiteral("1985"), QStringLiteral("10")},
        };
        // For cases that check the model as first built, with no user step.
        const Step none = [](ImportPreviewModel&) {};

        // With an empty collection the numbers start at 1, and no summary text about a collection
        // is added.
        QTest::newRow("columns guessed from the header")
            << withDuplicate << QStringList() << none
            << QStringList{QStringLiteral("Name"), QStringLiteral("Year"), QStringLiteral("Rating")}
            << QStringList{QStringLiteral("[x] | 1 | VHS | Alien | 1979"),
                           QStringLiteral("[x] | 2 | VHS | Brazil | 1985")}
            << QStringLiteral("2 movies will be added.") << true;
        // The field goes to the column picked and leaves the one that had it; the row the
        // user unticked stays unticked in the plan made again.
        QTest::newRow("a column's field changed, the ticks kept")
            << twoTitles << QStringList{QStringLiteral("Other/1990")}
            << Step([](ImportPreviewModel& m) {
                   // The untick comes before the field change, so this case checks that a tick
                   // survives the plan being made again. With one movie already held, numbering
                   // starts at 2, and Ikiru takes 3 because Sen to Chihiro is skipped.
                   m.setTaken(1, false);
                   m.setColumnField(1, Field::Name);
               })
            << QStringList{QStringLiteral("(ignored)"), QStringLiteral("Name"),
                           QStringLiteral("Year")}
            << QStringList{QStringLiteral("[x] | 2 | VHS | Shichinin no samurai | 1954"),
                           QStringLiteral("[ ] | | VHS | Sen to Chihiro | 2001"),
                           QStringLiteral("[x] | 3 | VHS | Ikiru | 1952")}
            << QStringLiteral("2 movies will be added after the 1 in the collection.") << true;
        // "ALIEN/1979" in the collection matches the file's "Alien" 1979 despite the letter case.
        // It is No. 2 because Cube was appended first. Such a row starts unticked, has no number
        // and says where the collection already has it.
        QTest::newRow("a movie already in the collection left out")
            << withDuplicate
            << QStringList{QStringLiteral("Cube/1997"), QStringLiteral("ALIEN/1979")} << none
            << QStringList{QStringLiteral("Name"), QStringLiteral("Year"), QStringLiteral("Rating")}
            << QStringList{QStringLiteral("[ ] Already No. 2 | | VHS | Alien | 1979"),
                           QStringLiteral("[x] | 3 | VHS | Brazil | 1985")}
            << QStringLiteral(
                   "1 movie will be added after the 2 in the collection. 1 movie "
                   "already in the collection is left out unless you tick it.")
            << true;
        QTest::newRow("a movie already in the collection ticked")
            << withDuplicate
            << QStringList{QStringLiteral("Cube/1997"), QStringLiteral("Alien/1979")}
            << Step([](ImportPreviewModel& m) {
                   // Ticking through setData on column 0 with CheckStateRole must report success.
                   // The duplicate then takes number 3 and pushes Brazil to 4.
                   QVERIFY(m.setData(m.index(0, 0), Qt::Checked, Qt::CheckStateRole));
               })
            << QStringList{QStringLiteral("Name"), QStringLiteral("Year"), QStringLiteral("Rating")}
            << QStringList{QStringLiteral("[x] Already No. 2 | 3 | VHS | Alien | 1979"),
                           QStringLiteral("[x] | 4 | VHS | Brazil | 1985")}
            << QStringLiteral("2 movies will be added after the 2 in the collection.") << true;
        // Movies that name no medium get the one chosen; a medium that is none of the eight
        // leaves it as it was.
        QTest::newRow("default medium")
            << QList<QStringList>{{title, QStringLiteral("Medium")},
                                  {QStringLiteral("Alien"), QStringLiteral("DVD")},
                                  {QStringLiteral("Brazil"), QString()}}
            << QStringList() << Step([](ImportPreviewModel& m) {
                   // Alien keeps the medium the file names. Brazil names none and follows the
                   // default, so it turns DivX. The call with 99 must leave DivX in place. The
                   // file has no year column, so the year cell is empty.
                   m.setTaken(0, false);
                   m.setDefaultMedium(kFormatDivx);
                   m.setDefaultMedium(99);
               })
            << QStringList{QStringLiteral("Name"), QStringLiteral("Medium")}
            << QStringList{QStringLiteral("[ ] | | DVD | Alien |"),
                           QStringLiteral("[x] | 1 | DivX | Brazil |")}
            << QStringLiteral("1 movie will be added.") << true;
        // No column is guessed as the name, so the plan has no rows and changesSomething() is
        // false.
        QTest::newRow("no name column: nothing to import")
            << QList<QStringList>{{year, QStringLiteral("Comment")},
                                  {QStringLiteral("1979"), QStringLiteral("Alien")}}
            << QStringList() << none
            << QStringList{QStringLiteral("Year"), QStringLiteral("Comment")} << QStringList()
            << QStringLiteral("Nothing can be imported from this file.") << false;
        // Same file as above; naming column 1 by hand is enough to give one movie, with its year
        // still taken from column 0.
        QTest::newRow("the name column picked by hand")
            << QList<QStringList>{{year, QStringLiteral("Comment")},
                                  {QStringLiteral("1979"), QStringLiteral("Alien")}}
            << QStringList()
            << Step([](ImportPreviewModel& m) { m.setColumnField(1, Field::Name); })
            << QStringList{QStringLiteral("Year"), QStringLiteral("Name")}
            << QStringList{QStringLiteral("[x] | 1 | VHS | Alien | 1979")}
            << QStringLiteral("1 movie will be added.") << true;
        // In an update only the added movies are rows. Dune is numbered 4, after the 3 held,
        // because Cube stays.
        QTest::newRow("update: missing movies stay")
            << kUpdateFile << kUpdatedCollection << none
            << QStringList{QStringLiteral("No."), QStringLiteral("Name"), QStringLiteral("Year")}
            << QStringList{QStringLiteral("[x] | 4 | VHS | Dune | 1984")}
            << QStringLiteral(
                   "1 movie will change, 1 will be added, 1 missing from the file stays.")
            << true;
        // With Cube to be removed, Dune takes number 3, the number Cube had.
        QTest::newRow("update: missing movies removed")
            << kUpdateFile << kUpdatedCollection
            << Step([](ImportPreviewModel& m) { m.setRemoveMissing(true); })
            << QStringList{QStringLiteral("No."), QStringLiteral("Name"), QStringLiteral("Year")}
            << QStringList{QStringLiteral("[x] | 3 | VHS | Dune | 1984")}
            << QStringLiteral(
                   "1 movie will change, 1 will be added, 1 missing from the file "
                   "will be removed.")
            << true;
        // Without its No. column the file is a list like any other: every movie in it that
        // the collection has is left out.
        QTest::newRow("update: the No. column ignored")
            << kUpdateFile << kUpdatedCollection << Step([](ImportPreviewModel& m) {
                   // removeMissing is still set, but once the No. column is ignored the plan is no
                   // longer an update. Cube stays, so numbering goes on from 4.
                   m.setRemoveMissing(true);
                   m.setColumnField(0, Field::Ignored);
               })
            << QStringList{QStringLiteral("(ignored)"), QStringLiteral("Name"),
                           QStringLiteral("Year")}
            << QStringList{QStringLiteral("[x] | 4 | VHS | Alien | 1979"),
                           QStringLiteral("[ ] Already No. 2 | | VHS | Brazil | 1985"),
                           QStringLiteral("[x] | 5 | VHS | Dune | 1984")}
            << QStringLiteral(
                   "2 movies will be added after the 3 in the collection. 1 movie "
                   "already in the collection is left out unless you tick it.")
            << true;
    }

    void decisions() {
        QFETCH(QList<QStringList>, file);
        QFETCH(QStringList, collection);
        QFETCH(Step, steps);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, rows);
        QFETCH(QString, summary);
        QFETCH(bool, changes);

        // The collection is built fresh for each data row and is only read by the model. apply()
        // runs below on a copy.
        MovieTable table;
        fillCollection(table, collection);
        ImportPreviewModel model(sheetOf(file), table, kFormatVhs);
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        steps(model);

        QCOMPARE(fieldLabels(model.choices().columns), fields);
        QCOMPARE(shownRows(model), rows);
        QCOMPARE(model.summary(), summary);
        QCOMPARE(model.changesSomething(), changes);
        // The decision is what the rows show, and what the import is given.
        QCOMPARE(model.decision().take.size(), model.rowCount());
        int taken = 0;
        for (int r = 0; r < model.rowCount(); ++r) {
            // A row must count as taken exactly when its shown string starts with a tick. The
            // count of taken rows feeds the check below.
            QCOMPARE(model.decision().take[r], rows[r].startsWith(QStringLiteral("[x]")));
            taken += model.decision().take[r] ? 1 : 0;
        }
        // The number added is the taken rows, capped by the free room. Missing movies that will be
        // removed count as room too: in the removal case that is min(1, kCapacity - 3 + 1) = 1.
        QCOMPARE(model.adding(), std::min(taken, MovieTable::kCapacity - table.MovieCount +
                                                     (model.decision().removeMissing
                                                          ? int(model.plan().missing.size())
                                                          : 0)));
        // Applying the decision adds what the preview said it would, under the numbers shown.
        MovieTable applied = table;
        MovieImport::apply(applied, model.plan(), model.decision());
        for (int r = 0; r < model.rowCount(); ++r) {
            const int number = model.index(r, ImportPreviewModel::kNumberColumn).data().toInt();
            if (number != 0) {
                QCOMPARE(applied.MovieName[number], model.plan().movies[r].name);
            }
        }
    }

    // The changing movies a line each, and the missing ones named with their numbers.
    void updateTexts() {
        MovieTable table;
        fillCollection(table, kUpdatedCollection);
        ImportPreviewModel model(sheetOf(kUpdateFile), table, kFormatVhs);
        // The No. column makes this plan an update, as in the data cases above.
        QVERIFY(model.plan().update);
        // One line per changing movie: its number and name, then the plan's own text of its
        // differences, which for Alien holds the year going from 1978 to 1979.
        QCOMPARE(model.updateLines(), QStringList{QStringLiteral("No. 1  Alien: ") +
                                                  model.plan().updates.first().differences()});
        QVERIFY(model.updateLines().first().contains(QStringLiteral("1978 -> 1979")));
        // With a limit of 5 the one missing movie is named with its number. With 0 none is named
        // and the rest is only counted.
        QCOMPARE(model.missingText(5), QStringLiteral("No. 3  Cube"));
        QCOMPARE(model.missingText(0), QStringLiteral("... and 1 more"));
    }

    // The dialog: the columns with their examples and choices, each choice reached by the
    // keyboard and named; a choice, a tick and the default medium re-make what it shows; the
    // notes by kind; Import accepts.
    void dialogDecides() {
        // The collection already holds Alien 1979, so the first file row is a duplicate. Brazil's
        // year "abc" and its "cut" note are there to give the dialog something for its notes.
        MovieTable table;
        fillCollection(table, {QStringLiteral("Alien/1979")});
        auto* model = new ImportPreviewModel(
            sheetOf({{QStringLiteral("Title"), QStringLiteral("Year"), QStringLiteral("Notes")},
                     {QStringLiteral("Alien"), QStringLiteral("1979"), QString()},
                     {QStringLiteral("Brazil"), QStringLiteral("abc"), QStringLiteral("cut")},
                     {QStringLiteral("Cube"), QStringLiteral("1997"), QString()}}),
            table, kFormatDvd);
        // Only the file name appears in the title, after the format's name, as the next check
        // shows.
        ImportPreview preview(model, QStringLiteral("/some/where/list.csv"), nullptr);
        preview.show();
        preview.activateWindow();
        // The window must be active before focus and key presses are tested.
        QVERIFY(QTest::qWaitForWindowActive(&preview));

        QCOMPARE(preview.windowTitle(), QStringLiteral("Import CSV - list.csv"));
        // Each column of the file: its header, its first value, and its choice.
        QStringList texts;
        // The column grid holds three heading labels, then a header and an example for each file
        // column. Notes shows "cut", although its first data row is empty.
        for (const QLabel* label : preview.columnsView->widget()->findChildren<QLabel*>()) {
            texts.append(label->text());
        }
        QCOMPARE(texts,
                 (QStringList{
                     QStringLiteral("Column"), QStringLiteral("Example"), QStringLiteral("Fills"),
                     QStringLiteral("Title"), QStringLiteral("Alien"), QStringLiteral("Year"),
                     QStringLiteral("1979"), QStringLiteral("Notes"), QStringLiteral("cut")}));
        // There are only three file columns, so a fourth box does not exist.
        QVERIFY(preview.fieldBox(3) == nullptr);
        QCOMPARE(preview.fieldBox(2)->accessibleDescription(), QStringLiteral("Example: cut"));
        QComboBox* yearBox = preview.fieldBox(1);
        QCOMPARE(yearBox->currentText(), QStringLiteral("Year"));
        QCOMPARE(yearBox->accessibleName(), QStringLiteral("Column Year fills"));
        // Every box offers all kFieldCount fields, and the medium box offers eight media.
        QCOMPARE(yearBox->count(), MovieImport::kFieldCount);
        QCOMPARE(preview.defaultMediumBox->currentText(), QStringLiteral("DVD"));
        QCOMPARE(preview.defaultMediumBox->count(), 8);
        // Not an update, so the list of changes is hidden.
        QVERIFY(!preview.updatesView->isVisible());
        QCOMPARE(preview.summaryLabel->text(),
                 QStringLiteral("2 movies will be added after the 1 in the collection. 1 movie "
                                "already in the collection is left out unless you tick it."));
        QVERIFY(preview.problemsLabel->text().startsWith(QStringLiteral("Notes (")));
        QVERIFY(preview.problemsEdit->toPlainText().contains(QStringLiteral("Left out:\n")));
        QVERIFY(preview.problemsEdit->isVisible());
        keepShot(preview, QStringLiteral("import-preview.png"));

        // The keyboard goes from one column's choice to the next, then to the medium.
        preview.fieldBox(0)->setFocus();
        QTRY_VERIFY(preview.fieldBox(0)->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(yearBox->hasFocus());
        QTest::keyClick(yearBox, Qt::Key_Tab);
        QVERIFY(preview.fieldBox(2)->hasFocus());
        QTest::keyClick(preview.fieldBox(2), Qt::Key_Tab);
        QVERIFY(preview.defaultMediumBox->hasFocus());

        // The third column fills the comment: the plan is made again at once.
        QComboBox* notesBox = preview.fieldBox(2);
        // Changing the box is enough for the plan to be made again. Row 1 is Brazil, whose Notes
        // cell now fills the comment.
        notesBox->setCurrentIndex(notesBox->findText(QStringLiteral("Comment")));
        QCOMPARE(preview.model().choices().columns[2], Field::Comment);
        QCOMPARE(preview.model().index(1, static_cast<int>(Field::Comment)).data().toString(),
                 QStringLiteral("cut"));
        // The year column given to the name takes it from the title column.
        yearBox->setCurrentIndex(yearBox->findText(QStringLiteral("Name")));
        QCOMPARE(preview.fieldBox(0)->currentText(), QStringLiteral("(ignored)"));
        QCOMPARE(preview.model().index(0, static_cast<int>(Field::Name)).data().toString(),
                 QStringLiteral("1979"));
        yearBox->setCurrentIndex(yearBox->findText(QStringLiteral("Year")));
        preview.fieldBox(0)->setCurrentIndex(preview.fieldBox(0)->findText(QStringLiteral("Name")));
        QCOMPARE(preview.model().index(0, static_cast<int>(Field::Name)).data().toString(),
                 QStringLiteral("Alien"));

        // Space on a row ticks the movie already in the collection.
        preview.moviesView->setFocus();
        preview.moviesView->setCurrentIndex(preview.model().index(0, 3));
        QTest::keyClick(preview.moviesView, Qt::Key_Space);
        QVERIFY(preview.model().decision().take[0]);
        QCOMPARE(preview.summaryLabel->text(),
                 QStringLiteral("3 movies will be added after the 1 in the collection."));
        // Space on a selection turns every row of it as the current row turns.
        QTest::keyClick(preview.moviesView, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(preview.moviesView, Qt::Key_Space);
        QCOMPARE(preview.model().decision().take, (QList<bool>{false, false, false}));
        QVERIFY(!preview.importButton->isEnabled());
        QTest::keyClick(preview.moviesView, Qt::Key_Space);
        QCOMPARE(preview.model().decision().take, (QList<bool>{true, true, true}));
        QVERIFY(preview.importButton->isEnabled());

        // The file has no medium column, so every row follows the new default. Row 2, Cube, shows
        // TV, and the tick on row 0 is kept.
        preview.defaultMediumBox->setCurrentIndex(
            preview.defaultMediumBox->findText(QStringLiteral("TV")));
        QCOMPARE(preview.model().choices().defaultMedium, kFormatTv);
        QCOMPARE(preview.model().index(2, static_cast<int>(Field::Medium)).data().toString(),
                 QStringLiteral("TV"));
        QVERIFY(preview.model().decision().take[0]);

        // One click on Import must accept the dialog exactly once.
        QSignalSpy accepted(&preview, &QDialog::accepted);
        QVERIFY(preview.importButton->isEnabled());
        QTest::mouseClick(preview.importButton, Qt::LeftButton);
        QCOMPARE(accepted.size(), 1);
    }

    // A file Reelkeep wrote and the user edited: the changing movies listed, the missing
    // ones offered for removal; a file that changes nothing offers no Import until the
    // missing movies are to be removed. A spreadsheet says so in the title.
    void dialogUpdates() {
        MovieTable table;
        fillCollection(table, kUpdatedCollection);
        // Alien differs from the collection only in its year, and Brazil matches it. With no Dune
        // row nothing is added, and Cube, No. 3, is missing from the file.
        MovieImport::Sheet sheet =
            sheetOf({kUpdateFile[0],
                     kUpdateFile[1],
                     {QStringLiteral("2"), QStringLiteral("Brazil"), QStringLiteral("1985")}});
        // The sheet's format decides the title, which names Spreadsheet instead of CSV.
        sheet.format = &MovieImport::formatNamed("Spreadsheet");
        auto* model = new ImportPreviewModel(sheet, table, kFormatVhs);
        ImportPreview preview(model, QStringLiteral("list.xlsx"), nullptr);
        preview.show();
        // Only being shown is needed here, since no keys are pressed.
        QVERIFY(QTest::qWaitForWindowExposed(&preview));

        QCOMPARE(preview.windowTitle(), QStringLiteral("Import Spreadsheet - list.xlsx"));
        QVERIFY(preview.updatesView->isVisible());
        // The list view is read through a QStringListModel cast, and must show exactly the model's
        // update lines.
        QCOMPARE(static_cast<QStringListModel*>(preview.updatesView->model())->stringList(),
                 model->updateLines());
        QCOMPARE(model->updateLines().size(), 1);
        QVERIFY(preview.removeMissingBox->isVisible());
        QVERIFY(!preview.removeMissingBox->isChecked());
        QCOMPARE(preview.removeMissingBox->text(),
                 QStringLiteral("Remove the 1 movie missing from the file"));
        // The box's text counts the missing movies, and its tooltip names them through the model's
        // missing text.
        QCOMPARE(preview.removeMissingBox->toolTip(), QStringLiteral("No. 3  Cube"));
        QCOMPARE(preview.summaryLabel->text(),
                 QStringLiteral("1 movie will change, none will be added, 1 missing from the "
                                "file stays."));
        keepShot(preview, QStringLiteral("import-preview-update.png"));
        QVERIFY(preview.importButton->isEnabled());

        // Alien as it is in the collection: nothing changes unless Cube goes.
        preview.model().setColumnField(2, Field::Ignored);
        QVERIFY(model->plan().updates.isEmpty());
        QVERIFY(!preview.importButton->isEnabled());
        // The click lands 4 pixels from the left, at half the height, where the check box's
        // indicator is drawn. Ticking it sets removeMissing, which is a change again and enables
        // Import.
        QTest::mouseClick(preview.removeMissingBox, Qt::LeftButton, {},
                          QPoint(4, preview.removeMissingBox->height() / 2));
        QVERIFY(model->decision().removeMissing);
        QVERIFY(preview.importButton->isEnabled());
        QCOMPARE(preview.summaryLabel->text(),
                 QStringLiteral("No movie will change, none will be added, 1 missing from the "
                                "file will be removed."));
        // Cancel must reject the dialog exactly once.
        QSignalSpy rejected(&preview, &QDialog::rejected);
        QTest::mouseClick(preview.cancelButton, Qt::LeftButton);
        QCOMPARE(rejected.size(), 1);
    }
};

// Runs every private slot above in a widgets application. The moc file is included because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestImportPreview)
#include "tst_import_preview.moc"
