#pragma once

#include <QString>
#include <functional>

class MainWindowHost;
struct HtmlOptions;

// How a save of the collection ended, for the commands that run it on the way out.
enum class SaveOutcome { Written, Cancelled, Declined, Failed, NothingToSave };

// The collection's own files through the main window's dialogs and message boxes: Open,
// Save As and Save. A cancel, a file that is no collection or a failure leaves the
// collection, its file and its unsaved mark as they were, and every failure is shown.
namespace CollectionFiles {

inline const QString kFilter = QStringLiteral("Reelkeeps (*.kvr)|*.kvr|All Files (*.*)|*.*");

// Open's dialog, then the file read; the collection announces the new table. True once
// the collection is the file's.
bool open(MainWindowHost& host);
// Open without the dialog: the command line, a dropped file and Open Recent come here.
bool openFile(MainWindowHost& host, const QString& path);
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
