// Every window, menu and message in German and in Finnish: each text the program shows in
// English must show otherwise in the other language, unless the catalogue says it stays the
// same ("DVD", "OK") or it is the user's own data. Catches a text that is not wrapped for
// translation, one translated before the translator was installed, and a window built from
// the English text of another.
#include "edit_dialogs/pick_lists.h"
#include "every_window.h"
#include "platform/translations.h"
#include "test_app.h"
#include "test_files.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

using Texts = QMap<QString, QString>;  // where it is shown -> the text

const QString kCatalogues = QStringLiteral(REELKEEP_TRANSLATIONS);

// The texts a catalogue keeps as they are in English, without their accelerators.
QSet<QString> keptTexts(const QString& language) {
    QFile file(kCatalogues + QStringLiteral("/reelkeep_") + language + QStringLiteral(".ts"));
    QSet<QString> kept;
    if (!file.open(QIODevice::ReadOnly)) {
        return kept;
    }
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && xml.readElementText() == source) {
            kept.insert(QString(source).remove(QLatin1Char('&')));
        }
    }
    return kept;
}

void add(Texts& texts, const QString& where, const QString& text) {
    if (!text.isEmpty()) {
        texts.insert(where, text);
    }
}

// What a screen reader is told: the name and description of every node under `node`.
void addSpoken(Texts& texts, const QString& where, QAccessibleInterface* node, int depth) {
    if (node == nullptr || depth > 12) {
        return;
    }
    add(texts, where + QStringLiteral(" name"), node->text(QAccessible::Name));
    add(texts, where + QStringLiteral(" description"), node->text(QAccessible::Description));
    const int count = std::min(node->childCount(), 60);
    for (int i = 0; i < count; ++i) {
        addSpoken(texts, where + QStringLiteral("/%1").arg(i), node->child(i), depth + 1);
    }
}

// Every text a window shows or speaks, keyed by where it stands, so that the same window
// in two languages can be compared text by text.
Texts textsOf(const QString& name, QWidget* window) {
    Texts texts;
    add(texts, name + QStringLiteral(" title"), window->windowTitle());
    QList<QObject*> objects = window->findChildren<QObject*>();
    objects.prepend(window);
    int index = 0;
    for (QObject* o : std::as_const(objects)) {
        if (!partOfWindow(o, window)) {
            continue;
        }
        const QString where =
            QStringLiteral("%1 #%2 %3 %4")
                .arg(name)
                .arg(index++)
                .arg(QLatin1String(o->metaObject()->className()), o->objectName());
        if (auto* action = qobject_cast<QAction*>(o)) {
            add(texts, where + QStringLiteral(" text"), action->text());
            add(texts, where + QStringLiteral(" status tip"), action->statusTip());
            continue;
        }
        auto* w = qobject_cast<QWidget*>(o);
        if (w == nullptr) {
            continue;
        }
        add(texts, where + QStringLiteral(" tool tip"), w->toolTip());
        add(texts, where + QStringLiteral(" status tip"), w->statusTip());
        add(texts, where + QStringLiteral(" whats this"), w->whatsThis());
        if (auto* menu = qobject_cast<QMenu*>(w)) {
            add(texts, where + QStringLiteral(" title"), menu->title());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            add(texts, where + QStringLiteral(" text"), button->text());
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            add(texts, where + QStringLiteral(" text"), label->text());
        } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
            add(texts, where + QStringLiteral(" title"), frame->title());
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            add(texts, where + QStringLiteral(" placeholder"), edit->placeholderText());
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i) {
                add(texts, where + QStringLiteral(" item %1").arg(i), combo->itemText(i));
            }
        }
    }
    addSpoken(texts, name, QAccessible::queryAccessibleInterface(window), 0);
    return texts;
}

// Texts that are the same in every language: names, the user's own data in the windows (the
// movies and files the test makes, the regions and genres of the pick lists, which the
// collection file stores), and words without letters.
bool languageFree(const QString& text) {
    static const QRegularExpression letter(QStringLiteral("[A-Za-z]"));
    if (!text.contains(letter)) {
        return true;
    }
    static const QSet<QString> data = [] {
        // The program's name and version, the movie list's column names, the movies, and the
        // letters of the colour's red, green and blue parts in Options, the same in every language
        // here.
        QSet<QString> words{QStringLiteral("Reelkeep"),
                            QStringLiteral(" Reelkeep v1.0"),
                            QStringLiteral("Movie title"),
                            QStringLiteral("Released"),
                            QStringLiteral("Alien"),
                            QStringLiteral("Aliens"),
                            QStringLiteral("R"),
                            QStringLiteral("G"),
                            QStringLiteral("B")};
        for (const QString& word :
             PickLists::addRegions() + PickLists::modifyRegions() + PickLists::genres()) {
            words.insert(word);
        }
        return words;
    }();
    return data.contains(text) || text.contains(QDir::tempPath());
}

