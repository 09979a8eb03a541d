// Start-up, screen switching, the navigation panel and the End key, on the whole program.
#include "apparence.h"
#include "boites.h"
#include "bouteilles.h"
#include "bulle.h"
#include "chemins.h"
#include "etiquette.h"
#include "evenements.h"
#include "heure.h"
#include "nombres.h"
#include "parametres.h"
#include "programmedetest.h"
#include "risque.h"
#include "sortie.h"
#include "statscourbe.h"
#include "textesnombres.h"
#include "tracecourbe.h"

#include <QtTest>

namespace {

// QTest clicks at the centre of the widget when no position is given.
void clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// The pixels of a picture whose colour is within `ecart` of `couleur`, on each of red, green and blue.
int pixelsProches(const QImage& image, QColor couleur, int ecart)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A pixel counts only when each of red, green and blue is within ecart, and alpha is
            // ignored. For example, with couleur (255,255,220) and ecart 8, (250,255,228) counts
            // but (250,255,229) does not, because 229−220 = 9.
            n += std::abs(c.red() - couleur.red()) <= ecart && std::abs(c.green() - couleur.green()) <= ecart &&
                 std::abs(c.blue() - couleur.blue()) <= ecart;
        }
    return n;
}

// Consumer k's evening: `nombre` beers from `debut`, one every 20 minutes.
void soiree(ModeleSession& modele, int16_t k, int nombre, int16_t debut)
{
    // Times are minutes from midnight. soiree(m, 0, 3, 1140) adds entries at 1140, 1160 and 1180,
    // which are 19:00, 19:20 and 19:40. The sum is computed in int and cast back to int16_t.
    for (int i = 0; i < nombre; ++i)
        modele.ajouteConso(k, static_cast<int16_t>(debut + 20 * i), natureBoisson, 1, 25, 5, 5);
}

// A glass of wine at noon for the current consumer.
void unVerre(ProgrammeDeTest& d) { d.modele().ajouteConso(d.modele().courant(), 720, natureBoisson, 1, 25, 1, 5); }

// Everything the curve screen reads out: each readout's text where it shows, and what is shown.
QStringList toutCeQueLitLaCourbe(const EcranCourbe& ecran)
{
    // The cursor's position comes first, so that a moved cursor changes the list even when every
    // label reads the same.
    QStringList lectures{QStringLiteral("curseur %1").arg(ecran.curX())};
    const auto texte = [&](const QString& nom) {
        const auto* l = ecran.controle<Etiquette>(nom);
        // A hidden label is recorded as "-", so text left behind in a label that is not shown does
        // not count as a difference.
        lectures << nom + QStringLiteral(": ") + (l->isVisible() ? l->texte() : QStringLiteral("-"));
    };
    for (const char* nom : {"LabelHeureCourbe", "heureniveau", "niveau1", "niveau2", "heureDebut", "heureFin",
                            "LabelInfo", "LabelInfoPhoto"})
        texte(QString::fromLatin1(nom));
    for (const char* nom : {"LabelalcoolCourbe", "LabelRisque", "LabelSousLimite", "LabelAlcoolemieNulle"})
        for (int i : {0, 1})
            texte(QStringLiteral("%1(%2)").arg(QLatin1String(nom)).arg(i));
    // For the lights and the level bars only whether they are shown is recorded.
    for (const char* nom : {"SignalcRouge", "SignalcJaune", "SignalcVert", "niveau", "niveauphoto"})
        lectures << QLatin1String(nom) + QStringLiteral(": ") +
                        (ecran.controle<QWidget>(QLatin1String(nom))->isVisible() ? QStringLiteral("vu")
                                                                                  : QStringLiteral("-"));
    for (const char* rangee : {"imageVerre", "photo_imageVerre"}) {
        QString marqueurs = QLatin1String(rangee) + QStringLiteral(":");
        // Each shown marker is recorded with its index and its x position, so a marker that moves
        // along the curve shows up as a change.
        for (int i = 0; i < nbMaxConsos; ++i) {
            const auto* m = ecran.controle<QWidget>(QStringLiteral("%1(%2)").arg(QLatin1String(rangee)).arg(i));
            if (m->isVisible())
                marqueurs += QStringLiteral(" %1@%2").arg(i).arg(m->x());
        }
        lectures << marqueurs;
    }
    return lectures;
}

// The readouts of the curve screen against the session, computed here again from its tables: the
// cursor on the current consumer's maximum, the time and each curve's level there with its risk
// and lights, the times under the limit and at zero, the profiles, the span and the markers, the
// other consumer's only with both curves.
void verifieLaCourbe(ProgrammeDeTest& d)
{
    const Session& s = d.modele().session();
    const EcranCourbe& ecran = d.ecran<EcranCourbe>();
    // The readouts are only checked while the curve screen is the current one.
    QCOMPARE(d.objet<Ecrans>().courant(), &d.ecran<EcranCourbe>());
    const int16_t c = s.consommateurCourant;
    const int16_t a = autre(c);
    // A consumer has entries exactly when his first time is not 0, so a first time of 0 stands for
    // an empty table.
    const auto entrees = [&s](int16_t k) { return premiereHeure(s, k) != 0; };
    const bool deux = d.modele().deuxCourbes();
    // The model shows two curves only when the session's flag is set and both consumers have
    // entries; the flag alone is not enough.
    QCOMPARE(deux, s.deuxCourbes != 0 && entrees(0) && entrees(1));
    // The curves computed here again, apart from the model's.
    Moteur moteur;
    // The curves are stored by consumer number, 0 or 1, not by role, so courbes[c] is always the
    // current consumer's curve.
    std::array<Courbe, 2> courbes{};
    for (int16_t k : {c, a}) {
        // courbeDe must give a curve for both consumers, including one with no entries, or the
        // check stops here.
        const std::optional<Courbe> courbe = courbeDe(s, moteur, k);
        QVERIFY(courbe);
        courbes[static_cast<size_t>(k)] = *courbe;
    }
    const double taux = d.parametres().tauxLegal;
    const auto etiquette = [&ecran](const QString& nom) -> const Etiquette* { return ecran.controle<Etiquette>(nom); };
    const auto vue = [&](const QString& nom) {
        const Etiquette* l = etiquette(nom);
        return l->isVisible() ? l->texte() : QStringLiteral("-");
    };
    const auto nomI = [](const char* nom, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(nom)).arg(i); };

    // The span runs from the earliest first time of the curves shown to the latest end. With one
    // curve it covers the current consumer only.
    const int32_t t0 = deux ? std::min(premiereHeure(s, c), premiereHeure(s, a)) : premiereHeure(s, c);
    const int32_t t1 = deux ? std::max(courbes[c].fin, courbes[a].fin) : courbes[c].fin;
    // Both span labels are hidden when the span is empty (t1 not after t0), for instance when
    // there are no entries at all.
    QCOMPARE(vue(QStringLiteral("heureDebut")), t1 > t0 ? formatHeure(t0) : QStringLiteral("-"));
    QCOMPARE(vue(QStringLiteral("heureFin")), t1 > t0 ? formatHeure(t1) : QStringLiteral("-"));
    QVERIFY(etiquette(QStringLiteral("LabelInfo"))->isVisible());
    for (int16_t k : {c, a}) {
        const Etiquette* profil = etiquette(k == c ? QStringLiteral("LabelInfo") : QStringLiteral("LabelInfoPhoto"));
        // Only the end of the profile text is compared. With the defaults, each profile ends "30
        // ans\n170cm 70kg".
        const QString attendu = QStringLiteral("%1 ans\n%2cm %3kg").arg(s.age[k]).arg(s.taille[k]).arg(s.poids[k]);
        QVERIFY2(profil->texte().endsWith(attendu), qPrintable(profil->texte()));
    }
    QCOMPARE(etiquette(QStringLiteral("LabelInfoPhoto"))->isVisible(), deux);

    // The markers: every entry of the consumer shown, and of the other one with both curves.
    for (int rangee : {0, 1}) {
        // Row 0 of markers belongs to the current consumer and row 1 to the other one.
        const int16_t k = rangee == 0 ? c : a;
        int vus = 0;
        for (int i = 0; i < nbMaxConsos; ++i)
            vus += ecran.controle<QWidget>(nomI(rangee == 0 ? "imageVerre" : "photo_imageVerre", i))->isVisible();
        // The other consumer's markers are all hidden unless both curves are shown, however many
        // entries he has.
        QCOMPARE(vus, rangee == 0 || deux ? s.listeConsos[k].nbConsos : 0);
    }

    // The times under the limit and at zero of each curve shown.
    for (int courbe : {0, 1}) {
        const int16_t k = courbe == 0 ? c : a;
        // The second curve's times are shown only with both curves, and neither curve's times are
        // shown for a consumer without entries.
        const bool montree = entrees(k) && (courbe == 0 || deux);
        // The limit times are computed from the consumer's own levels, counted from his own first
        // time, against the legal rate in the settings.
        const HeuresLimite heures = heuresLimite(courbes[static_cast<size_t>(k)].niveaux, premiereHeure(s, k), taux);
        // An empty text from texteSousLimite or texteAlcoolemieNulle also means the label is
        // hidden.
        const auto attendu = [montree](const QString& t) { return montree && !t.isEmpty() ? t : QStringLiteral("-"); };
        QCOMPARE(vue(nomI("LabelSousLimite", courbe)), attendu(texteSousLimite(heures)));
        QCOMPARE(vue(nomI("LabelAlcoolemieNulle", courbe)), attendu(texteAlcoolemieNulle(heures)));
    }

    // The cursor and its readouts.
    if (!entrees(c)) {
        // Without entries for the current consumer every readout is hidden, both risks are empty,
        // no light is on, and nothing more is checked.
        for (const char* nom :
             {"LabelHeureCourbe", "heureniveau", "niveau1", "niveau2", "LabelalcoolCourbe(0)", "LabelalcoolCourbe(1)"})
            QCOMPARE(vue(QLatin1String(nom)), QStringLiteral("-"));
        for (int i : {0, 1})
            QCOMPARE(etiquette(nomI("LabelRisque", i))->texte(), QString());
        for (const char* feu : {"SignalcRouge", "SignalcJaune", "SignalcVert"})
            QVERIFY(!ecran.controle<QWidget>(QLatin1String(feu))->isVisible());
        return;
    }
    // The cursor counts 5-minute steps from the span's start to the current consumer's peak,
    // truncated and held at 0 or above. For example, t0 1140 and a peak at 1237 give (97)/5 = 19,
    // which the screen reads as the time 1140 + 95 = 1235.
    const int curseur = std::max(0, (courbes[c].stats.heureMax - t0) / 5);
    QCOMPARE(int(ecran.curX()), curseur);
    const int32_t heure = t0 + 5 * curseur;
    QCOMPARE(vue(QStringLiteral("LabelHeureCourbe")), formatHeure(heure));
    QCOMPARE(vue(QStringLiteral("heureniveau")), formatHeure(heure));
    for (int courbe : {0, 1}) {
        const int16_t k = courbe == 0 ? c : a;
        const bool montree = courbe == 0 || deux;
        // Each curve is read at the same clock time from its own start. If the cursor is at 1235
        // and the other consumer began at 1200, that curve is read at sample 7.
        const int32_t echantillon = (heure - premiereHeure(s, k)) / 5;
        const double niveau = courbes[static_cast<size_t>(k)].niveauA(echantillon);
        const QString texte = montree ? texteTaux(niveau) : QStringLiteral("-");
        QCOMPARE(vue(nomI("LabelalcoolCourbe", courbe)), texte);
        QCOMPARE(vue(courbe == 0 ? QStringLiteral("niveau1") : QStringLiteral("niveau2")), texte);
        // Risk and lights come from the level rounded to two decimals as it is written, read back
        // with the default QLocale. The calling tests set that locale to French before they call
        // this.
        const double arrondi = QLocale().toDouble(texteDeuxDecimales(niveau));
        const int32_t facteur = arrondiInt32(facteurRisque(arrondi));
        // The risk line is empty when the curve is not shown or when the factor is 1 or less.
        QCOMPARE(etiquette(nomI("LabelRisque", courbe))->texte(),
                 montree && facteur > 1 ? QStringLiteral("Risque multiplié par %1").arg(facteur) : QString());
        if (courbe == 0) {
            // Only the current curve's level drives the lights: red from 0.5 up, green strictly
            // between 0 and 0.2. Yellow is not checked here.
            QCOMPARE(ecran.controle<QWidget>(QStringLiteral("SignalcRouge"))->isVisible(), arrondi >= 0.5);
            QCOMPARE(ecran.controle<QWidget>(QStringLiteral("SignalcVert"))->isVisible(), arrondi > 0 && arrondi < 0.2);
        }
    }
    QCOMPARE(ecran.controle<QWidget>(QStringLiteral("niveauphoto"))->isVisible(), deux);
}

