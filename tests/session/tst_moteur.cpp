// Binding the engine library by name at the first computation.
#include "chemins.h"
#include "moteur.h"
#include "session.h"
#include "tableconsos.h"

#include <QtTest>

#include <elf.h>

#include <cstring>

namespace {

const QString bibliotheque = chemins::calcul();

// One 10 g drink at 12:00 for consumer 0, inputs derived.
Session sessionAvecUnVerre()
{
    Session s;
    donneProfilParDefaut(s, 0);
    donneProfilParDefaut(s, 1);
    ajouteConso(s, s.consommateurCourant, 720, natureBoisson, 1, 25, 1, 5);
    return s;
}

bool courbeDUnVerre(const CourbeAlcool& c) { return c[0] == 0 && c[7] > 0.19 && c[7] < 0.2 && c[26] == 0; }

void copie(const QString& source, const QString& cible)
{
    QVERIFY(QDir().mkpath(QFileInfo(cible).absolutePath()));
    QVERIFY(QFile::copy(source, cible));
}

// The two places a program in `dossier` looks at, in that order.
QStringList emplacements(const QString& dossier)
{
    return {QDir(dossier).filePath(QStringLiteral("libcalcul.so")),
            QDir::cleanPath(dossier + QStringLiteral("/../lib/libcalcul.so"))};
}

} // namespace

class TestMoteur : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aCoteDuProgramme();
    void dispositionInstallee();
    void absente();
    void sansFonction();
    void jamaisLeDossierCourant();
    void reessayeApresUnEchec();
    void fichierTronque_data();
    void fichierTronque();
    void echecSignaleUneFois();
    void bibliothequeRefusee_data();
    void bibliothequeRefusee();
    void resultatNonFini_data();
    void resultatNonFini();
    void consommateurEfface();
};

void TestMoteur::aCoteDuProgramme()
{
    Session s = sessionAvecUnVerre();
    Moteur moteur; // this test program lives beside the library
    CourbeAlcool c{};
    QVERIFY(moteur.calcule(s, 0, c));
    QVERIFY(courbeDUnVerre(c));
}

void TestMoteur::dispositionInstallee()
{
    QTemporaryDir racine;
    copie(bibliotheque, racine.filePath(QStringLiteral("lib/libcalcul.so")));
    QVERIFY(QDir(racine.path()).mkdir(QStringLiteral("bin")));
    Session s = sessionAvecUnVerre();
    Moteur moteur(racine.filePath(QStringLiteral("bin")));
    CourbeAlcool c{};
    QVERIFY(moteur.calcule(s, 0, c));
    QVERIFY(courbeDUnVerre(c));
}

void TestMoteur::absente()
{
    QTemporaryDir vide;
    Session s = sessionAvecUnVerre();
    Moteur moteur(vide.path());
    CourbeAlcool c;
    c.fill(7);
    QVERIFY(!moteur.calcule(s, 0, c));
    QCOMPARE(c[0], 7.0);
}

void TestMoteur::sansFonction()
{
    Session s = sessionAvecUnVerre();
    Moteur moteur(QFileInfo(chemins::calculSansFonction()).absolutePath());
    CourbeAlcool c{};
    QVERIFY(!moteur.calcule(s, 0, c));
}

void TestMoteur::jamaisLeDossierCourant()
{
    QTemporaryDir courant;
    QTemporaryDir programme;
    copie(bibliotheque, courant.filePath(QStringLiteral("libcalcul.so")));
    const QString avant = QDir::currentPath();
    QVERIFY(QDir::setCurrent(courant.path()));
    Session s = sessionAvecUnVerre();
    Moteur moteur(programme.path());
    CourbeAlcool c{};
    const bool lie = moteur.calcule(s, 0, c);
    QDir::setCurrent(avant);
    QVERIFY(!lie);
}

void TestMoteur::reessayeApresUnEchec()
{
    QTemporaryDir programme;
    Session s = sessionAvecUnVerre();
    Moteur moteur(programme.path());
    CourbeAlcool c{};
    QVERIFY(!moteur.calcule(s, 0, c));
    copie(bibliotheque, programme.filePath(QStringLiteral("libcalcul.so")));
    QVERIFY(moteur.calcule(s, 0, c));
    QVERIFY(courbeDUnVerre(c));
}

void TestMoteur::fichierTronque_data()
{
    QTest::addColumn<qint64>("octets");
    QTest::addColumn<bool>("utilisable");
    QFile source(bibliotheque);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray contenu = source.readAll();
    Elf64_Ehdr entete{};
    std::memcpy(&entete, contenu.constData(), sizeof entete);
    // Where the code and the last loadable segment lie in this build of the library.
    qint64 milieuDuCode = 0;
    qint64 finDesSegments = 0;
    for (int i = 0; i < entete.e_phnum; ++i) {
        Elf64_Phdr segment{};
        std::memcpy(&segment, contenu.constData() + entete.e_phoff + i * sizeof segment, sizeof segment);
        if (segment.p_type != PT_LOAD)
            continue;
        if (segment.p_flags & PF_X)
            milieuDuCode = static_cast<qint64>(segment.p_offset + segment.p_filesz / 2);
        finDesSegments = std::max(finDesSegments, static_cast<qint64>(segment.p_offset + segment.p_filesz));
    }
    QVERIFY(milieuDuCode > 0 && finDesSegments < contenu.size());
    QTest::newRow("vide") << qint64{0} << false;
    QTest::newRow("en-tête coupé") << qint64{40} << false;
    QTest::newRow("table des segments coupée") << static_cast<qint64>(entete.e_phoff + 20) << false;
    QTest::newRow("code coupé") << milieuDuCode << false;
    QTest::newRow("dernier segment coupé") << finDesSegments - 1 << false;
    // What follows the loadable segments (symbols, section headers) is not mapped.
    QTest::newRow("jusqu'à la fin des segments") << finDesSegments << true;
    QTest::newRow("entière") << qint64{contenu.size()} << true;
}

