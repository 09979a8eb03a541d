// The navigation panel, 275 x 768 px, docked at the right of the visible screen: moving between
// screens, choosing, copying and erasing consumers, printing and quitting. It carries the
// press-and-hold repeat shared by the step buttons of every screen, and moves the layout when
// dragged.
#pragma once

#include "ecrans.h"
#include "etiquette.h"
#include "fenetre.h"
#include "image.h"
#include "interlocuteur.h"
#include "listeimages.h"
#include "modelesession.h"
#include "parametres.h"
#include "repetition.h"

#include <array>

inline constexpr QSize tailleNavigation(275, 768);

class Navigation : public Fenetre {
    Q_OBJECT

public:
    // Builds the panel on `plateau` and runs its load step: the version label, the logo and its
    // tooltip. Its menu shows the screens of `ecrans` by their names; its consumer buttons and its
    // print button follow `modele`.
    Navigation(ModeleSession& modele, Interlocuteur& boites, const Parametres& parametres, Ecrans& ecrans,
               QWidget* plateau = nullptr);

    Repetition& repetition() { return repetition_; }

    // What the quit button does, and a request to close the program's window: the question, then
    // the end; nothing at all when quitting is switched off (noQuit).
    void demandeQuitter();

Q_SIGNALS:
    // The print button was clicked.
    void impressionDemandee();

private:
    // Controls, by their names in the layout (Fenetre::controle: "btn_courbe", "ImageCourbe(1)").
    Image* Image1;
    std::array<Image*, 2> ImageCourbe;
    Image* supprimeCourbe1;
    Image* supprimeCourbe2;
    Image* copie1vers2;
    Image* btn_Impression;
    Image* btn_consommateur;
    Image* btn_consommation;
    Image* btn_courbe;
    Image* btn_infos;
    Image* btn_quitter;
    Etiquette* LabelVersion;
    ListeImages ImageListNCourbe;

    // The print button shows on the curve screen of a consumer who has entries, when printing is
    // allowed; the quit button unless quitting is switched off. Decided at every change of screen
    // or of the session.
    void montreBoutons();
    void copie();
    void efface(int16_t k);
    void demarreGlissement(QMouseEvent* evenement);
    void glisse(QMouseEvent* evenement);
    void termineGlissement();
    // The layout dragged by `decalage` pixels of the layout: the window follows when it is the
    // layout's size, the panes within it when it covers the display.
    void deplaceDisposition(QPoint decalage);
    void montreConsommateurChoisi();

    ModeleSession& modele_;
    Interlocuteur& boites_;
    const Parametres& parametres_;
    Ecrans& ecrans_;
    Repetition repetition_;
    bool glissement_ = false;
    QPointF prise_; // where the mouse held the panel at the last step of a drag, on the display
};
