#include "main_window/form1.h"

#include "edit_dialogs/frm_add.h"
#include "edit_dialogs/frm_modify.h"

void Form1::connectEditCommands() {}

frmAdd& Form1::addForm() {
    if (add_.isNull()) {
        add_ = new frmAdd(*this);
    }
    return *add_;
}

frmModify& Form1::modifyForm() {
    if (modify_.isNull()) {
        modify_ = new frmModify(*this);
    }
    return *modify_;
}

void Form1::tableReordered() {}
void Form1::mnuAddMovie_Click() {}
void Form1::cmdModify_Click() {}
void Form1::MsFlexGrid1_DblClick() {}
void Form1::MSFlexGrid1_MouseDown(int Button, int Shift, float X, float Y) {
    Q_UNUSED(Button);
    Q_UNUSED(Shift);
    Q_UNUSED(X);
    Q_UNUSED(Y);
}
