/*
 * Tests the lower platform layer, mostly against real files in a QTemporaryDir. It covers CP1252
 * conversion both ways, the fixed print zones of TextWriter, and how errno values become the
 * program's error numbers and descriptions. The save tests check that a replaced file shows
 * nothing new in its folder until it is whole, that a failed save leaves the old file alone, that
 * links and permissions are kept, and which leftovers of killed saves are cleared. The rest covers
 * setting aside oversized files, read errors, CommonDialog driven by a ScriptedDesktop's queued
 * answers, dialog filter strings, and the single-copy lock. Some tests change process state such
 * as XDG_RUNTIME_DIR, HOME-like environment values and folder permissions.
 */
#include "platform/common_dialog.h"
#include "platform/cp1252.h"
#include "platform/qt_desktop.h"
#include "platform/runtime_error.h"
#include "platform/scripted_desktop.h"
#include "platform/text_file.h"
#include "platform/text_writer.h"
#include "test_files.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <cstring>

class TstPlatform : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void withExtension_data();
    void withExtension();
    void cp1252RoundTripsEveryByte();
    void cp1252Encode_data();
    void cp1252Encode();
    void printZones_data();
    void printZones();
    void errnoMapping_data();
    void errnoMapping();
    void saveWholeFileKeepsOldFileOnFailure();
    void saveShowsNothingUntilWhole();
    void saveKeepsLinksAndPermissions();
    void saveClearsItsOwnLeftovers();
    void oversizedFileIsSetAside();
    void readFailures();
    void commonDialogCancel();
    void nameFilters();
    void singleCopyLock();
    void singleCopyLockThatCannotBeMade();
};

// All 256 bytes must decode to 256 characters. 0x80 becomes the euro sign, and 0x81 and 0x9D,
// which have no CP1252 character, keep their own code points. That makes encoding back give every
// byte unchanged. lossy starts true so the test sees toCp1252 clear it.
void TstPlatform::cp1252RoundTripsEveryByte() {
    QByteArray all;
    for (int b = 0; b < 256; ++b) {
        all.append(static_cast<char>(b));
    }
    const QString text = fromCp1252(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(text[0x80], QChar(0x20AC));
    QCOMPARE(text[0x81], QChar(0x81));
    QCOMPARE(text[0x9D], QChar(0x9D));
    bool lossy = true;
    QCOMPARE(toCp1252(text, &lossy), all);
    QVERIFY(!lossy);
}

void TstPlatform::cp1252Encode_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("lossy");
    QTest::newRow("ascii") << "Dogs, Cats" << QByteArray("Dogs, Cats") << false;
    QTest::newRow("latin") << QString::fromUtf8("Amélie €") << QByteArray("Am\xe9lie \x80")
                           << false;
    // A character with no CP1252 byte becomes '?' and sets the lossy flag.
    QTest::newRow("smiley") << QString::fromUtf8("a\u263Ab") << QByteArray("a?b") << true;
    // U+1F600 takes two UTF-16 units but still gives a single '?'.
    QTest::newRow("one ? per code point")
        << QString::fromUtf8("x\U0001F600y") << QByteArray("x?y") << true;
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QByteArray("?") << true;
    // Past a whole block of ASCII the rest goes one character at a time.
    QTest::newRow("blocks, then latin") << QString::fromUtf8("abcdefgh, ijklmnop\u00e9q")
                                        << QByteArray("abcdefgh, ijklmnop\xe9q") << false;
    QTest::newRow("blocks, then a smiley") << QString::fromUtf8("abcdefghijklmnopqrs\u263At")
                                           << QByteArray("abcdefghijklmnopqrs?t") << true;
    // The literal is split after \xe9 because a hex escape would otherwise also swallow the
    // following 'd' as part of the same escape.
    QTest::newRow("latin inside the first block") << QString::fromUtf8("abc\u00e9defghijkl")
                                                  << QByteArray(
                                                         "abc\xe9"
                                                         "defghijkl")
                                                  << false;
}

void TstPlatform::cp1252Encode() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, lossy);
    // lost starts false, so the lossy rows pass only if toCp1252 itself sets it.
    bool lost = false;
    QCOMPARE(toCp1252(text, &lost), bytes);
    QCOMPARE(lost, lossy);
}

