// The evening replayed (F5) on the whole program: from any pane to the curve screen, the cursor
// along the evening in the replay's time on the clock the test moves, and every way it stops.
#include "boites.h"
#include "courbe.h"
#include "evenements.h"
#include "heure.h"
#include "programmedetest.h"
#include "textesnombres.h"

#include <QtTest>

#include <functional>

namespace {

void clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// The program started with its window active, as a window manager leaves it: the keys of the
// presentation are shortcuts of the window.
struct Demarre : ProgrammeDeTest {
    explicit Demarre(const QByteArray& ini = QByteArray()) : ProgrammeDeTest(ini)
    {
        fenetre().activateWindow();
        if (!QTest::qWaitForWindowActive(&fenetre()))
            qFatal("the window does not become active");
    }
};

Etiquette* etiquette(EcranCourbe& ecran, const char* nom)
{
    return ecran.controle<Etiquette>(QString::fromLatin1(nom));
}

// An evening of beers from 19:00, one every 20 minutes, for consumer k.
void soiree(ModeleSession& modele, int16_t k, int nombre, int16_t debut = 1140)
{
    for (int i = 0; i < nombre; ++i)
        modele.ajouteConso(k, static_cast<int16_t>(debut + 20 * i), natureBoisson, 1, 25, 5, 5);
}

// Consumer k's curve, computed here apart from the model's.
Courbe courbe(const ModeleSession& modele, int16_t k)
{
    Moteur moteur;
    const std::optional<Courbe> c = courbeDe(modele.session(), moteur, k);
    if (!c)
        qFatal("no curve");
    return *c;
}

// The sample at the end of the axis span the curve screen shows.
int dernierEchantillon(const ModeleSession& modele)
{
    const int16_t c = modele.courant();
    int32_t debut = courbe(modele, c).origine;
    int32_t fin = courbe(modele, c).fin;
    if (modele.deuxCourbes()) {
        debut = std::min(debut, courbe(modele, autre(c)).origine);
        fin = std::max(fin, courbe(modele, autre(c)).fin);
    }
    return std::min((fin - debut) / 5, nbEchantillons - 1);
}

// What the curve screen reads out, all of it: the cursor moves it whole.
QStringList lecture(EcranCourbe& ecran)
{
    QStringList textes{QString::number(ecran.curX())};
    for (const char* nom : {"LabelHeureCourbe", "LabelalcoolCourbe(0)", "LabelalcoolCourbe(1)", "niveau1", "niveau2",
                            "heureniveau", "LabelRisque(0)", "LabelRisque(1)"})
        textes << etiquette(ecran, nom)->texte();
    for (const char* nom : {"niveau", "niveauphoto"})
        textes << QString::number(ecran.controle<QWidget>(QString::fromLatin1(nom))->x());
    return textes;
}

} // namespace

class TestRejeu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void depuisChaquePanneau_data();
    void depuisChaquePanneau();
    void dureeDuRejeu_data();
    void dureeDuRejeu();
    void lectureCommeALaSouris();
    void fluide();
    void deuxCourbes();
    void arrets_data();
    void arrets();
    void laSourisReprendLeCurseur();
    void sansEntree();
    void nourritureSeule();
};

void TestRejeu::initTestCase() { ProgrammeDeTest::prepare(); }

void TestRejeu::init()
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

void TestRejeu::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

void TestRejeu::depuisChaquePanneau_data()
{
    QTest::addColumn<QString>("menu");  // the panel's button that shows the pane first
    QTest::addColumn<QString>("cible"); // what holds the keys: the screen, the panel, the window
    QTest::newRow("accueil") << "btn_infos"
                             << "ecran";
    QTest::newRow("profil") << "btn_consommateur"
                            << "ecran";
    QTest::newRow("consommation") << "btn_consommation"
                                  << "ecran";
    QTest::newRow("consommation, le verre") << "btn_consommation"
                                            << "ctlVerre";
    QTest::newRow("courbe") << "btn_courbe"
                            << "ecran";
    QTest::newRow("le panneau") << "btn_consommateur"
                                << "panneau";
    QTest::newRow("la fenêtre") << "btn_consommation"
                                << "fenetre";
}

