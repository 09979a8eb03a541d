#include "risque.h"

double facteurRisque(const double& taux)
{
    if (taux < 0.5)
        return 4.01 * taux + 1.01;
    if (taux < 0.8)
        return 26.7 * taux - 10.35;
    return 62.5 * taux - 39;
}
