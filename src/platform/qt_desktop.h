#pragma once

#include "platform/desktop.h"
#include "platform/file_lock.h"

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
    CopyCheck copyCheck() override;
    QString lockProblem() const override { return lockProblem_; }

    // "Description (*.x)|*.x|All Files (*.*)|*.*" as a Qt name filter list.
    static QStringList nameFilters(const QString& filter);
    // Where the single-copy lock lives.
    static QString lockPath();
    // Where the copy that holds the lock listens for the files of later copies: beside the
    // lock, so that whoever holds the lock owns the socket too.
    static QString socketPath();
    // Places the name box's cursor before the starting name's extension, nothing selected.
    static void keepExtension(QFileDialog& dialog);

private:
    QWidget* raisingWindow() const;

    QPointer<QWidget> owner_;
    std::optional<FileLock> lock_;  // taken by the first check, held while this copy runs
    QString lockProblem_;
};
