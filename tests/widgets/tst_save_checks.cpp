// What every command that writes a file asks and does, in one table: Save As, Save as HTML,
// Export CSV and Export PDF share the save dialog, its replace question and the report of a
// failure. Nothing to save asks nothing; Cancel writes nothing; No to the question keeps the
// file, Yes replaces it; a failure is reported and the file that was there stays.

#include "test_app.h"
#include "test_files.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QtTest>

namespace {

// One write command as the tables drive it: the menu item to trigger, the title its save dialog
// must show, and a file name that carries the command's extension.
struct Command {
    const char* action;  // the menu item's object name
    const char* title;   // the save dialog's title
    const char* file;    // a name to write
};

// Five commands; each data function loops over them, so every test runs once per command, with its
// rows named after the dialog title.
const Command kCommands[] = {
    {"mnuSaveItem", "Save as", "movies.kvr"},
    {"mnuSaveAsHTML", "Save as HTML", "movies.html"},
    {"exportCsvAction", "Export as CSV", "movies.csv"},
    {"exportPdfAction", "Export as PDF", "movies.pdf"},
    {"exportSheetAction", "Export as Spreadsheet", "movies.xlsx"},
};

// A shared data function; its column names must match the QFETCH names in the tests that use it.
void addCommands() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("file");
    for (const Command& c : kCommands) {
        QTest::newRow(c.title) << QString::fromLatin1(c.action) << QString::fromLatin1(c.title)
                               << QString::fromLatin1(c.file);
    }
}

void fill(TestApp& app) {
    app.addMovie(QStringLiteral("Alien"), 1979, 1, QStringLiteral("R2"), QStringLiteral("4.5"),
                 QStringLiteral("two\r\nlines"), QStringLiteral("Sci-Fi"));
    app.addMovie(QStringLiteral("Brazil"), 1985, 3);
    app.list();
}

// Finds the menu item by object name in the main form and triggers it; if no item is found, the
// test fails with that name.
void run(TestApp& app, const QString& action) {
    QAction* item = app.form().findChild<QAction*>(action);
    QVERIFY2(item != nullptr, qPrintable(action));
    item->trigger();
}

// Lists everything in the app's folder, hidden files and folders included, sorted by name, so
// tests can compare the folder's exact contents; in these tests a fresh TestApp leaves only
// Options.INI there.
QStringList files(TestApp& app) {
    return QDir(app.dir()).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot,
                                     QDir::Name);
}

// The exact text of the replace question, with the full path of the file and \r between its two
// sentences.
QString replaceQuestion(const QString& path) {
    return QStringLiteral("File ") + path +
           QStringLiteral(" already exists.\rDo you want to replace it?");
}

}  // namespace

class TstSaveChecks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nothingToSaveAsksNothing_data() { addCommands(); }
    void nothingToSaveAsksNothing();
    void cancelWritesNothing_data() { addCommands(); }
    void cancelWritesNothing();
    void replaceQuestion_data();
    void replaceQuestion();
    void exportsGetTheirExtension_data() { addCommands(); }
    void exportsGetTheirExtension();
    void failureIsReportedAndTheOldFileStays_data();
    void failureIsReportedAndTheOldFileStays();
};

// A name typed without an extension gets the export's own, and the question is asked of
// that file; the collection and the page keep the name as typed.
void TstSaveChecks::exportsGetTheirExtension() {
    QFETCH(QString, action);
    QFETCH(QString, file);
    // Exports are told apart from the two saves by the prefix of the object name.
    const bool export_ = action.startsWith(QLatin1String("export"));
    // For exportCsvAction with movies.csv this gives list.csv; for the saves it stays list.
    const QString written =
        export_ ? QStringLiteral("list") + file.mid(file.indexOf(u'.')) : QStringLiteral("list");
    TestApp app;
    fill(app);
    // An old file at the name that will be written makes the replace question appear, and the
    // question shows which name was chosen.
    writeFile(app.path(written), "old");
    // The dialog returns list, with no extension.
    app.desktop.files.enqueue(app.path(QStringLiteral("list")));
    app.desktop.answers.enqueue(Desktop::Answer::Yes);
    run(app, action);
    QCOMPARE(app.desktop.messageTexts(), QStringList{::replaceQuestion(app.path(written))});
    QVERIFY(readFile(app.path(written)) != "old");
    // An export must not also leave a file named list, while the saves must write exactly that
    // name.
    QCOMPARE(QFileInfo::exists(app.path(QStringLiteral("list"))), !export_);
}

void TstSaveChecks::nothingToSaveAsksNothing() {
    QFETCH(QString, action);
    TestApp app;
    // No fill: with an empty collection, the command opens no dialog, shows no message and writes
    // nothing.
    run(app, action);
    QVERIFY(app.desktop.fileRequests.isEmpty());
    QVERIFY(app.desktop.messages.isEmpty());
    QCOMPARE(files(app), QStringList{QStringLiteral("Options.INI")});
}

