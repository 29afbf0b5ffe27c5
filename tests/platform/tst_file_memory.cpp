// The files the program remembers: the recent list (newest first, each file once, eight at
// most), the last folder, where a file dialog starts, and the INI file they live in, which
// is never required: a missing, damaged or unwritable one is an empty memory.

#include "platform/file_memory.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Prefixes each name with folder and '/', so the rows can be written as bare names.
QStringList paths(const QString& folder, const QStringList& names) {
    QStringList list;
    for (const QString& name : names) {
        list.append(folder + QLatin1Char('/') + name);
    }
    return list;
}

// Stops the whole run with qFatal on a failed open or a short write, because the test that follows
// would otherwise check a file that is not what it meant to write.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", qPrintable(path));
    }
}

}  // namespace

// Tests FileMemory's recent list, its folder memory and its handling of the INI file on disk. Each
// test that touches disk uses its own temporary folder.
class TstFileMemory : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void recentList_data();
    void recentList();
    void removingForgetsOnlyThatFile();
    void keptAcrossRuns();
    void damagedFileIsPassedOver_data();
    void damagedFileIsPassedOver();
    void unwritableFileIsNoFailure();
    void oversizedFileIsSetAsideUnread();
    void startFolder();
};

void TstFileMemory::recentList_data() {
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("newest first") << QStringList{QStringLiteral("a"), QStringLiteral("b"),
                                                 QStringLiteral("c")}
                                  << QStringList{QStringLiteral("c"), QStringLiteral("b"),
                                                 QStringLiteral("a")};
    // Adding "a" again moves it to the front and removes its old place. The list becomes a, c, b,
    // not a, c, b, a.
    QTest::newRow("a file again goes to the top once")
        << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                       QStringLiteral("a")}
        << QStringList{QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("b")};
    // Nine files are added and only eight are kept: "1", the oldest, is dropped.
    QTest::newRow("the oldest falls off after eight")
        << QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                       QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                       QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")}
        << QStringList{QStringLiteral("9"), QStringLiteral("8"), QStringLiteral("7"),
                       QStringLiteral("6"), QStringLiteral("5"), QStringLiteral("4"),
                       QStringLiteral("3"), QStringLiteral("2")};
    // "/movies/sub/../a" and "/movies/./a" name the same file as "/movies/a". The list keeps one
    // entry in the clean form, so paths are normalised before they are compared.
    QTest::newRow("one file named two ways")
        << QStringList{QStringLiteral("a"), QStringLiteral("sub/../a"), QStringLiteral("./a")}
        << QStringList{QStringLiteral("a")};
}

void TstFileMemory::recentList() {
    QFETCH(QStringList, added);
    QFETCH(QStringList, expected);
    const QString folder = QStringLiteral("/movies");
    FileMemory memory;
    for (const QString& path : paths(folder, added)) {
        memory.addRecent(path);
    }
    QCOMPARE(memory.recentFiles(), paths(folder, expected));
}

void TstFileMemory::removingForgetsOnlyThatFile() {
    FileMemory memory;
    for (const QString& path :
         paths(QStringLiteral("/m"),
               {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})) {
        memory.addRecent(path);
    }
    // Removing takes out only the named file and keeps the order of the rest.
    memory.removeRecent(QStringLiteral("/m/b"));
    // Removing a path that is not in the list changes nothing.
    memory.removeRecent(QStringLiteral("/m/never"));
    QCOMPARE(memory.recentFiles(),
             paths(QStringLiteral("/m"), {QStringLiteral("c"), QStringLiteral("a")}));
}

void TstFileMemory::keptAcrossRuns() {
    QTemporaryDir dir;
    // The folder of the file is made when it is first written.
    const QString ini = dir.filePath(QStringLiteral("config/reelkeep/reelkeep.ini"));
    // Comma, space, non-ASCII letters, '=', ';' and quotes are all characters an INI file treats
    // specially. Each must come back unchanged.
    const QStringList names = {QStringLiteral("a, b.kvr"), QStringLiteral("ä ö.kvr"),
                               QStringLiteral("x=y;z.kvr"), QStringLiteral("\"q\".kvr")};
    {
        // This inner scope ends the first object before `again` opens the same file, so `again`
        // sees only what reached disk.
        FileMemory memory(ini);
        for (const QString& path : paths(dir.path(), names)) {
            memory.addRecent(path);
        }
        // fileChosen remembers the folder of the chosen file, not the file itself: lastFolder
        // becomes ".../pages".
        memory.fileChosen(dir.filePath(QStringLiteral("pages/list.html")));
    }
    FileMemory again(ini);
    QStringList newestFirst = names;
    std::reverse(newestFirst.begin(), newestFirst.end());
    QCOMPARE(again.recentFiles(), paths(dir.path(), newestFirst));
    QCOMPARE(again.lastFolder(), dir.filePath(QStringLiteral("pages")));
}

