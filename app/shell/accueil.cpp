/*
 * Builds the home screen: a white background, the main artwork, a second title image and a
 * legal-notice label. Each control gets the object name it is looked up by in the layout.
 */
#include "accueil.h"

#include "apparence.h"
#include "mentionlegale.h"

namespace {
// The layout of the home screen: name and place (x, y, width, height).
namespace disposition {
constexpr QRect labelTitre{50, 90, 285, 40};
constexpr QRect Image1{13, 167, 727, 578};
constexpr QRect ImageTitreKOVA{400, 90, 165, 41};
constexpr QRect LabelCopyright{37, 750, 623, 18};
} // namespace disposition
} // namespace

// The base Ecran draws the shared background and places the title image at labelTitre.
Accueil::Accueil() : Ecran(QStringLiteral("Accueil"), QStringLiteral("titre_mode_emploi"), disposition::labelTitre)
{
    setCouleurFond(Qt::white);

    Image::cree(this, disposition::Image1, QStringLiteral("accueil"))->setObjectName(QStringLiteral("Image1"));
    Image::cree(this, disposition::ImageTitreKOVA, QStringLiteral("titre_kova"))
        ->setObjectName(QStringLiteral("ImageTitreKOVA"));
    Etiquette* mention =
        Etiquette::cree(this, disposition::LabelCopyright, police(QStringLiteral("MS Sans Serif"), 8.25), "#FFFFFF");
    mention->setObjectName(QStringLiteral("LabelCopyright"));
    // The label's text comes from mentionLegale; it is not set in the layout.
    mention->setTexte(mentionLegale());
}
