#include "chiffres.h"

#include <cmath>

namespace {

// The double nearest 0.005 lies above it, so everything below it rounds to 0.00: dropping the sign there keeps
// "-0.00" off the screen while -0.005 still gives "-0.01".
double sansZeroNegatif(double x) { return std::fabs(x) < 0.005 ? 0.0 : x; }

} // namespace

QLocale sansGroupes(QLocale locale)
{
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

QString chiffresDeuxDecimales(const QLocale& locale, double x)
{
    return sansGroupes(locale).toString(sansZeroNegatif(x), 'f', 2);
}

QString chiffresAuPlusDeuxDecimales(const QLocale& locale, double x)
{
    // A finite text always has its decimal separator, which stops the trimming of zeros.
    QString texte = chiffresDeuxDecimales(locale, x);
    const QString zero = locale.zeroDigit();
    while (texte.endsWith(zero))
        texte.chop(zero.size());
    if (texte.endsWith(locale.decimalPoint()))
        texte.chop(locale.decimalPoint().size());
    return texte;
}

QString chiffresLePlusCourt(const QLocale& locale, double x)
{
    const double a = std::fabs(x);
    const char format = a == 0 || (a >= 1e-6 && a < 1e21) ? 'f' : 'e';
    return sansGroupes(locale).toString(x, format, QLocale::FloatingPointShortest);
}
