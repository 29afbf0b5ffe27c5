#pragma once

#include <vector>

class MovieTable;

// The six orders of the sort buttons.
enum class SortKey { Name, Format, Year, Region, Rating, Genre };

// Reorders movies 1 to MovieCount in place into exactly the order that the program's
// two-pass selection sort leaves, ties included, and leaves SortPos and SortPick where its loops
// leave them. Name, region, rating and genre compare as plain strings (by character code,
// case-sensitive), format and year as integers; year and rating put the greatest first,
// the others the least. FormatCount, MovieCount and DataChanged are not touched.
//
// O(n log n): each pass is simulated with a minimum tree over (key rank, position) instead
// of scanning, and the rows are moved once, at the end. Returns the order made: slot p
// now holds the movie that stood in slot origin[p], for p from 1 to MovieCount.
std::vector<int> sortMovies(MovieTable& table, SortKey key);

// Exchanges every column of rows SortPos and SortPick: the step of the selection sort.
void SortSwappaus(MovieTable& table);
