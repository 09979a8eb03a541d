// Reading kova.ini: the private-profile rules, and files that are missing or damaged.
#include "fichierini.h"

#include <QtTest>

#include <string_view>

using namespace std::literals;

namespace {

// Returned by every row whose key or section is not found, and by every unreadable path; its
// accented letter also goes through the conversion back to QString.
const QString defaut = QStringLiteral("défaut");

// The length comes from the string_view, not from a terminating zero, so rows built with the sv
// suffix keep their NUL bytes in the file.
QByteArray octets(std::string_view s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

// No newline is added after the lines, so rows ending without one test a last line cut short by
// the end of the file.
QByteArray kova(std::string_view lignes) { return "[Kova]\n" + octets(lignes); }

} // namespace

class TestFichierIni : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void valeur_data();
    void valeur();
    void fichierIllisible_data();
    void fichierIllisible();

private:
    // Shared by all rows: valeur rewrites the same kova.ini each time with Truncate, and
    // fichierIllisible passes the folder's own path as a file.
    QTemporaryDir dossier;
};

void TestFichierIni::valeur_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("cle");
    QTest::addColumn<QString>("attendu");

    const QString section = QStringLiteral("Kova");
    const QString poids = QStringLiteral("Poids");
    const QString nom = QStringLiteral("Nom");
    const QString soixanteDix = QStringLiteral("70");
    // Expected wherever a value is longer than the buffer: 255 characters including the terminator
    // leave 254, so 300 characters come back as 254.
    const QString a254 = QString(254, u'a');

    QTest::newRow("valeur simple") << kova("Poids=70\n") << section << poids << soixanteDix;
    QTest::newRow("clé absente") << kova("Taille=180\n") << section << poids << defaut;
    QTest::newRow("section absente") << octets("[Autre]\nPoids=70\n") << section << poids << defaut;
    // Poids appears before any section, in another section and in a later one, while [Kova] holds
    // only Taille, so the default comes back.
    QTest::newRow("clé hors de la section")
        << octets("Poids=1\n[Autre]\nPoids=2\n[Kova]\nTaille=180\n[Suite]\nPoids=3\n") << section << poids << defaut;
    QTest::newRow("valeur vide") << kova("Nom=\n") << section << nom << QString();
    QTest::newRow("guillemets doubles") << kova("Nom=\"Jean Dupont\"") << section << nom
                                        << QStringLiteral("Jean Dupont");
    QTest::newRow("guillemets simples") << kova("Nom='x'") << section << nom << QStringLiteral("x");
    QTest::newRow("guillemets dépareillés") << kova("Nom=\"x'") << section << nom << QStringLiteral("\"x'");
    // ""x"" loses only its outer pair of quotes and gives "x".
    QTest::newRow("une seule paire ôtée") << kova("Nom=\"\"x\"\"") << section << nom << QStringLiteral("\"x\"");
    QTest::newRow("guillemet seul") << kova("Nom=\"") << section << nom << QStringLiteral("\"");
    QTest::newRow("blancs gardés entre guillemets") << kova("Nom=\" x \"") << section << nom << QStringLiteral(" x ");
    // A comment is never a key, even one spelt like a key line.
    QTest::newRow("commentaires") << kova(";Poids=1\n \t;Poids=2\n") << section << QStringLiteral(";Poids") << defaut;
    QTest::newRow("point-virgule dans la valeur") << kova("Nom=a ; b") << section << nom << QStringLiteral("a ; b");
    QTest::newRow("égal dans la valeur") << kova("Nom=a=b") << section << nom << QStringLiteral("a=b");
    // A line without "=" is skipped, and the search goes on to the next line.
    QTest::newRow("ligne sans égal") << kova("Poids\nPoids=70\n") << section << poids << soixanteDix;
    QTest::newRow("blancs autour") << octets("[ \tKova ]\n \tPoids \t= \t70 \t\n") << section << poids << soixanteDix;
    // Section and key are found regardless of case, accented capitals included.
    QTest::newRow("casse") << octets("[Réglages]\nDURÉE=3\n") << QStringLiteral("RÉGLAGES") << QStringLiteral("durée")
                           << QStringLiteral("3");
    // The first [Kova] has no Poids; the search goes on through later sections of the same name,
    // any case, and stops at the first match, 70, not 80.
    QTest::newRow("sections répétées") << octets("[Kova]\nA=1\n[Autre]\nPoids=1\n[kova]\nPoids=70\n[Kova]\nPoids=80\n")
                                       << section << poids << soixanteDix;
    // Keys are also compared without case, and the first occurrence wins.
    QTest::newRow("clé répétée") << kova("Poids=70\npoids=80\n") << section << poids << soixanteDix;
    QTest::newRow("300 caractères") << kova("Nom=" + std::string(254, 'a') + std::string(46, 'b')) << section << nom
                                    << a254;
    QTest::newRow("300 caractères entre guillemets")
        << kova("Nom=\"" + std::string(300, 'a') + "\"") << section << nom << a254;
    // 253 'a' plus a four-byte UTF-8 character make 257 bytes, more than 254 fit, so the whole
    // character is dropped rather than split.
    QTest::newRow("coupe sans couper un caractère")
        << kova("Nom=" + std::string(253, 'a') + "\xF0\x9F\x8D\xBA") << section << nom << QString(253, u'a');
    QTest::newRow("CRLF") << octets("[Kova]\r\nPoids=70\r\nTaille=180\r\n") << section << poids << soixanteDix;
    QTest::newRow("CR") << octets("[Kova]\rPoids=70\rTaille=180\r") << section << poids << soixanteDix;
    QTest::newRow("BOM UTF-8") << octets("\xEF\xBB\xBF[Kova]\nNom=Zoé\n") << section << nom << QStringLiteral("Zoé");
    // A byte that is not valid UTF-8 makes the value read as Latin-1: E9 gives é.
    QTest::newRow("Latin-1") << kova("Nom=Zo\xE9\n") << section << nom << QStringLiteral("Zoé");
    // A lead byte with nothing after it is read as Latin-1 as well, giving Ã.
    QTest::newRow("UTF-8 coupé en fin de fichier") << kova("Nom=Zo\xC3") << section << nom << QStringLiteral("ZoÃ");
    QTest::newRow("octets binaires") << kova("\xFF\xFE\x01\x80\x9F=\xC3\x28[\x00\x00\x1B\nPoids=70\n"sv) << section
                                     << poids << soixanteDix;
    // The text after the NUL is not read as a key line.
    QTest::newRow("NUL termine la ligne") << kova("Poids=70\0Taille=180\n"sv) << section << poids << soixanteDix;
    // 1 << 20 = 1048576 bytes on one line do not keep the following line from being read.
    QTest::newRow("ligne d'un mégaoctet")
        << kova("Bruit=" + std::string(1 << 20, 'x') + "\nPoids=70\n") << section << poids << soixanteDix;
}

