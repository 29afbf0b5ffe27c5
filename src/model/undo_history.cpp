/*
 * Records each edit of the movie table as an undo step and replays steps backwards or forwards. A
 * step holds the table's counts before and after, plus parts of three kinds: a SlotsChange keeps
 * the packed contents of the slots that differ, a ReorderChange keeps only the permutation, and a
 * RemovalChange keeps the removed rows and a function that repeats the removal. PackedRows stores
 * rows compactly: short texts are joined into one string with end offsets, while longer texts are
 * kept as whole QStrings. Next to the steps, one point per position notes the table's DataChanged
 * value and the save generation, so undo and redo can report whether the state they reach matches
 * the last save.
 */
#include "model/undo_history.h"

#include <algorithm>
#include <utility>

// Captures the values an undo must restore besides the slots. DataChanged is left out, because it
// is tracked per point and returned by undo and redo.
TableCounts TableCounts::of(const MovieTable& table) {
    return {table.MovieCount, table.FormatCount, table.SortPos, table.SortPick};
}

void TableCounts::applyTo(MovieTable& table) const {
    table.MovieCount = movieCount;
    table.FormatCount = formatCount;
    table.SortPos = sortPos;
    table.SortPick = sortPick;
}

// The texts go in the order name, region, rating, comment, genre; movie() reads them back as
// text(0) to text(4) in that same order, so the two must change together.
void PackedRows::append(const MovieTable& table, int slot) {
    appendRow(slot, table.MovieYear[slot], table.MovieFormat[slot],
              {&table.MovieName[slot], &table.MovieRegion[slot], &table.MovieRating[slot],
               &table.MovieComment[slot], &table.MovieGenre[slot]});
}

// Room is reserved before anything is appended: one slot per row, two numbers per row and kTexts
// ends per row. Only texts no longer than kLongestPacked add to text_, because longer ones are
// kept apart. An empty range (last below first) appends nothing.
void PackedRows::appendSlots(const MovieTable& table, int first, int last) {
    if (last < first) {
        return;
    }
    const auto rows = static_cast<std::size_t>(last - first + 1);
    qsizetype packed = 0;
    for (const std::vector<QString>* column :
         {&table.MovieName, &table.MovieRegion, &table.MovieRating, &table.MovieComment,
          &table.MovieGenre}) {
        for (int i = first; i <= last; ++i) {
            const qsizetype size = (*column)[static_cast<std::size_t>(i)].size();
            packed += size > kLongestPacked ? 0 : size;
        }
    }
    slots_.reserve(slots_.size() + rows);
    numbers_.reserve(numbers_.size() + 2 * rows);
    ends_.reserve(ends_.size() + kTexts * rows);
    text_.reserve(text_.size() + packed);
    for (int i = first; i <= last; ++i) {
        append(table, i);
    }
}

void PackedRows::appendMovie(int slot, const Movie& m) {
    appendRow(slot, m.year, m.format, {&m.name, &m.region, &m.rating, &m.comment, &m.genre});
}

// Each text adds one end offset. A long text leaves text_ as it is, so its range is empty, and it
// is later found in longTexts_ by its index in ends_. longTexts_ stays sorted by that index
// because ends_ only grows. Example: a first row with name "Up", rating "4" and the other texts
// empty gives ends 2, 2, 3, 3, 3.
void PackedRows::appendRow(int slot, qint16 year, qint16 format,
                           std::initializer_list<const QString*> texts) {
    slots_.push_back(static_cast<qint16>(slot));
    numbers_.push_back(year);
    numbers_.push_back(format);
    for (const QString* text : texts) {
        if (text->size() > kLongestPacked) {
            longTexts_.emplace_back(ends_.size(), *text);
        } else if (!text->isEmpty()) {
            text_ += *text;
        }
        ends_.push_back(static_cast<quint32>(text_.size()));
    }
}

