#pragma once

#include "exchange/movie_csv.h"

#include <QAbstractTableModel>

// The movies an import will add, as rows of a table: the number each one gets, then its
// medium, name, year, region, genre, rating and comment, the placeholders for "not given"
// shown as empty cells, as the grid shows them.
class ImportPreviewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The movies of `plan` that fit after the `movieCount` movies of the collection.
    ImportPreviewModel(MovieCsv::ImportPlan plan, int movieCount, QObject* parent = nullptr);

    const MovieCsv::ImportPlan& plan() const { return plan_; }
    // How many movies the import adds, and how many of the file's do not fit.
    int adding() const { return adding_; }
    int notFitting() const;
    // The summary above the table: what Import will do.
    QString summary() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    MovieCsv::ImportPlan plan_;
    int movieCount_;
    int adding_;
};
