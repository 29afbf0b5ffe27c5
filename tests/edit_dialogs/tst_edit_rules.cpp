// The editing dialogs' rules without a window: lists, keystroke filters, the year rule,
// the record slots, the title search text, and add, modify and delete on the table.
#include "edit_dialogs/edit_rules.h"
#include "edit_dialogs/input_filters.h"
#include "edit_dialogs/pick_lists.h"
#include "edit_dialogs/title_search.h"
#include "model/movie_table.h"
#include "platform/runtime_error.h"

#include <QtTest>

using namespace EditRules;
using InputFilters::Kind;

// Each private slot is one QtTest function, and each slot ending in _data builds the rows that the
// slot of the same name reads with QFETCH. QtTest runs it once per row and prints the row's name
// when it fails.
class TstEditRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pickLists();
    void typedKeys_data();
    void typedKeys();
    void committedText_data();
    void committedText();
    void convertYear_data();
    void convertYear();
    void modifyYear_data();
    void modifyYear();
    void boxNumberAndSlot_data();
    void boxNumberAndSlot();
    void searchText_data();
    void searchText();
    void searchUrl();
    void recordView_data();
    void recordView();
    void addRefusesWithoutChange_data();
    void addRefusesWithoutChange();
    void addStoresEntry();
    void addUpToCapacity();
    void modifyCounters_data();
    void modifyCounters();
    void modifyFailureWritesNothing();
    void deleteMovesLaterMovies();
    void deleteLastLeavesClearedSlot();
    void deleteQuestion();
};

void TstEditRules::pickLists() {
    // The add list runs from 2002 down to 1965 and then ends in "1000": 2002 - 1965 + 1 = 38
    // years, plus "1000", makes 39 entries, with "1966", "1965" and "1000" at indexes 36 to 38.
    const QStringList addYears = PickLists::addYears();
    const QStringList modifyYears = PickLists::modifyYears();
    QCOMPARE(addYears.size(), 39);
    QCOMPARE(addYears.first(), u"2002");
    QCOMPARE(addYears.mid(36),
             (QStringList{QStringLiteral("1966"), QStringLiteral("1965"), QStringLiteral("1000")}));
    // The modify list is the add list without its first entry, so it starts at 2001 and holds 38
    // entries.
    QCOMPARE(modifyYears.size(), 38);
    QCOMPARE(modifyYears.first(), u"2001");
    QCOMPARE(modifyYears, addYears.mid(1));

    // The add list has 22 region codes and the modify list has 21. The modify list holds the same
    // codes in a different order and lacks "GER"; both end in "?".
    QCOMPARE(PickLists::addRegions(),
             (QStringList{QStringLiteral("R0"),    QStringLiteral("R1"),  QStringLiteral("R2"),
                          QStringLiteral("R2/R4"), QStringLiteral("R3"),  QStringLiteral("R4"),
                          QStringLiteral("R5"),    QStringLiteral("R6"),  QStringLiteral("AU"),
                          QStringLiteral("DAN"),   QStringLiteral("DU"),  QStringLiteral("FI"),
                          QStringLiteral("FIx"),   QStringLiteral("GER"), QStringLiteral("GRE"),
                          QStringLiteral("JPN"),   QStringLiteral("NOR"), QStringLiteral("RUS"),
                          QStringLiteral("SWE"),   QStringLiteral("UK"),  QStringLiteral("US"),
                          QStringLiteral("?")}));
    QCOMPARE(PickLists::modifyRegions(),
             (QStringList{QStringLiteral("R0"),    QStringLiteral("R1"),  QStringLiteral("R2"),
                          QStringLiteral("R2/R4"), QStringLiteral("R3"),  QStringLiteral("R4"),
                          QStringLiteral("R5"),    QStringLiteral("R6"),  QStringLiteral("AU"),
                          QStringLiteral("DU"),    QStringLiteral("FI"),  QStringLiteral("FIx"),
                          QStringLiteral("GRE"),   QStringLiteral("RUS"), QStringLiteral("JPN"),
                          QStringLiteral("SWE"),   QStringLiteral("DAN"), QStringLiteral("NOR"),
                          QStringLiteral("UK"),    QStringLiteral("US"),  QStringLiteral("?")}));
    const QStringList genres = PickLists::genres();
    // The 27 genres start with an empty string, so a blank choice comes first. Alphabetical
    // entries follow, with "Sci-Fi" at index 20 and "XXX" last.
    QCOMPARE(genres.size(), 27);
    QCOMPARE(genres.first(), QString());
    QCOMPARE(genres.mid(1, 3),
             (QStringList{QStringLiteral("Action"), QStringLiteral("Action/Comedy"),
                          QStringLiteral("Adventure")}));
    QCOMPARE(genres.mid(20, 3),
             (QStringList{QStringLiteral("Sci-Fi"), QStringLiteral("Sci-Fi/Horror"),
                          QStringLiteral("Short Film")}));
    QCOMPARE(genres.last(), u"XXX");
}

