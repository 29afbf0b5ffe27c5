// Not a test: pictures of the main window for a person to look at, and for the README.
// look_shots <folder> [dark] writes main.png (a dozen movies), find.png (the find bar
// narrowing them), statistics.png (View > Statistics of them) and a picture of each menu of
// the menu bar (menu-file.png, ...), catalogue-preview.png (a GCstar collection in the import
// preview), in the Fusion style with its light palette or a dark
// one. Run it with QT_SCALE_FACTOR=2 to see the window at twice
// the size, and with LANG=de_DE.UTF-8 or fi_FI.UTF-8 to see it in German or Finnish.
#include "collection/collection.h"
#include "dark_palette.h"
#include "grid/find_bar.h"
#include "main_window/form1.h"
#include "model/grid_data.h"
#include "platform/scripted_desktop.h"
#include "platform/translations.h"
#include "statistics/frm_statistics.h"

#include <QMenu>
#include <QMenuBar>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Sample {
    const char* name;
    int year;
    int format;
    const char* region;
    const char* rating;
    const char* genre;
    const char* comment;
};

const Sample kSamples[] = {
    {"Alien", 1979, 1, "2", "5", "Sci-Fi/Horror", "Director's cut"},
    {"Amélie", 2001, 1, "2", "4.5", "Comedy", ""},
    {"Blade Runner", 1982, 2, "1", "5", "Sci-Fi", "Widescreen"},
    {"Brazil", 1985, 3, "?", "4", "Comedy", "Taped in 1991"},
    {"Chungking Express", 1994, 5, "?", "3.5", "Drama", ""},
    {"Das Boot", 1981, 4, "2", "4", "War", "Copy of the long cut"},
    {"Heat", 1995, 1, "2", "4.5", "Action", "Two discs"},
    {"Ikiru", 1952, 6, "?", "5", "Drama", ""},
    {"La Haine", 1995, 7, "2", "3", "Drama", "Import"},
    {"Le Samouraï", 1967, 8, "?", "-", "Crime", "From TV, 2003"},
    {"Stalker", 1979, 1, "5", "2.5", "Sci-Fi", ""},
    {"The Third Man", 1949, 3, "?", "1.5", "Thriller", ""},
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication app(argc, argv);
    installTranslations(app);
    if (argc < 2) {
        qWarning("usage: look_shots <folder> [dark]");
        return 2;
    }
    if (argc > 2 && QByteArray(argv[2]) == "dark") {
        QApplication::setPalette(darkPalette());
    } else {
        QApplication::setPalette(QApplication::style()->standardPalette());
    }
    const QDir folder(QDir(QString::fromLocal8Bit(argv[1])).absolutePath());
    QDir().mkpath(folder.path());
    QTemporaryDir work;
    QDir::setCurrent(work.path());

    ScriptedDesktop desktop;
    Form1 form(desktop);
    form.Form_Load();
    MovieTable& t = form.collection().table();
    for (const Sample& s : kSamples) {
        const int n = ++t.MovieCount;
        t.MovieName[n] = QString::fromUtf8(s.name);
        t.MovieYear[n] = static_cast<qint16>(s.year);
        t.MovieFormat[n] = static_cast<qint16>(s.format);
        t.MovieRegion[n] = QString::fromLatin1(s.region);
        t.MovieRating[n] = QString::fromLatin1(s.rating);
        t.MovieGenre[n] = QString::fromLatin1(s.genre);
        t.MovieComment[n] = QString::fromLatin1(s.comment);
        ++t.FormatCount[static_cast<std::size_t>(s.format)];
    }
    form.grid().setRows(t.MovieCount + 1);
    form.TulostaLeffat();
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
    QTest::qWait(300);
    form.grab().save(folder.filePath(QStringLiteral("main.png")));

    form.findAction->trigger();
    QTest::keyClicks(form.findBar->findEdit, QStringLiteral("drama"));
    QTest::qWait(300);
    form.grab().save(folder.filePath(QStringLiteral("find.png")));

    // Each menu of the menu bar, opened under its title.
    for (QAction* title : form.menuBar()->actions()) {
        QMenu* menu = title->menu();
        if (menu == nullptr) {
            continue;
        }
        menu->popup(form.mapToGlobal(form.menuBar()->actionGeometry(title).bottomLeft()));
        QTest::qWait(200);
        const QString name = title->text().remove(QLatin1Char('&')).toLower();
        menu->grab().save(folder.filePath(QStringLiteral("menu-%1.png").arg(name)));
        menu->close();
    }

    form.statisticsAction->trigger();
    (void)QTest::qWaitForWindowExposed(form.statisticsForm());
    QTest::qWait(300);
    form.statisticsForm()->grab().save(folder.filePath(QStringLiteral("statistics.png")));
    form.statisticsForm()->close();

    form.openFromOutside(QStringLiteral(REELKEEP_TEST_DATA "/catalogues/gcstar/films.gcs"));
    if (auto* preview = form.findChild<QDialog*>(QStringLiteral("ImportPreview"))) {
        (void)QTest::qWaitForWindowExposed(preview);
        QTest::qWait(300);
        preview->grab().save(folder.filePath(QStringLiteral("catalogue-preview.png")));
    }
    return 0;
}
