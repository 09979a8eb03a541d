#include "tracecourbe.h"

#include <cmath>

namespace {

constexpr int rouge[] = {255, 0, 0};

void ligneLegale(SurfaceDessin& zone, double tauxLegal)
{
    zone.setCouleur(rouge[0], rouge[1], rouge[2]);
    zone.setEpaisseur(1);
    const auto y = static_cast<float>(-tauxLegal);
    zone.setPointCourant(0, y);
    zone.ligneVers(zone.largeurEchelle(), y);
}

// Nothing entered, no span: the limit alone across the picture, over no time.
void limiteSeule(SurfaceDessin& zone, double tauxLegal)
{
    zone.setLargeurEchelle(1);
    zone.setHautEchelle(-zone.hauteurEchelle());
    ligneLegale(zone, tauxLegal);
}

// The curve from its first sample, shifted right by `decale` minutes. The loop compares minutes
// since the first entry with a time of day, so it runs past the return to zero; samples beyond
// the buffer draw nothing.
void traceCourbe(SurfaceDessin& zone, const CourbeAlcool& courbe, int32_t decale, int32_t borne)
{
    for (int64_t i = 0;; ++i) {
        if (i < nbEchantillons) {
            const auto x = static_cast<float>(5 * i + decale);
            const auto y = static_cast<float>(-courbe[static_cast<size_t>(i)]);
            zone.ligneVers(x, y);
            zone.setPointCourant(x, y);
        }
        if (5 * (i + 1) > borne)
            break;
    }
}

} // namespace

double hauteurEchelle(double tauxMax) { return std::floor(tauxMax) + 1.05; }

void dessineCourbes(SurfaceDessin& zone, const Courbe& c, const Courbe* autre, double tauxLegal)
{
    zone.setHauteurEchelle(static_cast<float>(hauteurEchelle(c.stats.tauxMax)));
    zone.efface();
    if (!c.aUneEtendue()) {
        limiteSeule(zone, tauxLegal);
        return;
    }
    double debut = c.origine;
    double fin = c.fin + 5;

    int16_t decalage = 0;
    if (autre) {
        if (autre->origine < debut)
            debut = autre->origine;
        if (autre->fin > c.fin)
            fin = autre->fin + 5;
        if (autre->stats.tauxMax > c.stats.tauxMax)
            zone.setHauteurEchelle(static_cast<float>(hauteurEchelle(autre->stats.tauxMax)));
        decalage = static_cast<int16_t>(autre->origine - c.origine);
    }
    zone.setLargeurEchelle(static_cast<float>(fin - debut));
    zone.setHautEchelle(-zone.hauteurEchelle());

    ligneLegale(zone, tauxLegal);
    zone.retiensFond(); // the curves can be shown up to a time, over the limit shown whole
    zone.setEpaisseur(3);

    if (autre) {
        zone.setCouleur(couleurCourbeAutre.rouge, couleurCourbeAutre.vert, couleurCourbeAutre.bleu);
        zone.setStyle(SurfaceDessin::Tirets);
        zone.setEpaisseur(3);
        zone.setPointCourant(0, 0);
        if (decalage > 0)
            zone.setPointCourant(decalage, 0);
        traceCourbe(zone, autre->niveaux, decalage > 0 ? decalage : 0, autre->fin);
    }

    zone.setCouleur(couleurCourbeCourante.rouge, couleurCourbeCourante.vert, couleurCourbeCourante.bleu);
    zone.setStyle(SurfaceDessin::Plein);
    zone.setPointCourant(decalage < 0 ? -decalage : 0, 0);
    traceCourbe(zone, c.niveaux, decalage < 0 ? -decalage : 0, c.fin);
}

void dessineApercu(SurfaceDessin& zone, const Courbe& c, double tauxLegal)
{
    zone.setHauteurEchelle(static_cast<float>(hauteurEchelle(c.stats.tauxMax)));
    zone.efface();
    if (!c.aUneEtendue()) {
        limiteSeule(zone, tauxLegal);
        return;
    }
    zone.setLargeurEchelle(static_cast<float>(c.fin - c.origine));
    zone.setHautEchelle(-zone.hauteurEchelle());

    ligneLegale(zone, tauxLegal);
    zone.setCouleur(couleurCourbeCourante.rouge, couleurCourbeCourante.vert, couleurCourbeCourante.bleu);
    zone.setStyle(SurfaceDessin::Plein);
    zone.setPointCourant(0, 0);
    traceCourbe(zone, c.niveaux, 0, c.fin);
}
