/*
 * Builds the dialogs' drop-down lists anew on each call, so a dialog may change its copy freely.
 * Both year lists come from one helper that counts down from a given year, and the region and
 * genre lists are fixed literals.
 */
#include "edit_dialogs/pick_lists.h"

namespace {

// Counts down from newest to 1965 inclusive, then appends the no-year placeholder last. For
// example, yearsFrom(2002) gives 38 years plus the placeholder, 39 entries. A newest below 1965
// gives only the placeholder.
QStringList yearsFrom(int newest) {
    QStringList years;
    for (int year = newest; year >= 1965; --year) {
        years.append(QString::number(year));
    }
    years.append(PickLists::kNoYear);
    return years;
}

}  // namespace

namespace PickLists {

// The Add dialog's list starts one year later than Modify's.
QStringList addYears() {
    return yearsFrom(2002);
}

QStringList modifyYears() {
    return yearsFrom(2001);
}

// The no-region placeholder comes last, after every code.
QStringList addRegions() {
    return {QStringLiteral("R0"),  QStringLiteral("R1"),
            QStringLiteral("R2"),  QStringLiteral("R2/R4"),
            QStringLiteral("R3"),  QStringLiteral("R4"),
            QStringLiteral("R5"),  QStringLiteral("R6"),
            QStringLiteral("AU"),  QStringLiteral("DAN"),
            QStringLiteral("DU"),  QStringLiteral("FI"),
            QStringLiteral("FIx"), QStringLiteral("GER"),
            QStringLiteral("GRE"), QStringLiteral("JPN"),
            QStringLiteral("NOR"), QStringLiteral("RUS"),
            QStringLiteral("SWE"), QStringLiteral("UK"),
            QStringLiteral("US"),  kNoRegion};
}

// Holds Add's codes less "GER", with several in another order, so an index in one list does not
// name the same entry in the other.
QStringList modifyRegions() {
    return {QStringLiteral("R0"),    QStringLiteral("R1"),  QStringLiteral("R2"),
            QStringLiteral("R2/R4"), QStringLiteral("R3"),  QStringLiteral("R4"),
            QStringLiteral("R5"),    QStringLiteral("R6"),  QStringLiteral("AU"),
            QStringLiteral("DU"),    QStringLiteral("FI"),  QStringLiteral("FIx"),
            QStringLiteral("GRE"),   QStringLiteral("RUS"), QStringLiteral("JPN"),
            QStringLiteral("SWE"),   QStringLiteral("DAN"), QStringLiteral("NOR"),
            QStringLiteral("UK"),    QStringLiteral("US"),  kNoRegion};
}

// Starts with an empty entry so the box can show nothing; the other 26 follow in alphabetical
// order.
QStringList genres() {
    return {QString(),
            QStringLiteral("Action"),
            QStringLiteral("Action/Comedy"),
            QStringLiteral("Adventure"),
            QStringLiteral("Amateur"),
            QStringLiteral("Animation"),
            QStringLiteral("Anime"),
            QStringLiteral("Children"),
            QStringLiteral("Comedy"),
            QStringLiteral("Document"),
            QStringLiteral("Drama"),
            QStringLiteral("Erotic"),
            QStringLiteral("Family"),
            QStringLiteral("Fantasy"),
            QStringLiteral("HK Action"),
            QStringLiteral("HK Comedy"),
            QStringLiteral("HK Horror"),
            QStringLiteral("Horror"),
            QStringLiteral("Horror/Comedy"),
            QStringLiteral("Musical"),
            QStringLiteral("Sci-Fi"),
            QStringLiteral("Sci-Fi/Horror"),
            QStringLiteral("Short Film"),
            QStringLiteral("Thriller"),
            QStringLiteral("War"),
            QStringLiteral("Western"),
            QStringLiteral("XXX")};
}

}  // namespace PickLists
