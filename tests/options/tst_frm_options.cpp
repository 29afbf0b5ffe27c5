/*
 * Drives the options dialog frmOptions inside a TestApp and checks its window and captions, tab
 * order, how it loads Options.INI (including malformed and missing files), the colour preview,
 * Cancel and the close box, Save writing the file line and the grid widths, and a save that cannot
 * write. Options.INI holds 14 values: eleven flags in the order of boxes(), then the R, G and B
 * bar values. shown and set read and write the controls in that same order. Buttons leave the
 * dialog's destruction to the event loop, so each test calls settle before it checks the QPointer
 * or optionsCreated. The next call to options() creates the dialog again from the file.
 */
#include "model/grid_data.h"
#include "options/frm_options.h"
#include "platform/desktop.h"
#include "platform/runtime_error.h"
#include "test_app.h"
#include "test_files.h"
#include "widgets/twips.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

namespace {

using Values = QList<int>;

// Six grid flags, five HTML flags, then R 10, G 20 and B 30; several tests expect these exact
// values back after a cancel or a fresh load.
const char kStartFile[] = "1,1,1,1,1,1,0,1,0,1,0,10,20,30\r\n";
// The padded layout Save writes, with spaces around each colour value; loadSteps shows that
// reading it back gives 255, 128 and 0.
const QByteArray kFullLine =
    "1,1,1,1,1,1,1,1,1,1,1, 255  ,              128          ,              0 \r\n";

// The order here is the order of the file's first eleven fields, and both shown and set index by
// it.
QList<QCheckBox*> boxes(frmOptions& o) {
    return {o.chkFormat,  o.chkYear,  o.chkRegion,  o.chkGenre,   o.chkRating,  o.chkComment,
            o.htmlFormat, o.htmlYear, o.htmlRegion, o.htmlRating, o.htmlComment};
}

// What the controls hold, in the file's order.
Values shown(frmOptions& o) {
    // Eleven 0/1 values from the boxes, then the three bar values at indexes 11 to 13.
    Values v;
    for (QCheckBox* b : boxes(o)) {
        v.append(b->isChecked() ? 1 : 0);
    }
    return v << o.scrR->value() << o.scrG->value() << o.scrB->value();
}

// Needs at least 14 values: any nonzero flag ticks its box, and the bars clamp a colour outside 0
// to 255.
void set(frmOptions& o, const Values& v) {
    const QList<QCheckBox*> all = boxes(o);
    for (int i = 0; i < all.size(); ++i) {
        all[i]->setChecked(v[i] != 0);
    }
    o.scrR->setValue(v[11]);
    o.scrG->setValue(v[12]);
    o.scrB->setValue(v[13]);
}

// The tests compare this list with eight widths, one for each of columns 0 to 7.
Values widths(GridData& g) {
    Values w;
    for (int col = 0; col < GridData::kCols; ++col) {
        w.append(g.ColWidth(col));
    }
    return w;
}

// Shows the dialog the way the Options menu does: modeless, in front.
frmOptions& showOptions(TestApp& app) {
    // The first call to options() creates the dialog if needed, so this also works after Cancel or
    // Save destroyed it.
    frmOptions& o = app.form().options();
    o.show();
    o.raise();
    o.activateWindow();
    return o;
}

// Lets the event loop run what the buttons left for it: the dialog's destruction and the
// listing after it.
void settle() {
    // Tests call this after every button click or close, before they check the QPointer for
    // deletion or look at the grid.
    QCoreApplication::processEvents();
}

// The twips are converted by magnitude and the sign is put back, so -4000 and 4000 give pixel
// changes of equal size; QTRY_COMPARE waits until the window manager has applied the resize.
void resizeClientBy(Form1& form, int twips) {
    const int pixels = twips < 0 ? -Twips::px(-twips) : Twips::px(twips);
    const QSize target(form.width() + pixels, form.height());
    form.resize(target);
    QTRY_COMPARE(form.size(), target);
}

}  // namespace

