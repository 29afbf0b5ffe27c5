#include "edit_dialogs/input_filters.h"

namespace InputFilters {

char16_t commaFilter(char16_t code) {
    return code == kComma ? kUnderscore : code;
}

char16_t digitFilter(char16_t code) {
    if ((code >= u'0' && code <= u'9') || code == kBackspace) {
        return code;
    }
    return 0;
}

namespace {

// Qt gives keys that type no character codes from Key_Escape up (Tab, arrows, Home, End,
// Page Up and Down, Insert, Delete, the modifiers, function and dead keys); Backspace,
// Enter and Escape are taken apart before this. A key Qt cannot name keeps its text.
bool typesNothing(int key) {
    return key >= Qt::Key_Escape && key != Qt::Key_unknown;
}

}  // namespace

QString typedText(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    const bool ctrl =
        modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier);
    switch (key) {
        case Qt::Key_Backspace:
            return QString(QChar(ctrl ? 127 : kBackspace));
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return QString(QChar(ctrl ? 10 : 13));
        case Qt::Key_Escape:
            return QString(QChar(27));
        default:
            break;
    }
    if (typesNothing(key)) {
        return {};
    }
    if (ctrl) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z) {
            return QString(QChar(key - Qt::Key_A + 1));
        }
        if (key >= Qt::Key_BracketLeft && key <= Qt::Key_Underscore) {
            return QString(QChar(key & 0x1F));
        }
        return {};
    }
    return text;
}

QString filterTyped(Kind kind, const QString& typed) {
    QString out;
    out.reserve(typed.size());
    for (const QChar c : typed) {
        char16_t code = c.unicode();
        if (kind == Kind::Comma) {
            code = commaFilter(code);
        } else if (kind == Kind::Digit) {
            code = digitFilter(code);
        }
        if (code != 0) {
            out.append(QChar(code));
        }
    }
    return out;
}

}  // namespace InputFilters
