/*
 * Sets the table's DataChanged flag to 0, marking the collection as saved.
 */
#include "model/movie_table.h"

void markSaved(MovieTable& table) {
    table.DataChanged = 0;
}
