// The main window and its dialogs in any theme and to a screen reader: the pictures in the
// palette's text colour, and a name for every control of the accessibility tree.
#include "dark_palette.h"
#include "edit_dialogs/frm_add.h"
#include "edit_dialogs/frm_modify.h"
#include "grid/msflexgrid.h"
#include "model/grid_data.h"
#include "options/frm_options.h"
#include "statistics/frm_statistics.h"
#include "test_app.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

namespace {

// Counts the pixels of `area` in `image` whose lightness lies in [low, high].
int pixelsBetween(const QImage& image, const QRect& area, int low, int high) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const int l = QColor(image.pixel(x, y)).lightness();
            count += l >= low && l <= high ? 1 : 0;
        }
    }
    return count;
}

// Roles a person works with: each one needs a name a screen reader can say.
bool isControl(QAccessible::Role role) {
    switch (role) {
        case QAccessible::PushButton:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::ComboBox:
        case QAccessible::EditableText:
        case QAccessible::ScrollBar:
        case QAccessible::Slider:
        case QAccessible::SpinBox:
        case QAccessible::Table:
        case QAccessible::List:
        case QAccessible::Tree:
        case QAccessible::MenuItem:
        case QAccessible::ButtonMenu:
        case QAccessible::ButtonDropDown:
        case QAccessible::PageTab:
            return true;
        default:
            return false;
    }
}

// A grid's cells say their content, which may be empty; they are not controls of their own.
bool isCellLike(QAccessible::Role role) {
    return role == QAccessible::Cell || role == QAccessible::Row ||
           role == QAccessible::ColumnHeader || role == QAccessible::RowHeader;
}

void collectUnnamed(QAccessibleInterface* node, const QString& path, QStringList& unnamed,
                    int& visited, int depth = 0) {
    if (node == nullptr || depth > 40 || isCellLike(node->role())) {
        return;
    }
    ++visited;
    const QString name = node->text(QAccessible::Name).trimmed();
    const QObject* object = node->object();
    const QString here = path + QLatin1Char('/') +
                         (object != nullptr && !object->objectName().isEmpty()
                              ? object->objectName()
                              : QStringLiteral("role%1").arg(int(node->role()), 0, 16));
    if ((isControl(node->role()) || node->state().focusable) && name.isEmpty()) {
        unnamed.append(here);
    }
    for (int i = 0; i < node->childCount(); ++i) {
        collectUnnamed(node->child(i), here, unnamed, visited, depth + 1);
    }
}

}  // namespace

class TstLook : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void picturesInTheTextColour_data();
    void picturesInTheTextColour();
    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void countersAreLabelledByTheirCaptions();
};

void TstLook::initTestCase() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

// The stars, the word "unrated" and the medium names are written in the palette's text
// colour: light on a dark theme's dark cells, dark on a light theme's.
void TstLook::picturesInTheTextColour_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("rating");
    QTest::addColumn<int>("format");
    QTest::newRow("dark, five stars") << true << 6 << "5" << 1;
    QTest::newRow("dark, one and a half stars") << true << 6 << "1.5" << 1;
    QTest::newRow("dark, unrated") << true << 6 << "-" << 1;
    QTest::newRow("dark, DVD") << true << 1 << "-" << 1;
    QTest::newRow("dark, VHS") << true << 1 << "-" << 3;
    QTest::newRow("dark, TV") << true << 1 << "-" << 8;
    QTest::newRow("light, five stars") << false << 6 << "5" << 1;
    QTest::newRow("light, DVD") << false << 1 << "-" << 1;
}

void TstLook::picturesInTheTextColour() {
    QFETCH(bool, dark);
    QFETCH(int, col);
    QFETCH(QString, rating);
    QFETCH(int, format);
    const QPalette before = QApplication::palette();
    QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
    {
        TestApp app;
        // The listed movie in row 1; row 2 holds the current cell, drawn highlighted.
        app.addMovie(QStringLiteral("First"), 1999, format, QStringLiteral("2"), rating);
        app.addMovie(QStringLiteral("Second"));
        app.list();
        Form1& form = app.form();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        MSFlexGrid& grid = *form.MSFlexGrid1;
        const QImage image = grid.viewport()->grab().toImage();
        const QRect cell = grid.visualRect(grid.model()->index(0, col)).adjusted(1, 1, -1, -1);
        QVERIFY(!cell.isEmpty());
        // The cell's own background is the base colour; the ink stands out against it.
        const int base = grid.palette().color(QPalette::Base).lightness();
        QVERIFY(dark ? base < 80 : base > 200);
        const int ink =
            dark ? pixelsBetween(image, cell, 170, 255) : pixelsBetween(image, cell, 0, 90);
        QVERIFY2(ink >= 12, qPrintable(QString::number(ink)));
        if (col == 6 && dark) {
            // Nothing of a star or a word is drawn in black on the dark cell.
            QCOMPARE(pixelsBetween(image, cell, 0, 20), 0);
        }
    }
    QApplication::setPalette(before);
}

void TstLook::everyControlIsNamed_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("fewest");  // nodes the walk must see, so that it saw the window
    QTest::newRow("main window") << "Form1" << 11;
    QTest::newRow("main window with the find bar") << "find" << 11;
    QTest::newRow("Add Movie") << "frmAdd" << 11;
    QTest::newRow("Modify Record") << "frmModify" << 11;
    QTest::newRow("Options") << "frmOptions" << 11;
    QTest::newRow("Statistics") << "frmStatistics" << 10;
}

void TstLook::everyControlIsNamed() {
    QFETCH(QString, window);
    QFETCH(int, fewest);
    TestApp app;
    app.addMovie(QStringLiteral("Alien"), 1979, 1, QStringLiteral("2"), QStringLiteral("4.5"));
    app.addMovie(QStringLiteral("Brazil"), 1899, 0, QStringLiteral("?"), QStringLiteral("x"));
    app.list();
    Form1& form = app.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QWidget* shown = &form;
    if (window == QLatin1String("find")) {
        form.findAction->trigger();
    } else if (window == QLatin1String("frmAdd")) {
        form.mnuAddMovie->click();
        shown = &form.addForm();
    } else if (window == QLatin1String("frmModify")) {
        form.cmdModify->click();
        shown = &form.modifyForm();
    } else if (window == QLatin1String("frmOptions")) {
        form.mnuOptions->trigger();
        shown = &form.options();
    } else if (window == QLatin1String("frmStatistics")) {
        form.statisticsAction->trigger();
        shown = form.statisticsForm();
    }
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(shown);
    QVERIFY(root);
    QStringList unnamed;
    int visited = 0;
    collectUnnamed(root, QString(), unnamed, visited);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String(", "))));
    QVERIFY(visited >= fewest);
    QVERIFY(!root->text(QAccessible::Name).trimmed().isEmpty());
}

// A counter says its number; the reader finds the caption beside it as its label.
void TstLook::countersAreLabelledByTheirCaptions() {
    TestApp app;
    Form1& form = app.form();
    form.show();
    const std::pair<QLabel*, QLabel*> pairs[] = {
        {form.Label1, form.txtDVDs}, {form.Label8, form.txtTVs}, {form.Label9, form.txtALL}};
    for (const auto& [caption, counter] : pairs) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(counter);
        QVERIFY(node);
        QCOMPARE(node->text(QAccessible::Name), QStringLiteral("0"));
        const auto labels = node->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->object(), caption);
    }
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(form.MSFlexGrid1);
    QCOMPARE(grid->role(), QAccessible::Table);
    QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("Movies"));
}

QTEST_MAIN(TstLook)
#include "tst_look.moc"
