#pragma once

#include "model/movie_filter.h"

#include <QWidget>
#include <vector>

class MSFlexGrid;
class QMainWindow;
class MovieTable;
class QLabel;
class QLineEdit;
class QToolButton;

// The find bar under the grid: a text box whose text narrows the grid to the movies of the
// table that hold it, the count of the movies shown, and a close button. Escape closes it;
// Down or Enter goes to the grid.
class FindBar : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kCaption = QT_TR_NOOP("&Find:");
    static constexpr const char* kCloseText = QT_TR_NOOP("Close the find bar");
    static constexpr const char* kClearText = QT_TR_NOOP("Clear the find text");

    // Under the window's client area, which makeRoom() made ready; hidden until opened.
    FindBar(MSFlexGrid& grid, const MovieTable& table, QMainWindow& window);
    // The window's client area in a column with room for the bar under it; with the bar
    // hidden the client area is all.
    static void makeRoom(QMainWindow& window);

    // "N of M movies".
    static QString countText(int shown, int total);
    void setCount(int shown, int total);
    // The table changed: what is found is found in the new one.
    void tableChanged();
    // The numbers of the movies the grid shows, ascending: every movie unless the text
    // narrows the grid.
    std::vector<int> shownMovies() const;

    QLabel* findLabel;
    QLineEdit* findEdit;
    QLabel* findCountLabel;
    QToolButton* closeFindButton;

    // Shows the bar, the window grown by it so the right-hand column keeps its room, with
    // its text ready for typing.
    void openBar();
    // Hides it: every movie shown again, the window as high as before, the grid focused on
    // its current row.
    void closeBar();

Q_SIGNALS:
    void textChanged(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void find(const QString& text);

    MSFlexGrid& grid_;
    const MovieTable& table_;
    MovieFilter filter_;
    bool indexed_ = false;
};
