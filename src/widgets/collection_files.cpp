#include "widgets/collection_files.h"

#include "collection/collection.h"
#include "html_export/html_page.h"
#include "platform/common_dialog.h"
#include "platform/desktop.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"
#include "widgets/main_window_host.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kHtmlTitle = QStringLiteral("Save as HTML");
const QString kHtmlStartName = QStringLiteral(".html");
const QString kHtmlFilter = QStringLiteral("HTML Files (*.html)|*.html|All Files (*.*)|*.*");
const QString kOpenTitle = QStringLiteral("Open File");
const QString kSaveTitle = QStringLiteral("Save as");
const QString kSaveFileName = QStringLiteral(".kvr");
const QString kNotValid = QStringLiteral("!ERROR! This file is not a valid kvr.database");
const QString kFolder = QStringLiteral("it is a folder, not a file");
const QString kNotRegular = QStringLiteral("it is not a regular file");
const QString kLossy = QStringLiteral(
    "Some texts hold characters that a .kvr file cannot store; they will be saved as \"?\".\r"
    "Do you want to save anyway?");

// The write once the file is named: the safe write, with the question about characters
// the format cannot hold before the file is kept, and the failure report.
SaveOutcome write(MainWindowHost& host, const QString& name) {
    Desktop& desktop = host.desktop();
    const auto keepLossy = [&desktop] {
        return desktop.message(kLossy, Desktop::Buttons::YesNo, Desktop::Icon::Exclamation,
                               kSaveTitle) == Desktop::Answer::Yes;
    };
    try {
        if (!host.collection().write(name, keepLossy)) {
            return SaveOutcome::Declined;
        }
    } catch (const RuntimeError& e) {
        host.reportSaveFailure(e.description());
        return SaveOutcome::Failed;
    }
    return SaveOutcome::Written;
}

}  // namespace

namespace CollectionFiles {

bool open(MainWindowHost& host) {
    CommonDialog& dialog = host.commonDialog();
    dialog.DialogTitle = kOpenTitle;
    dialog.Filter = kFilter;
    try {
        if (!dialog.ShowOpen()) {
            return false;
        }
    } catch (const RuntimeError&) {
        // CancelError is on from an earlier save: a cancel.
        return false;
    }
    return openFile(host, dialog.FileName);
}

QString namedFailure(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot open \"%1\": %2").arg(QDir::toNativeSeparators(path), reason);
}

bool openFile(MainWindowHost& host, const QString& path, Naming naming) {
    // A named failure is always said, error 75 included: the user did not pick the file here
    // and would otherwise never learn that it was not opened.
    const auto fail = [&host, &path, naming](int number, const QString& reason) {
        if (naming == Naming::Named) {
            host.desktop().message(namedFailure(path, reason), Desktop::Buttons::Ok,
                                   Desktop::Icon::None);
        } else if (number == 0) {
            host.desktop().message(reason, Desktop::Buttons::Ok, Desktop::Icon::None);
        } else {
            host.showFailure(number, reason);
        }
        return false;
    };
    try {
        if (!host.collection().open(path)) {
            return fail(0, kNotValid);
        }
    } catch (const RuntimeError& e) {
        return fail(e.number(), e.description());
    }
    return true;
}

bool checkOutsideFile(MainWindowHost& host, const QString& path) {
    const QString kind = notAFileKind(path);
    QString reason;
    if (!QFileInfo::exists(path)) {
        // Nothing there, or a link to nothing.
        reason = errorDescription(kErrFileNotFound);
    } else if (kind == QLatin1String("a folder")) {
        reason = kFolder;
    } else if (!kind.isEmpty()) {
        // A FIFO, a device or a socket.
        reason = kNotRegular;
    } else {
        return true;
    }
    host.desktop().message(namedFailure(path, reason), Desktop::Buttons::Ok, Desktop::Icon::None);
    return false;
}

SaveOutcome saveAs(MainWindowHost& host) {
    if (host.collection().movieCount() == 0) {
        return SaveOutcome::NothingToSave;
    }
    QString name;
    switch (host.chooseSaveFile(kSaveTitle, kSaveFileName, kFilter, name)) {
        case MainWindowHost::SaveChoice::Cancelled:
            return SaveOutcome::Cancelled;
        case MainWindowHost::SaveChoice::Declined:
            return SaveOutcome::Declined;
        case MainWindowHost::SaveChoice::Chosen:
            break;
    }
    return write(host, name);
}

SaveOutcome save(MainWindowHost& host) {
    const QString file = host.collection().currentFile();
    if (file.isEmpty()) {
        return saveAs(host);
    }
    if (host.collection().movieCount() == 0) {
        return SaveOutcome::NothingToSave;
    }
    return write(host, file);
}

SaveOutcome saveAsHtml(MainWindowHost& host, const std::function<HtmlOptions()>& options) {
    if (host.collection().movieCount() == 0) {
        return SaveOutcome::NothingToSave;
    }
    QString name;
    if (host.chooseSaveFile(kHtmlTitle, kHtmlStartName, kHtmlFilter, name) !=
        MainWindowHost::SaveChoice::Chosen) {
        return SaveOutcome::Cancelled;
    }
    try {
        saveHtmlPage(name, host.collection().table(), options());
    } catch (const RuntimeError& e) {
        host.reportSaveFailure(e.description());
        return SaveOutcome::Failed;
    }
    return SaveOutcome::Written;
}

}  // namespace CollectionFiles
