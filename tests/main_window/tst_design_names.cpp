// docs/design-names.md against the running program: every row names an object of its window,
// of the class and with the caption given, and every named object of those windows has a row.

#include "every_window.h"
#include "test_app.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <memory>
#include <optional>

namespace {

// The docs folder comes from the build's REELKEEP_DOCS string literal, joined to the file name by
// literal concatenation.
const QString kNamesFile = QStringLiteral(REELKEEP_DOCS "/design-names.md");

// One data row of a names table. The line is the page's line number, used in fault messages, in
// the data row names and in duplicate reports.
struct Row {
    int line = 0;
    QString name;
    QString window;
    QString className;
    // Empty when the table gives no caption to compare.
    std::optional<QString> caption;
};

// Strips one pair of surrounding backticks. A cell that is shorter than two characters or not
// wrapped in backticks gives an empty string, which readTables treats as a malformed row. For
// example, "`Form1`" gives "Form1", and "Form1" gives "".
QString withoutBackticks(const QString& cell) {
    if (cell.size() >= 2 && cell.startsWith(QLatin1Char('`')) && cell.endsWith(QLatin1Char('`'))) {
        return cell.mid(1, cell.size() - 2);
    }
    return {};
}

// The rows of every table headed "Design name | Window | ..." or "Object name | Window | ...".
// A malformed row is a fault of the page, reported with its line.
QList<Row> readTables(const QString& path, QStringList& faults) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        faults.append(QStringLiteral("cannot read ") + path);
        return {};
    }
    // Matches a caption written as double quotes inside backticks, such as `"Save"`, and captures
    // the text between the quotes. It is static, so it is built once for all calls.
    static const QRegularExpression quoted(QStringLiteral("^`\"(.*)\"`$"));
    QList<Row> rows;
    bool inTable = false;
    int number = 0;
    while (!file.atEnd()) {
        // Lines are trimmed, so indented tables are still recognised. The counter advances on
        // every line, in a table or not, so fault messages match the page's own line numbers.
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        ++number;
        // Any line not starting with a pipe ends the current table, so later rows belong to no
        // table until a new header appears.
        if (!line.startsWith(QLatin1Char('|'))) {
            inTable = false;
            continue;
        }
        QStringList cells = line.split(QLatin1Char('|'));
        // Splitting on pipes leaves an empty piece before the first pipe and after the last one,
        // and this drops them. For example, "| x | y |" splits into "", " x ", " y ", "" and keeps
        // " x " and " y ".
        cells = cells.mid(1, cells.size() - 2);
        for (QString& cell : cells) {
            cell = cell.trimmed();
        }
        // Only a six-cell header whose first cell is one of the two names and whose second is
        // Window starts a table. Every other table on the page is skipped.
        if (cells.size() == 6 && cells[1] == QLatin1String("Window") &&
            (cells[0] == QLatin1String("Design name") ||
             cells[0] == QLatin1String("Object name"))) {
            inTable = true;
            continue;
        }
        // The separator row of dashes, and rows outside a names table, are skipped without a
        // fault.
        if (!inTable || cells.value(0).startsWith(QLatin1String("---"))) {
            continue;
        }
        // Adds a fault tagged with the current line. Each caller then continues to the next line,
        // so one bad row does not stop the reading and every fault is listed.
        const auto fault = [&](const QString& what) {
            faults.append(QStringLiteral("line %1: %2").arg(number).arg(what));
        };
        if (cells.size() != 6) {
            fault(QStringLiteral("%1 cells, not 6").arg(cells.size()));
            continue;
        }
        Row row;
        row.line = number;
        row.name = withoutBackticks(cells[0]);
        row.window = cells[1];
        row.className = withoutBackticks(cells[2]);
        // The window cell is taken as written, but the name and the class must be in backticks. An
        // empty result means the cell lacked its backticks or was empty.
        if (row.name.isEmpty() || row.window.isEmpty() || row.className.isEmpty()) {
            fault(QStringLiteral("a name, window and class are needed"));
            continue;
        }
        // The fifth cell holds the caption; the fourth cell is not read.
        const QString& caption = cells[4];
        // A quoted caption is kept with each literal backslash-n turned into a newline, so
        // multi-line captions can be compared. For example, `"Save\nAll"` gives Save, a newline,
        // then All. An empty cell or one starting with * leaves the caption unset, so no caption
        // is compared.
        if (const QRegularExpressionMatch m = quoted.match(caption); m.hasMatch()) {
            row.caption = m.captured(1).replace(QLatin1String("\\n"), QLatin1String("\n"));
        } else if (!caption.isEmpty() && !caption.startsWith(QLatin1Char('*'))) {
            fault(QStringLiteral("a caption is quoted in backticks, or in italics when unchecked"));
            continue;
        }
        // A name repeated in the same window is reported against its first line, but the row is
        // still appended.
        for (const Row& earlier : std::as_const(rows)) {
            if (earlier.name == row.name && earlier.window == row.window) {
                fault(QStringLiteral("%1 in %2 is listed on line %3 already")
                          .arg(row.name, row.window)
                          .arg(earlier.line));
            }
        }
        rows.append(row);
    }
    return rows;
}

