// The language KOVA speaks: which one, from kova.ini's langue= or the desktop's, as the real
// program chooses it before anything is said; and, in each language, the texts that a room reads
// most: the panel's tooltips, a question's answers, a risk, the numbers and the day; the texts
// that must fit their labels, the boxes' line breaks and the profile screen's captions.
#include "boites.h"
#include "bouteilles.h"
#include "chemins.h"
#include "etiquette.h"
#include "heure.h"
#include "langue.h"
#include "pendantlaquestion.h"
#include "programmedetest.h"
#include "selecteurverre.h"
#include "soiree.h"
#include "sortie.h"

#include <QtTest>

#include <QSvgRenderer>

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
    void textesDansLeursEtiquettes_data();
    void textesDansLeursEtiquettes();
    void boitesSansCoupure_data();
    void boitesSansCoupure();
    void cheminsEntreGuillemets_data();
    void cheminsEntreGuillemets();
    void nomPlusLargeQueLaBoite();
    void legendesDUneTaille_data();
    void legendesDUneTaille();
    void volumeAuClair_data();
    void volumeAuClair();
};

void TestLangues::initTestCase() { ProgrammeDeTest::prepare(); }

void TestLangues::cleanup()
{
    prepareLangue(QStringLiteral("fr"));
    remplaceSortie({});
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
    programme.start(chemins::programme(), {QStringLiteral("--version")});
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
    // The level at the peak, with the language's decimal separator, in France's unit: the program's
    // own "gr/l" in French only.
    QTest::addColumn<QString>("taux");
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
                        << "Accident risk ×\\d+"
                        << "\\d\\.\\d\\d g/l"
                        << "day 1";
    QTest::newRow("de") << "de"
                        << "Die Person"
                        << "Beenden"
                        << "Ja"
                        << "Nein"
                        << "Unfallrisiko \\d+-mal so hoch"
                        << "\\d,\\d\\d g/l"
                        << "Tag 1";
    QTest::newRow("nl") << "nl"
                        << "De persoon"
                        << "Afsluiten"
                        << "Ja"
                        << "Nee"
                        << "Ongevalsrisico \\d+ keer zo groot"
                        << "\\d,\\d\\d g/l"
                        << "dag 1";
    QTest::newRow("it") << "it"
                        << "La persona"
                        << "Esci"
                        << "Sì"
                        << "No"
                        << "Rischio di incidente ×\\d+"
                        << "\\d,\\d\\d g/l"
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
    QCOMPARE(bouton(d.ecran<Navigation>(), "btn_consommateur")->toolTip(), consommateur);
    QCOMPARE(bouton(d.ecran<Navigation>(), "btn_quitter")->toolTip(), quitter);

    int sorties = 0;
    remplaceSortie([&sorties] { ++sorties; });
    d.boites().montreLesBoites();
    QStringList reponses;
    pendantLaQuestion([&reponses](QWidget& boite) {
        for (const QWidget* bouton : boite.findChildren<QWidget*>())
            if (!bouton->objectName().isEmpty() && bouton->objectName() != u"cadre")
                reponses << bouton->objectName();
    });
    QTest::mouseClick(bouton(d.ecran<Navigation>(), "btn_quitter"), Qt::LeftButton);
    QCOMPARE(reponses, (QStringList{oui, non}));
    QCOMPARE(sorties, 0); // answered with Escape: Non

    for (int16_t heure : {720, 725, 730})
        d.modele().ajouteConso(0, heure, natureBoisson, 1, 12, 1, 12);
    d.objet<Ecrans>().afficheEcran(d.ecran<EcranCourbe>());
    const auto correspond = [](const QString& motif, const QString& texte) {
        return QRegularExpression(QRegularExpression::anchoredPattern(motif)).match(texte).hasMatch();
    };
    const QString risqueLu = d.ecran<EcranCourbe>().controle<Etiquette>(QStringLiteral("LabelRisque(0)"))->texte();
    QVERIFY2(correspond(risque, risqueLu), qPrintable(risqueLu));
    const QString tauxLu = d.ecran<EcranCourbe>().controle<Etiquette>(QStringLiteral("LabelalcoolCourbe(0)"))->texte();
    QVERIFY2(correspond(taux, tauxLu), qPrintable(tauxLu));

    d.objet<Ecrans>().afficheEcran(d.ecran<EcranConsommation>());
    QCOMPARE(d.ecran<EcranConsommation>().controle<Etiquette>(QStringLiteral("jour"))->texte(), jour);
}

