// The audience's country on the whole program: the unit of every level on the curve screen and on
// the report, the limit's label, and the key L that puts the novice drivers' limit in force where
// the country has one.
#include "boites.h"
#include "etiquette.h"
#include "langue.h"
#include "programmedetest.h"

#include <QtTest>

namespace {

// The report as pdftotext reads it, printed from the panel's button.
QString rapportImprime(ProgrammeDeTest& d)
{
    // The report of an earlier print is removed first, so a print that writes nothing cannot hand
    // on the previous print's text.
    QFile::remove(d.rapport());
    d.objet<Impression>().imprime();
    QProcess texte;
    // The output file "-" makes pdftotext write the text to its standard output, which is read
    // below.
    texte.start(QStringLiteral("pdftotext"), {d.rapport(), QStringLiteral("-")});
    // On a failed start or a timeout the empty string is returned, and every contains() check of
    // the caller then fails.
    if (!texte.waitForFinished())
        return {};
    return QString::fromUtf8(texte.readAllStandardOutput());
}

bool correspond(const QString& motif, const QString& texte)
{
    // anchoredPattern makes the whole text match, not a part of it: "\\d,\\d\\d gr/l" matches
    // "0,62 gr/l" but not "taux 0,62 gr/l".
    return QRegularExpression(QRegularExpression::anchoredPattern(motif)).match(texte).hasMatch();
}

} // namespace

class TestUnites : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void parPays_data();
    void parPays();
    void conducteur_data();
    void conducteur();
    void paysInconnu_data();
    void paysInconnu();
};

// prepare() runs once, before any ProgrammeDeTest of this class is built.
void TestUnites::initTestCase() { ProgrammeDeTest::prepare(); }

void TestUnites::cleanup()
{
    // parPays switches the language with prepareLangue, so each test ends back in French; the
    // French labels of conducteur's rows, such as "0,2 gr", rely on it.
    prepareLangue(QStringLiteral("fr"));
}

