#include "model/sorting.h"

#include "model/movie_table.h"

#include <algorithm>
#include <utility>
#include <vector>

// Why this gives the selection sort's exact order.
//
// At SortPos p the first pass picks, among rows p to n, the row whose key comes first,
// the earliest such row among equal keys: the least (key rank, position) over positions p
// to n. A minimum tree over the positions holds exactly that least pair at its root, when
// each leaf holds the rank of the row now at its position and positions before p hold
// nothing. After the exchange the row picked sits at p, which leaves the tree; the row
// that was at p sits at SortPick, whose leaf takes its rank. So each step exchanges the
// same two rows as the scan, in the same sequence.
//
// The second pass at p picks, among the rows p to n with the key of row p, the earliest
// row of least name. After the first pass the table is in key order and the second pass
// only exchanges rows of equal key, so those rows are positions p to the end of p's key
// group, and every later row has a greater key. Ranking the rows by (key, name) makes the
// least (rank, position) over positions p to n that same row: within the group the rank
// follows the name, equal only for equal names, and every later row ranks higher. The
// second pass is then the first pass's simulation with these ranks.
//
// Both passes run on an array of slot numbers; the table's columns are moved once, at the
// end, into the order the exchanges left.

namespace {

// Tree values pack (rank, position) into one integer, so that the least value is the
// least pair: positions and ranks both stay below 2^14.
constexpr int kPositionBits = 14;
constexpr quint32 kPositionMask = (1U << kPositionBits) - 1;
constexpr quint32 kEmpty = 0xFFFFFFFFU;
static_assert(MovieTable::kCapacity < (1 << kPositionBits));

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// Rank of each row's key among the distinct keys in the sort's order, so that equal keys
// have equal ranks. Index 0 is unused.
template <typename Before>
std::vector<int> rankKeys(const std::vector<QString>& column, int n, Before before) {
    struct Entry {
        const QString* key;
        int row;
    };
    std::vector<Entry> rows;
    rows.reserve(at(n));
    for (int i = 1; i <= n; ++i) {
        rows.push_back({&column[at(i)], i});
    }
    std::sort(rows.begin(), rows.end(),
              [&](const Entry& a, const Entry& b) { return before(*a.key, *b.key); });
    std::vector<int> rank(at(n) + 1, 0);
    int r = 0;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (*rows[i - 1].key != *rows[i].key) {
            ++r;
        }
        rank[at(rows[i].row)] = r;
    }
    return rank;
}

template <typename Before>
std::vector<int> rankKeys(const std::vector<qint16>& column, int n, Before before) {
    std::vector<bool> present(65536, false);
    for (int i = 1; i <= n; ++i) {
        present[static_cast<quint16>(column[at(i)])] = true;
    }
    std::vector<qint16> distinct;
    for (int v = -32768; v <= 32767; ++v) {
        if (present[static_cast<quint16>(v)]) {
            distinct.push_back(static_cast<qint16>(v));
        }
    }
    std::sort(distinct.begin(), distinct.end(), before);
    std::vector<int> rankOf(65536, 0);
    for (std::size_t r = 0; r < distinct.size(); ++r) {
        rankOf[static_cast<quint16>(distinct[r])] = static_cast<int>(r);
    }
    std::vector<int> rank(at(n) + 1, 0);
    for (int i = 1; i <= n; ++i) {
        rank[at(i)] = rankOf[static_cast<quint16>(column[at(i)])];
    }
    return rank;
}

std::vector<int> keyRanks(const MovieTable& t, SortKey k) {
    const int n = t.MovieCount;
    auto less = [](const auto& a, const auto& b) { return a < b; };
    auto greater = [](const auto& a, const auto& b) { return b < a; };
    switch (k) {
        case SortKey::Name:
            return rankKeys(t.MovieName, n, less);
        case SortKey::Format:
            return rankKeys(t.MovieFormat, n, less);
        case SortKey::Year:
            return rankKeys(t.MovieYear, n, greater);
        case SortKey::Region:
            return rankKeys(t.MovieRegion, n, less);
        case SortKey::Rating:
            return rankKeys(t.MovieRating, n, greater);
        case SortKey::Genre:
            return rankKeys(t.MovieGenre, n, less);
    }
    return {};
}

