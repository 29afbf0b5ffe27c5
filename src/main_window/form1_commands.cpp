#include "main_window/form1.h"

#include <QCloseEvent>

void Form1::connectCollectionCommands() {}
void Form1::mnuNewItem_Click() {}
void Form1::RemoveAll() {}
void Form1::mnuRemDVD_Click() {}
void Form1::mnuRemLD_Click() {}
void Form1::mnuRemVHS_Click() {}
void Form1::mnuRemVHSC_Click() {}
void Form1::mnuRemDIVX_Click() {}
void Form1::mnuRemVCD_Click() {}
void Form1::mnuRemTV_Click() {}
void Form1::mnuRemOTHER_Click() {}
void Form1::cmdExitBtn_Click() {}
void Form1::mnuExitItem_Click() {}
void Form1::mnuOptions_Click() {}
void Form1::cmdSortByName_Click() {}
void Form1::cmdSortByFormat_Click() {}
void Form1::cmdSortByYear_Click() {}
void Form1::cmdSortByRegion_Click() {}
void Form1::cmdSortByRating_Click() {}
void Form1::cmdSortByGenre_Click() {}

void Form1::closeEvent(QCloseEvent* event) {
    if (!ending_) {
        endProgram();
    }
    event->accept();
}
