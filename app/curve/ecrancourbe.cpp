#include "ecrancourbe.h"

#include "apparence.h"
#include "heure.h"
#include "tracecourbe.h"

namespace {

// The layout of the curve screen: name and place (x, y, width, height); inside a picture area,
// relative to it.
namespace disposition {
constexpr QRect titre{50, 90, 285, 40};
constexpr QRect picture1{93, 225, 573, 395};
constexpr QRect LabelHeureCourbe{409, 3, 74, 29};
constexpr QRect LabelalcoolCourbe0{497, 3, 57, 29};
constexpr QRect LabelalcoolCourbe1{497, 43, 57, 29};
constexpr QRect niveau{1, 0, 567, 388};
constexpr QRect Picture3{41, 226, 52, 395};
constexpr QRect niveau0gr{20, 380, 26, 15};
constexpr QRect niveau1{21, 287, 26, 15};
constexpr QRect niveau2{21, 304, 26, 15};
constexpr QSize Labelgr{27, 14};
constexpr int xLabelgr = 20;
constexpr QRect LabelTauxLegal{20, 167, 27, 14};
constexpr QRect picture2{41, 621, 625, 65};
// Both end before the first marker, 5 px left of the axis start at 51 (the other consumer's
// label is 3 px narrower than in the layout for that).
constexpr QRect LabelInfo{0, 21, 46, 21};
constexpr QRect LabelInfoPhoto{0, 43, 46, 21};
constexpr QRect heureDebut{35, 8, 32, 15};
constexpr QRect heureFin{590, 8, 32, 15};
constexpr QRect heureniveau{398, 8, 32, 15};
constexpr QRect LabelRisque0{235, 700, 348, 25};
constexpr QRect LabelRisque1{235, 735, 347, 25};
constexpr QRect Image2{257, 72, 57, 56};
constexpr QRect Image1{544, 14, 170, 102}; // 12 px wider than the layout: the housing holds the lights
constexpr QRect SignalcRouge{697, 58, 7, 7};
constexpr QRect SignalcJaune{698, 68, 7, 7};
constexpr QRect SignalcVert{696, 79, 7, 7};
} // namespace disposition

// A label in a given look: text colour, background colour (none: transparent), border.
Etiquette* label(QWidget* parent, const QRect& place, const char* texte, const char* fond, bool bordure,
                 const QFont& police, Qt::Alignment alignement = Qt::AlignCenter)
{
    Etiquette* l = Etiquette::cree(parent, place, police, texte, alignement);
    if (fond)
        l->setFond(QColor(QLatin1String(fond)));
    l->setBordure(bordure);
    return l;
}

QFont policeProfil() { return police(QStringLiteral("Small Fonts"), 6); }

Forme* feu(QWidget* parent, const QRect& place, QColor couleur)
{
    auto* f = new Forme(parent, Forme::Ovale);
    f->setGeometry(place);
    f->setRemplissage(couleur);
    f->setSansBordure();
    f->hide();
    return f;
}

} // namespace

