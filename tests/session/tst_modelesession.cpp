// The session model: what each operation changes and says, the bounds it keeps, the both-curves
// rule, and the curves it computes again only after a change that affects them.
#include "chemins.h"
#include "modelesession.h"

#include <QtTest>

#include <functional>
#include <memory>

Q_DECLARE_METATYPE(std::function<void(ModeleSession&)>)

namespace {

using Operation = std::function<void(ModeleSession&)>;

// An engine whose curves stand at `*niveau` from the second sample to the tenth, zero for a table
// without entries: a test moves the level to tell a curve computed again from one kept.
Moteur::Fonction aNiveau(std::shared_ptr<double> niveau)
{
    return [niveau](int32_t, int32_t, int32_t, int32_t, int32_t n, const int32_t*, const int32_t*, const double*,
                    double* s) {
        for (int k = 0; k < nbEchantillons; ++k)
            s[k] = n > 0 && k >= 1 && k < 10 ? *niveau : 0;
    };
}

// Consumer 1 with two drinks, consumer 2 with one, both curves shown.
void remplit(ModeleSession& m)
{
    m.ajouteConso(0, 720, natureBoisson, 1, 25, 1, 5);
    m.ajouteConso(0, 780, natureBoisson, 1, 25, 1, 5);
    m.ajouteConso(1, 750, natureBoisson, 5, 25, 5, 5);
    m.setDeuxCourbes(true);
}

} // namespace

class TestModeleSession : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void depart();
    void changements_data();
    void changements();
    void bornes_data();
    void bornes();
    void deuxCourbesSeulementAvecDeuxTables();
    void remplacementDansLesBornes();
    void moteurEnEchec();
};

// Both default profiles, consumer 1 current, nothing entered, one curve.
void TestModeleSession::depart()
{
    Moteur moteur(aNiveau(std::make_shared<double>(0.5)));
    const ModeleSession m(moteur);
    for (int16_t k : {0, 1}) {
        Session s;
        donneProfilParDefaut(s, k);
        QCOMPARE(m.session().sexe[k], s.sexe[k]);
        QCOMPARE(m.session().age[k], s.age[k]);
        QCOMPARE(m.session().poids[k], s.poids[k]);
        QCOMPARE(m.session().taille[k], s.taille[k]);
        QCOMPARE(m.session().heureSaisie[k], s.heureSaisie[k]);
        QVERIFY(!m.aDesEntrees(k));
    }
    QCOMPARE(m.courant(), int16_t{0});
    QVERIFY(!m.deuxCourbes());
}