// What a key does in a box: "pass" (the box gets the key as it is), "drop" (nothing
// happens), or the text the box gets instead.
static QString outcome(Kind kind, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    // typedText gives the text a keystroke would type into the box, and an empty result means the
    // key types nothing, as with arrows, Home or F4. filterTyped then applies the box's kind to
    // that text.
    const QString typed = InputFilters::typedText(key, modifiers, text);
    const QString filtered = InputFilters::filterTyped(kind, typed);
    // An empty typed text, or one the filter leaves as it is, both count as "pass". For example, a
    // comma in a Comma box filters to "_", which is neither empty nor the same, so outcome returns
    // "_".
    if (typed.isEmpty() || filtered == typed) {
        return QStringLiteral("pass");
    }
    return filtered.isEmpty() ? QStringLiteral("drop") : filtered;
}

// clang-format off
void TstEditRules::typedKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("digitBox");
    QTest::addColumn<QString>("commaBox");
    QTest::addColumn<QString>("plainBox");

    // A default-constructed flags value holds no modifier.
    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    QTest::newRow("0") << int(Qt::Key_0) << none << "0" << "pass" << "pass" << "pass";
    QTest::newRow("9") << int(Qt::Key_9) << none << "9" << "pass" << "pass" << "pass";
    QTest::newRow("keypad 5") << int(Qt::Key_5) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "5" << "pass" << "pass" << "pass";
    QTest::newRow("letter") << int(Qt::Key_A) << none << "a" << "drop" << "pass" << "pass";
    QTest::newRow("comma") << int(Qt::Key_Comma) << none << "," << "drop" << "_" << "pass";
    QTest::newRow("blank") << int(Qt::Key_Space) << none << " " << "drop" << "pass" << "pass";
    QTest::newRow("minus") << int(Qt::Key_Minus) << none << "-" << "drop" << "pass" << "pass";
    // Key code 0 with an Arabic-Indic digit shows that the digit box judges by the text, not the
    // key. Only ASCII digits get through.
    QTest::newRow("non-ASCII digit") << 0 << none << QStringLiteral("\u0663") << "drop" << "pass" << "pass";
    // Backspace passes every box, while Enter, keypad Enter and Escape are dropped by the digit
    // box alone.
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << "\b" << "pass" << "pass" << "pass";
    QTest::newRow("enter") << int(Qt::Key_Return) << none << "\r" << "drop" << "pass" << "pass";
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "\r" << "drop" << "pass" << "pass";
    QTest::newRow("escape") << int(Qt::Key_Escape) << none << "\x1b" << "drop" << "pass" << "pass";
    // QTest sends Ctrl+C with the text "c", X11 with "\x03": both type code 3.
    QTest::newRow("ctrl+c (QTest)") << int(Qt::Key_C) << ctrl << "c" << "drop" << "pass" << "pass";
    // The digit box also drops Ctrl+V and Ctrl+X. Shift+Insert further down types no text, so it
    // passes.
    QTest::newRow("ctrl+v (X11)") << int(Qt::Key_V) << ctrl << "\x16" << "drop" << "pass" << "pass";
    QTest::newRow("ctrl+x") << int(Qt::Key_X) << ctrl << "x" << "drop" << "pass" << "pass";
    QTest::newRow("ctrl+shift+z") << int(Qt::Key_Z) << (ctrl | Qt::ShiftModifier) << "Z" << "drop" << "pass" << "pass";
    QTest::newRow("ctrl+backspace") << int(Qt::Key_Backspace) << ctrl << "\x7f" << "drop" << "pass" << "pass";
    // Ctrl with a digit or a comma types no text here, unlike Ctrl with a letter, so these rows
    // pass even in the digit box.
    QTest::newRow("ctrl+5 types nothing") << int(Qt::Key_5) << ctrl << "5" << "pass" << "pass" << "pass";
    QTest::newRow("ctrl+comma types nothing") << int(Qt::Key_Comma) << ctrl << "," << "pass" << "pass" << "pass";
    // Ctrl+Alt is treated as AltGr, so a digit typed with it still reaches the digit box.
    QTest::newRow("ctrl+alt (AltGr) digit") << int(Qt::Key_7) << (ctrl | Qt::AltModifier) << "7" << "pass" << "pass" << "pass";
    QTest::newRow("tab") << int(Qt::Key_Tab) << none << "\t" << "pass" << "pass" << "pass";
    QTest::newRow("shift+tab") << int(Qt::Key_Backtab) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "" << "pass" << "pass" << "pass";
    // Delete with X11's "\x7f" text passes, but Ctrl+Backspace with the same text is dropped.
    // typedText therefore looks at the key and modifiers, not only at the text.
    QTest::newRow("delete (X11 text)") << int(Qt::Key_Delete) << none << "\x7f" << "pass" << "pass" << "pass";
    QTest::newRow("left") << int(Qt::Key_Left) << none << "" << "pass" << "pass" << "pass";
    QTest::newRow("home") << int(Qt::Key_Home) << none << "" << "pass" << "pass" << "pass";
    QTest::newRow("end") << int(Qt::Key_End) << none << "" << "pass" << "pass" << "pass";
    QTest::newRow("shift+insert pastes") << int(Qt::Key_Insert) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "" << "pass" << "pass" << "pass";
    QTest::newRow("shift alone") << int(Qt::Key_Shift) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "" << "pass" << "pass" << "pass";
    QTest::newRow("F4 opens the list") << int(Qt::Key_F4) << none << "" << "pass" << "pass" << "pass";
}
// clang-format on

