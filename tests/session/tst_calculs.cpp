// What is computed from a table: the doses and engine inputs, the curve statistics, the risk.
#include "courbe.h"
#include "risque.h"
#include "session.h"
#include "statscourbe.h"
#include "tableconsos.h"

#include <QtTest>

#include <limits>

// Each slot runs once per data row its matching _data method adds, and checks one computation
// against values worked out by hand.
class TestCalculs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void dose_data();
    void dose();
    void entreesMoteurDeLaTable();
    void statistiques_data();
    void statistiques();
    void statistiquesParConsommateur();
    void heuresDeLaLimite_data();
    void heuresDeLaLimite();
    void risque_data();
    void risque();
};

// The rows imply grams = contenance × titrage × 0.08. For example, 25 × 5 = 125 and 125 × 0.08 =
// 10.0, and 2 × 43 = 86 gives 6.88.
void TestCalculs::dose_data()
{
    QTest::addColumn<int32_t>("contenance");
    QTest::addColumn<int32_t>("titrage");
    QTest::addColumn<double>("grammes");
    QTest::newRow("25 cl à 5 %") << 25 << 5 << 10.0;
    QTest::newRow("2 cl à 43 %") << 2 << 43 << 6.88;
    QTest::newRow("sans alcool") << 33 << 0 << 0.0;
    // 100000 × 100000 = 1e10 is beyond the 32-bit range (about 2.1e9), so doseDe must form the
    // product wider than int32_t to reach 1e10 × 0.08 = 8e8.
    QTest::newRow("produit au-delà de 32 bits") << 100000 << 100000 << 8e8;
}

void TestCalculs::dose()
{
    QFETCH(int32_t, contenance);
    QFETCH(int32_t, titrage);
    QFETCH(double, grammes);
    QCOMPARE(doseDe(contenance, titrage), grammes);
}

// Entries are added out of time order and with varied natures, to check how entreesMoteur sorts
// them, maps their natures and pads the arrays.
void TestCalculs::entreesMoteurDeLaTable()
{
    Session s;
    // Here 25 and 5 are the volume and strength: 25 × 5 × 0.08 gives the dose 10 expected at index
    // 1. The other two numbers do not affect the checked outputs.
    ajouteConso(s, 0, 720, natureBoisson, 3, 25, 2, 5);
    ajouteConso(s, 0, 700, natureRepas, 0, 0, 0, 0);
    ajouteConso(s, 0, 760, natureSandwich, 0, 0, 0, 0);
    ajouteConso(s, 0, 800, 5, 1, 2, 4, 43); // any nature up to 5 is a drink
    ajouteConso(s, 0, 810, 9, 0, 0, 0, 0);  // any other food is a sandwich

    const EntreesMoteur e = entreesMoteur(s.listeConsos[0]);
    // Times come out sorted (700 before 720), and unused slots are 0.
    QCOMPARE((QList<int32_t>{e.heures.begin(), e.heures.begin() + 6}), (QList<int32_t>{700, 720, 760, 800, 810, 0}));
    // Natures map to engine codes: drinks to 0, the meal to 5, sandwiches to 6.
    QCOMPARE((QList<int32_t>{e.natures.begin(), e.natures.begin() + 6}), (QList<int32_t>{5, 0, 6, 0, 6, 0}));
    // Only drinks carry a dose; food entries get 0.
    QCOMPARE((QList<double>{e.doses.begin(), e.doses.begin() + 6}), (QList<double>{0, 10, 0, 6.88, 0, 0}));
    // Index 24 is still a zero slot, so the arrays reach at least 25 entries.
    QCOMPARE(e.heures[24], 0);
    QCOMPARE(e.doses[24], 0.0);
    // Consumer 1 has no entries, so his inputs are all zero.
    QCOMPARE(entreesMoteur(s.listeConsos[1]).heures[0], 0);
}

void TestCalculs::statistiques_data()
{
    QTest::addColumn<int32_t>("origine");
    QTest::addColumn<QList<double>>("debut"); // the first samples; the rest are 0 unless `fin` is set
    QTest::addColumn<double>("fin");          // the last sample
    QTest::addColumn<double>("tauxMax");
    QTest::addColumn<int32_t>("heureMax");
    QTest::addColumn<int32_t>("heureRetourZero");
    // On a flat curve, the expected return time is the origin itself. With origin 0 the row
    // expects 5 instead, which differs from the 0 that the last row expects for a curve that never
    // returns to zero.
    QTest::newRow("table vide: origine 0") << 0 << QList<double>{} << 0.0 << 0.0 << 0 << 5;
    QTest::newRow("repas seul: plat dès l'origine") << 720 << QList<double>{} << 0.0 << 0.0 << 0 << 720;
    // Samples are five minutes apart. The peak at index 2 gives 720 + 10 = 730, and the first of
    // the final zeros, at index 4, gives 740.
    QTest::newRow("un pic") << 720 << QList<double>{0, 0.1, 0.2, 0.1} << 0.0 << 0.2 << 730 << 740;
    QTest::newRow("plateau: le premier instant l'emporte")
        << 720 << QList<double>{0, 0.2, 0.3, 0.3, 0.1} << 0.0 << 0.3 << 730 << 745;
    // The zeros at indexes 2 and 3 do not count, because the curve rises again. The final zeros
    // start at index 6, giving 600 + 30 = 630.
    QTest::newRow("retombe à zéro puis remonte")
        << 600 << QList<double>{0, 0.4, 0, 0, 0.1, 0.05} << 0.0 << 0.4 << 605 << 630;
    // Because the last sample is nonzero, there are no final zeros, and 0 is expected.
    QTest::newRow("jamais revenue à zéro") << 720 << QList<double>{0, 0.1} << 0.05 << 0.1 << 725 << 0;
}

