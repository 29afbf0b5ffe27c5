#pragma once

#include <QString>

class Desktop;
class GridData;
class MovieTable;
class QWidget;

// What a dialog may ask of the main window that owns it: the collection, the grid's data,
// the desktop services, the listing and the failure reports. Dialogs hold this, never the
// main window's own class, so they sit below it.
class MainWindowHost {
public:
    // The top-level window: the dialogs' parent, whose font and place they take.
    virtual QWidget& hostWindow() = 0;
    virtual MovieTable& table() = 0;
    virtual GridData& grid() = 0;
    virtual Desktop& desktop() = 0;

    // Rewrites the grid rows and the counters from the table.
    virtual void TulostaLeffat() = 0;
    // A failed command: its description in a message box; error 75 passes silently.
    virtual void showFailure(int number, const QString& description) = 0;
    // A failed save: its description, always reported, error 75 included.
    virtual void reportSaveFailure(const QString& description) = 0;
    // The client area's width (ScaleWidth) in twips.
    virtual int ScaleWidth() const = 0;

protected:
    ~MainWindowHost() = default;
};
