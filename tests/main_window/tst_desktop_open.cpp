// A collection file dropped on the main window opens as Open opens it: the drag is taken
// only for one local file, a dropped file replaces the collection, and a file that is no
// collection gives Open's message and leaves the collection as it was.

#include "test_app.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QtTest>

namespace {

const QString kNotValid = QStringLiteral("!ERROR! This file is not a valid kvr.database");

QMimeData* filesData(const QList<QUrl>& urls) {
    auto* data = new QMimeData;
    data->setUrls(urls);
    return data;
}

// Drags the data over the middle of the window; true when the window takes the drag.
bool dragOver(Form1& form, const QMimeData& data) {
    const QPoint middle = form.rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &enter);
    return enter.isAccepted();
}

// Drops the data on the middle of the window, then lets the open that follows run.
bool drop(Form1& form, const QMimeData& data) {
    QDropEvent event(QPointF(form.rect().center()), Qt::CopyAction, &data, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&form, &event);
    QCoreApplication::processEvents();
    return event.isAccepted();
}

}  // namespace

class TstDesktopOpen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void takesTheDragOfOneLocalFile_data();
    void takesTheDragOfOneLocalFile();
    void droppedCollectionReplacesTheOpenOne();
    void droppedFileThatIsNoCollectionChangesNothing();
};

void TstDesktopOpen::takesTheDragOfOneLocalFile_data() {
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<bool>("taken");
    const QUrl local = QUrl::fromLocalFile(QStringLiteral("/no-such-folder/movies.kvr"));
    QTest::newRow("one local file") << QList<QUrl>{local} << true;
    QTest::newRow("any name") << QList<QUrl>{QUrl::fromLocalFile(
                                     QStringLiteral("/no-such-folder/x"))}
                              << true;
    QTest::newRow("two files") << QList<QUrl>{local, local} << false;
    QTest::newRow("a web address")
        << QList<QUrl>{QUrl(QStringLiteral("https://example.org/movies.kvr"))} << false;
    QTest::newRow("no files") << QList<QUrl>{} << false;
}

void TstDesktopOpen::takesTheDragOfOneLocalFile() {
    QFETCH(QList<QUrl>, urls);
    QFETCH(bool, taken);
    TestApp app;
    std::unique_ptr<QMimeData> data(filesData(urls));
    QCOMPARE(dragOver(app.form(), *data), taken);
    QCOMPARE(drop(app.form(), *data), taken);
    // A file taken is opened with no dialog; these do not exist, which Open reports.
    QCOMPARE(app.desktop.fileRequests.size(), 0);
    QCOMPARE(app.desktop.messages.size(), taken ? 1 : 0);
    QCOMPARE(app.table().MovieCount, 0);
}

void TstDesktopOpen::droppedCollectionReplacesTheOpenOne() {
    TestApp app;
    app.addMovie(QStringLiteral("Old"));
    app.table().DataChanged = 1;
    app.list();
    std::unique_ptr<QMimeData> data(
        filesData({QUrl::fromLocalFile(QStringLiteral(REELKEEP_TEST_DATA "/e2e_collection.kvr"))}));
    QVERIFY(dragOver(app.form(), *data));
    QVERIFY(drop(app.form(), *data));
    QCOMPARE(app.table().MovieCount, 9);
    QCOMPARE(app.table().MovieName[1], QStringLiteral("Alien"));
    QCOMPARE(app.form().txtALL->text(), QStringLiteral("9"));
    // As after Open: no dialog, no question, and the flag keeps its value.
    QCOMPARE(app.desktop.fileRequests.size(), 0);
    QCOMPARE(app.desktop.messages.size(), 0);
    QCOMPARE(app.table().DataChanged, qint16(1));
}

void TstDesktopOpen::droppedFileThatIsNoCollectionChangesNothing() {
    TestApp app;
    app.addMovie(QStringLiteral("Kept"));
    app.list();
    const QString notes = app.path(QStringLiteral("notes.kvr"));
    QFile file(notes);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("shopping list\r\n");
    file.close();
    std::unique_ptr<QMimeData> data(filesData({QUrl::fromLocalFile(notes)}));
    QVERIFY(dragOver(app.form(), *data));
    QVERIFY(drop(app.form(), *data));
    QCOMPARE(app.desktop.messageTexts(), QStringList{kNotValid});
    QCOMPARE(app.table().MovieCount, 1);
    QCOMPARE(app.table().MovieName[1], QStringLiteral("Kept"));
}

QTEST_MAIN(TstDesktopOpen)
#include "tst_desktop_open.moc"
