// The profile screen: sex, age, weight and height of the current consumer, changed with big
// step buttons that repeat while held. A step asks the model for the value shown plus or minus
// one, which the model keeps within its bounds; the labels show the model's values with their units.
#pragma once

#include "ecrans.h"
#include "etiquette.h"
#include "image.h"
#include "modelesession.h"
#include "repetition.h"

class EcranConsommateur : public Ecran {
    Q_OBJECT

public:
    // Shows and changes the current consumer's profile in `modele`. Registers the steps of codes 3
    // to 8 with the press-and-hold repeat.
    EcranConsommateur(ModeleSession& modele, Repetition& repetition, QWidget* plateau = nullptr);

protected:
    // The labels show the current consumer's profile.
    void redessine() override;

private:
    // Controls, by their names in the layout.
    Image* Image1;
    Image* Imagefemme;
    Image* Imagehomme;
    Etiquette* LabelSexe;
    Image* Image4;
    Image* ImageAgeMoins;
    Image* ImageAgePlus;
    Etiquette* LabelAge;
    Image* Image7;
    Image* ImagePoidsMoins;
    Image* ImagepoidsPlus;
    Etiquette* LabelPoids;
    Image* Image8;
    Image* ImageTailleMoins;
    Image* ImageTaillePlus;
    Etiquette* LabelTaille;

    // A value row: its label, the profile array it shows and the model's operation that changes
    // it, and its unit.
    struct Ligne {
        Etiquette* label;
        std::array<int16_t, 2> Session::*valeurs;
        void (ModeleSession::*change)(int16_t, int);
        const char* texte; // the value's sentence, to translate: "%1 KG"
    };

    void montre(const Ligne& ligne);
    void pas(const Ligne& ligne, int16_t sens);

    ModeleSession& modele_;
    Ligne age_;
    Ligne poids_;
    Ligne taille_;
};
