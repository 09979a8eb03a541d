// The settings read from kova.ini at start-up.
#include "chemins.h"
#include "fichierillisible.h"
#include "fichierini.h"
#include "parametres.h"

#include <QtTest>

// Lets Unite be a column of a QtTest table and be read back with QFETCH in the pays test.
Q_DECLARE_METATYPE(Unite)

namespace {

// Writes ini as kova.ini in dossier unless ini is null, then reads the settings from that
// directory; a null QByteArray means no file at all, while a non-null empty one writes an empty
// file.
Parametres lit(const QByteArray& ini, const QString& dossier)
{
    if (!ini.isNull()) {
        QFile fichier(QDir(dossier).filePath(QStringLiteral("kova.ini")));
        // qFatal ends the whole run: QVERIFY cannot be used here, because it returns from a
        // function that must return a Parametres.
        if (!fichier.open(QIODevice::WriteOnly))
            qFatal("kova.ini cannot be written");
        fichier.write(ini);
    }
    // Nor the territory of the machine's locale, which would choose the country and its limit.
    return parametresDuProgramme(dossier, QLocale::system().uiLanguages(), QLocale::AnyTerritory);
}

} // namespace

// Each test reads settings through parametresDuProgramme or its helpers, with the environment
// pointed away from the machine's own configuration by init before every test function.
class TestParametres : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void version();
    void sansFichier();
    void valeurs_data();
    void valeurs();
    void virguleDecimale_data();
    void virguleDecimale();
    void logo();
    void langue_data();
    void langue();
    void pays_data();
    void pays();
    void territoire_data();
    void territoire();
    void fichierIllisible();
    void exempleDuReadme();
    void emplacement_data();
    void emplacement();
    void emplacementParDefaut();

private:
    // Lives as long as the test object, so the paths init points the environment at stay valid
    // across all test functions; init creates nothing inside it, so the folders it names exist
    // only where a test makes them.
    QTemporaryDir configVide_;
};

