// The program as a whole: the start-up sequence, in its fixed order, and the wiring between the
// windows. main() only makes the application object and one Programme.
#pragma once

#include "accueil.h"
#include "ecranconsommateur.h"
#include "ecranconsommation.h"
#include "ecrancourbe.h"
#include "ecrans.h"
#include "fenetreprincipale.h"
#include "imprimante.h"
#include "modelesession.h"
#include "moteur.h"
#include "navigation.h"
#include "parametres.h"
#include "rideau.h"
#include "soirees.h"

#include <functional>
#include <memory>

class Programme {
public:
    using FabriqueImprimante = std::function<std::unique_ptr<Imprimante>()>;

    // Starts the program with its settings (parametresDuProgramme()): its window with the four
    // screens and the panel in it, the home screen shown with the panel docked at its right. The
    // report goes to the system's default printer, or a PDF folder kova.ini names, unless another
    // printer is given (tests print to a file). The engine is looked for beside the program, or
    // beside a program in `dossierMoteur` (tests).
    explicit Programme(Parametres parametres, FabriqueImprimante imprimante = {}, const QString& dossierMoteur = {});

    ModeleSession& modele() { return modele_; }
    const Parametres& parametres() const { return parametres_; }
    Ecrans& ecrans() { return ecrans_; }
    FenetrePrincipale& fenetre() { return *fenetre_; }
    Accueil& accueil() { return *accueil_; }
    Navigation& navigation() { return *navigation_; }
    EcranConsommateur& consommateur() { return *consommateur_; }
    EcranConsommation& consommation() { return *consommation_; }
    EcranCourbe& courbe() { return *courbe_; }
    Soirees& soirees() { return *soirees_; }
    // The evening named on the command line, opened once the window shows.
    void ouvreAuDemarrage(const QString& soiree);
    Rideau& rideau() { return *rideau_; }

private:
    void imprimeLeRapport();
    // The panel dragged by the mouse by `decalage` pixels of the layout: the window follows when
    // it is the layout's size, the panel and the screens within it when it covers the display.
    void deplaceDisposition(QPoint decalage);

    FabriqueImprimante fabriqueImprimante_;
    Parametres parametres_;
    Moteur moteur_;
    ModeleSession modele_;
    Ecrans ecrans_;
    std::unique_ptr<FenetrePrincipale> fenetre_; // before its panes, so that it goes after them
    std::unique_ptr<Accueil> accueil_;
    std::unique_ptr<Navigation> navigation_;
    std::unique_ptr<EcranConsommateur> consommateur_;
    std::unique_ptr<EcranConsommation> consommation_;
    std::unique_ptr<EcranCourbe> courbe_;
    std::unique_ptr<Soirees> soirees_;
    Rideau* rideau_ = nullptr; // the window's
};

// What the program says, once, when it cannot use its engine library: `fichiers` are the places
// looked at, in the order looked at, or the library that failed.
QString texteMoteurAbsent(const QStringList& fichiers);

// The resources, fonts and translations every window needs; once, before the first window.
void prepareApplication();
