#include "ecrancourbe.h"

#include "apparence.h"
#include "etiquettes.h"
#include "fenetreprincipale.h"
#include "heure.h"
#include "raccourci.h"
#include "statscourbe.h"
#include "tracecourbe.h"

#include <QApplication>
#include <QKeyEvent>

#include <cmath>
#include <limits>
#include <utility>

namespace {

// The layout of the curve screen: name and place (x, y, width, height); inside a picture area,
// relative to it. The strips have their own (bandeniveaux.cpp, bandetemps.cpp).
namespace disposition {
constexpr QRect titre{50, 90, 285, 40};
constexpr QRect picture1{93, 225, 573, 395};
constexpr QRect LabelHeureCourbe{409, 3, 74, 29};
constexpr QRect LabelalcoolCourbe0{497, 3, 57, 29};
constexpr QRect LabelalcoolCourbe1{497, 43, 57, 29};
constexpr QRect niveau{1, 0, 567, 388};
// Right-aligned over the limit's line, under it where it would reach the readouts.
constexpr QRect LabelLimite{0, 0, 0, 18};
constexpr int margeLimite = 6;
constexpr int basLectures = 76;
constexpr int epaisseurCourbe = 2; // the curve's pixels over its level
constexpr QRect LabelRisque0{235, 700, 348, 25};
constexpr QRect LabelRisque1{235, 735, 347, 25};
// Between the title's band and the curve: the consumer shown over the left half of the strips,
// the other one over the right half, each in his curve's colour.
constexpr QRect LabelSousLimite0{41, 166, 300, 24};
constexpr QRect LabelAlcoolemieNulle0{41, 194, 300, 24};
constexpr QRect LabelSousLimite1{366, 166, 300, 24};
constexpr QRect LabelAlcoolemieNulle1{366, 194, 300, 24};
constexpr QRect Image2{257, 72, 57, 56};
constexpr QRect Image1{544, 14, 170, 102}; // 12 px wider than the layout: the housing holds the lights
constexpr QRect SignalcRouge{697, 58, 7, 7};
constexpr QRect SignalcJaune{698, 68, 7, 7};
constexpr QRect SignalcVert{696, 79, 7, 7};
} // namespace disposition

Forme* guide(QWidget* parent, const QString& nom, const QColor& couleur)
{
    auto* f = new Forme(parent, Forme::Rectangle);
    f->setObjectName(nom);
    f->setGeometry(disposition::niveau);
    f->setBordure(couleur, 1, Qt::DotLine);
    return f;
}

Forme* feu(QWidget* parent, const QString& nom, const QRect& place, QColor couleur)
{
    auto* f = new Forme(parent, Forme::Ovale);
    f->setObjectName(nom);
    f->setGeometry(place);
    f->setRemplissage(couleur);
    f->setSansBordure();
    f->hide();
    return f;
}

Image* image(QWidget* parent, const QString& nom, const QRect& place, const QString& dessin, bool cliquable = false)
{
    Image* i = Image::cree(parent, place, dessin, cliquable);
    i->setObjectName(nom);
    return i;
}

// A time of a curve against the limit, in the curve's colour.
Etiquette* heureDeCourbe(QWidget* parent, const char* nom, int i, const QRect& place, CouleurCourbe couleur)
{
    Etiquette* l = etiquette(parent, nomElement(nom, i), place, "#000000", nullptr, false,
                             police(QStringLiteral("MS Sans Serif"), 12, true), Qt::AlignLeft | Qt::AlignVCenter);
    l->setCouleurTexte(QColor(couleur.rouge, couleur.vert, couleur.bleu));
    l->hide();
    return l;
}

// The replay's time in whole milliseconds.
int millisecondes(double secondes) { return static_cast<int>(std::lround(secondes * 1000)); }

} // namespace