// Collects the window itself if it has the name, then each descendant of that name that
// partOfWindow accepts for this window. The test expects exactly one.
QList<QObject*> namedIn(QWidget* window, const QString& name) {
    QList<QObject*> found;
    if (window->objectName() == name) {
        found.append(window);
    }
    for (QObject* o : window->findChildren<QObject*>(name)) {
        if (partOfWindow(o, window)) {
            found.append(o);
        }
    }
    return found;
}

// Names that Qt gives its own inner parts ("qt_scrollarea_viewport", "_layout").
bool qtsOwn(const QString& name) {
    return name.startsWith(QLatin1String("qt_")) || name.startsWith(QLatin1Char('_'));
}

}  // namespace

// Registers Row with Qt's meta-type system, so QTest::addColumn<Row> and QFETCH can carry it.
Q_DECLARE_METATYPE(Row)

class TestDesignNames : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApp> app_;
    // Keyed by the names used in the table's Window column. A QPointer becomes null if its window
    // is deleted, so a window that did not stay open is reported.
    QMap<QString, QPointer<QWidget>> windows_;
    QList<Row> rows_;

private Q_SLOTS:
    // The page is read first, so a malformed table fails before any window opens. Then every
    // window is opened once and shared by all the test functions.
    void initTestCase() {
        QStringList faults;
        rows_ = readTables(kNamesFile, faults);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY(!rows_.isEmpty());
        app_ = std::make_unique<TestApp>();
        windows_ = openEveryWindow(*app_);
        for (auto it = windows_.cbegin(); it != windows_.cend(); ++it) {
            QVERIFY2(!it.value().isNull(), qPrintable(it.key() + QStringLiteral(" did not open")));
        }
    }

    void cleanupTestCase() { app_.reset(); }

    // One data row per table row, named by its page line, its name and its window, so a failure
    // points at the line to edit.
    void rowsAreTrueOfTheProgram_data() {
        QTest::addColumn<Row>("row");
        for (const Row& row : rows_) {
            QTest::addRow("line %d: %s in %s", row.line, qPrintable(row.name),
                          qPrintable(row.window))
                << row;
        }
    }

    void rowsAreTrueOfTheProgram() {
        QFETCH(Row, row);
        // value() gives a null pointer for a window name that is not in the map.
        QWidget* window = windows_.value(row.window);
        QVERIFY2(window != nullptr, qPrintable(QStringLiteral("no window ") + row.window));
        const QList<QObject*> found = namedIn(window, row.name);
        // Zero means the name is missing from the window; more than one means the name is
        // ambiguous there.
        QVERIFY2(found.size() == 1,
                 qPrintable(QStringLiteral("%1 objects of that name").arg(found.size())));
        QObject* object = found.first();
        // inherits accepts the listed class or any class derived from it, so a row may name a base
        // class.
        QVERIFY2(
            object->inherits(qPrintable(row.className)),
            qPrintable(QStringLiteral("a %1, not a %2")
                           .arg(QLatin1String(object->metaObject()->className()), row.className)));
        // Only rows with a quoted caption are compared. captionOf gives no value for an object
        // that has no caption.
        if (row.caption) {
            const std::optional<QString> shown = captionOf(object);
            QVERIFY2(shown.has_value(), "the table gives a caption to an object that has none");
            QCOMPARE(*shown, *row.caption);
        }
    }

    // Qt's own print preview is listed for its name alone; its inner parts are Qt's.
    void everyNamedObjectHasARow() {
        // Unlisted names are gathered across all windows, so one failure lists them all.
        QStringList missing;
        for (auto it = windows_.cbegin(); it != windows_.cend(); ++it) {
            if (it.key() == QLatin1String("printPreview")) {
                continue;
            }
            // Names listed for this window only; the same name listed under another window does
            // not count.
            QSet<QString> listed;
            for (const Row& row : rows_) {
                if (row.window == it.key()) {
                    listed.insert(row.name);
                }
            }
            // findChildren returns descendants only, so the window is prepended to check its own
            // name too.
            QList<QObject*> objects = it.value()->findChildren<QObject*>();
            objects.prepend(it.value());
            for (const QObject* o : objects) {
                const QString name = o->objectName();
                // Unnamed objects, Qt's own inner parts and objects that partOfWindow does not
                // place in this window need no row.
                if (!name.isEmpty() && !qtsOwn(name) && partOfWindow(o, it.value()) &&
                    !listed.contains(name)) {
                    missing.append(
                        QStringLiteral("%1 in %2 (a %3)")
                            .arg(name, it.key(), QLatin1String(o->metaObject()->className())));
                }
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in docs/design-names.md: ") +
                                               missing.join(QStringLiteral(", "))));
    }
};

// QTEST_MAIN creates the application object and runs each private slot as a test, with
// initTestCase first and cleanupTestCase last.
QTEST_MAIN(TestDesignNames)
#include "tst_design_names.moc"
