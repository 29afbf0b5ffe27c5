/*
 * Drives File > Save as HTML through the real main window with a scripted desktop. Each test
 * queues the file dialog's results and the message-box answers on app.desktop, then triggers the
 * mnuSaveAsHTML action. It then checks the bytes written, the dialog requests, the messages shown
 * and what CommonDialog1 keeps afterwards. The page's options come from the frmOptions controls,
 * which setHtmlOptions sets as a user would; some tests delete that dialog to see when it is
 * created. The cases cover an empty table, cancel, replacing an existing file, write failures, and
 * when the options are read.
 */
#include "html_export/html_page.h"
#include "html_fixture_table.h"
#include "options/frm_options.h"
#include "test_app.h"
#include "test_files.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTest>

namespace {

const QString kTitle = QStringLiteral("Save as HTML");
// Pipe-separated pairs of a description and a pattern, compared as-is with what the command passes
// to the file dialog.
const QString kFilter = QStringLiteral("HTML Files (*.html)|*.html|All Files (*.*)|*.*");

// Expected pages are compared byte for byte, so they are read raw from the test data folder.
QByteArray readFixture(const char* name) {
    return readFile(QStringLiteral(REELKEEP_TEST_DATA "/") + QLatin1String(name));
}

// Eleven movies in fixture order, each with the genre Western. MovieName[2] is therefore the Tom &
// Jerry entry checked after the save.
void fill(TestApp& app) {
    for (const HtmlFixtureMovie& m : htmlFixtureMovies()) {
        app.addMovie(m.name, m.year, m.format, m.region, m.rating, m.comment,
                     QStringLiteral("Western"));
    }
}

// Ticks the HTML boxes and sets the colour bars of the Options dialog, as a user would.
void setHtmlOptions(TestApp& app, bool grouped, bool details, int r, int g, int b) {
    // The colour bars set the page background: 255, 0, 17 later appear as BGCOLOR "#FF0011".
    frmOptions& o = app.form().options();
    o.htmlFormat->setChecked(grouped);
    for (QCheckBox* box : {o.htmlYear, o.htmlRegion, o.htmlRating, o.htmlComment}) {
        box->setChecked(details);
    }
    o.scrR->setValue(r);
    o.scrG->setValue(g);
    o.scrB->setValue(b);
}

// The action is looked up by object name and text. A failed QVERIFY here returns only from this
// helper, not from the calling test.
void saveAsHtml(TestApp& app) {
    QAction* action = app.form().findChild<QAction*>(QStringLiteral("mnuSaveAsHTML"));
    QVERIFY(action != nullptr);
    QCOMPARE(action->text(), QStringLiteral("Save as HTML"));
    action->trigger();
}

// Builds the exact replace prompt, with a carriage return between its two sentences.
QString replaceQuestion(const QString& path) {
    return QStringLiteral("File ") + path +
           QStringLiteral(" already exists.\rDo you want to replace it?");
}

}  // namespace

