// When the program looks for an X11 display before Qt does: only when Qt would use X11 alone.
#include "affichage.h"

#include <QtTest>

class TestAffichage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void seulementX11_data();
    void seulementX11();
};

void TestAffichage::seulementX11_data()
{
    QTest::addColumn<QString>("plateforme");
    QTest::addColumn<bool>("wayland");
    QTest::addColumn<bool>("x11");
    QTest::newRow("Qt's choice") << QString() << false << true;
    QTest::newRow("Qt's choice in a Wayland session") << QString() << true << false;
    QTest::newRow("xcb") << QStringLiteral("xcb") << false << true;
    QTest::newRow("xcb in a Wayland session") << QStringLiteral("xcb") << true << true;
    QTest::newRow("xcb with options") << QStringLiteral("xcb:nograb") << false << true;
    QTest::newRow("offscreen, as the tests run") << QStringLiteral("offscreen") << false << false;
    QTest::newRow("offscreen with its screen")
        << QStringLiteral("offscreen:configfile=/tmp/ecran.json") << false << false;
    QTest::newRow("wayland") << QStringLiteral("wayland") << false << false;
    QTest::newRow("wayland, else xcb") << QStringLiteral("wayland;xcb") << false << false;
    QTest::newRow("xcb, else offscreen") << QStringLiteral("xcb;offscreen") << false << false;
}

void TestAffichage::seulementX11()
{
    QFETCH(QString, plateforme);
    QFETCH(bool, wayland);
    QFETCH(bool, x11);
    QCOMPARE(::seulementX11(plateforme, wayland), x11);
}

QTEST_APPLESS_MAIN(TestAffichage)
#include "tst_affichage.moc"
