#include "affichage.h"
#include "boites.h"
#include "echelle.h"
#include "langue.h"
#include "lignedecommande.h"
#include "parametres.h"
#include "programme.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

#include <utility>

int main(int argc, char* argv[])
{
    // Read once, first: the language is among the settings, and speaks from the command line on,
    // before any application object; the display's scale is too, and must be set up before the
    // application object, which applies it.
    Parametres parametres = parametresDuProgramme(QDir::currentPath());
    prepareLangue(parametres.langue);

    QString soiree;
    if (const std::optional<int> fin = traiteLigneDeCommande(argc, argv, soiree))
        return *fin;
    // An unknown country is no reason not to start: France is taken, and the presenter is told.
    if (!parametres.paysInconnu.isEmpty()) {
        const QByteArray avertissement = textePaysInconnu(parametres.paysInconnu).toUtf8();
        std::fwrite(avertissement.constData(), 1, static_cast<size_t>(avertissement.size()), stderr);
        std::fflush(stderr);
    }
    // Before anything that would make an application object, which aborts without a display.
    VerificationAffichage affichage;
    if (affichage.refusee())
        return codeSansAffichage;

    prepareEchelle(parametres.echelle, parametres.echelleAuto, argc, argv);

    QApplication application(argc, argv);
    affichage.lache(); // the application object holds its own connection now, on the platform found
    prepareApplication();
    Boites boites;
    Programme programme(std::move(parametres), boites);
    if (!soiree.isEmpty())
        programme.ouvreAuDemarrage(soiree);
    return QApplication::exec();
}
