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
    // Texts shown through tr() when they are shown, in the user's language.
    static constexpr char kImportMenu[] = QT_TR_NOOP("Import");
    static constexpr char kImportTitle[] = QT_TR_NOOP("Import CSV");
    static constexpr char kImportSheetTitle[] = QT_TR_NOOP("Import Spreadsheet");
    static constexpr char kImportCatalogueTitle[] = QT_TR_NOOP("Import from Another Catalogue");
    static constexpr char kCatalogueImportItem[] = QT_TR_NOOP("From Another Catalogue...");
    static constexpr char kExportMenu[] = QT_TR_NOOP("Export");
    static constexpr char kCsvItem[] = QT_TR_NOOP("CSV...");
    static constexpr char kPdfItem[] = QT_TR_NOOP("PDF...");
    static constexpr char kSheetImportItem[] = QT_TR_NOOP("Spreadsheet...");
    static constexpr char kSheetExportItem[] = QT_TR_NOOP("Spreadsheet (.xlsx)...");
    static constexpr char kExportSheetTitle[] = QT_TR_NOOP("Export as Spreadsheet");
    static constexpr char kPrintItem[] = QT_TR_NOOP("Print...");
    static constexpr char kExportCsvTitle[] = QT_TR_NOOP("Export as CSV");
    static constexpr char kExportPdfTitle[] = QT_TR_NOOP("Export as PDF");

    // The items go into `file` before `exitItem`.
    ExchangeCommands(MainWindowHost& host, QMenu* file, QAction* exitItem);

    // Reads a movie list the user picks (CSV, or an .xlsx or .ods spreadsheet, told apart
    // by their content) and shows what importing it would do; the preview's Import makes
    // its changes as one undoable step.
    void importCsv();
    void importSpreadsheet();
    // The same for a collection of another catalogue program (GCstar, Tellico, Ant Movie
    // Catalog, Data Crow, Griffith, Movie Collector, Delicious Library).
    void importCatalogue();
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
    QAction* importCatalogueAction = nullptr;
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
