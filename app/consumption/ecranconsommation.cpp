#include "ecranconsommation.h"

#include "apparence.h"
#include "bouteilles.h"
#include "heure.h"
#include "tracecourbe.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// The layout of the consumption screen: name and place (x, y, width, height). The bottle row
// follows a formula, so its places are computed below; the strip has its own table (bandeau.cpp).
namespace disposition {
constexpr QRect Titre{50, 90, 285, 40};
constexpr QRect Image1{41, 186, 92, 36};
constexpr QRect Image3{210, 186, 34, 34};
constexpr QRect Image2{268, 186, 34, 34};
constexpr QRect Heure{322, 186, 81, 33};
constexpr QRect jour{424, 198, 195, 21};
constexpr QRect Image4{41, 304, 121, 40};
constexpr int hautBouteille = 257;
constexpr QSize tailleBouteille{36, 82};
constexpr int hautAlcool = 343;
constexpr int hautTitrage = 358;
constexpr int largeurLabelBouteille = 53;
// A drink's name longer in another language widens its label, centred, short of its neighbours'.
constexpr int largeurMaxLabelBouteille = 89;
constexpr int hauteurLabelBouteille = 17;
constexpr QSize tailleCadreBouteille{41, 85};
constexpr QSize tailleBoutonTitrage{15, 20};
constexpr QRect Image10{41, 427, 86, 36};
constexpr QRect Image11{210, 427, 34, 34};
constexpr QRect Image12{268, 427, 34, 34};
constexpr QRect Picture1{392, 405, 191, 118};
constexpr QPoint ctlVerre{42, 537};
} // namespace disposition

// Left edges of the bottle row: 93 1/3 px apart, labels centred under their bottles.
int gaucheBouteille(int i) { return static_cast<int>(std::lround(113.0 + 1.0 / 3 + (93.0 + 1.0 / 3) * i)); }
int gaucheLabelBouteille(int i) { return static_cast<int>(std::lround(104.0 + 2.0 / 3 + (93.0 + 1.0 / 3) * i)); }
int gaucheMoinsTitrage(int i) { return static_cast<int>(std::lround(100.0 + (93.0 + 1.0 / 3) * i)); }
int gauchePlusTitrage(int i) { return static_cast<int>(std::lround(148.0 + 2.0 / 3 + (93.0 + 1.0 / 3) * i)); }

// The label under each bottle (its tooltip is its drink's name, nomBouteille), and the column the
// liquid fills in its glass: top and height in pixels of the glass's picture. What the bottle
// pours is the session's (bouteilles.h).
struct DessinBouteille {
    const char* nom;
    int hautLiquide;
    int hauteurLiquide;
};
constexpr DessinBouteille dessinsBouteilles[nbBouteilles + 1] = {
    {"", 0, 0},
    {QT_TRANSLATE_NOOP("EcranConsommation", "vin"), 4, 43},
    {QT_TRANSLATE_NOOP("EcranConsommation", "apéritif"), 26, 59},
    {QT_TRANSLATE_NOOP("EcranConsommation", "digestif"), 44, 43},
    {QT_TRANSLATE_NOOP("EcranConsommation", "vin cuit"), 4, 53},
    {QT_TRANSLATE_NOOP("EcranConsommation", "bière"), 4, 82},
    {QT_TRANSLATE_NOOP("EcranConsommation", "prémix"), 26, 59},
};

// The glass pictures are listed in the bottles' order: bottle i pours into glass i.
static_assert([] {
    for (int i = 1; i <= nbBouteilles; ++i)
        if (bouteilles[i].indexVerre != i)
            return false;
    return true;
}());

// The glass of bottle i as the glass selector shows it.
DessinVerre dessinVerre(int i)
{
    return {imageSvg(QStringLiteral("verre%1").arg(i), QSize(120, 100)),
            QCoreApplication::translate("Bouteilles", bouteilles[i].nomVerre),
            dessinsBouteilles[i].hautLiquide,
            dessinsBouteilles[i].hauteurLiquide,
            bouteilles[i].contenanceMax,
            bouteilles[i].contenanceParDefaut};
}

// Action codes of the press-and-hold repeat.
constexpr int16_t codeHeurePlus = 1;
constexpr int16_t codeHeureMoins = 2;
constexpr int16_t codeTitragePlus = 9;
constexpr int16_t codeTitrageMoins = 10;

