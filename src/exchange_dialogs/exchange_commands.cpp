/*
 * Builds the Import, Export and Print items into the File menu and runs each one against the
 * host's collection. Every export goes through exportAs, which returns early on an empty table or
 * a declined save dialog and reports a RuntimeError from the writer as a save failure. PDF export
 * and printing share printJob, setUpPage and paintWithProgress, so the paper, the rows and the
 * progress bar with its Cancel button are the same in the file and on the printer. Imports pick a
 * file through the common dialog, read it in previewImport and open a window-modal ImportPreview;
 * only its accepted signal reaches importConfirmed, which applies the plan. The guarded pointers
 * preview_ and importPreview_ keep at most one dialog of each kind open, and they turn null once
 * the dialog deletes itself on close.
 */
#include "exchange_dialogs/exchange_commands.h"

#include "collection/collection.h"
#include "exchange/import_preview_model.h"
#include "exchange/movie_csv.h"
#include "exchange/movie_import.h"
#include "exchange/print_layout.h"
#include "exchange/sheet_writer.h"
#include "exchange_dialogs/collection_printer.h"
#include "exchange_dialogs/import_preview.h"
#include "exchange_dialogs/print_preview.h"
#include "model/medium.h"
#include "platform/common_dialog.h"
#include "platform/desktop.h"
#include "platform/file_memory.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"
#include "widgets/bring_to_front.h"
#include "widgets/main_window_host.h"
#include "widgets/named_action.h"

#include <QAction>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProgressDialog>

