// The consumption screen: what the current consumer drinks and eats, and when.
#pragma once

#include "ecrans.h"

class EcranConsommation : public Ecran {
    Q_OBJECT

public:
    EcranConsommation();
    Image* Titre() const { return titre(); }
};