// The panel against the model: the consumer chosen, and the print button on the curve screen of a
// consumer with entries (printing allowed).
void verifieLePanneau(ProgrammeDeTest& d)
{
    const ModeleSession& m = d.modele();
    const Navigation& nav = d.ecran<Navigation>();
    const bool premier = m.courant() == 0;
    const QSize taille(54, 54);
    // Pixmaps have equal cache keys only when they share the same data, so the button must hold
    // the very pixmap that imageSvg gives for that name at 54×54.
    QCOMPARE(bouton(nav, "ImageCourbe(0)")->image().cacheKey(),
             imageSvg(premier ? QStringLiteral("consommateur1_choisi") : QStringLiteral("consommateur1_libre"), taille)
                 .cacheKey());
    QCOMPARE(bouton(nav, "ImageCourbe(1)")->image().cacheKey(),
             imageSvg(premier ? QStringLiteral("consommateur2_libre") : QStringLiteral("consommateur2_choisi"), taille)
                 .cacheKey());
    // The callers enable printing, so the button must show exactly when the curve screen is
    // current and the current consumer has entries.
    QCOMPARE(bouton(nav, "btn_Impression")->isVisible(),
             d.objet<Ecrans>().courant() == &d.ecran<EcranCourbe>() && m.aDesEntrees(m.courant()));
}

// The profile screen against the model: the current consumer's values, each with its unit.
void verifieLeProfil(ProgrammeDeTest& d)
{
    const Session& s = d.modele().session();
    const int16_t k = s.consommateurCourant;
    const auto texte = [&d](const char* nom) {
        return d.ecran<EcranConsommateur>().controle<Etiquette>(QLatin1String(nom))->texte();
    };
    // The profile labels are upper case, and each value carries its unit, for example "30 ANS" and
    // "70 KG".
    QCOMPARE(texte("LabelSexe"), s.sexe[k] == sexeHomme ? QStringLiteral("MASCULIN") : QStringLiteral("FEMININ"));
    QCOMPARE(texte("LabelAge"), QStringLiteral("%1 ANS").arg(s.age[k]));
    QCOMPARE(texte("LabelPoids"), QStringLiteral("%1 KG").arg(s.poids[k]));
    QCOMPARE(texte("LabelTaille"), QStringLiteral("%1 CM").arg(s.taille[k]));
}

// The consumption screen against the model: the entry time, the strip of the current consumer's
// table with its selection, and the preview of his curve, drawn here again apart from the screen.
void verifieLaConsommation(ProgrammeDeTest& d, bool selection)
{
    const Session& s = d.modele().session();
    const int16_t k = s.consommateurCourant;
    const EcranConsommation& ecran = d.ecran<EcranConsommation>();
    const auto etiquette = [&ecran](const QString& nom) { return ecran.controle<Etiquette>(nom); };
    // The time and the day shown are those of the current consumer's entry time, not of the other
    // consumer's.
    const int16_t heure = s.heureSaisie[k];
    QCOMPARE(etiquette(QStringLiteral("Heure"))->texte(), formatHeure(heure));
    QCOMPARE(etiquette(QStringLiteral("jour"))->texte(), libelleJour(heure));
    const ListeConsos& liste = s.listeConsos[k];
    // The strip has nbMaxConsos slots. Only the first nbConsos of them show a glass, each with its
    // own time and tooltip.
    for (int i = 0; i < nbMaxConsos; ++i) {
        const auto* image = ecran.controle<Image>(QStringLiteral("ImageMiniVerre(%1)").arg(i));
        QCOMPARE(image->isVisible(), i < liste.nbConsos);
        if (i >= liste.nbConsos)
            continue;
        const Conso& e = liste.consos[static_cast<size_t>(i)];
        QCOMPARE(etiquette(QStringLiteral("LabeMminiVerre(%1)").arg(i))->texte(), formatHeure(e.heure));
        // The tooltip's first line describes the entry (a drink's counts follow it).
        QCOMPARE(image->toolTip().section(u'\n', 0, 0),
                 e.nature == natureRepas      ? QStringLiteral("repas")
                                   : e.nature == natureSandwich ? QStringLiteral("sandwich")
                                                                : QStringLiteral("%1 cl de %2 à %3 %")
                                                                      .arg(e.contenance)
                                                                      .arg(nomBouteille(e.typeAlcool))
                                                                      .arg(e.titrage));
    }
    // The selection frame and its InfoVerre text show exactly when the caller expects a selection
    // to have survived.
    QCOMPARE(ecran.controle<QWidget>(QStringLiteral("cadre"))->isVisible(), selection);
    QCOMPARE(etiquette(QStringLiteral("InfoVerre"))->isVisible(), selection);

    // The preview is drawn again here, into a white ZoneDessin of the same size, with the same
    // function and rate, and the two pictures must be equal pixel for pixel.
    Moteur moteur;
    const std::optional<Courbe> courbe = courbeDe(s, moteur, k);
    QVERIFY(courbe);
    const auto* apercu = ecran.controle<ZoneDessin>(QStringLiteral("Picture1"));
    ZoneDessin attendu(nullptr, apercu->size(), Qt::white);
    dessineApercu(attendu, *courbe, d.parametres().tauxLegal);
    QVERIFY(apercu->dessin().toImage() == attendu.dessin().toImage());
}

