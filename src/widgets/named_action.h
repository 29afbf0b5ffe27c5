#pragma once

#include <QAction>
#include <QMenu>

// A menu item with the object name that tests and screen readers find it by.
inline QAction* namedAction(QMenu* menu, const QString& caption, const char* name) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    return a;
}
