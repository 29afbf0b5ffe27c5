#pragma once

// Whole files for tests: what a command wrote, the fixtures, and what a test puts in its way.
// The one place tests read and write files whole.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

// The file's bytes, or "<unreadable>".
inline QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

#ifdef REELKEEP_TEST_DATA
// A fixture of tests/data, whole; a missing one stops the test program.
inline QByteArray fixture(const char* name) {
    QFile file(QStringLiteral(REELKEEP_TEST_DATA "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("missing fixture %s", name);
    }
    return file.readAll();
}
#endif

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file of `size` bytes that takes no room on the disk (sparse): past a size bound without
// writing that much.
inline void writeSparseFile(const QString& path, qint64 size) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(size));
}
