#pragma once

#include <QString>
#include <functional>
#include <vector>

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

    // Runs `change` on the table as one step that can be undone, named `stepName`; lists
    // nothing. A change that alters nothing is no step.
    virtual void recordChange(const QString& stepName, const std::function<void()>& change) {
        Q_UNUSED(stepName);
        change();
    }
    // Runs `apply`, which takes the movies at `removed` (ascending) out of the table and
    // moves the later ones down, as one step that can be undone; lists nothing.
    virtual void recordRemoval(const QString& stepName, const std::vector<int>& removed,
                               const std::function<void(MovieTable&)>& apply) {
        Q_UNUSED(stepName);
        Q_UNUSED(removed);
        apply(table());
    }

protected:
    ~MainWindowHost() = default;
};
