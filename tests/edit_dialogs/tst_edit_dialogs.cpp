// The Add Movie and Modify Record dialogs driven like a user: typed keys, clicks, the
// scroll bar, and what the table, the grid and the counters show afterwards.
#include "edit_dialogs/pick_lists.h"
#include "edit_test_support.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QScrollBar>
#include <QTimer>

// Each private slot is a test function, and each slot ending in _data supplies the rows for the
// slot of the same name.
class TstEditDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void windows_data();
    void windows();
    void startingValues();
    void tabOrder_data();
    void tabOrder();
    void typedKeys_data();
    void typedKeys();
    void committedText();
    void escapeAndEnterDoNothing();

    void addFirstMovie();
    void addEdgeCases_data();
    void addEdgeCases();
    void secondAddWithoutTouching();
    void cancelKeepsTypingCloseBoxDiscards();
    void addUpToFullTable();

    void numberBox007();
    void scrollBarArrows();
    void numberSlots_data();
    void numberSlots();
    void modifyYears_data();
    void modifyYears();
    void modifiedShownFor400ms();
    void commaGenreAndComment();
    void formatChangeListedOnCancel();
    void closeBoxListsNothing();
    void cancelWithoutModifyListsNothing();
    void deleteTwoOfThree();
    void deleteAnsweredNo();
    void deleteLast();
    void tableReorderedRefreshes();
};

// ---------------------------------------------------------------- windows and controls

// clang-format off
void TstEditDialogs::windows_data() {
    // Both captions begin with a blank, and focus names the control expected to hold the keyboard
    // focus once the dialog is shown.
    QTest::addColumn<bool>("add");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("focus");
    QTest::newRow("Add Movie") << true << " Add Movie" << "txtName";
    QTest::newRow("Modify Record") << false << " Modify Record" << "Text1";
}
// clang-format on

void TstEditDialogs::windows() {
    QFETCH(bool, add);
    QFETCH(QString, caption);
    QFETCH(QString, focus);
    EditApp e;
    QDialog* dialog = add ? static_cast<QDialog*>(&e.openAdd()) : &e.openModify();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->windowTitle(), caption);
    QVERIFY(!dialog->isModal());
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    const Qt::WindowFlags flags = dialog->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    // Focus arrives through the event loop after the dialog is shown, so the comparison is retried
    // instead of being read once.
    QTRY_COMPARE(
        QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), focus);
    // At most one of each; pressing the button again shows the same window.
    QDialog* again = add ? static_cast<QDialog*>(&e.openAdd()) : &e.openModify();
    QCOMPARE(again, dialog);
    // Counting children by object name proves the second open added no duplicate dialog.
    QCOMPARE(e.form().findChildren<QDialog*>(dialog->objectName()).size(), 1);
    // Modeless: the main window still takes clicks.
    QVERIFY(e.form().isEnabled());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void TstEditDialogs::startingValues() {
    EditApp e;
    frmAdd& a = e.openAdd();
    // The Add dialog starts at year "1000" and region "?", with no genre, name or comment.
    QCOMPARE(a.Combo1->currentText(), u"1000");
    QCOMPARE(a.Combo2->currentText(), u"?");
    QCOMPARE(a.cmbGenre->currentText(), QString());
    QCOMPARE(a.txtName->text(), QString());
    QCOMPARE(a.txtComment->text(), QString());
    QVERIFY(a.optRate0->isChecked());
    QVERIFY(a.optFormatVHS->isChecked());
    auto items = [](QComboBox* box) {
        QStringList list;
        for (int i = 0; i < box->count(); ++i) {
            list.append(box->itemText(i));
        }
        return list;
    };
    QCOMPARE(items(a.Combo1), PickLists::addYears());
    QCOMPARE(items(a.Combo2), PickLists::addRegions());
    QCOMPARE(items(a.cmbGenre), PickLists::genres());
    // Editable combo boxes with NoInsert and no completer neither add typed text to their lists
    // nor complete it from them.
    for (QComboBox* box : {a.Combo1, a.Combo2, a.cmbGenre}) {
        QVERIFY(box->isEditable());
        QCOMPARE(box->insertPolicy(), QComboBox::NoInsert);
        QVERIFY(box->completer() == nullptr);
    }

    frmModify& m = e.openModify();
    QCOMPARE(m.Text1->text(), QString());
    QCOMPARE(m.Combo2->currentText(), u"1000");
    QCOMPARE(m.Combo3->currentText(), u"?");
    QCOMPARE(m.cmbGenre->currentText(), QString());
    QCOMPARE(items(m.Combo2), PickLists::modifyYears());
    QCOMPARE(items(m.Combo3), PickLists::modifyRegions());
    QCOMPARE(items(m.cmbGenre), PickLists::genres());
    QVERIFY(m.optRate0->isChecked());
    QVERIFY(m.optFormatVHS->isChecked());
    // The "Modified... OK!" label starts hidden, and its 400 ms timer is idle until Modify is
    // clicked.
    QVERIFY(m.txtModified->isHidden());
    QCOMPARE(m.txtModified->text(), u"Modified... OK!");
    QVERIFY(!m.Timer1->isActive());
    QCOMPARE(m.Timer1->interval(), 400);
    // The scroll bar covers the record numbers 0 to 10000 and starts at 0, matching CurrentRecord.
    QCOMPARE(m.scrNo->minimum(), 0);
    QCOMPARE(m.scrNo->maximum(), 10000);
    QCOMPARE(m.scrNo->value(), 0);
    QCOMPARE(int(m.CurrentRecord), 0);
    QCOMPARE(int(m.RecordChanged), 0);
}

