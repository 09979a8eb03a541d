#include "moteursfactices.h"

#include <algorithm>

namespace factice {

Moteur::Fonction pic(Pic forme)
{
    return [forme](int32_t, int32_t, int32_t, int32_t sexe, int32_t n, const int32_t*, const int32_t* natures,
                   const double*, double* s) {
        const bool nourriture = std::all_of(natures, natures + std::max(n, 0), [](int32_t x) {
            return x == natureMoteurRepas || x == natureMoteurSandwich;
        });
        const double haut = sexe == 2 && forme.sommetFemme > 0 ? forme.sommetFemme : forme.sommet;
        for (int k = 0; k < nbEchantillons; ++k)
            s[k] = n <= 0 || nourriture ? 0
                   : k < forme.sommetA  ? haut * k / forme.sommetA
                   : k < forme.retour   ? haut * (forme.retour - k) / (forme.retour - forme.sommetA)
                                        : 0;
    };
}

Moteur::Fonction sansFin(double niveau)
{
    return [niveau](int32_t, int32_t, int32_t, int32_t, int32_t n, const int32_t*, const int32_t*, const double*,
                    double* s) {
        for (int k = 0; k < nbEchantillons; ++k)
            s[k] = n <= 0 || k == 0 ? 0 : niveau;
    };
}

} // namespace factice