void TstEditRules::typedKeys() {
    // One row checks the same keystroke against all three box kinds.
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, digitBox);
    QFETCH(QString, commaBox);
    QFETCH(QString, plainBox);
    // The Digit and Comma kinds differ from None only in how they filter; None passes every row.
    QCOMPARE(outcome(Kind::Digit, key, modifiers, text), digitBox);
    QCOMPARE(outcome(Kind::Comma, key, modifiers, text), commaBox);
    QCOMPARE(outcome(Kind::None, key, modifiers, text), plainBox);
}

// clang-format off
void TstEditRules::committedText_data() {
    // These rows filter whole strings at once, as when text is committed or pasted rather than
    // typed a key at a time.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("digitBox");
    QTest::addColumn<QString>("commaBox");
    QTest::newRow("digits") << "1999" << "1999" << "1999";
    // Digit keeps only ASCII digits, so "1,9 a" becomes "19". Comma swaps each comma for "_",
    // giving "1_9 a", and None returns the text unchanged.
    QTest::newRow("mixed") << "1,9 a" << "19" << "1_9 a";
    QTest::newRow("commas") << ",," << "" << "__";
    QTest::newRow("empty") << "" << "" << "";
}
// clang-format on

void TstEditRules::committedText() {
    QFETCH(QString, text);
    QFETCH(QString, digitBox);
    QFETCH(QString, commaBox);
    QCOMPARE(InputFilters::filterTyped(Kind::Digit, text), digitBox);
    QCOMPARE(InputFilters::filterTyped(Kind::Comma, text), commaBox);
    QCOMPARE(InputFilters::filterTyped(Kind::None, text), text);
}

// A year that converts gives its value; else the error number (13 or 6).
// clang-format off
void TstEditRules::convertYear_data() {
    // The accepted range is that of qint16, -32768 to 32767. Spaces may surround the number, and
    // one sign may start it after leading spaces. Any number of leading zeros is fine, and only
    // ASCII digits count.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("error");
    QTest::newRow("year") << "1999" << 1999 << 0;
    QTest::newRow("zero") << "0" << 0 << 0;
    QTest::newRow("leading zeros") << "0001965" << 1965 << 0;
    QTest::newRow("blanks around") << "  42  " << 42 << 0;
    QTest::newRow("minus") << "-5" << -5 << 0;
    QTest::newRow("plus") << "+5" << 5 << 0;
    QTest::newRow("blank before sign") << " -7" << -7 << 0;
    QTest::newRow("largest") << "32767" << 32767 << 0;
    QTest::newRow("smallest") << "-32768" << -32768 << 0;
    // A value one past either end raises the overflow error rather than wrapping around.
    QTest::newRow("one above") << "32768" << 0 << kErrOverflow;
    QTest::newRow("one below") << "-32769" << 0 << kErrOverflow;
    QTest::newRow("99999") << "99999" << 0 << kErrOverflow;
    QTest::newRow("40000") << "40000" << 0 << kErrOverflow;
    // Twenty digits still count as an overflow, not a type mismatch, while 40 zeros before a 1
    // convert to 1.
    QTest::newRow("twenty digits") << "99999999999999999999" << 0 << kErrOverflow;
    QTest::newRow("many zeros then 1") << QString(40, QLatin1Char('0')) + QLatin1Char('1') << 1 << 0;
    // An empty or all-blank text, a sign with no digits, or a tab all give the type-mismatch
    // error. So do a point, an inner blank and any non-ASCII digit.
    QTest::newRow("empty") << "" << 0 << kErrTypeMismatch;
    QTest::newRow("blanks") << "   " << 0 << kErrTypeMismatch;
    QTest::newRow("sign alone") << "-" << 0 << kErrTypeMismatch;
    QTest::newRow("blank after sign") << "- 5" << 0 << kErrTypeMismatch;
    QTest::newRow("two signs") << "--5" << 0 << kErrTypeMismatch;
    QTest::newRow("pasted after a digit") << "1x" << 0 << kErrTypeMismatch;
    QTest::newRow("blank inside") << "19 99" << 0 << kErrTypeMismatch;
    QTest::newRow("point") << "1999.0" << 0 << kErrTypeMismatch;
    QTest::newRow("tab") << "\t1999" << 0 << kErrTypeMismatch;
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0661\u0669") << 0 << kErrTypeMismatch;
    QTest::newRow("full-width digits") << QStringLiteral("\uFF11\uFF19") << 0 << kErrTypeMismatch;
}
// clang-format on

