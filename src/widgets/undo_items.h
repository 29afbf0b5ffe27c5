#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

class QAction;
class QMenu;
class UndoHistory;

// Edit > Undo and Redo, named after the step they take back or do again ("&Undo Sort by
// Year").
namespace UndoItems {

// The name of every step the program records: the collection's own, the edit dialogs',
// the sort buttons' and each medium's Remove ("Remove all VHSs" is the step "Remove VHSs").
// The collection and its history keep them in English; the menu shows them in the user's
// language, translated in the context "UndoStep".
inline constexpr std::array<const char*, 21> kStepNames = {
    QT_TRANSLATE_NOOP("UndoStep", "Open"),
    QT_TRANSLATE_NOOP("UndoStep", "New"),
    QT_TRANSLATE_NOOP("UndoStep", "Import"),
    QT_TRANSLATE_NOOP("UndoStep", "Restore"),
    QT_TRANSLATE_NOOP("UndoStep", "Add Movie"),
    QT_TRANSLATE_NOOP("UndoStep", "Modify"),
    QT_TRANSLATE_NOOP("UndoStep", "Delete"),
    QT_TRANSLATE_NOOP("UndoStep", "Sort by Name"),
    QT_TRANSLATE_NOOP("UndoStep", "Sort by Format"),
    QT_TRANSLATE_NOOP("UndoStep", "Sort by Year"),
    QT_TRANSLATE_NOOP("UndoStep", "Sort by Region"),
    QT_TRANSLATE_NOOP("UndoStep", "Sort by Rating"),
    QT_TRANSLATE_NOOP("UndoStep", "Sort by Genre"),
    QT_TRANSLATE_NOOP("UndoStep", "Remove DVDs"),
    QT_TRANSLATE_NOOP("UndoStep", "Remove LDs"),
    QT_TRANSLATE_NOOP("UndoStep", "Remove VHSs"),
    QT_TRANSLATE_NOOP("UndoStep", "Remove VHSCs"),
    QT_TRANSLATE_NOOP("UndoStep", "Remove DIVXs"),
    QT_TRANSLATE_NOOP("UndoStep", "Remove VCDs"),
    QT_TRANSLATE_NOOP("UndoStep", "Remove OTHERs"),
    QT_TRANSLATE_NOOP("UndoStep", "Remove TVs"),
};

// A step's name as the menu shows it.
QString stepCaption(const QString& step);

// Both at the top of `menu`, above a separator, with the desktop's keys; Redo takes Ctrl+Y
// as well.
void add(QMenu* menu, QAction*& undo, QAction*& redo);
// Each enabled while there is a step to take back or to do again, and named after it.
void show(QAction* undo, QAction* redo, const UndoHistory& history);

}  // namespace UndoItems
