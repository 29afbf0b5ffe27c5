#pragma once

#include <QDialog>

class ImportPreviewModel;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;

// What an import will do, before it does it: a summary, the movies as they will be added
// and every problem the file has, with its line. Import confirms; Cancel and the close box
// change nothing.
class ImportPreview : public QDialog {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("Import CSV");

    // Takes the model.
    ImportPreview(ImportPreviewModel* model, const QString& fileName, QWidget* parent);

    ImportPreviewModel& model() { return *model_; }

    QLabel* summaryLabel;
    QTableView* moviesView;
    QLabel* problemsLabel;
    QPlainTextEdit* problemsEdit;
    QPushButton* importButton;
    QPushButton* cancelButton;

private:
    ImportPreviewModel* model_;
};
