// The curve screen: one activation with both consumers at 25 entries over three days, and one
// cursor move to a new sample. Runs on the offscreen platform.
#include "ecrancourbe.h"
#include "tableconsos.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

struct Ecran {
    Session session;
    Moteur moteur;
    double tauxLegal = 0.5;
    std::unique_ptr<EcranCourbe> ecran;

    Ecran()
    {
        for (int16_t k : {0, 1}) {
            donneProfilParDefaut(session, k);
            session.consommateurCourant = k;
            for (int jour = 0; jour < 3; ++jour) {
                const int base = 1440 * jour + 5 * k;
                for (int h : {720, 720, 765, 1110, 1140, 1170, 1200, 1260})
                    ajouteConso(session, session.consommateurCourant, static_cast<int16_t>(base + h),
                                h == 1170 ? natureSandwich : natureBoisson, 5, 25, 5, 5);
            }
            ajouteConso(session, session.consommateurCourant, static_cast<int16_t>(4020 + 5 * k), natureBoisson, 1, 12,
                        1, 12);
        }
        session.consommateurCourant = 0;
        session.deuxCourbes = -1;
        ecran = std::make_unique<EcranCourbe>(session, moteur, tauxLegal);
        ecran->show();
        QApplication::processEvents();
    }
};

void activation(benchmark::State& etat)
{
    Ecran e;
    for (auto _ : etat) {
        e.ecran->rafraichit();
        benchmark::DoNotOptimize(e.session.statsCourbes[0].tauxMax);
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

} // namespace

BENCHMARK(activation)->Unit(benchmark::kMillisecond);
BENCHMARK(deplacementDuCurseur)->Unit(benchmark::kMicrosecond);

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
