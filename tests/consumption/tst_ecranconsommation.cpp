// The consumption screen and its strip, through the mouse events a presenter sends.
#include "boites.h"
#include "programmedetest.h"
#include "soiree.h"
#include "tableconsos.h"

#include <QtTest>

namespace {

QString indexe(const char* nom, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(nom)).arg(i); }

struct Consommation {
    ProgrammeDeTest programme;
    EcranConsommation& ecran = programme.ecran<EcranConsommation>();
    ModeleSession& modele = programme.modele();
    const Session& session = modele.session();

    Consommation() { QTest::mouseClick(bouton(programme.ecran<Navigation>(), "btn_consommation"), Qt::LeftButton); }
    const ListeConsos& liste() const { return session.listeConsos[session.consommateurCourant]; }
    int16_t heure() const { return session.heureSaisie[session.consommateurCourant]; }
    void valide() { QTest::mouseClick(verre()->controle<Image>(QStringLiteral("Image4")), Qt::LeftButton); }

    // The screen's controls by their names in the layout.
    template <class T> T* controle(const QString& nom) const
    {
        T* c = ecran.controle<T>(nom);
        if (!c)
            qFatal("no control %s", qPrintable(nom));
        return c;
    }
    Image* image(const char* nom) const { return controle<Image>(QLatin1String(nom)); }
    Etiquette* label(const char* nom) const { return controle<Etiquette>(QLatin1String(nom)); }
    Image* bouteille(int i) const { return controle<Image>(indexe("bouteille", i)); }
    Etiquette* titrage(int i) const { return controle<Etiquette>(indexe("titrage", i)); }
    Image* miniVerre(int i) const { return controle<Image>(indexe("ImageMiniVerre", i)); }
    Etiquette* heureMiniVerre(int i) const { return controle<Etiquette>(indexe("LabeMminiVerre", i)); }
    Forme* cadre() const { return controle<Forme>(QStringLiteral("cadre")); }
    Etiquette* infoVerre() const { return label("InfoVerre"); }
    Image* gomme() const { return image("gomme"); }
    UserControl1* verre() const { return controle<UserControl1>(QStringLiteral("ctlVerre")); }
    BandeauConsos* bandeau() const { return controle<BandeauConsos>(QStringLiteral("bandeau")); }
    // Where a control stands on the screen, whatever holds it.
    QRect surEcran(const QWidget* w) const { return {w->mapTo(&ecran, QPoint()), w->size()}; }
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
    void initTestCase() { ProgrammeDeTest::prepare(); }
    void chargement();
    void nomsDeLaDisposition_data();
    void nomsDeLaDisposition();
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
    void ceQuIlEntreSeRelit();
};

void TestEcranConsommation::chargement()
{
    Consommation c;
    QCOMPARE(c.controle<Forme>(QStringLiteral("cadre_bouteille"))->pos(), c.bouteille(1)->pos() - QPoint(2, 2));
    QCOMPARE(c.verre()->verre().index, int16_t{1});
    QCOMPARE(c.verre()->verre().contenance, 12);
    QCOMPARE(c.label("Heure")->texte(), QStringLiteral("12:00"));
    QCOMPARE(c.label("jour")->texte(), QStringLiteral("journée 1"));
    const QStringList titrages{QStringLiteral("12%"),  QStringLiteral("43 %"), QStringLiteral("43 %"),
                               QStringLiteral("16 %"), QStringLiteral("4 %"),  QStringLiteral("12 %")};
    const QList<int> gauches{207, 300, 393, 487, 580, 673};
    for (int i = 1; i <= 6; ++i) {
        QCOMPARE(c.titrage(i)->texte(), titrages[i - 1]);
        QCOMPARE(c.bouteille(i)->geometry(), QRect(gauches[i - 1], 257, 36, 82));
    }
    QCOMPARE(c.controle<Etiquette>(indexe("alcool", 4))->texte(), QStringLiteral("vin cuit"));
    QCOMPARE(c.bouteille(4)->toolTip(), QStringLiteral("cocktail"));
    QCOMPARE(c.controle<Forme>(QStringLiteral("cadre_bouteille"))->pos(), QPoint(205, 255));
    QCOMPARE(c.image("labelMoinsTitrage")->pos(), QPoint(193, 358));
    QCOMPARE(c.image("labelPlusTitrage")->pos(), QPoint(242, 358));
    QVERIFY(c.controle<Forme>(QStringLiteral("Shape2"))->isVisible());
    QVERIFY(c.gomme()->isVisible());
    QVERIFY(!c.miniVerre(0)->isVisible());
}

