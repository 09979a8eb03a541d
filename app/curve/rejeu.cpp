#include "rejeu.h"

#include <algorithm>

Rejeu::Rejeu(int duree, QObject* parent)
    : QObject(parent), duree_(std::max(duree, 1)), images_(intervalle), fin_(duree_)
{
    connect(&images_, &MinuterieRepetee::pas, this, &Rejeu::image);
    connect(&fin_, &MinuterieRepetee::pas, this, &Rejeu::aLaFin);
}

void Rejeu::demarre(double debut, double fin)
{
    debut_ = debut;
    arrivee_ = fin;
    depart_ = MinuterieRepetee::maintenant();
    images_.start();
    fin_.start();
    Q_EMIT position(debut_);
}

void Rejeu::arrete()
{
    images_.arrete();
    fin_.arrete();
}

void Rejeu::image()
{
    const qint64 ecoule = MinuterieRepetee::maintenant() - depart_;
    if (ecoule >= duree_)
        return aLaFin();
    Q_EMIT position(debut_ + (arrivee_ - debut_) * static_cast<double>(ecoule) / duree_);
}

void Rejeu::aLaFin()
{
    if (!enCours())
        return;
    arrete();
    Q_EMIT position(arrivee_);
    Q_EMIT arrive();
}
