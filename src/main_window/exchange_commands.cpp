#include "main_window/exchange_commands.h"

#include "exchange/movie_csv.h"
#include "main_window/form1.h"
#include "platform/runtime_error.h"

#include <QAction>
#include <QMenu>

namespace {

QAction* namedAction(QMenu* menu, const QString& caption, const char* name) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    return a;
}

}  // namespace

ExchangeCommands::ExchangeCommands(Form1& form) : QObject(&form), form_(form) {
    setObjectName(QStringLiteral("exchangeCommands"));
    QMenu* file = form.mnuFile;
    QAction* exitItem = form.mnuExitItem;

    mnuExport = new QMenu(kExportMenu, file);
    mnuExport->setObjectName(QStringLiteral("mnuExport"));
    mnuExportCsv = namedAction(mnuExport, kCsvItem, "mnuExportCsv");
    file->insertMenu(exitItem, mnuExport);
    file->insertSeparator(exitItem);

    connect(mnuExportCsv, &QAction::triggered, this, &ExchangeCommands::exportCsv);
}

void ExchangeCommands::exportCsv() {
    const MovieTable& table = form_.table();
    if (table.MovieCount == 0) {
        return;
    }
    QString name;
    if (form_.chooseSaveFile(kExportCsvTitle, QStringLiteral(".csv"), kCsvFilter, name) !=
        Form1::SaveChoice::Chosen) {
        return;
    }
    try {
        MovieCsv::saveCsvFile(name, table);
    } catch (const RuntimeError& e) {
        form_.reportSaveFailure(e.description());
    }
}
