#include "notationtaux.h"

#include <cmath>

namespace {

QString langueConnue(const QString& langue)
{
    const bool connue = langue == u"fr" || langue == u"en" || langue == u"de" || langue == u"nl" || langue == u"it";
    return connue ? langue : QStringLiteral("fr");
}

QLocale localeSansGroupes(const QString& langue)
{
    QLocale locale(langue);
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

// Written as the program's number texts write them (textesnombres.h): to the nearest from the exact binary value,
// exact ties away from zero, and no minus sign on a value that rounds to zero at two decimals.
double sansZeroNegatif(double x) { return std::fabs(x) < 0.005 ? 0.0 : x; }

QString deuxDecimales(const QLocale& locale, double x) { return locale.toString(sansZeroNegatif(x), 'f', 2); }

QString auPlusDeuxDecimales(const QLocale& locale, double x)
{
    // A finite text always has its decimal separator, which stops the trimming of zeros.
    QString texte = deuxDecimales(locale, x);
    const QString zero = locale.zeroDigit();
    while (texte.endsWith(zero))
        texte.chop(zero.size());
    if (texte.endsWith(locale.decimalPoint()))
        texte.chop(locale.decimalPoint().size());
    return texte;
}

QString lePlusCourt(const QLocale& locale, double x)
{
    const double a = std::fabs(x);
    const char format = a == 0 || (a >= 1e-6 && a < 1e21) ? 'f' : 'e';
    return locale.toString(x, format, QLocale::FloatingPointShortest);
}

// The level to two decimals in g/l, read as hundredths: so that "69 mg/100 ml" and "0.69 g/l" always agree.
QString milligrammes(const QLocale& locale, double x)
{
    if (!std::isfinite(x))
        return locale.toString(x, 'f', 0);
    QString texte = QLocale::c().toString(sansZeroNegatif(x), 'f', 2);
    const bool negatif = texte.startsWith(u'-');
    if (negatif)
        texte.remove(0, 1);
    texte.remove(u'.');
    while (texte.size() > 1 && texte.startsWith(u'0'))
        texte.remove(0, 1);
    return negatif ? locale.negativeSign() + texte : texte;
}

} // namespace

NotationTaux::NotationTaux(const Pays& pays, Unite unite, const QString& langue)
    : unite_(unite), gr_(pays.grammesEnFrancais && langueConnue(langue) == u"fr" && unite == Unite::grammesParLitre),
      locale_(localeSansGroupes(langueConnue(langue)))
{
}

QString NotationTaux::symbole() const
{
    switch (unite_) {
    case Unite::grammesParLitre:
        return gr_ ? QStringLiteral("gr/l") : QStringLiteral("g/l");
    case Unite::pourMille:
        return QStringLiteral("‰");
    case Unite::milligrammesPour100ml:
        break;
    }
    return QStringLiteral("mg/100 ml");
}

QString NotationTaux::symboleGraduation() const { return gr_ ? QStringLiteral("gr") : symbole(); }

QString NotationTaux::chiffres(double taux, Chiffres motif) const
{
    if (unite_ == Unite::milligrammesPour100ml)
        return milligrammes(locale_, taux);
    switch (motif) {
    case Chiffres::deuxDecimales:
        return deuxDecimales(locale_, taux);
    case Chiffres::auPlusDeuxDecimales:
        return auPlusDeuxDecimales(locale_, taux);
    case Chiffres::lePlusCourt:
        break;
    }
    return lePlusCourt(locale_, taux);
}

QString NotationTaux::texte(double taux, Chiffres motif) const { return chiffres(taux, motif) + u' ' + symbole(); }

QString NotationTaux::texteGraduation(double taux) const
{
    return chiffres(taux, Chiffres::lePlusCourt) + u' ' + symboleGraduation();
}
