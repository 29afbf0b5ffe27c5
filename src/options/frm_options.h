#pragma once

#include "options/options_file.h"

#include <QDialog>
#include <array>

class MainWindowHost;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QFrame;

// The Options dialog. Its eleven check boxes and three scroll bars are the display options
// the listing and the HTML page read: there is no other copy. Created hidden on the first
// touch (see Form1::options()), destroyed by "Save Options", "Cancel" and the close box.
class frmOptions : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kCaption = QT_TR_NOOP(" Options");
    // A failed "Save Options" says so on a line before the failure's own description.
    static constexpr const char* kNotSaved = QT_TR_NOOP("Options.INI could not be saved.");
    // The designed client area, in twips.
    static constexpr int kDesignedWidth = 3600;
    static constexpr int kDesignedHeight = 2535;

    // Builds the controls in their initial state and runs the load steps; stays hidden.
    explicit frmOptions(MainWindowHost& owner);
    ~frmOptions() override;

    QGroupBox* Frame1;
    QCheckBox* chkFormat;
    QCheckBox* chkYear;
    QCheckBox* chkRegion;
    QCheckBox* chkGenre;
    QCheckBox* chkRating;
    QCheckBox* chkComment;
    QGroupBox* Frame2;
    QCheckBox* htmlFormat;
    QCheckBox* htmlYear;
    QCheckBox* htmlRegion;
    QCheckBox* htmlRating;
    QCheckBox* htmlComment;
    QLabel* Label1;
    QFrame* Picture1;
    QLabel* Label2;
    QScrollBar* scrR;
    QLabel* Label3;
    QScrollBar* scrG;
    QLabel* Label4;
    QScrollBar* scrB;
    QPushButton* Command1;
    QPushButton* cmdCancel;

    // The values read when the dialog was created; all 0 when that read failed.
    OptionValues LoadedOptions{};

    // The current display options as the file holds them: check boxes as 0 or 1, then
    // the three colour values.
    OptionValues values() const;
    // Puts values into the controls: a check box ticked when its value is not 0, then the
    // bars set to the colour, red, green and blue in turn. A colour value outside 0 to 255
    // is "Invalid property value" (380), thrown with the bars before it already set.
    void setValues(const OptionValues& values);

    // The colour the preview shows, as the platform's colour value
    // (red + 256 * green + 65536 * blue).
    int previewColour() const;

    // "Save Options". A file that cannot be written is reported with the failure's own
    // description, and the dialog is shown again with the user's values.
    void Command1_Click();
    void cmdCancel_Click();

    // Each bar's value-changed event.
    void scrR_Change();
    void scrG_Change();
    void scrB_Change();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The check boxes in the order of their values, and the colour bars red, green, blue.
    std::array<QCheckBox*, kOptRed> boxes() const;
    std::array<QScrollBar*, 3> bars() const;
    void buildControls();
    void placeControls();
    void Form_Load();
    void showPreview();
    // Hides the dialog and destroys it as soon as control is back in the event loop, out
    // of the handler of the button that asked; then lists the table when `thenList`.
    void destroyAndMaybeList(bool thenList);
    bool restoreGrid();
    bool gridFollowsUnsaved_ = false;

    MainWindowHost& owner_;
};
