#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

class MovieTable;

// New: clears every column of rows 1 to MovieCount, the FormatCount slots of
// codes 1 to 8 and MovieCount. DataChanged keeps its value.
void newCollection(MovieTable& table);

// RemoveAll for the code `removeFormat`: removes every movie of that format,
// one less in FormatCount for each, and moves the others down in their order.
//
// The slots that fall out of use keep what the row-by-row compaction leaves in them: each
// holds the last row before the removal, cleared and with the code 10 if that row was
// itself removed. Rows are marked apart from their format code, so a movie that came with
// the code 10 from a file stays. DataChanged keeps its value.
void removeAllOfFormat(MovieTable& table, qint16 removeFormat);

// The numbers of movies 1 to `count`, ascending.
std::vector<int> movieNumbers(int count);
// The numbers of the movies of one medium, ascending.
std::vector<int> moviesOfFormat(const MovieTable& table, qint16 code);
// The step of a Remove item: "Remove all VHSs" is undone as "Remove VHSs".
QString removeStepName(qint16 code);
