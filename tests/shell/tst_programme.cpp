// Start-up, screen switching, the navigation panel and the End key, on the whole program.
#include "boites.h"
#include "programme.h"
#include "sortie.h"
#include "tableconsos.h"

#include <QToolTip>
#include <QtTest>

namespace {

// A program started in a directory whose kova.ini holds `ini` (none when null); its report
// is printed to rapport.pdf there.
struct Demarrage {
    // Temporary folder that acts as the program's own directory. It is removed when the Demarrage
    // is destroyed, so each test starts with no kova.ini and no rapport.pdf left over from
    // another.
    QTemporaryDir dossier;
    // Declared after dossier so it is destroyed first, before the folder it reads from is removed.
    // Held by unique_ptr so a test such as logo can build a fresh Programme in the same folder
    // after rewriting kova.ini.
    std::unique_ptr<Programme> programme;

    // A null ini writes no kova.ini at all, while an empty but non-null one would write an empty
    // file. dossierMoteur is handed straight to Programme; moteurAbsent passes a folder that holds
    // no engine.
    explicit Demarrage(const QByteArray& ini = QByteArray(), const QString& dossierMoteur = {})
    {
        // isNull rather than isEmpty, so that only the default argument skips the file.
        if (!ini.isNull()) {
            QFile f(dossier.filePath(QStringLiteral("kova.ini")));
            if (f.open(QIODevice::WriteOnly))
                f.write(ini);
        }
        // The path is captured by value, so the printer factory stays valid after the constructor
        // returns; imprimer later checks the size of this very file.
        const QString pdf = dossier.filePath(QStringLiteral("rapport.pdf"));
        programme = std::make_unique<Programme>(
            dossier.path(), [pdf] { return std::make_unique<ImprimanteQt>(pdf); }, dossierMoteur);
        QTest::qWait(20); // activations are delivered by the event loop
    }
    // Lets the tests write d->navigation() instead of d.programme->navigation().
    Programme* operator->() { return programme.get(); }
};

// QTest clicks at the centre of the widget when no position is given.
void clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// The panel's own activation decides which optional buttons it shows.
void activePanneau(Programme& p)
{
    // Activating another window first makes the panel's activation a real change even if it
    // already held the focus, so it decides its buttons again.
    p.courbe().activateWindow();
    QTest::qWait(20);
    p.navigation().activateWindow();
    // QTRY_COMPARE keeps the event loop running until the panel is the active window or the
    // default timeout ends.
    QTRY_COMPARE(QApplication::activeWindow(), &p.navigation());
}

} // namespace

// QTest runs the private slots in declaration order. For each xxx_data slot, it runs xxx once per
// row that xxx_data adds, and calls init before each run and cleanup after it.
class TestProgramme : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void demarrage();
    void menus();
    void ecranDejaAffiche();
    void focusEtBulles();
    void choixDuConsommateur();
    void copie_data();
    void copie();
    void effacement_data();
    void effacement();
    void boutonsOptionnels();
    void quitter_data();
    void quitter();
    void imprimer_data();
    void imprimer();
    void toucheFin();
    void logo();
    void glissement();
    void moteurAbsent();
    void rapportEnPdf();
    void telecommande();

private:
    // Counts calls to the exit hook installed in init, so quitting can be observed without ending
    // the test process.
    int sorties_ = 0;
    // Empty temporary directory whose subfolders stand as the user and system configuration
    // places.
    QTemporaryDir configVide_;
};

void TestProgramme::initTestCase()
{
    // Only the kova.ini of each test's own folder is read, never the settings of the machine or of whoever runs it.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configVide_.filePath(QStringLiteral("utilisateur"))));
    // Both variables are set before prepareApplication, ahead of any Programme reading its
    // settings.
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(configVide_.filePath(QStringLiteral("systeme"))));
    prepareApplication();
}

void TestProgramme::init()
{
    // Reset for every run, since init also runs before each data row.
    sorties_ = 0;
    // Replaces the real exit with a counter for the length of one test.
    remplaceSortie([this] { ++sorties_; });
    // Clears Boites, so textesMontres and queued answers never carry over from the previous test.
    Boites::remetAZero();
}

void TestProgramme::cleanup()
{
    // Removes the hook that captures this, before the next test installs its own.
    remplaceSortie({});
    Boites::remetAZero();
}

