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

    lblSummary = new QLabel(model_->summary(), this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    lblSummary->setWordWrap(true);

    grdMovies = new QTableView(this);
    grdMovies->setObjectName(QStringLiteral("grdMovies"));
    grdMovies->setAccessibleName(QStringLiteral("Movies to add"));
    grdMovies->setModel(model_);
    grdMovies->verticalHeader()->hide();
    grdMovies->setWordWrap(false);
    grdMovies->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdMovies->horizontalHeader()->setStretchLastSection(true);
    grdMovies->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    // Room for what each column holds: numbers, labels, a title, the comment the rest.
    const int charWidth = fontMetrics().horizontalAdvance(QLatin1Char('x'));
    const int chars[] = {7, 10, 34, 6, 8, 12, 7};
    for (int col = 0; col < static_cast<int>(std::size(chars)); ++col) {
        grdMovies->setColumnWidth(col, charWidth * chars[col]);
    }

    QString problems = plan.problems.join(QLatin1Char('\n'));
    if (plan.problemsNotKept > 0) {
        problems += QStringLiteral("\n... and %1 more").arg(plan.problemsNotKept);
    }
    const int count = static_cast<int>(plan.problems.size()) + plan.problemsNotKept;
    lblProblems = new QLabel(count == 0 ? QStringLiteral("No problems found.")
                                        : QStringLiteral("Problems (%1):").arg(count),
                             this);
    lblProblems->setObjectName(QStringLiteral("lblProblems"));
    txtProblems = new QPlainTextEdit(problems, this);
    txtProblems->setObjectName(QStringLiteral("txtProblems"));
    txtProblems->setAccessibleName(QStringLiteral("Problems"));
    txtProblems->setReadOnly(true);
    txtProblems->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtProblems->setVisible(count > 0);

    cmdImport = new QPushButton(QStringLiteral("Import"), this);
    cmdImport->setObjectName(QStringLiteral("cmdImport"));
    cmdImport->setEnabled(model_->adding() > 0);
    cmdImport->setAutoDefault(false);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    connect(cmdImport, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdImport);
    buttons->addWidget(cmdCancel);
    auto* column = new QVBoxLayout(this);
    column->addWidget(lblSummary);
    column->addWidget(grdMovies, 3);
    column->addWidget(lblProblems);
    column->addWidget(txtProblems, 1);
    column->addLayout(buttons);
    resize(charWidth * 120, fontMetrics().height() * 30);
}
