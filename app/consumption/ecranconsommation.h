// The consumption screen: the presenter picks a bottle, its strength, the volume on the glass
// and the time, and validates; meals and sandwiches go in the same way. The strip below shows
// the entries in time order; a selected entry is loaded back into the screen and replaced by
// the next validation. A small picture shows the current consumer's curve.
// Its controls are found by their names in the layout (Fenetre::controle): "bouteille(4)",
// "ctlVerre", "ImageMiniVerre(0)", "Titre".
#pragma once

#include "bandeau.h"
#include "ecrans.h"
#include "etiquette.h"
#include "forme.h"
#include "image.h"
#include "interlocuteur.h"
#include "modelesession.h"
#include "repetition.h"
#include "selecteurverre.h"
#include "zonedessin.h"

#include <array>

inline bool bouteilleValide(int b) { return b >= 1 && b <= 6; }

class EcranConsommation : public Ecran {
    Q_OBJECT

public:
    // Enters into the current consumer's table of `modele`. Runs the load sequence and registers
    // the steps of codes 1, 2, 9 and 10. A key released on the glass selector, which holds the keys
    // once clicked, is the screen's (toucheRelachee).
    // Drinks counted in `pays`'s standard drinks.
    EcranConsommation(ModeleSession& modele, Interlocuteur& boites, const double& tauxLegal, const Pays& pays, Repetition& repetition,
                      QWidget* plateau = nullptr);

protected:
    // The strip, the preview and the time of the current consumer.
    void redessine() override;

private:
    // Shows the current consumer's strip and redraws the preview.
    void afficheListeConsos();
    void montreHeure();
    void selectionneBouteille(int16_t i);
    void montreTitrage(int i);
    void entre(int32_t nature);
    void chargeEntree(int16_t idx);
    void chargeBoisson(const Conso& boisson);
    void supprimeEntree(int16_t idx);
    void effaceTout();

    ModeleSession& modele_;
    Interlocuteur& boites_;
    const double& tauxLegal_;
    std::array<int, 7> titrages_{}; // current strength of each bottle, shared by both consumers
    int16_t bouteilleCourante_ = 0; // the bottle selected, 1..6

    // Controls, by their names in the layout; arrays by their index (bottles 1..6).
    Etiquette* Heure;
    Etiquette* jour;
    std::array<Image*, 7> bouteille{};
    std::array<Etiquette*, 7> titrage{};
    Forme* cadre_bouteille;
    Image* labelMoinsTitrage;
    Image* labelPlusTitrage;
    ZoneDessin* Picture1;
    UserControl1* ctlVerre;
    BandeauConsos* bandeau_;
};