void TstEditRules::convertYear() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(int, error);
    // When no exception is thrown, the row must expect error 0. When one is, its number and its
    // description must match the row, so a row that expects the wrong outcome fails either way.
    try {
        const qint16 year = EditRules::convertYear(text);
        QCOMPARE(error, 0);
        QCOMPARE(int(year), value);
    } catch (const RuntimeError& e) {
        QCOMPARE(e.number(), error);
        // The thrown text must equal errorDescription of the same number, which ties each error
        // number to a single message.
        QCOMPARE(e.description(), errorDescription(error));
    }
}

// clang-format off
void TstEditRules::modifyYear_data() {
    // The rows fit a text comparison made before any conversion. A text that sorts at or below
    // "0", such as "", "0" or " 1999", gives 1000. So does one that sorts at or above "9", such as
    // "9", "950" or "abc". Any other text goes through the year conversion.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("error");
    QTest::newRow("1999") << "1999" << 1999 << 0;
    // "950" sorts after "9" as text, so it becomes 1000 even though 950 is a number below 1000.
    QTest::newRow("950 begins with 9") << "950" << 1000 << 0;
    QTest::newRow("9") << "9" << 1000 << 0;
    QTest::newRow("05") << "05" << 5 << 0;
    // "00" sorts after "0", so it is converted and gives 0, while "0" alone gives 1000.
    QTest::newRow("00") << "00" << 0 << 0;
    QTest::newRow("0") << "0" << 1000 << 0;
    QTest::newRow("8") << "8" << 8 << 0;
    QTest::newRow("empty") << "" << 1000 << 0;
    QTest::newRow("leading blank") << " 1999" << 1000 << 0;
    QTest::newRow("trailing blank") << "1999 " << 1999 << 0;
    QTest::newRow("letters sort after 9") << "abc" << 1000 << 0;
    // Texts between "0" and "9" that fail to convert still throw: "40000" overflows, and "1x" and
    // "0.5" are type mismatches.
    QTest::newRow("40000") << "40000" << 0 << kErrOverflow;
    QTest::newRow("pasted after a digit") << "1x" << 0 << kErrTypeMismatch;
    QTest::newRow("0 and a point") << "0.5" << 0 << kErrTypeMismatch;
}
// clang-format on

void TstEditRules::modifyYear() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(int, error);
    // Only the error number is checked here, not the description as in convertYear.
    try {
        const qint16 year = EditRules::modifyYear(text);
        QCOMPARE(error, 0);
        QCOMPARE(int(year), value);
    } catch (const RuntimeError& e) {
        QCOMPARE(e.number(), error);
    }
}

// clang-format off
void TstEditRules::boxNumberAndSlot_data() {
    // The rows expect boxNumber to read the leading ASCII digits and stop at the first other
    // character. It gives 0 when the text is empty or starts with a blank or letter, and a huge
    // number comes out as 1000000000.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("slot");
    // recordSlot keeps numbers from 0 to 10000, the table's last slot, and turns anything above
    // into 0. So "10001" reads as 10001 but reaches slot 0.
    QTest::newRow("empty") << "" << 0 << 0;
    QTest::newRow("0") << "0" << 0 << 0;
    QTest::newRow("007") << "007" << 7 << 7;
    QTest::newRow("4999") << "4999" << 4999 << 4999;
    QTest::newRow("5000 reaches its movie") << "5000" << 5000 << 5000;
    QTest::newRow("10000, the last slot") << "10000" << 10000 << 10000;
    QTest::newRow("10001") << "10001" << 10001 << 0;
    QTest::newRow("huge") << "99999999999999999999" << 1000000000 << 0;
    // "12ab3" reads as 12 because reading stops at "a", so the 3 after the letters is ignored.
    QTest::newRow("pasted letters after digits") << "12ab3" << 12 << 12;
    QTest::newRow("pasted letters first") << "ab12" << 0 << 0;
    QTest::newRow("leading blank") << " 12" << 0 << 0;
}
// clang-format on

