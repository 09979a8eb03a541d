/*
 * Builds the strip of the consumption screen from a fixed layout and keeps it in step with a
 * consumer's list of entries. The constructor makes the black panel, 25 clickable pictures with
 * their time labels, the hidden frame, the information line and the eraser, and loads eight small
 * pictures. afficheListeConsos fills the pictures, labels and descriptions_ from a list. A click
 * on a picture selects it through afficheCadre, which reads descriptions_, so a list must be shown
 * before its entries are selected. Whether the frame is visible is the selection, and
 * positionCadre_ keeps the last picture framed.
 */
#include "bandeau.h"

#include "apparence.h"
#include "bouteilles.h"
#include "heure.h"
#include "langue.h"
#include "verrestandard.h"

#include <cmath>

namespace {

// The layout of the strip on the consumption screen: name and place (x, y, width, height).
// The strip stands where its black panel does, which holds every other control of it. Picture i
// stands in row i / 9 and column i % 9.
namespace disposition {
// This is also the strip's own place on the screen, so dansLeBandeau of it gives {0, 0, 373, 201},
// the whole strip.
constexpr QRect Shape2{210, 532, 373, 201};
constexpr QSize tailleMiniVerre{34, 34};
constexpr QSize tailleLabeMminiVerre{34, 17};
constexpr int basMiniVerre = 36; // the time label's offset under its picture
constexpr QSize tailleCadre{33, 33};
constexpr QRect InfoVerre{216, 712, 307, 21};
constexpr QRect gomme{528, 684, 50, 42};
} // namespace disposition

// Nine pictures per row, 40 px apart, with rows 56 px apart. Picture 24 sits at (220 + 40 * 6, 540
// + 56 * 2) = (460, 652), which is (250, 120) inside the strip.
QPoint placeMiniVerre(int i) { return {220 + 40 * (i % 9), 540 + 56 * (i / 9)}; }

// A place of the layout in the strip's own coordinates.
QRect dansLeBandeau(const QRect& place) { return place.translated(-disposition::Shape2.topLeft()); }

// nomIndexe("ImageMiniVerre", 3) gives "ImageMiniVerre(3)", the name under which that control is
// found.
QString nomIndexe(const char* nom, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(nom)).arg(i); }

} // namespace

// pays_ is a reference, so `pays` must outlive the strip.
BandeauConsos::BandeauConsos(const Pays& pays, QWidget* ecran) : QWidget(ecran), pays_(pays)
{
    setObjectName(QStringLiteral("bandeau"));
    setGeometry(disposition::Shape2);

    auto* Shape2 = new Forme(this, Forme::Rectangle);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->setGeometry(dansLeBandeau(disposition::Shape2));
    Shape2->setRemplissage(Qt::black);
    Shape2->setBordure(QColor(0xFF, 0xFF, 0x00), 1);
    // Kept at the bottom of the stack so every other control of the strip draws over the panel.
    Shape2->lower();

    for (int i = 0; i < 25; ++i) {
        auto* image = new Image(this);
        image->setObjectName(nomIndexe("ImageMiniVerre", i));
        image->setGeometry(dansLeBandeau({placeMiniVerre(i), disposition::tailleMiniVerre}));
        image->setCliquable(true);
        image->hide();
        // Each picture's handler carries its own index, so one slot serves all 25 pictures.
        connect(image, &Image::clic, this, [this, i] { cliqueMiniVerre(static_cast<int16_t>(i)); });
        ImageMiniVerre[i] = image;
        auto* label = Etiquette::cree(this,
                                      dansLeBandeau({placeMiniVerre(i) + QPoint(0, disposition::basMiniVerre),
                                                     disposition::tailleLabeMminiVerre}),
                                      police(QStringLiteral("Trebuchet MS"), 8.25), "#FFFFFF");
        label->setObjectName(nomIndexe("LabeMminiVerre", i));
        label->hide();
        LabeMminiVerre[i] = label;
    }
    cadre = new Forme(this, Forme::Rectangle);
    cadre->setObjectName(QStringLiteral("cadre"));
    cadre->resize(disposition::tailleCadre);
    cadre->setBordure(QColor(0xC0, 0x40, 0x00), 3);
    cadre->hide();

    InfoVerre = Etiquette::cree(this, dansLeBandeau(disposition::InfoVerre),
                                police(QStringLiteral("Trebuchet MS"), 9.75), "#FFFFFF");
    InfoVerre->setObjectName(QStringLiteral("InfoVerre"));
    InfoVerre->hide();

    auto* gomme = Image::cree(this, dansLeBandeau(disposition::gomme), QStringLiteral("gomme"), true);
    gomme->setObjectName(QStringLiteral("gomme"));
    gomme->setToolTip(tr(" -click   : efface la consommation ou le repas sélectionné (cadre rouge)"
                         " -double-click   : efface toutes les consommations et repas."));
    connect(gomme, &Image::clic, this, [this] {
        // Without a selection, a click on the eraser does nothing.
        if (entreeSelectionnee())
            Q_EMIT suppressionDemandee(positionCadre_);
    });
    connect(gomme, &Image::doubleClic, this, &BandeauConsos::effacementDemande);

    // Drinks look these up by their glass number, and meals and sandwiches by their nature, in the
    // same list.
    for (int i = 1; i <= 8; ++i)
        listeImageMiniVerres.ajoute(imageSvg(QStringLiteral("mini%1").arg(i), disposition::tailleMiniVerre));
}

