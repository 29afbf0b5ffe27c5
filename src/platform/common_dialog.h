#pragma once

#include <QString>

class Desktop;

// The one file dialog of the main window, shared by Open, Save As and Save as HTML: a
// property that a command does not set keeps the value the last command left in it.
class CommonDialog {
public:
    explicit CommonDialog(Desktop& desktop) : desktop_(desktop) {}

    bool CancelError = false;
    QString DialogTitle;
    QString FileName;
    QString Filter;

    // Show the dialog. On a cancel FileName keeps its value; with CancelError set a
    // RuntimeError 32755 is thrown, otherwise the call returns false.
    bool ShowOpen() { return show(false); }
    bool ShowSave() { return show(true); }

private:
    bool show(bool save);

    Desktop& desktop_;
};

// A file name as a save dialog's command takes it: with `extension` (".csv") when the name
// was typed without one, else as it stands. "movies." takes it without a second dot.
QString withExtension(const QString& name, const QString& extension);