namespace {

// Marked in the ExchangeCommands context so that ExchangeCommands::tr, called when each text is
// shown, finds its translation; the constants themselves hold only the English source.
const char* const kPrintingLabel =
    QT_TRANSLATE_NOOP("ExchangeCommands", "Printing the collection...");
const char* const kCancel = QT_TRANSLATE_NOOP("ExchangeCommands", "Cancel");
// %1 receives the error text that printPreviewMaker fills in when it cannot give a preview.
const char* const kNoPrinting =
    QT_TRANSLATE_NOOP("ExchangeCommands", "Printing is not available: %1");
// The preview's title names the collection in the user's language; the printer's document,
// like the page, keeps the English name.
const char* const kPreviewTitle = QT_TRANSLATE_NOOP("ExchangeCommands", "Print Preview: %1");
// Put in the preview's title when the collection has no file yet, and so no name.
const char* const kUntitled = QT_TRANSLATE_NOOP("ExchangeCommands", "Untitled");

// One kind of file a file dialog offers: its description, in the user's language, and its
// patterns, the same in every language.
struct FileKind {
    // Passed through tr() when the filter is built.
    const char* description;
    // Joined into the filter as it stands, untranslated.
    const char* patterns;
};

constexpr FileKind kWorkbooks{QT_TRANSLATE_NOOP("ExchangeCommands", "Excel Workbooks (*.xlsx)"),
                              "*.xlsx"};
constexpr FileKind kCsvFiles{QT_TRANSLATE_NOOP("ExchangeCommands", "CSV Files (*.csv)"), "*.csv"};
constexpr FileKind kPdfFiles{QT_TRANSLATE_NOOP("ExchangeCommands", "PDF Files (*.pdf)"), "*.pdf"};
constexpr FileKind kAllFiles{QT_TRANSLATE_NOOP("ExchangeCommands", "All Files (*.*)"), "*.*"};

// The filter of the common dialog, "Description|patterns|Description|patterns", for these
// kinds and then every file.
QString fileFilter(std::initializer_list<FileKind> kinds) {
    // With one kind, fileFilter({kCsvFiles}) gives "CSV Files (*.csv)|*.csv|All Files (*.*)|*.*"
    // in English; an empty list leaves only the All Files pair, which importFilter uses.
    QStringList parts;
    for (const FileKind& kind : kinds) {
        parts << ExchangeCommands::tr(kind.description) << QLatin1String(kind.patterns);
    }
    parts << ExchangeCommands::tr(kAllFiles.description) << QLatin1String(kAllFiles.patterns);
    return parts.join(QLatin1Char('|'));
}

// The filter of an import's dialog: the formats of the import formats' table, then every
// file.
QString importFilter(std::initializer_list<MovieImport::Family> families,
                     const char* together = nullptr) {
    // MovieImport's own filter comes first, so its formats lead the list; fileFilter({}) then adds
    // only the All Files pair after a '|'.
    return MovieImport::fileFilter(families, together) + QLatin1Char('|') + fileFilter({});
}

// Kept in the ImportFormats context rather than ExchangeCommands and handed untranslated to
// MovieImport::fileFilter as its together text.
const char* const kAllCatalogues = QT_TRANSLATE_NOOP("ImportFormats", "Movie Catalogues (%1)");

// The paper of the user's country (Letter where it is the custom, A4 elsewhere) with
// margins of 15 mm, for the printer and the PDF alike.
void setUpPage(QPagedPaintDevice& device) {
    // QLocale() is the default locale, so the paper follows the user's country and not the locale
    // of the document.
    device.setPageSize(
        QPageSize(PrintLayout::letterPaper(QLocale()) ? QPageSize::Letter : QPageSize::A4));
    device.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

// A job the user stopped: the file being written is dropped.
struct JobCancelled {};

}  // namespace

// The host's window is the parent, so the commands are deleted along with the window.
ExchangeCommands::ExchangeCommands(MainWindowHost& host, QMenu* file, QAction* exitItem)
    : QObject(&host.hostWindow()), host_(host) {
    setObjectName(QStringLiteral("exchangeCommands"));

    // The menus and actions are children of the File menu, which owns them from here on.
    importMenu = new QMenu(tr(kImportMenu), file);
    importMenu->setObjectName(QStringLiteral("importMenu"));
    importCsvAction = namedAction(importMenu, tr(kCsvItem), "importCsvAction");
    importSheetAction = namedAction(importMenu, tr(kSheetImportItem), "importSheetAction");
    importCatalogueAction =
        namedAction(importMenu, tr(kCatalogueImportItem), "importCatalogueAction");
    // Each insert goes before exitItem, so Import, Export and Print keep the order in which they
    // are inserted, all of them above Exit.
    file->insertMenu(exitItem, importMenu);
    exportMenu = new QMenu(tr(kExportMenu), file);
    exportMenu->setObjectName(QStringLiteral("exportMenu"));
    exportCsvAction = namedAction(exportMenu, tr(kCsvItem), "exportCsvAction");
    exportSheetAction = namedAction(exportMenu, tr(kSheetExportItem), "exportSheetAction");
    exportPdfAction = namedAction(exportMenu, tr(kPdfItem), "exportPdfAction");
    file->insertMenu(exitItem, exportMenu);
    printAction = new QAction(tr(kPrintItem), file);
    printAction->setObjectName(QStringLiteral("printAction"));
    printAction->setShortcut(QKeySequence::Print);
    file->insertAction(exitItem, printAction);
    // Sets the new items apart from Exit.
    file->insertSeparator(exitItem);

    connect(importCsvAction, &QAction::triggered, this, &ExchangeCommands::importCsv);
    connect(importSheetAction, &QAction::triggered, this, &ExchangeCommands::importSpreadsheet);
    connect(importCatalogueAction, &QAction::triggered, this, &ExchangeCommands::importCatalogue);
    connect(exportCsvAction, &QAction::triggered, this, &ExchangeCommands::exportCsv);
    connect(exportSheetAction, &QAction::triggered, this, &ExchangeCommands::exportSpreadsheet);
    connect(exportPdfAction, &QAction::triggered, this, &ExchangeCommands::exportPdf);
    connect(printAction, &QAction::triggered, this, &ExchangeCommands::print);
}

void ExchangeCommands::exportAs(
    const QString& title, const QString& startName, const QString& filter,
    const std::function<void(const QString&, const MovieTable&)>& save) {
    const MovieTable& table = host_.collection().table();
    // An empty collection returns before any dialog is shown.
    if (table.MovieCount == 0) {
        return;
    }
    QString name;
    // Any answer other than Chosen, for example a cancelled dialog, leaves the file system
    // untouched.
    if (host_.chooseSaveFile(title, startName, filter, name, startName) !=
        MainWindowHost::SaveChoice::Chosen) {
        return;
    }
    try {
        // Only a RuntimeError is turned into a report; any other exception passes on to the
        // caller.
        save(name, table);
    } catch (const RuntimeError& e) {
        host_.reportSaveFailure(e.description());
    }
}

void ExchangeCommands::exportCsv() {
    exportAs(tr(kExportCsvTitle), QStringLiteral(".csv"), fileFilter({kCsvFiles}),
             &MovieCsv::saveCsvFile);
}

void ExchangeCommands::exportSpreadsheet() {
    exportAs(tr(kExportSheetTitle), QStringLiteral(".xlsx"), fileFilter({kWorkbooks}),
             &SheetFile::saveXlsxFile);
}

PrintJob ExchangeCommands::printJob() const {
    PrintJob job;
    job.grid = &host_.grid();
    job.rows = host_.shownMovies();
    // With no current file the name stays empty; otherwise it is the file name without its last
    // suffix, so "Films.old.db" gives "Films.old".
    job.collectionName = host_.collection().currentFile().isEmpty()
                             ? QString()
                             : QFileInfo(host_.collection().currentFile()).completeBaseName();
    // The job is built again on every call, so the date and the rows are those of the moment it is
    // painted.
    job.date = QDate::currentDate();
    return job;
}

bool ExchangeCommands::paintWithProgress(QPagedPaintDevice& device, QPainter& painter,
                                         const PrintJob& job, QWidget* parent) {
    // The range is 0 to the number of rows, so the bar counts the lines that paintCollection
    // reports.
    QProgressDialog progress(tr(kPrintingLabel), tr(kCancel), 0, static_cast<int>(job.rows.size()),
                             parent);
    progress.setObjectName(QStringLiteral("printProgress"));
    // Only the parent window is blocked while the job runs.
    progress.setWindowModality(Qt::WindowModal);
    // A job that finishes within progressDelay milliseconds never shows the dialog.
    progress.setMinimumDuration(progressDelay);
    // With auto-reset off, a value that reaches the maximum leaves the dialog as it is rather than
    // resetting it while the job is still running.
    progress.setAutoReset(false);
    progress.setValue(0);
    // The line count is ignored because the maximum is already set. setValue on a modal dialog
    // processes events, which is how a click on Cancel is seen between lines; a false answer stops
    // paintCollection.
    const PrintResult result = paintCollection(painter, device, job, [&](int done, int) {
        progress.setValue(done);
        return !progress.wasCanceled();
    });
    return result == PrintResult::Done;
}

void ExchangeCommands::exportPdf() {
    // This checks the rows the grid shows rather than the whole table, so a grid that shows no
    // movies writes no PDF.
    if (host_.shownMovies().empty()) {
        return;
    }
    QString name;
    if (host_.chooseSaveFile(tr(kExportPdfTitle), QStringLiteral(".pdf"), fileFilter({kPdfFiles}),
                             name, QStringLiteral(".pdf")) != MainWindowHost::SaveChoice::Chosen) {
        return;
    }
    // The job is built only after the file has been chosen, so its date is the moment of writing.
    const PrintJob job = printJob();
    try {
        // An exception thrown inside the callback leaves saveFile and is caught below, either
        // silently for a cancel or as a reported failure.
        saveFile(name, [&](QIODevice& file) {
            QPdfWriter pdf(&file);
            setUpPage(pdf);
            pdf.setTitle(PrintLayout::title(job.collectionName));
            pdf.setCreator(QStringLiteral("Reelkeep"));
            QPainter painter;
            // A painter that cannot start on the writer becomes a device error, reported as a save
            // failure.
            if (!painter.begin(&pdf)) {
                throw RuntimeError(kErrDeviceIO);
            }
            const bool done = paintWithProgress(pdf, painter, job, &host_.hostWindow());
            // The painter is ended on both paths, so the PDF is finished before the cancel
            // exception leaves the callback.
            painter.end();
            if (!done) {
                // This exception is the only way out of saveFile for a job that was stopped; it is
                // caught below and nothing is said.
                throw JobCancelled();
            }
        });
    } catch (const JobCancelled&) {
        // Stopped by the user: nothing is written and nothing is said.
    } catch (const RuntimeError& e) {
        host_.reportSaveFailure(e.description());
    }
}

void ExchangeCommands::print() {
    // With no rows shown there is nothing to preview.
    if (host_.shownMovies().empty()) {
        return;
    }
    // A second Print brings the open preview forward rather than opening another one.
    if (!preview_.isNull()) {
        bringToFront(*preview_);
        return;
    }
    QString error;
    // A null maker means printing cannot be had; `error` then carries the reason shown to the
    // user.
    const MakePrintPreview make = printPreviewMaker(error);
    if (make == nullptr) {
        host_.showFailure(kErrFileNotFound, tr(kNoPrinting).arg(error));
        return;
    }
    PrintPreviewRequest request;
    request.parent = &host_.hostWindow();
    // Only the name is taken now, for the titles. The paint callback calls printJob() afresh, so
    // every repaint of the preview uses the rows and the date of that moment.
    const QString collectionName = printJob().collectionName;
    request.docName = PrintLayout::title(collectionName);
    request.setUpPage = setUpPage;
    // The preview's dialog is passed as the parent of the progress bar, so the bar sits over the
    // preview rather than over the main window.
    request.paint = [this](QPagedPaintDevice& target, QPainter& painter, QWidget* dialog) {
        return paintWithProgress(target, painter, printJob(), dialog);
    };
    // Any failure the preview reports is shown as a device I/O error.
    request.failed = [this] { host_.reportSaveFailure(RuntimeError(kErrDeviceIO).description()); };
    preview_ = make(request);
    preview_->setObjectName(QStringLiteral("printPreview"));
    preview_->setWindowTitle(
        tr(kPreviewTitle).arg(collectionName.isEmpty() ? tr(kUntitled) : collectionName));
    // Deleted on close, which clears preview_ and lets the next Print build a new preview.
    preview_->setAttribute(Qt::WA_DeleteOnClose);
    namePreviewControls(*preview_);
    // open() shows the preview window-modal and returns at once.
    preview_->open();
}

void ExchangeCommands::importCsv() {
    // Offers only the list formats, such as CSV.
    importChosen(tr(kImportTitle), importFilter({MovieImport::Family::List}));
}

void ExchangeCommands::importSpreadsheet() {
    // Offers spreadsheets first, then the list formats.
    importChosen(tr(kImportSheetTitle),
                 importFilter({MovieImport::Family::Spreadsheet, MovieImport::Family::List}));
}

void ExchangeCommands::importCatalogue() {
    // Offers the catalogue formats, with kAllCatalogues passed as the together text.
    importChosen(tr(kImportCatalogueTitle),
                 importFilter({MovieImport::Family::Catalogue}, kAllCatalogues));
}

void ExchangeCommands::importChosen(const QString& title, const QString& filter) {
    // Only one import preview at a time; a new request raises the one already open.
    if (!importPreview_.isNull()) {
        bringToFront(*importPreview_);
        return;
    }
    CommonDialog& dialog = host_.commonDialog();
    // With CancelError set, a cancelled dialog throws a RuntimeError numbered kErrCancel; the
    // catch below swallows that number and shows any other error.
    dialog.CancelError = true;
    dialog.DialogTitle = title;
    dialog.Filter = filter;
    try {
        dialog.ShowOpen();
    } catch (const RuntimeError& e) {
        if (e.number() != kErrCancel) {
            host_.desktop().message(e.description(), Desktop::Buttons::Ok, Desktop::Icon::None);
        }
        return;
    }
    previewImport(dialog.FileName);
}

void ExchangeCommands::previewImport(const QString& path, CollectionFiles::Naming naming) {
    // Checked here as well because previewImport is public and can be reached without going
    // through importChosen.
    if (!importPreview_.isNull()) {
        bringToFront(*importPreview_);
        return;
    }
    MovieImport::Sheet sheet;
    try {
        // Any read failure throws a RuntimeError; the sheet is used only once it has been read in
        // full.
        sheet = MovieImport::readFile(path);
    } catch (const RuntimeError& e) {
        // A file that cannot be read is said so, whatever the reason: the user asked for it.
        const QString text = naming == CollectionFiles::Naming::Named
                                 ? CollectionFiles::namedFailure(path, e.description())
                                 : e.description();
        host_.desktop().message(text, Desktop::Buttons::Ok, Desktop::Icon::None);
        return;
    }
    // Another program's collection that cannot come (a collection of books, a newer
    // version, a damaged file) is refused before any preview: its sentence says why.
    if (sheet.byMovie && !sheet.error.isEmpty()) {
        const QString text = naming == CollectionFiles::Naming::Named
                                 ? CollectionFiles::namedFailure(path, sheet.error)
                                 : sheet.error;
        host_.desktop().message(text, Desktop::Buttons::Ok, Desktop::Icon::None);
        return;
    }
    FileMemory& memory = host_.fileMemory();
    // An import medium of 0 counts as none remembered, so the choice falls back to kFormatVhs.
    const qint16 medium = memory.importMedium() != 0 ? memory.importMedium() : kFormatVhs;
    // The sheet is moved into the model, and the model plans against the table as it stands now.
    // ImportPreview makes itself the model's parent, so the model is deleted with the dialog.
    auto* model = new ImportPreviewModel(std::move(sheet), host_.collection().table(), medium);
    importPreview_ = new ImportPreview(model, path, &host_.hostWindow());
    importPreview_->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog pointer is captured when the connection is made. accepted comes only from Import,
    // so Cancel never reaches importConfirmed.
    connect(importPreview_, &QDialog::accepted, this,
            [this, preview = importPreview_.data()] { importConfirmed(preview->model()); });
    // Window-modal: the collection cannot change while the preview is open.
    importPreview_->open();
}

// The preview is window-modal, so the collection is as it was when the preview made its
// plan; the changes go in as one step.
void ExchangeCommands::importConfirmed(const ImportPreviewModel& preview) {
    // The chosen medium is remembered even when the import changes nothing.
    host_.fileMemory().setImportMedium(preview.choices().defaultMedium);
    // An import that changes nothing adds no step to the collection.
    if (!preview.changesSomething()) {
        return;
    }
    host_.collection().importPlan(preview.plan(), preview.decision());
    // Lets the host refresh what it shows of the table after the plan has been applied.
    host_.listChangedTable();
}
