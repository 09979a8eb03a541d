// The press-and-hold repeat of the step buttons, on a clock the test moves on, and once on Qt's.
#include "horlogepilotee.h"
#include "image.h"
#include "repetition.h"

#include <QtTest>

#include <optional>

class TestRepetition : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void maintenu();
    void chaqueAppuiAttendDeNouveau();
    void clicCourt();
    void doubleClicCompteDeux();
    void pasImpossible();
    void testeAvantAppui();
    void codeHorsTable();
    void minuterieReguliere();
    void minuterieDeQt();

private:
    qint64 maintenant() const { return horloge_ ? horloge_->maintenant() : depuisAppui_.elapsed(); }

    std::optional<HorlogePilotee> horloge_;
    QElapsedTimer depuisAppui_;
    QList<qint64> pas_; // when each step came, ms
    int valeur_ = 0;
    std::unique_ptr<QWidget> fenetre_;
    Image* bouton_ = nullptr;
    std::unique_ptr<Repetition> repetition_;
};

void TestRepetition::init()
{
    horloge_.emplace();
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
            pas_ << maintenant();
        });
    repetition_->branche(bouton_, 5);
}

void TestRepetition::cleanup()
{
    repetition_.reset();
    horloge_.reset();
}

// A step at the press; the first tick, 300 ms later, only shortens the interval to 70 ms; every
// tick after it is a step, until the release stops the timer and puts 300 ms back.
void TestRepetition::maintenu()
{
    MinuterieRepetee& timer = repetition_->timer();
    QTest::mousePress(bouton_, Qt::LeftButton);
    QCOMPARE(pas_, QList<qint64>{0});
    QCOMPARE(repetition_->actionRepetee(), int16_t{5});
    QVERIFY(timer.isActive());
    QCOMPARE(timer.interval(), 300);

    horloge_->avance(299);
    QCOMPARE(timer.interval(), 300);
    horloge_->avance(1);
    QCOMPARE(timer.interval(), 70);
    QCOMPARE(pas_.size(), 1); // the first tick is no step
    horloge_->avance(69);
    QCOMPARE(pas_.size(), 1);
    horloge_->avance(1);
    QCOMPARE(pas_, (QList<qint64>{0, 370}));
    horloge_->avance(70 * 3);
    QCOMPARE(pas_, (QList<qint64>{0, 370, 440, 510, 580}));
    QCOMPARE(timer.interval(), 70);

    horloge_->avance(35);
    QTest::mouseRelease(bouton_, Qt::LeftButton);
    QVERIFY(!timer.isActive());
    QCOMPARE(timer.interval(), 300);
    horloge_->avance(1000);
    QCOMPARE(valeur_, 5);
}

// Released while repeating, the next press waits the whole first delay again.
void TestRepetition::chaqueAppuiAttendDeNouveau()
{
    QTest::mousePress(bouton_, Qt::LeftButton);
    horloge_->avance(400);
    QTest::mouseRelease(bouton_, Qt::LeftButton);
    QCOMPARE(valeur_, 2);
    pas_.clear();
    const qint64 appui = horloge_->maintenant();
    QTest::mousePress(bouton_, Qt::LeftButton);
    horloge_->avance(369);
    QCOMPARE(pas_, QList<qint64>{appui});
    horloge_->avance(1);
    QCOMPARE(pas_, (QList<qint64>{appui, appui + 370}));
    QTest::mouseRelease(bouton_, Qt::LeftButton);
}

// Released before the first delay, or long after it: one step.
void TestRepetition::clicCourt()
{
    QTest::mouseClick(bouton_, Qt::LeftButton);
    QVERIFY(!repetition_->timer().isActive());
    horloge_->avance(1000);
    QCOMPARE(valeur_, 1);
}

// The second press of a double click is a double click, not a press: two steps in all.
void TestRepetition::doubleClicCompteDeux()
{
    QTest::mouseClick(bouton_, Qt::LeftButton);
    QTest::mouseDClick(bouton_, Qt::LeftButton);
    QCOMPARE(valeur_, 2);
    QVERIFY(!repetition_->timer().isActive());
    horloge_->avance(1000);
    QCOMPARE(valeur_, 2);
}

// A step that may not act does nothing, but the press still stores its code and starts the
// timer, whose steps do nothing either.
void TestRepetition::pasImpossible()
{
    valeur_ = 1000;
    QTest::mousePress(bouton_, Qt::LeftButton);
    QCOMPARE(valeur_, 1000);
    QVERIFY(repetition_->timer().isActive());
    QCOMPARE(repetition_->actionRepetee(), int16_t{5});
    horloge_->avance(1000);
    QCOMPARE(valeur_, 1000);
    QVERIFY(repetition_->timer().isActive());
    QTest::mouseRelease(bouton_, Qt::LeftButton);
}

// A code tested before its press: when the step may not act, nothing at all happens; held from
// the last step before its bound, it steps once and then holds.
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
    horloge_->avance(600);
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

// With one interval every tick is a step, from the start on; the time the timers tell is the
// clock's, the test's here.
void TestRepetition::minuterieReguliere()
{
    MinuterieRepetee reguliere(16);
    QList<qint64> pas;
    connect(&reguliere, &MinuterieRepetee::pas, this, [&pas] { pas << MinuterieRepetee::maintenant(); });
    horloge_->avance(5);
    reguliere.start();
    horloge_->avance(50);
    QCOMPARE(pas, (QList<qint64>{21, 37, 53}));
    QCOMPARE(MinuterieRepetee::maintenant(), horloge_->maintenant());
    reguliere.arrete();
    horloge_->avance(100);
    reguliere.start();
    horloge_->avance(16);
    QCOMPARE(pas.size(), 4);
    QCOMPARE(pas.last(), 171);
}

// On Qt's own timer the steps really come, and never early. How late a busy machine makes them is
// not the point.
void TestRepetition::minuterieDeQt()
{
    horloge_.reset();
    depuisAppui_.start();
    QTest::mousePress(bouton_, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(pas_.size() >= 3, 30000);
    QTest::mouseRelease(bouton_, Qt::LeftButton);
    // Step k is due 300 + 70k ms after the press; the elapsed time is read to the millisecond.
    for (int k = 1; k < 3; ++k)
        QVERIFY2(pas_[k] >= 300 + 70 * k - 2, qPrintable(QStringLiteral("step %1 at %2 ms").arg(k).arg(pas_[k])));
    QVERIFY(!repetition_->timer().isActive());
    QCOMPARE(repetition_->timer().interval(), 300);
    // Without the tests' clock the timers tell the machine's monotonic time.
    const qint64 avant = MinuterieRepetee::maintenant();
    QTRY_VERIFY(MinuterieRepetee::maintenant() >= avant + 20);
}

QTEST_MAIN(TestRepetition)
#include "tst_repetition.moc"
