/*
 * Checks MWheel, the wheel hook. Once it is given a grid with sethWndCapture and switched on with
 * EnableWheel, it takes vertical wheel events from each part of the grid listed below and raises
 * them as WheelScroll, carrying the message-style Shift, zDelta and pointer position. Sideways
 * wheels, clicks, keys and the grid's own popup windows pass through untouched. init builds a
 * fresh window with a scrollable CountingView and an MWheel for each test. record copies every
 * WheelScroll into raised_, so each test compares what was raised with what the view saw, through
 * its wheels count and its scroll bars. Tables test the helpers that split and build the 32-bit
 * message values, and the last test checks the hook the main form puts on its own grid.
 */
#include "grid/msflexgrid.h"
#include "test_app.h"
#include "wheel_hook/mwheel.h"

#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>

namespace {

// A table view that counts the wheel events that reach it.
class CountingView : public QTableView {
public:
    // Incremented on each wheelEvent call; tests expect 0 when the hook took the wheel and 1 when
    // one wheel reached the view.
    int wheels = 0;

protected:
    void wheelEvent(QWheelEvent* event) override {
        ++wheels;
        QTableView::wheelEvent(event);
    }
};

// A copy of one WheelScroll's four arguments, taken as they are when the signal is emitted, since
// the signal passes them by reference.
struct Raised {
    qint16 Shift;
    qint16 zDelta;
    float X;
    float Y;
};

// Sends one real wheel event to `target`, the pointer at its centre. Returns whether it was
// accepted: the application offers a wheel event from the platform that nobody accepted to
// the receiver's parents too, so a hook that took it without accepting it would see it again.
bool sendWheel(QWidget* target, QPoint angle = QPoint(0, -120),
               Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               Qt::MouseButtons buttons = Qt::NoButton) {
    // The pointer sits at the centre in local coordinates, and the event's global position is the
    // same point mapped to the screen, which wheelIsTakenFromTheGrid compares with X and Y.
    const QPointF local = QRectF(target->rect()).center();
    QWheelEvent event(local, target->mapToGlobal(local), QPoint(), angle, buttons, modifiers,
                      Qt::NoScrollPhase, false);
    // A freshly built event starts out accepted, so it is ignored first; otherwise the return
    // value would be true whatever the receivers did.
    event.ignore();
    QApplication::sendEvent(target, &event);
    return event.isAccepted();
}

}  // namespace

class TestMWheel : public QObject {
    Q_OBJECT

private:
    // Owns the whole widget tree; view_ and wheel_ are its children and are freed when cleanup
    // resets it, so they must not be used again until init sets them.
    std::unique_ptr<QWidget> window_;
    CountingView* view_ = nullptr;
    MWheel* wheel_ = nullptr;
    QList<Raised> raised_;

