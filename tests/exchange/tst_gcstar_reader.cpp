#include <QTest>

class Test_gcstar_reader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nothingYet() {}
};

QTEST_GUILESS_MAIN(Test_gcstar_reader)
#include "tst_gcstar_reader.moc"
