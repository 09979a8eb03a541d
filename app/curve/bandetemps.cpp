#include "bandetemps.h"

#include "apparence.h"
#include "bouteilles.h"
#include "etiquettes.h"
#include "heure.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// The layout of the time strip: name and place (x, y, width, height); inside the picture area,
// relative to it.
namespace disposition {
constexpr QRect picture2{41, 621, 625, 65};
// Both end before the first marker, 5 px left of the axis start at 51 (the other consumer's
// label is 3 px narrower than in the layout for that).
constexpr QRect LabelInfo{0, 21, 46, 21};
constexpr QRect LabelInfoPhoto{0, 43, 46, 21};
constexpr QRect heureDebut{35, 8, 32, 15};
constexpr QRect heureFin{590, 8, 32, 15};
constexpr QRect heureniveau{398, 8, 32, 15};
} // namespace disposition

constexpr int largeurUtile = 571; // pixels covered by the span
constexpr int marge = 51;         // pixels left of the axis start
constexpr int largeurDessinee = 623;
constexpr double twipsParPixel = 15;
constexpr double hauteur = 975;                          // the strip's height in its own units (twips)
constexpr std::array<double, 2> hautMarqueurs{430, 775}; // twips: the consumer shown, the other one

// Ticks in twips: midnight, hours, half and quarter hours.
bool trait(int32_t minute, Trait& t)
{
    if (minute % 1440 == 0)
        t = {100, QColor(0xFF, 0x00, 0x00)};
    else if (minute % 60 == 0)
        t = {100, QColor(0x80, 0x80, 0x80)};
    else if (minute % 30 == 0)
        t = {70, QColor(0x80, 0x80, 0x80)};
    else if (minute % 15 == 0)
        t = {40, QColor(0x80, 0x80, 0x80)};
    else
        return false;
    return true;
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
    //: a drink on the curve screen's time strip: %1 its time, %2 the drink, %3 its strength, %4 its volume
    return QCoreApplication::translate("BandeTemps", "%1: %2 %3% %4 cl")
        .arg(formatHeure(e.heure), nomBouteille(e.typeAlcool), QString::number(e.titrage),
             QString::number(e.contenance));
}

} // namespace

BandeTemps::BandeTemps(QWidget* ecran) : QWidget(ecran)
{
    setObjectName(QStringLiteral("bandeTemps"));
    setGeometry(disposition::picture2);
    const QFont petit = policePetite();
    const QFont minuscule = policeProfil();
    picture2 = new ZoneDessin(this, disposition::picture2.size(), QColor(0xEE, 0xF9, 0xFB));
    picture2->setObjectName(QStringLiteral("picture2"));
    LabelInfo = etiquette(picture2, QStringLiteral("LabelInfo"), disposition::LabelInfo, "#C0C000", nullptr, false,
                          minuscule, Qt::AlignLeft | Qt::AlignTop);
    LabelInfoPhoto = etiquette(picture2, QStringLiteral("LabelInfoPhoto"), disposition::LabelInfoPhoto, "#6D9EB2",
                               nullptr, false, minuscule, Qt::AlignLeft | Qt::AlignTop);
    for (Etiquette* profil : {LabelInfo, LabelInfoPhoto}) {
        profil->setWordWrap(true);
        profil->setAttribute(Qt::WA_TransparentForMouseEvents, false); // for its tooltip
    }
    heureDebut =
        etiquette(picture2, QStringLiteral("heureDebut"), disposition::heureDebut, "#808080", nullptr, true, petit);
    heureFin = etiquette(picture2, QStringLiteral("heureFin"), disposition::heureFin, "#808080", nullptr, true, petit);
    for (int i = 0; i < 25; ++i) {
        imageVerre[i] = new Image(picture2);
        imageVerre[i]->setObjectName(nomElement("imageVerre", i));
        imageVerre[i]->hide();
        photo_imageVerre[i] = new Image(picture2);
        photo_imageVerre[i]->setObjectName(nomElement("photo_imageVerre", i));
        photo_imageVerre[i]->hide();
    }
    heureniveau =
        etiquette(picture2, QStringLiteral("heureniveau"), disposition::heureniveau, "#E0E0E0", "#003366", true, petit);
}

double BandeTemps::x(double minutes) const
{
    const double duree = fin_ - debut_;
    return duree > 0 ? marge + minutes * largeurUtile / duree : marge;
}

void BandeTemps::setPlage(int32_t debut, int32_t fin)
{
    debut_ = debut;
    fin_ = fin;
}

void BandeTemps::efface() { picture2->efface(); }