// An interrupted copy is treated as a missing library, not loaded: the loader would map
// segments past the end of the file and crash at the first call.
void TestMoteur::fichierTronque()
{
    QFETCH(qint64, octets);
    QFETCH(bool, utilisable);
    QFile source(bibliotheque);
    QVERIFY(source.open(QIODevice::ReadOnly));
    QTemporaryDir programme;
    QFile cible(programme.filePath(QStringLiteral("libcalcul.so")));
    QVERIFY(cible.open(QIODevice::WriteOnly));
    cible.write(source.readAll().left(octets));
    cible.close();
    Session s = sessionAvecUnVerre();
    Moteur moteur(programme.path());
    CourbeAlcool c{};
    QCOMPARE(moteur.calcule(s, 0, c), utilisable);
    QCOMPARE(courbeDUnVerre(c), utilisable);
}

void TestMoteur::echecSignaleUneFois()
{
    QTemporaryDir programme;
    QStringList fichiers;
    Moteur moteur(programme.path());
    moteur.setSurEchec([&](const QStringList& places) { fichiers += places; });
    Session s = sessionAvecUnVerre();
    CourbeAlcool c{};
    QVERIFY(!moteur.calcule(s, 0, c));
    QVERIFY(!moteur.calcule(s, 1, c));
    QCOMPARE(fichiers, emplacements(programme.path()));
    copie(bibliotheque, programme.filePath(QStringLiteral("libcalcul.so")));
    QVERIFY(moteur.calcule(s, 0, c));
    QVERIFY(moteur.estLie());
}

// A library that loads but cannot serve is passed over like a missing one, for the next place:
// one that calls a function nothing defines would otherwise end the program at its first call.
void TestMoteur::bibliothequeRefusee_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::newRow("absente") << QString();
    QTest::newRow("sans fonction") << chemins::calculSansFonction();
    QTest::newRow("fonction indéfinie") << chemins::calculIndefini();
}

void TestMoteur::bibliothequeRefusee()
{
    QFETCH(QString, fichier);
    QTemporaryDir racine;
    const QString bin = racine.filePath(QStringLiteral("bin"));
    QVERIFY(QDir(racine.path()).mkdir(QStringLiteral("bin")));
    if (!fichier.isEmpty())
        copie(fichier, racine.filePath(QStringLiteral("bin/libcalcul.so")));
    QList<QStringList> echecs;
    Moteur moteur(bin);
    moteur.setSurEchec([&](const QStringList& places) { echecs.append(places); });
    Session s = sessionAvecUnVerre();
    CourbeAlcool c;
    c.fill(7);
    QVERIFY(!moteur.calcule(s, 0, c));
    QCOMPARE(c[7], 7.0);
    QVERIFY(!moteur.estLie());
    const QList<QStringList> attendus{
        {racine.filePath(QStringLiteral("bin/libcalcul.so")), racine.filePath(QStringLiteral("lib/libcalcul.so"))}};
    QCOMPARE(echecs, attendus);

    copie(bibliotheque, racine.filePath(QStringLiteral("lib/libcalcul.so")));
    QVERIFY(moteur.calcule(s, 0, c));
    QVERIFY(courbeDUnVerre(c));
}

void TestMoteur::resultatNonFini_data()
{
    QTest::addColumn<int>("age");
    QTest::newRow("NaN") << 30;
    QTest::newRow("-inf") << 29;
    QTest::newRow("inf") << 31;
}

// A level that is not a finite number fails the computation, leaves the curve as it was and
// lets the library go; it is said once, naming the library. The next call looks again.
void TestMoteur::resultatNonFini()
{
    QFETCH(int, age);
    QTemporaryDir programme;
    const QString chemin = programme.filePath(QStringLiteral("libcalcul.so"));
    copie(chemins::calculNonFini(), chemin);
    QList<QStringList> echecs;
    Moteur moteur(programme.path());
    moteur.setSurEchec([&](const QStringList& places) { echecs.append(places); });
    Session s = sessionAvecUnVerre();
    s.age[0] = static_cast<int16_t>(age);
    CourbeAlcool c;
    c.fill(7);
    QVERIFY(!moteur.calcule(s, 0, c));
    QVERIFY(std::all_of(c.begin(), c.end(), [](double x) { return x == 7; }));
    QVERIFY(!moteur.estLie());
    QVERIFY(!moteur.calcule(s, 0, c));
    QCOMPARE(echecs, QList<QStringList>{{chemin}});

    QVERIFY(QFile::remove(chemin));
    copie(bibliotheque, chemin);
    s.age[0] = 30;
    QVERIFY(moteur.calcule(s, 0, c));
    QVERIFY(courbeDUnVerre(c));
    QCOMPARE(echecs.size(), 1);
}

// The engine inputs are derived from the table at each computation: an erased table is a flat curve.
void TestMoteur::consommateurEfface()
{
    Session s = sessionAvecUnVerre();
    effaceConsos(s, 0);
    Moteur moteur;
    CourbeAlcool c;
    c.fill(7);
    QVERIFY(moteur.calcule(s, 0, c));
    QVERIFY(std::all_of(c.begin(), c.end(), [](double x) { return x == 0; }));
}

QTEST_GUILESS_MAIN(TestMoteur)
#include "tst_moteur.moc"
