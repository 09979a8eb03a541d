// The profile screen: sex, age, weight and height of the current consumer.
#pragma once

#include "ecrans.h"

class EcranConsommateur : public Ecran {
    Q_OBJECT

public:
    EcranConsommateur();
};
