/*
 * Lays out the import preview dialog around an ImportPreviewModel, which it adopts as a child. The
 * dialog shows the file's columns, each with a field choice, then the medium for movies without
 * one, the notes, the movies that change with the box that removes missing movies, and the table
 * of movies to add. Edits go one way, from a control's signal into a model setter. The model's
 * modelReset signal runs showPlan, which sets every control from the plan; its changed signal runs
 * showDecision, which updates the summary, the Import button and the box. Signal blockers in those
 * two keep a refresh from calling the setters back. The panes are sized once, at the first show,
 * and the event filter adds Space to toggle rows and keeps the wheel away from choices that lack
 * focus.
 */
#include "exchange_dialogs/import_preview.h"

#include "edit_dialogs/dialog_controls.h"
#include "exchange/import_formats.h"
#include "exchange/import_preview_model.h"
#include "model/medium.h"
#include "model/movie_table.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStringListModel>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using MovieImport::Field;

// The choices of a column, the fields a file most often has first.
constexpr Field kFieldOrder[] = {Field::Name,    Field::Year,   Field::Medium,
                                 Field::Region,  Field::Genre,  Field::Rating,
                                 Field::Comment, Field::Number, Field::Ignored};

// The file's columns shown at first; more scroll.
constexpr int kColumnsShown = 7;

// The missing movies named in the tooltip of removeMissingBox.
constexpr int kMissingShown = 20;

// A pane of the splitter: a caption over its widget, the caption naming it for a reader.
// Gives the pane's column for what goes below.
QVBoxLayout* addPane(QSplitter* splitter, QLabel* caption, QWidget* widget) {
    // The pane's box belongs to the splitter, which shows each added widget as one pane.
    auto* box = new QWidget(splitter);
    splitter->addWidget(box);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    // As the buddy, the caption gives the widget its accessible name and sends the caption's
    // mnemonic to it.
    caption->setBuddy(widget);
    column->addWidget(caption);
    // Stretch 1 gives the widget all the height below its caption.
    column->addWidget(widget, 1);
    return column;
}

}  // namespace