void TestUnites::parPays_data()
{
    QTest::addColumn<QString>("langue");
    QTest::addColumn<QByteArray>("reglages"); // of [kova], beside langue=
    QTest::addColumn<QString>("lecture");     // the readout under the cursor, as a pattern
    QTest::addColumn<QString>("limite");      // the strip's label of the general limit
    QTest::addColumn<QString>("novice");      // that label after L; empty: L changes nothing
    QTest::addColumn<QString>("nomme");       // the label over the line after L
    QTest::addColumn<QString>("surRapport");  // the report's limit, general
    QTest::addColumn<QString>("rapportNovice"); // the report's line after L

    const QString gr = QStringLiteral("\\d,\\d\\d gr/l");
    const QString pourMille = QStringLiteral("\\d,\\d\\d ‰");
    // One digit or more, as in "62 mg/100 ml"; parPays compares its column with this exact text to
    // know when the unit label must show, so the two must stay equal.
    const QString mg = QStringLiteral("\\d+ mg/100 ml");
    // Builds the French report line, e.g. jeunes("0,20 gr/l") gives "Limite des jeunes conducteurs
    // : 0,20 gr/l".
    const auto jeunes = [](const char* limite) {
        return QStringLiteral("Limite des jeunes conducteurs : ") + QString::fromUtf8(limite);
    };
    QTest::newRow("fr in French: the program's own texts")
        << "fr" << QByteArray("pays=fr") << gr << "0,5 gr"
        << "0,2 gr"
        << "0,2 gr — jeunes conducteurs"
        << "0,50 gr/l" << jeunes("0,20 gr/l");
    QTest::newRow("be in French") << "fr" << QByteArray("pays=be") << gr << "0,5 gr"
                                  << "0,2 gr"
                                  << "0,2 gr — jeunes conducteurs"
                                  << "0,50 gr/l" << jeunes("0,20 gr/l");
    QTest::newRow("be in Dutch: per mille") << "nl" << QByteArray("pays=be") << pourMille << "0,5 ‰"
                                            << "0,2 ‰"
                                            << "0,2 ‰ — beginnende bestuurders"
                                            << "0,50 ‰"
                                            << "Limiet voor beginnende bestuurders: 0,20 ‰";
    QTest::newRow("lu in French") << "fr" << QByteArray("pays=LU") << gr << "0,5 gr"
                                  << "0,2 gr"
                                  << "0,2 gr — jeunes conducteurs"
                                  << "0,50 gr/l" << jeunes("0,20 gr/l");
    QTest::newRow("ch in French: per mille") << "fr" << QByteArray("pays=ch") << pourMille << "0,5 ‰"
                                             << "0,1 ‰"
                                             << "0,1 ‰ — jeunes conducteurs"
                                             << "0,50 ‰" << jeunes("0,10 ‰");
    QTest::newRow("de: no alcohol for novices") << "de" << QByteArray("pays=de") << pourMille << "0,5 ‰"
                                                << "0 ‰"
                                                << "0 ‰ — Fahranfänger"
                                                << "0,50 ‰"
                                                << "Grenze für Fahranfänger: 0,00 ‰";
    QTest::newRow("at") << "de" << QByteArray("pays=at") << pourMille << "0,5 ‰"
                        << "0,1 ‰"
                        << "0,1 ‰ — Fahranfänger"
                        << "0,50 ‰"
                        << "Grenze für Fahranfänger: 0,10 ‰";
    QTest::newRow("nl") << "nl" << QByteArray("pays=nl") << pourMille << "0,5 ‰"
                        << "0,2 ‰"
                        << "0,2 ‰ — beginnende bestuurders"
                        << "0,50 ‰"
                        << "Limiet voor beginnende bestuurders: 0,20 ‰";
    QTest::newRow("it") << "it" << QByteArray("pays=it") << QStringLiteral("\\d,\\d\\d g/l") << "0,5 g/l"
                        << "0 g/l"
                        << "0 g/l — neopatentati"
                        << "0,50 g/l"
                        << "Limite per i neopatentati: 0,00 g/l";
    // An empty novice column means L changes nothing: parPays checks that and returns before the
    // novice part.
    QTest::newRow("gb: the number alone on the strip, no second limit")
        << "en" << QByteArray("pays=gb") << mg << "80" << QString() << QString() << "80 mg/100 ml" << QString();
    QTest::newRow("gb-sct") << "en" << QByteArray("pays=gb-sct") << mg << "50" << QString() << QString()
                            << "50 mg/100 ml" << QString();
    QTest::newRow("ie") << "en" << QByteArray("pays=ie") << mg << "50"
                        << "20"
                        << "20 mg/100 ml — novice drivers"
                        << "50 mg/100 ml"
                        << "Novice drivers' limit: 20 mg/100 ml";
    QTest::newRow("fr in English: g/l") << "en" << QByteArray("pays=fr") << QStringLiteral("\\d\\.\\d\\d g/l")
                                        << "0.5 g/l"
                                        << "0.2 g/l"
                                        << "0.2 g/l — novice drivers"
                                        << "0.50 g/l"
                                        << "Novice drivers' limit: 0.20 g/l";
    // unite= wins over the country's unit: French texts, with the levels in mg/100 ml.
    QTest::newRow("unite= over the country") << "fr" << QByteArray("pays=fr\nunite=mg/100ml") << mg << "50"
                                             << "20"
                                             << "20 mg/100 ml — jeunes conducteurs"
                                             << "50 mg/100 ml" << jeunes("20 mg/100 ml");
    // taux= changes the general limit to 0,3 while the novice limit stays the country's 0,2.
    QTest::newRow("taux= replaces the general limit only")
        << "fr" << QByteArray("pays=fr\ntaux=0,3") << gr << "0,3 gr"
        << "0,2 gr"
        << "0,2 gr — jeunes conducteurs"
        << "0,30 gr/l" << jeunes("0,20 gr/l");
}

