#pragma once

// The notes of an import as the preview shows them, for the tests of the readers and the plan.

#include "exchange/import_sheet.h"

#include <QList>
#include <QStringList>

// Each note with its lines or movies.
inline QStringList shownNotes(const QList<MovieImport::Note>& notes) {
    QStringList shown;
    for (const MovieImport::Note& n : notes) {
        shown.append(n.shown());
    }
    return shown;
}
