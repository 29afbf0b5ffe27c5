/*
 * Shows the shared file dialog through Desktop and gives a typed file name a default extension.
 */
#include "platform/common_dialog.h"

#include "platform/desktop.h"
#include "platform/runtime_error.h"

#include <QFileInfo>

bool CommonDialog::show(bool save) {
    const std::optional<QString> chosen =
        desktop_.chooseFile({save, DialogTitle, Filter, FileName});
    if (!chosen) {
        if (CancelError) {
            throw RuntimeError(kErrCancel);
        }
        return false;
    }
    FileName = *chosen;
    return true;
}

QString withExtension(const QString& name, const QString& extension) {
    // A name with any suffix, such as "movies.txt" with ".csv", is returned unchanged.
    if (extension.isEmpty() || !QFileInfo(name).suffix().isEmpty()) {
        return name;
    }
    // "movies." with ".csv" gives "movies.csv".
    return name + (name.endsWith(QLatin1Char('.')) ? extension.mid(1) : extension);
}
