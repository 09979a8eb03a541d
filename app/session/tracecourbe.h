// Turning the session into curves and pictures: both consumers' curves and their statistics,
// drawn into a picture area with the legal limit (the curve screen and the report), or the
// current consumer's curve alone (the small preview of the consumption screen).
#pragma once

#include "moteur.h"
#include "session.h"
#include "surfacedessin.h"

// The colours the curves are drawn in: the current consumer's, and the other one's.
struct CouleurCourbe {
    int rouge, vert, bleu;
};
inline constexpr CouleurCourbe couleurCourbeCourante{204, 204, 0};
inline constexpr CouleurCourbe couleurCourbeAutre{189, 216, 225};

// Computes a consumer's curve into `courbe` and his statistics into the session, from his table as
// it stands; false when no curve could be computed (no engine).
bool calculeCourbeDe(Session& session, Moteur& moteur, int16_t consommateur, CourbeAlcool& courbe);

// The time of the end of a consumer's curve, where the axis of his curve ends: its return to zero,
// or its last sample when the curve is still above zero after 15000 minutes. A curve that never
// rises (meals only) ends at his last entry, an hour after his first at least, on a sample; an
// empty table has no span: 0, his first time.
int32_t heureFinCourbe(const Session& session, int16_t consommateur);

// The height of a curve's picture in g/l: the whole g/l above its maximum, plus a margin
// (1.05 below 1 g/l, 2.05 from 1 to below 2, and so on).
double hauteurEchelle(double tauxMax);

// Computes both curves and their statistics, and draws the legal limit
// and the current curve; with `ecranCourbe` and `deuxCourbes` the other curve too, under it,
// the span widened to both. A current consumer without entries gets the limit alone. Any failure
// (no engine) ends it silently, leaving what was done, and returns false.
bool calculeCourbe(Session& session, Moteur& moteur, SurfaceDessin& zone, bool ecranCourbe, double tauxLegal);

// The current consumer's curve alone, 1 pixel wide, ending at its end (heureFinCourbe); the limit
// alone without entries; false when no curve could be computed.
bool afficheApercu(Session& session, Moteur& moteur, SurfaceDessin& zone, double tauxLegal);
