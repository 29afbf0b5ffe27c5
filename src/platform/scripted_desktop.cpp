/*
 * Answers message boxes and file dialogs from the test's queues and records every request, running
 * whileModal inside each before it answers, so a test can act while the dialog would be open.
 */
#include "platform/scripted_desktop.h"

Desktop::Answer ScriptedDesktop::message(const QString& text, Buttons buttons, Icon icon,
                                         const QString& title) {
    messages.append({text, buttons, icon, title});
    if (whileModal) {
        whileModal();
    }
    if (!answers.isEmpty()) {
        return answers.dequeue();
    }
    if (buttons == Buttons::Ok) {
        return Answer::Ok;
    }
    ++unexpected;
    return Answer::No;
}

std::optional<QString> ScriptedDesktop::chooseFile(const FileRequest& request) {
    fileRequests.append(request);
    startFolders.append(startFolder ? startFolder() : QString());
    if (whileModal) {
        whileModal();
    }
    if (!files.isEmpty()) {
        const std::optional<QString> chosen = files.dequeue();
        // A queued cancel is not passed to fileChosen, so it hears only of a file actually chosen,
        // as with the real dialog.
        if (chosen && fileChosen) {
            fileChosen(*chosen);
        }
        return chosen;
    }
    ++unexpected;
    return std::nullopt;
}

QStringList ScriptedDesktop::messageTexts() const {
    QStringList texts;
    for (const Message& m : messages) {
        texts.append(m.text);
    }
    return texts;
}