void langues_data()
{
    QTest::addColumn<QString>("langue");
    for (const QString& langue : languesDeKova())
        QTest::newRow(qPrintable(langue)) << langue;
}

void TestLangues::textesDansLeursEtiquettes_data() { langues_data(); }

// The curve screen's texts of each language in their labels, at their longest: the risk with three
// digits, the times with the third day.
void TestLangues::textesDansLeursEtiquettes()
{
    QFETCH(QString, langue);
    prepareLangue(langue);
    ProgrammeDeTest d;
    const auto tient = [](const Etiquette* label, const QString& texte) {
        return QFontMetrics(label->font()).horizontalAdvance(texte) <= label->width();
    };
    const QString risque = QCoreApplication::translate("EcranCourbe", "Risque multiplié par %1").arg(999);
    QVERIFY2(tient(d.ecran<EcranCourbe>().controle<Etiquette>(QStringLiteral("LabelRisque(1)")), risque), qPrintable(risque));
    const QString tard = heureEtJour(heureSaisieMax - pasHeureSaisie);
    for (const QString& texte : {QCoreApplication::translate("Limite", "Sous la limite à %1").arg(tard),
                                 QCoreApplication::translate("Limite", "Alcoolémie nulle à %1").arg(tard),
                                 QCoreApplication::translate("Limite", "Jamais au-dessus de la limite")})
        for (const char* label : {"LabelSousLimite(0)", "LabelAlcoolemieNulle(0)"})
            QVERIFY2(tient(d.ecran<EcranCourbe>().controle<Etiquette>(QLatin1String(label)), texte), qPrintable(texte));
}

void TestLangues::boitesSansCoupure_data() { langues_data(); }

// The boxes of each language break their lines at spaces, but never inside a file's name, however
// many spaces it has, nor between a value and its unit: the report saved in a folder far down, an
// evening with an age out of range.
void TestLangues::boitesSansCoupure()
{
    QFETCH(QString, langue);
    prepareLangue(langue);
    ProgrammeDeTest d(ProgrammeDeTest::APreparer{});
    const QString dossier = QStringLiteral("Rapports de la soirée de prévention/classe de première année");
    QVERIFY(QDir(d.dossier()).mkpath(dossier));
    d.ecrit(QStringLiteral("kova.ini"), "[kova]\nnoPrint=no\n[kova impression]\npdf=" + dossier.toUtf8() + '\n');
    d.demarre(ProgrammeDeTest::Rapport::CommeLeDitKovaIni);
    d.modele().ajouteConso(0, 720, natureBoisson, 1, 12, 1, 12);
    d.objet<Ecrans>().afficheEcran(d.ecran<EcranCourbe>());
    d.boites().repondra({true});
    QTest::mouseClick(bouton(d.ecran<Navigation>(), "btn_Impression"), Qt::LeftButton);
    const QStringList pdfs = QDir(d.chemin(dossier)).entryList(QDir::Files);
    QCOMPARE(pdfs.size(), 1);

    // Saved as it is, then given an age no profile reaches.
    QString raison;
    const QString soiree = d.chemin(QStringLiteral("Soirée de la classe de première année.kova"));
    QVERIFY2(enregistreSoiree(d.modele().session(), soiree, raison), qPrintable(raison));
    QFile fichier(soiree);
    QVERIFY(fichier.open(QIODevice::ReadWrite));
    QString json = QString::fromUtf8(fichier.readAll());
    QVERIFY(json.contains(QRegularExpression(QStringLiteral("\"age\": \\d+"))));
    json.replace(QRegularExpression(QStringLiteral("\"age\": \\d+")), QStringLiteral("\"age\": 150"));
    QVERIFY(fichier.resize(0));
    fichier.write(json.toUtf8());
    fichier.close();
    QVERIFY(!d.objet<Soirees>().ouvreFichier(soiree));
    const QStringList textes = d.boites().textesMontres();
    QCOMPARE(textes.size(), 3);
    // The age as the language's sentence writes it, which a line never breaks.
    const QString valeur = QMap<QString, QString>{{QStringLiteral("fr"), QStringLiteral("150 ans")},
                                                  {QStringLiteral("en"), QStringLiteral("150 years")},
                                                  {QStringLiteral("de"), QStringLiteral("150 Jahre")},
                                                  {QStringLiteral("nl"), QStringLiteral("150 jaar")},
                                                  {QStringLiteral("it"), QStringLiteral("150 anni")}}
                               .value(langue);
    QVERIFY2(textes[2].contains(valeur), qPrintable(textes[2]));

    for (const auto& [texte, entiers] : {std::pair{textes[1], QStringList{pdfs[0]}},
                                         std::pair{textes[2], QStringList{QFileInfo(soiree).fileName(), valeur}}}) {
        const QStringList lignes = Boites::lignes(texte);
        const auto sansBlancs = [](QString t) { return t.remove(QRegularExpression(QStringLiteral("\\s"))); };
        QCOMPARE(sansBlancs(lignes.join(QString())), sansBlancs(texte));
        QVERIFY2(lignes.size() > texte.count(u'\n') + 1, qPrintable(lignes.join(u'|'))); // it did break
        for (const QString& entier : entiers)
            QVERIFY2(std::any_of(lignes.cbegin(), lignes.cend(), [&](const QString& l) { return l.contains(entier); }),
                     qPrintable(entier + QStringLiteral(" broken: ") + lignes.join(u'|')));
    }
}

