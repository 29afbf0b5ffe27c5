/*
 * Creates the Undo and Redo menu actions and keeps their enabled state and captions in step with
 * an UndoHistory. add is called once for a menu, and show is called whenever the history changes.
 * Step names are held in English and translated only when shown, in the context "UndoStep".
 */
#include "widgets/undo_items.h"

#include "model/undo_history.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace UndoItems {

namespace {

QString undoCaption() {
    return QCoreApplication::translate("UndoItems", "&Undo");
}

QString redoCaption() {
    return QCoreApplication::translate("UndoItems", "&Redo");
}

}  // namespace

QString stepCaption(const QString& step) {
    // The English name is the lookup key; a name with no translation comes back unchanged.
    return QCoreApplication::translate("UndoStep", step.toUtf8().constData());
}

void add(QMenu* menu, QAction*& undo, QAction*& redo) {
    // The first action is taken before anything is inserted; on an empty menu it is null, so both
    // actions are appended and no separator is added.
    QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().constFirst();
    undo = new QAction(undoCaption(), menu);
    undo->setObjectName(QStringLiteral("undoAction"));
    undo->setShortcut(QKeySequence::Undo);
    redo = new QAction(redoCaption(), menu);
    redo->setObjectName(QStringLiteral("redoAction"));
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    // Ctrl+Y is added only when the platform's Redo bindings lack it, so it is never listed twice.
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y))) {
        redoKeys.append(QKeySequence(Qt::CTRL | Qt::Key_Y));
    }
    redo->setShortcuts(redoKeys);
    // Both are inserted in front of the same action, Undo first, so Undo ends up above Redo.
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
    // With nothing to undo, the caption goes back to plain "&Undo", so a disabled item never keeps
    // a stale step's name.
    undo->setText(canUndo ? QCoreApplication::translate("UndoItems", "&Undo %1")
                                .arg(stepCaption(history.undoName()))
                          : undoCaption());
    redo->setEnabled(canRedo);
    redo->setText(canRedo ? QCoreApplication::translate("UndoItems", "&Redo %1")
                                .arg(stepCaption(history.redoName()))
                          : redoCaption());
}

}  // namespace UndoItems
