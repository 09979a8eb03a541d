// The glass selector: glasses from their tags, the volume buttons and their repeat, validation.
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
    std::unique_ptr<QWidget> fenetre_;
    UserControl1* verre_ = nullptr;
    ListeImages liste_;
};

void TestSelecteurVerre::init()
{
    liste_ = ListeImages();
    const char* tags[] = {"4,43,15,12", "26,59,25,5", "44,43,5,2", "4,53,15,12", "4,82,50,25", "26,59,50,25"};
    for (const char* tag : tags)
        liste_.ajoute(QPixmap(120, 100), QStringLiteral("verre"), QString::fromLatin1(tag));
    fenetre_ = std::make_unique<QWidget>();
    fenetre_->resize(300, 300);
    verre_ = new UserControl1(fenetre_.get());
    verre_->move(42, 37);
    verre_->setListeImageVerre(&liste_);
    fenetre_->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre_.get()));
}

void TestSelecteurVerre::bornesDuVerre()
{
    verre_->setIndexVerre(3);
    QCOMPARE(Label1()->texte(), QStringLiteral("2cl"));
    for (int i = 0; i < 5; ++i)
        clic(image("Image3"));
    QCOMPARE(verre_->CTL(), 5);
    QCOMPARE(Label1()->texte(), QStringLiteral("5cl"));
    for (int i = 0; i < 6; ++i)
        clic(image("Image2"));
    QCOMPARE(verre_->CTL(), 1);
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
    verre_->setCTL(50);
    QCOMPARE(Shape1()->geometry(), QRect(8, 4, 109, 82));
    verre_->setCTL(80); // the host may write any volume
    QCOMPARE(Label1()->texte(), QStringLiteral("80cl"));
}

void TestSelecteurVerre::memeVerreRevientAuDefaut()
{
    verre_->setIndexVerre(1);
    clic(image("Image3"));
    QCOMPARE(verre_->CTL(), 13);
    verre_->setIndexVerre(1);
    QCOMPARE(verre_->CTL(), 12);
    QCOMPARE(verre_->MAX_CTL(), 15);
}

// 26 at once, 27 after 400 ms, then one step every 100 ms: 50 about 2.7 s after the press.
void TestSelecteurVerre::maintenu()
{
    verre_->setIndexVerre(5);
    QElapsedTimer chrono;
    chrono.start();
    QTest::mousePress(image("Image3"), Qt::LeftButton);
    QCOMPARE(verre_->CTL(), 26);
    QTRY_VERIFY_WITH_TIMEOUT(verre_->CTL() == 50, 8000);
    const qint64 duree = chrono.elapsed();
    QVERIFY2(duree >= 2690 && duree < 6000, qPrintable(QString::number(duree))); // never early; maybe late
    QTest::qWait(300);
    QCOMPARE(verre_->CTL(), 50);
    QTest::mouseRelease(image("Image3"), Qt::LeftButton);
    QVERIFY(!Timer1()->isActive());
    QCOMPARE(Timer1()->interval(), 300);
}

void TestSelecteurVerre::doubleClic()
{
    verre_->setIndexVerre(2);
    clic(image("Image3"));
    QTest::mouseDClick(image("Image3"), Qt::LeftButton);
    QTest::mouseRelease(image("Image3"), Qt::LeftButton);
    QCOMPARE(verre_->CTL(), 7);
}

void TestSelecteurVerre::validation()
{
    verre_->setIndexVerre(1);
    QSignalSpy validations(verre_, &UserControl1::valideVerre);
    clic(image("Image4"));
    QCOMPARE(validations.size(), 1);
    clic(image("Image1")); // the glass itself does nothing
    QCOMPARE(validations.size(), 1);
    QCOMPARE(verre_->CTL(), 12);
}

QTEST_MAIN(TestSelecteurVerre)
#include "tst_selecteurverre.moc"
