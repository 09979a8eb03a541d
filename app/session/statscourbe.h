// The maximum and the return to zero of a consumer's curve.
#pragma once

#include "session.h"

// Rewrites statsCourbes[consommateur] from `courbe`, whose sample i lies at the time of the
// consumer's first entry + 5i. A curve that never rises returns to zero at its first sample
// (5 for an empty table, whose sample 0 lies at 0, the mark of a time not yet found).
void calculeStats(Session& session, const CourbeAlcool& courbe, int16_t consommateur);
