#pragma once

#include "edit_dialogs/input_filters.h"

#include <QObject>

class QComboBox;
class QLineEdit;

// Puts one of the dialogs' keystroke filters on a text box: each key press and committed
// input-method text is judged by the characters it would type (InputFilters), and is let
// through, dropped, or replaced by the filtered characters. Keys that type nothing pass
// untouched; text that arrives otherwise (picked, pasted, set by the program) is never
// seen here.
class KeyFilter : public QObject {
    Q_OBJECT
public:
    KeyFilter(InputFilters::Kind kind, QObject* parent);

    static void install(InputFilters::Kind kind, QLineEdit* box);
    // An editable combo box keeps the focus itself and hands typed keys to its line edit
    // directly, past the line edit's event filters, so the filter watches both.
    static void install(InputFilters::Kind kind, QComboBox* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    InputFilters::Kind kind_;
    bool resending_ = false;
};
