// The curve screen: strips, markers, the comparison of two consumers, the cursor readout.
#include "apparence.h"
#include "ecrancourbe.h"
#include "horlogepilotee.h"
#include "moteursfactices.h"
#include "tracecourbe.h"

#include <QtTest>

Q_DECLARE_METATYPE(factice::Pic)

namespace {

// A control of the screen by its name in the layout, or item i of a control array.
template <class T = Etiquette> T* controle(const EcranCourbe& ecran, const char* nom, int i = -1)
{
    const QString n = i < 0 ? QString::fromLatin1(nom) : QStringLiteral("%1(%2)").arg(QLatin1String(nom)).arg(i);
    T* c = ecran.controle<T>(n);
    if (!c)
        qFatal("no control %s", qPrintable(n));
    return c;
}

// The screen on its own, over an engine stand-in: by default a peak of 0.8 g/l at the 10th sample,
// back to zero at the 20th.
struct Essai {
    Moteur moteur;
    ModeleSession modele{moteur};
    double tauxLegal = 0.5;
    EcranCourbe ecran{modele, tauxLegal};

    explicit Essai(Moteur::Fonction moteurFactice = factice::pic()) : moteur(std::move(moteurFactice)) { ecran.show(); }
    // Consumer k drinks `contenance` cl of bottle `bouteille` at each time.
    void boit(int16_t k, std::initializer_list<int16_t> heures, int32_t nature = natureBoisson, int16_t bouteille = 1,
              int32_t contenance = 10)
    {
        for (int16_t h : heures)
            modele.ajouteConso(k, h, nature, nature == natureBoisson ? 1 : 0, contenance,
                               nature == natureBoisson ? bouteille : int16_t{0}, nature == natureBoisson ? 12 : 0);
    }
    template <class T = Etiquette> T* ctl(const char* nom, int i = -1) const { return controle<T>(ecran, nom, i); }
    // The colour of a tick at about pixel x of the time strip, at row y.
    QColor pixelTemps(double x, int y) const
    {
        const QImage image = ctl<ZoneDessin>("picture2")->dessin().toImage();
        const QColor fond(0xEE, 0xF9, 0xFB);
        for (int dx : {0, -1, 1}) {
            const QColor c = image.pixelColor(static_cast<int>(std::floor(x)) + dx, y);
            if (c != fond)
                return c;
        }
        return fond;
    }
};

bool dansLaBande(const QWidget* label) { return label->isVisible() && label->y() >= 0 && label->y() < 395; }

} // namespace

class TestEcranCourbe : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void bandeDesNiveaux_data();
    void bandeDesNiveaux();
    void deuxCourbesALEchelleCommune();
    void traitsDesHeures();
    void marqueurs();
    void feuxEtRisque_data();
    void feuxEtRisque();
    void autreCommencePlusTard();
    void memeEchantillon();
    void flechesDuClavier();
    void basculeAvecUnSeulConsommateur();
    void nourritureSeule();
    void tableVide();
    void courbeSansFin();
    void profils();
    void rienNeCouvreLesMarqueurs();
    void consommateurSansEntree();
    void sansMoteur();
    void heuresDeLaLimite_data();
    void heuresDeLaLimite();
    void heuresDeLaLimiteALEcart();
    void rejeuJusquAuBoutDuDessin();
};

void TestEcranCourbe::initTestCase()
{
    Q_INIT_RESOURCE(resources);
    installePolices();
}

void TestEcranCourbe::init() { QLocale::setDefault(QLocale::c()); }

void TestEcranCourbe::bandeDesNiveaux_data()
{
    QTest::addColumn<double>("maximum");
    QTest::addColumn<float>("hauteur");
    QTest::addColumn<int>("labelsVus");
    QTest::newRow("0.8 g/l") << 0.8 << 1.05f << 1;
    QTest::newRow("1.00 g/l") << 1.0 << 2.05f << 2;
}

