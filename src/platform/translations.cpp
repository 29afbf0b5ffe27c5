#include "platform/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const QString kCatalogueFolder = QStringLiteral(":/i18n");
const QString kCatalogueName = QStringLiteral("reelkeep");

}  // namespace

QStringList catalogueLanguages() {
    QStringList languages;
    const QStringList files =
        QDir(kCatalogueFolder).entryList({kCatalogueName + QStringLiteral("_*.qm")});
    for (const QString& file : files) {
        languages.append(file.mid(kCatalogueName.size() + 1).chopped(3));
    }
    return languages;
}

QString installTranslations(QCoreApplication& app, const QLocale& locale) {
    // English is the language of the code itself: nothing to load, nothing to change.
    auto* own = new QTranslator(&app);
    if (!own->load(locale, kCatalogueName, QStringLiteral("_"), kCatalogueFolder)) {
        delete own;
        return {};
    }
    QCoreApplication::installTranslator(own);
    const QString language = own->language().section(QLatin1Char('_'), 0, 0);
    // Qt's own texts (the buttons of a message box, the file dialog, the print preview) in
    // the same language as ours, never in another one: a French desktop gets English here
    // as it gets English from us.
    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
    return language;
}
