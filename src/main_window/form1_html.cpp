#include "main_window/form1.h"

void Form1::connectHtmlCommands() {}
void Form1::mnuSaveAsHTML_Click() {}
