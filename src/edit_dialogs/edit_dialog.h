#pragma once

#include "edit_dialogs/edit_rules.h"

#include <QDialog>
#include <array>

class MainWindowHost;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// What the Add Movie and Modify Record dialogs share: the window (fixed size, close box,
// no minimise or maximise, modeless), the ten rating options, the eight format options,
// the genre and comment boxes, and unloading by the close box. Escape closes nothing.
class EditDialog : public QDialog {
    Q_OBJECT
public:
    QRadioButton* optRate1 = nullptr;
    QRadioButton* optRate15 = nullptr;
    QRadioButton* optRate2 = nullptr;
    QRadioButton* optRate25 = nullptr;
    QRadioButton* optRate3 = nullptr;
    QRadioButton* optRate35 = nullptr;
    QRadioButton* optRate4 = nullptr;
    QRadioButton* optRate45 = nullptr;
    QRadioButton* optRate5 = nullptr;
    QRadioButton* optRate0 = nullptr;
    QRadioButton* optFormatVHS = nullptr;
    QRadioButton* optFormatDVD = nullptr;
    QRadioButton* optFormatVCD = nullptr;
    QRadioButton* optFormatLD = nullptr;
    QRadioButton* optFormatDivX = nullptr;
    QRadioButton* optVHScopy = nullptr;
    QRadioButton* optTV = nullptr;
    QRadioButton* optFormatOther = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* cmbGenre = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtComment = nullptr;

Q_SIGNALS:
    // The dialog was unloaded and is about to be destroyed.
    void unloaded();

protected:
    // Placement of one option: left, top, width (all 255 twips high).
    struct OptionAt {
        int left;
        int top;
        int width;
    };

    // The window of client size width by height twips, in the owner's font.
    EditDialog(MainWindowHost& owner, const char* name, const QString& caption, int width,
               int height);

    // The ten rating options in `frame`, in the order 1, 1.5, ..., 5, "-".
    void makeRatingOptions(QWidget* frame, const std::array<OptionAt, 10>& at);
    // The eight format options in `frame`, top to bottom from 240 in steps of 240 twips.
    void makeFormatOptions(QWidget* frame, const std::array<int, 8>& widths,
                           const QString& otherCaption);
    // The genre label and box, the comment label and box, at the tops given.
    void makeGenreAndComment(int genreTop, int commentTop, int commentLabelWidth, int commentWidth);

    // The starting values of the options and the genre box.
    void selectStartingOptions();
    // The options standing for a rating text and a format code.
    void selectOptions(const QString& rating, qint16 format);
    // What the controls hold: the name, year and region from the boxes given, then the
    // genre, the comment and the chosen options.
    EditRules::MovieEntry entry(const QLineEdit* name, const QComboBox* year,
                                const QComboBox* region) const;

    // Hides and destroys the dialog; the owner forgets it at once.
    void unload();

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab steps over an option group as one stop, on its checked button.
    bool focusNextPrevChild(bool next) override;

    MainWindowHost& owner_;

private:
    std::array<QRadioButton*, 10> ratings_{};
    std::array<QRadioButton*, 8> formats_{};
    bool unloaded_ = false;
};
