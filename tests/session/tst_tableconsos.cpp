// The four operations on the current consumer's table of consumptions.
#include "tableconsos.h"

#include <QtTest>

namespace {

// A drink whose glass index tells entries of equal time apart.
int32_t ajoute(Session& s, int16_t heure, int32_t marque = 1, double titrage = 5)
{
    return ajouteConso(s, 0, heure, natureBoisson, marque, 25, 1, titrage);
}

// Reads all 25 slots of the current consumer's table, unused ones included, so the tests can see
// that free slots hold zero. Because ajoute always writes to consumer 0, this reading matches
// ajoute only while the current consumer is 0.
QList<int32_t> heures(const Session& s)
{
    QList<int32_t> h;
    for (const Conso& c : s.listeConsos[s.consommateurCourant].consos)
        h << c.heure;
    return h;
}

const ListeConsos& liste(const Session& s) { return s.listeConsos[s.consommateurCourant]; }

} // namespace

class TestTableConsos : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ordreParHeurePuisParSaisie();
    void ajoutApresToutesLesAutres();
    void tableComplete();
    void placeConsoSansPlace();
    void titrageArrondiAuPair_data();
    void titrageArrondiAuPair();
    void suppression();
    void effacement();
    void agitSurLeConsommateurNomme();
};

// The value returned is the position of the new entry. A time equal to an existing one goes after
// it: the second 780 lands at 2, after 720 and the first 780, not at 0.
void TestTableConsos::ordreParHeurePuisParSaisie()
{
    Session s;
    QCOMPARE(ajoute(s, 780, 1), 0);
    QCOMPARE(ajoute(s, 720, 2), 0);
    QCOMPARE(ajoute(s, 780, 3), 2);
    const auto& c = liste(s).consos;
    QCOMPARE(liste(s).nbConsos, 3);
    // The fourth slot is past nbConsos, and its time of 0 shows that an unused slot stays zeroed.
    QCOMPARE((QList<int32_t>{c[0].heure, c[1].heure, c[2].heure, c[3].heure}), (QList<int32_t>{720, 780, 780, 0}));
    QCOMPARE((QList<int32_t>{c[0].indexVerre, c[1].indexVerre, c[2].indexVerre}), (QList<int32_t>{2, 1, 3}));
    QCOMPARE(c[1], (Conso{780, natureBoisson, 1, 1, 25, 5}));
}

// A time later than every entry goes at index nbConsos, here 2, and the entries before it keep
// their contents unchanged.
void TestTableConsos::ajoutApresToutesLesAutres()
{
    Session s;
    ajoute(s, 720);
    ajoute(s, 750);
    const ListeConsos avant = liste(s);
    QCOMPARE(ajoute(s, 900), 2);
    for (int i = 0; i < 2; ++i)
        QCOMPARE(liste(s).consos[i], avant.consos[i]);
}

void TestTableConsos::tableComplete()
{
    Session s;
    // Each time is 5 lower than the previous one (2000, 1995, down to 1880), so each new entry
    // goes to the front and returns 0.
    for (int i = 0; i < 25; ++i)
        QCOMPARE(ajoute(s, static_cast<int16_t>(2000 - 5 * i)), 0);
    QCOMPARE(liste(s).nbConsos, 25);
    const ListeConsos pleine = liste(s);
    // Once the table is full, both an earlier and a later time are refused with -1, and the table
    // is left exactly as it was.
    QCOMPARE(ajoute(s, 5), -1);
    QCOMPARE(ajoute(s, 3000), -1);
    QCOMPARE(liste(s), pleine);
}

// All 25 positions used and none later: no place. An earlier time opens a gap and the last
// entry falls off, which is why adding checks the count first.
void TestTableConsos::placeConsoSansPlace()
{
    Session s;
    for (int i = 0; i < 25; ++i)
        ajoute(s, static_cast<int16_t>(720 + 5 * i));
    // The times run from 720 to 840, so 840 and 2000 have no place after the last entry.
    QCOMPARE(placeConso(s, 0, 840), -1);
    QCOMPARE(placeConso(s, 0, 2000), -1);
    QCOMPARE(placeConso(s, 0, 725), 2);
    // Asking for 725 returns 2 and shifts the entries from index 2 up by one. Slot 2 keeps a copy
    // of 730 until it is filled, and 840 drops off the end, leaving 835 last.
    QCOMPARE(heures(s).mid(0, 4), (QList<int32_t>{720, 725, 730, 730}));
    QCOMPARE(heures(s).last(), 835);
}

