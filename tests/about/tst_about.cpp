#include "about/frm_about.h"
#include "test_app.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Chooses the About menu's item `action` on the shown main window and gives the box it
// opened, once it is on the screen; the only one of its kind.
template <typename Box>
Box* choose(Form1& form, const char* action) {
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        return nullptr;
    }
    form.findChild<QAction*>(QLatin1String(action))->trigger();
    const QList<Box*> boxes = form.findChildren<Box*>();
    if (boxes.size() != 1 || !QTest::qWaitForWindowExposed(boxes.first())) {
        return nullptr;
    }
    return boxes.first();
}

// Every label's text fits in the room the box gives it.
void verifyTextsFit(QWidget& box) {
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (label->pixmap().isNull()) {
            QVERIFY2(label->width() >= label->sizeHint().width() &&
                         label->height() >= label->sizeHint().height(),
                     qPrintable(label->objectName()));
        }
    }
}

}  // namespace

class TestAbout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aboutShowsTitleVersionAndIcon() {
        TestApp app;
        auto* box = choose<frmAbout>(app.form(), "mnuAbout");
        QVERIFY(box != nullptr);
        QCOMPARE(box->windowTitle(), QStringLiteral("About Reelkeep"));
        QCOMPARE(box->lblTitle->text(), QStringLiteral("Reelkeep"));
        QCOMPARE(box->lblVersion->text(), QStringLiteral("Version 1.0"));
        auto* icon = box->findChild<QLabel*>(QStringLiteral("imgIcon"));
        QVERIFY(icon != nullptr && !icon->pixmap().isNull());
        QVERIFY(box->lblTitle->font().pointSizeF() > app.form().font().pointSizeF());
        verifyTextsFit(*box);
    }

    void contributorsShowTheList() {
        TestApp app;
        auto* box = choose<frmContributors>(app.form(), "mnuContributors");
        QVERIFY(box != nullptr);
        QCOMPARE(box->windowTitle(), QStringLiteral("Contributions"));
        const QString list = box->lblContributors->text();
        QVERIFY(list.contains(QStringLiteral("The Reelkeep developers")));
        QCOMPARE(list.count(QLatin1Char('\n')) + 1, frmContributors::kContributors.size());
        verifyTextsFit(*box);
    }

    // Both boxes: modeless, one of each however often the item is chosen, fixed in size,
    // put away by OK or the close box, but neither by Enter nor by Escape.
    void boxesBehave_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("closeBy");
        for (const char* item : {"mnuAbout", "mnuContributors"}) {
            for (const char* how : {"OK", "close box"}) {
                QTest::addRow("%s, %s", item, how) << item << how;
            }
        }
    }
    void boxesBehave() {
        QFETCH(QString, item);
        QFETCH(QString, closeBy);
        TestApp app;
        Form1& form = app.form();
        const QByteArray action = item.toLatin1();
        auto open = [&] { return choose<StaticBox>(form, action.constData()); };
        StaticBox* box = open();
        QVERIFY(box != nullptr);
        QVERIFY(!box->isModal());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        // The main window still takes clicks while the box is open.
        QVERIFY(form.isEnabled() && form.mnuAddMovie->isEnabled());
        // Chosen again, the same box comes to the front.
        QCOMPARE(open(), box);

        const QSize size = box->size();
        QCOMPARE(box->minimumSize(), box->maximumSize());
        box->resize(size * 2);
        QCOMPARE(box->size(), size);

        auto* ok = box->findChild<QPushButton*>(QStringLiteral("cmdOK"));
        QVERIFY(ok != nullptr);
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QVERIFY(!ok->autoDefault() && !ok->isDefault());
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            QTest::keyClick(box, key);
            QTest::keyClick(ok, key);
            QVERIFY(box->isVisible());
        }
        if (closeBy == QLatin1String("OK")) {
            QTest::mouseClick(ok, Qt::LeftButton);
        } else {
            QVERIFY(box->close());
        }
        QVERIFY(!box->isVisible());
        QVERIFY(form.isVisible());

        // Chosen again, the box comes back.
        StaticBox* again = open();
        QVERIFY(again != nullptr && again->isVisible());
    }
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
