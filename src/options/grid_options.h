#pragma once

#include <QString>
#include <QtGlobal>

class Desktop;
class GridData;
class MovieTable;
class frmOptions;

inline constexpr const char* kOptionsCorrupted =
    QT_TRANSLATE_NOOP("GridOptions", " OPTIONS.INI corrupted or not found! ");

// The grid as start-up leaves it: Options.INI read into the columns' widths and the options
// dialog, the header rows aligned and written, the grid cut back to its header row. A
// missing or damaged file is said (error 75 silently), every column is shown and the file
// written anew; what the steps before the failure set stays.
void setUpGridFromOptions(GridData& grid, MovieTable& table, frmOptions& options, Desktop& desktop);
