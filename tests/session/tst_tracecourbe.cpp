// The curves drawn into a picture area: scale, span, legal limit, colours, widths, the shift
// between two consumers, and the end of a curve.
#include "moteur.h"
#include "moteursfactices.h"
#include "session.h"
#include "statscourbe.h"
#include "surfaceenregistree.h"
#include "tableconsos.h"
#include "tracecourbe.h"

#include <QtTest>

namespace {

using Trait = SurfaceEnregistree::Trait;

const SurfaceEnregistree::Couleur rouge{255, 0, 0}, jaune{204, 204, 0}, bleu{189, 216, 225};

// A peak of 0.5 g/l at the 10th sample, back to zero at the 20th.
const factice::Pic demiGramme{.sommet = 0.5};

// A session whose consumers drink one glass at the given times (0: no drink).
Session session(int16_t premier, int16_t second)
{
    Session s;
    for (int16_t k : {0, 1}) {
        donneProfilParDefaut(s, k);
        s.consommateurCourant = k;
        const int16_t heure = k == 0 ? premier : second;
        if (heure)
            ajouteConso(s, s.consommateurCourant, heure, natureBoisson, 1, 25, 1, 5);
    }
    s.consommateurCourant = 0;
    return s;
}

// Consumer k's curve through `moteur`, which must give one.
Courbe courbe(const Session& s, Moteur& moteur, int16_t k)
{
    const std::optional<Courbe> c = courbeDe(s, moteur, k);
    if (!c)
        qFatal("no curve");
    return *c;
}

} // namespace

class TestTraceCourbe : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void unVerre();
    void hauteur_data();
    void hauteur();
    void deuxCourbes_data();
    void deuxCourbes();
    void apercuJamaisDecale();
    void tableVide();
    void nourritureSeule_data();
    void nourritureSeule();
    void courbeSansFin();
    void moteurAbsent();
};

// One drink for the current consumer: from the drink to 5 minutes after the return to zero.
void TestTraceCourbe::unVerre()
{
    Session s = session(720, 0);
    Moteur moteur(factice::pic(demiGramme));
    SurfaceEnregistree z;
    const Courbe c = courbe(s, moteur, 0);
    dessineCourbes(z, c, nullptr, 0.5);
    QCOMPARE(c.stats.heureRetourZero, 820);
    QCOMPARE(z.largeur, 105.0f);
    QCOMPARE(z.hauteur, 1.05f);
    QCOMPARE(z.haut, -1.05f);
    const QList<Trait> limite = z.traitsDe(rouge);
    QCOMPARE(limite.size(), 1);
    QCOMPARE(limite[0].de, QPointF(0, -0.5));
    QCOMPARE(limite[0].a, QPointF(105, -0.5));
    QCOMPARE(limite[0].epaisseur, 1);
    const QList<Trait> courbe = z.traitsDe(jaune);
    QCOMPARE(courbe.size(), 1 + 820 / 5); // drawn on past the return to zero, up to a time of day
    QCOMPARE(courbe[10].a.y(), -0.5);
    QCOMPARE(courbe[0].epaisseur, 3);
    QCOMPARE(courbe[0].style, 0);
    QVERIFY(z.traitsDe(bleu).isEmpty());
    QCOMPARE(z.fond, limite[0].ordre + 1); // the curve is not the background
    QVERIFY(courbe[0].ordre >= z.fond);
}

void TestTraceCourbe::hauteur_data()
{
    QTest::addColumn<double>("maximum");
    QTest::addColumn<float>("hauteur");
    QTest::newRow("0.99 g/l") << 0.99 << 1.05f;
    QTest::newRow("1.0 g/l") << 1.0 << 2.05f;
    QTest::newRow("1.99 g/l") << 1.99 << 2.05f;
}

void TestTraceCourbe::hauteur()
{
    QFETCH(double, maximum);
    QFETCH(float, hauteur);
    Session s = session(720, 0);
    Moteur moteur(factice::pic({.sommet = maximum}));
    SurfaceEnregistree z;
    dessineCourbes(z, courbe(s, moteur, 0), nullptr, 1.2);
    QCOMPARE(z.hauteur, hauteur);
    QCOMPARE(z.haut, -hauteur);
    QCOMPARE(z.traitsDe(rouge)[0].de.y(), double(-1.2f)); // above the top edge when the height is 1.05
}

void TestTraceCourbe::deuxCourbes_data()
{
    QTest::addColumn<int>("autre");
    QTest::addColumn<float>("largeur");
    QTest::addColumn<double>("xCourant");
    QTest::addColumn<double>("xAutre");
    QTest::newRow("l'autre commence 60 min plus tôt") << 660 << 165.0f << 60.0 << 0.0;
    QTest::newRow("l'autre commence 30 min plus tard") << 750 << 135.0f << 0.0 << 30.0;
}

// The picture spans both curves; each starts at its own first entry; the current one is on top.
void TestTraceCourbe::deuxCourbes()
{
    QFETCH(int, autre);
    QFETCH(float, largeur);
    QFETCH(double, xCourant);
    QFETCH(double, xAutre);
    Session s = session(720, static_cast<int16_t>(autre));
    Moteur moteur(factice::pic(demiGramme));
    SurfaceEnregistree z;
    const Courbe deuxieme = courbe(s, moteur, 1);
    dessineCourbes(z, courbe(s, moteur, 0), &deuxieme, 0.5);
    QCOMPARE(z.largeur, largeur);
    const QList<Trait> courant = z.traitsDe(jaune);
    const QList<Trait> autreCourbe = z.traitsDe(bleu);
    QCOMPARE(courant[0].de.x(), xCourant);
    QCOMPARE(courant[0].a.x(), xCourant);
    QCOMPARE(autreCourbe[0].a.x(), xAutre);
    QCOMPARE(autreCourbe[0].style, 1);
    QCOMPARE(autreCourbe[0].epaisseur, 3);
    QVERIFY(courant[0].ordre > autreCourbe.last().ordre);
    // The limit alone is the background; both curves are drawn over it, and can be hidden.
    QCOMPARE(z.fond, 1);
    QCOMPARE(z.traits[0].couleur, rouge);
    QVERIFY(autreCourbe[0].ordre >= z.fond);
}

