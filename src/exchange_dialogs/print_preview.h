#pragma once

#include <QString>
#include <functional>

class QDialog;
class QPagedPaintDevice;
class QPainter;
class QWidget;

// The print preview lives in a module of its own, reelkeep-print, loaded on the first
// File > Print...: Qt's printing library, which it needs, would otherwise be loaded at every
// start of the program, a millisecond of each, for a command most sessions never use.

struct PrintPreviewRequest {
    QWidget* parent = nullptr;
    QString docName;
    // Sets up the printer's page, once.
    std::function<void(QPagedPaintDevice&)> setUpPage;
    // Paints every page with `painter`, active on the printer; `dialog` is the preview. False
    // when the user stopped the job.
    std::function<bool(QPagedPaintDevice&, QPainter&, QWidget* dialog)> paint;
    // The printer could not be painted on.
    std::function<void()> failed;
};

// The module's one function, by this name: the preview of Qt's printing library, owning its
// printer, which asks `paint` for the pages whenever it shows them.
using MakePrintPreview = QDialog* (*)(const PrintPreviewRequest&);
inline constexpr char kMakePrintPreview[] = "reelkeepMakePrintPreview";

// The module's function, loaded once; nothing, with `error` saying why, when the module
// cannot be loaded.
MakePrintPreview printPreviewMaker(QString& error);
