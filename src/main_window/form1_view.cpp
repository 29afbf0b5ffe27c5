/*
 * Adds a View menu with one Statistics item to the main window, and opens the statistics form on
 * demand, reusing it while it exists.
 */
#include "main_window/form1.h"
#include "statistics/frm_statistics.h"
#include "widgets/bring_to_front.h"

#include <QAction>
#include <QMenuBar>

namespace {

const QString kViewMenu = QStringLiteral("&View");
const QString kStatistics = QStringLiteral("&Statistics");

}  // namespace

// The View menu goes after Edit, that is just before Options.
void Form1::buildViewMenu() {
    viewMenu = new QMenu(kViewMenu, menuBar());
    viewMenu->setObjectName(QStringLiteral("viewMenu"));
    // insertMenu places the new menu ahead of the Options menu's action.
    menuBar()->insertMenu(mnuOptions, viewMenu);
    statisticsAction = viewMenu->addAction(kStatistics);
    statisticsAction->setObjectName(QStringLiteral("statisticsAction"));
    connect(statisticsAction, &QAction::triggered, this, &Form1::showStatistics);
}

void Form1::showStatistics() {
    // A new form is made only while statistics_ holds none, so later calls bring the same form
    // forward again.
    if (statistics_.isNull()) {
        statistics_ = new frmStatistics(*this, this);
    }
    bringToFront(*statistics_);
}

frmStatistics* Form1::statisticsForm() const {
    // Null until the first showStatistics().
    return statistics_;
}
