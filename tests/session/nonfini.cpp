// Stands in for a failing engine: a whole library whose curve holds one level that is not a
// finite number, at its eighth sample: NaN at the default profile's age of 30, minus infinity
// below it, infinity above it. Every other level is 0.
#include "calcul.h"

#include <limits>

void calculeAlcoolemie(int32_t age, int32_t, int32_t, int32_t, int32_t, const int32_t*, const int32_t*, const double*,
                       double* sortie)
{
    for (int k = 0; k < 3000; ++k)
        sortie[k] = 0;
    constexpr double infini = std::numeric_limits<double>::infinity();
    sortie[7] = age == 30 ? std::numeric_limits<double>::quiet_NaN() : age < 30 ? -infini : infini;
}