class TstFrmOptions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void windowAndControls();
    void keyboardOrder();
    void loadSteps_data();
    void loadSteps();
    void previewFollowsTheBars();
    void cancelPutsBackAndDestroys();
    void saveWritesTheFileAndTheWidths_data();
    void saveWritesTheFileAndTheWidths();
    void saveWithNoMovieLeavesItUncreated();
    void saveWritesInTheCurrentFolder();
    void saveThatCannotWrite_data();
    void saveThatCannotWrite();
    void closeBoxThrowsAwayAndNothingElse();
    void enterAndEscapeCloseNothing();
    void centredOnItsOwner();
};

// The title starts with a space. The size is fixed at 3600 by 2535 twips because minimum equals
// maximum, the only title button is the close box, and the dialog is modeless.
void TstFrmOptions::windowAndControls() {
    TestApp app;
    frmOptions& o = showOptions(app);
    QVERIFY(QTest::qWaitForWindowExposed(&o));
    QCOMPARE(o.windowTitle(), QStringLiteral(" Options"));
    QCOMPARE(o.size(), QSize(Twips::px(3600), Twips::px(2535)));
    QCOMPARE(o.minimumSize(), o.maximumSize());
    const Qt::WindowFlags flags = o.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!o.isModal());

    const QStringList captions = {
        o.Frame1->title(),     o.chkFormat->text(), o.chkYear->text(),    o.chkRegion->text(),
        o.chkGenre->text(),    o.chkRating->text(), o.chkComment->text(), o.Frame2->title(),
        o.htmlFormat->text(),  o.htmlYear->text(),  o.htmlRegion->text(), o.htmlRating->text(),
        o.htmlComment->text(), o.Label1->text(),    o.Label2->text(),     o.Label3->text(),
        o.Label4->text(),      o.Command1->text(),  o.cmdCancel->text()};
    QCOMPARE(
        captions,
        (QStringList{QStringLiteral("Rows :"), QStringLiteral("Format"), QStringLiteral("Year"),
                     QStringLiteral("Region"), QStringLiteral("Genre"), QStringLiteral("Rating"),
                     QStringLiteral("Comment"), QStringLiteral("HTML :"), QStringLiteral("Format"),
                     QStringLiteral("Year"), QStringLiteral("Region"), QStringLiteral("Rating"),
                     QStringLiteral("Comment"), QStringLiteral("Background color :"),
                     QStringLiteral("R"), QStringLiteral("G"), QStringLiteral("B"),
                     QStringLiteral("Save Options"), QStringLiteral("Cancel")}));
    for (QCheckBox* b :
         {o.chkFormat, o.chkYear, o.chkRegion, o.chkGenre, o.chkRating, o.chkComment}) {
        QCOMPARE(b->parentWidget(), o.Frame1);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{o.htmlFormat, o.htmlYear, o.htmlRegion,
                                                      o.htmlRating, o.htmlComment, o.Label1,
                                                      o.Picture1, o.scrR, o.scrG, o.scrB}) {
        QCOMPARE(w->parentWidget(), o.Frame2);
    }
    for (QScrollBar* bar : {o.scrR, o.scrG, o.scrB}) {
        QCOMPARE(bar->orientation(), Qt::Horizontal);
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 255);
        QCOMPARE(bar->singleStep(), 1);
    }
    for (QLabel* l : {o.Label2, o.Label3, o.Label4}) {
        // The small R, G and B labels use Small Fonts when that family is installed and DejaVu
        // Sans otherwise, at 6 points scaled by Twips::scale().
        const bool haveSmallFonts = QFontInfo(QFont(QStringLiteral("Small Fonts"))).exactMatch();
        QCOMPARE(l->font().family(),
                 haveSmallFonts ? QStringLiteral("Small Fonts") : QStringLiteral("DejaVu Sans"));
        QCOMPARE(l->font().pointSizeF(), 6.0 * Twips::scale());
    }
    // Neither button is the window's default.
    for (QPushButton* b : {o.Command1, o.cmdCancel}) {
        QVERIFY(!b->isDefault());
        QVERIFY(!b->autoDefault());
    }
}

