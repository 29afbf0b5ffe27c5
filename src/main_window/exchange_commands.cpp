/*
 * Adds Import, Export and Print to the File menu and runs each against the main window's
 * collection. CSV export writes the whole table through MovieCsv. PDF export and printing both
 * take a PrintJob snapshot of the rows the grid shows and paint it through paintCollection under a
 * window-modal progress dialog that can stop the job. Import reads a CSV file into a plan, shows
 * it in a preview dialog, and appends its movies through runUndoable when the preview is accepted.
 * The print and import previews are held in guarded pointers, so a second request brings the open
 * one forward instead of making another.
 */
#include "main_window/exchange_commands.h"

#include "exchange/import_preview_model.h"
#include "exchange/movie_csv.h"
#include "exchange/print_layout.h"
#include "main_window/collection_printer.h"
#include "main_window/form1.h"
#include "main_window/import_preview.h"
#include "platform/desktop.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"
#include "widgets/named_action.h"

#include <QAction>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>

namespace {

// The texts of the progress dialog shown while a PDF or a printout is painted.
const QString kPrintingLabel = QStringLiteral("Printing the collection...");
const QString kCancel = QStringLiteral("Cancel");

// The paper of the user's country (Letter where it is the custom, A4 elsewhere) with
// margins of 15 mm, for the printer and the PDF alike.
void setUpPage(QPagedPaintDevice& device) {
    device.setPageSize(
        QPageSize(PrintLayout::letterPaper(QLocale()) ? QPageSize::Letter : QPageSize::A4));
    device.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

// A job the user stopped: the file being written is dropped.
struct JobCancelled {};

}  // namespace

// Parented to the form, so it lives as long as the window; form_ is the window every command works
// on.
ExchangeCommands::ExchangeCommands(Form1& form) : QObject(&form), form_(form) {
    setObjectName(QStringLiteral("exchangeCommands"));
    QMenu* file = form.mnuFile;
    QAction* exitItem = form.mnuExitItem;

    // Each menu or action is inserted before Exit, so the File menu ends Import, Export, Print, a
    // separator, Exit.
    mnuImport = new QMenu(kImportMenu, file);
    mnuImport->setObjectName(QStringLiteral("mnuImport"));
    mnuImportCsv = namedAction(mnuImport, kCsvItem, "mnuImportCsv");
    file->insertMenu(exitItem, mnuImport);
    mnuExport = new QMenu(kExportMenu, file);
    mnuExport->setObjectName(QStringLiteral("mnuExport"));
    mnuExportCsv = namedAction(mnuExport, kCsvItem, "mnuExportCsv");
    mnuExportPdf = namedAction(mnuExport, kPdfItem, "mnuExportPdf");
    file->insertMenu(exitItem, mnuExport);
    mnuPrint = new QAction(kPrintItem, file);
    mnuPrint->setObjectName(QStringLiteral("mnuPrint"));
    // QKeySequence::Print is the platform's standard print shortcut.
    mnuPrint->setShortcut(QKeySequence::Print);
    file->insertAction(exitItem, mnuPrint);
    file->insertSeparator(exitItem);

    connect(mnuImportCsv, &QAction::triggered, this, &ExchangeCommands::importCsv);
    connect(mnuExportCsv, &QAction::triggered, this, &ExchangeCommands::exportCsv);
    connect(mnuExportPdf, &QAction::triggered, this, &ExchangeCommands::exportPdf);
    connect(mnuPrint, &QAction::triggered, this, &ExchangeCommands::print);
}

void ExchangeCommands::exportCsv() {
    const MovieTable& table = form_.table();
    // An empty table gives no dialog at all.
    if (table.MovieCount == 0) {
        return;
    }
    QString name;
    // A cancelled dialog and a declined replace both end here without a message; only Chosen goes
    // on.
    if (form_.chooseSaveFile(kExportCsvTitle, QStringLiteral(".csv"), kCsvFilter, name) !=
        Form1::SaveChoice::Chosen) {
        return;
    }
    try {
        // A failed write arrives as RuntimeError and is reported whatever its number.
        MovieCsv::saveCsvFile(name, table);
    } catch (const RuntimeError& e) {
        form_.reportSaveFailure(e.description());
    }
}

// Built fresh at each use, so it reflects the find bar's narrowing at that moment. The name is the
// file name without folder and last extension ("films.old.rkp" gives "films.old"), and it is empty
// for a collection never saved.
PrintJob ExchangeCommands::printJob() const {
    PrintJob job;
    job.grid = &form_.grid();
    job.rows = form_.shownMovies();
    job.collectionName = form_.currentFile().isEmpty()
                             ? QString()
                             : QFileInfo(form_.currentFile()).completeBaseName();
    job.date = QDate::currentDate();
    return job;
}

bool ExchangeCommands::paintWithProgress(QPagedPaintDevice& device, QPainter& painter,
                                         const PrintJob& job, QWidget* parent) {
    // The range is 0 to the row count, so the bar moves once per row painted.
    QProgressDialog progress(kPrintingLabel, kCancel, 0, static_cast<int>(job.rows.size()), parent);
    progress.setObjectName(QStringLiteral("printProgress"));
    progress.setWindowModality(Qt::WindowModal);
    // The dialog appears only if painting lasts longer than progressDelay milliseconds.
    progress.setMinimumDuration(progressDelay);
    // With autoReset off, reaching the last row does not reset the dialog before the last callback
    // reads wasCanceled.
    progress.setAutoReset(false);
    // Setting the first value starts the minimum-duration timer.
    progress.setValue(0);
    // The callback's second argument, the total, is not needed because the range is already set;
    // returning false asks paintCollection to stop.
    const PrintResult result = paintCollection(painter, device, job, [&](int done, int) {
        progress.setValue(done);
        return !progress.wasCanceled();
    });
    // Only a finished job counts; a stop through the callback or any other result gives false.
    return result == PrintResult::Done;
}

void ExchangeCommands::exportPdf() {
    // Tested on the shown rows, not the table, so a find that matches nothing gives no dialog
    // either.
    if (form_.shownMovies().empty()) {
        return;
    }
    QString name;
    if (form_.chooseSaveFile(kExportPdfTitle, QStringLiteral(".pdf"), kPdfFilter, name) !=
        Form1::SaveChoice::Chosen) {
        return;
    }
    const PrintJob job = printJob();
    try {
        // The callback gets the opened output device; the PDF is written straight into it.
        saveFile(name, [&](QIODevice& file) {
            QPdfWriter pdf(&file);
            setUpPage(pdf);
            pdf.setTitle(PrintLayout::title(job.collectionName));
            pdf.setCreator(QStringLiteral("Reelkeep"));
            QPainter painter;
            if (!painter.begin(&pdf)) {
                // Reported below as a save failure, like any other write error.
                throw RuntimeError(kErrDeviceIO);
            }
            const bool done = paintWithProgress(pdf, painter, job, &form_);
            // The painter is ended before a throw, so it is not still active on the writer when
            // the writer goes out of scope.
            painter.end();
            if (!done) {
                // Caught below without a message.
                throw JobCancelled();
            }
        });
    } catch (const JobCancelled&) {
        // Stopped by the user: nothing is written and nothing is said.
    } catch (const RuntimeError& e) {
        form_.reportSaveFailure(e.description());
    }
}

void ExchangeCommands::print() {
    if (form_.shownMovies().empty()) {
        return;
    }
    // One preview at a time: a second Print brings the open one forward.
    if (!preview_.isNull()) {
        preview_->raise();
        preview_->activateWindow();
        return;
    }
    // On the heap because the preview outlives this call; it is deleted when the dialog is
    // destroyed.
    auto* printer = new QPrinter(QPrinter::HighResolution);
    setUpPage(*printer);
    printer->setDocName(PrintLayout::title(printJob().collectionName));
    preview_ = new QPrintPreviewDialog(printer, &form_);
    preview_->setObjectName(QStringLiteral("printPreview"));
    // Closing deletes the dialog, which clears preview_ and fires destroyed, and that deletes the
    // printer.
    preview_->setAttribute(Qt::WA_DeleteOnClose);
    connect(preview_, &QObject::destroyed, this, [printer] { delete printer; });
    // QPrintPreviewDialog asks for painting each time it builds its pages and again when it
    // prints, so every request takes a new printJob.
    connect(preview_, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) {
        QPainter painter;
        if (!painter.begin(target)) {
            // A printer the painter cannot open is reported like a failed save.
            form_.reportSaveFailure(RuntimeError(kErrDeviceIO).description());
            return;
        }
        if (!paintWithProgress(*target, painter, printJob(), preview_)) {
            // A cancel from the progress dialog abandons the job on the printer.
            target->abort();
        }
        painter.end();
    });
    // open() shows the preview window-modally and returns at once.
    preview_->open();
}

