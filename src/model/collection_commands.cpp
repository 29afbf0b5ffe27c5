#include "model/collection_commands.h"

#include "model/medium.h"
#include "model/movie_table.h"

#include <numeric>

#include <vector>

void newCollection(MovieTable& table) {
    for (int i = 1; i <= table.MovieCount; ++i) {
        table.clearSlot(i);
    }
    table.clearFormatCounts();
    table.MovieCount = 0;
}

// The program compacts by copying every later row one slot down for each removed row, and
// never clears the top slot that falls out of use. Each such slot therefore keeps the last
// row of the table as it stood before that removal, and the last row stays last until it
// is removed itself, if at all. So every slot above the new count ends up a copy of the
// original last row as marking left it. One pass gives the same table.
void removeAllOfFormat(MovieTable& table, qint16 removeFormat) {
    const int count = table.MovieCount;
    std::vector<bool> removed(static_cast<std::size_t>(count) + 1, false);
    for (int i = 1; i <= count; ++i) {
        if (table.MovieFormat[i] != removeFormat) {
            continue;
        }
        if (removeFormat >= 0 && removeFormat < static_cast<int>(table.FormatCount.size())) {
            --table.FormatCount[static_cast<std::size_t>(removeFormat)];
        }
        removed[static_cast<std::size_t>(i)] = true;
        // The cleared row with the removal code: only ever seen again as a leftover slot.
        table.clearSlot(i);
        table.MovieFormat[i] = MovieTable::kRemovalMark;
    }

    int kept = 0;
    for (int i = 1; i <= count; ++i) {
        if (removed[static_cast<std::size_t>(i)]) {
            continue;
        }
        ++kept;
        if (kept != i) {
            table.copyRow(i, kept);
        }
    }
    for (int slot = kept + 1; slot < count; ++slot) {
        table.copyRow(count, slot);
    }
    table.MovieCount = static_cast<qint16>(kept);
}

std::vector<int> movieNumbers(int count) {
    std::vector<int> numbers(static_cast<std::size_t>(std::max(count, 0)));
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

std::vector<int> moviesOfFormat(const MovieTable& table, qint16 code) {
    std::vector<int> numbers;
    for (int i = 1; i <= table.MovieCount; ++i) {
        if (table.MovieFormat[i] == code) {
            numbers.push_back(i);
        }
    }
    return numbers;
}

QString removeStepName(qint16 code) {
    return QString::fromLatin1(mediumOf(code).removeCaption)
        .replace(QLatin1String("Remove all "), QLatin1String("Remove "));
}