// clang-format off
void TstEditDialogs::tabOrder_data() {
    // Names are listed in the expected Tab order; most option buttons are reached only after the
    // command buttons.
    QTest::addColumn<bool>("add");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("Add Movie") << true << QStringList{
        QStringLiteral("txtName"), QStringLiteral("Combo1"), QStringLiteral("Combo2"),
        QStringLiteral("optRate1"), QStringLiteral("optFormatVHS"), QStringLiteral("txtComment"),
        QStringLiteral("cmdAdd"), QStringLiteral("cmdCancel"), QStringLiteral("optFormatDVD"),
        QStringLiteral("optFormatVCD"), QStringLiteral("optFormatLD"),
        QStringLiteral("optFormatDivX"), QStringLiteral("optFormatOther"),
        QStringLiteral("optRate15"), QStringLiteral("optRate2"), QStringLiteral("optRate25"),
        QStringLiteral("optRate3"), QStringLiteral("optRate35"), QStringLiteral("optRate4"),
        QStringLiteral("optRate45"), QStringLiteral("optRate5"), QStringLiteral("optRate0"),
        QStringLiteral("optVHScopy"), QStringLiteral("optTV"), QStringLiteral("cmbGenre")};
    QTest::newRow("Modify Record") << false << QStringList{
        QStringLiteral("Text1"), QStringLiteral("txtNimitys"), QStringLiteral("Combo2"),
        QStringLiteral("Combo3"), QStringLiteral("optRate1"), QStringLiteral("txtComment"),
        QStringLiteral("optFormatVHS"), QStringLiteral("cmdModify"), QStringLiteral("cmdDelete"),
        QStringLiteral("cmdCancel"), QStringLiteral("optFormatDVD"), QStringLiteral("optFormatVCD"),
        QStringLiteral("optFormatLD"), QStringLiteral("optFormatDivX"),
        QStringLiteral("optVHScopy"), QStringLiteral("optTV"), QStringLiteral("optFormatOther"),
        QStringLiteral("optRate15"), QStringLiteral("optRate2"), QStringLiteral("optRate25"),
        QStringLiteral("optRate3"), QStringLiteral("optRate35"), QStringLiteral("optRate4"),
        QStringLiteral("optRate45"), QStringLiteral("optRate5"), QStringLiteral("optRate0"),
        QStringLiteral("cmbGenre"), QStringLiteral("scrNo")};
}
// clang-format on

void TstEditDialogs::tabOrder() {
    QFETCH(bool, add);
    QFETCH(QStringList, order);
    EditApp e;
    QDialog* dialog = add ? static_cast<QDialog*>(&e.openAdd()) : &e.openModify();
    QWidget* first = dialog->findChild<QWidget*>(order.first());
    QVERIFY(first);
    QStringList chain;
    QWidget* w = first;
    do {
        // Only names listed in the row that take Tab focus are collected, so widgets the test does
        // not name can sit between them in the chain.
        if (order.contains(w->objectName()) && w->focusPolicy() & Qt::TabFocus) {
            chain.append(w->objectName());
        }
        w = w->nextInFocusChain();
    } while (w != first && chain.size() <= order.size());
    QCOMPARE(chain, order);
}

// ---------------------------------------------------------------- keystroke filters

// clang-format off
void TstEditDialogs::typedKeys_data() {
    // The before column is the box's text ahead of the key; selectAll selects it all, otherwise
    // the cursor sits at the end. The clipboard holds "19a,5" in every row.
    QTest::addColumn<bool>("add");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("after");

    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    // Year and record-number boxes: digits and backspace only.
    QTest::newRow("add year: digit") << true << "Combo1" << "19" << false << int(Qt::Key_9) << none << "199";
    QTest::newRow("add year: letter") << true << "Combo1" << "19" << false << int(Qt::Key_A) << none << "19";
    QTest::newRow("add year: comma") << true << "Combo1" << "19" << false << int(Qt::Key_Comma) << none << "19";
    QTest::newRow("add year: blank") << true << "Combo1" << "19" << false << int(Qt::Key_Space) << none << "19";
    QTest::newRow("add year: backspace") << true << "Combo1" << "19" << false << int(Qt::Key_Backspace) << none << "1";
    // With "19" selected, Delete is let through and leaves the box empty.
    QTest::newRow("add year: delete") << true << "Combo1" << "19" << true << int(Qt::Key_Delete) << none << "";
    QTest::newRow("add year: ctrl+v") << true << "Combo1" << "19" << false << int(Qt::Key_V) << ctrl << "19";
    QTest::newRow("add year: ctrl+x") << true << "Combo1" << "19" << true << int(Qt::Key_X) << ctrl << "19";
    // Shift+Insert is not blocked like Ctrl+V, and the pasted "19a,5" arrives unfiltered: "19"
    // becomes "1919a,5".
    QTest::newRow("add year: shift+insert pastes") << true << "Combo1" << "19" << false << int(Qt::Key_Insert) << shift << "1919a,5";
    QTest::newRow("modify year: letter") << false << "Combo2" << "19" << false << int(Qt::Key_Z) << none << "19";
    QTest::newRow("modify year: ctrl+v") << false << "Combo2" << "19" << false << int(Qt::Key_V) << ctrl << "19";
    QTest::newRow("number: digit") << false << "Text1" << "1" << false << int(Qt::Key_2) << none << "12";
    QTest::newRow("number: letter") << false << "Text1" << "1" << false << int(Qt::Key_X) << none << "1";
    QTest::newRow("number: enter") << false << "Text1" << "1" << false << int(Qt::Key_Return) << none << "1";
    QTest::newRow("number: ctrl+v") << false << "Text1" << "1" << false << int(Qt::Key_V) << ctrl << "1";
    QTest::newRow("number: backspace") << false << "Text1" << "12" << false << int(Qt::Key_Backspace) << none << "1";
    // Region and genre boxes: a comma becomes "_", everything else passes.
    QTest::newRow("add region: comma") << true << "Combo2" << "R" << false << int(Qt::Key_Comma) << none << "R_";
    QTest::newRow("add region: letter") << true << "Combo2" << "R" << false << int(Qt::Key_X) << none << "Rx";
    // Ctrl+V passes in the region box, and the pasted comma is not turned into "_": "R" becomes
    // "R19a,5".
    QTest::newRow("add region: ctrl+v not filtered") << true << "Combo2" << "R" << false << int(Qt::Key_V) << ctrl << "R19a,5";
    QTest::newRow("add genre: comma") << true << "cmbGenre" << "" << false << int(Qt::Key_Comma) << none << "_";
    QTest::newRow("modify region: comma") << false << "Combo3" << "G" << false << int(Qt::Key_Comma) << none << "G_";
    QTest::newRow("modify genre: comma") << false << "cmbGenre" << "A" << false << int(Qt::Key_Comma) << none << "A_";
    // Name and comment boxes have no filter.
    QTest::newRow("add name: comma") << true << "txtName" << "A" << false << int(Qt::Key_Comma) << none << "A,";
    QTest::newRow("add comment: comma") << true << "txtComment" << "A" << false << int(Qt::Key_Comma) << none << "A,";
    QTest::newRow("modify name: comma") << false << "txtNimitys" << "A" << false << int(Qt::Key_Comma) << none << "A,";
    QTest::newRow("modify comment: comma") << false << "txtComment" << "A" << false << int(Qt::Key_Comma) << none << "A,";
}
// clang-format on

