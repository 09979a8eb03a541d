// The strip on its own: what it shows of a table, its selection, and what it tells the screen.
#include "bandeau.h"
#include "programme.h"

#include <QtTest>

class TestBandeauConsos : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { prepareApplication(); }
    void init();
    void cleanup() { hote_.reset(); }
    void affichage();
    void verresStandard_data();
    void verresStandard();
    void selection();
    void gomme_data();
    void gomme();

private:
    template <class T> T* controle(const QString& nom) const
    {
        T* c = bandeau_->findChild<T*>(nom);
        if (!c)
            qFatal("no control %s", qPrintable(nom));
        return c;
    }
    Image* miniVerre(int i) const { return controle<Image>(QStringLiteral("ImageMiniVerre(%1)").arg(i)); }
    Etiquette* infoVerre() const { return controle<Etiquette>(QStringLiteral("InfoVerre")); }
    Forme* cadre() const { return controle<Forme>(QStringLiteral("cadre")); }

    std::unique_ptr<QWidget> hote_;
    BandeauConsos* bandeau_ = nullptr;
    ListeConsos liste_;
};

void TestBandeauConsos::init()
{
    liste_ = ListeConsos();
    liste_.consos[0] = Conso{720, natureBoisson, 4, 4, 12, 16};
    liste_.consos[1] = Conso{735, natureRepas, 0, 0, 0, 0};
    liste_.consos[2] = Conso{1445, natureSandwich, 0, 0, 0, 0};
    liste_.nbConsos = 3;
    hote_ = std::make_unique<QWidget>();
    hote_->resize(749, 768);
    bandeau_ = new BandeauConsos(paysParDefaut(), hote_.get());
    bandeau_->afficheListeConsos(liste_);
    hote_->show();
    QVERIFY(QTest::qWaitForWindowExposed(hote_.get()));
}

// A drink names its bottle's drink (bottle 4 is a cocktail); food names the meal or the sandwich.
void TestBandeauConsos::affichage()
{
    QCOMPARE(miniVerre(0)->toolTip(),
             QStringLiteral("12 cl de cocktail à 16 %\n15 g d'alcool pur : 1,5 verre standard"));
    QCOMPARE(miniVerre(1)->toolTip(), QStringLiteral("repas"));
    QCOMPARE(miniVerre(2)->toolTip(), QStringLiteral("sandwich"));
    QCOMPARE(controle<Etiquette>(QStringLiteral("LabeMminiVerre(2)"))->texte(), QStringLiteral("00:05"));
    QVERIFY(!miniVerre(3)->isVisible());

    // Rebuilt from the table each time: places emptied since are hidden, picture and label.
    liste_.consos[2] = Conso{};
    liste_.nbConsos = 2;
    bandeau_->afficheListeConsos(liste_);
    QVERIFY(miniVerre(1)->isVisible());
    QVERIFY(!miniVerre(2)->isVisible());
    QVERIFY(!controle<Etiquette>(QStringLiteral("LabeMminiVerre(2)"))->isVisible());
}

void TestBandeauConsos::verresStandard_data()
{
    QTest::addColumn<QString>("pays");
    QTest::addColumn<Conso>("boisson");
    QTest::addColumn<QString>("compte"); // the tooltip's second line
    const Conso cocktail{720, natureBoisson, 4, 4, 12, 16}; // 15.36 g
    const Conso biere{720, natureBoisson, 1, 1, 25, 5};     // 10 g
    QTest::newRow("fr, 10 g a drink") << "fr" << cocktail << "15 g d'alcool pur : 1,5 verre standard";
    QTest::newRow("fr, plural from 2") << "fr" << Conso{720, natureBoisson, 1, 1, 50, 5} << "20 g d'alcool pur : 2,0 verres standard";
    QTest::newRow("gb, 8 g a unit") << "gb" << cocktail << "15 g d'alcool pur : 1,9 unité d'alcool";
    QTest::newRow("it, 12 g") << "it" << cocktail << "15 g d'alcool pur : 1,3 verre standard";
    QTest::newRow("at, 20 g") << "at" << biere << "10 g d'alcool pur : 0,5 verre standard";
}

