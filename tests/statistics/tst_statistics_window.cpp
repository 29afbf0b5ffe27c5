// View > Statistics: where the menu sits, one window that follows the collection, and each
// chart saved as a PNG picture, drawn in the palette's colours.
#include "dark_palette.h"
#include "statistics/bar_chart.h"
#include "statistics/frm_statistics.h"
#include "test_app.h"

#include <QAccessible>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

namespace {

// Triggers the menu action and takes the window the form reports. It waits for exposure only when
// a window came back, so a missing window fails the caller's QVERIFY instead of crashing here.
frmStatistics* openStatistics(Form1& form) {
    form.statisticsAction->trigger();
    frmStatistics* window = form.statisticsForm();
    if (window != nullptr) {
        (void)QTest::qWaitForWindowExposed(window);
    }
    return window;
}

// The window shown over a collection of one movie: Alien, 1979, DVD, rated 5, Sci-Fi.
frmStatistics* openOverAlien(TestApp& app) {
    // Rating "5", DVD (format 1), 1979 and Sci-Fi are the values the tests read back from the
    // charts.
    app.addMovie(QStringLiteral("Alien"), 1979, 1, QStringLiteral("2"), QStringLiteral("5"),
                 QString(), QStringLiteral("Sci-Fi"));
    app.list();
    app.form().show();
    return openStatistics(app.form());
}

// What a screen reader finds in a chart: its name, then its items' names.
QStringList spoken(BarChart* chart) {
    // Children that are not list items are recorded as "<not an item>", so a wrong role fails the
    // comparison instead of being skipped.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(chart);
    QStringList lines{list->text(QAccessible::Name)};
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface* item = list->child(i);
        lines.append(item->role() == QAccessible::ListItem ? item->text(QAccessible::Name)
                                                           : QStringLiteral("<not an item>"));
    }
    return lines;
}

QStringList lines(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts) {
        list.append(QString::fromUtf8(text));
    }
    return list;
}

// Returns the first bar with the label, or -1 when there is none. This tells a missing bar apart
// from one at zero.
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
    void aWindowOfListsToScreenReaders();
    void labelsFitWhole_data();
    void labelsFitWhole();
};

// value() gives an empty string if "&Edit" is last, so the compare fails instead of reading past
// the end. View must hold only the Statistics action.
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
    // One movie is written in the singular; the description below gives every medium, zeros
    // included.
    QCOMPARE(window->totalLabel->text(), QStringLiteral("1 movie"));
    QCOMPARE(countOf(*window->mediumChart, QStringLiteral("DVD")), 1);
    QCOMPARE(window->mediumChart->accessibleDescription(),
             QStringLiteral("DVD: 1 movie; LD: 0 movies; VHS: 0 movies; VHS-Copy: 0 movies; "
                            "DivX: 0 movies; VCD: 0 movies; Other: 0 movies; TV: 0 movies"));

    // Every change is seen: added movies, then a command that removes movies.
    app.step([&app] {
        app.addMovie(QStringLiteral("Heat"), 1995, 3, QStringLiteral("2"), QStringLiteral("4"),
                     QString(), QStringLiteral("Action"));
        app.addMovie(QStringLiteral("Ikiru"), 1952, 1, QStringLiteral("?"), QStringLiteral("5"),
                     QString(), QStringLiteral("Drama"));
    });
    // Three movies now: Alien and Ikiru are DVDs (format 1), Heat is format 3, and two are rated
    // 5. The years 1952, 1979 and 1995 span the 1950s to the 1990s, so the empty 1960s shows as 0.
    // There are three distinct genres.
    QCOMPARE(window->totalLabel->text(), QStringLiteral("3 movies"));
    QCOMPARE(countOf(*window->mediumChart, QStringLiteral("DVD")), 2);
    QCOMPARE(countOf(*window->ratingChart, QStringLiteral("5")), 2);
    QCOMPARE(countOf(*window->decadeChart, QStringLiteral("1960s")), 0);
    QCOMPARE(window->genreChart->bars().size(), std::size_t(3));
    // Removing DVDs leaves only Heat, so the 1990s keep their one movie.
    form.mnuRemDVD->trigger();
    QCOMPARE(window->totalLabel->text(), QStringLiteral("1 movie"));
    QCOMPARE(countOf(*window->mediumChart, QStringLiteral("DVD")), 0);
    QCOMPARE(countOf(*window->decadeChart, QStringLiteral("1990s")), 1);
    // The whole of the window's figures must equal a fresh count of the table.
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
    // QTRY_VERIFY keeps processing events until the QPointer reads null. The test holds whether
    // the window is destroyed at once or later.
    window->close();
    QTRY_VERIFY(window.isNull());
    QVERIFY(form.statisticsForm() == nullptr);
    // A movie added with only a title lands in "No year", as the reopened window shows.
    app.addMovie(QStringLiteral("Alien"));
    app.list();  // no window listens now
    // The new window counts the table as it is now, not as the closed one last saw it.
    window = openStatistics(form);
    QVERIFY(window);
    QCOMPARE(window->totalLabel->text(), QStringLiteral("1 movie"));
    QCOMPARE(countOf(*window->decadeChart, QStringLiteral("No year")), 1);
}

