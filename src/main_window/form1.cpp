/*
 * Builds the main window: the menu bar, the grid, the right-hand buttons and the per-medium
 * captions and counters, each placed in twips from the designed layout. The twip scale is fixed
 * from the widest button caption before any control is sized. After construction the other command
 * files connect their handlers. Form_Load runs the single-copy check, hooks the wheel to the grid,
 * sets up the grid from the options and lists the movies. From then on the event filter runs
 * Form_Resize, which keeps the right-hand column at the right edge and the grid filling the rest.
 */
#include "main_window/form1.h"

#include "about/frm_about.h"
#include "collection/collection.h"
#include "exchange_dialogs/exchange_commands.h"
#include "grid/find_bar.h"
#include "grid/msflexgrid.h"
#include "model/grid_data.h"
#include "model/grid_layout.h"
#include "model/medium.h"
#include "options/frm_options.h"
#include "options/grid_options.h"
#include "platform/desktop.h"
#include "platform/runtime_error.h"
#include "wheel_hook/mwheel.h"
#include "widgets/app_icon.h"
#include "widgets/bring_to_front.h"
#include "widgets/named_action.h"
#include "widgets/replace_question.h"
#include "widgets/twips.h"
#include "widgets/ui_fonts.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

// The buttons of the right-hand column, top to bottom: the control, its caption and its
// design name.
struct RightButton {
    // Member pointers, so one table both creates each button and stores it in its own Form1 field.
    QPushButton* Form1::*control;
    const char* caption;
    const char* name;
};

// The designed caption that sets the scale; it is also the Sort by Format button's caption.
constexpr char kWidestCaption[] = QT_TRANSLATE_NOOP("Form1", "SortByFormat");

// Top to bottom as placed in placeControls.
constexpr RightButton kRightButtons[] = {
    {&Form1::mnuAddMovie, QT_TRANSLATE_NOOP("Form1", "Add Movie"), "mnuAddMovie"},
    {&Form1::cmdModify, QT_TRANSLATE_NOOP("Form1", "Modify Movie"), "cmdModify"},
    {&Form1::cmdExitBtn, QT_TRANSLATE_NOOP("Form1", "Exit"), "cmdExitBtn"},
    {&Form1::cmdSortByFormat, kWidestCaption, "cmdSortByFormat"},
    {&Form1::cmdSortByName, QT_TRANSLATE_NOOP("Form1", "SortByName"), "cmdSortByName"},
    {&Form1::cmdSortByYear, QT_TRANSLATE_NOOP("Form1", "SortByYear"), "cmdSortByYear"},
    {&Form1::cmdSortByRegion, QT_TRANSLATE_NOOP("Form1", "SortByRegion"), "cmdSortByRegion"},
    {&Form1::cmdSortByRating, QT_TRANSLATE_NOOP("Form1", "SortByRating"), "cmdSortByRating"},
    {&Form1::cmdSortByGenre, QT_TRANSLATE_NOOP("Form1", "SortByGenre"), "cmdSortByGenre"},
};

// What each medium has in the main window, in the order shown: its item of the Remove menu
// and the caption beside its counter, by their design names.
struct MediumControls {
    // The medium code looked up through mediumOf for the Remove item's and counter caption's
    // texts.
    qint16 code;
    QAction* Form1::*removeItem;
    const char* removeName;
    QLabel* Form1::*caption;
    const char* captionName;
};

// The Remove menu's order; TV comes before Other, with Label8 beside TV and Label7 beside Other.
constexpr MediumControls kMediumControls[] = {
    {kFormatDvd, &Form1::mnuRemDVD, "mnuRemDVD", &Form1::Label1, "Label1"},
    {kFormatLd, &Form1::mnuRemLD, "mnuRemLD", &Form1::Label2, "Label2"},
    {kFormatVhs, &Form1::mnuRemVHS, "mnuRemVHS", &Form1::Label3, "Label3"},
    {kFormatVhsCopy, &Form1::mnuRemVHSC, "mnuRemVHSC", &Form1::Label4, "Label4"},
    {kFormatDivx, &Form1::mnuRemDIVX, "mnuRemDIVX", &Form1::Label5, "Label5"},
    {kFormatVcd, &Form1::mnuRemVCD, "mnuRemVCD", &Form1::Label6, "Label6"},
    {kFormatTv, &Form1::mnuRemTV, "mnuRemTV", &Form1::Label8, "Label8"},
    {kFormatOther, &Form1::mnuRemOTHER, "mnuRemOTHER", &Form1::Label7, "Label7"},
};

