#include "tracecourbe.h"

#include "statscourbe.h"

#include <algorithm>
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

bool calculeCourbeDe(Session& s, Moteur& moteur, int16_t k, CourbeAlcool& courbe)
{
    if (!moteur.calcule(s, k, courbe))
        return false;
    calculeStats(s, courbe, k);
    return true;
}

double hauteurEchelle(double tauxMax) { return std::floor(tauxMax) + 1.05; }

int32_t heureFinCourbe(const Session& session, int16_t k)
{
    const int32_t debut = premiereHeure(session, k);
    if (debut == 0)
        return 0;
    const StatsCourbe& stats = session.statsCourbes[k];
    if (stats.tauxMax == 0) {
        // Its return to zero is its first sample: the span would be empty.
        int32_t derniere = debut + 60;
        for (const Conso& e : session.listeConsos[k].consos)
            derniere = std::max(derniere, e.heure);
        return debut + (derniere - debut + 4) / 5 * 5;
    }
    return stats.heureRetourZero != 0 ? stats.heureRetourZero : debut + 5 * (nbEchantillons - 1);
}

bool calculeCourbe(Session& s, Moteur& moteur, SurfaceDessin& zone, bool ecranCourbe, double tauxLegal)
{
    const int16_t c = s.consommateurCourant;
    const int16_t autre = ::autre(c);
    if (!calculeCourbeDe(s, moteur, c, s.courbeCourante) || !calculeCourbeDe(s, moteur, autre, s.courbeAutre))
        return false;

    zone.setHauteurEchelle(static_cast<float>(hauteurEchelle(s.statsCourbes[c].tauxMax)));
    zone.efface();
    if (premiereHeure(s, c) == 0) {
        limiteSeule(zone, tauxLegal);
        return true;
    }
    double debut = premiereHeure(s, c);
    double fin = heureFinCourbe(s, c) + 5;

    const bool deux = ecranCourbe && s.deuxCourbes != 0;
    int16_t decalage = 0;
    if (deux) {
        if (premiereHeure(s, autre) < debut)
            debut = premiereHeure(s, autre);
        if (heureFinCourbe(s, autre) > heureFinCourbe(s, c))
            fin = heureFinCourbe(s, autre) + 5;
        if (s.statsCourbes[autre].tauxMax > s.statsCourbes[c].tauxMax)
            zone.setHauteurEchelle(static_cast<float>(hauteurEchelle(s.statsCourbes[autre].tauxMax)));
        decalage = static_cast<int16_t>(premiereHeure(s, autre) - premiereHeure(s, c));
    }
    zone.setLargeurEchelle(static_cast<float>(fin - debut));
    zone.setHautEchelle(-zone.hauteurEchelle());

    ligneLegale(zone, tauxLegal);
    if (ecranCourbe)
        zone.setEpaisseur(3);

    if (deux) {
        zone.setCouleur(couleurCourbeAutre.rouge, couleurCourbeAutre.vert, couleurCourbeAutre.bleu);
        zone.setStyle(SurfaceDessin::Tirets);
        zone.setEpaisseur(3);
        zone.setPointCourant(0, 0);
        if (decalage > 0)
            zone.setPointCourant(decalage, 0);
        traceCourbe(zone, s.courbeAutre, decalage > 0 ? decalage : 0, heureFinCourbe(s, autre));
    }

    zone.setCouleur(couleurCourbeCourante.rouge, couleurCourbeCourante.vert, couleurCourbeCourante.bleu);
    zone.setStyle(SurfaceDessin::Plein);
    zone.setPointCourant(decalage < 0 ? -decalage : 0, 0);
    traceCourbe(zone, s.courbeCourante, decalage < 0 ? -decalage : 0, heureFinCourbe(s, c));
    return true;
}

bool afficheApercu(Session& s, Moteur& moteur, SurfaceDessin& zone, double tauxLegal)
{
    const int16_t c = s.consommateurCourant;
    if (!calculeCourbeDe(s, moteur, c, s.courbeCourante))
        return false;

    zone.setHauteurEchelle(static_cast<float>(hauteurEchelle(s.statsCourbes[c].tauxMax)));
    zone.efface();
    if (premiereHeure(s, c) == 0) {
        limiteSeule(zone, tauxLegal);
        return true;
    }
    const double debut = premiereHeure(s, c);
    const double fin = heureFinCourbe(s, c);
    zone.setLargeurEchelle(static_cast<float>(fin - debut));
    zone.setHautEchelle(-zone.hauteurEchelle());

    ligneLegale(zone, tauxLegal);
    zone.setCouleur(couleurCourbeCourante.rouge, couleurCourbeCourante.vert, couleurCourbeCourante.bleu);
    zone.setStyle(SurfaceDessin::Plein);
    zone.setPointCourant(0, 0);
    traceCourbe(zone, s.courbeCourante, 0, heureFinCourbe(s, c));
    return true;
}
