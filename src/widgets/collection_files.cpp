/*
 * Runs the collection's file commands through the host's dialogs and message boxes. Open and
 * openFile read a file into the collection and turn a refusal or a thrown RuntimeError into one
 * message, worded by how the file arrived. checkOutsideFile screens a path before anything reads
 * it. The save commands share their guards and outcomes: an empty collection returns NothingToSave
 * before any dialog, and save falls back to saveAs when there is no current file. Both end in the
 * shared write, which asks about characters the format cannot hold and turns a thrown failure into
 * a report and Failed.
 */
#include "widgets/collection_files.h"

#include "collection/collection.h"
#include "html_export/html_page.h"
#include "platform/common_dialog.h"
#include "platform/desktop.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"
#include "widgets/main_window_host.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The texts shown, in the context "CollectionFiles"; the file names stay as they are.
constexpr const char* kHtmlTitle = QT_TRANSLATE_NOOP("CollectionFiles", "Save as HTML");
// Only an extension, given to the save dialog as the name it starts with.
const QString kHtmlStartName = QStringLiteral(".html");
constexpr const char* kHtmlFilter =
    QT_TRANSLATE_NOOP("CollectionFiles", "HTML Files (*.html)|*.html|All Files (*.*)|*.*");
constexpr const char* kOpenTitle = QT_TRANSLATE_NOOP("CollectionFiles", "Open File");
constexpr const char* kSaveTitle = QT_TRANSLATE_NOOP("CollectionFiles", "Save as");
const QString kSaveFileName = QStringLiteral(".kvr");
constexpr const char* kNotValid =
    QT_TRANSLATE_NOOP("CollectionFiles", "!ERROR! This file is not a valid kvr.database");
constexpr const char* kFolder = QT_TRANSLATE_NOOP("CollectionFiles", "it is a folder, not a file");
constexpr const char* kNotRegular =
    QT_TRANSLATE_NOOP("CollectionFiles", "it is not a regular file");
// The two lines of the question about characters the format cannot hold.
constexpr const char* kLossy = QT_TRANSLATE_NOOP(
    "CollectionFiles",
    "Some texts hold characters that a .kvr file cannot store; they will be saved as \"?\".");
constexpr const char* kSaveAnyway =
    QT_TRANSLATE_NOOP("CollectionFiles", "Do you want to save anyway?");

// Looks up in the same context the texts were marked with, so the marks and the lookups agree.
QString shown(const char* text) {
    return QCoreApplication::translate("CollectionFiles", text);
}

// The write once the file is named: the safe write, with the question about characters
// the format cannot hold before the file is kept, and the failure report.
SaveOutcome write(MainWindowHost& host, const QString& name) {
    Desktop& desktop = host.desktop();
    const auto keepLossy = [&desktop] {
        // The two texts are joined by a carriage return so they show as two lines; only a Yes
        // answer returns true.
        return desktop.message(shown(kLossy) + QChar(13) + shown(kSaveAnyway),
                               Desktop::Buttons::YesNo, Desktop::Icon::Exclamation,
                               shown(kSaveTitle)) == Desktop::Answer::Yes;
    };
    try {
        // A false return from write is Declined, not a failure, so nothing is reported.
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
    // Title and filter are set on the host's shared dialog before every show, since the saves use
    // it too.
    dialog.DialogTitle = shown(kOpenTitle);
    dialog.Filter = shown(kFilter);
    try {
        if (!dialog.ShowOpen()) {
            return false;
        }
    } catch (const RuntimeError&) {
        // CancelError is on from an earlier save: a cancel.
        return false;
    }
    // Failures here are told the AsOpen way, the default naming.
    return openFile(host, dialog.FileName);
}

QString namedFailure(const QString& path, const QString& reason) {
    return QCoreApplication::translate("CollectionFiles", "Cannot open \"%1\": %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

bool openFile(MainWindowHost& host, const QString& path, Naming naming) {
    // A named failure is always said, error 75 included: the user did not pick the file here
    // and would otherwise never learn that it was not opened.
    const auto fail = [&host, &path, naming](int number, const QString& reason) {
        // Named always shows the path. Otherwise number 0, a refused file, gets a plain message,
        // and a RuntimeError's number goes to host.showFailure.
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
            // Number 0 makes AsOpen show the not-valid text as a plain message rather than a
            // numbered failure.
            return fail(0, shown(kNotValid));
        }
    } catch (const RuntimeError& e) {
        return fail(e.number(), e.description());
    }
    return true;
}

bool checkOutsideFile(MainWindowHost& host, const QString& path) {
    const QString kind = notAFileKind(path);
    QString reason;
    // The existence check comes first, so a missing path reports file-not-found whatever its kind.
    if (!QFileInfo::exists(path)) {
        // Nothing there, or a link to nothing.
        reason = errorDescription(kErrFileNotFound);
    } else if (kind == QLatin1String("a folder")) {
        reason = shown(kFolder);
    } else if (!kind.isEmpty()) {
        // A FIFO, a device or a socket.
        reason = shown(kNotRegular);
    } else {
        return true;
    }
    host.desktop().message(namedFailure(path, reason), Desktop::Buttons::Ok, Desktop::Icon::None);
    return false;
}

SaveOutcome saveAs(MainWindowHost& host) {
    // Checked before the dialog, so an empty collection asks nothing.
    if (host.collection().movieCount() == 0) {
        return SaveOutcome::NothingToSave;
    }
    QString name;
    // Cancelled and Declined pass straight through; only Chosen goes on to the write with the
    // chosen name.
    switch (host.chooseSaveFile(shown(kSaveTitle), kSaveFileName, shown(kFilter), name)) {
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
        // saveAs makes the empty check and shows the dialog itself.
        return saveAs(host);
    }
    // Same guard as saveAs, so an empty collection gives NothingToSave whether or not it has a
    // file.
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
    // Every answer but Chosen, Declined included, becomes Cancelled here, unlike saveAs, which
    // keeps Declined apart.
    if (host.chooseSaveFile(shown(kHtmlTitle), kHtmlStartName, shown(kHtmlFilter), name) !=
        MainWindowHost::SaveChoice::Chosen) {
        return SaveOutcome::Cancelled;
    }
    try {
        saveHtmlPage(name, host.collection().table(), options());
    } catch (const RuntimeError& e) {
        // A failure to write the page is reported like a collection write and returns Failed.
        host.reportSaveFailure(e.description());
        return SaveOutcome::Failed;
    }
    return SaveOutcome::Written;
}

}  // namespace CollectionFiles