EcranCourbe::EcranCourbe(ModeleSession& modele, const double& tauxLegal, double secondesRejeu, QWidget* plateau)
    : Ecran(QStringLiteral("courbe"), QStringLiteral("titre_courbe"), disposition::titre, plateau), modele_(modele),
      tauxLegal_(tauxLegal), rejeu_(millisecondes(secondesRejeu))
{
    const QFont grand = police(QStringLiteral("MS Sans Serif"), 18, true);

    picture1 = new ZoneDessin(this, disposition::picture1.size(), Qt::white);
    picture1->setObjectName(QStringLiteral("picture1"));
    picture1->move(disposition::picture1.topLeft());
    niveau = guide(picture1, QStringLiteral("niveau"), QColor(0xFF, 0xFF, 0x00));
    niveauphoto = guide(picture1, QStringLiteral("niveauphoto"), QColor(0xC0, 0xC0, 0xC0));
    niveauphoto->hide();
    LabelHeureCourbe = etiquette(picture1, QStringLiteral("LabelHeureCourbe"), disposition::LabelHeureCourbe, "#E0E0E0",
                                 "#003366", true, grand);
    LabelalcoolCourbe[0] = etiquette(picture1, nomElement("LabelalcoolCourbe", 0), disposition::LabelalcoolCourbe0,
                                     "#FFFF00", "#003366", true, grand);
    LabelalcoolCourbe[1] = etiquette(picture1, nomElement("LabelalcoolCourbe", 1), disposition::LabelalcoolCourbe1,
                                     "#BDD8E1", "#003366", true, grand);
    LabelalcoolCourbe[1]->hide();
    LabelLimite = etiquette(picture1, QStringLiteral("LabelLimite"), disposition::LabelLimite, "#FF0000", nullptr,
                            false, police(QStringLiteral("MS Sans Serif"), 10, true), Qt::AlignRight | Qt::AlignVCenter);
    LabelLimite->hide();

    bandeNiveaux_ = new BandeNiveaux(this);
    bandeTemps_ = new BandeTemps(this);

    const QFont risque = police(QStringLiteral("MS Sans Serif"), 13.5, true);
    LabelRisque[0] = etiquette(this, nomElement("LabelRisque", 0), disposition::LabelRisque0, "#C0CC0C", nullptr, false,
                               risque, Qt::AlignLeft | Qt::AlignVCenter);
    LabelRisque[1] = etiquette(this, nomElement("LabelRisque", 1), disposition::LabelRisque1, "#FFFFFF", nullptr, false,
                               risque, Qt::AlignLeft | Qt::AlignVCenter);

    LabelSousLimite[0] =
        heureDeCourbe(this, "LabelSousLimite", 0, disposition::LabelSousLimite0, couleurCourbeCourante);
    LabelAlcoolemieNulle[0] =
        heureDeCourbe(this, "LabelAlcoolemieNulle", 0, disposition::LabelAlcoolemieNulle0, couleurCourbeCourante);
    LabelSousLimite[1] = heureDeCourbe(this, "LabelSousLimite", 1, disposition::LabelSousLimite1, couleurCourbeAutre);
    LabelAlcoolemieNulle[1] =
        heureDeCourbe(this, "LabelAlcoolemieNulle", 1, disposition::LabelAlcoolemieNulle1, couleurCourbeAutre);

    Image2 = image(this, QStringLiteral("Image2"), disposition::Image2, QStringLiteral("deux_courbes"), true);
    Image2->setToolTip(tr("Afficher les deux courbes"));
    Image1 = image(this, QStringLiteral("Image1"), disposition::Image1, QStringLiteral("feux"));
    SignalcRouge = feu(this, QStringLiteral("SignalcRouge"), disposition::SignalcRouge, QColor(0xFF, 0x00, 0x00));
    SignalcJaune = feu(this, QStringLiteral("SignalcJaune"), disposition::SignalcJaune, QColor(0xFF, 0xFF, 0x00));
    SignalcVert = feu(this, QStringLiteral("SignalcVert"), disposition::SignalcVert, QColor(0x00, 0xFF, 0x00));

    connect(this, &Fenetre::toucheRelachee, this, &EcranCourbe::flecheRelachee);
    connect(this, &Fenetre::toucheRelachee, this, &EcranCourbe::toucheRelachee);
    // The limit switched: the whole screen drawn again, the cursor kept where the presenter left it.
    connect(&modele_, &ModeleSession::change, this, [this](ModeleSession::Changements quoi) {
        if (!(quoi & ModeleSession::Limite) || isHidden())
            return;
        const bool lu = LabelHeureCourbe->isVisible();
        const int16_t x = curX_;
        rafraichit();
        if (lu && courbeCalculee_ && aDesConsos(modele_.courant()))
            placeCurseur(5.0 * x);
    });
    connect(Image2, &Image::clic, this, [this] { modele_.setDeuxCourbes(!deux()); });
    connect(picture1, &ZoneDessin::sourisDeplacee, this, [this](QPointF p) {
        // The presenter takes the cursor back: the move that ends the replay leaves it where it
        // was, the next ones move it.
        if (rejeuEnVue())
            return termineRejeu();
        curseur(p.x());
    });
    connect(&rejeu_, &Rejeu::position, this, &EcranCourbe::curseur);
    connect(&rejeu_, &Rejeu::arrive, this, &EcranCourbe::termineRejeu);
    if (plateau) {
        QWidget* fenetre = fenetreDuBureau(this);
        ajouteRaccourci(fenetre, QKeySequence(Qt::Key_F5), [this] {
            if (enRejeu())
                return suspendRejeu();
            if (suspendu_)
                return reprendRejeu();
            Q_EMIT affichageDemande();
            demarreRejeu();
        });
        ajouteRaccourci(fenetre, QKeySequence(Qt::Key_Escape), [this] {
            if (enRejeu())
                suspendRejeu();
            else
                termineRejeu();
        });
    }
    suit(modele_, ~ModeleSession::Changements(ModeleSession::HeureSaisie | ModeleSession::Limite));
}

