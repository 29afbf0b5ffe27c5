#pragma once

#include "model/value_rules.h"

#include <QString>
#include <QStringList>

class MovieTable;

// The rules of the Add Movie and Modify Record dialogs on the movie table, without a
// window: the dialogs read their controls into a MovieEntry, call these and write the
// results back.
namespace EditRules {

// The ten ratings, the placeholders and the year's conversion are the model's value rules.
using ValueRules::convertYear;
using ValueRules::kDefaultFormat;
using ValueRules::kNoRating;
using ValueRules::ratingTexts;

// What the controls of a dialog hold, as text, and the codes of the chosen options.
struct MovieEntry {
    QString name;
    QString yearText;
    QString region;
    QString genre;
    QString comment;
    QString rating;  // the caption of the chosen rating option
    qint16 format = kDefaultFormat;
};

// Modify's year: 1000 unless the text sorts strictly after "0" and strictly before "9" in
// character-code order, else the converted text (which may throw, as convertYear).
qint16 modifyYear(const QString& text);

// The number spelt by the ASCII digits at the start of the record-number box, 0 when
// there are none. Numbers beyond the table are all alike, so it stops growing at 10^9.
int boxNumber(const QString& text);

// The slot the Modify Record dialog shows and writes for a box number: the number itself
// up to the table's capacity (10000), slot 0 above it.
int recordSlot(int number);

// What the Modify Record dialog's controls show for a slot.
struct RecordView {
    QString name;
    QString genre;    // empty for "_"
    QString year;     // the year when 1000 or more, else "1000"
    QString region;   // "?" when empty
    QString comment;  // empty for "-"
    QString rating;   // the stored rating when it is one of the ten captions, else "-"
    qint16 format;    // the stored code when 1 to 8, else VHS (3)
};
RecordView recordView(const MovieTable& table, int slot);

enum class AddResult { Added, EmptyName, TableFull };

// The Add step on the table. Nothing changes unless the result is Added: an empty name,
// a full table (checked first) and a year that does not convert (thrown, as convertYear)
// leave the table as it was. An empty year text stores 1000 and an empty genre "_"; the
// name and comment are stored exactly as typed. The new movie is slot MovieCount.
AddResult addMovie(MovieTable& table, const MovieEntry& entry);

enum class ModifyResult { Written, Ignored };

// The Modify step: writes `entry` into slot `slot` when the box is not empty and its
// number is at most MovieCount, else Ignored. The year is checked before anything is
// written (a failure throws and leaves the table whole). Commas in the name become
// underscores, an empty genre "_"; the format counters follow a changed code when the slot
// is a movie. The collection counts a Written one as an unsaved change.
ModifyResult modifyRecord(MovieTable& table, const QString& boxText, int slot,
                          const MovieEntry& entry);

// True when the box's number names a movie (1 to MovieCount).
bool canDelete(const MovieTable& table, int number);

// The Delete question: "Do you want to delete: ", a carriage return, the name, " ?".
QString deleteQuestion(const QString& name);
// Its title, in English and as shown.
inline const QString kDeleteTitle =
    QStringLiteral(QT_TRANSLATE_NOOP("EditRules", "Confirm delete"));
QString deleteTitle();

// Deletes movie `number` (1 to MovieCount): its format counter loses one, the slot is
// cleared, the later movies move down one slot and MovieCount loses one. The top slot that
// falls out of use keeps what was there.
void deleteMovie(MovieTable& table, int number);

}  // namespace EditRules