// The strip reaches the whole g/l above the peak plus 0.05; the legal label marks 0.5.
void TestEcranCourbe::bandeDesNiveaux()
{
    QFETCH(double, maximum);
    QFETCH(float, hauteur);
    QFETCH(int, labelsVus);
    Essai c(factice::pic({.sommet = maximum}));
    c.boit(0, {720});
    c.ecran.rafraichit();
    QCOMPARE(c.ctl<ZoneDessin>("Picture3")->hauteurEchelle(), hauteur);
    QCOMPARE(c.ctl<ZoneDessin>("picture1")->hauteurEchelle(), hauteur);
    int vus = 0;
    for (int i = 1; i <= 7; ++i)
        vus += dansLaBande(c.ctl("Labelgr", i));
    QCOMPARE(vus, labelsVus);
    QCOMPARE(c.ctl("Labelgr", 1)->texte(), QStringLiteral("1 gr"));
    QCOMPARE(c.ctl("LabelTauxLegal")->texte(), QStringLiteral("0,5 gr"));
    // Its top 8.25 pixels above the limit, as every graduation label's above its level.
    const double y05 = 395 * (hauteur - 0.5) / hauteur;
    QVERIFY(std::abs(c.ctl("LabelTauxLegal")->y() - (y05 - 8.25)) <= 1);
    // The whole gram tick is red at the strip's right edge.
    const QImage bande = c.ctl<ZoneDessin>("Picture3")->dessin().toImage();
    const int y1 = static_cast<int>(395 * (hauteur - 1) / hauteur);
    QVERIFY(bande.pixelColor(49, y1) == QColor(Qt::red) || bande.pixelColor(49, y1 + 1) == QColor(Qt::red));
}

// Both curves: the higher peak sets the scale; the span runs from the earlier start to the later end.
void TestEcranCourbe::deuxCourbesALEchelleCommune()
{
    Essai c(factice::pic({.sommetFemme = 1.3}));
    c.boit(0, {720});
    c.modele.setSexe(1, sexeFemme);
    c.boit(1, {660});
    c.modele.setDeuxCourbes(true);
    QCOMPARE(c.modele.courbe(0)->stats.tauxMax, 0.8); // alone, 1.05
    QVERIFY(c.ctl("LabelInfoPhoto")->isVisible());
    QCOMPARE(c.ctl<ZoneDessin>("Picture3")->hauteurEchelle(), 2.05f);
    QCOMPARE(c.ctl("heureDebut")->texte(), QStringLiteral("11:00"));
    QCOMPARE(c.ctl("heureFin")->texte(), QStringLiteral("13:40")); // 720 + 20 samples
    QCOMPARE(c.ctl<ZoneDessin>("picture2")->width(), 623);
}

// Midnight ticks red, other hours grey and long, quarter hours short.
void TestEcranCourbe::traitsDesHeures()
{
    Essai c;
    c.boit(0, {1380}); // 23:00, back to zero 100 minutes later
    c.ecran.rafraichit();
    const auto x = [](int minutes) { return 51 + minutes * 571.0 / 100; };
    QCOMPARE(c.pixelTemps(x(60), 5), QColor(Qt::red));          // 00:00
    QCOMPARE(c.pixelTemps(x(0), 5), QColor(0x80, 0x80, 0x80));  // 23:00
    QCOMPARE(c.pixelTemps(x(15), 2), QColor(0x80, 0x80, 0x80)); // 23:15
    QCOMPARE(c.pixelTemps(x(15), 4), QColor(0xEE, 0xF9, 0xFB)); // short
    QCOMPARE(c.pixelTemps(x(30), 4), QColor(0x80, 0x80, 0x80)); // 23:30
    QCOMPARE(c.pixelTemps(x(10), 5), QColor(0xEE, 0xF9, 0xFB)); // no tick
}

void TestEcranCourbe::marqueurs()
{
    Essai c;
    c.boit(0, {750}, natureBoisson, 1, 10);
    c.ecran.rafraichit();
    QCOMPARE(c.ctl<Image>("imageVerre", 0)->toolTip(), QStringLiteral("12:30: vin 12% 10 cl"));
    QVERIFY(!c.ctl<Image>("imageVerre", 1)->isVisible());

    Essai plein;
    std::initializer_list<int16_t> heures = {720, 725, 730, 735, 740, 745, 750, 755, 760, 765, 770, 775, 780,
                                             785, 790, 795, 800, 805, 810, 815, 820, 825, 830, 835, 840};
    plein.boit(0, heures, natureBoisson, 4);
    plein.boit(0, {}, natureRepas);
    plein.ecran.rafraichit();
    int vus = 0;
    for (int i = 0; i < 25; ++i)
        vus += plein.ctl<Image>("imageVerre", i)->isVisible();
    QCOMPARE(vus, 25);
    QVERIFY(plein.ctl<Image>("imageVerre", 3)->toolTip().contains(QStringLiteral("cocktail")));
    QCOMPARE(plein.ctl<Image>("imageVerre", 0)->size(), QSize(12, 10));
    QCOMPARE(plein.ctl<Image>("imageVerre", 0)->y(), 29); // 430 twips
}