void ExchangeCommands::importCsv() {
    if (!importPreview_.isNull()) {
        importPreview_->raise();
        importPreview_->activateWindow();
        return;
    }
    CommonDialog& dialog = form_.CommonDialog1;
    // With CancelError on, a cancel throws RuntimeError with kErrCancel, which is passed over
    // silently below.
    dialog.CancelError = true;
    dialog.DialogTitle = kImportTitle;
    dialog.Filter = kCsvFilter;
    MovieCsv::ImportPlan plan;
    try {
        dialog.ShowOpen();
        // Reached only when the dialog was not cancelled.
        plan = MovieCsv::readImportFile(dialog.FileName);
    } catch (const RuntimeError& e) {
        // A file that cannot be read is said so, whatever the reason: the user asked for it.
        if (e.number() != kErrCancel) {
            form_.desktop().message(e.description(), Desktop::Buttons::Ok, Desktop::Icon::None);
        }
        return;
    }
    // The model gets the plan and the current movie count.
    auto* model = new ImportPreviewModel(std::move(plan), form_.table().MovieCount);
    importPreview_ = new ImportPreview(model, dialog.FileName, &form_);
    importPreview_->setAttribute(Qt::WA_DeleteOnClose);
    connect(importPreview_, &QDialog::accepted, this,
            [this, preview = importPreview_.data()] { importConfirmed(preview->model()); });
    importPreview_->open();
}

// The movies that fit now are appended: the preview is window-modal, so the collection is
// as it was when the preview counted them.
void ExchangeCommands::importConfirmed(const ImportPreviewModel& preview) {
    // A plan with nothing to add leaves the collection and the undo history untouched.
    if (preview.adding() == 0) {
        return;
    }
    const QList<MovieCsv::ImportedMovie>& movies = preview.plan().movies;
    // The append is handed to runUndoable with the Import menu's caption as its step name.
    form_.runUndoable(kImportMenu,
                      [this, &movies] { MovieCsv::appendMovies(form_.table(), movies); });
}
