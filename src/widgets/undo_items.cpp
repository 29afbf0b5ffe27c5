#include "widgets/undo_items.h"

#include "model/undo_history.h"

#include <QAction>
#include <QMenu>

namespace UndoItems {

void add(QMenu* menu, QAction*& undo, QAction*& redo) {
    QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().constFirst();
    undo = new QAction(kUndo, menu);
    undo->setObjectName(QStringLiteral("undoAction"));
    undo->setShortcut(QKeySequence::Undo);
    redo = new QAction(kRedo, menu);
    redo->setObjectName(QStringLiteral("redoAction"));
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y))) {
        redoKeys.append(QKeySequence(Qt::CTRL | Qt::Key_Y));
    }
    redo->setShortcuts(redoKeys);
    menu->insertAction(first, undo);
    menu->insertAction(first, redo);
    if (first != nullptr) {
        menu->insertSeparator(first);
    }
}

void show(QAction* undo, QAction* redo, const UndoHistory& history) {
    const bool canUndo = history.canUndo();
    const bool canRedo = history.canRedo();
    undo->setEnabled(canUndo);
    undo->setText(canUndo ? kUndo + QLatin1Char(' ') + history.undoName() : kUndo);
    redo->setEnabled(canRedo);
    redo->setText(canRedo ? kRedo + QLatin1Char(' ') + history.redoName() : kRedo);
}

}  // namespace UndoItems
