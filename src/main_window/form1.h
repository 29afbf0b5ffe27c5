#pragma once

#include "model/grid_layout.h"
#include "model/listing.h"
#include "platform/common_dialog.h"
#include "platform/desktop.h"
#include "platform/file_memory.h"
#include "widgets/collection_files.h"
#include "widgets/main_window_host.h"

#include <QMainWindow>
#include <QPointer>
#include <vector>

class Collection;
class ExchangeCommands;
class FindBar;
class GridData;
class MSFlexGrid;
class MWheel;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class RecentMenu;
class frmAbout;
class frmAdd;
class frmContributors;
class frmModify;
class frmOptions;
class frmStatistics;
class StatisticsMenu;

// The main window: the movie grid on the left, the buttons and per-format counters on the
// right, the menu bar above. It owns the controls and the dialogs; the movies, their
// history and their file belong to the Collection it shows, and each handler is a call into
// the collection followed by the listing.
//
// The handlers live in several files: form1.cpp start-up, the listing, the layout and the
// About boxes; form1_files.cpp Open, Save, Save As, Save as HTML, Open Recent, files
// dropped on the window and files from outside (the command line, a later copy);
// form1_commands.cpp New, Remove, Exit, closing and the sorts;
// form1_edit.cpp the Add and Modify dialogs and the grid's mouse actions; form1_keys.cpp
// the keyboard and the column headers; form1_menus.cpp the Edit menu with its find bar and
// the View menu with the statistics window; form1_undo.cpp Undo and Redo and what follows
// every change of the collection.
class Form1 : public QMainWindow, public MainWindowHost {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral(" Reelkeep v1.0");
    // Texts shown through tr() at the moment they are shown, in the user's language.
    static constexpr char kAlreadyRunning[] = QT_TR_NOOP("Program is already running!");
    static constexpr char kAlreadyRunningTitle[] = QT_TR_NOOP("Error!");
    // Said once after start-up when the single-copy lock could not be made; %1 is
    // "FOLDER: REASON".
    static constexpr char kCopiesUnchecked[] = QT_TR_NOOP(
        "Reelkeep could not check whether another copy is running (%1). Unsaved work "
        "of this copy is protected only if no other copy runs.");
    // The designed client area, in twips.
    static constexpr int kDesignedWidth = kDesignedClientWidth;
    static constexpr int kDesignedHeight = 6030;
    // The Name column's base width with every optional column shown.
    static constexpr int kNameColBase = kNameColumnBase;

    explicit Form1(Desktop& desktop, QWidget* parent = nullptr);
    ~Form1() override;

    // The load handler. Returns false when the program must not go on (a second copy).
    bool Form_Load();

    QWidget& hostWindow() override { return *this; }
    Desktop& desktop() override { return desktop_; }
    Collection& collection() override { return *collection_; }
    GridData& grid() override;

    // The holder of the display options; the first touch creates it, hidden.
    frmOptions& options();
    bool optionsCreated() const { return !options_.isNull(); }

    // Rewrites the grid rows and the nine counters from the table. A failure shows its
    // description (error 75 silently) and stops the listing at that row.
    void TulostaLeffat() override;

    // Ends the program at once: the wheel hook off first, then no handler runs and no
    // window asks anything.
    void endProgram();
    bool isEnding() const { return ending_; }

    // Shows a run-time error the way every command does: its own description in a message
    // box with an OK button and no title of its own; error 75 passes silently.
    void showFailure(int number, const QString& description) override;

    CommonDialog& commonDialog() override { return CommonDialog1; }
    SaveChoice chooseSaveFile(const QString& title, const QString& startName, const QString& filter,
                              QString& name, const QString& extension = QString()) override;
    // A failed save is always reported, error 75 included: silence after a failed save would
    // be a failure reported as success. The box is showFailure's.
    void reportSaveFailure(const QString& description) override;

    // The client area (ScaleWidth, ScaleHeight) in twips.
    int ScaleWidth() const override;
    int ScaleHeight() const;

