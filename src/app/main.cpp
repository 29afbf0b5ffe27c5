#include "main_window/form1.h"
#include "platform/qt_desktop.h"

#include <QApplication>
#include <QDir>

namespace {

// Started from the desktop's menu, the program works in a folder of its own under the
// user's configuration folder, so Options.INI does not land in whatever folder the menu
// happened to start it in. From a terminal it keeps the current folder.
void enterConfigFolder() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
        base = QDir::homePath() + QStringLiteral("/.config");
    }
    const QString folder = base + QStringLiteral("/reelkeep");
    if (QDir().mkpath(folder)) {
        QDir::setCurrent(folder);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Reelkeep"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QGuiApplication::setDesktopFileName(QStringLiteral("reelkeep"));
    QApplication::setQuitOnLastWindowClosed(false);
    if (QCoreApplication::arguments().contains(QStringLiteral("--in-config-folder"))) {
        enterConfigFolder();
    }

    QtDesktop desktop;
    Form1 form(desktop);
    desktop.setOwner(&form);
    if (!form.Form_Load()) {
        return 0;
    }
    form.show();
    return QApplication::exec();
}