void TestLangues::cheminsEntreGuillemets_data() { langues_data(); }

// A folder named between the language's quotation marks, with spaces in its names: its lines break
// after a separator only, and the closing mark stays with the name.
void TestLangues::cheminsEntreGuillemets()
{
    QFETCH(QString, langue);
    prepareLangue(langue);
    ProgrammeDeTest d;
    const QStringList dossiers{QStringLiteral("home"), QStringLiteral("présentateur"),
                               QStringLiteral("Documents de la classe"),
                               QStringLiteral("Rapports de la soirée de prévention du lycée")};
    const QString chemin = u'/' + dossiers.join(u'/');
    const QString texte = QCoreApplication::translate("Imprimante", "le dossier %1 n'existe pas")
                              .arg(QCoreApplication::translate("Imprimante", "« %1 »").arg(chemin));
    const QStringList lignes = Boites::lignes(texte);
    QVERIFY2(lignes.size() > 1, qPrintable(lignes.join(u'|')));
    for (const QString& dossier : dossiers)
        QVERIFY2(std::any_of(lignes.cbegin(), lignes.cend(), [&](const QString& l) { return l.contains(dossier); }),
                 qPrintable(dossier + QStringLiteral(" broken: ") + lignes.join(u'|')));
    static const QRegularExpression guillemetSeul(QStringLiteral("^[»”“\"]"));
    for (const QString& ligne : lignes)
        QVERIFY2(!guillemetSeul.match(ligne).hasMatch(), qPrintable(lignes.join(u'|')));
}

// A file's name wider than the box widens it and stays whole; one wider than the screen is cut
// where it must, and nothing of it is lost.
void TestLangues::nomPlusLargeQueLaBoite()
{
    ProgrammeDeTest d;
    const QString large =
        QStringLiteral("/tmp/") + QStringLiteral("Soirée de prévention ").repeated(4) + QStringLiteral(".kova");
    QStringList lignes = Boites::lignes(QStringLiteral("Fichier : ") + large);
    QVERIFY2(lignes.contains(large.mid(5)), qPrintable(lignes.join(u'|')));
    const QString immense =
        QStringLiteral("/tmp/") + QStringLiteral("Soirée de prévention ").repeated(12) + QStringLiteral(".kova");
    lignes = Boites::lignes(immense);
    QVERIFY2(lignes.size() > 2, qPrintable(lignes.join(u'|')));
    QCOMPARE(lignes.join(QString()), immense);
}

