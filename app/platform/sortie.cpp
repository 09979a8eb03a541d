#include "sortie.h"

#include <QCoreApplication>

namespace {
std::function<void()>& sortieDeTest()
{
    static std::function<void()> sortie;
    return sortie;
}
} // namespace

void quitteProgramme()
{
    if (sortieDeTest())
        sortieDeTest()();
    else
        QCoreApplication::exit(0);
}

void remplaceSortie(std::function<void()> sortie) { sortieDeTest() = std::move(sortie); }
