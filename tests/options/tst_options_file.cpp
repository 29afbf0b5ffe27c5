/*
 * Tests the options reader and the two line writers against fixed byte contents, file-system
 * oddities and round trips. Read cases are table rows run through three routes: a byte array, an
 * open QBuffer and a real file by path. The helper outcome collapses a result or a RuntimeError
 * into one list, so a single comparison covers both success and failure. placeOptionsName puts
 * something unreadable at the options path for the error cases. The write tests pin the exact
 * column layout, check that values read back unchanged, and check that the file is replaced by
 * rename with nothing left behind.
 */
#include "options/options_file.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"
#include "test_files.h"

#include <sys/stat.h>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Values = QList<int>;

// Copies the fixed array into a QList so QCOMPARE can compare it with a table row and print both
// sides on failure.
Values toList(const OptionValues& v) {
    return Values(v.begin(), v.end());
}

// Reads exactly kOptionCount elements of list and narrows each to qint16, so every list passed in
// must hold at least fourteen values.
OptionValues fromList(const Values& list) {
    OptionValues v{};
    for (int i = 0; i < kOptionCount; ++i) {
        v[static_cast<std::size_t>(i)] = static_cast<qint16>(list[i]);
    }
    return v;
}

// The read's outcome: the values, or the error number as the one element.
Values outcome(const std::function<OptionValues()>& read) {
    // A success yields fourteen elements and an error exactly one, so the two can never compare
    // equal by accident. Any exception other than RuntimeError escapes and fails the test.
    try {
        return toList(read());
    } catch (const RuntimeError& e) {
        return {e.number()};
    }
}

// Makes the name Options.INI in `dir` something other than a readable file, as `kind`
// says, and returns its path ("" when that could not be made): "none" no file at all,
// "folder" a folder, "fifo" a pipe, "device" a link to an endless device, "nofolder" a name
// in a folder that does not exist.
QString placeOptionsName(const QTemporaryDir& dir, const QString& kind) {
    // The path is built first; "none" and any unknown kind fall through and return it with nothing
    // created there.
    const QString path = dir.filePath(QLatin1String(kOptionsFileName));
    if (kind == QLatin1String("folder")) {
        return QDir(dir.path()).mkdir(QLatin1String(kOptionsFileName)) ? path : QString();
    }
    if (kind == QLatin1String("fifo")) {
        // An empty return on failure makes the caller's QVERIFY fail loudly instead of silently
        // testing a missing file.
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
    }
    if (kind == QLatin1String("device")) {
        return QFile::link(QStringLiteral("/dev/zero"), path) ? path : QString();
    }
    if (kind == QLatin1String("nofolder")) {
        // Nothing is made: the folder "gone" does not exist in a fresh temporary directory.
        return dir.filePath(QStringLiteral("gone/Options.INI"));
    }
    return path;
}

// This is the exact output of the full writer for kAllOn. The colour items are padded with blanks
// to fixed columns, which fullWrite checks offset by offset.
const QByteArray kFullLine =
    "1,1,1,1,1,1,1,1,1,1,1, 255  ,              128          ,              0 \r\n";
// The colours are always 255,255,255 here, whatever the colour values given to the default writer.
const QByteArray kDefaultLine = "1,1,1,1,1,1,0,0,0,0,0,255,255,255\r\n";
const Values kAllOn = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 255, 128, 0};
// These are the flags of kDefaultLine with black colours, as an older default line reads.
const Values kDefaults = {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
// An empty input reads as this.
const Values kZeros(kOptionCount, 0);

}  // namespace

// Each _data slot fills a table, and QtTest runs each of its rows through the slot of the same
// name without the suffix.
class TstOptionsFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void read_data();
    void read();
    void fileThatIsNoFile_data();
    void fileThatIsNoFile();
    void oversizedFileIsSetAsideUnread();
    void fullWrite_data();
    void fullWrite();
    void defaultWrite_data();
    void defaultWrite();
    void writesReadBack();
    void writeReplacesTheFileWhole();
    void writeThatCannotBeDone_data();
    void writeThatCannotBeDone();
};