// Text i of row k sits at index k * kTexts + i of ends_ and starts where the previous entry ended.
// An empty range is either an empty text or a long one; the binary search of longTexts_ tells them
// apart.
Movie PackedRows::movie(std::size_t k) const {
    auto text = [this, k](int i) {
        const std::size_t at = k * kTexts + static_cast<std::size_t>(i);
        const quint32 start = at == 0 ? 0 : ends_[at - 1];
        const qsizetype length = static_cast<qsizetype>(ends_[at] - start);
        if (length > 0) {
            return text_.mid(static_cast<qsizetype>(start), length);
        }
        const auto shared = std::lower_bound(longTexts_.begin(), longTexts_.end(), at,
                                             [](const std::pair<std::size_t, QString>& kept,
                                                std::size_t n) { return kept.first < n; });
        return shared != longTexts_.end() && shared->first == at ? shared->second : QString();
    };
    return {text(0), numbers_[2 * k], numbers_[2 * k + 1], text(1), text(2), text(3), text(4)};
}

// Writes every packed row back into its own slot, in the order the rows were appended.
void PackedRows::restore(MovieTable& table) const {
    for (std::size_t k = 0; k < slots_.size(); ++k) {
        table.setMovie(slots_[k], movie(k));
    }
}

// The rows are rebuilt rather than edited in place, because the exchange may change text lengths
// and with them every later offset. Only rows in slots 1 to inUse pass through the exchange; the
// others are copied unchanged.
void PackedRows::exchangeTexts(int inUse, const std::function<void(Movie&)>& exchange) {
    PackedRows exchanged;
    for (std::size_t k = 0; k < slots_.size(); ++k) {
        Movie m = movie(k);
        if (slots_[k] >= 1 && slots_[k] <= inUse) {
            exchange(m);
        }
        exchanged.appendMovie(slots_[k], m);
    }
    *this = std::move(exchanged);
}

// Estimates the memory held: the capacities of the buffers, plus each long text whose data no
// other QString shares.
std::size_t PackedRows::bytes() const {
    std::size_t total = sizeof(*this) + slots_.capacity() * sizeof(qint16) +
                        numbers_.capacity() * sizeof(qint16) + ends_.capacity() * sizeof(quint32) +
                        static_cast<std::size_t>(text_.capacity()) * sizeof(QChar) +
                        longTexts_.capacity() * sizeof(longTexts_.front());
    // A shared text costs nothing more while another holder keeps it too.
    for (const auto& [at, text] : longTexts_) {
        if (text.isDetached()) {
            total += static_cast<std::size_t>(text.capacity()) * sizeof(QChar);
        }
    }
    return total;
}

namespace {

// Year and format are compared first, so a row that differs there skips the string comparisons.
bool sameRow(const MovieTable& a, const MovieTable& b, int i) {
    return a.MovieYear[i] == b.MovieYear[i] && a.MovieFormat[i] == b.MovieFormat[i] &&
           a.MovieName[i] == b.MovieName[i] && a.MovieRegion[i] == b.MovieRegion[i] &&
           a.MovieRating[i] == b.MovieRating[i] && a.MovieComment[i] == b.MovieComment[i] &&
           a.MovieGenre[i] == b.MovieGenre[i];
}

// Slots written by the step, as they were before it and as it left them.
class SlotsChange : public UndoChange {
public:
    PackedRows before;
    PackedRows after;

