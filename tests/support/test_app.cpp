/*
 * Builds a main window inside a temporary folder that becomes the current folder, with an optional
 * options file, and tears it down in the reverse order. addMovie, step and list give tests short
 * ways to fill the table, run a recorded edit and list the table.
 */
#include "test_app.h"

#include "collection/collection.h"
#include "model/grid_data.h"
#include "movie_tables.h"

#include <QDir>
#include <QFile>

TestApp::TestApp(const char* options, bool load) : TestApp(ownDesktop_, options, load) {}

TestApp::TestApp(ScriptedDesktop& scripted, const char* options, bool load)
    : desktop(scripted), previousDir_(QDir::currentPath()) {
    // The folder is switched first so that Options.INI and the new window both use the temporary
    // folder.
    QDir::setCurrent(dir_.path());
    if (options != nullptr) {
        QFile file(dir_.filePath(QStringLiteral("Options.INI")));
        // If the file cannot be opened, no options file is written and nothing is reported.
        if (file.open(QIODevice::WriteOnly)) {
            file.write(options);
        }
    }
    form_ = std::make_unique<Form1>(scripted);
    if (load) {
        form_->Form_Load();
    }
}

TestApp::~TestApp() {
    // The window is destroyed while the temporary folder is still current; dir_ removes the folder
    // after this destructor body.
    form_.reset();
    QDir::setCurrent(previousDir_);
}

int TestApp::addMovie(const QString& name, int year, int format, const QString& region,
                      const QString& rating, const QString& comment, const QString& genre) {
    return tables::append(table(), {name, static_cast<qint16>(year), static_cast<qint16>(format),
                                    region, rating, comment, genre});
}

void TestApp::step(const std::function<void()>& change, bool unsaved) {
    // The lambda works through table() and ignores the table the edit passes; its return value
    // reports the edit as unsaved or not.
    form_->collection().edit(QStringLiteral("Test"), [&](MovieTable&) {
        if (change) {
            change();
        }
        return unsaved;
    });
}

void TestApp::list() {
    // For example, three movies give four rows.
    form_->grid().setRows(table().MovieCount + 1);
    form_->TulostaLeffat();
}
