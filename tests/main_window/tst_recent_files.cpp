// File > Open Recent and where the file dialogs start, on the main window: the collections
// opened and saved, newest first; an item opens its file as Open does; a file that is gone
// is taken off the list with a message; each dialog starts in the current file's folder,
// else in the last folder used, else at home, while the save dialogs keep their names.

#include "platform/text_file.h"
#include "test_app.h"
#include "test_files.h"
#include "widgets/recent_menu.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QtTest>

namespace {

const QString kCollection = QStringLiteral(REELKEEP_TEST_DATA "/e2e_collection.kvr");

void copyCollection(const QString& to) {
    QFile::remove(to);
    if (!QFile::copy(kCollection, to)) {
        qFatal("cannot copy to %s", qPrintable(to));
    }
}

QStringList menuTexts(QMenu* menu) {
    QStringList texts;
    for (const QAction* a : menu->actions()) {
        texts.append(a->text());
    }
    return texts;
}

// The items of Open Recent as the user sees them when the menu opens.
QStringList recentItems(Form1& form) {
    Q_EMIT form.recentMenu->aboutToShow();
    return menuTexts(form.recentMenu);
}

void openThroughDialog(TestApp& app, const QString& path) {
    app.desktop.files.enqueue(path);
    app.form().mnuOpenItem->trigger();
}

}  // namespace

class TstRecentFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void openRecentFollowsOpen();
    void listsWhatWasOpenedAndSaved();
    void itemOpensItsFile();
    void missingFileIsRemovedWithAMessage();
    void oversizedSettingsAreSaidOnce();
    void dialogsStartWhereTheUserWorks();

private:
    QTemporaryDir home_;
    QByteArray oldHome_;
};

void TstRecentFiles::init() {
    oldHome_ = qgetenv("HOME");
    qputenv("HOME", home_.path().toUtf8());
}

void TstRecentFiles::cleanup() {
    qputenv("HOME", oldHome_);
}

void TstRecentFiles::openRecentFollowsOpen() {
    TestApp app;
    const QList<QAction*> items = app.form().mnuFile->actions();
    const qsizetype open = items.indexOf(app.form().mnuOpenItem);
    QVERIFY(open >= 0);
    QCOMPARE(items.value(open + 1), app.form().recentMenu->menuAction());
    QCOMPARE(items.value(open + 1)->text(), QStringLiteral("Open Recent"));
    // Nothing to offer yet.
    QVERIFY(!app.form().recentMenu->menuAction()->isEnabled());
}

void TstRecentFiles::listsWhatWasOpenedAndSaved() {
    TestApp app;
    const QString a = app.path(QStringLiteral("a.kvr"));
    const QString b = app.path(QStringLiteral("b & c.kvr"));
    copyCollection(a);
    openThroughDialog(app, a);
    app.desktop.files.enqueue(b);
    app.form().mnuSaveItem->trigger();
    QVERIFY(QFile::exists(b));
    // A failed open and a cancelled save list nothing.
    openThroughDialog(app, app.path(QStringLiteral("missing.kvr")));
    app.desktop.files.enqueue(std::nullopt);
    app.form().mnuSaveItem->trigger();
    QVERIFY(app.form().recentMenu->menuAction()->isEnabled());
    QCOMPARE(recentItems(app.form()),
             (QStringList{QStringLiteral("&1 ") + app.path(QStringLiteral("b && c.kvr")),
                          QStringLiteral("&2 ") + a}));
    // Opening the first again puts it on top once.
    openThroughDialog(app, a);
    QCOMPARE(app.form().fileMemory().recentFiles(), (QStringList{a, b}));
}