void BandeauConsos::afficheListeConsos(const ListeConsos& liste)
{
    for (int i = 0; i < 25; ++i) {
        const Conso& e = liste.consos[static_cast<size_t>(i)];
        Image* image = ImageMiniVerre[i];
        Etiquette* label = LabeMminiVerre[i];
        // A time of 0 marks an empty place, and its description is left as it was.
        if (e.heure == 0) {
            image->hide();
            label->hide();
            continue;
        }
        label->setTexte(formatHeure(e.heure));
        label->show();
        if (estBoisson(e)) {
            image->setImage(listeImageMiniVerres.image(e.indexVerre));
            descriptions_[i] =
                //: a drink: %1 its volume in centilitres, %2 the drink's name, %3 its strength in % vol
                tr("%1 cl de %2 à %3 %").arg(e.contenance).arg(nomBouteille(e.typeAlcool), QString::number(e.titrage));
            // The tooltip rounds the grams to a whole number, while the standard-drink count is
            // worked out from the unrounded grams.
            const double grammes = grammesAlcoolPur(e);
            image->setToolTip(descriptions_[i] + u'\n' +
                              tr("%1 g d'alcool pur : %2",
                                 "a drink's pure alcohol in whole grams, then its count in standard drinks "
                                 "(\"1,6 verre standard\")")
                                  .arg(std::lround(grammes))
                                  .arg(texteVerresStandard(grammes, pays_, langueDuProgramme())));
        } else {
            image->setImage(listeImageMiniVerres.image(e.nature));
            descriptions_[i] = e.nature == natureRepas ? tr("repas") : tr("sandwich");
            image->setToolTip(descriptions_[i]);
        }
        image->show();
    }
    // Keeps the frame above every picture, so a selection stays visible over the one it marks.
    cadre->raise();
}

void BandeauConsos::cliqueMiniVerre(int16_t i)
{
    // A second click on the framed picture drops the selection and emits nothing. A click on any
    // other picture moves the frame there and emits entreeChoisie.
    if (entreeSelectionnee() && positionCadre_ == i) {
        effaceSelection();
        return;
    }
    afficheCadre(i);
    Q_EMIT entreeChoisie(i);
}

void BandeauConsos::afficheCadre(int16_t idx)
{
    // An index outside the 25 pictures changes nothing, the current selection included.
    if (idx < 0 || idx >= 25)
        return;
    cadre->move(ImageMiniVerre[idx]->pos());
    positionCadre_ = idx;
    cadre->show();
    cadre->raise();
    // The text comes from the last afficheListeConsos, and a place it never filled gives an empty
    // line.
    InfoVerre->setTexte(descriptions_[static_cast<size_t>(idx)]);
    InfoVerre->show();
}

void BandeauConsos::effaceSelection()
{
    // positionCadre_ keeps its value, but entreeSelectionnee goes by the frame being hidden, so
    // nothing counts as selected from here on.
    cadre->hide();
    InfoVerre->hide();
}