void TestProgramme::demarrage()
{
    Demarrage d;
    Navigation& nav = d->navigation();
    // The panel and a screen share one 1024 x 768 area: the screen takes x 0 to 748 and the panel
    // x 749 to 1023 (749 + 275 = 1024).
    QCOMPARE(nav.geometry(), QRect(749, 0, 275, 768));
    QCOMPARE(nav.LabelVersion->texte(), QStringLiteral("V1.41b"));
    QCOMPARE(nav.windowTitle(), QStringLiteral("KOVA"));
    QCOMPARE(nav.windowType(), Qt::Window); // in the task bar
    QCOMPARE(d->accueil().geometry(), QRect(0, 0, 749, 768));
    QVERIFY(d->accueil().isVisible());
    QCOMPARE(d->ecrans().courant(), &d->accueil());
    QCOMPARE(d->accueil().labelTitre()->pos(), QPoint(50, 90));
    QCOMPARE(d->accueil().ImageTitreKOVA->pos(), QPoint(400, 90));
    QVERIFY(!d->accueil().LabelCopyright->texte().isEmpty());
    for (Ecran* e : {static_cast<Ecran*>(&d->consommateur()), static_cast<Ecran*>(&d->consommation()),
                     static_cast<Ecran*>(&d->courbe())}) {
        QVERIFY(!e->isVisible());
        QCOMPARE(e->size(), QSize(749, 768));
        QCOMPARE(e->titre()->pos(), QPoint(50, 90));
        QCOMPARE(e->windowType(), Qt::Tool); // out of the task bar
    }
    // Both consumer slots, index 0 and 1, start with the same default profile and an empty list;
    // consumer 1 (index 0) is current.
    const Session& s = d->session();
    QCOMPARE(s.consommateurCourant, int16_t{0});
    for (int k : {0, 1}) {
        QCOMPARE(s.sexe[k], int16_t{1});
        QCOMPARE(s.age[k], int16_t{30});
        QCOMPARE(s.poids[k], int16_t{70});
        QCOMPARE(s.taille[k], int16_t{170});
        QCOMPARE(s.heureSaisie[k], int16_t{720});
        QCOMPARE(s.listeConsos[k].nbConsos, 0);
    }
    // QTRY because the panel shows its optional buttons only once its activation has been
    // delivered.
    QTRY_VERIFY(nav.btn_quitter->isVisible());
    QVERIFY(!nav.btn_Impression->isVisible());
}

void TestProgramme::menus()
{
    Demarrage d;
    Navigation& nav = d->navigation();
    const QList<std::pair<Image*, Ecran*>> menus{{nav.btn_consommateur, &d->consommateur()},
                                                 {nav.btn_consommation, &d->consommation()},
                                                 {nav.btn_courbe, &d->courbe()},
                                                 {nav.btn_infos, &d->accueil()}};
    for (const auto& [bouton, ecran] : menus) {
        // A new spy for each screen, so the count covers only the click that follows.
        QSignalSpy activations(ecran, &Fenetre::activee);
        clic(bouton);
        QCOMPARE(d->ecrans().courant(), ecran);
        QVERIFY(ecran->isVisible());
        QCOMPARE(ecran->pos(), QPoint(0, 0));
        // Exactly one screen is visible after each click, whichever was shown before.
        for (const auto& [autreBouton, autre] : menus)
            QCOMPARE(autre->isVisible(), autre == ecran);
        // Activation comes later through the event loop, and must happen exactly once.
        QTRY_COMPARE(activations.size(), 1);
        // Switching screens never moves the panel.
        QCOMPARE(nav.pos(), QPoint(749, 0));
    }
}

void TestProgramme::ecranDejaAffiche()
{
    Demarrage d;
    clic(d->navigation().btn_courbe);
    // Lets the first activation be delivered before the spy exists, so only the second click is
    // counted.
    QTest::qWait(20);
    QSignalSpy activations(&d->courbe(), &Fenetre::activee);
    clic(d->navigation().btn_courbe);
    QTest::qWait(50);
    // Clicking the button of the screen already shown must not activate it again.
    QCOMPARE(activations.size(), 0);
    QVERIFY(d->courbe().isVisible());
}

