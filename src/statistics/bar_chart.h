#pragma once

#include "model/collection_stats.h"

#include <QByteArray>
#include <QWidget>
#include <vector>

// A horizontal bar chart under its title: a label, a bar and the count on each line, drawn
// in the palette's colours so it reads in any theme.
class BarChart : public QWidget {
    Q_OBJECT
public:
    static inline const QString kNothing = QStringLiteral("No movies");

    BarChart(const QString& title, QWidget* parent = nullptr);

    QString title() const { return title_; }
    const std::vector<StatBar>& bars() const { return bars_; }
    void setBars(std::vector<StatBar> bars);

    // The chart as a PNG file, at the pixel ratio of its screen so it is as sharp as shown.
    QByteArray png() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int lineHeight() const;
    void paint(QPainter& painter) const;

    QString title_;
    std::vector<StatBar> bars_;
};