// No test reads the settings of the machine or of whoever runs it.
void TestParametres::init()
{
    // Several tests set or unset XDG_CONFIG_HOME or HOME; because QtTest calls init before each
    // test function, these three lines undo those changes before the next one runs.
    qputenv("HOME", QFile::encodeName(configVide_.filePath(QStringLiteral("maison"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configVide_.filePath(QStringLiteral("utilisateur"))));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(configVide_.filePath(QStringLiteral("systeme"))));
}

// The version the project states, with or without a kova.ini.
void TestParametres::version()
{
    // The second and third reads, without a file and with one that sets only taux, show that
    // kova.ini leaves the version as the project defines it.
    QCOMPARE(versionDuProgramme(), QStringLiteral(KOVA_VERSION_PROJET));
    QTemporaryDir dossier;
    QCOMPARE(lit(QByteArray(), dossier.path()).version, QStringLiteral(KOVA_VERSION_PROJET));
    QCOMPARE(lit("[kova]\ntaux=0.8\n", dossier.path()).version, QStringLiteral(KOVA_VERSION_PROJET));
}

void TestParametres::sansFichier()
{
    QTemporaryDir dossier;
    const Parametres p = lit(QByteArray(), dossier.path());
    QCOMPARE(p.titre, QStringLiteral("ORBALE"));
    QCOMPARE(p.web, webParDefaut());
    QVERIFY(!p.web.isEmpty());
    QCOMPARE(p.logo, QString());
    // With no file, noMove and noPrint are set and noQuit is not.
    QVERIFY(p.noMove);
    QVERIFY(!p.noQuit);
    QVERIFY(p.noPrint);
    // The default limit is 0.5 and the default rejeu 20; an empty iniIllisible means no unreadable
    // file was met.
    QCOMPARE(p.tauxLegal, 0.5);
    QCOMPARE(p.rejeu, 20.0);
    QCOMPARE(p.iniIllisible, QString());
}

void TestParametres::valeurs_data()
{
    // The champ column names which field of Parametres the valeurs slot compares; the value is a
    // QVariant so that booleans, doubles and paths share one table.
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QVariant>("valeur");
    QTest::newRow("noPrint no") << QByteArray("[kova]\nnoPrint=no\n") << "noPrint" << QVariant(false);
    // Only the exact lowercase "yes" sets a flag: "No" and "Yes" both read as false.
    QTest::newRow("noPrint No: only yes counts") << QByteArray("[kova]\nnoPrint=No\n") << "noPrint" << QVariant(false);
    QTest::newRow("noPrint yes") << QByteArray("[kova]\nnoPrint=yes\n") << "noPrint" << QVariant(true);
    QTest::newRow("noQuit yes") << QByteArray("[kova]\nnoQuit=yes\n") << "noQuit" << QVariant(true);
    QTest::newRow("noQuit Yes: only yes counts") << QByteArray("[kova]\nnoQuit=Yes\n") << "noQuit" << QVariant(false);
    // Section and key names match whatever their case, and blanks around the equals sign are
    // dropped; the values themselves are compared case by case.
    QTest::newRow("noMove no") << QByteArray("[KOVA]\nNOMOVE = no\n") << "noMove" << QVariant(false);
    QTest::newRow("taux 0.8") << QByteArray("[kova]\ntaux=0.8\n") << "taux" << QVariant(0.8);
    QTest::newRow("taux 0,8") << QByteArray("[kova]\ntaux=0,8\n") << "taux" << QVariant(0.8);
    // A taux that does not start with a number reads as 0.0, not as the 0.5 default, while
    // trailing text after a number is ignored.
    QTest::newRow("taux abc") << QByteArray("[kova]\ntaux=abc\n") << "taux" << QVariant(0.0);
    QTest::newRow("taux 0.2 gr") << QByteArray("[kova]\ntaux=0.2 gr\n") << "taux" << QVariant(0.2);
    // A taux beyond the range of doubles, in either direction, also reads as 0.0, while the
    // largest finite double is kept as it is.
    QTest::newRow("taux 1e400") << QByteArray("[kova]\ntaux=1e400\n") << "taux" << QVariant(0.0);
    QTest::newRow("taux -1e400") << QByteArray("[kova]\ntaux=-1e400\n") << "taux" << QVariant(0.0);
    QTest::newRow("taux 1e-400") << QByteArray("[kova]\ntaux=1e-400\n") << "taux" << QVariant(0.0);
    QTest::newRow("taux -1e-400") << QByteArray("[kova]\ntaux=-1e-400 gr\n") << "taux" << QVariant(0.0);
    QTest::newRow("taux le plus grand") << QByteArray("[kova]\ntaux=1.7976931348623157e308\n") << "taux"
                                        << QVariant(1.7976931348623157e308);
    // echelle keeps its value only from 0.5 to 4 inclusive; absent, empty, unreadable or outside
    // that range it is 1, so 0.49, 4.01 and 4,5 all give 1.
    QTest::newRow("échelle absente") << QByteArray("[kova]\n") << "echelle" << QVariant(1.0);
    QTest::newRow("échelle vide") << QByteArray("[kova]\nechelle=\n") << "echelle" << QVariant(1.0);
    QTest::newRow("échelle 2") << QByteArray("[kova]\nechelle=2\n") << "echelle" << QVariant(2.0);
    QTest::newRow("échelle 1.40625") << QByteArray("[kova]\nechelle=1.40625\n") << "echelle" << QVariant(1.40625);
    QTest::newRow("échelle 0.5") << QByteArray("[kova]\nechelle=0.5\n") << "echelle" << QVariant(0.5);
    QTest::newRow("échelle 4") << QByteArray("[kova]\nechelle=4\n") << "echelle" << QVariant(4.0);
    QTest::newRow("échelle 0.49: 1") << QByteArray("[kova]\nechelle=0.49\n") << "echelle" << QVariant(1.0);
    QTest::newRow("échelle 4.01: 1") << QByteArray("[kova]\nechelle=4.01\n") << "echelle" << QVariant(1.0);
    QTest::newRow("échelle 1,5") << QByteArray("[kova]\nechelle=1,5\n") << "echelle" << QVariant(1.5);
    QTest::newRow("échelle 2,8125") << QByteArray("[kova]\nechelle=2,8125\n") << "echelle" << QVariant(2.8125);
    QTest::newRow("échelle 1,5 fois") << QByteArray("[kova]\nechelle=1,5 fois\n") << "echelle" << QVariant(1.5);
    // A comma reads as a decimal point even with nothing before it, and the number ends at a
    // second comma: "1,5,2" gives 1.5.
    QTest::newRow("échelle ,75") << QByteArray("[kova]\nechelle=,75\n") << "echelle" << QVariant(0.75);
    QTest::newRow("échelle 4,5: 1") << QByteArray("[kova]\nechelle=4,5\n") << "echelle" << QVariant(1.0);
    QTest::newRow("échelle 1,5,2") << QByteArray("[kova]\nechelle=1,5,2\n") << "echelle" << QVariant(1.5);
    QTest::newRow("échelle grand: 1") << QByteArray("[kova]\nechelle=grand\n") << "echelle" << QVariant(1.0);
    QTest::newRow("échelle 1e400: 1") << QByteArray("[kova]\nechelle=1e400\n") << "echelle" << QVariant(1.0);
    // "auto" in any case sets echelleAuto; a number leaves it false.
    QTest::newRow("échelle auto") << QByteArray("[kova]\nechelle=auto\n") << "echelleAuto" << QVariant(true);
    QTest::newRow("échelle AUTO") << QByteArray("[kova]\nechelle=AUTO\n") << "echelleAuto" << QVariant(true);
    QTest::newRow("échelle 2: pas auto") << QByteArray("[kova]\nechelle=2\n") << "echelleAuto" << QVariant(false);
    // rejeu keeps its value only from 5 to 120 inclusive; anything else, including 4.99, -30, an
    // overflow or text, gives 20.
    QTest::newRow("rejeu absent: 20") << QByteArray("[kova]\n") << "rejeu" << QVariant(20.0);
    QTest::newRow("rejeu vide: 20") << QByteArray("[kova]\nrejeu=\n") << "rejeu" << QVariant(20.0);
    QTest::newRow("rejeu 5") << QByteArray("[kova]\nrejeu=5\n") << "rejeu" << QVariant(5.0);
    QTest::newRow("rejeu 120") << QByteArray("[kova]\nrejeu=120\n") << "rejeu" << QVariant(120.0);
    QTest::newRow("rejeu 4: 20") << QByteArray("[kova]\nrejeu=4\n") << "rejeu" << QVariant(20.0);
    QTest::newRow("rejeu 121: 20") << QByteArray("[kova]\nrejeu=121\n") << "rejeu" << QVariant(20.0);
    QTest::newRow("rejeu 4.99: 20") << QByteArray("[kova]\nrejeu=4.99\n") << "rejeu" << QVariant(20.0);
    QTest::newRow("rejeu abc: 20") << QByteArray("[kova]\nrejeu=abc\n") << "rejeu" << QVariant(20.0);
    QTest::newRow("rejeu -30: 20") << QByteArray("[kova]\nrejeu=-30\n") << "rejeu" << QVariant(20.0);
    QTest::newRow("rejeu 1e400: 20") << QByteArray("[kova]\nrejeu=1e400\n") << "rejeu" << QVariant(20.0);
    QTest::newRow("rejeu 7,5") << QByteArray("[kova]\nrejeu=7,5\n") << "rejeu" << QVariant(7.5);
    QTest::newRow("rejeu 30 s") << QByteArray("[KOVA]\nREJEU = 30 s\n") << "rejeu" << QVariant(30.0);
    // pdf paths: a relative one is taken from dossier, a trailing slash is dropped, "~" and "~/"
    // name the home directory, while "~rapports" is an ordinary relative folder name.
    QTest::newRow("pdf absent") << QByteArray("[kova impression]\n") << "pdf" << QVariant(QString());
    QTest::newRow("pdf vide") << QByteArray("[kova impression]\npdf=\n") << "pdf" << QVariant(QString());
    QTest::newRow("pdf relatif") << QByteArray("[kova impression]\npdf=rapports\n") << "pdf"
                                 << QVariant(QStringLiteral("<dossier>/rapports"));
    QTest::newRow("pdf absolu") << QByteArray("[kova impression]\npdf=/srv/kova/rapports/\n") << "pdf"
                                << QVariant(QStringLiteral("/srv/kova/rapports"));
    QTest::newRow("pdf ~/Documents") << QByteArray("[kova impression]\npdf=~/Documents\n") << "pdf"
                                     << QVariant(QStringLiteral("<maison>/Documents"));
    QTest::newRow("pdf ~") << QByteArray("[kova impression]\npdf=~\n") << "pdf" << QVariant(QStringLiteral("<maison>"));
    QTest::newRow("pdf ~/") << QByteArray("[kova impression]\npdf=~/\n") << "pdf"
                            << QVariant(QStringLiteral("<maison>"));
    QTest::newRow("pdf ~rapports: a folder's name")
        << QByteArray("[kova impression]\npdf=~rapports\n") << "pdf" << QVariant(QStringLiteral("<dossier>/~rapports"));
    QTest::newRow("titre vide") << QByteArray("[kova impression]\ntitre=\n") << "titre" << QVariant(QString());
    QTest::newRow("titre") << QByteArray("[kova impression]\ntitre=Lycée Jean Moulin\n") << "titre"
                           << QVariant(QStringLiteral("Lycée Jean Moulin"));
    // A title of 300 characters is cut to its first 254.
    QTest::newRow("titre de 300 caractères")
        << QByteArray("[kova impression]\ntitre=") + QByteArray(300, 'x') << "titre" << QVariant(QString(254, u'x'));
    // Double quotes around a value are removed.
    QTest::newRow("web") << QByteArray("[kova impression]\nweb=\"www.exemple.fr\"\n") << "web"
                         << QVariant(QStringLiteral("www.exemple.fr"));
    // The length is given because the bytes include a NUL that would end a C string; among these
    // bytes the taux=9 line is not taken, and taux stays at 0.5.
    QTest::newRow("octets quelconques") << QByteArray("\x00\xff\xfe[kova\n=\n\x01\x02taux=9\n", 21) << "taux"
                                        << QVariant(0.5);
}

void TestParametres::valeurs()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, champ);
    QFETCH(QVariant, valeur);
    QTemporaryDir dossier;
    const Parametres p = lit(ini, dossier.path());
    // Picks the field named by champ; any other name falls through to web.
    const QVariant lu = champ == u"noPrint"       ? QVariant(p.noPrint)
                        : champ == u"noQuit"      ? QVariant(p.noQuit)
                        : champ == u"noMove"      ? QVariant(p.noMove)
                        : champ == u"taux"        ? QVariant(p.tauxLegal)
                        : champ == u"echelle"     ? QVariant(p.echelle)
                        : champ == u"echelleAuto" ? QVariant(p.echelleAuto)
                        : champ == u"rejeu"       ? QVariant(p.rejeu)
                        : champ == u"pdf"         ? QVariant(p.dossierPdf)
                        : champ == u"titre"       ? QVariant(p.titre)
                                                  : QVariant(p.web);
    // Expected paths are written with <dossier> and <maison> because the temporary folders are
    // known only at run time; after substitution cleanPath normalises them, so "<maison>" becomes
    // the maison path under configVide_, with no trailing slash.
    if (valeur.typeId() == QMetaType::QString)
        valeur =
            QDir::cleanPath(valeur.toString()
                                .replace(QStringLiteral("<dossier>"), dossier.path())
                                .replace(QStringLiteral("<maison>"), configVide_.filePath(QStringLiteral("maison"))));
    QCOMPARE(lu, valeur);
}

