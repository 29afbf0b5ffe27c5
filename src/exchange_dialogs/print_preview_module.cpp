// The module reelkeep-print: the one place that links Qt's printing library.
#include "exchange_dialogs/print_preview.h"

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

// The printer is made on the heap and deleted only when the preview is destroyed, so it lives
// exactly as long as the dialog that paints on it and outlives this call.
extern "C" Q_DECL_EXPORT QDialog* reelkeepMakePrintPreview(const PrintPreviewRequest& request) {
    auto* printer = new QPrinter(QPrinter::HighResolution);
    request.setUpPage(*printer);
    printer->setDocName(request.docName);
    auto* preview = new QPrintPreviewDialog(printer, request.parent);
    QObject::connect(preview, &QObject::destroyed, [printer] { delete printer; });
    // `paint` and `failed` are copied into the handler because the request is only borrowed for
    // this call; with `preview` as context the connection ends with the dialog.
    QObject::connect(preview, &QPrintPreviewDialog::paintRequested, preview,
                     [preview, paint = request.paint, failed = request.failed](QPrinter* target) {
                         QPainter painter;
                         if (!painter.begin(target)) {
                             failed();
                             return;
                         }
                         // A false from `paint` aborts the printer's job before the painter is
                         // ended.
                         if (!paint(*target, painter, preview)) {
                             target->abort();
                         }
                         painter.end();
                     });
    return preview;
}
