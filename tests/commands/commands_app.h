#pragma once

#include "main_window/form1.h"
#include "platform/scripted_desktop.h"
#include "wheel_hook/mwheel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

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
            entry += answer == Answer::Yes ? QStringLiteral(" -> Yes") : QStringLiteral(" -> No");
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
    CommandsApp() : previousDir_(QDir::currentPath()) {
        QDir::setCurrent(dir_.path());
        QFile options(dir_.filePath(QStringLiteral("Options.INI")));
        if (options.open(QIODevice::WriteOnly)) {
            options.write("1,1,1,1,1,1,0,0,0,0,0,0,0,0\r\n");
        }
        form_ = std::make_unique<Form1>(desktop);
        desktop.wheel = form_->MWheel1;
        form_->Form_Load();
        hookOnAfterLoad = form_->MWheel1->isHookActive();
    }
    ~CommandsApp() {
        form_.reset();
        QDir::setCurrent(previousDir_);
    }
    CommandsApp(const CommandsApp&) = delete;
    CommandsApp& operator=(const CommandsApp&) = delete;

    LoggingDesktop desktop;
    bool hookOnAfterLoad = false;

    Form1& form() { return *form_; }
    MovieTable& table() { return form_->table(); }
    QString path(const QString& name) const { return dir_.filePath(name); }

    // Adds a movie straight into the table, counted, and lists it.
    int add(const QString& name, int format = 1, int year = 1000,
            const QString& region = QStringLiteral("?"),
            const QString& rating = QStringLiteral("-"),
            const QString& genre = QStringLiteral("_")) {
        MovieTable& t = table();
        const int i = ++t.MovieCount;
        t.MovieName[i] = name;
        t.MovieYear[i] = static_cast<qint16>(year);
        t.MovieFormat[i] = static_cast<qint16>(format);
        t.MovieRegion[i] = region;
        t.MovieRating[i] = rating;
        t.MovieComment[i].clear();
        t.MovieGenre[i] = genre;
        if (format >= 1 && format <= 8) {
            ++t.FormatCount[static_cast<std::size_t>(format)];
        }
        return i;
    }

private:
    QTemporaryDir dir_;
    QString previousDir_;
    std::unique_ptr<Form1> form_;
};