void TstEditRules::boxNumberAndSlot() {
    QFETCH(QString, text);
    QFETCH(int, number);
    QFETCH(int, slot);
    QCOMPARE(boxNumber(text), number);
    // The slot is always worked out from boxNumber's result, never from the raw text.
    QCOMPARE(recordSlot(boxNumber(text)), slot);
}

// clang-format off
void TstEditRules::searchText_data() {
    // The rows show which characters are handled how. Underscores, hyphens, colons, round and
    // square brackets are dropped, and blanks become "+". Letters, digits, "." and "~" stay. Every
    // other character is written as its UTF-8 bytes in "%" and upper-case hex.
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // "Night: Day (1999)" loses ":", "(" and ")", and its two blanks become "+", giving
    // "Night+Day+1999".
    QTest::newRow("Part's drops") << "Night: Day (1999)" << "Night+Day+1999";
    QTest::newRow("hyphen and brackets") << "Half-Time [uncut]" << "HalfTime+uncut";
    QTest::newRow("ampersand") << "Tom & Jerry" << "Tom+%26+Jerry";
    QTest::newRow("plus") << "C++" << "C%2B%2B";
    QTest::newRow("underscore dropped") << "A_B" << "AB";
    QTest::newRow("question mark and equals") << "Why?=x" << "Why%3F%3Dx";
    QTest::newRow("hash") << "#1" << "%231";
    QTest::newRow("percent") << "100%" << "100%25";
    QTest::newRow("slash") << "AC/DC" << "AC%2FDC";
    QTest::newRow("dot and tilde stay") << "Mr.~X" << "Mr.~X";
    // Each blank becomes its own "+", so two blanks give "++" rather than one.
    QTest::newRow("two blanks") << "A  B" << "A++B";
    QTest::newRow("comma and quote") << "Yes, \"No\"" << "Yes%2C+%22No%22";
    // "é" is the two UTF-8 bytes C3 A9, and the euro sign is three bytes, E2 82 AC.
    QTest::newRow("accent as UTF-8") << QStringLiteral("Am\u00e9lie") << "Am%C3%A9lie";
    QTest::newRow("euro sign") << QStringLiteral("\u20ac") << "%E2%82%AC";
    QTest::newRow("tab and line end") << "a\tb\r\n" << "a%09b%0D%0A";
    QTest::newRow("empty") << "" << "";
    // A title made only of dropped characters gives an empty search text, just like an empty
    // title.
    QTest::newRow("only drops") << "_-:()[]" << "";
}
// clang-format on

void TstEditRules::searchText() {
    QFETCH(QString, title);
    QFETCH(QString, text);
    QCOMPARE(TitleSearch::searchText(title), text);
}

void TstEditRules::searchUrl() {
    // The title's search text goes into a fixed query on TitleSearch::kHost, with three further
    // fixed parameters after it.
    QCOMPARE(TitleSearch::searchUrl(QStringLiteral("Tom & Jerry")),
             QStringLiteral(
                 "http://%1/Tsearch?title=Tom+%26+Jerry&restrict=Movies+and+TV&GO.x=19&GO.y=9")
                 .arg(TitleSearch::kHost));
    // Parsing in StrictMode shows that "&", "=", "#" and "?" in a title are all encoded. The query
    // still has exactly four items and no fragment, and the title decodes back to the original.
    const QUrl url(TitleSearch::searchUrl(QStringLiteral("A&b=c#d?e")), QUrl::StrictMode);
    QVERIFY(url.isValid());
    const QUrlQuery query(url);
    QCOMPARE(query.queryItemValue(QStringLiteral("title"), QUrl::FullyDecoded), u"A&b=c#d?e");
    QCOMPARE(query.queryItems().size(), 4);
    QVERIFY(url.fragment().isNull());
}

