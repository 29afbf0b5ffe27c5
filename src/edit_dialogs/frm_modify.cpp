/*
 * Builds the Modify Record window, where a number typed into Text1 or picked with the scroll bar
 * chooses the slot whose fields fill the controls. The box and the bar drive each other:
 * Text1_Change moves the bar, and the bar's change writes its value back into the box, which runs
 * Text1_Change again. Modify writes the controls into CurrentRecord as one edit step and shows a
 * label for a moment. Delete asks first, removes the movie and unloads the window. RecordChanged
 * tells Cancel whether to run TulostaLeffat.
 */
#include "edit_dialogs/frm_modify.h"

#include "collection/collection.h"
#include "edit_dialogs/dialog_controls.h"
#include "edit_dialogs/key_filter.h"
#include "edit_dialogs/pick_lists.h"
#include "model/grid_data.h"
#include "model/movie_table.h"
#include "platform/desktop.h"
#include "platform/runtime_error.h"
#include "widgets/main_window_host.h"
#include "widgets/twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

using namespace DialogControls;

namespace {

// The record-number bar reaches the table's last movie, so writing its value back into
// the box never turns 10000 into 9999.
constexpr int kBarMaximum = MovieTable::kCapacity;

// True when the box holds a number the bar can show: digits only, at most its maximum.
bool barCanShow(const QString& text, int number) {
    // A number past the bar's maximum, or any non-digit in the box, leaves the bar where it is.
    if (text.isEmpty() || number > kBarMaximum) {
        return false;
    }
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

}  // namespace

frmModify::frmModify(MainWindowHost& owner)
    : EditDialog(owner, "frmModify", tr(kCaption), 3975, 4620) {
    Frame1 = frame(this, "Frame1", tr("Movie No."), {120, 120, 1215, 615});
    Text1 = textBox(Frame1, "Text1", {120, 240, 975, 285});
    // The bar runs from 0 to kBarMaximum in steps of one, so every record number, slot 0 included,
    // has a position.
    scrNo = new QScrollBar(Qt::Vertical, Frame1);
    scrNo->setObjectName(QStringLiteral("scrNo"));
    scrNo->setGeometry(Twips::rect(960, 240, 135, 255));
    scrNo->setRange(0, kBarMaximum);
    scrNo->setSingleStep(1);
    scrNo->setPageStep(1);
    scrNo->setFocusPolicy(Qt::TabFocus);
    cmdModify = button(this, "cmdModify", tr("Modify"), {1440, 240, 735, 375});
    cmdDelete = button(this, "cmdDelete", tr("Delete"), {2280, 240, 735, 375});
    cmdCancel = button(this, "cmdCancel", tr("Cancel"), {3120, 240, 735, 375});

    Frame2 = frame(this, "Frame2", tr("Name"), {120, 720, 2295, 3015});
    txtNimitys = textBox(Frame2, "txtNimitys", {120, 240, 2055, 285});
    Frame5 = frame(Frame2, "Frame5", tr("Year"), {120, 600, 975, 615});
    Combo2 = dropDown(Frame5, "Combo2", {60, 240, 855, 315});
    Frame6 = frame(Frame2, "Frame6", tr("Region"), {1200, 600, 975, 615});
    Combo3 = dropDown(Frame6, "Combo3", {60, 240, 855, 315});
    Timer1 = new QTimer(Frame2);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kTimerInterval);

    Frame4 = frame(this, "Frame4", tr("Rating"), {360, 1980, 1815, 1575});
    makeRatingOptions(Frame4, {{{120, 260, 615},
                                {120, 500, 735},
                                {120, 740, 615},
                                {120, 980, 615},
                                {120, 1220, 735},
                                {840, 260, 615},
                                {840, 500, 615},
                                {840, 740, 615},
                                {840, 980, 615},
                                {840, 1220, 615}}});
    Frame3 = frame(this, "Frame3", tr("Format"), {2520, 720, 1335, 2415});
    makeFormatOptions(Frame3, {975, 975, 975, 855, 855, 1095, 975, 855}, tr("Other"));
    Frame7 = frame(this, "Frame7", QString(), {2520, 3120, 1335, 615});
    txtModified = label(Frame7, "txtModified", tr(kModified), {120, 240, 1095, 255});
    makeGenreAndComment(3840, 4200, 855, 3015);

    nameInput(Text1, Frame1->title());
    nameInput(scrNo, Frame1->title());
    nameInput(txtNimitys, Frame2->title());
    nameInput(Combo2, Frame5->title());
    nameInput(Combo3, Frame6->title());
    KeyFilter::install(InputFilters::Kind::Digit, Text1);
    KeyFilter::install(InputFilters::Kind::Digit, Combo2);
    KeyFilter::install(InputFilters::Kind::Comma, Combo3);
    DialogControls::setTabOrder(
        {Text1,        txtNimitys,    Combo2,     Combo3,    optRate1,       txtComment,
         optFormatVHS, cmdModify,     cmdDelete,  cmdCancel, optFormatDVD,   optFormatVCD,
         optFormatLD,  optFormatDivX, optVHScopy, optTV,     optFormatOther, optRate15,
         optRate2,     optRate25,     optRate3,   optRate35, optRate4,       optRate45,
         optRate5,     optRate0,      cmbGenre,   scrNo});

    // Form_Load runs before the signals are connected, so filling the lists and resetting the
    // boxes calls no handler.
    Form_Load();

