#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

// The find bar under the grid: a text box whose text narrows the grid, the count of the
// movies shown, and a close button. Escape closes it; Down or Enter goes to the grid.
class FindBar : public QWidget {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("&Find:");
    static inline const QString kCloseText = QStringLiteral("Close the find bar");
    static inline const QString kClearText = QStringLiteral("Clear the find text");

    explicit FindBar(QWidget* parent = nullptr);

    // "N of M movies".
    static QString countText(int shown, int total);
    void setCount(int shown, int total);

    QLabel* lblFind;
    QLineEdit* findEdit;
    QLabel* lblFindCount;
    QToolButton* cmdFindClose;

Q_SIGNALS:
    void textChanged(const QString& text);
    void closeRequested();
    void gridRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
