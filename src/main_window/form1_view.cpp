#include "main_window/form1.h"
#include "statistics/frm_statistics.h"

#include <QAction>
#include <QMenuBar>

namespace {

const QString kViewMenu = QStringLiteral("&View");
const QString kStatistics = QStringLiteral("&Statistics");

}  // namespace

// The View menu goes after Edit, that is just before Options.
void Form1::buildViewMenu() {
    mnuView = new QMenu(kViewMenu, menuBar());
    mnuView->setObjectName(QStringLiteral("mnuView"));
    menuBar()->insertMenu(mnuOptions, mnuView);
    mnuStatistics = mnuView->addAction(kStatistics);
    mnuStatistics->setObjectName(QStringLiteral("mnuStatistics"));
    connect(mnuStatistics, &QAction::triggered, this, &Form1::mnuStatistics_Click);
}

void Form1::mnuStatistics_Click() {
    if (statistics_.isNull()) {
        statistics_ = new frmStatistics(*this, this);
        connect(this, &Form1::listed, statistics_, &frmStatistics::refresh);
    }
    statistics_->show();
    statistics_->raise();
    statistics_->activateWindow();
}

frmStatistics* Form1::statisticsForm() const {
    return statistics_;
}
