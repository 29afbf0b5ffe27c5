#include "main_window/form1.h"
#include "platform/qt_desktop.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Reelkeep"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QApplication::setQuitOnLastWindowClosed(false);

    QtDesktop desktop;
    Form1 form(desktop);
    desktop.setOwner(&form);
    if (!form.Form_Load()) {
        return 0;
    }
    form.show();
    return QApplication::exec();
}
