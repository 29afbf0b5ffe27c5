#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

class GridData;
class QPagedPaintDevice;
class QPainter;
class QDialog;

// Paints the collection as the grid shows it onto pages: a printer's or a PDF file's.
struct PrintJob {
    const GridData* grid = nullptr;
    // The grid rows to print, in order: the movies the grid shows.
    std::vector<int> rows;
    QString collectionName;
    QDate date;
};

enum class PrintResult { Done, Cancelled };

// Paints every page of the job with `painter`, which is active on `device`; the caller ends
// it. Calls `progress(linesDone, lineCount)` every few lines and after each page; a false
// answer stops the job there. Ink is black on white whatever the desktop's palette: this is paper.
PrintResult paintCollection(QPainter& painter, QPagedPaintDevice& device, const PrintJob& job,
                            const std::function<bool(int, int)>& progress);

// How many pages the job takes on the device.
int pageCount(QPagedPaintDevice& device, const PrintJob& job);

// Names the print preview's controls that come without a name for a screen reader: the page
// number, the zoom box and its text field, the toolbar's button for more tools, the view of
// the pages and its scroll bars.
void namePreviewControls(QDialog& preview);
