/*
 * Opens each window of the program through the main window's own commands, in a fixed order, and
 * collects them by name; it also helps a test decide which objects belong to which window and what
 * caption each shows. openEveryWindow first adds a movie and lists it, saves the collection and
 * opens the recent menu so that later windows have data to show. Paths are queued on the scripted
 * desktop just before the command that asks for a file. partOfWindow and captionOf take any object
 * and work only from its parent chain and its Qt type.
 */
#include "every_window.h"

#include "about/frm_about.h"
#include "edit_dialogs/frm_add.h"
#include "edit_dialogs/frm_modify.h"
#include "exchange_dialogs/import_preview.h"
#include "options/frm_options.h"
#include "statistics/frm_statistics.h"
#include "test_files.h"
#include "widgets/recent_menu.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPushButton>

QMap<QString, QPointer<QWidget>> openEveryWindow(TestApp& app, const QByteArray& movieList) {
    QMap<QString, QPointer<QWidget>> windows;
    Form1& form = app.form();
    windows.insert(QStringLiteral("Form1"), &form);
    // A saved collection fills Open Recent, and a movie gives Print something to print.
    app.addMovie(QStringLiteral("Alien"), 1979);
    app.list();
    // Queued before Save, so the scripted desktop answers the save question with this path.
    app.desktop.files.enqueue(app.path(QStringLiteral("movies.kvr")));
    form.mnuSaveItem->trigger();
    // Emitting aboutToShow makes the recent menu build its items as if the user were opening it.
    Q_EMIT form.recentMenu->aboutToShow();
    form.findAction->trigger();
    form.mnuAddMovie->click();
    windows.insert(QStringLiteral("frmAdd"), &form.addForm());
    form.cmdModify->click();
    windows.insert(QStringLiteral("frmModify"), &form.modifyForm());
    form.mnuOptions->trigger();
    windows.insert(QStringLiteral("frmOptions"), &form.options());
    form.mnuAbout->trigger();
    // findChild gives null when the window did not open, and the QPointer keeps that null in the
    // map.
    windows.insert(QStringLiteral("frmAbout"), form.findChild<frmAbout*>());
    form.mnuContributors->trigger();
    windows.insert(QStringLiteral("frmContributors"), form.findChild<frmContributors*>());
    form.statisticsAction->trigger();
    windows.insert(QStringLiteral("frmStatistics"), form.statisticsForm());
    const QString csv = app.path(QStringLiteral("movies.csv"));
    writeFile(csv, movieList);
    // Queued before the import action for the same reason as the save path above.
    app.desktop.files.enqueue(csv);
    form.findChild<QAction*>(QStringLiteral("importCsvAction"))->trigger();
    windows.insert(QStringLiteral("ImportPreview"), form.findChild<ImportPreview*>());
    form.findChild<QAction*>(QStringLiteral("printAction"))->trigger();
    windows.insert(QStringLiteral("printPreview"), form.findChild<QPrintPreviewDialog*>());
    return windows;
}

bool partOfWindow(const QObject* object, const QWidget* window) {
    // The walk starts at the object itself, so asking about `window` itself gives true.
    for (const QObject* o = object; o != nullptr; o = o->parent()) {
        if (o == window) {
            return true;
        }
        const auto* w = qobject_cast<const QWidget*>(o);
        // Reaching another window first means the object belongs to that inner window, but menus
        // are passed through. For example, a QAction in a QMenu under Form1 reaches Form1 and
        // gives true, while a label inside frmAdd stops at frmAdd.
        if (w != nullptr && w->isWindow() && qobject_cast<const QMenu*>(w) == nullptr) {
            return false;
        }
    }
    // The top of the chain was reached without meeting `window`; a null object also ends here.
    return false;
}

std::optional<QString> captionOf(const QObject* object) {
    // Menus are tested before windows because a menu is a window whose title() is its caption, not
    // its windowTitle().
    if (const auto* menu = qobject_cast<const QMenu*>(object)) {
        return menu->title();
    }
    if (const auto* w = qobject_cast<const QWidget*>(object); w != nullptr && w->isWindow()) {
        return w->windowTitle();
    }
    if (const auto* action = qobject_cast<const QAction*>(object)) {
        return action->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(object)) {
        return button->text();
    }
    if (const auto* label = qobject_cast<const QLabel*>(object)) {
        return label->text();
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(object)) {
        return frame->title();
    }
    return std::nullopt;
}
