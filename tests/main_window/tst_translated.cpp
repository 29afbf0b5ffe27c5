// The main window in another language. A translator that says every text in brackets
// ("[Exit]") stands for any language: each text the window and its exchange commands show
// goes through it, while the undo steps keep their English names and the file dialogs their
// patterns. Then the program's own catalogues: in each language every caption of the
// designed layout fits its control.
#include "collection/collection.h"
#include "every_window.h"
#include "exchange_dialogs/import_preview.h"
#include "grid/msflexgrid.h"
#include "model/undo_history.h"
#include "platform/translations.h"
#include "test_app.h"
#include "test_files.h"
#include "widgets/twips.h"
#include "widgets/ui_fonts.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTranslator>
#include <QtTest>

namespace {

class BracketTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* /*context*/, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        return source == nullptr ? QString()
                                 : QLatin1Char('[') + QString::fromUtf8(source) + QLatin1Char(']');
    }
};

// The bracket translator, installed for its lifetime.
class Bracketed {
public:
    Bracketed() { QCoreApplication::installTranslator(&translator_); }
    ~Bracketed() { QCoreApplication::removeTranslator(&translator_); }
    Bracketed(const Bracketed&) = delete;
    Bracketed& operator=(const Bracketed&) = delete;

private:
    BracketTranslator translator_;
};

// The controls of the designed layout, whose sizes are fixed.
QList<QWidget*> designedControls(Form1& form) {
    return {form.mnuAddMovie,    form.cmdModify,     form.cmdExitBtn,      form.cmdSortByFormat,
            form.cmdSortByName,  form.cmdSortByYear, form.cmdSortByRegion, form.cmdSortByRating,
            form.cmdSortByGenre, form.Label1,        form.Label2,          form.Label3,
            form.Label4,         form.Label5,        form.Label6,          form.Label7,
            form.Label8,         form.Label9};
}

// The controls whose caption does not fit: a button's within the room its style gives the
// caption, a label's within the label.
QStringList cutOff(Form1& form) {
    QStringList cut;
    for (QWidget* control : designedControls(form)) {
        int needed = control->sizeHint().width();
        int room = control->width();
        if (const auto* button = qobject_cast<QPushButton*>(control)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            needed = button->fontMetrics().horizontalAdvance(button->text());
            room = button->style()
                       ->subElementRect(QStyle::SE_PushButtonContents, &option, button)
                       .width();
        }
        if (needed > room) {
            cut.append(QStringLiteral("\"%1\" needs %2 pixels of %3")
                           .arg(captionOf(control).value_or(QString()))
                           .arg(needed)
                           .arg(room));
        }
    }
    return cut;
}

}  // namespace

class TstTranslated : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void everyTextIsTranslated() {
        const Bracketed bracketed;
        TestApp app;
        const std::pair<const char*, const char*> texts[] = {
            {"mnuFile", "&File"},
            {"mnuNewItem", "New"},
            {"mnuOpenItem", "Open"},
            {"saveAction", "Save"},
            {"mnuSaveItem", "&Save As..."},
            {"mnuSaveAsHTML", "Save as HTML"},
            {"importMenu", "Import"},
            {"importCsvAction", "CSV..."},
            {"importSheetAction", "Spreadsheet..."},
            {"exportMenu", "Export"},
            {"exportCsvAction", "CSV..."},
            {"exportSheetAction", "Spreadsheet (.xlsx)..."},
            {"exportPdfAction", "PDF..."},
            {"printAction", "Print..."},
            {"mnuExitItem", "Exit"},
            {"editMenu", "&Edit"},
            {"findAction", "&Find"},
            {"mnuOptions", "Options"},
            {"mnuRemove", "Remove"},
            {"mnuRemDVD", "Remove all DVDs"},
            {"mnuRemLD", "Remove all LDs"},
            {"mnuRemVHS", "Remove all VHSs"},
            {"mnuRemVHSC", "Remove all VHSCs"},
            {"mnuRemDIVX", "Remove all DIVXs"},
            {"mnuRemVCD", "Remove all VCDs"},
            {"mnuRemTV", "Remove all TVs"},
            {"mnuRemOTHER", "Remove all OTHERs"},
            {"mnuAboutmenu", "About"},
            {"mnuContributors", "Contributions"},
            {"mnuAbout", "About"},
            {"mnuAddMovie", "Add Movie"},
            {"cmdModify", "Modify Movie"},
            {"cmdExitBtn", "Exit"},
            {"cmdSortByFormat", "SortByFormat"},
            {"cmdSortByName", "SortByName"},
            {"cmdSortByYear", "SortByYear"},
            {"cmdSortByRegion", "SortByRegion"},
            {"cmdSortByRating", "SortByRating"},
            {"cmdSortByGenre", "SortByGenre"},
            {"Label1", "DVDs:"},
            {"Label2", "LDs"},
            {"Label3", "VHSs:"},
            {"Label4", "VHSCs:"},
            {"Label5", "DivXs:"},
            {"Label6", "VCDs:"},
            {"Label7", "Other:"},
            {"Label8", "TVs:"},
            {"Label9", "Total:"},
        };
        for (const auto& [name, source] : texts) {
            const QObject* object = app.form().findChild<QObject*>(QLatin1String(name));
            QVERIFY2(object != nullptr, name);
            QCOMPARE(captionOf(object).value_or(QString()),
                     QStringLiteral("[%1]").arg(QLatin1String(source)));
        }
        QCOMPARE(app.form().MSFlexGrid1->accessibleName(), QStringLiteral("[Movies]"));
        // Every caption still fits: the wider ones take the room they need.
        const QStringList cut = cutOff(app.form());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    // Where the English captions fit the designed scale but a translated one does not, the
    // window takes the larger scale, as for a large font, rather than cut the caption off.
    void tooWideCaptionTakesTheLargerScale() {
        // A font just narrow enough for "SortByFormat" to fit the designed button, the
        // program's own again at the end.
        struct FontBack {
            const QFont font = QApplication::font();
            ~FontBack() { QApplication::setFont(font); }
        } before;
        QFont narrow = before.font;
        QFont ui = before.font;
        ui.setPointSizeF(8);
        for (int spacing = 100; spacing > 20; spacing -= 2) {
            narrow.setLetterSpacing(QFont::PercentageSpacing, spacing);
            ui.setLetterSpacing(QFont::PercentageSpacing, spacing);
            if (Twips::choosePerPixel(buttonCaptionPx(ui, QStringLiteral("SortByFormat"))) ==
                Twips::kDesignedTwipsPerPixel) {
                break;
            }
        }
        QApplication::setFont(narrow);
        {
            TestApp english;
            QCOMPARE(Twips::perPixel(), Twips::kDesignedTwipsPerPixel);
        }
        {
            const Bracketed bracketed;
            TestApp app;
            QVERIFY(Twips::perPixel() < Twips::kDesignedTwipsPerPixel);
            const QStringList cut = cutOff(app.form());
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        }
    }

