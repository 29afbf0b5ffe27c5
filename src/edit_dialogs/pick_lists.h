#pragma once

#include "model/value_rules.h"

#include <QStringList>

// The fixed lists of the editing dialogs' drop-down boxes and their starting texts.
// Each dialog loads its own year and region lists; the two differ.
namespace PickLists {

// The placeholders for "no year", "no region" and "no genre" (shown as an empty box).
using ValueRules::kNoGenre;
using ValueRules::kNoRegion;
using ValueRules::kNoYear;

// "2002" down to "1965", then "1000": 39 entries.
QStringList addYears();
// "2001" down to "1965", then "1000": 38 entries.
QStringList modifyYears();
// 22 entries, "GER" among them.
QStringList addRegions();
// 21 entries: no "GER", and "RUS", "JPN", "SWE", "DAN" in another order than Add's.
QStringList modifyRegions();
// 27 entries, the empty entry first; the same in both dialogs.
QStringList genres();

}  // namespace PickLists
