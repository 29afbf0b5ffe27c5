/*
 * A Qt table model for the import preview, with one row per planned new movie. It keeps the sheet,
 * the collection and the current choices. Changing a column's field or the default medium reruns
 * makePlan and resets the model; ticking rows only recounts. Ticks are remembered by file line in
 * ticks_, so a user's choice survives a replan. count derives each ticked row's future number, the
 * taken and duplicate counts, and adding_, which summary and changesSomething read.
 */
#include "exchange/import_preview_model.h"

#include "exchange/catalogue.h"
#include "model/medium.h"
#include "model/movie_table.h"
#include "model/shown_text.h"
#include "model/value_rules.h"

namespace {

using MovieImport::Field;

QString shown(const QString& text) {
    return shownText(text);
}

// A placeholder value is shown as an empty cell.
QString orEmpty(const QString& value, const QString& placeholder) {
    return value == placeholder ? QString() : shown(value);
}

// A default medium outside the format codes becomes kFormatVhs.
qint16 knownMedium(qint16 code) {
    return isFormatCode(code) ? code : kFormatVhs;
}

// A column's example is the first value given among this many rows.
constexpr int kExampleRows = 50;

}  // namespace

// Choices are guessed from the moved-in sheet_ member. They are then sized to the header's width,
// so each file column has exactly one choice; columns added by the resize are Ignored.
ImportPreviewModel::ImportPreviewModel(MovieImport::Sheet sheet, const MovieTable& collection,
                                       qint16 defaultMedium, QObject* parent)
    : QAbstractTableModel(parent),
      sheet_(std::move(sheet)),
      collection_(collection),
      choices_(MovieImport::guessChoices(sheet_, &collection)) {
    choices_.columns.resize(sheet_.rows.isEmpty() ? 0 : sheet_.rows.first().fields.size(),
                            Field::Ignored);
    choices_.defaultMedium = knownMedium(defaultMedium);
    makePlan();
}

// A column past the header's end gives an empty string.
QString ImportPreviewModel::columnHeader(int column) const {
    if (sheet_.rows.isEmpty()) {
        return QString();
    }
    const QString header = sheet_.rows.first().fields.value(column);
    // A catalogue's columns are Reelkeep's own names for the other program's values.
    return sheet_.byMovie ? Catalogue::shownHeader(header) : shown(header);
}

// Looks at rows 1 to kExampleRows, or fewer in a shorter sheet, and returns the first non-blank
// value.
QString ImportPreviewModel::columnExample(int column) const {
    const qsizetype end = std::min<qsizetype>(sheet_.rows.size(), kExampleRows + 1);
    for (qsizetype r = 1; r < end; ++r) {
        const QString value = sheet_.rows[r].fields.value(column).trimmed();
        if (!value.isEmpty()) {
            return shown(value);
        }
    }
    return QString();
}

// A field other than Ignored belongs to one column only. Choosing Year for column 3 while column 1
// holds Year sets column 1 to Ignored. Choosing the field a column already has does nothing.
void ImportPreviewModel::setColumnField(int column, Field field) {
    if (column < 0 || column >= fileColumnCount() || choices_.columns[column] == field) {
        return;
    }
    if (field != Field::Ignored) {
        std::replace(choices_.columns.begin(), choices_.columns.end(), field, Field::Ignored);
    }
    choices_.columns[column] = field;
    replan();
}

void ImportPreviewModel::setDefaultMedium(qint16 medium) {
    if (!isFormatCode(medium) || medium == choices_.defaultMedium) {
        return;
    }
    choices_.defaultMedium = medium;
    replan();
}

// The rows can change entirely, so the whole model is reset rather than updated row by row.
void ImportPreviewModel::replan() {
    beginResetModel();
    makePlan();
    endResetModel();
    Q_EMIT changed();
}

// Keeps removeMissing across replans. Each user tick, found by its file line, overrides the
// default tick; a line without a stored tick keeps the default.
void ImportPreviewModel::makePlan() {
    plan_ = MovieImport::makePlan(sheet_, choices_, collection_);
    const bool removeMissing = decision_.removeMissing;
    decision_ = MovieImport::defaultDecision(plan_);
    decision_.removeMissing = removeMissing;
    // Makes take exactly as long as the movie list, which count and data index by row.
    decision_.take.resize(plan_.movies.size());
    for (qsizetype i = 0; i < plan_.movies.size(); ++i) {
        const auto tick = ticks_.constFind(plan_.movies[i].line);
        if (tick != ticks_.cend()) {
            decision_.take[i] = *tick;
        }
    }
    count();
}