void TstEditDialogs::typedKeys() {
    QFETCH(bool, add);
    QFETCH(QString, box);
    QFETCH(QString, before);
    QFETCH(bool, selectAll);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, after);
    // Three movies are made so the Modify dialog has records behind its number box.
    EditApp e(3);
    QDialog* dialog = add ? static_cast<QDialog*>(&e.openAdd()) : &e.openModify();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QGuiApplication::clipboard()->setText(QStringLiteral("19a,5"));
    QWidget* target = dialog->findChild<QWidget*>(box);
    QVERIFY(target);
    auto* combo = qobject_cast<QComboBox*>(target);
    // A combo box is typed into through its line edit, and the text is read back from that same
    // line edit.
    QLineEdit* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(target);
    if (combo) {
        combo->setEditText(before);
    } else {
        edit->setText(before);
    }
    // The cursor goes to the end with no selection, so a typed key appends to "before".
    edit->end(false);
    if (selectAll) {
        edit->selectAll();
    }
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key), modifiers);
    QCOMPARE(edit->text(), after);
    // Keys such as Return must not close the dialog.
    QVERIFY(dialog->isVisible());
}

void TstEditDialogs::committedText() {
    EditApp e;
    frmAdd& a = e.openAdd();
    a.Combo1->setEditText(QString());
    a.Combo2->setEditText(QString());
    for (QComboBox* box : {a.Combo1, a.Combo2}) {
        // A commit string from an input method bypasses key events: the year box keeps only the
        // digits of "1,9a" ("19"), while the region box turns its comma into "_" ("1_9a").
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("1,9a"));
        QCoreApplication::sendEvent(box, &commit);
    }
    QCOMPARE(a.Combo1->currentText(), u"19");
    QCOMPARE(a.Combo2->currentText(), u"1_9a");
    // Text the program sets, or the user picks, is not filtered.
    a.Combo2->setEditText(QStringLiteral("a,b"));
    QCOMPARE(a.Combo2->currentText(), u"a,b");
    a.cmbGenre->setEditText(QStringLiteral("Drama"));
    // Index 0 of the genre list is the empty item, so picking it clears the typed genre.
    a.cmbGenre->setCurrentIndex(0);
    QCOMPARE(a.cmbGenre->currentText(), QString());
}

void TstEditDialogs::escapeAndEnterDoNothing() {
    EditApp e(2);
    frmAdd& a = e.openAdd();
    QTest::keyClicks(a.txtName, QStringLiteral("Alien"));
    QTest::keyClick(a.txtName, Qt::Key_Return);
    QTest::keyClick(a.txtComment, Qt::Key_Enter);
    QTest::keyClick(&a, Qt::Key_Escape);
    QTest::keyClick(a.Combo2, Qt::Key_Escape);
    QVERIFY(a.isVisible());
    // Return, Enter and Escape add nothing: the table still holds the two movies EditApp(2) made.
    QCOMPARE(int(e.table().MovieCount), 2);

    // Opening Modify also checks Escape and Return there, along with no "Modified" label and no
    // message.
    frmModify& m = e.openModify(QStringLiteral("1"));
    QTest::keyClick(m.txtNimitys, Qt::Key_Return);
    QTest::keyClick(&m, Qt::Key_Escape);
    QTest::keyClick(m.Combo3, Qt::Key_Escape);
    QVERIFY(m.isVisible());
    QVERIFY(m.txtModified->isHidden());
    QVERIFY(e.desktop().messages.isEmpty());
}

// ---------------------------------------------------------------- Add

