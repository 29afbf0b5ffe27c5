// The collection on its own: its steps and their undo, the unsaved mark after each
// command, the file it belongs to and what it announces.

#include "collection/collection.h"
#include "database/recovery_copy.h"
#include "exchange/movie_csv.h"
#include "exchange/movie_import.h"
#include "model/collection_commands.h"
#include "test_files.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Two movies in the oldest version, which has no comment and no genre: a save writes its
// marks for blank texts there.
const QByteArray kBlanks =
    "kvr.database\r\n"
    " 1 , Zulu , 1999 , R2 , 4\r\n"
    " 3 , Alpha , 2005 , ? , -\r\n";

std::vector<Movie> moviesOf(const Collection& c) {
    return recoveryMovies(c.table());
}

}  // namespace

class TstCollection : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void redoSurvivesASave();
    void unsavedMarkAfterEachCommand_data();
    void unsavedMarkAfterEachCommand();
    void fileFollowsOpenWriteAndTheirUndo();
    void notACollectionLeavesAllAsItWas();

private:
    QTemporaryDir dir_;
};

// Open, sort, undo, save, redo lands on the sorted collection with the texts the save
// wrote, as if the save had come after the redo; saved again it gives the same file.
void TstCollection::redoSurvivesASave() {
    const QString opened = dir_.filePath(QStringLiteral("blanks.kvr"));
    writeFile(opened, kBlanks);

    Collection c;
    QVERIFY(c.open(opened));
    c.sort(SortKey::Year, QStringLiteral("Sort by Year"));
    QCOMPARE(c.table().MovieName[1], QStringLiteral("Alpha"));
    c.undo();
    QVERIFY(c.write(dir_.filePath(QStringLiteral("saved.kvr"))));
    QCOMPARE(c.table().MovieComment[1], QStringLiteral("-"));
    QVERIFY(c.history().canRedo());
    c.redo();

    Collection reference;
    QVERIFY(reference.open(opened));
    reference.sort(SortKey::Year, QStringLiteral("Sort by Year"));
    QVERIFY(reference.write(dir_.filePath(QStringLiteral("reference.kvr"))));
    QVERIFY(moviesOf(c) == moviesOf(reference));
    QCOMPARE(c.table().MovieName[2], QStringLiteral("Zulu"));
    QCOMPARE(c.table().MovieComment[2], QStringLiteral("-"));
    QVERIFY(c.unsaved());  // the sorted order is not in the file written

    QVERIFY(c.write(dir_.filePath(QStringLiteral("again.kvr"))));
    QCOMPARE(readFile(dir_.filePath(QStringLiteral("again.kvr"))),
             readFile(dir_.filePath(QStringLiteral("reference.kvr"))));
    // Back through it all: each undo meets the table it left.
    c.undo();
    QCOMPARE(c.table().MovieName[1], QStringLiteral("Zulu"));
    QCOMPARE(c.table().MovieComment[1], QStringLiteral("-"));
    c.undo();
    QCOMPARE(c.table().MovieCount, qint16(0));
}

// Add, Modify, Delete, Import and Restore mark the collection unsaved; sorting, Remove,
// New, Open and a change that alters nothing leave the mark as it was; a write clears it.
void TstCollection::unsavedMarkAfterEachCommand_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("after");  // -1: as it was
    const char* names[] = {"edit that changes",
                           "edit that alters nothing",
                           "delete",
                           "remove a medium",
                           "new",
                           "sort",
                           "import",
                           "import of nothing",
                           "restore",
                           "open",
                           "write"};
    const int after[] = {1, -1, 1, -1, -1, -1, 1, -1, 1, -1, 0};
    for (int i = 0; i < 11; ++i) {
        QTest::newRow(names[i]) << i << after[i];
    }
}