// F5 from any pane shows the curve screen and starts the cursor at the first entry.
void TestRejeu::depuisChaquePanneau()
{
    QFETCH(QString, menu);
    QFETCH(QString, cible);
    Demarre d;
    soiree(d.modele(), 0, 3);
    clic(bouton(d.ecran<Navigation>(), menu.toLatin1().constData()));
    QWidget* touches = cible == u"panneau"    ? static_cast<QWidget*>(&d.ecran<Navigation>())
                       : cible == u"fenetre"  ? static_cast<QWidget*>(&d.fenetre())
                       : cible == u"ctlVerre" ? d.ecran<EcranConsommation>().controle(QStringLiteral("ctlVerre"))
                                              : static_cast<QWidget*>(d.objet<Ecrans>().courant());
    QTest::keyClick(touches, Qt::Key_F5);
    QCOMPARE(d.objet<Ecrans>().courant(), &d.ecran<EcranCourbe>());
    QVERIFY(d.ecran<EcranCourbe>().enRejeu());
    QCOMPARE(d.ecran<EcranCourbe>().curX(), int16_t{0});
    QCOMPARE(etiquette(d.ecran<EcranCourbe>(), "LabelHeureCourbe")->texte(), QStringLiteral("19:00"));
}

void TestRejeu::dureeDuRejeu_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("ms");
    QTest::newRow("par défaut: 20 s") << QByteArray() << 20000;
    QTest::newRow("rejeu=5") << QByteArray("[kova]\nrejeu=5\n") << 5000;
    QTest::newRow("rejeu=7,5") << QByteArray("[kova]\nrejeu=7,5\n") << 7500;
    QTest::newRow("rejeu=121: 20 s") << QByteArray("[kova]\nrejeu=121\n") << 20000;
}

// The cursor reaches the return to zero after exactly the replay's time, not a millisecond
// sooner, the readout changing on the way, and stays there.
void TestRejeu::dureeDuRejeu()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, ms);
    Demarre d(ini);
    soiree(d.modele(), 0, 6);
    QTest::keyClick(&d.fenetre(), Qt::Key_F5);
    const int fin = dernierEchantillon(d.modele());
    QVERIFY(fin > 20);
    QSet<QString> heures;
    QObject::connect(etiquette(d.ecran<EcranCourbe>(), "LabelHeureCourbe"), &Etiquette::texteChange, &d.ecran<EcranCourbe>(),
                     [&] { heures << etiquette(d.ecran<EcranCourbe>(), "LabelHeureCourbe")->texte(); });

    d.horloge().avance(ms / 2);
    QVERIFY2(std::abs(d.ecran<EcranCourbe>().curX() - fin / 2) <= 1, qPrintable(QString::number(d.ecran<EcranCourbe>().curX())));
    d.horloge().avance(ms - 1 - ms / 2);
    QVERIFY(d.ecran<EcranCourbe>().enRejeu());
    QVERIFY(d.ecran<EcranCourbe>().curX() < fin);
    d.horloge().avance(1);
    QCOMPARE(d.ecran<EcranCourbe>().curX(), int16_t(fin));
    QVERIFY(!d.ecran<EcranCourbe>().enRejeu());
    QCOMPARE(etiquette(d.ecran<EcranCourbe>(), "LabelHeureCourbe")->texte(), formatHeure(1140 + 5 * fin));
    QCOMPARE(heures.size(), fin); // every sample on the way, each once
    d.horloge().avance(5000);
    QCOMPARE(d.ecran<EcranCourbe>().curX(), int16_t(fin));
}

