/*
 * Builds and runs the controls the movie dialogs share: the rating and format option groups, the
 * genre and comment inputs, and the window itself. Each option is held both in an indexed array
 * and in its named public member, bound through member-pointer tables. This way index i means the
 * same rating text or format code when building, selecting and reading. selectOptions puts a
 * movie's values into the options and entry reads them back; unload hides the dialog, signals once
 * and schedules deletion.
 */
#include "edit_dialogs/edit_dialog.h"

#include "edit_dialogs/dialog_controls.h"
#include "edit_dialogs/key_filter.h"
#include "edit_dialogs/pick_lists.h"
#include "widgets/main_window_host.h"
#include "widgets/twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace DialogControls;

namespace {
// The codes of the format options, top to bottom.
constexpr std::array<qint16, 8> kFormatCodes = {kFormatVhs, kFormatDvd,  kFormatVcd,
                                                kFormatLd,  kFormatDivx, kFormatVhsCopy,
                                                kFormatTv,  kFormatOther};

using OptionMember = QRadioButton* EditDialog::*;
// The order matches kNames in makeRatingOptions and EditRules::ratingTexts, so entry i names one
// option throughout.
constexpr OptionMember kRatingMembers[] = {
    &EditDialog::optRate1, &EditDialog::optRate15, &EditDialog::optRate2, &EditDialog::optRate25,
    &EditDialog::optRate3, &EditDialog::optRate35, &EditDialog::optRate4, &EditDialog::optRate45,
    &EditDialog::optRate5, &EditDialog::optRate0};
// The order matches kFormatCodes, so optVHScopy at index 5 stands for kFormatVhsCopy.
constexpr OptionMember kFormatMembers[] = {&EditDialog::optFormatVHS,  &EditDialog::optFormatDVD,
                                           &EditDialog::optFormatVCD,  &EditDialog::optFormatLD,
                                           &EditDialog::optFormatDivX, &EditDialog::optVHScopy,
                                           &EditDialog::optTV,         &EditDialog::optFormatOther};
}  // namespace

EditDialog::EditDialog(MainWindowHost& owner, const char* name, const QString& caption, int width,
                       int height)
    : QDialog(&owner.hostWindow()), owner_(owner) {
    setObjectName(QLatin1String(name));
    setWindowTitle(caption);
    // CustomizeWindowHint with only the title and close hints leaves out the minimise and maximise
    // buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(owner.hostWindow().font());
    // Twips::px turns the designed twips into pixels, and the user cannot resize the window.
    setFixedSize(Twips::px(width), Twips::px(height));
}

void EditDialog::makeRatingOptions(QWidget* frame, const std::array<OptionAt, 10>& at) {
    static const char* const kNames[] = {"optRate1", "optRate15", "optRate2", "optRate25",
                                         "optRate3", "optRate35", "optRate4", "optRate45",
                                         "optRate5", "optRate0"};
    const QStringList texts = EditRules::ratingTexts();
    for (std::size_t i = 0; i < ratings_.size(); ++i) {
        ratings_[i] = option(frame, kNames[i], texts[static_cast<qsizetype>(i)],
                             {at[i].left, at[i].top, at[i].width, 255});
        // The same button goes into ratings_ for the loops and into its named member for the
        // subclasses.
        this->*kRatingMembers[i] = ratings_[i];
    }
}

void EditDialog::makeFormatOptions(QWidget* frame, const std::array<int, 8>& widths,
                                   const QString& otherCaption) {
    static const char* const kNames[] = {"optFormatVHS", "optFormatDVD",  "optFormatVCD",
                                         "optFormatLD",  "optFormatDivX", "optVHScopy",
                                         "optTV",        "optFormatOther"};
    for (std::size_t i = 0; i < formats_.size(); ++i) {
        // Rows are 240 twips apart starting at 240: option 0 sits at 240 and optFormatOther (index
        // 7) at 1920.
        const int top = 240 + 240 * static_cast<int>(i);
        // Only the last option takes its caption from the caller; the others use their medium's
        // translated caption.
        const QString caption =
            kFormatCodes[i] == kFormatOther
                ? otherCaption
                : QCoreApplication::translate("Medium", mediumOf(kFormatCodes[i]).optionCaption);
        formats_[i] = option(frame, kNames[i], caption, {120, top, widths[i], 255});
        this->*kFormatMembers[i] = formats_[i];
    }
}

