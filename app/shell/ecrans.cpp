/*
 * Ecran is a screen window with the shared background and a title image, and it redraws only
 * through rafraichit. Ecrans keeps the screens in the order they were added, along with the one
 * shown. Showing a screen moves it to where the previous one stood, focuses and redraws it, and
 * only then hides the old one. Page keys from any added screen step through the list, and End
 * quits from any screen.
 */
#include "ecrans.h"

#include "apparence.h"
#include "sortie.h"
#include "temoin.h"

Ecran::Ecran(const QString& nom, const QString& imageTitre, QRect placeTitre, QWidget* plateau)
    : Fenetre(nom, tailleEcran, plateau), titre_(Image::cree(this, placeTitre, imageTitre))
{
    // The four screens' background, as large as a screen: drawn at each paint, kept as no picture.
    setFondDessine(QStringLiteral("fond"));
    // Each screen handles End itself, whether or not it has been added to an Ecrans.
    connect(this, &Fenetre::toucheRelachee, this, &testeToucheFin);
}

void Ecran::rafraichit()
{
    redessine();
    Q_EMIT rafraichi();
}

void Ecran::suit(const ModeleSession& modele, ModeleSession::Changements quoi)
{
    connect(&modele, &ModeleSession::change, this, [this, quoi](ModeleSession::Changements changements) {
        // A hidden screen skips the redraw; afficheEcran redraws it when it is shown, so no change
        // is missed.
        if ((changements & quoi) && !isHidden())
            rafraichit();
    });
}

Ecrans::Ecrans(QObject* parent) : QObject(parent) { setObjectName(QStringLiteral("ecrans")); }

void Ecrans::ajoute(Ecran& ecran)
{
    // The order of the calls is the order the page keys walk.
    ecrans_ << &ecran;
    connect(&ecran, &Ecran::affichageDemande, this, [this, &ecran] { afficheEcran(ecran); });
    connect(&ecran, &Fenetre::toucheRelachee, this, &Ecrans::toucheDeTelecommande);
}

Ecran* Ecrans::ecran(const QString& nom) const
{
    for (Ecran* e : ecrans_)
        if (e->nom() == nom)
            return e;
    return nullptr;
}

void Ecrans::afficheEcran(Ecran& ecran)
{
    // Already shown: no redraw and no ecranChange.
    if (courant_ == &ecran)
        return;
    // The first screen shown keeps its own position.
    if (courant_)
        ecran.move(courant_->pos());
    ecran.show();
    ecran.setFocus();
    // Shown and drawn before the old one hides, so the display never has no screen in that place.
    ecran.rafraichit();
    if (courant_)
        courant_->hide();
    courant_ = &ecran;
    temoigne(QStringLiteral("ecran ") + ecran.nom());
    Q_EMIT ecranChange();
}

void Ecrans::toucheDeTelecommande(int16_t code)
{
    if (code != touche::pagePrecedente && code != touche::pageSuivante)
        return;
    // Negative before any screen is shown, or when the shown screen was never added.
    const qsizetype ici = ecrans_.indexOf(courant_);
    if (ici < 0)
        return;
    // Example with four screens: at index 1, Page Down aims at 2; at index 3 it aims at 4, which
    // is out of range, so nothing changes.
    const qsizetype vise = ici + (code == touche::pageSuivante ? 1 : -1);
    if (vise >= 0 && vise < ecrans_.size())
        afficheEcran(*ecrans_[vise]);
}

void Ecrans::rendLesTouches() const
{
    if (courant_)
        courant_->setFocus();
}

void testeToucheFin(int16_t code)
{
    if (code == touche::fin)
        quitteProgramme();
}
