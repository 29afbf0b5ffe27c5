#pragma once

#include "edit_dialogs/frm_add.h"
#include "edit_dialogs/frm_modify.h"
#include "model/grid_data.h"
#include "test_app.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

// A started main window, shown, with movies named "M1", "M2", ... (DVDs unless given).
struct EditApp {
    TestApp app;
    Form1& form() { return app.form(); }
    MovieTable& table() { return app.table(); }
    ScriptedDesktop& desktop() { return app.desktop; }

    explicit EditApp(int movies = 0) {
        for (int i = 1; i <= movies; ++i) {
            app.addMovie(QStringLiteral("M%1").arg(i), 1990 + i, 1);
        }
        app.list();
        form().show();
    }

    QString cell(int row, int col) { return form().grid().TextMatrix(row, col); }
    QString counter(const char* name) {
        return form().findChild<QLabel*>(QLatin1String(name))->text();
    }

    frmAdd& openAdd() {
        QTest::mouseClick(form().mnuAddMovie, Qt::LeftButton);
        return form().addForm();
    }
    frmModify& openModify() {
        QTest::mouseClick(form().cmdModify, Qt::LeftButton);
        return form().modifyForm();
    }
    // Opens Modify Record and types the number into its box, as a user would.
    frmModify& openModify(const QString& number) {
        frmModify& m = openModify();
        m.Text1->selectAll();
        QTest::keyClicks(m.Text1, number);
        return m;
    }
};

inline void click(QPushButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// An option button takes a click on its round indicator or its caption, not on the empty
// room to the right of a short caption: click the indicator.
inline void click(QRadioButton* option) {
    QStyleOptionButton opt;
    opt.initFrom(option);
    const QRect indicator =
        option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, option);
    QTest::mouseClick(option, Qt::LeftButton, {}, indicator.center());
    QVERIFY(option->isChecked());
}

// Selects all of a box's text and types over it (an empty text just empties the box).
inline void typeOver(QComboBox* box, const QString& text) {
    box->lineEdit()->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}
inline void typeOver(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}