void TstOptionsFile::read_data() {
    QTest::addColumn<QByteArray>("content");
    // The fourteen values, or the error number alone.
    QTest::addColumn<Values>("expected");

    QTest::newRow("the full-write line") << kFullLine << kAllOn;
    QTest::newRow("the default line")
        << kDefaultLine << Values{1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 255, 255, 255};
    QTest::newRow("an older default line, black")
        << QByteArray("1,1,1,1,1,1,0,0,0,0,0,0,0,0\r\n") << kDefaults;
    QTest::newRow("empty: fourteen zeros") << QByteArray() << kZeros;
    QTest::newRow("no line end at the end") << QByteArray("0,1,0,1,0,1,0,1,0,1,0,1,2,3")
                                            << Values{0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 2, 3};
    QTest::newRow("one to a line")
        << QByteArray("1\r\n0\r\n1\r\n0\r\n1\r\n0\r\n1\r\n0\r\n1\r\n0\r\n1\r\n7\r\n8\r\n9\r\n")
        << Values{1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 7, 8, 9};
    QTest::newRow("spread over lines, lone CR and LF")
        << QByteArray("1,1,1,\n1,1,1\r0,0,0,0,0,\r\n\r\n 0 ,\n\n0,0")
        << Values{1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("blanks around values and commas")
        << QByteArray("  1 ,  0,1 ,0 , 1,0,1,0,1,0,1,  10  ,20 ,30  \r\n")
        << Values{1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 10, 20, 30};
    QTest::newRow("a blank ends a value too") << QByteArray("1 1 1 1 1 1 0 0 0 0 0 4 5 6\r\n")
                                              << Values{1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 4, 5, 6};
    // Reading goes on to the end of the input, and the last complete set of fourteen wins.
    QTest::newRow("two sets: the second counts")
        << QByteArray("0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n" + kFullLine) << kAllOn;
    // "-0" is accepted and reads as 0.
    QTest::newRow("flags 2 and -1, extremes of 16 bits")
        << QByteArray("2,-1,32767,-32768,0,-0,0,0,0,0,0,0,0,0\r\n")
        << Values{2, -1, 32767, -32768, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("a colour of 256 is read; the callers refuse it")
        << QByteArray("1,1,1,1,1,1,1,1,1,1,1,256,0,0\r\n")
        << Values{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 256, 0, 0};
    QTest::newRow("13 values") << QByteArray("1,1,1,1,1,1,1,1,1,1,1,0,0\r\n")
                               << Values{kErrInputPastEnd};
    // Anything after a complete set, even a lone line end, starts a new set that the input cannot
    // finish.
    QTest::newRow("an extra line end")
        << QByteArray(kDefaultLine + "\r\n") << Values{kErrInputPastEnd};
    QTest::newRow("a blank after the set")
        << QByteArray(kDefaultLine + " ") << Values{kErrInputPastEnd};
    QTest::newRow("a line end alone") << QByteArray("\r\n") << Values{kErrInputPastEnd};
    QTest::newRow("letters") << QByteArray("1,1,1,1,1,1,0,0,0,0,0,red,0,0\r\n")
                             << Values{kErrTypeMismatch};
    QTest::newRow("digits then a letter")
        << QByteArray("1,1,1,1,1,1,0,0,0,0,0,12x,0,0\r\n") << Values{kErrTypeMismatch};
    QTest::newRow("a plus sign") << QByteArray("+1,1,1,1,1,1,0,0,0,0,0,0,0,0\r\n")
                                 << Values{kErrTypeMismatch};
    QTest::newRow("a point") << QByteArray("1,1,1,1,1,1,0,0,0,0,0,1.5,0,0\r\n")
                             << Values{kErrTypeMismatch};
    QTest::newRow("an empty value between commas")
        << QByteArray("1,1,,1,1,1,0,0,0,0,0,0,0,0\r\n") << Values{kErrTypeMismatch};
    QTest::newRow("a minus alone")
        << QByteArray("1,-,1,1,1,1,0,0,0,0,0,0,0,0\r\n") << Values{kErrTypeMismatch};
    // Only the space counts as a blank; a tab is taken as part of the value.
    QTest::newRow("a tab is no blank")
        << QByteArray("1,\t1,1,1,1,1,0,0,0,0,0,0,0,0\r\n") << Values{kErrTypeMismatch};
    QTest::newRow("99999") << QByteArray("99999,1,1,1,1,1,0,0,0,0,0,0,0,0\r\n")
                           << Values{kErrOverflow};
    QTest::newRow("32768") << QByteArray("1,1,1,1,1,1,0,0,0,0,0,32768,0,0\r\n")
                           << Values{kErrOverflow};
    QTest::newRow("-32769") << QByteArray("1,1,1,1,1,1,0,0,0,0,0,-32769,0,0\r\n")
                            << Values{kErrOverflow};
    QTest::newRow("binary garbage")
        << QByteArray("\x01\xff\x00\x80garbage\r\n", 13) << Values{kErrTypeMismatch};
    QTest::newRow("a megabyte of digits") << QByteArray(1 << 20, '7') << Values{kErrOverflow};
    // A run of zeros of any length is the single value 0 without overflowing, and then the input
    // ends after one value.
    QTest::newRow("a megabyte of zeros is one value")
        << QByteArray(1 << 20, '0') << Values{kErrInputPastEnd};

    // Thousands of sets, so the device read crosses many of its pieces.
    QByteArray many;
    // Each default line is 35 bytes, so the 3000 sets make 105,000 bytes before the last line.
    for (int i = 0; i < 3000; ++i) {
        many += kDefaultLine;
    }
    QTest::newRow("3000 sets, then the full-write line") << QByteArray(many + kFullLine) << kAllOn;
    QTest::newRow("3000 sets, then 13 values")
        << QByteArray(many + "1,1,1,1,1,1,1,1,1,1,1,0,0\r\n") << Values{kErrInputPastEnd};
}

// All three routes must give the same outcome for every row.
void TstOptionsFile::read() {
    QFETCH(QByteArray, content);
    QFETCH(Values, expected);

    QCOMPARE(outcome([&] { return readOptions(content); }), expected);

    // The buffer reads the content array itself, opened read-only.
    QBuffer buffer(&content);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(outcome([&] { return readOptions(buffer); }), expected);

    QTemporaryDir dir;
    const QString path = dir.filePath(QLatin1String(kOptionsFileName));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The written size is checked so that a short write cannot pass for a parse result.
    QCOMPARE(file.write(content), content.size());
    file.close();
    QCOMPARE(outcome([&] { return readOptionsFile(path); }), expected);
    // The read leaves the file as it was.
    QCOMPARE(readFile(path), content);
}

void TstOptionsFile::fileThatIsNoFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("number");
    QTest::newRow("no file") << QStringLiteral("none") << kErrFileNotFound;
    QTest::newRow("a folder named Options.INI") << QStringLiteral("folder") << kErrPathFileAccess;
    QTest::newRow("a pipe: no waiting for a writer")
        << QStringLiteral("fifo") << kErrPathFileAccess;
    QTest::newRow("a link to an endless device") << QStringLiteral("device") << kErrPathFileAccess;
    QTest::newRow("a folder that is not there") << QStringLiteral("nofolder") << kErrPathNotFound;
}

void TstOptionsFile::fileThatIsNoFile() {
    QFETCH(QString, kind);
    QFETCH(int, number);
    QTemporaryDir dir;
    // An empty path means the platform could not build this case, and the test fails rather than
    // passing vacuously.
    const QString path = placeOptionsName(dir, kind);
    QVERIFY(!path.isEmpty());
    QCOMPARE(outcome([&] { return readOptionsFile(path); }), Values{number});
}

// Far too large to be an options file: moved aside unread and read as no file, so start-up
// goes on as for a missing one.
void TstOptionsFile::oversizedFileIsSetAsideUnread() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QLatin1String(kOptionsFileName));
    writeFile(path, kFullLine);
    QFile file(path);
    // Sparse: the values, then zero bytes up to the bound, which are read (and refused).
    QVERIFY(file.resize(kOwnFileMostBytes));
    // At exactly kOwnFileMostBytes the file is still read, so the bound is inclusive. The zero
    // bytes after the line then fail as a type mismatch.
    QCOMPARE(outcome([&] { return readOptionsFile(path); }), Values{kErrTypeMismatch});
    // One byte over the bound takes the set-aside path instead of reading.
    QVERIFY(file.resize(kOwnFileMostBytes + 1));
    try {
        readOptionsFile(path);
        QFAIL("read");
    } catch (const RuntimeError& e) {
        // The error is reported as a missing file, so callers take their missing-file path.
        QCOMPARE(e.number(), kErrFileNotFound);
        QCOMPARE(e.description(),
                 QStringLiteral("Options.INI was too large to be one (65 MB) and has been set "
                                "aside as ") +
                     path + QStringLiteral(".too-large."));
    }
    // The original name is gone, and the renamed file keeps its contents, checked here by its
    // first bytes.
    QVERIFY(!QFile::exists(path));
    QCOMPARE(readFile(path + QStringLiteral(".too-large")).left(kFullLine.size()), kFullLine);
}