// A drink's tooltip counts its pure alcohol in the country's standard drinks, in the program's language.
void TestBandeauConsos::verresStandard()
{
    QFETCH(QString, pays);
    QFETCH(Conso, boisson);
    QFETCH(QString, compte);
    ListeConsos liste;
    liste.consos[0] = boisson;
    liste.nbConsos = 1;
    BandeauConsos bandeau(*paysDuCode(pays).pays, hote_.get());
    bandeau.afficheListeConsos(liste);
    const QStringList lignes = bandeau.findChild<Image*>(QStringLiteral("ImageMiniVerre(0)"))->toolTip().split(u'\n');
    QCOMPARE(lignes.size(), 2);
    QCOMPARE(lignes.at(1), compte);
}

// A click selects and tells the screen; a click on the selected picture drops it and says nothing.
void TestBandeauConsos::selection()
{
    QSignalSpy choix(bandeau_, &BandeauConsos::entreeChoisie);
    QTest::mouseClick(miniVerre(1), Qt::LeftButton);
    QTest::mouseClick(miniVerre(0), Qt::LeftButton);
    QCOMPARE(choix.size(), 2);
    QCOMPARE(choix.at(1).at(0).value<int16_t>(), int16_t{0});
    QVERIFY(bandeau_->entreeSelectionnee());
    QCOMPARE(bandeau_->positionCadre(), int16_t{0});
    QCOMPARE(cadre()->pos(), miniVerre(0)->pos());
    QCOMPARE(infoVerre()->texte(), QStringLiteral("12 cl de cocktail à 16 %"));
    bandeau_->afficheListeConsos(liste_);
    // The red frame stays drawn over the picture it marks.
    QCOMPARE(bandeau_->grab().toImage().pixelColor(miniVerre(0)->pos() + QPoint(1, 1)), QColor(0xC0, 0x40, 0x00));

    QTest::mouseClick(miniVerre(0), Qt::LeftButton);
    QCOMPARE(choix.size(), 2);
    QVERIFY(!bandeau_->entreeSelectionnee());
    QVERIFY(!cadre()->isVisible());
    QVERIFY(!infoVerre()->isVisible());
}

void TestBandeauConsos::gomme_data()
{
    QTest::addColumn<int>("selection"); // -1: none
    QTest::addColumn<QStringList>("clic");
    QTest::addColumn<QStringList>("doubleClic");
    const QStringList rien;
    QTest::newRow("sans sélection") << -1 << rien << QStringList{QStringLiteral("effacement")};
    QTest::newRow("avec sélection") << 2 << QStringList{QStringLiteral("suppression 2")}
                                    << QStringList{QStringLiteral("suppression 2"), QStringLiteral("effacement")};
}

// The eraser only tells the screen: a click deletes the selected entry, a double click (after its
// first click) asks for all; the strip keeps its selection until the screen drops it.
void TestBandeauConsos::gomme()
{
    QFETCH(int, selection);
    QFETCH(QStringList, clic);
    QFETCH(QStringList, doubleClic);
    if (selection >= 0)
        QTest::mouseClick(miniVerre(selection), Qt::LeftButton);
    QStringList dits;
    connect(bandeau_, &BandeauConsos::suppressionDemandee, this,
            [&dits](int16_t idx) { dits << QStringLiteral("suppression %1").arg(idx); });
    connect(bandeau_, &BandeauConsos::effacementDemande, this, [&dits] { dits << QStringLiteral("effacement"); });
    auto* gomme = controle<Image>(QStringLiteral("gomme"));
    QTest::mouseClick(gomme, Qt::LeftButton);
    QCOMPARE(dits, clic);
    dits.clear();
    QTest::mouseClick(gomme, Qt::LeftButton);
    QTest::mouseDClick(gomme, Qt::LeftButton);
    QCOMPARE(dits, doubleClic);
    QCOMPARE(bandeau_->entreeSelectionnee(), selection >= 0);
}

QTEST_MAIN(TestBandeauConsos)
#include "tst_bandeauconsos.moc"