void TstStatisticsWindow::savesEachChartAsPng_data() {
    // button indexes both saveButtons and the charts array below, in the same order; startName is
    // the file name the save dialog is offered.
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
    frmStatistics* window = openOverAlien(app);
    QVERIFY(window);
    const QString target = app.path(QStringLiteral("chart.png"));
    // The queued path is what the scripted desktop returns for the next file dialog.
    app.desktop.files.enqueue(target);
    window->saveButtons[static_cast<std::size_t>(button)]->click();

    QCOMPARE(app.desktop.fileRequests.size(), 1);
    const Desktop::FileRequest& request = app.desktop.fileRequests.constFirst();
    QVERIFY(request.save);
    QCOMPARE(request.title, QStringLiteral("Save Chart as PNG"));
    QCOMPARE(request.fileName, startName);
    QCOMPARE(request.filter, QStringLiteral("PNG Images (*.png)|*.png|All Files (*.*)|*.*"));
    // A successful save shows no message.
    QVERIFY(app.desktop.messages.isEmpty());

    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A PNG file starts with byte 0x89 followed by "PNG".
    QVERIFY(file.read(8).startsWith("\x89PNG"));
    const QImage image(target);
    BarChart* charts[] = {window->mediumChart, window->ratingChart, window->decadeChart,
                          window->genreChart};
    BarChart* chart = charts[button];
    // The picture is saved in device pixels: widget size times devicePixelRatio. It must then
    // equal the widget's own grab pixel for pixel.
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
    // Answering No leaves the old file's bytes untouched. The question's two sentences are split
    // by "\r".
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
    // Answering Yes overwrites the file with a PNG, and no unscripted prompt may have come up.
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
    // The folder does not exist, so the save fails with "Path not found" and the folder is not
    // created.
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
    // Five DVDs make the DVD bar tall enough to give well over 100 highlight pixels.
    for (int i = 0; i < 5; ++i) {
        app.addMovie(QStringLiteral("Alien"), 1979, 1);
    }
    app.list();
    const QPalette dark = darkPalette();
    app.form().setPalette(dark);
    app.form().show();
    frmStatistics* window = openStatistics(app.form());
    QVERIFY(window);
    // The dark palette is set on the window as well as the form.
    window->setPalette(dark);
    const QImage image = QImage::fromData(window->mediumChart->png());
    QVERIFY(!image.isNull());
    QHash<QRgb, int> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Alpha is forced to opaque so the keys match QColor::rgb(), which is always opaque.
            ++colours[image.pixel(x, y) | 0xff000000U];
        }
    }
    const auto count = [&](QPalette::ColorRole role) {
        return colours.value(dark.color(role).rgb());
    };
    // The base colour must cover more than half the picture. The final check allows no pure black
    // pixel, so nothing is drawn in black.
    QVERIFY2(count(QPalette::Base) > image.width() * image.height() / 2, "a dark ground");
    QVERIFY2(count(QPalette::Highlight) > 100, "the DVD bar");
    QVERIFY2(count(QPalette::Text) > 20, "the labels and counts");
    QCOMPARE(colours.value(qRgb(0, 0, 0)), 0);
}