// The screen named, one of the three working screens.
Ecran& ecranNomme(ProgrammeDeTest& d, const QString& nom)
{
    // Any name other than "consommateur" or "consommation" gives the curve screen.
    return nom == u"consommateur"   ? static_cast<Ecran&>(d.ecran<EcranConsommateur>())
           : nom == u"consommation" ? static_cast<Ecran&>(d.ecran<EcranConsommation>())
                                    : static_cast<Ecran&>(d.ecran<EcranCourbe>());
}

} // namespace

class TestProgramme : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void demarrage();
    void menus();
    void ecranDejaAffiche();
    void clavierEtBulles();
    void choixDuConsommateur();
    void copie_data();
    void copie();
    void effacement_data();
    void effacement();
    void lecturesDeLaCourbe_data();
    void lecturesDeLaCourbe();
    void lecturesDesEcrans_data();
    void lecturesDesEcrans();
    void boutonsOptionnels();
    void quitter_data();
    void quitter();
    void fermeture_data();
    void fermeture();
    void imprimer_data();
    void imprimer();
    void toucheFin();
    void logo();
    void glissement_data();
    void glissement();
    void moteurAbsent();
    void rapportEnPdf();
    void rapportSansEcranDeCourbe();
    void telecommande();
    void nomsUniquesDansChaqueVolet();

private:
    // Counts the calls to the exit that init() puts in place of the real one; it goes back to 0
    // before each test.
    int sorties_ = 0;
};

// Run once before all the tests of this class.
void TestProgramme::initTestCase() { ProgrammeDeTest::prepare(); }

void TestProgramme::init()
{
    sorties_ = 0;
    // Each exit request increments the counter instead of ending the test process, so a test can
    // check how many times the program asked to end.
    remplaceSortie([this] { ++sorties_; });
}

void TestProgramme::cleanup()
{
    // Gives back an empty exit function after each test, so no closure that captures this test
    // object is kept.
    remplaceSortie({});
}

// On a fresh start: one window and where its panes lie, the home screen shown, both consumers at
// their default profile, and only the quit button of the two optional ones.
void TestProgramme::demarrage()
{
    ProgrammeDeTest d;
    Navigation& nav = d.ecran<Navigation>();
    // One window, in the task bar as KOVA; the screens and the panel are panes of it.
    QCOMPARE(d.fenetre().windowTitle(), QStringLiteral("KOVA"));
    QCOMPARE(d.fenetre().windowType(), Qt::Window);
    // The window has the layout's size of 1024×768 and is placed at the origin.
    QCOMPARE(d.fenetre().geometry(), QRect(0, 0, 1024, 768));
    QWidgetList montrees;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            montrees << w;
    // The window is the only visible top-level widget: no other pane or box stands on its own.
    QCOMPARE(montrees, QWidgetList{&d.fenetre()});
    QCOMPARE(nav.parentWidget(), d.fenetre().plateau());
    // The panel takes the right-hand 275 pixels, and 749 + 275 = 1024.
    QCOMPARE(nav.geometry(), QRect(749, 0, 275, 768));
    QCOMPARE(nav.controle<Etiquette>(QStringLiteral("LabelVersion"))->texte(),
             QStringLiteral("V%1b").arg(versionDuProgramme()));
    // Each screen is 749 wide, so it fills exactly the part to the left of the panel.
    QCOMPARE(d.ecran<Accueil>().geometry(), QRect(0, 0, 749, 768));
    QVERIFY(d.ecran<Accueil>().isVisible());
    QCOMPARE(d.objet<Ecrans>().courant(), &d.ecran<Accueil>());
    QCOMPARE(d.ecran<Accueil>().labelTitre()->pos(), QPoint(50, 90));
    QCOMPARE(d.ecran<Accueil>().controle(QStringLiteral("ImageTitreKOVA"))->pos(), QPoint(400, 90));
    QVERIFY(!d.ecran<Accueil>().controle<Etiquette>(QStringLiteral("LabelCopyright"))->texte().isEmpty());
    for (Ecran* e : {static_cast<Ecran*>(&d.ecran<EcranConsommateur>()), static_cast<Ecran*>(&d.ecran<EcranConsommation>()),
                     static_cast<Ecran*>(&d.ecran<EcranCourbe>())}) {
        QVERIFY(!e->isVisible());
        QCOMPARE(e->size(), QSize(749, 768));
        QCOMPARE(e->titre()->pos(), QPoint(50, 90));
        QCOMPARE(e->parentWidget(), d.fenetre().plateau());
    }
    const Session& s = d.modele().session();
    QCOMPARE(s.consommateurCourant, int16_t{0});
    // Both consumers start the same: sex 1, 30 years, 70 kg, 170 cm, an entry time of 720 (noon)
    // and an empty table.
    for (int k : {0, 1}) {
        QCOMPARE(s.sexe[k], int16_t{1});
        QCOMPARE(s.age[k], int16_t{30});
        QCOMPARE(s.poids[k], int16_t{70});
        QCOMPARE(s.taille[k], int16_t{170});
        QCOMPARE(s.heureSaisie[k], int16_t{720});
        QCOMPARE(s.listeConsos[k].nbConsos, 0);
    }
    QVERIFY(bouton(nav, "btn_quitter")->isVisible());
    // The print button is hidden at start, since no consumer has entries and the curve screen is
    // not shown.
    QVERIFY(!bouton(nav, "btn_Impression")->isVisible());
}

// Each panel button shows its screen alone, at the origin, refreshed once, holding the focus, with
// the panel left where it is.
void TestProgramme::menus()
{
    ProgrammeDeTest d;
    Navigation& nav = d.ecran<Navigation>();
    const QList<std::pair<Image*, Ecran*>> menus{{bouton(nav, "btn_consommateur"), &d.ecran<EcranConsommateur>()},
                                                 {bouton(nav, "btn_consommation"), &d.ecran<EcranConsommation>()},
                                                 {bouton(nav, "btn_courbe"), &d.ecran<EcranCourbe>()},
                                                 {bouton(nav, "btn_infos"), &d.ecran<Accueil>()}};
    for (const auto& [bouton, ecran] : menus) {
        // A new spy for each screen, so only the refresh caused by this one click is counted.
        QSignalSpy activations(ecran, &Ecran::rafraichi);
        clic(bouton);
        QCOMPARE(d.objet<Ecrans>().courant(), ecran);
        QVERIFY(ecran->isVisible());
        QCOMPARE(ecran->pos(), QPoint(0, 0));
        // Every screen other than the one chosen is hidden.
        for (const auto& [autreBouton, autre] : menus)
            QCOMPARE(autre->isVisible(), autre == ecran);
        QCOMPARE(activations.size(), 1);
        QCOMPARE(d.fenetre().focusWidget(), ecran);
        // Switching screens never moves the panel.
        QCOMPARE(nav.pos(), QPoint(749, 0));
    }
}

// Clicking the button of the screen already shown does not refresh it again.
void TestProgramme::ecranDejaAffiche()
{
    ProgrammeDeTest d;
    clic(bouton(d.ecran<Navigation>(), "btn_courbe"));
    // The spy is made after the first click, so it counts only what the second click emits.
    QSignalSpy activations(&d.ecran<EcranCourbe>(), &Ecran::rafraichi);
    clic(bouton(d.ecran<Navigation>(), "btn_courbe"));
    QCOMPARE(activations.size(), 0);
    QVERIFY(d.ecran<EcranCourbe>().isVisible());
}

