/*
 * A one-row bar with a caption, a search field, a match count and a close button. Typing is passed
 * on as textChanged. Escape in the field and the close button both send closeRequested, while
 * Down, Return and Enter send gridRequested; the field does not see those keys itself. The owner
 * writes the count back through setCount.
 */
#include "main_window/find_bar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

#include <limits>

FindBar::FindBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("findBar"));
    lblFind = new QLabel(kCaption, this);
    lblFind->setObjectName(QStringLiteral("lblFind"));
    txtFind = new QLineEdit(this);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    txtFind->setClearButtonEnabled(true);
    // Lifts QLineEdit's default length limit of 32767 characters.
    txtFind->setMaxLength(std::numeric_limits<int>::max());
    txtFind->setAccessibleName(QStringLiteral("Find"));
    // The clear button that setClearButtonEnabled made is found among the field's QToolButton
    // children so that it gets an accessible name.
    for (QToolButton* clear : txtFind->findChildren<QToolButton*>()) {
        clear->setAccessibleName(kClearText);
    }
    // The caption's mnemonic moves focus to the field.
    lblFind->setBuddy(txtFind);
    lblFindCount = new QLabel(this);
    lblFindCount->setObjectName(QStringLiteral("lblFindCount"));
    cmdFindClose = new QToolButton(this);
    cmdFindClose->setObjectName(QStringLiteral("cmdFindClose"));
    cmdFindClose->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    cmdFindClose->setAutoRaise(true);
    cmdFindClose->setToolTip(kCloseText);
    cmdFindClose->setAccessibleName(kCloseText);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(lblFind);
    // A stretch of 1 gives the field all the width the other three leave.
    row->addWidget(txtFind, 1);
    row->addWidget(lblFindCount);
    row->addWidget(cmdFindClose);

    txtFind->installEventFilter(this);
    connect(txtFind, &QLineEdit::textChanged, this, &FindBar::textChanged);
    connect(cmdFindClose, &QToolButton::clicked, this, &FindBar::closeRequested);
}

// For example, (3, 120) gives "3 of 120 movies"; the word is plural for every count.
QString FindBar::countText(int shown, int total) {
    return QStringLiteral("%1 of %2 movies").arg(shown).arg(total);
}

void FindBar::setCount(int shown, int total) {
    lblFindCount->setText(countText(shown, total));
}

bool FindBar::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses in the field are filtered; returning true keeps the key from the field, and
    // any other key goes on as usual.
    if (watched == txtFind && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Escape:
                Q_EMIT closeRequested();
                return true;
            case Qt::Key_Down:
            case Qt::Key_Return:
            case Qt::Key_Enter:
                Q_EMIT gridRequested();
                return true;
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