// The widest caption of the right-hand column sets the scale: "SortByFormat" as designed,
// whatever the language, unless a translated caption is wider still; then that one, so it
// is not cut off.
int widestButtonCaptionPx(const QFont& font) {
    // Only a caption whose translation differs from its source is measured besides the designed
    // widest one; for example, a translated sort caption wider than "SortByFormat" sets the scale
    // instead.
    int widest = buttonCaptionPx(font, QLatin1String(kWidestCaption));
    for (const RightButton& button : kRightButtons) {
        const QString caption = Form1::tr(button.caption);
        if (caption != QLatin1String(button.caption)) {
            widest = std::max(widest, buttonCaptionPx(font, caption));
        }
    }
    return widest;
}

}  // namespace

Form1::Form1(Desktop& desktop, QWidget* parent)
    : QMainWindow(parent),
      CommonDialog1(desktop),
      desktop_(desktop),
      collection_(new Collection(this)) {
    setObjectName(QStringLiteral("Form1"));
    collection_->setObjectName(QStringLiteral("collection"));
    connect(collection_, &Collection::changed, this, &Form1::collectionChanged);
    connect(collection_, &Collection::reset, this, &Form1::collectionReset);
    setWindowTitle(kCaption);
    setWindowIcon(reelkeepIcon());
    // The 8-point font is set before the scale is chosen, because the caption widths are measured
    // in it.
    QFont uiFont = font();
    uiFont.setPointSizeF(8);
    setFont(uiFont);
    // Fixed before any Twips::px or Twips::rect call below.
    Twips::setPerPixel(Twips::choosePerPixel(widestButtonCaptionPx(uiFont)));
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    setCentralWidget(client_);
    // Menus and controls must exist before they are placed and before each command file connects
    // to them.
    buildMenus();
    buildControls();
    placeControls();
    connectFileCommands();
    connectCollectionCommands();
    connectEditCommands();
    buildEditAndViewMenus();
    connectKeyCommands();
    // Made after buildMenus, since it inserts its items before the File menu's Exit.
    exchangeCommands = new ExchangeCommands(*this, mnuFile, mnuExitItem);
    connectUndoCommands();
    // loaded_ is still false here, so these filters start running Form_Resize only after
    // Form_Load.
    client_->installEventFilter(this);
    installEventFilter(this);

    // Open at the designed client size, in the centre of the screen.
    resize(Twips::px(kDesignedWidth), Twips::px(kDesignedHeight) + menuBar()->sizeHint().height());
    // Layouts are activated so that geometry() includes the menu bar before the window is centred.
    layout()->activate();
    centralWidget()->layout()->activate();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = geometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

Form1::~Form1() = default;

GridData& Form1::grid() {
    return MSFlexGrid1->cells();
}

void Form1::buildMenus() {
    mnuFile = menuBar()->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuNewItem = namedAction(mnuFile, tr("New"), "mnuNewItem");
    mnuOpenItem = namedAction(mnuFile, tr("Open"), "mnuOpenItem");
    mnuSaveItem = namedAction(mnuFile, tr("&Save As..."), "mnuSaveItem");
    mnuSaveAsHTML = namedAction(mnuFile, tr("Save as HTML"), "mnuSaveAsHTML");
    mnuExitItem = namedAction(mnuFile, tr("Exit"), "mnuExitItem");

    mnuOptions = menuBar()->addAction(tr("Options"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));

    mnuRemove = menuBar()->addMenu(tr("Remove"));
    mnuRemove->setObjectName(QStringLiteral("mnuRemove"));
    for (const MediumControls& medium : kMediumControls) {
        // Remove items are translated in the "Medium" context and made in kMediumControls order.
        this->*medium.removeItem = namedAction(
            mnuRemove, QCoreApplication::translate("Medium", mediumOf(medium.code).removeCaption),
            medium.removeName);
    }

    mnuAboutmenu = menuBar()->addMenu(tr("About"));
    mnuAboutmenu->setObjectName(QStringLiteral("mnuAboutmenu"));
    mnuContributors = namedAction(mnuAboutmenu, tr("Contributions"), "mnuContributors");
    mnuAbout = namedAction(mnuAboutmenu, tr("About"), "mnuAbout");
    connect(mnuContributors, &QAction::triggered, this, &Form1::mnuContributors_Click);
    connect(mnuAbout, &QAction::triggered, this, &Form1::mnuAbout_Click);
}

void Form1::buildControls() {
    MSFlexGrid1 = new MSFlexGrid(client_);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));

    for (const RightButton& right : kRightButtons) {
        auto* b = new QPushButton(tr(right.caption), client_);
        b->setObjectName(QLatin1String(right.name));
        // Not auto-default, so Return does not press a button that has focus.
        b->setAutoDefault(false);
        this->*right.control = b;
    }

    auto caption = [this](const QString& text, const char* name) {
        auto* l = new QLabel(text, client_);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    for (const MediumControls& medium : kMediumControls) {
        this->*medium.caption =
            caption(QCoreApplication::translate("Medium", mediumOf(medium.code).counterCaption),
                    medium.captionName);
    }
    Label9 = caption(tr("Total:"), "Label9");

    auto counter = [this](const char* name) {
        // A boxed label on the Base background looks like a read-only text box; each counter
        // starts at "0".
        auto* l = new QLabel(QStringLiteral("0"), client_);
        l->setObjectName(QLatin1String(name));
        l->setFrameShape(QFrame::Box);
        l->setLineWidth(1);
        l->setAutoFillBackground(true);
        l->setBackgroundRole(QPalette::Base);
        l->setForegroundRole(QPalette::Text);
        return l;
    };
    txtDVDs = counter("txtDVDs");
    txtLDs = counter("txtLDs");
    txtVHSs = counter("txtVHSs");
    txtVHSCs = counter("txtVHSCs");
    txtDIVXs = counter("txtDIVXs");
    txtVCDs = counter("txtVCDs");
    txtTVs = counter("txtTVs");
    txtOTHERs = counter("txtOTHERs");
    txtALL = counter("txtALL");

    MWheel1 = new MWheel(client_);
    MWheel1->setObjectName(QStringLiteral("MWheel1"));
    connect(MWheel1, &MWheel::WheelScroll, this, &Form1::MWheel1_WheelScroll);
}

