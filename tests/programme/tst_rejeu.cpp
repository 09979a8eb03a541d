// The evening replayed (F5) on the whole program: from any pane to the curve screen, the cursor
// along the evening in the replay's time on the clock the test moves, the curves drawn up to it,
// and every way it pauses, goes on or shows the whole evening.
#include "boites.h"
#include "courbe.h"
#include "evenements.h"
#include "heure.h"
#include "programmedetest.h"
#include "textesnombres.h"
#include "tracecourbe.h"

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

// The curve area as it shows itself, without the guides and readouts over it.
QImage zone(EcranCourbe& ecran)
{
    QWidget* z = ecran.controle(QStringLiteral("picture1"));
    QImage image(z->size(), QImage::Format_RGB32);
    z->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

// The whole drawing of the curve area, whatever it shows.
QImage dessinEntier(EcranCourbe& ecran)
{
    return ecran.controle<ZoneDessin>(QStringLiteral("picture1"))->dessin().toImage().convertToFormat(QImage::Format_RGB32);
}

// The cursor's column: where the right edge of its guide stands.
int colonneCurseur(EcranCourbe& ecran)
{
    const QWidget* guide = ecran.controle(QStringLiteral("niveau"));
    return guide->x() + guide->width();
}

bool deCouleur(QRgb p, CouleurCourbe c)
{
    return std::abs(qRed(p) - c.rouge) + std::abs(qGreen(p) - c.vert) + std::abs(qBlue(p) - c.bleu) < 30;
}

// The rightmost column holding a pixel of a curve's colour, -1 for none.
int derniereColonne(const QImage& image, CouleurCourbe c)
{
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = 0; y < image.height(); ++y)
            if (deCouleur(image.pixel(x, y), c))
                return x;
    return -1;
}

// Whether the curves run on right of the cursor, as the whole evening shows them.
bool courbeEntiere(EcranCourbe& ecran)
{
    return derniereColonne(zone(ecran), couleurCourbeCourante) > colonneCurseur(ecran) + 3;
}

// The curve area shows the curves up to the cursor exactly as the whole drawing has them, and the
// background alone beyond it: white, and the limit's red.
void verifieJusquAuCurseur(EcranCourbe& ecran, bool deux)
{
    const QImage montre = zone(ecran);
    const QImage entier = dessinEntier(ecran);
    const int x = colonneCurseur(ecran);
    QVERIFY(x > 0 && x < montre.width());
    for (int c = 0; c < x; ++c)
        for (int y = 0; y < montre.height(); ++y)
            if (montre.pixel(c, y) != entier.pixel(c, y))
                QFAIL(qPrintable(QStringLiteral("(%1, %2) left of the cursor at %3 differs").arg(c).arg(y).arg(x)));
    for (int c = x; c < montre.width(); ++c)
        for (int y = 0; y < montre.height(); ++y) {
            const QRgb p = montre.pixel(c, y);
            if (p != qRgb(255, 255, 255) && p != qRgb(255, 0, 0))
                QFAIL(qPrintable(QStringLiteral("(%1, %2) right of the cursor at %3 is drawn").arg(c).arg(y).arg(x)));
        }
    // The solid curve reaches the cursor; the dashed one has been drawn on the way.
    QVERIFY2(derniereColonne(montre, couleurCourbeCourante) >= x - 4, qPrintable(QString::number(x)));
    if (deux)
        QVERIFY(derniereColonne(montre, couleurCourbeAutre) >= 0);
}

