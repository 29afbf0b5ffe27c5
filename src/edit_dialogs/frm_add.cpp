/*
 * Builds the Add Movie window and fills its year and region lists with their starting texts. On
 * Add, it turns what the controls hold into a MovieEntry, which EditRules::addMovie applies inside
 * one collection edit step. A successful add grows the owner's grid by a row, lays out the new
 * movie's row, hides the window and has the owner run TulostaLeffat. A RuntimeError at either
 * stage is shown through the owner and leaves the window open.
 */
#include "edit_dialogs/frm_add.h"

#include "collection/collection.h"
#include "edit_dialogs/dialog_controls.h"
#include "edit_dialogs/key_filter.h"
#include "edit_dialogs/pick_lists.h"
#include "model/grid_data.h"
#include "model/grid_layout.h"
#include "model/movie_table.h"
#include "platform/desktop.h"
#include "platform/runtime_error.h"
#include "widgets/main_window_host.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace DialogControls;

namespace {}  // namespace

frmAdd::frmAdd(MainWindowHost& owner) : EditDialog(owner, "frmAdd", tr(kCaption), 3945, 3765) {
    // Created in this order so that the frames lying inside Frame1's area are drawn above it.
    Frame1 = frame(this, "Frame1", tr("Name"), {120, 120, 2295, 2775});
    txtName = textBox(Frame1, "txtName", {120, 240, 2055, 285});
    Frame4 = frame(this, "Frame4", tr("Year"), {240, 720, 975, 615});
    Combo1 = dropDown(Frame4, "Combo1", {120, 240, 735, 315});
    Frame5 = frame(this, "Frame5", tr("Region"), {1200, 720, 1095, 615});
    Combo2 = dropDown(Frame5, "Combo2", {120, 240, 855, 315});
    Frame3 = frame(this, "Frame3", tr("Rating"), {240, 1320, 2055, 1575});
    // Ten rating options, laid out in two columns of five.
    makeRatingOptions(Frame3, {{{120, 240, 615},
                                {120, 480, 615},
                                {120, 720, 615},
                                {120, 960, 615},
                                {120, 1200, 615},
                                {720, 240, 615},
                                {720, 480, 615},
                                {720, 720, 615},
                                {720, 960, 615},
                                {720, 1200, 615}}});
    Frame2 = frame(this, "Frame2", tr("Format"), {2520, 120, 1335, 2295});
    // Eight widths, one for each format option.
    makeFormatOptions(Frame2, {735, 735, 735, 735, 735, 1095, 1095, 1095}, tr("Other CD"));
    makeGenreAndComment(3000, 3360, 735, 2895);
    cmdAdd = button(this, "cmdAdd", tr("Add"), {2640, 2520, 1095, 255});
    cmdCancel = button(this, "cmdCancel", tr("Cancel"), {2640, 2880, 1095, 255});

    nameInput(txtName, Frame1->title());
    nameInput(Combo1, Frame4->title());
    nameInput(Combo2, Frame5->title());
    // From the keyboard, the year box takes only digits and backspace, and the region box turns a
    // typed comma into an underscore.
    KeyFilter::install(InputFilters::Kind::Digit, Combo1);
    KeyFilter::install(InputFilters::Kind::Comma, Combo2);
    DialogControls::setTabOrder(
        {txtName,     Combo1,        Combo2,         optRate1,     optFormatVHS,
         txtComment,  cmdAdd,        cmdCancel,      optFormatDVD, optFormatVCD,
         optFormatLD, optFormatDivX, optFormatOther, optRate15,    optRate2,
         optRate25,   optRate3,      optRate35,      optRate4,     optRate45,
         optRate5,    optRate0,      optVHScopy,     optTV,        cmbGenre});

    connect(cmdAdd, &QPushButton::clicked, this, &frmAdd::cmdAdd_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAdd::cmdCancel_Click);

    Form_Load();
    txtName->setFocus();
}

frmAdd::~frmAdd() = default;

void frmAdd::Form_Load() {
    // Qt makes the first entry of a list the box's text; the starting texts go in after.
    Combo1->addItems(PickLists::addYears());
    Combo2->addItems(PickLists::addRegions());
    setBoxText(Combo1, PickLists::kNoYear);
    setBoxText(Combo2, PickLists::kNoRegion);
    selectStartingOptions();
}

void frmAdd::cmdAdd_Click() {
    // The reference is taken before the edit so that MovieCount can be read after it, when it
    // names the new movie's slot.
    const MovieTable& table = owner_.collection().table();
    EditRules::AddResult result;
    try {
        // Reading the controls sits inside the try as well, so a RuntimeError raised there is
        // shown in the same way as one from the edit.
        const EditRules::MovieEntry values = entry(txtName, Combo1, Combo2);
        // The lambda returns true only for Added, the one result that writes the table.
        owner_.collection().edit(kAddStep, [&](MovieTable& t) {
            result = EditRules::addMovie(t, values);
            return result == EditRules::AddResult::Added;
        });
    } catch (const RuntimeError& e) {
        owner_.showFailure(e.number(), e.description());
        return;
    }
    // An empty name is dropped without a message, and the window stays open for typing.
    if (result == EditRules::AddResult::EmptyName) {
        return;
    }
    if (result == EditRules::AddResult::TableFull) {
        owner_.desktop().message(tr(qUtf8Printable(kTableFull)), Desktop::Buttons::Ok,
                                 Desktop::Icon::None);
        return;
    }
    // An empty year box is put back to the no-year text it showed at load, and the genre box is
    // cleared for the next movie.
    if (Combo1->currentText().isEmpty()) {
        setBoxText(Combo1, PickLists::kNoYear);
    }
    setBoxText(cmbGenre, QString());
    const int n = table.MovieCount;
    try {
        GridData& grid = owner_.grid();
        // The grid gets one row more than MovieCount, and row n is laid out for the movie in slot
        // n.
        grid.setRows(n + 1);
        formatMovieRow(grid, n);
    } catch (const RuntimeError& e) {
        owner_.showFailure(e.number(), e.description());
        return;
    }
    // Hiding instead of unloading keeps the other fields as typed; TulostaLeffat runs only after
    // the grid holds the new row.
    hide();
    owner_.TulostaLeffat();
}

void frmAdd::cmdCancel_Click() {
    hide();
}
