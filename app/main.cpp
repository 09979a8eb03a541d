#include "affichage.h"
#include "echelle.h"
#include "lignedecommande.h"
#include "parametres.h"
#include "programme.h"

#include <QApplication>
#include <QDir>

#include <utility>

int main(int argc, char* argv[])
{
    QString soiree;
    if (const std::optional<int> fin = traiteLigneDeCommande(argc, argv, soiree))
        return *fin;
    // Before anything that would make an application object, which aborts without a display.
    VerificationAffichage affichage;
    if (affichage.refusee())
        return codeSansAffichage;

    // Read once, before the application object: the display's scale is among the settings, and
    // must be set up before the application object, which applies it.
    Parametres parametres = parametresDuProgramme(QDir::currentPath());
    prepareEchelle(parametres.echelle, parametres.echelleAuto, argc, argv);

    QApplication application(argc, argv);
    affichage.lache(); // the application object holds its own connection now
    prepareApplication();
    Programme programme(std::move(parametres));
    if (!soiree.isEmpty())
        programme.ouvreAuDemarrage(soiree);
    return QApplication::exec();
}
