// The texts the logic makes for the windows to show, in each language of the catalogues:
// errors, picture names, chart labels, the recovery messages and the import's notes and
// summary come out as the catalogue translates them. A text made before the translator is
// installed, or looked up in another context than the one it was marked in, stays English
// and fails here. In English every case must give the program's own text, which checks the
// cases themselves.

#include "collection/recovery_keeper.h"
#include "exchange/import_preview_model.h"
#include "exchange/movie_import.h"
#include "model/collection_stats.h"
#include "model/grid_data.h"
#include "model/medium.h"
#include "model/movie_table.h"
#include "model/picture.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <functional>

namespace {

// Regions with a comma on line 2, a stray quote on line 3, and no medium column.
const QByteArray kList =
    "Name,Region\n"
    "Alien,\"R1,R2\"\n"
    "Heat,R\"2\n";

struct Case {
    const char* what;
    std::function<QString()> made;      // as the program makes it
    std::function<QString()> expected;  // the same from the catalogue's translations
};

// Runs the call and returns the description of the RuntimeError it throws, which is the text that
// error shows. A call that throws nothing gives an empty string, which the case then compares
// against its non-empty expected text. Any other exception type is not caught here.
QString description(const std::function<void()>& failing) {
    try {
        failing();
    } catch (const RuntimeError& e) {
        return e.description();
    }
    return QString();
}

}  // namespace

// Each data row runs the same list of cases under one language, so a text missing from one
// catalogue fails only that language's row.
class TstLogicTranslations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void textsComeOutTranslated_data();
    void textsComeOutTranslated();

private:
    // The catalogue's translation of a text; the text itself in English. Records a text the
    // catalogue lacks.
    QString translated(const char* context, const char* source);

    // Null in the English row, where translated() hands back the source text unchanged. It is
    // reset and set again at the start of each row, so no row sees the previous row's translator.
    QTranslator* catalogue_ = nullptr;
    // Holds "context: source" for each lookup the catalogue could not answer. It is cleared at the
    // start of each row and checked once after all cases, so a single failure lists every gap.
    QStringList missing_;
};

// QTranslator::translate returns an empty string when it has no entry. That empty text is returned
// as it is, so the case fails too, and the missing entry is also recorded.
QString TstLogicTranslations::translated(const char* context, const char* source) {
    if (catalogue_ == nullptr) {
        return QString::fromUtf8(source);
    }
    const QString text = catalogue_->translate(context, source);
    if (text.isEmpty()) {
        missing_.append(QLatin1String(context) + QStringLiteral(": ") + QLatin1String(source));
    }
    return text;
}

void TstLogicTranslations::textsComeOutTranslated_data() {
    QTest::addColumn<QString>("language");
    // An empty language means no translator is loaded. The expected texts then equal the sources,
    // which checks that each case quotes the program's own English.
    QTest::newRow("English") << QString();
    QTest::newRow("German") << QStringLiteral("de");
    QTest::newRow("Finnish") << QStringLiteral("fi");
}

