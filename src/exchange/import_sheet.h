#pragma once

#include "exchange/csv.h"

#include <QList>
#include <QString>

namespace MovieImport {

struct Format;

// One cause and the lines of the file it touched, said once: "ratings on a scale of 1 to
// 10 halved" with lines 2 to 6. In a catalogue of another program the places are the
// movies' places in the file: "movies 2-6".
struct Note {
    QString text;
    QList<int> lines;
    // The places count movies of a catalogue, not lines of a list.
    bool byMovie = false;
    // "line 4", "lines 2-6, 9, 12-14"; a long list ends in "and N more".
    QString linesText() const;
    // The text and its lines: "ratings on a scale of 1 to 10 halved: lines 2-6".
    QString shown() const;
};

// "1 movie", "12 movies", in the user's language.
QString moviesText(int count);

// The rows of a file as read, the header first.
struct Sheet {
    QList<Csv::Record> rows;
    // Not empty when nothing can be imported; says why, in a sentence.
    QString error;
    // Rows past kMaxRows are not kept.
    int rowsNotKept = 0;
    // The format the file was read as (readFile sets it); none for CSV.
    const Format* format = nullptr;
    // The rows are the movies of another catalogue program's collection, read by one of
    // the catalogue readers: the header names the values each reader gives, a row's `line`
    // is the movie's place in the file (the first is 1), and `error` is a sentence of its
    // own ("This GCstar file holds a collection of books, not movies.").
    bool byMovie = false;
    // What the reader changed on the way (a rating on another scale) or left behind
    // (pictures, loans, seen marks), each said once, counted in its text.
    QList<Note> notes;
};

}  // namespace MovieImport