    void undo(MovieTable& table) const override { before.restore(table); }
    void redo(MovieTable& table) const override { after.restore(table); }
    std::size_t bytes() const override { return before.bytes() + after.bytes(); }
    // Each side is exchanged with the movie count of its own state, so only the slots in use at
    // that moment are altered.
    void exchangeTexts(const TableCounts& countsBefore, const TableCounts& countsAfter,
                       const std::function<void(Movie&)>& exchange) override {
        before.exchangeTexts(countsBefore.movieCount, exchange);
        after.exchangeTexts(countsAfter.movieCount, exchange);
    }
};

// Runs `change` and gives the slots it wrote, compared against a copy of the table; the
// copy shares every text with the table, so it costs little.
std::unique_ptr<SlotsChange> compared(MovieTable& table, const std::function<void()>& change) {
    const MovieTable before = table;
    change();
    auto slots = std::make_unique<SlotsChange>();
    // Every slot from 0 to kCapacity is compared, not only those in use, so a change that writes
    // past MovieCount is recorded too.
    for (int i = 0; i < MovieTable::kSlots; ++i) {
        if (!sameRow(before, table, i)) {
            slots->before.append(before, i);
            slots->after.append(table, i);
        }
    }
    return slots;
}

class ReorderChange : public UndoChange {
public:
    // The order is kept as qint16, which holds any slot number up to kCapacity in half the memory
    // of int.
    explicit ReorderChange(const std::vector<int>& origin)
        : origin_(origin.begin(), origin.end()) {}

    // Undo applies the inverse order, back[origin[p]] = p. Example: origin {0, 3, 1, 2} gives back
    // {0, 2, 3, 1}; slot 1 then takes its movie from slot 2, where the redo had put it.
    void undo(MovieTable& table) const override {
        std::vector<int> back(origin_.size());
        for (std::size_t p = 1; p < origin_.size(); ++p) {
            back[static_cast<std::size_t>(origin_[p])] = static_cast<int>(p);
        }
        table.reorder(back);
    }
    void redo(MovieTable& table) const override {
        table.reorder(std::vector<int>(origin_.begin(), origin_.end()));
    }
    std::size_t bytes() const override {
        return sizeof(*this) + origin_.capacity() * sizeof(qint16);
    }

private:
    std::vector<qint16> origin_;
};

class RemovalChange : public UndoChange {
public:
    // Keeps the movie count before the removal and each removed row, in the order given. Undo
    // needs that order to be ascending and free of duplicates.
    RemovalChange(const MovieTable& table, const std::vector<int>& removed,
                  std::function<void(MovieTable&)> apply)
        : count_(table.MovieCount), apply_(std::move(apply)) {
        for (int slot : removed) {
            removed_.append(table, slot);
        }
    }

    // Every slot from the first removed one to the old last movie is written again, from
    // the top down: a kept movie comes back up from where the removal moved it, so no slot
    // is read after it was written.
    void undo(MovieTable& table) const override {
        if (removed_.size() == 0) {
            return;
        }
        // next indexes the highest removed row not yet put back. Since next + 1 removed slots lie
        // below i, the kept movie for slot i sits that many slots lower. Example: with count 5,
        // removed {2, 4} and a table left as m1 m3 m5, slot 5 takes slot 3, slot 4 gets m4, slot 3
        // takes slot 2, and slot 2 gets m2.
        std::ptrdiff_t next = static_cast<std::ptrdiff_t>(removed_.size()) - 1;
        for (int i = count_; i >= removed_.slot(0); --i) {
            if (next >= 0 && removed_.slot(static_cast<std::size_t>(next)) == i) {
                table.setMovie(i, removed_.movie(static_cast<std::size_t>(next)));
                --next;
                continue;
            }
            const int from = i - static_cast<int>(next + 1);
            if (from != i) {
                table.moveRow(from, i);
            }
        }
    }
    // Redo repeats the removal through the stored function; recordRemoval performs the first
    // removal this same way.
    void redo(MovieTable& table) const override { apply_(table); }
    std::size_t bytes() const override { return sizeof(*this) + removed_.bytes(); }
    // The movies taken out were in use; the ones that stay are exchanged in the table.
    void exchangeTexts(const TableCounts&, const TableCounts&,
                       const std::function<void(Movie&)>& exchange) override {
        // Passing kCapacity as the limit sends every removed row through the exchange.
        removed_.exchangeTexts(MovieTable::kCapacity, exchange);
    }

private:
    int count_;
    PackedRows removed_;
    std::function<void(MovieTable&)> apply_;
};

}  // namespace

