#include "affichage.h"
#include "echelle.h"
#include "lignedecommande.h"
#include "parametres.h"
#include "programme.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    if (const std::optional<int> fin = traiteLigneDeCommande(argc, argv))
        return *fin;
    // Before anything that would make an application object, which aborts without a display.
    VerificationAffichage affichage;
    if (affichage.refusee())
        return codeSansAffichage;

    // The display's scale must be known before the application object, which applies it.
    Parametres reglages;
    lireParametres(reglages, QDir::currentPath());
    prepareEchelle(reglages.echelle, reglages.echelleAuto, argc, argv);

    QApplication application(argc, argv);
    affichage.lache(); // the application object holds its own connection now
    prepareApplication();
    Programme programme(QDir::currentPath());
    return QApplication::exec();
}