void removeTranslators() {
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

// The texts of every window, and the messages of a few everyday mistakes, in the language
// of `locale` (English when it is null).
Texts everything(const QLocale* locale) {
    removeTranslators();
    if (locale != nullptr && installTranslations(*qApp, *locale).isEmpty()) {
        qWarning("no catalogue for %s", qPrintable(locale->name()));
        return {};
    }
    Texts texts;
    {
        TestApp app;
        // The file's own column names are its data: none of them is a word of the program.
        const QMap<QString, QPointer<QWidget>> windows =
            openEveryWindow(app, "Movie title,Released\r\nAliens,1986\r\n");
        for (auto it = windows.cbegin(); it != windows.cend(); ++it) {
            if (it.value().isNull()) {
                continue;
            }
            // Qt's print preview speaks Qt's own texts: only its title is ours.
            if (it.key() == QLatin1String("printPreview")) {
                add(texts, it.key(), it.value()->windowTitle());
                continue;
            }
            texts.insert(textsOf(it.key(), it.value()));
        }
    }
    // One message of each kind: a question, an error from a file, a run-time error.
    const auto lastMessage = [&texts](const QString& what, TestApp& app) {
        if (!app.desktop.messages.isEmpty()) {
            add(texts, QStringLiteral("message: ") + what, app.desktop.messages.last().text);
            add(texts, QStringLiteral("message title: ") + what, app.desktop.messages.last().title);
        }
    };
    {
        TestApp app;
        app.step([&app] { app.addMovie(QStringLiteral("Alien"), 1979); });
        app.desktop.answers.enqueue(Desktop::Answer::No);
        app.form().cmdExitBtn->click();
        lastMessage(QStringLiteral("exit unsaved"), app);
    }
    {
        TestApp app;
        const QString path = app.path(QStringLiteral("not-movies.kvr"));
        writeFile(path, "something else\r\n");
        app.desktop.files.enqueue(path);
        app.form().mnuOpenItem->trigger();
        lastMessage(QStringLiteral("open not a collection"), app);
        app.form().openFromOutside(app.path(QStringLiteral("missing.kvr")));
        lastMessage(QStringLiteral("open a missing file"), app);
    }
    removeTranslators();
    return texts;
}

}  // namespace

class TestTranslations : public QObject {
    Q_OBJECT
    Texts english_;

private Q_SLOTS:
    void initTestCase() {
        const QStringList languages = catalogueLanguages();
        QCOMPARE(QSet<QString>(languages.cbegin(), languages.cend()),
                 (QSet<QString>{QStringLiteral("de"), QStringLiteral("fi")}));
        english_ = everything(nullptr);
        QVERIFY(english_.size() > 100);
        for (const QString& key : {QStringLiteral("message: exit unsaved"),
                                   QStringLiteral("message: open not a collection"),
                                   QStringLiteral("message: open a missing file")}) {
            QVERIFY2(english_.contains(key), qPrintable(key));
        }
    }

    // The same windows in English twice show the same texts: what differs in another
    // language differs because of the language.
    void englishIsStable() { QCOMPARE(everything(nullptr).keys(), english_.keys()); }

    void everyTextIsTranslated_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addRow("German") << QLocale(QLocale::German, QLocale::Germany);
        QTest::addRow("Finnish") << QLocale(QLocale::Finnish, QLocale::Finland);
    }
    void everyTextIsTranslated() {
        QFETCH(QLocale, locale);
        const Texts translated = everything(&locale);
        QVERIFY(!translated.isEmpty());
        QCOMPARE(translated.keys(), english_.keys());
        const QSet<QString> kept = keptTexts(locale.name().left(2));
        QStringList english;
        for (auto it = english_.cbegin(); it != english_.cend(); ++it) {
            const QString& text = it.value();
            if (translated.value(it.key()) == text && !languageFree(text) &&
                !kept.contains(QString(text).remove(QLatin1Char('&')))) {
                english.append(QStringLiteral("%1: \"%2\"").arg(it.key(), text));
            }
        }
        // Each on a line of its own: QtTest cuts a long failure message short.
        for (const QString& line : std::as_const(english)) {
            qWarning("still English: %s", qPrintable(line));
        }
        QVERIFY2(english.isEmpty(),
                 qPrintable(QStringLiteral("%1 texts are still English").arg(english.size())));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
