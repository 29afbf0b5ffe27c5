#pragma once

#include <QString>

// One movie: the seven values of a row of the table, in the table's column order.
struct Movie {
    QString name;
    qint16 year = 0;
    qint16 format = 0;
    QString region;
    QString rating;
    QString comment;
    QString genre;

    bool operator==(const Movie&) const = default;
};
