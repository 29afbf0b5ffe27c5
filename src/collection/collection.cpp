/*
 * Runs every change to the open collection through UndoHistory, so each change is one undoable
 * step, and announces each one with changed, plus reset when another collection takes the place of
 * the open one. edit and remove set the unsaved mark only for steps that count as changes; sort
 * and open record through their own history calls. write clears the mark only once the file is
 * stored, and undo and redo take it back from the history. The current file is kept through
 * setCurrentFile, which signals only on a real change.
 */
#include "collection/collection.h"

#include "database/database_reader.h"
#include "database/database_writer.h"
#include "database/open_collection.h"
#include "database/recovery_copy.h"
#include "exchange/movie_csv.h"
#include "exchange/movie_import.h"
#include "model/collection_commands.h"

#include <algorithm>

Collection::Collection(QObject* parent) : QObject(parent) {}

Collection::~Collection() = default;

bool Collection::edit(const QString& step, const std::function<bool(MovieTable&)>& change) {
    bool result = false;
    // result is captured by reference so the caller gets change's verdict; the mark is set only
    // when change gives true, yet changed is emitted either way.
    history_.record(table_, step, [this, &change, &result] {
        result = change(table_);
        if (result) {
            table_.DataChanged = 1;
        }
    });
    Q_EMIT changed(step);
    return result;
}

void Collection::remove(const QString& step, const std::vector<int>& removed,
                        std::function<void(MovieTable&)> apply, bool unsaved) {
    if (unsaved) {
        // The removal is wrapped so that the unsaved mark is set after it; Remove and New pass
        // false and leave the mark alone.
        apply = [takeOut = std::move(apply)](MovieTable& table) {
            takeOut(table);
            table.DataChanged = 1;
        };
    }
    history_.recordRemoval(table_, step, removed, std::move(apply));
    Q_EMIT changed(step);
}

void Collection::removeFormat(qint16 code) {
    remove(
        removeStepName(code), moviesOfFormat(table_, code),
        [code](MovieTable& table) { removeAllOfFormat(table, code); }, false);
}

void Collection::clear() {
    // Recorded as a removal of every movie, so undo brings them back; the file name is dropped
    // after the step, and reset follows changed.
    remove(kNewStep, movieNumbers(table_.MovieCount), newCollection, false);
    setCurrentFile(QString());
    Q_EMIT reset();
}

void Collection::sort(SortKey key, const QString& step) {
    history_.recordReorder(table_, step, [this, key] { return sortMovies(table_, key); });
    Q_EMIT changed(step);
}

bool Collection::importPlan(const MovieImport::Plan& plan, const MovieImport::Decision& decision) {
    return edit(kImportStep,
                [&](MovieTable& table) { return MovieImport::apply(table, plan, decision); });
}

void Collection::restore(const RecoveryCopy& copy) {
    // The change always gives true, so a restored copy counts as unsaved even if it matches the
    // table.
    edit(kRestoreStep, [&copy](MovieTable& table) {
        restoreRecovery(table, copy);
        return true;
    });
    // Unsaved still, and of the file it came from: Save writes it there (and makes it
    // again if it is gone).
    setCurrentFile(copy.file);
    Q_EMIT reset();
}

bool Collection::open(const QString& path) {
    OpenedCollection opened = readDatabaseFile(path);
    if (!opened.valid) {
        return false;
    }
    // The highest slot the step touches: with 40 movies open and 25 in the file, slots 1 to 40 are
    // recorded, so undo refills the 15 emptied slots; a file over kCapacity counts as kCapacity.
    const int last = std::max<int>(
        table_.MovieCount,
        static_cast<int>(std::min<std::size_t>(opened.movies.size(), MovieTable::kCapacity)));
    history_.recordSlots(table_, kOpenStep, 1, last,
                         [this, &opened] { replaceTable(table_, std::move(opened)); });
    setCurrentFile(path);
    Q_EMIT changed(kOpenStep);
    Q_EMIT reset();
    return true;
}

bool Collection::write(const QString& path, const std::function<bool()>& keepLossy) {
    if (!saveDatabaseFile(path, table_, keepLossy)) {
        return false;
    }
    // Reached only after a successful save; a declined keepLossy or a throw leaves the mark and
    // the current file as they were.
    table_.DataChanged = 0;
    history_.saved(table_, [](Movie& movie) { applySavedExchanges(movie); });
    setCurrentFile(path);
    Q_EMIT written(path);
    return true;
}

void Collection::undo() {
    if (!history_.canUndo()) {
        return;
    }
    // The name is read before the history moves, and the file is forgotten first, so
    // currentFileChanged comes before changed.
    const QString step = history_.undoName();
    forgetFileAcross(step);
    // The history, not this class, decides whether the table holds unsaved changes after the undo.
    table_.DataChanged = history_.undo(table_);
    Q_EMIT changed(step);
}

void Collection::redo() {
    if (!history_.canRedo()) {
        return;
    }
    const QString step = history_.redoName();
    forgetFileAcross(step);
    table_.DataChanged = history_.redo(table_);
    Q_EMIT changed(step);
}

void Collection::forgetFileAcross(const QString& step) {
    if (step == kOpenStep || step == kNewStep || step == kRestoreStep) {
        setCurrentFile(QString());
    }
}

void Collection::setCurrentFile(const QString& path) {
    // A repeated path sends no currentFileChanged.
    if (currentFile_ == path) {
        return;
    }
    currentFile_ = path;
    Q_EMIT currentFileChanged(path);
}
