#include "statistics/bar_chart.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <algorithm>

namespace {

constexpr int kMargin = 8;
constexpr int kGap = 6;
// The label column takes at most this share of the width; longer labels are elided.
constexpr double kLabelShare = 0.4;

}  // namespace

BarChart::BarChart(const QString& title, QWidget* parent) : QWidget(parent), title_(title) {
    setAccessibleName(title);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void BarChart::setBars(std::vector<StatBar> bars) {
    if (bars == bars_) {
        return;
    }
    bars_ = std::move(bars);
    // A screen reader hears the figures the picture shows.
    QStringList lines;
    for (const StatBar& bar : bars_) {
        lines.append(bar.label + QStringLiteral(": ") + QString::number(bar.count));
    }
    setAccessibleDescription(lines.isEmpty() ? kNothing : lines.join(QStringLiteral(", ")));
    updateGeometry();
    update();
}

int BarChart::lineHeight() const {
    return fontMetrics().height() + 4;
}

QSize BarChart::sizeHint() const {
    const int lines = std::max<int>(static_cast<int>(bars_.size()), 1);
    return {fontMetrics().horizontalAdvance(QLatin1Char('x')) * 48,
            2 * kMargin + lineHeight() * (lines + 1) + kGap};
}

// Every bar always shows: the window grows with the chart rather than cut bars off.
QSize BarChart::minimumSizeHint() const {
    return {fontMetrics().horizontalAdvance(QLatin1Char('x')) * 24, sizeHint().height()};
}

void BarChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter);
}

void BarChart::paint(QPainter& painter) const {
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.color(QPalette::Base));
    painter.setPen(colours.color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    const QFontMetrics metrics = fontMetrics();
    const int line = lineHeight();
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(colours.color(QPalette::Text));
    const QRect titleRect(kMargin, kMargin, width() - 2 * kMargin, line);
    painter.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(bold).elidedText(title_, Qt::ElideRight, titleRect.width()));
    painter.setFont(font());

    const int top = kMargin + line + kGap;
    if (bars_.empty()) {
        painter.drawText(QRect(kMargin, top, width() - 2 * kMargin, line),
                         Qt::AlignLeft | Qt::AlignVCenter, kNothing);
        return;
    }
    int labelWidth = 0;
    int countWidth = 0;
    int most = 0;
    for (const StatBar& bar : bars_) {
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(bar.label));
        countWidth = std::max(countWidth, metrics.horizontalAdvance(QString::number(bar.count)));
        most = std::max(most, bar.count);
    }
    const int inner = width() - 2 * kMargin;
    labelWidth = std::min(labelWidth, static_cast<int>(inner * kLabelShare));
    const int barLeft = kMargin + labelWidth + kGap;
    const int barRoom = std::max(0, inner - labelWidth - 2 * kGap - countWidth);
    const QColor barColour = colours.color(QPalette::Highlight);

    int y = top;
    for (const StatBar& bar : bars_) {
        painter.setPen(colours.color(QPalette::Text));
        painter.drawText(QRect(kMargin, y, labelWidth, line), Qt::AlignRight | Qt::AlignVCenter,
                         metrics.elidedText(bar.label, Qt::ElideRight, labelWidth));
        const int length =
            most > 0 ? static_cast<int>(static_cast<qint64>(barRoom) * bar.count / most) : 0;
        if (bar.count > 0) {
            // Every counted bar shows, however small beside the longest.
            painter.fillRect(QRect(barLeft, y + 2, std::max(length, 2), line - 4), barColour);
        }
        painter.drawText(QRect(barLeft + std::max(length, 2) + kGap, y, countWidth + kGap, line),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::number(bar.count));
        y += line;
    }
}

QByteArray BarChart::png() const {
    const qreal ratio = devicePixelRatioF();
    QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(palette().color(QPalette::Base));
    {
        QPainter painter(&image);
        painter.setFont(font());
        paint(painter);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
