/*
 * Asks, then prints the report of the session's current consumer through ::imprime, refusing
 * before any printer is made when the consumer has entries but no curve. The widget the boxes
 * stand over comes from the dessus function at each request, so it follows the screen shown.
 */
#include "impression.h"

#include "rapport.h"

#include <QDateTime>
#include <QDir>

Impression::Impression(ModeleSession& modele, Interlocuteur& boites, const Parametres& parametres, std::function<QWidget*()> dessus,
                       FabriqueImprimante fabrique, QObject* parent)
    : QObject(parent), modele_(modele), boites_(boites), parametres_(parametres), dessus_(std::move(dessus)),
      fabrique_(std::move(fabrique))
{
    setObjectName(QStringLiteral("impression"));
}

void Impression::demande()
{
    if (boites_.demande(dessus_(), tr("Voulez-vous imprimer ?")))
        imprime();
}

void Impression::imprime()
{
    // Taken once, so every box of this print stands over the same widget.
    QWidget* dessus = dessus_();
    const int16_t c = modele_.courant();
    // Without entries no curve is computed, and an empty Courbe goes to ::imprime, which only says
    // there is nothing to print.
    const Courbe* courbe = modele_.aDesEntrees(c) ? modele_.courbe(c) : nullptr;
    if (modele_.aDesEntrees(c) && !courbe) {
        boites_.signaleErreur(dessus, tr("Erreur d'impression : le moteur de calcul n'est pas chargé"),
                              QStringLiteral("kova"));
        return;
    }
    QString fichier;
    std::unique_ptr<Imprimante> imprimante;
    // A test's factory wins over kova.ini; fichier then stays empty, so no box names a file.
    if (fabrique_) {
        imprimante = fabrique_();
    } else if (!parametres_.dossierPdf.isEmpty()) {
        fichier = fichierDuRapport(parametres_.dossierPdf, QDateTime::currentDateTime(), c);
        imprimante = std::make_unique<ImprimanteQt>(fichier);
    } else {
        imprimante = std::make_unique<ImprimanteQt>();
    }
    const TauxImprimes taux{modele_.notation(), modele_.limite(), modele_.noviceEnVigueur()};
    if (::imprime(*imprimante, modele_.session(), courbe ? *courbe : Courbe{}, parametres_, taux, boites_, dessus) &&
        !fichier.isEmpty())
        boites_.informe(dessus,
                        //: %1: the PDF file's whole path
                        tr("Le rapport est enregistré dans le fichier :\n%1").arg(QDir::toNativeSeparators(fichier)),
                        QStringLiteral("KOVA"));
}
