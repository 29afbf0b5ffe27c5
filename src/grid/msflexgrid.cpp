#include "grid/msflexgrid.h"

#include "grid/grid_model.h"
#include "grid/picture_painter.h"
#include "model/grid_data.h"
#include "widgets/twips.h"
#include "widgets/ui_fonts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

namespace {

// The colour the cell's text is written in: the palette's text colour, or its highlighted
// text colour on the selected cell.
QColor inkOf(const QStyleOptionViewItem& option) {
    const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (option.state & QStyle::State_Active) ? QPalette::Active
                                                                               : QPalette::Inactive;
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    return option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
}

// Draws a cell's picture at the cell's top left corner, and its text as usual. A screen of
// the grid shows a few hundred pictures of a dozen kinds: each kind is drawn once for its
// ink, scale and pixel ratio, and copied from then on.
class PictureDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        const auto picture = static_cast<Picture>(index.data(GridModel::PictureRole).toInt());
        if (picture != Picture::None) {
            painter->save();
            painter->setClipRect(option.rect);
            painter->drawPixmap(
                option.rect.topLeft() + QPoint(1, 1),
                drawn(picture, inkOf(option), painter->device()->devicePixelRatioF()));
            painter->restore();
        }
    }

private:
    using Key = std::tuple<Picture, QRgb, qreal, qreal>;

    const QPixmap& drawn(Picture picture, const QColor& ink, qreal ratio) const {
        const qreal scale = Twips::scale();
        QPixmap& pixmap = drawn_[Key{picture, ink.rgba(), scale, ratio}];
        if (pixmap.isNull()) {
            const QSizeF size = QSizeF(pictureSize(picture)) * scale * ratio;
            pixmap = QPixmap(static_cast<int>(std::ceil(size.width())),
                             static_cast<int>(std::ceil(size.height())));
            pixmap.setDevicePixelRatio(ratio);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            painter.scale(scale, scale);
            paintPicture(painter, QPointF(0, 0), picture, ink, MSFlexGrid::tr("unrated"));
        }
        return pixmap;
    }

    mutable std::map<Key, QPixmap> drawn_;
};

// The column titles. Their height is the grid's, set in twips (see applyRowHeight); asked
// for the size they would like, they give that height instead of measuring every title in
// bold, which would load a bold font for nothing but the measuring.
class GridHeader : public QHeaderView {
public:
    explicit GridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

    QSize sizeHint() const override { return {length(), minimumHeight()}; }
};

int buttonCode(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            return 0;
    }
}

int shiftCode(Qt::KeyboardModifiers modifiers) {
    int code = 0;
    if (modifiers & Qt::ShiftModifier) {
        code |= 1;
    }
    if (modifiers & Qt::ControlModifier) {
        code |= 2;
    }
    if (modifiers & Qt::AltModifier) {
        code |= 4;
    }
    return code;
}

}  // namespace

