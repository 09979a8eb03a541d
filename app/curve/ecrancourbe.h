// The curve screen: the blood-alcohol curve against the legal limit.
#pragma once

#include "ecrans.h"

class EcranCourbe : public Ecran {
    Q_OBJECT

public:
    EcranCourbe();
};