// Zones are 14 columns wide. " 1" (the integer with its sign column) plus 12 spaces reaches column
// 14, where ',' goes. Text ending exactly at column 14 is followed directly by the next item.
// "abcdefghijklmnop" (16) runs into the second zone and is padded to 28. An integer is printed
// with a leading and a trailing space, as in "ab 7 ". Each line ends in CR LF.
void TstPlatform::printZones_data() {
    QTest::addColumn<QStringList>("items");  // "#n" an integer item, "|" a zone move
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("integer then comma")
        << QStringList{QStringLiteral("#1"), QStringLiteral("|"), QStringLiteral(",")}
        << QByteArray(" 1            ,\r\n");
    QTest::newRow("negative") << QStringList{QStringLiteral("#-5"), QStringLiteral("|"),
                                             QStringLiteral("x")}
                              << QByteArray("-5            x\r\n");
    QTest::newRow("item ends at the zone's last column")
        << QStringList{QStringLiteral("abcdefghijklmn"), QStringLiteral("|"), QStringLiteral("x")}
        << QByteArray("abcdefghijklmnx\r\n");
    QTest::newRow("item runs on") << QStringList{QStringLiteral("abcdefghijklmnop"),
                                                 QStringLiteral("|"), QStringLiteral("x")}
                                  << QByteArray("abcdefghijklmnop            x\r\n");
    QTest::newRow("empty text keeps its zone")
        << QStringList{QString(), QStringLiteral("|"), QStringLiteral("x")}
        << QByteArray("              x\r\n");
    QTest::newRow("no zone move") << QStringList{QStringLiteral("ab"), QStringLiteral("#7")}
                                  << QByteArray("ab 7 \r\n");
}

// Each item is decoded as "|" for nextZone, "#n" for integer(n), and anything else for text.
void TstPlatform::printZones() {
    QFETCH(QStringList, items);
    QFETCH(QByteArray, line);
    TextWriter w;
    for (const QString& item : items) {
        if (item == QLatin1String("|")) {
            w.nextZone();
        } else if (item.startsWith(QLatin1Char('#'))) {
            w.integer(item.mid(1).toInt());
        } else {
            w.text(item);
        }
    }
    w.endLine();
    QCOMPARE(w.data(), line);
}

// ENOENT depends on direction: 53 when reading, 76 when writing, where a missing folder is the
// cause. EISDIR, EACCES and EROFS all give 75, ENOSPC gives 61, and any other errno gives 57.
void TstPlatform::errnoMapping_data() {
    QTest::addColumn<int>("err");
    QTest::addColumn<bool>("writing");
    QTest::addColumn<int>("number");
    QTest::newRow("no such file, reading") << ENOENT << false << 53;
    QTest::newRow("no such folder, writing") << ENOENT << true << 76;
    QTest::newRow("folder") << EISDIR << false << 75;
    QTest::newRow("no permission") << EACCES << true << 75;
    QTest::newRow("read-only file system") << EROFS << true << 75;
    QTest::newRow("disk full") << ENOSPC << true << 61;
    QTest::newRow("anything else") << EIO << true << 57;
}

void TstPlatform::errnoMapping() {
    QFETCH(int, err);
    QFETCH(bool, writing);
    QFETCH(int, number);
    QCOMPARE(errorNumberFromErrno(err, writing), number);
    // Every number the mapping can produce must have a description.
    QVERIFY(!errorDescription(number).isEmpty());
}

// The second save replaces the content. Saving into a missing folder throws 76, "Path not found".
void TstPlatform::saveWholeFileKeepsOldFileOnFailure() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.kvr"));
    saveWholeFile(path, "old\r\n");
    saveWholeFile(path, "new\r\n");
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("new\r\n"));
    f.close();
    try {
        saveWholeFile(dir.filePath(QStringLiteral("missing/a.kvr")), "x");
        QFAIL("no error");
    } catch (const RuntimeError& e) {
        QCOMPARE(e.number(), 76);
        QCOMPARE(e.description(), QStringLiteral("Path not found"));
    }
    // Root ignores permission bits, so the read-only folder case is only run for other users. The
    // file itself stays writable, and the save still fails, so saving needs to add an entry to the
    // folder.
    if (geteuid() != 0) {
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        QVERIFY_THROWS_EXCEPTION(RuntimeError, saveWholeFile(path, "newer"));
        // Write permission is given back so that the folder and its contents can be removed
        // afterwards.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("new\r\n"));
}

