#pragma once

#include "collection/collection.h"
#include "main_window/form1.h"
#include "platform/scripted_desktop.h"

#include <QTemporaryDir>
#include <functional>
#include <memory>

// A main window on the scripted desktop, working in a fresh temporary folder that becomes
// the current folder for the test's lifetime (Options.INI and every relative name live
// there). The previous current folder is restored at the end.
class TestApp {
public:
    // Writes `options` as Options.INI first unless it is null; answers the start-up
    // message, if any, with OK.
    static constexpr const char* kAllColumns = "1,1,1,1,1,1,0,0,0,0,0,0,0,0\r\n";

    explicit TestApp(const char* options = kAllColumns, bool load = true);
    // The same on a desktop of the test's own (one that records more, say); it must
    // outlive the TestApp.
    TestApp(ScriptedDesktop& scripted, const char* options = kAllColumns, bool load = true);
    ~TestApp();
    TestApp(const TestApp&) = delete;
    TestApp& operator=(const TestApp&) = delete;

private:
    ScriptedDesktop ownDesktop_;

public:
    ScriptedDesktop& desktop;
    Form1& form() { return *form_; }
    MovieTable& table() { return form_->collection().table(); }
    QString dir() const { return dir_.path(); }
    QString path(const QString& name) const { return dir_.filePath(name); }

    // Adds a movie straight into the table (no listing), counted in FormatCount when its
    // code is 1 to 8; returns its slot.
    int addMovie(const QString& name, int year = 1000, int format = 1,
                 const QString& region = QStringLiteral("?"),
                 const QString& rating = QStringLiteral("-"), const QString& comment = QString(),
                 const QString& genre = QStringLiteral("_"));
    // Sets the grid's row count to MovieCount + 1 and lists.
    void list();
    // Runs `change` (addMovie and the like) as one step of the collection, as a command
    // would: the windows follow it, and `unsaved` as after Add, not as after a sort.
    void step(const std::function<void()>& change = {}, bool unsaved = true);

private:
    QTemporaryDir dir_;
    QString previousDir_;
    std::unique_ptr<Form1> form_;
};