void Form1::placeControls() {
    // The grid's twip width and height are also given to the grid itself, where Form_Resize reads
    // and changes them.
    MSFlexGrid1->setGeometry(Twips::rect(0, 0, 8655, 6015));
    MSFlexGrid1->setWidth(8655);
    MSFlexGrid1->setHeight(6015);
    const std::pair<QPushButton*, int> buttons[] = {
        {mnuAddMovie, 0},        {cmdModify, 480},        {cmdExitBtn, 960},
        {cmdSortByFormat, 1440}, {cmdSortByName, 1800},   {cmdSortByYear, 2160},
        {cmdSortByRegion, 2520}, {cmdSortByRating, 2880}, {cmdSortByGenre, 3240}};
    for (const auto& [b, top] : buttons) {
        // Left at 8760, 105 twips right of the grid. The first three buttons are 375 twips high
        // and the sorts, from top 1440 on, 255; for example, cmdModify spans 480 to 855.
        b->setGeometry(Twips::rect(8760, top, 1095, top < 1440 ? 375 : 255));
    }
    const std::tuple<QLabel*, QLabel*, int, int> rows[] = {
        {Label1, txtDVDs, 3600, 615},  {Label2, txtLDs, 3840, 615},    {Label3, txtVHSs, 4080, 615},
        {Label4, txtVHSCs, 4320, 615}, {Label5, txtDIVXs, 4560, 615},  {Label6, txtVCDs, 4800, 615},
        {Label8, txtTVs, 5040, 495},   {Label7, txtOTHERs, 5280, 615}, {Label9, txtALL, 5640, 495}};
    for (const auto& [label, count, top, width] : rows) {
        label->setGeometry(Twips::rect(8760, top, width, 255));
        // A translated caption wider than its designed room takes the room up to its counter.
        if (label->sizeHint().width() > label->width()) {
            label->setGeometry(Twips::rect(8760, top, 9360 - 8760, 255));
        }
        // Each counter is 495 twips wide, ending at 9855.
        count->setGeometry(Twips::rect(9360, top, 495, 255));
        // A screen reader names each counter by the caption beside it.
        label->setBuddy(count);
    }
    MWheel1->move(Twips::px(10200), Twips::px(5520));
}