// clang-format off
void TstEditRules::recordView_data() {
    // shown lists what the view gives for year, region, rating, comment and genre, in that order.
    // shownFormat is the format it gives.
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("rating");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QStringList>("shown");  // year, region, rating, comment, genre
    QTest::addColumn<int>("shownFormat");
    QTest::newRow("plain") << 1999 << 1 << "R2" << "4.5" << "good" << "Drama" << QStringList{QStringLiteral("1999"), QStringLiteral("R2"), QStringLiteral("4.5"), QStringLiteral("good"), QStringLiteral("Drama")} << 1;
    // In the view, a "-" comment and a "_" genre both show as empty, while "?" and "-" in region
    // and rating stay as they are.
    QTest::newRow("special values") << 1000 << 8 << "?" << "-" << "-" << "_" << QStringList{QStringLiteral("1000"), QStringLiteral("?"), QStringLiteral("-"), QString(), QString()} << 8;
    // A year below 1000 shows as "1000", an empty region as "?" and an empty rating as "-". A "-"
    // genre is kept.
    QTest::newRow("year below 1000") << 950 << 5 << "" << "" << "" << "-" << QStringList{QStringLiteral("1000"), QStringLiteral("?"), QStringLiteral("-"), QString(), QStringLiteral("-")} << 5;
    // A cleared slot, with year and format 0, shows year "1000" and format 3.
    QTest::newRow("cleared slot") << 0 << 0 << "" << "" << "" << "" << QStringList{QStringLiteral("1000"), QStringLiteral("?"), QStringLiteral("-"), QString(), QString()} << 3;
    // With format 9 and rating "4.0", the view shows format 3 and rating "-", but keeps the region
    // "GER".
    QTest::newRow("code 9, rating 4.0") << 2001 << 9 << "GER" << "4.0" << "x" << "War" << QStringList{QStringLiteral("2001"), QStringLiteral("GER"), QStringLiteral("-"), QStringLiteral("x"), QStringLiteral("War")} << 3;
}
// clang-format on

void TstEditRules::recordView() {
    QFETCH(int, year);
    QFETCH(int, format);
    QFETCH(QString, region);
    QFETCH(QString, rating);
    QFETCH(QString, comment);
    QFETCH(QString, genre);
    QFETCH(QStringList, shown);
    QFETCH(int, shownFormat);
    MovieTable t;
    // The braces give the movie's fields in this order: name, year, format, region, rating,
    // comment, genre.
    t.setMovie(4, {QStringLiteral("Name"), static_cast<qint16>(year), static_cast<qint16>(format),
                   region, rating, comment, genre});
    const RecordView v = EditRules::recordView(t, 4);
    QCOMPARE(v.name, u"Name");
    QCOMPARE((QStringList{v.year, v.region, v.rating, v.comment, v.genre}), shown);
    QCOMPARE(int(v.format), shownFormat);
}

// Builds an entry that add and modify accept. It has year text "1000", region "?", rating "-" and
// format 3, with genre and comment left empty.
static MovieEntry entry(const QString& name, const QString& year = QStringLiteral("1000")) {
    MovieEntry e;
    e.name = name;
    e.yearText = year;
    e.region = QStringLiteral("?");
    e.rating = QStringLiteral("-");
    e.format = 3;
    return e;
}

// Fills slots 1 to count directly, since slots count from 1 and slot 0 is left alone. Each gets
// the name "M" plus its number and format 1, so FormatCount[1] equals count. DataChanged is not
// touched.
static void fill(MovieTable& t, int count) {
    for (int i = 1; i <= count; ++i) {
        t.MovieName[i] = QStringLiteral("M%1").arg(i);
        t.MovieFormat[i] = 1;
    }
    t.MovieCount = static_cast<qint16>(count);
    t.FormatCount[1] = static_cast<qint16>(count);
}

// Each refusal leaves the table exactly as it was (checked through slot 1 and the counters).
// clang-format off
void TstEditRules::addRefusesWithoutChange_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("year");
    // A single int column holds both outcomes: an AddResult value, or the thrown error number made
    // negative.
    QTest::addColumn<int>("result");  // AddResult, or -error number
    QTest::newRow("empty name") << 0 << "" << "1999" << int(AddResult::EmptyName);
    // The name is checked before the year, so an empty name with a bad year still reports
    // EmptyName.
    QTest::newRow("empty name, bad year") << 0 << "" << "99999" << int(AddResult::EmptyName);
    QTest::newRow("99999") << 0 << "A" << "99999" << -kErrOverflow;
    QTest::newRow("pasted year") << 0 << "A" << "19x" << -kErrTypeMismatch;
    QTest::newRow("full table") << 10000 << "A" << "1999" << int(AddResult::TableFull);
    // A full table is refused before the year is converted, so "99999" gives TableFull rather than
    // an overflow.
    QTest::newRow("full table checked first") << 10000 << "A" << "99999" << int(AddResult::TableFull);
}
// clang-format on

void TstEditRules::addRefusesWithoutChange() {
    QFETCH(int, count);
    QFETCH(QString, name);
    QFETCH(QString, year);
    QFETCH(int, result);
    MovieTable t;
    // With count 10000 the table is filled to MovieTable::kCapacity.
    fill(t, count);
    int got = 0;
    try {
        got = int(addMovie(t, entry(name, year)));
    } catch (const RuntimeError& e) {
        got = -e.number();
    }
    QCOMPARE(got, result);
    QCOMPARE(int(t.MovieCount), count);
    QCOMPARE(int(t.FormatCount[3]), 0);
    QCOMPARE(int(t.DataChanged), 0);
    // When there is room, slot count + 1 must still be empty. When the table is full, no slot is
    // free, so slot count is checked to still hold its old name.
    if (count < MovieTable::kCapacity) {
        QCOMPARE(t.MovieName[count + 1], QString());
    } else {
        QCOMPARE(t.MovieName[count], QStringLiteral("M%1").arg(count));
    }
}

