#include "ecrans.h"

#include "apparence.h"
#include "sortie.h"

Ecran::Ecran(const QString& nom, const QString& imageTitre, QRect placeTitre)
    : Fenetre(nom, tailleEcran, false), titre_(Image::cree(this, placeTitre, imageTitre))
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
    ecran.raise();
    ecran.activateWindow();
    if (courant_)
        courant_->hide();
    courant_ = &ecran;
}

void Ecrans::reactive() const
{
    if (courantEst("courbe") || courantEst("consommation") || courantEst("consommateur")) {
        courant_->raise();
        courant_->activateWindow();
    }
}

void testeToucheFin(int16_t code)
{
    if (code == 35)
        quitteProgramme();
}
