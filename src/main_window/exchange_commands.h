#pragma once

#include <QObject>

class Form1;
class QAction;
class QMenu;

// The collection in and out of other programs: File > Import > CSV..., File > Export >
// CSV... and PDF..., File > Print.... It puts its items into the File menu before Exit, so
// the designed menus stay as they are, and runs each command on the main window's table.
class ExchangeCommands : public QObject {
    Q_OBJECT
public:
    static inline const QString kExportMenu = QStringLiteral("Export");
    static inline const QString kCsvItem = QStringLiteral("CSV...");
    static inline const QString kExportCsvTitle = QStringLiteral("Export as CSV");
    static inline const QString kCsvFilter =
        QStringLiteral("CSV Files (*.csv)|*.csv|All Files (*.*)|*.*");

    explicit ExchangeCommands(Form1& form);

    // Writes the whole collection as a spreadsheet file the user names. Nothing happens
    // with an empty collection, as with the other saves.
    void exportCsv();

    QMenu* mnuExport = nullptr;
    QAction* mnuExportCsv = nullptr;

private:
    Form1& form_;
};
