#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

// Takes the drags and drops that reach a window: a drag of one local file is accepted while
// `accepting` says so, and its drop opens the file through `open` once the drag's source
// has let go. Several files at once open none, since one collection is open at a time.
// The window's controls accept no drags of their own, so a file dropped anywhere on it
// ends up here.
class FileDropFilter : public QObject {
public:
    FileDropFilter(QWidget& window, std::function<bool()> accepting,
                   std::function<void(const QString&)> open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    std::function<bool()> accepting_;
    std::function<void(const QString&)> open_;
};
