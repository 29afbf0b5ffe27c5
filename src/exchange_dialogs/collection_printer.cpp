/*
 * Prints the collection's grid onto a paged device. The layout is designed in twips, and the
 * painter is scaled so the grid fills the page's width. paintCollection splits the rows into pages
 * with paginate. For each page, PagePainter draws the title band and column headers, then the
 * lines with every second one shaded and pictures drawn as cached images, then the page-number
 * footer. Progress is reported along the way, and a false answer stops the printing. pageCount
 * runs the same pagination, so a preview and the print agree. namePreviewControls gives accessible
 * names to the print preview dialog's controls that lack them.
 */
#include "exchange_dialogs/collection_printer.h"

#include "edit_dialogs/dialog_controls.h"
#include "exchange/print_layout.h"
#include "grid/picture_painter.h"
#include "model/grid_data.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QToolButton>
#include <array>

namespace {

using namespace PrintLayout;

// A pixel of the designed grid, in twips.
constexpr int kPixel = 15;
// Room between a cell's edge and its text: a pixel of the grid.
constexpr int kCellPadding = 15;
// Pictures are drawn once, this many times their designed size, and placed as images, so
// a PDF holds each picture once however many lines show it.
constexpr int kPictureScale = 4;
// Fill of every second line on a page.
const QColor kShade(238, 238, 238);
// Lines between two reports of progress: a slow page still moves the progress bar.
constexpr int kProgressLines = 10;
// Colour of the rule under the header row.
const QColor kRule(120, 120, 120);

// The height is in the painter's units, which paintCollection scales to twips of the grid.
QFont printFont(int pixelHeight, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

const QImage& pictureImage(Picture picture) {
    // One image per Picture value up to Star5, built on first use and reused. With kPictureScale
    // 4, a picture designed 16 by 16 is rendered at 64 by 64.
    static std::array<QImage, static_cast<std::size_t>(Picture::Star5) + 1> images;
    QImage& image = images[static_cast<std::size_t>(picture)];
    if (image.isNull()) {
        const QSize size = pictureSize(picture) * kPictureScale;
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        // Scaling the painter lets paintPicture draw at its designed coordinates while filling the
        // larger image.
        p.scale(kPictureScale, kPictureScale);
        paintPicture(p, QPointF(0, 0), picture, Qt::black);
    }
    return image;
}

// One line of a cell's text: line breaks read as blanks on paper.
QString oneLine(const QString& text) {
    QString line = text;
    for (QChar& c : line) {
        if (c == u'\r' || c == u'\n') {
            c = u' ';
        }
    }
    return line;
}

class PagePainter {
public:
    PagePainter(QPainter& painter, const PrintJob& job)
        : p_(painter),
          job_(job),
          columns_(columns(*job.grid)),
          text_(printFont(kFontHeight, false)),
          bold_(printFont(kFontHeight, true)),
          titleFont_(printFont(kFontHeight * 2, true)),
          textMetrics_(text_),
          boldMetrics_(bold_) {}

    // The collection's name sits on the left, elided to 60% of the grid's width. The count and
    // date are right-aligned in the same band.
    void heading() {
        const QRectF band(0, 0, kGridWidth, kHeadingHeight);
        p_.setPen(Qt::black);
        p_.setFont(titleFont_);
        const QString name = title(job_.collectionName);
        const QString date = dateText(job_.date);
        const QString count = countText(static_cast<int>(job_.rows.size()));
        p_.drawText(band, Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetricsF(titleFont_).elidedText(name, Qt::ElideRight, kGridWidth * 0.6));
        p_.setFont(text_);
        p_.drawText(band, Qt::AlignRight | Qt::AlignVCenter,
                    count + QStringLiteral("  \u00b7  ") + date);
        // The header row, as the grid's row 0, ruled off from the lines.
        const double top = kHeadingHeight + kHeadingGap;
        p_.setFont(bold_);
        for (const Column& c : columns_) {
            // Row 0 of the grid holds the column titles.
            drawText(c, top, job_.grid->TextMatrix(0, c.gridColumn), boldMetrics_);
        }
        // A pen 8 twips wide.
        p_.setPen(QPen(kRule, 8));
        p_.drawLine(QPointF(0, top + kLineHeight), QPointF(kGridWidth, top + kLineHeight));
        p_.setPen(Qt::black);
    }

    void footer(double pageHeight, int page, int pages) {
        p_.setFont(text_);
        p_.setPen(Qt::black);
        p_.drawText(QRectF(0, pageHeight - kFooterHeight, kGridWidth, kFooterHeight),
                    Qt::AlignHCenter | Qt::AlignBottom, pageText(page, pages));
    }

    // `index` is the line's place on its page, counted from 0; `row` is the grid row to show. The
    // +1 leaves room for the header row, and odd places (the second, fourth and so on) are shaded.
    void line(int index, int row) {
        const double top = kHeadingHeight + kHeadingGap + kLineHeight * (index + 1);
        if (index % 2 == 1) {
            p_.fillRect(QRectF(0, top, kGridWidth, kLineHeight), kShade);
        }
        p_.setFont(text_);
        for (const Column& c : columns_) {
            const Cell content = cell(*job_.grid, row, c.gridColumn);
            if (content.picture != Picture::None) {
                const QSize size = pictureSize(content.picture) * kPixel;
                // The picture is centred vertically. The same inset is used from the column's left
                // edge, and the width is cut so the picture stays inside the column.
                const double inset = (kLineHeight - size.height()) / 2.0;
                p_.drawImage(QRectF(c.left + inset, top + inset,
                                    std::min<double>(size.width(), c.width - inset), size.height()),
                             pictureImage(content.picture));
            } else if (!content.text.isEmpty()) {
                drawText(c, top, content.text, textMetrics_);
            }
        }
    }

private:
    void drawText(const Column& c, double top, const QString& text, const QFontMetricsF& metrics) {
        // The column's width less the padding on both sides: a 1500-twip column leaves 1470.
        const double room = c.width - 2 * kCellPadding;
        QString shown = oneLine(text);
        // Text is elided only when it is wider than the room.
        if (metrics.horizontalAdvance(shown) > room) {
            shown = metrics.elidedText(shown, Qt::ElideRight, room);
        }
        p_.drawText(QRectF(c.left + kCellPadding, top, room, kLineHeight),
                    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    }

    QPainter& p_;
    const PrintJob& job_;
    const std::vector<Column> columns_;
    const QFont text_;
    const QFont bold_;
    const QFont titleFont_;
    const QFontMetricsF textMetrics_;
    const QFontMetricsF boldMetrics_;
};

// Device pixels per twip of the designed grid: the grid fills the page's width.
double gridScale(const QPagedPaintDevice& device) {
    return static_cast<double>(device.width()) / kGridWidth;
}

Pages pagesOf(QPagedPaintDevice& device, const PrintJob& job) {
    // The page's height in grid twips, truncated to whole twips before paginate splits the lines.
    const int pageHeight = static_cast<int>(device.height() / gridScale(device));
    return paginate(static_cast<int>(job.rows.size()), pageHeight);
}

}  // namespace

int pageCount(QPagedPaintDevice& device, const PrintJob& job) {
    return pagesOf(device, job).count;
}

PrintResult paintCollection(QPainter& painter, QPagedPaintDevice& device, const PrintJob& job,
                            const std::function<bool(int, int)>& progress) {
    const double scale = gridScale(device);
    const double pageHeight = device.height() / scale;
    const Pages pages = pagesOf(device, job);
    const int lines = static_cast<int>(job.rows.size());
    // The painter's state is saved so the caller gets its painter back unscaled, including after a
    // cancel.
    painter.save();
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    PagePainter page(painter, job);
    PrintResult result = PrintResult::Done;
    for (int p = 0; p < pages.count; ++p) {
        // The device already starts on a page, so a new one is begun only before the second page
        // and each page after.
        if (p > 0) {
            device.newPage();
        }
        page.heading();
        bool going = true;
        for (int i = pages.firstLine(p); going && i < pages.endLine(p, lines); ++i) {
            page.line(i - pages.firstLine(p), job.rows[static_cast<std::size_t>(i)]);
            // Progress is reported after every tenth line (10, 20, ...), counting the lines done.
            if ((i + 1) % kProgressLines == 0) {
                going = progress(i + 1, lines);
            }
        }
        page.footer(pageHeight, p, pages.count);
        // Each finished page also reports its last line, so the progress bar catches up even when
        // a page ends between tens. False from either report cancels, after the page's footer is
        // drawn.
        if (!going || !progress(pages.endLine(p, lines), lines)) {
            result = PrintResult::Cancelled;
            break;
        }
    }
    painter.restore();
    return result;
}

// Every combo box is named Zoom. A text field without a name gets "Page number". A tool button
// with neither text nor name gets its tooltip, or "More tools" when it has none. Every scroll area
// has its scroll bars named, and one without a name is called "Pages" along with its viewport.
void namePreviewControls(QDialog& preview) {
    const QString zoom = QCoreApplication::translate("PrintPreview", "Zoom");
    for (QComboBox* box : preview.findChildren<QComboBox*>()) {
        DialogControls::nameInput(box, zoom);
    }
    // The one text field of its own is the page number; the zoom box's was named with it.
    for (QLineEdit* edit : preview.findChildren<QLineEdit*>()) {
        if (edit->accessibleName().isEmpty()) {
            edit->setAccessibleName(QCoreApplication::translate("PrintPreview", "Page number"));
        }
    }
    for (QToolButton* button : preview.findChildren<QToolButton*>()) {
        if (button->text().isEmpty() && button->accessibleName().isEmpty()) {
            button->setAccessibleName(
                button->toolTip().isEmpty()
                    ? QCoreApplication::translate("PrintPreview", "More tools")
                    : button->toolTip());
        }
    }
    // The view of the pages, the one scroll area besides the zoom box's list.
    for (QAbstractScrollArea* area : preview.findChildren<QAbstractScrollArea*>()) {
        DialogControls::nameScrollBars(area);
        if (area->accessibleName().isEmpty()) {
            const QString pages = QCoreApplication::translate("PrintPreview", "Pages");
            area->setAccessibleName(pages);
            area->viewport()->setAccessibleName(pages);
        }
    }
}