void TstCollection::unsavedMarkAfterEachCommand() {
    QFETCH(int, command);
    QFETCH(int, after);
    const QString opened = dir_.filePath(QStringLiteral("mark.kvr"));
    writeFile(opened, kBlanks);
    for (const bool unsavedBefore : {false, true}) {
        Collection c;
        QVERIFY(c.open(opened));
        if (unsavedBefore) {
            c.edit(QStringLiteral("Add Movie"), [](MovieTable& t) {
                t.MovieName[1] = QStringLiteral("Yankee");
                return true;
            });
        }
        QCOMPARE(c.unsaved(), unsavedBefore);
        MovieCsv::ImportedMovie imported;
        imported.name = QStringLiteral("Imported");
        RecoveryCopy copy;
        copy.movies = {Movie{QStringLiteral("Restored"), 1990, 1, QStringLiteral("?"),
                             QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("_")}};
        switch (command) {
            case 0:
                c.edit(QStringLiteral("Modify"), [](MovieTable& t) {
                    t.MovieYear[2] = 1931;
                    return true;
                });
                break;
            case 1:
                c.edit(QStringLiteral("Modify"), [](MovieTable&) { return false; });
                break;
            case 2:
                c.remove(
                    QStringLiteral("Delete"), {1}, [](MovieTable& t) { removeAllOfFormat(t, 1); },
                    true);
                break;
            case 3:
                c.removeFormat(3);
                break;
            case 4:
                c.clear();
                break;
            case 5:
                c.sort(SortKey::Name, QStringLiteral("Sort by Name"));
                break;
            case 6: {
                MovieImport::Plan plan;
                plan.movies = {imported};
                plan.duplicateOf = {0};
                QVERIFY(c.importPlan(plan, MovieImport::defaultDecision(plan)));
                break;
            }
            case 7:
                QVERIFY(!c.importPlan(MovieImport::Plan(), MovieImport::Decision()));
                break;
            case 8:
                c.restore(copy);
                break;
            case 9:
                QVERIFY(c.open(opened));
                break;
            case 10:
                QVERIFY(c.write(dir_.filePath(QStringLiteral("written.kvr"))));
                break;
        }
        QCOMPARE(c.unsaved(), after == -1 ? unsavedBefore : after == 1);
        QCOMPARE(c.table().DataChanged, qint16(c.unsaved() ? 1 : 0));
        // Undone, the mark is what it was before the command.
        if (command != 10 && c.history().undoName() != QStringLiteral("Add Movie") &&
            c.history().undoName() != Collection::kOpenStep) {
            c.undo();
            QCOMPARE(c.unsaved(), unsavedBefore);
        }
    }
}

// The file is the one last opened or written; New and a restore have none, and an undo
// or a redo past an Open forgets it, so a save never writes over another collection.
void TstCollection::fileFollowsOpenWriteAndTheirUndo() {
    const QString opened = dir_.filePath(QStringLiteral("file.kvr"));
    const QString written = dir_.filePath(QStringLiteral("written.kvr"));
    writeFile(opened, kBlanks);
    Collection c;
    QSignalSpy changed(&c, &Collection::changed);
    QSignalSpy reset(&c, &Collection::reset);
    QSignalSpy wrote(&c, &Collection::written);
    QSignalSpy file(&c, &Collection::currentFileChanged);

    QVERIFY(c.open(opened));
    QCOMPARE(c.currentFile(), opened);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.constFirst().constFirst().toString(), Collection::kOpenStep);
    QCOMPARE(reset.size(), 1);
    QCOMPARE(file.size(), 1);

    QVERIFY(c.write(written));
    QCOMPARE(c.currentFile(), written);
    QCOMPARE(wrote.size(), 1);
    QCOMPARE(wrote.constFirst().constFirst().toString(), written);
    QCOMPARE(file.size(), 2);

    c.undo();
    QCOMPARE(c.currentFile(), QString());
    QCOMPARE(c.movieCount(), 0);
    QCOMPARE(changed.size(), 2);
    c.redo();
    QCOMPARE(c.currentFile(), QString());

    QVERIFY(c.open(opened));
    c.clear();
    QCOMPARE(c.currentFile(), QString());
    QCOMPARE(reset.size(), 3);
    QCOMPARE(c.history().undoName(), Collection::kNewStep);
}

// A file that is not a collection, or one that cannot be read, changes nothing at all.
void TstCollection::notACollectionLeavesAllAsItWas() {
    const QString opened = dir_.filePath(QStringLiteral("good.kvr"));
    const QString other = dir_.filePath(QStringLiteral("other.kvr"));
    writeFile(opened, kBlanks);
    writeFile(other, "Name,Year\r\nAlien,1979\r\n");
    Collection c;
    QVERIFY(c.open(opened));
    QSignalSpy changed(&c, &Collection::changed);
    QSignalSpy file(&c, &Collection::currentFileChanged);
    QVERIFY(!c.open(other));
    bool failed = false;
    try {
        c.open(dir_.filePath(QStringLiteral("missing.kvr")));
    } catch (const std::exception&) {
        failed = true;
    }
    QVERIFY(failed);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(file.size(), 0);
    QCOMPARE(c.currentFile(), opened);
    QCOMPARE(c.table().MovieName[1], QStringLiteral("Zulu"));
    QCOMPARE(c.history().size(), 1);
}

QTEST_GUILESS_MAIN(TstCollection)
#include "tst_collection.moc"
