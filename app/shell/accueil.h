// The home screen: what the program does and how to use it.
#pragma once

#include "ecrans.h"
#include "etiquette.h"
#include "image.h"

class Accueil : public Ecran {
    Q_OBJECT

public:
    Accueil();

    // Its controls are found by their names in the layout (Fenetre::controle); the title is moved
    // by the start-up settings.
    Image* labelTitre() const { return titre(); }
};
