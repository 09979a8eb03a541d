// What a paint costs now that the artwork is drawn at each paint, kept as no picture: the home
// screen painted whole (as when it is shown again), and the panel under one of its buttons (as when
// a tooltip or a box goes from over it). Runs on the offscreen platform, at the factor that
// QT_SCALE_FACTOR gives.
#include "ecrans.h"
#include "programmedetest.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

void peint(benchmark::State& etat, const QString& volet, QRect region)
{
    ProgrammeDeTest programme;
    Fenetre& f = programme.volet(volet);
    const qreal ratio = f.devicePixelRatioF();
    QImage image((f.size() * ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    if (region.isNull())
        region = f.rect();
    for (auto _ : etat) {
        f.render(&image, region.topLeft(), QRegion(region));
        benchmark::DoNotOptimize(image.constBits());
    }
}

void ecranDAccueil(benchmark::State& etat) { peint(etat, QStringLiteral("Accueil"), {}); }
void panneauSousUnBouton(benchmark::State& etat)
{
    // The place of "La courbe" in the panel.
    peint(etat, QStringLiteral("Navigation"), QRect(40, 605, 200, 47));
}

} // namespace

BENCHMARK(ecranDAccueil)->Unit(benchmark::kMillisecond);
BENCHMARK(panneauSousUnBouton)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ProgrammeDeTest::prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