// The screen shown holds the keys: a click on the panel leaves them there, a click on the backdrop
// brings them back. Tooltips are drawn in the window, dark on pale yellow, whatever the label.
void TestProgramme::clavierEtBulles()
{
    ProgrammeDeTest d;
    Navigation& nav = d.ecran<Navigation>();
    clic(bouton(nav, "btn_consommation"));
    QCOMPARE(d.fenetre().focusWidget(), &d.ecran<EcranConsommation>());
    // Choosing consumer 2 on the panel leaves the focus on the screen.
    clic(bouton(nav, "ImageCourbe(1)"));
    QCOMPARE(d.fenetre().focusWidget(), &d.ecran<EcranConsommation>());
    // A click on a control of the screen gives the focus to that control.
    clic(d.ecran<EcranConsommation>().controle(QStringLiteral("ctlVerre")));
    QCOMPARE(d.fenetre().focusWidget(), d.ecran<EcranConsommation>().controle(QStringLiteral("ctlVerre")));
    // A click on the window's backdrop gives the focus back to the screen shown.
    clic(&d.fenetre());
    QCOMPARE(d.fenetre().focusWidget(), &d.ecran<EcranConsommation>());

    QTest::mouseMove(d.ecran<EcranConsommation>().controle(QStringLiteral("bouteille(4)")));
    // QTRY_COMPARE waits, because the tooltip appears only after a delay.
    QTRY_COMPARE(texteDeLaBulle(&d.fenetre()), QStringLiteral("cocktail"));
    QTest::mouseMove(bouton(nav, "btn_courbe"));
    QTRY_COMPARE(texteDeLaBulle(&d.fenetre()), QStringLiteral("La courbe"));

    // The profile under the curve is written in the curve's yellow; its tooltip is not.
    clic(bouton(nav, "ImageCourbe(0)"));
    unVerre(d);
    clic(bouton(nav, "btn_courbe"));
    QTest::mouseMove(d.ecran<EcranCourbe>().controle(QStringLiteral("LabelInfo")));
    QTRY_COMPARE(texteDeLaBulle(&d.fenetre()), QStringLiteral("Homme 30 ans, 170 cm, 70 kg"));
    QWidget* bulle = d.fenetre().findChild<QWidget*>(QStringLiteral("bulle"));
    QVERIFY(bulle->isVisible());
    const QImage vue = bulle->grab().toImage();
    // More than half of the tooltip must be pale yellow (#FFFFDC, within 8 on each channel).
    QVERIFY(pixelsProches(vue, QColor(0xFF, 0xFF, 0xDC), 8) > vue.width() * vue.height() / 2);
    // More than 20 pixels must be near black, so the text is dark.
    QVERIFY(pixelsProches(vue, Qt::black, 60) > 20);
    // No pixel may be near the curve's yellow (#C0C000, within 40), even though the label itself
    // is written in it.
    QCOMPARE(pixelsProches(vue, QColor(0xC0, 0xC0, 0x00), 40), 0);
    // A click anywhere in the window hides the tooltip.
    QTest::mouseClick(&d.fenetre(), Qt::LeftButton);
    QVERIFY(texteDeLaBulle(&d.fenetre()).isEmpty());
}

void TestProgramme::choixDuConsommateur()
{
    ProgrammeDeTest d;
    Navigation& nav = d.ecran<Navigation>();
    clic(bouton(nav, "btn_consommateur"));
    // Both spies start after the profile screen is shown, so that switching to it is not counted.
    QSignalSpy changements(&d.modele(), &ModeleSession::change);
    QSignalSpy activations(&d.ecran<EcranConsommateur>(), &Ecran::rafraichi);

    clic(bouton(nav, "ImageCourbe(0)")); // already chosen: nothing at all
    QCOMPARE(changements.size(), 0);
    QCOMPARE(activations.size(), 0);

    // Choosing the other consumer emits one change, swaps both panel images and refreshes the
    // screen shown.
    clic(bouton(nav, "ImageCourbe(1)"));
    QCOMPARE(d.modele().courant(), int16_t{1});
    QCOMPARE(changements.size(), 1);
    QCOMPARE(bouton(nav, "ImageCourbe(0)")->image().cacheKey(),
             imageSvg(QStringLiteral("consommateur1_libre"), QSize(54, 54)).cacheKey());
    QCOMPARE(bouton(nav, "ImageCourbe(1)")->image().cacheKey(),
             imageSvg(QStringLiteral("consommateur2_choisi"), QSize(54, 54)).cacheKey());
    QCOMPARE(activations.size(), 1);

    clic(bouton(nav, "ImageCourbe(0)"));
    QCOMPARE(d.modele().courant(), int16_t{0});
    QCOMPARE(bouton(nav, "ImageCourbe(0)")->image().cacheKey(),
             imageSvg(QStringLiteral("consommateur1_choisi"), QSize(54, 54)).cacheKey());
    QCOMPARE(bouton(nav, "ImageCourbe(1)")->image().cacheKey(),
             imageSvg(QStringLiteral("consommateur2_libre"), QSize(54, 54)).cacheKey());
}

void TestProgramme::copie_data()
{
    QTest::addColumn<bool>("oui");
    QTest::newRow("Oui") << true;
    QTest::newRow("Non") << false;
}

void TestProgramme::copie()
{
    QFETCH(bool, oui);
    ProgrammeDeTest d;
    ModeleSession& m = d.modele();
    const Session& s = m.session();
    // Consumer 1 is given a profile and two entries unlike the defaults, so a copy can be told
    // apart from an untouched consumer 2.
    m.setAge(0, 45);
    m.setPoids(0, 90);
    m.setTaille(0, 185);
    m.setSexe(0, sexeFemme);
    m.ajouteConso(0, 720, natureBoisson, 1, 25, 1, 5);
    m.ajouteConso(0, 780, natureRepas, 0, 0, 0, 0);
    // The two entry times are made different: a copy leaves consumer 2 with his own time of 600.
    m.setHeureSaisie(0, 900);
    m.setHeureSaisie(1, 600);
    // A copy of the session, taken by value, to compare against after a refused copy.
    const Session avant = s;
    QSignalSpy tables(&m, &ModeleSession::tableChange);

    // The answer is queued before the click, for the question box that the click shows.
    d.boites().repondra({oui});
    clic(bouton(d.ecran<Navigation>(), "copie1vers2"));
    QCOMPARE(
        d.boites().textesMontres(),
        QStringList{QStringLiteral("Voulez-vous copier le consommateur 1 et ses consommations sur le consommateur 2")});
    // On Non the tables, the profiles and the current consumer stay as they were, and no table
    // change is signalled.
    if (!oui) {
        QCOMPARE(s.listeConsos, avant.listeConsos);
        QCOMPARE(s.age, avant.age);
        QCOMPARE(s.consommateurCourant, int16_t{0});
        QCOMPARE(tables.size(), 0);
        return;
    }
    QCOMPARE(s.listeConsos[1], s.listeConsos[0]);
    QCOMPARE(s.age[1], int16_t{45});
    QCOMPARE(s.poids[1], int16_t{90});
    QCOMPARE(s.taille[1], int16_t{185});
    // sexeFemme is stored as 2 in the session.
    QCOMPARE(s.sexe[1], int16_t{2});
    QCOMPARE(s.heureSaisie[1], int16_t{600});
    // A copy makes consumer 2 the current one.
    QCOMPARE(s.consommateurCourant, int16_t{1});
    QCOMPARE(tables.size(), 1);
    // The single table-change signal carries the number of the consumer whose table changed, here
    // 1.
    QCOMPARE(tables.at(0).at(0).value<int16_t>(), int16_t{1});
    QCOMPARE(bouton(d.ecran<Navigation>(), "ImageCourbe(1)")->image().cacheKey(),
             imageSvg(QStringLiteral("consommateur2_choisi"), QSize(54, 54)).cacheKey());
}

// Consumer 2 is current in every row, so row 0 erases the consumer who is not current.
void TestProgramme::effacement_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<bool>("oui");
    QTest::newRow("consommateur 1, Oui") << 0 << true;
    QTest::newRow("consommateur 2, Oui") << 1 << true;
    QTest::newRow("consommateur 2, Non") << 1 << false;
}

