#pragma once

// The grid's columns, in their order; row 0 holds their headers.
enum GridColumn : int {
    kColNumber,
    kColFormat,
    kColName,
    kColYear,
    kColRegion,
    kColGenre,
    kColRating,
    kColComment,
};