// Seventeen Tab presses visit all sixteen controls and wrap back to chkFormat. The order is not
// the on-screen order: Command1 follows chkRating, and chkComment follows htmlFormat.
void TstFrmOptions::keyboardOrder() {
    TestApp app(kStartFile);
    frmOptions& o = showOptions(app);
    QVERIFY(QTest::qWaitForWindowActive(&o));
    QCOMPARE(QApplication::focusWidget(), o.chkFormat);
    QStringList order;
    for (int i = 0; i < 17; ++i) {
        order.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(
        order,
        (QStringList{
            QStringLiteral("chkFormat"), QStringLiteral("chkYear"), QStringLiteral("chkRegion"),
            QStringLiteral("chkGenre"), QStringLiteral("chkRating"), QStringLiteral("Command1"),
            QStringLiteral("htmlYear"), QStringLiteral("htmlRegion"), QStringLiteral("htmlRating"),
            QStringLiteral("htmlComment"), QStringLiteral("htmlFormat"),
            QStringLiteral("chkComment"), QStringLiteral("cmdCancel"), QStringLiteral("scrR"),
            QStringLiteral("scrG"), QStringLiteral("scrB"), QStringLiteral("chkFormat")}));
    // A bar with the focus moves with the arrow keys, and the preview follows.
    o.scrG->setFocus();
    // The start file gives G 20, and one Right step gives 21, so the preview is 10 + 256·21 +
    // 65536·30 = 1971466.
    QTest::keyClick(o.scrG, Qt::Key_Right);
    QCOMPARE(o.scrG->value(), 21);
    QCOMPARE(o.previewColour(), 10 + 256 * 21 + 65536 * 30);
}

// Where "loaded" is empty, LoadedOptions must equal the controls. In every malformed row (13
// values, a colour of 256, -1 or 32768) the controls stay all zero.
void TstFrmOptions::loadSteps_data() {
    QTest::addColumn<QByteArray>("content");  // "<none>": no file, "<folder>": a folder
    QTest::addColumn<Values>("expected");     // the controls; LoadedOptions too unless below
    QTest::addColumn<Values>("loaded");       // LoadedOptions where they differ from the controls

    const Values zeros(14, 0);
    QTest::newRow("the full-write line")
        << kFullLine << Values{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 255, 128, 0} << Values{};
    // Any nonzero flag ticks its box, but LoadedOptions keep the raw 2, -1 and 7.
    QTest::newRow("flags 2 and -1 tick their boxes")
        << QByteArray("2,0,-1,0,0,0,0,0,0,0,7,0,0,255")
        << Values{1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 255}
        << Values{2, 0, -1, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 255};
    // With two lines in the file, the values of the second line are the ones shown.
    QTest::newRow("two sets: the second")
        << QByteArray("1,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n0,1,0,0,0,0,0,0,0,0,0,9,8,7\r\n")
        << Values{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 8, 7} << Values{};
    QTest::newRow("no file") << QByteArray("<none>") << zeros << Values{};
    QTest::newRow("a folder named Options.INI") << QByteArray("<folder>") << zeros << Values{};
    QTest::newRow("empty") << QByteArray() << zeros << Values{};
    QTest::newRow("13 values") << QByteArray("1,1,1,1,1,1,1,1,1,1,1,1,1\r\n") << zeros << Values{};
    QTest::newRow("a colour of 256")
        << QByteArray("1,1,1,1,1,1,1,1,1,1,1,1,256,1\r\n") << zeros << Values{};
    QTest::newRow("a colour of -1")
        << QByteArray("1,1,1,1,1,1,1,1,1,1,1,1,1,-1\r\n") << zeros << Values{};
    QTest::newRow("32768") << QByteArray("1,1,1,1,1,1,1,1,1,1,1,1,1,32768\r\n") << zeros
                           << Values{};
}

void TstFrmOptions::loadSteps() {
    QFETCH(QByteArray, content);
    QFETCH(Values, expected);
    QFETCH(Values, loaded);
    // The marker rows create no file; the folder row then makes a directory named Options.INI in
    // its place.
    const bool special = content.startsWith('<');
    TestApp app(special ? nullptr : content.constData(), false);
    if (content == "<folder>") {
        QVERIFY(QDir(app.dir()).mkdir(QStringLiteral("Options.INI")));
    }
    // The dialog does not exist until options() is called; the call below creates it hidden,
    // loaded from the file.
    QVERIFY(!app.form().optionsCreated());
    frmOptions& o = app.form().options();
    QVERIFY(o.isHidden());
    QCOMPARE(shown(o), expected);
    QCOMPARE(Values(o.LoadedOptions.begin(), o.LoadedOptions.end()),
             loaded.isEmpty() ? expected : loaded);
    // The preview packs the colour as R + 256·G + 65536·B, taken from what the bars show.
    QCOMPARE(o.previewColour(), expected[11] + 256 * expected[12] + 65536 * expected[13]);
    // No message, and the file is left as it was.
    QCOMPARE(app.desktop.messages.size(), 0);
    // Loading must leave the file byte for byte as it was, the malformed ones included.
    if (!special) {
        QCOMPARE(readFile(app.path(QStringLiteral("Options.INI"))), content);
    }
}

// With no file the colour starts at 0. Red 255 gives 255, one G step gives 255 + 256 = 511, and B
// at its maximum adds 65536·255 for 16711935.
void TstFrmOptions::previewFollowsTheBars() {
    TestApp app;
    frmOptions& o = showOptions(app);
    QCOMPARE(o.previewColour(), 0);
    o.scrR->setValue(255);
    QCOMPARE(o.previewColour(), 255);  // pure red
    QCOMPARE(o.Picture1->palette().color(QPalette::Window), QColor(255, 0, 0));
    o.scrG->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // the user's arrow click
    QCOMPARE(o.previewColour(), 255 + 256);
    o.scrB->triggerAction(QAbstractSlider::SliderToMaximum);
    QCOMPARE(o.previewColour(), 255 + 256 + 65536 * 255);
    o.scrR->setValue(300);  // a bar clamps silently
    QCOMPARE(o.scrR->value(), 255);
}

void TstFrmOptions::cancelPutsBackAndDestroys() {
    TestApp app(kStartFile);
    app.addMovie(QStringLiteral("Alien"), 1979, 1, QStringLiteral("R2"));
    app.list();
    const Values widthsBefore = widths(app.form().grid());
    QPointer<frmOptions> o = &showOptions(app);
    o->chkYear->setChecked(false);
    o->htmlFormat->setChecked(true);
    o->scrR->setValue(200);
    // A listing while the dialog is open uses its unsaved values: Year is unticked, so column 3 of
    // row 1 stays empty.
    app.list();  // while the dialog is open, the listing reads its unsaved values
    QCOMPARE(app.form().grid().TextMatrix(1, 3), QString());

    // Cancel hides the dialog and puts LoadedOptions back into the controls before the dialog is
    // destroyed, so the check can still read them.
    QTest::mouseClick(o->cmdCancel, Qt::LeftButton);
    QVERIFY(o->isHidden());
    // LoadedOptions are back in the controls.
    QCOMPARE(shown(*o), (Values{1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 0, 10, 20, 30}));
    QCOMPARE(o->previewColour(), 10 + 256 * 20 + 65536 * 30);
    settle();
    QVERIFY(o.isNull());
    QVERIFY(!app.form().optionsCreated());
    // Cancel writes nothing and leaves the grid widths as they were before the dialog opened.
    QCOMPARE(readFile(app.path(QStringLiteral("Options.INI"))), QByteArray(kStartFile));
    QCOMPARE(widths(app.form().grid()), widthsBefore);
    QCOMPARE(app.desktop.messages.size(), 0);

    // The next touch creates it again from the file: the listing shows the year again.
    app.list();
    QVERIFY(app.form().optionsCreated());
    QCOMPARE(app.form().grid().TextMatrix(1, 3), QStringLiteral("1979"));
    QCOMPARE(shown(app.form().options()), (Values{1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 0, 10, 20, 30}));
}

// widths[2] holds the name column's base; the test adds the window's extra client width to it.
// Columns 1, 3, 4, 5, 6 and 7 belong to format, year, region, genre, rating and comment, and each
// unticked one gives its width to column 2.
void TstFrmOptions::saveWritesTheFileAndTheWidths_data() {
    QTest::addColumn<Values>("values");
    QTest::addColumn<int>("widerBy");  // twips added to the window's client width
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<Values>("widths");  // columns 0 to 7, column 2 before WidthExtra
    QTest::addColumn<int>("nameColBase");

    QTest::newRow("everything ticked, 255, 128, 0")
        << Values{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 255, 128, 0} << 0 << kFullLine
        << Values{400, 640, 3330, 400, 520, 900, 700, 1440} << 3330;
    // Year unticked: column 3 drops to 0 and its 400 goes to the name column, 3330 + 400 = 3730.
    QTest::newRow("Year unticked")
        << Values{1, 0, 1, 1, 1, 1, 0, 0, 1, 0, 0, 1, 2, 3} << 0
        << QByteArray(
               "1,0,1,1,1,1,0,0,1,0,0, 1    ,              2            ,              3 \r\n")
        << Values{400, 640, 3730, 0, 520, 900, 700, 1440} << 3730;
    // All six unticked: the name column takes every width, 3330 + 640 + 400 + 520 + 900 + 700 +
    // 1440 = 7930, and only column 0 keeps its 400.
    QTest::newRow("all six grid boxes unticked")
        << Values{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0} << 0
        << QByteArray(
               "0,0,0,0,0,0,0,0,0,0,0, 0    ,              0            ,              0 \r\n")
        << Values{400, 0, 3330 + 640 + 400 + 520 + 900 + 700 + 1440, 0, 0, 0, 0, 0} << 7930;
    QTest::newRow("all six unticked, window 1000 twips wider")
        << Values{0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 99, 0} << 1000
        << QByteArray(
               "0,0,0,0,0,0,1,0,0,0,1, 0    ,              99           ,              0 \r\n")
        << Values{400, 0, 7930, 0, 0, 0, 0, 0} << 7930;
    // Below 6000 twips of grid the window's resize leaves WidthExtra alone; Save Options
    // takes it from the client width all the same.
    QTest::newRow("all six unticked, window 4000 twips narrower")
        << Values{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0} << -4000
        << QByteArray(
               "0,0,0,0,0,0,0,0,0,0,0, 0    ,              0            ,              0 \r\n")
        << Values{400, 0, 7930, 0, 0, 0, 0, 0} << 7930;
    // The base is 3330, and 3330 − 4000 would be negative, so the test expects column 2 to be
    // max(0, …) = 0 while NameColBase stays 3330.
    QTest::newRow("every column shown, window 4000 twips narrower: no negative width")
        << Values{1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0} << -4000
        << QByteArray(
               "1,1,1,1,1,1,0,0,0,0,0, 0    ,              0            ,              0 \r\n")
        << Values{400, 640, 3330, 400, 520, 900, 700, 1440} << 3330;
}

void TstFrmOptions::saveWritesTheFileAndTheWidths() {
    QFETCH(Values, values);
    QFETCH(int, widerBy);
    QFETCH(QByteArray, line);
    QFETCH(Values, widths);
    QFETCH(int, nameColBase);

    TestApp app;
    Form1& form = app.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    resizeClientBy(form, widerBy);
    app.addMovie(QStringLiteral("Alien"), 1979, 1, QStringLiteral("R2"), QStringLiteral("4"),
                 QStringLiteral("director's cut"));
    app.list();
    QPointer<frmOptions> o = &showOptions(app);
    set(*o, values);

    // The client width in whole pixels may differ from the asked one by a few twips.
    const int extra = form.ScaleWidth() - 9930;
    QVERIFY(qAbs(extra - widerBy) < Twips::perPixel());
    // For example, 7930 − 4000 gives a name column of 3930.
    widths[2] = std::max(0, widths[2] + extra);  // a narrow window never gives a negative width

    QTest::mouseClick(o->Command1, Qt::LeftButton);
    QVERIFY(o->isHidden());
    QCOMPARE(readFile(app.path(QStringLiteral("Options.INI"))), line);
    QCOMPARE(::widths(form.grid()), widths);
    // NameColBase keeps the width before the extra, and WidthExtra keeps the extra on its own.
    QCOMPARE(app.table().NameColBase, nameColBase);
    QCOMPARE(app.table().WidthExtra, extra);
    QCOMPARE(app.desktop.messages.size(), 0);

    // Destroyed; the listing's touch creates it again, hidden, from the file just written.
    settle();
    QVERIFY(o.isNull());
    QVERIFY(form.optionsCreated());
    QVERIFY(form.options().isHidden());
    QCOMPARE(shown(form.options()), values);
    // The year and comment cells are filled only when their boxes were saved ticked.
    QCOMPARE(form.grid().TextMatrix(1, 3), values[1] ? QStringLiteral("1979") : QString());
    QCOMPARE(form.grid().TextMatrix(1, 7),
             values[5] ? QStringLiteral("director's cut") : QString());
}

// With no movie, nothing creates the dialog again after Save. The Rating column's width is already
// 0, and the fifth field of the file is 0.
void TstFrmOptions::saveWithNoMovieLeavesItUncreated() {
    TestApp app;
    QPointer<frmOptions> o = &showOptions(app);
    o->chkRating->setChecked(false);
    QTest::mouseClick(o->Command1, Qt::LeftButton);
    settle();
    QVERIFY(o.isNull());
    QVERIFY(!app.form().optionsCreated());
    QCOMPARE(app.form().grid().ColWidth(6), 0);
    QCOMPARE(readFile(app.path(QStringLiteral("Options.INI"))),
             QByteArray(
                 "1,1,1,1,0,1,0,0,0,0,0, 0    ,              0            ,              0 \r\n"));
    // The next touch reads it from the file.
    QVERIFY(!app.form().options().chkRating->isChecked());
}

// The dialog first reads the start-up folder. Once it is destroyed and created again, it reads and
// writes Options.INI in whatever folder is current.
void TstFrmOptions::saveWritesInTheCurrentFolder() {
    TestApp app(kStartFile);
    // A file dialog may have moved the current folder since start-up.
    QVERIFY(QDir(app.dir()).mkdir(QStringLiteral("elsewhere")));
    // The current folder now holds a different Options.INI (R 255), while the start-up folder
    // still holds kStartFile (R 10).
    QVERIFY(QDir::setCurrent(app.path(QStringLiteral("elsewhere"))));
    QFile there(QStringLiteral("Options.INI"));
    QVERIFY(there.open(QIODevice::WriteOnly));
    there.write(kFullLine);
    there.close();
    QPointer<frmOptions> o = &showOptions(app);  // created at start-up from the first folder
    QCOMPARE(o->scrR->value(), 10);
    QTest::mouseClick(o->cmdCancel, Qt::LeftButton);
    settle();
    frmOptions& again = showOptions(app);  // created anew, from the current folder
    QCOMPARE(again.scrR->value(), 255);
    again.htmlYear->setChecked(false);
    QTest::mouseClick(again.Command1, Qt::LeftButton);
    settle();
    // Only htmlYear, the eighth field, changed to 0; the file in the start-up folder is checked
    // next to be unchanged.
    QCOMPARE(readFile(QStringLiteral("Options.INI")),
             QByteArray(
                 "1,1,1,1,1,1,1,0,1,1,1, 255  ,              128          ,              0 \r\n"));
    QCOMPARE(readFile(app.path(QStringLiteral("Options.INI"))), QByteArray(kStartFile));
}

void TstFrmOptions::saveThatCannotWrite_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("closeBox");  // put away by the close box instead of Cancel
    QTest::newRow("a folder named Options.INI")
        << QStringLiteral("folder") << QStringLiteral("Path/File access error") << false;
    // The empty description stands for whatever text the platform gives when the current folder
    // has been removed.
    QTest::newRow("the current folder is gone") << QStringLiteral("gone") << QString() << false;
    QTest::newRow("a folder, then the close box")
        << QStringLiteral("folder") << QStringLiteral("Path/File access error") << true;
}