void TstEditDialogs::addFirstMovie() {
    EditApp e;
    frmAdd& a = e.openAdd();
    QTest::keyClicks(a.txtName, QStringLiteral("Alien, the"));
    a.Combo1->setCurrentIndex(a.Combo1->findText(QStringLiteral("1979")));
    typeOver(a.Combo2, QStringLiteral("R2"));
    click(a.optRate45);
    click(a.optFormatDVD);
    a.cmbGenre->setCurrentIndex(a.cmbGenre->findText(QStringLiteral("Sci-Fi")));
    QTest::keyClicks(a.txtComment, QStringLiteral("good, old"));
    click(a.cmdAdd);

    const MovieTable& t = e.table();
    QCOMPARE(int(t.MovieCount), 1);
    QCOMPARE(t.MovieName[1], u"Alien, the");
    QCOMPARE(int(t.MovieYear[1]), 1979);
    // DVD is stored as format 1, and rating 4.5 is stored as the text "4.5".
    QCOMPARE(int(t.MovieFormat[1]), 1);
    QCOMPARE(t.MovieRegion[1], u"R2");
    QCOMPARE(t.MovieRating[1], u"4.5");
    QCOMPARE(t.MovieComment[1], u"good, old");
    QCOMPARE(t.MovieGenre[1], u"Sci-Fi");
    QCOMPARE(int(t.DataChanged), 1);
    QCOMPARE(e.form().grid().Rows(), 2);
    // Grid columns checked are 0 for the number, 2 for the name, 3 for the year and 5 for the
    // genre; row 0 is the header, hence Rows() is 2.
    QCOMPARE(e.cell(1, 0), u"1");
    QCOMPARE(e.cell(1, 2), u"Alien, the");
    QCOMPARE(e.cell(1, 3), u"1979");
    QCOMPARE(e.cell(1, 5), u"Sci-Fi");
    QCOMPARE(e.form().grid().RowHeight(1), 240);
    for (int col : {0, 2, 3, 4, 5, 6, 7}) {
        QCOMPARE(int(e.form().grid().cellAlignment(1, col)), 0);
    }
    QCOMPARE(e.counter("txtDVDs"), u"1");
    QCOMPARE(e.counter("txtALL"), u"1");
    // Hidden, not closed: everything but the genre stays for the next movie.
    QVERIFY(!a.isVisible());
    QCOMPARE(&e.form().addForm(), &a);
    QCOMPARE(a.txtName->text(), u"Alien, the");
    QCOMPARE(a.Combo1->currentText(), u"1979");
    QCOMPARE(a.cmbGenre->currentText(), QString());
    QVERIFY(e.desktop().messages.isEmpty());
}

// Each row: what is typed, what is stored (or the message shown instead).
// clang-format off
void TstEditDialogs::addEdgeCases_data() {
    // Each row traces one case. An emptied year stores 1000 and the box shows "1000"; "0001965"
    // stores 1965 but the box keeps the typed text; "99999" shows "Overflow" and adds nothing; an
    // empty genre is stored as "_"; a name of blanks is accepted.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("year");  // typed over the year box
    QTest::addColumn<QString>("genre");
    QTest::addColumn<bool>("added");
    QTest::addColumn<int>("storedYear");
    QTest::addColumn<QString>("storedGenre");
    QTest::addColumn<QString>("yearBoxAfter");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty name") << "" << "1999" << "Drama" << false << 0 << "" << "1999" << "";
    QTest::newRow("name of blanks") << "   " << "1999" << "" << true << 1999 << "_" << "1999" << "";
    QTest::newRow("emptied year") << "A" << "" << "" << true << 1000 << "_" << "1000" << "";
    QTest::newRow("year 0") << "A" << "0" << "" << true << 0 << "_" << "0" << "";
    QTest::newRow("leading zeros") << "A" << "0001965" << "" << true << 1965 << "_" << "0001965" << "";
    QTest::newRow("99999") << "A" << "99999" << "" << false << 0 << "" << "99999" << "Overflow";
    QTest::newRow("genre") << "A" << "1999" << "Drama" << true << 1999 << "Drama" << "1999" << "";
}
// clang-format on

void TstEditDialogs::addEdgeCases() {
    QFETCH(QString, name);
    QFETCH(QString, year);
    QFETCH(QString, genre);
    QFETCH(bool, added);
    QFETCH(int, storedYear);
    QFETCH(QString, storedGenre);
    QFETCH(QString, yearBoxAfter);
    QFETCH(QString, message);
    // One movie exists first, so an added movie lands in slot 2, and every count is either one
    // more or unchanged.
    EditApp e(1);
    frmAdd& a = e.openAdd();
    QTest::keyClicks(a.txtName, name);
    typeOver(a.Combo1, year);
    typeOver(a.cmbGenre, genre);
    click(a.cmdAdd);
    const MovieTable& t = e.table();
    QCOMPARE(int(t.MovieCount), added ? 2 : 1);
    QCOMPARE(e.counter("txtALL"), added ? u"2" : u"1");
    QCOMPARE(e.form().grid().Rows(), added ? 3 : 2);
    QCOMPARE(int(t.DataChanged), added ? 1 : 0);
    QCOMPARE(a.isVisible(), !added);
    QCOMPARE(a.Combo1->currentText(), yearBoxAfter);
    if (added) {
        QCOMPARE(t.MovieName[2], name);
        QCOMPARE(int(t.MovieYear[2]), storedYear);
        QCOMPARE(t.MovieGenre[2], storedGenre);
        // The grid shows the year only when it is above 1899, so years 0 and 1000 leave the cell
        // empty.
        QCOMPARE(e.cell(2, 3), storedYear > 1899 ? QString::number(storedYear) : QString());
        QCOMPARE(a.cmbGenre->currentText(), QString());
    } else {
        // A refused add keeps the dialog open with the typed name and genre untouched.
        QCOMPARE(a.txtName->text(), name);
        QCOMPARE(a.cmbGenre->currentText(), genre);
    }
    if (message.isEmpty()) {
        QVERIFY(e.desktop().messages.isEmpty());
    } else {
        QCOMPARE(e.desktop().messages.size(), 1);
        QCOMPARE(e.desktop().messages[0].text, message);
        // The message has an OK button and no title.
        QCOMPARE(e.desktop().messages[0].buttons, Desktop::Buttons::Ok);
        QCOMPARE(e.desktop().messages[0].title, QString());
    }
}

