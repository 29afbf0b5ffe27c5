#pragma once

#include "platform/desktop.h"

#include <QList>
#include <QQueue>
#include <functional>

// The desktop that tests drive: it answers message boxes and file dialogs from queues and
// records everything it was asked, so no test ever waits on a real modal dialog.
class ScriptedDesktop : public Desktop {
public:
    struct Message {
        QString text;
        Buttons buttons;
        Icon icon;
        QString title;
    };

    // Answers for the next message boxes, in order. An OK box with nothing queued is
    // answered OK; a Yes/No box with nothing queued is answered No and counted as
    // unexpected.
    QQueue<Answer> answers;
    // Results for the next file dialogs; an empty optional is a cancel. Nothing queued
    // is a cancel too, counted as unexpected.
    QQueue<std::optional<QString>> files;
    // Runs inside a message box or file dialog before it answers, as a user's other
    // actions would while the modal window waits.
    std::function<void()> whileModal;

    QList<Message> messages;
    QList<FileRequest> fileRequests;
    // The folder each file dialog would have started in.
    QList<QString> startFolders;
    QList<QString> urls;
    int endCalls = 0;
    int unexpected = 0;
    bool otherCopy = false;
    // Set, the single-copy lock could not be made, for this reason.
    QString lockFailure;

    Answer message(const QString& text, Buttons buttons, Icon icon, const QString& title) override;
    std::optional<QString> chooseFile(const FileRequest& request) override;
    void openUrl(const QString& url) override { urls.append(url); }
    void endProgram() override { ++endCalls; }
    CopyCheck copyCheck() override {
        if (otherCopy) {
            return CopyCheck::OtherRunning;
        }
        return lockFailure.isEmpty() ? CopyCheck::Alone : CopyCheck::Unchecked;
    }
    QString lockProblem() const override { return lockFailure; }

    QStringList messageTexts() const;
};
