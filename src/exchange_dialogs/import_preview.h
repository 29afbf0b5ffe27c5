#pragma once

#include <QDialog>
#include <QList>

class ImportPreviewModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSplitter;
class QStringListModel;
class QTableView;
class QWidget;

// What an import will do, decided with the user before it does it: the file's columns and
// the field each fills, the medium of movies that name none, the movies to add with a tick
// each (those already in the collection unticked), for a file Reelkeep exported the movies
// it changes and those it lacks, and every value changed or left out on the way in.
// Import confirms; Cancel and the close box change nothing.
class ImportPreview : public QDialog {
    Q_OBJECT
public:
    // Takes the model.
    ImportPreview(ImportPreviewModel* model, const QString& fileName, QWidget* parent);

    ImportPreviewModel& model() { return *model_; }
    // The choice of field for the file's column, in columnsView beside the column's header
    // and an example; named "Column <header> fills".
    QComboBox* fieldBox(int column) const;

    QLabel* summaryLabel;
    QScrollArea* columnsView;
    QComboBox* defaultMediumBox;
    QListView* updatesView;
    QCheckBox* removeMissingBox;
    QTableView* moviesView;
    QLabel* problemsLabel;
    QPlainTextEdit* problemsEdit;
    QPushButton* importButton;
    QPushButton* cancelButton;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fillColumns();
    // Everything that follows the plan: the fields, the updates, the notes, the widths.
    void showPlan();
    // Everything that follows the ticks: the summary and Import.
    void showDecision();
    // Space ticks or unticks the selected rows together, as the current row turns.
    void toggleSelected();
    // The first heights of the panes: a few of the file's columns, the movies the rest.
    void arrangePanes();

    ImportPreviewModel* model_;
    QList<QComboBox*> fieldBoxes_;
    QStringListModel* updates_;
    QWidget* updatesPane_;
    QSplitter* splitter_;
    bool arranged_ = false;
};
