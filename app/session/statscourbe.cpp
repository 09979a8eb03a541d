#include "statscourbe.h"

void calculeStats(Session& session, const CourbeAlcool& courbe, int16_t consommateur)
{
    StatsCourbe& stats = session.statsCourbes[consommateur];
    stats = {};
    const int32_t origine = premiereHeure(session, consommateur);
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
}