// Erasing empties the table and restores the profile, whoever is current.
void TestProgramme::effacement()
{
    QFETCH(int, k);
    QFETCH(bool, oui);
    ProgrammeDeTest d;
    ModeleSession& m = d.modele();
    const Session& s = m.session();
    // Both consumers get an entry, an age of 50 and an entry time of 1000, so that a restored
    // profile and an untouched one can be told apart.
    for (int16_t c : {0, 1}) {
        m.ajouteConso(c, 720, natureBoisson, 1, 25, 1, 5);
        m.setAge(c, 50);
        m.setHeureSaisie(c, 1000);
    }
    // Consumer 2 is made current before either consumer is erased.
    m.choisit(1);
    const Session avant = s;

    d.boites().repondra({oui});
    clic(k == 0 ? bouton(d.ecran<Navigation>(), "supprimeCourbe1") : bouton(d.ecran<Navigation>(), "supprimeCourbe2"));
    QCOMPARE(d.boites().textesMontres(), QStringList{QStringLiteral("Voulez-vous effacer le consommateur %1").arg(k + 1)});
    // Erasing never changes which consumer is current.
    QCOMPARE(s.consommateurCourant, int16_t{1});
    // The other consumer's table and age are left alone.
    QCOMPARE(s.listeConsos[1 - k], avant.listeConsos[1 - k]);
    QCOMPARE(s.age[1 - k], int16_t{50});
    if (!oui) {
        QCOMPARE(s.listeConsos[k], avant.listeConsos[k]);
        return;
    }
    QCOMPARE(s.listeConsos[k].nbConsos, 0);
    // The erased table's first slot is reset to time 0, which is what marks the table as empty.
    QCOMPARE(s.listeConsos[k].consos[0].heure, 0);
    // The erased profile returns to the defaults: 30 years and an entry time of 720.
    QCOMPARE(s.age[k], int16_t{30});
    QCOMPARE(s.heureSaisie[k], int16_t{720});
}

void TestProgramme::lecturesDeLaCourbe_data()
{
    using Changement = std::function<void(ProgrammeDeTest&)>;
    // Each row carries a function that changes the session in its own way, once the curve screen
    // is shown.
    QTest::addColumn<Changement>("changement");
    const auto panneau = [](ProgrammeDeTest& d, const char* nom) { clic(bouton(d.ecran<Navigation>(), nom)); };
    // Image2 on the curve screen switches between one curve and both curves.
    const auto deuxCourbes = [](ProgrammeDeTest& d) { clic(d.ecran<EcranCourbe>().controle(QStringLiteral("Image2"))); };
    // Queues Oui, then clicks, for the panel buttons that ask before they act.
    const auto avecOui = [panneau](ProgrammeDeTest& d, const char* nom) {
        d.boites().repondra({true});
        panneau(d, nom);
    };
    // The prepared evening of a man and a woman, both curves shown, or with deuxCourbes set to false.
    const auto soireeOuverte = [](ProgrammeDeTest& d, bool deux) {
        QFile modele(chemins::soirees() + QStringLiteral("/homme-et-femme.kova"));
        QVERIFY(modele.open(QIODevice::ReadOnly));
        QByteArray texte = modele.readAll();
        // The prepared file must hold the flag as written, or the replace below would change
        // nothing and the one-curve row would test nothing.
        QVERIFY(texte.contains("\"deuxCourbes\": true"));
        if (!deux)
            texte.replace("\"deuxCourbes\": true", "\"deuxCourbes\": false");
        d.ecrit(QStringLiteral("soiree.kova"), texte);
        // An Oui is queued for any question the opening shows.
        d.boites().repondra({true});
        QVERIFY(d.objet<Soirees>().ouvreFichier(d.chemin(QStringLiteral("soiree.kova"))));
        // The model must report the flag exactly as the file gives it.
        QCOMPARE(d.modele().deuxCourbes(), deux);
    };

    QTest::newRow("le bouton") << Changement(deuxCourbes);
    // The comma operator clicks twice, which brings the screen back to one curve.
    QTest::newRow("le bouton, deux fois") << Changement([=](ProgrammeDeTest& d) { deuxCourbes(d), deuxCourbes(d); });
    QTest::newRow("une soirée à deux courbes ouverte")
        << Changement([=](ProgrammeDeTest& d) { soireeOuverte(d, true); });
    QTest::newRow("une soirée à deux courbes ouverte sur l'accueil, puis la courbe")
        << Changement([=](ProgrammeDeTest& d) {
               panneau(d, "btn_infos");
               soireeOuverte(d, true);
               panneau(d, "btn_courbe");
           });
    QTest::newRow("une soirée à une courbe ouverte sur les deux courbes") << Changement([=](ProgrammeDeTest& d) {
        deuxCourbes(d);
        soireeOuverte(d, false);
    });
    QTest::newRow("le consommateur 2 choisi, deux courbes") << Changement([=](ProgrammeDeTest& d) {
        deuxCourbes(d);
        panneau(d, "ImageCourbe(1)");
    });
    QTest::newRow("le consommateur 2 choisi puis effacé") << Changement([=](ProgrammeDeTest& d) {
        panneau(d, "ImageCourbe(1)");
        avecOui(d, "supprimeCourbe2");
    });
    QTest::newRow("le consommateur 2 effacé, deux courbes") << Changement([=](ProgrammeDeTest& d) {
        deuxCourbes(d);
        avecOui(d, "supprimeCourbe2");
    });
    QTest::newRow("le consommateur 1 effacé, deux courbes") << Changement([=](ProgrammeDeTest& d) {
        deuxCourbes(d);
        avecOui(d, "supprimeCourbe1");
    });
    QTest::newRow("le consommateur 1 copié sur 2, deux courbes") << Changement([=](ProgrammeDeTest& d) {
        deuxCourbes(d);
        avecOui(d, "copie1vers2");
    });
    QTest::newRow("le consommateur 1 copié sur un 2 effacé, puis les deux courbes")
        << Changement([=](ProgrammeDeTest& d) {
               avecOui(d, "supprimeCourbe2");
               avecOui(d, "copie1vers2");
               deuxCourbes(d);
           });
    QTest::newRow("le profil, deux courbes") << Changement([=](ProgrammeDeTest& d) {
        deuxCourbes(d);
        panneau(d, "btn_consommateur");
        clic(d.ecran<EcranConsommateur>().controle(QStringLiteral("Imagefemme")));
        clic(d.ecran<EcranConsommateur>().controle(QStringLiteral("ImagePoidsMoins")));
        panneau(d, "btn_courbe");
    });
    QTest::newRow("une entrée, deux courbes") << Changement([=](ProgrammeDeTest& d) {
        deuxCourbes(d);
        panneau(d, "btn_consommation");
        clic(d.ecran<EcranConsommation>().controle<UserControl1>(QStringLiteral("ctlVerre"))->controle(QStringLiteral("Image4")));
        QTest::keyClick(&d.ecran<EcranConsommation>(), Qt::Key_PageDown);
    });
}

// However the session changes, the curve screen shows what it holds, every readout of it, and the
// same as the both-curves button would show: clicked off and on (or on and off) it changes nothing.
void TestProgramme::lecturesDeLaCourbe()
{
    using Changement = std::function<void(ProgrammeDeTest&)>;
    QFETCH(Changement, changement);
    // French number format for the readouts; verifieLaCourbe parses the rounded level with this
    // locale.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    ProgrammeDeTest d;
    ModeleSession& m = d.modele();
    // Consumer 1 has three beers from 19:00. Consumer 2, a woman of 60 kg, has six beers from
    // 20:00. Both tables have entries, so both curves can show.
    soiree(m, 0, 3, 1140);
    soiree(m, 1, 6, 1200);
    m.setSexe(1, sexeFemme);
    m.setPoids(1, 60);
    clic(bouton(d.ecran<Navigation>(), "btn_courbe"));
    changement(d);
    // A failed QVERIFY inside the row's function returns only from that function, so the test
    // checks for failure here before it goes on.
    if (QTest::currentTestFailed())
        return;
    verifieLaCourbe(d);
    if (QTest::currentTestFailed())
        return;
    const QStringList lectures = toutCeQueLitLaCourbe(d.ecran<EcranCourbe>());
    // Switching both curves off and on again, or on and off again, must give back every readout as
    // it was.
    for (int fois = 0; fois < 2; ++fois)
        clic(d.ecran<EcranCourbe>().controle(QStringLiteral("Image2")));
    QCOMPARE(toutCeQueLitLaCourbe(d.ecran<EcranCourbe>()), lectures);
    QLocale::setDefault(QLocale::c());
}