// Numbering starts after the movies that stay in the collection. With 10 movies, 2 missing being
// removed and rows 0 and 2 ticked, those rows get 9 and 10. A row past capacity keeps 0 and shows
// blank.
void ImportPreviewModel::count() {
    const qsizetype rows = plan_.movies.size();
    numbers_.fill(0, rows);
    int last = collection_.MovieCount -
               (decision_.removeMissing ? static_cast<int>(plan_.missing.size()) : 0);
    taken_ = 0;
    duplicatesLeftOut_ = 0;
    for (qsizetype i = 0; i < rows; ++i) {
        if (decision_.take[i]) {
            ++taken_;
            if (last < MovieTable::kCapacity) {
                numbers_[i] = ++last;
            }
        } else if (plan_.duplicateOf.value(i) != 0) {
            ++duplicatesLeftOut_;
        }
    }
    adding_ = MovieImport::addingCount(collection_, plan_, decision_);
}

void ImportPreviewModel::setTaken(int row, bool taken) {
    setTaken(QList<int>{row}, taken);
}

// Only actual changes are stored, both in take and in ticks_. When nothing changes, no signal is
// sent.
void ImportPreviewModel::setTaken(const QList<int>& rows, bool taken) {
    int first = rowCount();
    for (const int row : rows) {
        if (row >= 0 && row < rowCount() && decision_.take[row] != taken) {
            decision_.take[row] = taken;
            ticks_.insert(plan_.movies[row].line, taken);
            first = std::min(first, row);
        }
    }
    if (first == rowCount()) {
        return;
    }
    count();
    // The rows below the first change move up or down a number.
    Q_EMIT dataChanged(index(first, kAddColumn), index(rowCount() - 1, kNumberColumn),
                       {Qt::CheckStateRole, Qt::DisplayRole});
    Q_EMIT changed();
}

// Removing missing movies shifts every future number, so the whole Number column is refreshed, but
// only when some movie is missing.
void ImportPreviewModel::setRemoveMissing(bool remove) {
    if (remove == decision_.removeMissing) {
        return;
    }
    decision_.removeMissing = remove;
    count();
    if (rowCount() > 0 && !plan_.missing.isEmpty()) {
        Q_EMIT dataChanged(index(0, kNumberColumn), index(rowCount() - 1, kNumberColumn),
                           {Qt::DisplayRole});
    }
    Q_EMIT changed();
}

// An unusable plan changes nothing, whatever the decision says.
bool ImportPreviewModel::changesSomething() const {
    return plan_.usable && (adding_ > 0 || !plan_.updates.isEmpty() ||
                            (decision_.removeMissing && !plan_.missing.isEmpty()));
}

// Update mode reports changes, additions and missing movies in one sentence; add mode reports
// additions alone. Duplicates left out and movies that do not fit are appended after.
QString ImportPreviewModel::summary() const {
    if (!plan_.usable) {
        return tr("Nothing can be imported from this file.");
    }
    QString text;
    if (plan_.update) {
        const qsizetype changing = plan_.updates.size();
        text = changing == 0   ? tr("No movie will change")
               : changing == 1 ? tr("1 movie will change")
                               : tr("%1 movies will change").arg(changing);
        text += adding_ == 0   ? tr(", none will be added")
                : adding_ == 1 ? tr(", 1 will be added")
                               : tr(", %1 will be added").arg(adding_);
        const qsizetype missing = plan_.missing.size();
        if (missing == 1) {
            text += decision_.removeMissing ? tr(", 1 missing from the file will be removed")
                                            : tr(", 1 missing from the file stays");
        } else if (missing > 1) {
            text += decision_.removeMissing
                        ? tr(", %1 missing from the file will be removed").arg(missing)
                        : tr(", %1 missing from the file stay").arg(missing);
        }
        text += QLatin1Char('.');
    } else if (adding_ == 0) {
        text = tr("No movie will be added.");
    } else if (collection_.MovieCount == 0) {
        text = adding_ == 1 ? tr("1 movie will be added.")
                            : tr("%1 movies will be added.").arg(adding_);
    } else {
        text = adding_ == 1 ? tr("1 movie will be added after the %1 in the collection.")
                                  .arg(collection_.MovieCount)
                            : tr("%1 movies will be added after the %2 in the collection.")
                                  .arg(adding_)
                                  .arg(collection_.MovieCount);
    }
    if (duplicatesLeftOut_ == 1) {
        text += tr(" 1 movie already in the collection is left out unless you tick it.");
    } else if (duplicatesLeftOut_ > 1) {
        text += tr(" %1 movies already in the collection are left out unless you tick them.")
                    .arg(duplicatesLeftOut_);
    }
    // Counts ticked movies beyond the room left plus those the plan or reader could not keep: 5
    // taken, 3 added and 2 not kept give 4.
    const int notFitting = taken_ - adding_ + plan_.moviesNotKept;
    if (notFitting == 1) {
        text +=
            tr(" 1 do not fit: a collection holds %1 movies at most.").arg(MovieTable::kCapacity);
    } else if (notFitting > 1) {
        text += tr(" %1 do not fit: a collection holds %2 movies at most.")
                    .arg(notFitting)
                    .arg(MovieTable::kCapacity);
    }
    return text;
}

