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
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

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
    QFont uiFont = font();
    uiFont.setPointSizeF(8);
    setFont(uiFont);
    // The widest caption of the right-hand column sets the scale.
    Twips::setPerPixel(
        Twips::choosePerPixel(buttonCaptionPx(uiFont, QStringLiteral("SortByFormat"))));
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    setCentralWidget(client_);
    buildMenus();
    buildControls();
    placeControls();
    connectFileCommands();
    connectCollectionCommands();
    connectEditCommands();
    buildEditAndViewMenus();
    connectKeyCommands();
    exchangeCommands = new ExchangeCommands(*this, mnuFile, mnuExitItem);
    connectUndoCommands();
    client_->installEventFilter(this);
    installEventFilter(this);

    // Open at the designed client size, in the centre of the screen.
    resize(Twips::px(kDesignedWidth), Twips::px(kDesignedHeight) + menuBar()->sizeHint().height());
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
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuNewItem = namedAction(mnuFile, QStringLiteral("New"), "mnuNewItem");
    mnuOpenItem = namedAction(mnuFile, QStringLiteral("Open"), "mnuOpenItem");
    mnuSaveItem = namedAction(mnuFile, QStringLiteral("&Save As..."), "mnuSaveItem");
    mnuSaveAsHTML = namedAction(mnuFile, QStringLiteral("Save as HTML"), "mnuSaveAsHTML");
    mnuExitItem = namedAction(mnuFile, QStringLiteral("Exit"), "mnuExitItem");

    mnuOptions = menuBar()->addAction(QStringLiteral("Options"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));

    mnuRemove = menuBar()->addMenu(QStringLiteral("Remove"));
    mnuRemove->setObjectName(QStringLiteral("mnuRemove"));
    auto removeItem = [this](qint16 code, const char* name) {
        return namedAction(mnuRemove, QLatin1String(mediumOf(code).removeCaption), name);
    };
    mnuRemDVD = removeItem(kFormatDvd, "mnuRemDVD");
    mnuRemLD = removeItem(kFormatLd, "mnuRemLD");
    mnuRemVHS = removeItem(kFormatVhs, "mnuRemVHS");
    mnuRemVHSC = removeItem(kFormatVhsCopy, "mnuRemVHSC");
    mnuRemDIVX = removeItem(kFormatDivx, "mnuRemDIVX");
    mnuRemVCD = removeItem(kFormatVcd, "mnuRemVCD");
    mnuRemTV = removeItem(kFormatTv, "mnuRemTV");
    mnuRemOTHER = removeItem(kFormatOther, "mnuRemOTHER");

    mnuAboutmenu = menuBar()->addMenu(QStringLiteral("About"));
    mnuAboutmenu->setObjectName(QStringLiteral("mnuAboutmenu"));
    mnuContributors = namedAction(mnuAboutmenu, QStringLiteral("Contributions"), "mnuContributors");
    mnuAbout = namedAction(mnuAboutmenu, QStringLiteral("About"), "mnuAbout");
    connect(mnuContributors, &QAction::triggered, this, &Form1::mnuContributors_Click);
    connect(mnuAbout, &QAction::triggered, this, &Form1::mnuAbout_Click);
}