void TestModeleSession::changements_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<int>("quoi");                // the changes said, ModeleSession::Changements
    QTest::addColumn<QList<int>>("dits");         // the consumer each change of profile, entry time or table names
    QTest::addColumn<QList<bool>>("recalculees"); // each consumer's curve computed again after it
    using M = ModeleSession;
    const QList<bool> aucune{false, false};
    const auto row = [](const char* nom, Operation op, int quoi, QList<int> dits, QList<bool> recalculees) {
        QTest::newRow(nom) << op << quoi << dits << recalculees;
    };
    row("un âge", [](M& m) { m.setAge(0, 40); }, M::Profil, {0}, {true, false});
    row(
        "le même âge", [](M& m) { m.setAge(0, 30); }, 0, {}, aucune);
    row("un poids", [](M& m) { m.setPoids(1, 80); }, M::Profil, {1}, {false, true});
    row("une taille", [](M& m) { m.setTaille(1, 190); }, M::Profil, {1}, {false, true});
    row("le sexe", [](M& m) { m.setSexe(1, sexeFemme); }, M::Profil, {1}, {false, true});
    row(
        "le même sexe", [](M& m) { m.setSexe(1, sexeHomme); }, 0, {}, aucune);
    row(
        "un sexe inconnu", [](M& m) { m.setSexe(1, 3); }, 0, {}, aucune);
    row(
        "l'heure de saisie", [](M& m) { m.setHeureSaisie(1, 900); }, M::HeureSaisie, {1}, aucune);
    row("une entrée", [](M& m) { m.ajouteConso(1, 800, natureRepas, 0, 0, 0, 0); }, M::Table, {1}, {false, true});
    row("une entrée remplacée", [](M& m) { m.remplaceConso(0, 0, 700, natureBoisson, 2, 4, 2, 40); }, M::Table, {0},
        {true, false});
    row("une entrée supprimée", [](M& m) { QVERIFY(m.supprimeConso(0, 1)); }, M::Table, {0}, {true, false});
    row(
        "une place vide supprimée", [](M& m) { QVERIFY(!m.supprimeConso(0, 2)); }, 0, {}, aucune);
    // Consumer 2 left without entries: both curves can no longer be shown.
    row("la table vidée", [](M& m) { m.effaceConsos(1); }, M::Table | M::Mode, {1}, {false, true});
    row(
        "le consommateur 2 choisi", [](M& m) { m.choisit(1); }, M::Courant, {}, aucune);
    row(
        "le consommateur 1 choisi", [](M& m) { m.choisit(0); }, 0, {}, aucune);
    row("le consommateur 1 copié sur 2", [](M& m) { m.copieLe1Sur2(); }, M::Profil | M::Table | M::Courant, {1, 1},
        {false, true});
    row("le consommateur 2 effacé", [](M& m) { m.efface(1); }, M::Profil | M::HeureSaisie | M::Table | M::Mode,
        {1, 1, 1}, {false, true});
    row(
        "une seule courbe", [](M& m) { m.setDeuxCourbes(false); }, M::Mode, {}, aucune);
    row(
        "les deux courbes déjà", [](M& m) { m.setDeuxCourbes(true); }, 0, {}, aucune);
    row("une soirée",
        [](M& m) {
            Session s = m.session();
            s.age[0] = 50;
            m.remplace(s);
        },
        M::Soiree | M::Profil | M::HeureSaisie | M::Table | M::Courant | M::Mode, {}, {true, true});
    // The limit in force: no curve depends on it.
    row("la limite des jeunes conducteurs",
        [](M& m) {
            m.setLimites(0.5, 0.2, false);
            m.setNoviceEnVigueur(true);
            QCOMPARE(m.limite(), 0.2);
        },
        M::Limite, {}, aucune);
    row("la limite générale rendue",
        [](M& m) {
            m.setLimites(0.3, 0.0, true);
            QCOMPARE(m.limite(), 0.0);
            m.setNoviceEnVigueur(false);
            QCOMPARE(m.limite(), 0.3);
        },
        M::Limite, {}, aucune);
    row(
        "sans seconde limite",
        [](M& m) {
            m.setNoviceEnVigueur(true);
            QVERIFY(!m.noviceEnVigueur());
            QCOMPARE(m.limite(), 0.5);
        },
        0, {}, aucune);
    row(
        "la seconde limite déjà en vigueur",
        [](M& m) {
            m.setLimites(0.5, 0.2, true);
            m.setNoviceEnVigueur(true);
        },
        0, {}, aucune);
    row("une soirée garde la limite en vigueur",
        [](M& m) {
            m.setLimites(0.5, 0.2, true);
            m.remplace(m.session());
            QCOMPARE(m.limite(), 0.2);
        },
        M::Soiree | M::Profil | M::HeureSaisie | M::Table | M::Courant | M::Mode, {}, {true, true});
}

// Each operation says, once, all it changed and for whom, and the curves it affects are computed
// again at the next request; the others are kept.
void TestModeleSession::changements()
{
    QFETCH(Operation, operation);
    QFETCH(int, quoi);
    QFETCH(QList<int>, dits);
    QFETCH(QList<bool>, recalculees);
    auto niveau = std::make_shared<double>(0.5);
    Moteur moteur(aNiveau(niveau));
    ModeleSession m(moteur);
    remplit(m);
    for (int16_t k : {0, 1})
        QCOMPARE(m.courbe(k)->niveaux[1], 0.5);
    *niveau = 0.75;

    QSignalSpy change(&m, &ModeleSession::change);
    QList<int> consommateurs;
    for (auto signal : {&ModeleSession::profilChange, &ModeleSession::heureSaisieChange, &ModeleSession::tableChange})
        connect(&m, signal, this, [&consommateurs](int16_t k) { consommateurs << k; });
    QSignalSpy courant(&m, &ModeleSession::courantChange);
    QSignalSpy mode(&m, &ModeleSession::modeChange);
    QSignalSpy soiree(&m, &ModeleSession::soireeRemplacee);
    operation(m);

    QCOMPARE(change.size(), quoi ? 1 : 0);
    if (quoi)
        QCOMPARE(int(change.at(0).at(0).value<ModeleSession::Changements>()), quoi);
    QCOMPARE(consommateurs, dits);
    const bool remplacee = quoi & ModeleSession::Soiree;
    QCOMPARE(soiree.size(), remplacee ? 1 : 0);
    QCOMPARE(courant.size(), !remplacee && (quoi & ModeleSession::Courant) ? 1 : 0);
    QCOMPARE(mode.size(), !remplacee && (quoi & ModeleSession::Mode) ? 1 : 0);
    for (int16_t k : {0, 1}) {
        const Courbe* courbe = m.courbe(k);
        QVERIFY(courbe);
        const bool entrees = m.aDesEntrees(k);
        QCOMPARE(courbe->niveaux[1], !entrees ? 0.0 : recalculees[k] ? 0.75 : 0.5);
        QCOMPARE(courbe->origine, m.session().listeConsos[k].consos[0].heure);
    }
}

