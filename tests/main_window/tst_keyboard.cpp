// Working from the keyboard: Tab over option groups, the menus from F10, every button of
// the main window on the Tab chain, and text boxes without a length limit.
#include "edit_dialogs/frm_add.h"
#include "edit_dialogs/frm_modify.h"
#include "grid/find_bar.h"
#include "grid/msflexgrid.h"
#include "platform/qt_desktop.h"
#include "test_app.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

namespace {

// The object names that Tab (or Shift+Tab) visits from `start`, `steps` times.
QStringList tabWalk(QWidget* start, int steps, bool back = false) {
    // One name is recorded per Tab press: the widget that holds focus after it. The start widget
    // is never in the list unless the chain leads back to it, as the walks below do on their last
    // step.
    QStringList visited;
    // Focus is placed on start first, so the first key press leaves from start and not from
    // whatever held focus before.
    start->setFocus(Qt::OtherFocusReason);
    for (int i = 0; i < steps; ++i) {
        // When nothing has focus, for example when the window is not active, the walk stops early.
        // The shorter list then fails the comparison on its length.
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr) {
            break;
        }
        // The key is sent to the focused widget itself, as a real press would be, with Shift held
        // when back is true.
        QTest::keyClick(focus, Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        focus = QApplication::focusWidget();
        visited.append(focus != nullptr ? focus->objectName() : QStringLiteral("<none>"));
    }
    return visited;
}

// Answers the next modal window of type W, once it is up, with `answer`: the test drives the
// real dialog from the event loop its exec() runs.
template <typename W, typename F>
std::unique_ptr<QTimer> whenModal(F answer) {
    // The caller owns the timer and must keep it alive until the dialog has run. Destroying it
    // stops the polling and drops the connection with it.
    auto timer = std::make_unique<QTimer>();
    // Polls every 30 ms. The timeouts are delivered by the nested event loop that the dialog's
    // exec() runs, so they arrive while exec() blocks the test.
    timer->setInterval(30);
    QTimer* t = timer.get();
    // The lambda captures the raw timer and a copy of answer. Anything answer captures by
    // reference must outlive the timer.
    QObject::connect(t, &QTimer::timeout, [t, answer] {
        // qobject_cast gives null when no modal window is up or it is of another type, so polling
        // goes on until a W appears.
        if (auto* window = qobject_cast<W*>(QApplication::activeModalWidget())) {
            // The timer is stopped before answering, so answer runs only once, even though it
            // clicks or types and so processes further events.
            t->stop();
            answer(*window);
        }
    });
    t->start();
    return timer;
}

}  // namespace

// Each private slot is one test. A slot with a _data partner runs once for each row added there.
class TstKeyboard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tabLandsOnTheCheckedOption_data();
    void tabLandsOnTheCheckedOption();
    void arrowsStillMoveInsideAGroup();
    void f10OpensTheMenus();
    void everyButtonOnTheTabChain();
    void textBoxesHaveNoLengthLimit();
    void messageBoxBelongsToTheRaisingWindow();
    void saveNameBoxKeepsTheExtension_data();
    void saveNameBoxKeepsTheExtension();
};

