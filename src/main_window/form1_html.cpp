#include "main_window/form1.h"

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
    QString name;
    if (chooseSaveFile(kHtmlDialogTitle, kHtmlStartName, kHtmlFilter, name) != SaveChoice::Chosen) {
        return;
    }
    // The options are read now, after the modal questions, as the command's moment.
    const HtmlOptions options = htmlOptions(this->options());
    try {
        saveHtmlPage(name, table_, options);
    } catch (const RuntimeError& e) {
        reportSaveFailure(e.number(), e.description());
    }
}