void TstLogicTranslations::textsComeOutTranslated() {
    QFETCH(QString, language);
    QTranslator translator;
    missing_.clear();
    catalogue_ = nullptr;
    if (!language.isEmpty()) {
        // QTranslator::load adds the .qm suffix when the name has none, so this loads the compiled
        // catalogue from the resources.
        QVERIFY(translator.load(QStringLiteral(":/i18n/reelkeep_") + language));
        // Installed before any case's text is made, because a text made earlier would stay
        // English.
        QVERIFY(QCoreApplication::installTranslator(&translator));
        catalogue_ = &translator;
    }

    MovieTable table;
    const auto add = [&table](const QString& name, qint16 year, qint16 format,
                              const QString& rating) {
        // MovieCount is raised before the call, so the first movie goes to row 1 and the second to
        // row 2, leaving MovieCount at 2.
        table.setMovie(++table.MovieCount, Movie{name, year, format, QStringLiteral("R2"), rating,
                                                 QStringLiteral("-"), QStringLiteral("_")});
    };
    add(QStringLiteral("Alien"), 1979, kFormatVhsCopy, QStringLiteral("4"));
    add(QStringLiteral("Heat"), 1000, 9, QStringLiteral("-"));
    // Alien's 1979 gives the first decade bar that the expected "%1s" fills with 1970. The cases
    // that read the last media, rating and decade bars take Heat's medium 9, rating "-" and year
    // 1000 as their input.
    const CollectionStats stats = collectionStats(table);

    const MovieTable empty;
    // kList has no medium column, so kFormatVhs is the medium every row gets, and the notes name
    // it as "VHS".
    const ImportPreviewModel preview(MovieImport::readCsv(kList), empty, kFormatVhs);
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("recovery.json"));
    const QDateTime saved = QDateTime::currentDateTime();
    // Uses the same format the recovery question writes the time in, so the expected question can
    // be built from it.
    const QString savedText = saved.toString(QStringLiteral("yyyy-MM-dd hh:mm"));

    const std::vector<Case> cases = {
        {"a run-time error", []() -> QString { return errorDescription(kErrFileNotFound); },
         [&]() -> QString { return translated("RuntimeError", "File not found"); }},
        {"the grid's fixed row",
         []() -> QString { return description([] { GridData().setRows(0); }); },
         [&]() -> QString { return translated("GridData", "Unable to remove fixed rows"); }},
        {"a medium's picture", []() -> QString { return pictureText(Picture::Format4); },
         [&]() -> QString { return translated("Medium", "VHS copy"); }},
        {"a rating's picture", []() -> QString { return pictureText(Picture::Star45); },
         [&]() -> QString { return translated("Picture", "%1 stars").arg(QStringLiteral("4.5")); }},
        {"a medium's bar", [&]() -> QString { return stats.media[kFormatVhsCopy - 1].label; },
         [&]() -> QString { return translated("Medium", "VHS-Copy"); }},
        {"the bar of unknown media", [&]() -> QString { return stats.media.back().label; },
         [&]() -> QString {
             // The constant is looked up by its Latin-1 bytes. This matches only while its text
             // equals the source the catalogue marked in this context.
             return translated("CollectionStats", kUnknownMedium.toLatin1().constData());
         }},
        {"the bar without rating", [&]() -> QString { return stats.ratings.back().label; },
         [&]() -> QString {
             return translated("CollectionStats", kNoRatingBar.toLatin1().constData());
         }},
        {"a decade's bar", [&]() -> QString { return stats.decades.front().label; },
         [&]() -> QString { return translated("CollectionStats", "%1s").arg(1970); }},
        {"the bar without year", [&]() -> QString { return stats.decades.back().label; },
         [&]() -> QString {
             return translated("CollectionStats", kNoYearBar.toLatin1().constData());
         }},
        {"a file set aside",
         []() -> QString {
             // 3 << 20 is 3,145,728 bytes, exactly 3 MiB, which the line shows as "3".
             return setAsideLine(QStringLiteral("Options.INI"), SetAside{3 << 20, QString()});
         },
         [&]() -> QString {
             return translated("TextFile",
                               "%1 was too large to be one (%2 MB) and has been left as it is.")
                 .arg(QStringLiteral("Options.INI"), QStringLiteral("3"));
         }},
        {"a folder in the recovery copy's place",
         [&]() -> QString { return RecoveryKeeper::notAFile(path, notAFileKind(dir.path())); },
         [&]() -> QString {
             // The kind of the path is translated separately in the TextFile context and then
             // placed into the RecoveryKeeper message. Here the kind is "a folder", because the
             // temporary directory's own path is given.
             return translated("RecoveryKeeper",
                               "%1 is %2, not a recovery copy; it has been left as it is.")
                 .arg(path, translated("TextFile", "a folder"));
         }},
        {"the recovery question",
         [&]() -> QString { return RecoveryKeeper::question(QString(), 1, saved); },
         [&]() -> QString {
             // An empty file name is shown as "a new collection", and a count of 1 uses the
             // singular "movie".
             return translated(
                        "RecoveryKeeper",
                        "Reelkeep did not close properly. Restore your unsaved changes to %1 (1 "
                        "movie) from %2?")
                 .arg(translated("RecoveryKeeper", "a new collection"), savedText);
         }},
        {"the import's notes", [&]() -> QString { return preview.notes(); },
         [&]() -> QString {
             const QString changes =
                 translated("ImportPreviewModel", "Changed on the way in:") +
                 QStringLiteral("\n  ") +
                 translated("MovieImport", "commas in regions become '_'") + QStringLiteral(": ") +
                 translated("MovieImport", "line %1").arg(2) + QStringLiteral("\n  ") +
                 translated("MovieImport", "no medium given; the movies get %1")
                     .arg(translated("Medium", "VHS")) +
                 QStringLiteral(": ") +
                 translated("MovieImport", "lines %1").arg(QStringLiteral("2-3"));
             const QString problems =
                 translated("ImportPreviewModel", "Left out:") + QStringLiteral("\n  ") +
                 translated("MovieImport", "%1; the row is read as it stands")
                     .arg(translated("Csv", "a quote stands inside a value that is not quoted")) +
                 QStringLiteral(": ") + translated("MovieImport", "line %1").arg(3);
             // The two sections are joined by one newline, with each entry indented two spaces
             // under its heading.
             return changes + QLatin1Char('\n') + problems;
         }},
        {"the import's summary", [&]() -> QString { return preview.summary(); },
         [&]() -> QString {
             // Both rows are counted, the one with the stray quote included. No row matches a
             // movie in the empty table.
             return translated("ImportPreviewModel", "%1 movies will be added.").arg(2);
         }},
        {"the import's check column",
         [&]() -> QString {
             return preview.headerData(ImportPreviewModel::kAddColumn, Qt::Horizontal).toString();
         },
         [&]() -> QString { return translated("ImportPreviewModel", "Add"); }},
        {"the import's medium column",
         [&]() -> QString {
             // The Field value serves as the column index. Row 0 is Alien, which carries the
             // default medium from the preview's constructor.
             const int column = static_cast<int>(MovieImport::Field::Medium);
             return preview.headerData(column, Qt::Horizontal).toString() + QLatin1Char('|') +
                    preview.data(preview.index(0, column)).toString();
         },
         [&]() -> QString {
             return translated("MovieImport", "Medium") + QLatin1Char('|') +
                    translated("Medium", "VHS");
         }},
        {"a file that is no spreadsheet",
         []() -> QString {
             // The bytes begin like an archive but hold none, so the reader reports a damaged
             // archive inside its not-a-spreadsheet message.
             return MovieImport::readSpreadsheet(QByteArrayView("PK\x03\x04 no archive")).error;
         },
         [&]() -> QString {
             return translated("SheetFile", "the file is not a spreadsheet Reelkeep can read: %1")
                 .arg(translated("SheetFile", "the archive is damaged"));
         }},
    };
    // Both texts are made here, only after the translator is installed, never when the list is
    // built.
    for (const Case& c : cases) {
        const QString made = c.made();
        const QString expected = c.expected();
        QVERIFY2(made == expected,
                 qPrintable(QLatin1String(c.what) + QStringLiteral(": \"") + made +
                            QStringLiteral("\", not \"") + expected + QLatin1Char('"')));
    }
    QVERIFY2(missing_.isEmpty(), qPrintable(QStringLiteral("not in the catalogue: ") +
                                            missing_.join(QStringLiteral("; "))));
    // Taking the translator out lets the next row start with none installed.
    QCoreApplication::removeTranslator(&translator);
}

// No window is shown, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(TstLogicTranslations)
#include "tst_logic_translations.moc"