// The logo is named relative to the directory; only an ordinary file that exists counts.
void TestParametres::logo()
{
    QTemporaryDir dossier;
    QDir(dossier.path()).mkdir(QStringLiteral("images"));
    // Opening for writing creates an empty images/logo.png; the temporary QFile closes it at the
    // end of the statement.
    QFile(QDir(dossier.path()).filePath(QStringLiteral("images/logo.png"))).open(QIODevice::WriteOnly);
    // The logo comes back as an absolute path with native separators; a missing file, a folder and
    // an empty value each give an empty string.
    QCOMPARE(lit("[kova]\nlogo1024=images/logo.png\n", dossier.path()).logo,
             QDir::toNativeSeparators(QDir(dossier.path()).filePath(QStringLiteral("images/logo.png"))));
    QCOMPARE(lit("[kova]\nlogo1024=images/absent.png\n", dossier.path()).logo, QString());
    QCOMPARE(lit("[kova]\nlogo1024=images\n", dossier.path()).logo, QString());
    QCOMPARE(lit("[kova]\nlogo1024=\n", dossier.path()).logo, QString());
}

// The language: langue= whatever its case, French for a value KOVA does not speak; without it (or
// empty, as for echelle and pdf), the first of the desktop's languages that KOVA speaks, else French.
void TestParametres::langue_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QStringList>("bureau"); // QLocale::system().uiLanguages()
    QTest::addColumn<QString>("langue");

    const QStringList allemand{QStringLiteral("de-DE"), QStringLiteral("de-Latn-DE"), QStringLiteral("de")};
    const QStringList bresilien{QStringLiteral("pt-BR"), QStringLiteral("pt-Latn-BR"), QStringLiteral("pt")};
    // Builds a [kova] section with only langue= set to the given value.
    const auto ini = [](const char* langue) { return QByteArray("[kova]\nlangue=") + langue + '\n'; };
    QTest::newRow("fr") << ini("fr") << allemand << "fr";
    QTest::newRow("EN") << ini("EN") << allemand << "en";
    QTest::newRow("de") << ini("de") << bresilien << "de";
    QTest::newRow("nl") << ini("nl") << allemand << "nl";
    QTest::newRow("It") << ini("It") << allemand << "it";
    // Quotes, blanks and an upper-case section and key are handled as for the other settings.
    QTest::newRow("quoted, blanks") << QByteArray("[KOVA]\n  LANGUE = \"nl\"  \n") << allemand << "nl";
    QTest::newRow("xx: French") << ini("xx") << allemand << "fr";
    // Only a bare language code is accepted in langue=: en_GB falls to French, though the
    // desktop's nl-BE further down is matched by its language.
    QTest::newRow("en_GB: French") << ini("en_GB") << allemand << "fr";
    QTest::newRow("empty: the desktop's") << ini("") << allemand << "de";
    QTest::newRow("absent, German desktop") << QByteArray("[kova]\ntaux=0.5\n") << allemand << "de";
    QTest::newRow("no file, German desktop") << QByteArray() << allemand << "de";
    // The Brazilian list holds only Portuguese tags, none of them spoken, so French is chosen.
    QTest::newRow("absent, Brazilian desktop: French") << QByteArray() << bresilien << "fr";
    QTest::newRow("absent, C: French") << QByteArray() << QStringList{QStringLiteral("C")} << "fr";
    QTest::newRow("absent, no desktop language: French") << QByteArray() << QStringList{} << "fr";
    // The desktop list is walked in order: pt-BR, pt-Latn-BR and pt are passed over, and it comes
    // before en-US.
    QTest::newRow("absent, the first KOVA speaks")
        << QByteArray() << bresilien + QStringList{QStringLiteral("it"), QStringLiteral("en-US")} << "it";
    QTest::newRow("absent, Dutch of Belgium") << QByteArray() << QStringList{QStringLiteral("nl-BE")} << "nl";
}

