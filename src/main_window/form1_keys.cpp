#include "main_window/form1.h"

#include "edit_dialogs/frm_modify.h"
#include "grid/msflexgrid.h"
#include "model/grid_data.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

namespace {

const char* const kGridName = QT_TRANSLATE_NOOP("Form1", "Movies");

}  // namespace

void Form1::connectKeyCommands() {
    // F10 opens the menu bar's first menu, from where the arrow keys reach every menu.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    menuKey->setObjectName(QStringLiteral("menuKey"));
    connect(menuKey, &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(mnuFile->menuAction()); });
    // A screen reader names the grid; each counter is named by its caption (placeControls).
    MSFlexGrid1->setAccessibleName(tr(kGridName));
    mnuNewItem->setShortcut(QKeySequence::New);
    mnuOpenItem->setShortcut(QKeySequence::Open);
    // Only some desktops give Save As a standard key; elsewhere it takes theirs, Ctrl+Shift+S.
    QList<QKeySequence> saveAs = QKeySequence::keyBindings(QKeySequence::SaveAs);
    if (saveAs.isEmpty()) {
        saveAs = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)};
    }
    mnuSaveItem->setShortcuts(saveAs);
    mnuExitItem->setShortcut(QKeySequence::Quit);
    connect(MSFlexGrid1, &MSFlexGrid::EnterPressed, this, &Form1::MSFlexGrid1_KeyEnter);
    connect(MSFlexGrid1, &MSFlexGrid::DeletePressed, this, &Form1::MSFlexGrid1_KeyDelete);
    connect(MSFlexGrid1, &MSFlexGrid::HeaderClicked, this, &Form1::MSFlexGrid1_HeaderClick);
}

// Enter opens the current movie in Modify Record, as a double-click does.
void Form1::MSFlexGrid1_KeyEnter() {
    MsFlexGrid1_DblClick();
}

// The Delete key asks Modify Record's delete question for the current movie and, on Yes,
// deletes it as that dialog does.
void Form1::MSFlexGrid1_KeyDelete() {
    if (frmModify::askAndDelete(*this, grid().Row(), this)) {
        TulostaLeffat();
        tableReordered();
    }
}

// A click on a column's header runs that column's sort button; No. and Comment sort nothing.
void Form1::MSFlexGrid1_HeaderClick(int col) {
    const std::pair<int, QPushButton*> sorts[] = {
        {kColFormat, cmdSortByFormat}, {kColName, cmdSortByName},   {kColYear, cmdSortByYear},
        {kColRegion, cmdSortByRegion}, {kColGenre, cmdSortByGenre}, {kColRating, cmdSortByRating}};
    for (const auto& [column, sort] : sorts) {
        if (column == col) {
            sort->click();
        }
    }
}
