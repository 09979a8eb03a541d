// The strip of the consumption screen: the current consumer's entries as up to 25 small
// pictures in time order, selection with a red frame, and the eraser.
#include "ecranconsommation.h"

#include "apparence.h"
#include "boites.h"
#include "bouteilles.h"
#include "heure.h"
#include "nombres.h"
#include "tableconsos.h"
#include "tracecourbe.h"

namespace {

// The layout of the strip: name and place (x, y, width, height). Picture i stands in row i / 9
// and column i % 9.
namespace disposition {
constexpr QRect Shape2{210, 532, 373, 201};
constexpr QSize tailleMiniVerre{34, 34};
constexpr QSize tailleLabeMminiVerre{34, 17};
constexpr int basMiniVerre = 36; // the time label's offset under its picture
constexpr QSize tailleCadre{33, 33};
constexpr QRect InfoVerre{216, 712, 307, 21};
constexpr QRect gomme{528, 684, 50, 42};
} // namespace disposition

QPoint placeMiniVerre(int i) { return {220 + 40 * (i % 9), 540 + 56 * (i / 9)}; }

} // namespace

void EcranConsommation::construitBandeau()
{
    Shape2 = new Forme(this, Forme::Rectangle);
    Shape2->setGeometry(disposition::Shape2);
    Shape2->setRemplissage(Qt::black);
    Shape2->setBordure(QColor(0xFF, 0xFF, 0x00), 1);
    Shape2->lower();

    for (int i = 0; i < 25; ++i) {
        auto* image = new Image(this);
        image->setGeometry({placeMiniVerre(i), disposition::tailleMiniVerre});
        image->setCliquable(true);
        image->hide();
        connect(image, &Image::clic, this, [this, i] { cliqueMiniVerre(static_cast<int16_t>(i)); });
        ImageMiniVerre[i] = image;
        auto* label = Etiquette::cree(
            this, {placeMiniVerre(i) + QPoint(0, disposition::basMiniVerre), disposition::tailleLabeMminiVerre},
            police(QStringLiteral("Trebuchet MS"), 8.25), "#FFFFFF");
        label->hide();
        LabeMminiVerre[i] = label;
    }
    cadre = new Forme(this, Forme::Rectangle);
    cadre->resize(disposition::tailleCadre);
    cadre->setBordure(QColor(0xC0, 0x40, 0x00), 3);
    cadre->hide();

    InfoVerre = Etiquette::cree(this, disposition::InfoVerre, police(QStringLiteral("Trebuchet MS"), 9.75), "#FFFFFF");
    InfoVerre->hide();

    gomme = Image::cree(this, disposition::gomme, QStringLiteral("gomme"), true);
    gomme->setToolTip(QString::fromUtf8(" -click   : efface la consommation ou le repas sélectionné (cadre rouge)") +
                      QString::fromUtf8(" -double-click   : efface toutes les consommations et repas."));
    connect(gomme, &Image::clic, this, &EcranConsommation::gommeClic);
    connect(gomme, &Image::doubleClic, this, &EcranConsommation::gommeDoubleClic);
}

void EcranConsommation::afficheListeConsos()
{
    const int16_t k = session_.consommateurCourant;
    const ListeConsos& liste = session_.listeConsos[k];
    for (int i = 0; i < 25; ++i) {
        const Conso& e = liste.consos[static_cast<size_t>(i)];
        Image* image = ImageMiniVerre[i];
        Etiquette* label = LabeMminiVerre[i];
        if (e.heure == 0) {
            image->hide();
            label->hide();
            continue;
        }
        label->setTexte(formatHeure(e.heure));
        label->show();
        if (estBoisson(e)) {
            image->setImage(listeImageMiniVerres.image(e.indexVerre));
            tagsMiniVerre_[i] = QStringLiteral("%1, %2, %3").arg(e.typeAlcool).arg(e.indexVerre).arg(e.contenance);
            image->setToolTip(QStringLiteral("%1 cl de %2 à %3 %")
                                  .arg(e.contenance)
                                  .arg(nomBouteille(e.typeAlcool), QString::number(e.titrage)));
        } else {
            image->setImage(listeImageMiniVerres.image(e.nature));
            tagsMiniVerre_[i].clear();
            image->setToolTip(e.nature == natureRepas ? QStringLiteral("repas") : QStringLiteral("sandwich"));
        }
        image->show();
    }
    cadre->raise();
    afficheApercu(session_, moteur_, *Picture1, tauxLegal_);
}

void EcranConsommation::cliqueMiniVerre(int16_t i)
{
    if (entreeSelectionnee() && positionCadre_ == i)
        effaceSelection();
    else
        afficheCadre(i);
}

void EcranConsommation::afficheCadre(int16_t idx)
{
    if (idx < 0 || idx >= 25)
        return;
    cadre->move(ImageMiniVerre[idx]->pos());
    positionCadre_ = idx;
    cadre->show();
    cadre->raise();
    InfoVerre->setTexte(ImageMiniVerre[idx]->toolTip());
    InfoVerre->show();
    const int16_t k = session_.consommateurCourant;
    const Conso& e = session_.listeConsos[k].consos[static_cast<size_t>(idx)];
    if (estBoisson(e))
        litTagMiniVerre(idx);
    session_.heureSaisie[k] = static_cast<int16_t>(e.heure);
    montreHeure();
}

// The tag reads "bottle, glass, volume": the bottle takes the entry's strength and is selected,
// then the glass and the volume go to the glass selector.
void EcranConsommation::litTagMiniVerre(int16_t index)
{
    if (index < 0 || index >= 25)
        return;
    QString t = tagsMiniVerre_[static_cast<size_t>(index)];
    if (t.isEmpty())
        return;
    const int16_t b = arrondiInt16(nombreEnTete(t));
    if (!bouteilleValide(b))
        return;
    titrages_[b] = session_.listeConsos[session_.consommateurCourant].consos[static_cast<size_t>(index)].titrage;
    montreTitrage(b);
    selectionneBouteille(b);
    t = t.mid(t.indexOf(QLatin1Char(',')) + 1);
    ctlVerre->setIndexVerre(arrondiInt16(nombreEnTete(t)));
    t = t.mid(t.indexOf(QLatin1Char(',')) + 1);
    ctlVerre->setCTL(arrondiInt32(nombreEnTete(t)));
}

void EcranConsommation::effaceSelection()
{
    cadre->hide();
    InfoVerre->hide();
}

void EcranConsommation::gommeClic()
{
    if (!entreeSelectionnee())
        return;
    supprimeConso(session_, session_.consommateurCourant, positionCadre_);
    effaceSelection();
    afficheListeConsos();
}

void EcranConsommation::gommeDoubleClic()
{
    if (session_.listeConsos[session_.consommateurCourant].nbConsos == 0)
        return;
    if (!Boites::demande(this, QStringLiteral("Voulez-vous effacer toutes les consommations ?"),
                         QStringLiteral("KOVA")))
        return;
    effaceConsos(session_, session_.consommateurCourant);
    effaceSelection();
    afficheListeConsos();
}