ImportPreview::ImportPreview(ImportPreviewModel* model, const QString& fileName, QWidget* parent)
    : QDialog(parent), model_(model) {
    setObjectName(QStringLiteral("ImportPreview"));
    // A sheet without a format is titled as CSV.
    setWindowTitle(MovieImport::previewTitle(model_->sheet().format != nullptr
                                                 ? *model_->sheet().format
                                                 : MovieImport::formatNamed("CSV"),
                                             QFileInfo(fileName).fileName()));
    // Taking the model as a child deletes it together with the dialog.
    model_->setParent(this);
    // The width of 'x' is the unit for every width the dialog sets in characters.
    const int charWidth = fontMetrics().horizontalAdvance(QLatin1Char('x'));

    summaryLabel = new QLabel(this);
    summaryLabel->setObjectName(QStringLiteral("summaryLabel"));
    summaryLabel->setWordWrap(true);

    // Labels and boxes rather than a table's cells, so that a screen reader finds every
    // choice where it stands.
    columnsView = new QScrollArea(this);
    columnsView->setObjectName(QStringLiteral("columnsView"));
    columnsView->setAccessibleName(tr("Columns of the file"));
    // Resizable with no horizontal bar, so the grid of choices always fits the width of the pane.
    columnsView->setWidgetResizable(true);
    columnsView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area takes no focus, so Tab goes straight to the choices inside it.
    columnsView->setFocusPolicy(Qt::NoFocus);
    DialogControls::nameScrollBars(columnsView);

    defaultMediumBox = new QComboBox(this);
    defaultMediumBox->setObjectName(QStringLiteral("defaultMediumBox"));
    DialogControls::nameInput(defaultMediumBox, tr("Medium for movies without one"));
    // Each medium's code is stored as the item's data, which findData later looks up.
    for (const Medium& medium : kMedia) {
        defaultMediumBox->addItem(QCoreApplication::translate("Medium", medium.optionCaption),
                                  medium.code);
    }
    auto* mediumLabel = new QLabel(tr("Medium for movies without one:"), this);
    mediumLabel->setBuddy(defaultMediumBox);

    problemsLabel = new QLabel(this);
    problemsLabel->setObjectName(QStringLiteral("problemsLabel"));
    problemsEdit = new QPlainTextEdit(this);
    problemsEdit->setObjectName(QStringLiteral("problemsEdit"));
    problemsEdit->setAccessibleName(tr("Notes"));
    problemsEdit->setReadOnly(true);
    problemsEdit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    DialogControls::nameScrollBars(problemsEdit);

    // Holds the model's update lines for updatesView.
    updates_ = new QStringListModel(this);
    updatesView = new QListView(this);
    updatesView->setObjectName(QStringLiteral("updatesView"));
    updatesView->setAccessibleName(tr("Movies that change"));
    updatesView->setModel(updates_);
    updatesView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    updatesView->setUniformItemSizes(true);
    DialogControls::nameScrollBars(updatesView);
    removeMissingBox = new QCheckBox(this);
    removeMissingBox->setObjectName(QStringLiteral("removeMissingBox"));

    moviesView = new QTableView(this);
    moviesView->setObjectName(QStringLiteral("moviesView"));
    moviesView->setAccessibleName(tr("Movies to add"));
    moviesView->setModel(model_);
    moviesView->verticalHeader()->hide();
    moviesView->setWordWrap(false);
    moviesView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    moviesView->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab goes on to the next control, as everywhere in the dialog; the arrows move
    // between the rows.
    moviesView->setTabKeyNavigation(false);
    moviesView->horizontalHeader()->setStretchLastSection(true);
    // Four pixels above the font's height gives each row a little room.
    moviesView->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    // Room for what each column holds: numbers, labels, a title, the comment the rest.
    const int chars[] = {0, 7, 10, 34, 6, 8, 12, 7};
    // chars is indexed by column number, so column 3 gets 34 'x' widths. Columns below
    // kNumberColumn keep their default width, and the loop ends at the size of chars.
    for (int col = ImportPreviewModel::kNumberColumn; col < static_cast<int>(std::size(chars));
         ++col) {
        moviesView->setColumnWidth(col, charWidth * chars[col]);
    }
    // The filter turns Space into toggling the selected rows.
    moviesView->installEventFilter(this);

    importButton = new QPushButton(tr("Import"), this);
    importButton->setObjectName(QStringLiteral("importButton"));
    // With auto-default off on both buttons, Enter presses neither of them, so an import never
    // starts by accident.
    importButton->setAutoDefault(false);
    cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setAutoDefault(false);

    // Above, what the file is and what came of it; below, what Import does.
    auto* splitter = splitter_ = new QSplitter(Qt::Vertical, this);
    // No pane can be dragged down to nothing.
    splitter->setChildrenCollapsible(false);
    // The top pane puts the file's columns and the notes side by side.
    auto* fileSplitter = new QSplitter(Qt::Horizontal, splitter);
    fileSplitter->setChildrenCollapsible(false);
    splitter->addWidget(fileSplitter);
    QVBoxLayout* columnsPane =
        addPane(fileSplitter, new QLabel(tr("Columns of the file:"), this), columnsView);
    auto* mediumRow = new QHBoxLayout;
    mediumRow->addWidget(mediumLabel);
    mediumRow->addWidget(defaultMediumBox);
    mediumRow->addStretch(1);
    columnsPane->addLayout(mediumRow);
    // Without notes the label stands at the top and the rest stays blank.
    addPane(fileSplitter, problemsLabel, problemsEdit)->addStretch(0);
    QVBoxLayout* updatesPane =
        addPane(splitter, new QLabel(tr("Movies that change:"), this), updatesView);
    updatesPane->addWidget(removeMissingBox);
    // The whole pane is kept, so showPlan can hide the caption along with the list.
    updatesPane_ = updatesPane->parentWidget();
    addPane(splitter, new QLabel(tr("Movies to add:"), this), moviesView);
    // Index 2 is the pane of movies to add, which takes any height left over.
    splitter->setStretchFactor(2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(importButton);
    buttons->addWidget(cancelButton);
    auto* column = new QVBoxLayout(this);
    column->addWidget(summaryLabel);
    column->addWidget(splitter, 1);
    column->addLayout(buttons);

    // The field boxes must exist before showPlan, which indexes fieldBoxes_ by column.
    fillColumns();
    defaultMediumBox->setCurrentIndex(defaultMediumBox->findData(model_->choices().defaultMedium));
    showPlan();
    showDecision();

    // Connected only after the first fill, so setting up the controls does not call the setters
    // back.
    connect(defaultMediumBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        model_->setDefaultMedium(static_cast<qint16>(defaultMediumBox->itemData(index).toInt()));
    });
    connect(removeMissingBox, &QCheckBox::toggled, model_, &ImportPreviewModel::setRemoveMissing);
    connect(model_, &ImportPreviewModel::modelReset, this, &ImportPreview::showPlan);
    connect(model_, &ImportPreviewModel::changed, this, &ImportPreview::showDecision);
    connect(importButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // Sized to 130 characters by 44 lines but at most 90% of the screen. With 'x' at 7 pixels that
    // is 910 pixels wide.
    QSize size(charWidth * 130, fontMetrics().height() * 44);
    // The parent's screen is used when there is a parent, otherwise the dialog's own.
    if (const QScreen* where = parent != nullptr ? parent->screen() : screen()) {
        size = size.boundedTo(where->availableSize() * 9 / 10);
    }
    resize(size);
    // The movies to add get the focus first, ready for Space.
    moviesView->setFocus();
}

QComboBox* ImportPreview::fieldBox(int column) const {
    // QList::value gives nullptr for a column outside the list.
    return fieldBoxes_.value(column);
}

void ImportPreview::fillColumns() {
    auto* table = new QWidget(columnsView);
    auto* grid = new QGridLayout(table);
    const QStringList headings = {tr("Column"), tr("Example"), tr("Fills")};
    // A file without columns shows none, not even the headings.
    for (int col = 0; col < headings.size() && model_->fileColumnCount() > 0; ++col) {
        auto* heading = new QLabel(headings[col], table);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        grid->addWidget(heading, 0, col);
    }
    // Long texts are cut to what the column shows; the tooltip holds them whole.
    const int charWidth = fontMetrics().horizontalAdvance(QLatin1Char('x'));
    // Texts are cut to the given pixel width, and plain text stops markup in a file's cells from
    // being rendered.
    auto cell = [&](const QString& text, int width) {
        auto* label = new QLabel(fontMetrics().elidedText(text, Qt::ElideRight, width), table);
        label->setToolTip(text);
        label->setTextFormat(Qt::PlainText);
        return label;
    };
    // Tab order starts from the scroll area and chains each choice after the one before it.
    QWidget* previous = columnsView;
    for (int c = 0; c < model_->fileColumnCount(); ++c) {
        const QString header = model_->columnHeader(c);
        const QString example = model_->columnExample(c);
        QLabel* headerLabel = cell(header, charWidth * 20);
        grid->addWidget(headerLabel, c + 1, 0);
        grid->addWidget(cell(example, charWidth * 30), c + 1, 1);

        auto* box = new QComboBox(table);
        // Every box lists the fields in the same order, each with the Field's number as its data.
        for (const Field field : kFieldOrder) {
            box->addItem(MovieImport::fieldLabel(field), static_cast<int>(field));
        }
        // A blank header falls back to the column's number counted from 1, so a third, blank
        // column is named "Column 3 fills".
        DialogControls::nameInput(
            box, tr("Column %1 fills")
                     .arg(header.trimmed().isEmpty() ? QString::number(c + 1) : header));
        if (!example.isEmpty()) {
            box->setAccessibleDescription(tr("Example: %1").arg(example));
        }
        // The header names the choice where a screen reader asks the label for a name.
        headerLabel->setBuddy(box);
        box->installEventFilter(this);
        grid->addWidget(box, c + 1, 2);
        // The lambda captures the column index and its box, so each box sets only its own column's
        // field.
        connect(box, &QComboBox::currentIndexChanged, this, [this, c, box](int index) {
            model_->setColumnField(c, static_cast<Field>(box->itemData(index).toInt()));
        });
        fieldBoxes_.append(box);
        setTabOrder(previous, box);
        previous = box;
    }
    // After the last choice Tab goes on to the medium box; with no columns the chain runs straight
    // from the scroll area.
    setTabOrder(previous, defaultMediumBox);
    // The choices stay beside their columns however wide the pane.
    grid->setColumnStretch(3, 1);
    // An empty row below the last one takes the spare height, so the rows stay at the top.
    grid->setRowStretch(grid->rowCount(), 1);
    columnsView->setWidget(table);
}

void ImportPreview::showPlan() {
    const MovieImport::Plan& plan = model_->plan();
    for (int c = 0; c < model_->fileColumnCount(); ++c) {
        QComboBox* box = fieldBoxes_[c];
        // Blocked so that showing the plan does not feed the field back into setColumnField.
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(box->findData(static_cast<int>(model_->choices().columns[c])));
    }
    {
        const QSignalBlocker quiet(defaultMediumBox);
        defaultMediumBox->setCurrentIndex(
            defaultMediumBox->findData(model_->choices().defaultMedium));
    }

    // Without an update the caption, the list and the check box hide together.
    updatesPane_->setVisible(plan.update);
    updates_->setStringList(model_->updateLines());
    const qsizetype missing = plan.missing.size();
    removeMissingBox->setVisible(missing > 0);
    // One missing movie gets the singular sentence; any other count gets the number.
    removeMissingBox->setText(missing == 1
                                  ? tr("Remove the 1 movie missing from the file")
                                  : tr("Remove the %1 movies missing from the file").arg(missing));
    // The tooltip names at most kMissingShown of the missing movies.
    const QString missingText = model_->missingText(kMissingShown);
    removeMissingBox->setToolTip(missingText);
    removeMissingBox->setAccessibleDescription(missingText);

    const int notes = model_->noteCount();
    problemsLabel->setText(notes == 0 ? tr("No problems found.") : tr("Notes (%1):").arg(notes));
    problemsEdit->setPlainText(model_->notes());
    // The notes field is hidden when there are none, leaving only the label.
    problemsEdit->setVisible(notes > 0);

    // The check, and beside it where a movie already in the collection is, as the model says
    // it; never narrower than the column's heading.
    const bool duplicates =
        std::any_of(plan.duplicateOf.cbegin(), plan.duplicateOf.cend(), [](int n) { return n; });
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, moviesView);
    const QString heading =
        model_->headerData(ImportPreviewModel::kAddColumn, Qt::Horizontal).toString();
    // Built with MovieTable::kCapacity, the largest number, so the column fits any "Already No."
    // text. The check's width and 24 pixels of padding are added to it.
    const QString widest = QCoreApplication::translate("ImportPreviewModel", "Already No. %1")
                               .arg(MovieTable::kCapacity);
    const int text = std::max(fontMetrics().horizontalAdvance(heading),
                              duplicates ? fontMetrics().horizontalAdvance(widest) : 0);
    moviesView->setColumnWidth(ImportPreviewModel::kAddColumn, indicator + text + 24);
}