void TstEditDialogs::secondAddWithoutTouching() {
    EditApp e;
    frmAdd& a = e.openAdd();
    QTest::keyClicks(a.txtName, QStringLiteral("Twice"));
    typeOver(a.Combo1, QStringLiteral("1984"));
    typeOver(a.Combo2, QStringLiteral("R1"));
    typeOver(a.cmbGenre, QStringLiteral("War"));
    QTest::keyClicks(a.txtComment, QStringLiteral("c"));
    click(a.optRate3);
    click(a.optTV);
    click(a.cmdAdd);
    QVERIFY(!a.isVisible());
    QCOMPARE(&e.openAdd(), &a);
    QVERIFY(a.isVisible());
    // A second Add with nothing touched repeats every kept field, but the genre was cleared after
    // the first add, so it is stored as "_".
    click(a.cmdAdd);
    const MovieTable& t = e.table();
    QCOMPARE(int(t.MovieCount), 2);
    QCOMPARE(t.MovieGenre[1], u"War");
    QCOMPARE(t.MovieGenre[2], u"_");
    for (int i : {1, 2}) {
        QCOMPARE(t.MovieName[i], u"Twice");
        QCOMPARE(int(t.MovieYear[i]), 1984);
        QCOMPARE(t.MovieRegion[i], u"R1");
        QCOMPARE(t.MovieComment[i], u"c");
        QCOMPARE(t.MovieRating[i], u"3");
        // The TV option is stored as format 8 and counted by txtTVs.
        QCOMPARE(int(t.MovieFormat[i]), 8);
    }
    QCOMPARE(e.counter("txtTVs"), u"2");
}

void TstEditDialogs::cancelKeepsTypingCloseBoxDiscards() {
    EditApp e(1);
    frmAdd& a = e.openAdd();
    QTest::keyClicks(a.txtName, QStringLiteral("Typed"));
    click(a.optFormatLD);
    // Cancel only hides the dialog, so reopening returns the same object with the typed name and
    // the LD choice kept.
    click(a.cmdCancel);
    QVERIFY(!a.isVisible());
    QCOMPARE(int(e.table().MovieCount), 1);
    QCOMPARE(&e.openAdd(), &a);
    QCOMPARE(a.txtName->text(), u"Typed");
    QVERIFY(a.optFormatLD->isChecked());

    // Closing through the close box makes the next open build a new dialog with default values;
    // the address comparison only tells the two apart.
    a.close();
    frmAdd& fresh = e.openAdd();
    QVERIFY(&fresh != &a);
    QCOMPARE(fresh.txtName->text(), QString());
    QVERIFY(fresh.optFormatVHS->isChecked());
    QCOMPARE(int(e.table().MovieCount), 1);
}

void TstEditDialogs::addUpToFullTable() {
    EditApp e;
    // kCapacity - 1 movies are added directly, so one Add through the dialog fills the table to
    // 10000.
    for (int i = 1; i < MovieTable::kCapacity; ++i) {
        e.app.addMovie(QStringLiteral("M%1").arg(i));
    }
    e.app.list();
    frmAdd& a = e.openAdd();
    QTest::keyClicks(a.txtName, QStringLiteral("Ten thousand"));
    click(a.cmdAdd);
    QCOMPARE(int(e.table().MovieCount), 10000);
    QCOMPARE(e.cell(10000, 2), u"Ten thousand");
    QCOMPARE(e.counter("txtALL"), u"10000");
    QVERIFY(e.desktop().messages.isEmpty());

    // DataChanged is reset here so the refused add can be seen not to set it again; reopening
    // reshows the same hidden dialog a.
    e.table().DataChanged = 0;
    e.openAdd();
    QTest::keyClicks(a.txtName, QStringLiteral("!"));
    click(a.cmdAdd);
    QCOMPARE(e.desktop().messages.size(), 1);
    QCOMPARE(e.desktop().messages[0].text, frmAdd::kTableFull);
    QCOMPARE(e.desktop().messages[0].buttons, Desktop::Buttons::Ok);
    QCOMPARE(int(e.table().MovieCount), 10000);
    // The grid keeps 10001 rows: one header row plus 10000 movies.
    QCOMPARE(e.form().grid().Rows(), 10001);
    QCOMPARE(e.counter("txtALL"), u"10000");
    QCOMPARE(int(e.table().DataChanged), 0);
    QVERIFY(a.isVisible());
}

// ---------------------------------------------------------------- Modify Record

void TstEditDialogs::numberBox007() {
    // EditApp(8) names the movies M1 to M8, so txtNimitys shows which slot is loaded.
    EditApp e(8);
    // The bar already at 7: typing zeros in front leaves "007".
    frmModify& m = e.openModify(QStringLiteral("7"));
    QCOMPARE(m.scrNo->value(), 7);
    m.Text1->home(false);
    QTest::keyClicks(m.Text1, QStringLiteral("00"));
    QCOMPARE(m.Text1->text(), u"007");
    QCOMPARE(m.txtNimitys->text(), u"M7");
    // The bar elsewhere: typing 007 moves it, and the box becomes "7".
    typeOver(m.Text1, QStringLiteral("3"));
    QCOMPARE(m.scrNo->value(), 3);
    typeOver(m.Text1, QStringLiteral("007"));
    QCOMPARE(m.Text1->text(), u"7");
    QCOMPARE(m.scrNo->value(), 7);
    QCOMPARE(m.txtNimitys->text(), u"M7");
    QCOMPARE(int(m.CurrentRecord), 7);
}

