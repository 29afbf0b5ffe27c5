#include "main_window/form1.h"

#include "collection/collection.h"
#include "model/grid_data.h"
#include "model/medium.h"
#include "model/sorting.h"
#include "options/frm_options.h"
#include "platform/desktop.h"
#include "widgets/bring_to_front.h"

#include <QAction>
#include <QCloseEvent>
#include <QPushButton>

namespace {

const char* const kSaveQuestion = QT_TRANSLATE_NOOP("Form1", "Do you want to save the changes?");
const char* const kExitTitle = QT_TRANSLATE_NOOP("Form1", "Exit");

// A sort, New and Remove end alike: the listing, then an open Modify Record dialog shows
// the movie now at the number in its box.
void listReordered(Form1& form) {
    form.TulostaLeffat();
    form.tableReordered();
}

// What each item of the Remove menu does: choose the code, then RemoveAll.
void removeFormat(Form1& form, qint16 code) {
    form.RemoveFormat = code;
    form.RemoveAll();
}

void sortAndList(Form1& form, SortKey key, const QString& stepName) {
    form.collection().sort(key, stepName);
    listReordered(form);
}

}  // namespace

void Form1::connectCollectionCommands() {
    connect(mnuNewItem, &QAction::triggered, this, &Form1::mnuNewItem_Click);
    connect(mnuRemDVD, &QAction::triggered, this, &Form1::mnuRemDVD_Click);
    connect(mnuRemLD, &QAction::triggered, this, &Form1::mnuRemLD_Click);
    connect(mnuRemVHS, &QAction::triggered, this, &Form1::mnuRemVHS_Click);
    connect(mnuRemVHSC, &QAction::triggered, this, &Form1::mnuRemVHSC_Click);
    connect(mnuRemDIVX, &QAction::triggered, this, &Form1::mnuRemDIVX_Click);
    connect(mnuRemVCD, &QAction::triggered, this, &Form1::mnuRemVCD_Click);
    connect(mnuRemTV, &QAction::triggered, this, &Form1::mnuRemTV_Click);
    connect(mnuRemOTHER, &QAction::triggered, this, &Form1::mnuRemOTHER_Click);
    connect(cmdExitBtn, &QPushButton::clicked, this, &Form1::cmdExitBtn_Click);
    connect(mnuExitItem, &QAction::triggered, this, &Form1::mnuExitItem_Click);
    connect(mnuOptions, &QAction::triggered, this, &Form1::mnuOptions_Click);
    connect(cmdSortByName, &QPushButton::clicked, this, &Form1::cmdSortByName_Click);
    connect(cmdSortByFormat, &QPushButton::clicked, this, &Form1::cmdSortByFormat_Click);
    connect(cmdSortByYear, &QPushButton::clicked, this, &Form1::cmdSortByYear_Click);
    connect(cmdSortByRegion, &QPushButton::clicked, this, &Form1::cmdSortByRegion_Click);
    connect(cmdSortByRating, &QPushButton::clicked, this, &Form1::cmdSortByRating_Click);
    connect(cmdSortByGenre, &QPushButton::clicked, this, &Form1::cmdSortByGenre_Click);
}

// The collection tells the window of the empty table (collectionReset).
void Form1::mnuNewItem_Click() {
    collection_->clear();
}

void Form1::RemoveAll() {
    collection_->removeFormat(RemoveFormat);
    grid().setRows(collection_->movieCount() + 1);
    listReordered(*this);
}

void Form1::mnuRemDVD_Click() {
    removeFormat(*this, kFormatDvd);
}
void Form1::mnuRemLD_Click() {
    removeFormat(*this, kFormatLd);
}
void Form1::mnuRemVHS_Click() {
    removeFormat(*this, kFormatVhs);
}
void Form1::mnuRemVHSC_Click() {
    removeFormat(*this, kFormatVhsCopy);
}
void Form1::mnuRemDIVX_Click() {
    removeFormat(*this, kFormatDivx);
}
void Form1::mnuRemVCD_Click() {
    removeFormat(*this, kFormatVcd);
}
void Form1::mnuRemTV_Click() {
    removeFormat(*this, kFormatTv);
}
void Form1::mnuRemOTHER_Click() {
    removeFormat(*this, kFormatOther);
}

// On Yes the program's end is up to the save (over the current file, or Save As when there
// is none): it ends the program once the file is written, and otherwise returns with
// QuitAfterSave back at 0. A question answered neither way
// (Escape, its close button) goes back to the program.
void Form1::cmdExitBtn_Click() {
    if (ending_) {
        return;
    }
    if (collection_->unsaved()) {
        const Desktop::Answer answer = askToSave();
        if (answer == Desktop::Answer::Cancel) {
            return;
        }
        if (answer == Desktop::Answer::Yes) {
            QuitAfterSave = 1;
            saveOnTheWayOut();
            return;
        }
    }
    endProgram();
}

Desktop::Answer Form1::askToSave() {
    return desktop_.message(tr(kSaveQuestion), Desktop::Buttons::YesNo, Desktop::Icon::Exclamation,
                            tr(kExitTitle));
}

void Form1::mnuExitItem_Click() {
    cmdExitBtn_Click();
}

void Form1::mnuOptions_Click() {
    bringToFront(options());
}

void Form1::cmdSortByName_Click() {
    sortAndList(*this, SortKey::Name, QStringLiteral("Sort by Name"));
}
void Form1::cmdSortByFormat_Click() {
    sortAndList(*this, SortKey::Format, QStringLiteral("Sort by Format"));
}
void Form1::cmdSortByYear_Click() {
    sortAndList(*this, SortKey::Year, QStringLiteral("Sort by Year"));
}
void Form1::cmdSortByRegion_Click() {
    sortAndList(*this, SortKey::Region, QStringLiteral("Sort by Region"));
}
void Form1::cmdSortByRating_Click() {
    sortAndList(*this, SortKey::Rating, QStringLiteral("Sort by Rating"));
}
void Form1::cmdSortByGenre_Click() {
    sortAndList(*this, SortKey::Genre, QStringLiteral("Sort by Genre"));
}

// Unload, then Terminate. Yes saves as Exit does. Whatever keeps the changes the user asked
// to save from reaching a file cancels the close: the question answered neither way, a
// cancelled save dialog, a declined replace or a failed write. A written file or an empty
// table end the program as Exit does.
void Form1::closeEvent(QCloseEvent* event) {
    if (ending_) {
        event->accept();
        return;
    }
    if (collection_->unsaved()) {
        const Desktop::Answer answer = askToSave();
        if (answer == Desktop::Answer::Cancel) {
            event->ignore();
            return;
        }
        if (answer == Desktop::Answer::Yes) {
            const SaveOutcome outcome = saveOnTheWayOut();
            if (!ending_ && outcome != SaveOutcome::Written &&
                outcome != SaveOutcome::NothingToSave) {
                event->ignore();
                return;
            }
        }
    }
    if (!ending_) {
        endProgram();
    }
    event->accept();
}
