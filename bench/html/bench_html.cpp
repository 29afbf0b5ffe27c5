// Save as HTML of 10000 movies against writing the same bytes the same safe way
// (temporary file, flush, rename) from a ready buffer, measured in the same run.
//
//   bench_html [runs]     (default 41; medians)
//
// The runs of the command, the writer and the baseline are interleaved, so that the
// flush's wide spread on this machine falls on all of them alike.

#include "bench_util.h"
#include "collection/collection.h"
#include "html_export/html_page.h"
#include "main_window/form1.h"
#include "movie_tables.h"
#include "options/frm_options.h"
#include "platform/scripted_desktop.h"
#include "platform/text_file.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {

// Fills every slot with movies made from their index, so each run lists the same table. Every
// tenth name takes " & <friends>", which HTML must escape, and every 25th takes non-ASCII letters.
// For i = 50: both suffixes, year 1930 + 50 = 1980 (50 is no multiple of 7), format 1 + 50 % 8 =
// 3, region "R1", rating "-", comment "Seen 5 times".
void fillTable(MovieTable& t) {
    static const char* const regions[] = {"R1", "R2", "R2&R4", "PAL", "?"};
    static const char* const ratings[] = {"-", "1", "1.5", "2", "2.5", "3", "3.5", "4", "4.5", "5"};
    tables::fill(t, MovieTable::kCapacity, [](int i) {
        QString name = QStringLiteral("Movie number %1 of the collection").arg(i);
        if (i % 10 == 0) {
            name += QStringLiteral(" & <friends>");
        }
        if (i % 25 == 0) {
            name += QStringLiteral(" Am\u00e9lie \u263a");
        }
        return Movie{name,
                     static_cast<qint16>(i % 7 == 0 ? 1000 : 1930 + i % 90),
                     static_cast<qint16>(1 + i % 8),
                     QLatin1String(regions[i % 5]),
                     QLatin1String(ratings[i % 10]),
                     i % 3 == 0 ? QStringLiteral("-") : QStringLiteral("Seen %1 times").arg(i % 9),
                     QStringLiteral("Drama")};
    });
}

}  // namespace

int main(int argc, char** argv) {
    // Without a display the window still builds and paints, unless the caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 41;

    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    // The start-up runs in the empty temporary folder, so anything read or written relative to the
    // current folder stays there; the folder before it is restored at the end.
    QDir::setCurrent(dir.path());
    ScriptedDesktop desktop;
    Form1 form(desktop);
    form.Form_Load();
    desktop.messages.clear();  // the start-up notice about a missing Options.INI
    fillTable(form.collection().table());
    const QString page = dir.filePath(QStringLiteral("movies.html"));
    const QString baselinePage = dir.filePath(QStringLiteral("baseline.html"));

    printHeader();
    // Both layouts of the page, grouped and table, are measured with every column shown.
    for (const bool grouped : {true, false}) {
        frmOptions& o = form.options();
        o.htmlFormat->setChecked(grouped);
        for (QCheckBox* box : {o.htmlYear, o.htmlRegion, o.htmlRating, o.htmlComment}) {
            box->setChecked(true);
        }
        // The options window is set to the same values as `options`, so the command writes exactly
        // `ready`; the check after the runs compares the saved page with it.
        o.scrR->setValue(5);
        o.scrG->setValue(160);
        o.scrB->setValue(255);
        const HtmlOptions options{grouped, true, true, true, true, 5, 160, 255};
        const QByteArray ready = htmlPage(form.collection().table(), options);
        saveWholeFile(page, ready);  // the page exists: every command asks to replace it

        std::vector<double> build, writer, command, baseline;
        // The baseline, the build, the writer and the command take turns within each run, so a
        // slow moment falls on all four alike.
        for (int run = 0; run < runs; ++run) {
            baseline.push_back(timedMs([&] { saveWholeFile(baselinePage, ready); }));
            build.push_back(timedMs([&] { (void)htmlPage(form.collection().table(), options); }));
            writer.push_back(
                timedMs([&] { saveHtmlPage(page, form.collection().table(), options); }));
            // Each command takes the file name and a Yes to the replace question from the scripted
            // desktop's queues, one of each per run.
            desktop.files.enqueue(page);
            desktop.answers.enqueue(Desktop::Answer::Yes);
            command.push_back(timedMs([&] { form.mnuSaveAsHTML_Click(); }));
        }
        // One message per command and no unexpected question prove every run went through the
        // dialogs as queued; the messages are cleared so the next layout counts its own.
        if (desktop.messages.size() != runs || desktop.unexpected != 0 ||
            readWholeFile(page) != ready) {
            std::fprintf(stderr, "the command did not run as scripted\n");
            return 1;
        }
        desktop.messages.clear();

        const double base = median(baseline);
        const char* const baseName = "ready page: temp file, flush, rename";
        const QByteArray layout = grouped ? "grouped" : "table";
        const QByteArray size = QByteArray::number(ready.size() / 1024) + " KiB";
        printRow(QByteArray("Save as HTML, " + layout + ", " + size + " (command)").constData(),
                 median(command), baseName, base, "within 3x");
        printRow(QByteArray("page built and saved, " + layout + " (writer)").constData(),
                 median(writer), baseName, base, "within 3x");
        printRow(QByteArray("page built in memory, " + layout).constData(), median(build), baseName,
                 base, "(part of the above)");
    }
    QDir::setCurrent(previous);
    return 0;
}
