#pragma once

#include "model/movie_table.h"

#include <QString>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

// The counts that travel with every step: what a listing shows beside the slots.
struct TableCounts {
    qint16 movieCount = 0;
    std::array<qint16, 11> formatCount{};
    qint16 sortPos = 0;
    qint16 sortPick = 0;

    static TableCounts of(const MovieTable& table);
    void applyTo(MovieTable& table) const;
    bool operator==(const TableCounts&) const = default;
};

// Rows of the table kept apart from it, compactly: every text of every row in one string,
// so a kept row costs its characters and a few numbers rather than five string headers.
// A long text is kept as it stands instead, shared with the table and with every other step
// that keeps it: a text of megabytes in a row that a hundred steps keep is kept once.
class PackedRows {
public:
    void append(const MovieTable& table, int slot);
    // Slots first to last, as append() would keep them one by one, with room made once.
    void appendSlots(const MovieTable& table, int first, int last);
    void appendMovie(int slot, const Movie& movie);
    // Every kept row of a slot from 1 to `inUse` passes through `exchange`.
    void exchangeTexts(int inUse, const std::function<void(Movie&)>& exchange);
    // Writes every kept row back into the slot it came from.
    void restore(MovieTable& table) const;
    Movie movie(std::size_t k) const;
    int slot(std::size_t k) const { return slots_[k]; }
    std::size_t size() const { return slots_.size(); }
    std::size_t bytes() const;

private:
    void appendRow(int slot, qint16 year, qint16 format,
                   std::initializer_list<const QString*> texts);

    static constexpr int kTexts = 5;
    // Longer texts are shared, not packed.
    static constexpr qsizetype kLongestPacked = 1024;
    std::vector<qint16> slots_;
    std::vector<qint16> numbers_;  // year and format of each row
    std::vector<quint32> ends_;    // where each text of each row ends in text_
    QString text_;
    // The shared texts, by their number among the texts of the rows (row * kTexts + text),
    // ascending; each takes no room in text_.
    std::vector<std::pair<std::size_t, QString>> longTexts_;
};

// One part of a step, undone and redone against the table exactly as the step left it.
class UndoChange {
public:
    virtual ~UndoChange() = default;
    virtual void undo(MovieTable& table) const = 0;
    virtual void redo(MovieTable& table) const = 0;
    virtual std::size_t bytes() const = 0;
    // The texts this part writes into movies in use (1 to the movie count on that side of
    // the step) pass through `exchange`, as a save would have changed them.
    virtual void exchangeTexts(const TableCounts& before, const TableCounts& after,
                               const std::function<void(Movie&)>& exchange) {
        Q_UNUSED(before);
        Q_UNUSED(after);
        Q_UNUSED(exchange);
    }
};

// The history of the changes to the table: at most kMaxSteps steps, each storing what it
// altered rather than a copy of the table, and the value DataChanged has at each point.
//
// Points are numbered 0 (before the oldest step kept) to size(); position() is the point
// the table stands at. A new step drops the steps that were undone.
class UndoHistory {
public:
    static constexpr int kMaxSteps = 100;

    UndoHistory();
    ~UndoHistory();

    // Runs `change` as one step, stored as the slots that differ afterwards (slot 0 and the
    // unused slots included) and the counts. A change that alters nothing, DataChanged
    // included, is no step.
    void record(MovieTable& table, const QString& name, const std::function<void()>& change);
    // Runs `change` as one step that writes no slot outside first to last; those are
    // stored before and after, the others are not compared.
    void recordSlots(MovieTable& table, const QString& name, int first, int last,
                     const std::function<void()>& change);
    // Runs `reorder`, which moves movies 1 to MovieCount so that slot p holds the movie that
    // stood in slot origin[p], and returns origin; the step stores that order alone.
    void recordReorder(MovieTable& table, const QString& name,
                       const std::function<std::vector<int>()>& reorder);
    // Runs `apply`, which takes the movies at `removed` (ascending) out of movies 1 to
    // MovieCount and moves the others down in their order, whatever it leaves in the slots
    // that fall out of use; the step stores the movies taken out, and a redo runs `apply`
    // again.
    void recordRemoval(MovieTable& table, const QString& name, const std::vector<int>& removed,
                       std::function<void(MovieTable&)> apply);

    bool canUndo() const { return position_ > 0; }
    bool canRedo() const { return position_ < size(); }
    QString undoName() const;
    QString redoName() const;
    // The table and its counts as they were before the last step, or after the next one;
    // gives the value DataChanged has there, for the collection to set (with nothing to
    // undo or redo, the value it has now).
    qint16 undo(MovieTable& table);
    qint16 redo(MovieTable& table);

    // The table as it stands has been written to a file. `exchange` gives what the write
    // does to a movie in use (texts as the file holds them): it is applied to the table,
    // and what it altered joins the last step, so undo and redo still meet exactly the
    // tables they left. The steps ahead are kept, their texts exchanged alike, so a redo
    // lands where it would have landed had the save come after it. From now on this point
    // alone counts as unchanged.
    void saved(MovieTable& table, const std::function<void(Movie&)>& exchange = {});

    int size() const { return static_cast<int>(steps_.size()); }
    int position() const { return position_; }
    // The memory the history holds beyond the table, roughly.
    std::size_t bytes() const;

private:
    struct Step;
    struct Point {
        qint16 changed = 0;
        int generation = 0;
    };

    void push(MovieTable& table, const QString& name, qint16 changedBefore,
              const TableCounts& before, std::unique_ptr<UndoChange> change);
    void dropAhead();
    qint16 changedAt(int point) const;

    std::vector<std::unique_ptr<Step>> steps_;
    std::vector<Point> points_;
    int position_ = 0;
    int generation_ = 0;
    int savedPoint_ = -1;
};
