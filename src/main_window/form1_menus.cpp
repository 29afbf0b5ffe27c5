#include "main_window/form1.h"

#include "collection/collection.h"
#include "grid/find_bar.h"
#include "grid/msflexgrid.h"
#include "model/collection_commands.h"
#include "model/grid_data.h"
#include "statistics/frm_statistics.h"

#include <QAction>
#include <QMenuBar>

namespace {

const char* const kEditMenu = QT_TRANSLATE_NOOP("Form1", "&Edit");
const char* const kFind = QT_TRANSLATE_NOOP("Form1", "&Find");

}  // namespace

// The Edit menu goes after File, that is just before Options, and the View menu after Edit;
// Undo and Redo join Edit above Find.
void Form1::buildEditAndViewMenus() {
    editMenu = new QMenu(tr(kEditMenu), menuBar());
    editMenu->setObjectName(QStringLiteral("editMenu"));
    menuBar()->insertMenu(mnuOptions, editMenu);
    findAction = editMenu->addAction(tr(kFind));
    findAction->setObjectName(QStringLiteral("findAction"));
    findAction->setShortcut(QKeySequence::Find);
    connect(findAction, &QAction::triggered, this, &Form1::find);
    // The bar itself is made by the first Find, to keep it out of start-up.
    FindBar::makeRoom(*this);
    statisticsMenu_ = new StatisticsMenu(*this, menuBar(), mnuOptions);
    viewMenu = statisticsMenu_->menu;
    statisticsAction = statisticsMenu_->statisticsAction;
}

void Form1::find() {
    if (findBar == nullptr) {
        findBar = new FindBar(*MSFlexGrid1, collection_->table(), *this);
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

void Form1::showStatistics() {
    statisticsMenu_->showWindow();
}

frmStatistics* Form1::statisticsForm() const {
    return statisticsMenu_->window();
}
