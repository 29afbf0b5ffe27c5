#pragma once

#include "model/grid_layout.h"
#include "model/listing.h"
#include "model/movie_filter.h"
#include "model/movie_table.h"
#include "model/undo_history.h"
#include "platform/common_dialog.h"
#include "platform/desktop.h"
#include "platform/file_memory.h"
#include "widgets/main_window_host.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <vector>

class FindBar;
class GridData;
class MSFlexGrid;
class MWheel;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class frmAbout;
class frmAdd;
class frmContributors;
class frmModify;
class frmOptions;
class frmStatistics;

// The main window: the movie grid on the left, the buttons and per-format counters on the
// right, the menu bar above. It owns the movie table and the dialogs.
//
// The handlers of the commands live in several files: this one's .cpp has start-up, the
// listing and the layout; form1_files.cpp Open and Save As; form1_html.cpp Save as HTML;
// form1_commands.cpp New, Remove, Exit, closing and the sorts; form1_edit.cpp the Add and
// Modify dialogs and the grid's mouse actions; form1_view.cpp the statistics window.
class Form1 : public QMainWindow, public MainWindowHost {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral(" Reelkeep v1.0");
    static inline const QString kAlreadyRunning = QStringLiteral("Program is already running!");
    static inline const QString kAlreadyRunningTitle = QStringLiteral("Error!");
    static inline const QString kOptionsCorrupted =
        QStringLiteral(" OPTIONS.INI corrupted or not found! ");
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
    MovieTable& table() override { return table_; }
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

    // The save dialog that Save As and Save as HTML share: CancelError on, the title, the
    // starting file name and the filter set, then the question before replacing an
    // existing file. Gives the chosen name; Cancelled or Declined when there is none.
    enum class SaveChoice { Chosen, Cancelled, Declined };
    SaveChoice chooseSaveFile(const QString& title, const QString& startName, const QString& filter,
                              QString& name);
    // A failed save is always reported, error 75 included: silence after a failed save would
    // be a failure reported as success. The box is showFailure's.
    void reportSaveFailure(const QString& description) override;

    // The client area (ScaleWidth, ScaleHeight) in twips.
    int ScaleWidth() const override;
    int ScaleHeight() const;

    // Commands that reorder or replace the table call this, so an open Modify Record
    // dialog shows the movie now at the number in its box.
    void tableReordered();

    // The dialogs, created on first use.
    frmAdd& addForm();
    frmModify& modifyForm();
    bool modifyFormCreated() const { return !modify_.isNull(); }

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

    // form1_recent.cpp: File > Open Recent and the folder each file dialog starts in.
    QMenu* mnuRecentMenu = nullptr;
    // Remembers the recent files and the last folder in this INI file from now on; until
    // it is called they are remembered for the run only.
    void rememberFilesIn(const QString& settingsPath);
    const FileMemory& fileMemory() const { return *fileMemory_; }
    // A collection was opened from or written to `path`: it is the current file, and the
    // first of the recent ones.
    void collectionFileUsed(const QString& path);
    void openRecent(const QString& path);
    void mnuSaveItem_Click();
    // File > Save, before Save As...: the current file, without a dialog.
    QAction* mnuSaveFileItem = nullptr;
    void mnuSaveFileItem_Click();
    // How a Save As ended, for the commands that run it on the way out.
    enum class SaveOutcome { Written, Cancelled, Declined, Failed, NothingToSave };
    // Save As itself; mnuSaveItem_Click() runs it. When QuitAfterSave is 1 and the file was
    // written, endProgram() has been called before it returns.
    SaveOutcome saveAs();
    // After the collection was written to `path`: DataChanged 0, the current file.
    void collectionWritten(const QString& path);
    // The .kvr file last opened or saved; empty at start, after New and once an undo or
    // redo passes an Open or a New, so Save never writes one collection over another's file.
    const QString& currentFile() const { return currentFile_; }
    // form1_html.cpp
    void mnuSaveAsHTML_Click();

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