void TestEcranCourbe::feuxEtRisque_data()
{
    QTest::addColumn<double>("taux");
    QTest::addColumn<QString>("feux"); // red, yellow, green
    QTest::addColumn<QString>("risque");
    QTest::newRow("0") << 0.0 << "---"
                       << "";
    QTest::newRow("0.15") << 0.15 << "-JV"
                          << "Risque multiplié par 2";
    QTest::newRow("0.20") << 0.20 << "-J-"
                          << "Risque multiplié par 2";
    QTest::newRow("0.25") << 0.25 << "-J-"
                          << "Risque multiplié par 2";
    QTest::newRow("0.35") << 0.35 << "-J-"
                          << "Risque multiplié par 2";
    QTest::newRow("0.50") << 0.50 << "RJ-"
                          << "Risque multiplié par 3";
    QTest::newRow("0.80") << 0.80 << "R--"
                          << "Risque multiplié par 11";
    QTest::newRow("0.799 shows 0.80") << 0.799 << "R--"
                                      << "Risque multiplié par 11";
    // Levels a hair either side of a half hundredth, read as their labels show them.
    QTest::newRow("0.195 shows 0.20") << 0.195 << "-J-"
                                      << "Risque multiplié par 2";
    QTest::newRow("0.495 shows 0.49") << 0.495 << "-J-"
                                      << "Risque multiplié par 3";
    QTest::newRow("0.795 shows 0.80") << 0.795 << "R--"
                                      << "Risque multiplié par 11";
}

// The lights and the risk follow the level as shown, rounded to two decimals.
void TestEcranCourbe::feuxEtRisque()
{
    QFETCH(double, taux);
    QFETCH(QString, feux);
    QFETCH(QString, risque);
    // The usual peak, but `taux` at sample 7.
    Essai c([taux, pic = factice::pic()](int32_t age, int32_t poids, int32_t taille, int32_t sexe, int32_t n,
                                         const int32_t* heures, const int32_t* natures, const double* doses,
                                         double* sortie) {
        pic(age, poids, taille, sexe, n, heures, natures, doses, sortie);
        sortie[7] = taux;
    });
    c.boit(0, {720});
    c.ecran.curseur(5 * 7 + 1);
    QCOMPARE(c.ecran.curX(), int16_t{7});
    const QString vus = QString(c.ctl<Forme>("SignalcRouge")->isVisible() ? u'R' : u'-') +
                        (c.ctl<Forme>("SignalcJaune")->isVisible() ? u'J' : u'-') +
                        (c.ctl<Forme>("SignalcVert")->isVisible() ? u'V' : u'-');
    QCOMPARE(vus, feux);
    QCOMPARE(c.ctl("LabelRisque", 0)->texte(), risque);
    QCOMPARE(c.ctl("LabelalcoolCourbe", 0)->texte(), c.ctl("niveau1")->texte());
}

// The other consumer, 60 minutes later, reads zero for the first 12 samples, then his own.
void TestEcranCourbe::autreCommencePlusTard()
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    Essai c;
    c.boit(0, {720});
    c.boit(1, {780});
    c.modele.setDeuxCourbes(true);
    c.ecran.curseur(5 * 11);
    QCOMPARE(c.ctl("niveau2")->texte(), QStringLiteral("0,00 gr/l"));
    QCOMPARE(c.ctl("LabelalcoolCourbe", 1)->texte(), QStringLiteral("0,00 gr/l"));
    QCOMPARE(c.ctl("LabelRisque", 1)->texte(), QString());
    QVERIFY(c.ctl<Forme>("niveauphoto")->isVisible());
    c.ecran.curseur(5 * 15);
    QCOMPARE(c.modele.courbe(1)->niveaux[3], 0.8 * 3 / 10);
    QCOMPARE(c.ctl("niveau2")->texte(), QStringLiteral("0,24 gr/l"));
    QCOMPARE(c.ctl("heureniveau")->texte(), QStringLiteral("13:15"));
}

