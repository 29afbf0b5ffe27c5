#include "edit_dialogs/dialog_controls.h"

#include "widgets/twips.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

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

// A drop-down box as a screen reader meets it: named by its label, its text its value. Qt's
// own names a box by its text on this platform, so a year box would be called "1000".
class NamedBoxAccessible : public QAccessibleWidget {
public:
    explicit NamedBoxAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {
        addControllingSignal(QStringLiteral("activated(int)"));
    }

    QString text(QAccessible::Text t) const override {
        const QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Value || (t == QAccessible::Name && text.isEmpty())) {
            return box()->currentText();
        }
        return text;
    }

    // The list first, then the text field of an editable box.
    int childCount() const override { return box()->lineEdit() != nullptr ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) {
            return QAccessible::queryAccessibleInterface(box()->view());
        }
        if (index == 1 && box()->lineEdit() != nullptr) {
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        }
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child->object() == box()->view()) {
            return 0;
        }
        return box()->lineEdit() != nullptr && child->object() == box()->lineEdit() ? 1 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QLineEdit* edit = box()->lineEdit();
        return edit != nullptr && edit->rect().contains(edit->mapFromGlobal(QPoint(x, y)))
                   ? child(1)
                   : nullptr;
    }
    // The box hands its focus to its text field, which is what a reader is in.
    QAccessibleInterface* focusChild() const override {
        return box()->lineEdit() != nullptr ? child(1) : nullptr;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction()) {
            return;
        }
        if (box()->view()->isVisible()) {
            box()->hidePopup();
        } else {
            box()->showPopup();
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* boxAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(QComboBox::staticMetaObject.className())) {
        return new NamedBoxAccessible(static_cast<QComboBox*>(object));
    }
    return nullptr;
}

// Every drop-down box made from now on is named by its label; one made before whose interface
// a reader has already asked for gets a new one.
void nameByLabel(QComboBox* box) {
    static const bool installed = [] {
        QAccessible::installFactory(boxAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    QAccessibleInterface* present = QAccessible::queryAccessibleInterface(box);
    if (present != nullptr && dynamic_cast<NamedBoxAccessible*>(present) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(present));
    }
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
    auto* group = placed(new QGroupBox(caption, container), name, at);
    // Unnamed, a frame inside another takes the outer one's caption as its name.
    group->setAccessibleName(caption);
    return group;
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
        nameByLabel(box);
        box->view()->setAccessibleName(name);
        // An empty entry of the list is read out as such rather than as nothing.
        for (int i = 0; i < box->count(); ++i) {
            if (box->itemText(i).isEmpty()) {
                box->setItemData(i, QCoreApplication::translate("DialogControls", "empty"),
                                 Qt::AccessibleTextRole);
            }
        }
        if (box->lineEdit() != nullptr) {
            box->lineEdit()->setAccessibleName(name);
        }
    }
}

void nameScrollBars(QAbstractScrollArea* area) {
    area->verticalScrollBar()->setAccessibleName(
        QCoreApplication::translate("DialogControls", "Scroll up and down"));
    area->horizontalScrollBar()->setAccessibleName(
        QCoreApplication::translate("DialogControls", "Scroll left and right"));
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
