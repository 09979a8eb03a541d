// The two strips of the curve screen over the axis span: levels at the left of the curve, time
// under it with a marker for every entry of the consumers shown.
#include "ecrancourbe.h"

#include "tracecourbe.h"

void EcranCourbe::afficheAxes()
{
    const int16_t c = modele_.courant();
    const int16_t autre = ::autre(c);
    const int32_t t0 = debutAxe();
    const int32_t t1 = finAxe();
    bandeTemps_->setPlage(t0, t1); // where the cursor reads its time, even when nothing is drawn

    // The level strip: the curve area's vertical scale, to the higher peak of the curves shown.
    const double tauxMax = courbes_[0]->stats.tauxMax;
    const double tauxAutre = courbes_[1]->stats.tauxMax;
    bandeNiveaux_->dessine(hauteurEchelle(deux() && tauxAutre > tauxMax ? tauxAutre : tauxMax), tauxLegal_,
                          modele_.notation());

    if (t1 <= t0) {
        bandeTemps_->efface();
        bandeTemps_->cacheMarqueurs(0);
        bandeTemps_->cacheMarqueurs(1);
        return;
    }
    bandeTemps_->dessine();
    const Session& session = modele_.session();
    bandeTemps_->montreMarqueurs(0, session.listeConsos[c]);
    if (deux())
        bandeTemps_->montreMarqueurs(1, session.listeConsos[autre]);
    else
        bandeTemps_->cacheMarqueurs(1);
}
