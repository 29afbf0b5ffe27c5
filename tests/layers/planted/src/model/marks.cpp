/*
 * Sets DataChanged to 1 only when it is 0; any other value is kept.
 */
#include "model/movie_table.h"

void markChanged(MovieTable& table) {
    if (table.DataChanged == 0) {
        table.DataChanged = 1;
    }
}