// clang-format off
void TstKeyboard::tabLandsOnTheCheckedOption_data() {
    // True walks the Add Movie dialog, false walks Modify Record.
    QTest::addColumn<bool>("add");
    QTest::addColumn<QString>("rating");   // the option checked before the walk
    QTest::addColumn<QString>("format");
    // True sends Shift+Tab instead of Tab.
    QTest::addColumn<bool>("back");
    QTest::addColumn<QStringList>("walk");  // from the first box
    // Ten presses from txtName end on Combo1 again, which shows the chain loops through cmbGenre
    // and txtName back to its start.
    QTest::newRow("Add Movie, starting options") << true << "optRate0" << "optFormatVHS" << false
        << QStringList{QStringLiteral("Combo1"), QStringLiteral("Combo2"),
                       QStringLiteral("optRate0"), QStringLiteral("optFormatVHS"),
                       QStringLiteral("txtComment"), QStringLiteral("cmdAdd"),
                       QStringLiteral("cmdCancel"), QStringLiteral("cmbGenre"),
                       QStringLiteral("txtName"), QStringLiteral("Combo1")};
    // Other options checked: the walk lands on optRate35 and optTV at the same places where the
    // row above had optRate0 and optFormatVHS.
    QTest::newRow("Add Movie, others checked") << true << "optRate35" << "optTV" << false
        << QStringList{QStringLiteral("Combo1"), QStringLiteral("Combo2"),
                       QStringLiteral("optRate35"), QStringLiteral("optTV"),
                       QStringLiteral("txtComment"), QStringLiteral("cmdAdd"),
                       QStringLiteral("cmdCancel"), QStringLiteral("cmbGenre"),
                       QStringLiteral("txtName")};
    // The exact reverse of the forward chain. Shift+Tab also enters each group on its checked
    // option: optFormatDivX, then optRate2.
    QTest::newRow("Add Movie, backwards") << true << "optRate2" << "optFormatDivX" << true
        << QStringList{QStringLiteral("cmbGenre"), QStringLiteral("cmdCancel"),
                       QStringLiteral("cmdAdd"), QStringLiteral("txtComment"),
                       QStringLiteral("optFormatDivX"), QStringLiteral("optRate2"),
                       QStringLiteral("Combo2"), QStringLiteral("Combo1"),
                       QStringLiteral("txtName")};
    // Modify Record has its own order. The format group comes after txtComment, scrNo is on the
    // chain, and twelve presses lead back to Text1.
    QTest::newRow("Modify Record") << false << "optRate5" << "optFormatLD" << false
        << QStringList{QStringLiteral("txtNimitys"), QStringLiteral("Combo2"),
                       QStringLiteral("Combo3"), QStringLiteral("optRate5"),
                       QStringLiteral("txtComment"), QStringLiteral("optFormatLD"),
                       QStringLiteral("cmdModify"), QStringLiteral("cmdDelete"),
                       QStringLiteral("cmdCancel"), QStringLiteral("cmbGenre"),
                       QStringLiteral("scrNo"), QStringLiteral("Text1")};
}
// clang-format on

// Tab enters an option group once, on its checked option, at the place of the group's first
// option in the designed order; Tab from there goes on after the group.
void TstKeyboard::tabLandsOnTheCheckedOption() {
    QFETCH(bool, add);
    QFETCH(QString, rating);
    QFETCH(QString, format);
    QFETCH(bool, back);
    QFETCH(QStringList, walk);
    TestApp app;
    Form1& form = app.form();
    form.show();
    QDialog* dialog = nullptr;
    if (add) {
        form.mnuAddMovie->click();
        dialog = &form.addForm();
    } else {
        form.cmdModify->click();
        dialog = &form.modifyForm();
    }
    // Tab only moves focus inside the active window, so the walk waits until the dialog is active.
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    // The options are checked before the walk, so the expected names show which option of each
    // group Tab lands on.
    dialog->findChild<QRadioButton*>(rating)->setChecked(true);
    dialog->findChild<QRadioButton*>(format)->setChecked(true);
    // Each walk starts from the first box: txtName on Add Movie, Text1 on Modify Record.
    QWidget* first =
        dialog->findChild<QWidget*>(add ? QStringLiteral("txtName") : QStringLiteral("Text1"));
    // One press per expected name, so the two lists have the same length when nothing breaks.
    QCOMPARE(tabWalk(first, walk.size(), back), walk);
}

void TstKeyboard::arrowsStillMoveInsideAGroup() {
    TestApp app;
    Form1& form = app.form();
    form.show();
    form.mnuAddMovie->click();
    frmAdd& add = form.addForm();
    QVERIFY(QTest::qWaitForWindowActive(&add));
    // Focus arrives as if by Tab, on the first option of the format group.
    add.optFormatVHS->setFocus(Qt::TabFocusReason);
    // Down both moves focus to the next option and checks it, which shows optFormatDVD follows
    // optFormatVHS in the group.
    QTest::keyClick(add.optFormatVHS, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), add.optFormatDVD);
    QVERIFY(add.optFormatDVD->isChecked());
}

