#include <QTest>

class Test_tellico_reader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nothingYet() {}
};

QTEST_GUILESS_MAIN(Test_tellico_reader)
#include "tst_tellico_reader.moc"