// Rank of each row by (key rank, name): equal only for equal keys and equal names.
std::vector<int> pairRanks(const MovieTable& t, const std::vector<int>& keyRank) {
    const int n = t.MovieCount;
    struct Entry {
        int key;
        int row;
        const QString* name;
    };
    std::vector<Entry> rows;
    rows.reserve(at(n));
    for (int i = 1; i <= n; ++i) {
        rows.push_back({keyRank[at(i)], i, &t.MovieName[at(i)]});
    }
    std::sort(rows.begin(), rows.end(), [](const Entry& a, const Entry& b) {
        return a.key != b.key ? a.key < b.key : *a.name < *b.name;
    });
    std::vector<int> rank(at(n) + 1, 0);
    int r = 0;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i - 1].key != rows[i].key || *rows[i - 1].name != *rows[i].name) {
            ++r;
        }
        rank[at(rows[i].row)] = r;
    }
    return rank;
}

// One selection pass over positions 1 to n: at each position, the least (rank, position)
// among the positions not yet filled is exchanged into it. `rank` and `origin` are indexed
// by position and follow the rows through the exchanges.
void selectionPass(int n, std::vector<int>& rank, std::vector<int>& origin) {
    std::size_t leaves = 1;
    while (leaves < at(n)) {
        leaves *= 2;
    }
    std::vector<quint32> tree(2 * leaves, kEmpty);
    auto value = [&rank](int position) {
        return (static_cast<quint32>(rank[at(position)]) << kPositionBits) |
               static_cast<quint32>(position);
    };
    // Sets a leaf and brings its ancestors up to date, stopping where nothing changes.
    auto set = [&](int position, quint32 v) {
        std::size_t node = leaves + at(position) - 1;
        tree[node] = v;
        for (node /= 2; node >= 1; node /= 2) {
            const quint32 least = std::min(tree[2 * node], tree[2 * node + 1]);
            if (tree[node] == least) {
                break;
            }
            tree[node] = least;
        }
    };
    for (int p = 1; p <= n; ++p) {
        tree[leaves + at(p) - 1] = value(p);
    }
    for (std::size_t node = leaves - 1; node >= 1; --node) {
        tree[node] = std::min(tree[2 * node], tree[2 * node + 1]);
    }

    for (int pos = 1; pos <= n; ++pos) {
        const int pick = static_cast<int>(tree[1] & kPositionMask);
        std::swap(rank[at(pos)], rank[at(pick)]);
        std::swap(origin[at(pos)], origin[at(pick)]);
        set(pos, kEmpty);
        if (pick != pos) {
            set(pick, value(pick));
        }
    }
}

}  // namespace

void SortSwappaus(MovieTable& table) {
    table.swapRows(table.SortPos, table.SortPick);
}

std::vector<int> sortMovies(MovieTable& table, SortKey key) {
    const int n = table.MovieCount;
    // The cursors as the selection's loops leave them.
    table.SortPos = static_cast<qint16>(std::max(n, 0) + 1);
    if (n <= 0) {
        return {0};
    }
    table.SortPick = static_cast<qint16>(n);

    const std::vector<int> keyRank = keyRanks(table, key);
    // Ranked before anything moves; origin leads back to these slots.
    const std::vector<int> pairRank =
        key == SortKey::Name ? std::vector<int>() : pairRanks(table, keyRank);
    std::vector<int> origin(at(n) + 1);
    for (int p = 0; p <= n; ++p) {
        origin[at(p)] = p;
    }
    std::vector<int> rank = keyRank;
    selectionPass(n, rank, origin);
    if (key != SortKey::Name) {
        for (int p = 1; p <= n; ++p) {
            rank[at(p)] = pairRank[at(origin[at(p)])];
        }
        selectionPass(n, rank, origin);
    }

    table.reorder(origin);
    return origin;
}