void TstFileMemory::damagedFileIsPassedOver_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("expected");
    // The length 9 is given explicitly so the embedded NUL is kept as part of the content.
    QTest::newRow("not an INI file") << QByteArray("\x00\xff\xfe[[[=\n\x01", 9) << QStringList{};
    QTest::newRow("empty") << QByteArray() << QStringList{};
    // Reading filters the list in order. "rel" is relative and dropped, the second "/a" is a
    // duplicate and dropped, and of the remaining /a to /i only the first eight are kept, so /i is
    // lost. The relative LastFolder reads back as empty.
    QTest::newRow("relative paths, duplicates and more than eight kept out")
        << QByteArray(
               "[Files]\nRecent=/a, rel, /a, /b, /c, /d, /e, /f, /g, /h, /i\n"
               "LastFolder=not/absolute\n")
        << QStringList{QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("/c"),
                       QStringLiteral("/d"), QStringLiteral("/e"), QStringLiteral("/f"),
                       QStringLiteral("/g"), QStringLiteral("/h")};
    // A single value where a list is expected reads as an empty list.
    QTest::newRow("a number for a list") << QByteArray("[Files]\nRecent=17\n") << QStringList{};
}

void TstFileMemory::damagedFileIsPassedOver() {
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("reelkeep.ini"));
    writeFile(ini, content);
    FileMemory memory(ini);
    QCOMPARE(memory.recentFiles(), expected);
    QCOMPARE(memory.lastFolder(), QString());
    // It still works, and what it keeps from now on is read back.
    memory.addRecent(QStringLiteral("/new.kvr"));
    QCOMPARE(memory.recentFiles().constFirst(), QStringLiteral("/new.kvr"));
    // A fresh object on the same path reads "/new.kvr" first. The damaged content was therefore
    // replaced on the first change.
    QCOMPARE(FileMemory(ini).recentFiles().constFirst(), QStringLiteral("/new.kvr"));
}

// blocker is a regular file standing where a folder must be, so the INI path under it can never be
// created. The memory still updates in this run and raises no error.
void TstFileMemory::unwritableFileIsNoFailure() {
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("file"));
    writeFile(blocker, "a file where a folder should be");
    FileMemory memory(blocker + QStringLiteral("/reelkeep.ini"));
    memory.addRecent(QStringLiteral("/m/a.kvr"));
    memory.fileChosen(QStringLiteral("/m/a.kvr"));
    QCOMPARE(memory.recentFiles(), QStringList{QStringLiteral("/m/a.kvr")});
    QCOMPARE(memory.lastFolder(), QStringLiteral("/m"));
}

// Far too large to be one: moved aside unread, said in one line, and a new file begun.
void TstFileMemory::oversizedFileIsSetAsideUnread() {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("reelkeep.ini"));
    writeFile(ini, "[Files]\nRecent=/old.kvr\n");
    QFile file(ini);
    // The file is resized to one byte past kOwnFileMostBytes, so the constructor must set it aside
    // without reading it.
    QVERIFY(file.resize(kOwnFileMostBytes + 1));
    FileMemory memory(ini);
    QVERIFY(memory.recentFiles().isEmpty());
    const QString aside = ini + QStringLiteral(".too-large");
    // The notice gives the size in whole MB. 65 is what megabytes, tested in tst_platform, rounds
    // this size to.
    QCOMPARE(memory.notice(), ini +
                                  QStringLiteral(" was too large to be one (65 MB) and has been "
                                                 "set aside as ") +
                                  aside + QStringLiteral("."));
    // The set-aside file keeps its full size, so it was moved, not truncated or rewritten.
    QCOMPARE(QFileInfo(aside).size(), kOwnFileMostBytes + 1);
    memory.addRecent(QStringLiteral("/new.kvr"));
    // The new file starts empty apart from the one new entry, so it is far smaller than the old
    // one.
    QVERIFY(QFileInfo(ini).size() < 1000);
    const FileMemory next(ini);
    QCOMPARE(next.recentFiles(), QStringList{QStringLiteral("/new.kvr")});
    // The notice is given once. The next run finds a normal file and has nothing to report.
    QCOMPARE(next.notice(), QString());
}

// Tests which folder a file dialog opens in. It prefers the current file's folder if that folder
// exists, then the last chosen folder if it exists, then HOME.
void TstFileMemory::startFolder() {
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    // HOME is pointed at a temporary folder so that the fallback can be compared. It is set back
    // at the end.
    qputenv("HOME", home.path().toUtf8());
    QDir(home.path()).mkpath(QStringLiteral("current"));
    QDir(home.path()).mkpath(QStringLiteral("last"));
    const QString current = home.filePath(QStringLiteral("current/movies.kvr"));
    FileMemory memory;
    // Nothing known yet: the home folder.
    QCOMPARE(memory.startFolder(QString()), home.path());
    memory.fileChosen(home.filePath(QStringLiteral("last/page.html")));
    QCOMPARE(memory.startFolder(QString()), home.filePath(QStringLiteral("last")));
    // The current file's folder comes first.
    QCOMPARE(memory.startFolder(current), home.filePath(QStringLiteral("current")));
    // A folder that is gone no longer counts.
    QVERIFY(QDir(home.filePath(QStringLiteral("current"))).removeRecursively());
    QCOMPARE(memory.startFolder(current), home.filePath(QStringLiteral("last")));
    QVERIFY(QDir(home.filePath(QStringLiteral("last"))).removeRecursively());
    QCOMPARE(memory.startFolder(current), home.path());
    qputenv("HOME", oldHome);
}

QTEST_GUILESS_MAIN(TstFileMemory)
#include "tst_file_memory.moc"