// Within one 5-minute sample nothing is read out again.
void TestEcranCourbe::memeEchantillon()
{
    Essai c;
    c.boit(0, {720});
    c.ecran.curseur(30);
    const QString heure = c.ctl("LabelHeureCourbe")->texte();
    c.ctl("niveau1")->setTexte(QStringLiteral("0.99 gr/l"));
    c.ecran.curseur(34.9);
    QCOMPARE(c.ctl("LabelHeureCourbe")->texte(), heure);
    QCOMPARE(c.ctl("niveau1")->texte(), QStringLiteral("0.99 gr/l"));
    c.ecran.curseur(35);
    QCOMPARE(c.ctl("niveau1")->texte(), QStringLiteral("0,56 gr/l"));
}

// Left: one sample earlier, right: one later, with the whole readout; never past the span.
void TestEcranCourbe::flechesDuClavier()
{
    Essai c;
    c.boit(0, {720});
    c.ecran.rafraichit();
    const qint64 dessin = c.ctl<ZoneDessin>("picture1")->dessin().cacheKey();
    QCOMPARE(c.ecran.curX(), int16_t{10}); // the maximum
    QTest::keyClick(&c.ecran, Qt::Key_Left);
    QCOMPARE(c.ecran.curX(), int16_t{9});
    QCOMPARE(c.ctl("LabelHeureCourbe")->texte(), QStringLiteral("12:45"));
    QCOMPARE(c.ctl("niveau1")->texte(), QStringLiteral("0,72 gr/l"));
    QTest::keyClick(&c.ecran, Qt::Key_Right);
    QTest::keyClick(&c.ecran, Qt::Key_Right);
    QCOMPARE(c.ecran.curX(), int16_t{11});
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(&c.ecran, Qt::Key_Right);
    QCOMPARE(c.ecran.curX(), int16_t{20}); // the span ends at the return to zero
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(&c.ecran, Qt::Key_Left);
    QCOMPARE(c.ecran.curX(), int16_t{0});
    QVERIFY(!c.ctl("niveau2")->isVisible());                              // only the other consumer's level shows there
    QCOMPARE(c.ctl<ZoneDessin>("picture1")->dessin().cacheKey(), dessin); // moving the cursor redraws no curve
}

void TestEcranCourbe::basculeAvecUnSeulConsommateur()
{
    Essai c;
    c.boit(0, {720});
    QTest::mouseClick(c.ctl<Image>("Image2"), Qt::LeftButton);
    QCOMPARE(c.modele.session().deuxCourbes, int16_t{0});
    QVERIFY(!c.ctl("LabelalcoolCourbe", 1)->isVisible());
    c.boit(1, {800});
    QTest::mouseClick(c.ctl<Image>("Image2"), Qt::LeftButton);
    QCOMPARE(c.modele.session().deuxCourbes, int16_t{-1});
    QVERIFY(c.ctl("LabelalcoolCourbe", 1)->isVisible());
    QVERIFY(c.ctl<Image>("photo_imageVerre", 0)->isVisible());
    QTest::mouseClick(c.ctl<Image>("Image2"), Qt::LeftButton);
    QCOMPARE(c.modele.session().deuxCourbes, int16_t{0});
    QVERIFY(!c.ctl<Image>("photo_imageVerre", 0)->isVisible());
    QVERIFY(!c.ctl("niveau2")->isVisible());
}

