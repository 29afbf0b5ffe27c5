/*
 * Puts a find bar under the main window's client area and narrows the grid to the movies matching
 * its text. makeRoom must run before the constructor, which parents the bar to the column it made
 * and appends the bar to its layout. Each text change runs find(), which indexes the table on
 * first use, installs or re-asks the grid's row filter, keeps the current cell on a shown movie
 * and updates the count; only then is textChanged passed on. tableChanged drops the index,
 * rebuilding it at once only while a search is active. Opening and closing grow and shrink the
 * window by the bar unless it is maximized or full screen.
 */
#include "grid/find_bar.h"

#include "grid/msflexgrid.h"
#include "model/collection_commands.h"
#include "model/grid_data.h"
#include "model/movie_table.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

// takeCentralWidget hands back the client area without deleting it, so it can move into the new
// column with stretch 1, leaving the bar added later only its own height.
void FindBar::makeRoom(QMainWindow& window) {
    QWidget* client = window.takeCentralWidget();
    auto* central = new QWidget(&window);
    central->setObjectName(QStringLiteral("central"));
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(client, 1);
    window.setCentralWidget(central);
}

// Requires makeRoom() to have run: the central widget's layout is used at the end without a check.
FindBar::FindBar(MSFlexGrid& grid, const MovieTable& table, QMainWindow& window)
    : QWidget(window.centralWidget()), grid_(grid), table_(table) {
    setObjectName(QStringLiteral("findBar"));
    findLabel = new QLabel(tr(kCaption), this);
    findLabel->setObjectName(QStringLiteral("findLabel"));
    findEdit = new QLineEdit(this);
    findEdit->setObjectName(QStringLiteral("findEdit"));
    findEdit->setClearButtonEnabled(true);
    // Raised from QLineEdit's default limit so long pasted text is not cut.
    findEdit->setMaxLength(std::numeric_limits<int>::max());
    findEdit->setAccessibleName(tr("Find"));
    // Runs after setClearButtonEnabled so the clear button the edit has by then is found and
    // named.
    for (QToolButton* clear : findEdit->findChildren<QToolButton*>()) {
        clear->setAccessibleName(tr(kClearText));
    }
    findLabel->setBuddy(findEdit);
    findCountLabel = new QLabel(this);
    findCountLabel->setObjectName(QStringLiteral("findCountLabel"));
    closeFindButton = new QToolButton(this);
    closeFindButton->setObjectName(QStringLiteral("closeFindButton"));
    closeFindButton->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    closeFindButton->setAutoRaise(true);
    closeFindButton->setToolTip(tr(kCloseText));
    closeFindButton->setAccessibleName(tr(kCloseText));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(findLabel);
    row->addWidget(findEdit, 1);
    row->addWidget(findCountLabel);
    row->addWidget(closeFindButton);

    // Lets eventFilter take Escape, Down and Enter before the edit handles them.
    findEdit->installEventFilter(this);
    // Connected before the bar's own signal, so its listeners see the grid already narrowed.
    connect(findEdit, &QLineEdit::textChanged, this, &FindBar::find);
    connect(findEdit, &QLineEdit::textChanged, this, &FindBar::textChanged);
    connect(closeFindButton, &QToolButton::clicked, this, &FindBar::closeBar);
    // Hidden before it joins the layout, so the column gives it no room until openBar.
    hide();
    window.centralWidget()->layout()->addWidget(this);
}

void FindBar::openBar() {
    if (isHidden()) {
        // The window grows by the bar, so the right-hand column keeps its room.
        const int grow = sizeHint().height();
        show();
        QWidget* w = window();
        // A maximized or full-screen window cannot grow, so there the bar takes its room from the
        // client area.
        if (!w->isMaximized() && !w->isFullScreen()) {
            w->resize(w->width(), w->height() + grow);
        }
        // closeBar cleared the text, so on opening every movie is shown, e.g. "250 of 250 movies".
        setCount(table_.MovieCount, table_.MovieCount);
    }
    // Runs even when the bar is already open, so asking to find again selects the old text for
    // replacing.
    findEdit->setFocus();
    findEdit->selectAll();
}

void FindBar::closeBar() {
    if (isHidden()) {
        return;
    }
    // Clearing the text runs find() through textChanged, which drops the row filter before the bar
    // hides.
    findEdit->clear();
    // The shown bar's real height, taken before hiding, is what the window gives back.
    const int shrink = height();
    hide();
    QWidget* w = window();
    if (!w->isMaximized() && !w->isFullScreen()) {
        w->resize(w->width(), w->height() - shrink);
    }
    grid_.setFocus();
    grid_.scrollTo(grid_.currentIndex());
}

QString FindBar::countText(int shown, int total) {
    return tr("%1 of %2 movies").arg(shown).arg(total);
}

void FindBar::setCount(int shown, int total) {
    findCountLabel->setText(countText(shown, total));
}

bool FindBar::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses in the edit are taken; returning true keeps them from the edit, and every
    // other key reaches it.
    if (watched == findEdit && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Escape:
                closeBar();
                return true;
            case Qt::Key_Down:
            case Qt::Key_Return:
            case Qt::Key_Enter:
                grid_.setFocus();
                return true;
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FindBar::find(const QString& text) {
    // The table is indexed only on the first search after a change, not at start or on each
    // keystroke.
    if (!indexed_) {
        filter_.index(table_);
        indexed_ = true;
    }
    filter_.setText(text);
    // An inactive filter gives the grid an empty filter, which shows every row.
    if (!filter_.active()) {
        grid_.setRowFilter({});
    } else if (grid_.gridModel().filtered()) {
        grid_.refilter();
    } else {
        grid_.setRowFilter([this] { return filter_.shown(); });
    }
    const std::vector<int>& shown = filter_.shown();
    GridData& cells = grid_.cells();
    // The current movie stays current while it is shown; else the first one shown is.
    if (!shown.empty() && grid_.gridModel().viewRow(cells.Row()) < 0) {
        cells.setRow(shown.front());
    }
    grid_.scrollTo(grid_.currentIndex());
    // E.g. three matches in a table of 250 reads "3 of 250 movies".
    setCount(static_cast<int>(shown.size()), table_.MovieCount);
}

void FindBar::tableChanged() {
    // The old index no longer fits the table; with no search active it is rebuilt on the next
    // find().
    indexed_ = false;
    if (!filter_.active()) {
        return;
    }
    filter_.index(table_);
    indexed_ = true;
    setCount(static_cast<int>(filter_.shown().size()), table_.MovieCount);
}

std::vector<int> FindBar::shownMovies() const {
    return filter_.active() ? filter_.shown() : movieNumbers(table_.MovieCount);
}
