// The cursor of the curve screen: the time under the pointer, each shown consumer's level with
// its guide, the three lights and the risk of an accident; the arrow keys move it by one sample.
#include "ecrancourbe.h"

#include "heure.h"
#include "nombres.h"
#include "risque.h"
#include "tracecourbe.h"

#include <QCoreApplication>

#include <cmath>

namespace {

constexpr int dernierEchantillon = nbEchantillons - 1;

QString texteRisque(double tauxAffiche)
{
    const int32_t n = arrondiInt32(facteurRisque(tauxAffiche));
    //: the risk of an accident at the level read, against sober driving; %1: a factor such as 2 or 10
    return n <= 1 ? QString() : QCoreApplication::translate("EcranCourbe", "Risque multiplié par %1").arg(n);
}

} // namespace

// The readouts of the curve area take the width of their texts; they keep their places while
// those fit, and otherwise move left together so that nothing leaves the area.
void EcranCourbe::placeLectures()
{
    constexpr int gaucheNiveaux = 497;
    constexpr int ecart = 14; // between the time and the levels
    int largeur = 57;
    for (Etiquette* l : LabelalcoolCourbe)
        largeur = std::max(largeur, l->sizeHint().width() + 6);
    const int gauche = std::min(gaucheNiveaux, picture1->width() - 3 - largeur);
    for (Etiquette* l : LabelalcoolCourbe)
        l->setGeometry(gauche, l->y(), largeur, l->height());
    LabelHeureCourbe->move(gauche - ecart - LabelHeureCourbe->width(), LabelHeureCourbe->y());
}

// The guide's top edge at a level: only its top and right edges show inside the curve area.
void EcranCourbe::placeGuide(Forme* guide, double taux)
{
    guide->move(guide->x(), static_cast<int>(std::lround(picture1->versPixels({0, -taux}).y())));
}

void EcranCourbe::montreNiveau(int courbe, double taux)
{
    placeGuide(courbe == 0 ? niveau : niveauphoto, taux);
    const NotationTaux& notation = modele_.notation();
    bandeNiveaux_->montreNiveau(courbe, BandeNiveaux::texteNiveau(notation, taux), taux);
    LabelalcoolCourbe[static_cast<size_t>(courbe)]->setTexte(notation.texte(taux));
}

void EcranCourbe::curseur(double x)
{
    if (!courbeCalculee_ || !aDesConsos(modele_.courant()))
        return;
    if (std::floor(static_cast<float>(x) / 5.0f) == static_cast<float>(curX_))
        return;
    placeCurseur(x);
}

int EcranCourbe::colonneCurseur() const
{
    return static_cast<int>(std::lround(picture1->versPixels({5.0 * curX_, 0}).x()));
}

void EcranCourbe::placeCurseur(double x)
{
    const double echantillon = x > 0 ? std::floor(x / 5) : 0;
    curX_ = static_cast<int16_t>(std::clamp(echantillon, 0.0, static_cast<double>(dernierEchantillon)));

    const int xCurseur = colonneCurseur();
    niveau->move(xCurseur - niveau->width(), niveau->y());
    niveau->show();
    if (rejeuEnVue())
        picture1->revele(xCurseur);

    int32_t g = courbes_[0]->origine;
    int32_t d = 0;
    if (deux()) {
        g = std::min(g, courbes_[1]->origine);
        d = courbes_[1]->origine - courbes_[0]->origine;
    }

    // The current consumer, whose samples start at his own first entry.
    const double v = courbes_[0]->niveauA(d < 0 ? curX_ + d / 5 : curX_);
    montreNiveau(0, v);

    // The lights and the risk follow the level as its label shows it, in hundredths.
    const double l = arrondiCentiemes(v);
    SignalcRouge->setVisible(l >= 0.5);
    SignalcJaune->setVisible(l > 0 && l < 0.8);
    SignalcVert->setVisible(l > 0 && l < 0.2);
    LabelRisque[0]->setTexte(texteRisque(l));

    const QString heure = formatHeure(g + 5 * curX_);
    bandeTemps_->montreHeure(heure, 5.0 * curX_);
    LabelHeureCourbe->setTexte(heure);
    LabelHeureCourbe->show();
    LabelalcoolCourbe[0]->show();
    LabelalcoolCourbe[1]->setVisible(deux());

    if (deux()) {
        // The other consumer, shifted by d on the common axis.
        niveauphoto->move(xCurseur - niveau->width(), niveauphoto->y());
        niveauphoto->show();
        const double w = courbes_[1]->niveauA(d > 0 ? curX_ - d / 5 : curX_);
        montreNiveau(1, w);
        LabelRisque[1]->setTexte(texteRisque(arrondiCentiemes(w)));
    } else {
        niveauphoto->hide();
        bandeNiveaux_->cacheNiveau(1);
        LabelRisque[1]->setTexte(QString());
    }
    placeLectures();
}

// Left: one sample earlier; right: one later; within the samples of the axis span. The presenter
// takes the cursor from the evening replayed, which pauses, its curves following the cursor.
void EcranCourbe::flecheRelachee(int16_t code)
{
    if ((code != touche::gauche && code != touche::droite) || !courbeCalculee_)
        return;
    suspendRejeu();
    const int dernier = std::min(dernierEchantillon, std::max(0, (finAxe() - debutAxe()) / 5));
    const int vise = curX_ + (code == touche::gauche ? -1 : 1);
    if (vise < 0 || vise > dernier)
        return;
    curseur(5.0 * vise);
}