void ImportPreview::showDecision() {
    summaryLabel->setText(model_->summary());
    importButton->setEnabled(model_->changesSomething());
    // Blocked so that setting the box does not call setRemoveMissing back.
    const QSignalBlocker quiet(removeMissingBox);
    removeMissingBox->setChecked(model_->decision().removeMissing);
}

void ImportPreview::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Arranged only on the first show, when the layout has real heights; later shows keep the
    // sizes the user dragged.
    if (!arranged_) {
        arranged_ = true;
        arrangePanes();
    }
}

void ImportPreview::arrangePanes() {
    const int total = splitter_->height();
    // The heading and a few rows of the file's columns, each as high as its choice.
    const auto* grid = static_cast<QGridLayout*>(columnsView->widget()->layout());
    // Up to kColumnsShown file columns plus the heading row. With 12 columns that is 8 rows, so
    // the last row is row 7.
    const int rows = std::min(model_->fileColumnCount(), kColumnsShown) + 1;
    // The bottom of the last shown choice, plus the grid's bottom margin and the frame above and
    // below.
    const int table = grid->cellRect(rows - 1, 2).bottom() + grid->contentsMargins().bottom() +
                      2 * columnsView->frameWidth();
    // The top pane keeps its own parts and swaps the scroll area for the table's height, capped at
    // two fifths: 320 of an 800-pixel splitter.
    const int top =
        std::min(splitter_->widget(0)->height() - columnsView->height() + table, total * 2 / 5);
    // A visible updates pane gets a third of the rest. With 800 and a top of 320 it gets 160,
    // leaving 320 for the movies.
    const int updates = updatesPane_->isVisibleTo(this) ? (total - top) / 3 : 0;
    splitter_->setSizes({top, updates, total - top - updates});
    // The columns and the notes share the width alike, notes or none.
    auto* fileSplitter = static_cast<QSplitter*>(splitter_->widget(0));
    const int width = fileSplitter->width();
    // An odd width gives the extra pixel to the notes: 901 splits as 450 and 451.
    fileSplitter->setSizes({width / 2, width - width / 2});
}

