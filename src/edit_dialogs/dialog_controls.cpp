#include "edit_dialogs/dialog_controls.h"

#include "widgets/twips.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <limits>

namespace DialogControls {

namespace {

template <typename W>
W* placed(W* widget, const char* name, At at) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(Twips::rect(at.left, at.top, at.width, at.height));
    return widget;
}

// A text box holds any length of text, as the design's do, not Qt's default 32767 characters.
void unlimited(QLineEdit* edit) {
    edit->setMaxLength(std::numeric_limits<int>::max());
}

QRadioButton* groupOption(QWidget* w) {
    auto* option = qobject_cast<QRadioButton*>(w);
    return option != nullptr && option->autoExclusive() ? option : nullptr;
}

bool takesTabFocus(QWidget* w, QWidget* window) {
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->window() == window &&
           w->isVisibleTo(window) && w->isEnabled() && w->focusProxy() == nullptr;
}

// The option of the same group that comes first in the window's focus chain.
QWidget* groupEntry(QWidget* window, const QRadioButton* option) {
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if (const QRadioButton* other = groupOption(w);
            other != nullptr && other->parentWidget() == option->parentWidget()) {
            return w;
        }
    }
    return const_cast<QRadioButton*>(option);
}

QWidget* checkedOf(const QRadioButton* option) {
    for (QRadioButton* other : option->parentWidget()->findChildren<QRadioButton*>(
             QString(), Qt::FindDirectChildrenOnly)) {
        if (other->autoExclusive() && other->isChecked() && other->isEnabled() &&
            other->isVisibleTo(other->window())) {
            return other;
        }
    }
    return nullptr;
}

}  // namespace

QWidget* nextTabStop(QWidget* window, QWidget* from, bool next) {
    if (from == nullptr) {
        from = window;
    }
    const QRadioButton* fromOption = groupOption(from);
    // From inside a group, the way on starts at the group's own place in the chain.
    QWidget* const start = fromOption != nullptr ? groupEntry(window, fromOption) : from;
    QWidget* w = start;
    do {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!takesTabFocus(w, window)) {
            continue;
        }
        const QRadioButton* option = groupOption(w);
        if (option == nullptr) {
            return w;
        }
        const bool sameGroup =
            fromOption != nullptr && option->parentWidget() == fromOption->parentWidget();
        if (sameGroup || groupEntry(window, option) != w) {
            continue;
        }
        QWidget* checked = checkedOf(option);
        return checked != nullptr ? checked : w;
    } while (w != start);
    return nullptr;
}

QGroupBox* frame(QWidget* container, const char* name, const QString& caption, At at) {
    return placed(new QGroupBox(caption, container), name, at);
}

QLabel* label(QWidget* container, const char* name, const QString& caption, At at) {
    auto* l = placed(new QLabel(caption, container), name, at);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QLineEdit* textBox(QWidget* container, const char* name, At at) {
    auto* box = placed(new QLineEdit(container), name, at);
    unlimited(box);
    return box;
}

QComboBox* dropDown(QWidget* container, const char* name, At at) {
    auto* box = placed(new QComboBox(container), name, at);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->setDuplicatesEnabled(true);
    unlimited(box->lineEdit());
    return box;
}

QPushButton* button(QWidget* container, const char* name, const QString& caption, At at) {
    auto* b = placed(new QPushButton(caption, container), name, at);
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

QRadioButton* option(QWidget* container, const char* name, const QString& caption, At at) {
    return placed(new QRadioButton(caption, container), name, at);
}

void nameInput(QWidget* input, const QString& name) {
    input->setAccessibleName(name);
    if (auto* box = qobject_cast<QComboBox*>(input)) {
        box->view()->setAccessibleName(name);
        // An empty entry of the list is read out as such rather than as nothing.
        for (int i = 0; i < box->count(); ++i) {
            if (box->itemText(i).isEmpty()) {
                box->setItemData(i, QStringLiteral("empty"), Qt::AccessibleTextRole);
            }
        }
        if (box->lineEdit() != nullptr) {
            box->lineEdit()->setAccessibleName(name);
        }
    }
}

void setBoxText(QComboBox* box, const QString& text) {
    box->setCurrentIndex(box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    box->setEditText(text);
}

void setTabOrder(std::initializer_list<QWidget*> order) {
    QWidget* previous = nullptr;
    for (QWidget* w : order) {
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, w);
        }
        previous = w;
    }
}

}  // namespace DialogControls
