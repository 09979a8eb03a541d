// The blood-alcohol engine: one exported C function, loaded by the program by name.
// From a profile and a timed list of drinks, meals and sandwiches it writes 3000 samples,
// one every 5 minutes, of the blood-alcohol level in g/l.
#pragma once

#include <stdint.h>

#if defined(KOVA_CALCUL_BUILD)
#define KOVA_CALCUL_EXPORT __attribute__((visibility("default")))
#else
#define KOVA_CALCUL_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Arguments:
//   age (years), poids (kg), taille (cm), sexe (2 = female, anything else = male);
//   nbConsos: entries to read from the three arrays; above 25 reads 25, 0 or less reads none;
//   heures: minutes of each entry, ascending; heures[0] is always read and is the time origin;
//   natures: 5 = meal, 6 = sandwich, anything else = drink;
//   doses: grams of ethanol of each drink;
//   sortie: receives 3000 samples, sortie[k] being the level at heures[0] + 5k.
// Only entries on the 5-minute grid of heures[0] and within 15000 minutes of it count.
//
// The body-water factor of a profile (base factor from sex and body-mass index, times the
// age factor) reaches zero for a female body-mass index of about 75 and would then give
// negative or unbounded levels. A factor that is not positive is replaced by 0.0002, just
// under the smallest positive factor of any profile of 15-120 years, 40-150 kg and
// 140-250 cm; every positive factor is used as it is. So no level is ever negative for a
// positive weight.
//
// Pure and re-entrant: no allocation, no I/O, nothing kept between calls.
KOVA_CALCUL_EXPORT void calculeAlcoolemie(int32_t age, int32_t poids, int32_t taille, int32_t sexe, int32_t nbConsos,
                                          const int32_t* heures, const int32_t* natures, const double* doses,
                                          double* sortie);

#ifdef __cplusplus
}
#endif