// Along the replay the readout is the one the mouse gives at the same place: time, level, guide,
// lights, risk.
void TestRejeu::lectureCommeALaSouris()
{
    Demarre d;
    soiree(d.modele(), 0, 8);
    EcranCourbe& ecran = d.ecran<EcranCourbe>();
    const auto feux = [&ecran] {
        QList<bool> allumes;
        for (const char* feu : {"SignalcRouge", "SignalcJaune", "SignalcVert"})
            allumes << ecran.controle<QWidget>(QString::fromLatin1(feu))->isVisible();
        return allumes;
    };
    for (int t = 1500; t < 20000; t += 2300) {
        QTest::keyClick(&d.fenetre(), Qt::Key_F5);
        QVERIFY(ecran.enRejeu());
        d.horloge().avance(t);
        QTest::keyClick(&d.fenetre(), Qt::Key_Escape);
        const int16_t x = ecran.curX();
        const QStringList rejoue = lecture(ecran);
        const QList<bool> feuxRejoues = feux();
        ecran.curseur(5.0 * x + 5); // elsewhere, then back by the mouse's own path
        ecran.curseur(5.0 * x + 2);
        QCOMPARE(lecture(ecran), rejoue);
        QCOMPARE(feux(), feuxRejoues);
        QCOMPARE(etiquette(ecran, "LabelHeureCourbe")->texte(), formatHeure(1140 + 5 * x));
        QCOMPARE(etiquette(ecran, "LabelalcoolCourbe(0)")->texte(),
                 texteTaux(courbe(d.modele(), 0).niveaux[static_cast<size_t>(x)]));
    }
}

// A long evening: at every thirtieth of a second of the clock the cursor has moved on.
void TestRejeu::fluide()
{
    Demarre d;
    for (int jour = 0; jour < 3; ++jour)
        soiree(d.modele(), 0, 8, static_cast<int16_t>(1140 + 1440 * jour));
    QTest::keyClick(&d.fenetre(), Qt::Key_F5);
    QVERIFY(dernierEchantillon(d.modele()) > 30 * 20);
    for (int t = 0; t < 20000 - 34; t += 33) {
        const int16_t avant = d.ecran<EcranCourbe>().curX();
        d.horloge().avance(33);
        QVERIFY2(d.ecran<EcranCourbe>().curX() > avant, qPrintable(QStringLiteral("at %1 ms").arg(t)));
    }
}

// Both curves: over the span of both, from the earlier first entry to the later return to zero.
void TestRejeu::deuxCourbes()
{
    Demarre d;
    soiree(d.modele(), 0, 2, 1200);
    soiree(d.modele(), 1, 6, 1140);
    clic(bouton(d.ecran<Navigation>(), "btn_courbe"));
    clic(d.ecran<EcranCourbe>().controle(QStringLiteral("Image2")));
    QVERIFY(d.modele().deuxCourbes());
    QTest::keyClick(&d.ecran<EcranCourbe>(), Qt::Key_F5);
    QCOMPARE(etiquette(d.ecran<EcranCourbe>(), "LabelHeureCourbe")->texte(), QStringLiteral("19:00"));
    d.horloge().avance(20000);
    QCOMPARE(d.ecran<EcranCourbe>().curX(), int16_t(dernierEchantillon(d.modele())));
    QVERIFY(courbe(d.modele(), 1).fin > courbe(d.modele(), 0).fin);
    QCOMPARE(etiquette(d.ecran<EcranCourbe>(), "LabelHeureCourbe")->texte(), formatHeure(courbe(d.modele(), 1).fin));
}

