#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>

class QAbstractScrollArea;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// Builders for the controls of the editing dialogs, each named by its design name and
// placed from its designed twips (left, top, width, height) in its container.
namespace DialogControls {

struct At {
    int left;
    int top;
    int width;
    int height;
};

QGroupBox* frame(QWidget* container, const char* name, const QString& caption, At at);
QLabel* label(QWidget* container, const char* name, const QString& caption, At at);
QLineEdit* textBox(QWidget* container, const char* name, At at);
// An editable drop-down box: unsorted, no inline completion, typed text never added to
// its list.
QComboBox* dropDown(QWidget* container, const char* name, At at);
// A push button that neither Enter nor focus makes the dialog's default.
QPushButton* button(QWidget* container, const char* name, const QString& caption, At at);
QRadioButton* option(QWidget* container, const char* name, const QString& caption, At at);

// Gives an input the name a screen reader says for it; a drop-down box's text field and list
// are named the same, as a reader meets them on their own, and the box is called by that name
// rather than by the text it holds. Call it once the list is filled.
void nameInput(QWidget* input, const QString& name);

// Names a scroll area's bars for a screen reader by the way each scrolls.
void nameScrollBars(QAbstractScrollArea* area);

// Puts a text into a drop-down box as the program does: the box shows it, and its list
// marks the entry of that text when there is one.
void setBoxText(QComboBox* box, const QString& text);

// Where Tab (next) or Shift+Tab goes from `from` in `window`: the focus chain, with each group of
// option buttons (those sharing a container) one stop that lands on its checked button, taken
// at the place of the group's first button in the chain. Null when nothing takes focus.
QWidget* nextTabStop(QWidget* window, QWidget* from, bool next);

// Sets the tab order to the given sequence.
void setTabOrder(std::initializer_list<QWidget*> order);

}  // namespace DialogControls