// F10 opens the File menu; from there the arrow keys reach every menu of the bar.
void TstKeyboard::f10OpensTheMenus() {
    TestApp app;
    Form1& form = app.form();
    form.show();
    // F10 reaches the menu bar only while the form is the active window.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_F10);
    // The popup opens through the event loop, so its visibility is retried until it shows.
    QTRY_VERIFY(form.mnuFile->isVisible());
    QCOMPARE(form.menuBar()->activeAction(), form.mnuFile->menuAction());
    // reached starts with File's text, and each Right press appends one more. With five menus
    // there are four presses and five names.
    QStringList reached{form.menuBar()->activeAction()->text()};
    for (int i = 1; i < form.menuBar()->actions().size(); ++i) {
        QWidget* popup = QApplication::activePopupWidget();
        // Right goes to the open popup when one is up, otherwise to the menu bar itself.
        QTest::keyClick(popup != nullptr ? popup : static_cast<QWidget*>(form.menuBar()),
                        Qt::Key_Right);
        QVERIFY(form.menuBar()->activeAction());
        reached.append(form.menuBar()->activeAction()->text());
    }
    QStringList all;
    for (QAction* a : form.menuBar()->actions()) {
        all.append(a->text());
    }
    // The texts are compared in bar order, so no menu may be skipped or reached twice.
    QCOMPARE(reached, all);
    // Escape closes whatever is open, so the test ends with no popup up.
    QTest::keyClick(QApplication::activePopupWidget() != nullptr
                        ? QApplication::activePopupWidget()
                        : static_cast<QWidget*>(form.menuBar()),
                    Qt::Key_Escape);
}

// Tab from the grid visits the nine buttons in their order and comes back to the grid.
void TstKeyboard::everyButtonOnTheTabChain() {
    TestApp app;
    app.addMovie(QStringLiteral("A"));
    app.list();
    Form1& form = app.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const QStringList buttons{QStringLiteral("mnuAddMovie"),     QStringLiteral("cmdModify"),
                              QStringLiteral("cmdExitBtn"),      QStringLiteral("cmdSortByFormat"),
                              QStringLiteral("cmdSortByName"),   QStringLiteral("cmdSortByYear"),
                              QStringLiteral("cmdSortByRegion"), QStringLiteral("cmdSortByRating"),
                              QStringLiteral("cmdSortByGenre")};
    // Ten presses: nine buttons, then the grid again.
    const QStringList walk = tabWalk(form.MSFlexGrid1, buttons.size() + 1);
    QCOMPARE(walk.mid(0, buttons.size()), buttons);
    QCOMPARE(walk.last(), QStringLiteral("MSFlexGrid1"));
}

void TstKeyboard::textBoxesHaveNoLengthLimit() {
    TestApp app;
    Form1& form = app.form();
    form.show();
    // The Add Movie and Modify Record dialogs and the find bar are opened before their line edits
    // are collected.
    form.mnuAddMovie->click();
    form.cmdModify->click();
    form.findAction->trigger();
    QList<QLineEdit*> boxes = form.addForm().findChildren<QLineEdit*>();
    boxes += form.modifyForm().findChildren<QLineEdit*>();
    boxes += form.findBar->findEdit;
    // At least ten boxes keeps the loop from passing on an empty or too short list.
    QVERIFY(boxes.size() >= 10);
    // 40000 characters exceeds QLineEdit's default maxLength of 32767, so a box left at that
    // default would keep only 32767 and fail the check.
    const QString longText(40000, QLatin1Char('x'));
    for (QLineEdit* box : boxes) {
        box->setText(longText);
        // The box's object name is printed on failure to say which box cut the text.
        QVERIFY2(box->text().size() == longText.size(), qPrintable(box->objectName()));
    }
    // What Add Movie takes from its boxes reaches the table whole.
    frmAdd& add = form.addForm();
    add.Combo1->setEditText(QStringLiteral("1999"));
    add.Combo2->setEditText(QStringLiteral("2"));
    add.txtName->setText(longText);
    // One character longer than the name, so the check below (40001 against 40000) tells the
    // comment apart from the name.
    add.txtComment->setText(longText + QLatin1Char('y'));
    add.cmdAdd->click();
    // int() gives both sides the same type, which QCOMPARE requires.
    QCOMPARE(int(app.table().MovieCount), 1);
    QCOMPARE(app.table().MovieName[1].size(), longText.size());
    QCOMPARE(app.table().MovieComment[1].size(), longText.size() + 1);
}

