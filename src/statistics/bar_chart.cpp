/*
 * Draws a titled horizontal bar chart and gives it to screen readers as a list of its bars.
 * setBars() stores the figures, refreshes the accessible description and asks for layout and
 * repaint. columns() and barLine() give the geometry that painting, the size hints, the accessible
 * items and shownLabel() all use, so what is read out matches what is drawn. paint() serves both
 * the widget and png(), which renders the same picture into an image. The accessibility factory is
 * installed once, when the first chart is built, and the list creates its item interfaces only
 * when asked for them.
 */
#include "statistics/bar_chart.h"

#include "exchange/print_layout.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QStringList>
#include <QWindow>
#include <algorithm>

namespace {

// Pixels around the chart, and between the title, the label, bar and count columns.
constexpr int kMargin = 8;
constexpr int kGap = 6;
// The least room a bar gets, in widths of "x".
constexpr int kLeastBarRoom = 8;

// Width of the longest label in `metrics`; 0 when there are no bars.
int widestLabel(const QFontMetrics& metrics, const std::vector<StatBar>& bars) {
    int widest = 0;
    for (const StatBar& bar : bars) {
        widest = std::max(widest, metrics.horizontalAdvance(bar.label));
    }
    return widest;
}

int widestCount(const QFontMetrics& metrics, const std::vector<StatBar>& bars) {
    int widest = 0;
    for (const StatBar& bar : bars) {
        widest = std::max(widest, metrics.horizontalAdvance(QString::number(bar.count)));
    }
    return widest;
}

// Qt elides a text given exactly its own width: a label that fits is drawn as it is.
QString fitted(const QFontMetrics& metrics, const QString& text, int width) {
    return metrics.horizontalAdvance(text) <= width
               ? text
               : metrics.elidedText(text, Qt::ElideRight, width);
}

QFont boldOf(const QFont& font) {
    QFont bold = font;
    bold.setBold(true);
    return bold;
}

// One bar of a chart, an item of the chart's list.
class BarItemAccessible : public QAccessibleInterface {
public:
    // An item keeps its index; whether a bar still stands there is checked on each call against
    // the chart's present bars.
    BarItemAccessible(BarChart* chart, int index) : chart_(chart), index_(index) {}

