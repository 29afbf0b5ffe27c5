#pragma once

#include "platform/desktop.h"

#include <QPointer>
#include <QWidget>

class QFileDialog;

// The real desktop: Qt's message boxes and file dialog, the user's browser, a lock on a
// file in the runtime folder for the single-copy check.
class QtDesktop : public Desktop {
public:
    QtDesktop();
    ~QtDesktop() override;

    // The window that message boxes and the file dialog belong to.
    void setOwner(QWidget* owner) { owner_ = owner; }

    Answer message(const QString& text, Buttons buttons, Icon icon, const QString& title) override;
    std::optional<QString> chooseFile(const FileRequest& request) override;
    void openUrl(const QString& url) override;
    void endProgram() override;
    bool anotherCopyRunning() override;

    // "Description (*.x)|*.x|All Files (*.*)|*.*" as a Qt name filter list.
    static QStringList nameFilters(const QString& filter);
    // Where the single-copy lock lives.
    static QString lockPath();
    // Places the name box's cursor before the starting name's extension, nothing selected.
    static void keepExtension(QFileDialog& dialog);

private:
    QWidget* raisingWindow() const;

    QPointer<QWidget> owner_;
    int lockFile_ = -1;  // held open, and locked, while this copy runs
};
