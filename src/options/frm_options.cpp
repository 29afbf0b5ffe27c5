#include "options/frm_options.h"

#include "collection/collection.h"
#include "model/grid_data.h"
#include "model/grid_layout.h"
#include "model/movie_table.h"
#include "platform/desktop.h"
#include "platform/runtime_error.h"
#include "widgets/app_icon.h"
#include "widgets/bring_to_front.h"
#include "widgets/main_window_host.h"
#include "widgets/twips.h"
#include "widgets/ui_fonts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>

namespace {

QCheckBox* makeCheck(QWidget* parent, const QString& caption, const char* name) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QScrollBar* makeBar(QWidget* parent, const char* name, const QString& accessibleName) {
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(QLatin1String(name));
    bar->setRange(0, 255);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setFocusPolicy(Qt::StrongFocus);  // a tab stop, moved with the arrow keys
    // Qt's scroll bars turn their keys round (Right lowers the value); the colour bars
    // move the way they are drawn, Right and Up raising the value.
    bar->setInvertedControls(false);
    bar->setAccessibleName(accessibleName);
    return bar;
}

QLabel* makeLabel(QWidget* parent, const QString& caption, const char* name) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

frmOptions::frmOptions(MainWindowHost& owner) : QDialog(&owner.hostWindow()), owner_(owner) {
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(tr(kCaption));
    setWindowIcon(reelkeepIcon());
    // A fixed single border with a close box, and no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(owner.hostWindow().font());
    buildControls();
    placeControls();
    Form_Load();
}

frmOptions::~frmOptions() = default;

void frmOptions::buildControls() {
    Frame1 = new QGroupBox(tr("Rows :"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    chkFormat = makeCheck(Frame1, tr("Format"), "chkFormat");
    chkYear = makeCheck(Frame1, tr("Year"), "chkYear");
    chkRegion = makeCheck(Frame1, tr("Region"), "chkRegion");
    chkGenre = makeCheck(Frame1, tr("Genre"), "chkGenre");
    chkRating = makeCheck(Frame1, tr("Rating"), "chkRating");
    chkComment = makeCheck(Frame1, tr("Comment"), "chkComment");
    Frame2 = new QGroupBox(tr("HTML :"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    htmlFormat = makeCheck(Frame2, tr("Format"), "htmlFormat");
    htmlYear = makeCheck(Frame2, tr("Year"), "htmlYear");
    htmlRegion = makeCheck(Frame2, tr("Region"), "htmlRegion");
    htmlRating = makeCheck(Frame2, tr("Rating"), "htmlRating");
    htmlComment = makeCheck(Frame2, tr("Comment"), "htmlComment");
    Label1 = makeLabel(Frame2, tr("Background color :"), "Label1");
    Picture1 = new QFrame(Frame2);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture1->setLineWidth(1);
    Picture1->setAutoFillBackground(true);
    Picture1->setAccessibleName(tr("Background color preview"));
    const QFont small = smallFonts(6.0);
    // The letters of RGB, the same in every language.
    Label2 = makeLabel(Frame2, QStringLiteral("R"), "Label2");
    scrR = makeBar(Frame2, "scrR", tr("Red"));
    Label3 = makeLabel(Frame2, QStringLiteral("G"), "Label3");
    scrG = makeBar(Frame2, "scrG", tr("Green"));
    Label4 = makeLabel(Frame2, QStringLiteral("B"), "Label4");
    scrB = makeBar(Frame2, "scrB", tr("Blue"));
    for (QLabel* l : {Label2, Label3, Label4}) {
        l->setFont(small);
    }
    Label2->setBuddy(scrR);
    Label3->setBuddy(scrG);
    Label4->setBuddy(scrB);
    Command1 = new QPushButton(tr("Save Options"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Neither button is the window's default or cancel button.
    for (QPushButton* b : {Command1, cmdCancel}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    // The keyboard order; frames, labels and the preview take no focus.
    QWidget* order[] = {chkFormat, chkYear,    chkRegion,  chkGenre,    chkRating,  Command1,
                        htmlYear,  htmlRegion, htmlRating, htmlComment, htmlFormat, chkComment,
                        cmdCancel, scrR,       scrG,       scrB};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    chkFormat->setFocus();

    connect(scrR, &QScrollBar::valueChanged, this, &frmOptions::scrR_Change);
    connect(scrG, &QScrollBar::valueChanged, this, &frmOptions::scrG_Change);
    connect(scrB, &QScrollBar::valueChanged, this, &frmOptions::scrB_Change);
    connect(Command1, &QPushButton::clicked, this, &frmOptions::Command1_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOptions::cmdCancel_Click);
    // Before any bar has moved, the preview shows the bars' colour too.
    showPreview();
}

void frmOptions::placeControls() {
    setFixedSize(Twips::px(kDesignedWidth), Twips::px(kDesignedHeight));
    const std::pair<QWidget*, QRect> places[] = {
        {Frame1, Twips::rect(120, 120, 1215, 1815)},
        {chkFormat, Twips::rect(120, 240, 855, 255)},
        {chkYear, Twips::rect(120, 480, 735, 255)},
        {chkRegion, Twips::rect(120, 720, 855, 255)},
        {chkGenre, Twips::rect(120, 960, 855, 255)},
        {chkRating, Twips::rect(120, 1200, 975, 255)},
        {chkComment, Twips::rect(120, 1440, 975, 255)},
        {Frame2, Twips::rect(1440, 120, 2055, 1815)},
        {htmlFormat, Twips::rect(120, 240, 855, 255)},
        {htmlYear, Twips::rect(1080, 240, 735, 255)},
        {htmlRegion, Twips::rect(120, 480, 855, 255)},
        {htmlRating, Twips::rect(1080, 480, 855, 255)},
        {htmlComment, Twips::rect(120, 720, 975, 255)},
        {Label1, Twips::rect(120, 1020, 1455, 255)},
        {Picture1, Twips::rect(1560, 1000, 375, 255)},
        {Label2, Twips::rect(120, 1320, 135, 135)},
        {scrR, Twips::rect(270, 1300, 1695, 135)},
        {Label3, Twips::rect(120, 1440, 135, 135)},
        {scrG, Twips::rect(270, 1440, 1695, 135)},
        {Label4, Twips::rect(120, 1560, 135, 135)},
        {scrB, Twips::rect(270, 1580, 1695, 135)},
        {Command1, Twips::rect(480, 2040, 1215, 375)},
        {cmdCancel, Twips::rect(1800, 2040, 1215, 375)},
    };
    for (const auto& [widget, rect] : places) {
        widget->setGeometry(rect);
    }
}

std::array<QCheckBox*, kOptRed> frmOptions::boxes() const {
    return {chkFormat,  chkYear,  chkRegion,  chkGenre,   chkRating,  chkComment,
            htmlFormat, htmlYear, htmlRegion, htmlRating, htmlComment};
}

std::array<QScrollBar*, 3> frmOptions::bars() const {
    return {scrR, scrG, scrB};
}

OptionValues frmOptions::values() const {
    OptionValues v{};
    const auto checks = boxes();
    for (std::size_t i = 0; i < checks.size(); ++i) {
        v[i] = checks[i]->isChecked() ? 1 : 0;
    }
    const auto colour = bars();
    for (std::size_t i = 0; i < colour.size(); ++i) {
        v[kOptRed + i] = static_cast<qint16>(colour[i]->value());
    }
    return v;
}

void frmOptions::setValues(const OptionValues& v) {
    const auto checks = boxes();
    for (std::size_t i = 0; i < checks.size(); ++i) {
        checks[i]->setChecked(v[i] != 0);
    }
    // A bar cannot hold a colour outside 0 to 255; the bars set before the failing one keep
    // their new values.
    const auto colour = bars();
    for (std::size_t i = 0; i < colour.size(); ++i) {
        const qint16 value = v[kOptRed + i];
        if (value < 0 || value > 255) {
            throw RuntimeError(kErrInvalidPropertyValue);
        }
        colour[i]->setValue(value);
    }
}

void frmOptions::Form_Load() {
    try {
        LoadedOptions = readOptionsFile();
    } catch (const RuntimeError&) {
        LoadedOptions = {};
        return;
    }
    if (!colourInRange(LoadedOptions)) {
        LoadedOptions = {};
        return;
    }
    setValues(LoadedOptions);
}

int frmOptions::previewColour() const {
    const QColor c = Picture1->palette().color(QPalette::Window);
    return c.red() + 256 * c.green() + 65536 * c.blue();
}

void frmOptions::showPreview() {
    QPalette palette = Picture1->palette();
    palette.setColor(QPalette::Window, QColor(scrR->value(), scrG->value(), scrB->value()));
    Picture1->setPalette(palette);
}

void frmOptions::scrR_Change() {
    showPreview();
}
void frmOptions::scrG_Change() {
    showPreview();
}
void frmOptions::scrB_Change() {
    showPreview();
}

void frmOptions::Command1_Click() {
    hide();
    MovieTable& t = owner_.collection().table();
    t.WidthExtra = widthExtraFor(owner_.ScaleWidth());
    applyColumnWidths(owner_.grid(), t, values(), t.WidthExtra);
    try {
        writeOptionsFile(fullWriteLine(values()));
    } catch (const RuntimeError& e) {
        // The user asked to save: say why it failed, whatever the failure, and let them
        // try again or cancel.
        owner_.reportSaveFailure(tr(kNotSaved) + QChar(13) + e.description());
        gridFollowsUnsaved_ = true;
        owner_.TulostaLeffat();
        bringToFront(*this);
        return;
    }
    destroyAndMaybeList(true);
}

void frmOptions::cmdCancel_Click() {
    hide();
    setValues(LoadedOptions);
    destroyAndMaybeList(restoreGrid());
}

// After a failed save the grid showed the options that were not saved; going back to the
// options loaded, it follows them again. True when it must be listed.
bool frmOptions::restoreGrid() {
    if (!gridFollowsUnsaved_) {
        return false;
    }
    gridFollowsUnsaved_ = false;
    MovieTable& t = owner_.collection().table();
    applyColumnWidths(owner_.grid(), t, LoadedOptions, t.WidthExtra);
    return true;
}

void frmOptions::destroyAndMaybeList(bool thenList) {
    hide();
    // The button whose click brought us here is still inside its own event handler, so the
    // dialog goes once that has returned. Nothing can touch it in between.
    QMetaObject::invokeMethod(
        &owner_.hostWindow(),
        [self = QPointer<frmOptions>(this), owner = &owner_, thenList] {
            if (self && self->isHidden()) {
                delete self.data();
            }
            if (thenList) {
                owner->TulostaLeffat();
            }
        },
        Qt::QueuedConnection);
}

void frmOptions::closeEvent(QCloseEvent* event) {
    // The close box throws the changes away: nothing else happens, unless a failed save
    // has already shown them in the grid.
    event->accept();
    destroyAndMaybeList(restoreGrid());
}

void frmOptions::keyPressEvent(QKeyEvent* event) {
    // Neither Enter nor Escape presses a button or closes the dialog.
    QWidget::keyPressEvent(event);
}

void frmOptions::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) {
        return;
    }
    // Centred on the owner each time it is shown, kept on the owner's screen.
    QRect frame = frameGeometry();
    frame.moveCenter(owner_.hostWindow().frameGeometry().center());
    if (const QScreen* screen = owner_.hostWindow().screen()) {
        const QRect area = screen->availableGeometry();
        frame.moveLeft(
            std::max(area.left(), std::min(frame.left(), area.right() - frame.width() + 1)));
        frame.moveTop(
            std::max(area.top(), std::min(frame.top(), area.bottom() - frame.height() + 1)));
    }
    move(frame.topLeft());
}