void TestFichierIni::valeur()
{
    QFETCH(QByteArray, contenu);
    QFETCH(QString, section);
    QFETCH(QString, cle);
    QFETCH(QString, attendu);

    QVERIFY(dossier.isValid());
    QFile fichier(dossier.filePath(QStringLiteral("kova.ini")));
    QVERIFY(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // A short write would test a file other than the row's contents.
    QCOMPARE(fichier.write(contenu), contenu.size());
    fichier.close();

    QCOMPARE(litValeurIni(fichier.fileName(), section, cle, defaut), attendu);
}

void TestFichierIni::fichierIllisible_data()
{
    QTest::addColumn<QString>("chemin");
    QTest::newRow("absent") << dossier.filePath(QStringLiteral("absent.ini"));
    // A folder cannot be read as a file, so it also gives the default.
    QTest::newRow("dossier") << dossier.path();
}

void TestFichierIni::fichierIllisible()
{
    QFETCH(QString, chemin);
    const QString section = QStringLiteral("Kova");
    const QString cle = QStringLiteral("Poids");
    QCOMPARE(litValeurIni(chemin, section, cle, defaut), defaut);
    // The default goes through the same 255-character buffer.
    QCOMPARE(litValeurIni(chemin, section, cle, QString(300, u'd')), QString(254, u'd'));
}

// litValeurIni is called without any application object being created.
QTEST_APPLESS_MAIN(TestFichierIni)
#include "tst_fichierini.moc"
