#pragma once

#include "model/collection_stats.h"

#include <QByteArray>
#include <QWidget>
#include <vector>

class QFontMetrics;

// A horizontal bar chart under its title: a label, a bar and the count on each line, drawn
// in the palette's colours so it reads in any theme. To a screen reader it is a list named
// by its title whose items are the bars as text ("DVD: 4 movies").
class BarChart : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kNothing = QT_TR_NOOP("No movies");

    // A count as the charts and their window say it: "1 movie", "4 movies".
    static QString countText(int movies);
    // A bar as a screen reader says it: "DVD: 4 movies".
    static QString barText(const StatBar& bar);

    BarChart(const QString& title, QWidget* parent = nullptr);

    QString title() const { return title_; }
    const std::vector<StatBar>& bars() const { return bars_; }
    void setBars(std::vector<StatBar> bars);

    // The width the labels' column gets at the chart's present size and font: its longest
    // label's, unless the chart is too narrow to hold it.
    int labelWidth() const;
    // The label of bar `index` as drawn: whole, or elided where the column is too narrow.
    QString shownLabel(int index) const;
    // Where bar `index` is drawn, in the chart's coordinates.
    QRect barLine(int index) const;

    // The chart as a PNG file, at the pixel ratio of its screen so it is as sharp as shown.
    QByteArray png() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The columns of a line at the chart's present width, measured with `metrics`.
    struct Columns {
        int label = 0;
        int count = 0;
        int barRoom = 0;
    };
    Columns columns(const QFontMetrics& metrics) const;
    int lineHeight() const;
    // The narrowest width that shows the title, every label and count whole, and some bar.
    int fittedWidth() const;
    void paint(QPainter& painter) const;

    QString title_;
    std::vector<StatBar> bars_;
};
