#pragma once

#include "model/collection_stats.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <array>

class BarChart;
class MainWindowHost;
class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;

// The statistics window: the movies per medium, per rating and per decade and the ten most
// common genres, as bar charts that follow the collection while the window is shown. Each
// chart can be saved as a PNG picture.
class frmStatistics : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kCaption = QT_TR_NOOP("Statistics");
    static constexpr const char* kMediumTitle = QT_TR_NOOP("Movies per medium");
    static constexpr const char* kRatingTitle = QT_TR_NOOP("Movies per rating");
    static constexpr const char* kDecadeTitle = QT_TR_NOOP("Movies per decade");
    static constexpr const char* kGenreTitle = QT_TR_NOOP("The ten most common genres");
    static constexpr const char* kSaveCaption = QT_TR_NOOP("Save as PNG...");
    static constexpr const char* kSaveTitle = QT_TR_NOOP("Save Chart as PNG");
    static constexpr const char* kSaveFilter =
        QT_TR_NOOP("PNG Images (*.png)|*.png|All Files (*.*)|*.*");

    // "12 movies"; "1 movie".
    static QString totalText(int movies);

    frmStatistics(MainWindowHost& host, QWidget* parent);

    // Counts the collection again and redraws the charts; does nothing while hidden, as
    // showing the window counts afresh.
    void refresh();
    // Asks for a file name and writes the chart there as PNG; a failure is reported.
    void saveChart(BarChart& chart, const QString& startName);

    const CollectionStats& stats() const { return stats_; }

    QLabel* totalLabel;
    BarChart* mediumChart;
    BarChart* ratingChart;
    BarChart* decadeChart;
    BarChart* genreChart;
    std::array<QPushButton*, 4> saveButtons{};

protected:
    void showEvent(QShowEvent* event) override;

private:
    MainWindowHost& host_;
    CollectionStats stats_;
};

// View > Statistics: the menu just before `before` in the menu bar, and the one statistics
// window its item shows, made on first use and brought to the front after that.
class StatisticsMenu : public QObject {
    Q_DECLARE_TR_FUNCTIONS(StatisticsMenu)

public:
    StatisticsMenu(MainWindowHost& host, QMenuBar* bar, QAction* before);

    void showWindow();
    frmStatistics* window() const { return window_; }

    QMenu* menu;
    QAction* statisticsAction;

private:
    MainWindowHost& host_;
    QPointer<frmStatistics> window_;
};
