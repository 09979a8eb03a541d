// One engine call for four sessions, the engine against the plain transcription.
#include "calcul.h"
#include "calculreference.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

// Holds the three parallel arrays the engine reads, with at most 25 entries; troisJours fills all
// 25 (3 days × 8 + 1).
struct Seance {
    std::array<int32_t, 25> heures{};
    std::array<int32_t, 25> natures{};
    std::array<double, 25> doses{};
    int32_t nb = 0;

    void ajoute(int32_t heure, int32_t nature, double dose)
    {
        heures[nb] = heure;
        natures[nb] = nature;
        doses[nb] = dose;
        ++nb;
    }
};

// nb stays 0, so the engine gets no entry, while the first time is still set to 720, as in
// unVerre.
Seance aucune()
{
    Seance s;
    s.heures[0] = 720;
    return s;
}

Seance unVerre()
{
    Seance s;
    s.ajoute(720, 0, 10);
    return s;
}

// Five drinks over three hours with a meal in the middle.
Seance soiree()
{
    Seance s;
    s.ajoute(1140, 0, 12);
    s.ajoute(1170, 0, 10);
    s.ajoute(1200, 5, 0);
    s.ajoute(1230, 0, 10);
    s.ajoute(1275, 0, 12);
    s.ajoute(1320, 0, 27.52);
    return s;
}

// 25 entries over three days.
Seance troisJours()
{
    Seance s;
    for (int jour = 0; jour < 3; ++jour) {
        // Each day is shifted by 1440, so day three's entries run from 2880 + 720 = 3600.
        const int32_t base = 1440 * jour;
        s.ajoute(base + 720, 5, 0);
        s.ajoute(base + 720, 0, 10);
        s.ajoute(base + 765, 0, 12);
        s.ajoute(base + 1110, 0, 10);
        s.ajoute(base + 1140, 0, 12);
        s.ajoute(base + 1170, 6, 0);
        s.ajoute(base + 1200, 0, 10);
        s.ajoute(base + 1260, 0, 27.52);
    }
    // This 25th entry lands at the same time as day three's 1140 entry (2880 + 1140 = 4020) but is
    // added last.
    s.ajoute(4020, 0, 6.88);
    return s;
}

using Moteur = void (*)(int32_t, int32_t, int32_t, int32_t, int32_t, const int32_t*, const int32_t*, const double*,
                        double*);

// The session and the output array are built once, outside the timed loop. DoNotOptimize and
// ClobberMemory keep the engine's writes into sortie from being dropped, so each iteration times
// one whole engine call.
template <Seance (*fabrique)(), Moteur moteur> void appel(benchmark::State& etat)
{
    const Seance s = fabrique();
    std::array<double, 3000> sortie;
    for (auto _ : etat) {
        moteur(30, 70, 170, 1, s.nb, s.heures.data(), s.natures.data(), s.doses.data(), sortie.data());
        benchmark::DoNotOptimize(sortie.data());
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(appel<aucune, calculeAlcoolemie>)->Name("moteur/a_aucune_entree");
BENCHMARK(appel<unVerre, calculeAlcoolemie>)->Name("moteur/b_un_verre");
BENCHMARK(appel<soiree, calculeAlcoolemie>)->Name("moteur/c_soiree");
BENCHMARK(appel<troisJours, calculeAlcoolemie>)->Name("moteur/d_trois_jours");
// The same four sessions go through the reference transcription, which has the same signature; the
// a_ to d_ prefixes pair each case with its engine counterpart by name.
BENCHMARK(appel<aucune, reference::calculeAlcoolemie>)->Name("transcription/a_aucune_entree");
BENCHMARK(appel<unVerre, reference::calculeAlcoolemie>)->Name("transcription/b_un_verre");
BENCHMARK(appel<soiree, reference::calculeAlcoolemie>)->Name("transcription/c_soiree");
BENCHMARK(appel<troisJours, reference::calculeAlcoolemie>)->Name("transcription/d_trois_jours");