void TestProgramme::lecturesDesEcrans_data()
{
    using Changement = std::function<void(ProgrammeDeTest&)>;
    QTest::addColumn<QString>("ecran"); // the screen shown while the session changes
    QTest::addColumn<Changement>("changement");
    // An Oui is queued for any question the opening shows.
    const auto ouvre = [](ProgrammeDeTest& d) {
        d.boites().repondra({true});
        QVERIFY(d.objet<Soirees>().ouvreFichier(chemins::soirees() + QStringLiteral("/homme-et-femme.kova")));
    };
    const QList<std::pair<const char*, Changement>> changements{
        {"le profil",
         [](ProgrammeDeTest& d) {
             d.modele().setSexe(d.modele().courant(), sexeFemme);
             d.modele().setPoids(d.modele().courant(), 95);
         }},
        {"une entrée",
         [](ProgrammeDeTest& d) { d.modele().ajouteConso(d.modele().courant(), 1150, natureBoisson, 2, 4, 2, 40); }},
        {"un repas", [](ProgrammeDeTest& d) { d.modele().ajouteConso(0, 1130, natureRepas, 0, 0, 0, 0); }},
        {"une entrée supprimée", [](ProgrammeDeTest& d) { d.modele().supprimeConso(d.modele().courant(), 1); }},
        {"la table vidée", [](ProgrammeDeTest& d) { d.modele().effaceConsos(d.modele().courant()); }},
        {"l'heure de saisie", [](ProgrammeDeTest& d) { d.modele().setHeureSaisie(d.modele().courant(), 1505); }},
        {"le consommateur 2 choisi", [](ProgrammeDeTest& d) { d.modele().choisit(1); }},
        {"le consommateur 1 copié sur 2", [](ProgrammeDeTest& d) { d.modele().copieLe1Sur2(); }},
        {"le consommateur 1 effacé", [](ProgrammeDeTest& d) { d.modele().efface(0); }},
        {"le consommateur 2 effacé", [](ProgrammeDeTest& d) { d.modele().efface(1); }},
        {"une soirée ouverte", ouvre},
        {"une seule courbe", [](ProgrammeDeTest& d) { d.modele().setDeuxCourbes(false); }},
    };
    // Each of the 12 changes is made on each of the 3 screens, which gives 36 rows.
    for (const char* ecran : {"consommateur", "consommation", "courbe"})
        for (const auto& [nom, changement] : changements)
            QTest::addRow("%s, sur l'écran %s", nom, ecran) << QString::fromLatin1(ecran) << changement;
}

// However the session changes, whatever screen is shown, everything shown agrees with the model at
// once: the panel's buttons, the screen's readouts, the strip's selection (dropped by a change of
// table, of consumer or of evening, even on the screen not shown); and each other screen once shown.
void TestProgramme::lecturesDesEcrans()
{
    using Changement = std::function<void(ProgrammeDeTest&)>;
    QFETCH(QString, ecran);
    QFETCH(Changement, changement);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // Printing is enabled, so the panel check covers the print button too.
    ProgrammeDeTest d("[kova]\nnoPrint=no\n");
    ModeleSession& m = d.modele();
    soiree(m, 0, 3, 1140);
    soiree(m, 1, 6, 1200);
    m.setSexe(1, sexeFemme);
    m.setPoids(1, 60);
    m.setDeuxCourbes(true);
    // An entry of the strip selected, the screen named shown.
    clic(bouton(d.ecran<Navigation>(), "btn_consommation"));
    // An entry of the strip is selected first, so that each change can be seen to keep or drop the
    // selection.
    clic(d.ecran<EcranConsommation>().controle(QStringLiteral("ImageMiniVerre(0)")));
    d.objet<Ecrans>().afficheEcran(ecranNomme(d, ecran));

    ModeleSession::Changements quoi;
    // The flags of every change signal emitted during the row's function are gathered into quoi.
    connect(&m, &ModeleSession::change, this, [&quoi](ModeleSession::Changements c) { quoi |= c; });
    changement(d);
    if (QTest::currentTestFailed())
        return;
    // Every row's function must signal at least one change.
    QVERIFY(quoi);
    // The selection should survive only when no change of table, of current consumer or of evening
    // was signalled.
    const bool selection = !(quoi & (ModeleSession::Table | ModeleSession::Courant | ModeleSession::Soiree));

    const auto verifie = [&](const QString& nom) {
        QCOMPARE(d.objet<Ecrans>().courant(), &ecranNomme(d, nom));
        verifieLePanneau(d);
        if (nom == u"consommateur")
            verifieLeProfil(d);
        else if (nom == u"consommation")
            verifieLaConsommation(d, selection);
        else
            verifieLaCourbe(d);
    };
    // The screen that was shown during the change is checked first, then each of the three in
    // turn, as it is shown again.
    verifie(ecran);
    for (const char* autre : {"consommateur", "consommation", "courbe"}) {
        if (QTest::currentTestFailed())
            return;
        d.objet<Ecrans>().afficheEcran(ecranNomme(d, QString::fromLatin1(autre)));
        verifie(QString::fromLatin1(autre));
    }
    QLocale::setDefault(QLocale::c());
}

// The print button shows on the curve screen when the current consumer has an entry and printing
// is allowed, however the screen was reached and whoever was chosen, and nowhere else; the quit
// button unless quitting is switched off.
void TestProgramme::boutonsOptionnels()
{
    {
        // With the default settings the print button never shows, even on the curve screen with an
        // entry.
        ProgrammeDeTest d; // defaults: never the print button
        unVerre(d);
        clic(bouton(d.ecran<Navigation>(), "btn_courbe"));
        QVERIFY(!bouton(d.ecran<Navigation>(), "btn_Impression")->isVisible());
        QVERIFY(bouton(d.ecran<Navigation>(), "btn_quitter")->isVisible());
    }
    // Printing enabled and quitting switched off.
    ProgrammeDeTest d("[kova]\nnoPrint=no\nnoQuit=yes\n");
    Navigation& nav = d.ecran<Navigation>();
    QVERIFY(!bouton(nav, "btn_quitter")->isVisible());
    clic(bouton(nav, "btn_courbe"));
    QVERIFY(!bouton(nav, "btn_Impression")->isVisible()); // no entry yet
    clic(bouton(nav, "btn_infos"));
    unVerre(d);
    const auto imprimante = [&nav] { return bouton(nav, "btn_Impression")->isVisible(); };
    // Each step is paired with whether the print button must then show. The checks after each step
    // name its index when they fail.
    const QList<std::pair<std::function<void()>, bool>> etapes{
        {[&] { clic(bouton(nav, "btn_courbe")); }, true},
        {[&] { clic(bouton(nav, "btn_consommation")); }, false},
        {[&] { QTest::keyClick(&d.ecran<EcranConsommation>(), Qt::Key_PageDown); }, true}, // the remote
        {[&] { clic(bouton(nav, "ImageCourbe(1)")); }, false},                  // consumer 2 has nothing
        {[&] { clic(bouton(nav, "ImageCourbe(0)")); }, true},
        {[&] { d.boites().repondra({true}), clic(bouton(nav, "copie1vers2")); }, true}, // consumer 2 has it now
        {[&] { d.boites().repondra({true}), clic(bouton(nav, "supprimeCourbe2")); }, false},
        {[&] { QTest::keyClick(&d.ecran<EcranCourbe>(), Qt::Key_PageUp); }, false},
    };
    for (qsizetype i = 0; i < etapes.size(); ++i) {
        etapes[i].first();
        QVERIFY2(imprimante() == etapes[i].second, qPrintable(QStringLiteral("step %1").arg(i)));
    }
}

void TestProgramme::quitter_data()
{
    QTest::addColumn<bool>("oui");
    QTest::newRow("Oui") << true;
    QTest::newRow("Non") << false;
}

void TestProgramme::quitter()
{
    QFETCH(bool, oui);
    ProgrammeDeTest d;
    QVERIFY(bouton(d.ecran<Navigation>(), "btn_quitter")->isVisible());
    d.boites().repondra({oui});
    clic(bouton(d.ecran<Navigation>(), "btn_quitter"));
    QCOMPARE(d.boites().textesMontres(), QStringList{QStringLiteral("Voulez-vous quitter ?")});
    // The program asks to end only when the question is answered Oui.
    QCOMPARE(sorties_, oui ? 1 : 0);
}

void TestProgramme::fermeture_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("oui");
    QTest::addColumn<int>("questions");
    QTest::newRow("Oui") << QByteArray() << true << 1;
    QTest::newRow("Non") << QByteArray() << false << 1;
    // With quitting switched off, closing asks nothing and never ends the program.
    QTest::newRow("noQuit") << QByteArray("[kova]\nnoQuit=yes\n") << true << 0;
}

// A request to close the window is the quit button: its question, refused when quitting is
// switched off; the window never closes on its own.
void TestProgramme::fermeture()
{
    QFETCH(QByteArray, ini);
    QFETCH(bool, oui);
    QFETCH(int, questions);
    ProgrammeDeTest d(ini);
    d.boites().repondra({oui});
    // close() returns false: the window refuses the close event whatever the answer.
    QVERIFY(!d.fenetre().close());
    QVERIFY(d.fenetre().isVisible());
    QCOMPARE(d.boites().textesMontres().size(), questions);
    // The program asks to end only after a question that was answered Oui.
    QCOMPARE(sorties_, oui && questions > 0 ? 1 : 0);
}