int Form1::ScaleWidth() const {
    // The client widget's width, converted from pixels to twips.
    return Twips::toTwips(client_->width());
}
int Form1::ScaleHeight() const {
    // Dragged up to its menu bar the window has no client area, though the client widget
    // keeps the size it had last.
    if (height() <= menuBar()->height()) {
        return 0;
    }
    return Twips::toTwips(client_->height());
}

// The QPointer goes null if the dialog is deleted, so the next call makes a new one.
frmOptions& Form1::options() {
    if (options_.isNull()) {
        options_ = new frmOptions(*this);
    }
    return *options_;
}

bool Form1::Form_Load() {
    switch (desktop_.copyCheck()) {
        case Desktop::CopyCheck::OtherRunning:
            desktop_.message(tr(kAlreadyRunning), Desktop::Buttons::Ok, Desktop::Icon::Exclamation,
                             tr(kAlreadyRunningTitle));
            // ending_ is set so the start-up code that called this knows the program is ending.
            ending_ = true;
            return false;
        case Desktop::CopyCheck::Unchecked:
            // The user is let in, and told once the window is up.
            QTimer::singleShot(0, this, [this] {
                desktop_.message(tr(kCopiesUnchecked).arg(desktop_.lockProblem()),
                                 Desktop::Buttons::Ok, Desktop::Icon::Exclamation);
            });
            break;
        case Desktop::CopyCheck::Alone:
            break;
    }
    // Wheel turns are captured for the grid and reach it through MWheel1_WheelScroll.
    MWheel1->sethWndCapture(MSFlexGrid1);
    MWheel1->EnableWheel();

    // The table's width values are set before the grid is laid out from them.
    collection_->table().NameColBase = kNameColBase;
    collection_->table().WidthExtra = widthExtraFor(ScaleWidth());
    // The grid's start-up steps reach the view as one update.
    const GridBatch batch(grid());
    // The grid is set to two rows before the options lay it out.
    grid().setRows(2);
    setUpGridFromOptions(grid(), collection_->table(), options(), desktop_);
    // Set before the listing, so resizes from now on run Form_Resize.
    loaded_ = true;
    TulostaLeffat();
    return true;
}

void Form1::TulostaLeffat() {
    ListingFlags flags;
    // An empty table lists with default flags, so the options are not consulted there.
    if (collection_->table().MovieCount > 0) {
        flags = listingFlags(options().values());
    }
    // findBar stays null until the first Edit > Find.
    if (findBar != nullptr) {
        findBar->tableChanged();
    }
    try {
        // If listMovies throws, writeCounters is not reached and the counters keep their old
        // values.
        writeCounters(listMovies(collection_->table(), grid(), flags));
    } catch (const RuntimeError& e) {
        showFailure(e.number(), e.description());
    }
    // Sent after a failed listing too.
    Q_EMIT listed();
}

void Form1::writeCounters(const ListingCounters& counters) {
    // In the order of the counters: Other comes before TV, and the total is last.
    QLabel* labels[] = {txtDVDs, txtLDs,    txtVHSs, txtVHSCs, txtDIVXs,
                        txtVCDs, txtOTHERs, txtTVs,  txtALL};
    // Bounded by counters.size(), which must not exceed the nine labels.
    for (std::size_t i = 0; i < counters.size(); ++i) {
        labels[i]->setText(QString::number(counters[i]));
    }
}

void Form1::showFailure(int number, const QString& description) {
    // Error 75 passes silently; every other number is shown.
    if (number != kErrPathFileAccess) {
        desktop_.message(description, Desktop::Buttons::Ok, Desktop::Icon::None);
    }
}

