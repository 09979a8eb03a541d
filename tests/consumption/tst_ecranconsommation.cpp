// The consumption screen and its strip, through the mouse events a presenter sends.
#include "boites.h"
#include "programme.h"
#include "tableconsos.h"

#include <QtTest>

namespace {

struct Consommation {
    QTemporaryDir dossier;
    Programme programme{parametresDuProgramme(dossier.path())};
    EcranConsommation& ecran = programme.consommation();
    Session& session = programme.session();

    Consommation()
    {
        QTest::mouseClick(programme.navigation().btn_consommation, Qt::LeftButton);
        QTest::qWait(30);
    }
    const ListeConsos& liste() const { return session.listeConsos[session.consommateurCourant]; }
    int16_t heure() const { return session.heureSaisie[session.consommateurCourant]; }
    void valide() { QTest::mouseClick(ecran.ctlVerre->Image4, Qt::LeftButton); }
};

void clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// Pixels of the current curve's colour in the preview.
int pixelsDeCourbe(const ZoneDessin& zone)
{
    const QImage image = zone.dessin().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.red() > 150 && c.green() > 150 && c.blue() < 100;
        }
    return n;
}

} // namespace

class TestEcranConsommation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { prepareApplication(); }
    void cleanup() { Boites::remetAZero(); }
    void chargement();
    void uneBoisson();
    void passageAuJourSuivant();
    void tableComplete();
    void memeHeureApres();
    void selectionDUneBiere();
    void selectionDUnRepasEtDeselection();
    void remplacement();
    void gomme_data();
    void gomme();
    void dixBoissons();
    void apercu();
    void boutonsDHeure();
    void titrages();
};

void TestEcranConsommation::chargement()
{
    Consommation c;
    QCOMPARE(c.session.bouteilleCourante, int16_t{1});
    QCOMPARE(c.ecran.ctlVerre->indexVerre(), int16_t{1});
    QCOMPARE(c.ecran.ctlVerre->CTL(), 12);
    QCOMPARE(c.ecran.Heure->texte(), QStringLiteral("12:00"));
    QCOMPARE(c.ecran.jour->texte(), QStringLiteral("journée 1"));
    const QStringList titrages{QStringLiteral("12%"),  QStringLiteral("43 %"), QStringLiteral("43 %"),
                               QStringLiteral("16 %"), QStringLiteral("4 %"),  QStringLiteral("12 %")};
    const QList<int> gauches{207, 300, 393, 487, 580, 673};
    for (int i = 1; i <= 6; ++i) {
        QCOMPARE(c.ecran.titrageLabel[i]->texte(), titrages[i - 1]);
        QCOMPARE(c.ecran.bouteille[i]->geometry(), QRect(gauches[i - 1], 257, 36, 82));
    }
    QCOMPARE(c.ecran.alcool[4]->texte(), QStringLiteral("vin cuit"));
    QCOMPARE(c.ecran.bouteille[4]->toolTip(), QStringLiteral("cocktail"));
    QCOMPARE(c.ecran.cadre_bouteille->pos(), QPoint(205, 255));
    QCOMPARE(c.ecran.labelMoinsTitrage->pos(), QPoint(193, 358));
    QCOMPARE(c.ecran.labelPlusTitrage->pos(), QPoint(242, 358));
    QVERIFY(c.ecran.Shape2->isVisible());
    QVERIFY(c.ecran.gomme->isVisible());
    QVERIFY(!c.ecran.ImageMiniVerre[0]->isVisible());
}

void TestEcranConsommation::uneBoisson()
{
    Consommation c;
    c.valide();
    QCOMPARE(c.liste().nbConsos, 1);
    QCOMPARE(c.liste().consos[0], (Conso{720, natureBoisson, 1, 1, 12, 12}));
    QCOMPARE(c.ecran.Heure->texte(), QStringLiteral("12:15"));
    QVERIFY(c.ecran.ImageMiniVerre[0]->isVisible());
    QCOMPARE(c.ecran.LabeMminiVerre[0]->texte(), QStringLiteral("12:00"));
    QCOMPARE(c.ecran.ImageMiniVerre[0]->toolTip(), QStringLiteral("12 cl de vin à 12 %"));
    QCOMPARE(c.ecran.tagMiniVerre(0), QStringLiteral("1, 1, 12"));
    QCOMPARE(entreesMoteur(c.session.listeConsos[0]).doses[0], 12 * 12 / 10.0 * 0.8);
}

