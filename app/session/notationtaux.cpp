#include "notationtaux.h"

#include "chiffres.h"

#include <cmath>

namespace {

QString langueConnue(const QString& langue)
{
    const bool connue = langue == u"fr" || langue == u"en" || langue == u"de" || langue == u"nl" || langue == u"it";
    return connue ? langue : QStringLiteral("fr");
}

// The level to two decimals in g/l, read as hundredths: so that "69 mg/100 ml" and "0.69 g/l" always agree.
QString milligrammes(const QLocale& locale, double x)
{
    if (!std::isfinite(x))
        return locale.toString(x, 'f', 0);
    QString texte = chiffresDeuxDecimales(QLocale::c(), x);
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
      locale_(sansGroupes(QLocale(langueConnue(langue))))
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
        return chiffresDeuxDecimales(locale_, taux);
    case Chiffres::auPlusDeuxDecimales:
        return chiffresAuPlusDeuxDecimales(locale_, taux);
    case Chiffres::lePlusCourt:
        break;
    }
    return chiffresLePlusCourt(locale_, taux);
}

QString NotationTaux::texte(double taux, Chiffres motif) const { return chiffres(taux, motif) + u' ' + symbole(); }

QString NotationTaux::texteGraduation(double taux) const
{
    return chiffres(taux, Chiffres::lePlusCourt) + u' ' + symboleGraduation();
}