void TestEcranConsommation::nomsDeLaDisposition_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QRect>("place");
    const auto ligne = [](const char* nom, QRect place) { QTest::newRow(nom) << QString::fromUtf8(nom) << place; };
    ligne("Titre", {50, 90, 285, 40});
    ligne("Image1", {41, 186, 92, 36});
    ligne("Image3", {210, 186, 34, 34});
    ligne("Image2", {268, 186, 34, 34});
    ligne("Heure", {322, 186, 81, 33});
    ligne("jour", {424, 198, 195, 21});
    ligne("Image4", {41, 304, 121, 40});
    ligne("alcool(6)", {665, 343, 53, 17});
    ligne("titrage(6)", {665, 358, 53, 17});
    ligne("Image10", {41, 427, 86, 36});
    ligne("Image11", {210, 427, 34, 34});
    ligne("Image12", {268, 427, 34, 34});
    ligne("Picture1", {392, 405, 191, 118});
    ligne("ctlVerre", {42, 537, 121, 187});
    ligne("Shape2", {210, 532, 373, 201}); // the strip's, not the glass selector's border
    ligne("ImageMiniVerre(0)", {220, 540, 34, 34});
    ligne("ImageMiniVerre(24)", {460, 652, 34, 34});
    ligne("LabeMminiVerre(24)", {460, 688, 34, 17});
    ligne("InfoVerre", {216, 712, 307, 21});
    ligne("gomme", {528, 684, 50, 42});
}

// Each control is found by its name in the layout, at its place on the screen.
void TestEcranConsommation::nomsDeLaDisposition()
{
    QFETCH(QString, nom);
    QFETCH(QRect, place);
    Consommation c;
    QCOMPARE(c.surEcran(c.controle<QWidget>(nom)), place);
}

void TestEcranConsommation::uneBoisson()
{
    Consommation c;
    c.valide();
    QCOMPARE(c.liste().nbConsos, 1);
    QCOMPARE(c.liste().consos[0], (Conso{720, natureBoisson, 1, 1, 12, 12}));
    QCOMPARE(c.label("Heure")->texte(), QStringLiteral("12:15"));
    QVERIFY(c.miniVerre(0)->isVisible());
    QCOMPARE(c.heureMiniVerre(0)->texte(), QStringLiteral("12:00"));
    QCOMPARE(c.miniVerre(0)->toolTip(), QStringLiteral("12 cl de vin à 12 %\n12 g d'alcool pur : 1,2 verre standard"));
    QCOMPARE(entreesMoteur(c.session.listeConsos[0]).doses[0], 12 * 12 / 10.0 * 0.8);
}

void TestEcranConsommation::passageAuJourSuivant()
{
    Consommation c;
    c.modele.setHeureSaisie(0, 1430);
    c.valide();
    QCOMPARE(c.label("Heure")->texte(), QStringLiteral("00:05"));
    QCOMPARE(c.label("jour")->texte(), QStringLiteral("journée 2"));
    c.modele.setHeureSaisie(0, 4315);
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
    clic(c.image("Image11"));
    QCOMPARE(c.liste(), avant);
    QCOMPARE(c.heure(), heure);
    QVERIFY(c.programme.boites().textesMontres().isEmpty());
}

void TestEcranConsommation::memeHeureApres()
{
    Consommation c;
    c.valide();
    c.modele.setHeureSaisie(0, 720);
    clic(c.image("Image11"));
    QCOMPARE(c.liste().consos[1].heure, 720);
    QCOMPARE(c.liste().consos[1].nature, natureRepas);
    QCOMPARE(c.miniVerre(1)->toolTip(), QStringLiteral("repas"));
}

