#pragma once

#include <QString>

class QAction;
class QMenu;
class UndoHistory;

// Edit > Undo and Redo, named after the step they take back or do again ("&Undo Sort by
// Year").
namespace UndoItems {

inline const QString kUndo = QStringLiteral("&Undo");
inline const QString kRedo = QStringLiteral("&Redo");

// Both at the top of `menu`, above a separator, with the desktop's keys; Redo takes Ctrl+Y
// as well.
void add(QMenu* menu, QAction*& undo, QAction*& redo);
// Each enabled while there is a step to take back or to do again, and named after it.
void show(QAction* undo, QAction* redo, const UndoHistory& history);

}  // namespace UndoItems
