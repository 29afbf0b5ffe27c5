// The statistics of 10000 movies, counted again after a change, against a baseline measured
// in the same run: one pass that copies the four columns the charts count.
#include "bench_util.h"
#include "collection/collection.h"
#include "main_window/form1.h"
#include "model/collection_stats.h"
#include "model/grid_data.h"
#include "movie_tables.h"
#include "platform/scripted_desktop.h"
#include "statistics/frm_statistics.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    printHeader();

    QRandomGenerator rng(12);
    MovieTable t;
    tables::fillRealistic(t, 10000, rng);
    int sink = 0;
    const double baseline = medianMs(21, [&] {
        std::vector<QString> genres(10000);
        std::vector<QString> ratings(10000);
        std::vector<int> keys(10000);
        for (int i = 1; i <= t.MovieCount; ++i) {
            const auto s = static_cast<std::size_t>(i);
            genres[s - 1] = t.MovieGenre[s];
            ratings[s - 1] = t.MovieRating[s];
            keys[s - 1] = t.MovieYear[s] * 16 + t.MovieFormat[s];
        }
        sink += static_cast<int>(genres.back().size() + ratings.back().size()) + keys.back();
    });
    int change = 0;
    const double counting = medianMs(51, [&] {
        // A change first, as every recount follows one.
        t.MovieGenre[static_cast<std::size_t>(1 + change++ % 10000)] = QStringLiteral("Drama");
        sink += collectionStats(t).movies;
    });
    printRow("statistics of 10000 movies after a change", counting,
             "copying the four counted columns", baseline, "< 5 ms");

    // The window: a listing of a changed collection, the recount and the charts repainted.
    ScriptedDesktop desktop;
    Form1 form(desktop);
    form.Form_Load();
    form.collection().table() = t;
    form.grid().setRows(form.collection().table().MovieCount + 1);
    form.TulostaLeffat();
    form.show();
    form.statisticsAction->trigger();
    frmStatistics* window = form.statisticsForm();
    QCoreApplication::processEvents();
    const double listing = medianMs(21, [&] { form.TulostaLeffat(); });
    const double live = medianMs(21, [&] {
        form.collection().table().MovieYear[static_cast<std::size_t>(1 + change++ % 10000)] = 1931;
        form.TulostaLeffat();
        window->repaint();
    });
    printRow("listing + statistics window recount, repaint", live, "listing alone", listing,
             "< 16 ms");
    return sink == 42 ? 1 : 0;
}
