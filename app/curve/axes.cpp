// The two strips of the curve screen: levels at the left of the curve, time under it with its
// ticks and a marker for every entry of the consumers shown.
#include "ecrancourbe.h"

#include "apparence.h"
#include "bouteilles.h"
#include "heure.h"
#include "textesnombres.h"
#include "tracecourbe.h"

#include <cmath>

namespace {

constexpr int largeurBandeNiveaux = 52; // W: the level strip's width, in its own units (pixels)
constexpr int largeurUtile = 571;       // pixels of the time strip covered by the span
constexpr int margeTemps = 51;          // pixels left of the axis start
constexpr int largeurBandeTemps = 623;  // the time strip's width after drawing
constexpr double twipsParPixel = 15;
constexpr double hauteurBandeTemps = 975; // the time strip's height in its own units (twips)
constexpr double hautMarqueur = 430;      // twips: the current consumer's markers
constexpr double hautMarqueurAutre = 775; // twips: the other consumer's markers

struct Trait {
    int longueur;
    QColor couleur;
};

// Ticks of the level strip at every hundredth of a g/l: whole, half and tenth grams.
bool traitNiveau(int centiemes, Trait& trait)
{
    if (centiemes % 100 == 0)
        trait = {5, QColor(0xFF, 0x00, 0x00)};
    else if (centiemes % 50 == 0)
        trait = {4, QColor(0x80, 0x80, 0x80)};
    else if (centiemes % 10 == 0)
        trait = {2, QColor(0x80, 0x80, 0x80)};
    else
        return false;
    return true;
}

// Ticks of the time strip, in twips: midnight, hours, half and quarter hours.
bool traitTemps(int32_t minute, Trait& trait)
{
    if (minute % 1440 == 0)
        trait = {100, QColor(0xFF, 0x00, 0x00)};
    else if (minute % 60 == 0)
        trait = {100, QColor(0x80, 0x80, 0x80)};
    else if (minute % 30 == 0)
        trait = {70, QColor(0x80, 0x80, 0x80)};
    else if (minute % 15 == 0)
        trait = {40, QColor(0x80, 0x80, 0x80)};
    else
        return false;
    return true;
}

void ligne(ZoneDessin& zone, const QColor& couleur, QPointF de, QPointF a)
{
    zone.setCouleur(couleur.red(), couleur.green(), couleur.blue());
    zone.setPointCourant(static_cast<float>(de.x()), static_cast<float>(de.y()));
    zone.ligneVers(static_cast<float>(a.x()), static_cast<float>(a.y()));
}

QPixmap marqueur(int32_t nature, bool autre)
{
    const QString suffixe = autre ? QStringLiteral("_autre") : QString();
    if (nature == natureBoisson)
        return imageSvg(QStringLiteral("marqueur_verre") + suffixe, QSize(12, 10));
    if (nature == natureRepas)
        return imageSvg(QStringLiteral("marqueur_repas") + suffixe, QSize(11, 10));
    return imageSvg(QStringLiteral("marqueur_sandwich") + suffixe, QSize(12, 10));
}

// "12:30: vin 12% 10 cl"
QString descriptionBoisson(const Conso& e)
{
    return QStringLiteral("%1: %2 %3% %4 cl")
        .arg(formatHeure(e.heure), nomBouteille(e.typeAlcool), QString::number(e.titrage),
             QString::number(e.contenance));
}

} // namespace

double EcranCourbe::xTemps(double minutes) const
{
    const double duree = finAxe() - debutAxe();
    return duree > 0 ? margeTemps + minutes * largeurUtile / duree : margeTemps;
}

double EcranCourbe::yNiveau(double taux) const { return Picture3->versPixels({0, -taux}).y(); }

