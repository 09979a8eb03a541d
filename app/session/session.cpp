#include "session.h"

void donneProfilParDefaut(Session& session, int16_t consommateur)
{
    session.sexe[consommateur] = sexeHomme;
    session.age[consommateur] = 30;
    session.poids[consommateur] = 70;
    session.taille[consommateur] = 170;
    session.heureSaisie[consommateur] = 720;
}

double doseDe(int32_t contenance, int32_t titrage)
{
    // The product is exact in 64 bits, so no pair of volume and strength can overflow it.
    const auto millilitresFois10 = static_cast<int64_t>(contenance) * titrage;
    return static_cast<double>(millilitresFois10) / 10 * 0.8;
}

EntreesMoteur entreesMoteur(const ListeConsos& liste)
{
    EntreesMoteur entrees;
    for (int i = 0; i < nbMaxConsos; ++i) {
        const Conso& c = liste.consos[i];
        entrees.heures[i] = c.heure;
        if (c.heure == 0) {
            entrees.natures[i] = natureMoteurBoisson;
            entrees.doses[i] = 0;
        } else if (estBoisson(c)) {
            entrees.natures[i] = natureMoteurBoisson;
            entrees.doses[i] = doseDe(c.contenance, c.titrage);
        } else {
            entrees.natures[i] = c.nature == natureRepas ? natureMoteurRepas : natureMoteurSandwich;
            entrees.doses[i] = 0;
        }
    }
    return entrees;
}
