// The factor by which the risk of an accident is multiplied at a blood-alcohol level.
#pragma once

// Piecewise linear, breakpoints at 0.5 and 0.8 g/l (fixed, not the legal limit); each
// breakpoint belongs to the upper piece, and the pieces do not quite join.
double facteurRisque(const double& taux);
