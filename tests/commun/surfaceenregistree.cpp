#include "surfaceenregistree.h"

void SurfaceEnregistree::efface()
{
    ++effacements;
    traits.clear();
    fond = -1;
    point = {};
}

void SurfaceEnregistree::ligneVers(float x, float y)
{
    traits.append({point, QPointF(x, y), couleur, style, epaisseur, traits.size()});
    point = {x, y};
}

QList<SurfaceEnregistree::Trait> SurfaceEnregistree::traitsDe(Couleur c) const
{
    QList<Trait> t;
    for (const Trait& trait : traits)
        if (trait.couleur == c)
            t << trait;
    return t;
}
