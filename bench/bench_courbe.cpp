// The curve screen: one activation with both consumers at 25 entries over three days, their curves
// computed again as after a change of the session and drawn whole, one cursor move to a new sample, and one frame
// of the evening replayed, with and without painting what it changed. Runs on the offscreen platform.
#include "ecrancourbe.h"
#include "horlogepilotee.h"
#include "zonedessin.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

struct Ecran {
    Moteur moteur;
    ModeleSession modele{moteur};
    double tauxLegal = 0.5;
    std::unique_ptr<EcranCourbe> ecran;

    Ecran()
    {
        for (int16_t k : {0, 1}) {
            for (int jour = 0; jour < 3; ++jour) {
                const int base = 1440 * jour + 5 * k;
                for (int h : {720, 720, 765, 1110, 1140, 1170, 1200, 1260})
                    modele.ajouteConso(k, static_cast<int16_t>(base + h), h == 1170 ? natureSandwich : natureBoisson, 5,
                                       25, 5, 5);
            }
            modele.ajouteConso(k, static_cast<int16_t>(4020 + 5 * k), natureBoisson, 1, 12, 1, 12);
        }
        modele.setDeuxCourbes(true);
        ecran = std::make_unique<EcranCourbe>(modele, tauxLegal);
        ecran->show();
        QApplication::processEvents();
    }
};

void activation(benchmark::State& etat)
{
    Ecran e;
    for (auto _ : etat) {
        // Both profiles changed on another screen: the activation computes both curves again.
        etat.PauseTiming();
        e.ecran->hide();
        for (int16_t k : {0, 1}) {
            e.modele.setPoids(k, 71);
            e.modele.setPoids(k, 70);
        }
        e.ecran->show();
        etat.ResumeTiming();
        e.ecran->rafraichit();
        // Lines are stroked into a picture area when it is painted or read: what the screen's
        // first paint would do.
        for (const ZoneDessin* zone : e.ecran->findChildren<ZoneDessin*>())
            benchmark::DoNotOptimize(zone->dessin());
    }
}

void deplacementDuCurseur(benchmark::State& etat)
{
    Ecran e;
    e.ecran->rafraichit();
    double x = 0;
    for (auto _ : etat) {
        x = x > 3000 ? 0 : x + 5; // a new sample each time
        e.ecran->curseur(x);
    }
}

// One frame of the replay: its clock moves on 16 ms, the cursor to the place of that time, the
// readout with it, and the curves shown up to it; over three days nearly every frame reaches a new
// sample. With `peinte`, the window's changed parts are painted too, as the screen shows them: the
// curves' columns between the former cursor and the new one, not the whole area.
void imageDuRejeu(benchmark::State& etat, bool peinte)
{
    HorlogePilotee horloge;
    Ecran e;
    e.ecran->rafraichit();
    QApplication::processEvents();
    e.ecran->demarreRejeu();
    for (auto _ : etat) {
        horloge.avance(Rejeu::intervalle);
        if (peinte)
            QApplication::processEvents();
        if (!e.ecran->enRejeu()) {
            etat.PauseTiming();
            e.ecran->demarreRejeu();
            etat.ResumeTiming();
        }
    }
}

} // namespace

BENCHMARK(activation)->Unit(benchmark::kMillisecond);
BENCHMARK(deplacementDuCurseur)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(imageDuRejeu, lecture, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(imageDuRejeu, peinte, true)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Q_INIT_RESOURCE(resources);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