void TstEditRules::addStoresEntry() {
    MovieTable t;
    fill(t, 2);
    // The name is stored just as given, blanks and commas included. An empty year text is stored
    // as 1000.
    MovieEntry e = entry(QStringLiteral("  , a,b "), QString());
    e.region = QString();
    e.comment = QStringLiteral("x,y");
    e.rating = QStringLiteral("4.5");
    e.format = 8;
    QCOMPARE(addMovie(t, e), AddResult::Added);
    QCOMPARE(int(t.MovieCount), 3);
    QCOMPARE(t.MovieName[3], u"  , a,b ");
    QCOMPARE(int(t.MovieYear[3]), 1000);
    // An empty region is stored empty, not as "?", and an empty genre is stored as "_". The
    // comment keeps its comma.
    QCOMPARE(t.MovieRegion[3], QString());
    QCOMPARE(t.MovieGenre[3], u"_");
    QCOMPARE(t.MovieComment[3], u"x,y");
    QCOMPARE(t.MovieRating[3], u"4.5");
    QCOMPARE(int(t.MovieFormat[3]), 8);
    // Adding counts the new movie under its own format, so FormatCount[8] goes from 0 to 1.
    // DataChanged stays 0.
    QCOMPARE(int(t.FormatCount[8]), 1);
    QCOMPARE(int(t.DataChanged), 0);

    // Year text "0" is stored as 0, unlike empty text, and a genre that is given is kept as it is.
    e.yearText = QStringLiteral("0");
    e.genre = QStringLiteral("Drama");
    QCOMPARE(addMovie(t, e), AddResult::Added);
    QCOMPARE(int(t.MovieYear[4]), 0);
    QCOMPARE(t.MovieGenre[4], u"Drama");
}

void TstEditRules::addUpToCapacity() {
    MovieTable t;
    // 9999 movies leave exactly one slot, so the next add fills slot 10000. The arrays have room
    // for index kCapacity because slots count from 1.
    fill(t, MovieTable::kCapacity - 1);
    QCOMPARE(addMovie(t, entry(QStringLiteral("last"))), AddResult::Added);
    QCOMPARE(int(t.MovieCount), 10000);
    QCOMPARE(t.MovieName[10000], u"last");
    // Once the table is full, the add is refused and neither the count nor slot 10000 changes.
    QCOMPARE(addMovie(t, entry(QStringLiteral("one more"))), AddResult::TableFull);
    QCOMPARE(int(t.MovieCount), 10000);
    QCOMPARE(t.MovieName[10000], u"last");
}

// Modify with the box's text and the slot the dialog loaded: which slot is written, and
// the counters of DVD (1) and VHS (3) after a DVD-to-VHS change.
// clang-format off
void TstEditRules::modifyCounters_data() {
    // written says whether modifyRecord reports Written. dvds and vhss are FormatCount[1] and
    // FormatCount[3] afterwards, starting from three DVDs.
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("written");
    QTest::addColumn<int>("dvds");
    QTest::addColumn<int>("vhss");
    // Writing a VHS over DVD movie 2 moves one count from format 1 to format 3, from 3 and 0 to 2
    // and 1.
    QTest::newRow("movie 2") << "2" << 2 << true << 2 << 1;
    QTest::newRow("007 is movie 3") << "003" << 3 << true << 2 << 1;
    // Slot 0 is written, but the counters stay at 3 and 0. The same holds for "x", whose box
    // number is 0.
    QTest::newRow("slot 0") << "0" << 0 << true << 3 << 0;
    // An empty box, or a number above MovieCount, is refused and nothing is written.
    QTest::newRow("empty box") << "" << 0 << false << 3 << 0;
    QTest::newRow("above the count") << "4" << 4 << false << 3 << 0;
    QTest::newRow("pasted letters") << "x" << 0 << true << 3 << 0;
}
// clang-format on

