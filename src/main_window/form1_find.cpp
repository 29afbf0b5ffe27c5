#include "main_window/form1.h"

#include "collection/collection.h"
#include "grid/find_bar.h"
#include "grid/msflexgrid.h"
#include "model/collection_commands.h"
#include "model/grid_data.h"

#include <QAction>
#include <QMenuBar>
#include <QVBoxLayout>

namespace {

const QString kEditMenu = QStringLiteral("&Edit");
const QString kFind = QStringLiteral("&Find");

}  // namespace

// The Edit menu goes after File, that is just before Options; Undo and Redo join it above
// Find.
void Form1::buildFindBar() {
    editMenu = new QMenu(kEditMenu, menuBar());
    editMenu->setObjectName(QStringLiteral("editMenu"));
    menuBar()->insertMenu(mnuOptions, editMenu);
    findAction = editMenu->addAction(kFind);
    findAction->setObjectName(QStringLiteral("findAction"));
    findAction->setShortcut(QKeySequence::Find);
    connect(findAction, &QAction::triggered, this, &Form1::find);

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

void Form1::find() {
    if (findBar == nullptr) {
        findBar = new FindBar(*MSFlexGrid1, collection_->table(), centralWidget());
        findBar->hide();
        centralWidget()->layout()->addWidget(findBar);
    }
    findBar->openBar();
}

void Form1::closeFindBar() {
    if (findBar != nullptr) {
        findBar->closeBar();
    }
}

std::vector<int> Form1::shownMovies() const {
    return findBar != nullptr ? findBar->shownMovies() : movieNumbers(collection_->movieCount());
}