// One undoable step: its name, the counts on either side, and the parts, which are undone in
// reverse order and redone in order. saved() may append a part after the first.
struct UndoHistory::Step {
    QString name;
    TableCounts before;
    TableCounts after;
    std::vector<std::unique_ptr<UndoChange>> parts;
};

// There is one point per position, from 0 to the number of steps, so points_ always holds one more
// entry than steps_.
UndoHistory::UndoHistory() : points_(1) {}
UndoHistory::~UndoHistory() = default;

// Compares the whole table before and after the change. A change that alters no slot, no count and
// not DataChanged leaves no step.
void UndoHistory::record(MovieTable& table, const QString& name,
                         const std::function<void()>& change) {
    const qint16 changed = table.DataChanged;
    const TableCounts before = TableCounts::of(table);
    std::unique_ptr<SlotsChange> slots = compared(table, change);
    if (slots->after.size() == 0 && before == TableCounts::of(table) &&
        changed == table.DataChanged) {
        return;
    }
    push(table, name, changed, before, std::move(slots));
}

// Only slots first to last are saved before and after, which avoids comparing the whole table.
// Anything the change writes outside that range is not undone, and a step is pushed even when
// nothing changed.
void UndoHistory::recordSlots(MovieTable& table, const QString& name, int first, int last,
                              const std::function<void()>& change) {
    const qint16 changed = table.DataChanged;
    const TableCounts before = TableCounts::of(table);
    auto slots = std::make_unique<SlotsChange>();
    slots->before.appendSlots(table, first, last);
    change();
    slots->after.appendSlots(table, first, last);
    push(table, name, changed, before, std::move(slots));
}

// The callback performs the reordering itself and returns its order, which is all the step keeps;
// push reads the counts after.
void UndoHistory::recordReorder(MovieTable& table, const QString& name,
                                const std::function<std::vector<int>()>& reorder) {
    const qint16 changed = table.DataChanged;
    const TableCounts before = TableCounts::of(table);
    auto order = std::make_unique<ReorderChange>(reorder());
    push(table, name, changed, before, std::move(order));
}

// Redo runs the removal only after the constructor has packed the rows it takes out, so the step
// holds them as they were.
void UndoHistory::recordRemoval(MovieTable& table, const QString& name,
                                const std::vector<int>& removed,
                                std::function<void(MovieTable&)> apply) {
    const qint16 changed = table.DataChanged;
    const TableCounts before = TableCounts::of(table);
    auto removal = std::make_unique<RemovalChange>(table, removed, std::move(apply));
    removal->redo(table);
    push(table, name, changed, before, std::move(removal));
}

// Any redoable steps are dropped first. The current point gets the DataChanged value from before
// the change and the new point gets the value after it, both tagged with the current generation.
void UndoHistory::push(MovieTable& table, const QString& name, qint16 changedBefore,
                       const TableCounts& before, std::unique_ptr<UndoChange> change) {
    dropAhead();
    points_[static_cast<std::size_t>(position_)] = {changedBefore, generation_};
    auto step = std::make_unique<Step>();
    step->name = name;
    step->before = before;
    step->after = TableCounts::of(table);
    step->parts.push_back(std::move(change));
    steps_.push_back(std::move(step));
    points_.push_back({table.DataChanged, generation_});
    ++position_;
    // Past kMaxSteps the oldest step and its point are removed, which shifts every position down
    // by one.
    if (size() > kMaxSteps) {
        steps_.erase(steps_.begin());
        points_.erase(points_.begin());
        --position_;
        // A saved point that falls off the start is gone: every point kept counts as changed.
        if (savedPoint_ >= 0) {
            --savedPoint_;
        }
    }
}

// Cuts off the redoable steps and their points. A saved point among them can no longer be reached,
// so it becomes -1, meaning none.
void UndoHistory::dropAhead() {
    steps_.resize(static_cast<std::size_t>(position_));
    points_.resize(static_cast<std::size_t>(position_) + 1);
    if (savedPoint_ > position_) {
        savedPoint_ = -1;
    }
}

