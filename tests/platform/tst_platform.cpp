#include "platform/common_dialog.h"
#include "platform/cp1252.h"
#include "platform/qt_desktop.h"
#include "platform/runtime_error.h"
#include "platform/scripted_desktop.h"
#include "platform/text_file.h"
#include "platform/text_writer.h"

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    void readFailures();
    void commonDialogCancel();
    void nameFilters();
    void singleCopyLock();
    void singleCopyLockThatCannotBeMade();
};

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
    QTest::newRow("smiley") << QString::fromUtf8("a\u263Ab") << QByteArray("a?b") << true;
    QTest::newRow("one ? per code point")
        << QString::fromUtf8("x\U0001F600y") << QByteArray("x?y") << true;
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QByteArray("?") << true;
    // Past a whole block of ASCII the rest goes one character at a time.
    QTest::newRow("blocks, then latin") << QString::fromUtf8("abcdefgh, ijklmnop\u00e9q")
                                        << QByteArray("abcdefgh, ijklmnop\xe9q") << false;
    QTest::newRow("blocks, then a smiley") << QString::fromUtf8("abcdefghijklmnopqrs\u263At")
                                           << QByteArray("abcdefghijklmnopqrs?t") << true;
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
    bool lost = false;
    QCOMPARE(toCp1252(text, &lost), bytes);
    QCOMPARE(lost, lossy);
}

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
    QVERIFY(!errorDescription(number).isEmpty());
}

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
    if (geteuid() != 0) {
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        QVERIFY_THROWS_EXCEPTION(RuntimeError, saveWholeFile(path, "newer"));
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("new\r\n"));
}

void TstPlatform::readFailures() {
    QTemporaryDir dir;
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

void TstPlatform::commonDialogCancel() {
    ScriptedDesktop desktop;
    CommonDialog dialog(desktop);
    dialog.FileName = QStringLiteral("keep.kvr");
    desktop.files.enqueue(std::nullopt);
    QVERIFY(!dialog.ShowOpen());
    QCOMPARE(dialog.FileName, QStringLiteral("keep.kvr"));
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
    QCOMPARE(desktop.fileRequests.last().fileName, QStringLiteral("keep.kvr"));
    QVERIFY(desktop.fileRequests.last().save);
}

void TstPlatform::nameFilters() {
    QCOMPARE(QtDesktop::nameFilters(QStringLiteral("Reelkeeps (*.kvr)|*.kvr|All Files (*.*)|*.*")),
             (QStringList{QStringLiteral("Reelkeeps (*.kvr)"), QStringLiteral("All Files (*)")}));
}

void TstPlatform::singleCopyLock() {
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    {
        // A lock left by a copy that is gone does not keep the user out.
        QFile stale(QtDesktop::lockPath());
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("999999\nreelkeep\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    QtDesktop first;
    QVERIFY(!first.anotherCopyRunning());
    QtDesktop second;
    QVERIFY(second.anotherCopyRunning());
    // Each copy keeps its first answer.
    QCOMPARE(first.copyCheck(), Desktop::CopyCheck::Alone);
    QCOMPARE(second.copyCheck(), Desktop::CopyCheck::OtherRunning);
    QCOMPARE(QFileInfo(QtDesktop::socketPath()).absolutePath(),
             QFileInfo(QtDesktop::lockPath()).absolutePath());
}

// A lock that cannot be made lets the user in, and says where and why.
void TstPlatform::singleCopyLockThatCannotBeMade() {
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QVERIFY(QDir().mkdir(QtDesktop::lockPath()));
    QtDesktop desktop;
    QVERIFY(!desktop.anotherCopyRunning());
    QCOMPARE(desktop.copyCheck(), Desktop::CopyCheck::Unchecked);
    QCOMPARE(desktop.lockProblem(),
             runtime.path() + QLatin1String(": ") + QString::fromLocal8Bit(std::strerror(EISDIR)));
}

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
    QTEST(::withExtension(name, extension), "taken");
}

QTEST_MAIN(TstPlatform)
#include "tst_platform.moc"