EcranCourbe::EcranCourbe(Session& session, Moteur& moteur, const double& tauxLegal)
    : Ecran(QStringLiteral("courbe"), QStringLiteral("titre_courbe"), disposition::titre), session_(session),
      moteur_(moteur), tauxLegal_(tauxLegal)
{
    const QFont grand = police(QStringLiteral("MS Sans Serif"), 18, true);
    const QFont petit = police(QStringLiteral("MS Sans Serif"), 8.25);
    const QFont minuscule = policeProfil();

    picture1 = new ZoneDessin(this, disposition::picture1.size(), Qt::white);
    picture1->move(disposition::picture1.topLeft());
    niveau = new Forme(picture1, Forme::Rectangle);
    niveau->setGeometry(disposition::niveau);
    niveau->setBordure(QColor(0xFF, 0xFF, 0x00), 1, Qt::DotLine);
    niveauphoto = new Forme(picture1, Forme::Rectangle);
    niveauphoto->setGeometry(disposition::niveau);
    niveauphoto->setBordure(QColor(0xC0, 0xC0, 0xC0), 1, Qt::DotLine);
    niveauphoto->hide();
    LabelHeureCourbe = label(picture1, disposition::LabelHeureCourbe, "#E0E0E0", "#003366", true, grand);
    LabelalcoolCourbe[0] = label(picture1, disposition::LabelalcoolCourbe0, "#FFFF00", "#003366", true, grand);
    LabelalcoolCourbe[1] = label(picture1, disposition::LabelalcoolCourbe1, "#BDD8E1", "#003366", true, grand);
    LabelalcoolCourbe[1]->hide();

    Picture3 = new ZoneDessin(this, disposition::Picture3.size(), QColor(0xEE, 0xF9, 0xFB));
    Picture3->move(disposition::Picture3.topLeft());
    Picture3->setTaillePolice(8.25);
    niveau0gr = label(Picture3, disposition::niveau0gr, "#000000", nullptr, false, petit);
    niveau0gr->hide();
    for (int i = 1; i <= 7; ++i) {
        Labelgr[i] = label(Picture3, QRect({disposition::xLabelgr, 0}, disposition::Labelgr), "#808080", nullptr, false,
                           petit, Qt::AlignRight | Qt::AlignVCenter);
        Labelgr[i]->hide();
    }
    LabelTauxLegal = label(Picture3, disposition::LabelTauxLegal, "#FF0000", nullptr, false, petit,
                           Qt::AlignRight | Qt::AlignVCenter);
    niveau1 = label(Picture3, disposition::niveau1, "#FFFF00", "#003366", true, petit);
    niveau2 = label(Picture3, disposition::niveau2, "#FFFFFF", "#003366", true, petit);

    picture2 = new ZoneDessin(this, disposition::picture2.size(), QColor(0xEE, 0xF9, 0xFB));
    picture2->move(disposition::picture2.topLeft());
    LabelInfo =
        label(picture2, disposition::LabelInfo, "#C0C000", nullptr, false, minuscule, Qt::AlignLeft | Qt::AlignTop);
    LabelInfo->setRetourALaLigne(true);
    LabelInfoPhoto = label(picture2, disposition::LabelInfoPhoto, "#6D9EB2", nullptr, false, minuscule,
                           Qt::AlignLeft | Qt::AlignTop);
    LabelInfoPhoto->setRetourALaLigne(true);
    // The profile labels show their tooltips.
    LabelInfo->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    LabelInfoPhoto->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    heureDebut = label(picture2, disposition::heureDebut, "#808080", nullptr, true, petit);
    heureFin = label(picture2, disposition::heureFin, "#808080", nullptr, true, petit);
    for (int i = 0; i < 25; ++i) {
        imageVerre[i] = new Image(picture2);
        imageVerre[i]->hide();
        photo_imageVerre[i] = new Image(picture2);
        photo_imageVerre[i]->hide();
    }
    heureniveau = label(picture2, disposition::heureniveau, "#E0E0E0", "#003366", true, petit);

    const QFont risque = police(QStringLiteral("MS Sans Serif"), 13.5, true);
    LabelRisque[0] =
        label(this, disposition::LabelRisque0, "#C0CC0C", nullptr, false, risque, Qt::AlignLeft | Qt::AlignVCenter);
    LabelRisque[1] =
        label(this, disposition::LabelRisque1, "#FFFFFF", nullptr, false, risque, Qt::AlignLeft | Qt::AlignVCenter);

    Image2 = Image::cree(this, disposition::Image2, QStringLiteral("deux_courbes"), true);
    Image2->setToolTip(QStringLiteral("Afficher les deux courbes"));
    Image1 = Image::cree(this, disposition::Image1, QStringLiteral("feux"));
    SignalcRouge = feu(this, disposition::SignalcRouge, QColor(0xFF, 0x00, 0x00));
    SignalcJaune = feu(this, disposition::SignalcJaune, QColor(0xFF, 0xFF, 0x00));
    SignalcVert = feu(this, disposition::SignalcVert, QColor(0x00, 0xFF, 0x00));

    connect(this, &Fenetre::toucheRelachee, this, &EcranCourbe::flecheRelachee);
    connect(Image2, &Image::clic, this, &EcranCourbe::basculeDeuxCourbes);
    connect(picture1, &ZoneDessin::sourisDeplacee, this, [this](QPointF p) { curseur(p.x()); });
}

bool EcranCourbe::aDesConsos(int16_t k) const { return premiereHeure(session_, k) != 0; }

int32_t EcranCourbe::debutAxe() const
{
    const int16_t c = session_.consommateurCourant;
    const int32_t t0 = premiereHeure(session_, c);
    return deux() ? std::min(t0, premiereHeure(session_, autre(c))) : t0;
}