void EditDialog::makeGenreAndComment(int genreTop, int commentTop, int commentLabelWidth,
                                     int commentWidth) {
    Label2 = label(this, "Label2", tr("Genre:"), {120, genreTop, 735, 255});
    cmbGenre = dropDown(this, "cmbGenre", {840, genreTop, 1575, 315});
    Label1 = label(this, "Label1", tr("Comment:"), {120, commentTop, commentLabelWidth, 255});
    txtComment = textBox(this, "txtComment", {840, commentTop, commentWidth, 285});
    Label2->setBuddy(cmbGenre);
    Label1->setBuddy(txtComment);
    cmbGenre->addItems(PickLists::genres());
    // This comes after addItems because nameInput marks empty list entries and must see the filled
    // list.
    nameInput(cmbGenre, tr("Genre"));
    nameInput(txtComment, tr("Comment"));
    // Empty text selects an empty list entry if the genre list has one, and otherwise selects no
    // entry.
    setBoxText(cmbGenre, QString());
    KeyFilter::install(InputFilters::Kind::Comma, cmbGenre);
}

void EditDialog::selectStartingOptions() {
    // Checking one button of a group unchecks the rest, so a new movie starts at rating "-" and
    // VHS.
    optRate0->setChecked(true);
    optFormatVHS->setChecked(true);
}

void EditDialog::selectOptions(const QString& rating, qint16 format) {
    const QStringList texts = EditRules::ratingTexts();
    for (std::size_t i = 0; i < ratings_.size(); ++i) {
        // A rating or format with no matching option leaves that group as it was.
        if (texts[static_cast<qsizetype>(i)] == rating) {
            ratings_[i]->setChecked(true);
        }
    }
    for (std::size_t i = 0; i < formats_.size(); ++i) {
        if (kFormatCodes[i] == format) {
            formats_[i]->setChecked(true);
        }
    }
}

EditRules::MovieEntry EditDialog::entry(const QLineEdit* name, const QComboBox* year,
                                        const QComboBox* region) const {
    EditRules::MovieEntry e;
    e.name = name->text();
    e.yearText = year->currentText();
    e.region = region->currentText();
    e.genre = cmbGenre->currentText();
    e.comment = txtComment->text();
    const QStringList texts = EditRules::ratingTexts();
    // If no option is checked, the field keeps MovieEntry's default.
    for (std::size_t i = 0; i < ratings_.size(); ++i) {
        if (ratings_[i]->isChecked()) {
            e.rating = texts[static_cast<qsizetype>(i)];
        }
    }
    for (std::size_t i = 0; i < formats_.size(); ++i) {
        if (formats_[i]->isChecked()) {
            e.format = kFormatCodes[i];
        }
    }
    return e;
}

void EditDialog::unload() {
    // The guard stops a second close or call from signalling and scheduling deletion twice.
    if (unloaded_) {
        return;
    }
    unloaded_ = true;
    hide();
    Q_EMIT unloaded();
    // Deletion is deferred so the event handler that called unload can return before the dialog is
    // destroyed.
    deleteLater();
}

void EditDialog::closeEvent(QCloseEvent* event) {
    event->accept();
    unload();
}

void EditDialog::keyPressEvent(QKeyEvent* event) {
    // The key is swallowed so QDialog's own Escape handling does not close the dialog.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool EditDialog::focusNextPrevChild(bool next) {
    QWidget* target = nextTabStop(this, focusWidget(), next);
    // When nextTabStop finds no stop, Qt's own focus chain is used.
    if (target == nullptr) {
        return QDialog::focusNextPrevChild(next);
    }
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
