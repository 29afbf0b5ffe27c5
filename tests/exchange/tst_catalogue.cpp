#include <QTest>

class Test_catalogue : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nothingYet() {}
};

QTEST_GUILESS_MAIN(Test_catalogue)
#include "tst_catalogue.moc"
