#include "bandeniveaux.h"

#include "apparence.h"
#include "etiquettes.h"

#include <cmath>

namespace {

// The layout of the level strip: name and place (x, y, width, height); inside the picture area,
// relative to it.
namespace disposition {
constexpr QRect Picture3{41, 226, 52, 395};
constexpr QRect niveau0gr{20, 380, 26, 15};
constexpr QRect niveau1{21, 287, 26, 15};
constexpr QRect niveau2{21, 304, 26, 15};
constexpr QSize Labelgr{27, 14};
constexpr int xLabelgr = 20;
constexpr QRect LabelTauxLegal{20, 167, 27, 14};
constexpr QRect LabelUnite{1, 1, 50, 11}; // over the strip's top, left of its ticks
constexpr double policeUnite = 7;
} // namespace disposition

constexpr int largeur = 52; // W: the strip's width, in its own units (pixels)
constexpr double taillePolice = 8.25;

// Ticks at every hundredth of a g/l: whole, half and tenth grams.
bool trait(int centiemes, Trait& t)
{
    if (centiemes % 100 == 0)
        t = {5, QColor(0xFF, 0x00, 0x00)};
    else if (centiemes % 50 == 0)
        t = {4, QColor(0x80, 0x80, 0x80)};
    else if (centiemes % 10 == 0)
        t = {2, QColor(0x80, 0x80, 0x80)};
    else
        return false;
    return true;
}

// Milligrams per 100 ml take twice the strip's width: their labels read the number alone.
bool uniteAPart(const NotationTaux& notation) { return notation.unite() == Unite::milligrammesPour100ml; }

QString graduation(const NotationTaux& notation, double taux)
{
    return uniteAPart(notation) ? notation.chiffres(taux, Chiffres::lePlusCourt) : notation.texteGraduation(taux);
}

} // namespace

QString BandeNiveaux::texteNiveau(const NotationTaux& notation, double taux)
{
    return uniteAPart(notation) ? notation.chiffres(taux, Chiffres::deuxDecimales) : notation.texte(taux);
}

BandeNiveaux::BandeNiveaux(QWidget* ecran) : QWidget(ecran)
{
    setObjectName(QStringLiteral("bandeNiveaux"));
    setGeometry(disposition::Picture3);
    const QFont petit = policePetite();
    Picture3 = new ZoneDessin(this, disposition::Picture3.size(), QColor(0xEE, 0xF9, 0xFB));
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->setTaillePolice(taillePolice);
    niveau0gr =
        etiquette(Picture3, QStringLiteral("niveau0gr"), disposition::niveau0gr, "#000000", nullptr, false, petit);
    niveau0gr->hide();
    for (int i = 1; i <= 7; ++i) {
        Labelgr[i] =
            etiquette(Picture3, nomElement("Labelgr", i), QRect({disposition::xLabelgr, 0}, disposition::Labelgr),
                      "#808080", nullptr, false, petit, Qt::AlignRight | Qt::AlignVCenter);
        Labelgr[i]->hide();
    }
    LabelTauxLegal = etiquette(Picture3, QStringLiteral("LabelTauxLegal"), disposition::LabelTauxLegal, "#FF0000",
                               nullptr, false, petit, Qt::AlignRight | Qt::AlignVCenter);
    LabelUnite = etiquette(Picture3, QStringLiteral("LabelUnite"), disposition::LabelUnite, "#808080", nullptr, false,
                           police(QStringLiteral("MS Sans Serif"), disposition::policeUnite),
                           Qt::AlignLeft | Qt::AlignVCenter);
    LabelUnite->hide();
    niveaux_[0] =
        etiquette(Picture3, QStringLiteral("niveau1"), disposition::niveau1, "#FFFF00", "#003366", true, petit);
    niveaux_[1] =
        etiquette(Picture3, QStringLiteral("niveau2"), disposition::niveau2, "#FFFFFF", "#003366", true, petit);
}

double BandeNiveaux::y(double taux) const { return Picture3->versPixels({0, -taux}).y(); }

void BandeNiveaux::efface() { Picture3->efface(); }

void BandeNiveaux::setHauteur(double hauteur) { Picture3->setHauteurEchelle(static_cast<float>(hauteur)); }

void BandeNiveaux::dessine(double hauteur, double tauxLegal, const NotationTaux& notation)
{
    // Levels at -v: the top edge at -hauteur, the foot at 0.
    Picture3->setLargeurEchelle(largeur);
    Picture3->setHauteurEchelle(static_cast<float>(hauteur));
    Picture3->setHautEchelle(-Picture3->hauteurEchelle());
    Picture3->efface();

    // Labels stand with their top f pixels above their level, and end where their place ends.
    const double f = Picture3->taillePolice();
    // A label at the foot (a limit of 0) stands on it, whole.
    const auto place = [f, this](Etiquette* label, double taux) {
        const int droite = label->geometry().right();
        const int large = std::max(label->width(), label->sizeHint().width());
        const int haut = std::min(static_cast<int>(std::lround(y(taux) - f)), Picture3->height() - label->height());
        label->setGeometry(droite + 1 - large, haut, large, label->height());
    };
    LabelTauxLegal->setTexte(graduation(notation, tauxLegal));
    place(LabelTauxLegal, tauxLegal);
    LabelUnite->setTexte(notation.symbole());
    LabelUnite->setVisible(uniteAPart(notation));
    for (int i = 1; i <= 7; ++i) {
        Labelgr[i]->setTexte(graduation(notation, i));
        place(Labelgr[i], i);
        // A graduation that would touch the unit makes way for it.
        Labelgr[i]->setVisible(!uniteAPart(notation) || Labelgr[i]->y() > LabelUnite->geometry().bottom());
    }

    Picture3->setStyle(SurfaceDessin::Plein);
    Picture3->setEpaisseur(1);
    Trait t;
    for (int j = 0; j <= 1000; ++j)
        if (trait(j, t))
            ligne(*Picture3, t.couleur, {largeur, -j / 100.0}, {static_cast<double>(largeur - t.longueur), -j / 100.0});
    ligne(*Picture3, QColor(0xC0, 0xC0, 0xC0), {largeur - 1, 0}, {largeur - 1, -Picture3->hauteurEchelle()});
}

// The strip is narrow: the label takes the width of its text and ends at the strip's right edge.
void BandeNiveaux::montreNiveau(int courbe, const QString& texte, double taux)
{
    Etiquette* label = niveaux_[static_cast<size_t>(courbe)];
    label->setTexte(texte);
    const int large = std::max(26, label->sizeHint().width() + 4);
    label->resize(large, label->height());
    int haut = static_cast<int>(std::lround(taux != 0 ? y(taux) - label->height() / 2.0 : y(0) - label->height()));
    haut = std::min(haut, niveau0gr->y());
    label->move(Picture3->width() - large, haut);
    label->show();
}

void BandeNiveaux::cacheNiveau(int courbe) { niveaux_[static_cast<size_t>(courbe)]->hide(); }