int32_t EcranCourbe::debutAxe() const
{
    const int32_t t0 = courbes_[0]->origine;
    return deux() ? std::min(t0, courbes_[1]->origine) : t0;
}

int32_t EcranCourbe::finAxe() const
{
    const int32_t t1 = courbes_[0]->fin;
    return deux() ? std::max(t1, courbes_[1]->fin) : t1;
}

// Every readout is decided here from the model, whatever the screen showed before and however
// the session changed (the both-curves button, a consumer chosen, copied or erased, an evening
// opened, a profile or an entry changed on another screen).
void EcranCourbe::redessine()
{
    termineRejeu(); // the span may change
    const int16_t c = modele_.courant();
    const int16_t autre = ::autre(c);
    courbes_[0] = modele_.courbe(c);
    courbes_[1] = courbes_[0] ? modele_.courbe(autre) : nullptr;
    courbeCalculee_ = courbes_[0] && courbes_[1];
    if (courbeCalculee_)
        dessineCourbes(*picture1, *courbes_[0], deux() ? courbes_[1] : nullptr, tauxLegal_);
    Q_EMIT panneauARelever();
    if (!courbeCalculee_) {
        sansCourbe();
        return;
    }
    afficheAxes();

    const int32_t t0 = debutAxe();
    const int32_t t1 = finAxe();
    const bool etendue = t1 > t0;
    bandeTemps_->ecritBornes(etendue ? formatHeure(t0) : QString(), etendue ? formatHeure(t1) : QString());
    bandeTemps_->ecritProfil(0, modele_.session(), c);
    bandeTemps_->ecritProfil(1, modele_.session(), autre);
    bandeTemps_->montreProfilAutre(deux());
    // The cursor on the maximum; nothing to read for a consumer without entries, and no risk or
    // light left over from the other consumer.
    if (aDesConsos(c))
        placeCurseur(courbes_[0]->stats.heureMax - t0);
    else
        sansLecture();
    ecritHeuresLimite();
    nommeLimite();
}

