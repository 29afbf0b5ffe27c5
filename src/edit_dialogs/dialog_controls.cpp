#include "edit_dialogs/dialog_controls.h"

#include "widgets/twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace DialogControls {

namespace {

template <typename W>
W* placed(W* widget, const char* name, At at) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(Twips::rect(at.left, at.top, at.width, at.height));
    return widget;
}

}  // namespace

QGroupBox* frame(QWidget* container, const char* name, const QString& caption, At at) {
    return placed(new QGroupBox(caption, container), name, at);
}

QLabel* label(QWidget* container, const char* name, const QString& caption, At at) {
    auto* l = placed(new QLabel(caption, container), name, at);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QLineEdit* textBox(QWidget* container, const char* name, At at) {
    return placed(new QLineEdit(container), name, at);
}

QComboBox* dropDown(QWidget* container, const char* name, At at) {
    auto* box = placed(new QComboBox(container), name, at);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->setDuplicatesEnabled(true);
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
