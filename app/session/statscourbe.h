// The maximum and the return to zero of a consumer's curve, and when it comes back under the
// legal limit.
#pragma once

#include "session.h"

#include <QString>

#include <optional>

// The statistics of `courbe`, whose sample i lies at `origine` + 5i (the consumer's first entry's
// time). A curve that never rises returns to zero at its first sample (5 for an empty table, whose
// sample 0 lies at 0, the mark of a time not yet found).
StatsCourbe calculeStats(const CourbeAlcool& courbe, int32_t origine);

// When a curve, whose sample i lies at `origine` + 5i, leaves the legal limit behind for good and
// when it is back to zero for good, both on its samples.
struct HeuresLimite {
    bool auDessus = false; // some sample lies above the limit
    // The first sample at or below the limit after the last one above it; none when the curve
    // never goes above it, or is still above it at its last sample.
    std::optional<int32_t> sousLimite;
    // The first sample of the final run of zeros; none when the last sample is above zero, or when
    // the curve never rises above zero.
    std::optional<int32_t> nulle;

    bool operator==(const HeuresLimite&) const = default;
};
HeuresLimite heuresLimite(const CourbeAlcool& courbe, int32_t origine, double limite);

// "Sous la limite à 02:35", "... (journée 2)" for a time after the first day, or "Jamais au-dessus
// de la limite"; empty for a curve still above the limit at its last sample.
QString texteSousLimite(const HeuresLimite& heures);
// "Alcoolémie nulle à 06:10" with the day as above; empty for a curve still above zero at its
// last sample or never above it.
QString texteAlcoolemieNulle(const HeuresLimite& heures);
