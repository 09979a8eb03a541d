// Time from process start to the home screen on the display, and peak memory: the program's
// own start-up, measured from the moment the launcher (demarrage.sh) started the process.
#include "boites.h"
#include "programme.h"

#include <QApplication>
#include <QDir>
#include <QWindow>

#include <sys/resource.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace {
long long maintenantNs()
{
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}
} // namespace

// Argument: the launch time in nanoseconds of the realtime clock.
int main(int argc, char* argv[])
{
    const long long lancement = argc > 1 ? std::atoll(argv[1]) : maintenantNs();
    QApplication application(argc, argv);
    prepareApplication();
    Boites boites;
    Programme programme(parametresDuProgramme(QDir::currentPath()), boites);
    while (!programme.fenetre().windowHandle() || !programme.fenetre().windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    QApplication::processEvents(); // the first paint
    const double ms = static_cast<double>(maintenantNs() - lancement) / 1e6;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%.1f ms %.1f MB\n", ms, static_cast<double>(usage.ru_maxrss) / 1024.0);
    return 0;
}