void TestTableConsos::titrageArrondiAuPair_data()
{
    QTest::addColumn<double>("titrage");
    QTest::addColumn<int32_t>("stocke");
    // Exact halves round to the even neighbour (4.5 gives 4, 5.5 gives 6), while other values
    // round to the nearest integer (12.6 gives 13).
    QTest::newRow("4.5") << 4.5 << 4;
    QTest::newRow("5.5") << 5.5 << 6;
    QTest::newRow("12.5") << 12.5 << 12;
    QTest::newRow("13.5") << 13.5 << 14;
    QTest::newRow("12.4") << 12.4 << 12;
    QTest::newRow("12.6") << 12.6 << 13;
}

void TestTableConsos::titrageArrondiAuPair()
{
    QFETCH(double, titrage);
    QFETCH(int32_t, stocke);
    Session s;
    ajoute(s, 720, 1, titrage);
    QCOMPARE(liste(s).consos[0].titrage, stocke);
}

void TestTableConsos::suppression()
{
    Session s;
    ajoute(s, 720, 1);
    ajoute(s, 750, 2);
    ajoute(s, 780, 3);
    // An index of 3 equals nbConsos and -1 is below zero, so both are refused and nothing changes.
    QVERIFY(!supprimeConso(s, 0, 3));
    QVERIFY(!supprimeConso(s, 0, -1));
    QCOMPARE(liste(s).nbConsos, 3);

    // Removing index 0 shifts the later entries down and zeroes the freed last slot, including its
    // time and contenance.
    QVERIFY(supprimeConso(s, 0, 0));
    QCOMPARE(liste(s).nbConsos, 2);
    QCOMPARE(heures(s).mid(0, 3), (QList<int32_t>{750, 780, 0}));
    QCOMPARE(liste(s).consos[0].indexVerre, 2);
    QCOMPARE(liste(s).consos[2].contenance, 0);

    QVERIFY(supprimeConso(s, 0, 1));
    QVERIFY(supprimeConso(s, 0, 0));
    QCOMPARE(liste(s).nbConsos, 0);
    QCOMPARE(heures(s), QList<int32_t>(25, 0));
    QVERIFY(!supprimeConso(s, 0, 0));
}

void TestTableConsos::effacement()
{
    Session s;
    // Clearing a table that is already empty is allowed. After clearing a full table, every slot
    // is zero and adding works again from index 0.
    effaceConsos(s, 0);
    QCOMPARE(liste(s).nbConsos, 0);
    for (int i = 0; i < 25; ++i)
        ajoute(s, static_cast<int16_t>(720 + 5 * i));
    effaceConsos(s, 0);
    QCOMPARE(liste(s).nbConsos, 0);
    QCOMPARE(heures(s), QList<int32_t>(25, 0));
    QCOMPARE(ajoute(s, 600), 0);
}

// Each operation acts on the consumer it names, whoever is current, and on him alone.
void TestTableConsos::agitSurLeConsommateurNomme()
{
    Session s;
    // Consumer 1 is made current while consumer 0 also gets entries. The 700 entry sorts before
    // 800 and is the one removed, and effaceConsos on consumer 0 leaves consumer 1 and the current
    // consumer untouched.
    s.consommateurCourant = 1;
    ajouteConso(s, 0, 720, natureBoisson, 1, 25, 1, 5);
    ajouteConso(s, 1, 800, natureBoisson, 1, 25, 1, 5);
    ajouteConso(s, 1, 700, natureBoisson, 1, 25, 1, 5);
    QCOMPARE(s.listeConsos[0].nbConsos, 1);
    QVERIFY(supprimeConso(s, 1, 0));
    QCOMPARE(s.listeConsos[1].nbConsos, 1);
    QCOMPARE(s.listeConsos[1].consos[0].heure, 800);
    effaceConsos(s, 0);
    QCOMPARE(s.listeConsos[0].nbConsos, 0);
    QCOMPARE(s.listeConsos[1].consos[0].heure, 800);
    QCOMPARE(s.consommateurCourant, int16_t{1});
}

// The tests run without creating an application object.
QTEST_APPLESS_MAIN(TestTableConsos)
#include "tst_tableconsos.moc"
