// Starts like the program (or like a minimal window) and prints "painted" once the main
// window has painted, then quits.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTableView>
#include <cstdio>
#include <memory>

#ifdef PROBE_REELKEEP
#include "main_window/form1.h"
#include "platform/file_memory.h"
#include "platform/qt_desktop.h"
#endif

namespace {

class PaintWatch : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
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
    QtDesktop desktop;
    Form1 window(desktop);
    desktop.setOwner(&window);
    if (!window.Form_Load()) {
        return 1;
    }
    window.rememberFilesIn(FileMemory::defaultPath());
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