// A small bordered button with a sign, in the system's window colours.
QPixmap boutonSigne(const QString& signe)
{
    QPixmap image = imageVide(disposition::tailleBoutonTitrage);
    image.fill(Qt::white);
    Peintre p(&image);
    dessineCadre(p, QRect(QPoint(), disposition::tailleBoutonTitrage), QPen(Qt::black, 1));
    p.setFont(police(QStringLiteral("MS Sans Serif"), 12, true));
    p.drawText(QRect(QPoint(), disposition::tailleBoutonTitrage), Qt::AlignCenter, signe);
    return image;
}

} // namespace

EcranConsommation::EcranConsommation(ModeleSession& modele, Interlocuteur& boites, const double& tauxLegal, const Pays& pays,
                                     Repetition& repetition, QWidget* plateau)
    : Ecran(QStringLiteral("consommation"), QStringLiteral("titre_consommation"), disposition::Titre, plateau),
      modele_(modele), boites_(boites), tauxLegal_(tauxLegal)
{
    setCouleurFond(QColor(0x80, 0x80, 0x80));
    titre()->setObjectName(QStringLiteral("Titre"));
    const auto image = [this](const QRect& place, const QString& nom, const QString& dessin, bool cliquable) {
        Image* i = Image::cree(this, place, dessin, cliquable);
        i->setObjectName(nom);
        return i;
    };
    const auto label = [this](const QRect& place, const QString& nom, double points, bool gras) {
        Etiquette* l = Etiquette::cree(this, place, police(QStringLiteral("Trebuchet MS"), points, gras), "#FFFFFF");
        l->setObjectName(nom);
        return l;
    };
    const auto indexe = [](const char* nom, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(nom)).arg(i); };

    image(disposition::Image1, QStringLiteral("Image1"), QStringLiteral("legende_heure"), false);
    Image* Image3 = image(disposition::Image3, QStringLiteral("Image3"), QStringLiteral("moins34"), true);
    Image* Image2 = image(disposition::Image2, QStringLiteral("Image2"), QStringLiteral("plus34"), true);
    Heure = label(disposition::Heure, QStringLiteral("Heure"), 21.75, true);
    jour = label(disposition::jour, QStringLiteral("jour"), 14.25, true);
    jour->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    image(disposition::Image4, QStringLiteral("Image4"), QStringLiteral("legende_boisson"), false);

    for (int i = 1; i <= nbBouteilles; ++i) {
        bouteille[i] = image({QPoint(gaucheBouteille(i), disposition::hautBouteille), disposition::tailleBouteille},
                             indexe("bouteille", i), QStringLiteral("bouteille%1").arg(i), true);
        bouteille[i]->setToolTip(nomBouteille(i));
        const int x = gaucheLabelBouteille(i);
        Etiquette* alcool =
            label({x, disposition::hautAlcool, disposition::largeurLabelBouteille, disposition::hauteurLabelBouteille},
                  indexe("alcool", i), 9.75, false);
        alcool->setLargeurMax(disposition::largeurMaxLabelBouteille);
        alcool->setTexte(tr(dessinsBouteilles[i].nom));
        titrage[i] =
            label({x, disposition::hautTitrage, disposition::largeurLabelBouteille, disposition::hauteurLabelBouteille},
                  indexe("titrage", i), 9.75, false);
        titrages_[i] = bouteilles[i].titrageInitial;
        montreTitrage(i);
        connect(bouteille[i], &Image::clic, this, [this, i] { selectionneBouteille(static_cast<int16_t>(i)); });
    }
    cadre_bouteille = new Forme(this, Forme::Rectangle);
    cadre_bouteille->setObjectName(QStringLiteral("cadre_bouteille"));
    cadre_bouteille->resize(disposition::tailleCadreBouteille);
    cadre_bouteille->setBordure(QColor(0xC0, 0x40, 0x00), 3);
    cadre_bouteille->hide();
    labelMoinsTitrage =
        image({QPoint(), disposition::tailleBoutonTitrage}, QStringLiteral("labelMoinsTitrage"), QString(), true);
    labelMoinsTitrage->setImage(boutonSigne(QStringLiteral("-")));
    labelPlusTitrage =
        image({QPoint(), disposition::tailleBoutonTitrage}, QStringLiteral("labelPlusTitrage"), QString(), true);
    labelPlusTitrage->setImage(boutonSigne(QStringLiteral("+")));

    image(disposition::Image10, QStringLiteral("Image10"), QStringLiteral("legende_repas"), false);
    Image* Image11 = image(disposition::Image11, QStringLiteral("Image11"), QStringLiteral("repas"), true);
    Image11->setToolTip(tr("repas"));
    Image* Image12 = image(disposition::Image12, QStringLiteral("Image12"), QStringLiteral("sandwich"), true);
    Image12->setToolTip(tr("sandwich"));
    Picture1 = new ZoneDessin(this, disposition::Picture1.size(), Qt::white);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->move(disposition::Picture1.topLeft());

    bandeau_ = new BandeauConsos(pays, this);
    connect(bandeau_, &BandeauConsos::entreeChoisie, this, &EcranConsommation::chargeEntree);
    connect(bandeau_, &BandeauConsos::suppressionDemandee, this, &EcranConsommation::supprimeEntree);
    connect(bandeau_, &BandeauConsos::effacementDemande, this, &EcranConsommation::effaceTout);

    ctlVerre = new UserControl1(this);
    ctlVerre->setObjectName(QStringLiteral("ctlVerre"));
    ctlVerre->move(disposition::ctlVerre);

    connect(ctlVerre, &UserControl1::KeyUp, this, [this](int16_t code, int16_t) { Q_EMIT toucheRelachee(code); });
    connect(ctlVerre, &UserControl1::valideVerre, this, [this] { entre(natureBoisson); });
    connect(Image11, &Image::clic, this, [this] { entre(natureRepas); });
    connect(Image12, &Image::clic, this, [this] { entre(natureSandwich); });

    const auto heure = [this] { return modele_.session().heureSaisie[modele_.courant()]; };
    const auto avance = [this, heure](int minutes) {
        modele_.setHeureSaisie(modele_.courant(), static_cast<int16_t>(heure() + minutes));
    };
    repetition.enregistre(
        codeHeurePlus, [heure] { return heure() < heureSaisieMax; }, [avance] { avance(pasHeureSaisie); }, true);
    repetition.enregistre(
        codeHeureMoins, [heure] { return heure() > heureSaisieMin; }, [avance] { avance(-pasHeureSaisie); });
    const auto titrageCourant = [this]() -> int& { return titrages_[bouteilleCourante_]; };
    repetition.enregistre(
        codeTitragePlus,
        [this, titrageCourant] { return bouteilleValide(bouteilleCourante_) && titrageCourant() < titrageMax; },
        [this, titrageCourant] {
            ++titrageCourant();
            montreTitrage(bouteilleCourante_);
        });
    repetition.enregistre(
        codeTitrageMoins,
        [this, titrageCourant] { return bouteilleValide(bouteilleCourante_) && titrageCourant() > titrageMin; },
        [this, titrageCourant] {
            --titrageCourant();
            montreTitrage(bouteilleCourante_);
        });
    repetition.branche(Image2, codeHeurePlus);
    repetition.branche(Image3, codeHeureMoins);
    repetition.branche(labelPlusTitrage, codeTitragePlus);
    repetition.branche(labelMoinsTitrage, codeTitrageMoins);

    // Load.
    montreHeure();
    QList<DessinVerre> verres;
    for (int i = 1; i <= nbBouteilles; ++i)
        verres << dessinVerre(i);
    ctlVerre->setVerres(verres);
    selectionneBouteille(1);
    titrage[1]->setTexte(QString::number(titrages_[1]) + QStringLiteral("%")); // until its first step
    selectionneBouteille(1);

    // A table changed, another consumer or another evening: no entry stays selected, even on the
    // screen not shown; the screen shown draws the strip, the preview and the time again.
    connect(&modele_, &ModeleSession::change, this, [this](ModeleSession::Changements quoi) {
        if (quoi & (ModeleSession::Table | ModeleSession::Courant | ModeleSession::Soiree))
            bandeau_->effaceSelection();
    });
    suit(modele_, ModeleSession::Table | ModeleSession::Profil | ModeleSession::Courant | ModeleSession::Soiree);
    connect(&modele_, &ModeleSession::heureSaisieChange, this, [this] {
        if (!isHidden())
            montreHeure();
    });
}

