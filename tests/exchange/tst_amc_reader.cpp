#include <QTest>

class Test_amc_reader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nothingYet() {}
};

QTEST_GUILESS_MAIN(Test_amc_reader)
#include "tst_amc_reader.moc"