void EcranCourbe::nommeLimite()
{
    const bool montre = courbeCalculee_ && modele_.noviceEnVigueur();
    LabelLimite->setVisible(montre);
    if (!montre)
        return;
    //: Over the line of the novice drivers' limit: %1 the limit with its unit ("0,2 gr", "0 ‰").
    LabelLimite->setTexte(tr("%1 — jeunes conducteurs").arg(modele_.notation().texteGraduation(tauxLegal_)));
    const int large = LabelLimite->sizeHint().width() + 4;
    const int h = LabelLimite->height();
    const auto rangee = [this](double taux) { return static_cast<int>(std::lround(picture1->versPixels({0, -taux}).y())); };
    const int ligne = rangee(tauxLegal_);
    // Beside the line where no curve crosses the label: from its right end towards its left one, over
    // it and then under it at each place; else at the right over the curves that pass there.
    const int droite = picture1->width() - disposition::margeLimite - large;
    const auto libre = [&](QRect r) {
        if (r.top() < disposition::basLectures || r.bottom() >= picture1->height())
            return false;
        const auto [bas, haut] = niveauxEntre(r.left(), r.right());
        return r.bottom() < rangee(haut) - disposition::epaisseurCourbe ||
               r.top() > rangee(bas) + disposition::epaisseurCourbe;
    };
    QRect place(droite, rangee(niveauxEntre(droite, droite + large).second) - disposition::epaisseurCourbe - h - 1,
                large, h);
    const int gauche = disposition::margeLimite;
    constexpr int places = 16;
    bool trouve = false;
    for (int i = 0; i <= places && !trouve; ++i) {
        const int x = droite - (droite - gauche) * i / places;
        for (const QPoint coin : {QPoint(x, ligne - h - 1), QPoint(x, ligne + 2)}) {
            if (libre(QRect(coin, place.size()))) {
                place.moveTopLeft(coin);
                trouve = true;
                break;
            }
        }
    }
    if (place.top() < disposition::basLectures)
        place.moveTop(ligne + 2);
    LabelLimite->setGeometry(place);
}

std::pair<double, double> EcranCourbe::niveauxEntre(int gauche, int droite) const
{
    double bas = std::numeric_limits<double>::infinity();
    double haut = 0;
    const int32_t t0 = debutAxe();
    const double pas = picture1->versPixels({5, 0}).x() - picture1->versPixels({0, 0}).x();
    for (size_t c = 0; c < (deux() ? 2U : 1U); ++c) {
        const Courbe& courbe = *courbes_[c];
        for (size_t i = 0; i < courbe.niveaux.size(); ++i) {
            const double minutes = courbe.origine - t0 + 5.0 * static_cast<double>(i);
            const double x = picture1->versPixels({minutes, 0}).x();
            // The samples on either side count too: the curve runs straight between them.
            if (x >= gauche - pas && x <= droite + pas) {
                bas = std::min(bas, courbe.niveaux[i]);
                haut = std::max(haut, courbe.niveaux[i]);
            }
        }
    }
    return {std::isfinite(bas) ? bas : 0.0, haut};
}

void EcranCourbe::toucheRelachee(int16_t code)
{
    if (code == Qt::Key_L)
        modele_.setNoviceEnVigueur(!modele_.noviceEnVigueur());
}

// Each curve shown with entries: when it comes back under the limit for good, and to zero.
void EcranCourbe::ecritHeuresLimite()
{
    const int16_t c = modele_.courant();
    for (int courbe : {0, 1}) {
        const auto i = static_cast<size_t>(courbe);
        const int16_t k = courbe == 0 ? c : autre(c);
        heuresEcrites_[i] = courbeCalculee_ && (courbe == 0 || deux()) && aDesConsos(k);
        if (heuresEcrites_[i]) {
            const HeuresLimite heures = heuresLimite(courbes_[i]->niveaux, courbes_[i]->origine, tauxLegal_);
            LabelSousLimite[i]->setTexte(texteSousLimite(heures));
            LabelAlcoolemieNulle[i]->setTexte(texteAlcoolemieNulle(heures));
        }
    }
    montreHeuresLimite();
}

