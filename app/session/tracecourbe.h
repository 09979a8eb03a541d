// Turning the session into curves and pictures: both consumers' curves and their statistics,
// drawn into a picture area with the legal limit (the curve screen and the report), or the
// current consumer's curve alone (the small preview of the consumption screen).
#pragma once

#include "moteur.h"
#include "session.h"
#include "surfacedessin.h"

// The time of the end of a consumer's curve: its return to zero, or its last sample when the
// curve is still above zero after 15000 minutes.
int32_t heureFinCourbe(const Session& session, int16_t consommateur);

// Computes both curves and their statistics, sets `autreConsommateur`, and draws the legal limit
// and the current curve; with `ecranCourbe` and `deuxCourbes` the other curve too, under it,
// the span widened to both. Any failure (no engine) ends it silently, leaving what was done.
void calculeCourbe(Session& session, Moteur& moteur, SurfaceDessin& zone, bool ecranCourbe, double tauxLegal);

// The current consumer's curve alone, 1 pixel wide, ending at its return to zero.
void afficheApercu(Session& session, Moteur& moteur, SurfaceDessin& zone, double tauxLegal);
