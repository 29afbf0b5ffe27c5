#pragma once

#include "exchange/movie_import.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>

class MovieTable;

// What importing a file would do, as the user decides it: the file's rows, the field each
// of its columns fills and the medium of movies without one, the plan made from them, and
// which movies are taken. The rows are the plan's movies: a check ("Add"), the number each
// one gets, then its medium, name, year, region, genre, rating and comment, the
// placeholders for "not given" shown as empty cells, as the grid shows them.
//
// The collection is read, never changed, and must outlive the model.
class ImportPreviewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The check column; column c after it shows MovieImport::Field(c).
    static constexpr int kAddColumn = 0;
    static constexpr int kNumberColumn = 1;
    static constexpr int kColumnCount = MovieImport::kFieldCount;

    // The columns are guessed from the file's header and the collection (whether the file
    // is an edited export of it); a default medium that is none of the eight is VHS.
    ImportPreviewModel(MovieImport::Sheet sheet, const MovieTable& collection, qint16 defaultMedium,
                       QObject* parent = nullptr);

    const MovieImport::Sheet& sheet() const { return sheet_; }
    const MovieImport::Choices& choices() const { return choices_; }
    const MovieImport::Plan& plan() const { return plan_; }
    const MovieImport::Decision& decision() const { return decision_; }
    const MovieTable& collection() const { return collection_; }

    // The file's columns: the header's text and a value from the rows below it.
    int fileColumnCount() const { return static_cast<int>(choices_.columns.size()); }
    QString columnHeader(int column) const;
    QString columnExample(int column) const;

    // Each makes the plan again and resets the rows; a row of the file that stays keeps
    // the tick the user gave it. A field goes to one column at most: the column that had
    // it before is ignored. A medium that is none of the eight changes nothing.
    void setColumnField(int column, MovieImport::Field field);
    void setDefaultMedium(qint16 medium);

    void setTaken(int row, bool taken);
    // Ticks or unticks every row given at once.
    void setTaken(const QList<int>& rows, bool taken);
    void setRemoveMissing(bool remove);

    // How many movies Import adds.
    int adding() const { return adding_; }
    // Whether Import would change the collection at all.
    bool changesSomething() const;
    // What Import will do, in a sentence or two.
    QString summary() const;
    // Each changing movie as one line: "No. 12  Alien: Year: 1978 -> 1979".
    QStringList updateLines() const;
    // What was changed on the way in and what was left out, a line each indented under a
    // heading for each kind, and how many notes that is.
    QString notes() const;
    int noteCount() const;
    // The movies missing from the file, "No. 7  Brazil" one a line, at most `lines` lines.
    QString missingText(int lines) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    // After any change of the plan or of the decision.
    void changed();

private:
    void makePlan();
    // The plan made again, and the rows with it.
    void replan();
    // The numbers the taken movies get and how many are added, after a change of the
    // decision.
    void count();

    MovieImport::Sheet sheet_;
    const MovieTable& collection_;
    MovieImport::Choices choices_;
    MovieImport::Plan plan_;
    MovieImport::Decision decision_;
    // The ticks the user gave, by the line of the file the row starts on.
    QHash<int, bool> ticks_;
    // For each row, the number it will get, or 0.
    QList<int> numbers_;
    int adding_ = 0;
    int taken_ = 0;
    int duplicatesLeftOut_ = 0;
};
