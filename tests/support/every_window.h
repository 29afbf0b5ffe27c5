#pragma once

#include "test_app.h"

#include <QMap>
#include <QPointer>
#include <QWidget>
#include <optional>

// Every window of the program, opened as a user opens it through the main window's own
// buttons and menu items, by object name: Form1, frmAdd, frmModify, frmOptions, frmAbout,
// frmContributors, frmStatistics, ImportPreview and printPreview (Qt's print preview). On
// the way a movie is added, the collection saved as movies.kvr (so Open Recent has an item)
// and the find bar opened. A window that did not open is a null pointer in the map.
// The import preview shows `movieList`, a CSV file.
QMap<QString, QPointer<QWidget>> openEveryWindow(
    TestApp& app, const QByteArray& movieList = "Name,Year\r\nAliens,1986\r\n");

// True when `object` is part of `window` and not of another window inside it; a menu is a
// window of its own to Qt but part of the window whose menu bar holds it.
bool partOfWindow(const QObject* object, const QWidget* window);

// The text an object shows as its caption: text() of labels, buttons and menu items, title()
// of menus and frames, windowTitle() of windows; none for an object that has no caption.
std::optional<QString> captionOf(const QObject* object);