void TestProgramme::imprimer_data() { quitter_data(); }

void TestProgramme::imprimer()
{
    QFETCH(bool, oui);
    ProgrammeDeTest d("[kova]\nnoPrint=no\n");
    unVerre(d);
    clic(bouton(d.ecran<Navigation>(), "btn_courbe"));
    // The request to print is signalled once, whatever the answer; the answer decides only whether
    // a report is written.
    QSignalSpy impressions(&d.ecran<Navigation>(), &Navigation::impressionDemandee);
    d.boites().repondra({oui});
    clic(bouton(d.ecran<Navigation>(), "btn_Impression"));
    QCOMPARE(impressions.size(), 1);
    QCOMPARE(d.boites().textesMontres(), QStringList{QStringLiteral("Voulez-vous imprimer ?")});
    // A report with content exists only after Oui.
    QCOMPARE(QFileInfo(d.rapport()).size() > 0, oui);
}

// End released on any pane, or on the window when no pane holds the keys, ends the program at
// once; other keys do nothing.
void TestProgramme::toucheFin()
{
    ProgrammeDeTest d;
    const QList<QWidget*> fenetres{&d.ecran<Navigation>(),   &d.ecran<Accueil>(), &d.ecran<EcranConsommateur>(),
                                   &d.ecran<EcranConsommation>(), &d.ecran<EcranCourbe>(),  &d.fenetre()};
    // Letters and arrows do nothing on any pane or on the window.
    for (QWidget* f : fenetres) {
        QTest::keyClick(f, Qt::Key_A);
        QTest::keyClick(f, Qt::Key_Left);
    }
    QCOMPARE(sorties_, 0);
    // End is sent to each of the six targets in turn.
    for (QWidget* f : fenetres)
        QTest::keyClick(f, Qt::Key_End);
    // One exit per End, six in all, and no question is asked before any of them.
    QCOMPARE(sorties_, fenetres.size());
    QVERIFY(d.boites().textesMontres().isEmpty());
}

void TestProgramme::logo()
{
    {
        // A logo file that does not exist gives no image and no tooltip.
        ProgrammeDeTest d("[kova]\nlogo1024=absent.png\n");
        QVERIFY(bouton(d.ecran<Navigation>(), "Image1")->image().isNull());
        QVERIFY(bouton(d.ecran<Navigation>(), "Image1")->toolTip().isEmpty());
    }
    {
        // The program is not started yet, so that the files can be written first.
        ProgrammeDeTest d(ProgrammeDeTest::APreparer{});
        d.ecrit(QStringLiteral("pas-une-image.png"), "ceci n'est pas une image");
        d.ecrit(QStringLiteral("kova.ini"),
                "[kova]\nlogo1024=pas-une-image.png\n[kova impression]\nweb=www.exemple.fr\n");
        // A file that is not an image gives no picture, but the web= setting still becomes the
        // tooltip.
        d.demarre();
        QVERIFY(bouton(d.ecran<Navigation>(), "Image1")->image().isNull());
        QCOMPARE(bouton(d.ecran<Navigation>(), "Image1")->toolTip(), QStringLiteral("www.exemple.fr"));

        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(d.chemin(QStringLiteral("logo.png"))));
        d.ecrit(QStringLiteral("kova.ini"), "[kova]\nlogo1024=logo.png\n");
        // With a real picture and no web= key, the tooltip is the default address.
        d.demarre();
        QVERIFY(!bouton(d.ecran<Navigation>(), "Image1")->image().isNull());
        QCOMPARE(bouton(d.ecran<Navigation>(), "Image1")->toolTip(), webParDefaut());
        // Twice as wide as high, in a place of 191 x 44: 88 x 44, centred, not stretched.
        const QImage vu = bouton(d.ecran<Navigation>(), "Image1")->grab().toImage();
        // The 40×20 logo, scaled to the height of 44, is 88×44, and centred in 191 it spans about
        // x 51 to 139. So x 95 is red, while x 10 and x 180 are not.
        QCOMPARE(vu.size(), QSize(191, 44));
        QCOMPARE(vu.pixelColor(95, 22), QColor(Qt::red));
        QVERIFY(vu.pixelColor(10, 22) != QColor(Qt::red));
        QVERIFY(vu.pixelColor(180, 22) != QColor(Qt::red));
    }
}

void TestProgramme::glissement_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QPoint>("fenetre");
    QTest::addColumn<QPoint>("panneau");
    // How far the drag goes: 300 to the left and 40 down.
    const QPoint decalage(-300, 40);
    // Without noMove=no, neither the window nor the panel moves.
    QTest::newRow("not allowed") << QByteArray("[kova]\n") << QPoint(0, 0) << QPoint(749, 0);
    // The window has the layout's size: it moves whole.
    QTest::newRow("allowed") << QByteArray("[kova]\nnoMove=no\n") << decalage << QPoint(749, 0);
    // The window covers the display: the panel moves over it, the screen docked at its left.
    QTest::newRow("allowed, auto") << QByteArray("[kova]\nnoMove=no\nechelle=auto\n") << QPoint(0, 0)
                                   << QPoint(749, 0) + decalage;
}

// Dragging the panel by its background, when allowed; the visible screen docks at its left.
void TestProgramme::glissement()
{
    QFETCH(QByteArray, ini);
    QFETCH(QPoint, fenetre);
    QFETCH(QPoint, panneau);
    // A point on the panel's own background; a press on a picture would be a click on that button
    // instead.
    const QPoint fond(130, 40); // on the panel's background, outside every picture
    ProgrammeDeTest d(ini);
    Navigation& nav = d.ecran<Navigation>();
    clic(bouton(nav, "btn_courbe"));
    const QPoint depart = d.fenetre().pos();
    QTest::mousePress(&nav, Qt::LeftButton, {}, fond);
    // The move is built by hand, so it carries the held left button and a global position shifted
    // by the drag offset.
    QMouseEvent deplacement(QEvent::MouseMove, QPointF(fond), QPointF(nav.mapToGlobal(fond) + QPoint(-300, 40)),
                            Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&nav, &deplacement);
    QTest::mouseRelease(&nav, Qt::LeftButton, {}, fond);
    QCOMPARE(d.fenetre().pos() - depart, fenetre);
    QCOMPARE(nav.pos(), panneau);
    // The screen docks to the left of the panel. In the auto row the panel ends at (449, 40), so
    // the screen is at 449 − 749 = −300, 40.
    QCOMPARE(d.ecran<EcranCourbe>().geometry(), QRect(panneau - QPoint(749, 0), QSize(749, 768)));
    // The focus stays on the screen after the drag.
    QCOMPARE(d.fenetre().focusWidget(), &d.ecran<EcranCourbe>());
}

// Without its engine the program says so once, naming the file it looked for, and prints nothing.
void TestProgramme::moteurAbsent()
{
    // An empty folder is given as the program's folder, so no engine is found there.
    QTemporaryDir sansMoteur;
    ProgrammeDeTest d("[kova]\nnoPrint=no\n", sansMoteur.path());
    Navigation& nav = d.ecran<Navigation>();
    unVerre(d);
    // The curve screen is shown twice, yet a single box is expected.
    for (Image* menu : {bouton(nav, "btn_consommation"), bouton(nav, "btn_courbe"), bouton(nav, "btn_consommation"),
                        bouton(nav, "btn_courbe")})
        clic(menu);
    QVERIFY(jusquAuRepos());
    // Two places are named: the folder itself and the lib folder next to it, with the path
    // cleaned.
    QCOMPARE(
        d.boites().textesMontres(),
        QStringList{texteMoteurAbsent({sansMoteur.filePath(QStringLiteral("libcalcul.so")),
                                       QDir::cleanPath(sansMoteur.path() + QStringLiteral("/../lib/libcalcul.so"))})});
    QVERIFY(d.boites().textesMontres().constFirst().contains(sansMoteur.filePath(QStringLiteral("libcalcul.so"))));

    // The box texts shown so far are forgotten, so the next comparison holds only what the print
    // button causes.
    d.boites().oublie();
    d.boites().repondra({true});
    clic(bouton(nav, "btn_Impression"));
    // The question is still asked; the error comes after the Oui.
    QCOMPARE(d.boites().textesMontres(),
             (QStringList{QStringLiteral("Voulez-vous imprimer ?"),
                          QString::fromUtf8("Erreur d'impression : le moteur de calcul n'est pas chargé")}));
    QVERIFY(!QFileInfo::exists(d.rapport()));
}

