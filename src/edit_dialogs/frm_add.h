#pragma once

#include "edit_dialogs/edit_dialog.h"

class QGroupBox;
class QPushButton;

// The Add Movie dialog: hidden rather than closed by its buttons, so it keeps what was
// typed for the next movie; the close box unloads it.
class frmAdd : public EditDialog {
    Q_OBJECT
public:
    static constexpr const char* kCaption = QT_TR_NOOP(" Add Movie");
    // The name of an Add in the Edit menu's Undo and Redo.
    static inline const QString kAddStep = QStringLiteral("Add Movie");
    // In English; shown translated.
    static inline const QString kTableFull = QStringLiteral(
        QT_TR_NOOP("The collection is full: it holds 10000 movies, and no more can be added."));

    // Builds the controls and runs the load step; stays hidden.
    explicit frmAdd(MainWindowHost& owner);
    ~frmAdd() override;

    QGroupBox* Frame1;
    QLineEdit* txtName;
    QGroupBox* Frame4;
    QComboBox* Combo1;
    QGroupBox* Frame5;
    QComboBox* Combo2;
    QGroupBox* Frame3;
    QGroupBox* Frame2;
    QPushButton* cmdAdd;
    QPushButton* cmdCancel;

    void cmdAdd_Click();
    void cmdCancel_Click();

private:
    void Form_Load();
};
