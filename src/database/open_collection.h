#pragma once

#include "database/database_reader.h"

class MovieTable;

// Puts a collection read whole from a file in place of the open one, as Open leaves the
// table: FormatCount of codes 1 to 8 from the file (slots 0, 9 and 10 keep their values),
// the file's movies in slots 1 to n, every slot the old collection used beyond them
// cleared, MovieCount n. DataChanged keeps its value.
void replaceTable(MovieTable& table, OpenedCollection&& opened);
