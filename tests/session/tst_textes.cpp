// Time texts, numbers read back from texts, and rounding to integers.
#include "heure.h"
#include "nombres.h"

#include <QtTest>

#include <bit>
#include <cmath>
#include <limits>

// Data-driven QtTest cases: each slot ending in _data fills a table whose columns are declared
// with addColumn, and QtTest runs the slot of the same name once per row, reading the columns back
// with QFETCH under the same names and types.
class TestTextes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void heure_data();
    void heure();
    void jour_data();
    void jour();
    void heureEtJourDuTexte_data();
    void heureEtJourDuTexte();
    void nombreEnTeteDuTexte_data();
    void nombreEnTeteDuTexte();
    void arrondiAuPair_data();
    void arrondiAuPair();
};

void TestTextes::heure_data()
{
    QTest::addColumn<int32_t>("minutes");
    QTest::addColumn<QString>("texte");
    // Times past a day wrap by 1440 minutes: 2000 is 1440 + 560, so 09:20, and 100000 is 69 × 1440
    // + 640, so 10:40. Below zero the rows expect a floored hour: -5 is hour -1 and minute 55,
    // since -60 + 55 = -5, and that hour is printed without padding.
    const QList<std::pair<int32_t, const char*>> cas{
        {0, "00:00"},    {5, "00:05"},    {545, "09:05"},   {600, "10:00"},   {725, "12:05"},
        {1439, "23:59"}, {1440, "00:00"}, {2000, "09:20"},  {4319, "23:59"},  {4320, "00:00"},
        {-30, "-1:30"},  {-5, "-1:55"},   {-600, "-10:00"}, {-1440, "00:00"}, {100000, "10:40"}};
    // Each row is tagged with its minute count, so a failing row names its input.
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
    // QFETCH checks that the fetched type matches the column's exactly, so every value in these
    // rows is written as int16_t{…} rather than as a plain int.
    QTest::addColumn<int16_t>("minutes");
    QTest::addColumn<QString>("texte");
    QTest::newRow("0") << int16_t{0} << QStringLiteral("journée 1");
    QTest::newRow("1439") << int16_t{1439} << QStringLiteral("journée 1");
    QTest::newRow("1440") << int16_t{1440} << QStringLiteral("journée 2");
    QTest::newRow("4320") << int16_t{4320} << QStringLiteral("journée 4");
    QTest::newRow("-1") << int16_t{-1} << QStringLiteral("journée 0");
    // Day n covers minutes (n − 1) × 1440 to n × 1440 − 1: 19314 is 13 × 1440 + 594, hence day 14.
    // The -1 row expects day 0, which flooring division gives; truncating division would make it
    // day 1.
    QTest::newRow("19314: the last sample of a curve from the end of day 3")
        << int16_t{19314} << QStringLiteral("journée 14");
}

void TestTextes::jour()
{
    QFETCH(int16_t, minutes);
    QFETCH(QString, texte);
    QCOMPARE(libelleJour(minutes), texte);
}

// The day follows the time only after the first day.
void TestTextes::heureEtJourDuTexte_data()
{
    QTest::addColumn<int32_t>("minutes");
    QTest::addColumn<QString>("texte");
    // After the first day the time of day is the minutes modulo 1440 and the day is appended: 1595
    // is 1440 + 155, so 02:35 of day 2, and 4315 is 2 × 1440 + 1435, so 23:55 of day 3.
    const QList<std::pair<int32_t, const char*>> cas{{5, "00:05"},
                                                     {155, "02:35"},
                                                     {1439, "23:59"},
                                                     {1440, "00:00 (journée 2)"},
                                                     {1595, "02:35 (journée 2)"},
                                                     {2880, "00:00 (journée 3)"},
                                                     {4315, "23:55 (journée 3)"},
                                                     {4320, "00:00 (journée 4)"},
                                                     {19314, "09:54 (journée 14)"}};
    for (const auto& [minutes, texte] : cas)
        QTest::newRow(qPrintable(QString::number(minutes))) << minutes << QString::fromUtf8(texte);
}

void TestTextes::heureEtJourDuTexte()
{
    QFETCH(int32_t, minutes);
    QFETCH(QString, texte);
    QCOMPARE(heureEtJour(minutes), texte);
}

