#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

// The program speaks the user's language where it has a catalogue for it (German, Finnish),
// and so do Qt's own dialogs then; otherwise it speaks English, its texts exactly as written
// in the code. Returns the language installed ("de", "fi"), empty for English.
QString installTranslations(QCoreApplication& app, const QLocale& locale = QLocale::system());

// The languages with a catalogue of ours, in the resource folder ":/i18n".
QStringList catalogueLanguages();
