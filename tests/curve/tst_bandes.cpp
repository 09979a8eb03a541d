// The two strips of the curve screen on their own: where what moves over them stands.
#include "bandeniveaux.h"
#include "bandetemps.h"
#include "tableconsos.h"

#include <QtTest>

class TestBandes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Q_INIT_RESOURCE(resources); }
    void niveauALaBonneHauteur_data();
    void niveauALaBonneHauteur();
    void tempsSurLaPlage();
};

void TestBandes::niveauALaBonneHauteur_data()
{
    QTest::addColumn<double>("taux");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("haut");
    // 0 to 1.05 g/l over 395 pixels: 0.5 g/l at row 206.9, the label 15 pixels high.
    QTest::newRow("centred on its level") << 0.5 << QStringLiteral("0.50 gr/l") << 199;
    QTest::newRow("zero on the zero line") << 0.0 << QStringLiteral("0.00 gr/l") << 380;
    QTest::newRow("near zero, not lower") << 0.01 << QStringLiteral("0.01 gr/l") << 380;
}

// A moving level label ends at the strip's right edge, as wide as its text.
void TestBandes::niveauALaBonneHauteur()
{
    QFETCH(double, taux);
    QFETCH(QString, texte);
    QFETCH(int, haut);
    QWidget ecran;
    BandeNiveaux bande(&ecran);
    bande.dessine(1.05, 0.5);
    for (int courbe : {0, 1}) {
        bande.montreNiveau(courbe, texte, taux);
        const auto* label =
            bande.findChild<Etiquette*>(courbe == 0 ? QStringLiteral("niveau1") : QStringLiteral("niveau2"));
        QVERIFY(!label->isHidden());
        QCOMPARE(label->texte(), texte);
        QCOMPARE(label->y(), haut);
        QCOMPARE(label->geometry().right(), 51);
        QVERIFY(label->width() >= label->sizeHint().width());
        bande.cacheNiveau(courbe);
        QVERIFY(label->isHidden());
    }
}

// The span places the markers and the cursor's time whether or not the ticks are drawn: the
// start at pixel 51, the end 571 further; the time stops at the end's label.
void TestBandes::tempsSurLaPlage()
{
    Session session;
    ajouteConso(session, 0, 720, natureBoisson, 1, 10, 1, 12);
    ajouteConso(session, 0, 820, natureRepas, 0, 0, 0, 0);
    QWidget ecran;
    BandeTemps bande(&ecran);
    bande.setPlage(720, 820);
    const auto marqueur = [&bande](const char* rangee, int i) {
        return bande.findChild<Image*>(QStringLiteral("%1(%2)").arg(QLatin1String(rangee)).arg(i));
    };

    bande.montreMarqueurs(0, session.listeConsos[0]);
    bande.montreMarqueurs(1, session.listeConsos[0]);
    QCOMPARE(marqueur("imageVerre", 0)->pos(), QPoint(46, 29));
    QCOMPARE(marqueur("imageVerre", 1)->pos(), QPoint(617, 29));
    QCOMPARE(marqueur("imageVerre", 1)->toolTip(), QStringLiteral("repas"));
    QVERIFY(marqueur("imageVerre", 2)->isHidden());
    QCOMPARE(marqueur("photo_imageVerre", 0)->pos(), QPoint(46, 52));
    QCOMPARE(marqueur("photo_imageVerre", 0)->toolTip(), QString());
    bande.cacheMarqueurs(1);
    QVERIFY(marqueur("photo_imageVerre", 0)->isHidden());
    QVERIFY(!marqueur("imageVerre", 0)->isHidden());

    auto* heure = bande.findChild<Etiquette*>(QStringLiteral("heureniveau"));
    bande.montreHeure(QStringLiteral("12:00"), 0);
    QCOMPARE(heure->x(), 51 - 16);
    bande.montreHeure(QStringLiteral("13:40"), 100);
    QCOMPARE(heure->x(), bande.findChild<Etiquette*>(QStringLiteral("heureFin"))->x());
    QCOMPARE(heure->texte(), QStringLiteral("13:40"));
}

QTEST_MAIN(TestBandes)
#include "tst_bandes.moc"
