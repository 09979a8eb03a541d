// The profile screen, through the mouse events a presenter sends.
#include "boites.h"
#include "programmedetest.h"

#include <QtTest>

namespace {

struct Profil {
    ProgrammeDeTest programme;
    EcranConsommateur& ecran = programme.ecran<EcranConsommateur>();
    ModeleSession& modele = programme.modele();
    const Session& session = modele.session();

    Profil() { QTest::mouseClick(bouton(programme.ecran<Navigation>(), "btn_consommateur"), Qt::LeftButton); }
    // The screen's controls, by their names in the layout.
    Etiquette* label(const char* nom) const { return ecran.controle<Etiquette>(QLatin1String(nom)); }
    Image* image(const char* nom) const { return ecran.controle<Image>(QLatin1String(nom)); }
};

void clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

} // namespace

class TestEcranConsommateur : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ProgrammeDeTest::prepare(); }
    void premierAffichage();
    void bornes_data();
    void bornes();
    void valeurDonnee_data();
    void valeurDonnee();
    void texteEcritDansUnLabel();
    void doubleClic();
    void maintenuJusquALaBorne();
    void sexe();
    void changementDeConsommateur();
    void valeursHorsBornesRameneesALAffichage();
};

void TestEcranConsommateur::premierAffichage()
{
    Profil e;
    QCOMPARE(e.label("LabelSexe")->texte(), QStringLiteral("MASCULIN"));
    QCOMPARE(e.label("LabelAge")->texte(), QStringLiteral("30 ANS"));
    QCOMPARE(e.label("LabelPoids")->texte(), QStringLiteral("70 KG"));
    QCOMPARE(e.label("LabelTaille")->texte(), QStringLiteral("170 CM"));
    QCOMPARE(e.image("ImageAgePlus")->geometry(), QRect(274, 364, 56, 56));
    QCOMPARE(e.label("LabelTaille")->geometry(), QRect(395, 560, 121, 29));
    QCOMPARE(e.ecran.titre()->pos(), QPoint(50, 90));
}

void TestEcranConsommateur::bornes_data()
{
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<int>("depart");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("stocke");
    QTest::newRow("âge 15, moins") << "ImageAgeMoins" << 15 << "15 ANS" << 15;
    QTest::newRow("âge 120, plus") << "ImageAgePlus" << 120 << "120 ANS" << 120;
    QTest::newRow("âge 30, plus") << "ImageAgePlus" << 30 << "31 ANS" << 31;
    QTest::newRow("poids 150, plus") << "ImagepoidsPlus" << 150 << "150 KG" << 150;
    QTest::newRow("poids 40, moins") << "ImagePoidsMoins" << 40 << "40 KG" << 40;
    QTest::newRow("taille 250, plus") << "ImageTaillePlus" << 250 << "250 CM" << 250;
    QTest::newRow("taille 170, plus") << "ImageTaillePlus" << 170 << "171 CM" << 171;
    QTest::newRow("taille 140, moins") << "ImageTailleMoins" << 140 << "140 CM" << 140;
}

// One click is one step, kept within the bounds; holding at a bound keeps it there.
void TestEcranConsommateur::bornes()
{
    QFETCH(QString, bouton);
    QFETCH(int, depart);
    QFETCH(QString, texte);
    QFETCH(int, stocke);
    Profil e;
    auto* image = e.ecran.findChild<Image*>(bouton);
    QVERIFY(image);
    const bool age = bouton.contains(u"Age");
    const bool poids = bouton.contains(u"oids");
    const auto& valeurs = age ? e.session.age : poids ? e.session.poids : e.session.taille;
    Etiquette* label = e.label(age ? "LabelAge" : poids ? "LabelPoids" : "LabelTaille");
    const auto modifie = age ? &ModeleSession::setAge : poids ? &ModeleSession::setPoids : &ModeleSession::setTaille;
    (e.modele.*modifie)(0, depart);

    clic(image);
    e.programme.horloge().avance(1000); // a short click is one step, even past the repeat's delays
    QCOMPARE(label->texte(), texte);
    QCOMPARE(valeurs[0], static_cast<int16_t>(stocke));

    if (stocke == depart) {
        QTest::mousePress(image, Qt::LeftButton);
        e.programme.horloge().avance(1000);
        QTest::mouseRelease(image, Qt::LeftButton);
        QCOMPARE(label->texte(), texte);
        QCOMPARE(valeurs[0], static_cast<int16_t>(stocke));
    }
}

void TestEcranConsommateur::valeurDonnee_data()
{
    QTest::addColumn<int>("donnee");
    QTest::addColumn<QString>("affiche");
    QTest::addColumn<int>("stocke");
    QTest::newRow("dans les bornes") << 45 << "45 ANS" << 45;
    QTest::newRow("zéro") << 0 << "15 ANS" << 15;
    QTest::newRow("au-delà de 16 bits") << 99999 << "120 ANS" << 120;
    QTest::newRow("négatif") << -3 << "15 ANS" << 15;
}

// Whoever gives a value, the model keeps it within its bounds and the label shows it with its unit.
void TestEcranConsommateur::valeurDonnee()
{
    QFETCH(int, donnee);
    QFETCH(QString, affiche);
    QFETCH(int, stocke);
    Profil e;
    e.modele.setAge(0, donnee);
    QCOMPARE(e.label("LabelAge")->texte(), affiche);
    QCOMPARE(e.session.age[0], static_cast<int16_t>(stocke));
}