void TestEcranConsommation::passageAuJourSuivant()
{
    Consommation c;
    c.session.heureSaisie[0] = 1430;
    c.valide();
    QCOMPARE(c.ecran.Heure->texte(), QStringLiteral("00:05"));
    QCOMPARE(c.ecran.jour->texte(), QStringLiteral("journée 2"));
    c.session.heureSaisie[0] = 4315;
    c.valide();
    QCOMPARE(c.heure(), int16_t{4330}); // the advance is not bounded
}

void TestEcranConsommation::tableComplete()
{
    Consommation c;
    for (int i = 0; i < 25; ++i)
        c.valide();
    QCOMPARE(c.liste().nbConsos, 25);
    const ListeConsos avant = c.liste();
    const int16_t heure = c.heure();
    c.valide();
    clic(c.ecran.Image11);
    QCOMPARE(c.liste(), avant);
    QCOMPARE(c.heure(), heure);
    QVERIFY(Boites::textesMontres().isEmpty());
}

void TestEcranConsommation::memeHeureApres()
{
    Consommation c;
    c.valide();
    c.session.heureSaisie[0] = 720;
    c.ecran.rafraichit();
    clic(c.ecran.Image11);
    QCOMPARE(c.liste().consos[1].heure, 720);
    QCOMPARE(c.liste().consos[1].nature, natureRepas);
    QCOMPARE(c.ecran.ImageMiniVerre[1]->toolTip(), QStringLiteral("repas"));
}

// Selecting a beer loads bottle 5 at its strength, the beer glass at the volume, and the time.
void TestEcranConsommation::selectionDUneBiere()
{
    Consommation c;
    c.session.heureSaisie[0] = 1200;
    clic(c.ecran.bouteille[5]);
    QCOMPARE(c.ecran.ctlVerre->CTL(), 25);
    c.valide();
    clic(c.ecran.bouteille[2]);
    c.ecran.titrageLabel[5]->setTexte(QStringLiteral("7 %"));
    clic(c.ecran.ImageMiniVerre[0]);
    QVERIFY(c.ecran.cadre->isVisible());
    QCOMPARE(c.ecran.cadre->pos(), c.ecran.ImageMiniVerre[0]->pos());
    QCOMPARE(c.ecran.InfoVerre->texte(), QStringLiteral("25 cl de bière à 4 %"));
    QCOMPARE(c.session.bouteilleCourante, int16_t{5});
    QCOMPARE(c.ecran.titrage(5), 4);
    QCOMPARE(c.ecran.titrageLabel[5]->texte(), QStringLiteral("4 %"));
    QCOMPARE(c.ecran.ctlVerre->indexVerre(), int16_t{5});
    QCOMPARE(c.ecran.ctlVerre->CTL(), 25);
    QCOMPARE(c.heure(), int16_t{1200});
}

void TestEcranConsommation::selectionDUnRepasEtDeselection()
{
    Consommation c;
    clic(c.ecran.Image11);
    clic(c.ecran.bouteille[3]);
    clic(c.ecran.ImageMiniVerre[0]);
    QCOMPARE(c.ecran.InfoVerre->texte(), QStringLiteral("repas"));
    QCOMPARE(c.heure(), int16_t{720});
    QCOMPARE(c.session.bouteilleCourante, int16_t{3}); // food leaves the bottle as it was
    clic(c.ecran.ImageMiniVerre[0]);
    QVERIFY(!c.ecran.cadre->isVisible());
    QVERIFY(!c.ecran.InfoVerre->isVisible());
    QCOMPARE(c.heure(), int16_t{720}); // the time the selection set stays
}

// A selected entry is replaced by the next validation, at its time; the time does not move.
void TestEcranConsommation::remplacement()
{
    Consommation c;
    c.valide();
    c.valide();
    clic(c.ecran.ImageMiniVerre[0]);
    QCOMPARE(c.heure(), int16_t{720});
    clic(c.ecran.bouteille[2]);
    c.valide();
    QCOMPARE(c.liste().nbConsos, 2);
    QCOMPARE(c.liste().consos[0], (Conso{720, natureBoisson, 2, 2, 5, 43}));
    QCOMPARE(c.liste().consos[1].heure, 735);
    QCOMPARE(c.heure(), int16_t{720});
    QVERIFY(!c.ecran.cadre->isVisible());
    QVERIFY(!c.ecran.InfoVerre->isVisible());
}

void TestEcranConsommation::gomme_data()
{
    QTest::addColumn<bool>("selection");
    QTest::addColumn<bool>("oui");
    QTest::addColumn<int>("reste");
    QTest::newRow("sans sélection, Non") << false << false << 3;
    QTest::newRow("sans sélection, Oui") << false << true << 0;
    QTest::newRow("avec sélection, Non") << true << false << 2;
}

