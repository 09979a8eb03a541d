/*
 * Carries out the whole-consumer operations by writing straight into the Session's per-consumer
 * arrays, where consumer 1 sits at index 0.
 */
#include "consommateurs.h"

#include "tableconsos.h"

void changeDeConsommateur(Session& session, int16_t consommateur) { session.consommateurCourant = consommateur; }

void copieLeConsommateur1Sur2(Session& session)
{
    session.age[1] = session.age[0];
    session.poids[1] = session.poids[0];
    session.taille[1] = session.taille[0];
    session.sexe[1] = session.sexe[0];
    session.listeConsos[1] = session.listeConsos[0];
    // consommateurCourant holds the array index, so 1 here is consumer 2.
    session.consommateurCourant = 1;
}

void effaceLeConsommateur(Session& session, int16_t consommateur)
{
    effaceConsos(session, consommateur);
    donneProfilParDefaut(session, consommateur);
}
