#include "nombres.h"

#include <charconv>
#include <cmath>
#include <cstdint>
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
    const bool negatif = i < n && texte[i] == u'-';
    if (i < n && (texte[i] == u'+' || texte[i] == u'-'))
        ++i;

    // The significant digits, from the first non-zero one, and the power of ten of that first digit.
    std::string chiffres;
    int64_t puissance = 0;
    bool chiffreLu = false;
    const auto litChiffres = [&](bool fraction) {
        for (; i < n && estChiffre(texte[i]); ++i) {
            chiffreLu = true;
            if (fraction && chiffres.empty())
                --puissance; // a zero between the point and the first significant digit
            if (!chiffres.empty() || texte[i] != u'0')
                chiffres.push_back(static_cast<char>(texte[i].unicode()));
            if (!fraction && chiffres.size() > 1)
                ++puissance;
        }
    };
    litChiffres(false);
    if (i < n && texte[i] == u'.' && (chiffreLu || (i + 1 < n && estChiffre(texte[i + 1])))) {
        ++i;
        litChiffres(true);
    }
    if (!chiffreLu)
        return 0;

    // An exponent counts only when at least one digit follows it. It saturates far beyond any double and any
    // count of digits a text can hold, so that adding it to the power cannot overflow.
    constexpr int64_t saturation = 100'000'000'000'000'000;
    int64_t exposant = 0;
    if (i < n && (texte[i] == u'e' || texte[i] == u'E')) {
        qsizetype j = i + 1;
        const bool exposantNegatif = j < n && texte[j] == u'-';
        if (j < n && (texte[j] == u'+' || texte[j] == u'-'))
            ++j;
        for (; j < n && estChiffre(texte[j]); ++j)
            if (exposant < saturation)
                exposant = exposant * 10 + (texte[j].unicode() - u'0');
        if (exposantNegatif)
            exposant = -exposant;
    }

    const double zero = negatif ? -0.0 : 0.0;
    const double infini = negatif ? -HUGE_VAL : HUGE_VAL;
    while (!chiffres.empty() && chiffres.back() == '0')
        chiffres.pop_back();
    if (chiffres.empty())
        return zero;
    puissance += exposant;
    // Beyond these the first digit alone is past the largest double, or below half the smallest subnormal.
    if (puissance > 400)
        return infini;
    if (puissance < -400)
        return zero;

    // "-d.ddd…e±p": an exponent of at most three digits, however long the text.
    std::string forme = negatif ? "-" : "";
    forme += chiffres.front();
    if (chiffres.size() > 1)
        forme += '.' + chiffres.substr(1);
    forme += 'e' + std::to_string(puissance);
    double valeur = 0;
    const auto [fin, erreur] = std::from_chars(forme.data(), forme.data() + forme.size(), valeur);
    // from_chars reports underflow and overflow alike, without a value; the power tells them apart.
    if (erreur == std::errc::result_out_of_range)
        return puissance > 0 ? infini : zero;
    return valeur;
}

int16_t arrondiInt16(double x) { return arrondi<int16_t>(x); }
int32_t arrondiInt32(double x) { return arrondi<int32_t>(x); }

double arrondiCentiemes(double x)
{
    // a * 100 is y + e exactly (e, the product's rounding error, is exact through fma), so the
    // fraction of the exact product can be held against one half without rounding.
    const double a = std::fabs(x);
    const double y = a * 100;
    const double e = std::fma(a, 100, -y);
    double n = std::floor(y);
    // y - n is exact; so is its difference with one half wherever the fraction can reach it.
    if ((y - n) - 0.5 >= -e)
        n += 1;
    return std::copysign(n / 100, x);
}
