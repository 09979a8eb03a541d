// Curves drawn into a picture area: the curve screen's (the current consumer's curve, or both
// consumers', with the legal limit) and the consumption screen's small preview. They draw the
// curves they are given and change nothing else.
#pragma once

#include "courbe.h"
#include "surfacedessin.h"

// The colours the curves are drawn in: the current consumer's, and the other one's.
struct CouleurCourbe {
    int rouge, vert, bleu;
};
inline constexpr CouleurCourbe couleurCourbeCourante{204, 204, 0};
inline constexpr CouleurCourbe couleurCourbeAutre{189, 216, 225};

// The height of a curve's picture in g/l: the whole g/l above its maximum, plus a margin
// (1.05 below 1 g/l, 2.05 from 1 to below 2, and so on).
double hauteurEchelle(double tauxMax);

// The curve screen's picture: the legal limit and the current consumer's curve 3 pixels wide, up to
// 5 minutes past its end; with `autre` (both curves shown), the other consumer's curve dashed under
// it, the span and the height widened to both. A current curve without span gets the limit alone.
// The limit is the picture's background, the curves drawn over it.
void dessineCourbes(SurfaceDessin& zone, const Courbe& courante, const Courbe* autre, double tauxLegal);

// The preview: the curve alone, 1 pixel wide, ending at its end; the limit alone without span.
void dessineApercu(SurfaceDessin& zone, const Courbe& courbe, double tauxLegal);