// An evening above every limit on the curve screen: its readouts and its strip in the unit, then L
// and L again; the report printed with each limit in force.
void TestUnites::parPays()
{
    QFETCH(QString, langue);
    QFETCH(QByteArray, reglages);
    QFETCH(QString, lecture);
    QFETCH(QString, limite);
    QFETCH(QString, novice);
    QFETCH(QString, nomme);
    QFETCH(QString, surRapport);
    QFETCH(QString, rapportNovice);
    // Without pdftotext on the PATH the report checks are skipped and only the screen is tested.
    const bool pdf = !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();

    prepareLangue(langue); // as main() does from the settings
    // E.g. the first row gives "[kova]\nlangue=fr\npays=fr\n".
    ProgrammeDeTest d("[kova]\nlangue=" + langue.toUtf8() + '\n' + reglages + '\n');
    // Three drinks for consumer 0, five minutes apart, give the curve that the readouts and the
    // strip are read from.
    for (int16_t heure : {720, 725, 730})
        d.modele().ajouteConso(0, heure, natureBoisson, 1, 25, 1, 12);
    auto& ecran = d.ecran<EcranCourbe>();
    d.objet<Ecrans>().afficheEcran(ecran);
    // Both lambdas look a label up by its object name on the curve screen at each call, so they
    // always read its current state.
    const auto texte = [&ecran](const char* nom) { return ecran.controle<Etiquette>(QLatin1String(nom))->texte(); };
    const auto vu = [&ecran](const char* nom) { return ecran.controle<Etiquette>(QLatin1String(nom))->isVisible(); };

    // On failure the message shows the actual readout, as do the other QVERIFY2 checks.
    QVERIFY2(correspond(lecture, texte("LabelalcoolCourbe(0)")), qPrintable(texte("LabelalcoolCourbe(0)")));
    QCOMPARE(texte("LabelTauxLegal"), limite);
    QCOMPARE(vu("LabelUnite"), lecture == QStringLiteral("\\d+ mg/100 ml"));
    // Before L no second limit is in force, so its label over the line is hidden.
    QVERIFY(!vu("LabelLimite"));
    if (pdf) {
        const QString rapport = rapportImprime(d);
        QVERIFY2(rapport.contains(surRapport), qPrintable(rapport));
        // The part of the translated template before "%1", e.g. "Limite des jeunes conducteurs : "
        // in French, must be absent while only the general limit is in force.
        QVERIFY(!rapport.contains(QCoreApplication::translate("Rapport", "Limite des jeunes conducteurs : %1")
                                      .section(u'%', 0, 0)));
    }

    // The cursor somewhere else than the peak, where the presenter left it.
    ecran.curseur(300);
    // The cursor, the readout and the time under the limit are kept to compare them after L.
    const int16_t x = ecran.curX();
    const QString lu = texte("LabelalcoolCourbe(0)");
    const QString sousLaLimite = texte("LabelSousLimite(0)");
    QTest::keyClick(&ecran, Qt::Key_L);
    // Countries with no second limit: the strip, the hidden label and the time stay as they were,
    // and the row ends here.
    if (novice.isEmpty()) {
        QCOMPARE(texte("LabelTauxLegal"), limite);
        QVERIFY(!vu("LabelLimite"));
        QCOMPARE(texte("LabelSousLimite(0)"), sousLaLimite);
        return;
    }
    QCOMPARE(texte("LabelTauxLegal"), novice);
    QVERIFY(vu("LabelLimite"));
    QCOMPARE(texte("LabelLimite"), nomme);
    // A lower limit is left later; the level read and the cursor stay.
    QVERIFY2(texte("LabelSousLimite(0)") > sousLaLimite, qPrintable(texte("LabelSousLimite(0)")));
    QCOMPARE(ecran.curX(), x);
    QCOMPARE(texte("LabelalcoolCourbe(0)"), lu);
    if (pdf) {
        const QString rapport = rapportImprime(d);
        QVERIFY2(rapport.contains(rapportNovice), qPrintable(rapport));
    }

    // A second L goes back to the general limit, with every label as before the first L.
    QTest::keyClick(&ecran, Qt::Key_L);
    QCOMPARE(texte("LabelTauxLegal"), limite);
    QVERIFY(!vu("LabelLimite"));
    QCOMPARE(texte("LabelSousLimite(0)"), sousLaLimite);
}

