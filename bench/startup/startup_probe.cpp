// Starts like the program (or like a minimal window) and prints "painted" once the main
// window has painted, then quits. The program speaks the language of LANG, as it does. Given a
// collection, the program opens it after showing its window, as a file named on its command line is
// opened, and "painted" waits for the first paint after the collection is listed.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTableView>
#include <QTimer>
#include <cstdio>
#include <memory>

#ifdef PROBE_REELKEEP
#include "collection/recovery_keeper.h"
#include "database/recovery_copy.h"
#include "main_window/form1.h"
#include "platform/file_memory.h"
#include "platform/qt_desktop.h"
#include "platform/translations.h"
#include "widgets/copy_channel.h"
#endif

namespace {

class PaintWatch : public QObject {
public:
    bool waiting = false;

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_ && !waiting) {
            done_ = true;
            std::puts("painted");
            std::fflush(stdout);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool done_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    PaintWatch watch;
#ifdef PROBE_REELKEEP
    QApplication::setApplicationName(QStringLiteral("Reelkeep"));
    installTranslations(app);
    QtDesktop desktop;
    Form1 window(desktop);
    desktop.setOwner(&window);
    if (!window.Form_Load()) {
        return 1;
    }
    window.rememberFilesIn(FileMemory::defaultPath());
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (!file.isEmpty()) {
        // The grid's cells paint themselves: every paint of the program counts.
        watch.waiting = true;
        QObject::connect(&window, &Form1::listed, [&watch] { watch.waiting = false; });
        app.installEventFilter(&watch);
    }
    // What the program does once its window is shown, in the same order.
    QTimer::singleShot(0, &window, [&window, &desktop, file] {
        if (!file.isEmpty()) {
            window.openFromOutside(file);
        }
        QTimer::singleShot(0, &window, [&window, &desktop] {
            auto* channel = new CopyChannel(&window);
            QObject::connect(channel, &CopyChannel::received, &window, &Form1::takeFiles);
            channel->listen(QtDesktop::socketPath());
            (new RecoveryKeeper(window.collection(), desktop, recoveryPath()))->start();
        });
    });
#else
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("Open"));
    auto* view = new QTableView(&window);
    window.setCentralWidget(view);
    window.resize(993, 621);
#endif
    window.installEventFilter(&watch);
    window.show();
    return QApplication::exec();
}
