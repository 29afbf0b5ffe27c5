#pragma once

#include "edit_dialogs/edit_dialog.h"

class QGroupBox;
class QPushButton;
class QScrollBar;
class QTimer;

// The Modify Record dialog: shows the movie of the number in its box, writes it back,
// deletes it. Cancel, Delete and the close box unload it.
class frmModify : public EditDialog {
    Q_OBJECT
public:
    static constexpr const char* kCaption = QT_TR_NOOP(" Modify Record");
    static constexpr const char* kModified = QT_TR_NOOP("Modified... OK!");
    // The names of a Modify and a Delete in the Edit menu's Undo and Redo.
    static inline const QString kModifyStep = QStringLiteral("Modify");
    static inline const QString kDeleteStep = QStringLiteral("Delete");

    // Deletes movie `number` as one step that can be undone; lists nothing.
    static void deleteAsStep(MainWindowHost& owner, int number);
    // Delete's question for movie `number` and, on Yes, the movie deleted as one step and the
    // grid's rows laid out for the table; lists nothing. False when nothing was deleted: no
    // such movie, No, or the movie or `asker` gone while the question waited.
    static bool askAndDelete(MainWindowHost& owner, int number, const QObject* asker);
    static constexpr int kTimerInterval = 400;

    // Builds the controls and runs the load step; stays hidden.
    explicit frmModify(MainWindowHost& owner);
    ~frmModify() override;

    QGroupBox* Frame1;
    QLineEdit* Text1;
    QScrollBar* scrNo;
    QPushButton* cmdModify;
    QPushButton* cmdDelete;
    QPushButton* cmdCancel;
    QGroupBox* Frame2;
    QLineEdit* txtNimitys;
    QGroupBox* Frame5;
    QComboBox* Combo2;
    QGroupBox* Frame6;
    QComboBox* Combo3;
    QTimer* Timer1;
    QGroupBox* Frame4;
    QGroupBox* Frame3;
    QGroupBox* Frame7;
    QLabel* txtModified;

    // The slot the controls were last filled from, into which Modify writes.
    qint16 CurrentRecord = 0;
    // 1 once Modify has written a slot since the dialog was loaded.
    qint16 RecordChanged = 0;

    // The record-number step: the scroll bar follows the box, and the controls show the
    // slot of the box's number. Runs on every change of Text1; Form1 runs it again when the
    // table was reordered or replaced.
    void Text1_Change();
    void scrNo_Change(int value);
    void cmdModify_Click();
    void cmdDelete_Click();
    void cmdCancel_Click();
    void Timer1_Timer();

private:
    void Form_Load();
    void resetControls();
};