class TestHtmlCommand : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // With no movies, the command stops before asking for a file or showing anything.
    void emptyTableAsksNothing() {
        TestApp app;
        saveAsHtml(app);
        QVERIFY(app.desktop.fileRequests.isEmpty());
        QVERIFY(app.desktop.messages.isEmpty());
    }

    // Same layouts and colours as the fixture rows in tst_html_page, so the command must write
    // exactly what the page builder produces.
    void writesThePage_data() {
        QTest::addColumn<bool>("grouped");
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("grouped by format")
            << true << 5 << 160 << 255 << readFixture("html_grouped.html");
        QTest::newRow("table") << false << 255 << 128 << 10 << readFixture("html_table.html");
    }
    void writesThePage() {
        QFETCH(bool, grouped);
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        QFETCH(QByteArray, expected);
        TestApp app;
        fill(app);
        // Set to 1 beforehand, so the check at the end shows the export leaves the unsaved-changes
        // flag alone.
        app.table().DataChanged = 1;
        setHtmlOptions(app, grouped, true, r, g, b);
        const QString page = app.path(QStringLiteral("movies.html"));
        app.desktop.files.enqueue(page);

        saveAsHtml(app);

        QCOMPARE(readFile(page), expected);
        QVERIFY(app.desktop.messages.isEmpty());
        QCOMPARE(app.desktop.unexpected, 0);
        QCOMPARE(app.desktop.fileRequests.size(), 1);
        const Desktop::FileRequest& request = app.desktop.fileRequests.first();
        QVERIFY(request.save);
        QCOMPARE(request.title, kTitle);
        QCOMPARE(request.filter, kFilter);
        // The dialog is always offered ".html" as the starting name; cancelWritesNothing shows
        // this even when an earlier command left another name.
        QCOMPARE(request.fileName, QStringLiteral(".html"));
        // The shared dialog keeps what this command left in it, for the next command.
        const CommonDialog& d = app.form().CommonDialog1;
        QCOMPARE(d.FileName, page);
        QCOMPARE(d.DialogTitle, kTitle);
        QCOMPARE(d.Filter, kFilter);
        QVERIFY(d.CancelError);
        // Neither the table nor the unsaved-changes flag is touched.
        QCOMPARE(app.table().DataChanged, qint16(1));
        QCOMPARE(app.table().MovieName[2], QStringLiteral("Tom & Jerry <Live> \"Uncut\""));
    }

    void cancelWritesNothing() {
        TestApp app;
        fill(app);
        // A name left behind by Open; the request below must still start from ".html", and
        // afterwards CommonDialog1 holds ".html" rather than this name.
        app.form().CommonDialog1.FileName = QStringLiteral("left by Open.kvr");
        // With the Options dialog gone, optionsCreated() staying false after a cancel shows the
        // options were never touched.
        delete &app.form().options();
        app.desktop.files.enqueue(std::nullopt);

        saveAsHtml(app);

        QCOMPARE(app.desktop.fileRequests.size(), 1);
        QCOMPARE(app.desktop.fileRequests.first().fileName, QStringLiteral(".html"));
        QVERIFY(app.desktop.messages.isEmpty());
        // Only the options file may be in the folder afterwards, so neither a page nor a temporary
        // file was created.
        QCOMPARE(QDir(app.dir()).entryList(QDir::Files | QDir::Hidden | QDir::Dirs |
                                           QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("Options.INI")});
        QCOMPARE(app.form().CommonDialog1.FileName, QStringLiteral(".html"));
        QVERIFY(app.form().CommonDialog1.CancelError);
        // The options are read only once there is a page to write.
        QVERIFY(!app.form().optionsCreated());
    }

    // The third row saves over a file named like the dialog's starting name; it must still be
    // asked about and replaced on Yes.
    void replaceQuestion_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Desktop::Answer>("answer");
        QTest::newRow("No keeps the page") << "movies.html" << Desktop::Answer::No;
        QTest::newRow("Yes replaces it") << "movies.html" << Desktop::Answer::Yes;
        QTest::newRow("a dotfile: the name the dialog starts with")
            << ".html" << Desktop::Answer::Yes;
    }
    void replaceQuestion() {
        QFETCH(QString, name);
        QFETCH(Desktop::Answer, answer);
        TestApp app;
        fill(app);
        // Layout off, details off and black equal the defaults of HtmlOptions{}, which the Yes
        // rows compare against.
        setHtmlOptions(app, false, false, 0, 0, 0);
        const QString page = app.path(name);
        writeFile(page, "old page");
        app.desktop.files.enqueue(page);
        app.desktop.answers.enqueue(answer);

        saveAsHtml(app);

        QCOMPARE(app.desktop.messages.size(), 1);
        const ScriptedDesktop::Message& m = app.desktop.messages.first();
        // The leading :: is needed because the slot replaceQuestion hides the helper of the same
        // name inside this class.
        QCOMPARE(m.text, ::replaceQuestion(page));
        QCOMPARE(m.buttons, Desktop::Buttons::YesNo);
        QCOMPARE(m.icon, Desktop::Icon::Exclamation);
        QCOMPARE(m.title, kTitle);
        // No must leave the old bytes untouched; Yes must leave exactly the page the builder makes
        // for this table.
        QCOMPARE(readFile(page), answer == Desktop::Answer::No
                                     ? QByteArray("old page")
                                     : htmlPage(app.table(), HtmlOptions{}));
        QCOMPARE(app.desktop.unexpected, 0);
    }

    // A failed save is never silent: its own description, error 75 included.
    void saveFailureIsReported_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("a folder of that name (75)") << "folder.html"
                                                    << "Path/File access error";
        QTest::newRow("a missing folder (76)") << "nowhere/movies.html"
                                               << "Path not found";
    }
    void saveFailureIsReported() {
        QFETCH(QString, name);
        QFETCH(QString, description);
        TestApp app;
        fill(app);
        // Created for both rows; in the missing-folder row it is an unrelated folder that must
        // still be left empty.
        QVERIFY(QDir(app.dir()).mkdir(QStringLiteral("folder.html")));
        app.desktop.files.enqueue(app.path(name));

        saveAsHtml(app);

        QCOMPARE(app.desktop.messages.size(), 1);
        const ScriptedDesktop::Message& m = app.desktop.messages.first();
        QCOMPARE(m.text, description);
        QCOMPARE(m.buttons, Desktop::Buttons::Ok);
        // A failure gets a plain OK box with no icon and an empty title, unlike the replace
        // prompt.
        QCOMPARE(m.icon, Desktop::Icon::None);
        QCOMPARE(m.title, QString());
        QVERIFY(QFileInfo(app.path(QStringLiteral("folder.html"))).isDir());
        // Nothing was written into the folder nor beside it, so no partial or temporary file
        // remains.
        QVERIFY(QDir(app.path(QStringLiteral("folder.html"))).isEmpty());
        QCOMPARE(QDir(app.dir()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("Options.INI")});
    }

    // The page is written beside the target and renamed over it only when whole: here the
    // rename cannot happen (the temporary name would be longer than a name may be), so the
    // old page stays as it was and no temporary file is left behind.
    void failedSaveLeavesExistingPageWhole() {
        TestApp app;
        fill(app);
        // A 250-character name, so the existing comment's longer temporary name cannot be made.
        const QString name = QString(250, QLatin1Char('p'));
        const QString page = app.path(name);
        writeFile(page, "old page");
        app.desktop.files.enqueue(page);
        app.desktop.answers.enqueue(Desktop::Answer::Yes);

        saveAsHtml(app);

        QCOMPARE(app.desktop.messageTexts(),
                 (QStringList{::replaceQuestion(page), QStringLiteral("Device I/O error")}));
        QCOMPARE(app.desktop.messages.last().buttons, Desktop::Buttons::Ok);
        QCOMPARE(readFile(page), QByteArray("old page"));
        // Sorted by name, "Options.INI" comes first because the upper-case O sorts before the
        // lower-case p.
        QCOMPARE(QDir(app.dir()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{QStringLiteral("Options.INI"), name}));
    }

    // DisplayOptions are the Options dialog's controls as they stand when the page is
    // written, even when changed while the file dialog was open.
    void optionsReadAtTheMomentOfTheCommand() {
        TestApp app;
        app.addMovie(QStringLiteral("A"), 1999);
        setHtmlOptions(app, false, false, 0, 0, 0);
        // whileModal runs while the file dialog is open, switching the dialog to grouped, all
        // details and 255, 0, 17. The page must show these later values, not the ones set before
        // the command.
        app.desktop.whileModal = [&app] { setHtmlOptions(app, true, true, 255, 0, 17); };
        const QString page = app.path(QStringLiteral("a.html"));
        app.desktop.files.enqueue(page);

        saveAsHtml(app);

        const QByteArray bytes = readFile(page);
        QVERIFY(bytes.contains("<BODY BGCOLOR=\"#FF0011\" text=\"#000000\">\r\n"));
        // The grouped entry shows the year, the region "?" and the rating "-"; the empty comment
        // adds nothing.
        QVERIFY(bytes.contains(
            "\r\n<hr>\r\nDVD\r\n<hr><br>\r\n<b>A</b> (1999) (?) [-]<br> <BR>Total: 1 \r\n"));
    }

    // With the Options dialog destroyed, the command's touch creates it, hidden, from the
    // options file.
    void optionsDialogCreatedFromTheFile() {
        TestApp app;
        app.addMovie(QStringLiteral("A"), 1999);
        // Deleting the dialog makes the command build a new one, which must then read the file
        // written below.
        delete &app.form().options();
        writeFile(app.path(QStringLiteral("Options.INI")), "1,1,1,1,1,1,1,1,0,0,0,1,2,3\r\n");
        const QString page = app.path(QStringLiteral("a.html"));
        app.desktop.files.enqueue(page);

        saveAsHtml(app);

        QVERIFY(app.form().optionsCreated());
        QVERIFY(!app.form().options().isVisible());
        const QByteArray bytes = readFile(page);
        QVERIFY(bytes.contains("<BODY BGCOLOR=\"#010203\" text=\"#000000\">\r\n"));
        // The page's colour #010203 and its entry, with only the year shown, come from the file
        // just written, not from the deleted dialog's settings.
        QVERIFY(bytes.contains(
            "\r\n<hr>\r\nDVD\r\n<hr><br>\r\n<b>A</b> (1999) <br> <BR>Total: 1 \r\n"));
    }
};

QTEST_MAIN(TestHtmlCommand)
#include "tst_html_command.moc"