void TestCalculs::statistiques()
{
    QFETCH(int32_t, origine);
    QFETCH(QList<double>, debut);
    QFETCH(double, fin);
    QFETCH(double, tauxMax);
    QFETCH(int32_t, heureMax);
    QFETCH(int32_t, heureRetourZero);
    // Value-initialised, so every sample not set below is 0.
    CourbeAlcool c{};
    std::copy(debut.begin(), debut.end(), c.begin());
    // Setting the last sample after the copy lets a row make the curve end above zero.
    c.back() = fin;
    const StatsCourbe stats = calculeStats(c, origine);
    QCOMPARE(stats.tauxMax, tauxMax);
    QCOMPARE(stats.heureMax, heureMax);
    QCOMPARE(stats.heureRetourZero, heureRetourZero);
}

// A consumer's curve takes his own first entry as the origin of its times, whatever the other
// consumer's table holds.
void TestCalculs::statistiquesParConsommateur()
{
    Session s;
    ajouteConso(s, 0, 600, natureBoisson, 1, 25, 1, 5);
    ajouteConso(s, 1, 900, natureBoisson, 1, 25, 1, 5);
    CourbeAlcool c{};
    // Index 2 is ten minutes after consumer 1's first entry at 900, so the maximum is at 910 and
    // the zero at index 3 is at 915. Consumer 0's entry at 600 plays no part.
    c[2] = 0.5;
    const Courbe courbe = courbeDesNiveaux(c, s.listeConsos[1]);
    QCOMPARE(courbe.origine, 900);
    QCOMPARE(courbe.stats.heureMax, 910);
    QCOMPARE(courbe.stats.heureRetourZero, 915);
    QCOMPARE(courbe.fin, 915);
}

void TestCalculs::heuresDeLaLimite_data()
{
    QTest::addColumn<int32_t>("origine");
    QTest::addColumn<QList<double>>("debut"); // the first samples; the rest are 0 unless `fin` is set
    QTest::addColumn<double>("fin");          // the last sample
    QTest::addColumn<double>("limite");
    QTest::addColumn<QString>("sousLimite");
    QTest::addColumn<QString>("nulle");
    // With a limit of 0.5, the last sample above the limit is index 3 (0.7). Index 4 is therefore
    // 720 + 20 = 740, shown as 12:20, and the zero at index 6 is 750, shown as 12:30.
    const QList<double> unPic{0, 0.3, 0.6, 0.7, 0.4, 0.2};
    QTest::newRow("au-dessus une fois") << 720 << unPic << 0.0 << 0.5 << "Sous la limite à 12:20"
                                        << "Alcoolémie nulle à 12:30";
    QTest::newRow("au-dessus trois fois: après la dernière")
        << 720 << QList<double>{0, 0.6, 0.4, 0.7, 0.3, 0.8, 0.45, 0.1} << 0.0 << 0.5 << "Sous la limite à 12:30"
        << "Alcoolémie nulle à 12:40";
    QTest::newRow("jamais au-dessus") << 720 << QList<double>{0, 0.3, 0.2} << 0.0 << 0.5
                                      << "Jamais au-dessus de la limite"
                                      << "Alcoolémie nulle à 12:15";
    QTest::newRow("exactement à la limite: pas au-dessus")
        << 720 << QList<double>{0, 0.5, 0.5, 0.2} << 0.0 << 0.5 << "Jamais au-dessus de la limite"
        << "Alcoolémie nulle à 12:20";
    QTest::newRow("retombe exactement sur la limite")
        << 720 << QList<double>{0, 0.7, 0.5, 0.6, 0.5, 0.1} << 0.0 << 0.5 << "Sous la limite à 12:20"
        << "Alcoolémie nulle à 12:30";
    // Never above zero: nothing came back to zero.
    QTest::newRow("repas seul: plat") << 720 << QList<double>{} << 0.0 << 0.5 << "Jamais au-dessus de la limite"
                                      << "";
    // With limit 0, every positive sample counts as above. The last positive sample is 0.2 at
    // index 3, so both times fall on index 4, 12:20.
    QTest::newRow("limite 0: la première fois à zéro")
        << 720 << QList<double>{0, 0.1, 0, 0.2} << 0.0 << 0.0 << "Sous la limite à 12:20"
        << "Alcoolémie nulle à 12:20";
    // A curve still above at its last sample has no such time: no text for it.
    QTest::newRow("encore au-dessus à la fin") << 720 << unPic << 0.9 << 0.5 << ""
                                               << "";
    QTest::newRow("sous la limite, pas à zéro à la fin") << 720 << unPic << 0.1 << 0.5 << "Sous la limite à 12:20"
                                                         << "";
    // The origin 1380 is 23:00. The sixteen samples of 0.6 end at index 16: 1380 + 80 = 1460, and
    // 1460 − 1440 = 20, giving 00:20 on day 2. Day 1 shows no suffix.
    QTest::newRow("après minuit: journée 2")
        << 1380 << QList<double>(16, 0.6) << 0.0 << 0.5 << "Sous la limite à 00:20 (journée 2)"
        << "Alcoolémie nulle à 00:20 (journée 2)";
    // 4300 − 2 × 1440 = 1420, which is 23:40 on day 3. Index 3 gives 23:55, and index 4 reaches
    // 4320 = 3 × 1440, which is 00:00 on day 4.
    QTest::newRow("dernières minutes de la journée 3")
        << 4300 << QList<double>{0.9, 0.8, 0.6, 0.3} << 0.0 << 0.5 << "Sous la limite à 23:55 (journée 3)"
        << "Alcoolémie nulle à 00:00 (journée 4)";
    QTest::newRow("à minuit de la journée 3: journée 4")
        << 4300 << QList<double>{0.9, 0.8, 0.6, 0.7, 0.2} << 0.0 << 0.5 << "Sous la limite à 00:00 (journée 4)"
        << "Alcoolémie nulle à 00:05 (journée 4)";
}

