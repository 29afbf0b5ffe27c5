/*
 * Builds the statistics window and the View menu that opens it. The constructor lays out a total
 * label above a two-by-two grid of bar charts, each with its own save button. It also connects the
 * collection's `changed` signal to refresh, which recounts only while the window is visible.
 * showEvent recounts on every show, so a window that was hidden misses nothing. StatisticsMenu
 * holds its window through a guarded pointer and creates one when that pointer is null, because
 * the window deletes itself on close. Both constructors install the accessibility factory first,
 * so a screen reader meets the window with the Window role.
 */
#include "statistics/frm_statistics.h"

#include "collection/collection.h"
#include "platform/desktop.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"
#include "statistics/bar_chart.h"
#include "widgets/bring_to_front.h"
#include "widgets/main_window_host.h"
#include "widgets/replace_question.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A top-level QWidget is a bare "filler" to a screen reader; the statistics window is a window.
QAccessibleInterface* windowAccessible(const QString& className, QObject* object) {
    // Only this class's name matches; every other class gets null, which leaves it to Qt's default
    // interfaces.
    if (className == QLatin1String(frmStatistics::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

// Before the first window is made, so its first interface is already a window's.
void installWindowRole() {
    // The function-local static runs the lambda once, so the factory is installed a single time
    // however many windows or menus are made.
    static const bool installed = [] {
        QAccessible::installFactory(windowAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace

QString frmStatistics::totalText(int movies) {
    return BarChart::countText(movies);
}

frmStatistics::frmStatistics(MainWindowHost& host, QWidget* parent)
    : QWidget(parent, Qt::Window), host_(host) {
    installWindowRole();
    setObjectName(QStringLiteral("frmStatistics"));
    setWindowTitle(tr(kCaption));
    // Closing deletes the window, so StatisticsMenu's QPointer becomes null and the next
    // Statistics command builds a fresh one.
    setAttribute(Qt::WA_DeleteOnClose);
    // The charts follow every change of the collection while the window is open.
    // Every change, an Open, New or restore included, is announced by `changed`.
    connect(&host_.collection(), &Collection::changed, this, &frmStatistics::refresh);

    auto* column = new QVBoxLayout(this);
    totalLabel = new QLabel(this);
    totalLabel->setObjectName(QStringLiteral("totalLabel"));
    column->addWidget(totalLabel);
    auto* charts = new QGridLayout;
    column->addLayout(charts, 1);

    struct Chart {
        // A reference, so the loop stores each new chart straight into its named member field.
        BarChart*& chart;
        const char* title;
        const char* name;
        const char* button;
        const char* file;
    };
    const Chart kCharts[] = {
        {mediumChart, kMediumTitle, "mediumChart", "saveMediumButton", "medium.png"},
        {ratingChart, kRatingTitle, "ratingChart", "saveRatingButton", "rating.png"},
        {decadeChart, kDecadeTitle, "decadeChart", "saveDecadeButton", "decade.png"},
        {genreChart, kGenreTitle, "genreChart", "saveGenreButton", "genres.png"},
    };
    for (std::size_t i = 0; i < std::size(kCharts); ++i) {
        const Chart& c = kCharts[i];
        const QString title = tr(c.title);
        c.chart = new BarChart(title, this);
        c.chart->setObjectName(QLatin1String(c.name));
        auto* save = new QPushButton(tr(kSaveCaption), this);
        save->setObjectName(QLatin1String(c.button));
        save->setAccessibleName(tr("Save %1 as PNG").arg(title));
        save->setAutoDefault(false);
        saveButtons[i] = save;
        const QString file = QLatin1String(c.file);
        // Captured by value because the click handler runs long after the loop and its local
        // kCharts array are gone.
        BarChart* chart = c.chart;
        connect(save, &QPushButton::clicked, this,
                [this, chart, file] { saveChart(*chart, file); });

        auto* cell = new QVBoxLayout;
        cell->addWidget(chart, 1);
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        row->addWidget(save);
        cell->addLayout(row);
        // Chart i goes to row i / 2, column i % 2: medium (0,0), rating (0,1), decade (1,0),
        // genres (1,1).
        charts->addLayout(cell, static_cast<int>(i / 2), static_cast<int>(i % 2));
    }
}

void frmStatistics::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refresh();
}

void frmStatistics::refresh() {
    if (!isVisible()) {
        return;
    }
    // stats_ is replaced whole, so stats() reports the counts of the last visible refresh, not
    // changes made while hidden.
    stats_ = collectionStats(host_.collection().table());
    totalLabel->setText(totalText(stats_.movies));
    mediumChart->setBars(stats_.media);
    ratingChart->setBars(stats_.ratings);
    decadeChart->setBars(stats_.decades);
    genreChart->setBars(stats_.genres);
}

void frmStatistics::saveChart(BarChart& chart, const QString& startName) {
    Desktop& desktop = host_.desktop();
    const std::optional<QString> name =
        desktop.chooseFile({true, tr(kSaveTitle), tr(kSaveFilter), startName});
    // A cancelled dialog or a declined replace question ends here with nothing written.
    if (!name || !mayReplaceFile(desktop, *name, tr(kSaveTitle))) {
        return;
    }
    try {
        saveWholeFile(*name, chart.png());
    } catch (const RuntimeError& e) {
        // A thrown write failure goes to the host's save-failure report instead of escaping the
        // click handler.
        host_.reportSaveFailure(e.description());
    }
}

StatisticsMenu::StatisticsMenu(MainWindowHost& host, QMenuBar* bar, QAction* before)
    : QObject(bar), host_(host) {
    installWindowRole();
    menu = new QMenu(tr("&View"), bar);
    menu->setObjectName(QStringLiteral("viewMenu"));
    // The menu is owned by the bar and placed just before `before`; this object is also a child of
    // the bar.
    bar->insertMenu(before, menu);
    statisticsAction = menu->addAction(tr("&Statistics"));
    statisticsAction->setObjectName(QStringLiteral("statisticsAction"));
    connect(statisticsAction, &QAction::triggered, this, &StatisticsMenu::showWindow);
}

void StatisticsMenu::showWindow() {
    if (window_.isNull()) {
        // Parented to the host window but kept top-level by Qt::Window, so it is destroyed along
        // with the host window.
        window_ = new frmStatistics(host_, &host_.hostWindow());
    }
    bringToFront(*window_);
}
