// Another catalogue program's collection comes into the same preview whichever way it
// arrives: File > Import > From Another Catalogue..., a drop on the window, a file handed
// over by a second copy. A collection of another kind is refused with its sentence before
// any preview, and the open collection stays as it was.

#include "exchange/import_preview_model.h"
#include "exchange_dialogs/import_preview.h"
#include "test_app.h"
#include "test_files.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QtTest>

namespace {

QString catalogue(const char* name) {
    return QStringLiteral(REELKEEP_TEST_DATA "/catalogues/") + QLatin1String(name);
}

// Drags the file over the middle of the window, drops it there and lets what follows run.
void drop(Form1& form, const QString& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint middle = form.rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &enter);
    QDropEvent event(QPointF(form.rect().center()), Qt::CopyAction, &data, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&form, &event);
    QCoreApplication::processEvents();
}

}  // namespace

class TstCatalogueImport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The menu's dialog offers every catalogue at once and each program by name, then the
    // preview takes the file; Import adds its movies as one step Undo takes back.
    void fromTheMenu() {
        TestApp app;
        app.addMovie(QStringLiteral("Already here"));
        app.list();
        app.desktop.files.enqueue(catalogue("gcstar/named.xml"));
        auto* item = app.form().findChild<QAction*>(QStringLiteral("importCatalogueAction"));
        QVERIFY(item != nullptr);
        QCOMPARE(item->text(), QStringLiteral("From Another Catalogue..."));
        item->trigger();
        auto* preview = app.form().findChild<ImportPreview*>();
        QVERIFY(preview != nullptr);
        const Desktop::FileRequest request = app.desktop.fileRequests.last();
        QCOMPARE(request.title, QStringLiteral("Import from Another Catalogue"));
        QVERIFY(request.filter.startsWith(
            QStringLiteral("Movie Catalogues (*.gcs;*.gcf;*.xml;*.tc;*.bc;*.amc)|")));
        QVERIFY(request.filter.contains(QStringLiteral("|Tellico Collections (*.tc;*.bc;*.xml)|")));
        QVERIFY(request.filter.endsWith(QStringLiteral("|All Files (*.*)|*.*")));
        QCOMPARE(preview->windowTitle(), QStringLiteral("Import from GCstar - named.xml"));
        QCOMPARE(preview->model().rowCount(), 1);

        QTest::mouseClick(preview->importButton, Qt::LeftButton);
        QCOMPARE(app.table().MovieCount, qint16(2));
        QCOMPARE(app.table().MovieName[2], QStringLiteral("Stalker"));
        QCOMPARE(app.table().MovieYear[2], qint16(1979));
        QCOMPARE(app.table().MovieRating[2], QStringLiteral("5"));
        QCOMPARE(app.table().DataChanged, qint16(1));
        QCOMPARE(app.form().txtALL->text(), QStringLiteral("2"));
        QCOMPARE(app.form().undoAction->text(), QStringLiteral("&Undo Import"));
        app.form().undoAction->trigger();
        QCOMPARE(app.table().MovieCount, qint16(1));
    }

    // Dropped on the window or handed over by a second copy, the file opens the same
    // preview; a collection of books is refused, named, and nothing changes.
    void fromOutside() {
        TestApp app;
        app.addMovie(QStringLiteral("Kept"));
        app.list();
        drop(app.form(), catalogue("gcstar/named.xml"));
        auto* preview = app.form().findChild<ImportPreview*>();
        QVERIFY(preview != nullptr);
        QCOMPARE(preview->windowTitle(), QStringLiteral("Import from GCstar - named.xml"));
        preview->reject();
        QTRY_VERIFY(app.form().findChild<ImportPreview*>() == nullptr);

        app.form().takeFiles({catalogue("tellico/movies-v11.tc")});
        QTRY_VERIFY((preview = app.form().findChild<ImportPreview*>()) != nullptr);
        QCOMPARE(preview->windowTitle(), QStringLiteral("Import from Tellico - movies-v11.tc"));
        QVERIFY(preview->model().rowCount() > 0);
        preview->reject();
        QTRY_VERIFY(app.form().findChild<ImportPreview*>() == nullptr);

        // Dropped, a refusal says its sentence as Open says its messages; handed over, it
        // names the file.
        drop(app.form(), catalogue("gcstar/books.gcs"));
        QVERIFY(app.form().findChild<ImportPreview*>() == nullptr);
        const QString books = catalogue("tellico/books.tc");
        app.form().takeFiles({books});
        QCOMPARE(app.desktop.messageTexts(),
                 (QStringList{
                     QStringLiteral("This GCstar file holds a collection of books, not movies."),
                     QStringLiteral("Cannot open \"%1\": This Tellico file holds a collection of "
                                    "books, not movies.")
                         .arg(books)}));
        QCOMPARE(app.table().MovieCount, qint16(1));
        QCOMPARE(app.table().MovieName[1], QStringLiteral("Kept"));
        QCOMPARE(app.table().DataChanged, qint16(0));
    }

    // Through the menu a refusal is the sentence alone: the user chose the file.
    void refusedFromTheMenu() {
        TestApp app;
        app.desktop.files.enqueue(catalogue("amc/amc_4.3.amc"));
        app.form().findChild<QAction*>(QStringLiteral("importCatalogueAction"))->trigger();
        QVERIFY(app.form().findChild<ImportPreview*>() == nullptr);
        QCOMPARE(app.desktop.messageTexts(),
                 QStringList{QStringLiteral("This Ant Movie Catalog file is of format version "
                                            "4.3, newer than Reelkeep can read.")});
        QCOMPARE(app.table().MovieCount, qint16(0));
    }
};

QTEST_MAIN(TstCatalogueImport)
#include "tst_catalogue_import.moc"
