#include "exchange_dialogs/print_preview.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

// In the installation's folder of the program's libraries, found from the program's own
// folder; then where the build made it.
QStringList modulePlaces() {
    return {QCoreApplication::applicationDirPath() +
                QStringLiteral("/" REELKEEP_PRINT_MODULE_FROM_BIN "/reelkeep-print"),
            QStringLiteral(REELKEEP_PRINT_MODULE)};
}

}  // namespace

MakePrintPreview printPreviewMaker(QString& error) {
    static MakePrintPreview make = nullptr;
    static QString failure;
    if (make == nullptr) {
        for (const QString& place : modulePlaces()) {
            QLibrary module(place);
            make = reinterpret_cast<MakePrintPreview>(module.resolve(kMakePrintPreview));
            if (make != nullptr) {
                break;
            }
            failure = module.errorString();
        }
    }
    error = make != nullptr ? QString() : failure;
    return make;
}
