// The profile screen: sex, age, weight and height of the current consumer, changed with big
// step buttons that repeat while held. Every change passes through the text of a value label,
// whose change handling clamps the value, appends the unit and stores it.
#pragma once

#include "ecrans.h"
#include "etiquette.h"
#include "image.h"
#include "repetition.h"
#include "session.h"

class EcranConsommateur : public Ecran {
    Q_OBJECT

public:
    // Registers the steps of codes 3 to 8 with the press-and-hold repeat.
    EcranConsommateur(Session& session, Repetition& repetition);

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

    // A value row: its label, the profile array it stores into, its bounds and unit.
    struct Ligne {
        Etiquette* label;
        std::array<int16_t, 2> Session::*valeurs;
        int16_t plusBas;
        int16_t plusHaut;
        QString suffixe;
    };

    void changeLigne(const Ligne& ligne);
    void pas(const Ligne& ligne, int16_t sens);

    Session& session_;
    Ligne age_;
    Ligne poids_;
    Ligne taille_;
};
