#pragma once

#include "database/database_reader.h"

class GridData;
class MovieTable;

// Puts a collection read whole from a file in place of the open one, as Open leaves the
// table: FormatCount of codes 1 to 8 from the file (slots 0, 9 and 10 keep their values),
// the file's movies in slots 1 to n, every slot the old collection used beyond them
// cleared, MovieCount n. DataChanged keeps its value.
void replaceTable(MovieTable& table, OpenedCollection&& opened);

// Lays the grid out for `count` opened movies the way Open does before the listing: the
// header row alone, then rows 1 to count anew, with cell alignment 0 (left, top) in
// columns 0 and 2 to 7 and a height of 240 twips. Leaves the grid with count + 1 rows
// and announces the change once.
void formatOpenedRows(GridData& grid, int count);