void TestParametres::langue()
{
    QFETCH(QByteArray, ini);
    QFETCH(QStringList, bureau);
    QFETCH(QString, langue);
    QTemporaryDir dossier;
    if (!ini.isNull()) {
        // The file is written here rather than through lit, because lit passes the machine's
        // languages while this row supplies its own.
        QFile fichier(dossier.filePath(QStringLiteral("kova.ini")));
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.write(ini);
    }
    QCOMPARE(parametresDuProgramme(dossier.path(), bureau).langue, langue);
}

// The audience's country: pays= whatever its case, France for a code not in the table (and said);
// without it (or empty), the desktop's territory, else France. It gives the unit unless unite=
// names one (in the language spoken: Belgium in Dutch says per mille), and the limit unless taux=
// is there.
void TestParametres::pays_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("bureau"); // the desktop's locale: its languages and territory
    QTest::addColumn<QString>("pays");
    QTest::addColumn<QString>("inconnu");
    QTest::addColumn<Unite>("unite");
    QTest::addColumn<double>("taux");

    const Unite gl = Unite::grammesParLitre;
    const Unite pm = Unite::pourMille;
    const Unite mg = Unite::milligrammesPour100ml;
    // Adds one pays row; a null ini gives a null QByteArray, so no kova.ini is written.
    const auto ligne = [](const char* nom, const char* ini, const char* bureau, const char* pays, const char* inconnu,
                          Unite unite, double taux) {
        QTest::newRow(nom) << (ini ? QByteArray(ini) : QByteArray()) << QString::fromLatin1(bureau)
                           << QString::fromLatin1(pays) << QString::fromLatin1(inconnu) << unite << taux;
    };
    ligne("no file, French desktop", nullptr, "fr_FR", "fr", "", gl, 0.5);
    ligne("no file, Austrian desktop", nullptr, "de_AT", "at", "", pm, 0.5);
    ligne("no file, Belgian desktop in Dutch", nullptr, "nl_BE", "be", "", pm, 0.5);
    ligne("no file, Belgian desktop in French", nullptr, "fr_BE", "be", "", gl, 0.5);
    // The desktop's territory picks the country, its unit and its limit: British gives mg/100ml
    // and 0.8, Irish mg/100ml and 0.5, and American or C gives France.
    ligne("no file, British desktop", nullptr, "en_GB", "gb", "", mg, 0.8);
    ligne("no file, Irish desktop", nullptr, "en_IE", "ie", "", mg, 0.5);
    ligne("no file, American desktop: France", nullptr, "en_US", "fr", "", gl, 0.5);
    ligne("no file, C: France", nullptr, "C", "fr", "", gl, 0.5);
    ligne("pays=gb over a French desktop", "[kova]\npays=gb\n", "fr_FR", "gb", "", mg, 0.8);
    // A subdivision code is kept, lowercased, and has its own limit: 0.5 against 0.8 for gb.
    ligne("pays=GB-SCT", "[kova]\npays=GB-SCT\n", "en_GB", "gb-sct", "", mg, 0.5);
    ligne("quoted, blanks", "[KOVA]\n  PAYS = \"at\"  \n", "fr_FR", "at", "", pm, 0.5);
    // With pays=de and French spoken, the unit is per mille, not France's g/l; in the next row
    // Belgium in Dutch is per mille, where a French desktop's Belgium gives g/l.
    ligne("pays=de in French: the country's unit", "[kova]\npays=de\nlangue=fr\n", "fr_FR", "de", "", pm, 0.5);
    ligne("pays=be in Dutch", "[kova]\npays=be\nlangue=nl\n", "fr_FR", "be", "", pm, 0.5);
    // An unknown pays falls back to France and is kept in paysInconnu so the program can say so.
    ligne("pays=xx: France, said, whatever the desktop (in German: per mille)", "[kova]\npays=xx\n", "de_AT", "fr",
          "xx", pm, 0.5);
    ligne("pays=uk: France, said", "[kova]\npays=uk\n", "en_GB", "fr", "uk", gl, 0.5);
    ligne("pays= empty: the desktop's", "[kova]\npays=\n", "de_AT", "at", "", pm, 0.5);
    // A recognised unite overrides the country's, whatever its case; an unrecognised one such as
    // gr leaves the country's unit.
    ligne("unite=g/l over Germany's", "[kova]\npays=de\nunite=g/l\n", "de_DE", "de", "", gl, 0.5);
    ligne("unite=promille over England's", "[kova]\npays=gb\nunite=Promille\n", "en_GB", "gb", "", pm, 0.8);
    ligne("unite=‰ over France's", "[kova]\nunite=‰\n", "fr_FR", "fr", "", pm, 0.5);
    ligne("unite=mg/100ml over France's", "[kova]\nunite=mg/100ml\n", "fr_FR", "fr", "", mg, 0.5);
    ligne("unite=gr: the country's", "[kova]\nunite=gr\n", "en_GB", "gb", "", mg, 0.8);
    // taux sets the limit alone and leaves the country and unit as chosen.
    ligne("taux= names the limit, not the country", "[kova]\npays=gb\ntaux=0.2\n", "fr_FR", "gb", "", mg, 0.2);
    ligne("taux=0.5 in England", "[kova]\ntaux=0.5\n", "en_GB", "gb", "", mg, 0.5);
    // Only taux in [kova] counts; the same key under [kova impression] is not taken as the limit.
    ligne("taux in another section: the country's", "[kova impression]\ntaux=0.2\n[kova]\npays=gb\n", "fr_FR", "gb", "",
          mg, 0.8);
}

