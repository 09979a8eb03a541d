#include "textesnombres.h"

#include <QLocale>
#include <cmath>

namespace {

QLocale localeSansGroupes()
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

// The double nearest 0.005 lies above it, so everything below it rounds to 0.00: dropping the sign there keeps
// "-0.00" off the screen while -0.005 still gives "-0.01".
double sansZeroNegatif(double x) { return std::fabs(x) < 0.005 ? 0.0 : x; }

} // namespace

// Qt's fixed notation already rounds from the exact binary value with exact ties away from zero.
QString texteDeuxDecimales(double x) { return localeSansGroupes().toString(sansZeroNegatif(x), 'f', 2); }

QString texteAuPlusDeuxDecimales(double x)
{
    // A finite text always has its decimal separator, which stops the trimming of zeros.
    QString texte = texteDeuxDecimales(x);
    const QLocale locale = localeSansGroupes();
    const QString zero = locale.zeroDigit();
    while (texte.endsWith(zero))
        texte.chop(zero.size());
    if (texte.endsWith(locale.decimalPoint()))
        texte.chop(locale.decimalPoint().size());
    return texte;
}

QString texteTaux(double x) { return texteDeuxDecimales(x) + QStringLiteral(" gr/l"); }

QString texteLePlusCourt(double x)
{
    const double a = std::fabs(x);
    const char format = a == 0 || (a >= 1e-6 && a < 1e21) ? 'f' : 'e';
    return localeSansGroupes().toString(x, format, QLocale::FloatingPointShortest);
}
