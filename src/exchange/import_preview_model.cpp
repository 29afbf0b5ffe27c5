#include "exchange/import_preview_model.h"

#include "model/movie_table.h"
#include "model/value_rules.h"

ImportPreviewModel::ImportPreviewModel(MovieCsv::ImportPlan plan, int movieCount, QObject* parent)
    : QAbstractTableModel(parent),
      plan_(std::move(plan)),
      movieCount_(movieCount),
      adding_(std::clamp(MovieTable::kCapacity - movieCount, 0,
                         static_cast<int>(plan_.movies.size()))) {}

int ImportPreviewModel::notFitting() const {
    return static_cast<int>(plan_.movies.size()) - adding_ + plan_.moviesNotKept;
}

QString ImportPreviewModel::summary() const {
    QString text;
    if (!plan_.usable) {
        text = QStringLiteral("Nothing can be imported from this file.");
    } else if (adding_ == 0) {
        text = QStringLiteral("No movie will be added.");
    } else {
        text = (adding_ == 1 ? QStringLiteral("1 movie will be added")
                             : QStringLiteral("%1 movies will be added").arg(adding_)) +
               QStringLiteral(" after the %1 in the collection.").arg(movieCount_);
    }
    if (notFitting() > 0) {
        text += QStringLiteral(" %1 do not fit: a collection holds %2 movies at most.")
                    .arg(notFitting())
                    .arg(MovieTable::kCapacity);
    }
    return text;
}

int ImportPreviewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : adding_;
}

int ImportPreviewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(MovieCsv::headers().size());
}

QVariant ImportPreviewModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= adding_) {
        return QVariant();
    }
    const MovieCsv::ImportedMovie& m = plan_.movies[index.row()];
    auto shown = [](const QString& value, const QString& placeholder) {
        return value == placeholder ? QString() : value;
    };
    switch (index.column()) {
        case 0:
            return QString::number(movieCount_ + index.row() + 1);
        case 1:
            return MovieCsv::mediumText(m.format);
        case 2:
            return m.name;
        case 3:
            return m.year == ValueRules::kNoYearNumber ? QString() : QString::number(m.year);
        case 4:
            return shown(m.region, ValueRules::kNoRegion);
        case 5:
            return shown(m.genre, ValueRules::kNoGenre);
        case 6:
            return shown(m.rating, ValueRules::kNoRating);
        case 7:
            return m.comment;
        default:
            return QVariant();
    }
}

QVariant ImportPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= MovieCsv::headers().size()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return MovieCsv::headers()[section];
}
