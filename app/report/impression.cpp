#include "impression.h"

#include "boites.h"
#include "rapport.h"

#include <QDateTime>
#include <QDir>

Impression::Impression(ModeleSession& modele, const Parametres& parametres, std::function<QWidget*()> dessus,
                       FabriqueImprimante fabrique, QObject* parent)
    : QObject(parent), modele_(modele), parametres_(parametres), dessus_(std::move(dessus)),
      fabrique_(std::move(fabrique))
{
    setObjectName(QStringLiteral("impression"));
}

void Impression::demande()
{
    if (Boites::demande(dessus_(), tr("Voulez-vous imprimer ?")))
        imprime();
}

void Impression::imprime()
{
    QWidget* dessus = dessus_();
    const int16_t c = modele_.courant();
    const Courbe* courbe = modele_.aDesEntrees(c) ? modele_.courbe(c) : nullptr;
    if (modele_.aDesEntrees(c) && !courbe) {
        Boites::signaleErreur(dessus, tr("Erreur d'impression : le moteur de calcul n'est pas chargé"),
                              QStringLiteral("kova"));
        return;
    }
    QString fichier;
    std::unique_ptr<Imprimante> imprimante;
    if (fabrique_) {
        imprimante = fabrique_();
    } else if (!parametres_.dossierPdf.isEmpty()) {
        fichier = fichierDuRapport(parametres_.dossierPdf, QDateTime::currentDateTime(), c);
        imprimante = std::make_unique<ImprimanteQt>(fichier);
    } else {
        imprimante = std::make_unique<ImprimanteQt>();
    }
    const TauxImprimes taux{modele_.notation(), modele_.limite(), modele_.noviceEnVigueur()};
    if (::imprime(*imprimante, modele_.session(), courbe ? *courbe : Courbe{}, parametres_, taux, dessus) &&
        !fichier.isEmpty())
        Boites::informe(dessus,
                        tr("Le rapport est enregistré dans le fichier :\n%1").arg(QDir::toNativeSeparators(fichier)),
                        QStringLiteral("KOVA"));
}
