// Number texts in the user's locale: the display patterns and the shortest text; the rounding to
// hundredths that gives the value a text of two decimals shows.
#include "nombres.h"
#include "textesnombres.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <limits>

class TestTextesNombres : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void textes_data();
    void textes();
    void arrondiCommeLeTexte();

private:
    const QLocale localeDeDepart;
};

void TestTextesNombres::cleanup() { QLocale::setDefault(localeDeDepart); }

void TestTextesNombres::textes_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("deuxDecimales");
    QTest::addColumn<QString>("auPlusDeuxDecimales");
    QTest::addColumn<QString>("lePlusCourt");

    const QLocale c = QLocale::c();
    const QLocale fr(QLocale::French, QLocale::France);
    const auto ligne = [](const char* nom, const QLocale& locale, double x, const char* deux, const char* auPlusDeux,
                          const char* court) {
        QTest::newRow(nom) << locale << x << QString::fromUtf8(deux) << QString::fromUtf8(auPlusDeux)
                           << QString::fromUtf8(court);
    };
    const double inf = std::numeric_limits<double>::infinity();

    ligne("0.5", c, 0.5, "0.50", "0.5", "0.5");
    ligne("fr 0.5", fr, 0.5, "0,50", "0,5", "0,5");
    ligne("fr 2.5", fr, 2.5, "2,50", "2,5", "2,5");
    ligne("3", c, 3, "3.00", "3", "3");
    ligne("fr 10", fr, 10, "10,00", "10", "10");
    ligne("0.126", c, 0.126, "0.13", "0.13", "0.126");
    ligne("23.5", c, 23.5, "23.50", "23.5", "23.5");
    ligne("0.1", c, 0.1, "0.10", "0.1", "0.1");
    ligne("0.05", c, 0.05, "0.05", "0.05", "0.05");
    ligne("égalité 0.125 vers le haut", c, 0.125, "0.13", "0.13", "0.125");
    ligne("égalité 0.375 vers le haut", c, 0.375, "0.38", "0.38", "0.375");
    ligne("égalité -0.125 loin de zéro", c, -0.125, "-0.13", "-0.13", "-0.125");
    ligne("2.675 sous l'égalité", c, 2.675, "2.67", "2.67", "2.675");
    ligne("1.005 sous l'égalité", c, 1.005, "1.00", "1", "1.005");
    ligne("0.995 sous l'égalité", c, 0.995, "0.99", "0.99", "0.995");
    ligne("0.9951 vers 1", c, 0.9951, "1.00", "1", "0.9951");
    ligne("-1.5", c, -1.5, "-1.50", "-1.5", "-1.5");
    ligne("fr -1.5", fr, -1.5, "-1,50", "-1,5", "-1,5");
    ligne("-0.001 sans signe", c, -0.001, "0.00", "0", "-0.001");
    ligne("-0.005 garde son signe", c, -0.005, "-0.01", "-0.01", "-0.005");
    ligne("-0", c, -0.0, "0.00", "0", "0");
    ligne("fr 1234.5 sans séparateur de milliers", fr, 1234.5, "1234,50", "1234,5", "1234,5");
    ligne("0.1 + 0.2", c, 0.1 + 0.2, "0.30", "0.3", "0.30000000000000004");
    ligne("1e20", c, 1e20, "100000000000000000000.00", "100000000000000000000", "100000000000000000000");
    ligne("1e21", c, 1e21, "1000000000000000000000.00", "1000000000000000000000", "1e+21");
    ligne("1e-6", c, 1e-6, "0.00", "0", "0.000001");
    ligne("1e-7", c, 1e-7, "0.00", "0", "1e-07");
    ligne("fr infini", fr, inf, "inf", "inf", "inf");
    ligne("moins l'infini", c, -inf, "-inf", "-inf", "-inf");
    ligne("NaN", c, std::numeric_limits<double>::quiet_NaN(), "nan", "nan", "nan");
}

void TestTextesNombres::textes()
{
    QFETCH(QLocale, locale);
    QFETCH(double, x);
    QFETCH(QString, deuxDecimales);
    QFETCH(QString, auPlusDeuxDecimales);
    QFETCH(QString, lePlusCourt);

    QLocale::setDefault(locale);
    QCOMPARE(texteDeuxDecimales(x), deuxDecimales);
    QCOMPARE(texteAuPlusDeuxDecimales(x), auPlusDeuxDecimales);
    QCOMPARE(texteTaux(x), deuxDecimales + QStringLiteral(" gr/l"));
    QCOMPARE(texteLePlusCourt(x), lePlusCourt);
    if (std::isfinite(x)) {
        QCOMPARE(locale.toDouble(lePlusCourt), x);
        QCOMPARE(arrondiCentiemes(x), locale.toDouble(deuxDecimales));
    }
}

// The value rounded to hundredths is the one its text of two decimals reads back as: at every
// hundredth and half-hundredth up to 10 g/l and a few binary steps around it, and at random levels.
void TestTextesNombres::arrondiCommeLeTexte()
{
    const QLocale c = QLocale::c();
    QLocale::setDefault(c);
    QList<double> valeurs;
    for (int n = 0; n <= 2000; ++n) {
        double x = n / 200.0;
        for (int pas = 0; pas < 3; ++pas)
            x = std::nextafter(x, 0.0);
        for (int pas = 0; pas < 7; ++pas, x = std::nextafter(x, 11.0))
            valeurs << x << -x;
    }
    QRandomGenerator hasard(23);
    for (int i = 0; i < 20000; ++i)
        valeurs << hasard.generateDouble() * 10;
    for (double x : std::as_const(valeurs))
        QVERIFY2(arrondiCentiemes(x) == c.toDouble(texteDeuxDecimales(x)), qPrintable(texteLePlusCourt(x)));
}

QTEST_APPLESS_MAIN(TestTextesNombres)
#include "tst_textesnombres.moc"