void TstFrmOptions::saveThatCannotWrite() {
    QFETCH(QString, kind);
    QFETCH(QString, description);  // empty: whatever the platform calls a vanished folder
    QFETCH(bool, closeBox);
    TestApp app(kStartFile);
    app.addMovie(QStringLiteral("Alien"), 1979, 1, QStringLiteral("R2"));
    app.list();
    if (kind == QLatin1String("folder")) {
        QVERIFY(QFile::remove(app.path(QStringLiteral("Options.INI"))));
        QVERIFY(QDir(app.dir()).mkdir(QStringLiteral("Options.INI")));
    } else {
        QVERIFY(QDir(app.dir()).mkdir(QStringLiteral("gone")));
        QVERIFY(QDir::setCurrent(app.path(QStringLiteral("gone"))));
        QVERIFY(QDir(app.path(QStringLiteral("gone"))).removeRecursively());
    }
    // The test calls writeOptionsFile directly and expects it to throw RuntimeError, whose text
    // becomes the expected description.
    if (description.isEmpty()) {
        try {
            writeOptionsFile(kFullLine);
        } catch (const RuntimeError& e) {
            description = e.description();
        }
        QVERIFY(!description.isEmpty());
    }
    const Values widthsBefore = widths(app.form().grid());
    QPointer<frmOptions> o = &showOptions(app);
    o->chkYear->setChecked(false);
    o->chkGenre->setChecked(false);
    o->scrG->setValue(77);
    // A copy of the user's edits, to be compared after the failed save brings the dialog back.
    const Values mine = shown(*o);

    QTest::mouseClick(o->Command1, Qt::LeftButton);
    settle();
    // Said as the options file not saved, with the failure's own description, OK, no
    // icon, no title of its own.
    QCOMPARE(app.desktop.messages.size(), 1);
    const ScriptedDesktop::Message& m = app.desktop.messages.first();
    // The message is "Options.INI could not be saved.", a carriage return, then the error's
    // description.
    QCOMPARE(m.text, QStringLiteral("Options.INI could not be saved.\r") + description);
    QCOMPARE(m.buttons, Desktop::Buttons::Ok);
    QCOMPARE(m.icon, Desktop::Icon::None);
    QCOMPARE(m.title, QString());
    // The program goes on, and the same dialog is shown again with the user's values.
    QCOMPARE(app.desktop.endCalls, 0);
    QVERIFY(!o.isNull());
    QVERIFY(o->isVisible());
    QCOMPARE(shown(*o), mine);
    // The widths and the listing already follow them.
    QCOMPARE(widths(app.form().grid()), (Values{400, 640, 3330 + 400 + 900, 0, 520, 0, 700, 1440}));
    QCOMPARE(app.form().grid().TextMatrix(1, 3), QString());
    if (kind == QLatin1String("folder")) {
        QVERIFY(QFileInfo(app.path(QStringLiteral("Options.INI"))).isDir());
    }

    // The user can still cancel, and the grid goes back to the options shown before.
    if (closeBox) {
        // Both the close box and Cancel must bring the widths back to what they were before the
        // failed save.
        o->close();
    } else {
        QTest::mouseClick(o->cmdCancel, Qt::LeftButton);
    }
    settle();
    QVERIFY(o.isNull());
    QCOMPARE(widths(app.form().grid()), widthsBefore);
}

