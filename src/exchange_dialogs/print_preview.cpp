#include "exchange_dialogs/print_preview.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

// Beside the program first, as an installation lays it out; then where the build made it.
QStringList modulePlaces() {
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/reelkeep-print"),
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