// Minutes since the axis start across, twips down: the start at pixel 51, the span over 571.
void BandeTemps::dessine()
{
    picture2->efface();
    const double m = static_cast<double>(fin_ - debut_) / largeurUtile; // minutes per pixel
    picture2->resize(largeurDessinee, picture2->height());
    picture2->setLargeurEchelle(static_cast<float>(largeurDessinee * m));
    picture2->setGaucheEchelle(static_cast<float>(-marge * m));
    picture2->setHauteurEchelle(static_cast<float>(hauteur));
    picture2->setHautEchelle(0);
    picture2->setStyle(SurfaceDessin::Plein);
    picture2->setEpaisseur(1);
    Trait t;
    for (int32_t minute = debut_; minute <= fin_; ++minute)
        if (trait(minute, t))
            ligne(*picture2, t.couleur, {static_cast<double>(minute - debut_), 0},
                  {static_cast<double>(minute - debut_), static_cast<double>(t.longueur)});
    ligne(*picture2, QColor(0xC0, 0xC0, 0xC0), {0, 0}, {picture2->largeurEchelle() + picture2->gaucheEchelle(), 0});
}

void BandeTemps::montreMarqueurs(int rangee, const ListeConsos& liste)
{
    const bool autre = rangee == 1;
    for (size_t i = 0; i < 25; ++i) {
        const Conso& e = liste.consos[i];
        Image* image = autre ? photo_imageVerre[i] : imageVerre[i];
        if (e.heure == 0) {
            image->hide();
            continue;
        }
        image->setImage(marqueur(e.nature, autre));
        // Only the consumer shown has his entries told in tooltips.
        if (!autre)
            image->setToolTip(e.nature == natureBoisson ? descriptionBoisson(e)
                              : e.nature == natureRepas ? tr("repas")
                                                        : tr("sandwich"));
        image->setGeometry(
            QRect(QPoint(static_cast<int>(std::lround(x(e.heure - debut_) - 5)),
                         static_cast<int>(std::lround(hautMarqueurs[static_cast<size_t>(rangee)] / twipsParPixel))),
                  image->image().deviceIndependentSize().toSize()));
        image->show();
    }
}

void BandeTemps::cacheMarqueurs(int rangee)
{
    for (Image* image : rangee == 1 ? photo_imageVerre : imageVerre)
        image->hide();
}

void BandeTemps::ecritBornes(const QString& debut, const QString& fin)
{
    heureDebut->setTexte(debut);
    heureFin->setTexte(fin);
    // No empty boxes where there is no span.
    heureDebut->setVisible(!debut.isEmpty());
    heureFin->setVisible(!fin.isEmpty());
}

void BandeTemps::montreHeure(const QString& texte, double minutes)
{
    heureniveau->setTexte(texte);
    const int gauche = std::min(static_cast<int>(std::lround(x(minutes) - heureniveau->width() / 2.0)), heureFin->x());
    heureniveau->move(gauche, heureniveau->y());
    heureniveau->show();
}

void BandeTemps::cacheHeure() { heureniveau->hide(); }

// A profile wider than the margin ("250cm 150kg") takes a smaller font rather than run into the
// first marker.
void BandeTemps::ecritProfil(int rangee, const Session& session, int16_t k)
{
    Etiquette* label = rangee == 1 ? LabelInfoPhoto : LabelInfo;
    const bool homme = session.sexe[k] == 1;
    //: a consumer on the curve screen: %1 man or woman, %2 age, %3 height, %4 weight
    label->setTexte(tr("%1%2 ans\n%3cm %4kg")
                        .arg(homme ? tr("H ") : tr("F "))
                        .arg(session.age[k])
                        .arg(session.taille[k])
                        .arg(session.poids[k]));
    //: a consumer on the curve screen, on one line: %1 man or woman, %2 age, %3 height, %4 weight
    label->setToolTip(tr("%1%2 ans, %3 cm, %4 kg")
                          .arg(homme ? tr("Homme ") : tr("Femme "))
                          .arg(session.age[k])
                          .arg(session.taille[k])
                          .arg(session.poids[k]));
    QFont f = policeProfil();
    const QStringList lignes = label->texte().split(QLatin1Char('\n'));
    const auto largeur = [&lignes](const QFont& police) {
        int plusLarge = 0;
        for (const QString& ligne : lignes)
            plusLarge = std::max(plusLarge, QFontMetrics(police).horizontalAdvance(ligne));
        return plusLarge;
    };
    while (f.pixelSize() > 6 && largeur(f) > label->width())
        f.setPixelSize(f.pixelSize() - 1);
    label->setFont(f);
}

void BandeTemps::montreProfilAutre(bool visible) { LabelInfoPhoto->setVisible(visible); }
