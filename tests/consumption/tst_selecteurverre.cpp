// The glass selector: the glasses it is given, the volume buttons and their repeat (on a clock
// the test moves on), validation.
#include "horlogepilotee.h"
#include "selecteurverre.h"

#include <QtTest>

class TestSelecteurVerre : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup() { fenetre_.reset(); }
    void bornesDuVerre();
    void liquideALaMoitie();
    void memeVerreRevientAuDefaut();
    void maintenu_data();
    void maintenu();
    void doubleClic();
    void validation();

private:
    void clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // The selector's parts by their names in the layout.
    Image* image(const char* nom) const { return verre_->controle<Image>(QLatin1String(nom)); }
    Etiquette* Label1() const { return verre_->controle<Etiquette>(QStringLiteral("Label1")); }
    Forme* Shape1() const { return verre_->controle<Forme>(QStringLiteral("Shape1")); }
    MinuterieRepetee* Timer1() const { return verre_->controle<MinuterieRepetee>(QStringLiteral("Timer1")); }
    HorlogePilotee horloge_;
    std::unique_ptr<QWidget> fenetre_;
    UserControl1* verre_ = nullptr;
};

void TestSelecteurVerre::init()
{
    // Liquid top and height, largest and default volumes.
    const int verres[][4] = {{4, 43, 15, 12}, {26, 59, 25, 5}, {44, 43, 5, 2},
                             {4, 53, 15, 12}, {4, 82, 50, 25}, {26, 59, 50, 25}};
    QList<DessinVerre> dessins;
    for (const auto& v : verres)
        dessins << DessinVerre{QPixmap(120, 100), QStringLiteral("verre"), v[0], v[1], v[2], v[3]};
    fenetre_ = std::make_unique<QWidget>();
    fenetre_->resize(300, 300);
    verre_ = new UserControl1(fenetre_.get());
    verre_->move(42, 37);
    verre_->setVerres(dessins);
    fenetre_->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre_.get()));
}

void TestSelecteurVerre::bornesDuVerre()
{
    verre_->setIndexVerre(3);
    QCOMPARE(Label1()->texte(), QStringLiteral("2cl"));
    for (int i = 0; i < 5; ++i)
        clic(image("Image3"));
    QCOMPARE(verre_->verre().contenance, 5);
    QCOMPARE(Label1()->texte(), QStringLiteral("5cl"));
    for (int i = 0; i < 6; ++i)
        clic(image("Image2"));
    QCOMPARE(verre_->verre().contenance, 1);
    QTest::mousePress(image("Image2"), Qt::LeftButton);
    QVERIFY(!Timer1()->isActive()); // nothing to step: no repeat
    QTest::mouseRelease(image("Image2"), Qt::LeftButton);
}

// The beer glass at 25 of 50 cl: half its 82-pixel column, the bottom 86 pixels down.
void TestSelecteurVerre::liquideALaMoitie()
{
    verre_->setIndexVerre(5);
    QCOMPARE(Label1()->texte(), QStringLiteral("25cl"));
    QCOMPARE(Shape1()->geometry(), QRect(8, 45, 109, 41));
    QCOMPARE(Shape1()->geometry().bottom() + 1, 86);
    verre_->setContenance(50);
    QCOMPARE(Shape1()->geometry(), QRect(8, 4, 109, 82));
    verre_->setContenance(80); // the host may write any volume
    QCOMPARE(Label1()->texte(), QStringLiteral("80cl"));
}

void TestSelecteurVerre::memeVerreRevientAuDefaut()
{
    verre_->setIndexVerre(1);
    clic(image("Image3"));
    QCOMPARE(verre_->verre().contenance, 13);
    verre_->setIndexVerre(1);
    QCOMPARE(verre_->verre().contenance, 12);
    QCOMPARE(verre_->verre().contenanceMax, 15);
}

void TestSelecteurVerre::maintenu_data()
{
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<int>("borne");
    QTest::addColumn<int>("duree"); // ms from the press to the bound
    // 26 at once, 27 after 300 + 100 ms, then one step every 100 ms: 50 at 2.7 s.
    QTest::newRow("plus, 25 to 50 cl") << "Image3" << 50 << 2700;
    QTest::newRow("minus, 25 to 1 cl") << "Image2" << 1 << 2600;
}

// The beer glass held from 25 cl: a step at once; the first tick, 300 ms later, only shortens the
// interval to 100 ms; every tick after it is a step up to the bound, where the steps stop but the
// timer runs on until the release, which puts 300 ms back.
void TestSelecteurVerre::maintenu()
{
    QFETCH(QString, bouton);
    QFETCH(int, borne);
    QFETCH(int, duree);
    const int sens = borne > 25 ? 1 : -1;
    verre_->setIndexVerre(5);
    QTest::mousePress(image(qPrintable(bouton)), Qt::LeftButton);
    QCOMPARE(verre_->verre().contenance, 25 + sens);
    QCOMPARE(Timer1()->interval(), 300);
    horloge_.avance(300);
    QCOMPARE(Timer1()->interval(), 100);
    QCOMPARE(verre_->verre().contenance, 25 + sens);
    horloge_.avance(99);
    QCOMPARE(verre_->verre().contenance, 25 + sens);
    horloge_.avance(1);
    QCOMPARE(verre_->verre().contenance, 25 + 2 * sens);
    horloge_.avance(duree - 400 - 1);
    QCOMPARE(verre_->verre().contenance, borne - sens);
    horloge_.avance(1);
    QCOMPARE(verre_->verre().contenance, borne);
    QCOMPARE(Label1()->texte(), QStringLiteral("%1cl").arg(borne));
    horloge_.avance(1000);
    QCOMPARE(verre_->verre().contenance, borne);
    QVERIFY(Timer1()->isActive());
    QTest::mouseRelease(image(qPrintable(bouton)), Qt::LeftButton);
    QVERIFY(!Timer1()->isActive());
    QCOMPARE(Timer1()->interval(), 300);
}

void TestSelecteurVerre::doubleClic()
{
    verre_->setIndexVerre(2);
    clic(image("Image3"));
    QTest::mouseDClick(image("Image3"), Qt::LeftButton);
    QTest::mouseRelease(image("Image3"), Qt::LeftButton);
    QCOMPARE(verre_->verre().contenance, 7);
    QVERIFY(!Timer1()->isActive());
    horloge_.avance(1000);
    QCOMPARE(verre_->verre().contenance, 7);
}

void TestSelecteurVerre::validation()
{
    verre_->setIndexVerre(1);
    QSignalSpy validations(verre_, &UserControl1::valideVerre);
    clic(image("Image4"));
    QCOMPARE(validations.size(), 1);
    clic(image("Image1")); // the glass itself does nothing
    QCOMPARE(validations.size(), 1);
    QCOMPARE(verre_->verre().contenance, 12);
}

QTEST_MAIN(TestSelecteurVerre)
#include "tst_selecteurverre.moc"