void EcranConsommation::redessine()
{
    afficheListeConsos();
    montreHeure();
}

void EcranConsommation::montreHeure()
{
    const int16_t h = modele_.session().heureSaisie[modele_.courant()];
    Heure->setTexte(formatHeure(h));
    jour->setTexte(libelleJour(h));
}

void EcranConsommation::montreTitrage(int i)
{
    titrage[i]->setTexte(QString::number(titrages_[i]) + QStringLiteral(" %"));
}

// Frame and strength buttons around bottle i, its glass at its default volume.
void EcranConsommation::selectionneBouteille(int16_t i)
{
    if (!bouteilleValide(i))
        return;
    const QPoint coin = bouteille[i]->pos();
    cadre_bouteille->move(coin - QPoint(2, 2));
    cadre_bouteille->show();
    cadre_bouteille->raise();
    bouteilleCourante_ = i;
    ctlVerre->setIndexVerre(static_cast<int16_t>(bouteilles[i].indexVerre));
    labelMoinsTitrage->move(gaucheMoinsTitrage(i), disposition::hautTitrage);
    labelPlusTitrage->move(gauchePlusTitrage(i), disposition::hautTitrage);
    labelMoinsTitrage->raise();
    labelPlusTitrage->raise();
}

// A drink (nature 0), a meal (7) or a sandwich (8) at the entry time. With an entry selected,
// the new one replaces it and the time stays; otherwise the time moves on by a quarter of an
// hour, unless the table is full, which changes nothing at all.
void EcranConsommation::entre(int32_t nature)
{
    const bool boisson = nature == natureBoisson;
    const int16_t k = modele_.courant();
    const int16_t heure = modele_.session().heureSaisie[k];
    const int32_t indexVerre = boisson ? ctlVerre->verre().index : 0;
    const int32_t contenance = boisson ? ctlVerre->verre().contenance : 0;
    const int16_t typeAlcool = boisson ? bouteilleCourante_ : int16_t{0};
    const int titrage = boisson ? titrages_[bouteilleCourante_] : 0;
    if (bandeau_->entreeSelectionnee()) {
        modele_.remplaceConso(k, bandeau_->positionCadre(), heure, nature, indexVerre, contenance, typeAlcool, titrage);
        return;
    }
    if (modele_.ajouteConso(k, heure, nature, indexVerre, contenance, typeAlcool, titrage) < 0)
        return;
    modele_.setHeureSaisie(k, static_cast<int16_t>(heure + avanceApresEntree));
}