// A consumer who only ate: a curve at zero from his first entry to his last (an hour at least),
// read out like any other, his meal markers on the time strip, never above the limit and no time
// at zero.
void TestEcranCourbe::nourritureSeule()
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    Essai c; // food alone gives zeros
    c.boit(0, {720}, natureRepas);
    c.boit(0, {750}, natureSandwich);
    c.ctl("LabelHeureCourbe")->setTexte(QStringLiteral("ancien"));
    c.ecran.rafraichit();
    QCOMPARE(c.ctl("heureDebut")->texte(), QStringLiteral("12:00"));
    QCOMPARE(c.ctl("heureFin")->texte(), QStringLiteral("13:00"));
    QVERIFY(c.ctl("Labelgr", 1)->isVisible() && c.ctl("LabelTauxLegal")->isVisible());
    for (int i : {0, 1}) {
        const Image* marqueur = c.ctl<Image>("imageVerre", i);
        QVERIFY(marqueur->isVisible());
        QCOMPARE(marqueur->toolTip(), i == 0 ? QStringLiteral("repas") : QStringLiteral("sandwich"));
    }
    QCOMPARE(c.ctl<Image>("imageVerre", 1)->x() - c.ctl<Image>("imageVerre", 0)->x(), 286); // 30 of 60 minutes
    QCOMPARE(c.ctl("LabelSousLimite", 0)->texte(), QStringLiteral("Jamais au-dessus de la limite"));
    QVERIFY(c.ctl("LabelSousLimite", 0)->isVisible());
    QVERIFY(!c.ctl("LabelAlcoolemieNulle", 0)->isVisible());
    QCOMPARE(c.ctl("LabelHeureCourbe")->texte(), QStringLiteral("12:00"));
    QCOMPARE(c.ctl("LabelalcoolCourbe", 0)->texte(), QStringLiteral("0,00 gr/l"));
    for (const char* feu : {"SignalcRouge", "SignalcJaune", "SignalcVert"})
        QVERIFY(!c.ctl<Forme>(feu)->isVisible());
    // The zero line, in the curve's colour, along the foot of the curve area.
    const QImage courbe = c.ctl<ZoneDessin>("picture1")->dessin().toImage();
    const QColor jaune(couleurCourbeCourante.rouge, couleurCourbeCourante.vert, couleurCourbeCourante.bleu);
    int pied = 0;
    for (int x = 0; x < courbe.width(); ++x)
        pied += courbe.pixelColor(x, courbe.height() - 1) == jaune;
    QVERIFY2(pied > courbe.width() * 9 / 10, qPrintable(QString::number(pied)));
    QTest::keyClick(&c.ecran, Qt::Key_Right);
    QCOMPARE(c.ctl("LabelHeureCourbe")->texte(), QStringLiteral("12:05"));
}

// A consumer without entries: no curve and no span, only the scale and the limit; nothing to read
// anywhere, whatever the screen showed before, and the mouse reads nothing.
void TestEcranCourbe::tableVide()
{
    Essai c;
    c.boit(1, {720});
    c.modele.choisit(1);
    c.modele.choisit(0);
    for (const char* nom : {"heureDebut", "heureFin", "LabelHeureCourbe", "heureniveau", "niveau1", "niveau2"})
        QVERIFY2(!c.ctl(nom)->isVisible(), nom);
    for (int i : {0, 1})
        QVERIFY(!c.ctl("LabelalcoolCourbe", i)->isVisible() && !c.ctl<Image>("imageVerre", i)->isVisible());
    QVERIFY(!c.ctl<Forme>("niveau")->isVisible());
    QVERIFY(c.ctl("Labelgr", 1)->isVisible() && c.ctl("LabelTauxLegal")->isVisible());
    const QImage courbe = c.ctl<ZoneDessin>("picture1")->dessin().toImage();
    const QColor jaune(couleurCourbeCourante.rouge, couleurCourbeCourante.vert, couleurCourbeCourante.bleu);
    int rouges = 0;
    for (int y = 0; y < courbe.height(); ++y)
        for (int x = 0; x < courbe.width(); ++x) {
            QVERIFY(courbe.pixelColor(x, y) != jaune);
            rouges += courbe.pixelColor(x, y) == QColor(Qt::red);
        }
    QVERIFY(rouges >= courbe.width() - 2); // the limit, across
    const QImage temps = c.ctl<ZoneDessin>("picture2")->dessin().toImage();
    for (int x = 0; x < temps.width(); ++x)
        QCOMPARE(temps.pixelColor(x, 2), QColor(0xEE, 0xF9, 0xFB)); // no tick
    c.ecran.curseur(60);
    QTest::keyClick(&c.ecran, Qt::Key_Right);
    QVERIFY(!c.ctl("LabelHeureCourbe")->isVisible() && !c.ctl("heureniveau")->isVisible());
}

// A curve still above zero at its last sample ends its span there.
void TestEcranCourbe::courbeSansFin()
{
    Essai c(factice::sansFin(0.3));
    c.boit(0, {720});
    c.ecran.rafraichit();
    QCOMPARE(c.ctl("heureFin")->texte(), QStringLiteral("21:55")); // 720 + 14995 minutes, the time of day
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&c.ecran, Qt::Key_Right);
    c.ecran.curseur(20000);
    QCOMPARE(c.ecran.curX(), int16_t{2999});
}