// The consumption screen's preview: 1 pixel wide and never shifted, even when the other consumer
// started earlier.
void TestTraceCourbe::apercuJamaisDecale()
{
    Session s = session(720, 660);
    Moteur moteur(factice::pic(demiGramme));
    SurfaceEnregistree z;
    dessineApercu(z, courbe(s, moteur, 0), 0.5);
    QCOMPARE(z.largeur, 100.0f); // ends at the return to zero
    QVERIFY(z.traitsDe(bleu).isEmpty());
    QCOMPARE(z.traitsDe(jaune)[0].a.x(), 0.0);
    QCOMPARE(z.traitsDe(jaune)[0].epaisseur, 1);
}

// An empty table: nothing to draw over, no span; the limit alone, on the curve screen and in the
// preview alike.
void TestTraceCourbe::tableVide()
{
    Session s = session(0, 0);
    Moteur moteur(QCoreApplication::applicationDirPath()); // the real engine
    for (bool apercu : {false, true}) {
        SurfaceEnregistree z;
        const Courbe c = courbe(s, moteur, 0);
        if (apercu)
            dessineApercu(z, c, 0.5);
        else
            dessineCourbes(z, c, nullptr, 0.5);
        QCOMPARE(c.stats.heureRetourZero, 5);
        QCOMPARE(c.fin, 0);
        QCOMPARE(z.effacements, 1);
        QCOMPARE(z.hauteur, 1.05f);
        QCOMPARE(z.traits.size(), 1);
        const QList<Trait> limite = z.traitsDe(rouge);
        QCOMPARE(limite.size(), 1);
        QCOMPARE(limite[0].de, QPointF(0, -0.5));
        QCOMPARE(limite[0].a.x(), double(z.largeur)); // across the whole picture
    }
}

void TestTraceCourbe::nourritureSeule_data()
{
    QTest::addColumn<QList<int>>("repas");
    QTest::addColumn<int>("fin"); // of the span
    QTest::newRow("un repas: une heure") << QList<int>{720} << 780;
    QTest::newRow("repas puis sandwich: jusqu'au dernier") << QList<int>{720, 915} << 915;
    QTest::newRow("deux repas en une demi-heure: une heure") << QList<int>{720, 750} << 780;
}

// Food alone stays at zero: the curve lies on zero from the first entry to the last, an hour at
// least, on the curve screen and in the preview, under the limit.
void TestTraceCourbe::nourritureSeule()
{
    QFETCH(QList<int>, repas);
    QFETCH(int, fin);
    Session s;
    donneProfilParDefaut(s, 0);
    donneProfilParDefaut(s, 1);
    for (int heure : repas)
        ajouteConso(s, s.consommateurCourant, static_cast<int16_t>(heure), heure == 915 ? natureSandwich : natureRepas,
                    0, 0, 0, 0);
    Moteur moteur(QCoreApplication::applicationDirPath());
    SurfaceEnregistree z;
    const Courbe c = courbe(s, moteur, 0);
    dessineApercu(z, c, 0.5);
    QCOMPARE(c.stats.tauxMax, 0.0);
    QCOMPARE(c.fin, fin);
    QCOMPARE(z.largeur, float(fin - 720));
    QCOMPARE(z.traitsDe(rouge).size(), 1);
    QList<Trait> courbe = z.traitsDe(jaune);
    QVERIFY(courbe.size() >= (fin - 720) / 5);
    for (const Trait& t : courbe)
        QCOMPARE(t.a.y(), 0.0);
    QCOMPARE(courbe.first().de.x(), 0.0);

    SurfaceEnregistree ecran;
    dessineCourbes(ecran, c, nullptr, 0.5);
    QCOMPARE(ecran.largeur, float(fin - 720 + 5));
    courbe = ecran.traitsDe(jaune);
    QVERIFY(!courbe.isEmpty() && courbe.last().a.x() >= fin - 720);
    QCOMPARE(courbe.first().epaisseur, 3);
}

// A curve still above zero at its last sample ends there, not at a meaningless time.
void TestTraceCourbe::courbeSansFin()
{
    Session s = session(720, 0);
    Moteur moteur(factice::sansFin(3.2));
    SurfaceEnregistree z;
    const Courbe c = courbe(s, moteur, 0);
    dessineCourbes(z, c, nullptr, 0.5);
    QCOMPARE(c.stats.heureRetourZero, 0);
    QCOMPARE(c.fin, 720 + 14995);
    QCOMPARE(z.largeur, 15000.0f);
    QCOMPARE(z.hauteur, 4.05f);
    QCOMPARE(z.traitsDe(jaune).size(), 3000); // samples beyond the buffer draw nothing
    dessineApercu(z, c, 0.5);
    QCOMPARE(z.largeur, 14995.0f);
}

// Without an engine there is no curve to draw, for either consumer.
void TestTraceCourbe::moteurAbsent()
{
    QTemporaryDir vide;
    Session s = session(720, 0);
    Moteur moteur(vide.path());
    QVERIFY(!courbeDe(s, moteur, 0));
    QVERIFY(!courbeDe(s, moteur, 1));
}

QTEST_GUILESS_MAIN(TestTraceCourbe)
#include "tst_tracecourbe.moc"
