#include "main_window/find_bar.h"
#include "main_window/form1.h"
#include "main_window/msflexgrid.h"
#include "model/grid_data.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QVBoxLayout>

namespace {

const QString kEditMenu = QStringLiteral("&Edit");
const QString kFind = QStringLiteral("&Find");

// The Edit menu after File: the one that is there, or a new one.
QMenu* editMenu(QMainWindow& window, QAction* after) {
    if (auto* menu = window.menuBar()->findChild<QMenu*>(QStringLiteral("mnuEdit"))) {
        return menu;
    }
    auto* menu = new QMenu(kEditMenu, window.menuBar());
    menu->setObjectName(QStringLiteral("mnuEdit"));
    window.menuBar()->insertMenu(after, menu);
    return menu;
}

}  // namespace

void Form1::buildFindBar() {
    QMenu* edit = editMenu(*this, mnuOptions);
    if (!edit->isEmpty()) {
        edit->addSeparator();
    }
    mnuFindItem = edit->addAction(kFind);
    mnuFindItem->setObjectName(QStringLiteral("mnuFindItem"));
    mnuFindItem->setShortcut(QKeySequence::Find);
    connect(mnuFindItem, &QAction::triggered, this, &Form1::mnuFindItem_Click);

    // The client area and, once Find is first asked for, the bar under it; with the bar
    // hidden the client area is all. The bar is made then, not here, to keep it out of
    // start-up.
    QWidget* client = takeCentralWidget();
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("central"));
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(client, 1);
    setCentralWidget(central);
}

void Form1::makeFindBar() {
    findBar = new FindBar(centralWidget());
    findBar->hide();
    centralWidget()->layout()->addWidget(findBar);
    connect(findBar, &FindBar::textChanged, this, &Form1::findTextChanged);
    connect(findBar, &FindBar::closeRequested, this, &Form1::closeFindBar);
    connect(findBar, &FindBar::gridRequested, this, [this] { MSFlexGrid1->setFocus(); });
}

void Form1::mnuFindItem_Click() {
    if (findBar == nullptr) {
        makeFindBar();
    }
    if (findBar->isHidden()) {
        // The window grows by the bar, so the right-hand column keeps its room.
        const int grow = findBar->sizeHint().height();
        findBar->show();
        if (!isMaximized() && !isFullScreen()) {
            resize(width(), height() + grow);
        }
        findBar->setCount(table_.MovieCount, table_.MovieCount);
    }
    findBar->txtFind->setFocus();
    findBar->txtFind->selectAll();
}

void Form1::closeFindBar() {
    if (findBar == nullptr || findBar->isHidden()) {
        return;
    }
    findBar->txtFind->clear();
    const int shrink = findBar->height();
    findBar->hide();
    if (!isMaximized() && !isFullScreen()) {
        resize(width(), height() - shrink);
    }
    MSFlexGrid1->setFocus();
    MSFlexGrid1->scrollTo(MSFlexGrid1->currentIndex());
}

void Form1::findTextChanged(const QString& text) {
    if (!filterIndexed_) {
        filter_.index(table_);
        filterIndexed_ = true;
    }
    filter_.setText(text);
    if (!filter_.active()) {
        MSFlexGrid1->setRowFilter({});
    } else if (MSFlexGrid1->gridModel().filtered()) {
        MSFlexGrid1->refilter();
    } else {
        MSFlexGrid1->setRowFilter([this] { return filter_.shown(); });
    }
    const std::vector<int>& shown = filter_.shown();
    // The current movie stays current while it is shown; else the first one shown is.
    if (!shown.empty() && MSFlexGrid1->gridModel().viewRow(grid().Row()) < 0) {
        grid().setRow(shown.front());
    }
    MSFlexGrid1->scrollTo(MSFlexGrid1->currentIndex());
    findBar->setCount(static_cast<int>(shown.size()), table_.MovieCount);
}

// Every listing follows a change of the table: the find bar matches against the new one.
void Form1::refreshFindIndex() {
    filterIndexed_ = false;
    if (!filter_.active()) {
        return;
    }
    filter_.index(table_);
    filterIndexed_ = true;
    findBar->setCount(static_cast<int>(filter_.shown().size()), table_.MovieCount);
}

std::vector<int> Form1::shownMovies() const {
    if (filter_.active()) {
        return filter_.shown();
    }
    std::vector<int> all(static_cast<std::size_t>(std::max<int>(table_.MovieCount, 0)));
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i] = static_cast<int>(i + 1);
    }
    return all;
}