void TestLangues::legendesDUneTaille_data() { langues_data(); }

// The profile screen's four captions of a language are drawn in one font at one size, each picture
// drawn at its own size in its place.
void TestLangues::legendesDUneTaille()
{
    QFETCH(QString, langue);
    prepareLangue(langue);
    ProgrammeDeTest d;
    static const QRegularExpression police(
        QStringLiteral("<text\\b[^>]*font-family=\"([^\"]*)\"[^>]*font-size=\"([^\"]*)\""));
    QSet<QString> polices;
    for (const auto& [image, dessin] : {std::pair{"Image1", "legende_sexe"}, std::pair{"Image4", "legende_age"},
                                        std::pair{"Image7", "legende_poids"}, std::pair{"Image8", "legende_taille"}}) {
        QFile fichier(QStringLiteral(":/kova/%1.svg").arg(QLatin1String(dessin)));
        QVERIFY(fichier.open(QIODevice::ReadOnly));
        const QByteArray source = fichier.readAll();
        for (const QRegularExpressionMatch& m : police.globalMatch(QString::fromUtf8(source)))
            polices << m.captured(1) + QLatin1Char(' ') + m.captured(2);
        QCOMPARE(d.ecran<EcranConsommateur>().controle<Image>(QLatin1String(image))->size(), QSvgRenderer(source).defaultSize());
    }
    QVERIFY2(polices.size() == 1, qPrintable(QStringList(polices.cbegin(), polices.cend()).join(QStringLiteral(", "))));
}

void TestLangues::volumeAuClair_data()
{
    QTest::addColumn<int>("bouteille");
    for (int i = 1; i <= nbBouteilles; ++i)
        QTest::addRow("%s", qPrintable(nomBouteille(i))) << i;
}

// The glass selector writes the volume over the top of each glass, the same in every language: at
// its widest, the largest volume, nothing of the glass's drawing (the lemon on the alcopop glass)
// lies under it, only the selector's white ground or the liquid.
void TestLangues::volumeAuClair()
{
    QFETCH(int, bouteille);
    ProgrammeDeTest d;
    d.objet<Ecrans>().afficheEcran(d.ecran<EcranConsommation>());
    QTest::mouseClick(d.ecran<EcranConsommation>().controle<Image>(QStringLiteral("bouteille(%1)").arg(bouteille)),
                      Qt::LeftButton);
    auto* selecteur = d.ecran<EcranConsommation>().controle<UserControl1>(QStringLiteral("ctlVerre"));
    QCOMPARE(selecteur->verre().index, bouteille);
    selecteur->setContenance(selecteur->verre().contenanceMax);
    auto* volume = selecteur->controle<Etiquette>(QStringLiteral("Label1"));
    QCOMPARE(volume->texte(), QStringLiteral("%1cl").arg(bouteilles[bouteille].contenanceMax));
    const QImage avec = selecteur->grab().toImage().convertToFormat(QImage::Format_RGB32);
    volume->hide();
    const QImage sans = selecteur->grab().toImage().convertToFormat(QImage::Format_RGB32);
    volume->show();
    QCOMPARE(avec.size(), sans.size());
    const QList<QRgb> fonds{qRgb(0xFF, 0xFF, 0xFF), qRgb(0xB4, 0x28, 0x46), qRgb(0xC0, 0x40, 0x00)};
    int ecrits = 0;
    for (int y = 0; y < avec.height(); ++y)
        for (int x = 0; x < avec.width(); ++x) {
            if (avec.pixel(x, y) == sans.pixel(x, y))
                continue;
            ++ecrits;
            // The text's pixels and those around them.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (sans.valid(x + dx, y + dy))
                        QVERIFY2(fonds.contains(sans.pixel(x + dx, y + dy)),
                                 qPrintable(QStringLiteral("(%1, %2) under the volume: #%3")
                                                .arg(x + dx)
                                                .arg(y + dy)
                                                .arg(sans.pixel(x + dx, y + dy) & 0xFFFFFF, 6, 16, QLatin1Char('0'))));
        }
    QVERIFY(ecrits > 30);
}

QTEST_MAIN(TestLangues)
#include "tst_langues.moc"