// The window is a window, not a bare panel, and each chart a list of its bars said as text,
// which follows the collection.
void TstStatisticsWindow::aWindowOfListsToScreenReaders() {
    TestApp app;
    frmStatistics* window = openOverAlien(app);
    QVERIFY(window);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window);
    QCOMPARE(face->role(), QAccessible::Window);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Statistics"));
    QCOMPARE(QAccessible::queryAccessibleInterface(window->mediumChart)->role(), QAccessible::List);
    QCOMPARE(spoken(window->mediumChart),
             lines({"Movies per medium", "DVD: 1 movie", "LD: 0 movies", "VHS: 0 movies",
                    "VHS-Copy: 0 movies", "DivX: 0 movies", "VCD: 0 movies", "Other: 0 movies",
                    "TV: 0 movies"}));
    // With only a 1979 movie, the decade chart has a single item.
    QCOMPARE(spoken(window->decadeChart), lines({"Movies per decade", "1970s: 1 movie"}));
    QCOMPARE(spoken(window->genreChart), lines({"The ten most common genres", "Sci-Fi: 1 movie"}));
    QVERIFY(spoken(window->ratingChart).contains(QStringLiteral("5: 1 movie")));
    QAccessibleInterface* decade = QAccessible::queryAccessibleInterface(window->decadeChart);
    QAccessibleInterface* first = decade->child(0);
    // An item's index and parent must agree with the list that gave it.
    QCOMPARE(decade->indexOfChild(first), 0);
    QCOMPARE(first->parent(), decade);

    // Heat (1995) opens a span from the 1970s to the 1990s, so the empty 1980s becomes an item.
    app.step([&app] {
        app.addMovie(QStringLiteral("Heat"), 1995, 1, QStringLiteral("2"), QStringLiteral("4"));
    });
    QCOMPARE(spoken(window->decadeChart),
             lines({"Movies per decade", "1970s: 1 movie", "1980s: 0 movies", "1990s: 1 movie"}));
    QVERIFY(spoken(window->mediumChart).contains(QStringLiteral("DVD: 2 movies")));
    // A bar that is gone is an item no more.
    QAccessibleInterface* third = decade->child(2);
    // Alien and Heat are both DVDs, so removing DVDs empties the decade chart down to its name.
    app.form().mnuRemDVD->trigger();
    QCOMPARE(spoken(window->decadeChart), lines({"Movies per decade"}));
    QVERIFY(!third->isValid());
}

void TstStatisticsWindow::labelsFitWhole_data() {
    QTest::addColumn<qreal>("scale");
    QTest::newRow("the window's font") << 1.0;
    QTest::newRow("a font half as large again") << 1.5;
    QTest::newRow("a font twice as large") << 2.0;
}

// Every label of every chart has the whole width its text takes in the chart's font, however
// large: the longest medium, "No rating", every decade and long genres.
void TstStatisticsWindow::labelsFitWhole() {
    QFETCH(qreal, scale);
    TestApp app;
    const QString genres[] = {QStringLiteral("Comedy"), QStringLiteral("Thriller"),
                              QStringLiteral("Science Fiction"), QStringLiteral("Documentary")};
    // The years 1925 + 9i run from 1925 to 2024, eleven decades including the 1960s. Formats 1 + i
    // % 8 cover all eight media. i % 3 == 0 gives four unrated movies, and the genres cycle
    // including the longer "Science Fiction" and "Documentary".
    for (int i = 0; i < 12; ++i) {
        app.addMovie(QStringLiteral("Movie %1").arg(i), 1925 + 9 * i, 1 + i % 8,
                     QStringLiteral("2"), i % 3 == 0 ? QStringLiteral("-") : QStringLiteral("4.5"),
                     QString(), genres[i % 4]);
    }
    app.list();
    app.form().show();
    frmStatistics* window = openStatistics(app.form());
    QVERIFY(window);
    QFont font = window->font();
    // A font set in pixels reports a point size of -1, so its pixel size is scaled instead.
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * scale);
    } else {
        font.setPixelSize(qRound(font.pixelSize() * scale));
    }
    window->setFont(font);
    // Waits until layout has widened the chart to its minimum hint, then lets pending events
    // settle.
    QTRY_VERIFY(window->mediumChart->width() >= window->mediumChart->minimumSizeHint().width());
    QCoreApplication::processEvents();

    // The 1960s bar only needs to exist, so >= 0 is enough.
    QVERIFY(countOf(*window->decadeChart, QStringLiteral("1960s")) >= 0);
    QVERIFY(countOf(*window->ratingChart, QStringLiteral("No rating")) > 0);
    QVERIFY(countOf(*window->genreChart, QStringLiteral("Comedy")) > 0);
    for (BarChart* chart :
         {window->mediumChart, window->ratingChart, window->decadeChart, window->genreChart}) {
        QCOMPARE(chart->font(), font);
        QVERIFY2(chart->width() >= chart->minimumSizeHint().width(), qPrintable(chart->title()));
        const QFontMetrics metrics = chart->fontMetrics();
        for (int i = 0; i < static_cast<int>(chart->bars().size()); ++i) {
            const QString label = chart->bars()[static_cast<std::size_t>(i)].label;
            const QByteArray where = (chart->title() + QStringLiteral(": ") + label).toUtf8();
            // Each label's advance must fit labelWidth, and the chart shows it whole rather than
            // shortened.
            QVERIFY2(metrics.horizontalAdvance(label) <= chart->labelWidth(), where.constData());
            QCOMPARE(chart->shownLabel(i), label);
        }
    }
}

// QTEST_MAIN creates an application object, which the widgets under test need.
QTEST_MAIN(TstStatisticsWindow)
#include "tst_statistics_window.moc"