void TestParametres::pays()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, bureau);
    QFETCH(QString, pays);
    QFETCH(QString, inconnu);
    QFETCH(Unite, unite);
    QFETCH(double, taux);
    QTemporaryDir dossier;
    if (!ini.isNull()) {
        QFile fichier(dossier.filePath(QStringLiteral("kova.ini")));
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.write(ini);
    }
    // One locale built from the row's name supplies both the languages and the territory, so they
    // agree as they would on a real desktop.
    const QLocale locale(bureau);
    const Parametres p = parametresDuProgramme(dossier.path(), locale.uiLanguages(), locale.territory());
    QCOMPARE(p.pays, pays);
    QCOMPARE(p.paysInconnu, inconnu);
    QCOMPARE(p.unite, unite);
    QCOMPARE(p.tauxLegal, taux);
}

// The desktop's territory is that of its formats, LC_ALL, else LC_NUMERIC, else LANG, even where
// LANGUAGE (the languages only) prefers another language, as Qt's system locale would then follow.
void TestParametres::territoire_data()
{
    QTest::addColumn<QStringList>("environnement"); // LC_ALL, LC_NUMERIC, LANG, LANGUAGE; empty: unset
    QTest::addColumn<QString>("pays");
    const auto env = [](const char* lcAll, const char* lcNumeric, const char* lang, const char* language) {
        return QStringList{QString::fromLatin1(lcAll), QString::fromLatin1(lcNumeric), QString::fromLatin1(lang),
                           QString::fromLatin1(language)};
    };
    QTest::newRow("LANG=de_AT.UTF-8") << env("", "", "de_AT.UTF-8", "") << "at";
    // LANGUAGE changes only the languages, so en_GB still gives Britain.
    QTest::newRow("LANG=en_GB.UTF-8, LANGUAGE=fr") << env("", "", "en_GB.UTF-8", "fr") << "gb";
    QTest::newRow("LANG=en_US.UTF-8, LC_NUMERIC=nl_BE.UTF-8") << env("", "nl_BE.UTF-8", "en_US.UTF-8", "") << "be";
    QTest::newRow("LC_ALL=it_CH.UTF-8 over all") << env("it_CH.UTF-8", "de_DE.UTF-8", "en_IE.UTF-8", "") << "ch";
    // A C locale gives France even when LANG names Austria, because LC_ALL is looked at first.
    QTest::newRow("LC_ALL=C.UTF-8: France") << env("C.UTF-8", "", "de_AT.UTF-8", "") << "fr";
    QTest::newRow("LANG=en_US.UTF-8: France") << env("", "", "en_US.UTF-8", "de") << "fr";
    QTest::newRow("LANG=de_AT@euro") << env("", "", "de_AT@euro", "") << "at";
}