    // The undo steps are the collection's English names in any language; the Edit menu
    // translates them where it shows them.
    void stepNamesStayEnglish() {
        const Bracketed bracketed;
        TestApp app;
        app.addMovie(QStringLiteral("Brazil"), 1985, 3);
        app.addMovie(QStringLiteral("Alien"), 1979, 1);
        app.list();
        const std::pair<QPushButton*, const char*> sorts[] = {
            {app.form().cmdSortByName, "Sort by Name"},
            {app.form().cmdSortByFormat, "Sort by Format"},
            {app.form().cmdSortByYear, "Sort by Year"},
            {app.form().cmdSortByRegion, "Sort by Region"},
            {app.form().cmdSortByRating, "Sort by Rating"},
            {app.form().cmdSortByGenre, "Sort by Genre"}};
        for (const auto& [button, step] : sorts) {
            button->click();
            QCOMPARE(app.form().collection().history().undoName(), QLatin1String(step));
        }
        app.form().mnuRemVHS->trigger();
        QCOMPARE(app.form().collection().history().undoName(), QStringLiteral("Remove VHSs"));
    }

    // The descriptions of a filter are translated, its patterns never.
    void fileFiltersKeepTheirPatterns() {
        const Bracketed bracketed;
        TestApp app;
        app.desktop.files.enqueue(std::nullopt);
        app.form().findChild<QAction*>(QStringLiteral("importSheetAction"))->trigger();
        QCOMPARE(app.desktop.fileRequests.size(), 1);
        QCOMPARE(app.desktop.fileRequests.first().title, QStringLiteral("[Import Spreadsheet]"));
        QCOMPARE(app.desktop.fileRequests.first().filter,
                 QStringLiteral("[Spreadsheets (*.xlsx;*.ods)]|*.xlsx;*.ods|[CSV Files (*.csv)]|"
                                "*.csv|[All Files (*.*)]|*.*"));
    }

    // The windows of the exchange name the file or collection inside their translated title.
    void exchangeWindowsAreTranslated() {
        const Bracketed bracketed;
        TestApp app;
        const QString path = app.path(QStringLiteral("list.csv"));
        writeFile(path, "Title;Year\r\nAlien;1979\r\n");
        app.desktop.files.enqueue(path);
        app.form().findChild<QAction*>(QStringLiteral("importCsvAction"))->trigger();
        auto* preview = app.form().findChild<ImportPreview*>();
        QVERIFY(preview != nullptr);
        QCOMPARE(preview->windowTitle(), QStringLiteral("[Import CSV - list.csv]"));
        QCOMPARE(preview->importButton->text(), QStringLiteral("[Import]"));
        QCOMPARE(preview->cancelButton->text(), QStringLiteral("[Cancel]"));
        preview->importButton->click();
        QCOMPARE(app.form().collection().movieCount(), 1);

        app.form().findChild<QAction*>(QStringLiteral("printAction"))->trigger();
        auto* print = app.form().findChild<QPrintPreviewDialog*>();
        QVERIFY(print != nullptr);
        QCOMPARE(print->windowTitle(), QStringLiteral("[Print Preview: [Untitled]]"));
        print->close();
        QTRY_VERIFY(app.form().findChild<QPrintPreviewDialog*>() == nullptr);
    }

    void catalogueCaptionsFit_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : catalogueLanguages()) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }

    // In every language of ours the designed window holds its captions whole.
    void catalogueCaptionsFit() {
        QFETCH(QString, language);
        // The program's catalogue and Qt's, taken out again at the end.
        struct Installed {
            ~Installed() {
                for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
                    QCoreApplication::removeTranslator(t);
                    delete t;
                }
            }
        } installed;
        QCOMPARE(installTranslations(*QCoreApplication::instance(), QLocale(language)), language);
        TestApp app;
        const QStringList cut = cutOff(app.form());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TstTranslated)
#include "tst_translated.moc"