void TestRejeu::arrets_data()
{
    using Arret = std::function<void(ProgrammeDeTest&)>;
    QTest::addColumn<Arret>("arret");
    QTest::addColumn<QString>("ecran");   // the screen shown after it
    QTest::addColumn<int>("deplacement"); // samples the stop itself moves the cursor by
    QTest::newRow("Échap") << Arret([](ProgrammeDeTest& d) { QTest::keyClick(&d.ecran<EcranCourbe>(), Qt::Key_Escape); })
                           << "courbe" << 0;
    QTest::newRow("F5") << Arret([](ProgrammeDeTest& d) { QTest::keyClick(&d.ecran<EcranCourbe>(), Qt::Key_F5); }) << "courbe"
                        << 0;
    QTest::newRow("souris sur la courbe") << Arret([](ProgrammeDeTest& d) {
        QWidget* courbe = d.ecran<EcranCourbe>().controle(QStringLiteral("picture1"));
        const QPointF ici(500, 200);
        QMouseEvent deplacement(QEvent::MouseMove, ici, courbe->mapToGlobal(ici), Qt::NoButton, Qt::NoButton,
                                Qt::NoModifier);
        QApplication::sendEvent(courbe, &deplacement);
    }) << "courbe" << 0;
    QTest::newRow("clic sur la courbe") << Arret([](ProgrammeDeTest& d) {
        QTest::mouseClick(d.ecran<EcranCourbe>().controle(QStringLiteral("picture1")), Qt::LeftButton, {}, QPoint(500, 200));
    }) << "courbe" << 0;
    QTest::newRow("clic sur le panneau") << Arret([](ProgrammeDeTest& d) {
        QTest::mouseClick(&d.ecran<Navigation>(), Qt::LeftButton, {}, QPoint(130, 40));
    }) << "courbe" << 0;
    QTest::newRow("Page suivante") << Arret([](ProgrammeDeTest& d) { QTest::keyClick(&d.ecran<EcranCourbe>(), Qt::Key_PageDown); })
                                   << "courbe" << 0;
    QTest::newRow("Page précédente") << Arret([](ProgrammeDeTest& d) { QTest::keyClick(&d.ecran<EcranCourbe>(), Qt::Key_PageUp); })
                                     << "consommation" << 0;
    QTest::newRow("flèche, qui déplace encore le curseur")
        << Arret([](ProgrammeDeTest& d) { QTest::keyClick(&d.ecran<EcranCourbe>(), Qt::Key_Left); }) << "courbe" << -1;
    QTest::newRow("un autre écran") << Arret([](ProgrammeDeTest& d) {
        clic(bouton(d.ecran<Navigation>(), "btn_consommateur"));
    }) << "consommateur" << 0;
    // The display blanked: the evening stands still behind it and comes back as it was.
    QTest::newRow("écran noir") << Arret([](ProgrammeDeTest& d) {
        QTest::keyClick(&d.ecran<EcranCourbe>(), Qt::Key_Period);
        QVERIFY(d.objet<Rideau>().estBaisse());
        d.objet<Rideau>().leve();
    }) << "courbe" << 0;
    // Without a click or a key: another screen shown by the program itself.
    QTest::newRow("un autre écran, sans clic")
        << Arret([](ProgrammeDeTest& d) { d.objet<Ecrans>().afficheEcran(d.ecran<EcranConsommation>()); }) << "consommation" << 0;
}

// Each way of stopping leaves the cursor where the replay had it, and nothing moves after.
void TestRejeu::arrets()
{
    using Arret = std::function<void(ProgrammeDeTest&)>;
    QFETCH(Arret, arret);
    QFETCH(QString, ecran);
    QFETCH(int, deplacement);
    Demarre d;
    soiree(d.modele(), 0, 6);
    QTest::keyClick(&d.fenetre(), Qt::Key_F5);
    d.horloge().avance(7000);
    const QStringList avant = lecture(d.ecran<EcranCourbe>());
    QVERIFY(d.ecran<EcranCourbe>().curX() > 5);

    arret(d);
    QVERIFY(!d.ecran<EcranCourbe>().enRejeu());
    QCOMPARE(d.objet<Ecrans>().courant()->nom(), ecran);
    const QStringList apres = lecture(d.ecran<EcranCourbe>());
    if (deplacement == 0)
        QCOMPARE(apres, avant);
    else
        QCOMPARE(d.ecran<EcranCourbe>().curX(), int16_t(avant[0].toInt() + deplacement));
    d.horloge().avance(20000);
    QVERIFY(jusquAuRepos());
    QCOMPARE(lecture(d.ecran<EcranCourbe>()), apres);
}

