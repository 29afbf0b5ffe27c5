#include "collection/recovery_keeper.h"
#include "database/recovery_copy.h"
#include "main_window/form1.h"
#include "platform/qt_desktop.h"
#include "platform/translations.h"
#include "platform/user_folders.h"
#include "widgets/copy_channel.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>

namespace {

const QString kInConfigFolder = QStringLiteral("in-config-folder");

void nameProgram() {
    QCoreApplication::setApplicationName(QStringLiteral("Reelkeep"));
    QCoreApplication::setApplicationVersion(QStringLiteral(REELKEEP_VERSION));
}

void describeCommandLine(QCommandLineParser& parser) {
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Reelkeep keeps a catalogue of a movie collection."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        kInConfigFolder,
        QCoreApplication::translate(
            "CommandLine",
            "Work in the folder reelkeep of the user's configuration folder, where "
            "Options.INI is kept (the desktop's menu starts the program so).")));
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QCoreApplication::translate(
            "CommandLine",
            "A collection (.kvr) to open after start-up, or a movie list (CSV, "
            "spreadsheet) or another catalogue program's collection (GCstar, Tellico, Ant "
            "Movie Catalog, Data Crow, Griffith, Movie Collector, Delicious Library) to "
            "import. With Reelkeep already running, that copy opens it."),
        QStringLiteral("[file]"));
}

// --help and --version answer as any command-line program does, with no display needed:
// they are handled before the window system is reached.
void answerWithoutDisplay(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "-h" || arg == "--help" || arg == "--help-all" || arg == "-?" || arg == "-v" ||
            arg == "--version") {
            QCoreApplication core(argc, argv);
            nameProgram();
            installTranslations(core);
            QCommandLineParser parser;
            describeCommandLine(parser);
            parser.process(core);
            return;
        }
    }
}

// Started from the desktop's menu, the program works in a folder of its own under the
// user's configuration folder, so Options.INI does not land in whatever folder the menu
// happened to start it in. From a terminal it keeps the current folder.
void enterConfigFolder() {
    const QString folder = userConfigFolder();
    if (QDir().mkpath(folder)) {
        QDir::setCurrent(folder);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    answerWithoutDisplay(argc, argv);
    QApplication app(argc, argv);
    nameProgram();
    installTranslations(app);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.reelkeep.Reelkeep"));
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser parser;
    describeCommandLine(parser);
    parser.process(app);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(QCoreApplication::translate(
                         "CommandLine", "Only one collection can be opened at a time.")));
        return 1;
    }
    // Named from the folder the program was started in, before it may move to another.
    const QString file =
        files.isEmpty() ? QString() : QFileInfo(files.constFirst()).absoluteFilePath();
    if (parser.isSet(kInConfigFolder)) {
        enterConfigFolder();
    }

    QtDesktop desktop;
    const Desktop::CopyCheck copies = desktop.copyCheck();
    if (copies == Desktop::CopyCheck::OtherRunning) {
        // The running copy takes the file and this one ends without a word; with no file it
        // comes to the front, and this one says it runs already. A hand-over that fails
        // (the running copy does not answer) ends in that message too.
        const QStringList handed = file.isEmpty() ? QStringList() : QStringList{file};
        if (CopyChannel::handOver(QtDesktop::socketPath(), handed) && !file.isEmpty()) {
            return 0;
        }
    }
    Form1 form(desktop);
    desktop.setOwner(&form);
    if (!form.Form_Load()) {
        return 0;
    }
    form.rememberFilesIn(FileMemory::defaultPath());
    form.show();
    // A file named on the command line opens before the window's first paint, so that paint
    // already shows it; the socket and the recovery copy wait until after it.
    RecoveryKeeper* keeper = nullptr;
    QTimer::singleShot(0, &form, [&form, &desktop, &keeper, file, copies] {
        if (!file.isEmpty()) {
            form.openFromOutside(file);
        }
        QTimer::singleShot(0, &form, [&form, &desktop, &keeper, copies] {
            // Only the holder of the lock listens: the socket is its, as the lock is.
            if (copies == Desktop::CopyCheck::Alone) {
                auto* channel = new CopyChannel(&form);
                QObject::connect(channel, &CopyChannel::received, &form, &Form1::takeFiles);
                channel->listen(QtDesktop::socketPath());
            }
            keeper = new RecoveryKeeper(form.collection(), desktop, recoveryPath());
            keeper->start();
        });
    });
    const int code = QApplication::exec();
    if (keeper != nullptr) {
        keeper->finish();
    }
    return code;
}