Form1::SaveChoice Form1::chooseSaveFile(const QString& title, const QString& startName,
                                        const QString& filter, QString& name,
                                        const QString& extension) {
    CommonDialog1.CancelError = true;
    CommonDialog1.DialogTitle = title;
    // The dialog opens with startName already filled in.
    CommonDialog1.FileName = startName;
    CommonDialog1.Filter = filter;
    try {
        CommonDialog1.ShowSave();
    } catch (const RuntimeError&) {
        // With CancelError on, a cancel is the one way the dialog fails.
        return SaveChoice::Cancelled;
    }
    // name is set even when the answer below is Declined.
    name = withExtension(CommonDialog1.FileName, extension);
    // mayReplaceFile decides whether an existing file may be written over; a no gives Declined.
    return mayReplaceFile(desktop_, name, title) ? SaveChoice::Chosen : SaveChoice::Declined;
}

void Form1::reportSaveFailure(const QString& description) {
    desktop_.message(description, Desktop::Buttons::Ok, Desktop::Icon::None);
}

void Form1::endProgram() {
    // The wheel hook goes off before anything else ends.
    MWheel1->DisableWheel();
    ending_ = true;
    desktop_.endProgram();
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    // The client widget hears of no resize once the window has no room left below the menu
    // bar; the window's own resize stands in for it then.
    const bool clientGone = watched == this && height() <= menuBar()->height();
    // loaded_ keeps the resize during construction from running Form_Resize before the grid is set
    // up.
    if ((watched == client_ || clientGone) && event->type() == QEvent::Resize && loaded_) {
        Form_Resize();
    }
    return QMainWindow::eventFilter(watched, event);
}

void Form1::Form_Resize() {
    const int w = ScaleWidth();
    const int h = ScaleHeight();
    // Below 100 twips of client height, the window is grown back unless minimized. Twips::px(650)
    // is the outer height, so the frame is taken off it, but the window is never made lower than
    // the menu bar plus 8 pixels.
    if (h < 100 && !isMinimized()) {
        // The outer height, frame included, yet never so low that the client area goes.
        const int frame = frameGeometry().height() - height();
        resize(width(), std::max(Twips::px(650) - frame, menuBar()->sizeHint().height() + 8));
    }
    // The Name column follows the width only while the grid is wider than 6000 twips; max(0, ...)
    // keeps the column width from going negative.
    if (MSFlexGrid1->Width() > 6000) {
        collection_->table().WidthExtra = widthExtraFor(w);
        grid().setColWidth(kColName, std::max(0, collection_->table().NameColBase +
                                                     collection_->table().WidthExtra));
    }
    // An exact height of 100 twips leaves the grid's height as it was.
    if (h > 100) {
        MSFlexGrid1->setHeight(h - 20);
    }
    // With w = 10000 the grid is 8710 twips wide, the buttons and captions start at 8810 and the
    // counters at 9410, each keeping its own top.
    MSFlexGrid1->setWidth(w - 1290);
    for (QPushButton* b : {mnuAddMovie, cmdModify, cmdExitBtn, cmdSortByFormat, cmdSortByName,
                           cmdSortByYear, cmdSortByRegion, cmdSortByRating, cmdSortByGenre}) {
        b->move(Twips::px(w - 1190), b->y());
    }
    for (QLabel* l : {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9}) {
        l->move(Twips::px(w - 1190), l->y());
    }
    for (QLabel* l :
         {txtDVDs, txtLDs, txtVHSs, txtVHSCs, txtDIVXs, txtVCDs, txtTVs, txtOTHERs, txtALL}) {
        l->move(Twips::px(w - 590), l->y());
    }
}

void Form1::mnuAbout_Click() {
    if (about_.isNull()) {
        // Made on first use; while it exists, later clicks only bring it forward.
        about_ = new frmAbout(this);
    }
    bringToFront(*about_);
}

void Form1::mnuContributors_Click() {
    if (contributors_.isNull()) {
        contributors_ = new frmContributors(this);
    }
    bringToFront(*contributors_);
}

// Only zDelta is used; the grid scrolls by it.
void Form1::MWheel1_WheelScroll(qint16& /*Shift*/, qint16& zDelta, float& /*X*/, float& /*Y*/) {
    MSFlexGrid1->scrollByWheel(zDelta);
}
