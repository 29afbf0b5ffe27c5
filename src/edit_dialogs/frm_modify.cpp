#include "edit_dialogs/frm_modify.h"

#include "main_window/form1.h"

frmModify::frmModify(Form1& owner) : QDialog(&owner), owner_(owner) {}
