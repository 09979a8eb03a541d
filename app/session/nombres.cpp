#include "nombres.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool estChiffre(QChar c) { return c >= u'0' && c <= u'9'; }

template <typename Entier> Entier arrondi(double x)
{
    if (std::isnan(x))
        return 0;
    constexpr auto bas = std::numeric_limits<Entier>::min();
    constexpr auto haut = std::numeric_limits<Entier>::max();
    if (x <= bas)
        return bas;
    if (x >= haut)
        return haut;
    const double plancher = std::floor(x);
    const double reste = x - plancher; // exact for every double in range
    double n = plancher;
    if (reste > 0.5 || (reste == 0.5 && std::fmod(plancher, 2.0) != 0))
        n += 1;
    return static_cast<Entier>(n);
}

} // namespace

double nombreEnTete(QStringView texte)
{
    qsizetype i = 0;
    const qsizetype n = texte.size();
    while (i < n && (texte[i] == u' ' || texte[i] == u'\t'))
        ++i;
    const qsizetype debut = i;
    if (i < n && (texte[i] == u'+' || texte[i] == u'-'))
        ++i;
    const qsizetype debutChiffres = i;
    while (i < n && estChiffre(texte[i]))
        ++i;
    bool chiffres = i > debutChiffres;
    if (i < n && texte[i] == u'.') {
        const qsizetype apresPoint = i + 1;
        qsizetype j = apresPoint;
        while (j < n && estChiffre(texte[j]))
            ++j;
        if (chiffres || j > apresPoint) {
            chiffres = true;
            i = j;
        }
    }
    if (!chiffres)
        return 0;
    // An exponent counts only when at least one digit follows it.
    if (i < n && (texte[i] == u'e' || texte[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (texte[j] == u'+' || texte[j] == u'-'))
            ++j;
        const qsizetype debutExposant = j;
        while (j < n && estChiffre(texte[j]))
            ++j;
        if (j > debutExposant)
            i = j;
    }

    // Every character kept is ASCII: hand it to the locale-free parser.
    std::string ascii;
    ascii.reserve(static_cast<size_t>(i - debut));
    for (qsizetype k = debut; k < i; ++k)
        ascii.push_back(static_cast<char>(texte[k].unicode()));
    const char* premier = ascii.data() + (ascii.front() == '+' ? 1 : 0);
    double valeur = 0;
    const auto [fin, erreur] = std::from_chars(premier, ascii.data() + ascii.size(), valeur);
    if (erreur == std::errc::result_out_of_range)
        return ascii.front() == '-' ? -HUGE_VAL : HUGE_VAL;
    return valeur;
}

int16_t arrondiInt16(double x) { return arrondi<int16_t>(x); }
int32_t arrondiInt32(double x) { return arrondi<int32_t>(x); }
