#include <QTest>

class Test_xml_catalogues : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nothingYet() {}
};

QTEST_GUILESS_MAIN(Test_xml_catalogues)
#include "tst_xml_catalogues.moc"