void TestEcranCourbe::profils()
{
    Essai c;
    c.modele.setSexe(1, sexeFemme);
    c.modele.setAge(1, 45);
    c.modele.setTaille(1, 160);
    c.modele.setPoids(1, 55);
    c.boit(0, {720});
    QCOMPARE(c.ctl("LabelInfo")->texte(), QStringLiteral("H 30 ans\n170cm 70kg"));
    QCOMPARE(c.ctl("LabelInfo")->toolTip(), QStringLiteral("Homme 30 ans, 170 cm, 70 kg"));
    QCOMPARE(c.ctl("LabelInfoPhoto")->toolTip(), QStringLiteral("Femme 45 ans, 160 cm, 55 kg"));
    QVERIFY(!c.ctl("LabelInfoPhoto")->isVisible());
}

// The longest profiles, both curves, entries at the start and at the end of the span: no text
// of the time strip covers a marker, and each profile line fits its label.
void TestEcranCourbe::rienNeCouvreLesMarqueurs()
{
    Essai c;
    for (int16_t k : {0, 1}) {
        c.modele.setTaille(k, 250);
        c.modele.setPoids(k, 150);
        c.modele.setAge(k, 120);
        c.modele.setSexe(k, sexeFemme);
    }
    c.boit(0, {720, 725, 810});
    c.boit(1, {720, 730, 815});
    c.modele.setDeuxCourbes(true);
    c.ecran.curseur(5 * 19);
    QVERIFY(c.ctl("LabelInfoPhoto")->isVisible());
    QList<QRect> marqueurs;
    for (int i = 0; i < 25; ++i)
        for (const Image* m : {c.ctl<Image>("imageVerre", i), c.ctl<Image>("photo_imageVerre", i)})
            if (m->isVisible())
                marqueurs << m->geometry();
    QCOMPARE(marqueurs.size(), 6);
    for (const Etiquette* texte :
         {c.ctl("LabelInfo"), c.ctl("LabelInfoPhoto"), c.ctl("heureDebut"), c.ctl("heureFin"), c.ctl("heureniveau")})
        for (const QRect& m : std::as_const(marqueurs))
            QVERIFY2(!texte->geometry().intersects(m), qPrintable(texte->texte()));
    for (const Etiquette* profil : {c.ctl("LabelInfo"), c.ctl("LabelInfoPhoto")})
        for (const QString& ligne : profil->texte().split(QLatin1Char('\n')))
            QVERIFY2(QFontMetrics(profil->font()).horizontalAdvance(ligne) <= profil->width(), qPrintable(ligne));
}

// Choosing a consumer without entries after a high one leaves no risk and no light behind.
void TestEcranCourbe::consommateurSansEntree()
{
    Essai c(factice::pic({.sommet = 2.5}));
    c.boit(1, {720});
    c.modele.choisit(1);
    QCOMPARE(c.ctl("LabelRisque", 0)->texte(), QStringLiteral("Risque multiplié par 117"));
    QVERIFY(c.ctl<Forme>("SignalcRouge")->isVisible());
    c.modele.choisit(0);
    QCOMPARE(c.ctl("LabelRisque", 0)->texte(), QString());
    QCOMPARE(c.ctl("LabelRisque", 1)->texte(), QString());
    for (const Forme* feu : {c.ctl<Forme>("SignalcRouge"), c.ctl<Forme>("SignalcJaune"), c.ctl<Forme>("SignalcVert")})
        QVERIFY(!feu->isVisible());
    QCOMPARE(c.ctl("LabelalcoolCourbe", 0)->texte(), QString());
    QVERIFY(!c.ctl("LabelalcoolCourbe", 0)->isVisible()); // no empty readout boxes
    QVERIFY(!c.ctl("LabelHeureCourbe")->isVisible());
    c.modele.choisit(1);
    QVERIFY(c.ctl("LabelalcoolCourbe", 0)->isVisible() && c.ctl("LabelHeureCourbe")->isVisible());
}