    // Commands that reorder or replace the table call this, so an open Modify Record
    // dialog shows the movie now at the number in its box.
    void tableReordered();
    // After an undo, a redo or a change from outside the window's commands: the grid's rows
    // laid out anew for the table, the listing, and the Modify dialog shown the movie at its
    // number.
    void listChangedTable() override;

    // The dialogs, created on first use.
    frmAdd& addForm();
    frmModify& modifyForm();
    bool modifyFormCreated() const { return !modify_.isNull(); }
    frmStatistics* statisticsForm() const;

    // Controls, by their design names.
    MSFlexGrid* MSFlexGrid1;
    MWheel* MWheel1;
    QPushButton* mnuAddMovie;
    QPushButton* cmdModify;
    QPushButton* cmdExitBtn;
    QPushButton* cmdSortByFormat;
    QPushButton* cmdSortByName;
    QPushButton* cmdSortByYear;
    QPushButton* cmdSortByRegion;
    QPushButton* cmdSortByRating;
    QPushButton* cmdSortByGenre;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* txtDVDs;
    QLabel* txtLDs;
    QLabel* txtVHSs;
    QLabel* txtVHSCs;
    QLabel* txtDIVXs;
    QLabel* txtVCDs;
    QLabel* txtOTHERs;
    QLabel* txtTVs;
    QLabel* txtALL;
    QMenu* mnuFile;
    QAction* mnuNewItem;
    QAction* mnuOpenItem;
    QAction* mnuSaveItem;
    QAction* mnuSaveAsHTML;
    QAction* mnuExitItem;
    QAction* mnuOptions;
    QMenu* mnuRemove;
    QAction* mnuRemDVD;
    QAction* mnuRemLD;
    QAction* mnuRemVHS;
    QAction* mnuRemVHSC;
    QAction* mnuRemDIVX;
    QAction* mnuRemVCD;
    QAction* mnuRemTV;
    QAction* mnuRemOTHER;
    QMenu* mnuAboutmenu;
    QAction* mnuContributors;
    QAction* mnuAbout;

    CommonDialog CommonDialog1;
    qint16 QuitAfterSave = 0;
    qint16 RemoveFormat = 0;

    // Controls beyond the designed window, made by the files that use them.
    QAction* saveAction = nullptr;
    RecentMenu* recentMenu = nullptr;
    QMenu* editMenu = nullptr;
    QAction* undoAction = nullptr;
    QAction* redoAction = nullptr;
    QAction* findAction = nullptr;
    // Made by the first Edit > Find and hidden until then and after Escape, so the designed
    // window stays as it is.
    FindBar* findBar = nullptr;
    QMenu* viewMenu = nullptr;
    QAction* statisticsAction = nullptr;
    ExchangeCommands* exchangeCommands = nullptr;

    // form1.cpp
    void Form_Resize();
    void mnuAbout_Click();
    void mnuContributors_Click();
    void MWheel1_WheelScroll(qint16& Shift, qint16& zDelta, float& X, float& Y);

    // form1_files.cpp
    void mnuOpenItem_Click();
    // Open after its dialog: reads the file and replaces the collection, with Open's errors.
    // The command line, a dropped file and Open Recent open collections through it too.
    void openCollectionFile(const QString& path);
    void mnuSaveItem_Click();
    // File > Save: the current file, without a dialog; with none, Save As.
    void save();
    using SaveOutcome = ::SaveOutcome;
    // Save As itself; mnuSaveItem_Click() runs it. When QuitAfterSave is 1 and the file was
    // written, endProgram() has been called before it returns.
    SaveOutcome saveAs();
    // Yes to "Do you want to save the changes?" on the way out: File > Save's write over the
    // current file, or Save As when the collection has none; QuitAfterSave as for saveAs().
    SaveOutcome saveOnTheWayOut();

    // File > Open Recent and the folder each file dialog starts in.
    // Remembers the recent files and the last folder in this INI file from now on; until
    // it is called they are remembered for the run only.
    void rememberFilesIn(const QString& settingsPath);
    const FileMemory& fileMemory() const;
    FileMemory& fileMemory() override;
    void openRecent(const QString& path);

    void mnuSaveAsHTML_Click();