// The home and profile screens hand the focus to the panel; the consumption and curve screens
// keep it. Tooltips show whichever window holds the focus.
void TestProgramme::focusEtBulles()
{
    Demarrage d;
    Navigation& nav = d->navigation();
    // Expected active window after each menu click: the panel for the profile and home screens,
    // the screen itself for the other two.
    const QList<std::pair<Image*, QWidget*>> actives{{nav.btn_consommateur, &nav},
                                                     {nav.btn_consommation, &d->consommation()},
                                                     {nav.btn_courbe, &d->courbe()},
                                                     {nav.btn_infos, &nav}};
    for (const auto& [bouton, active] : actives) {
        clic(bouton);
        QTest::qWait(50); // the screen's activation, and the hand-off that may follow it
        QTRY_COMPARE(QApplication::activeWindow(), active);
    }

    clic(nav.btn_consommation);
    QTRY_COMPARE(QApplication::activeWindow(), &d->consommation());
    nav.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &nav);
    // The tooltip of bottle 4 on the consumption screen appears even though the panel, not that
    // screen, holds the focus.
    QTest::mouseMove(d->consommation().bouteille[4]);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("cocktail"));
    QToolTip::hideText();

    d->consommation().activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &d->consommation());
    QTest::mouseMove(nav.btn_courbe);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("La courbe"));
    QToolTip::hideText();
}

void TestProgramme::choixDuConsommateur()
{
    Demarrage d;
    Navigation& nav = d->navigation();
    clic(nav.btn_consommateur);
    QTest::qWait(20);
    // selectionAEffacer must be emitted once for each real change of consumer, and never when the
    // chosen one is clicked again.
    QSignalSpy selections(&nav, &Navigation::selectionAEffacer);
    QSignalSpy activations(&d->consommateur(), &Fenetre::activee);

    clic(nav.ImageCourbe[0]); // already chosen: nothing at all
    QTest::qWait(50);
    QCOMPARE(selections.size(), 0);
    QCOMPARE(activations.size(), 0);

    clic(nav.ImageCourbe[1]);
    QCOMPARE(d->session().consommateurCourant, int16_t{1});
    QCOMPARE(selections.size(), 1);
    // The cacheKey comparisons check which picture of ImageListNCourbe each consumer button shows.
    // After choosing consumer 2, button 1 shows picture 3 and button 2 shows picture 2. After
    // going back, they show pictures 1 and 4. So 1 and 3 are consumer 1 chosen and not chosen, and
    // 2 and 4 are the same for consumer 2.
    QCOMPARE(nav.ImageCourbe[0]->image().cacheKey(), nav.ImageListNCourbe.image(3).cacheKey());
    QCOMPARE(nav.ImageCourbe[1]->image().cacheKey(), nav.ImageListNCourbe.image(2).cacheKey());
    // The profile screen is activated again after the change.
    QTRY_COMPARE(activations.size(), 1);

    clic(nav.ImageCourbe[0]);
    QCOMPARE(d->session().consommateurCourant, int16_t{0});
    QCOMPARE(nav.ImageCourbe[0]->image().cacheKey(), nav.ImageListNCourbe.image(1).cacheKey());
    QCOMPARE(nav.ImageCourbe[1]->image().cacheKey(), nav.ImageListNCourbe.image(4).cacheKey());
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
    Demarrage d;
    Session& s = d->session();
    s.age[0] = 45;
    s.poids[0] = 90;
    s.taille[0] = 185;
    s.sexe[0] = 2;
    // Two entries for consumer 1 (index 0, the current one).
    ajouteConso(s, 720, natureBoisson, 1, 25, 1, 5);
    ajouteConso(s, 780, natureRepas, 0, 0, 0, 0);
    s.heureSaisie[0] = 900;
    // Each consumer gets a different heureSaisie, so the test can show that copying leaves
    // consumer 2's value alone.
    s.heureSaisie[1] = 600;
    // Snapshot used to prove that answering No changes nothing.
    const Session avant = s;
    QSignalSpy listes(&d->navigation(), &Navigation::listeConsosAAfficher);

    // Queues the answer to the next confirmation box, so no real dialog waits for a user.
    Boites::repondra({oui});
    clic(d->navigation().copie1vers2);
    QCOMPARE(
        Boites::textesMontres(),
        QStringList{QStringLiteral("Voulez-vous copier le consommateur 1 et ses consommations sur le consommateur 2")});
    if (!oui) {
        QCOMPARE(s.listeConsos, avant.listeConsos);
        QCOMPARE(s.age, avant.age);
        QCOMPARE(s.consommateurCourant, int16_t{0});
        QCOMPARE(listes.size(), 0);
        return;
    }
    // After Yes, consumer 2 holds consumer 1's list and profile but keeps its own heureSaisie
    // (600). Consumer 2 becomes current, the list is redisplayed once, and consumer 2's button
    // shows its chosen picture (2).
    QCOMPARE(s.listeConsos[1], s.listeConsos[0]);
    QCOMPARE(s.age[1], int16_t{45});
    QCOMPARE(s.poids[1], int16_t{90});
    QCOMPARE(s.taille[1], int16_t{185});
    QCOMPARE(s.sexe[1], int16_t{2});
    QCOMPARE(s.heureSaisie[1], int16_t{600});
    QCOMPARE(s.consommateurCourant, int16_t{1});
    QCOMPARE(listes.size(), 1);
    QCOMPARE(d->navigation().ImageCourbe[1]->image().cacheKey(), d->navigation().ImageListNCourbe.image(2).cacheKey());
}

