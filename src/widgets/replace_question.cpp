/*
 * Asks through the desktop's message box before a save overwrites an existing file.
 */
#include "widgets/replace_question.h"

#include "database/check_file.h"
#include "platform/desktop.h"

#include <QCoreApplication>

bool mayReplaceFile(Desktop& desktop, const QString& name, const QString& title) {
    // Any CheckFile result other than -1 lets the save go ahead without asking.
    if (CheckFile(name) != -1) {
        return true;
    }
    // Two lines, each a sentence of its own.
    const QString question =
        QCoreApplication::translate("ReplaceQuestion", "File %1 already exists.").arg(name) +
        QChar(13) + QCoreApplication::translate("ReplaceQuestion", "Do you want to replace it?");
    // Any answer other than Yes, closing the box included, refuses the replacement.
    return desktop.message(question, Desktop::Buttons::YesNo, Desktop::Icon::Exclamation, title) ==
           Desktop::Answer::Yes;
}