// Under the limit for good: the first sample at or below it after the last one above it; at zero:
// the first of the final zeros, as calculeStats finds it, for a curve that rose.
void TestCalculs::heuresDeLaLimite()
{
    QFETCH(int32_t, origine);
    QFETCH(QList<double>, debut);
    QFETCH(double, fin);
    QFETCH(double, limite);
    QFETCH(QString, sousLimite);
    QFETCH(QString, nulle);
    CourbeAlcool c{};
    std::copy(debut.begin(), debut.end(), c.begin());
    c.back() = fin;
    const HeuresLimite heures = heuresLimite(c, origine, limite);
    QCOMPARE(texteSousLimite(heures), sousLimite);
    QCOMPARE(texteAlcoolemieNulle(heures), nulle);
    // auDessus must be true whenever the text is anything other than the never-above text,
    // including the empty text for a curve still above the limit at the end.
    QCOMPARE(heures.auDessus, sousLimite != QStringLiteral("Jamais au-dessus de la limite"));
    const StatsCourbe stats = calculeStats(c, origine);
    // The zero time must agree with calculeStats whenever the curve rose. For a flat curve it must
    // be absent or 0.
    QCOMPARE(heures.nulle.value_or(0), stats.tauxMax > 0 ? stats.heureRetourZero : 0);
}

void TestCalculs::risque_data()
{
    QTest::addColumn<double>("taux");
    QTest::addColumn<double>("facteur");
    // The rows trace three linear pieces: 4.01x + 1.01 below 0.5, 26.7x − 10.35 from 0.5 up to
    // 0.8, and 62.5x − 39 from 0.8, which gives 23.5 at 1 and 86 at 2.
    QTest::newRow("0 g/l") << 0.0 << 1.01;
    QTest::newRow("0.49 g/l") << 0.49 << 4.01 * 0.49 + 1.01;
    // The lower piece would give 3.015 at 0.5, so 3.0 shows that 0.5 already takes the middle
    // piece.
    QTest::newRow("0.5 g/l: pièce du milieu") << 0.5 << 3.0;
    QTest::newRow("juste sous 0.5") << std::nextafter(0.5, 0.0) << 4.01 * std::nextafter(0.5, 0.0) + 1.01;
    QTest::newRow("0.6 g/l") << 0.6 << 26.7 * 0.6 - 10.35;
    // The middle piece would give 11.01 at 0.8, so 11.0 shows that 0.8 takes the top piece.
    QTest::newRow("0.8 g/l: pièce du haut") << 0.8 << 11.0;
    QTest::newRow("juste sous 0.8") << std::nextafter(0.8, 0.0) << 26.7 * std::nextafter(0.8, 0.0) - 10.35;
    QTest::newRow("1 g/l") << 1.0 << 23.5;
    QTest::newRow("2 g/l") << 2.0 << 86.0;
}

void TestCalculs::risque()
{
    QFETCH(double, taux);
    QFETCH(double, facteur);
    const double avant = taux;
    QCOMPARE(facteurRisque(taux), facteur);
    // facteurRisque must leave its argument as it was.
    QCOMPARE(taux, avant);
}

// Builds a main that runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestCalculs)
#include "tst_calculs.moc"
