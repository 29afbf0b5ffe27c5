/*
 * Saves the collection as an HTML page at a file chosen in a save dialog, and reports a write
 * failure to the user instead of letting it escape.
 */
#include "main_window/form1.h"

#include "collection/collection.h"
#include "html_export/html_page.h"
#include "options/frm_options.h"
#include "platform/desktop.h"
#include "platform/runtime_error.h"

#include <QAction>

namespace {

const QString kHtmlDialogTitle = QStringLiteral("Save as HTML");
const QString kHtmlStartName = QStringLiteral(".html");
const QString kHtmlFilter = QStringLiteral("HTML Files (*.html)|*.html|All Files (*.*)|*.*");

}  // namespace

void Form1::connectHtmlCommands() {
    connect(mnuSaveAsHTML, &QAction::triggered, this, &Form1::mnuSaveAsHTML_Click);
}

void Form1::mnuSaveAsHTML_Click() {
    // An empty collection shows no dialog and writes no page.
    if (collection_->movieCount() == 0) {
        return;
    }
    QString name;
    // Any result but Chosen, a cancel included, ends the command with nothing written.
    if (chooseSaveFile(kHtmlDialogTitle, kHtmlStartName, kHtmlFilter, name) != SaveChoice::Chosen) {
        return;
    }
    // The options are read now, after the modal questions, as the command's moment.
    const HtmlOptions options = htmlOptions(this->options().values());
    // A RuntimeError thrown while writing is reported with its description, and the command ends.
    try {
        saveHtmlPage(name, collection_->table(), options);
    } catch (const RuntimeError& e) {
        reportSaveFailure(e.description());
    }
}