void TstEditRules::modifyCounters() {
    QFETCH(QString, box);
    QFETCH(int, slot);
    QFETCH(bool, written);
    QFETCH(int, dvds);
    QFETCH(int, vhss);
    MovieTable t;
    fill(t, 3);
    MovieEntry e = entry(QStringLiteral("New, name"), QStringLiteral("05"));
    // The box text and the slot the dialog loaded are passed separately, and the rows pair them as
    // the dialog would.
    const ModifyResult result = modifyRecord(t, box, slot, e);
    QCOMPARE(result == ModifyResult::Written, written);
    QCOMPARE(int(t.FormatCount[1]), dvds);
    QCOMPARE(int(t.FormatCount[3]), vhss);
    // The collection, not the rule, marks a written one unsaved.
    QCOMPARE(int(t.DataChanged), 0);
    const QString before = slot >= 1 && slot <= 3 ? QStringLiteral("M%1").arg(slot) : QString();
    // When writing, each comma in the name becomes "_", unlike add, so "New, name" is stored as
    // "New_ name".
    QCOMPARE(t.MovieName[slot], written ? QStringLiteral("New_ name") : before);
    if (written) {
        // The year text "05" goes through the modify year rule and gives 5. The empty genre is
        // stored as "_", and the entry's format 3 replaces 1.
        QCOMPARE(int(t.MovieYear[slot]), 5);
        QCOMPARE(t.MovieGenre[slot], u"_");
        QCOMPARE(int(t.MovieFormat[slot]), 3);
    }
    // Modifying never changes the movie count, whether or not it writes.
    QCOMPARE(int(t.MovieCount), 3);
}

void TstEditRules::modifyFailureWritesNothing() {
    MovieTable t;
    fill(t, 2);
    // "40000" overflows and "1x" is a type mismatch. Both throw before any field or counter of
    // slot 2 changes, and the table is not marked changed.
    for (const QString& year : {QStringLiteral("40000"), QStringLiteral("1x")}) {
        MovieEntry e = entry(QStringLiteral("Changed"), year);
        e.format = 3;
        QVERIFY_THROWS_EXCEPTION(RuntimeError, modifyRecord(t, QStringLiteral("2"), 2, e));
        QCOMPARE(t.MovieName[2], u"M2");
        QCOMPARE(int(t.MovieFormat[2]), 1);
        QCOMPARE(int(t.FormatCount[1]), 2);
        QCOMPARE(int(t.DataChanged), 0);
    }
}

// Movie 2 is given format 5 and the counters are set to match, two at format 1 and one at format
// 5. This shows that delete lowers the count of the deleted movie's own format.
void TstEditRules::deleteMovesLaterMovies() {
    MovieTable t;
    fill(t, 3);
    t.MovieFormat[2] = 5;
    t.FormatCount[1] = 2;
    t.FormatCount[5] = 1;
    // With three movies, only slots 1 to 3 can be deleted; 0 and 4 are refused.
    QVERIFY(!canDelete(t, 0));
    QVERIFY(!canDelete(t, 4));
    QVERIFY(canDelete(t, 2));
    // Deleting slot 2 moves M3 down into it, drops the count to 2, and takes FormatCount[5] from 1
    // to 0. FormatCount[1] keeps its 2 because M1 and M3 remain.
    deleteMovie(t, 2);
    QCOMPARE(int(t.MovieCount), 2);
    QCOMPARE(t.MovieName[2], u"M3");
    QCOMPARE(int(t.FormatCount[5]), 0);
    QCOMPARE(int(t.FormatCount[1]), 2);
    QCOMPARE(int(t.DataChanged), 0);
    // The slot that fell out of use keeps a copy of the new last movie.
    QCOMPARE(t.MovieName[3], u"M3");
}

void TstEditRules::deleteLastLeavesClearedSlot() {
    MovieTable t;
    fill(t, 3);
    // The last slot is given a year and a rating, so the test can show that delete clears them.
    t.MovieYear[3] = 1999;
    t.MovieRating[3] = QStringLiteral("5");
    // Deleting the last movie moves nothing. It clears its slot to an empty name, format 7, year 0
    // and an empty rating, and FormatCount[1] falls from 3 to 2.
    deleteMovie(t, 3);
    QCOMPARE(int(t.MovieCount), 2);
    QCOMPARE(t.MovieName[2], u"M2");
    QCOMPARE(t.MovieName[3], QString());
    QCOMPARE(int(t.MovieFormat[3]), 7);
    QCOMPARE(int(t.MovieYear[3]), 0);
    QCOMPARE(t.MovieRating[3], QString());
    QCOMPARE(int(t.FormatCount[1]), 2);
}

void TstEditRules::deleteQuestion() {
    // The question puts a carriage return before the title and " ?" after it.
    QCOMPARE(EditRules::deleteQuestion(QStringLiteral("Alien")),
             QStringLiteral("Do you want to delete: \rAlien ?"));
    QCOMPARE(EditRules::kDeleteTitle, u"Confirm delete");
}

// No QApplication is created here, so every rule tested must work without widgets or an event
// loop.
QTEST_APPLESS_MAIN(TstEditRules)
#include "tst_edit_rules.moc"