// The saved point reports 0, an unchanged table. Example: after a save at point 2 and one undo,
// point 1 reports 1, because its value was noted in an earlier generation.
qint16 UndoHistory::changedAt(int point) const {
    if (point == savedPoint_) {
        return 0;
    }
    const Point& p = points_[static_cast<std::size_t>(point)];
    // A value noted before the last save compared the table with an older file.
    return p.generation == generation_ ? p.changed : qint16(1);
}

QString UndoHistory::undoName() const {
    return canUndo() ? steps_[static_cast<std::size_t>(position_ - 1)]->name : QString();
}

QString UndoHistory::redoName() const {
    return canRedo() ? steps_[static_cast<std::size_t>(position_)]->name : QString();
}

// Undoes the parts in reverse, so a part appended by saved() is undone before the step's own
// parts, then restores the counts. Returns the DataChanged value for the point reached, without
// writing it into the table; with nothing to undo, the table's own value is returned.
qint16 UndoHistory::undo(MovieTable& table) {
    if (!canUndo()) {
        return table.DataChanged;
    }
    const Step& step = *steps_[static_cast<std::size_t>(position_ - 1)];
    for (auto part = step.parts.rbegin(); part != step.parts.rend(); ++part) {
        (*part)->undo(table);
    }
    step.before.applyTo(table);
    --position_;
    return changedAt(position_);
}

// Redoes the parts in the order they were added, then applies the counts after.
qint16 UndoHistory::redo(MovieTable& table) {
    if (!canRedo()) {
        return table.DataChanged;
    }
    const Step& step = *steps_[static_cast<std::size_t>(position_)];
    for (const auto& part : step.parts) {
        part->redo(table);
    }
    step.after.applyTo(table);
    ++position_;
    return changedAt(position_);
}

// With an exchange given, runs it over movies 1 to MovieCount (clamped to 0 to kCapacity) and
// records the altered slots as a further part of the step that undo would take next, so undoing
// that step also brings back the texts from before the exchange. At position 0 that record is
// dropped. The stored rows of every redoable step are exchanged as well.
void UndoHistory::saved(MovieTable& table, const std::function<void(Movie&)>& exchange) {
    if (exchange) {
        std::unique_ptr<SlotsChange> slots = compared(table, [&table, &exchange] {
            const int count = std::clamp<int>(table.MovieCount, 0, MovieTable::kCapacity);
            for (int i = 1; i <= count; ++i) {
                Movie m = table.movie(i);
                const Movie old = m;
                exchange(m);
                // Only a movie that the exchange altered is written back.
                if (!(m == old)) {
                    table.setMovie(i, std::move(m));
                }
            }
        });
        if (slots->after.size() > 0) {
            if (position_ > 0) {
                steps_[static_cast<std::size_t>(position_ - 1)]->parts.push_back(std::move(slots));
            }
            for (std::size_t k = static_cast<std::size_t>(position_); k < steps_.size(); ++k) {
                Step& step = *steps_[k];
                for (const auto& part : step.parts) {
                    part->exchangeTexts(step.before, step.after, exchange);
                }
            }
        }
    }
    // A new generation makes every other point's noted value stale, so changedAt reports those
    // points as changed; the current point becomes the saved one.
    ++generation_;
    savedPoint_ = position_;
    points_[static_cast<std::size_t>(position_)] = {0, generation_};
}

// Sums each step's size, the capacity of its name and the estimates of its parts, then adds the
// points.
std::size_t UndoHistory::bytes() const {
    std::size_t total = 0;
    for (const auto& step : steps_) {
        total += sizeof(Step) + static_cast<std::size_t>(step->name.capacity()) * sizeof(QChar);
        for (const auto& part : step->parts) {
            total += part->bytes();
        }
    }
    return total + points_.capacity() * sizeof(Point);
}
