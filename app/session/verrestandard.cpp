/*
 * Turns an entry into grams of pure alcohol, and grams into a count of standard drinks and then
 * into text. The words come from the country's own list, then from the built-in list, and
 * otherwise French. The number is formatted by the locale of the words' language, without group
 * separators.
 */
#include "verrestandard.h"

#include <QLocale>

#include <array>
#include <cmath>

namespace {

// Each language's usual words for a standard drink, French first.
constexpr std::array<MotsVerreStandard, 5> motsUsuels{{
    {"fr", "verre standard", "verres standard"},
    {"en", "standard drink", "standard drinks"},
    {"de", "Standardglas", "Standardgläser"},
    {"nl", "standaardglas", "standaardglazen"},
    {"it", "unità alcolica", "unità alcoliche"},
}};

// Linear search on the language code: the first match is returned, or null when nothing matches.
const MotsVerreStandard* motsDans(std::span<const MotsVerreStandard> mots, const QString& langue)
{
    for (const MotsVerreStandard& m : mots)
        if (langue == QLatin1StringView(m.langue))
            return &m;
    return nullptr;
}

} // namespace

double grammesAlcoolPur(const Conso& conso)
{
    // Only a used entry (time not 0) that estBoisson accepts counts.
    return conso.heure != 0 && estBoisson(conso) ? doseDe(conso.contenance, conso.titrage) : 0.0;
}

double verresStandard(double grammes, const Pays& pays)
{
    // Rounded to tenths: 10 g at 8 g per drink give 12.5 tenths, which std::round turns into 13,
    // so 1.3.
    return std::round(grammes * 10 / pays.grammesVerreStandard) / 10;
}

QString texteVerresStandard(double grammes, const Pays& pays, const QString& langue)
{
    const MotsVerreStandard* mots = motsDans(pays.motsVerreStandard, langue);
    if (!mots)
        mots = motsDans(motsUsuels, langue);
    // Decided before the fallback, so a language with no words anywhere gets the French words and
    // the French singular rule.
    const bool francais = !mots || QLatin1StringView(mots->langue) == u"fr";
    if (!mots)
        mots = &motsUsuels.front();

    const double nombre = verresStandard(grammes, pays);
    QLocale locale(QString::fromLatin1(mots->langue));
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    // Tested on the rounded count: 1.9 stays singular, 2.0 takes the plural, and negatives are
    // treated the same way through fabs.
    const bool singulier = francais && std::fabs(nombre) < 2;
    return locale.toString(nombre, 'f', 1) + u' ' + QString::fromUtf8(singulier ? mots->un : mots->plusieurs);
}