    // Must run after wheel_ is created, since it connects to that object; each emission appends
    // one entry to raised_, in order.
    void record() {
        connect(wheel_, &MWheel::WheelScroll, this,
                [this](qint16& Shift, qint16& zDelta, float& X, float& Y) {
                    raised_.append({Shift, zDelta, X, Y});
                });
    }

private Q_SLOTS:
    void init() {
        window_ = std::make_unique<QWidget>();
        window_->resize(300, 200);
        view_ = new CountingView;
        view_->setParent(window_.get());
        view_->setGeometry(0, 0, 250, 200);
        // 200 rows by 12 columns outgrow the 250 by 200 view in both directions, which the
        // vertical and sideways tests check through the scroll-bar maximums before they rely on
        // scrolling.
        auto* model = new QStandardItemModel(200, 12, view_);
        view_->setModel(model);
        // Parented to the window, not the view, so it outlives the view that
        // destroyedGridLeavesNothingBehind deletes.
        wheel_ = new MWheel(window_.get());
        // Cleared before record connects to the new wheel_, so counts start at zero in every test.
        raised_.clear();
        record();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void cleanup() { window_.reset(); }

    void signedWords_data() {
        QTest::addColumn<quint32>("value");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        // Each word is read as a signed 16-bit value on its own: 0xFF880000 has high word 0xFF88,
        // which is 65416 - 65536 = -120, and low word 0.
        QTest::newRow("wheel towards the user") << 0xFF880000U << 0 << -120;
        QTest::newRow("position 100, 500") << 0x01F40064U << 100 << 500;
        QTest::newRow("low word FFF6") << 0x0000FFF6U << -10 << 0;
        QTest::newRow("away, Shift") << 0x00780004U << 4 << 120;
        // 0x8000 in the low word becomes -32768 while 0x7FFF in the high word stays 32767, so the
        // sign of one word never leaks into the other.
        QTest::newRow("extremes") << 0x7FFF8000U << -32768 << 32767;
        QTest::newRow("high word 8000") << 0x80007FFFU << 32767 << -32768;
        QTest::newRow("all ones") << 0xFFFFFFFFU << -1 << -1;
        QTest::newRow("zero") << 0U << 0 << 0;
    }
    void signedWords() {
        QFETCH(quint32, value);
        QFETCH(int, low);
        QFETCH(int, high);
        QCOMPARE(MWheel::SignedLoWord(static_cast<qint32>(value)), low);
        QCOMPARE(MWheel::SignedHiWord(static_cast<qint32>(value)), high);
    }

    void raiseWheelScroll_data() {
        QTest::addColumn<quint32>("wParam");
        QTest::addColumn<quint32>("lParam");
        QTest::addColumn<int>("Shift");
        QTest::addColumn<int>("zDelta");
        QTest::addColumn<float>("X");
        QTest::addColumn<float>("Y");
        // Shift comes from wParam's low word and zDelta from its high word; X comes from lParam's
        // low word and Y from its high word, so 0x01F40064 gives 0x0064 = 100 and 0x01F4 = 500.
        QTest::newRow("designed case")
            << 0xFF880000U << 0x01F40064U << 0 << -120 << 100.0F << 500.0F;
        QTest::newRow("Ctrl, away") << 0x00780008U << 0x0000FFF6U << 8 << 120 << -10.0F << 0.0F;
        // 0xFFFFFFF6 splits into 0xFFF6 = -10 and 0xFFFF = -1, so positions left of or above the
        // origin come out negative; wParam 0xFFF00005 gives Shift 5 and zDelta 0xFFF0 = -16.
        QTest::newRow("left of the screen")
            << 0xFFF00005U << 0xFFFFFFF6U << 5 << -16 << -10.0F << -1.0F;
    }
    void raiseWheelScroll() {
        QFETCH(quint32, wParam);
        QFETCH(quint32, lParam);
        wheel_->RaiseWheelScroll(view_, MWheel::kWmMouseWheel, wParam, lParam);
        QCOMPARE(raised_.size(), 1);
        QTEST(int(raised_[0].Shift), "Shift");
        QTEST(int(raised_[0].zDelta), "zDelta");
        QTEST(raised_[0].X, "X");
        QTEST(raised_[0].Y, "Y");
    }

    void messageValues_data() {
        QTest::addColumn<QPoint>("angle");
        QTest::addColumn<QPoint>("global");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<quint32>("wParam");
        QTest::addColumn<quint32>("lParam");
        // wheelWParam puts the key state in the low word and the vertical angle in the high word;
        // wheelLParam puts the global x in the low word and y in the high word.
        QTest::newRow("one notch towards the user")
            << QPoint(0, -120) << QPoint(100, 500) << int(Qt::NoModifier) << int(Qt::NoButton)
            << 0xFF880000U << 0x01F40064U;
        QTest::newRow("Shift, away") << QPoint(0, 120) << QPoint(0, 0) << int(Qt::ShiftModifier)
                                     << int(Qt::NoButton) << 0x00780004U << 0U;
        // Ctrl with the left button gives key state 9, and the angle 240 goes into the high word
        // unchanged as 0x00F0.
        QTest::newRow("Ctrl and left button")
            << QPoint(0, 240) << QPoint(1, 2) << int(Qt::ControlModifier) << int(Qt::LeftButton)
            << 0x00F00009U << 0x00020001U;
        QTest::newRow("right, middle, side buttons")
            << QPoint(0, -1) << QPoint(0, 0) << int(Qt::NoModifier)
            << int(Qt::RightButton | Qt::MiddleButton | Qt::XButton1 | Qt::XButton2) << 0xFFFF0072U
            << 0U;
        // Alt leaves the low word at 0, unlike Shift, Ctrl and the buttons in the other rows.
        QTest::newRow("Alt is not in the key state")
            << QPoint(0, 120) << QPoint(0, 0) << int(Qt::AltModifier) << int(Qt::NoButton)
            << 0x00780000U << 0U;
        // x = -10 is written as its 16-bit two's complement 0xFFF6 in the low word, and y = 20 as
        // 0x0014 in the high word.
        QTest::newRow("screen left of the primary")
            << QPoint(0, -120) << QPoint(-10, 20) << int(Qt::NoModifier) << int(Qt::NoButton)
            << 0xFF880000U << 0x0014FFF6U;
        // -100000 does not fit in 16 bits; the expected high word is 0x8000, or -32768, so the
        // value is held to the word's range with its sign kept instead of wrapping.
        QTest::newRow("a huge spin keeps its direction")
            << QPoint(0, -100000) << QPoint(0, 0) << int(Qt::NoModifier) << int(Qt::NoButton)
            << 0x80000000U << 0U;
    }
    void messageValues() {
        QFETCH(QPoint, angle);
        QFETCH(QPoint, global);
        QFETCH(int, modifiers);
        QFETCH(int, buttons);
        // The local position (1, 1) plays no part; the expected values come from the global point,
        // the angle, the buttons and the modifiers.
        const QWheelEvent event(QPointF(1, 1), QPointF(global), QPoint(), angle,
                                Qt::MouseButtons(buttons), Qt::KeyboardModifiers(modifiers),
                                Qt::NoScrollPhase, false);
        QTEST(MWheel::wheelWParam(event), "wParam");
        QTEST(MWheel::wheelLParam(event), "lParam");
    }

    // Every part of the grid that a pointer can be over when the wheel turns.
    void wheelIsTakenFromTheGrid_data() {
        QTest::addColumn<QString>("part");
        QTest::newRow("viewport") << "viewport";
        QTest::newRow("grid") << "grid";
        QTest::newRow("vertical scroll bar") << "vbar";
        QTest::newRow("horizontal scroll bar") << "hbar";
        QTest::newRow("column header") << "hheader";
        QTest::newRow("row header") << "vheader";
    }
    void wheelIsTakenFromTheGrid() {
        QFETCH(QString, part);
        // Maps the row name to a widget: the view, its viewport, its scroll bars or the viewports
        // of its two headers; any other name falls through to the row header.
        QWidget* target = part == QLatin1String("viewport")  ? view_->viewport()
                          : part == QLatin1String("grid")    ? static_cast<QWidget*>(view_)
                          : part == QLatin1String("vbar")    ? view_->verticalScrollBar()
                          : part == QLatin1String("hbar")    ? view_->horizontalScrollBar()
                          : part == QLatin1String("hheader") ? view_->horizontalHeader()->viewport()
                                                             : view_->verticalHeader()->viewport();
        wheel_->sethWndCapture(view_);
        wheel_->EnableWheel();
        QVERIFY(wheel_->isHookActive());
        // Makes sure the view could scroll, so the zero scroll values checked at the end mean the
        // wheel was taken, not that there was nothing to scroll.
        QVERIFY(view_->verticalScrollBar()->maximum() > 0);

        // Shift is held so that the raised Shift can be checked as 4.
        QVERIFY(sendWheel(target, QPoint(0, -120), Qt::ShiftModifier));

        QCOMPARE(raised_.size(), 1);
        QCOMPARE(raised_[0].zDelta, -120);
        QCOMPARE(raised_[0].Shift, 4);
        // Recomputes the global point sendWheel used, rounded to whole pixels, to compare it with
        // X and Y.
        const QPoint global = target->mapToGlobal(QRectF(target->rect()).center()).toPoint();
        QCOMPARE(raised_[0].X, float(global.x()));
        QCOMPARE(raised_[0].Y, float(global.y()));
        QCOMPARE(view_->wheels, 0);
        QCOMPARE(view_->verticalScrollBar()->value(), 0);
        QCOMPARE(view_->horizontalScrollBar()->value(), 0);
    }

    void sidewaysWheelReachesTheGrid() {
        wheel_->sethWndCapture(view_);
        wheel_->EnableWheel();
        QVERIFY(view_->horizontalScrollBar()->maximum() > 0);
        // A purely horizontal angle is not raised: the view gets the event and scrolls sideways.
        sendWheel(view_->viewport(), QPoint(-120, 0));
        QCOMPARE(raised_.size(), 0);
        QCOMPARE(view_->wheels, 1);
        QVERIFY(view_->horizontalScrollBar()->value() > 0);
    }

    void otherEventsPassUnchanged() {
        wheel_->sethWndCapture(view_);
        wheel_->EnableWheel();
        // Clicks the cell at row 2, column 1 and then moves down with a key, so both mouse and
        // keyboard input must still reach the view while the hook is on.
        QTest::mouseClick(view_->viewport(), Qt::LeftButton, {},
                          view_->visualRect(view_->model()->index(2, 1)).center());
        QCOMPARE(view_->currentIndex(), view_->model()->index(2, 1));
        QTest::keyClick(view_, Qt::Key_Down);
        QCOMPARE(view_->currentIndex(), view_->model()->index(3, 1));
        QCOMPARE(raised_.size(), 0);
    }

    void partsAddedWhileOnAreHooked() {
        wheel_->sethWndCapture(view_);
        wheel_->EnableWheel();
        // The vertical scroll bar is replaced after the hook is on, and the new one must be hooked
        // as well.
        view_->setVerticalScrollBar(new QScrollBar(Qt::Vertical));
        // Lets posted events for the new scroll bar be delivered before the wheel is sent.
        QCoreApplication::processEvents();
        sendWheel(view_->verticalScrollBar());
        QCOMPARE(raised_.size(), 1);
        QCOMPARE(view_->verticalScrollBar()->value(), 0);
    }

    // Windows of their own that belong to the grid, such as a popup menu, keep their wheel.
    void windowsInsideTheGridAreNotHooked() {
        // One menu is created before the hook goes on and one after, so the test covers both
        // orders of creation.
        auto* before = new QMenu(view_);
        wheel_->sethWndCapture(view_);
        wheel_->EnableWheel();
        auto* after = new QMenu(view_);
        before->addAction(QStringLiteral("x"));
        after->addAction(QStringLiteral("y"));
        sendWheel(before);
        sendWheel(after);
        QCOMPARE(raised_.size(), 0);
    }

    void disableGivesTheWheelBack() {
        wheel_->sethWndCapture(view_);
        wheel_->EnableWheel();
        wheel_->DisableWheel();
        QVERIFY(!wheel_->isHookActive());
        // Both the viewport and the scroll bar get a wheel; only the viewport's reaches the view's
        // wheelEvent, so wheels ends at 1, and the vertical scroll bar moves.
        for (QWidget* target : {static_cast<QWidget*>(view_->viewport()),
                                static_cast<QWidget*>(view_->verticalScrollBar())}) {
            sendWheel(target);
        }
        QCOMPARE(raised_.size(), 0);
        QCOMPARE(view_->wheels, 1);
        QVERIFY(view_->verticalScrollBar()->value() > 0);
    }

    void enableTwiceHooksOnce() {
        wheel_->sethWndCapture(view_);
        wheel_->EnableWheel();
        // A second EnableWheel must not add a second hook, which would raise each wheel twice.
        wheel_->EnableWheel();
        sendWheel(view_->viewport());
        QCOMPARE(raised_.size(), 1);
        // One DisableWheel takes the whole hook off.
        wheel_->DisableWheel();
        sendWheel(view_->viewport());
        QCOMPARE(raised_.size(), 1);
        QCOMPARE(view_->wheels, 1);
    }

    void disableWithoutEnableDoesNothing() {
        wheel_->sethWndCapture(view_);
        // Disabling before any enable, and disabling twice, both leave the hook off.
        wheel_->DisableWheel();
        QVERIFY(!wheel_->isHookActive());
        wheel_->EnableWheel();
        wheel_->DisableWheel();
        wheel_->DisableWheel();
        QVERIFY(!wheel_->isHookActive());
        sendWheel(view_->viewport());
        QCOMPARE(raised_.size(), 0);
        QCOMPARE(view_->wheels, 1);
        // Off twice is still switched on again by one EnableWheel.
        wheel_->EnableWheel();
        sendWheel(view_->viewport());
        QCOMPARE(raised_.size(), 1);
    }

    void enableWithoutCaptureDoesNothing() {
        // With no grid captured, EnableWheel does nothing, and setting the grid afterwards does
        // not switch the hook on by itself.
        wheel_->EnableWheel();
        QVERIFY(!wheel_->isHookActive());
        wheel_->sethWndCapture(view_);
        sendWheel(view_->viewport());
        QCOMPARE(raised_.size(), 0);
        QCOMPARE(view_->wheels, 1);
        wheel_->DisableWheel();
        QVERIFY(!wheel_->isHookActive());
    }

    void destroyedGridLeavesNothingBehind() {
        wheel_->sethWndCapture(view_);
        wheel_->EnableWheel();
        // Deleting the captured grid clears hWndCapture; view_ is set to null so that nothing
        // later uses the freed pointer.
        delete view_;
        view_ = nullptr;
        QVERIFY(wheel_->hWndCapture() == nullptr);
        wheel_->DisableWheel();

        auto* other = new CountingView;
        other->setParent(window_.get());
        other->setModel(new QStandardItemModel(200, 3, other));
        other->setGeometry(0, 0, 200, 100);
        other->show();
        wheel_->sethWndCapture(other);
        wheel_->EnableWheel();
        sendWheel(other->viewport());
        QCOMPARE(raised_.size(), 1);
        QCOMPARE(other->wheels, 0);
    }

    void keepsItsSize() {
        // The widget keeps 32 by 32 through resize, setGeometry, size limits and show, while
        // setGeometry still moves it to (5, 6).
        QCOMPARE(wheel_->size(), QSize(32, 32));
        wheel_->resize(100, 50);
        QCOMPARE(wheel_->size(), QSize(32, 32));
        wheel_->setGeometry(5, 6, 1, 1);
        QCOMPARE(wheel_->size(), QSize(32, 32));
        QCOMPARE(wheel_->pos(), QPoint(5, 6));
        // Even a new size limit is undone by the resize it causes (a hidden widget gets its
        // resize event when shown).
        wheel_->setFixedSize(64, 64);
        wheel_->show();
        QCOMPARE(wheel_->size(), QSize(32, 32));
        wheel_->setMinimumSize(0, 0);
        wheel_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        wheel_->resize(0, 0);
        QCOMPARE(wheel_->size(), QSize(32, 32));
        wheel_->setFixedSize(1, 200);
        QCOMPARE(wheel_->size(), QSize(32, 32));
    }

    // The main window hooks its grid at start-up: the grid itself never sees the wheel.
    void mainWindowHooksItsGrid() {
        TestApp app;
        for (int i = 0; i < 60; ++i) {
            app.addMovie(QStringLiteral("Movie %1").arg(i));
        }
        app.list();
        Form1& form = app.form();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        MWheel* hook = form.MWheel1;
        // After being shown, the form must already have captured its grid and switched the hook
        // on, with the widget at its fixed size.
        QCOMPARE(hook->hWndCapture(), static_cast<QWidget*>(form.MSFlexGrid1));
        QVERIFY(hook->isHookActive());
        QCOMPARE(hook->size(), QSize(32, 32));
        int count = 0;
        qint16 delta = 0;
        connect(hook, &MWheel::WheelScroll, this, [&](qint16&, qint16& zDelta, float&, float&) {
            ++count;
            delta = zDelta;
        });
        // The default wheel, one notch towards the user, must be raised exactly once with zDelta
        // -120.
        sendWheel(form.MSFlexGrid1->viewport());
        QCOMPARE(count, 1);
        QCOMPARE(delta, -120);
        // Ending the program switches the hook off.
        form.endProgram();
        QVERIFY(!hook->isHookActive());
    }
};

QTEST_MAIN(TestMWheel)
#include "tst_mwheel.moc"
