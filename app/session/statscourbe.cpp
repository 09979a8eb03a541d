#include "statscourbe.h"

#include "heure.h"

#include <QCoreApplication>

StatsCourbe calculeStats(const CourbeAlcool& courbe, int32_t origine)
{
    StatsCourbe stats;
    for (int i = 0; i < nbEchantillons; ++i) {
        const int32_t t = origine + 5 * i;
        const double x = courbe[i];
        if (x > stats.tauxMax) { // strictly: the first time of the maximum wins
            stats.tauxMax = x;
            stats.heureMax = t;
        }
        // 0 marks "not found yet": every rise after a zero forgets it.
        if (x == 0 && stats.heureRetourZero == 0)
            stats.heureRetourZero = t;
        else if (x > 0 && stats.heureRetourZero > 0)
            stats.heureRetourZero = 0;
    }
    return stats;
}

HeuresLimite heuresLimite(const CourbeAlcool& courbe, int32_t origine, double limite)
{
    HeuresLimite heures;
    const auto dernier = [&courbe](auto auDessus) {
        int i = nbEchantillons - 1;
        while (i >= 0 && !auDessus(courbe[static_cast<size_t>(i)]))
            --i;
        return i; // -1: none
    };
    const int auDessusDeLaLimite = dernier([limite](double x) { return x > limite; });
    const int positif = dernier([](double x) { return x > 0; });
    heures.auDessus = auDessusDeLaLimite >= 0;
    if (heures.auDessus && auDessusDeLaLimite < nbEchantillons - 1)
        heures.sousLimite = origine + 5 * (auDessusDeLaLimite + 1);
    // A curve that never rose never came back to zero.
    if (positif >= 0 && positif < nbEchantillons - 1)
        heures.nulle = origine + 5 * (positif + 1);
    return heures;
}

QString texteSousLimite(const HeuresLimite& heures)
{
    if (!heures.auDessus)
        return QCoreApplication::translate("Limite", "Jamais au-dessus de la limite");
    return heures.sousLimite
               //: the time the level falls back under the legal limit, as "09:40 (journée 2)"
               ? QCoreApplication::translate("Limite", "Sous la limite à %1").arg(heureEtJour(*heures.sousLimite))
               : QString();
}

QString texteAlcoolemieNulle(const HeuresLimite& heures)
{
    //: the time the level is back to zero, as "13:05 (journée 2)"
    return heures.nulle ? QCoreApplication::translate("Limite", "Alcoolémie nulle à %1").arg(heureEtJour(*heures.nulle))
                        : QString();
}