// Midway through a save the folder holds the old file alone: a save killed there leaves
// nothing beside it.
void TstPlatform::saveShowsNothingUntilWhole() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.kvr"));
    saveWholeFile(path, "old");
    QStringList midway;
    // The callback writes 1 MiB, waits until it has been handed on, and lists the folder, hidden
    // entries included. Only a.kvr appears, so the bytes in progress have no name of their own in
    // the folder.
    saveFile(path, [&](QIODevice& device) {
        writeAll(device, QByteArray(1 << 20, 'x'));
        device.waitForBytesWritten(-1);
        midway = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        writeAll(device, "end");
    });
    QCOMPARE(midway, QStringList{QStringLiteral("a.kvr")});
    QCOMPARE(readFile(path), QByteArray(1 << 20, 'x') + "end");
    // A save that throws or declines leaves the old file and nothing else.
    QVERIFY_THROWS_EXCEPTION(RuntimeError, saveFile(path, [](QIODevice& device) {
                                 writeAll(device, "half");
                                 throw RuntimeError(kErrDiskFull);
                             }));
    // saveFileIf returns false when its callback declines, and the target stays as it was.
    QVERIFY(!saveFileIf(path, [](QIODevice& device) {
        writeAll(device, "half");
        return false;
    }));
    QCOMPARE(readFile(path), QByteArray(1 << 20, 'x') + "end");
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("a.kvr")});
}

// A link is followed and stays a link; the file replaced keeps its permissions, a new one
// gets the user's usual ones; a folder is never replaced.
void TstPlatform::saveKeepsLinksAndPermissions() {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("real.kvr"));
    const QString link = dir.filePath(QStringLiteral("link.kvr"));
    saveWholeFile(target, "old");
    // The target is set to 0640 before the save through its link, so the check afterwards shows
    // the replaced file kept its mode.
    QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    QVERIFY(QFile::link(target, link));
    saveWholeFile(link, "new");
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readFile(target), QByteArray("new"));
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, 0640u);

    const QString fresh = dir.filePath(QStringLiteral("fresh.kvr"));
    // umask can only be read by setting it, so a value is set and the old mask is restored at
    // once. A new file must then get 0666 with the user's mask bits removed.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    saveWholeFile(fresh, "x");
    QCOMPARE(::stat(QFile::encodeName(fresh).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, 0666u & ~mask);

    const QString dangling = dir.filePath(QStringLiteral("dangling.kvr"));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("made.kvr")), dangling));
    // Saving through a link whose target does not exist creates that target and leaves the link in
    // place.
    saveWholeFile(dangling, "made");
    QVERIFY(QFileInfo(dangling).isSymLink());
    QCOMPARE(readFile(dir.filePath(QStringLiteral("made.kvr"))), QByteArray("made"));

    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.kvr")));
    try {
        // A folder at the target path makes the save throw kErrPathFileAccess, and the folder is
        // still there afterwards.
        saveWholeFile(dir.filePath(QStringLiteral("folder.kvr")), "x");
        QFAIL("no error");
    } catch (const RuntimeError& e) {
        QCOMPARE(e.number(), kErrPathFileAccess);
    }
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("folder.kvr"))).isDir());
}

