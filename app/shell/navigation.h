// The navigation panel, 275 x 768 px, docked at the right of the visible screen: moving between
// screens, choosing, copying and erasing consumers, printing and quitting. It carries the
// press-and-hold repeat shared by the step buttons of every screen.
#pragma once

#include "ecrans.h"
#include "etiquette.h"
#include "fenetre.h"
#include "image.h"
#include "listeimages.h"
#include "modelesession.h"
#include "parametres.h"
#include "repetition.h"

#include <array>

inline constexpr QSize tailleNavigation(275, 768);

class Navigation : public Fenetre {
    Q_OBJECT

public:
    // Builds the panel and runs its load step: the version label, the logo and its tooltip. Its
    // consumer buttons and its print button follow `modele`.
    Navigation(ModeleSession& modele, const Parametres& parametres, Ecrans& ecrans);

    // The screens it switches to, once they exist.
    void setEcrans(Ecran* accueil, Ecran* consommateur, Ecran* consommation, Ecran* courbe);

    Repetition& repetition() { return repetition_; }

    // A presentation remote's keys, from any window: Page Down (34) shows the next screen and
    // Page Up (33) the previous one, in the order home, profile, consumption, curve, as the
    // menu buttons do; the first and the last screen go no further.
    void toucheDeTelecommande(int16_t code);

    // What the quit button does, and a request to close the program's window: the question, then
    // the end; nothing at all when quitting is switched off (noQuit).
    void demandeQuitter();

Q_SIGNALS:
    void impressionDemandee();
    // The mouse dragging the panel moved by this much, in pixels of the layout: the panel and the
    // screen beside it follow.
    void deplace(QPoint decalage);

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
    void montreConsommateurChoisi();

    ModeleSession& modele_;
    const Parametres& parametres_;
    Ecrans& ecrans_;
    Repetition repetition_;
    Ecran* accueil_ = nullptr;
    Ecran* consommateur_ = nullptr;
    Ecran* consommation_ = nullptr;
    Ecran* courbe_ = nullptr;
    bool glissement_ = false;
    QPointF prise_; // where the mouse held the panel at the last step of a drag, on the display
};