void TestProgramme::effacement_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<bool>("oui");
    QTest::newRow("consommateur 1, Oui") << 0 << true;
    QTest::newRow("consommateur 2, Oui") << 1 << true;
    // There is no row for consumer 1 with No; the No path is exercised on consumer 2 only.
    QTest::newRow("consommateur 2, Non") << 1 << false;
}

// Erasing empties the table and restores the profile, whoever is current.
void TestProgramme::effacement()
{
    QFETCH(int, k);
    QFETCH(bool, oui);
    Demarrage d;
    Session& s = d->session();
    // Both consumers get one entry, age 50 and heureSaisie 1000, so the reset of one can be told
    // apart from the other.
    for (int16_t c : {0, 1}) {
        s.consommateurCourant = c;
        ajouteConso(s, 720, natureBoisson, 1, 25, 1, 5);
        s.age[c] = 50;
        s.heureSaisie[c] = 1000;
    }
    // With consumer 2 current, erasing consumer 1 (k = 0) shows that erasing never changes the
    // current consumer.
    s.consommateurCourant = 1;
    const Session avant = s;

    Boites::repondra({oui});
    clic(k == 0 ? d->navigation().supprimeCourbe1 : d->navigation().supprimeCourbe2);
    // %1 is k + 1: k = 0 asks about consumer 1, k = 1 about consumer 2.
    QCOMPARE(Boites::textesMontres(), QStringList{QStringLiteral("Voulez-vous effacer le consommateur %1").arg(k + 1)});
    QCOMPARE(s.consommateurCourant, int16_t{1});
    // The other consumer keeps its list and profile in every row.
    QCOMPARE(s.listeConsos[1 - k], avant.listeConsos[1 - k]);
    QCOMPARE(s.age[1 - k], int16_t{50});
    if (!oui) {
        QCOMPARE(s.listeConsos[k], avant.listeConsos[k]);
        return;
    }
    QCOMPARE(s.listeConsos[k].nbConsos, 0);
    // The first slot's hour is zeroed too, not only the count.
    QCOMPARE(s.listeConsos[k].consos[0].heure, 0);
    // Age and heureSaisie return to the start-up defaults checked in demarrage.
    QCOMPARE(s.age[k], int16_t{30});
    QCOMPARE(s.heureSaisie[k], int16_t{720});
}

// The print button shows on the curve screen when the current consumer has an entry and
// printing is allowed; the quit button unless quitting is switched off.
void TestProgramme::boutonsOptionnels()
{
    {
        Demarrage d; // defaults: never the print button
        ajouteConso(d->session(), 720, natureBoisson, 1, 25, 1, 5);
        clic(d->navigation().btn_courbe);
        // Without a fresh panel activation the buttons would not be decided again after the switch
        // to the curve.
        activePanneau(*d.programme);
        QVERIFY(!d->navigation().btn_Impression->isVisible());
        QVERIFY(d->navigation().btn_quitter->isVisible());
    }
    // Printing allowed, quitting switched off.
    Demarrage d("[kova]\nnoPrint=no\nnoQuit=yes\n");
    Navigation& nav = d->navigation();
    clic(nav.btn_courbe);
    activePanneau(*d.programme);
    QVERIFY(!nav.btn_Impression->isVisible()); // no entry yet
    QVERIFY(!nav.btn_quitter->isVisible());
    ajouteConso(d->session(), 720, natureBoisson, 1, 25, 1, 5);
    // Only the panel's next activation notices the new entry and shows the print button.
    activePanneau(*d.programme);
    QVERIFY(nav.btn_Impression->isVisible());
    clic(nav.btn_consommation);
    activePanneau(*d.programme);
    // Leaving the curve screen hides the print button again, even with an entry.
    QVERIFY(!nav.btn_Impression->isVisible());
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
    Demarrage d;
    // Waits for the quit button, which appears only after the panel's activation.
    QTRY_VERIFY(d->navigation().btn_quitter->isVisible());
    Boites::repondra({oui});
    clic(d->navigation().btn_quitter);
    QCOMPARE(Boites::textesMontres(), QStringList{QStringLiteral("Voulez-vous quitter ?")});
    // Yes calls the exit hook once; No never calls it.
    QCOMPARE(sorties_, oui ? 1 : 0);
}