void EcranConsommation::afficheListeConsos()
{
    const int16_t k = modele_.courant();
    bandeau_->afficheListeConsos(modele_.session().listeConsos[k]);
    if (const Courbe* courbe = modele_.courbe(k))
        dessineApercu(*Picture1, *courbe, tauxLegal_);
}

// Entry `idx`, just selected in the strip: a drink goes back into the bottle row and the glass
// selector, and its time becomes the entry time.
void EcranConsommation::chargeEntree(int16_t idx)
{
    const int16_t k = modele_.courant();
    const Conso e = modele_.session().listeConsos[k].consos[static_cast<size_t>(idx)];
    if (estBoisson(e))
        chargeBoisson(e);
    modele_.setHeureSaisie(k, static_cast<int16_t>(e.heure));
}

// The bottle takes the drink's strength and is selected, then the glass selector takes its glass
// and its volume.
void EcranConsommation::chargeBoisson(const Conso& boisson)
{
    const int b = boisson.typeAlcool;
    if (!bouteilleValide(b))
        return;
    titrages_[b] = boisson.titrage;
    montreTitrage(b);
    selectionneBouteille(static_cast<int16_t>(b));
    ctlVerre->setIndexVerre(static_cast<int16_t>(boisson.indexVerre));
    ctlVerre->setContenance(boisson.contenance);
}

void EcranConsommation::supprimeEntree(int16_t idx) { modele_.supprimeConso(modele_.courant(), idx); }

void EcranConsommation::effaceTout()
{
    if (!modele_.aDesEntrees(modele_.courant()))
        return;
    if (!boites_.demande(this, tr("Voulez-vous effacer toutes les consommations ?"), QStringLiteral("KOVA")))
        return;
    modele_.effaceConsos(modele_.courant());
}
