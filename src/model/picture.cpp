/*
 * Maps format codes and rating texts to the grid's pictures, and maps a picture back to the words
 * a screen reader speaks. The arithmetic here depends on the order of Picture: Format1 to Format8
 * come in code order, and Star0 to Star5 follow in half steps.
 */
#include "model/picture.h"

#include "model/medium.h"

#include <QCoreApplication>
#include <array>

namespace {

struct RatingPicture {
    const char* text;
    Picture picture;
};

constexpr std::array<RatingPicture, 10> kRatings = {{
    {"-", Picture::Star0},
    {"1", Picture::Star1},
    {"1.5", Picture::Star15},
    {"2", Picture::Star2},
    {"2.5", Picture::Star25},
    {"3", Picture::Star3},
    {"3.5", Picture::Star35},
    {"4", Picture::Star4},
    {"4.5", Picture::Star45},
    {"5", Picture::Star5},
}};

}  // namespace

// A code above 8 shows the picture of kFormatOther, so 12 gives Format7.
Picture formatPicture(int code) {
    if (code < kFirstFormatCode) {
        return Picture::None;
    }
    return mediumOf(code > kLastFormatCode ? kFormatOther : code).picture;
}

// No rating text is longer than three characters ("1.5"), so a longer text is refused without any
// comparison. Matching is exact, so " 4" gives None.
Picture ratingPicture(QStringView rating) {
    if (rating.size() > 3) {
        return Picture::None;
    }
    for (const RatingPicture& r : kRatings) {
        if (rating == QLatin1String(r.text)) {
            return r.picture;
        }
    }
    return Picture::None;
}

bool isStarPicture(Picture picture) {
    return picture >= Picture::Star0 && picture <= Picture::Star5;
}

// Star1 to Star5 are consecutive, so the offset from Star1 plus 2 counts the half steps: Star45 is
// 7 past Star1, which gives 9.
int starHalfSteps(Picture picture) {
    if (!isStarPicture(picture) || picture == Picture::Star0) {
        return 0;
    }
    return static_cast<int>(picture) - static_cast<int>(Picture::Star1) + 2;
}

QString pictureText(Picture picture) {
    if (picture == Picture::None) {
        return QString();
    }
    if (!isStarPicture(picture)) {
        // The offset from Format1 plus 1 gives the format code: Format4 is code 4, which is spoken
        // as "VHS copy".
        const int code = static_cast<int>(picture) - static_cast<int>(Picture::Format1) + 1;
        return QCoreApplication::translate("Medium", mediumOf(code).spokenName);
    }
    if (picture == Picture::Star0) {
        return QCoreApplication::translate("Picture", "unrated");
    }
    const int half = starHalfSteps(picture);
    if (half == 2) {
        return QCoreApplication::translate("Picture", "1 star");
    }
    // An odd number of half steps adds ".5": 9 gives "4.5 stars" and 4 gives "2 stars".
    const QString number =
        half % 2 == 0 ? QString::number(half / 2) : QString::number(half / 2) + QLatin1String(".5");
    return QCoreApplication::translate("Picture", "%1 stars").arg(number);
}