// Same Yes and No rows as quitter.
void TestProgramme::imprimer_data() { quitter_data(); }

void TestProgramme::imprimer()
{
    QFETCH(bool, oui);
    Demarrage d("[kova]\nnoPrint=no\n");
    ajouteConso(d->session(), 720, natureBoisson, 1, 25, 1, 5);
    // Run on consumer 0's data before printing, as rapportEnPdf also does.
    deriveEntreesMoteur(d->session(), 0);
    clic(d->navigation().btn_courbe);
    activePanneau(*d.programme);
    // The spy is created after the activation, so only the print click counts.
    QSignalSpy impressions(&d->navigation(), &Navigation::impressionDemandee);
    Boites::repondra({oui});
    clic(d->navigation().btn_Impression);
    QCOMPARE(Boites::textesMontres(), QStringList{QStringLiteral("Voulez-vous imprimer ?")});
    QCOMPARE(impressions.size(), oui ? 1 : 0);
    // Only Yes produces a non-empty rapport.pdf through the factory given in Demarrage.
    QCOMPARE(QFileInfo(d.dossier.filePath(QStringLiteral("rapport.pdf"))).size() > 0, oui);
}

// End released on any window ends the program at once; other keys do nothing.
void TestProgramme::toucheFin()
{
    Demarrage d;
    // The panel and all four screens.
    const QList<QWidget*> fenetres{&d->navigation(), &d->accueil(), &d->consommateur(), &d->consommation(),
                                   &d->courbe()};
    for (QWidget* f : fenetres) {
        // Letters and arrows must not end the program on any window.
        QTest::keyClick(f, Qt::Key_A);
        QTest::keyClick(f, Qt::Key_Left);
    }
    QCOMPARE(sorties_, 0);
    for (QWidget* f : fenetres)
        QTest::keyClick(f, Qt::Key_End);
    // Each End calls the exit hook once, five in all, without any confirmation box.
    QCOMPARE(sorties_, fenetres.size());
    QVERIFY(Boites::textesMontres().isEmpty());
}