// Closing with the close box throws the edits away: no file write, no width change, no listing, no
// message.
void TstFrmOptions::closeBoxThrowsAwayAndNothingElse() {
    TestApp app(kStartFile);
    app.addMovie(QStringLiteral("Alien"), 1979, 1, QStringLiteral("R2"), QStringLiteral("4"),
                 QStringLiteral("c"));
    app.list();
    const Values widthsBefore = widths(app.form().grid());
    QPointer<frmOptions> o = &showOptions(app);
    QVERIFY(QTest::qWaitForWindowExposed(o));
    o->chkYear->setChecked(false);
    o->chkComment->setChecked(false);
    o->scrB->setValue(99);
    QVERIFY(o->close());
    settle();
    QVERIFY(o.isNull());
    QVERIFY(!app.form().optionsCreated());
    QCOMPARE(readFile(app.path(QStringLiteral("Options.INI"))), QByteArray(kStartFile));
    QCOMPARE(widths(app.form().grid()), widthsBefore);
    // No listing ran: the cells are the ones listed before.
    QCOMPARE(app.form().grid().TextMatrix(1, 3), QStringLiteral("1979"));
    QCOMPARE(app.form().grid().TextMatrix(1, 7), QStringLiteral("c"));
    QCOMPARE(app.desktop.messages.size(), 0);
    // The next creation reads the file again.
    QCOMPARE(shown(app.form().options()), (Values{1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 0, 10, 20, 30}));
}