void TestParametres::territoire()
{
    QFETCH(QStringList, environnement);
    QFETCH(QString, pays);
    const std::array<const char*, 4> variables{"LC_ALL", "LC_NUMERIC", "LANG", "LANGUAGE"};
    // Saves each variable first; qgetenv returns a null QByteArray for an unset variable, which is
    // how the restore below tells unsetting apart from setting back.
    std::array<QByteArray, 4> avant;
    for (size_t i = 0; i < variables.size(); ++i) {
        avant[i] = qgetenv(variables[i]);
        if (environnement[static_cast<qsizetype>(i)].isEmpty())
            qunsetenv(variables[i]);
        else
            qputenv(variables[i], environnement[static_cast<qsizetype>(i)].toLocal8Bit());
    }
    // Both reads happen while the row's environment is in place.
    const QLocale::Territory territoire = territoireDuSysteme();
    QTemporaryDir dossier;
    const QString choisi = parametresDuProgramme(dossier.path(), QStringList{}).pays;
    // The environment is restored before any QCOMPARE, since a failing QCOMPARE returns at once
    // and would leave these variables changed for later tests.
    for (size_t i = 0; i < variables.size(); ++i) {
        if (avant[i].isNull())
            qunsetenv(variables[i]);
        else
            qputenv(variables[i], avant[i]);
    }
    // The territory mapping and a full read with no desktop languages must name the same country.
    QCOMPARE(codeDe(paysDuTerritoire(territoire)), pays);
    QCOMPARE(choisi, pays);
}

// A kova.ini that is there but cannot be read gives every default, and is named for the program
// to say so; the settings of the next place are not read in its stead.
void TestParametres::fichierIllisible()
{
    QTemporaryDir racine;
    const QDir dossiers(racine.path());
    QVERIFY(dossiers.mkpath(QStringLiteral("courant")));
    // A readable user-level kova.ini with taux=0.2 is set up so that falling back to it would show
    // as 0.2 instead of the default 0.5.
    QVERIFY(dossiers.mkpath(QStringLiteral("utilisateur/kova")));
    QFile utilisateur(dossiers.filePath(QStringLiteral("utilisateur/kova/kova.ini")));
    QVERIFY(utilisateur.open(QIODevice::WriteOnly));
    utilisateur.write("[kova]\ntaux=0.2\n");
    utilisateur.close();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dossiers.filePath(QStringLiteral("utilisateur"))));

    // Writes the current directory's kova.ini with non-default values and makes it unreadable;
    // none of those values may reach the result.
    const FichierIllisible ini(dossiers.filePath(QStringLiteral("courant/kova.ini")),
                               "[kova]\ntaux=0.8\nnoQuit=yes\n[kova impression]\ntitre=Lycée\n");
    // Where the file stays readable nothing can be checked, so the test is skipped rather than
    // failed.
    if (!ini.illisible())
        QSKIP("no file can be made unreadable here");
    // A null QByteArray keeps lit from overwriting the unreadable file.
    const Parametres p = lit(QByteArray(), dossiers.filePath(QStringLiteral("courant")));
    QCOMPARE(p.iniIllisible, ini.chemin());
    QCOMPARE(p.tauxLegal, 0.5);
    QVERIFY(!p.noQuit);
    QCOMPARE(p.titre, QStringLiteral("ORBALE"));
    // The message for the user holds the unreadable file's path on a line of its own.
    QVERIFY(texteIniIllisible(ini.chemin()).contains(QLatin1Char('\n') + ini.chemin() + QLatin1Char('\n')));
}

