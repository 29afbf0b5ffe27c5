// Texts of megabytes in the grid through the real window: Open, the listing and a paint stay
// quick, the texts stay whole where they are kept, the cells show their beginnings, and
// Find reaches their ends.
#include "database/database_writer.h"
#include "grid/find_bar.h"
#include "grid/msflexgrid.h"
#include "model/grid_data.h"
#include "model/shown_text.h"
#include "test_app.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

// 4 MiB of words, ending in one found nowhere else.
QString longText() {
    return QStringLiteral("a long text of many words ").repeated(162'000) + QStringLiteral("zebra");
}

void checkQuick(const QElapsedTimer& timer) {
    QVERIFY2(timer.elapsed() < 3000, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
}

}  // namespace

class TstLongTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void openListsAndPaints_data();
    void openListsAndPaints();
    void findReachesTheEnd();
};

void TstLongTexts::openListsAndPaints_data() {
    QTest::addColumn<int>("col");
    QTest::newRow("name") << int(kColName);
    QTest::newRow("region") << int(kColRegion);
    QTest::newRow("genre") << int(kColGenre);
    QTest::newRow("comment") << int(kColComment);
}

// File > Open of a collection with a text of 4 MiB in one field of its second movie.
void TstLongTexts::openListsAndPaints() {
    QFETCH(int, col);
    const QString text = longText();
    static MovieTable file;
    for (int i = 1; i <= 3; ++i) {
        Movie movie{QStringLiteral("Movie %1").arg(i),
                    1990,
                    1,
                    QStringLiteral("R2"),
                    QStringLiteral("4"),
                    QStringLiteral("c"),
                    QStringLiteral("g")};
        QString* const fields[] = {nullptr,       nullptr,      &movie.name, nullptr,
                                   &movie.region, &movie.genre, nullptr,     &movie.comment};
        if (i == 2) {
            *fields[col] = text;
        }
        file.setMovie(i, movie);
    }
    file.MovieCount = 3;
    TestApp app;
    const QString path = app.path(QStringLiteral("long.kvr"));
    QVERIFY(saveDatabaseFile(path, file));
    Form1& form = app.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QElapsedTimer timer;
    timer.start();
    app.desktop.files.enqueue(path);
    form.mnuOpenItem->trigger();
    (void)form.MSFlexGrid1->grab();
    checkQuick(timer);
    QCOMPARE(app.desktop.messages.size(), 0);
    QCOMPARE(form.txtALL->text(), QStringLiteral("3"));
    QVERIFY(app.table().movie(2) == file.movie(2));
    QVERIFY(form.grid().TextMatrix(2, col) == text);
    // The cell and a screen reader get the text's beginning.
    const QModelIndex cell = form.MSFlexGrid1->model()->index(1, col);
    QCOMPARE(cell.data(Qt::DisplayRole).toString(), shownText(text));
    QCOMPARE(cell.data(Qt::AccessibleTextRole).toString(), shownText(text));
    QCOMPARE(form.MSFlexGrid1->model()->index(0, col).data().toString(),
             form.grid().TextMatrix(1, col));
}

// Find looks through the whole text, beyond what its cell shows, and the grid it narrows
// paints at once.
void TstLongTexts::findReachesTheEnd() {
    TestApp app;
    app.addMovie(QStringLiteral("Short"));
    app.addMovie(QStringLiteral("Long"), 1990, 1, QStringLiteral("?"), QStringLiteral("-"),
                 longText());
    app.list();
    Form1& form = app.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(&form, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(form.findBar->findEdit, QStringLiteral("zebra"));
    (void)form.MSFlexGrid1->grab();
    checkQuick(timer);
    QCOMPARE(form.findBar->findCountLabel->text(), QStringLiteral("1 of 2 movies"));
    QCOMPARE(form.MSFlexGrid1->model()->index(0, kColName).data().toString(),
             QStringLiteral("Long"));
}

QTEST_MAIN(TstLongTexts)
#include "tst_long_texts.moc"
