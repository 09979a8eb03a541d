// Time texts, numbers read back from texts, and rounding to integers.
#include "heure.h"
#include "nombres.h"

#include <QtTest>

#include <cmath>
#include <limits>

class TestTextes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void heure_data();
    void heure();
    void jour_data();
    void jour();
    void nombreEnTeteDuTexte_data();
    void nombreEnTeteDuTexte();
    void arrondiAuPair_data();
    void arrondiAuPair();
};

void TestTextes::heure_data()
{
    QTest::addColumn<int32_t>("minutes");
    QTest::addColumn<QString>("texte");
    const QList<std::pair<int32_t, const char*>> cas{
        {0, "00:00"},    {5, "00:05"},    {545, "09:05"},   {600, "10:00"},   {725, "12:05"},
        {1439, "23:59"}, {1440, "00:00"}, {2000, "09:20"},  {4319, "23:59"},  {4320, "00:00"},
        {-30, "-1:30"},  {-5, "-1:55"},   {-600, "-10:00"}, {-1440, "00:00"}, {100000, "10:40"}};
    for (const auto& [minutes, texte] : cas)
        QTest::newRow(qPrintable(QString::number(minutes))) << minutes << QString::fromUtf8(texte);
}

void TestTextes::heure()
{
    QFETCH(int32_t, minutes);
    QFETCH(QString, texte);
    QCOMPARE(formatHeure(minutes), texte);
}

void TestTextes::jour_data()
{
    QTest::addColumn<int16_t>("minutes");
    QTest::addColumn<QString>("texte");
    QTest::newRow("0") << int16_t{0} << QStringLiteral("journée 1");
    QTest::newRow("1439") << int16_t{1439} << QStringLiteral("journée 1");
    QTest::newRow("1440") << int16_t{1440} << QStringLiteral("journée 2");
    QTest::newRow("4320") << int16_t{4320} << QStringLiteral("journée 4");
    QTest::newRow("-1") << int16_t{-1} << QStringLiteral("journée 0");
}

void TestTextes::jour()
{
    QFETCH(int16_t, minutes);
    QFETCH(QString, texte);
    QCOMPARE(libelleJour(minutes), texte);
}

void TestTextes::nombreEnTeteDuTexte_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<double>("nombre");
    const QList<std::pair<const char*, double>> cas{
        {"12 ANS", 12}, {"130 KGS", 130}, {"  7", 7},      {"\t42", 42}, {"0.8", 0.8},        {"0,8", 0}, {"abc", 0},
        {"", 0},        {"   ", 0},       {"-3.5x", -3.5}, {"+4", 4},    {".5", 0.5},         {"5.", 5},  {"- 5", 0},
        {".", 0},       {"1e2", 100},     {"2e", 2},       {"2e+", 2},   {"1.5E-1 cl", 0.15}, {"007", 7}, {"1 2", 1}};
    for (const auto& [texte, nombre] : cas)
        QTest::newRow(texte) << QString::fromUtf8(texte) << nombre;
    QTest::newRow("trop grand") << QStringLiteral("1e999") << std::numeric_limits<double>::infinity();
}

void TestTextes::nombreEnTeteDuTexte()
{
    QFETCH(QString, texte);
    QFETCH(double, nombre);
    QCOMPARE(nombreEnTete(texte), nombre);
}

void TestTextes::arrondiAuPair_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int16_t>("en16");
    QTest::addColumn<int32_t>("en32");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("0.5") << 0.5 << int16_t{0} << 0;
    QTest::newRow("1.5") << 1.5 << int16_t{2} << 2;
    QTest::newRow("2.5") << 2.5 << int16_t{2} << 2;
    QTest::newRow("-0.5") << -0.5 << int16_t{0} << 0;
    QTest::newRow("-1.5") << -1.5 << int16_t{-2} << -2;
    QTest::newRow("-2.5") << -2.5 << int16_t{-2} << -2;
    QTest::newRow("2.4999") << 2.4999 << int16_t{2} << 2;
    QTest::newRow("2.5001") << 2.5001 << int16_t{3} << 3;
    QTest::newRow("-7.6") << -7.6 << int16_t{-8} << -8;
    QTest::newRow("au-delà de 16 bits") << 40000.0 << int16_t{32767} << 40000;
    QTest::newRow("32767.5") << 32767.5 << int16_t{32767} << 32768;
    QTest::newRow("en deçà de 16 bits") << -40000.0 << int16_t{-32768} << -40000;
    QTest::newRow("au-delà de 32 bits") << 3e9 << int16_t{32767} << std::numeric_limits<int32_t>::max();
    QTest::newRow("infini") << -HUGE_VAL << int16_t{-32768} << std::numeric_limits<int32_t>::min();
    QTest::newRow("NaN") << nan << int16_t{0} << 0;
}

void TestTextes::arrondiAuPair()
{
    QFETCH(double, x);
    QFETCH(int16_t, en16);
    QFETCH(int32_t, en32);
    QCOMPARE(arrondiInt16(x), en16);
    QCOMPARE(arrondiInt32(x), en32);
}

QTEST_APPLESS_MAIN(TestTextes)
#include "tst_textes.moc"
