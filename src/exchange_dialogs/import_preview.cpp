#include "exchange_dialogs/import_preview.h"

#include "exchange/import_preview_model.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

ImportPreview::ImportPreview(ImportPreviewModel* model, const QString& fileName, QWidget* parent)
    : QDialog(parent), model_(model) {
    setObjectName(QStringLiteral("ImportPreview"));
    setWindowTitle(kTitle + QStringLiteral(" - ") + QFileInfo(fileName).fileName());
    model_->setParent(this);
    const MovieCsv::ImportPlan& plan = model_->plan();

    summaryLabel = new QLabel(model_->summary(), this);
    summaryLabel->setObjectName(QStringLiteral("summaryLabel"));
    summaryLabel->setWordWrap(true);

    moviesView = new QTableView(this);
    moviesView->setObjectName(QStringLiteral("moviesView"));
    moviesView->setAccessibleName(QStringLiteral("Movies to add"));
    moviesView->setModel(model_);
    moviesView->verticalHeader()->hide();
    moviesView->setWordWrap(false);
    moviesView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    moviesView->horizontalHeader()->setStretchLastSection(true);
    moviesView->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    // Room for what each column holds: numbers, labels, a title, the comment the rest.
    const int charWidth = fontMetrics().horizontalAdvance(QLatin1Char('x'));
    const int chars[] = {7, 10, 34, 6, 8, 12, 7};
    for (int col = 0; col < static_cast<int>(std::size(chars)); ++col) {
        moviesView->setColumnWidth(col, charWidth * chars[col]);
    }

    QString problems = plan.problems.join(QLatin1Char('\n'));
    if (plan.problemsNotKept > 0) {
        problems += QStringLiteral("\n... and %1 more").arg(plan.problemsNotKept);
    }
    const int count = static_cast<int>(plan.problems.size()) + plan.problemsNotKept;
    problemsLabel = new QLabel(count == 0 ? QStringLiteral("No problems found.")
                                          : QStringLiteral("Problems (%1):").arg(count),
                               this);
    problemsLabel->setObjectName(QStringLiteral("problemsLabel"));
    problemsEdit = new QPlainTextEdit(problems, this);
    problemsEdit->setObjectName(QStringLiteral("problemsEdit"));
    problemsEdit->setAccessibleName(QStringLiteral("Problems"));
    problemsEdit->setReadOnly(true);
    problemsEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    problemsEdit->setVisible(count > 0);

    importButton = new QPushButton(QStringLiteral("Import"), this);
    importButton->setObjectName(QStringLiteral("importButton"));
    importButton->setEnabled(model_->adding() > 0);
    importButton->setAutoDefault(false);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setAutoDefault(false);
    connect(importButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(importButton);
    buttons->addWidget(cancelButton);
    auto* column = new QVBoxLayout(this);
    column->addWidget(summaryLabel);
    column->addWidget(moviesView, 3);
    column->addWidget(problemsLabel);
    column->addWidget(problemsEdit, 1);
    column->addLayout(buttons);
    resize(charWidth * 120, fontMetrics().height() * 30);
}