// While the evening is replayed they would answer the room's question before its time.
void EcranCourbe::montreHeuresLimite()
{
    for (size_t i : {0u, 1u})
        for (Etiquette* l : {LabelSousLimite[i], LabelAlcoolemieNulle[i]})
            l->setVisible(heuresEcrites_[i] && !rejeuEnVue() && !l->texte().isEmpty());
}

void EcranCourbe::demarreRejeu()
{
    termineRejeu();
    if (!courbeCalculee_ || !aDesConsos(modele_.courant()))
        return;
    const int32_t etendue = finAxe() - debutAxe(); // minutes
    if (etendue <= 0)
        return; // a flat curve: nowhere to go
    qApp->installEventFilter(this);
    rejeu_.demarre(0, etendue);
    picture1->revele(colonneCurseur()); // the first position may leave the cursor where it was
    montreHeuresLimite();
}

void EcranCourbe::suspendRejeu()
{
    if (!enRejeu())
        return;
    rejeu_.arrete();
    suspendu_ = true;
}

// From the cursor, which the arrows may have moved: from the replay's own place while the cursor
// is still on its sample, so that no frame is lost.
void EcranCourbe::reprendRejeu()
{
    if (!suspendu_)
        return;
    suspendu_ = false;
    const double ici = rejeu_.place();
    rejeu_.reprend(std::floor(ici / 5) == curX_ ? ici : 5.0 * curX_);
}

// The whole evening: the curves whole, their times, the cursor where it was.
void EcranCourbe::termineRejeu()
{
    rejeu_.arrete();
    suspendu_ = false;
    qApp->removeEventFilter(this);
    picture1->reveleTout();
    montreHeuresLimite();
}

void EcranCourbe::hideEvent(QHideEvent* evenement)
{
    termineRejeu();
    Ecran::hideEvent(evenement);
}

// Only what reaches the program's window: the key or click that lifts the blank screen is its own.
bool EcranCourbe::eventFilter(QObject* objet, QEvent* evenement)
{
    const auto* cible = qobject_cast<QWidget*>(objet);
    if (!cible || cible->window() != window())
        return Ecran::eventFilter(objet, evenement);
    switch (evenement->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        termineRejeu();
        break;
    case QEvent::KeyPress: {
        const int cle = static_cast<QKeyEvent*>(evenement)->key();
        if (cle == Qt::Key_PageDown || cle == Qt::Key_PageUp)
            termineRejeu(); // the key still walks the screens
        break;
    }
    default:
        break;
    }
    return Ecran::eventFilter(objet, evenement);
}

void EcranCourbe::eteintRisques()
{
    for (Forme* feu : {SignalcRouge, SignalcJaune, SignalcVert})
        feu->hide();
    for (Etiquette* risque : LabelRisque)
        risque->setTexte(QString());
}

// Empty readouts show no empty boxes.
void EcranCourbe::sansLecture()
{
    eteintRisques();
    for (Etiquette* l : {LabelHeureCourbe, LabelalcoolCourbe[0], LabelalcoolCourbe[1]}) {
        l->setTexte(QString());
        l->hide();
    }
    niveau->hide();
    niveauphoto->hide();
    bandeNiveaux_->cacheNiveau(0);
    bandeNiveaux_->cacheNiveau(1);
    bandeTemps_->cacheHeure();
}

// No curve could be computed (no engine): a level shown now would be a false one, so nothing
// is read out, no strip is drawn and the cursor stays still until a computation succeeds.
void EcranCourbe::sansCourbe()
{
    sansLecture();
    nommeLimite();
    ecritHeuresLimite();
    for (int courbe : {0, 1})
        bandeTemps_->cacheMarqueurs(courbe);
    bandeTemps_->montreProfilAutre(false);
    bandeTemps_->efface();
    bandeNiveaux_->efface();
    bandeTemps_->ecritBornes(QString(), QString());
}