// What a save killed midway left beside its target (six letters of both cases, this
// user's, older than a minute; or linked in by a process that has ended) goes with the
// target's next save; nothing else does.
void TstPlatform::saveClearsItsOwnLeftovers() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mine.kvr"));
    // The pid of a process that has already finished is used for a "saving-" name whose process
    // has ended.
    QProcess ended;
    ended.start(QStringLiteral("true"));
    QVERIFY(ended.waitForStarted());
    const QString gone = QString::number(ended.processId());
    QVERIFY(ended.waitForFinished());
    const QString running = QString::number(QCoreApplication::applicationPid());
    struct Entry {
        QString name;
        bool old;
        bool cleared;
    };
    // A "." plus six letters is cleared only when it mixes upper and lower case and is old. That
    // is why "backup" and "BACKUP" stay. Digits, five or seven letters, another target's name or a
    // missing dot also stay. A "saving-<pid>-<n>" entry is cleared when its pid has ended, at any
    // age, or when it is old. A non-numeric pid stays.
    const Entry entries[] = {
        {QStringLiteral("mine.kvr.zYnbrz"), true, true},
        {QStringLiteral("mine.kvr.QWErty"), true, true},
        {QStringLiteral("mine.kvr.aBcDeF"), false, false},  // young: maybe a save running now
        {QStringLiteral("mine.kvr.backup"), true, false},
        {QStringLiteral("mine.kvr.BACKUP"), true, false},
        {QStringLiteral("mine.kvr.zYnb1z"), true, false},
        {QStringLiteral("mine.kvr.zYnbrzz"), true, false},
        {QStringLiteral("mine.kvr.zYnbr"), true, false},
        {QStringLiteral("other.kvr.zYnbrz"), true, false},
        {QStringLiteral("mine.kvrXzYnbrz"), true, false},
        // Linked in whole, then killed before the rename: its process has ended.
        {QStringLiteral("mine.kvr.saving-") + gone + QStringLiteral("-0"), false, true},
        {QStringLiteral("mine.kvr.saving-") + running + QStringLiteral("-3"), false, false},
        {QStringLiteral("mine.kvr.saving-") + running + QStringLiteral("-4"), true, true},
        {QStringLiteral("other.kvr.saving-") + gone + QStringLiteral("-0"), false, false},
        {QStringLiteral("mine.kvr.saving-x-0"), true, false},
    };
    // An hour back is well past the one-minute age.
    const QDateTime longAgo = QDateTime::currentDateTime().addSecs(-3600);
    for (const Entry& entry : entries) {
        const QString name = dir.filePath(entry.name);
        writeFile(name, "partial");
        if (entry.old) {
            QFile file(name);
            // setFileTime needs an open file, so each old entry is opened for writing to backdate
            // it.
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
        }
    }
    // "FoLder" fits the six-letter rule, but as a folder it must be left alone.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("mine.kvr.FoLder")));
    saveWholeFile(path, "whole");
    for (const Entry& entry : entries) {
        QVERIFY2(QFile::exists(dir.filePath(entry.name)) != entry.cleared, qPrintable(entry.name));
    }
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("mine.kvr.FoLder"))).isDir());
    QCOMPARE(readFile(path), QByteArray("whole"));
}

// Found too large before anything reads it, a file is renamed aside, never over another;
// one within the bound, a folder and nothing at all stay as they are.
void TstPlatform::oversizedFileIsSetAside() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("state.json"));
    writeFile(path, "12345");
    // A file of exactly the limit is not larger than it, so it stays. A missing path and a folder
    // also give no result.
    QVERIFY(!setAsideIfLarger(path, 5));
    QVERIFY(!setAsideIfLarger(dir.filePath(QStringLiteral("none")), 0));
    QVERIFY(!setAsideIfLarger(dir.path(), 0));
    // The second oversize file cannot go to ".too-large", which already exists, so it gets "-2"
    // rather than replacing the first.
    for (const char* expected : {"state.json.too-large", "state.json.too-large-2"}) {
        writeFile(path, "123456");
        const std::optional<SetAside> aside = setAsideIfLarger(path, 5);
        QVERIFY(aside);
        QCOMPARE(aside->bytes, 6);
        QCOMPARE(aside->movedTo, dir.filePath(QLatin1String(expected)));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(readFile(aside->movedTo), QByteArray("123456"));
    }
    // megabytes rounds up to whole MiB: 1 byte gives 1, 64 MiB gives 64, and one byte more gives
    // 65.
    QCOMPARE(megabytes(1), 1);
    QCOMPARE(megabytes(64 * 1024 * 1024), 64);
    QCOMPARE(megabytes(64 * 1024 * 1024 + 1), 65);
    QCOMPARE(notAFileKind(path), QString());
    QCOMPARE(notAFileKind(dir.path()), QStringLiteral("a folder"));
    QCOMPARE(notAFileKind(QStringLiteral("/dev/null")), QStringLiteral("a device"));
}

void TstPlatform::readFailures() {
    QTemporaryDir dir;
    // numberFor returns 0 if the read succeeds, otherwise the thrown number. These match the
    // reading side of errnoMapping.
    auto numberFor = [](const QString& path) {
        try {
            readWholeFile(path);
        } catch (const RuntimeError& e) {
            return e.number();
        }
        return 0;
    };
    QCOMPARE(numberFor(dir.filePath(QStringLiteral("none.kvr"))), 53);
    QCOMPARE(numberFor(dir.filePath(QStringLiteral("no/none.kvr"))), 76);
    QCOMPARE(numberFor(dir.path()), 75);
}

