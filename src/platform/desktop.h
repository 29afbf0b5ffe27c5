#pragma once

#include <QString>
#include <functional>
#include <optional>

// The few services that differ between a real desktop and a test: message boxes, the file
// dialog, opening a web address, ending the program and the single-copy check. The program
// gets one at start and never asks a real dialog anything behind its back.
class Desktop {
public:
    enum class Buttons { Ok, YesNo };
    enum class Icon { None, Exclamation };
    // The values the message box answers with. Cancel: a Yes/No box closed by Escape, its
    // close button or the window manager, answering neither; a question whose No throws
    // something away treats it as "go back", every other one as No.
    enum class Answer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

    struct FileRequest {
        bool save = false;
        QString title;
        QString filter;    // "Description (*.x)|*.x|All Files (*.*)|*.*"
        QString fileName;  // what the name box starts with
    };

    virtual ~Desktop() = default;

    // A modal message box. An empty title shows the program's own name.
    virtual Answer message(const QString& text, Buttons buttons, Icon icon,
                           const QString& title = QString()) = 0;

    // A modal file dialog; the chosen full path, or nothing when the user cancelled.
    virtual std::optional<QString> chooseFile(const FileRequest& request) = 0;

    // Opens a web address in the user's browser. The outcome is not reported.
    virtual void openUrl(const QString& url) = 0;

    // Ends the program at once: no further handler runs and no window asks anything.
    virtual void endProgram() = 0;

    // Whether another copy of the program is running. Unchecked: the single-copy lock could
    // not be made at all, so nobody knows (lockProblem() says why).
    enum class CopyCheck { Alone, OtherRunning, Unchecked };
    // The first call takes the single-copy lock; later calls give the first call's answer.
    virtual CopyCheck copyCheck() = 0;
    // After Unchecked, where the lock was to be and why it could not be: "FOLDER: REASON".
    virtual QString lockProblem() const = 0;
    bool anotherCopyRunning() { return copyCheck() == CopyCheck::OtherRunning; }

    // Asked for the folder each file dialog starts in, and told of every file chosen in
    // one: the main window sets them, so every dialog starts where the user works. Unset, a
    // dialog starts in the current folder.
    std::function<QString()> startFolder;
    std::function<void(const QString&)> fileChosen;
};
