/*
 * Filters the key presses and input-method commits aimed at an edit box through the InputFilters
 * rule of its kind. Input the rule leaves unchanged passes on. Changed input is swallowed and, if
 * anything is left, resent to the same object, while resending_ keeps the filter from filtering
 * its own resend. Each filter is a child of its box.
 */
#include "edit_dialogs/key_filter.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

KeyFilter::KeyFilter(InputFilters::Kind kind, QObject* parent) : QObject(parent), kind_(kind) {}

void KeyFilter::install(InputFilters::Kind kind, QLineEdit* box) {
    box->installEventFilter(new KeyFilter(kind, box));
}

void KeyFilter::install(InputFilters::Kind kind, QComboBox* box) {
    auto* filter = new KeyFilter(kind, box);
    box->installEventFilter(filter);
    // One filter watches both the combo box and its line edit.
    box->lineEdit()->installEventFilter(filter);
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (resending_) {
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = InputFilters::typedText(key->key(), key->modifiers(), key->text());
        const QString filtered = InputFilters::filterTyped(kind_, typed);
        // Keys that type nothing pass on, as do keys whose text survives the rule unchanged; in a
        // digit box, "a" filters to nothing and is swallowed.
        if (typed.isEmpty() || filtered == typed) {
            return false;
        }
        if (!filtered.isEmpty()) {
            // The box takes the filtered characters as typed text, undo step and all.
            QKeyEvent replacement(
                QEvent::KeyPress, filtered.size() == 1 ? filtered[0].unicode() : 0,
                key->modifiers() & ~Qt::ControlModifier, filtered, key->isAutoRepeat());
            resending_ = true;
            QCoreApplication::sendEvent(watched, &replacement);
            resending_ = false;
        }
        return true;
    }
    if (event->type() == QEvent::InputMethod) {
        auto* im = static_cast<QInputMethodEvent*>(event);
        const QString filtered = InputFilters::filterTyped(kind_, im->commitString());
        if (filtered == im->commitString()) {
            return false;
        }
        QInputMethodEvent replacement(im->preeditString(), im->attributes());
        replacement.setCommitString(filtered, im->replacementStart(), im->replacementLength());
        resending_ = true;
        QCoreApplication::sendEvent(watched, &replacement);
        resending_ = false;
        return true;
    }
    return false;
}