void TstRecentFiles::itemOpensItsFile() {
    TestApp app;
    const QString a = app.path(QStringLiteral("a.kvr"));
    copyCollection(a);
    openThroughDialog(app, a);
    app.form().mnuNewItem->trigger();
    QCOMPARE(app.table().MovieCount, 0);
    recentItems(app.form());
    app.form().recentMenu->actions().constFirst()->trigger();
    QCOMPARE(app.table().MovieCount, 9);
    QCOMPARE(app.form().txtALL->text(), QStringLiteral("9"));
    // No dialog besides the first Open's, and no message.
    QCOMPARE(app.desktop.fileRequests.size(), 1);
    QCOMPARE(app.desktop.messages.size(), 0);
}

// A reelkeep.ini far too large to be one is set aside, and the window says so once it is up.
void TstRecentFiles::oversizedSettingsAreSaidOnce() {
    TestApp app;
    const QString ini = app.path(QStringLiteral("reelkeep.ini"));
    writeSparseFile(ini, kOwnFileMostBytes + 1);
    app.form().rememberFilesIn(ini);
    QVERIFY(app.desktop.messages.isEmpty());
    QTRY_COMPARE(app.desktop.messages.size(), 1);
    const ScriptedDesktop::Message& m = app.desktop.messages.constFirst();
    QVERIFY2(m.text.startsWith(ini + QStringLiteral(" was too large to be one")),
             qPrintable(m.text));
    QCOMPARE(m.icon, Desktop::Icon::Exclamation);
    QVERIFY(QFileInfo::exists(ini + QStringLiteral(".too-large")));
    QTest::qWait(50);
    QCOMPARE(app.desktop.messages.size(), 1);
}

void TstRecentFiles::missingFileIsRemovedWithAMessage() {
    TestApp app;
    const QString a = app.path(QStringLiteral("a.kvr"));
    const QString b = app.path(QStringLiteral("b.kvr"));
    copyCollection(a);
    copyCollection(b);
    openThroughDialog(app, a);
    openThroughDialog(app, b);
    app.form().mnuNewItem->trigger();
    QVERIFY(QFile::remove(a));
    recentItems(app.form());
    app.form().recentMenu->actions().at(1)->trigger();
    QCOMPARE(app.desktop.messageTexts(),
             QStringList{QStringLiteral("The file ") + a +
                         QStringLiteral(" no longer exists; it has been removed from Open "
                                        "Recent.")});
    QCOMPARE(app.table().MovieCount, 0);
    QCOMPARE(recentItems(app.form()), QStringList{QStringLiteral("&1 ") + b});
    QVERIFY(QFile::remove(b));
    app.form().recentMenu->actions().constFirst()->trigger();
    QVERIFY(!app.form().recentMenu->menuAction()->isEnabled());
}

void TstRecentFiles::dialogsStartWhereTheUserWorks() {
    TestApp app;
    QDir(app.dir()).mkpath(QStringLiteral("movies"));
    QDir(app.dir()).mkpath(QStringLiteral("pages"));
    const QString collection = app.path(QStringLiteral("movies/a.kvr"));
    copyCollection(collection);
    // Nothing known: home.
    openThroughDialog(app, collection);
    // The current file's folder, for every dialog; Save As still starts with ".kvr".
    app.desktop.files.enqueue(app.path(QStringLiteral("pages/list.html")));
    app.form().mnuSaveAsHTML->trigger();
    app.desktop.files.enqueue(std::nullopt);
    app.form().mnuSaveItem->trigger();
    // After New there is no current file: the last folder used.
    app.form().mnuNewItem->trigger();
    app.desktop.files.enqueue(std::nullopt);
    app.form().mnuOpenItem->trigger();
    QCOMPARE(app.desktop.startFolders,
             (QStringList{home_.path(), app.path(QStringLiteral("movies")),
                          app.path(QStringLiteral("movies")), app.path(QStringLiteral("pages"))}));
    QCOMPARE(app.desktop.fileRequests.at(2).fileName, QStringLiteral(".kvr"));
    QCOMPARE(app.desktop.unexpected, 0);
}

QTEST_MAIN(TstRecentFiles)
#include "tst_recent_files.moc"
