#include "widgets/replace_question.h"

#include "database/check_file.h"
#include "platform/desktop.h"

bool mayReplaceFile(Desktop& desktop, const QString& name, const QString& title) {
    if (CheckFile(name) != -1) {
        return true;
    }
    const QString question = QStringLiteral("File ") + name + QStringLiteral(" already exists.") +
                             QChar(13) + QStringLiteral("Do you want to replace it?");
    return desktop.message(question, Desktop::Buttons::YesNo, Desktop::Icon::Exclamation, title) ==
           Desktop::Answer::Yes;
}
