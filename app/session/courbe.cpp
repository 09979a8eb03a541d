/*
 * Builds a consumer's Courbe: the engine fills the levels, and calculeStats computes the
 * statistics from them with the table's first time as origin. heureFinCourbe then picks where the
 * axis ends from those statistics, so stats must be set before fin.
 */
#include "courbe.h"

#include "statscourbe.h"

#include <algorithm>

int32_t heureFinCourbe(const ListeConsos& liste, const StatsCourbe& stats)
{
    const int32_t debut = liste.consos[0].heure;
    if (debut == 0)
        return 0;
    if (stats.tauxMax == 0) {
        // Its return to zero is its first sample: the span would be empty.
        int32_t derniere = debut + 60;
        for (const Conso& e : liste.consos)
            derniere = std::max(derniere, e.heure);
        // Rounds the span up to a whole sample: with a first entry at 1200 and a last at 1292,
        // (92+4)/5*5 = 95, so the curve ends at 1295.
        return debut + (derniere - debut + 4) / 5 * 5;
    }
    return stats.heureRetourZero != 0 ? stats.heureRetourZero : debut + 5 * (nbEchantillons - 1);
}

Courbe courbeDesNiveaux(const CourbeAlcool& niveaux, const ListeConsos& liste)
{
    Courbe courbe;
    courbe.niveaux = niveaux;
    courbe.origine = liste.consos[0].heure;
    courbe.stats = calculeStats(niveaux, courbe.origine);
    courbe.fin = heureFinCourbe(liste, courbe.stats);
    return courbe;
}

std::optional<Courbe> courbeDe(const Session& session, Moteur& moteur, int16_t k)
{
    CourbeAlcool niveaux;
    if (!moteur.calcule(session, k, niveaux))
        return std::nullopt;
    return courbeDesNiveaux(niveaux, session.listeConsos[k]);
}
