#include "accueil.h"

#include "apparence.h"

namespace {
// The layout of the home screen: name and place (x, y, width, height).
namespace disposition {
constexpr QRect labelTitre{50, 90, 285, 40};
constexpr QRect Image1{13, 167, 727, 578};
constexpr QRect ImageTitreKOVA{400, 90, 165, 41};
constexpr QRect LabelCopyright{37, 750, 623, 18};
} // namespace disposition
} // namespace

QString mentionLegale()
{
    return QStringLiteral("KOVA est un outil de prévention : les courbes sont des estimations, "
                          "pas une mesure de l'alcoolémie.");
}

Accueil::Accueil()
    : Ecran(QStringLiteral("Accueil"), QStringLiteral(":/kova/titre_mode_emploi.svg"), disposition::labelTitre)
{
    setCouleurFond(Qt::white);

    Image1 = new Image(this);
    Image1->setGeometry(disposition::Image1);
    Image1->setImage(imageSvg(QStringLiteral(":/kova/accueil.svg"), disposition::Image1.size()));

    ImageTitreKOVA = new Image(this);
    ImageTitreKOVA->setGeometry(disposition::ImageTitreKOVA);
    ImageTitreKOVA->setImage(imageSvg(QStringLiteral(":/kova/titre_kova.svg"), disposition::ImageTitreKOVA.size()));

    LabelCopyright = new Etiquette(this);
    LabelCopyright->setGeometry(disposition::LabelCopyright);
    LabelCopyright->setAlignment(Qt::AlignCenter);
    LabelCopyright->setFont(police(QStringLiteral("MS Sans Serif"), 8.25));
    LabelCopyright->setStyleSheet(QStringLiteral("color: white;"));
}