void EcranCourbe::afficheAxes()
{
    const int16_t c = session_.consommateurCourant;
    const int16_t autre = ::autre(c);
    picture2->efface();
    Picture3->efface();

    // The level strip: the curve area's vertical scale, levels at -v.
    const double tauxMax = session_.statsCourbes[c].tauxMax;
    Picture3->setHauteurEchelle(static_cast<float>(hauteurEchelle(tauxMax)));
    if (heureFinCourbe(session_, c) - premiereHeure(session_, c) <= 0)
        return; // no curve after the first entry
    Picture3->setLargeurEchelle(largeurBandeNiveaux);
    if (deux() && session_.statsCourbes[autre].tauxMax > tauxMax)
        Picture3->setHauteurEchelle(static_cast<float>(hauteurEchelle(session_.statsCourbes[autre].tauxMax)));
    Picture3->setHautEchelle(-Picture3->hauteurEchelle());
    Picture3->efface();

    // Labels stand with their top f pixels above their level, and end where their place ends.
    const double f = Picture3->taillePolice();
    const auto place = [f, this](Etiquette* label, double taux) {
        const int droite = label->geometry().right();
        const int largeur = std::max(label->width(), label->sizeHint().width());
        label->setGeometry(droite + 1 - largeur, static_cast<int>(std::lround(yNiveau(taux) - f)), largeur,
                           label->height());
    };
    LabelTauxLegal->setTexte(texteLePlusCourt(tauxLegal_) + QStringLiteral(" gr"));
    place(LabelTauxLegal, tauxLegal_);
    for (int i = 1; i <= 7; ++i) {
        Labelgr[i]->setTexte(QString::number(i) + QStringLiteral(" gr"));
        place(Labelgr[i], i);
        Labelgr[i]->show();
    }

    Picture3->setStyle(SurfaceDessin::Plein);
    Picture3->setEpaisseur(1);
    Trait trait;
    for (int j = 0; j <= 1000; ++j)
        if (traitNiveau(j, trait))
            ligne(*Picture3, trait.couleur, {largeurBandeNiveaux, -j / 100.0},
                  {static_cast<double>(largeurBandeNiveaux - trait.longueur), -j / 100.0});
    ligne(*Picture3, QColor(0xC0, 0xC0, 0xC0), {largeurBandeNiveaux - 1, 0},
          {largeurBandeNiveaux - 1, -Picture3->hauteurEchelle()});

    // The time strip: minutes since T0 across, twips down; T0 at pixel 51, the span over 571.
    const int32_t t0 = debutAxe();
    const int32_t t1 = finAxe();
    picture2->efface();
    if (t1 == t0)
        return;
    const double m = static_cast<double>(t1 - t0) / largeurUtile; // minutes per pixel
    picture2->resize(largeurBandeTemps, picture2->height());
    picture2->setLargeurEchelle(static_cast<float>(largeurBandeTemps * m));
    picture2->setGaucheEchelle(static_cast<float>(-margeTemps * m));
    picture2->setHauteurEchelle(static_cast<float>(hauteurBandeTemps));
    picture2->setHautEchelle(0);
    picture2->setStyle(SurfaceDessin::Plein);
    picture2->setEpaisseur(1);

    for (int i = 0; i < 25; ++i) {
        const Conso& e = session_.listeConsos[c].consos[static_cast<size_t>(i)];
        Image* image = imageVerre[i];
        if (e.heure == 0) {
            image->hide();
        } else {
            image->setImage(marqueur(e.nature, false));
            image->setToolTip(e.nature == natureBoisson ? descriptionBoisson(e)
                              : e.nature == natureRepas ? QStringLiteral("repas")
                                                        : QStringLiteral("sandwich"));
            image->setGeometry(QRect(QPoint(static_cast<int>(std::lround(xTemps(e.heure - t0) - 5)),
                                            static_cast<int>(std::lround(hautMarqueur / twipsParPixel))),
                                     image->image().deviceIndependentSize().toSize()));
            image->show();
        }
        const Conso& a = session_.listeConsos[autre].consos[static_cast<size_t>(i)];
        Image* photo = photo_imageVerre[i];
        if (deux() && a.heure != 0) {
            photo->setImage(marqueur(a.nature, true));
            photo->setGeometry(QRect(QPoint(static_cast<int>(std::lround(xTemps(a.heure - t0) - 5)),
                                            static_cast<int>(std::lround(hautMarqueurAutre / twipsParPixel))),
                                     photo->image().deviceIndependentSize().toSize()));
            photo->show();
        } else {
            photo->hide();
        }
    }

    for (int32_t t = t0; t <= t1; ++t)
        if (traitTemps(t, trait))
            ligne(*picture2, trait.couleur, {static_cast<double>(t - t0), 0},
                  {static_cast<double>(t - t0), static_cast<double>(trait.longueur)});
    ligne(*picture2, QColor(0xC0, 0xC0, 0xC0), {0, 0}, {picture2->largeurEchelle() + picture2->gaucheEchelle(), 0});
}
