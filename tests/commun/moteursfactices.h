// Engine stand-ins with curves of a known shape, for tests that check what is drawn or shown of
// a curve rather than the engine's own numbers. Each carries its settings with it.
#pragma once

#include "moteur.h"

namespace factice {

struct Pic {
    double sommet = 0.8;    // g/l at the top
    int sommetA = 10;       // the sample of the top
    int retour = 20;        // the sample where the curve is back at zero
    double sommetFemme = 0; // a woman's top when it differs; 0: the same
};

// 0 at the first sample, straight up to the top, straight back down to zero, then zero. A table
// without a drink (empty, or food alone) gives zero throughout, as the engine does.
Moteur::Fonction pic(Pic forme = {});

// A curve never back to zero: `niveau` from the second sample to the last, zero throughout for an
// empty table.
Moteur::Fonction sansFin(double niveau);

} // namespace factice