// The kova.ini example of README.md, copied as it is, does what the README says of it.
void TestParametres::exempleDuReadme()
{
    QFile readme(chemins::readme());
    QVERIFY(readme.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString texte = QString::fromUtf8(readme.readAll());
    const QString ouverture = QStringLiteral("```ini\n");
    // "```ini\n" is 7 characters; when it is missing indexOf gives -1 and debut becomes 6, which
    // the check below rejects.
    const qsizetype debut = texte.indexOf(ouverture) + ouverture.size();
    // The block ends at the first fence after its opening.
    const qsizetype fin = texte.indexOf(QStringLiteral("```"), debut);
    QVERIFY2(debut >= ouverture.size() && fin > debut, "README.md has no ```ini block");
    const QByteArray exemple = texte.sliced(debut, fin - debut).toUtf8();

    QTemporaryDir dossier;
    // An empty logo.png beside the example's kova.ini lets the logo it names resolve to an
    // existing file.
    QVERIFY(QFile(dossier.filePath(QStringLiteral("logo.png"))).open(QIODevice::WriteOnly));
    const Parametres p = lit(exemple, dossier.path());
    QCOMPARE(p.titre, QStringLiteral("ORBALE"));
    QCOMPARE(p.web, QStringLiteral("www.alcool-info-service.fr"));
    QCOMPARE(p.logo, QDir::toNativeSeparators(dossier.filePath(QStringLiteral("logo.png"))));
    QVERIFY(p.noMove);
    QVERIFY(!p.noQuit);
    QVERIFY(p.noPrint);
    QCOMPARE(p.tauxLegal, 0.5);
    QVERIFY(p.echelleAuto);
    QCOMPARE(p.rejeu, 20.0);
    QCOMPARE(p.dossierPdf, dossier.filePath(QStringLiteral("rapports")));
    QCOMPARE(p.langue, QStringLiteral("fr"));
    QCOMPARE(p.iniIllisible, QString());

    // Each value exactly as the example writes it: a comment after a value would be read as part of it, which
    // some settings would not show ("0.5 ; ..." still reads as 0.5, "no ; ..." still is not "yes").
    const QString ini = dossier.filePath(QStringLiteral("kova.ini"));
    // Each expected string is the value as litValeurIni reads it from the written kova.ini under
    // that section and key.
    const QList<std::array<const char*, 3>> valeurs{{"kova", "taux", "0.5"},
                                                    {"kova", "noPrint", "yes"},
                                                    {"kova", "noQuit", "no"},
                                                    {"kova", "noMove", "yes"},
                                                    {"kova", "logo1024", "logo.png"},
                                                    {"kova", "echelle", "auto"},
                                                    {"kova", "rejeu", "20"},
                                                    {"kova", "langue", "fr"},
                                                    {"kova impression", "pdf", "rapports"},
                                                    {"kova impression", "titre", "ORBALE"},
                                                    {"kova impression", "web", "www.alcool-info-service.fr"}};
    for (const auto& [section, cle, valeur] : valeurs)
        QCOMPARE(litValeurIni(ini, QString::fromLatin1(section), QString::fromLatin1(cle), QStringLiteral("absent")),
                 QString::fromLatin1(valeur));
}

void TestParametres::virguleDecimale_data()
{
    QTest::addColumn<QByteArray>("cle");
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<double>("valeur");
    // The limit of probationary drivers in France and of novices in the Netherlands, as written there.
    QTest::newRow("taux 0,2") << QByteArray("taux") << QByteArray("0,2") << 0.2;
    QTest::newRow("taux 0,5 gr/l") << QByteArray("taux") << QByteArray("0,5 gr/l") << 0.5;
    // Nothing before the comma still reads as 0, so ",8" is 0.8.
    QTest::newRow("taux ,8") << QByteArray("taux") << QByteArray(",8") << 0.8;
    // Blanks around the value are ignored.
    QTest::newRow("taux 0,25") << QByteArray("taux") << QByteArray(" 0,25 ") << 0.25;
    QTest::newRow("taux 0,2,5: up to the second comma") << QByteArray("taux") << QByteArray("0,2,5") << 0.2;
    QTest::newRow("taux 0.2 still") << QByteArray("taux") << QByteArray("0.2") << 0.2;
    // An exponent may follow a comma decimal: "1,5e0" reads as 1.5.
    QTest::newRow("taux 1,5e0") << QByteArray("taux") << QByteArray("1,5e0") << 1.5;
    QTest::newRow("échelle 1,40625") << QByteArray("echelle") << QByteArray("1,40625") << 1.40625;
    QTest::newRow("échelle 0,5") << QByteArray("echelle") << QByteArray("0,5") << 0.5;
    QTest::newRow("rejeu 12,5") << QByteArray("rejeu") << QByteArray("12,5") << 12.5;
    // 4,99 reads as 4.99, below 5, so rejeu falls back to 20.
    QTest::newRow("rejeu 4,99: 20") << QByteArray("rejeu") << QByteArray("4,99") << 20.0;
}

// Every decimal setting reads a decimal comma as the point, the way a French (or Dutch, German,
// Italian) hand writes it.
void TestParametres::virguleDecimale()
{
    QFETCH(QByteArray, cle);
    QFETCH(QByteArray, texte);
    QFETCH(double, valeur);
    QTemporaryDir dossier;
    // Builds a one-line [kova] file, for example "[kova]\ntaux=0,2\n".
    const Parametres p = lit("[kova]\n" + cle + '=' + texte + '\n', dossier.path());
    // cle selects the field; any key other than taux and echelle is taken as rejeu.
    QCOMPARE(cle == "taux" ? p.tauxLegal : cle == "echelle" ? p.echelle : p.rejeu, valeur);
}

// Which kova.ini is read: the current directory's, else the user's, else the machine's, in that
// order; the logo it names is found beside it. The logo.png files stand in every folder, so that
// the logo read tells which folder it was taken from.
void TestParametres::emplacement_data()
{
    // The four columns are the contents of kova.ini in the current, user, first system and second
    // system folders; a null QByteArray means no file there.
    QTest::addColumn<QByteArray>("courant");
    QTest::addColumn<QByteArray>("utilisateur");
    QTest::addColumn<QByteArray>("systeme1");
    QTest::addColumn<QByteArray>("systeme2");
    QTest::addColumn<double>("taux");
    QTest::addColumn<QString>("logo");

    const auto ini = [](const char* taux) { return QByteArray("[kova]\nlogo1024=logo.png\ntaux=") + taux + '\n'; };
    const QByteArray aucun;
    QTest::newRow("current dir wins") << ini("0.1") << ini("0.2") << ini("0.3") << ini("0.4") << 0.1
                                      << QStringLiteral("courant/logo.png");
    QTest::newRow("user config") << aucun << ini("0.2") << ini("0.3") << ini("0.4") << 0.2
                                 << QStringLiteral("utilisateur/kova/logo.png");
    QTest::newRow("system config") << aucun << aucun << ini("0.3") << ini("0.4") << 0.3
                                   << QStringLiteral("systeme1/kova/logo.png");
    QTest::newRow("second system folder")
        << aucun << aucun << aucun << ini("0.4") << 0.4 << QStringLiteral("systeme2/kova/logo.png");
    QTest::newRow("none") << aucun << aucun << aucun << aucun << 0.5 << QString();
    // An empty but non-null QByteArray writes an empty file in the current folder; it is the one
    // read, so taux falls to 0.5 and no logo is set, though the user's and first system files have
    // values.
    QTest::newRow("an empty file in the current dir still wins")
        << QByteArray("") << ini("0.2") << ini("0.3") << aucun << 0.5 << QString();
    // "images/../logo.png" passes through the images folder that place creates in each folder and
    // resolves to the user's logo.png.
    QTest::newRow("a logo named from a subfolder of the user's")
        << aucun << QByteArray("[kova]\nlogo1024=images/../logo.png\n") << aucun << aucun << 0.5
        << QStringLiteral("utilisateur/kova/logo.png");
}

void TestParametres::emplacement()
{
    QFETCH(QByteArray, courant);
    QFETCH(QByteArray, utilisateur);
    QFETCH(QByteArray, systeme1);
    QFETCH(QByteArray, systeme2);
    QFETCH(double, taux);
    QFETCH(QString, logo);

    QTemporaryDir racine;
    const QDir dossiers(racine.path());
    // Creates the folder with images/ and logo.png, then kova.ini unless contenu is null; a
    // failing QVERIFY here returns only from this lambda, not from the test.
    const auto place = [&](const QString& dossier, const QByteArray& contenu) {
        QVERIFY(dossiers.mkpath(dossier + QStringLiteral("/images")));
        QVERIFY(QFile(dossiers.filePath(dossier + QStringLiteral("/logo.png"))).open(QIODevice::WriteOnly));
        if (contenu.isNull())
            return;
        QFile fichier(dossiers.filePath(dossier + QStringLiteral("/kova.ini")));
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.write(contenu);
    };
    place(QStringLiteral("courant"), courant);
    place(QStringLiteral("utilisateur/kova"), utilisateur);
    place(QStringLiteral("systeme1/kova"), systeme1);
    place(QStringLiteral("systeme2/kova"), systeme2);
    // XDG_CONFIG_DIRS lists system folders separated by colons, systeme1 before systeme2, which
    // the second-system row relies on.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dossiers.filePath(QStringLiteral("utilisateur"))));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(dossiers.filePath(QStringLiteral("systeme1")) + QLatin1Char(':') +
                                                 dossiers.filePath(QStringLiteral("systeme2"))));

    // Reading, or finding nothing to read, is silent.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    const Parametres p = parametresDuProgramme(dossiers.filePath(QStringLiteral("courant")),
                                               QLocale::system().uiLanguages(), QLocale::AnyTerritory);
    QCOMPARE(p.tauxLegal, taux);
    // The logo is expected as an absolute path into the folder whose kova.ini was read, with
    // native separators.
    QCOMPARE(p.logo, logo.isEmpty() ? QString() : QDir::toNativeSeparators(dossiers.filePath(logo)));
}

