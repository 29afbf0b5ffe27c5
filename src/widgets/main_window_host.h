#pragma once

#include <QString>
#include <vector>

class Collection;
class CommonDialog;
class Desktop;
class GridData;
class FileMemory;
class QWidget;

// What a dialog may ask of the main window that owns it: the collection, the grid's data,
// the desktop services, the listing and the failure reports. Dialogs hold this, never the
// main window's own class, so they sit below it.
class MainWindowHost {
public:
    // The top-level window: the dialogs' parent, whose font and place they take.
    virtual QWidget& hostWindow() = 0;
    virtual Collection& collection() = 0;
    virtual GridData& grid() = 0;
    virtual Desktop& desktop() = 0;

    // Rewrites the grid rows and the counters from the table.
    virtual void TulostaLeffat() = 0;
    // A failed command: its description in a message box; error 75 passes silently.
    virtual void showFailure(int number, const QString& description) = 0;
    // A failed save: its description, always reported, error 75 included.
    virtual void reportSaveFailure(const QString& description) = 0;

    // The file dialog that the commands share.
    virtual CommonDialog& commonDialog() = 0;
    // The save dialog of every command that writes a file: CancelError on, the title, the
    // starting file name and the filter set, then the question before replacing an existing
    // file. Gives the chosen name; Cancelled or Declined when there is none. With an
    // `extension` (".csv"), a name typed without one gets it before the question.
    enum class SaveChoice { Chosen, Cancelled, Declined };
    virtual SaveChoice chooseSaveFile(const QString& title, const QString& startName,
                                      const QString& filter, QString& name,
                                      const QString& extension = QString()) = 0;
    // The numbers of the movies the grid shows, ascending.
    virtual std::vector<int> shownMovies() const = 0;
    // The client area's width (ScaleWidth) in twips.
    virtual int ScaleWidth() const = 0;
    // After a change made from outside the window's own commands (an import, say): the
    // grid's rows laid out anew for the table, and the listing.
    virtual void listChangedTable() = 0;
    // What the program remembers beyond Options.INI.
    virtual FileMemory& fileMemory() = 0;

protected:
    ~MainWindowHost() = default;
};