    connect(Text1, &QLineEdit::textChanged, this, &frmModify::Text1_Change);
    connect(scrNo, &QScrollBar::valueChanged, this, &frmModify::scrNo_Change);
    connect(cmdModify, &QPushButton::clicked, this, &frmModify::cmdModify_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmModify::cmdDelete_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmModify::cmdCancel_Click);
    connect(Timer1, &QTimer::timeout, this, &frmModify::Timer1_Timer);
    Text1->setFocus();
}

frmModify::~frmModify() = default;

void frmModify::Form_Load() {
    // The flag is set to 0 on each load, so only a Modify made since this load makes Cancel run
    // TulostaLeffat.
    RecordChanged = 0;
    // Qt makes the first entry of a list the box's text; the starting texts go in after.
    Combo2->addItems(PickLists::modifyYears());
    Combo3->addItems(PickLists::modifyRegions());
    resetControls();
    txtModified->hide();
}

void frmModify::resetControls() {
    txtNimitys->clear();
    txtComment->clear();
    setBoxText(Combo2, PickLists::kNoYear);
    setBoxText(Combo3, PickLists::kNoRegion);
    setBoxText(cmbGenre, QString());
    selectStartingOptions();
}

void frmModify::Text1_Change() {
    const QString text = Text1->text();
    const int number = EditRules::boxNumber(text);
    // Typing "007" gives 7: the bar moves to 7, its change writes "7" into the box, and that
    // nested Text1_Change shows slot 7, so this call stops. When the bar is already at 7, or the
    // written text matches the typed one, this call shows the slot itself.
    if (barCanShow(text, number)) {
        scrNo->setValue(number);
        // The bar wrote its value back into the box, and that change has shown the slot.
        if (Text1->text() != text) {
            return;
        }
    }
    // The controls return to their starting state before the slot's values are set into them.
    resetControls();
    // A number past MovieTable::kCapacity, such as "20000", shows slot 0; a number within capacity
    // but past MovieCount shows that slot as it stands.
    CurrentRecord = static_cast<qint16>(EditRules::recordSlot(number));
    const EditRules::RecordView view =
        EditRules::recordView(owner_.collection().table(), CurrentRecord);
    txtNimitys->setText(view.name);
    setBoxText(cmbGenre, view.genre);
    setBoxText(Combo2, view.year);
    setBoxText(Combo3, view.region);
    txtComment->setText(view.comment);
    selectOptions(view.rating, view.format);
}

void frmModify::scrNo_Change(int value) {
    Text1->setText(QString::number(value));
}

void frmModify::cmdModify_Click() {
    EditRules::ModifyResult result;
    try {
        const EditRules::MovieEntry values = entry(txtNimitys, Combo2, Combo3);
        owner_.collection().edit(kModifyStep, [&](MovieTable& t) {
            // The box is read again at the moment of writing, so modifyRecord refuses a number
            // past MovieCount even when CurrentRecord was filled from it.
            result = EditRules::modifyRecord(t, Text1->text(), CurrentRecord, values);
            return result == EditRules::ModifyResult::Written;
        });
    } catch (const RuntimeError& e) {
        owner_.showFailure(e.number(), e.description());
        return;
    }
    if (result == EditRules::ModifyResult::Ignored) {
        return;
    }
    // After a write, a genre box showing the no-genre placeholder is cleared, which matches how
    // the view shows it.
    if (cmbGenre->currentText() == PickLists::kNoGenre) {
        setBoxText(cmbGenre, QString());
    }
    RecordChanged = 1;
    txtModified->show();
    // Timer1_Timer stops the timer on its first timeout, so the label shows for one kTimerInterval
    // (400 ms); a second Modify starts the interval again.
    Timer1->start();
}

void frmModify::Timer1_Timer() {
    Timer1->stop();
    txtModified->hide();
}

void frmModify::cmdDelete_Click() {
    MainWindowHost& owner = owner_;
    // The number comes from the box at the moment of the click, not from CurrentRecord.
    if (!askAndDelete(owner, EditRules::boxNumber(Text1->text()), this)) {
        return;
    }
    hide();
    owner.TulostaLeffat();
    unload();
}

bool frmModify::askAndDelete(MainWindowHost& owner, int number, const QObject* asker) {
    const MovieTable& table = owner.collection().table();
    if (!EditRules::canDelete(table, number)) {
        return false;
    }
    // The QPointer becomes null if the asker is destroyed while the question is open.
    const QPointer<const QObject> alive(asker);
    const Desktop::Answer answer = owner.desktop().message(
        EditRules::deleteQuestion(table.MovieName[number]), Desktop::Buttons::YesNo,
        Desktop::Icon::Exclamation, EditRules::deleteTitle());
    // While the question waited, the table may have lost that movie, or the asker gone.
    if (answer != Desktop::Answer::Yes || alive.isNull() || !EditRules::canDelete(table, number)) {
        return false;
    }
    deleteAsStep(owner, number);
    try {
        // A grid failure is reported, but the result stays true, because the movie is already gone
        // from the table.
        owner.grid().setRows(table.MovieCount + 1);
    } catch (const RuntimeError& e) {
        owner.showFailure(e.number(), e.description());
    }
    return true;
}

void frmModify::deleteAsStep(MainWindowHost& owner, int number) {
    // The step is named kDeleteStep and carries the deleted number; the lambda captures that
    // number by value.
    owner.collection().remove(
        kDeleteStep, {number},
        [number](MovieTable& table) { EditRules::deleteMovie(table, number); }, true);
}

void frmModify::cmdCancel_Click() {
    hide();
    if (RecordChanged == 1) {
        owner_.TulostaLeffat();
    }
    unload();
}
