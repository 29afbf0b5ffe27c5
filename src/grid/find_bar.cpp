#include "grid/find_bar.h"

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
    findEdit = new QLineEdit(this);
    findEdit->setObjectName(QStringLiteral("findEdit"));
    findEdit->setClearButtonEnabled(true);
    findEdit->setMaxLength(std::numeric_limits<int>::max());
    findEdit->setAccessibleName(QStringLiteral("Find"));
    for (QToolButton* clear : findEdit->findChildren<QToolButton*>()) {
        clear->setAccessibleName(kClearText);
    }
    lblFind->setBuddy(findEdit);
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
    row->addWidget(findEdit, 1);
    row->addWidget(lblFindCount);
    row->addWidget(cmdFindClose);

    findEdit->installEventFilter(this);
    connect(findEdit, &QLineEdit::textChanged, this, &FindBar::textChanged);
    connect(cmdFindClose, &QToolButton::clicked, this, &FindBar::closeRequested);
}

QString FindBar::countText(int shown, int total) {
    return QStringLiteral("%1 of %2 movies").arg(shown).arg(total);
}

void FindBar::setCount(int shown, int total) {
    lblFindCount->setText(countText(shown, total));
}

bool FindBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == findEdit && event->type() == QEvent::KeyPress) {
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
