#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class MainWindowHost;
struct HtmlOptions;

// How a save of the collection ended, for the commands that run it on the way out.
enum class SaveOutcome { Written, Cancelled, Declined, Failed, NothingToSave };

// The collection's own files through the main window's dialogs and message boxes: Open,
// Save As and Save. A cancel, a file that is no collection or a failure leaves the
// collection, its file and its unsaved mark as they were, and every failure is shown.
namespace CollectionFiles {

inline constexpr const char* kFilter =
    QT_TRANSLATE_NOOP("CollectionFiles", "Reelkeeps (*.kvr)|*.kvr|All Files (*.*)|*.*");

// Open's dialog, then the file read; the collection announces the new table. True once
// the collection is the file's.
bool open(MainWindowHost& host);
// How a file that could not be opened is told: as Open tells it, or named, for a file from
// outside the program (the command line, another copy) that the user did not pick here.
enum class Naming { AsOpen, Named };

// The one form of every failure of a named file: Cannot open "PATH": REASON.
QString namedFailure(const QString& path, const QString& reason);

// Open without the dialog: the command line, a dropped file and Open Recent come here.
bool openFile(MainWindowHost& host, const QString& path, Naming naming = Naming::AsOpen);

// A file from outside the program, looked at before anything reads it: a missing file, a
// folder, and anything but a regular file (a FIFO would hold the read forever, a device
// never end it) are told by name. True when the file may be read.
bool checkOutsideFile(MainWindowHost& host, const QString& path);

// Save As: the dialog and its replace question, then the write, with the question about
// characters a .kvr file cannot hold. An empty collection is not written.
SaveOutcome saveAs(MainWindowHost& host);
// Save: the current file written as Save As would write it, with no dialog and no
// question about replacing it; with no current file, Save As.
SaveOutcome save(MainWindowHost& host);
// Save as HTML: the dialog and its replace question, then the page written with the
// options `options` gives at that moment, after the questions. An empty collection asks
// nothing.
SaveOutcome saveAsHtml(MainWindowHost& host, const std::function<HtmlOptions()>& options);

}  // namespace CollectionFiles