void TstEditDialogs::scrollBarArrows() {
    EditApp e(5);
    frmModify& m = e.openModify(QStringLiteral("3"));
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    const QRect bar = m.scrNo->rect();
    // A click just inside the bottom edge hits the down arrow and steps from 3 to 4; two clicks
    // near the top step back to 2.
    QTest::mouseClick(m.scrNo, Qt::LeftButton, {}, QPoint(bar.center().x(), bar.bottom() - 1));
    QCOMPARE(m.Text1->text(), u"4");
    QCOMPARE(m.txtNimitys->text(), u"M4");
    QTest::mouseClick(m.scrNo, Qt::LeftButton, {}, QPoint(bar.center().x(), bar.top() + 1));
    QTest::mouseClick(m.scrNo, Qt::LeftButton, {}, QPoint(bar.center().x(), bar.top() + 1));
    QCOMPARE(m.Text1->text(), u"2");
    QCOMPARE(m.txtNimitys->text(), u"M2");
    // The top of the bar is the table's last slot, and the box keeps it.
    m.scrNo->setValue(10000);
    QCOMPARE(m.Text1->text(), u"10000");
    m.scrNo->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(m.Text1->text(), u"10000");
}

// The box's text: which slot it shows, what the box and the bar hold afterwards, and
// whether Modify writes and Delete asks.
// clang-format off
void TstEditDialogs::numberSlots_data() {
    // With three movies, "5" shows the leftover name in slot 5, but Modify writes nothing and
    // Delete does not ask; slot 0 is written by Modify but Delete does not ask. For "12345" the
    // bar follows 1, 12, 123 and 1234, then the fifth digit is past 10000, so the bar stays at
    // 1234 while slot 0 is loaded.
    QTest::addColumn<int>("movies");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");  // the name shown
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("boxAfter");
    QTest::addColumn<int>("barAfter");
    QTest::addColumn<bool>("modifies");
    QTest::addColumn<bool>("deleteAsks");
    QTest::newRow("movie 2") << 3 << "2" << "M2" << 2 << "2" << 2 << true << true;
    QTest::newRow("slot 0") << 3 << "0" << "slot zero" << 0 << "0" << 0 << true << false;
    QTest::newRow("above the count") << 3 << "5" << "left over" << 5 << "5" << 5 << false << false;
    QTest::newRow("5000 of 5000") << 5000 << "5000" << "M5000" << 5000 << "5000" << 5000 << true << true;
    QTest::newRow("10000 of 10000") << 10000 << "10000" << "M10000" << 10000 << "10000" << 10000 << true << true;
    // Typed digit by digit, the bar follows up to "1234" and stays there.
    QTest::newRow("above the table") << 3 << "12345" << "slot zero" << 0 << "12345" << 1234 << false << false;
}
// clang-format on

void TstEditDialogs::numberSlots() {
    QFETCH(int, movies);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, slot);
    QFETCH(QString, boxAfter);
    QFETCH(int, barAfter);
    QFETCH(bool, modifies);
    QFETCH(bool, deleteAsks);
    EditApp e(movies);
    MovieTable& t = e.table();
    // Slots 0 and 5 get recognisable names before the dialog opens, so the name shown proves which
    // slot was loaded; slot 5 keeps its movie when the table has at least five.
    t.MovieName[0] = QStringLiteral("slot zero");
    t.MovieName[5] = movies < 5 ? QStringLiteral("left over") : t.MovieName[5];
    // DVD is format 1; switching the record to VHS should lower that count by one only for a real
    // movie.
    const int dvds = t.FormatCount[1];
    frmModify& m = e.openModify(typed);
    QCOMPARE(m.Text1->text(), boxAfter);
    QCOMPARE(m.scrNo->value(), barAfter);
    QCOMPARE(m.txtNimitys->text(), shown);
    QCOMPARE(int(m.CurrentRecord), slot);

    typeOver(m.txtNimitys, QStringLiteral("Changed"));
    click(m.optFormatVHS);
    click(m.cmdModify);
    QCOMPARE(t.MovieName[slot], modifies ? QStringLiteral("Changed") : shown);
    QCOMPARE(int(t.DataChanged), modifies ? 1 : 0);
    QCOMPARE(m.txtModified->isVisible(), modifies);
    // The counters follow a movie's format; slot 0 is no movie.
    QCOMPARE(int(t.FormatCount[1]), modifies && slot > 0 ? dvds - 1 : dvds);
    QCOMPARE(int(t.MovieCount), movies);

    // A No answer is queued, so Delete, when it asks, removes nothing, and the message count alone
    // shows whether it asked.
    e.desktop().answers.enqueue(Desktop::Answer::No);
    click(m.cmdDelete);
    QCOMPARE(e.desktop().messages.size(), deleteAsks ? 1 : 0);
    QCOMPARE(int(t.MovieCount), movies);
    QVERIFY(m.isVisible());
}

// clang-format off
void TstEditDialogs::modifyYears_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("message");
    // EditApp(3) gives movie 2 the year 1992; "950" is stored as 1000, "05" as 5, and "40000" is
    // refused, leaving 1992.
    QTest::newRow("1999") << "1999" << 1999 << "";
    QTest::newRow("950") << "950" << 1000 << "";
    QTest::newRow("05") << "05" << 5 << "";
    QTest::newRow("emptied") << "" << 1000 << "";
    QTest::newRow("40000") << "40000" << 1992 << "Overflow";
}
// clang-format on

