// Plain, unoptimised transcription of the blood-alcohol engine, used as the
// reference the tests compare the real engine against and as the benchmark baseline.
#pragma once
#include <cstdint>
namespace reference {
// Plain step-by-step transcription of the engine: every stage of every one of the 3000 steps, every entry each pass.
void calculeAlcoolemie(int32_t age, int32_t poids, int32_t taille, int32_t sexe, int32_t nbConsos,
                       const int32_t* heures, const int32_t* natures, const double* doses, double* sortie);
} // namespace reference