    bool isValid() const override {
        // False once the chart is deleted (the QPointer goes null) or its bars have shrunk below
        // this index.
        return !chart_.isNull() && index_ < static_cast<int>(chart_->bars().size());
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return chart_.isNull() ? nullptr : chart_->window()->windowHandle();
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(chart_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) {
            return {};
        }
        // The item's name is the bar as a sentence, for example "DVD: 4 movies"; every other text
        // is empty.
        return BarChart::barText(chart_->bars()[static_cast<std::size_t>(index_)]);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        // The bar's line, moved to screen coordinates with its size unchanged.
        const QRect line = chart_->barLine(index_);
        return {chart_->mapToGlobal(line.topLeft()), line.size()};
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        // Hidden when the bar no longer exists or the chart itself is not visible.
        state.invisible = !isValid() || !chart_->isVisible();
        return state;
    }

private:
    QPointer<BarChart> chart_;
    int index_;
};

// The chart as a list of its bars. The items are made when first asked for and live as long
// as the chart: an item past the present bars is no longer valid.
class BarChartAccessible : public QAccessibleWidget {
public:
    explicit BarChartAccessible(BarChart* chart) : QAccessibleWidget(chart, QAccessible::List) {}
    // The items were registered with QAccessible, which owns them; they are deleted by id together
    // with the list.
    ~BarChartAccessible() override {
        for (const QAccessible::Id id : items_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    // Follows the present bars, so items made for a longer list stay in items_ but are not
    // reached.
    int childCount() const override { return static_cast<int>(chart()->bars().size()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        // Items are made in order up to `index`, so items_[i] is always the item for bar i: asking
        // for child 3 first makes items 0 to 3.
        while (static_cast<int>(items_.size()) <= index) {
            auto* item = new BarItemAccessible(chart(), static_cast<int>(items_.size()));
            items_.push_back(QAccessible::registerAccessibleInterface(item));
        }
        return QAccessible::accessibleInterface(items_[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Found by unique id; an item beyond the present bars gives -1.
        const auto found =
            std::find(items_.begin(), items_.end(),
                      QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child)));
        const int index = static_cast<int>(found - items_.begin());
        return found != items_.end() && index < childCount() ? index : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Screen point to chart coordinates; the first bar line containing it is the answer.
        const QPoint at = chart()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < childCount(); ++i) {
            if (chart()->barLine(i).contains(at)) {
                return child(i);
            }
        }
        return nullptr;
    }

private:
    BarChart* chart() const { return static_cast<BarChart*>(widget()); }

    // Mutable because the const child() fills it lazily.
    mutable std::vector<QAccessible::Id> items_;
};

QAccessibleInterface* chartAccessible(const QString& className, QObject* object) {
    // Answers only for BarChart; any other class gets nullptr, so it is left to the other
    // factories.
    if (className == QLatin1String(BarChart::staticMetaObject.className())) {
        return new BarChartAccessible(static_cast<BarChart*>(object));
    }
    return nullptr;
}

}  // namespace

QString BarChart::countText(int movies) {
    return PrintLayout::countText(movies, tr("1 movie"), tr("%1 movies"));
}

QString BarChart::barText(const StatBar& bar) {
    return tr("%1: %2").arg(bar.label, countText(bar.count));
}

BarChart::BarChart(const QString& title, QWidget* parent) : QWidget(parent), title_(title) {
    // A function-local static runs once per process, so the factory is installed only for the
    // first chart built.
    static const bool installed = [] {
        QAccessible::installFactory(chartAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setAccessibleName(title);
    setAccessibleDescription(tr(kNothing));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void BarChart::setBars(std::vector<StatBar> bars) {
    // Equal bars change nothing, so no accessibility event, relayout or repaint is sent.
    if (bars == bars_) {
        return;
    }
    bars_ = std::move(bars);
    // A screen reader hears the figures the picture shows, as a list and all at once.
    QStringList lines;
    for (const StatBar& bar : bars_) {
        lines.append(barText(bar));
    }
    setAccessibleDescription(lines.isEmpty() ? tr(kNothing) : lines.join(QStringLiteral("; ")));
    // Tells an active screen reader that the list's items changed, since their count and texts may
    // differ.
    if (QAccessible::isActive()) {
        QAccessibleEvent reorder(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    }
    // The size hints depend on the number of bars and on their labels and counts.
    updateGeometry();
    update();
}

int BarChart::lineHeight() const {
    // Four pixels above the font's height; a bar is inset two of them at its top and bottom.
    return fontMetrics().height() + 4;
}

// Margins plus the widest of the bold title, the "No movies" text and a line. Labels 60, x 7 and
// counts 14 give 60 + 6 + 56 + 6 + 14 = 142 for a line, and 158 in all.
int BarChart::fittedWidth() const {
    const QFontMetrics metrics = fontMetrics();
    const int title = QFontMetrics(boldOf(font())).horizontalAdvance(title_);
    const int nothing = metrics.horizontalAdvance(tr(kNothing));
    const int line = widestLabel(metrics, bars_) + kGap +
                     kLeastBarRoom * metrics.horizontalAdvance(QLatin1Char('x')) + kGap +
                     widestCount(metrics, bars_);
    return 2 * kMargin + std::max({title, nothing, line});
}

QSize BarChart::sizeHint() const {
    // One line for the title and one per bar, with at least one line for "No movies". Three bars
    // at 20 pixels a line give 16 + 80 + 6 = 102.
    const int lines = std::max<int>(static_cast<int>(bars_.size()), 1);
    return {std::max(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 48, fittedWidth()),
            2 * kMargin + lineHeight() * (lines + 1) + kGap};
}

// Every bar always shows whole, its label too: the window grows with the chart rather than
// cut anything off.
QSize BarChart::minimumSizeHint() const {
    return {fittedWidth(), sizeHint().height()};
}

BarChart::Columns BarChart::columns(const QFontMetrics& metrics) const {
    Columns c;
    // The count column always keeps its full width; only the label column gives way.
    c.count = widestCount(metrics, bars_);
    const int inner = width() - 2 * kMargin;
    // Only a chart squeezed below its minimum width elides its labels.
    c.label = std::min(widestLabel(metrics, bars_), std::max(0, inner - 2 * kGap - c.count - 2));
    // What is left for the longest bar: 184 - 150 - 12 - 14 = 8 in the example above.
    c.barRoom = std::max(0, inner - c.label - 2 * kGap - c.count);
    return c;
}

int BarChart::labelWidth() const {
    // Measured with the widget's font metrics; paint() measures on the painter's device instead.
    return columns(fontMetrics()).label;
}

QString BarChart::shownLabel(int index) const {
    return fitted(fontMetrics(), bars_.at(static_cast<std::size_t>(index)).label, labelWidth());
}

QRect BarChart::barLine(int index) const {
    const int line = lineHeight();
    return {kMargin, kMargin + line + kGap + index * line, width() - 2 * kMargin, line};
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

    const int line = lineHeight();
    const QFont bold = boldOf(font());
    // The title is drawn bold and is elided when wider than the chart.
    painter.setFont(bold);
    painter.setPen(colours.color(QPalette::Text));
    const QRect titleRect(kMargin, kMargin, width() - 2 * kMargin, line);
    painter.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter,
                     fitted(painter.fontMetrics(), title_, titleRect.width()));
    painter.setFont(font());
    // Measured on the painter's device, so a picture's text fits as the window's does.
    const QFontMetrics metrics = painter.fontMetrics();

    if (bars_.empty()) {
        // With no bars, the first bar line shows the "No movies" text and nothing more is drawn.
        painter.drawText(barLine(0), Qt::AlignLeft | Qt::AlignVCenter, tr(kNothing));
        return;
    }
    const Columns c = columns(metrics);
    // The largest count; every bar's length is scaled against it.
    int most = 0;
    for (const StatBar& bar : bars_) {
        most = std::max(most, bar.count);
    }
    const int barLeft = kMargin + c.label + kGap;
    const QColor barColour = colours.color(QPalette::Highlight);

    for (int i = 0; i < static_cast<int>(bars_.size()); ++i) {
        const StatBar& bar = bars_[static_cast<std::size_t>(i)];
        const QRect at = barLine(i);
        painter.setPen(colours.color(QPalette::Text));
        painter.drawText(QRect(kMargin, at.top(), c.label, line), Qt::AlignRight | Qt::AlignVCenter,
                         fitted(metrics, bar.label, c.label));
        // Scaled in 64 bits so barRoom * count cannot overflow: room 200 with count 3 of a most of
        // 12 gives 50.
        const int length =
            most > 0 ? static_cast<int>(static_cast<qint64>(c.barRoom) * bar.count / most) : 0;
        // A count of zero draws no bar, but its number is still placed as if a two-pixel bar stood
        // there.
        if (bar.count > 0) {
            // Every counted bar shows, however small beside the longest.
            painter.fillRect(QRect(barLeft, at.top() + 2, std::max(length, 2), line - 4),
                             barColour);
        }
        // The count follows the bar, at least two pixels and a gap from its left edge.
        painter.drawText(
            QRect(barLeft + std::max(length, 2) + kGap, at.top(), c.count + kGap, line),
            Qt::AlignLeft | Qt::AlignVCenter, QString::number(bar.count));
    }
}

QByteArray BarChart::png() const {
    // The image has the screen's pixel count while paint() works in logical coordinates, as it
    // does on the widget.
    const qreal ratio = devicePixelRatioF();
    QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(palette().color(QPalette::Base));
    {
        QPainter painter(&image);
        // A painter on an image does not take the widget's font, so it is set here, as on screen.
        painter.setFont(font());
        paint(painter);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