    // form1_find.cpp: find as you type. The bar sits under the grid; it is made by the
    // first Edit > Find and hidden until then and after Escape, so the designed window
    // stays as it is.
    FindBar* findBar = nullptr;
    QAction* mnuFindItem = nullptr;
    void mnuFindItem_Click();
    void closeFindBar();
    // The numbers of the movies the grid shows, ascending: every movie unless the find bar
    // narrows the grid.
    std::vector<int> shownMovies() const;

    // form1_view.cpp: the View menu and its statistics window.
    QMenu* mnuView = nullptr;
    QAction* mnuStatistics = nullptr;
    void mnuStatistics_Click();
    frmStatistics* statisticsForm() const;

    // form1_undo.cpp: Undo and Redo at the top of the Edit menu, and the history of the
    // changes to the table that they walk.
    QAction* mnuUndoItem = nullptr;
    QAction* mnuRedoItem = nullptr;
    void mnuUndoItem_Click();
    void mnuRedoItem_Click();
    // Runs `change` on the table as one undoable step named `stepName` ("Import",
    // "Restore"), then lists. The history stores what the change altered.
    void runUndoable(const QString& stepName, const std::function<void()>& change);
    void recordChange(const QString& stepName, const std::function<void()>& change) override;
    void recordRemoval(const QString& stepName, const std::vector<int>& removed,
                       const std::function<void(MovieTable&)>& apply) override;
    UndoHistory& history() { return history_; }
    // The steps that put another collection in place of the open one.
    static inline const QString kOpenStep = QStringLiteral("Open");
    static inline const QString kNewStep = QStringLiteral("New");
    // The Undo and Redo items named after the steps they would take.
    void updateUndoItems();

Q_SIGNALS:
    // Sent after every listing, that is after every change to the table has been shown:
    // what follows the collection (statistics, the recovery copy) listens here.
    void listed();
    // Sent once the collection is written to its file (it is no longer unsaved), which
    // needs no listing.
    void written();

public:
    // form1_keys.cpp: the keyboard and the column headers.
    void MSFlexGrid1_KeyEnter();
    void MSFlexGrid1_KeyDelete();
    void MSFlexGrid1_HeaderClick(int col);

protected:
    // form1_commands.cpp: closing the window (Unload, then Terminate).
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void placeControls();
    void loadDisplayOptions();
    void startUpFailure(int number);
    void writeHeaderRows(std::initializer_list<int> alignedColumns);
    void writeCounters(const ListingCounters& counters);
    // Each command file connects its own controls.
    void connectFileCommands();
    void connectHtmlCommands();
    void connectCollectionCommands();
    void connectEditCommands();
    void buildFindBar();
    void makeFindBar();
    void findTextChanged(const QString& text);
    void refreshFindIndex();
    void connectKeyCommands();
    void buildViewMenu();
    // form1_desktop.cpp: a collection file dropped on the window opens as Open opens it.
    void connectDesktopOpen();
    void connectRecentFiles();
    void fillRecentMenu();
    void updateRecentMenu();

    void connectUndoCommands();
    // After an undo, a redo or a step run from outside: the grid's rows laid out anew for
    // the table, the listing, and the Modify dialog shown the movie at its number.
    void listChangedTable();
    void forgetFileAcross(const QString& stepName);

    Desktop& desktop_;
    MovieTable table_;
    QWidget* client_;
    QPointer<frmOptions> options_;
    QPointer<frmAdd> add_;
    QPointer<frmModify> modify_;
    QPointer<frmAbout> about_;
    QPointer<frmContributors> contributors_;
    QPointer<frmStatistics> statistics_;
    bool ending_ = false;
    bool loaded_ = false;
    int wheelRemainder_ = 0;
    MovieFilter filter_;
    bool filterIndexed_ = false;
    UndoHistory history_;
    QString currentFile_;
    std::unique_ptr<FileMemory> fileMemory_ = std::make_unique<FileMemory>();
};