// Selecting a beer loads bottle 5 at its strength, the beer glass at the volume, and the time.
void TestEcranConsommation::selectionDUneBiere()
{
    Consommation c;
    c.modele.setHeureSaisie(0, 1200);
    clic(c.bouteille(5));
    QCOMPARE(c.verre()->verre().contenance, 25);
    c.valide();
    clic(c.bouteille(2));
    c.titrage(5)->setTexte(QStringLiteral("7 %"));
    clic(c.miniVerre(0));
    QVERIFY(c.cadre()->isVisible());
    QCOMPARE(c.cadre()->pos(), c.miniVerre(0)->pos());
    QCOMPARE(c.infoVerre()->texte(), QStringLiteral("25 cl de bière à 4 %"));
    QCOMPARE(c.controle<Forme>(QStringLiteral("cadre_bouteille"))->pos(), c.bouteille(5)->pos() - QPoint(2, 2));
    QCOMPARE(c.titrage(5)->texte(), QStringLiteral("4 %"));
    QCOMPARE(c.verre()->verre().index, int16_t{5});
    QCOMPARE(c.verre()->verre().contenance, 25);
    QCOMPARE(c.heure(), int16_t{1200});
    c.valide(); // the strength loaded is the bottle's now
    QCOMPARE(c.liste().consos[0], (Conso{1200, natureBoisson, 5, 5, 25, 4}));
}

void TestEcranConsommation::selectionDUnRepasEtDeselection()
{
    Consommation c;
    clic(c.image("Image11"));
    clic(c.bouteille(3));
    clic(c.miniVerre(0));
    QCOMPARE(c.infoVerre()->texte(), QStringLiteral("repas"));
    QCOMPARE(c.heure(), int16_t{720});
    // Food leaves the bottle as it was.
    QCOMPARE(c.controle<Forme>(QStringLiteral("cadre_bouteille"))->pos(), c.bouteille(3)->pos() - QPoint(2, 2));
    clic(c.miniVerre(0));
    QVERIFY(!c.cadre()->isVisible());
    QVERIFY(!c.infoVerre()->isVisible());
    QCOMPARE(c.heure(), int16_t{720}); // the time the selection set stays
}

// A selected entry is replaced by the next validation, at its time; the time does not move.
void TestEcranConsommation::remplacement()
{
    Consommation c;
    c.valide();
    c.valide();
    clic(c.miniVerre(0));
    QCOMPARE(c.heure(), int16_t{720});
    clic(c.bouteille(2));
    c.valide();
    QCOMPARE(c.liste().nbConsos, 2);
    QCOMPARE(c.liste().consos[0], (Conso{720, natureBoisson, 2, 2, 5, 43}));
    QCOMPARE(c.liste().consos[1].heure, 735);
    QCOMPARE(c.heure(), int16_t{720});
    QVERIFY(!c.cadre()->isVisible());
    QVERIFY(!c.infoVerre()->isVisible());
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
        clic(c.miniVerre(1));
    c.programme.boites().repondra({oui});
    QTest::mouseClick(c.gomme(), Qt::LeftButton);
    QTest::mouseDClick(c.gomme(), Qt::LeftButton);
    QCOMPARE(c.programme.boites().textesMontres(), QStringList{QStringLiteral("Voulez-vous effacer toutes les consommations ?")});
    QCOMPARE(c.liste().nbConsos, reste);
    QCOMPARE(c.miniVerre(0)->isVisible(), reste > 0);
    if (selection)
        QCOMPARE(c.liste().consos[1].heure, 750);

    c.programme.boites().repondra({true});
    clic(c.gomme());
    QCOMPARE(c.liste().nbConsos, reste); // nothing selected
    if (reste == 0) {
        QTest::mouseDClick(c.gomme(), Qt::LeftButton);
        QCOMPARE(c.programme.boites().textesMontres().size(), 1); // an empty table asks nothing
    }
}

void TestEcranConsommation::dixBoissons()
{
    Consommation c;
    for (int i = 0; i < 10; ++i)
        c.valide();
    QVERIFY(c.miniVerre(8)->isVisible());
    QCOMPARE(c.surEcran(c.miniVerre(8)).topLeft(), QPoint(540, 540));
    QVERIFY(c.miniVerre(9)->isVisible());
    QCOMPARE(c.surEcran(c.miniVerre(9)).topLeft(), QPoint(220, 596));
    QCOMPARE(c.surEcran(c.heureMiniVerre(9)).topLeft(), QPoint(220, 632));
    QVERIFY(!c.miniVerre(10)->isVisible());
}

