#include "main_window/form1.h"

#include "database/check_file.h"
#include "html_export/html_page.h"
#include "options/frm_options.h"
#include "platform/desktop.h"
#include "platform/runtime_error.h"

#include <QAction>
#include <QCheckBox>
#include <QScrollBar>

namespace {

const QString kHtmlDialogTitle = QStringLiteral("Save as HTML");
const QString kHtmlStartName = QStringLiteral(".html");
const QString kHtmlFilter = QStringLiteral("HTML Files (*.html)|*.html|All Files (*.*)|*.*");

// "File " + name + " already exists." + CR + "Do you want to replace it?"; a lone CR (13).
QString replaceQuestion(const QString& name) {
    return QStringLiteral("File ") + name + QStringLiteral(" already exists.") + QChar(13) +
           QStringLiteral("Do you want to replace it?");
}

HtmlOptions htmlOptions(const frmOptions& o) {
    HtmlOptions h;
    h.htmlFormat = o.htmlFormat->isChecked();
    h.htmlYear = o.htmlYear->isChecked();
    h.htmlRegion = o.htmlRegion->isChecked();
    h.htmlRating = o.htmlRating->isChecked();
    h.htmlComment = o.htmlComment->isChecked();
    h.scrR = o.scrR->value();
    h.scrG = o.scrG->value();
    h.scrB = o.scrB->value();
    return h;
}

}  // namespace

void Form1::connectHtmlCommands() {
    connect(mnuSaveAsHTML, &QAction::triggered, this, &Form1::mnuSaveAsHTML_Click);
}

void Form1::mnuSaveAsHTML_Click() {
    if (table_.MovieCount == 0) {
        return;
    }
    CommonDialog1.DialogTitle = kHtmlDialogTitle;
    CommonDialog1.CancelError = true;
    CommonDialog1.FileName = kHtmlStartName;
    CommonDialog1.Filter = kHtmlFilter;
    try {
        CommonDialog1.ShowSave();
    } catch (const RuntimeError& e) {
        if (e.number() == kErrCancel) {
            return;
        }
        // Any other failure of the dialog is passed over: the command goes on with FileName.
    }
    const QString name = CommonDialog1.FileName;
    if (CheckFile(name) == -1 &&
        desktop_.message(replaceQuestion(name), Desktop::Buttons::YesNo, Desktop::Icon::Exclamation,
                         kHtmlDialogTitle) == Desktop::Answer::No) {
        return;
    }
    // The options are read now, after the modal questions, as the command's moment.
    const HtmlOptions options = htmlOptions(this->options());
    try {
        saveHtmlPage(name, table_, options);
    } catch (const RuntimeError& e) {
        // A failed save is never silent, error 75 included, so this does not go through
        // showFailure, which passes 75 over; the box is the same: the failure's own
        // description, an OK button, no icon and no title of its own.
        desktop_.message(e.description(), Desktop::Buttons::Ok, Desktop::Icon::None);
    }
}
