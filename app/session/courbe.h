// A consumer's curve as a value: the engine's levels for his profile and table as they stand,
// with what the screens and the report read from them (peak, return to zero, span).
#pragma once

#include "moteur.h"
#include "session.h"

#include <optional>

struct Courbe {
    CourbeAlcool niveaux{}; // sample i at `origine` + 5i minutes
    StatsCourbe stats;
    int32_t origine = 0; // his first entry's time; 0 for an empty table, which has no span
    int32_t fin = 0;     // where the axis of his curve ends (heureFinCourbe)

    bool aUneEtendue() const { return origine != 0; }
    // The level at sample `i` of another origin's axis: zero before this curve's first sample.
    double niveauA(int32_t i) const { return i >= 0 && i < nbEchantillons ? niveaux[static_cast<size_t>(i)] : 0; }
};

// The time of the end of a curve, where its axis ends: its return to zero, or its last sample when
// the curve is still above zero after 15000 minutes. A curve that never rises (meals only) ends at
// the last entry of `liste`, an hour after the first at least, on a sample; an empty table has no
// span: 0, its first time.
int32_t heureFinCourbe(const ListeConsos& liste, const StatsCourbe& stats);

// The curve of `niveaux` for the table `liste`: its origin at the table's first entry, its
// statistics and its end.
Courbe courbeDesNiveaux(const CourbeAlcool& niveaux, const ListeConsos& liste);

// Consumer k's curve from his profile and table as they stand; none when the engine cannot give
// one (Moteur::calcule).
std::optional<Courbe> courbeDe(const Session& session, Moteur& moteur, int16_t consommateur);