    // A file from outside the program, named on the command line or handed over by a later
    // copy: a collection opens as Open opens it, a movie list (CSV, text, spreadsheet) or
    // another catalogue program's collection in the import preview. It is looked at first,
    // and every failure names it.
    void openFromOutside(const QString& path);
    // A file dropped on the window: a collection opens as Open opens it, with Open's
    // messages; a movie list or another catalogue's collection in the import preview.
    void openDropped(const QString& path);
    // The files another copy handed over (none: it only asked for the window): the window
    // comes to the front and each file opens as openFromOutside opens it. While a modal
    // window is open they wait until it closes; once the program is ending they are dropped.
    void takeFiles(const QStringList& paths);
    // Files handed over and not yet opened.
    const QStringList& waitingFiles() const { return waitingFiles_; }

    // form1_commands.cpp
    void mnuNewItem_Click();
    void RemoveAll();
    void mnuRemDVD_Click();
    void mnuRemLD_Click();
    void mnuRemVHS_Click();
    void mnuRemVHSC_Click();
    void mnuRemDIVX_Click();
    void mnuRemVCD_Click();
    void mnuRemTV_Click();
    void mnuRemOTHER_Click();
    void cmdExitBtn_Click();
    void mnuExitItem_Click();
    // "Do you want to save the changes?" of Exit and closing; Cancel when answered neither.
    Desktop::Answer askToSave();
    void mnuOptions_Click();
    void cmdSortByName_Click();
    void cmdSortByFormat_Click();
    void cmdSortByYear_Click();
    void cmdSortByRegion_Click();
    void cmdSortByRating_Click();
    void cmdSortByGenre_Click();

    // form1_edit.cpp
    void mnuAddMovie_Click();
    void cmdModify_Click();
    void MsFlexGrid1_DblClick();
    void MSFlexGrid1_MouseDown(int Button, int Shift, float X, float Y);

    // form1_menus.cpp: find as you type in a bar under the grid.
    void find();
    void closeFindBar();
    // The numbers of the movies the grid shows, ascending: every movie unless the find bar
    // narrows the grid.
    std::vector<int> shownMovies() const override;

    // form1_menus.cpp: the View menu and its statistics window.
    void showStatistics();

    // form1_undo.cpp: Undo and Redo at the top of the Edit menu.
    void undo();
    void redo();

    // form1_keys.cpp: the keyboard and the column headers.
    void MSFlexGrid1_KeyEnter();
    void MSFlexGrid1_KeyDelete();
    void MSFlexGrid1_HeaderClick(int col);

Q_SIGNALS:
    // Sent after every listing, that is after every change to the table has been shown.
    void listed();

protected:
    // form1_commands.cpp: closing the window (Unload, then Terminate).
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Ends the program when QuitAfterSave is 1 and the save wrote the file; otherwise
    // QuitAfterSave goes back to 0.
    SaveOutcome endIfAsked(SaveOutcome outcome);
    void buildControls();
    void buildMenus();
    void placeControls();
    void writeCounters(const ListingCounters& counters);
    // Each command file connects its own controls.
    void connectFileCommands();
    void connectCollectionCommands();
    void connectEditCommands();
    // The Edit menu (Undo, Redo and Find) and the View menu.
    void buildEditAndViewMenus();
    void connectKeyCommands();
    void connectUndoCommands();
    // What follows every change of the collection: the Undo and Redo items, and the Modify
    // dialog unless the change is its own Modify.
    void collectionChanged(const QString& step);
    // Another collection is in place: the grid laid out for it as Open lays it out, listed,
    // and shown from its top.
    void collectionReset();
    // Opens the waiting files in turn, as long as no modal window is open and the program
    // is not ending; rechecks later while one is.
    void openWaitingFiles();

    Desktop& desktop_;
    Collection* collection_;
    QWidget* client_;
    QPointer<frmOptions> options_;
    QPointer<frmAdd> add_;
    QPointer<frmModify> modify_;
    QPointer<frmAbout> about_;
    QPointer<frmContributors> contributors_;
    StatisticsMenu* statisticsMenu_ = nullptr;
    QStringList waitingFiles_;
    QTimer* waitingTimer_ = nullptr;
    bool ending_ = false;
    bool loaded_ = false;
};