// With a PDF folder in kova.ini the print button writes the report there and says where.
void TestProgramme::rapportEnPdf()
{
    ProgrammeDeTest d(ProgrammeDeTest::APreparer{});
    QVERIFY(QDir(d.dossier()).mkdir(QStringLiteral("rapports")));
    d.ecrit(QStringLiteral("kova.ini"), "[kova]\nnoPrint=no\n[kova impression]\npdf=rapports\n");
    // The report is written where kova.ini says.
    d.demarre(ProgrammeDeTest::Rapport::CommeLeDitKovaIni);
    unVerre(d);
    clic(bouton(d.ecran<Navigation>(), "btn_courbe"));
    d.boites().repondra({true});
    clic(bouton(d.ecran<Navigation>(), "btn_Impression"));
    // Hidden files are listed too, so a report that starts with a dot would also be counted.
    const QStringList pdfs = QDir(d.chemin(QStringLiteral("rapports"))).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(pdfs.size(), 1);
    // The name holds the date, the time written with an h, and the consumer's number, for example
    // "KOVA 2000-01-01 12h30 consommateur 1.pdf".
    QVERIFY2(QRegularExpression(QStringLiteral("^KOVA \\d{4}-\\d\\d-\\d\\d \\d\\dh\\d\\d consommateur 1\\.pdf$"))
                 .match(pdfs[0])
                 .hasMatch(),
             qPrintable(pdfs[0]));
    // Two boxes: the question, then where the report was saved.
    QCOMPARE(d.boites().textesMontres().size(), 2);
    QVERIFY(d.boites().textesMontres()[1].startsWith(QString::fromUtf8("Le rapport est enregistré dans le fichier :\n")));
    // The path is given with the system's own separators.
    QVERIFY(
        d.boites().textesMontres()[1].endsWith(QDir::toNativeSeparators(d.chemin(QStringLiteral("rapports/")) + pdfs[0])));

    // The folder gone: the error box, and nothing written.
    QVERIFY(QDir(d.chemin(QStringLiteral("rapports"))).removeRecursively());
    d.boites().oublie();
    d.boites().repondra({true});
    clic(bouton(d.ecran<Navigation>(), "btn_Impression"));
    QCOMPARE(d.boites().textesMontres().size(), 2);
    QVERIFY2(d.boites().textesMontres()[1].startsWith(QString::fromUtf8("Erreur d'impression : le dossier « ")),
             qPrintable(d.boites().textesMontres()[1]));
    // The missing folder is not made again by the attempt.
    QVERIFY(!QFileInfo::exists(d.chemin(QStringLiteral("rapports"))));
}

// The report computes its curve from the session: printed before the curve screen was ever shown,
// it reads the consumer's own peak.
void TestProgramme::rapportSansEcranDeCourbe()
{
    // The test reads the PDF's text with pdftotext, so it is skipped without it.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is missing");
    ProgrammeDeTest d("[kova]\nnoPrint=no\n");
    d.modele().ajouteConso(0, 720, natureBoisson, 1, 25, 1, 12);
    // The program is on the consumption screen, and the curve screen has never been shown.
    clic(bouton(d.ecran<Navigation>(), "btn_consommation"));
    // imprime() is called directly, without the panel's question, so no box may be shown at all.
    d.objet<Impression>().imprime();
    QCOMPARE(d.boites().textesMontres(), QStringList());

    Moteur moteur;
    const std::optional<Courbe> attendue = courbeDe(d.modele().session(), moteur, 0);
    QVERIFY(attendue);
    // A peak above 0.1 is required, so the check below looks for a real value.
    QVERIFY(attendue->stats.tauxMax > 0.1);
    QProcess texte;
    // The "-" argument makes pdftotext write the text on standard output.
    texte.start(QStringLiteral("pdftotext"), {d.rapport(), QStringLiteral("-")});
    QVERIFY(texte.waitForFinished());
    const QString lu = QString::fromUtf8(texte.readAllStandardOutput());
    // The peak is written as the model's own notation writes it, with at most two decimals.
    const QString pic = d.modele().notation().texte(attendue->stats.tauxMax, Chiffres::auPlusDeuxDecimales);
    QVERIFY2(lu.contains(pic), qPrintable(pic + QStringLiteral(" missing from:\n") + lu));
}

// A presentation remote: Page Down and Page Up walk the screens in order from any pane, and
// stop at the first and the last; a key held down walks one screen only.
void TestProgramme::telecommande()
{
    // An auto-repeated Page Down release, sent to any of these targets, moves nothing.
    ProgrammeDeTest d;
    for (QWidget* cible : {static_cast<QWidget*>(&d.ecran<Accueil>()), d.ecran<EcranConsommation>().controle(QStringLiteral("ctlVerre")),
                           static_cast<QWidget*>(&d.fenetre())}) {
        // The last argument marks the event as auto-repeated.
        QKeyEvent repetee(QEvent::KeyRelease, Qt::Key_PageDown, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(cible, &repetee);
        QCOMPARE(d.objet<Ecrans>().courant(), &d.ecran<Accueil>());
    }
    QWidget* const ctlVerre = d.ecran<EcranConsommation>().controle(QStringLiteral("ctlVerre"));
    // Each Page Down moves one screen on from the home screen, from any pane or control, and does
    // nothing on the curve screen, which is last.
    const QList<std::pair<QWidget*, QWidget*>> suivants{{&d.ecran<Navigation>(), &d.ecran<EcranConsommateur>()},
                                                        {&d.ecran<EcranConsommateur>(), &d.ecran<EcranConsommation>()},
                                                        {ctlVerre, &d.ecran<EcranCourbe>()},
                                                        {&d.ecran<EcranCourbe>(), &d.ecran<EcranCourbe>()}};
    for (const auto& [fenetre, ecran] : suivants) {
        QTest::keyClick(fenetre, Qt::Key_PageDown);
        QCOMPARE(d.objet<Ecrans>().courant(), ecran);
    }
    // Page Up walks back the same way, from the window too, and stops at the home screen.
    const QList<std::pair<QWidget*, QWidget*>> precedents{{&d.ecran<EcranCourbe>(), &d.ecran<EcranConsommation>()},
                                                          {&d.ecran<EcranConsommation>(), &d.ecran<EcranConsommateur>()},
                                                          {&d.fenetre(), &d.ecran<Accueil>()},
                                                          {&d.ecran<Accueil>(), &d.ecran<Accueil>()}};
    for (const auto& [fenetre, ecran] : precedents) {
        QTest::keyClick(fenetre, Qt::Key_PageUp);
        QCOMPARE(d.objet<Ecrans>().courant(), ecran);
    }
    // No Page key ever ends the program.
    QCOMPARE(sorties_, 0);
}

// A pane finds its controls by their names in the layout, at any depth (Fenetre::controle): no two
// objects of one pane may share a name, or the first made would be found for both.
void TestProgramme::nomsUniquesDansChaqueVolet()
{
    ProgrammeDeTest d;
    // Only the panes placed directly on the plateau are checked, each with all of its own
    // descendants.
    const QList<Fenetre*> volets = d.fenetre().plateau()->findChildren<Fenetre*>(Qt::FindDirectChildrenOnly);
    QStringList nomsDesVolets;
    for (const Fenetre* volet : volets)
        nomsDesVolets << volet->objectName();
    nomsDesVolets.sort();
    // Exactly these five panes must be found.
    QCOMPARE(nomsDesVolets,
             (QStringList{QStringLiteral("Accueil"), QStringLiteral("Navigation"), QStringLiteral("consommateur"),
                          QStringLiteral("consommation"), QStringLiteral("courbe")}));
    for (const Fenetre* volet : volets) {
        QMap<QString, int> fois;
        // Every descendant is counted, at any depth, since controle() searches at any depth.
        for (const QObject* objet : volet->findChildren<QObject*>()) {
            // Qt's own parts of its widgets are named by Qt ("qt_scrollarea_viewport").
            if (!objet->objectName().isEmpty() && !objet->objectName().startsWith(u"qt_"))
                ++fois[objet->objectName()];
        }
        QStringList doubles;
        for (auto i = fois.cbegin(); i != fois.cend(); ++i)
            if (i.value() > 1)
                doubles << QStringLiteral("%1 (%2 times)").arg(i.key()).arg(i.value());
        QVERIFY2(doubles.isEmpty(), qPrintable(volet->objectName() + QStringLiteral(": ") + doubles.join(u", ")));
        // At least three named objects must have been seen, so that an empty walk cannot pass.
        QVERIFY2(fois.size() >= 3, qPrintable(volet->objectName())); // its controls were walked
    }
}

// Makes the application object before the tests run, since these tests build widgets.
QTEST_MAIN(TestProgramme)
#include "tst_programme.moc"
