/*
 * Keeps each consumer's table of entries sorted by time, with the used entries packed at the front
 * and a free slot marked by a time of 0. ajouteConso checks the count, has placeConso open a gap
 * at the right position, then fills it. supprimeConso shifts the later entries down, and
 * effaceConsos clears the used entries and zeroes the count. The count must be checked before
 * placeConso is called, because its shift drops whatever is in the last slot.
 */
#include "tableconsos.h"

#include "nombres.h"

namespace {

// Clears what marks an entry as used; `titrage` is left, as no reader looks at an empty entry.
void videConso(Conso& c)
{
    c.heure = 0;
    c.nature = 0;
    c.indexVerre = 0;
    c.typeAlcool = 0;
    c.contenance = 0;
}

} // namespace

int32_t ajouteConso(Session& session, int16_t consommateur, int16_t heure, int32_t nature, int32_t indexVerre,
                    int32_t contenance, int16_t typeAlcool, double titrage)
{
    ListeConsos& liste = session.listeConsos[consommateur];
    // Checked first because placeConso's shift overwrites the last slot; on a full table that
    // would lose an entry.
    if (liste.nbConsos >= nbMaxConsos)
        return -1;
    // Example: times 10, 20, 20, 30 and heure 20 stop at index 3, since 20 < 20 is false. The 30
    // moves to index 4 and 3 is returned, so entries of equal time keep their order.
    const int32_t p = placeConso(session, consommateur, heure);
    if (p < 0)
        return -1;
    Conso& c = liste.consos[p];
    c.heure = heure;
    c.nature = nature;
    c.indexVerre = indexVerre;
    c.typeAlcool = typeAlcool;
    c.contenance = contenance;
    c.titrage = arrondiInt32(titrage);
    ++liste.nbConsos;
    return p;
}

int32_t placeConso(Session& session, int16_t consommateur, int16_t heure)
{
    auto& consos = session.listeConsos[consommateur].consos;
    for (int i = 0; i < nbMaxConsos; ++i) {
        // A free slot ends the used entries, so the new entry goes last, with nothing to shift.
        if (consos[i].heure == 0)
            return i;
        if (heure < consos[i].heure) {
            // The last entry falls off the end: callers check the count first.
            for (int j = nbMaxConsos - 1; j > i; --j)
                consos[j] = consos[j - 1];
            return i;
        }
    }
    return -1;
}

void effaceConsos(Session& session, int16_t consommateur)
{
    ListeConsos& liste = session.listeConsos[consommateur];
    for (int i = 0; i < liste.nbConsos; ++i)
        videConso(liste.consos[i]);
    liste.nbConsos = 0;
}

bool supprimeConso(Session& session, int16_t consommateur, int16_t position)
{
    ListeConsos& liste = session.listeConsos[consommateur];
    if (position < 0 || position >= liste.nbConsos)
        return false;
    videConso(liste.consos[position]);
    for (int i = position; i < nbMaxConsos - 1; ++i)
        liste.consos[i] = liste.consos[i + 1];
    --liste.nbConsos;
    // After the shift the last slot still holds a copy of its old content; clearing it gives it
    // time 0, which placeConso reads as free.
    videConso(liste.consos[nbMaxConsos - 1]);
    return true;
}