void TstOptionsFile::fullWrite_data() {
    QTest::addColumn<Values>("values");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("every box ticked, 255, 128, 0: 73 characters") << kAllOn << kFullLine;
    QTest::newRow("nothing ticked, black")
        << kZeros
        << QByteArray(
               "0,0,0,0,0,0,0,0,0,0,0, 0    ,              0            ,              0 \r\n");
    QTest::newRow("mixed, one digit per colour")
        << Values{1, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 5, 7, 9}
        << QByteArray(
               "1,0,1,0,1,0,0,1,0,1,0, 5    ,              7            ,              9 \r\n");
    QTest::newRow("flags 2 and -1 are written as 1")
        << Values{2, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 200, 99}
        << QByteArray(
               "1,1,0,0,0,0,0,0,0,0,0, 10   ,              200          ,              99 \r\n");
}

void TstOptionsFile::fullWrite() {
    QFETCH(Values, values);
    QFETCH(QByteArray, line);
    // The offsets below are zero-based, so mid(22, 1) is column 23 of the comment above.
    const QByteArray written = fullWriteLine(fromList(values));
    QCOMPARE(written, line);
    // The colour items start at columns 23, 43 and 71, the commas stand at 29 and 57.
    QCOMPARE(written.mid(22, 1), QByteArray(" "));
    QCOMPARE(written.mid(28, 1), QByteArray(","));
    QCOMPARE(written.mid(56, 1), QByteArray(","));
    QCOMPARE(written.mid(70, 1), QByteArray(" "));
    const OptionValues v = fromList(values);
    // mid(23, 3) takes the padded slot of up to three digits, and trimmed drops the blanks.
    QCOMPARE(written.mid(23, 3).trimmed(), QByteArray::number(v[kOptRed]));
    QCOMPARE(written.mid(43, 3).trimmed(), QByteArray::number(v[kOptGreen]));
    // Blue runs to the end; trimmed also drops its trailing blank and the CR LF.
    QCOMPARE(written.mid(71).trimmed(), QByteArray::number(v[kOptBlue]));
    if (values == kAllOn) {
        // For kAllOn that is 73 characters plus CR and LF.
        QCOMPARE(written.size(), 73 + 2);
    }
}