void TstEditDialogs::modifyYears() {
    QFETCH(QString, typed);
    QFETCH(int, stored);
    QFETCH(QString, message);
    EditApp e(3);
    frmModify& m = e.openModify(QStringLiteral("2"));
    QCOMPARE(m.Combo2->currentText(), u"1992");
    typeOver(m.txtNimitys, QStringLiteral("Renamed"));
    typeOver(m.Combo2, typed);
    click(m.cmdModify);
    QCOMPARE(int(e.table().MovieYear[2]), stored);
    // After an overflow nothing of the record is written: the name stays "M2", DataChanged and
    // RecordChanged stay 0, the label stays hidden and the typed year remains in the box.
    if (message.isEmpty()) {
        QVERIFY(e.desktop().messages.isEmpty());
        QCOMPARE(e.table().MovieName[2], u"Renamed");
        QCOMPARE(int(m.RecordChanged), 1);
    } else {
        QCOMPARE(e.desktop().messageTexts(), QStringList{message});
        QCOMPARE(e.desktop().messages[0].buttons, Desktop::Buttons::Ok);
        QCOMPARE(e.table().MovieName[2], u"M2");
        QCOMPARE(int(e.table().DataChanged), 0);
        QCOMPARE(int(m.RecordChanged), 0);
        QVERIFY(m.txtModified->isHidden());
        QVERIFY(m.isVisible());
        QCOMPARE(m.Combo2->currentText(), typed);
    }
}

void TstEditDialogs::modifiedShownFor400ms() {
    EditApp e(2);
    frmModify& m = e.openModify(QStringLiteral("1"));
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    // The clock starts before the click, so the elapsed time covers the whole time the label is
    // shown.
    QElapsedTimer clock;
    clock.start();
    click(m.cmdModify);
    QVERIFY(m.txtModified->isVisible());
    QVERIFY(m.Timer1->isActive());
    // The label is hidden by the timer through the event loop, so the check is retried for up to 3
    // seconds; 390 rather than 400 leaves room for timer imprecision.
    QTRY_VERIFY_WITH_TIMEOUT(m.txtModified->isHidden(), 3000);
    QVERIFY(clock.elapsed() >= 390);
    QVERIFY(!m.Timer1->isActive());
}

void TstEditDialogs::commaGenreAndComment() {
    EditApp e(2);
    // A third movie is added with "_" in one of its text fields and listed so the grid has a row
    // for it.
    e.app.addMovie(QStringLiteral("Third"), 1999, 3, QStringLiteral("?"), QStringLiteral("-"),
                   QStringLiteral("-"), QStringLiteral("_"));
    e.app.list();
    // A stored "-", as Open leaves it when the Comment column is hidden.
    e.table().MovieComment[3] = QStringLiteral("-");
    frmModify& m = e.openModify(QStringLiteral("3"));
    // The dialog shows a stored "_" genre and a "-" comment as empty boxes.
    QCOMPARE(m.cmbGenre->currentText(), QString());
    QCOMPARE(m.txtComment->text(), QString());
    QCOMPARE(m.Combo3->currentText(), u"?");
    typeOver(m.txtNimitys, QStringLiteral("A, B,C"));
    click(m.cmdModify);
    // Commas in the name are stored as "_", the empty genre is stored as "_", and the empty
    // comment is stored as empty.
    QCOMPARE(e.table().MovieName[3], u"A_ B_C");
    QCOMPARE(e.table().MovieGenre[3], u"_");
    QCOMPARE(e.table().MovieComment[3], QString());
    QCOMPARE(m.cmbGenre->currentText(), QString());
    // A genre typed as "_" is stored so and the box is emptied again.
    typeOver(m.cmbGenre, QStringLiteral("_"));
    click(m.cmdModify);
    QCOMPARE(e.table().MovieGenre[3], u"_");
    QCOMPARE(m.cmbGenre->currentText(), QString());
    click(m.cmdCancel);
    // Cancel after a Modify relists, so the grid shows the new name.
    QCOMPARE(e.cell(3, 2), u"A_ B_C");
}

void TstEditDialogs::formatChangeListedOnCancel() {
    EditApp e(3);  // three DVDs
    frmModify& m = e.openModify(QStringLiteral("2"));
    QVERIFY(m.optFormatDVD->isChecked());
    click(m.optFormatVHS);
    click(m.cmdModify);
    // Modify lists nothing; Cancel lists once.
    QCOMPARE(e.counter("txtDVDs"), u"3");
    QCOMPARE(e.counter("txtVHSs"), u"0");
    click(m.cmdModify);
    // A second Modify on the same record moves no count again: DVD (index 1) is 2 and VHS (index
    // 3) is 1.
    QCOMPARE(int(e.table().FormatCount[1]), 2);
    QCOMPARE(int(e.table().FormatCount[3]), 1);
    QPointer<frmModify> dialog(&m);
    click(m.cmdCancel);
    QCOMPARE(e.counter("txtDVDs"), u"2");
    QCOMPARE(e.counter("txtVHSs"), u"1");
    QVERIFY(!e.form().modifyFormCreated());
    // The dialog's deletion can finish only in the event loop, so the guarded pointer is polled
    // until it becomes null.
    QTRY_VERIFY(dialog.isNull());
    // The next use starts afresh.
    frmModify& fresh = e.openModify();
    QCOMPARE(fresh.Text1->text(), QString());
    QCOMPARE(int(fresh.RecordChanged), 0);
}