// After the move that stopped the replay, the mouse has the cursor again.
void TestRejeu::laSourisReprendLeCurseur()
{
    Demarre d;
    soiree(d.modele(), 0, 6);
    QTest::keyClick(&d.fenetre(), Qt::Key_F5);
    d.horloge().avance(3000);
    auto* courbe = d.ecran<EcranCourbe>().controle<ZoneDessin>(QStringLiteral("picture1"));
    const auto bouge = [courbe](double minutes) {
        const QPointF ici(courbe->versPixels({minutes, 0}).x(), 100);
        QMouseEvent deplacement(QEvent::MouseMove, ici, courbe->mapToGlobal(ici), Qt::NoButton, Qt::NoButton,
                                Qt::NoModifier);
        QApplication::sendEvent(courbe, &deplacement);
    };
    const int16_t arrete = d.ecran<EcranCourbe>().curX();
    bouge(5 * 40 + 2);
    QCOMPARE(d.ecran<EcranCourbe>().curX(), arrete);
    bouge(5 * 40 + 2);
    QCOMPARE(d.ecran<EcranCourbe>().curX(), int16_t{40});
}

// Without an entry there is no curve: F5 shows the curve screen as the panel's button shows it
// (no curve, no span, nothing to read) and nothing runs.
void TestRejeu::sansEntree()
{
    Demarre d;
    soiree(d.modele(), 1, 4); // the other consumer's evening is not shown
    QTest::keyClick(&d.ecran<Accueil>(), Qt::Key_F5);
    QCOMPARE(d.objet<Ecrans>().courant(), &d.ecran<EcranCourbe>());
    QVERIFY(!d.ecran<EcranCourbe>().enRejeu());
    const QStringList avant = lecture(d.ecran<EcranCourbe>());
    d.horloge().avance(20000);
    QCOMPARE(lecture(d.ecran<EcranCourbe>()), avant);
    for (const char* nom : {"LabelHeureCourbe", "heureDebut", "heureFin", "heureniveau"})
        QVERIFY2(!d.ecran<EcranCourbe>().controle<QWidget>(QLatin1String(nom))->isVisible(), nom);
    const QImage parF5 = d.ecran<EcranCourbe>().grab().toImage();

    clic(bouton(d.ecran<Navigation>(), "btn_consommation"));
    clic(bouton(d.ecran<Navigation>(), "btn_courbe"));
    QCOMPARE(d.ecran<EcranCourbe>().grab().toImage(), parF5);
}

// A consumer who only ate has a curve, at zero from his first entry to his last: F5 runs along it
// and reads it out like any other.
void TestRejeu::nourritureSeule()
{
    Demarre d;
    d.modele().ajouteConso(0, 1140, natureRepas, 0, 0, 0, 0);
    d.modele().ajouteConso(0, 1230, natureSandwich, 0, 0, 0, 0);
    QTest::keyClick(&d.fenetre(), Qt::Key_F5);
    QVERIFY(d.ecran<EcranCourbe>().enRejeu());
    QCOMPARE(etiquette(d.ecran<EcranCourbe>(), "LabelHeureCourbe")->texte(), QStringLiteral("19:00"));
    d.horloge().avance(20000);
    QVERIFY(!d.ecran<EcranCourbe>().enRejeu());
    QCOMPARE(d.ecran<EcranCourbe>().curX(), int16_t{18});
    QCOMPARE(etiquette(d.ecran<EcranCourbe>(), "LabelHeureCourbe")->texte(), QStringLiteral("20:30"));
    QCOMPARE(etiquette(d.ecran<EcranCourbe>(), "LabelalcoolCourbe(0)")->texte(), QStringLiteral("0,00 gr/l"));
    QCOMPARE(etiquette(d.ecran<EcranCourbe>(), "LabelRisque(0)")->texte(), QString());
}

QTEST_MAIN(TestRejeu)
#include "tst_rejeu.moc"
