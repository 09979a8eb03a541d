// The press-and-hold repeat of the step buttons.
#include "image.h"
#include "repetition.h"

#include <QtTest>

class TestRepetition : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void maintenu();
    void clicCourt();
    void doubleClicCompteDeux();
    void pasImpossible();
    void testeAvantAppui();
    void codeHorsTable();

private:
    QList<qint64> pas_; // ms since the press, one per step
    QElapsedTimer depuisAppui_;
    int valeur_ = 0;
    std::unique_ptr<QWidget> fenetre_;
    Image* bouton_ = nullptr;
    std::unique_ptr<Repetition> repetition_;
};

void TestRepetition::init()
{
    pas_.clear();
    valeur_ = 0;
    fenetre_ = std::make_unique<QWidget>();
    fenetre_->resize(200, 200);
    bouton_ = new Image(fenetre_.get());
    bouton_->setGeometry(10, 10, 56, 56);
    fenetre_->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre_.get()));
    repetition_ = std::make_unique<Repetition>();
    repetition_->enregistre(
        5, [this] { return valeur_ < 1000; },
        [this] {
            ++valeur_;
            pas_ << depuisAppui_.elapsed();
        });
    repetition_->branche(bouton_, 5);
}

// A step at the press, the next 300 + 70 ms later, then one every 70 ms until the release.
void TestRepetition::maintenu()
{
    depuisAppui_.start();
    QTest::mousePress(bouton_, Qt::LeftButton);
    QCOMPARE(pas_.size(), 1);
    QCOMPARE(repetition_->actionRepetee(), int16_t{5});
    QTRY_VERIFY_WITH_TIMEOUT(pas_.size() >= 4, 2000);
    QTest::mouseRelease(bouton_, Qt::LeftButton);
    const int apresRelache = valeur_;
    // Step k comes 300 + 70k ms after the press at the earliest; a busy machine may make one late.
    for (int k = 1; k < 4; ++k)
        QVERIFY2(pas_[k] >= 300 + 70 * k - 2, qPrintable(QStringLiteral("step %1 at %2 ms").arg(k).arg(pas_[k])));
    QVERIFY2(pas_[1] < 1000, qPrintable(QString::number(pas_[1])));
    QVERIFY(!repetition_->timer().isActive());
    QCOMPARE(repetition_->timer().interval(), Repetition::delaiInitial);
    QTest::qWait(200);
    QCOMPARE(valeur_, apresRelache);
}

void TestRepetition::clicCourt()
{
    QTest::mouseClick(bouton_, Qt::LeftButton);
    QTest::qWait(450);
    QCOMPARE(valeur_, 1);
}

// The second press of a double click is a double click, not a press: two steps in all.
void TestRepetition::doubleClicCompteDeux()
{
    QTest::mouseClick(bouton_, Qt::LeftButton);
    QTest::mouseDClick(bouton_, Qt::LeftButton);
    QCOMPARE(valeur_, 2);
    QVERIFY(!repetition_->timer().isActive());
}

// A step that may not act does nothing, but the press still stores its code and starts the timer.
void TestRepetition::pasImpossible()
{
    valeur_ = 1000;
    QTest::mousePress(bouton_, Qt::LeftButton);
    QCOMPARE(valeur_, 1000);
    QVERIFY(repetition_->timer().isActive());
    QCOMPARE(repetition_->actionRepetee(), int16_t{5});
    QTest::mouseRelease(bouton_, Qt::LeftButton);
}

// A code tested before its press: when the step may not act, nothing at all happens.
void TestRepetition::testeAvantAppui()
{
    int heure = 4320;
    auto* plus = new Image(fenetre_.get());
    plus->setGeometry(100, 10, 56, 56);
    plus->show();
    repetition_->enregistre(
        1, [&] { return heure < 4320; }, [&] { heure += 5; }, true);
    repetition_->branche(plus, 1);
    QTest::mousePress(plus, Qt::LeftButton);
    QCOMPARE(heure, 4320);
    QVERIFY(!repetition_->timer().isActive());
    QCOMPARE(repetition_->actionRepetee(), int16_t{0});
    QTest::mouseRelease(plus, Qt::LeftButton);

    heure = 4315;
    QTest::mousePress(plus, Qt::LeftButton);
    QCOMPARE(heure, 4320);
    QCOMPARE(repetition_->actionRepetee(), int16_t{1});
    QTest::qWait(600);
    QTest::mouseRelease(plus, Qt::LeftButton);
    QCOMPARE(heure, 4320);
}

void TestRepetition::codeHorsTable()
{
    repetition_->appui(11);
    repetition_->pas(0);
    QCOMPARE(valeur_, 0);
    repetition_->relache();
}

QTEST_MAIN(TestRepetition)
#include "tst_repetition.moc"