int32_t EcranCourbe::finAxe() const
{
    const int16_t c = session_.consommateurCourant;
    const int32_t t1 = heureFinCourbe(session_, c);
    return deux() ? std::max(t1, heureFinCourbe(session_, autre(c))) : t1;
}

void EcranCourbe::redessine()
{
    const int16_t c = session_.consommateurCourant;
    const int16_t autre = ::autre(c);
    if (!aDesConsos(c) || !aDesConsos(autre)) {
        session_.deuxCourbes = drapeauFaux;
        LabelalcoolCourbe[1]->hide();
    }
    // Nothing to read for a consumer without entries: no level, and no risk or light left over
    // from the other consumer.
    if (!aDesConsos(c)) {
        LabelalcoolCourbe[0]->setTexte(QString());
        LabelHeureCourbe->setTexte(QString());
        eteintRisques();
    }
    courbeCalculee_ = calculeCourbe(session_, moteur_, *picture1, true, tauxLegal_);
    if (courbeCalculee_)
        afficheAxes();
    Q_EMIT panneauARelever();
    if (!courbeCalculee_) {
        sansCourbe();
        return;
    }

    curX_ = 0;
    // Empty readouts show no empty boxes.
    LabelHeureCourbe->setVisible(aDesConsos(c));
    LabelalcoolCourbe[0]->setVisible(aDesConsos(c));
    niveau->show();
    niveau->move(static_cast<int>(picture1->versPixels({0, 0}).x()), 0);
    placeGuide(niveau, session_.courbeCourante[0]);
    niveauphoto->hide();
    niveau1->hide();
    niveau2->hide();
    heureniveau->hide();

    const int32_t t0 = debutAxe();
    const int32_t t1 = finAxe();
    LabelInfoPhoto->setVisible(deux());
    curseur(session_.statsCourbes[c].heureMax - t0);
    heureDebut->setTexte(formatHeure(t0));
    heureFin->setTexte(formatHeure(t1));
    ecritProfil(LabelInfo, c);
    ecritProfil(LabelInfoPhoto, autre);
}

void EcranCourbe::eteintRisques()
{
    for (Forme* feu : {SignalcRouge, SignalcJaune, SignalcVert})
        feu->hide();
    for (Etiquette* risque : LabelRisque)
        risque->setTexte(QString());
}

// No curve could be computed (no engine): a level shown now would be a false one, so nothing
// is read out, no strip is drawn and the cursor stays still until a computation succeeds.
void EcranCourbe::sansCourbe()
{
    eteintRisques();
    for (QWidget* w :
         std::initializer_list<QWidget*>{LabelHeureCourbe, LabelalcoolCourbe[0], LabelalcoolCourbe[1], niveau,
                                         niveauphoto, niveau1, niveau2, heureniveau, LabelInfoPhoto})
        w->hide();
    picture2->efface();
    Picture3->efface();
    for (int i = 0; i < 25; ++i) {
        imageVerre[i]->hide();
        photo_imageVerre[i]->hide();
    }
    heureDebut->setTexte(QString());
    heureFin->setTexte(QString());
}

void EcranCourbe::basculeDeuxCourbes()
{
    if (deux()) {
        LabelalcoolCourbe[1]->hide();
        session_.deuxCourbes = drapeauFaux;
    } else if (aDesConsos(0) && aDesConsos(1)) {
        LabelalcoolCourbe[1]->show();
        session_.deuxCourbes = drapeauVrai;
    } else {
        session_.deuxCourbes = drapeauFaux;
        LabelalcoolCourbe[1]->hide();
    }
    rafraichit();
}

// "H 30 ans" over "170cm 70kg"; the tooltip in words. A profile wider than the margin
// ("250cm 150kg") takes a smaller font rather than run into the first marker.
void EcranCourbe::ecritProfil(Etiquette* label, int16_t k)
{
    const bool homme = session_.sexe[k] == 1;
    label->setTexte(QStringLiteral("%1%2 ans\n%3cm %4kg")
                        .arg(homme ? QStringLiteral("H ") : QStringLiteral("F "))
                        .arg(session_.age[k])
                        .arg(session_.taille[k])
                        .arg(session_.poids[k]));
    label->setToolTip(QStringLiteral("%1%2 ans, %3 cm, %4 kg")
                          .arg(homme ? QStringLiteral("Homme ") : QStringLiteral("Femme "))
                          .arg(session_.age[k])
                          .arg(session_.taille[k])
                          .arg(session_.poids[k]));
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
