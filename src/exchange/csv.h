#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// Comma-separated values as RFC 4180 has them: fields quoted when they hold the
// separator, a quote, a line break or blanks at an end; quotes doubled inside; CR LF
// between records.
namespace Csv {

// One field written straight as UTF-8 at p, quoted when it holds the separator, a quote,
// a line break or blanks at an end; gives the end. There must be room for 3 * text.size() + 2
// bytes.
char* writeUtf8Field(char* p, QStringView text, QChar separator = u',');

// A record read from text, with the line it starts on (1-based; a quoted line break
// makes a record span lines).
struct Record {
    int line = 0;
    QStringList fields;
    // What was wrong with its quotes, if anything; the fields are read as well as they can.
    QString fault;
};

// The separator the text uses: a semicolon when its first record holds more semicolons
// than commas outside quotes, else a comma.
QChar detectSeparator(QStringView text);

// Reads records one after another; LF, CR LF and a lone CR end a record outside quotes.
// Blank lines give no record. A quote that is never closed takes the rest of the text
// into its field, and the record says so. `take` is called for each record and stops the
// reading by returning false.
void readRecords(QStringView text, QChar separator, const std::function<bool(Record&)>& take);

}  // namespace Csv