// Without its engine the screen shows no level at all, not a reading of zero, and the cursor
// reads nothing; once the engine is there, the next activation shows the curve.
void TestEcranCourbe::sansMoteur()
{
    QTemporaryDir sansBibliotheque;
    Moteur moteur(sansBibliotheque.path());
    ModeleSession modele(moteur);
    modele.ajouteConso(0, 720, natureBoisson, 1, 25, 1, 5);
    double tauxLegal = 0.5;
    EcranCourbe ecran(modele, tauxLegal);
    ecran.show();
    ecran.rafraichit();
    for (const QWidget* w : std::initializer_list<const QWidget*>{
             controle(ecran, "LabelHeureCourbe"), controle(ecran, "LabelalcoolCourbe", 0),
             controle<Forme>(ecran, "niveau"), controle(ecran, "niveau1"), controle(ecran, "heureniveau"),
             controle<Forme>(ecran, "SignalcRouge"), controle<Forme>(ecran, "SignalcJaune"),
             controle<Forme>(ecran, "SignalcVert"), controle<Image>(ecran, "imageVerre", 0)})
        QVERIFY(!w->isVisible());
    QCOMPARE(controle(ecran, "LabelRisque", 0)->texte(), QString());
    ecran.curseur(60);
    QTest::keyClick(&ecran, Qt::Key_Right);
    QVERIFY(!controle(ecran, "niveau1")->isVisible());
    QCOMPARE(controle(ecran, "LabelalcoolCourbe", 0)->texte(), QString());

    QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/libcalcul.so"),
                        sansBibliotheque.filePath(QStringLiteral("libcalcul.so"))));
    ecran.rafraichit();
    QVERIFY(controle(ecran, "LabelalcoolCourbe", 0)->isVisible());
    QVERIFY(controle(ecran, "LabelalcoolCourbe", 0)->texte().endsWith(QStringLiteral(" gr/l")));
    QVERIFY(controle<Forme>(ecran, "niveau")->isVisible());
    QVERIFY(controle<Image>(ecran, "imageVerre", 0)->isVisible());
}

void TestEcranCourbe::heuresDeLaLimite_data()
{
    QTest::addColumn<factice::Pic>("pic");
    QTest::addColumn<bool>("deuxCourbes");
    QTest::addColumn<bool>("entrees"); // the consumer shown has some
    // Row 0 (the consumer shown) and row 1 (the other one): under the limit, at zero; "-" hidden.
    QTest::addColumn<QStringList>("textes");
    const QString sous = QStringLiteral("Sous la limite à 13:10");
    const QString nulle = QStringLiteral("Alcoolémie nulle à 13:40");
    const QString jamais = QStringLiteral("Jamais au-dessus de la limite");
    const QString cache = QStringLiteral("-");
    // From 12:00, 0.8 at sample 10, back to zero at 20: above 0.5 up to sample 13.
    QTest::newRow("une courbe") << factice::Pic{} << false << true << QStringList{sous, nulle, cache, cache};
    QTest::newRow("jamais au-dessus") << factice::Pic{.sommet = 0.4} << false << true
                                      << QStringList{jamais, nulle, cache, cache};
    // The other one, a woman, starts an hour earlier and peaks at 0.4.
    QTest::newRow("deux courbes") << factice::Pic{.sommetFemme = 0.4} << true << true
                                  << QStringList{sous, nulle, jamais, QStringLiteral("Alcoolémie nulle à 12:40")};
    QTest::newRow("sans entrée") << factice::Pic{} << false << false << QStringList{cache, cache, cache, cache};
}

