#include "main_window/form1.h"

void Form1::connectFileCommands() {}
void Form1::mnuOpenItem_Click() {}
void Form1::mnuSaveItem_Click() { saveAs(); }
Form1::SaveOutcome Form1::saveAs() { return SaveOutcome::NothingToSave; }