// A box raised while a dialog is at work is that dialog's, and the focus returns to the
// dialog once it is answered.
void TstKeyboard::messageBoxBelongsToTheRaisingWindow() {
    TestApp app;
    Form1& form = app.form();
    form.show();
    form.mnuAddMovie->click();
    frmAdd& add = form.addForm();
    QVERIFY(QTest::qWaitForWindowActive(&add));
    // Focus is placed in the dialog so its return there can be checked once the box is answered.
    add.txtComment->setFocus();
    QtDesktop desktop;
    // The owner is the main form, yet the box is expected on the Add Movie dialog that is at work.
    desktop.setOwner(&form);
    QPointer<QWidget> boxParent;
    bool modal = false;
    // The answer is armed before message() is called, since message() blocks in the box's loop and
    // only the timer can click Ok from inside it.
    const auto answer = whenModal<QMessageBox>([&](QMessageBox& box) {
        // The parent is read while the box is still alive. QPointer turns null if that parent is
        // destroyed before the check.
        boxParent = box.parentWidget();
        modal = box.isModal();
        box.button(QMessageBox::Ok)->click();
    });
    QCOMPARE(desktop.message(QStringLiteral("Overflow"), Desktop::Buttons::Ok, Desktop::Icon::None,
                             QString()),
             Desktop::Answer::Ok);
    QCOMPARE(boxParent.data(), &add);
    QVERIFY(modal);
    // Activation returns through the event loop, so the check is retried.
    QTRY_COMPARE(QApplication::activeWindow(), &add);
    QCOMPARE(QApplication::focusWidget(), add.txtComment);
}

void TstKeyboard::saveNameBoxKeepsTheExtension_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::newRow("collection") << ".kvr"
                                << "movies"
                                << "movies.kvr";
    QTest::newRow("web page") << ".html"
                              << "list"
                              << "list.html";
}

// The save dialog's name box opens with the starting name, the cursor before its dot and
// nothing selected: a typed name keeps the extension.
void TstKeyboard::saveNameBoxKeepsTheExtension() {
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    // A temporary folder is made current for the dialog to start in, and the previous folder is
    // restored right after chooseFile returns.
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    QtDesktop desktop;
    QString before;
    // Starting values that fail the checks below if the answer never runs.
    int cursor = -1;
    bool selected = true;
    const auto answer = whenModal<QFileDialog>([&](QFileDialog& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        before = edit->text();
        cursor = edit->cursorPosition();
        selected = edit->hasSelectedText();
        // Typing happens at cursor position 0, before the dot, so "movies" in front of ".kvr"
        // gives "movies.kvr".
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    const std::optional<QString> chosen =
        desktop.chooseFile({true, QStringLiteral("Save as"),
                            QStringLiteral("Files (*.x)|*.x|All Files (*.*)|*.*"), start});
    QDir::setCurrent(previous);
    QCOMPARE(before, start);
    QCOMPARE(cursor, 0);
    QVERIFY(!selected);
    QVERIFY(chosen.has_value());
    // Only the file name is compared, since the folder part depends on the temporary directory.
    QCOMPARE(QFileInfo(*chosen).fileName(), result);
}

// Builds main: it creates the application object and runs every slot of TstKeyboard.
QTEST_MAIN(TstKeyboard)
#include "tst_keyboard.moc"