// For each curve shown, in its colour: when it is back under the limit for good, and at zero.
void TestEcranCourbe::heuresDeLaLimite()
{
    QFETCH(factice::Pic, pic);
    QFETCH(bool, deuxCourbes);
    QFETCH(bool, entrees);
    QFETCH(QStringList, textes);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    Essai c(factice::pic(pic));
    if (entrees)
        c.boit(0, {720});
    c.modele.setSexe(1, sexeFemme);
    c.boit(1, {660});
    if (deuxCourbes)
        QTest::mouseClick(c.ctl<Image>("Image2"), Qt::LeftButton);
    c.ecran.rafraichit();
    QStringList vus;
    for (int i : {0, 1})
        for (const char* nom : {"LabelSousLimite", "LabelAlcoolemieNulle"})
            vus << (c.ctl(nom, i)->isVisible() ? c.ctl(nom, i)->texte() : QStringLiteral("-"));
    QCOMPARE(vus, textes);
    // The curves' own colours, drawn in the curve area.
    const QImage courbe = c.ctl<ZoneDessin>("picture1")->dessin().toImage();
    for (int i : {0, 1}) {
        Etiquette* l = c.ctl("LabelSousLimite", i);
        if (!l->isVisible())
            continue;
        const CouleurCourbe rvb = i == 0 ? couleurCourbeCourante : couleurCourbeAutre;
        const QColor couleur(rvb.rouge, rvb.vert, rvb.bleu);
        const QImage texte = l->grab().toImage();
        int pixels = 0;
        for (int y = 0; y < texte.height(); ++y)
            for (int x = 0; x < texte.width(); ++x)
                pixels += texte.pixelColor(x, y) == couleur;
        QVERIFY2(pixels > 30, qPrintable(l->texte()));
        bool dansLaCourbe = false;
        for (int y = 0; y < courbe.height() && !dansLaCourbe; ++y)
            for (int x = 0; x < courbe.width() && !dansLaCourbe; ++x)
                dansLaCourbe = courbe.pixelColor(x, y) == couleur;
        QVERIFY(dansLaCourbe);
    }
}

// The longest texts, days after the first, both curves: each fits its label, and no label covers
// anything else the screen shows.
void TestEcranCourbe::heuresDeLaLimiteALEcart()
{
    Essai c(factice::pic({.sommet = 3.5, .retour = 2900}));
    c.boit(0, {4315});
    c.boit(1, {4300});
    QTest::mouseClick(c.ctl<Image>("Image2"), Qt::LeftButton);
    c.ecran.rafraichit();
    QList<QWidget*> heures;
    for (int i : {0, 1})
        for (const char* nom : {"LabelSousLimite", "LabelAlcoolemieNulle"})
            heures << c.ctl(nom, i);
    for (QWidget* w : std::as_const(heures)) {
        const auto* l = static_cast<Etiquette*>(w);
        QVERIFY2(l->isVisible() && l->texte().contains(QStringLiteral("(journée 1")), qPrintable(l->texte()));
        QVERIFY2(QFontMetrics(l->font()).horizontalAdvance(l->texte()) <= l->width(), qPrintable(l->texte()));
        for (QWidget* autre : c.ecran.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (autre->isVisible() && !heures.contains(autre))
                QVERIFY2(!l->geometry().intersects(autre->geometry()),
                         qPrintable(l->texte() + QStringLiteral(" / ") + autre->objectName()));
    }
}

// A curve never back to zero is replayed to the end of what is drawn, its last sample; without an
// engine nothing runs.
void TestEcranCourbe::rejeuJusquAuBoutDuDessin()
{
    HorlogePilotee horloge;
    Essai c(factice::sansFin(0.6));
    c.boit(0, {720});
    c.ecran.rafraichit();
    c.ecran.demarreRejeu();
    QCOMPARE(c.ecran.curX(), int16_t{0});
    horloge.avance(10000);
    QVERIFY(std::abs(c.ecran.curX() - 1500) <= 1);
    horloge.avance(10000);
    QCOMPARE(c.ecran.curX(), int16_t{2999});
    QCOMPARE(c.ctl("LabelHeureCourbe")->texte(), QStringLiteral("21:55"));
    QVERIFY(!c.ecran.enRejeu());
    // Still above the limit at its last sample: no time to tell.
    QVERIFY(!c.ctl("LabelSousLimite", 0)->isVisible());
    QVERIFY(!c.ctl("LabelAlcoolemieNulle", 0)->isVisible());

    QTemporaryDir sansBibliotheque;
    Moteur moteur(sansBibliotheque.path());
    ModeleSession modele(moteur);
    modele.ajouteConso(0, 720, natureBoisson, 1, 25, 1, 5);
    double tauxLegal = 0.5;
    EcranCourbe ecran(modele, tauxLegal);
    ecran.rafraichit();
    ecran.demarreRejeu();
    QVERIFY(!ecran.enRejeu());
    QVERIFY(!controle(ecran, "LabelSousLimite", 0)->isVisible());
}

QTEST_MAIN(TestEcranCourbe)
#include "tst_ecrancourbe.moc"
