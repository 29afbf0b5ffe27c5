#include "edit_dialogs/frm_add.h"

#include "main_window/form1.h"

frmAdd::frmAdd(Form1& owner) : QDialog(&owner), owner_(owner) {}