void TstSaveChecks::cancelWritesNothing() {
    QFETCH(QString, action);
    QFETCH(QString, title);
    TestApp app;
    fill(app);
    // An empty optional answers the save dialog as Cancel.
    app.desktop.files.enqueue(std::nullopt);
    run(app, action);
    QCOMPARE(app.desktop.fileRequests.size(), 1);
    // Exactly one request is made, and it is a save dialog with the command's own title.
    QVERIFY(app.desktop.fileRequests.constFirst().save);
    QCOMPARE(app.desktop.fileRequests.constFirst().title, title);
    QVERIFY(app.desktop.messages.isEmpty());
    QCOMPARE(files(app), QStringList{QStringLiteral("Options.INI")});
}

void TstSaveChecks::replaceQuestion_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("replace");
    for (const Command& c : kCommands) {
        // Two rows per command, ten in all: one answering No and one answering Yes.
        for (const bool replace : {false, true}) {
            QTest::addRow("%s, %s", c.title, replace ? "Yes replaces it" : "No keeps it")
                << QString::fromLatin1(c.action) << QString::fromLatin1(c.title)
                << QString::fromLatin1(c.file) << replace;
        }
    }
}

void TstSaveChecks::replaceQuestion() {
    QFETCH(QString, action);
    QFETCH(QString, title);
    QFETCH(QString, file);
    QFETCH(bool, replace);
    TestApp app;
    fill(app);
    const QString path = app.path(file);
    writeFile(path, "old");
    app.desktop.files.enqueue(path);
    app.desktop.answers.enqueue(replace ? Desktop::Answer::Yes : Desktop::Answer::No);

    run(app, action);

    QCOMPARE(app.desktop.messages.size(), 1);
    const ScriptedDesktop::Message& m = app.desktop.messages.constFirst();
    QCOMPARE(m.text, ::replaceQuestion(path));
    QCOMPARE(m.buttons, Desktop::Buttons::YesNo);
    QCOMPARE(m.icon, Desktop::Icon::Exclamation);
    QCOMPARE(m.title, title);
    QCOMPARE(app.desktop.unexpected, 0);
    // The old contents survive exactly when the answer was No.
    QCOMPARE(readFile(path) == QByteArray("old"), !replace);
    // Either way, only one file of that name exists, with no temporary file left beside it.
    QCOMPARE(files(app), (QStringList{QStringLiteral("Options.INI"), file}));
}

void TstSaveChecks::failureIsReportedAndTheOldFileStays_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    for (const Command& c : kCommands) {
        const QString file = QString::fromLatin1(c.file);
        // The extension keeps its dot, so for .xlsx the long name below is 245 m's plus .xlsx, 250
        // characters in all.
        const QString extension = file.mid(file.lastIndexOf(QLatin1Char('.')));
        // A folder with the target file's name, so writing the file itself fails.
        QTest::addRow("%s, a folder of that name (75)", c.title)
            << QString::fromLatin1(c.action) << QString::fromLatin1(c.title) << file
            << QStringLiteral("folder") + extension << QStringLiteral("Path/File access error");
        // A path inside a folder that does not exist.
        QTest::addRow("%s, a missing folder (76)", c.title)
            << QString::fromLatin1(c.action) << QString::fromLatin1(c.title) << file
            << QStringLiteral("nowhere/") + file << QStringLiteral("Path not found");
        // The temporary name beside it would be longer than a name may be: the write fails
        // before the old file is touched.
        QTest::addRow("%s, a name too long for the temporary file (57)", c.title)
            << QString::fromLatin1(c.action) << QString::fromLatin1(c.title) << file
            << QString(250 - extension.size(), QLatin1Char('m')) + extension
            << QStringLiteral("Device I/O error");
    }
}

void TstSaveChecks::failureIsReportedAndTheOldFileStays() {
    QFETCH(QString, action);
    QFETCH(QString, name);
    QFETCH(QString, description);
    TestApp app;
    fill(app);
    const QString path = app.path(name);
    // The row's kind is read back from the name: folder rows start with folder, missing-folder
    // rows contain a slash, and only the long-name row has an old file to keep.
    const bool folder = name.startsWith(QLatin1String("folder"));
    const bool exists = !folder && !name.contains(QLatin1Char('/'));
    if (folder) {
        QVERIFY(QDir(app.dir()).mkdir(name));
    }
    if (exists) {
        writeFile(path, "old");
        // Only the long-name row reaches the replace question, answered Yes so that the write is
        // attempted.
        app.desktop.answers.enqueue(Desktop::Answer::Yes);
    }
    app.desktop.files.enqueue(path);

    run(app, action);

    QVERIFY(!app.desktop.messages.isEmpty());
    // The last message is the one checked, because the long-name row shows the replace question
    // first.
    const ScriptedDesktop::Message& m = app.desktop.messages.constLast();
    QCOMPARE(m.text, description);
    QCOMPARE(m.buttons, Desktop::Buttons::Ok);
    QCOMPARE(m.title, QString());
    QStringList expected{QStringLiteral("Options.INI")};
    if (folder) {
        // The folder in the way must be left empty.
        QVERIFY(QDir(path).isEmpty());
        expected.append(name);
    }
    if (exists) {
        QCOMPARE(readFile(path), QByteArray("old"));
        expected.append(name);
    }
    QCOMPARE(files(app), expected);
}

QTEST_MAIN(TstSaveChecks)
#include "tst_save_checks.moc"