// The times of the current consumer's curve under the limit and at zero, shown or not.
bool heuresMontrees(EcranCourbe& ecran)
{
    return etiquette(ecran, "LabelSousLimite(0)")->isVisible() && etiquette(ecran, "LabelAlcoolemieNulle(0)")->isVisible();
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
    void dessineJusquAuCurseur_data();
    void dessineJusquAuCurseur();
    void arrets_data();
    void arrets();
    void sessionChangee_data();
    void sessionChangee();
    void pauseEtReprise_data();
    void pauseEtReprise();
    void repriseApresLesFleches();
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

void TestRejeu::dessineJusquAuCurseur_data()
{
    QTest::addColumn<bool>("deux");
    QTest::addColumn<int>("ms");
    for (int ms : {400, 2500, 9000, 19900}) {
        QTest::addRow("une courbe, %d ms", ms) << false << ms;
        QTest::addRow("deux courbes, %d ms", ms) << true << ms;
    }
}

// As the cursor runs, the curves are shown up to it and not beyond, both at once in both-curves
// mode; the limit is there all along; the times under the limit and at zero wait for the end.
void TestRejeu::dessineJusquAuCurseur()
{
    QFETCH(bool, deux);
    QFETCH(int, ms);
    Demarre d;
    soiree(d.modele(), 0, 6);
    soiree(d.modele(), 1, 4, 1170);
    d.modele().setDeuxCourbes(deux);
    QTest::keyClick(&d.fenetre(), Qt::Key_F5);
    EcranCourbe& ecran = d.ecran<EcranCourbe>();
    d.horloge().avance(ms);
    QVERIFY(ecran.enRejeu());
    verifieJusquAuCurseur(ecran, deux && ms > 400); // the other one starts half an hour later
    QVERIFY(!heuresMontrees(ecran));

    d.horloge().avance(20000 - ms);
    QVERIFY(!ecran.enRejeu());
    QCOMPARE(zone(ecran), dessinEntier(ecran));
    QVERIFY(heuresMontrees(ecran));
}

void TestRejeu::arrets_data()
{
    using Arret = std::function<void(ProgrammeDeTest&)>;
    QTest::addColumn<Arret>("arret");
    QTest::addColumn<QString>("ecran");   // the screen shown after it
    QTest::addColumn<int>("deplacement"); // samples the stop itself moves the cursor by
    QTest::addColumn<bool>("entiere");    // the whole evening shown, or paused with the curves up to the cursor
    QTest::newRow("Échap") << Arret([](ProgrammeDeTest& d) { QTest::keyClick(&d.ecran<EcranCourbe>(), Qt::Key_Escape); })
                           << "courbe" << 0 << false;
    QTest::newRow("Échap, deux fois") << Arret([](ProgrammeDeTest& d) {
        QTest::keyClick(&d.ecran<EcranCourbe>(), Qt::Key_Escape);
        QTest::keyClick(&d.ecran<EcranCourbe>(), Qt::Key_Escape);
    }) << "courbe" << 0 << true;
    QTest::newRow("F5") << Arret([](ProgrammeDeTest& d) { QTest::keyClick(&d.ecran<EcranCourbe>(), Qt::Key_F5); }) << "courbe"
                        << 0 << false;
    QTest::newRow("souris sur la courbe") << Arret([](ProgrammeDeTest& d) {
        QWidget* courbe = d.ecran<EcranCourbe>().controle(QStringLiteral("picture1"));
        const QPointF ici(500, 200);
        QMouseEvent deplacement(QEvent::MouseMove, ici, courbe->mapToGlobal(ici), Qt::NoButton, Qt::NoButton,
                                Qt::NoModifier);
        QApplication::sendEvent(courbe, &deplacement);
    }) << "courbe" << 0 << true;
    QTest::newRow("clic sur la courbe") << Arret([](ProgrammeDeTest& d) {
        QTest::mouseClick(d.ecran<EcranCourbe>().controle(QStringLiteral("picture1")), Qt::LeftButton, {}, QPoint(500, 200));
    }) << "courbe" << 0 << true;
    QTest::newRow("clic sur le panneau") << Arret([](ProgrammeDeTest& d) {
        QTest::mouseClick(&d.ecran<Navigation>(), Qt::LeftButton, {}, QPoint(130, 40));
    }) << "courbe" << 0 << true;
    QTest::newRow("Page suivante") << Arret([](ProgrammeDeTest& d) { QTest::keyClick(&d.ecran<EcranCourbe>(), Qt::Key_PageDown); })
                                   << "courbe" << 0 << true;
    QTest::newRow("Page précédente") << Arret([](ProgrammeDeTest& d) { QTest::keyClick(&d.ecran<EcranCourbe>(), Qt::Key_PageUp); })
                                     << "consommation" << 0 << true;
    QTest::newRow("flèche, qui déplace encore le curseur")
        << Arret([](ProgrammeDeTest& d) { QTest::keyClick(&d.ecran<EcranCourbe>(), Qt::Key_Left); }) << "courbe" << -1 << false;
    QTest::newRow("un autre écran") << Arret([](ProgrammeDeTest& d) {
        clic(bouton(d.ecran<Navigation>(), "btn_consommateur"));
    }) << "consommateur" << 0 << true;
    // The display blanked: the evening stands still behind it and comes back as it was.
    QTest::newRow("écran noir") << Arret([](ProgrammeDeTest& d) {
        QTest::keyClick(&d.ecran<EcranCourbe>(), Qt::Key_Period);
        QVERIFY(d.objet<Rideau>().estBaisse());
        d.objet<Rideau>().leve();
    }) << "courbe" << 0 << false;
    // Without a click or a key: another screen shown by the program itself.
    QTest::newRow("un autre écran, sans clic")
        << Arret([](ProgrammeDeTest& d) { d.objet<Ecrans>().afficheEcran(d.ecran<EcranConsommation>()); }) << "consommation" << 0 << true;
}

// Each way of stopping leaves the cursor where the replay had it, and nothing moves after: a pause
// keeps the curves drawn up to the cursor, the others show the whole evening with its times.
void TestRejeu::arrets()
{
    using Arret = std::function<void(ProgrammeDeTest&)>;
    QFETCH(Arret, arret);
    QFETCH(QString, ecran);
    QFETCH(int, deplacement);
    QFETCH(bool, entiere);
    Demarre d;
    soiree(d.modele(), 0, 6);
    EcranCourbe& vue = d.ecran<EcranCourbe>();
    QTest::keyClick(&d.fenetre(), Qt::Key_F5);
    d.horloge().avance(7000);
    const QStringList avant = lecture(vue);
    QVERIFY(vue.curX() > 5);

    arret(d);
    QVERIFY(!vue.enRejeu());
    QCOMPARE(vue.rejeuSuspendu(), !entiere);
    QCOMPARE(d.objet<Ecrans>().courant()->nom(), ecran);
    const QStringList apres = lecture(vue);
    if (deplacement == 0)
        QCOMPARE(apres, avant);
    else
        QCOMPARE(vue.curX(), int16_t(avant[0].toInt() + deplacement));
    if (entiere) {
        QCOMPARE(zone(vue), dessinEntier(vue));
    } else {
        verifieJusquAuCurseur(vue, false);
        QVERIFY(!heuresMontrees(vue));
    }
    const QImage montree = zone(vue);
    d.horloge().avance(20000);
    QVERIFY(jusquAuRepos());
    QCOMPARE(lecture(vue), apres);
    QCOMPARE(zone(vue), montree);
    if (ecran == u"courbe")
        QCOMPARE(heuresMontrees(vue), entiere);
}

void TestRejeu::sessionChangee_data()
{
    using Changement = std::function<void(ModeleSession&)>;
    QTest::addColumn<Changement>("changement");
    QTest::newRow("un autre consommateur") << Changement([](ModeleSession& m) { m.choisit(1); });
    QTest::newRow("les deux courbes") << Changement([](ModeleSession& m) { m.setDeuxCourbes(true); });
    QTest::newRow("un poids") << Changement([](ModeleSession& m) { m.setPoids(0, 90); });
    QTest::newRow("une entrée") << Changement([](ModeleSession& m) { soiree(m, 0, 1, 1300); });
}

// Running or paused, any change of the session draws the curve screen again, the whole evening of
// what it now shows, its times under the limit and at zero with it.
void TestRejeu::sessionChangee()
{
    using Changement = std::function<void(ModeleSession&)>;
    QFETCH(Changement, changement);
    for (bool enPause : {false, true}) {
        Demarre d;
        soiree(d.modele(), 0, 6);
        soiree(d.modele(), 1, 3);
        EcranCourbe& vue = d.ecran<EcranCourbe>();
        QTest::keyClick(&d.fenetre(), Qt::Key_F5);
        d.horloge().avance(5000);
        if (enPause)
            QTest::keyClick(&d.fenetre(), Qt::Key_Escape);
        QVERIFY(!courbeEntiere(vue));

        changement(d.modele());
        QVERIFY(!vue.enRejeu());
        QVERIFY(!vue.rejeuSuspendu());
        QCOMPARE(zone(vue), dessinEntier(vue));
        QVERIFY(heuresMontrees(vue));
        d.horloge().avance(20000);
        QCOMPARE(zone(vue), dessinEntier(vue));
    }
}

void TestRejeu::pauseEtReprise_data()
{
    using Touche = std::function<void(ProgrammeDeTest&)>;
    QTest::addColumn<Touche>("pause");
    QTest::newRow("F5") << Touche([](ProgrammeDeTest& d) { QTest::keyClick(&d.fenetre(), Qt::Key_F5); });
    QTest::newRow("Échap") << Touche([](ProgrammeDeTest& d) { QTest::keyClick(&d.fenetre(), Qt::Key_Escape); });
    QTest::newRow("écran noir") << Touche([](ProgrammeDeTest& d) {
        QTest::keyClick(&d.fenetre(), Qt::Key_B);
        QVERIFY(d.objet<Rideau>().estBaisse());
        d.objet<Rideau>().leve();
    });
}

// Paused a quarter of the way, however long the room takes to answer, F5 goes on from there at the
// same pace: the rest of the evening in the rest of the replay's time, the curves growing with the
// cursor, and the whole evening at the end.
void TestRejeu::pauseEtReprise()
{
    using Touche = std::function<void(ProgrammeDeTest&)>;
    QFETCH(Touche, pause);
    Demarre d;
    soiree(d.modele(), 0, 6);
    EcranCourbe& vue = d.ecran<EcranCourbe>();
    QTest::keyClick(&d.fenetre(), Qt::Key_F5);
    d.horloge().avance(5000);
    pause(d);
    QVERIFY(vue.rejeuSuspendu());
    const QStringList arretee = lecture(vue);
    const QImage partielle = zone(vue);
    d.horloge().avance(60000);
    QCOMPARE(lecture(vue), arretee);
    QCOMPARE(zone(vue), partielle);

    QTest::keyClick(&d.fenetre(), Qt::Key_F5);
    QVERIFY(vue.enRejeu());
    QCOMPARE(lecture(vue), arretee); // on from where it stood, not from the start
    const int fin = dernierEchantillon(d.modele());
    d.horloge().avance(5000);
    QVERIFY2(std::abs(vue.curX() - fin / 2) <= 1, qPrintable(QString::number(vue.curX())));
    verifieJusquAuCurseur(vue, false);
    // It went on from the last frame shown before the pause, at most one frame earlier.
    d.horloge().avance(10000 - Rejeu::intervalle);
    QVERIFY(vue.enRejeu());
    QVERIFY(vue.curX() < fin);
    d.horloge().avance(2 * Rejeu::intervalle);
    QVERIFY(!vue.enRejeu());
    QVERIFY(!vue.rejeuSuspendu());
    QCOMPARE(vue.curX(), int16_t(fin));
    QCOMPARE(zone(vue), dessinEntier(vue));
    QVERIFY(heuresMontrees(vue));
}

// Paused, the arrows walk the cursor and the curves follow it, both ways; F5 goes on from where the
// arrows left it, in the share of the time that place leaves.
void TestRejeu::repriseApresLesFleches()
{
    Demarre d;
    soiree(d.modele(), 0, 6);
    EcranCourbe& vue = d.ecran<EcranCourbe>();
    QTest::keyClick(&d.fenetre(), Qt::Key_F5);
    d.horloge().avance(10000);
    QTest::keyClick(&d.fenetre(), Qt::Key_F5);
    const int16_t milieu = vue.curX();
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(&vue, Qt::Key_Left);
    QCOMPARE(vue.curX(), int16_t(milieu - 6));
    verifieJusquAuCurseur(vue, false);
    QTest::keyClick(&vue, Qt::Key_Right);
    QCOMPARE(vue.curX(), int16_t(milieu - 5));
    verifieJusquAuCurseur(vue, false);
    QVERIFY(vue.rejeuSuspendu());

    QTest::keyClick(&d.fenetre(), Qt::Key_F5);
    d.horloge().avance(Rejeu::intervalle);
    QVERIFY(vue.curX() <= milieu - 4);
    const int fin = dernierEchantillon(d.modele());
    const Courbe c = courbe(d.modele(), 0);
    const int reste = 20000 - static_cast<int>(std::lround(20000.0 * 5 * (milieu - 5) / (c.fin - c.origine)));
    d.horloge().avance(reste - Rejeu::intervalle - 1);
    QVERIFY(vue.enRejeu());
    d.horloge().avance(1);
    QVERIFY(!vue.enRejeu());
    QCOMPARE(vue.curX(), int16_t(fin));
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