void Form1::buildControls() {
    MSFlexGrid1 = new MSFlexGrid(client_);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));

    auto button = [this](const QString& caption, const char* name) {
        auto* b = new QPushButton(caption, client_);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    mnuAddMovie = button(QStringLiteral("Add Movie"), "mnuAddMovie");
    cmdModify = button(QStringLiteral("Modify Movie"), "cmdModify");
    cmdExitBtn = button(QStringLiteral("Exit"), "cmdExitBtn");
    cmdSortByFormat = button(QStringLiteral("SortByFormat"), "cmdSortByFormat");
    cmdSortByName = button(QStringLiteral("SortByName"), "cmdSortByName");
    cmdSortByYear = button(QStringLiteral("SortByYear"), "cmdSortByYear");
    cmdSortByRegion = button(QStringLiteral("SortByRegion"), "cmdSortByRegion");
    cmdSortByRating = button(QStringLiteral("SortByRating"), "cmdSortByRating");
    cmdSortByGenre = button(QStringLiteral("SortByGenre"), "cmdSortByGenre");

    auto caption = [this](const QString& text, const char* name) {
        auto* l = new QLabel(text, client_);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    Label1 = caption(QLatin1String(mediumOf(kFormatDvd).counterCaption), "Label1");
    Label2 = caption(QLatin1String(mediumOf(kFormatLd).counterCaption), "Label2");
    Label3 = caption(QLatin1String(mediumOf(kFormatVhs).counterCaption), "Label3");
    Label4 = caption(QLatin1String(mediumOf(kFormatVhsCopy).counterCaption), "Label4");
    Label5 = caption(QLatin1String(mediumOf(kFormatDivx).counterCaption), "Label5");
    Label6 = caption(QLatin1String(mediumOf(kFormatVcd).counterCaption), "Label6");
    Label8 = caption(QLatin1String(mediumOf(kFormatTv).counterCaption), "Label8");
    Label7 = caption(QLatin1String(mediumOf(kFormatOther).counterCaption), "Label7");
    Label9 = caption(QStringLiteral("Total:"), "Label9");

    auto counter = [this](const char* name) {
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
    MSFlexGrid1->setGeometry(Twips::rect(0, 0, 8655, 6015));
    MSFlexGrid1->setWidth(8655);
    MSFlexGrid1->setHeight(6015);
    const std::pair<QPushButton*, int> buttons[] = {
        {mnuAddMovie, 0},        {cmdModify, 480},        {cmdExitBtn, 960},
        {cmdSortByFormat, 1440}, {cmdSortByName, 1800},   {cmdSortByYear, 2160},
        {cmdSortByRegion, 2520}, {cmdSortByRating, 2880}, {cmdSortByGenre, 3240}};
    for (const auto& [b, top] : buttons) {
        b->setGeometry(Twips::rect(8760, top, 1095, top < 1440 ? 375 : 255));
    }
    const std::tuple<QLabel*, QLabel*, int, int> rows[] = {
        {Label1, txtDVDs, 3600, 615},  {Label2, txtLDs, 3840, 615},    {Label3, txtVHSs, 4080, 615},
        {Label4, txtVHSCs, 4320, 615}, {Label5, txtDIVXs, 4560, 615},  {Label6, txtVCDs, 4800, 615},
        {Label8, txtTVs, 5040, 495},   {Label7, txtOTHERs, 5280, 615}, {Label9, txtALL, 5640, 495}};
    for (const auto& [label, count, top, width] : rows) {
        label->setGeometry(Twips::rect(8760, top, width, 255));
        count->setGeometry(Twips::rect(9360, top, 495, 255));
        // A screen reader names each counter by the caption beside it.
        label->setBuddy(count);
    }
    MWheel1->move(Twips::px(10200), Twips::px(5520));
}

int Form1::ScaleWidth() const {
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

frmOptions& Form1::options() {
    if (options_.isNull()) {
        options_ = new frmOptions(*this);
    }
    return *options_;
}

bool Form1::Form_Load() {
    switch (desktop_.copyCheck()) {
        case Desktop::CopyCheck::OtherRunning:
            desktop_.message(kAlreadyRunning, Desktop::Buttons::Ok, Desktop::Icon::Exclamation,
                             kAlreadyRunningTitle);
            ending_ = true;
            return false;
        case Desktop::CopyCheck::Unchecked:
            // The user is let in, and told once the window is up.
            QTimer::singleShot(0, this, [this] {
                desktop_.message(kCopiesUnchecked.arg(desktop_.lockProblem()), Desktop::Buttons::Ok,
                                 Desktop::Icon::Exclamation);
            });
            break;
        case Desktop::CopyCheck::Alone:
            break;
    }
    MWheel1->sethWndCapture(MSFlexGrid1);
    MWheel1->EnableWheel();

    collection_->table().NameColBase = kNameColBase;
    collection_->table().WidthExtra = widthExtraFor(ScaleWidth());
    // The grid's start-up steps reach the view as one update.
    const GridBatch batch(grid());
    grid().setRows(2);
    setUpGridFromOptions(grid(), collection_->table(), options(), desktop_);
    loaded_ = true;
    TulostaLeffat();
    return true;
}

void Form1::TulostaLeffat() {
    ListingFlags flags;
    if (collection_->table().MovieCount > 0) {
        flags = listingFlags(options().values());
    }
    if (findBar != nullptr) {
        findBar->tableChanged();
    }
    try {
        writeCounters(listMovies(collection_->table(), grid(), flags));
    } catch (const RuntimeError& e) {
        showFailure(e.number(), e.description());
    }
    Q_EMIT listed();
}

void Form1::writeCounters(const ListingCounters& counters) {
    QLabel* labels[] = {txtDVDs, txtLDs,    txtVHSs, txtVHSCs, txtDIVXs,
                        txtVCDs, txtOTHERs, txtTVs,  txtALL};
    for (std::size_t i = 0; i < counters.size(); ++i) {
        labels[i]->setText(QString::number(counters[i]));
    }
}

void Form1::showFailure(int number, const QString& description) {
    if (number != kErrPathFileAccess) {
        desktop_.message(description, Desktop::Buttons::Ok, Desktop::Icon::None);
    }
}

Form1::SaveChoice Form1::chooseSaveFile(const QString& title, const QString& startName,
                                        const QString& filter, QString& name,
                                        const QString& extension) {
    CommonDialog1.CancelError = true;
    CommonDialog1.DialogTitle = title;
    CommonDialog1.FileName = startName;
    CommonDialog1.Filter = filter;
    try {
        CommonDialog1.ShowSave();
    } catch (const RuntimeError&) {
        // With CancelError on, a cancel is the one way the dialog fails.
        return SaveChoice::Cancelled;
    }
    name = withExtension(CommonDialog1.FileName, extension);
    return mayReplaceFile(desktop_, name, title) ? SaveChoice::Chosen : SaveChoice::Declined;
}

void Form1::reportSaveFailure(const QString& description) {
    desktop_.message(description, Desktop::Buttons::Ok, Desktop::Icon::None);
}

void Form1::endProgram() {
    MWheel1->DisableWheel();
    ending_ = true;
    desktop_.endProgram();
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    // The client widget hears of no resize once the window has no room left below the menu
    // bar; the window's own resize stands in for it then.
    const bool clientGone = watched == this && height() <= menuBar()->height();
    if ((watched == client_ || clientGone) && event->type() == QEvent::Resize && loaded_) {
        Form_Resize();
    }
    return QMainWindow::eventFilter(watched, event);
}

void Form1::Form_Resize() {
    const int w = ScaleWidth();
    const int h = ScaleHeight();
    if (h < 100 && !isMinimized()) {
        // The outer height, frame included, yet never so low that the client area goes.
        const int frame = frameGeometry().height() - height();
        resize(width(), std::max(Twips::px(650) - frame, menuBar()->sizeHint().height() + 8));
    }
    if (MSFlexGrid1->Width() > 6000) {
        collection_->table().WidthExtra = widthExtraFor(w);
        grid().setColWidth(kColName, std::max(0, collection_->table().NameColBase +
                                                     collection_->table().WidthExtra));
    }
    if (h > 100) {
        MSFlexGrid1->setHeight(h - 20);
    }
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

void Form1::MWheel1_WheelScroll(qint16& /*Shift*/, qint16& zDelta, float& /*X*/, float& /*Y*/) {
    MSFlexGrid1->scrollByWheel(zDelta);
}