void TstOptionsFile::defaultWrite_data() {
    QTest::addColumn<Values>("values");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("the dialog's initial state after start-up's ticks") << kDefaults << kDefaultLine;
    QTest::newRow("HTML Comment ticked writes 1,255,255,255")
        << Values{1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0}
        << QByteArray("1,1,1,1,1,1,0,0,0,0,1,255,255,255\r\n");
    // Flag values above 1, such as 3, are written as 1, and the given colours are ignored.
    QTest::newRow("the colour is always white")
        << Values{1, 1, 1, 1, 1, 1, 1, 0, 3, 0, 0, 0, 128, 64}
        << QByteArray("1,1,1,1,1,1,1,0,1,0,0,255,255,255\r\n");
}

void TstOptionsFile::defaultWrite() {
    QFETCH(Values, values);
    QFETCH(QByteArray, line);
    // The default writer keeps the flags and always writes the colour as 255,255,255.
    QCOMPARE(defaultWriteLine(fromList(values)), line);
}

void TstOptionsFile::writesReadBack() {
    // Whatever the dialog can hold comes back unchanged through both writers.
    const Values cases[] = {kAllOn, kZeros, {0, 1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 0, 255, 17}};
    for (const Values& v : cases) {
        QCOMPARE(toList(readOptions(fullWriteLine(fromList(v)))), v);
        Values defaults = v;
        // The expected read-back of a default line has white in place of the given colours.
        defaults[kOptRed] = defaults[kOptGreen] = defaults[kOptBlue] = 255;
        QCOMPARE(toList(readOptions(defaultWriteLine(fromList(v)))), defaults);
    }
}

void TstOptionsFile::writeReplacesTheFileWhole() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QLatin1String(kOptionsFileName));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(500, 'x'));
    old.close();
    // The inode is recorded before writing so the test can tell replacement from rewriting in
    // place.
    struct stat before {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);

    writeOptionsFile(kDefaultLine, path);

    QCOMPARE(readFile(path), kDefaultLine);
    // Written beside it and renamed over it, not rewritten in place; nothing left behind.
    struct stat after {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &after), 0);
    // A different inode shows that a new file was renamed onto the name.
    QVERIFY(before.st_ino != after.st_ino);
    // Hidden is included so that a leftover temporary file starting with a dot would also be
    // listed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QLatin1String(kOptionsFileName)});
}

void TstOptionsFile::writeThatCannotBeDone_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("number");
    QTest::newRow("a folder named Options.INI") << QStringLiteral("folder") << kErrPathFileAccess;
    QTest::newRow("a folder that is not there") << QStringLiteral("nofolder") << kErrPathNotFound;
}

void TstOptionsFile::writeThatCannotBeDone() {
    QFETCH(QString, kind);
    QFETCH(int, number);
    QTemporaryDir dir;
    const QString path = placeOptionsName(dir, kind);
    QVERIFY(!path.isEmpty());
    try {
        // kFullLine is only the content; the failure must come from the path.
        writeOptionsFile(kFullLine, path);
        QFAIL("the write did not fail");
    } catch (const RuntimeError& e) {
        QCOMPARE(e.number(), number);
    }
    // After the failure the directory holds only what placeOptionsName made: the folder for
    // "folder" and nothing for "nofolder", so no temporary file is left.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             kind == QLatin1String("folder") ? QStringList{QLatin1String(kOptionsFileName)}
                                             : QStringList{});
}

// Builds a main that runs these test slots with a core application and no GUI.
QTEST_GUILESS_MAIN(TstOptionsFile)
#include "tst_options_file.moc"