void TestTextes::nombreEnTeteDuTexte_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<double>("nombre");
    const double infini = std::numeric_limits<double>::infinity();
    const double plusPetit = std::numeric_limits<double>::denorm_min();
    // Only a number at the very start is read, after blanks: a comma ends it ("0,8" gives 0), a
    // sign must touch the digits ("- 5" gives 0), a lone point is no number, and an exponent
    // without digits is dropped ("2e+" gives 2) while the mantissa before it stands.
    const QList<std::pair<const char*, double>> cas{
        {"12 ANS", 12},
        {"130 KGS", 130},
        {"  7", 7},
        {"\t42", 42},
        {"0.8", 0.8},
        {"0,8", 0},
        {"abc", 0},
        {"", 0},
        {"   ", 0},
        {"-3.5x", -3.5},
        {"+4", 4},
        {".5", 0.5},
        {"5.", 5},
        {"- 5", 0},
        {".", 0},
        {"1e2", 100},
        {"2e", 2},
        {"2e+", 2},
        {"1.5E-1 cl", 0.15},
        {"007", 7},
        {"1 2", 1},
        {"-.5e1", -5},
        {"5.e1", 50},
        {".e1", 0},
        {"1e+2x", 100},
        {"-0", -0.0},
        {"-0.000e9", -0.0},
        // Beyond the doubles: an infinity above, a zero below, with the text's sign.
        {"1e999", infini},
        {"1e400", infini},
        {"-1e400", -infini},
        {"1e-400", 0.0},
        {"-1e-400", -0.0},
        {"0e99999", 0.0},
        {"1e99999999999999999999", infini},
        {"-1e-99999999999999999999", -0.0},
        {"1e308", 1e308},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"1.7976931348623159e308", infini},
        // Subnormals, down to the smallest and the half of it that rounds to zero.
        {"1e-310", 1e-310},
        {"2.2250738585072011e-308", 2.2250738585072011e-308},
        {"4.9e-324", plusPetit},
        {"-3e-324", -plusPetit},
        {"2.4703282292062328e-324", plusPetit},
        {"2e-324", 0.0},
        {"2.4703282292062327e-324", 0.0}};
    // The text itself is the row's tag.
    for (const auto& [texte, nombre] : cas)
        QTest::newRow(texte) << QString::fromUtf8(texte) << nombre;

    // Long digit strings: every digit counts for the rounding, and leading zeros never push the exponent out.
    const QString zeros500(500, u'0');
    // 500 zeros after the point and then a 1 make 10^-501, and e501 brings it back to exactly 1.
    QTest::newRow("500 zéros après la virgule, puis e501")
        << QStringLiteral("0.") + zeros500 + QStringLiteral("1e501") << 1.0;
    QTest::newRow("1 et 500 zéros, puis e-500") << QStringLiteral("1") + zeros500 + QStringLiteral("e-500") << 1.0;
    QTest::newRow("1 et 500 zéros") << QStringLiteral("1") + zeros500 << infini;
    // 2^53 + 1 lies halfway between the doubles 2^53 and 2^53 + 2; the tie goes to the one whose
    // last bit is even, 2^53.
    QTest::newRow("2^53 + 1 arrondi au pair") << QStringLiteral("9007199254740993") << 9007199254740992.0;
    // The lone 1 five hundred digits after the point puts the value just above halfway, so it
    // rounds up to 2^53 + 2; dropping the far digits would give 2^53.
    QTest::newRow("2^53 + 1 et une trace")
        << QStringLiteral("9007199254740993.") + zeros500 + QStringLiteral("1") << 9007199254740994.0;
}

// Compared bit for bit: the sign of a zero and the last bit of a subnormal count.
void TestTextes::nombreEnTeteDuTexte()
{
    QFETCH(QString, texte);
    QFETCH(double, nombre);
    const double lu = nombreEnTete(texte);
    // An equality test on doubles counts -0.0 and 0.0 as equal, so the raw 64 bits are compared as
    // hexadecimal text, which also tells neighbouring subnormals apart.
    const auto bits = [](double x) { return QString::number(std::bit_cast<quint64>(x), 16); };
    // On failure both values are printed with 17 significant digits, enough to tell any two
    // doubles apart, beside their bits.
    QVERIFY2(bits(lu) == bits(nombre), qPrintable(QStringLiteral("%1 (%2), attendu %3 (%4)")
                                                      .arg(lu, 0, 'g', 17)
                                                      .arg(bits(lu))
                                                      .arg(nombre, 0, 'g', 17)
                                                      .arg(bits(nombre))));
}

void TestTextes::arrondiAuPair_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int16_t>("en16");
    QTest::addColumn<int32_t>("en32");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Halfway values go to the even integer: 0.5 gives 0, 1.5 gives 2, 2.5 gives 2, and the same
    // mirrored below zero.
    QTest::newRow("0.5") << 0.5 << int16_t{0} << 0;
    QTest::newRow("1.5") << 1.5 << int16_t{2} << 2;
    QTest::newRow("2.5") << 2.5 << int16_t{2} << 2;
    QTest::newRow("-0.5") << -0.5 << int16_t{0} << 0;
    QTest::newRow("-1.5") << -1.5 << int16_t{-2} << -2;
    QTest::newRow("-2.5") << -2.5 << int16_t{-2} << -2;
    QTest::newRow("2.4999") << 2.4999 << int16_t{2} << 2;
    QTest::newRow("2.5001") << 2.5001 << int16_t{3} << 3;
    QTest::newRow("-7.6") << -7.6 << int16_t{-8} << -8;
    // Beyond 16 bits the 16-bit result stops at 32767 or -32768 while the 32-bit one keeps the
    // value; 32767.5 rounds to the even 32768, which only 32 bits can hold.
    QTest::newRow("au-delà de 16 bits") << 40000.0 << int16_t{32767} << 40000;
    QTest::newRow("32767.5") << 32767.5 << int16_t{32767} << 32768;
    QTest::newRow("en deçà de 16 bits") << -40000.0 << int16_t{-32768} << -40000;
    QTest::newRow("au-delà de 32 bits") << 3e9 << int16_t{32767} << std::numeric_limits<int32_t>::max();
    // An infinity saturates like any too-large value, and NaN gives 0 in both widths.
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

// QTEST_APPLESS_MAIN runs the tests with no application object.
QTEST_APPLESS_MAIN(TestTextes)
#include "tst_textes.moc"
