// The exchange commands of the main window through the scripted desktop: where their items
// sit in the File menu, and what File > Export > CSV... writes, asks and reports.
#include "exchange/movie_csv.h"
#include "main_window/exchange_commands.h"
#include "test_app.h"
#include "test_files.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>

namespace {

// Looks the action up by object name among the form's children; returns nullptr when none carries
// that name.
QAction* action(TestApp& app, const char* name) {
    return app.form().findChild<QAction*>(QLatin1String(name));
}

// Two movies with the awkward cases for CSV: a comma, quotes and an apostrophe in one title, a
// CRLF inside a comment, and a title of non-Latin characters.
void fill(TestApp& app) {
    app.addMovie(QStringLiteral("Alien, the \"director's\" cut"), 1979, 1, QStringLiteral("R2"),
                 QStringLiteral("4.5"), QStringLiteral("two\r\nlines"), QStringLiteral("Sci-Fi"));
    app.addMovie(QStringLiteral("\u4e03\u4eba\u306e\u4f8d"), 1954, 8);
    app.list();
}

void exportCsv(TestApp& app) {
    // QVERIFY and QCOMPARE only return from this helper, so when they fail the calling test goes
    // on and its own checks then fail too.
    QAction* item = action(app, "mnuExportCsv");
    QVERIFY(item != nullptr);
    QCOMPARE(item->text(), QStringLiteral("CSV..."));
    item->trigger();
}

QStringList files(TestApp& app) {
    // Lists every entry of the test folder, hidden files and folders included, sorted by name, so
    // any file left behind by an export shows up.
    return QDir(app.dir()).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot,
                                     QDir::Name);
}

}  // namespace

class TestExchangeCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The new items come after the designed ones and before Exit, set apart by a separator.
    void fileMenuOrder() {
        TestApp app;
        QStringList captions;
        for (QAction* a : app.form().mnuFile->actions()) {
            // Separators become "|" so their place among the captions can be checked.
            captions.append(a->isSeparator() ? QStringLiteral("|") : a->text());
        }
        const qsizetype html = captions.indexOf(QStringLiteral("Save as HTML"));
        const qsizetype exit = captions.indexOf(QStringLiteral("Exit"));
        QVERIFY(html >= 0);
        // The last three entries must be Export, a separator and Exit, in that order.
        QCOMPARE(captions.mid(exit - 2), (QStringList{QStringLiteral("Export"), QStringLiteral("|"),
                                                      QStringLiteral("Exit")}));
        QVERIFY(captions.indexOf(QStringLiteral("Export")) > html);
        const QMenu* exportMenu = app.form().findChild<QMenu*>(QStringLiteral("mnuExport"));
        QVERIFY(exportMenu != nullptr);
        QCOMPARE(exportMenu->actions().first(), action(app, "mnuExportCsv"));
    }

    void exportWritesTheSpreadsheet() {
        TestApp app;
        fill(app);
        // DataChanged is set before the export so the check at the end can show the export leaves
        // it as it was.
        app.table().DataChanged = 1;
        const QString path = app.path(QStringLiteral("movies.csv"));
        // The scripted desktop answers the next file dialog with this path.
        app.desktop.files.enqueue(path);

        exportCsv(app);

        // The file must equal csvImage byte for byte; the second check shows the non-Latin title
        // is written as UTF-8.
        QCOMPARE(readFile(path), MovieCsv::csvImage(app.table()));
        QVERIFY(readFile(path).contains("\xe4\xb8\x83\xe4\xba\xba"));
        QVERIFY(app.desktop.messages.isEmpty());
        QCOMPARE(app.desktop.unexpected, 0);
        QCOMPARE(app.desktop.fileRequests.size(), 1);
        const Desktop::FileRequest& request = app.desktop.fileRequests.first();
        QVERIFY(request.save);
        QCOMPARE(request.title, QStringLiteral("Export as CSV"));
        QCOMPARE(request.filter, QStringLiteral("CSV Files (*.csv)|*.csv|All Files (*.*)|*.*"));
        // The save dialog is offered ".csv" as its starting name.
        QCOMPARE(request.fileName, QStringLiteral(".csv"));
        // An export is no save of the collection.
        QCOMPARE(app.table().DataChanged, qint16(1));
    }

    void nothingToExportAsksNothing() {
        TestApp app;
        // With an empty collection the command stops before asking for a file or showing any
        // message.
        exportCsv(app);
        QVERIFY(app.desktop.fileRequests.isEmpty());
        QVERIFY(app.desktop.messages.isEmpty());
    }

    void cancelWritesNothing() {
        TestApp app;
        fill(app);
        // nullopt stands for a cancelled dialog; afterwards only the settings file is in the
        // folder.
        app.desktop.files.enqueue(std::nullopt);
        exportCsv(app);
        QVERIFY(app.desktop.messages.isEmpty());
        QCOMPARE(files(app), QStringList{QStringLiteral("Options.INI")});
    }

    void replaceQuestion_data() {
        QTest::addColumn<Desktop::Answer>("answer");
        QTest::newRow("No keeps the file") << Desktop::Answer::No;
        QTest::newRow("Yes replaces it") << Desktop::Answer::Yes;
    }
    void replaceQuestion() {
        QFETCH(Desktop::Answer, answer);
        TestApp app;
        fill(app);
        const QString path = app.path(QStringLiteral("movies.csv"));
        writeFile(path, "old");
        app.desktop.files.enqueue(path);
        // The queued answer goes to the replace question, which comes up only because the file
        // already exists.
        app.desktop.answers.enqueue(answer);

        exportCsv(app);

        QCOMPARE(app.desktop.messages.size(), 1);
        const ScriptedDesktop::Message& m = app.desktop.messages.first();
        // The two sentences of the question are split by a lone carriage return.
        QCOMPARE(m.text, QStringLiteral("File ") + path +
                             QStringLiteral(" already exists.\rDo you want to replace it?"));
        QCOMPARE(m.buttons, Desktop::Buttons::YesNo);
        QCOMPARE(m.title, QStringLiteral("Export as CSV"));
        // No leaves "old" in place; Yes overwrites it with the whole CSV.
        QCOMPARE(readFile(path), answer == Desktop::Answer::No ? QByteArray("old")
                                                               : MovieCsv::csvImage(app.table()));
    }

    // A failed export is reported like every failed save, error 75 included, and leaves what
    // was there as it was, with no temporary file behind.
    void failureIsReported_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("a folder of that name (75)") << "folder.csv"
                                                    << "Path/File access error";
        QTest::newRow("a missing folder (76)") << "nowhere/movies.csv"
                                               << "Path not found";
        // A 250-character name: the file itself can be written, and the row expects the error of
        // code 57.
        QTest::newRow("a name too long for the temporary file (57)")
            << QString(250, QLatin1Char('c')) << "Device I/O error";
    }
    void failureIsReported() {
        QFETCH(QString, name);
        QFETCH(QString, description);
        TestApp app;
        fill(app);
        // The folder named folder.csv exists in every row; the first row chooses it as the target.
        QVERIFY(QDir(app.dir()).mkdir(QStringLiteral("folder.csv")));
        const QString path = app.path(name);
        // Only the long name passes 200 characters; for it a file is written first and Yes is
        // queued for the replace question, so the failure comes from the write itself.
        const bool exists = name.size() > 200;
        if (exists) {
            writeFile(path, "old");
            app.desktop.answers.enqueue(Desktop::Answer::Yes);
        }
        app.desktop.files.enqueue(path);

        exportCsv(app);

        // The failure report is the last message; the replace question may come before it.
        const ScriptedDesktop::Message& m = app.desktop.messages.last();
        QCOMPARE(m.text, description);
        QCOMPARE(m.buttons, Desktop::Buttons::Ok);
        QCOMPARE(m.title, QString());
        // The folder target is left empty.
        QVERIFY(QDir(app.path(QStringLiteral("folder.csv"))).isEmpty());
        QStringList expected = {QStringLiteral("Options.INI"), QStringLiteral("folder.csv")};
        if (exists) {
            QCOMPARE(readFile(path), QByteArray("old"));
            // The old file survives with its content; sorted by name, the "c..." name falls
            // between Options.INI and folder.csv.
            expected.insert(1, name);
        }
        QCOMPARE(files(app), expected);
    }
};

QTEST_MAIN(TestExchangeCommands)
#include "tst_exchange_commands.moc"