void ImportPreview::toggleSelected() {
    const QModelIndex current = moviesView->currentIndex();
    // With no current row there is nothing to toggle.
    if (!current.isValid()) {
        return;
    }
    QList<int> rows;
    for (const QModelIndex& index : moviesView->selectionModel()->selectedRows()) {
        rows.append(index.row());
    }
    // With no selected rows, only the current row is toggled.
    if (rows.isEmpty()) {
        rows.append(current.row());
    }
    // Every row takes the opposite of the current row's state, so a mixed selection becomes all
    // taken or all left. A row missing from take counts as not taken.
    model_->setTaken(rows, !model_->decision().take.value(current.row()));
}

bool ImportPreview::eventFilter(QObject* watched, QEvent* event) {
    if (watched == moviesView && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only a bare Space toggles; the key is consumed so the view does not act on it as well.
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
            toggleSelected();
            return true;
        }
        return false;
    }
    auto* box = qobject_cast<QComboBox*>(watched);
    if (box == nullptr || box == defaultMediumBox) {
        return false;
    }
    // The wheel scrolls the list of columns; it turns only the choice that has the focus.
    if (event->type() == QEvent::Wheel && !box->hasFocus()) {
        // The wheel event goes to the columns' scroll bar and is consumed, so the choice under the
        // pointer stays as it is.
        QCoreApplication::sendEvent(columnsView->verticalScrollBar(), event);
        return true;
    }
    return false;
}
