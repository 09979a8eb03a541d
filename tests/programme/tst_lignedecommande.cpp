// The command line: what it answers, and that anything it does not know is refused.
#include "lignedecommande.h"

#include <QtTest>

namespace {
QStringList arguments(std::initializer_list<const char*> textes)
{
    QStringList liste;
    for (const char* texte : textes)
        liste << QString::fromUtf8(texte);
    return liste;
}
} // namespace

class TestLigneDeCommande : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reponses_data();
    void reponses();
};

void TestLigneDeCommande::reponses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("demarre");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("debutSortie");
    QTest::addColumn<QString>("erreur");

    const QString version =
        QString::fromUtf8("KOVA " KOVA_VERSION_PROJET "\nLogiciel libre sous licence GPL-3.0 ou ultérieure");
    const QString aide = QString::fromUtf8("Utilisation : kova [OPTION]\nKOVA, démonstrateur d'alcoolémie");
    const auto refus = [](const char* raison) {
        return QString::fromUtf8("kova : %1\nEssayez « kova --help » pour en savoir plus.\n")
            .arg(QString::fromUtf8(raison));
    };

    QTest::newRow("no argument") << QStringList() << true << 0 << QString() << QString();
    QTest::newRow("-- alone") << arguments({"--"}) << true << 0 << QString() << QString();
    QTest::newRow("--version") << arguments({"--version"}) << false << 0 << version << QString();
    QTest::newRow("-v") << arguments({"-v"}) << false << 0 << version << QString();
    QTest::newRow("--help") << arguments({"--help"}) << false << 0 << aide << QString();
    QTest::newRow("-h") << arguments({"-h"}) << false << 0 << aide << QString();
    QTest::newRow("help wins over version") << arguments({"--version", "-h"}) << false << 0 << aide << QString();
    QTest::newRow("unknown option") << arguments({"--plein-ecran"}) << false << 2 << QString()
                                    << refus("option inconnue « --plein-ecran »");
    QTest::newRow("option with a value") << arguments({"--help=court"}) << false << 2 << QString()
                                         << refus("option inconnue « --help=court »");
    QTest::newRow("short options together")
        << arguments({"-hv"}) << false << 2 << QString() << refus("option inconnue « -hv »");
    QTest::newRow("Qt's own option") << arguments({"-platform", "offscreen"}) << false << 2 << QString()
                                     << refus("option inconnue « -platform »");
    QTest::newRow("a wrong one after a good one")
        << arguments({"--version", "--bavard"}) << false << 2 << QString() << refus("option inconnue « --bavard »");
    QTest::newRow("a file") << arguments({"kova.ini"}) << false << 2 << QString()
                            << refus("argument inattendu « kova.ini » : KOVA n'ouvre aucun fichier");
    QTest::newRow("a dash") << arguments({"-"}) << false << 2 << QString()
                            << refus("argument inattendu « - » : KOVA n'ouvre aucun fichier");
    QTest::newRow("an option after --") << arguments({"--", "--help"}) << false << 2 << QString()
                                        << refus("argument inattendu « --help » : KOVA n'ouvre aucun fichier");
}

void TestLigneDeCommande::reponses()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, demarre);
    QFETCH(int, code);
    QFETCH(QString, debutSortie);
    QFETCH(QString, erreur);

    const auto reponse = repondLigneDeCommande(QStringLiteral("kova"), arguments);
    QCOMPARE(!reponse.has_value(), demarre);
    if (demarre)
        return;
    QCOMPARE(reponse->code, code);
    QVERIFY2(reponse->sortie.startsWith(debutSortie), qPrintable(reponse->sortie));
    QVERIFY(debutSortie.isEmpty() == reponse->sortie.isEmpty());
    QVERIFY(reponse->sortie.isEmpty() || reponse->sortie.endsWith(QLatin1Char('\n')));
    QCOMPARE(reponse->erreur, erreur);
}

QTEST_APPLESS_MAIN(TestLigneDeCommande)
#include "tst_lignedecommande.moc"
