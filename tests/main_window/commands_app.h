#pragma once

#include "main_window/form1.h"
#include "platform/scripted_desktop.h"
#include "test_app.h"
#include "wheel_hook/mwheel.h"

#include <QDir>

// The scripted desktop, also keeping one log of the questions, the file dialogs and the
// program's end in the order they came, with the wheel hook's state at the end.
class LoggingDesktop : public ScriptedDesktop {
public:
    QStringList log;
    MWheel* wheel = nullptr;

    Answer message(const QString& text, Buttons buttons, Icon icon, const QString& title) override {
        const Answer answer = ScriptedDesktop::message(text, buttons, icon, title);
        QString entry = QStringLiteral("ask ") + title + QStringLiteral(": ") + text;
        if (buttons == Buttons::YesNo) {
            entry += answer == Answer::Yes      ? QStringLiteral(" -> Yes")
                     : answer == Answer::Cancel ? QStringLiteral(" -> Cancel")
                                                : QStringLiteral(" -> No");
        }
        log.append(entry);
        return answer;
    }
    std::optional<QString> chooseFile(const FileRequest& request) override {
        const std::optional<QString> file = ScriptedDesktop::chooseFile(request);
        log.append(QStringLiteral("file ") + request.title + QStringLiteral(" -> ") +
                   (file ? QDir(*file).dirName() : QStringLiteral("cancel")));
        return file;
    }
    void endProgram() override {
        ScriptedDesktop::endProgram();
        log.append(wheel != nullptr && wheel->isHookActive() ? QStringLiteral("end, wheel hook on")
                                                             : QStringLiteral("end"));
    }
};

// A started main window on the logging desktop, in a fresh temporary folder that is the
// current folder for the test's lifetime.
class CommandsApp {
public:
    CommandsApp() {
        desktop.wheel = app_.form().MWheel1;
        hookOnAfterLoad = app_.form().MWheel1->isHookActive();
    }

    LoggingDesktop desktop;
    bool hookOnAfterLoad = false;

    Form1& form() { return app_.form(); }
    MovieTable& table() { return app_.table(); }
    QString path(const QString& name) const { return app_.path(name); }

    // Adds a movie straight into the table, counted, with no comment.
    int add(const QString& name, int format = 1, int year = 1000,
            const QString& region = QStringLiteral("?"),
            const QString& rating = QStringLiteral("-"),
            const QString& genre = QStringLiteral("_")) {
        return app_.addMovie(name, year, format, region, rating, QString(), genre);
    }

private:
    TestApp app_{desktop};
};
