#include "ecrans.h"

#include "apparence.h"
#include "sortie.h"
#include "temoin.h"

Ecran::Ecran(const QString& nom, const QString& imageTitre, QRect placeTitre)
    : Fenetre(nom, tailleEcran), titre_(Image::cree(this, placeTitre, imageTitre))
{
    // The four screens' background, as large as a screen: drawn at each paint, kept as no picture.
    setFondDessine(QStringLiteral("fond"));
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
        if ((changements & quoi) && !isHidden())
            rafraichit();
    });
}

void Ecrans::afficheEcran(Ecran& ecran)
{
    if (courant_ == &ecran)
        return;
    if (courant_)
        ecran.move(courant_->pos());
    ecran.show();
    ecran.setFocus();
    ecran.rafraichit();
    if (courant_)
        courant_->hide();
    courant_ = &ecran;
    temoigne(QStringLiteral("ecran ") + ecran.nom());
    Q_EMIT ecranChange();
}

void testeToucheFin(int16_t code)
{
    if (code == touche::fin)
        quitteProgramme();
}