// Prints two headed groups, each note indented by two spaces; an empty group is left out.
QString ImportPreviewModel::notes() const {
    QStringList lines;
    auto group = [&lines](const QString& heading, const QList<MovieImport::Note>& notes) {
        if (!notes.isEmpty()) {
            lines.append(heading);
            for (const MovieImport::Note& note : notes) {
                lines.append(QStringLiteral("  ") + note.shown());
            }
        }
    };
    group(tr("Changed on the way in:"), plan_.changes);
    group(tr("Left out:"), plan_.problems);
    return lines.join(QLatin1Char('\n'));
}

int ImportPreviewModel::noteCount() const {
    return static_cast<int>(plan_.changes.size() + plan_.problems.size());
}

QStringList ImportPreviewModel::updateLines() const {
    QStringList lines;
    lines.reserve(plan_.updates.size());
    for (const MovieImport::MovieUpdate& update : plan_.updates) {
        lines.append(shown(
            tr("No. %1  %2: %3")
                .arg(QString::number(update.number), update.before.name, update.differences())));
    }
    return lines;
}

QString ImportPreviewModel::missingText(int lines) const {
    QStringList text;
    for (const int number : plan_.missing) {
        if (text.size() == lines) {
            text.append(tr("... and %1 more").arg(plan_.missing.size() - lines));
            break;
        }
        const QString name = number >= 1 && number <= collection_.MovieCount
                                 ? shown(collection_.MovieName[number])
                                 : QString();
        text.append(tr("No. %1  %2").arg(QString::number(number), name));
    }
    return text.join(QLatin1Char('\n'));
}

int ImportPreviewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(plan_.movies.size());
}

int ImportPreviewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

// A duplicate row gets its tooltip in every column. Columns other than the Add column are read as
// Field values by their index.
QVariant ImportPreviewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return QVariant();
    }
    const int row = index.row();
    const int duplicateOf = plan_.duplicateOf.value(row);
    if (role == Qt::ToolTipRole) {
        return duplicateOf == 0
                   ? QVariant()
                   : QVariant(tr("Already in the collection as No. %1").arg(duplicateOf));
    }
    if (index.column() == kAddColumn) {
        if (role == Qt::CheckStateRole) {
            return decision_.take[row] ? Qt::Checked : Qt::Unchecked;
        }
        if (role == Qt::DisplayRole && duplicateOf != 0) {
            return tr("Already No. %1").arg(duplicateOf);
        }
        return QVariant();
    }
    if (role != Qt::DisplayRole) {
        return QVariant();
    }
    const MovieCsv::ImportedMovie& m = plan_.movies[row];
    switch (static_cast<Field>(index.column())) {
        case Field::Number:
            // 0 marks a row that is not ticked or does not fit, so it shows blank.
            return numbers_[row] == 0 ? QString() : QString::number(numbers_[row]);
        case Field::Medium:
            return MovieImport::mediumLabel(m.format);
        case Field::Name:
            return shown(m.name);
        case Field::Year:
            return m.year == ValueRules::kNoYearNumber ? QString() : QString::number(m.year);
        case Field::Region:
            return orEmpty(m.region, ValueRules::kNoRegion);
        case Field::Genre:
            return orEmpty(m.genre, ValueRules::kNoGenre);
        case Field::Rating:
            return orEmpty(m.rating, ValueRules::kNoRating);
        case Field::Comment:
            return shown(m.comment);
        case Field::Ignored:
            break;
    }
    return QVariant();
}

// Only the Add column's check state is editable; any other edit is refused.
bool ImportPreviewModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != kAddColumn || role != Qt::CheckStateRole) {
        return false;
    }
    setTaken(index.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags ImportPreviewModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == kAddColumn) {
        flags |= Qt::ItemIsUserCheckable;
    }
    return flags;
}

// Only horizontal display headers inside the model's columns get labels here; all other requests
// go to the base class.
QVariant ImportPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= kColumnCount) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return section == kAddColumn ? tr("Add") : MovieImport::fieldLabel(static_cast<Field>(section));
}