void TestModeleSession::bornes_data()
{
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<int>("donnee");
    QTest::addColumn<int>("gardee");
    QTest::newRow("âge 45") << "age" << 45 << 45;
    QTest::newRow("âge 14") << "age" << 14 << 15;
    QTest::newRow("âge négatif") << "age" << -3 << 15;
    QTest::newRow("âge au-delà de 16 bits") << "age" << 99999 << 120;
    QTest::newRow("poids 39") << "poids" << 39 << 40;
    QTest::newRow("poids 151") << "poids" << 151 << 150;
    QTest::newRow("poids 40") << "poids" << 40 << 40;
    QTest::newRow("taille 139") << "taille" << 139 << 140;
    QTest::newRow("taille 251") << "taille" << 251 << 250;
    QTest::newRow("taille 65536 + 170") << "taille" << 65536 + 170 << 250;
}

// Every value of a profile stays within its bounds, however far outside it is asked for.
void TestModeleSession::bornes()
{
    QFETCH(QString, valeur);
    QFETCH(int, donnee);
    QFETCH(int, gardee);
    Moteur moteur(aNiveau(std::make_shared<double>(0.5)));
    ModeleSession m(moteur);
    const Session& s = m.session();
    if (valeur == u"age")
        m.setAge(1, donnee);
    else if (valeur == u"poids")
        m.setPoids(1, donnee);
    else
        m.setTaille(1, donnee);
    const auto& valeurs = valeur == u"age" ? s.age : valeur == u"poids" ? s.poids : s.taille;
    QCOMPARE(int(valeurs[1]), gardee);
}

// Both curves are shown only while both consumers have entries; asked for without, the mode stays
// off. Once shown, a consumer emptied hides the second curve, and his first entry brings it back.
void TestModeleSession::deuxCourbesSeulementAvecDeuxTables()
{
    Moteur moteur(aNiveau(std::make_shared<double>(0.5)));
    ModeleSession m(moteur);
    m.ajouteConso(0, 720, natureBoisson, 1, 25, 1, 5);
    m.setDeuxCourbes(true);
    QVERIFY(!m.deuxCourbes());
    QCOMPARE(m.session().deuxCourbes, drapeauFaux);

    m.ajouteConso(1, 720, natureBoisson, 1, 25, 1, 5);
    QVERIFY(!m.deuxCourbes());
    m.setDeuxCourbes(true);
    QVERIFY(m.deuxCourbes());
    QCOMPARE(m.session().deuxCourbes, drapeauVrai);

    QSignalSpy mode(&m, &ModeleSession::modeChange);
    m.supprimeConso(1, 0);
    QVERIFY(!m.deuxCourbes());
    m.ajouteConso(1, 800, natureRepas, 0, 0, 0, 0);
    QVERIFY(m.deuxCourbes());
    QCOMPARE(mode.size(), 2);
}

// An evening from elsewhere comes in within the profile's bounds.
void TestModeleSession::remplacementDansLesBornes()
{
    Moteur moteur(aNiveau(std::make_shared<double>(0.5)));
    ModeleSession m(moteur);
    Session soiree = m.session();
    soiree.age = {10, 200};
    soiree.poids = {20, 300};
    soiree.taille = {100, 300};
    soiree.consommateurCourant = 1;
    m.remplace(soiree);
    QCOMPARE(m.session().age, (std::array<int16_t, 2>{15, 120}));
    QCOMPARE(m.session().poids, (std::array<int16_t, 2>{40, 150}));
    QCOMPARE(m.session().taille, (std::array<int16_t, 2>{140, 250}));
    QCOMPARE(m.courant(), int16_t{1});
}

// Without its engine the model has no curve and says so once; each request tries again.
void TestModeleSession::moteurEnEchec()
{
    QTemporaryDir vide;
    Moteur moteur(vide.path());
    ModeleSession m(moteur);
    m.ajouteConso(0, 720, natureBoisson, 1, 25, 1, 5);
    QSignalSpy echecs(&m, &ModeleSession::moteurEnEchec);
    QVERIFY(!m.courbe(0));
    QVERIFY(!m.courbe(1));
    QCOMPARE(echecs.size(), 1);
    QVERIFY(echecs.at(0).at(0).toStringList().constFirst().endsWith(QStringLiteral("/libcalcul.so")));

    QVERIFY(QFile::copy(chemins::calcul(), vide.filePath(QStringLiteral("libcalcul.so"))));
    const Courbe* courbe = m.courbe(0);
    QVERIFY(courbe);
    QVERIFY(courbe->stats.tauxMax > 0);
    QCOMPARE(echecs.size(), 1);
}

QTEST_GUILESS_MAIN(TestModeleSession)
#include "tst_modelesession.moc"
