#include "platform/common_dialog.h"

#include "platform/desktop.h"
#include "platform/runtime_error.h"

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
