// The command line: what it answers, and that anything it does not know is refused.
#include "lignedecommande.h"

#include <QtTest>

namespace {
// Turns each UTF-8 literal into one entry of the list, in order; an empty literal still gives an
// entry, which the "an empty name" row needs in order to pass "" as an argument.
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

// Each row either lets the program start (demarre true), and then only the evening name read back
// is checked, or it answers, and then it gives the exit code, the start of what goes to standard
// output and the whole of what goes to standard error.
void TestLigneDeCommande::reponses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("demarre");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("debutSortie");
    QTest::addColumn<QString>("erreur");
    QTest::addColumn<QString>("soiree");

    // Only the start of the version and help texts is given, because reponses() compares standard
    // output with startsWith, so the lines after these two are free to change.
    const QString version =
        QString::fromUtf8("KOVA " KOVA_VERSION_PROJET "\nLogiciel libre sous licence GPL-3.0 ou ultérieure");
    const QString aide =
        QString::fromUtf8("Utilisation : kova [OPTION] [SOIRÉE.kova]\nKOVA, démonstrateur d'alcoolémie");
    // A refusal is compared whole: the reason, then the line pointing at --help, ending with a
    // newline. For example, refus("option inconnue « -hv »") gives "kova : option inconnue « -hv
    // »\nEssayez « kova --help » pour en savoir plus.\n".
    const auto refus = [](const char* raison) {
        return QString::fromUtf8("kova : %1\nEssayez « kova --help » pour en savoir plus.\n")
            .arg(QString::fromUtf8(raison));
    };

    QTest::newRow("no argument") << QStringList() << true << 0 << QString() << QString() << QString();
    QTest::newRow("-- alone") << arguments({"--"}) << true << 0 << QString() << QString() << QString();
    QTest::newRow("an evening") << arguments({"samedi.kova"}) << true << 0 << QString() << QString()
                                << QStringLiteral("samedi.kova");
    // After "--" every argument is a file name, even one spelled like an option, so "--help" here
    // is read as the evening to open.
    QTest::newRow("an evening after --") << arguments({"--", "--help"}) << true << 0 << QString() << QString()
                                         << QStringLiteral("--help");
    QTest::newRow("any name") << arguments({"kova.ini"}) << true << 0 << QString() << QString()
                              << QStringLiteral("kova.ini");
    QTest::newRow("--version") << arguments({"--version"}) << false << 0 << version << QString() << QString();
    QTest::newRow("-v") << arguments({"-v"}) << false << 0 << version << QString() << QString();
    QTest::newRow("--help") << arguments({"--help"}) << false << 0 << aide << QString() << QString();
    QTest::newRow("-h") << arguments({"-h"}) << false << 0 << aide << QString() << QString();
    // Help is answered even when --version comes first, and the "an evening and help" row below
    // shows it is also answered, with code 0, when an evening is named before it.
    QTest::newRow("help wins over version")
        << arguments({"--version", "-h"}) << false << 0 << aide << QString() << QString();
    QTest::newRow("unknown option") << arguments({"--plein-ecran"}) << false << 2 << QString()
                                    << refus("option inconnue « --plein-ecran »") << QString();
    QTest::newRow("option with a value") << arguments({"--help=court"}) << false << 2 << QString()
                                         << refus("option inconnue « --help=court »") << QString();
    QTest::newRow("short options together")
        << arguments({"-hv"}) << false << 2 << QString() << refus("option inconnue « -hv »") << QString();
    // Options that Qt itself would take are refused like any other unknown option, since the
    // arguments are read as given.
    QTest::newRow("Qt's own option") << arguments({"-platform", "offscreen"}) << false << 2 << QString()
                                     << refus("option inconnue « -platform »") << QString();
    // One unknown argument refuses the whole line, with code 2, even after an option that alone
    // would have been answered.
    QTest::newRow("a wrong one after a good one") << arguments({"--version", "--bavard"}) << false << 2 << QString()
                                                  << refus("option inconnue « --bavard »") << QString();
    QTest::newRow("two evenings") << arguments({"a.kova", "b.kova"}) << false << 2 << QString()
                                  << refus("argument inattendu « b.kova » : KOVA n'ouvre qu'une soirée à la fois")
                                  << QString();
    QTest::newRow("a dash") << arguments({"-"}) << false << 2 << QString()
                            << refus("argument inattendu « - » : il faut le nom d'un fichier de soirée") << QString();
    QTest::newRow("an empty name") << arguments({""}) << false << 2 << QString()
                                   << refus("argument inattendu «  » : il faut le nom d'un fichier de soirée")
                                   << QString();
    QTest::newRow("an evening and help") << arguments({"a.kova", "--help"}) << false << 0 << aide << QString()
                                         << QString();
}

void TestLigneDeCommande::reponses()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, demarre);
    QFETCH(int, code);
    QFETCH(QString, debutSortie);
    QFETCH(QString, erreur);
    QFETCH(QString, soiree);

    QString lue;
    // An empty optional means the program goes on to start, with the evening name, if any, written
    // into lue; otherwise the answer holds the exit code and the two texts to print.
    const auto reponse = repondLigneDeCommande(QStringLiteral("kova"), arguments, &lue);
    QCOMPARE(!reponse.has_value(), demarre);
    if (demarre) {
        QCOMPARE(lue, soiree);
        return;
    }
    QCOMPARE(reponse->code, code);
    QVERIFY2(reponse->sortie.startsWith(debutSortie), qPrintable(reponse->sortie));
    // A row that expects no standard output, like every refusal here, must get none, and a row
    // that expects some must get some.
    QVERIFY(debutSortie.isEmpty() == reponse->sortie.isEmpty());
    // Whatever goes to standard output ends with a newline.
    QVERIFY(reponse->sortie.isEmpty() || reponse->sortie.endsWith(QLatin1Char('\n')));
    QCOMPARE(reponse->erreur, erreur);
}

// No application object is made, so repondLigneDeCommande is run here with none in existence.
QTEST_APPLESS_MAIN(TestLigneDeCommande)
#include "tst_lignedecommande.moc"
