// What the program says of its own accord, once, in an error box: settings it cannot read, an
// engine it cannot use.
#include "boites.h"
#include "chemins.h"
#include "evenements.h"
#include "fichierillisible.h"
#include "programmedetest.h"

#include <QtTest>

#include <optional>

namespace {

void clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// Pixels of the current consumer's curve in a picture.
int pixelsDeLaCourbe(const QPixmap& dessin)
{
    const QImage image = dessin.toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == QColor(204, 204, 0);
    return n;
}

} // namespace

class TestAvertissements : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void reglages_data();
    void reglages();
    void moteurInutilisable_data();
    void moteurInutilisable();
};

void TestAvertissements::initTestCase() { ProgrammeDeTest::prepare(); }

void TestAvertissements::reglages_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::newRow("illisible") << QStringLiteral("illisible");
    QTest::newRow("lisible") << QStringLiteral("lisible");
    QTest::newRow("absent") << QStringLiteral("absent");
}

// A kova.ini that cannot be read is said once, after start-up, and the program goes on with its
// built-in settings; a readable or a missing one is silent.
void TestAvertissements::reglages()
{
    QFETCH(QString, fichier);
    ProgrammeDeTest d(ProgrammeDeTest::APreparer{});
    const QString chemin = d.chemin(QStringLiteral("kova.ini"));
    const QByteArray contenu("[kova]\nnoQuit=yes\n");
    std::optional<FichierIllisible> illisible;
    if (fichier == u"illisible") {
        illisible.emplace(chemin, contenu);
        if (!illisible->illisible())
            QSKIP("no file can be made unreadable here");
    } else if (fichier == u"lisible") {
        d.ecrit(QStringLiteral("kova.ini"), contenu);
    }

    d.demarre();
    QVERIFY(jusquAuRepos());
    const QStringList attendus = illisible ? QStringList{texteIniIllisible(chemin)} : QStringList();
    QCOMPARE(d.boites().textesMontres(), attendus);
    // Going through the screens says nothing more.
    for (Image* menu : {bouton(d.ecran<Navigation>(), "btn_consommateur"), bouton(d.ecran<Navigation>(), "btn_courbe"),
                        bouton(d.ecran<Navigation>(), "btn_infos")})
        clic(menu);
    QVERIFY(jusquAuRepos());
    QCOMPARE(d.boites().textesMontres(), attendus);
    QCOMPARE(d.parametres().noQuit, fichier == u"lisible");
}

void TestAvertissements::moteurInutilisable_data()
{
    QTest::addColumn<QString>("bibliotheque");
    QTest::addColumn<QStringList>("fichiers"); // under the program's private folder
    QTest::newRow("absente") << QString()
                             << QStringList{QStringLiteral("bin/libcalcul.so"), QStringLiteral("lib/libcalcul.so")};
    QTest::newRow("fonction indéfinie") << chemins::calculIndefini()
                                        << QStringList{QStringLiteral("bin/libcalcul.so"),
                                                       QStringLiteral("lib/libcalcul.so")};
    QTest::newRow("niveau non fini") << chemins::calculNonFini()
                                     << QStringList{QStringLiteral("bin/libcalcul.so")};
}

// An engine that is missing, cannot be loaded whole, or computes levels that are no numbers: the
// box names the places looked at, or the library that failed, once; no curve is drawn and
// nothing is printed.
void TestAvertissements::moteurInutilisable()
{
    QFETCH(QString, bibliotheque);
    QFETCH(QStringList, fichiers);
    QTemporaryDir racine;
    QVERIFY(QDir(racine.path()).mkpath(QStringLiteral("bin")));
    if (!bibliotheque.isEmpty())
        QVERIFY(QFile::copy(bibliotheque, racine.filePath(QStringLiteral("bin/libcalcul.so"))));
    ProgrammeDeTest programme("[kova]\nnoPrint=no\n", racine.filePath(QStringLiteral("bin")));
    Navigation& nav = programme.ecran<Navigation>();

    programme.modele().ajouteConso(0, 720, natureBoisson, 1, 25, 1, 5);
    for (Image* menu : {bouton(nav, "btn_consommation"), bouton(nav, "btn_courbe"), bouton(nav, "btn_consommation"),
                        bouton(nav, "btn_courbe")})
        clic(menu);
    QStringList places;
    for (const QString& fichier : fichiers)
        places << racine.filePath(fichier);
    QVERIFY(jusquAuRepos());
    QCOMPARE(programme.boites().textesMontres(), QStringList{texteMoteurAbsent(places)});
    QCOMPARE(pixelsDeLaCourbe(programme.ecran<EcranCourbe>().controle<ZoneDessin>(QStringLiteral("picture1"))->dessin()), 0);
    QVERIFY(!programme.ecran<EcranCourbe>().controle(QStringLiteral("LabelalcoolCourbe(0)"))->isVisible());

    QVERIFY(bouton(nav, "btn_Impression")->isVisible());
    programme.boites().oublie();
    programme.boites().repondra({true});
    clic(bouton(nav, "btn_Impression"));
    QCOMPARE(programme.boites().textesMontres(),
             (QStringList{QStringLiteral("Voulez-vous imprimer ?"),
                          QString::fromUtf8("Erreur d'impression : le moteur de calcul n'est pas chargé")}));
    QVERIFY(!QFileInfo::exists(programme.rapport()));
}

QTEST_MAIN(TestAvertissements)
#include "tst_avertissements.moc"