MSFlexGrid::MSFlexGrid(QWidget* parent)
    : QTableView(parent), data_(new GridData(this)), model_(new GridModel(*data_, this)) {
    // The headers are set up before the model arrives, so that nothing is measured in a
    // font that is not the cell font: each other font would be loaded only to be measured.
    setHorizontalHeader(new GridHeader(this));
    const QFont font = cellFont();
    setFont(font);
    horizontalHeader()->setFont(font);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->viewport()->installEventFilter(this);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setModel(model_);
    setItemDelegate(new PictureDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    // A text that does not fit is cut at the cell's edge, never shortened with an ellipsis.
    setTextElideMode(Qt::ElideNone);
    setTabKeyNavigation(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    connect(data_, &GridData::columnWidthChanged, this, &MSFlexGrid::applyColumnWidth);
    connect(data_, &GridData::currentCellChanged, this, &MSFlexGrid::applyCurrentCell);
    connect(data_, &GridData::reset, this, [this] {
        for (int col = 0; col < GridData::kCols; ++col) {
            applyColumnWidth(col);
        }
        applyRowHeight();
    });
    for (int col = 0; col < GridData::kCols; ++col) {
        applyColumnWidth(col);
    }
    applyRowHeight();
}

MSFlexGrid::~MSFlexGrid() = default;

QFont MSFlexGrid::cellFont() {
    QFont font = smallFonts(6.75);
    if (isSmallFonts(font)) {
        return font;
    }
    // Other fonts are wider: take the largest size at which a year fits its designed
    // 400-twip column, as it does in the designed font. Text widths grow in proportion to the size,
    // so one measurement gives the size; each size tried would load a font of its own, which costs
    // start-up time.
    const int room = Twips::length(400) - 8;
    const int width = QFontMetrics(font).horizontalAdvance(QStringLiteral("8888"));
    if (width > room) {
        font.setPointSizeF(std::max(5.0, std::floor(font.pointSizeF() * room / width * 4) / 4));
    }
    return font;
}

void MSFlexGrid::setWidth(int twips) {
    width_ = twips;
    resize(Twips::length(twips), height());
}

void MSFlexGrid::setHeight(int twips) {
    height_ = twips;
    resize(width(), Twips::length(twips));
}

void MSFlexGrid::applyColumnWidth(int col) {
    const int twips = data_->ColWidth(col);
    const bool hidden = twips == 0;
    if (isColumnHidden(col) != hidden) {
        setColumnHidden(col, hidden);
    }
    if (!hidden) {
        setColumnWidth(col, Twips::length(twips));
    }
}

void MSFlexGrid::applyRowHeight() {
    const int px =
        std::max(1, Twips::px(data_->Rows() > 1 ? data_->RowHeight(1) : data_->RowHeight(0)));
    verticalHeader()->setDefaultSectionSize(px);
    horizontalHeader()->setFixedHeight(std::max(px, Twips::px(data_->RowHeight(0))) + 2);
}

// The program's current cell moves without scrolling: after a listing the view shows the
// rows it showed before.
void MSFlexGrid::applyCurrentCell(int row, int col) {
    syncing_ = true;
    const int shown = row >= 1 ? model_->viewRow(row) : -1;
    if (shown >= 0) {
        const bool scrolls = hasAutoScroll();
        setAutoScroll(false);
        setCurrentIndex(model_->index(shown, col));
        setAutoScroll(scrolls);
    } else {
        selectionModel()->clearCurrentIndex();
        clearSelection();
    }
    syncing_ = false;
}

void MSFlexGrid::setRowFilter(GridModel::RowFilter filter) {
    model_->setRowFilter(std::move(filter));
    applyCurrentCell(data_->Row(), data_->Col());
}

void MSFlexGrid::refilter() {
    model_->refilter();
    applyCurrentCell(data_->Row(), data_->Col());
}

void MSFlexGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (!syncing_ && current.isValid()) {
        data_->takeCurrentFromView(model_->gridRow(current.row()), current.column());
    }
}

void MSFlexGrid::raiseMouseDown(QMouseEvent* event, int row) {
    mouseRow_ = row;
    const QPoint pos = event->position().toPoint();
    Q_EMIT MouseDown(buttonCode(event->button()), shiftCode(event->modifiers()),
                     static_cast<float>(Twips::toTwips(pos.x())),
                     static_cast<float>(Twips::toTwips(pos.y())));
}

void MSFlexGrid::mousePressEvent(QMouseEvent* event) {
    QTableView::mousePressEvent(event);
    const int viewRow = rowAt(event->position().toPoint().y());
    raiseMouseDown(event, viewRow < 0 ? -1 : model_->gridRow(viewRow));
}

void MSFlexGrid::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && currentIndex().isValid()) {
        switch (event->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                Q_EMIT EnterPressed();
                return;
            case Qt::Key_Delete:
                Q_EMIT DeletePressed();
                return;
            default:
                break;
        }
    }
    QTableView::keyPressEvent(event);
}

void MSFlexGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        Q_EMIT DblClick();
    }
}

bool MSFlexGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == horizontalHeader()->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        raiseMouseDown(mouse, 0);
        pressedSection_ = mouse->button() == Qt::LeftButton
                              ? horizontalHeader()->logicalIndexAt(mouse->position().toPoint())
                              : -1;
        return true;
    }
    if (watched == horizontalHeader()->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const int section = horizontalHeader()->logicalIndexAt(mouse->position().toPoint());
        const int pressed = std::exchange(pressedSection_, -1);
        if (mouse->button() == Qt::LeftButton && section >= 0 && section == pressed) {
            Q_EMIT HeaderClicked(section);
        }
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

void MSFlexGrid::scrollByWheel(int delta) {
    wheelRemainder_ += delta * QApplication::wheelScrollLines();
    const int rows = wheelRemainder_ / 120;
    wheelRemainder_ -= rows * 120;
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->value() - rows);
}