void TstEditDialogs::closeBoxListsNothing() {
    EditApp e(3);
    frmModify& m = e.openModify(QStringLiteral("2"));
    click(m.optFormatVHS);
    click(m.cmdModify);
    // The close box also discards the dialog, but the counters on screen keep their old values
    // although FormatCount already changed.
    m.close();
    QVERIFY(!e.form().modifyFormCreated());
    QCOMPARE(int(e.table().FormatCount[3]), 1);
    QCOMPARE(e.counter("txtDVDs"), u"3");
    QCOMPARE(e.counter("txtVHSs"), u"0");
}

void TstEditDialogs::cancelWithoutModifyListsNothing() {
    EditApp e(3);
    frmModify& m = e.openModify(QStringLiteral("2"));
    // The table is changed behind the dialog; Cancel without a Modify does not relist, so the grid
    // still shows "M2".
    e.table().MovieName[2] = QStringLiteral("not listed");
    click(m.cmdCancel);
    QCOMPARE(e.cell(2, 2), u"M2");
}

void TstEditDialogs::deleteTwoOfThree() {
    EditApp e(3);
    // Movie 2 is made format 5, the format shown by txtDIVXs, and the counts are set to match
    // before relisting.
    e.table().MovieFormat[2] = 5;
    e.table().FormatCount[1] = 2;
    e.table().FormatCount[5] = 1;
    e.app.list();
    frmModify& m = e.openModify(QStringLiteral("2"));
    e.desktop().answers.enqueue(Desktop::Answer::Yes);
    QPointer<frmModify> dialog(&m);
    click(m.cmdDelete);
    QCOMPARE(e.desktop().messages.size(), 1);
    const ScriptedDesktop::Message& q = e.desktop().messages[0];
    // The question puts a carriage return before the name and ends with " ?".
    QCOMPARE(q.text, QStringLiteral("Do you want to delete: \rM2 ?"));
    QCOMPARE(q.title, u"Confirm delete");
    QCOMPARE(q.buttons, Desktop::Buttons::YesNo);
    QCOMPARE(q.icon, Desktop::Icon::Exclamation);
    QCOMPARE(int(e.table().MovieCount), 2);
    // Movie 3 moves down into slot 2, and the grid shrinks to a header plus two rows.
    QCOMPARE(e.table().MovieName[2], u"M3");
    QCOMPARE(e.form().grid().Rows(), 3);
    QCOMPARE(e.cell(2, 2), u"M3");
    QCOMPARE(e.counter("txtALL"), u"2");
    QCOMPARE(e.counter("txtDIVXs"), u"0");
    QCOMPARE(e.counter("txtDVDs"), u"2");
    QCOMPARE(int(e.table().DataChanged), 1);
    QVERIFY(!e.form().modifyFormCreated());
    QTRY_VERIFY(dialog.isNull());
}

void TstEditDialogs::deleteAnsweredNo() {
    EditApp e(3);
    frmModify& m = e.openModify(QStringLiteral("2"));
    e.desktop().answers.enqueue(Desktop::Answer::No);
    click(m.cmdDelete);
    QCOMPARE(e.desktop().messages.size(), 1);
    QCOMPARE(int(e.table().MovieCount), 3);
    QCOMPARE(int(e.table().DataChanged), 0);
    // A No answer leaves the table, DataChanged and the dialog as they were.
    QVERIFY(m.isVisible());
}

void TstEditDialogs::deleteLast() {
    EditApp e(3);
    frmModify& m = e.openModify(QStringLiteral("3"));
    e.desktop().answers.enqueue(Desktop::Answer::Yes);
    click(m.cmdDelete);
    QCOMPARE(int(e.table().MovieCount), 2);
    QCOMPARE(e.table().MovieName[1], u"M1");
    QCOMPARE(e.table().MovieName[2], u"M2");
    // The freed last slot is emptied, and its format reads 7 afterwards.
    QCOMPARE(e.table().MovieName[3], QString());
    QCOMPARE(int(e.table().MovieFormat[3]), 7);
    QCOMPARE(e.counter("txtALL"), u"2");
    QCOMPARE(e.counter("txtDVDs"), u"2");
}

// After a reorder the dialog shows the movie now at its number, so a
// later Modify never writes over a movie it did not load.
void TstEditDialogs::tableReorderedRefreshes() {
    EditApp e(3);
    frmModify& m = e.openModify(QStringLiteral("2"));
    // The unsaved edit is dropped when the dialog reloads after the swap.
    typeOver(m.txtNimitys, QStringLiteral("unsaved edit"));
    e.table().swapRows(2, 3);
    e.form().tableReordered();
    QCOMPARE(m.Text1->text(), u"2");
    QCOMPARE(m.txtNimitys->text(), u"M3");
    // Movie 3's year 1993 is shown, so the whole record reloads, not only the name.
    QCOMPARE(m.Combo2->currentText(), u"1993");
    click(m.cmdModify);
    // Modify writes the reloaded M3 record back into slot 2, leaving M2 in slot 3.
    QCOMPARE(e.table().MovieName[3], u"M2");
    QCOMPARE(e.table().MovieName[2], u"M3");
    // With no dialog open it does nothing.
    click(m.cmdCancel);
    e.form().tableReordered();
    // tableReordered must not create a Modify dialog when none exists.
    QVERIFY(!e.form().modifyFormCreated());
}

// QTEST_MAIN creates the application object and runs every test slot in declaration order.
QTEST_MAIN(TstEditDialogs)
#include "tst_edit_dialogs.moc"
