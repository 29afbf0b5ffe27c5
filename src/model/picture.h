#pragma once

#include <QString>
#include <cstdint>

// The pictures the grid shows: the medium of a movie and its rating.
enum class Picture : std::uint8_t {
    None,
    Format1,  // DVD
    Format2,  // LD
    Format3,  // VHS
    Format4,  // VHS copy
    Format5,  // DivX
    Format6,  // VCD
    Format7,  // other
    Format8,  // TV
    Star0,    // unrated
    Star1,
    Star15,
    Star2,
    Star25,
    Star3,
    Star35,
    Star4,
    Star45,
    Star5,
};

// The picture for a format code, or None for a code below 1; codes above 8 show Format7.
Picture formatPicture(int code);
// The picture for a rating text, or None for a text that is not one of the ten ratings.
Picture ratingPicture(QStringView rating);
// What the picture says, for screen readers and tooltips: "DVD", "4.5 stars", "unrated".
QString pictureText(Picture picture);
// True for the rating pictures, false for the format pictures and None.
bool isStarPicture(Picture picture);
// Half steps shown by a star picture: Star1 gives 2, Star45 gives 9, Star0 gives 0.
int starHalfSteps(Picture picture);
