/*
 * Checks that every undo step name the program produces is in UndoItems::kStepNames, that the
 * German and Finnish catalogues translate each listed name and the four Undo and Redo item texts,
 * and that with a catalogue installed the Edit items show the translated step while the history
 * keeps the English one. Names are gathered both from constants and by driving the real form,
 * recording each step that Collection::changed reports.
 */
#include "collection/collection.h"
#include "edit_dialogs/frm_add.h"
#include "edit_dialogs/frm_modify.h"
#include "model/collection_commands.h"
#include "model/medium.h"
#include "test_app.h"
#include "widgets/undo_items.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <memory>

// The Edit menu names every step in the user's language: each name a step of the program
// can have is one of UndoItems' list, which the catalogues translate.

namespace {

// Compares by content, since the list holds C strings.
bool listed(const QString& step) {
    return std::any_of(UndoItems::kStepNames.begin(), UndoItems::kStepNames.end(),
                       [&step](const char* name) { return step == QLatin1String(name); });
}

// Loads the compiled catalogue from the resources; a null result means it could not be loaded, and
// the tests fail on that.
std::unique_ptr<QTranslator> catalogue(const QString& language) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/reelkeep_") + language + QStringLiteral(".qm"))) {
        return nullptr;
    }
    return translator;
}

}  // namespace

class TestUndoStepNames : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The names the commands give, taken where the commands take them: the collection's own
    // steps, the edit dialogs', and every sort button's and Remove item's as a click records it.
    void everyStepIsListed() {
        QStringList steps = {Collection::kOpenStep,   Collection::kNewStep,
                             Collection::kImportStep, Collection::kRestoreStep,
                             frmAdd::kAddStep,        frmModify::kModifyStep,
                             frmModify::kDeleteStep};
        // One Remove step name per medium code.
        for (const Medium& medium : kMedia) {
            steps.append(removeStepName(medium.code));
        }
        TestApp app;
        Form1& form = app.form();
        QObject::connect(&form.collection(), &Collection::changed,
                         [&steps](const QString& step) { steps.append(step); });
        // Names recorded after this point come from clicks, which the counts below check.
        const qsizetype before = steps.size();
        const QList<QPushButton*> buttons = form.findChildren<QPushButton*>();
        for (QPushButton* button : buttons) {
            if (button->objectName().startsWith(QLatin1String("cmdSortBy"))) {
                button->click();
            }
        }
        // The cmdSortBy buttons together must record exactly six steps.
        QCOMPARE(steps.size() - before, 6);
        for (QAction* item : form.mnuRemove->actions()) {
            item->trigger();
        }
        // Each Remove item adds one more step, one per medium.
        QCOMPARE(steps.size() - before, 6 + qsizetype(kMedia.size()));
        // New is triggered last; any step it records is checked along with the rest.
        form.mnuNewItem->trigger();
        for (const QString& step : std::as_const(steps)) {
            QVERIFY2(listed(step), qPrintable(step));
        }
    }

    void everyNameIsTranslated_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << QStringLiteral("de");
        QTest::newRow("Finnish") << QStringLiteral("fi");
    }
    void everyNameIsTranslated() {
        QFETCH(QString, language);
        const std::unique_ptr<QTranslator> translator = catalogue(language);
        QVERIFY(translator != nullptr);
        // QTranslator returns an empty string for a missing entry, so an empty result means the
        // name has no translation.
        for (const char* step : UndoItems::kStepNames) {
            QVERIFY2(!translator->translate("UndoStep", step).isEmpty(), step);
        }
        for (const char* item : {"&Undo", "&Redo", "&Undo %1", "&Redo %1"}) {
            QVERIFY2(!translator->translate("UndoItems", item).isEmpty(), item);
        }
    }

    // With a catalogue installed the items name the step in its language; the collection
    // keeps the English name.
    void itemsNameTheStepInTheUsersLanguage() {
        const std::unique_ptr<QTranslator> translator = catalogue(QStringLiteral("de"));
        QVERIFY(translator != nullptr);
        // Installed before the form is built, and removed only after both translated names have
        // been read.
        QVERIFY(QCoreApplication::installTranslator(translator.get()));
        TestApp app;
        Form1& form = app.form();
        form.cmdSortByYear->click();
        form.cmdSortByName->click();
        // Two sorts and one undo leave Sort by Year to undo and Sort by Name to redo.
        form.undoAction->trigger();
        const QString year = translator->translate("UndoStep", "Sort by Year");
        const QString name = translator->translate("UndoStep", "Sort by Name");
        QCoreApplication::removeTranslator(translator.get());
        // The history itself still reports the English name.
        QCOMPARE(form.collection().history().undoName(), QStringLiteral("Sort by Year"));
        QVERIFY2(form.undoAction->text().contains(year), qPrintable(form.undoAction->text()));
        QVERIFY2(form.redoAction->text().contains(name), qPrintable(form.redoAction->text()));
        // The undo item's text is wholly German, with no English Undo left in it.
        QVERIFY(!form.undoAction->text().contains(QLatin1String("Undo")));
    }
};

QTEST_MAIN(TestUndoStepNames)
#include "tst_undo_step_names.moc"
