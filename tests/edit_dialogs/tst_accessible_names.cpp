// What a screen reader is told of every window: each control a person works with has a name,
// and that name is its label, never the value it holds.
#include "exchange_dialogs/import_preview.h"
#include "test_app.h"
#include "test_files.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QtTest>
#include <functional>

namespace {

// Qt builds or finds the accessibility interface for the object; the result may be null when no
// interface exists, which is why nameOf checks it.
QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// A missing interface yields a marker text instead of a null dereference, so a QCOMPARE against an
// expected name fails with a readable value.
QString nameOf(QObject* object) {
    QAccessibleInterface* face = accessible(object);
    return face != nullptr ? face->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

// What a control holds: a number, a text, a drop-down box's choice; nothing for the others.
QString valueOf(QAccessibleInterface* face) {
    // The value interface is asked first (spin boxes, sliders), then the text interface (line
    // edits, where the whole text from 0 to characterCount is read); a combo box falls back to its
    // Value text.
    if (QAccessibleValueInterface* value = face->valueInterface()) {
        return value->currentValue().toString();
    }
    if (QAccessibleTextInterface* text = face->textInterface()) {
        return text->text(0, text->characterCount());
    }
    return face->role() == QAccessible::ComboBox ? face->text(QAccessible::Value) : QString();
}

// True as soon as one character is a letter: "Year" passes, while "1979", "1.5" and "" do not.
bool hasLetter(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// Why a control's name does not fit, or nothing when it does: a name is missing, is the
// control's present value, or (but for a button, whose caption may be "1.5") has no word.
QString unfitName(QWidget* control) {
    // The checks run in order, so an empty name is reported as missing even when the value is
    // empty too; for example a line edit named "Alien" that holds "Alien" gives "QLineEdit txtName
    // 'Alien': named by its value".
    QAccessibleInterface* face = accessible(control);
    const QString name = face->text(QAccessible::Name).trimmed();
    const QString value = valueOf(face).trimmed();
    QString fault;
    if (name.isEmpty()) {
        fault = QStringLiteral("no name");
    } else if (name == value) {
        fault = QStringLiteral("named by its value");
    } else if (!hasLetter(name) && qobject_cast<QAbstractButton*>(control) == nullptr) {
        fault = QStringLiteral("a name without a word");
    }
    if (fault.isEmpty()) {
        return {};
    }
    return QLatin1String(control->metaObject()->className()) + QLatin1Char(' ') +
           control->objectName() + QStringLiteral(" '") + name + QStringLiteral("': ") + fault;
}

// A null window passes straight through, so the caller's null check reports the failure; waiting
// for exposure first lets children become visible to the isVisibleTo filter.
QWidget* shown(QWidget* window) {
    if (window != nullptr) {
        (void)QTest::qWaitForWindowExposed(window);
    }
    return window;
}

// The action is looked up by object name among the main form's descendants; a failed QVERIFY2 here
// returns only from this helper, so the caller's later null check is what stops the test.
void trigger(TestApp& app, const char* action) {
    QAction* item = app.form().findChild<QAction*>(QLatin1String(action));
    QVERIFY2(item != nullptr, action);
    item->trigger();
}

// Opens one window of the program over a collection of one movie.
using Opener = std::function<QWidget*(TestApp&)>;

// The window is found by object name under the main form, so the dialog must be parented to it, or
// the result is null.
QWidget* openNamed(TestApp& app, const char* action, const char* window) {
    trigger(app, action);
    return shown(app.form().findChild<QWidget*>(QLatin1String(window)));
}

// The Add dialog is opened through its button rather than an action, then looked up by its object
// name.
QWidget* openAdd(TestApp& app) {
    app.form().mnuAddMovie->click();
    return shown(app.form().findChild<QWidget*>(QStringLiteral("frmAdd")));
}

QWidget* openModify(TestApp& app) {
    app.form().cmdModify->click();
    return shown(app.form().findChild<QWidget*>(QStringLiteral("frmModify")));
}

// The preview dialog is found by type, so the first QPrintPreviewDialog under the main form is
// taken.
QWidget* openPrintPreview(TestApp& app) {
    trigger(app, "printAction");
    return shown(app.form().findChild<QPrintPreviewDialog*>());
}

// A two-line CSV file is written and its path is queued on the scripted desktop, so the file
// prompt raised by the import action answers with it.
QWidget* openImportPreview(TestApp& app) {
    const QString csv = app.path(QStringLiteral("list.csv"));
    writeFile(csv, "Name,Year,Medium,Score\r\nHeat,1995,DVD,4\r\n");
    app.desktop.files.enqueue(csv);
    trigger(app, "importCsvAction");
    return shown(app.form().findChild<ImportPreview*>());
}

}  // namespace

// Registering the std::function type lets QTest store an opener in a data column and fetch it
// again.
Q_DECLARE_METATYPE(Opener)

class TstAccessibleNames : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyControlHasAFittingName_data();
    void everyControlHasAFittingName();
    void groupsAndBoxesNamedByTheirLabels_data();
    void groupsAndBoxesNamedByTheirLabels();
    void printPreviewControlsNamed();
};

// Each row carries a function that opens one window; the lambdas bind the action and window object
// names for openNamed.
void TstAccessibleNames::everyControlHasAFittingName_data() {
    QTest::addColumn<Opener>("open");
    QTest::newRow("Add Movie") << Opener(openAdd);
    QTest::newRow("Modify Record") << Opener(openModify);
    QTest::newRow("Options") << Opener(
        [](TestApp& app) { return openNamed(app, "mnuOptions", "frmOptions"); });
    QTest::newRow("Statistics") << Opener(
        [](TestApp& app) { return openNamed(app, "statisticsAction", "frmStatistics"); });
    QTest::newRow("About") << Opener(
        [](TestApp& app) { return openNamed(app, "mnuAbout", "frmAbout"); });
    QTest::newRow("Contributions") << Opener(
        [](TestApp& app) { return openNamed(app, "mnuContributors", "frmContributors"); });
    QTest::newRow("Print Preview") << Opener(openPrintPreview);
    QTest::newRow("import preview") << Opener(openImportPreview);
}

// Every control that takes the focus, as Tab reaches them.
void TstAccessibleNames::everyControlHasAFittingName() {
    // One listed movie is added first, so windows that show a record or statistics have data to
    // show.
    QFETCH(Opener, open);
    TestApp app;
    app.addMovie(QStringLiteral("Alien"), 1979, 1, QStringLiteral("2"), QStringLiteral("5"));
    app.list();
    app.form().show();
    QWidget* window = open(app);
    QVERIFY(window != nullptr);
    QStringList faults;
    int controls = 0;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // Only controls reachable by Tab and visible within the window are checked; hidden ones
        // and labels are skipped.
        if ((control->focusPolicy() & Qt::TabFocus) == 0 || !control->isVisibleTo(window)) {
            continue;
        }
        ++controls;
        if (const QString fault = unfitName(control); !fault.isEmpty()) {
            faults.append(fault);
        }
    }
    // Without this check, a window with no focusable controls would pass with no faults.
    QVERIFY(controls > 0);
    // All faults are joined into one message, so a single run reports every badly named control.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

// clang-format off
void TstAccessibleNames::groupsAndBoxesNamedByTheirLabels_data() {
    // The add column picks the dialog: true for Add Movie, false for Modify Record, whose object
    // names differ (its year box is Combo2, not Combo1).
    QTest::addColumn<bool>("add");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("Add: name group")      << true << "Frame1" << "Name";
    QTest::newRow("Add: name box")        << true << "txtName" << "Name";
    QTest::newRow("Add: year group")      << true << "Frame4" << "Year";
    QTest::newRow("Add: year box")        << true << "Combo1" << "Year";
    QTest::newRow("Add: region group")    << true << "Frame5" << "Region";
    QTest::newRow("Add: region box")      << true << "Combo2" << "Region";
    QTest::newRow("Add: rating group")    << true << "Frame3" << "Rating";
    QTest::newRow("Add: format group")    << true << "Frame2" << "Format";
    QTest::newRow("Add: genre box")       << true << "cmbGenre" << "Genre";
    QTest::newRow("Modify: number group") << false << "Frame1" << "Movie No.";
    QTest::newRow("Modify: number box")   << false << "Text1" << "Movie No.";
    QTest::newRow("Modify: name group")   << false << "Frame2" << "Name";
    QTest::newRow("Modify: year group")   << false << "Frame5" << "Year";
    QTest::newRow("Modify: year box")     << false << "Combo2" << "Year";
    QTest::newRow("Modify: region group") << false << "Frame6" << "Region";
    QTest::newRow("Modify: region box")   << false << "Combo3" << "Region";
    QTest::newRow("Modify: rating group") << false << "Frame4" << "Rating";
    QTest::newRow("Modify: genre box")    << false << "cmbGenre" << "Genre";
}
// clang-format on

// The year and region frames lie inside the name frame and would take its caption; a box
// would be called by the year or region it holds.
void TstAccessibleNames::groupsAndBoxesNamedByTheirLabels() {
    QFETCH(bool, add);
    QFETCH(QString, control);
    QFETCH(QString, name);
    TestApp app;
    app.addMovie(QStringLiteral("Alien"));
    app.list();
    app.form().show();
    // The same collection of one movie serves both dialogs; Modify opens with an empty number box.
    QWidget* window = add ? openAdd(app) : openModify(app);
    QVERIFY(window != nullptr);
    auto* widget = window->findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    QCOMPARE(nameOf(widget), name);
    // For a group box, the caption shown on screen must also equal the expected name.
    if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        QCOMPARE(group->title(), name);
    }
    // An editable combo box must report two children; the second, its line edit, carries the label
    // as its own name, so a screen reader landing in the edit hears the label and not the year or
    // region typed there.
    if (auto* box = qobject_cast<QComboBox*>(widget)) {
        QAccessibleInterface* face = accessible(box);
        QCOMPARE(face->role(), QAccessible::ComboBox);
        QCOMPARE(face->text(QAccessible::Value), box->currentText());
        QCOMPARE(face->childCount(), 2);
        QCOMPARE(face->child(1)->object(), box->lineEdit());
        QCOMPARE(face->child(1)->text(QAccessible::Name), name);
    }
}

void TstAccessibleNames::printPreviewControlsNamed() {
    TestApp app;
    app.addMovie(QStringLiteral("Alien"));
    app.list();
    app.form().show();
    QWidget* preview = openPrintPreview(app);
    QVERIFY(preview != nullptr);
    // The zoom box is the first QComboBox found under the preview.
    auto* zoom = preview->findChild<QComboBox*>();
    QVERIFY(zoom != nullptr);
    QCOMPARE(nameOf(zoom), QStringLiteral("Zoom"));
    QCOMPARE(nameOf(zoom->lineEdit()), QStringLiteral("Zoom"));
    QStringList edits;
    for (QLineEdit* edit : preview->findChildren<QLineEdit*>()) {
        edits.append(nameOf(edit));
    }
    // Sorting makes the comparison independent of child order, and the exact list also proves
    // there are only these two line edits.
    edits.sort();
    QCOMPARE(edits, (QStringList{QStringLiteral("Page number"), QStringLiteral("Zoom")}));
}

// QTEST_MAIN creates the application object and runs every private slot as a test function.
QTEST_MAIN(TstAccessibleNames)
#include "tst_accessible_names.moc"