// Without XDG_CONFIG_HOME, the user's settings are in ~/.config.
void TestParametres::emplacementParDefaut()
{
    QTemporaryDir racine;
    const QDir dossiers(racine.path());
    // Creates .config/kova under a home folder of its own; the current folder gets no kova.ini, so
    // the search goes on to the user's.
    QVERIFY(dossiers.mkpath(QStringLiteral("maison/.config/kova")));
    QVERIFY(dossiers.mkpath(QStringLiteral("courant")));
    QFile fichier(dossiers.filePath(QStringLiteral("maison/.config/kova/kova.ini")));
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.write("[kova]\ntaux=0.2\n");
    fichier.close();
    qputenv("HOME", QFile::encodeName(dossiers.filePath(QStringLiteral("maison"))));
    // With XDG_CONFIG_HOME unset, the user's folder is derived from HOME; init sets both again
    // before the next test.
    qunsetenv("XDG_CONFIG_HOME");

    // fichierParametres gives the path of the file that would be read, here the one written under
    // .config.
    QCOMPARE(fichierParametres(dossiers.filePath(QStringLiteral("courant"))), fichier.fileName());
}

// QTEST_APPLESS_MAIN runs the tests with no application object.
QTEST_APPLESS_MAIN(TestParametres)
#include "tst_parametres.moc"
