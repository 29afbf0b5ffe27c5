// Not a test: shows both editing dialogs over a started main window and saves pictures of
// them, so a person can look at them. Run it on a real display (or a virtual one with a
// window manager): edit_dialogs_shots <folder>. It writes add.png and modify.png (the
// dialogs alone) and add_screen.png and modify_screen.png (the whole screen, frames and
// captions included).
#include "collection/collection.h"
#include "edit_dialogs/frm_add.h"
#include "edit_dialogs/frm_modify.h"
#include "main_window/form1.h"
#include "model/grid_data.h"
#include "platform/scripted_desktop.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

namespace {

void save(QWidget& dialog, const QDir& folder, const QString& name, int waitMs) {
    QTest::qWait(waitMs);
    dialog.grab().save(folder.filePath(name + QStringLiteral(".png")));
    QGuiApplication::primaryScreen()->grabWindow(0).save(
        folder.filePath(name + QStringLiteral("_screen.png")));
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) {
        qWarning("usage: edit_dialogs_shots <folder>");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());
    QTemporaryDir work;
    QDir::setCurrent(work.path());

    ScriptedDesktop desktop;
    Form1 form(desktop);
    form.Form_Load();
    MovieTable& t = form.collection().table();
    const char* names[] = {"Alien", "Blade Runner, The Final Cut", "Chungking Express"};
    for (int i = 0; i < 3; ++i) {
        const int n = ++t.MovieCount;
        t.MovieName[n] = QString::fromLatin1(names[i]);
        t.MovieYear[n] = static_cast<qint16>(1979 + 3 * i);
        t.MovieFormat[n] = static_cast<qint16>(1 + i);
        t.MovieRegion[n] = QStringLiteral("R2");
        t.MovieRating[n] = QStringLiteral("4.5");
        t.MovieGenre[n] = QStringLiteral("Sci-Fi/Horror");
        t.MovieComment[n] = QStringLiteral("Director's cut, widescreen");
        ++t.FormatCount[static_cast<std::size_t>(1 + i)];
    }
    form.grid().setRows(t.MovieCount + 1);
    form.TulostaLeffat();
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);

    QTest::mouseClick(form.mnuAddMovie, Qt::LeftButton);
    frmAdd& add = form.addForm();
    (void)QTest::qWaitForWindowExposed(&add);
    QTest::keyClicks(add.txtName, QStringLiteral("Heat"));
    add.cmbGenre->setCurrentIndex(add.cmbGenre->findText(QStringLiteral("Action/Comedy")));
    add.txtComment->setText(QStringLiteral("Two discs"));
    save(add, folder, QStringLiteral("add"), 600);
    add.hide();

    form.modifyForm().Text1->setText(QStringLiteral("2"));
    frmModify& modify = form.modifyForm();
    modify.show();
    (void)QTest::qWaitForWindowExposed(&modify);
    QTest::qWait(600);
    // Within the 400 milliseconds of "Modified... OK!".
    QTest::mouseClick(modify.cmdModify, Qt::LeftButton);
    save(modify, folder, QStringLiteral("modify"), 50);
    modify.close();
    return 0;
}
