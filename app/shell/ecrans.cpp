#include "ecrans.h"

#include "apparence.h"
#include "sortie.h"
#include "temoin.h"

Ecran::Ecran(const QString& nom, const QString& imageTitre, QRect placeTitre)
    : Fenetre(nom, tailleEcran), titre_(Image::cree(this, placeTitre, imageTitre))
{
    setFond(imageSvg(QStringLiteral("fond"), tailleEcran));
    connect(this, &Fenetre::toucheRelachee, this, &testeToucheFin);
}

bool Ecrans::courantEst(const char* nom) const { return courant_ && courant_->nom() == QLatin1String(nom); }

void Ecrans::afficheEcran(Fenetre& ecran)
{
    if (courant_ && courant_->nom() == ecran.nom())
        return;
    if (courant_)
        ecran.move(courant_->pos());
    ecran.show();
    ecran.setFocus();
    Q_EMIT ecran.activee();
    if (courant_)
        courant_->hide();
    courant_ = &ecran;
    temoigne(QStringLiteral("ecran ") + ecran.nom());
    Q_EMIT ecranChange();
}

void Ecrans::reactive() const
{
    if (courantEst("courbe") || courantEst("consommation") || courantEst("consommateur")) {
        courant_->setFocus();
        Q_EMIT courant_->activee();
    }
}

void testeToucheFin(int16_t code)
{
    if (code == 35)
        quitteProgramme();
}