void TestProgramme::logo()
{
    {
        // A logo file that does not exist leaves the picture empty and gives it no tooltip.
        Demarrage d("[kova]\nlogo1024=absent.png\n");
        QVERIFY(d->navigation().Image1->image().isNull());
        QVERIFY(d->navigation().Image1->toolTip().isEmpty());
    }
    {
        QTemporaryDir prepare;
        Demarrage d;
        QFile texte(d.dossier.filePath(QStringLiteral("pas-une-image.png")));
        QVERIFY(texte.open(QIODevice::WriteOnly));
        texte.write("ceci n'est pas une image");
        texte.close();
        QFile ini(d.dossier.filePath(QStringLiteral("kova.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // A file named like a PNG that holds text still gives an empty picture, but the tooltip
        // comes from the web key of [kova impression].
        ini.write("[kova]\nlogo1024=pas-une-image.png\n[kova impression]\nweb=www.exemple.fr\n");
        ini.close();
        // Programme reads kova.ini when it is built, so a new one is made after each change to the
        // file.
        d.programme = std::make_unique<Programme>(d.dossier.path());
        QVERIFY(d->navigation().Image1->image().isNull());
        QCOMPARE(d->navigation().Image1->toolTip(), QStringLiteral("www.exemple.fr"));

        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(d.dossier.filePath(QStringLiteral("logo.png"))));
        // Opening WriteOnly truncates kova.ini, so the new content has no web key and the tooltip
        // falls back to webParDefaut().
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[kova]\nlogo1024=logo.png\n");
        ini.close();
        d.programme = std::make_unique<Programme>(d.dossier.path());
        QVERIFY(!d->navigation().Image1->image().isNull());
        QCOMPARE(d->navigation().Image1->toolTip(), webParDefaut());
        // Twice as wide as high, in a place of 191 x 44: 88 x 44, centred, not stretched.
        const QImage vu = d->navigation().Image1->grab().toImage();
        QCOMPARE(vu.size(), QSize(191, 44));
        // The 40 x 20 logo scaled to a height of 44 is 88 wide. Centred in 191, it spans about x
        // 51 to 139, so x 95 is red while x 10 and x 180 fall in the margins.
        QCOMPARE(vu.pixelColor(95, 22), QColor(Qt::red));
        QVERIFY(vu.pixelColor(10, 22) != QColor(Qt::red));
        QVERIFY(vu.pixelColor(180, 22) != QColor(Qt::red));
    }
}

// Dragging the panel by its background, when allowed; the visible screen docks again at its left.
void TestProgramme::glissement()
{
    const QPoint fond(130, 40); // on the panel's background, outside every picture
    {
        Demarrage d;
        Navigation& nav = d->navigation();
        // With the default settings the drag is ignored: the panel and the home screen stay
        // docked.
        QTest::mousePress(&nav, Qt::LeftButton, {}, fond);
        QTest::mouseMove(&nav, fond + QPoint(-200, 50));
        QTest::mouseRelease(&nav, Qt::LeftButton, {}, fond + QPoint(-200, 50));
        QCOMPARE(nav.pos(), QPoint(749, 0));
        QCOMPARE(d->accueil().pos(), QPoint(0, 0));
    }
    // noMove=no allows dragging.
    Demarrage d("[kova]\nnoMove=no\n");
    Navigation& nav = d->navigation();
    clic(nav.btn_courbe);
    QTest::mousePress(&nav, Qt::LeftButton, {}, fond);
    // The move event is built by hand so that it carries the held left button and a global
    // position 300 to the left and 40 lower than the press.
    QMouseEvent deplacement(QEvent::MouseMove, QPointF(fond), QPointF(nav.mapToGlobal(fond) + QPoint(-300, 40)),
                            Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&nav, &deplacement);
    QTest::mouseRelease(&nav, Qt::LeftButton, {}, fond);
    // 749 - 300 = 449 and 0 + 40 = 40.
    QCOMPARE(nav.pos(), QPoint(449, 40));
    // The curve screen follows the panel so that its right edge meets the panel's left: x = 449 -
    // 749 = -300, partly off the screen.
    QCOMPARE(d->courbe().geometry(), QRect(449 - 749, 40, 749, 768));
}

// Without its engine the program says so once, naming the file it looked for, and prints nothing.
void TestProgramme::moteurAbsent()
{
    // An empty folder given as the engine's folder, so the library is not found there.
    QTemporaryDir sansMoteur;
    Boites::repondra({});
    Demarrage d("[kova]\nnoPrint=no\n", sansMoteur.path());
    Navigation& nav = d->navigation();
    ajouteConso(d->session(), 720, natureBoisson, 1, 25, 1, 5);
    // Four switches between the two screens that need the engine; the message must still appear
    // only once.
    for (Image* menu : {nav.btn_consommation, nav.btn_courbe, nav.btn_consommation, nav.btn_courbe})
        clic(menu);
    QTest::qWait(50);
    QCOMPARE(
        Boites::textesMontres(),
        QStringList{texteMoteurAbsent({sansMoteur.filePath(QStringLiteral("libcalcul.so")),
                                       QDir::cleanPath(sansMoteur.path() + QStringLiteral("/../lib/libcalcul.so"))})});
    QVERIFY(Boites::textesMontres().constFirst().contains(sansMoteur.filePath(QStringLiteral("libcalcul.so"))));

    // With an entry and printing allowed, the panel's activation shows the print button.
    activePanneau(*d.programme);
    Boites::remetAZero();
    Boites::repondra({true});
    clic(nav.btn_Impression);
    QCOMPARE(Boites::textesMontres(),
             (QStringList{QStringLiteral("Voulez-vous imprimer ?"),
                          QString::fromUtf8("Erreur d'impression : le moteur de calcul n'est pas chargé")}));
    // Without the engine no report is written.
    QVERIFY(!QFileInfo::exists(d.dossier.filePath(QStringLiteral("rapport.pdf"))));
}

// With a PDF folder in kova.ini the print button writes the report there and says where.
void TestProgramme::rapportEnPdf()
{
    // This test builds Programme directly with only its folder, with no printer factory, so where
    // the report goes depends only on the pdf key.
    QTemporaryDir dossier;
    QVERIFY(QDir(dossier.path()).mkdir(QStringLiteral("rapports")));
    QFile ini(dossier.filePath(QStringLiteral("kova.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // pdf=rapports is relative, and resolves inside the program's folder.
    ini.write("[kova]\nnoPrint=no\n[kova impression]\npdf=rapports\n");
    ini.close();
    Programme programme(dossier.path());
    QTest::qWait(20);
    ajouteConso(programme.session(), 720, natureBoisson, 1, 25, 1, 5);
    deriveEntreesMoteur(programme.session(), 0);
    clic(programme.navigation().btn_courbe);
    activePanneau(programme);
    Boites::repondra({true});
    clic(programme.navigation().btn_Impression);
    // Hidden files are listed too, so any file written there is counted.
    const QStringList pdfs = QDir(dossier.filePath(QStringLiteral("rapports"))).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(pdfs.size(), 1);
    // The name holds the date, the hour and minute, and the consumer's number: current index 0 is
    // "consommateur 1".
    QVERIFY2(QRegularExpression(QStringLiteral("^KOVA \\d{4}-\\d\\d-\\d\\d \\d\\dh\\d\\d consommateur 1\\.pdf$"))
                 .match(pdfs[0])
                 .hasMatch(),
             qPrintable(pdfs[0]));
    // Two boxes: the confirmation, then the message giving the saved file.
    QCOMPARE(Boites::textesMontres().size(), 2);
    QVERIFY(Boites::textesMontres()[1].startsWith(QString::fromUtf8("Le rapport est enregistré dans le fichier :\n")));
    // The path in the message uses the platform's native separators.
    QVERIFY(Boites::textesMontres()[1].endsWith(
        QDir::toNativeSeparators(dossier.filePath(QStringLiteral("rapports/")) + pdfs[0])));

    // The folder gone: the error box, and nothing written.
    QVERIFY(QDir(dossier.filePath(QStringLiteral("rapports"))).removeRecursively());
    Boites::remetAZero();
    Boites::repondra({true});
    clic(programme.navigation().btn_Impression);
    // Again the confirmation, then one error box.
    QCOMPARE(Boites::textesMontres().size(), 2);
    QVERIFY2(Boites::textesMontres()[1].startsWith(QString::fromUtf8("Erreur d'impression : le dossier « ")),
             qPrintable(Boites::textesMontres()[1]));
    // Printing does not create the missing folder again.
    QVERIFY(!QFileInfo::exists(dossier.filePath(QStringLiteral("rapports"))));
}

// A presentation remote: Page Down and Page Up walk the screens in order from any window, and
// stop at the first and the last.
void TestProgramme::telecommande()
{
    Demarrage d;
    // A key pressed on a child widget of the consumption screen also works.
    QWidget* const ctlVerre = d->consommation().ctlVerre;
    const QList<std::pair<QWidget*, QWidget*>> suivants{{&d->navigation(), &d->consommateur()},
                                                        {&d->consommateur(), &d->consommation()},
                                                        {ctlVerre, &d->courbe()},
                                                        {&d->courbe(), &d->courbe()}};
    for (const auto& [fenetre, ecran] : suivants) {
        QTest::keyClick(fenetre, Qt::Key_PageDown);
        QCOMPARE(d->ecrans().courant(), ecran);
    }
    const QList<std::pair<QWidget*, QWidget*>> precedents{{&d->courbe(), &d->consommation()},
                                                          {&d->consommation(), &d->consommateur()},
                                                          {&d->navigation(), &d->accueil()},
                                                          {&d->accueil(), &d->accueil()}};
    for (const auto& [fenetre, ecran] : precedents) {
        QTest::keyClick(fenetre, Qt::Key_PageUp);
        QCOMPARE(d->ecrans().courant(), ecran);
    }
    // Neither key ever calls the exit hook.
    QCOMPARE(sorties_, 0);
}

// QTEST_MAIN provides main, which runs the test slots. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestProgramme)
#include "tst_programme.moc"
