#pragma once

#include <QString>
#include <QStringView>
#include <vector>

class MovieTable;

// Find as you type: which movies hold a text in their name, genre, region or comment,
// ignoring case and accents. The folded texts of the movies are kept between calls, so
// narrowing by one more typed character only compares strings; index() takes them anew
// after the table changed.
class MovieFilter {
public:
    // Lower case, accents and other marks dropped: "Éclair" and "ECLAIR" fold alike.
    static QString fold(QStringView text);

    // Takes the folded texts of movies 1 to MovieCount. The placeholders that mean "none"
    // (genre "_", region "?", comment "-") are no text to find.
    void index(const MovieTable& table);

    // The text to find; an empty one shows every movie.
    void setText(const QString& text);
    const QString& text() const { return text_; }
    bool active() const { return !folded_.isEmpty(); }

    // The movie numbers that match, ascending: every indexed movie while inactive.
    const std::vector<int>& shown() const { return shown_; }
    int movieCount() const { return static_cast<int>(haystacks_.size()); }

private:
    void matchAll();

    QString text_;
    QString folded_;
    std::vector<QString> haystacks_;
    std::vector<int> shown_;
};