// A click deletes the selection; a double click (whose first click deletes it) asks for all.
void TestEcranConsommation::gomme()
{
    QFETCH(bool, selection);
    QFETCH(bool, oui);
    QFETCH(int, reste);
    Consommation c;
    for (int i = 0; i < 3; ++i)
        c.valide();
    if (selection)
        clic(c.ecran.ImageMiniVerre[1]);
    Boites::repondra({oui});
    QTest::mouseClick(c.ecran.gomme, Qt::LeftButton);
    QTest::mouseDClick(c.ecran.gomme, Qt::LeftButton);
    QCOMPARE(Boites::textesMontres(), QStringList{QStringLiteral("Voulez-vous effacer toutes les consommations ?")});
    QCOMPARE(c.liste().nbConsos, reste);
    QCOMPARE(c.ecran.ImageMiniVerre[0]->isVisible(), reste > 0);
    if (selection)
        QCOMPARE(c.liste().consos[1].heure, 750);

    Boites::repondra({true});
    clic(c.ecran.gomme);
    QCOMPARE(c.liste().nbConsos, reste); // nothing selected
    if (reste == 0) {
        QTest::mouseDClick(c.ecran.gomme, Qt::LeftButton);
        QCOMPARE(Boites::textesMontres().size(), 1); // an empty table asks nothing
    }
}

void TestEcranConsommation::dixBoissons()
{
    Consommation c;
    for (int i = 0; i < 10; ++i)
        c.valide();
    QVERIFY(c.ecran.ImageMiniVerre[8]->isVisible());
    QCOMPARE(c.ecran.ImageMiniVerre[8]->pos(), QPoint(540, 540));
    QVERIFY(c.ecran.ImageMiniVerre[9]->isVisible());
    QCOMPARE(c.ecran.ImageMiniVerre[9]->pos(), QPoint(220, 596));
    QCOMPARE(c.ecran.LabeMminiVerre[9]->pos(), QPoint(220, 632));
    QVERIFY(!c.ecran.ImageMiniVerre[10]->isVisible());
}

// The preview shows the current curve, and stays empty for food alone.
void TestEcranConsommation::apercu()
{
    Consommation c;
    clic(c.ecran.Image11);
    QCOMPARE(pixelsDeCourbe(*c.ecran.Picture1), 0);
    c.valide();
    QVERIFY(pixelsDeCourbe(*c.ecran.Picture1) > 50);
    QVERIFY(c.session.statsCourbes[0].tauxMax > 0);
}

// The plus step stops at 00:00 of the fourth day, the minus step at 00:05 of the first.
void TestEcranConsommation::boutonsDHeure()
{
    Consommation c;
    c.session.heureSaisie[0] = 4315;
    c.ecran.rafraichit();
    clic(c.ecran.Image2);
    QCOMPARE(c.heure(), int16_t{4320});
    QCOMPARE(c.ecran.Heure->texte(), QStringLiteral("00:00"));
    QCOMPARE(c.ecran.jour->texte(), QStringLiteral("journée 4"));
    clic(c.ecran.Image2);
    QCOMPARE(c.heure(), int16_t{4320});
    c.session.heureSaisie[0] = 10;
    clic(c.ecran.Image3);
    clic(c.ecran.Image3);
    QCOMPARE(c.heure(), int16_t{5});
    QCOMPARE(c.ecran.Heure->texte(), QStringLiteral("00:05"));
}

// Strengths stay within 1 and 62 and are shared by both consumers.
void TestEcranConsommation::titrages()
{
    Consommation c;
    clic(c.ecran.labelPlusTitrage);
    QCOMPARE(c.ecran.titrageLabel[1]->texte(), QStringLiteral("13 %"));
    clic(c.programme.navigation().ImageCourbe[1]);
    QTest::qWait(30);
    c.valide();
    QCOMPARE(c.session.listeConsos[1].consos[0].titrage, 13);
    clic(c.ecran.bouteille[2]);
    for (int i = 0; i < 25; ++i)
        clic(c.ecran.labelPlusTitrage);
    QCOMPARE(c.ecran.titrage(2), 62);
    clic(c.ecran.bouteille[5]);
    for (int i = 0; i < 5; ++i)
        clic(c.ecran.labelMoinsTitrage);
    QCOMPARE(c.ecran.titrage(5), 1);
    QCOMPARE(c.ecran.titrageLabel[5]->texte(), QStringLiteral("1 %"));
}

QTEST_MAIN(TestEcranConsommation)
#include "tst_ecranconsommation.moc"