// Each queued answer is what the scripted file dialog returns next, and nullopt stands for the
// user cancelling.
void TstPlatform::commonDialogCancel() {
    ScriptedDesktop desktop;
    CommonDialog dialog(desktop);
    dialog.FileName = QStringLiteral("keep.kvr");
    desktop.files.enqueue(std::nullopt);
    // With CancelError unset, a cancelled open returns false and FileName keeps its value.
    QVERIFY(!dialog.ShowOpen());
    QCOMPARE(dialog.FileName, QStringLiteral("keep.kvr"));
    // With CancelError set, a cancel throws 32755 instead of returning.
    dialog.CancelError = true;
    desktop.files.enqueue(std::nullopt);
    try {
        dialog.ShowSave();
        QFAIL("no cancel error");
    } catch (const RuntimeError& e) {
        QCOMPARE(e.number(), 32755);
    }
    desktop.files.enqueue(QStringLiteral("/tmp/x.kvr"));
    QVERIFY(dialog.ShowSave());
    QCOMPARE(dialog.FileName, QStringLiteral("/tmp/x.kvr"));
    // The request shown to the dialog carried the FileName from before, "keep.kvr", and was marked
    // as a save.
    QCOMPARE(desktop.fileRequests.last().fileName, QStringLiteral("keep.kvr"));
    QVERIFY(desktop.fileRequests.last().save);
}

void TstPlatform::nameFilters() {
    // The filter string alternates descriptions and patterns. Only the descriptions are kept, and
    // "*.*" inside them becomes "*".
    QCOMPARE(QtDesktop::nameFilters(QStringLiteral("Reelkeeps (*.kvr)|*.kvr|All Files (*.*)|*.*")),
             (QStringList{QStringLiteral("Reelkeeps (*.kvr)"), QStringLiteral("All Files (*)")}));
}

void TstPlatform::singleCopyLock() {
    QTemporaryDir runtime;
    // The runtime folder is made owner-only and used as XDG_RUNTIME_DIR, so the lock and socket
    // paths fall inside it.
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    {
        // A lock left by a copy that is gone does not keep the user out.
        QFile stale(QtDesktop::lockPath());
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("999999\nreelkeep\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    QtDesktop first;
    // Both objects live in this one process, yet the second reports another copy. The lock is
    // therefore held by the first object, not judged by process.
    QVERIFY(!first.anotherCopyRunning());
    QtDesktop second;
    QVERIFY(second.anotherCopyRunning());
    // Each copy keeps its first answer.
    QCOMPARE(first.copyCheck(), Desktop::CopyCheck::Alone);
    QCOMPARE(second.copyCheck(), Desktop::CopyCheck::OtherRunning);
    // The socket lives in the same folder as the lock.
    QCOMPARE(QFileInfo(QtDesktop::socketPath()).absolutePath(),
             QFileInfo(QtDesktop::lockPath()).absolutePath());
}

// A lock that cannot be made lets the user in, and says where and why.
void TstPlatform::singleCopyLockThatCannotBeMade() {
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    // A folder at the lock path makes opening the lock fail with EISDIR.
    QVERIFY(QDir().mkdir(QtDesktop::lockPath()));
    QtDesktop desktop;
    QVERIFY(!desktop.anotherCopyRunning());
    QCOMPARE(desktop.copyCheck(), Desktop::CopyCheck::Unchecked);
    // The problem names the runtime folder and the system's text for the error.
    QCOMPARE(desktop.lockProblem(),
             runtime.path() + QLatin1String(": ") + QString::fromLocal8Bit(std::strerror(EISDIR)));
}

// The extension is added only when the last path component has none. A trailing dot is completed,
// an extension already typed is kept, a dot in a folder name does not count, and an empty
// extension changes nothing.
void TstPlatform::withExtension_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("taken");
    QTest::newRow("none typed") << "/a/list"
                                << ".csv"
                                << "/a/list.csv";
    QTest::newRow("a dot at the end") << "/a/list."
                                      << ".csv"
                                      << "/a/list.csv";
    QTest::newRow("another typed") << "/a/list.txt"
                                   << ".csv"
                                   << "/a/list.txt";
    QTest::newRow("a dot in the folder only") << "/a.b/list"
                                              << ".pdf"
                                              << "/a.b/list.pdf";
    QTest::newRow("no extension asked") << "/a/list"
                                        << ""
                                        << "/a/list";
}

void TstPlatform::withExtension() {
    QFETCH(QString, name);
    QFETCH(QString, extension);
    // The leading :: picks the free function rather than this test slot of the same name. QTEST
    // compares the result against the row's "taken" column.
    QTEST(::withExtension(name, extension), "taken");
}

// A full application object is made here, while the other two test files use QTEST_GUILESS_MAIN.
QTEST_MAIN(TstPlatform)
#include "tst_platform.moc"
