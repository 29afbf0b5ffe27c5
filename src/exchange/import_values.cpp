/*
 * Parses the loose numbers, star strings and dates found in imported cells, turns fields and
 * medium codes into display labels, and recognises a leading apostrophe that keeps a spreadsheet
 * from reading a cell as a formula, so it can be taken off. numberOf builds on isPlainNumber, and
 * withoutFormulaGuard on needsFormulaGuard.
 */
#include "exchange/import_rules.h"

#include "model/medium.h"

#include <QCoreApplication>
#include <algorithm>

namespace MovieImport {

namespace {

// The texts of the import, in the user's language.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(MovieImport)
};

}  // namespace

// Only ASCII digits, and a separator needs digits on both sides: "-3,5" and "12" pass, while "5.",
// ".5", "+" and "1.000,5" fail.
bool isPlainNumber(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        ++i;
    }
    const qsizetype digitsFrom = i;
    while (i < n && text[i].isDigit() && text[i].unicode() < 0x80) {
        ++i;
    }
    if (i == digitsFrom) {
        return false;
    }
    if (i < n && (text[i] == u'.' || text[i] == u',')) {
        ++i;
        const qsizetype fractionFrom = i;
        while (i < n && text[i].isDigit() && text[i].unicode() < 0x80) {
            ++i;
        }
        if (i == fractionFrom) {
            return false;
        }
    }
    return i == n;
}

std::optional<double> numberOf(const QString& text) {
    QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 32 || !isPlainNumber(t)) {
        return std::nullopt;
    }
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = t.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

std::optional<double> starsOf(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 12) {
        return std::nullopt;
    }
    double value = 0;
    // Filled stars and asterisks count one, the half sign a half and empty stars nothing, so
    // "★★★½☆" gives 3.5; any other character rejects the whole text.
    for (const QChar c : t) {
        if (c == QChar(0x2605) || c == u'*') {
            value += 1;
        } else if (c == QChar(0x00BD)) {
            value += 0.5;
        } else if (c != QChar(0x2606)) {
            return std::nullopt;
        }
    }
    return value;
}

std::optional<qint16> yearInDate(QStringView text) {
    // Only the first 64 characters are scanned. A run of more or fewer than four digits is passed
    // over whole, so "12/03/1999" skips 12 and 03 and gives 1999, and "20230" gives nothing.
    const qsizetype n = std::min<qsizetype>(text.size(), 64);
    qsizetype i = 0;
    while (i < n) {
        if (!(text[i] >= u'0' && text[i] <= u'9')) {
            ++i;
            continue;
        }
        const qsizetype from = i;
        while (i < n && text[i] >= u'0' && text[i] <= u'9') {
            ++i;
        }
        if (i - from == 4 && (text[from] == u'1' || text[from] == u'2')) {
            return static_cast<qint16>(text.sliced(from, 4).toInt());
        }
    }
    return std::nullopt;
}

QString ratingText(double stars) {
    // Three significant digits: 3.5 gives "3.5" and 4 gives "4".
    return QString::number(stars, 'g', 3);
}

QString mediumLabel(int code) {
    return isFormatCode(code) ? QCoreApplication::translate("Medium", mediumOf(code).optionCaption)
                              : QString::number(code);
}

QString fieldLabel(Field field) {
    switch (field) {
        case Field::Ignored:
            return Text::tr("(ignored)");
        case Field::Number:
            return Text::tr("No.");
        case Field::Medium:
            return Text::tr("Medium");
        case Field::Name:
            return Text::tr("Name");
        case Field::Year:
            return Text::tr("Year");
        case Field::Region:
            return Text::tr("Region");
        case Field::Genre:
            return Text::tr("Genre");
        case Field::Rating:
            return Text::tr("Rating");
        case Field::Comment:
            return Text::tr("Comment");
    }
    return QString();
}

bool needsFormulaGuard(QStringView text) {
    while (!text.isEmpty() && text.front() == u'\'') {
        text = text.sliced(1);
    }
    // A sign or an equals sign alone is no formula.
    if (text.size() < 2) {
        return false;
    }
    const QChar c = text.front();
    if (c != u'=' && c != u'+' && c != u'-' && c != u'@' && c != u'\t' && c != u'\r') {
        return false;
    }
    // A signed plain number such as "-5" needs no guard, but "-5,5" does, because the comma keeps
    // it from counting as a number here.
    return !((c == u'-' || c == u'+') && isPlainNumber(text) && !text.contains(u','));
}

QString withoutFormulaGuard(const QString& cell) {
    // One apostrophe is taken off only when what follows would itself need a guard: "'=1+1" gives
    // "=1+1", "'hello" stays, and "''=x" gives "'=x".
    if (cell.startsWith(QLatin1Char('\'')) && needsFormulaGuard(QStringView(cell).sliced(1))) {
        return cell.mid(1);
    }
    return cell;
}

}  // namespace MovieImport
