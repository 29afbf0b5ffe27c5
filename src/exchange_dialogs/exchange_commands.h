#pragma once

#include "widgets/collection_files.h"

#include <QObject>
#include <QPointer>
#include <functional>

class ImportPreview;
class MainWindowHost;
class ImportPreviewModel;
class QAction;
class QMenu;
class QPagedPaintDevice;
class QPainter;
class QDialog;
class QWidget;
class MovieTable;
struct PrintJob;

// The collection in and out of other programs: File > Import > CSV..., File > Export >
// CSV... and PDF..., File > Print.... It puts its items into the File menu before Exit, so the
// designed menus stay as they are, and runs each command on the main window's table.
class ExchangeCommands : public QObject {
    Q_OBJECT
public:
    static inline const QString kImportMenu = QStringLiteral("Import");
    static inline const QString kImportTitle = QStringLiteral("Import CSV");
    static inline const QString kExportMenu = QStringLiteral("Export");
    static inline const QString kCsvItem = QStringLiteral("CSV...");
    static inline const QString kPdfItem = QStringLiteral("PDF...");
    static inline const QString kSheetImportItem = QStringLiteral("Spreadsheet...");
    static inline const QString kSheetExportItem = QStringLiteral("Spreadsheet (.xlsx)...");
    static inline const QString kSheetFilter = QStringLiteral(
        "Spreadsheets (*.xlsx;*.ods)|*.xlsx;*.ods|CSV Files (*.csv)|*.csv|All Files (*.*)|*.*");
    static inline const QString kExportSheetTitle = QStringLiteral("Export as Spreadsheet");
    static inline const QString kXlsxFilter =
        QStringLiteral("Excel Workbooks (*.xlsx)|*.xlsx|All Files (*.*)|*.*");
    static inline const QString kPrintItem = QStringLiteral("Print...");
    static inline const QString kExportCsvTitle = QStringLiteral("Export as CSV");
    static inline const QString kCsvFilter =
        QStringLiteral("CSV Files (*.csv)|*.csv|All Files (*.*)|*.*");
    static inline const QString kExportPdfTitle = QStringLiteral("Export as PDF");
    static inline const QString kPdfFilter =
        QStringLiteral("PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*");

    // The items go into `file` before `exitItem`.
    ExchangeCommands(MainWindowHost& host, QMenu* file, QAction* exitItem);

    // Reads a movie list the user picks (CSV, or an .xlsx or .ods spreadsheet, told apart
    // by their content) and shows what importing it would do; the preview's Import makes
    // its changes as one undoable step.
    void importCsv();
    void importSpreadsheet();
    // The preview of the list in `path`; a file that cannot be read is said so, named when
    // it came from outside the program.
    void previewImport(const QString& path,
                       CollectionFiles::Naming naming = CollectionFiles::Naming::AsOpen);
    // Writes the whole collection as a CSV file or an .xlsx workbook the user names.
    // Nothing happens with an empty collection, as with the other saves.
    void exportCsv();
    void exportSpreadsheet();
    // Writes the movies the grid shows as a PDF file the user names, the safe way: a
    // cancelled or failed job leaves what was there as it was.
    void exportPdf();
    // Shows the print preview of the movies the grid shows, from which they are printed.
    void print();

    // How long a job runs before its progress bar shows, in milliseconds.
    int progressDelay = 400;

    QMenu* importMenu = nullptr;
    QAction* importCsvAction = nullptr;
    QAction* importSheetAction = nullptr;
    QMenu* exportMenu = nullptr;
    QAction* exportCsvAction = nullptr;
    QAction* exportSheetAction = nullptr;
    QAction* exportPdfAction = nullptr;
    QAction* printAction = nullptr;

private:
    PrintJob printJob() const;
    // Paints the job with a progress bar over `parent` that can stop it; false when stopped.
    bool paintWithProgress(QPagedPaintDevice& device, QPainter& painter, const PrintJob& job,
                           QWidget* parent);

    MainWindowHost& host_;
    void importChosen(const QString& title, const QString& filter);
    void importConfirmed(const ImportPreviewModel& preview);
    // The save dialog and the safe write of one export format; the starting name is the
    // bare extension, which a name typed without one gets.
    void exportAs(const QString& title, const QString& startName, const QString& filter,
                  const std::function<void(const QString&, const MovieTable&)>& save);

    QPointer<QDialog> preview_;
    QPointer<ImportPreview> importPreview_;
};
