// View > Statistics: where the menu sits, one window that follows the collection, and each
// chart saved as a PNG picture, drawn in the palette's colours.
#include "dark_palette.h"
#include "statistics/bar_chart.h"
#include "statistics/frm_statistics.h"
#include "test_app.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

namespace {

frmStatistics* openStatistics(Form1& form) {
    form.statisticsAction->trigger();
    frmStatistics* window = form.statisticsForm();
    if (window != nullptr) {
        (void)QTest::qWaitForWindowExposed(window);
    }
    return window;
}

int countOf(const BarChart& chart, const QString& label) {
    for (const StatBar& bar : chart.bars()) {
        if (bar.label == label) {
            return bar.count;
        }
    }
    return -1;
}

}  // namespace

class TstStatisticsWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void viewMenuFollowsEdit();
    void oneWindowThatFollowsTheCollection();
    void closedWindowCountsAfreshWhenOpened();
    void savesEachChartAsPng_data();
    void savesEachChartAsPng();
    void replacingAFileIsAsked();
    void aFailedSaveIsReported();
    void drawnInThePalettesColours();
};

void TstStatisticsWindow::viewMenuFollowsEdit() {
    TestApp app;
    QStringList titles;
    for (QAction* action : app.form().menuBar()->actions()) {
        titles.append(action->text());
    }
    const qsizetype edit = titles.indexOf(QStringLiteral("&Edit"));
    QVERIFY(edit >= 0);
    QCOMPARE(titles.value(edit + 1), QStringLiteral("&View"));
    QCOMPARE(app.form().viewMenu->actions(), QList<QAction*>{app.form().statisticsAction});
    QCOMPARE(app.form().statisticsAction->text(), QStringLiteral("&Statistics"));
}

void TstStatisticsWindow::oneWindowThatFollowsTheCollection() {
    TestApp app;
    app.addMovie(QStringLiteral("Alien"), 1979, 1, QStringLiteral("2"), QStringLiteral("5"),
                 QString(), QStringLiteral("Sci-Fi"));
    app.list();
    Form1& form = app.form();
    form.show();
    frmStatistics* window = openStatistics(form);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Statistics"));
    QCOMPARE(window->totalLabel->text(), QStringLiteral("1 movie"));
    QCOMPARE(countOf(*window->mediumChart, QStringLiteral("DVD")), 1);
    QCOMPARE(
        window->mediumChart->accessibleDescription(),
        QStringLiteral("DVD: 1, LD: 0, VHS: 0, VHS-Copy: 0, DivX: 0, VCD: 0, Other: 0, TV: 0"));

    // Every change is seen: added movies, then a command that removes movies.
    app.step([&app] {
        app.addMovie(QStringLiteral("Heat"), 1995, 3, QStringLiteral("2"), QStringLiteral("4"),
                     QString(), QStringLiteral("Action"));
        app.addMovie(QStringLiteral("Ikiru"), 1952, 1, QStringLiteral("?"), QStringLiteral("5"),
                     QString(), QStringLiteral("Drama"));
    });
    QCOMPARE(window->totalLabel->text(), QStringLiteral("3 movies"));
    QCOMPARE(countOf(*window->mediumChart, QStringLiteral("DVD")), 2);
    QCOMPARE(countOf(*window->ratingChart, QStringLiteral("5")), 2);
    QCOMPARE(countOf(*window->decadeChart, QStringLiteral("1960s")), 0);
    QCOMPARE(window->genreChart->bars().size(), std::size_t(3));
    form.mnuRemDVD->trigger();
    QCOMPARE(window->totalLabel->text(), QStringLiteral("1 movie"));
    QCOMPARE(countOf(*window->mediumChart, QStringLiteral("DVD")), 0);
    QCOMPARE(countOf(*window->decadeChart, QStringLiteral("1990s")), 1);
    QCOMPARE(window->stats(), collectionStats(app.table()));

    // Asked again, the same window comes to the front.
    QCOMPARE(openStatistics(form), window);
    QCOMPARE(form.findChildren<frmStatistics*>().size(), 1);
}

void TstStatisticsWindow::closedWindowCountsAfreshWhenOpened() {
    TestApp app;
    Form1& form = app.form();
    form.show();
    QPointer<frmStatistics> window = openStatistics(form);
    QVERIFY(window);
    QCOMPARE(window->totalLabel->text(), QStringLiteral("0 movies"));
    window->close();
    QTRY_VERIFY(window.isNull());
    QVERIFY(form.statisticsForm() == nullptr);
    app.addMovie(QStringLiteral("Alien"));
    app.list();  // no window listens now
    window = openStatistics(form);
    QVERIFY(window);
    QCOMPARE(window->totalLabel->text(), QStringLiteral("1 movie"));
    QCOMPARE(countOf(*window->decadeChart, QStringLiteral("No year")), 1);
}

