#pragma once

#include <QString>
#include <Qt>

// The keystroke filters of the editing dialogs. A filter sees the character
// code a key would type, before the box takes it, and passes it, replaces it or drops it
// (code 0). Text that reaches a box any other way (picked, set by the program, pasted) is
// not filtered.
namespace InputFilters {

enum class Kind {
    None,   // name and comment boxes
    Comma,  // region and genre boxes: "," becomes "_"
    Digit,  // year boxes and the record-number box: digits and backspace only
};

inline constexpr char16_t kBackspace = 8;
inline constexpr char16_t kComma = 44;
inline constexpr char16_t kUnderscore = 95;

char16_t commaFilter(char16_t code);
char16_t digitFilter(char16_t code);

// The characters a key press would type, as a Windows text box sees them: Backspace 8,
// Enter 13 (10 with Ctrl), Escape 27; with Ctrl (and not Alt) a letter types its control
// code (Ctrl+V 22) and Ctrl+Backspace 127, any other Ctrl key nothing; otherwise the
// key's own text. Keys that move or delete (Tab, arrows, Home, End, Page Up and Down,
// Insert, Delete) and modifier keys type nothing: an empty result.
QString typedText(int key, Qt::KeyboardModifiers modifiers, const QString& text);

// Each typed character through the filter of `kind`; dropped characters leave no trace.
QString filterTyped(Kind kind, const QString& typed);

}  // namespace InputFilters
