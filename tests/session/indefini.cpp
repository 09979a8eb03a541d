// Stands in for a damaged engine that passes the file check: a whole library with the engine's
// function, which calls a function that no library defines.
#include "calcul.h"

extern "C" void fonctionQueRienNeDefinit();

void calculeAlcoolemie(int32_t, int32_t, int32_t, int32_t, int32_t, const int32_t*, const int32_t*, const double*,
                       double*)
{
    fonctionQueRienNeDefinit();
}