void TestUnites::conducteur_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("novice");
    QTest::addColumn<QString>("limite");
    QTest::newRow("novice") << QByteArray("[kova]\npays=fr\nconducteur=novice\n") << true << "0,2 gr";
    // With no pays= the limits are France's, and the value is taken whatever its case and the
    // blanks around it.
    QTest::newRow("any case, blanks around") << QByteArray("[kova]\nconducteur= Novice \n") << true << "0,2 gr";
    // Only "novice" puts the second limit in force; "jeune" leaves the general one.
    QTest::newRow("another value: the general limit")
        << QByteArray("[kova]\nconducteur=jeune\n") << false << "0,5 gr";
    QTest::newRow("none: the general limit") << QByteArray("[kova]\npays=fr\n") << false << "0,5 gr";
    // gb has no novice limit, so the setting has no effect and the strip shows "80".
    QTest::newRow("novice where the country has no second limit")
        << QByteArray("[kova]\npays=gb\nlangue=fr\nconducteur=novice\n") << false << "80";
}

// conducteur= chooses the limit in force at start-up; L still switches it.
void TestUnites::conducteur()
{
    QFETCH(QByteArray, ini);
    QFETCH(bool, novice);
    QFETCH(QString, limite);
    ProgrammeDeTest d(ini);
    d.modele().ajouteConso(0, 720, natureBoisson, 1, 25, 1, 12);
    auto& ecran = d.ecran<EcranCourbe>();
    d.objet<Ecrans>().afficheEcran(ecran);
    QCOMPARE(d.modele().noviceEnVigueur(), novice);
    QCOMPARE(ecran.controle<Etiquette>(QStringLiteral("LabelTauxLegal"))->texte(), limite);
    QCOMPARE(ecran.controle<Etiquette>(QStringLiteral("LabelLimite"))->isVisible(), novice);
    QTest::keyClick(&ecran, Qt::Key_L);
    // After L the novice limit is in force only if it was not and the country has one: the
    // "novice" row goes to false, the gb row stays false.
    QCOMPARE(d.modele().noviceEnVigueur(), !novice && d.modele().limiteNovice().has_value());
}

void TestUnites::paysInconnu_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("avertissement"); // the first line on the error output
    QTest::newRow("xx") << QByteArray("[kova]\npays=xx\n")
                        << "kova.ini : pays « xx » inconnu, KOVA compte comme en France (pays=fr).";
    QTest::newRow("in German") << QByteArray("[kova]\nlangue=de\npays=Frankreich\n")
                               << "kova.ini: unbekanntes Land „Frankreich“, KOVA rechnet wie in Frankreich (pays=fr).";
    // The upper-case GB-SCT is known, so no warning is printed.
    QTest::newRow("a country of the table: nothing") << QByteArray("[kova]\npays=GB-SCT\n") << QString();
}

// The real program with a pays= it does not know: one line on the error output, then it goes on
// (here to find no display, which it says next).
void TestUnites::paysInconnu()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, avertissement);
    // The folder and the kova.ini written into it are removed when the test ends.
    QTemporaryDir dossier;
    QFile fichier(dossier.filePath(QStringLiteral("kova.ini")));
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.write(ini);
    fichier.close();
    // The environment starts empty: only PATH is kept, and HOME and the XDG folders point into the
    // temporary folder, so the user's own settings stay out of reach through them and no display
    // is named.
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("HOME"), dossier.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dossier.filePath(QStringLiteral("utilisateur")));
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), dossier.filePath(QStringLiteral("systeme")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dossier.path());
    // The warnings hold «, » and „“, which are read back with fromUtf8, so the output must be
    // UTF-8 whatever the machine's locale.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    QProcess programme;
    programme.setProcessEnvironment(env);
    programme.setWorkingDirectory(dossier.path());
    programme.start(QStringLiteral(KOVA_PROGRAMME), QStringList());
    // A program that hangs fails the row after 20 seconds instead of blocking the run.
    QVERIFY(programme.waitForFinished(20000));
    QCOMPARE(programme.exitCode(), 1); // no display
    const QStringList lignes = QString::fromUtf8(programme.readAllStandardError()).split(u'\n');
    // The output ends with a newline, so one line alone would already split into two parts, the
    // second empty; a warning followed by the display error gives at least three.
    QVERIFY(lignes.size() > 1);
    if (avertissement.isEmpty())
        QVERIFY2(!lignes[0].contains(QStringLiteral("pays")), qPrintable(lignes[0]));
    else
        QCOMPARE(lignes[0], avertissement);
}

QTEST_MAIN(TestUnites)
#include "tst_unites.moc"
