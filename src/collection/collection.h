#pragma once

#include "model/movie_table.h"
#include "model/sorting.h"
#include "model/undo_history.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

struct RecoveryCopy;
namespace MovieCsv {
struct ImportedMovie;
}
namespace MovieImport {
struct Plan;
struct Decision;
}  // namespace MovieImport

// The open collection: the movie table, the history of its changes, the file it was last
// opened from or written to, and whether it holds changes no file has (`DataChanged`, set
// here and nowhere else). Every command that changes the table is one step of the history,
// and every change is announced, so the windows and the recovery copy follow it.
//
// Add, Modify, Delete, Import and Restore count as unsaved changes; sorting, Remove, New
// and Open leave `DataChanged` as it was; a written file sets it to 0.
class Collection : public QObject {
    Q_OBJECT
public:
    static inline const QString kOpenStep = QStringLiteral("Open");
    static inline const QString kNewStep = QStringLiteral("New");
    static inline const QString kImportStep = QStringLiteral("Import");
    static inline const QString kRestoreStep = QStringLiteral("Restore");

    explicit Collection(QObject* parent = nullptr);
    ~Collection() override;

    // The table, for reading and for its layout widths; its movies change through the
    // operations below.
    MovieTable& table() { return table_; }
    const MovieTable& table() const { return table_; }
    const UndoHistory& history() const { return history_; }
    bool unsaved() const { return table_.DataChanged == 1; }
    int movieCount() const { return table_.MovieCount; }
    // The .kvr file last opened, written or restored; empty at start, after New and once an
    // undo or redo passes an Open, a New or a Restore, so a save never writes one
    // collection over another's file.
    const QString& currentFile() const { return currentFile_; }

    // Runs `change` as one step named `step`: a change that alters nothing is no step. When
    // `change` gives true the collection holds unsaved changes. Gives what `change` gave.
    bool edit(const QString& step, const std::function<bool(MovieTable&)>& change);
    // Runs `apply`, which takes the movies at `removed` (ascending) out of the table and
    // moves the later ones down, as one step; `unsaved` for a removal that counts as a
    // change (Delete), not for Remove and New.
    void remove(const QString& step, const std::vector<int>& removed,
                std::function<void(MovieTable&)> apply, bool unsaved);
    // Remove: every movie of one medium, as the step "Remove DVDs" and so on.
    void removeFormat(qint16 code);
    // New: an empty collection of no file.
    void clear();
    void sort(SortKey key, const QString& step);
    // An import as the preview decided it (an update's changes and removals included), as
    // the step "Import". False when it changes nothing.
    bool importPlan(const MovieImport::Plan& plan, const MovieImport::Decision& decision);
    // The copy becomes the collection, as the step "Restore", of the copy's file (none for
    // a copy of a collection never saved); it holds unsaved changes.
    void restore(const RecoveryCopy& copy);

    // Open: reads the file whole and puts it in place of the collection as one step. False
    // for a file that is not a collection; a failure to read throws RuntimeError. Either
    // way the collection stays as it was.
    bool open(const QString& path);
    // Writes the collection to `path` the safe way; `keepLossy` is asked when some text
    // cannot be stored (false keeps the old file). True once written: the texts become what
    // the file holds, the collection is saved and `path` is its file. A failure throws
    // RuntimeError and leaves file and collection as they were.
    bool write(const QString& path, const std::function<bool()>& keepLossy = {});

    void undo();
    void redo();

Q_SIGNALS:
    // After every step, undo and redo: the table is what `step` made of it.
    void changed(const QString& step);
    // Another collection took the place of the open one (Open, New, Restore); always sent
    // after the `changed` of that step.
    void reset();
    // The collection was written to `path` and holds no unsaved changes.
    void written(const QString& path);
    void currentFileChanged(const QString& path);

private:
    void setCurrentFile(const QString& path);
    // Past a step that put another collection in place, the file is no longer this one's.
    void forgetFileAcross(const QString& step);

    MovieTable table_;
    UndoHistory history_;
    QString currentFile_;
};
