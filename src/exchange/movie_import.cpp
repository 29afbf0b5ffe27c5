#include "exchange/movie_import.h"

#include "model/movie_table.h"

namespace MovieImport {

QString fieldLabel(Field field) {
    switch (field) {
        case Field::Ignored:
            return QStringLiteral("(ignored)");
        case Field::Number:
            return QStringLiteral("No.");
        case Field::Medium:
            return QStringLiteral("Medium");
        case Field::Name:
            return QStringLiteral("Name");
        case Field::Year:
            return QStringLiteral("Year");
        case Field::Region:
            return QStringLiteral("Region");
        case Field::Genre:
            return QStringLiteral("Genre");
        case Field::Rating:
            return QStringLiteral("Rating");
        case Field::Comment:
            return QStringLiteral("Comment");
    }
    return QString();
}

Sheet readCsv(QByteArrayView) {
    return {};
}
Sheet readSpreadsheet(QByteArrayView) {
    return {};
}
Sheet readFile(const QString&) {
    return {};
}
Choices guessChoices(const Sheet&) {
    return {};
}
QString Note::linesText() const {
    return {};
}
QString Note::shown() const {
    return {};
}
QString MovieUpdate::differences() const {
    return {};
}
Plan makePlan(const Sheet&, const Choices&, const MovieTable&) {
    return {};
}
Decision defaultDecision(const Plan&) {
    return {};
}
bool apply(MovieTable&, const Plan&, const Decision&) {
    return false;
}
int addingCount(const MovieTable&, const Plan&, const Decision&) {
    return 0;
}

}  // namespace MovieImport