void TstStatisticsWindow::savesEachChartAsPng_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("startName");
    QTest::newRow("medium") << 0 << "medium.png";
    QTest::newRow("rating") << 1 << "rating.png";
    QTest::newRow("decade") << 2 << "decade.png";
    QTest::newRow("genres") << 3 << "genres.png";
}

void TstStatisticsWindow::savesEachChartAsPng() {
    QFETCH(int, button);
    QFETCH(QString, startName);
    TestApp app;
    app.addMovie(QStringLiteral("Alien"), 1979, 1, QStringLiteral("2"), QStringLiteral("5"),
                 QString(), QStringLiteral("Sci-Fi"));
    app.list();
    app.form().show();
    frmStatistics* window = openStatistics(app.form());
    QVERIFY(window);
    const QString target = app.path(QStringLiteral("chart.png"));
    app.desktop.files.enqueue(target);
    window->saveButtons[static_cast<std::size_t>(button)]->click();

    QCOMPARE(app.desktop.fileRequests.size(), 1);
    const Desktop::FileRequest& request = app.desktop.fileRequests.constFirst();
    QVERIFY(request.save);
    QCOMPARE(request.title, QStringLiteral("Save Chart as PNG"));
    QCOMPARE(request.fileName, startName);
    QCOMPARE(request.filter, QStringLiteral("PNG Images (*.png)|*.png|All Files (*.*)|*.*"));
    QVERIFY(app.desktop.messages.isEmpty());

    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(8).startsWith("\x89PNG"));
    const QImage image(target);
    BarChart* charts[] = {window->mediumChart, window->ratingChart, window->decadeChart,
                          window->genreChart};
    BarChart* chart = charts[button];
    QCOMPARE(image.size(), chart->size() * chart->devicePixelRatio());
    QCOMPARE(image, chart->grab().toImage().convertToFormat(image.format()));
}

void TstStatisticsWindow::replacingAFileIsAsked() {
    TestApp app;
    app.form().show();
    frmStatistics* window = openStatistics(app.form());
    QVERIFY(window);
    const QString target = app.path(QStringLiteral("old.png"));
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    app.desktop.files.enqueue(target);
    app.desktop.answers.enqueue(Desktop::Answer::No);
    window->saveButtons[0]->click();
    QCOMPARE(app.desktop.messages.size(), 1);
    const ScriptedDesktop::Message& question = app.desktop.messages.constFirst();
    QCOMPARE(question.text, QStringLiteral("File ") + target +
                                QStringLiteral(" already exists.\rDo you want to replace it?"));
    QCOMPARE(question.buttons, Desktop::Buttons::YesNo);
    QCOMPARE(question.title, QStringLiteral("Save Chart as PNG"));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old"));
    old.close();

    app.desktop.files.enqueue(target);
    app.desktop.answers.enqueue(Desktop::Answer::Yes);
    window->saveButtons[0]->click();
    QVERIFY(old.open(QIODevice::ReadOnly));
    QVERIFY(old.readAll().startsWith("\x89PNG"));
    QCOMPARE(app.desktop.unexpected, 0);
}

void TstStatisticsWindow::aFailedSaveIsReported() {
    TestApp app;
    app.form().show();
    frmStatistics* window = openStatistics(app.form());
    QVERIFY(window);
    app.desktop.files.enqueue(app.path(QStringLiteral("no such folder/chart.png")));
    window->saveButtons[1]->click();
    QCOMPARE(app.desktop.messageTexts(), QStringList{QStringLiteral("Path not found")});
    QVERIFY(!QFile::exists(app.path(QStringLiteral("no such folder"))));

    // A cancelled dialog writes nothing and says nothing.
    app.desktop.files.enqueue(std::nullopt);
    window->saveButtons[1]->click();
    QCOMPARE(app.desktop.messages.size(), 1);
}

// The chart's ground is the palette's base, its bars the highlight, its text the text
// colour, so a dark theme gives a dark chart with light writing.
void TstStatisticsWindow::drawnInThePalettesColours() {
    TestApp app;
    for (int i = 0; i < 5; ++i) {
        app.addMovie(QStringLiteral("Alien"), 1979, 1);
    }
    app.list();
    const QPalette dark = darkPalette();
    app.form().setPalette(dark);
    app.form().show();
    frmStatistics* window = openStatistics(app.form());
    QVERIFY(window);
    window->setPalette(dark);
    const QImage image = QImage::fromData(window->mediumChart->png());
    QVERIFY(!image.isNull());
    QHash<QRgb, int> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++colours[image.pixel(x, y) | 0xff000000U];
        }
    }
    const auto count = [&](QPalette::ColorRole role) {
        return colours.value(dark.color(role).rgb());
    };
    QVERIFY2(count(QPalette::Base) > image.width() * image.height() / 2, "a dark ground");
    QVERIFY2(count(QPalette::Highlight) > 100, "the DVD bar");
    QVERIFY2(count(QPalette::Text) > 20, "the labels and counts");
    QCOMPARE(colours.value(qRgb(0, 0, 0)), 0);
}

QTEST_MAIN(TstStatisticsWindow)
#include "tst_statistics_window.moc"