// A label only shows: a text written into it is never read back as a value, and the next step
// starts from the model's value.
void TestEcranConsommateur::texteEcritDansUnLabel()
{
    Profil e;
    e.label("LabelAge")->setTexte(QStringLiteral("99 ANS"));
    QCOMPARE(e.session.age[0], int16_t{30});
    clic(e.image("ImageAgePlus"));
    QCOMPARE(e.session.age[0], int16_t{31});
    QCOMPARE(e.label("LabelAge")->texte(), QStringLiteral("31 ANS"));
}

// The second press of a double click is one more step: two in all.
void TestEcranConsommateur::doubleClic()
{
    Profil e;
    clic(e.image("ImageAgePlus"));
    QTest::mouseDClick(e.image("ImageAgePlus"), Qt::LeftButton);
    QTest::mouseRelease(e.image("ImageAgePlus"), Qt::LeftButton);
    QCOMPARE(e.session.age[0], int16_t{32});
    QCOMPARE(e.label("LabelAge")->texte(), QStringLiteral("32 ANS"));
}

void TestEcranConsommateur::maintenuJusquALaBorne()
{
    Profil e;
    e.modele.setAge(0, 118);
    QStringList vus;
    connect(e.label("LabelAge"), &Etiquette::texteChange, this, [&] { vus << e.label("LabelAge")->texte(); });
    QTest::mousePress(e.image("ImageAgePlus"), Qt::LeftButton);
    QCOMPARE(e.session.age[0], int16_t{119});
    e.programme.horloge().avance(369);
    QCOMPARE(e.session.age[0], int16_t{119});
    e.programme.horloge().avance(1);
    QCOMPARE(e.session.age[0], int16_t{120});
    e.programme.horloge().avance(300);
    QTest::mouseRelease(e.image("ImageAgePlus"), Qt::LeftButton);
    QCOMPARE(e.session.age[0], int16_t{120});
    // Each value shown once, with its unit; the steps past the bound change nothing.
    QCOMPARE(vus, (QStringList{QStringLiteral("119 ANS"), QStringLiteral("120 ANS")}));
}

// The sex buttons act on release; pressing the sex already shown changes nothing.
void TestEcranConsommateur::sexe()
{
    Profil e;
    QSignalSpy changements(e.label("LabelSexe"), &Etiquette::texteChange);
    clic(e.image("Imagehomme"));
    QCOMPARE(changements.size(), 0);
    QCOMPARE(e.session.sexe[0], int16_t{1});
    QTest::mousePress(e.image("Imagefemme"), Qt::LeftButton);
    QCOMPARE(e.session.sexe[0], int16_t{1});
    QTest::mouseRelease(e.image("Imagefemme"), Qt::LeftButton);
    QCOMPARE(e.session.sexe[0], int16_t{2});
    QCOMPARE(e.label("LabelSexe")->texte(), QStringLiteral("FEMININ"));
    clic(e.image("Imagehomme"));
    QCOMPARE(e.session.sexe[0], int16_t{1});
    QCOMPARE(e.label("LabelSexe")->texte(), QStringLiteral("MASCULIN"));
}

// Choosing consumer 2 on the panel, or copying consumer 1 onto him, shows his profile at once.
void TestEcranConsommateur::changementDeConsommateur()
{
    Profil e;
    e.modele.setSexe(1, sexeFemme);
    e.modele.setAge(1, 40);
    e.modele.setPoids(1, 55);
    e.modele.setTaille(1, 160);
    clic(bouton(e.programme.ecran<Navigation>(), "ImageCourbe(1)"));
    QTRY_COMPARE(e.label("LabelAge")->texte(), QStringLiteral("40 ANS"));
    QCOMPARE(e.label("LabelPoids")->texte(), QStringLiteral("55 KG"));
    QCOMPARE(e.label("LabelSexe")->texte(), QStringLiteral("FEMININ"));
    QCOMPARE(e.label("LabelTaille")->texte(), QStringLiteral("160 CM"));

    clic(e.image("ImageAgePlus"));
    QCOMPARE(e.session.age[1], int16_t{41});
    QCOMPARE(e.session.age[0], int16_t{30});

    e.modele.setAge(0, 66);
    e.programme.boites().repondra({true});
    clic(bouton(e.programme.ecran<Navigation>(), "copie1vers2"));
    QTRY_COMPARE(e.label("LabelAge")->texte(), QStringLiteral("66 ANS"));
    QCOMPARE(e.label("LabelSexe")->texte(), QStringLiteral("MASCULIN"));
}

// Values out of bounds from elsewhere (an evening put in place) are brought within them, and shown
// so at once.
void TestEcranConsommateur::valeursHorsBornesRameneesALAffichage()
{
    Profil e;
    Session soiree = e.session;
    soiree.age[0] = 10;
    soiree.poids[0] = 200;
    e.modele.remplace(soiree);
    QCOMPARE(e.label("LabelAge")->texte(), QStringLiteral("15 ANS"));
    QCOMPARE(e.session.age[0], int16_t{15});
    QCOMPARE(e.label("LabelPoids")->texte(), QStringLiteral("150 KG"));
    QCOMPARE(e.session.poids[0], int16_t{150});
}

QTEST_MAIN(TestEcranConsommateur)
#include "tst_ecranconsommateur.moc"
