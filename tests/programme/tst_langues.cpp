// The language KOVA speaks: which one, from kova.ini's langue= or the desktop's, as the real
// program chooses it before anything is said; and, in each language, the texts that a room reads
// most: the panel's tooltips, a question's answers, a risk, the numbers and the day.
#include "boites.h"
#include "etiquette.h"
#include "langue.h"
#include "pendantlaquestion.h"
#include "programmedetest.h"
#include "sortie.h"
#include "tableconsos.h"

#include <QtTest>

#include <functional>

namespace {

// The line --version adds under the version, in each language: it tells which one the program speaks.
QString licence(const QString& langue)
{
    const QMap<QString, const char*> lignes{
        {QStringLiteral("fr"), "Logiciel libre sous licence GPL-3.0 ou ultérieure, sans aucune garantie."},
        {QStringLiteral("en"), "Free software under the GPL-3.0-or-later licence, with no warranty."},
        {QStringLiteral("de"), "Freie Software unter der Lizenz GPL-3.0 oder neuer, ohne jede Gewährleistung."},
        {QStringLiteral("nl"), "Vrije software onder de licentie GPL-3.0 of later, zonder enige garantie."},
        {QStringLiteral("it"), "Software libero con licenza GPL-3.0 o successiva, senza alcuna garanzia."}};
    return QString::fromUtf8(lignes.value(langue));
}

} // namespace

class TestLangues : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void choix_data();
    void choix();
    void textes_data();
    void textes();
};

void TestLangues::initTestCase() { ProgrammeDeTest::prepare(); }

void TestLangues::cleanup()
{
    prepareLangue(QStringLiteral("fr"));
    remplaceSortie({});
    Boites::remetAZero();
}

// The real program in a folder of its own, with this kova.ini (none when null) and this desktop
// language: the language of what it says on its command line, before any window.
void TestLangues::choix_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QStringList>("environnement");
    QTest::addColumn<QString>("langue");

    const QStringList francais{QStringLiteral("LANG=fr_FR.UTF-8")};
    const auto ini = [](const char* langue) { return QByteArray("[kova]\nlangue=") + langue + '\n'; };
    QTest::newRow("fr") << ini("fr") << QStringList{QStringLiteral("LANG=de_DE.UTF-8")} << "fr";
    QTest::newRow("EN") << ini("EN") << francais << "en";
    QTest::newRow("de") << ini("de") << francais << "de";
    QTest::newRow("nl") << ini("nl") << francais << "nl";
    QTest::newRow("it") << ini("it") << francais << "it";
    QTest::newRow("xx: French") << ini("xx") << QStringList{QStringLiteral("LANG=de_DE.UTF-8")} << "fr";
    QTest::newRow("de_DE: French") << ini("de_DE") << QStringList{QStringLiteral("LANG=de_DE.UTF-8")} << "fr";
    QTest::newRow("empty: the desktop's") << ini("") << QStringList{QStringLiteral("LANG=it_IT.UTF-8")} << "it";
    QTest::newRow("absent, LANG=de_DE") << QByteArray("[kova]\ntaux=0.5\n")
                                        << QStringList{QStringLiteral("LANG=de_DE.UTF-8")} << "de";
    QTest::newRow("no kova.ini, LANG=nl_BE") << QByteArray() << QStringList{QStringLiteral("LANG=nl_BE.UTF-8")} << "nl";
    QTest::newRow("absent, LANG=pt_BR: French")
        << QByteArray() << QStringList{QStringLiteral("LANG=pt_BR.UTF-8")} << "fr";
    QTest::newRow("absent, LANG=C: French") << QByteArray() << QStringList{QStringLiteral("LANG=C.UTF-8")} << "fr";
    QTest::newRow("absent, nothing set: French") << QByteArray() << QStringList{} << "fr";
    QTest::newRow("LC_ALL over LANG") << QByteArray()
                                      << QStringList{QStringLiteral("LC_ALL=en_GB.UTF-8"),
                                                     QStringLiteral("LANG=de_DE.UTF-8")}
                                      << "en";
    QTest::newRow("LANGUAGE, first one KOVA speaks")
        << QByteArray() << QStringList{QStringLiteral("LANGUAGE=pt_BR:it:de"), QStringLiteral("LANG=en_US.UTF-8")}
        << "it";
}

void TestLangues::choix()
{
    QFETCH(QByteArray, ini);
    QFETCH(QStringList, environnement);
    QFETCH(QString, langue);

    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    if (!ini.isNull()) {
        QFile fichier(dossier.filePath(QStringLiteral("kova.ini")));
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.write(ini);
    }
    // Nothing of the machine's or the user's: no settings elsewhere, no language but the row's.
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("HOME"), dossier.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dossier.filePath(QStringLiteral("utilisateur")));
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), dossier.filePath(QStringLiteral("systeme")));
    for (const QString& variable : environnement)
        env.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));

    QProcess programme;
    programme.setProcessEnvironment(env);
    programme.setWorkingDirectory(dossier.path());
    programme.start(QStringLiteral(KOVA_PROGRAMME), {QStringLiteral("--version")});
    QVERIFY(programme.waitForFinished(20000));
    QCOMPARE(programme.exitCode(), 0);
    const QStringList lignes = QString::fromUtf8(programme.readAllStandardOutput()).split(u'\n');
    QCOMPARE(lignes.value(1), licence(langue));
}