// Return, Enter and Escape are each tried on four different focus widgets; none of them closes the
// dialog, saves or applies the unticked Year.
void TstFrmOptions::enterAndEscapeCloseNothing() {
    TestApp app(kStartFile);
    QPointer<frmOptions> o = &showOptions(app);
    QVERIFY(QTest::qWaitForWindowActive(o));
    o->chkYear->setChecked(false);
    for (QWidget* focus :
         std::initializer_list<QWidget*>{o->chkFormat, o->Command1, o->cmdCancel, o->scrR}) {
        focus->setFocus();
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            QTest::keyClick(focus, key);
            settle();
            QVERIFY(!o.isNull());
            QVERIFY(o->isVisible());
        }
    }
    QVERIFY(!o->chkYear->isChecked());
    QCOMPARE(readFile(app.path(QStringLiteral("Options.INI"))), QByteArray(kStartFile));
    // Column 3, the Year column, keeps its 400 because the unticked box was never applied.
    QCOMPARE(app.form().grid().ColWidth(3), 400);
}

// The centres may differ by up to 2 pixels in Manhattan distance to allow for rounding of the
// frame geometry.
void TstFrmOptions::centredOnItsOwner() {
    TestApp app;
    Form1& form = app.form();
    form.move(40, 30);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    frmOptions& o = showOptions(app);
    QVERIFY(QTest::qWaitForWindowExposed(&o));
    const QPoint offset = o.frameGeometry().center() - form.frameGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
    // Shown again after the owner moved, it is centred again.
    o.hide();
    form.move(100, 60);
    // Waits until the move is applied, so the re-centring is measured against the new position.
    QTRY_COMPARE(form.pos(), QPoint(100, 60));
    o.show();
    const QPoint again = o.frameGeometry().center() - form.frameGeometry().center();
    QVERIFY(again.manhattanLength() <= 2);
}

// QTEST_MAIN builds a full application object, which the dialog's widgets need.
QTEST_MAIN(TstFrmOptions)
#include "tst_frm_options.moc"
