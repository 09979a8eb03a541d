#include <QtTest>
class TestRapport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void vide() {}
};
QTEST_MAIN(TestRapport)
#include "tst_rapport.moc"