// Each language in the whole program, made after the language is set as main() sets it.
void TestLangues::textes_data()
{
    QTest::addColumn<QString>("langue");
    QTest::addColumn<QString>("consommateur"); // the panel's tooltips
    QTest::addColumn<QString>("quitter");
    QTest::addColumn<QString>("oui"); // the question's answers
    QTest::addColumn<QString>("non");
    QTest::addColumn<QString>("risque"); // the risk, at the peak of the curve
    QTest::addColumn<QString>("taux");   // the level at the peak, with the language's decimal separator
    QTest::addColumn<QString>("jour");   // the consumption screen's day

    QTest::newRow("fr") << "fr"
                        << "Le consommateur"
                        << "Quitter"
                        << "Oui"
                        << "Non"
                        << "Risque multiplié par \\d+"
                        << "\\d,\\d\\d gr/l"
                        << "journée 1";
    QTest::newRow("en") << "en"
                        << "The drinker"
                        << "Quit"
                        << "Yes"
                        << "No"
                        << "Risk multiplied by \\d+"
                        << "\\d\\.\\d\\d gr/l"
                        << "day 1";
    QTest::newRow("de") << "de"
                        << "Die Person"
                        << "Beenden"
                        << "Ja"
                        << "Nein"
                        << "Risiko \\d+-mal so hoch"
                        << "\\d,\\d\\d gr/l"
                        << "Tag 1";
    QTest::newRow("nl") << "nl"
                        << "De persoon"
                        << "Afsluiten"
                        << "Ja"
                        << "Nee"
                        << "Risico \\d+ keer zo groot"
                        << "\\d,\\d\\d gr/l"
                        << "dag 1";
    QTest::newRow("it") << "it"
                        << "La persona"
                        << "Esci"
                        << "Sì"
                        << "No"
                        << "Rischio moltiplicato per \\d+"
                        << "\\d,\\d\\d gr/l"
                        << "giorno 1";
}

void TestLangues::textes()
{
    QFETCH(QString, langue);
    QFETCH(QString, consommateur);
    QFETCH(QString, quitter);
    QFETCH(QString, oui);
    QFETCH(QString, non);
    QFETCH(QString, risque);
    QFETCH(QString, taux);
    QFETCH(QString, jour);

    prepareLangue(langue);
    QCOMPARE(langueDuProgramme(), langue);
    ProgrammeDeTest d;
    QCOMPARE(bouton(d->navigation(), "btn_consommateur")->toolTip(), consommateur);
    QCOMPARE(bouton(d->navigation(), "btn_quitter")->toolTip(), quitter);

    int sorties = 0;
    remplaceSortie([&sorties] { ++sorties; });
    QStringList reponses;
    pendantLaQuestion([&reponses](QWidget& boite) {
        for (const QWidget* bouton : boite.findChildren<QWidget*>())
            if (!bouton->objectName().isEmpty() && bouton->objectName() != u"cadre")
                reponses << bouton->objectName();
    });
    QTest::mouseClick(bouton(d->navigation(), "btn_quitter"), Qt::LeftButton);
    QCOMPARE(reponses, (QStringList{oui, non}));
    QCOMPARE(sorties, 0); // answered with Escape: Non

    Session& s = d->session();
    for (int16_t heure : {720, 725, 730})
        ajouteConso(s, s.consommateurCourant, heure, natureBoisson, 1, 12, 1, 12);
    d->ecrans().afficheEcran(d->courbe());
    const auto correspond = [](const QString& motif, const QString& texte) {
        return QRegularExpression(QRegularExpression::anchoredPattern(motif)).match(texte).hasMatch();
    };
    const QString risqueLu = d->courbe().controle<Etiquette>(QStringLiteral("LabelRisque(0)"))->texte();
    QVERIFY2(correspond(risque, risqueLu), qPrintable(risqueLu));
    const QString tauxLu = d->courbe().controle<Etiquette>(QStringLiteral("LabelalcoolCourbe(0)"))->texte();
    QVERIFY2(correspond(taux, tauxLu), qPrintable(tauxLu));

    d->ecrans().afficheEcran(d->consommation());
    QCOMPARE(d->consommation().controle<Etiquette>(QStringLiteral("jour"))->texte(), jour);
}

QTEST_MAIN(TestLangues)
#include "tst_langues.moc"
