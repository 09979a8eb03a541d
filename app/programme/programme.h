// The program as a whole: the start-up sequence, in its fixed order, which makes the session
// model and the window with its panes, each pane bringing its own keys and actions. main() only
// makes the application object and one Programme.
#pragma once

#include "fenetreprincipale.h"
#include "impression.h"
#include "modelesession.h"
#include "moteur.h"
#include "parametres.h"

#include <memory>

class Soirees;

class Programme {
public:
    using FabriqueImprimante = Impression::FabriqueImprimante;

    // Starts the program with its settings (parametresDuProgramme()): its window with the four
    // screens and the panel in it, the home screen shown with the panel docked at its right. The
    // report goes to the system's default printer, or a PDF folder kova.ini names, unless another
    // printer is given (tests print to a file). The engine is looked for beside the program, or
    // beside a program in `dossierMoteur` (tests).
    // Its questions and news go through `boites` (the program's own Boites, or a test's).
    Programme(Parametres parametres, Interlocuteur& boites, FabriqueImprimante imprimante = {},
              const QString& dossierMoteur = {});

    // The window, which holds every pane, box and key of the program (by Qt's parenting).
    FenetrePrincipale& fenetre() { return *fenetre_; }
    ModeleSession& modele() { return modele_; }
    // The evening named on the command line, opened once the window shows.
    void ouvreAuDemarrage(const QString& soiree);

private:
    Parametres parametres_;
    Moteur moteur_;
    ModeleSession modele_;                       // before the window, whose panes show it
    std::unique_ptr<FenetrePrincipale> fenetre_; // the one top-level window, owned by nothing else
    Soirees* soirees_ = nullptr;                 // the window's
};

// What the program says, once, when it cannot use its engine library: `fichiers` are the places
// looked at, in the order looked at, or the library that failed.
QString texteMoteurAbsent(const QStringList& fichiers);

// The resources, fonts and translations every window needs; once, before the first window.
void prepareApplication();