// The preview shows the current curve, and stays empty for food alone.
void TestEcranConsommation::apercu()
{
    Consommation c;
    clic(c.image("Image11"));
    QCOMPARE(pixelsDeCourbe(*c.controle<ZoneDessin>(QStringLiteral("Picture1"))), 0);
    c.valide();
    QVERIFY(pixelsDeCourbe(*c.controle<ZoneDessin>(QStringLiteral("Picture1"))) > 50);
    QVERIFY(c.modele.courbe(0)->stats.tauxMax > 0);
}

// The plus step stops at 00:00 of the fourth day, the minus step at 00:05 of the first.
void TestEcranConsommation::boutonsDHeure()
{
    Consommation c;
    c.modele.setHeureSaisie(0, 4315);
    clic(c.image("Image2"));
    QCOMPARE(c.heure(), int16_t{4320});
    QCOMPARE(c.label("Heure")->texte(), QStringLiteral("00:00"));
    QCOMPARE(c.label("jour")->texte(), QStringLiteral("journée 4"));
    clic(c.image("Image2"));
    QCOMPARE(c.heure(), int16_t{4320});
    c.modele.setHeureSaisie(0, 10);
    clic(c.image("Image3"));
    clic(c.image("Image3"));
    QCOMPARE(c.heure(), int16_t{5});
    QCOMPARE(c.label("Heure")->texte(), QStringLiteral("00:05"));
}

// Strengths stay within 1 and 62 and are shared by both consumers.
void TestEcranConsommation::titrages()
{
    Consommation c;
    clic(c.image("labelPlusTitrage"));
    QCOMPARE(c.titrage(1)->texte(), QStringLiteral("13 %"));
    clic(bouton(c.programme.ecran<Navigation>(), "ImageCourbe(1)"));
    c.valide();
    QCOMPARE(c.session.listeConsos[1].consos[0].titrage, 13);
    clic(c.bouteille(2));
    for (int i = 0; i < 25; ++i)
        clic(c.image("labelPlusTitrage"));
    QCOMPARE(c.titrage(2)->texte(), QStringLiteral("62 %"));
    clic(c.bouteille(5));
    for (int i = 0; i < 5; ++i)
        clic(c.image("labelMoinsTitrage"));
    QCOMPARE(c.titrage(5)->texte(), QStringLiteral("1 %"));
    c.valide();
    QCOMPARE(c.session.listeConsos[1].consos[1].titrage, 1);
}

// Whatever the screen enters, an evening file holds and gives back: every bottle at the smallest and
// the largest volume of its glass and strength of the steps, at the first and the last time step,
// and the entry time moved on past the last step.
void TestEcranConsommation::ceQuIlEntreSeRelit()
{
    Consommation c;
    const auto clics = [](QWidget* bouton) {
        for (int i = 0; i < 70; ++i)
            clic(bouton);
    };
    c.modele.setHeureSaisie(0, 10);
    clic(c.image("Image3"));
    QCOMPARE(c.heure(), int16_t{5});
    for (int b = 1; b <= 6; ++b) {
        clic(c.bouteille(b));
        clics(c.verre()->controle<Image>(QStringLiteral("Image2")));
        clics(c.image("labelMoinsTitrage"));
        QCOMPARE(c.verre()->verre().contenance, 1);
        QCOMPARE(c.titrage(b)->texte(), QStringLiteral("1 %"));
        c.valide();
        clics(c.verre()->controle<Image>(QStringLiteral("Image3")));
        clics(c.image("labelPlusTitrage"));
        QCOMPARE(c.verre()->verre().contenance, c.verre()->verre().contenanceMax);
        QCOMPARE(c.titrage(b)->texte(), QStringLiteral("62 %"));
        c.valide();
    }
    c.modele.setHeureSaisie(0, 4315);
    clic(c.image("Image2"));
    c.valide();
    QCOMPARE(c.liste().nbConsos, 13);
    QCOMPARE(c.heure(), int16_t{4335});

    Session lue;
    QString probleme;
    QVERIFY2(litSoiree(texteDeSoiree(c.session), lue, probleme), qPrintable(probleme));
    QCOMPARE(lue.listeConsos[0], c.liste());
    QCOMPARE(lue.heureSaisie, c.session.heureSaisie);
}

QTEST_MAIN(TestEcranConsommation)
#include "tst_ecranconsommation.moc"
